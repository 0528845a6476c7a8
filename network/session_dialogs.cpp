/*
 * Runs the modal dialogs through which a player picks a transport and host address, then joins or
 * creates a session, and turns session error codes into text. Run loads a form and drives it with
 * a procedure, a callable that answers each message and ends the dialog with a number. That number
 * says how the dialog ended, while the choice itself goes into references the caller passed in.
 * The procedures capture those references, so what they name must outlive the modal loop. A form
 * that fails to load gives 0, the same as a cancel.
 */
#include "network/session_dialogs.h"

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "frame/frame_service.h"
#include "platform/backend.h"
#include "platform/ui/ui_modal.h"

#include "network/net_state.h"
#include "platform/ui/ui_dialog.h"
#include "resources/network_dialogs.h"

namespace {

using plat::ui::Dialog;
using plat::ui::DialogMessage;

constexpr uint32_t RefreshMs = 3000;
constexpr int32_t SearchMs = 300;
constexpr size_t SessionNameLimit = 127;
constexpr size_t AddressLimit = 127;

void KeepClockRunning() { FrameTicks(); }

// A headless run answers a dialog only from its script (lines timed with @
// ticks, as nothing is presented meanwhile); with no script left, the
// dialog is cancelled as a message box is answered at once.
int32_t Run(int32_t resource, plat::ui::DialogProc proc) {
  const plat::ui::DialogTemplate* form = LoadNetworkDialogResource(resource);
  if (!form) return 0;
  if (!plat::InputLeft()) {
    std::fprintf(stderr, "tidepop: no input left to answer \"%s\"\n", form->caption.c_str());
    return 0;
  }
  // The harness's clock watchers (tick limits and shots) keep running.
  plat::ui::SetModalIdle(KeepClockRunning);
  const int32_t result = plat::ui::DialogBox(*form, std::move(proc));
  // The hook is set anew for each dialog and cleared once its loop ends; the address dialog starts
  // only after the provider dialog has returned, so the two do not disturb each other's hook.
  plat::ui::SetModalIdle(nullptr);
  return result;
}

// A dialog with one edit field: OK ends it (1) once accept takes the text.
int32_t RunEditDialog(int32_t resource, size_t limit, std::function<bool(const std::string&)> accept) {
  return Run(resource, EditProcedure(limit, std::move(accept)));
}

// The TCP/IP connection asks where to look: a host (and port), or nothing
// for this network.
int32_t AskHostAddress(plat::net::Address& where) {
  return RunEditDialog(HostAddressDialog, AddressLimit,
                       [&](const std::string& text) { return plat::net::ParseAddress(text, where); });
}

}  // namespace

plat::ui::DialogProc EditProcedure(size_t limit, std::function<bool(const std::string&)> accept) {
  return [limit, accept = std::move(accept)](Dialog& d, DialogMessage message, int32_t id) {
    if (message == DialogMessage::Init) {
      d.SetEditLimit(NetworkEditControl, limit);
      return 1;
    }
    if (message != DialogMessage::Command) return 0;
    if (id == plat::ui::CommandCancel) d.End(0);
    // The text is cut to limit before accept sees it, whatever the field let through. When accept
    // returns false the dialog stays open for another try.
    if (id == plat::ui::CommandOk && accept(d.Text(NetworkEditControl).substr(0, limit))) d.End(1);
    return 1;
  };
}

