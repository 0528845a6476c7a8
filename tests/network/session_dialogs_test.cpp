// The session dialogs' procedures, driven through the toolkit's dialog: the
// list waits 3 seconds before its first search and holds still once the user
// acts; a new session needs a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/session_dialogs.h"
#include "platform/ui/ui_dialog.h"
#include "resources/network_dialogs.h"

namespace {

using plat::ui::Dialog;

constexpr int32_t Enter = 13;

TEST(SessionListDialog, FirstSearchAfterThreeSecondsAndNoneOnceTheUserActs) {
  int searches = 0;
  std::vector<plat::net::SessionInfo> sessions;
  plat::net::SessionInfo chosen;
  const SessionSearch search = [&] {
    ++searches;
    return std::vector<plat::net::SessionInfo>{{"harbour", {"127.0.0.1", 4000}}, {"reef", {"::1", 4001}}};
  };
  Dialog d(*LoadNetworkDialogResource(SessionListDialog), SessionListProcedure(search, sessions, chosen));
  d.PlaceOn(640, 480);
  d.Start();
  ASSERT_TRUE(d.TimerArmed());
  const uint32_t due = d.TimerDue();
  d.TimerTick(due - 1);
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(d.Selection(NetworkListControl), -1);
  d.TimerTick(due);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(d.Selection(NetworkListControl), 0);
  d.TimerTick(d.TimerDue());
  EXPECT_EQ(searches, 2);
  // A click on the second row: the list stops refreshing.
  const plat::Rect frame = d.Frame();
  d.Click(frame.left + plat::ui::DialogBorder + 20,
          frame.top + plat::ui::DialogBorder + plat::ui::CaptionHeight + 10 + 2 + plat::ui::ListRowHeight + 4);
  EXPECT_EQ(d.Selection(NetworkListControl), 1);
  EXPECT_FALSE(d.TimerArmed());
  d.TimerTick(due + 100000);
  EXPECT_EQ(searches, 2);
  d.Key(Enter, false);  // Join, the default button
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(d.Result(), 1);
  EXPECT_EQ(chosen.name, "reef");
  EXPECT_EQ(chosen.address.port, 4001);
}

// Any click in the list stops its refresh: on the row already selected
// (which changes nothing) and on the empty space below the rows.
TEST(SessionListDialog, AClickOnTheChosenRowOrBelowTheRowsStopsTheRefresh) {
  for (const int32_t row : {0, 5}) {
    int searches = 0;
    std::vector<plat::net::SessionInfo> sessions;
    plat::net::SessionInfo chosen;
    const SessionSearch search = [&] {
      ++searches;
      return std::vector<plat::net::SessionInfo>{{"harbour", {"127.0.0.1", 4000}}};
    };
    Dialog d(*LoadNetworkDialogResource(SessionListDialog), SessionListProcedure(search, sessions, chosen));
    d.PlaceOn(640, 480);
    d.Start();
    d.TimerTick(d.TimerDue());
    ASSERT_EQ(d.Selection(NetworkListControl), 0);
    ASSERT_TRUE(d.TimerArmed());
    const plat::Rect frame = d.Frame();
    d.Click(frame.left + plat::ui::DialogBorder + 20,
            frame.top + plat::ui::DialogBorder + plat::ui::CaptionHeight + 10 + 2 + row * plat::ui::ListRowHeight + 4);
    EXPECT_FALSE(d.TimerArmed()) << row;
    EXPECT_EQ(d.Selection(NetworkListControl), 0) << row;
    EXPECT_EQ(searches, 1) << row;
  }
}

TEST(SessionListDialog, CreateAndCancelEndIt) {
  for (const auto& [key, result] : {std::pair<char, int32_t>{'c', 2}, {'j', -1}}) {
    std::vector<plat::net::SessionInfo> sessions;
    plat::net::SessionInfo chosen;
    Dialog d(*LoadNetworkDialogResource(SessionListDialog),
             SessionListProcedure([] { return std::vector<plat::net::SessionInfo>{}; }, sessions, chosen));
    d.PlaceOn(640, 480);
    d.Start();
    d.Char(key);
    // Join with nothing listed does nothing.
    EXPECT_EQ(d.Ended(), result >= 0) << key;
    if (result >= 0) {
      EXPECT_EQ(d.Result(), result);
    }
  }
}

TEST(NewSessionDialog, RefusesAnEmptyName) {
  std::string name;
  Dialog d(*LoadNetworkDialogResource(NewSessionDialog), NewSessionProcedure(name));
  d.PlaceOn(640, 480);
  d.Start();
  d.Key(Enter, false);
  EXPECT_FALSE(d.Ended());
  for (char c : std::string("harbour")) d.Char(c);
  d.Key(Enter, false);
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(name, "harbour");
  // At most 127 characters are kept.
  std::string longName;
  Dialog again(*LoadNetworkDialogResource(NewSessionDialog), NewSessionProcedure(longName));
  again.PlaceOn(640, 480);
  again.Start();
  for (int i = 0; i < 200; ++i) again.Char('n');
  again.Key(Enter, false);
  EXPECT_EQ(longName.size(), 127u);
}

}  // namespace
