// The season awards: entering a list, the coach's and each position's score with the draws that
// choose a list, the report's text, the build over a fixture league's chosen teams, and the
// division choice.

#include <gtest/gtest.h>

#include <functional>

#include "data/Setup.h"
#include "fixtures/Golden.h"
#include "leaders/Awards.h"
#include "leaders/LeadersLeague.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

constexpr int kAwardSlot = 7;

std::vector<std::string> Names(const AwardList& list) {
  std::vector<std::string> names;
  for (const AwardPlace& p : list.Places) names.push_back(p.Name);
  return names;
}

TEST(AwardListTest, AScoreTakesTheHighestPlaceItBeats) {
  AwardList list(3);
  list.Enter(0, "nothing");
  list.Enter(-4, "less");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"", "", ""}));
  list.Enter(100, "a");
  list.Enter(100, "b");  // equal: the earlier stays ahead
  list.Enter(50, "c");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
  list.Enter(200, "d");  // c drops off
  EXPECT_EQ(Names(list), (std::vector<std::string>{"d", "a", "b"}));
  list.Enter(100, "e");  // does not beat the last place
  list.Enter(101, "f");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"d", "f", "a"}));
  EXPECT_EQ(list.Places[1].Score, 101);
}

// A world whose side 1 holds team 3 ("ABC", coach "Coach Name", 10-6) with one player in slot
// kAwardSlot named "Player", set by `set`.
struct AwardWorld {
  std::unique_ptr<World> W = MakeWorld();
  ScriptedRandom Draws;
  AwardLists Lists;
  explicit AwardWorld(const std::function<void(Side&)>& set) {
    W->program.Random = &Draws;
    W->scratch.TeamNumber = 3;
    Side& side = W->sides[1];
    side.SideTeamHeader.Abbreviation.Set("ABC");
    side.SideTeamHeader.CoachName.Set("Coach Name");
    side.SideTeamHeader.Wins = 10, side.SideTeamHeader.Losses = 6;
    side.Players[kAwardSlot].PlayerTeam = 3;
    side.Players[kAwardSlot].ShortName.Set("Player");
    set(side);
  }
  void Score() { ScoreAwardCandidates(*W, Lists); }
  // The player's score in a list, or 0 when he is not in it.
  long In(const std::string& list) const {
    for (const AwardPlace& p : Lists[list].Places)
      if (p.Name == "Player ABC") return p.Score;
    return 0;
  }
};

