// The three dialogs of the session set-up, and the names of its errors.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net_session.h"
#include "platform/ui/ui_dialog.h"

// "Direct Play Server Selection": 1 when a transport of the provider table
// was chosen and its host address given (empty: the local network), 0 on
// cancel.
int32_t RunProviderDialog(const plat::net::Provider*& provider, plat::net::Address& where);
// "Session list": 1 join (chosen is set), 2 create, 0 cancel.
int32_t RunSessionListDialog(const plat::net::Provider& provider, const plat::net::Address& where,
                             plat::net::SessionInfo& chosen);
// "Create New Session": 1 with a name of 1 to 127 characters, 0 on cancel.
int32_t RunNewSessionDialog(std::string& name);

const char* SessionErrorName(int32_t code);

// The procedures of the dialogs, apart from their modal loops (tests drive
// them through a Dialog). SessionSearch asks for the sessions to list.
using SessionSearch = std::function<std::vector<plat::net::SessionInfo>()>;
plat::ui::DialogProc SessionListProcedure(SessionSearch search, std::vector<plat::net::SessionInfo>& sessions,
                                          plat::net::SessionInfo& chosen);
// One edit field: OK ends the dialog with 1 once accept takes the text.
plat::ui::DialogProc EditProcedure(size_t limit, std::function<bool(const std::string&)> accept);
// "Create New Session": a name of 1 to 127 characters into name.
plat::ui::DialogProc NewSessionProcedure(std::string& name);
