/*
 * Checks the order in which queued games come up for automatic play, in small leagues of four
 * teams. The status letter decides what is queued: "N" is waiting, "P" played and "U" unplayed.
 * The first two tests fix the parts of the sort key, the third empties the queue game by game, and
 * the last takes waiting games off it without touching played ones.
 */
#include "season/AutoplayQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScheduleWorld.h"

namespace tf {
namespace {

using test::GameRow;
using test::ScheduleWorld;

TEST(AutoplayQueue, WeekdaysRankThursdayToWednesday) {
  const int ranks[] = {400, 400, 500, 600, 700, 100, 200, 300, 0, 0};  // codes 0..9
  for (int code = 0; code <= 9; ++code) EXPECT_EQ(WeekdayRank(code), ranks[code]) << code;
}

TEST(AutoplayQueue, KeyIsWeekThenDayThenHomeTimeZone) {
  ScheduleWorld w = ScheduleWorld::Numbered(1, 4);
  w->league.TeamMisc[2].TimeZone = 3;
  const long thursday = w.Add({"N", 12, 1, 2, 5});
  const long monday = w.Add({"N", 3, 2, 4, 2});
  // The key is week * 100000 + weekday rank + the home team's zone: 12 * 100000 + 100 + 3. The
  // Monday game gives 3 * 100000 + 500 + 0, because team 2's zone 3 does not count when it is the
  // visitor.
  EXPECT_EQ(QueueKey(*w, thursday), 1200103);
  EXPECT_EQ(QueueKey(*w, monday), 300500);
}

// The games are listed as the test adds them (game 1 first); the expected list is the order
// in which they start. Home teams 1..4 play in time zones 0, 1, 2, 3.
TEST(AutoplayQueue, QueuedGamesStartInWeekDayZoneAndNumberOrder) {
  struct Case {
    const char* Name;
    std::vector<GameRow> Games;
    std::vector<long> Order;
  };
  const Case cases[] = {
      {"Thursday before Sunday although its number is higher", {{"N", 1, 1, 2, 1}, {"N", 1, 3, 4, 5}}, {2, 1}},
      {"eastern home team before pacific", {{"N", 1, 1, 4, 1}, {"N", 1, 2, 1, 1}}, {2, 1}},
      {"equal keys: lower number first", {{"N", 1, 3, 2, 1}, {"N", 1, 4, 2, 1}}, {1, 2}},
      {"week 2 before week 3 whatever the days", {{"N", 3, 1, 2, 5}, {"N", 2, 3, 4, 4}}, {2, 1}},
      {"unplayed and played games are not queued", {{"U", 1, 1, 2, 5}, {"P", 1, 3, 4, 5}, {"N", 2, 1, 3, 1}}, {3}},
      {"a weekday above 7 ranks first in its week", {{"N", 1, 1, 2, 5}, {"N", 1, 3, 4, 9}}, {2, 1}},
  };
  for (const Case& c : cases) {
    ScheduleWorld w = ScheduleWorld::Numbered(1, 4);
    for (int team = 1; team <= 4; ++team) w->league.TeamMisc[team].TimeZone = team - 1;
    for (const GameRow& row : c.Games) w.Add(row);
    std::vector<long> order;
    for (long game = NextQueuedGame(*w); game != 0; game = NextQueuedGame(*w)) {
      order.push_back(game);
      // NextQueuedGame goes by the status letter, so a game left at "N" would be returned again
      // and the loop would not end.
      w->league.Schedule[game].Status = "P";
    }
    EXPECT_EQ(order, c.Order) << c.Name;
  }
}

TEST(AutoplayQueue, UnqueueTurnsOnlyQueuedGamesBackToUnplayed) {
  ScheduleWorld w = ScheduleWorld::Numbered(1, 4);
  w.AddAll({{"N", 1, 1, 2}, {"P", 1, 3, 4}, {"U", 2, 1, 3}, {"N", 2, 2, 4}});
  EXPECT_TRUE(AnyQueuedGame(*w));
  UnqueueAllGames(*w);
  EXPECT_FALSE(AnyQueuedGame(*w));
  std::string letters;
  for (long g = 1; g <= 4; ++g) letters += w->league.Schedule[g].Status.Get();
  EXPECT_EQ(letters, "UPUU");
  EXPECT_EQ(NextQueuedGame(*w), 0);
}

}  // namespace
}  // namespace tf
