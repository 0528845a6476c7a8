// The session set-up dialogs as data.
#include "resources/network_dialogs.h"

namespace {

using plat::ui::ControlKind;

// Each rectangle is left, top, right, bottom within the 220 by 106 box: OK spans 40 to 100 and
// Cancel 120 to 180, which leaves 40 free at both edges.
const plat::ui::DialogTemplate Provider{
    "Direct Play Server Selection",
    220,
    106,
    {
        {ControlKind::List, NetworkListControl, "", {10, 10, 210, 72}},
        {ControlKind::Button, 1, "OK", {40, 80, 100, 98}, true},
        {ControlKind::Button, 2, "Cancel", {120, 80, 180, 98}},
    },
};

// An empty address is a valid answer here, as the label tells the player, so it must not be taken
// for a cancel.
const plat::ui::DialogTemplate HostAddress{
    "TCP/IP",
    240,
    82,
    {
        {ControlKind::Text, -1, "Host address (empty: this network):", {10, 8, 230, 20}},
        {ControlKind::Edit, NetworkEditControl, "", {10, 24, 230, 40}},
        {ControlKind::Button, 1, "OK", {50, 56, 110, 74}, true},
        {ControlKind::Button, 2, "Cancel", {130, 56, 190, 74}},
    },
};

// Button 1 creates a session here instead of confirming the list's choice; joining has its own
// number, JoinCommand.
const plat::ui::DialogTemplate SessionList{
    "Session list",
    250,
    128,
    {
        {ControlKind::List, NetworkListControl, "", {10, 10, 240, 92}},
        {ControlKind::Button, 1, "&Create Session", {10, 100, 96, 118}},
        {ControlKind::Button, JoinCommand, "&Join", {104, 100, 164, 118}, true},
        {ControlKind::Button, 2, "Cancel", {172, 100, 240, 118}},
    },
};

const plat::ui::DialogTemplate NewSession{
    "Create New Session",
    220,
    82,
    {
        {ControlKind::Text, -1, "Session name:", {10, 8, 210, 20}},
        {ControlKind::Edit, NetworkEditControl, "", {10, 24, 210, 40}},
        {ControlKind::Button, 1, "OK", {40, 56, 100, 74}, true},
        {ControlKind::Button, 2, "Cancel", {120, 56, 180, 74}},
    },
};

}  // namespace

// The result points at a constant of this file, so callers must not free it. About box 106 gives
// nullptr here, because LoadDialogResource holds it.
const plat::ui::DialogTemplate* LoadNetworkDialogResource(int32_t id) {
  switch (id) {
    case ProviderDialog:
      return &Provider;
    case SessionListDialog:
      return &SessionList;
    case NewSessionDialog:
      return &NewSession;
    case HostAddressDialog:
      return &HostAddress;
    default:
      return nullptr;
  }
}