TEST(AwardsScoreTest, EachPositionsScore) {
  struct Case {
    const char* Name;
    std::function<void(Side&)> Set;
    std::vector<std::pair<std::string, long>> Scores;  // lists he enters, with his score
  };
  const auto line = [](Side& s) -> StatLine& { return s.StatLines[2][kAwardSlot]; };
  const Case cases[] = {
      // 1020 for two game balls; rating 92.9 x 0.75 = 69.675 (1089.675 rounds to 1090); the
      // runs add 0.15 x 70 / 7 + 1 = 2.5 (1092.5 to 1092, halves to even); 2 fumbles -10;
      // 10 wins +20.
      {"quarterback",
       [&](Side& s) {
         s.Players[kAwardSlot].OffPosition.Set("QB");
         StatLine& l = line(s);
         l.Games = 16, l.PassAttempts = 150, l.Completions = 90, l.PassingYards = 1050, l.PassingTouchdowns = 9;
         l.InterceptionsThrown = 3, l.RushYards = 70, l.RushTouchdowns = 1, l.Fumbles = 2;
         s.PassingSplits[2][kAwardSlot].GameBalls = 2;
       },
       {{"QB", 1102}, {"OffensiveMVP", 1102}}},
      // 500 / 5 + 2 x 4 = 108; 140 / 7 + 4 = 24; one fumble -5.
      {"wide receiver",
       [&](Side& s) {
         s.Players[kAwardSlot].OffPosition.Set("WR");
         StatLine& l = line(s);
         l.Games = 16, l.ReceivingYards = 500, l.ReceivingTouchdowns = 4, l.RushYards = 140, l.RushTouchdowns = 1;
         l.Fumbles = 1;
       },
       {{"WR", 1127}, {"OffensiveMVP", 1127}}},
      // Seventeen game balls, or more than his games, earn no bonus.
      {"17 game balls",
       [&](Side& s) {
         s.Players[kAwardSlot].OffPosition.Set("RB");
         line(s).Games = 17;
         s.PassingSplits[2][kAwardSlot].GameBalls = 17;
       },
       {{"RB", 1000}, {"OffensiveMVP", 1000}}},
      {"more game balls than games",
       [&](Side& s) {
         s.Players[kAwardSlot].OffPosition.Set("HB");
         line(s).Games = 4;
         s.PassingSplits[2][kAwardSlot].GameBalls = 5;
       },
       {{"TE", 1000}, {"OffensiveMVP", 1000}}},
      // 35 plays a game: 0.6 x 16 = 9.6, 10 games of credit; x (7 + 8).
      {"guard",
       [&](Side& s) {
         s.Players[kAwardSlot].OffPosition.Set("G");
         line(s).Games = 16;
         s.PlayerRatings[kAwardSlot].OffensiveSnaps[2] = 560;
         s.PlayerExtras[kAwardSlot].RunBlock = 7, s.PlayerExtras[kAwardSlot].PassBlock = 8;
       },
       {{"G", 1150}, {"OffensiveMVP", 1150}}},
      // 25 plays a game over 17 (16 games + 1): 0.6 x 17 = 10.2, 10; x 8 = 80; + 1.5 x 6 = 89;
      // + 35 / 7 = 94; + 3.5 = 97.5 (98, halves to even); + 2 forced + 20 for the wins + 5.
      {"end",
       [&](Side& s) {
         s.Players[kAwardSlot].DefPosition.Set("DE");
         StatLine& l = line(s);
         l.Sacks = 6, l.Tackles = 35, l.Interceptions = 1, l.ForcedFumbles = 1;
         s.PlayerRatings[kAwardSlot].DefensiveSnaps[2] = 425;
         s.PlayerExtras[kAwardSlot].TotalDefense = 8;
         s.PassingSplits[2][kAwardSlot].GameBalls = 1;
       },
       {{"DE", 125}, {"DefensiveMVP", 125}}},
      // Nine field goals: no accuracy term. 1000 + 135 + 60 + 14 + 15.
      {"kicker, nine field goals",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("K");
         StatLine& l = line(s);
         l.FieldGoalsMade = 9, l.FieldGoalsAttempted = 12, l.ExtraPointsMade = 30, l.FieldGoalsMade40Plus = 2;
         l.FieldGoalsMade50Plus = 1;
       },
       {{"K", 1224}}},
      // Ten of twelve: 1210 + 150 x 10 / 14 = 1317.1 (1317), then + 14 + 15.
      {"kicker, ten field goals",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("K-P");
         StatLine& l = line(s);
         l.FieldGoalsMade = 10, l.FieldGoalsAttempted = 12, l.ExtraPointsMade = 30, l.FieldGoalsMade40Plus = 2;
         l.FieldGoalsMade50Plus = 1;
       },
       {{"K", 1346}}},
      // 40 punts in 16 games: net 1800 - 200 - 100 = 1500, 10 x 1500 / 40 = 375, x 10.
      {"punter",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("P");
         StatLine& l = line(s);
         l.Games = 16, l.Punts = 40, l.PuntYardage = 1800, l.PuntReturnYardsAllowed = 200, l.PuntTouchbacks = 5;
       },
       {{"P", 3750}}},
      {"punter with a blocked punt",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("P");
         StatLine& l = line(s);
         l.Games = 16, l.Punts = 40, l.PuntYardage = 1800, l.PuntReturnYardsAllowed = 200, l.PuntTouchbacks = 5;
         l.PuntsBlocked = 1;
       },
       {{"P", 1875}}},
      // Two blocked: 1875, then 937.5 rounds to 938.
      {"punter with two blocked punts",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("P");
         StatLine& l = line(s);
         l.Games = 16, l.Punts = 40, l.PuntYardage = 1800, l.PuntReturnYardsAllowed = 200, l.PuntTouchbacks = 5;
         l.PuntsBlocked = 2;
       },
       {{"P", 938}}},
      // Fewer than two punts a game: 20 punts for 800 net, 4000, halved.
      {"punter with few punts",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("P");
         StatLine& l = line(s);
         l.Games = 16, l.Punts = 20, l.PuntYardage = 900, l.PuntReturnYardsAllowed = 100;
       },
       {{"P", 2000}}},
      // Kicks: 600 / 26 x 2 x 10 = 461.5 (462) + 50 - 5. Punts: 20 returns and 10 fair
      // catches, 300 / 31 x 3 x 10 = 290.3 (290) - 5.
      {"returner",
       [&](Side& s) {
         s.Players[kAwardSlot].StPosition.Set("RET");
         StatLine& l = line(s);
         l.KickReturns = 25, l.KickReturnYardage = 600, l.KickReturnTouchdowns = 1, l.Fumbles = 1;
         l.PuntReturns = 20, l.FairCatches = 10, l.PuntReturnYards = 300;
       },
       {{"KR", 507}, {"PR", 285}}},
  };
  for (const Case& c : cases) {
    AwardWorld a(c.Set);
    a.Score();
    for (const auto& [list, score] : c.Scores) EXPECT_EQ(a.In(list), score) << c.Name << " " << list;
    long lists = 0;
    for (const auto& [code, list] : a.Lists.Lists) lists += a.In(code) != 0 ? 1 : 0;
    EXPECT_EQ(lists, static_cast<long>(c.Scores.size())) << c.Name;
  }
}

