/*
 * Pairs seven 32-bit result codes, in ascending order, with a text for each, and adds one further
 * text tied to no code.
 */
#include "graphics/display_result_names.h"

namespace gfx {

const DisplayResultName DisplayResultNames[7] = {
    {0x80004001, "DDERR_UNSUPPORTED"},
    {0x80004005, "DDERR_GENERIC"},
    {0x80070057, "DDERR_INVALIDPARAMS"},
    {0x88760082, "DDERR_INVALIDOBJECT"},
    {0x887600E1, "DDERR_NOEXCLUSIVEMODE"},
    {0x887601C2, "DDERR_SURFACELOST"},
    {0x8876023C, "DDERR_NOPALETTEATTACED"},
};

const char* const OtherDisplayResultName = "DDERR_other retrun";

}  // namespace gfx
