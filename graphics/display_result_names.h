// Names of the display result codes for the debug trace.
#pragma once
#include <cstdint>

namespace gfx {

struct DisplayResultName {
  uint32_t code;
  const char* name;
};

extern const DisplayResultName DisplayResultNames[7];
extern const char* const OtherDisplayResultName;

}  // namespace gfx
