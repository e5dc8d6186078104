// The developer's main-window tools: the projection of the next season, the clean-up of
// year-prefixed team names, the weak players' random ratings, the long surnames' list, the
// play-text files shown and the numbered team names.

#include <gtest/gtest.h>

#include <string>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "devtools/HiddenTools.h"
#include "devtools/Projection.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// One player advanced with every draw scripted: the factors, the rescaled figures, the jitter and
// the return touchdowns, player after player (the development factor drifts from one to the
// next).
TEST(ProjectionYearAdvancement, AdvancesOnePlayerWithTheScriptedDraws) {
  AdminLeague league(1);
  World& w = *league;
  ScriptedRandom draws;
  w.program.Random = &draws;
  Side& side = w.sides[1];

  // A young passer and kick returner, 22: U(4) = 4 keeps him young (23 <= 27); v = .05 + .03,
  // then + .01 - .03 = .06; g = .06 + .08 - .02 = .12: V = 1.06, F = 1.12.
  side.Players[1] = {};
  side.StatLines[1][1] = {};
  side.Players[1].Age = 22;
  StatLine& a = side.StatLines[1][1];
  a.PassAttempts = 103;
  a.TimesSacked = 9;
  a.Completions = 61;
  a.PassingYards = 707;
  a.PassingTouchdowns = 4;
  a.PassLong = 15;
  a.KickReturns = 7;
  a.KickReturnYardage = 163;
  a.KickReturnTouchdowns = 1;
  a.KickReturnLong = 40;
  draws.PushUpTo(4, 4);
  for (double r : {0.5, 0.3, 0.2, 0.6, 0.8, 0.4}) draws.Push(r);
  draws.PushUpTo(3, 3);   // touchdown passes 5: J(3) = +3 -1
  draws.PushUpTo(3, 1);
  draws.PushUpTo(5, 2);   // longest pass 15: +2 -4
  draws.PushUpTo(5, 4);
  draws.PushUpTo(10, 7);  // longest kick return 40: +7 -2
  draws.PushUpTo(10, 2);
  draws.PushUpTo(2, 2);   // kick-return touchdowns 2: 2, then one in five: 3
  draws.PushUpTo(5, 1);
  draws.PushUpTo(3, 3);
  ProjectionDrift drift;
  AdvancePlayerSlot(w, 1, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(side.Players[1].Age, 23);
  EXPECT_EQ(a.SeasonYearCode, 155);
  EXPECT_EQ(a.PassAttempts, 110);
  EXPECT_EQ(a.TimesSacked, 10);
  EXPECT_EQ(a.Completions, 69);
  EXPECT_EQ(a.PassingYards, 792);
  EXPECT_EQ(a.PassingTouchdowns, 7);
  EXPECT_EQ(a.PassLong, 13);
  EXPECT_EQ(a.KickReturns, 8);
  EXPECT_EQ(a.KickReturnYardage, 183);
  EXPECT_EQ(a.KickReturnTouchdowns, 3);
  EXPECT_EQ(a.KickReturnLong, 45);
  EXPECT_NEAR(drift.V, 0.06, 1e-12);

  // An old defender, 39: U(4) = 1 and U(6) = 6 make 40 old (40 > 24, 40 >= 36); v = -.1, then
  // + .02 - .01 = -.09; g = -.09 - .03 + .01 = -.11: V = .91, F = .89.
  side.Players[2] = {};
  side.StatLines[1][2] = {};
  side.Players[2].Age = 39;
  StatLine& b = side.StatLines[1][2];
  b.KickReturns = 3;
  b.KickReturnYardage = 61;
  b.KickReturnTouchdowns = 1;
  b.KickReturnLong = 9;
  b.Interceptions = 2;
  b.InterceptionYards = 31;
  b.Fumbles = 3;
  draws.PushUpTo(4, 1);
  draws.PushUpTo(6, 6);
  for (double r : {0.5, 0.5, 0.4, 0.2, 0.3, 0.2}) draws.Push(r);
  draws.PushUpTo(3, 2);   // fumbles 3 / .91 -> 4: J(3) = +2 -3
  draws.PushUpTo(3, 3);
  draws.PushUpTo(3, 1);   // the one kick-return touchdown is lost: longest 5 + 30
  draws.PushUpTo(30, 5);
  draws.PushUpTo(2, 2);   // interceptions 2: J(2) = +2 -1
  draws.PushUpTo(2, 1);
  AdvancePlayerSlot(w, 2, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(side.Players[2].Age, 40);
  EXPECT_EQ(b.KickReturns, 3);
  EXPECT_EQ(b.KickReturnYardage, 55);
  EXPECT_EQ(b.KickReturnTouchdowns, 0);
  EXPECT_EQ(b.KickReturnLong, 35);
  EXPECT_EQ(b.Fumbles, 3);
  EXPECT_EQ(b.Interceptions, 3);
  EXPECT_EQ(b.InterceptionYards, 28);  // 28 / (2 + 1) x 3
  EXPECT_NEAR(drift.V, -0.09, 1e-12);

  // A runner becoming 27 with U(4) = 3 and U(6) = 1 drifts from the old defender's -.09:
  // v = -.09 + .05 - .01 = -.05, then + .03 - .01 = -.03; g = -.03 - .01 + .01: V = F = .97.
  side.Players[3] = {};
  side.StatLines[1][3] = {};
  side.Players[3].Age = 26;
  StatLine& c = side.StatLines[1][3];
  c.RushAttempts = 51;
  c.RushYards = 203;
  c.RushLong = 25;
  draws.PushUpTo(4, 3);
  draws.PushUpTo(6, 1);
  for (double r : {0.5, 0.1, 0.6, 0.2, 0.1, 0.2}) draws.Push(r);
  draws.PushUpTo(10, 1);  // longest run 25: +1 -10
  draws.PushUpTo(10, 10);
  AdvancePlayerSlot(w, 3, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(c.RushAttempts, 50);
  EXPECT_EQ(c.RushYards, 197);
  EXPECT_EQ(c.RushLong, 16);
  EXPECT_NEAR(drift.V, -0.03, 1e-12);
}

// The whole run: team slots 1..48 become 2005 and every player slot a year older (the empty ones
// too); slot 49 is never touched. A second run stops at its guard with the message and changes
// no file.
TEST(ProjectionYearAdvancement, StampsTheFirst48TeamsAndStopsWhenAlreadyProjected) {
  AdminLeague league(49);
  World& w = *league;
  const std::string team49 = league.Read(w.program.LeagueFolder + "FB3.49");
  const int year1 = ReadTeamRecord(w, 1).SeasonYear;
  ASSERT_NE(year1, 2005);
  league.LoadIntoSideOne(1);
  const int firstAge = w.sides[1].Players[1].Age;
  const int emptyAge = w.sides[1].Players[100].Age;
  EXPECT_TRUE(ProjectionYearAdvancement(w));
  for (int slot : {1, 48}) {
    EXPECT_EQ(ReadTeamRecord(w, slot).SeasonYear, 2005) << slot;
  }
  EXPECT_NE(ReadTeamRecord(w, 49).SeasonYear, 2005);
  EXPECT_EQ(league.Read(w.program.LeagueFolder + "FB3.49"), team49);
  const std::unique_ptr<World> back = league.Reopen(1);
  EXPECT_EQ(back->sides[1].Players[1].Age, firstAge + 1);
  EXPECT_EQ(back->sides[1].Players[100].Age, emptyAge + 1);
  // The loader reads no statistics of an empty slot: side 1 still holds team 48 as it was saved.
  ASSERT_EQ(w.sides[1].SideTeamNumber, 48);
  EXPECT_EQ(w.sides[1].StatLines[1][100].SeasonYearCode, 155);
  EXPECT_TRUE(league.Prompter.Shown().empty());

  const std::string team1 = league.Read(w.program.LeagueFolder + "FB3.1");
  EXPECT_FALSE(ProjectionYearAdvancement(w));
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "These teams are already listed as 2005!");
  EXPECT_EQ(league.Prompter.Shown()[0].Title, "These teams are already listed as 2005!");
  EXPECT_EQ(league.Read(w.program.LeagueFolder + "FB3.1"), team1);
}

// Year-prefixed cities lose the first two digits of the year in the city, the nickname and the
// city list; a city led by 1000 or less, or by no number, stays. A second run changes nothing.
TEST(CleanBestOfNames, ShortensYearPrefixedCities) {
  AdminLeague league(3);
  World& w = *league;
  struct Case {
    int Slot;
    const char* City;
    const char* After;
  };
  const Case cases[] = {{1, "1985 Chicago", "85 Chicago"}, {2, "1000 Town", "1000 Town"}, {3, "Boston", "Boston"}};
  for (const Case& c : cases) {
    TeamRecord rec = ReadTeamRecord(w, c.Slot);
    rec.City = c.City;
    WriteTeamRecord(w, c.Slot, rec);
    WriteCityName(w, c.Slot, c.City);
  }
  const std::string nickname2 = ReadTeamRecord(w, 2).Nickname.Get();
  for (int run = 1; run <= 2; ++run) {
    CleanBestOfNames(w);
    for (const Case& c : cases) {
      const TeamRecord rec = ReadTeamRecord(w, c.Slot);
      EXPECT_EQ(rec.City.Get(), c.After) << c.City << " run " << run;
      EXPECT_EQ(ReadCityName(w, c.Slot), c.After) << c.City;
      EXPECT_EQ(w.league.CityNames[c.Slot], c.After) << c.City;
    }
    EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Get(), "85 Chicago");
    EXPECT_EQ(ReadTeamRecord(w, 2).Nickname.Get(), nickname2);
    ASSERT_EQ(league.Prompter.Shown().size(), static_cast<std::size_t>(run));
    EXPECT_EQ(league.Prompter.Shown().back().Text, "DONE!");
  }
}

// ---- the weak players' ratings ---------------------------------------------------------------

struct WeakCase {
  int Slot;
  const char* Off;
  const char* Def;
  int RunBlock, PassBlock, RunDefense, PassDefense, PassRush;  // before
  int Rushes, Receptions, Interceptions;                       // the real-life line
  int RunBlockAfter, PassBlockAfter, RunDefenseAfter, PassDefenseAfter, PassRushAfter;
};

// Every draw scripted, the players in slot order.
TEST(AssignWeakLinemanRatings, WeakPlayersAreRatedFromTheirDraws) {
  const WeakCase cases[] = {
      // A guard of 5 + 3: U(4) = 2 gives run block 5, U(2) = 1 pass block 3.
      {1, "G", "", 5, 3, 0, 0, 0, 0, 0, 0, 5, 3, 0, 0, 0},
      // 5 + 4 is not weak.
      {2, "C-G", "", 5, 4, 0, 0, 0, 0, 0, 0, 5, 4, 0, 0, 0},
      // A three-letter code: U(3) = 3 gives 8, U(2) = 2 gives 4.
      {3, "G-T", "", 2, 2, 0, 0, 0, 0, 0, 0, 8, 4, 0, 0, 0},
      // A tackle of total 4 who ran and intercepted: U(3) = 1 gives 3, + 1, then pass defence 1
      // and + 1.
      {4, "", "DT", 0, 0, 2, 1, 1, 1, 0, 1, 0, 0, 5, 1, 1},
      // 3 + 2 + 1 is not weak.
      {5, "", "OLB", 0, 0, 3, 2, 1, 0, 0, 0, 0, 0, 3, 2, 1},
      // A linebacker of total 0: U(3) = 3 gives 4.
      {6, "", "ILB", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0},
      // A corner of total 4 with a catch: U(3) = 2 gives 3, + 1.
      {7, "", "CB", 0, 0, 1, 3, 0, 0, 1, 0, 0, 0, 1, 4, 0},
      // A safety of total 0 who intercepted: U(3) = 1 gives 2, + 1.
      {8, "", "S", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 3, 0},
      // 1 + 3 + 1 is not weak; a kicker is no one the tool rates.
      {9, "", "S", 0, 0, 1, 3, 1, 0, 0, 0, 0, 0, 1, 3, 1},
      {10, "", "", 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
  };
  const auto w = MakeWorld();
  auto side = std::make_unique<Side>();
  ScriptedRandom draws;
  w->program.Random = &draws;
  for (const auto& [range, value] : std::vector<std::pair<long, long>>{{4, 2}, {2, 1}, {3, 3}, {2, 2}, {3, 1}, {3, 3}, {3, 2}, {3, 1}})
    draws.PushUpTo(range, value);
  for (const WeakCase& c : cases) {
    PlayerRecord& r = side->Players[c.Slot];
    r.OffPosition = c.Off;
    r.DefPosition = c.Def;
    r.BaseRunBlock = c.RunBlock;
    r.BasePassBlock = c.PassBlock;
    r.BaseRunDefense = c.RunDefense;
    r.BasePassDefense = c.PassDefense;
    r.BasePassRush = c.PassRush;
    StatLine& real = side->StatLines[1][c.Slot];
    real.RushAttempts = c.Rushes;
    real.Receptions = c.Receptions;
    real.Interceptions = c.Interceptions;
    AssignWeakPlayerRatings(*w, *side, c.Slot);
    EXPECT_EQ(r.BaseRunBlock, c.RunBlockAfter) << c.Slot;
    EXPECT_EQ(r.BasePassBlock, c.PassBlockAfter) << c.Slot;
    EXPECT_EQ(r.BaseRunDefense, c.RunDefenseAfter) << c.Slot;
    EXPECT_EQ(r.BasePassDefense, c.PassDefenseAfter) << c.Slot;
    EXPECT_EQ(r.BasePassRush, c.PassRushAfter) << c.Slot;
  }
  EXPECT_EQ(draws.Remaining(), 0u);
}

// The whole run: the weak guard of team 1 is rated again and saved, team 49 (past slot 48) is
// left alone, its file unwritten.
TEST(AssignWeakLinemanRatings, TheFirst48TeamsAreRatedAndSaved) {
  AdminLeague league(49);
  World& w = *league;
  for (int team : {1, 49}) {
    league.LoadIntoSideOne(team);
    PlayerRecord& guard = w.sides[1].Players[1];
    guard.OffPosition = "G";
    guard.DefPosition = "";
    guard.BaseRunBlock = 1;
    guard.BasePassBlock = 1;
    SaveTeam(w);
  }
  const std::string team49 = league.Read(w.program.LeagueFolder + "FB3.49");
  // Every draw at its top: U(4) + 3 = 7 and U(2) + 2 = 4.
  ConstantRandom top(0.99999);
  w.program.Random = &top;
  AssignWeakLinemanRatings(w);
  const PlayerRecord guard = test::StoredSide(w, 1)->Players[1];
  EXPECT_EQ(guard.BaseRunBlock, 7);
  EXPECT_EQ(guard.BasePassBlock, 4);
  EXPECT_EQ(league.Read(w.program.LeagueFolder + "FB3.49"), team49);
}

// ---- the long surnames, the play texts and the numbered names ----------------------------------

// Surnames of more than 11 characters of every team's own players; the report keeps the kind
// of the last report.
TEST(ListLongLastNames, SurnamesLongerThanElevenCharacters) {
  AdminLeague league(3);
  World& w = *league;
  struct Named {
    int Team, Slot;
    const char* FullName;
    int PlayerTeam;
  };
  const Named named[] = {
      {1, 2, "Abcdefghijkl,Joe", 1},        // 12: listed
      {1, 3, "Abcdefghijk,Al", 1},          // 11: not
      {2, 5, "Mnopqrstuvwxyz,Ed", 2},       // 14: listed
      {3, 4, "Releasedplayer,Bo", 255},     // released: not
  };
  for (const Named& n : named) {
    league.LoadIntoSideOne(n.Team);
    w.sides[1].Players[n.Slot].FullName = n.FullName;
    w.sides[1].Players[n.Slot].PlayerTeam = n.PlayerTeam;
    SaveTeam(w);
  }
  w.report.ReportKind = "SCHEDULE";
  const int shown = w.services.HeadlessReports.Shown;
  ListLongLastNames(w);
  EXPECT_EQ(league.Read(InLeagueFolder(w, "TEMPKVX.TXT")),
            " Case @Abcdefghijk@:tx$=@Abcdefghijkl@\r\n Case @Mnopqrstuvw@:tx$=@Mnopqrstuvwxyz@\r\n");
  EXPECT_EQ(w.report.ReportKind, "SCHEDULE");
  EXPECT_EQ(w.services.HeadlessReports.Shown, shown + 1);
}

TEST(PlayText, TheFileOfTheCurrentFolderShownAsAReport) {
  AdminLeague league(1);
  World& w = *league;
  const std::string rushing = InCurrentFolder(w, "RUSHING.TXT");
  ReplaceFile(rushing, std::string_view("DIVE  3.2\r\nSWEEP 4.1\r\n"));
  ShowRushingPlayText(w);
  EXPECT_EQ(league.Read(InLeagueFolder(w, "TEMPKVX.TXT")), "DIVE  3.2\r\nSWEEP 4.1\r\n");
  EXPECT_EQ(w.report.ReportKind, "PLAYTEXT");
  EXPECT_EQ(w.report.ReportLines, (std::vector<std::string>{"DIVE  3.2", "SWEEP 4.1"}));
  // A missing file is made empty, and an empty report shown.
  const std::string passing = InCurrentFolder(w, "PASSING.TXT");
  ASSERT_FALSE(FileExists(passing));
  const int shown = w.services.HeadlessReports.Shown;
  ShowPassingPlayText(w);
  EXPECT_TRUE(FileExists(passing));
  EXPECT_EQ(FileLengthOrZero(passing), 0u);
  EXPECT_EQ(league.Read(InLeagueFolder(w, "TEMPKVX.TXT")), "");
  EXPECT_EQ(w.services.HeadlessReports.Shown, shown + 1);
  // A longer file shows its first lines only.
  std::string many;
  for (std::size_t k = 0; k < kMaxPlayTextLines + 2; ++k) many += "x\r\n";
  ReplaceFile(rushing, std::string_view(many));
  ShowRushingPlayText(w);
  EXPECT_EQ(w.report.ReportLines.size(), kMaxPlayTextLines);
}

TEST(ResetTeamNamesToNumbers, CityNamesOfTheFirst85Slots) {
  AdminLeague league(3);
  World& w = *league;
  const std::string city1 = ReadTeamRecord(w, 1).City.Get();
  ResetTeamNamesToNumbers(w);
  for (const auto& [slot, name] : std::vector<std::pair<int, std::string>>{{1, "Team 1"}, {3, "Team 3"}, {85, "Team 85"}}) {
    EXPECT_EQ(ReadCityName(w, slot), name) << slot;
    EXPECT_EQ(w.league.CityNames[slot], name) << slot;
  }
  EXPECT_EQ(ReadCityName(w, 86), "");
  EXPECT_EQ(ReadTeamRecord(w, 1).City.Get(), city1);
}

}  // namespace
}  // namespace tf