TEST(AwardsScoreTest, DrawsAndSlotsChooseTheListOfCombinedPositions) {
  struct Case {
    const char* Off;
    const char* Def;
    long Draw;  // RandomUpTo(2); 0 when no draw is made
    int DefenseSlot;
    const char* List;
  };
  const Case cases[] = {
      {"G-T", "", 1, 0, "T"},     {"G-T", "", 2, 0, "G"},    {"C-T", "", 1, 0, "T"},   {"C-T", "", 2, 0, "C"},
      {"C-G", "", 1, 0, "C"},     {"C-G", "", 2, 0, "G"},    {"", "DL", 1, 0, "DE"},   {"", "DL", 2, 0, "DT"},
      {"", "LB", 1, 0, "ILB"},    {"", "LB", 2, 0, "OLB"},   {"", "DB", 1, 0, "S"},    {"", "DB", 2, 0, "CB"},
      {"", "DE-LB", 0, 0, "DE"},  {"", "DE-LB", 0, 3, "DE"}, {"", "DE-LB", 0, 4, "OLB"},
  };
  for (const Case& c : cases) {
    AwardWorld a([&c](Side& s) {
      s.Players[kAwardSlot].OffPosition.Set(c.Off);
      s.Players[kAwardSlot].DefPosition.Set(c.Def);
      s.PlayerExtras[kAwardSlot].TotalDefense = 5;
      s.PlayerExtras[kAwardSlot].DefenseSlots[1] = static_cast<std::uint8_t>(c.DefenseSlot);
    });
    if (c.Draw != 0) a.Draws.PushUpTo(2, c.Draw);
    a.Score();
    EXPECT_EQ(a.Draws.Remaining(), 0U) << c.Off << c.Def;
    EXPECT_GT(a.In(c.List), 0) << c.Off << c.Def << " " << c.List;
    // A combined lineman is scored as a skill player: 1000 with nothing else.
    if (*c.Off != '\0') {
      EXPECT_EQ(a.In(c.List), 1000) << c.Off;
    }
  }
}

TEST(AwardsScoreTest, TheCoachOfTheYear) {
  struct Case {
    int Won, Lost, Tied, For, Against;
    long Score;
  };
  // 10-6 for 400 and 300: p = 0.625, 1625 + 100 x (0.625 - 0.65625) = 1621.875 (1622). No
  // games: p = 0, 1000 - 50. 8-7-1: p = 0.53125, R(1531.25) = 1531, + 100 x (0.53125 -
  // 0.5) = 1534.125 (1534).
  const Case cases[] = {{10, 6, 0, 400, 300, 1622}, {0, 0, 0, 0, 0, 950}, {8, 7, 1, 320, 320, 1534}};
  for (const Case& c : cases) {
    AwardWorld a([&c](Side& s) {
      TeamRecord& t = s.SideTeamHeader;
      t.Wins = static_cast<std::int16_t>(c.Won), t.Losses = static_cast<std::int16_t>(c.Lost);
      t.Ties = static_cast<std::int16_t>(c.Tied), t.PointsFor = static_cast<std::int16_t>(c.For);
      t.PointsAgainst = static_cast<std::int16_t>(c.Against);
    });
    a.Score();
    EXPECT_EQ(a.Lists["Coach"].Places[0].Score, c.Score) << c.Won << "-" << c.Lost;
    EXPECT_EQ(a.Lists["Coach"].Places[0].Name, "Coach Name ABC");
  }
}

TEST(AwardsTextTest, TheReport) {
  AwardLists lists;
  const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G", "T", "DT", "DE", "ILB", "OLB", "CB", "S", "K", "P", "KR", "PR"};
  long score = 900;
  for (const char* code : codes)
    for (std::size_t place = 0; place < lists[code].Places.size() && place < 5; ++place)
      lists[code].Enter(score--, std::string(code) + "man" + std::to_string(place + 1) + " TM" + std::to_string(place % 3));
  for (int n = 1; n <= 22; ++n) {
    lists["OffensiveMVP"].Enter(2000 - n, "Off" + std::to_string(n) + " AAA");
    lists["DefensiveMVP"].Enter(n <= 12 ? 2000 - n : 0, "Def" + std::to_string(n) + " BBB");
  }
  lists["Coach"].Enter(1500, "Long Coach Name CCC");
  lists["Coach"].Enter(1400, "Coach Two DDD");
  ReportWriter out;
  WriteAwardsText(lists, out);
  test::ExpectGolden("leaders/Awards.txt", out.Text());
  // No division ticked: the headings, the labels and the place numbers only.
  ReportWriter empty;
  WriteAwardsText(AwardLists(), empty);
  const std::vector<std::string> lines = TextLines(empty.Text());
  ASSERT_EQ(lines.size(), 2U + 12 + 1 + 12 + 1 + 5 + 1 + 21);
  EXPECT_EQ(lines[3], PadRight(" RB ", 24) + PadRight(" RB ", 25) + PadRight(" RB ", 25));
  EXPECT_EQ(lines.back(), " 20" + Space(22) + "20 ");
}

