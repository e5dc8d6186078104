// Whole computer-against-computer league games under the rule sets a league's rules record
// selects: the try, the overtime and its kind follow the league's rules, and each seeded game
// is pinned, so a changed step or draw anywhere in it shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

using test::HeadlessGame;
using test::LeagueFixture;
using test::LeagueOptions;

struct RuleSet {
  const char* Name;
  int SeasonYear;
  char TeamKind;
  std::function<void(LeagueRulesRecord&)> Rules;
};

void Rules(LeagueRulesRecord& r, int twoPoint, int overtime, int overtimeRule, int highSchool) {
  r.TwoPointConversions = static_cast<std::uint8_t>(twoPoint);
  r.PlayOvertime = static_cast<std::uint8_t>(overtime);
  r.RegularOvertimeRule = static_cast<std::uint8_t>(overtimeRule);
  r.PlayoffOvertimeRule = static_cast<std::uint8_t>(overtimeRule);
  r.HighSchoolRules = static_cast<std::uint8_t>(highSchool);
}

const RuleSet kModernPro{"modern pro, the 2022 overtime", 2023, 'P', [](LeagueRulesRecord& r) { Rules(r, 1, 1, 3, 0); }};
const RuleSet kBeforeTwoPoint{"1990 pro, no two-point try, sudden death", 1990, 'P', [](LeagueRulesRecord& r) { Rules(r, 0, 1, 1, 0); }};
const RuleSet kNoOvertime{"1970 pro without overtime", 1970, 'P', [](LeagueRulesRecord& r) { Rules(r, 0, 0, 1, 0); }};
const RuleSet kCollege{"college", 2015, 'C', [](LeagueRulesRecord& r) { Rules(r, 1, 1, 1, 0); }};
const RuleSet kHighSchool{"high school", 2015, 'P', [](LeagueRulesRecord& r) { Rules(r, 1, 1, 1, 1); }};

LeagueOptions OptionsFor(const RuleSet& set) {
  LeagueOptions o;
  o.Teams = 2;
  o.SeasonYear = set.SeasonYear;
  o.TeamKind = set.TeamKind;
  o.SetRules = set.Rules;
  return o;
}

// What the film of a finished game shows.
struct GameFigures {
  int Score1 = 0, Score2 = 0;
  int LastQuarter = 0;      // the period the game ended in
  int KickTries = 0;        // extra-point kicks
  int TwoPointTries = 0;    // two-point plays
  int OvertimePlays = 0;    // film records of periods after the 4th
  int FirstOvertimeCategory = 0;
  int FirstOvertimeToGoal = 0;
  int Films = 0;
};

GameFigures FiguresOf(const World& w) {
  GameFigures f;
  const GameState& g = w.game;
  f.Score1 = g.Score[1];
  f.Score2 = g.Score[2];
  f.Films = g.FilmRecordCount;
  for (int n = 1; n <= g.FilmRecordCount && n <= kPlayLogRecords; ++n) {
    const PlayLogRecord& log = g.PlayLog[n];
    const int category = log.LogPlayCategory;
    if (category == 6) f.KickTries += 1;
    if (category == 61 || category == 62) f.TwoPointTries += 1;
    f.LastQuarter = std::max<int>(f.LastQuarter, log.LogQuarter);
    if (log.LogQuarter > 4) {
      if (f.OvertimePlays == 0) {
        f.FirstOvertimeCategory = category;
        f.FirstOvertimeToGoal = log.LogYardsToGoal;
      }
      f.OvertimePlays += 1;
    }
  }
  return f;
}

// Film records that show nothing: no kind and no lines. Every record of a finished game
// shows a play, a stoppage or a timeout.
int BlankFilmRecords(const World& w) {
  int blank = 0;
  for (int n = 1; n <= w.game.FilmRecordCount && n <= kPlayLogRecords; ++n)
    blank += w.game.PlayLog[n].LogPlayCategory == 0 && w.game.PlayLog[n].LogLineCount == 0;
  return blank;
}

// A fresh two-team league of the rule set for every game, so a game's figures do not depend
// on the games played before it.
struct LeagueGame {
  LeagueGame(const RuleSet& set, std::uint64_t seed)
      : League(OptionsFor(set)), Game(League, {.Seed = seed, .GameKind = "L"}) {
    Game.Play();
  }
  LeagueFixture League;
  HeadlessGame Game;
};

struct Pin {
  const RuleSet* Set;
  std::uint64_t Seed;
  int Score1, Score2, LastQuarter, KickTries, TwoPointTries, OvertimePlays, Films;
};

class RuleSetGamesTest : public ::testing::TestWithParam<Pin> {};

