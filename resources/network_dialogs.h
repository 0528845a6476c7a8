// The dialogs of network play's session set-up.
#pragma once
#include <cstdint>
#include "platform/ui/ui_dialog.h"

constexpr int32_t ProviderDialog = 103;     // "Direct Play Server Selection"
constexpr int32_t SessionListDialog = 104;  // "Session list"
constexpr int32_t NewSessionDialog = 105;   // "Create New Session"
constexpr int32_t HostAddressDialog = 107;  // the TCP/IP connection's address
constexpr int32_t NetworkListControl = 1000;
constexpr int32_t NetworkEditControl = 1001;
constexpr int32_t JoinCommand = 3;

// The dialog with the given identifier, or nullptr.
const plat::ui::DialogTemplate* LoadNetworkDialogResource(int32_t id);