plat::ui::DialogProc SessionListProcedure(SessionSearch search, std::vector<plat::net::SessionInfo>& sessions,
                                          plat::net::SessionInfo& chosen) {
  return [search = std::move(search), &sessions, &chosen](Dialog& d, DialogMessage message, int32_t id) {
    switch (message) {
      case DialogMessage::Init:
        // The list stays empty until the first refresh.
        d.SetTimer(RefreshMs);
        return 1;
      case DialogMessage::Timer: {
        // The timer is off while search runs and is armed again last, so the 3000 ms count from a
        // finished refresh.
        d.KillTimer();
        sessions = search();
        std::vector<std::string> names;
        // Names keep the order of sessions, so a list row is also an index into sessions; the two
        // must change together.
        for (const auto& s : sessions) names.push_back(s.name);
        d.SetListItems(NetworkListControl, names);
        if (!names.empty()) d.Select(NetworkListControl, 0);
        d.SetTimer(RefreshMs);
        return 1;
      }
      case DialogMessage::SelectionChanged:
      case DialogMessage::ListClicked:
        // Once the user acts, the list holds still: a click on the row
        // already chosen, or below the rows, is acting too.
        d.KillTimer();
        return 1;
      case DialogMessage::Command: {
        // Any command ends the refreshing for good, as only Init and Timer arm the timer.
        d.KillTimer();
        if (id == 1) d.End(2);
        if (id == plat::ui::CommandCancel) d.End(0);
        const int32_t row = d.Selection(NetworkListControl);
        // With three sessions only rows 0 to 2 can join; for any other row the dialog stays open
        // and chosen is untouched.
        if (id == JoinCommand && row >= 0 && static_cast<size_t>(row) < sessions.size()) {
          chosen = sessions[static_cast<size_t>(row)];
          d.End(1);
        }
        return 1;
      }
      default:
        return 0;
    }
  };
}

int32_t RunProviderDialog(const plat::net::Provider*& provider, plat::net::Address& where) {
  // List rows count the offered providers only: if the first of three is not offered, row 0 is the
  // second. The chosen row therefore indexes this vector, not the provider table.
  std::vector<const plat::net::Provider*> offered;
  for (const plat::net::Provider* row : plat::net::Providers()) {
    if (row->offered) offered.push_back(row);
  }
  const int32_t result = Run(ProviderDialog, [&](Dialog& d, DialogMessage message, int32_t id) {
    if (message == DialogMessage::Init) {
      std::vector<std::string> names;
      for (const plat::net::Provider* row : offered) names.push_back(row->name);
      d.SetListItems(NetworkListControl, names);
      d.Select(NetworkListControl, 0);
      return 1;
    }
    if (message != DialogMessage::Command) return 0;
    if (id == plat::ui::CommandCancel) d.End(0);
    const int32_t row = d.Selection(NetworkListControl);
    if (id == plat::ui::CommandOk && row >= 0 && static_cast<size_t>(row) < offered.size()) {
      provider = offered[static_cast<size_t>(row)];
      d.End(1);
    }
    return 1;
  });
  // Cancelling the address dialog gives 0 although provider is already set, so callers must go by
  // the result.
  if (result != 1 || !provider) return 0;
  return AskHostAddress(where);
}

int32_t RunSessionListDialog(const plat::net::Provider& provider, const plat::net::Address& where,
                             plat::net::SessionInfo& chosen) {
  // Lives here because the procedure holds only a reference: a timer message fills it and a later
  // join command reads it.
  std::vector<plat::net::SessionInfo> sessions;
  const SessionSearch search = [&] { return provider.find(where, GameIdentity, SearchMs); };
  return Run(SessionListDialog, SessionListProcedure(search, sessions, chosen));
}

plat::ui::DialogProc NewSessionProcedure(std::string& name) {
  return EditProcedure(SessionNameLimit, [&name](const std::string& typed) {
    // An empty name keeps the dialog open, and name changes only when one is accepted.
    if (typed.empty()) return false;
    name = typed;
    return true;
  });
}

int32_t RunNewSessionDialog(std::string& name) { return Run(NewSessionDialog, NewSessionProcedure(name)); }

const char* SessionErrorName(int32_t code) {
  // The codes have the top bit set and are negative as int32_t (0x80004005 is -2147467259), so
  // they are compared unsigned to match the labels.
  switch (static_cast<uint32_t>(code)) {
    case 0x80004005u:
      return "DPERR_GENERIC";
    case 0x80070057u:
      return "DPERR_INVALIDPARAMS";
    case 0x8877005Au:
      return "DPERR_EXCEPTION";
    case 0x88770082u:
      return "DPERR_INVALIDOBJEC";
    case 0x88770118u:
      return "DPERR_USERCANCEL";
    case 0x88770140u:
      return "DPERR_UNINITIALISED";
    case 0x8877015Eu:
      return "DPERR_CONNECTIONG";
    default:
      return "other reason";
  }
}