TEST_P(RuleSetGamesTest, PlaysToTheEndUnderTheLeagueRules) {
  const Pin& pin = GetParam();
  const auto game = std::make_unique<LeagueGame>(*pin.Set, pin.Seed);
  const World* w = &game->Game.World();
  const GameFigures f = FiguresOf(*w);
  SCOPED_TRACE(std::string(pin.Set->Name) + ", seed " + std::to_string(pin.Seed));
  EXPECT_EQ(w->game.GameSituation, "GAMEDONE");
  EXPECT_EQ(w->game.GameOverFlag, "Y");
  EXPECT_EQ(w->game.PlayBoxDepth, 0);
  EXPECT_EQ(BlankFilmRecords(*w), 0);
  const LeagueRulesRecord& rules = w->league.LeagueRules;
  if (rules.TwoPointConversions == 0) {
    EXPECT_EQ(f.TwoPointTries, 0);
  }
  if (f.OvertimePlays > 0) {
    const bool possession = rules.LeagueType.Get() == "C" || rules.HighSchoolRules == 1;
    EXPECT_EQ(w->game.PossessionOvertime, possession ? 1 : 0);
    // A possession overtime starts with a scrimmage play at the 25 (high school: the 10); any
    // other with a kickoff.
    if (possession) {
      EXPECT_EQ(f.FirstOvertimeToGoal, rules.HighSchoolRules == 1 ? 10 : 25);
      EXPECT_NE(f.FirstOvertimeCategory, 5);
    } else {
      EXPECT_EQ(f.FirstOvertimeCategory, 5);
    }
  }
  // Nothing of a game that ended after regulation is filed as overtime (the try after a
  // touchdown on the last play once was).
  if (rules.PlayOvertime == 0 || f.LastQuarter == 4) {
    EXPECT_EQ(f.OvertimePlays, 0);
  }
  // A league game under these rules plays one overtime period at most, and a game that ends
  // after regulation ends tied only when its rules play no overtime or its overtime ends tied.
  EXPECT_LE(f.LastQuarter, 5);
  // The opening kickoff's film record carries the kick and its lines: a returned kick once
  // left it blank.
  EXPECT_EQ(w->game.PlayLog[1].LogPlayCategory, 5);
  EXPECT_GE(w->game.PlayLog[1].LogLineCount, 1);
  // It is the first play of the kept play-by-play too, its lines as the film shows them: a
  // returned kick was once never shown, so the history began with the first scrimmage play.
  EXPECT_EQ(w->game.PlayCategories[1], 5);
  // The film keeps 40 characters of a line.
  for (int line = 1; line < std::min<int>(w->game.PlayLog[1].LogLineCount, 20); ++line) {
    std::string kept = w->narration.PlayTextHistory[1][line].substr(0, 41);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    std::string film = " " + w->game.PlayLog[1].LogLines[line].GetRightTrimmed();
    while (!film.empty() && film.back() == ' ') film.pop_back();
    EXPECT_EQ(kept, film) << line;
  }
  // The try after each touchdown: every side's points add up from its periods.
  for (int side = 1; side <= 2; ++side) {
    int points = 0;
    for (int q = 1; q <= 6; ++q) points += w->game.QuarterPoints[side][q];
    EXPECT_EQ(points, w->game.Score[side]) << side;
  }
  EXPECT_EQ(f.Score1, pin.Score1);
  EXPECT_EQ(f.Score2, pin.Score2);
  EXPECT_EQ(f.LastQuarter, pin.LastQuarter);
  EXPECT_EQ(f.KickTries, pin.KickTries);
  EXPECT_EQ(f.TwoPointTries, pin.TwoPointTries);
  EXPECT_EQ(f.OvertimePlays, pin.OvertimePlays);
  EXPECT_EQ(f.Films, pin.Films);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Seeded, RuleSetGamesTest, ::testing::Values(
    Pin{&kModernPro, 85, 23, 23, 5, 4, 0, 24, 215},
    Pin{&kBeforeTwoPoint, 40, 23, 20, 5, 4, 0, 16, 196},
    Pin{&kNoOvertime, 95, 20, 20, 4, 4, 0, 0, 165},
    Pin{&kCollege, 57, 27, 24, 5, 4, 1, 9, 210},
    Pin{&kHighSchool, 31, 42, 40, 5, 4, 4, 28, 210}
));
// clang-format on

// Games whose film once kept records without kind or lines: punts and field goals stopped by
// a foul before the snap, a field goal whose bad snap the holder ran, and overtimes decided on
// the touchdown with no try. Every record of their films now shows its play.
TEST(RuleSetGamesFilm, EveryRecordShowsItsPlay) {
  const std::vector<std::pair<const RuleSet*, std::uint64_t>> games = {
      {&kModernPro, 11}, {&kModernPro, 18}, {&kModernPro, 67}, {&kBeforeTwoPoint, 15}, {&kCollege, 118}, {&kHighSchool, 20}};
  for (const auto& [set, seed] : games) {
    SCOPED_TRACE(std::string(set->Name) + ", seed " + std::to_string(seed));
    const auto game = std::make_unique<LeagueGame>(*set, seed);
    EXPECT_EQ(BlankFilmRecords(game->Game.World()), 0);
  }
}

// Plays many seeds of each rule set and prints their figures, to find games that reach
// overtime or end tied. Run by hand: --gtest_also_run_disabled_tests.
TEST(RuleSetGamesSearch, DISABLED_FindSeeds) {
  for (const RuleSet* set : {&kModernPro, &kBeforeTwoPoint, &kNoOvertime, &kCollege, &kHighSchool}) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
      const auto game = std::make_unique<LeagueGame>(*set, seed);
      const World* w = &game->Game.World();
      const GameFigures f = FiguresOf(*w);
      const int blank = BlankFilmRecords(*w);
      std::printf("%-45s seed %3d: %2d-%2d q%d kicks %d two %d ot %d films %d blank %d %s\n", set->Name, static_cast<int>(seed),
                  f.Score1, f.Score2, f.LastQuarter, f.KickTries, f.TwoPointTries, f.OvertimePlays, f.Films, blank,
                  w->game.GameSituation.Str().c_str());
    }
  }
}

}  // namespace
}  // namespace tf