TEST(AwardsBuildTest, TheChosenTeamsInSlotOrder) {
  test::LeadersLeague league({.Teams = 2, .PlayersPerTeam = 24});
  World& w = *league;
  // Both teams' coaches score alike (0-0): the lower slot ranks first.
  for (int t = 1; t <= 2; ++t)
    league.Edit(t, [](test::FixtureTeam& team) { team.Header.Wins = 0, team.Header.Losses = 0, team.Header.Ties = 0; });
  for (int t = 1; t <= kMaxTeams; ++t) w.windows.TeamIncludeFlags[t] = 1;
  w.scratch.StatLineMode = 1;
  BuildAwardsReport(w);
  EXPECT_EQ(w.services.HeadlessReports.LastKind, "AWARDS");
  EXPECT_EQ(w.scratch.StatLineMode, 2);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 2);
  const auto coaches = [&w] {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(w.program.LeagueFolder, kReportWorkFileName));
    const std::vector<std::string> lines = TextLines(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> names;
    for (std::size_t r = lines.size() - 20; r < lines.size(); ++r)
      if (lines[r].size() > 53) names.push_back(Trim(lines[r].substr(53)));
    return names;
  };
  const auto coach = [&league](int t) {
    const TeamRecord& h = league.League().Team(t).Header;
    return RTrim(h.CoachName.Get()) + " " + h.Abbreviation.Get();
  };
  EXPECT_EQ(coaches(), (std::vector<std::string>{coach(1), coach(2)}));
  // Team 2 alone.
  w.windows.TeamIncludeFlags[1] = 0;
  BuildAwardsReport(w);
  EXPECT_EQ(coaches(), (std::vector<std::string>{coach(2)}));
}

TEST(ValidAwardsTest, TheDivisionChoice) {
  test::LeadersLeague league;
  World& w = *league;
  for (int d = 0; d < 18; ++d) w.program.BBsetup.AwardChoices[d] = 1;
  w.program.BBsetup.AwardChoices[1] = 0;
  w.program.BBsetup.AwardChoices[2] = 5;  // above 1: read as 0
  w.league.DivisionNames[1] = "North";
  ValidAwardsForm f(w);
  f.Form_Load();
  f.Form_Activate();
  EXPECT_EQ(f.DivisionCheck[1].Caption, " 1 North");
  EXPECT_EQ(f.DivisionCheck[12].Caption.substr(0, 3), "12 ");
  EXPECT_TRUE(f.DivisionCheck[1].Checked);
  EXPECT_FALSE(f.DivisionCheck[2].Checked);
  EXPECT_FALSE(f.DivisionCheck[3].Checked);
  EXPECT_EQ(w.program.BBsetup.AwardChoices[2], 0);
  EXPECT_GT(f.DivisionCheck[2].Top, f.DivisionCheck[1].Top + f.DivisionCheck[1].Height);
  // Clear All and Select All save the choice at once.
  f.ClearCommand_Click();
  LoadSetup(w);
  for (int d = 0; d < 18; ++d) EXPECT_EQ(w.program.BBsetup.AwardChoices[d], 0) << d;
  f.SelectAllCommand_Click();
  LoadSetup(w);
  for (int d = 0; d < 18; ++d) EXPECT_EQ(w.program.BBsetup.AwardChoices[d], 1) << d;
  // Continue keeps the boxes as they stand and answers yes.
  f.DivisionCheck[4].Checked = false;
  w.scratch.MsgAnswer = MsgNo;
  f.ContinueCommand_Click();
  EXPECT_EQ(w.scratch.MsgAnswer, MsgYes);
  EXPECT_FALSE(f.Visible);
  LoadSetup(w);
  EXPECT_EQ(w.program.BBsetup.AwardChoices[3], 0);
  EXPECT_EQ(w.program.BBsetup.AwardChoices[4], 1);
}

}  // namespace
}  // namespace tf
