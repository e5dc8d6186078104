/*
 * Builds a small league by hand, runs it through the totals and the report writer, and compares
 * the printed lines with text worked out beforehand. Fixture teams go one at a time into side 1 of
 * a World, where stat line index 1 holds the real season and index 2 the replay. The totals are
 * gathered in a team pass and then a player pass, closed by FinishTotals, and handed to
 * WriteLeagueStatReport with the tallies read from the same World. Smaller cases cover an empty
 * league, zero divisors and a back without games. The last group runs the whole check on a league
 * on disk and looks at the work file, the viewer and the current folder.
 */
#include "devtools/LeagueStatCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "devtools/CalibrationTallies.h"
#include "devtools/LeagueStatReport.h"
#include "devtools/WorkbenchFolders.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "season/ScoreLines.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {
namespace {

// The figures of one statistics line the check reads.
struct Line {
  // Each figure defaults to 0 because the tables below name only the figures a player has.
  // Designated initialisers must follow declaration order, so moving a field here stops those
  // tables from compiling.
  int G = 0, RA = 0, RY = 0, RTD = 0, RLong = 0, R10 = 0, R25 = 0, R50 = 0, NG = 0;
  int PA = 0, PC = 0, PY = 0, PTD = 0, PI = 0, SK = 0, P25 = 0, P50 = 0;
  int Rec = 0, RecY = 0, RecTD = 0, YAC = 0, Drops = 0;
  int KR = 0, KRY = 0, KRTD = 0, PR = 0, PRY = 0, PRTD = 0, FC = 0;
  int Punts = 0, PuntY = 0, PTB = 0, PBLK = 0, FGM = 0, FGA = 0, XPM = 0, XPA = 0;
  int Fum = 0, FumTD = 0, Tkl = 0, Sacks = 0, Int = 0, IntY = 0, IntTD = 0, PD = 0;
};

// Copies each figure of a Line into the record's field. Other fields of the record keep what they
// held, so the caller starts from a fresh Side. A figure added to Line has no effect on the report
// until it is also copied here.
void Store(StatLine& s, const Line& l) {
  s.Games = l.G;
  s.RushAttempts = l.RA;
  s.RushYards = l.RY;
  s.RushTouchdowns = l.RTD;
  s.RushLong = l.RLong;
  s.Rushes10Plus = l.R10;
  s.Rushes25Plus = l.R25;
  s.Rushes50Plus = l.R50;
  s.NonPositiveRuns = l.NG;
  s.PassAttempts = l.PA;
  s.Completions = l.PC;
  s.PassingYards = l.PY;
  s.PassingTouchdowns = l.PTD;
  s.InterceptionsThrown = l.PI;
  s.TimesSacked = l.SK;
  s.Passes25Plus = l.P25;
  s.Passes50Plus = l.P50;
  s.Receptions = l.Rec;
  s.ReceivingYards = l.RecY;
  s.ReceivingTouchdowns = l.RecTD;
  s.YardsAfterCatch = l.YAC;
  s.Drops = l.Drops;
  s.KickReturns = l.KR;
  s.KickReturnYardage = l.KRY;
  s.KickReturnTouchdowns = l.KRTD;
  s.PuntReturns = l.PR;
  s.PuntReturnYards = l.PRY;
  s.PuntReturnTouchdowns = l.PRTD;
  s.FairCatches = l.FC;
  s.Punts = l.Punts;
  s.PuntYardage = l.PuntY;
  s.PuntTouchbacks = l.PTB;
  s.PuntsBlocked = l.PBLK;
  s.FieldGoalsMade = l.FGM;
  s.FieldGoalsAttempted = l.FGA;
  s.ExtraPointsMade = l.XPM;
  s.ExtraPointsAttempted = l.XPA;
  s.Fumbles = l.Fum;
  s.FumbleTouchdowns = l.FumTD;
  s.Tackles = l.Tkl;
  s.Sacks = l.Sacks;
  s.Interceptions = l.Int;
  s.InterceptionYards = l.IntY;
  s.InterceptionTouchdowns = l.IntTD;
  s.PassesDefensed = l.PD;
}

// Filled by position in the tables below, so the order of the fields is part of the data: two
// neighbouring ints swapped here would still compile and give wrong ratings. Real goes to stat
// line index 1 and Replay to index 2.
struct FixturePlayer {
  int Team;  // the team number in the player's record
  std::string Off, Def, Style;
  int ShortYardage, Breakaway, PassDefense;
  std::string PenaltyMark;
  int OffensivePlays;
  Line Real, Replay;
};

// Also filled by position, with eight numbers in a row after the kind. BaseDefense picks the sack
// rows a team counts in: team 1 with value 1 feeds the 4-3 rows, team 2 with value 2 the 3-4 rows.
struct FixtureTeam {
  int Games;
  std::string Kind;
  int Year, FirstDowns, ThirdConv, ThirdAtt, Penalties, PenaltyYards, InternetWins, BaseDefense;
  std::vector<FixturePlayer> Players;  // roster slots 1..
};

// Two teams: a pro 4-3 team and a college 3-4 team, twelve players with known lines, and a
// player in team 1's roster who belongs to team 3 (not counted).
std::vector<FixtureTeam> Teams() {
  // The 16 games here and the 12 of the college team make the 28 that real per-game figures are
  // divided by. Runs of 10 yards or more, for example, are 3 + 40 = 43, and 43 / 28 prints as
  // 1.54, while the replay has 2 + 18 = 20 over 16, which is 1.25.
  FixtureTeam pro{16, "P", 2021, 300, 80, 200, 100, 850, 2, 1, {}};
  // The back's figures sit on row edges. His 320 runs in 16 games land in the 15+ row, not in 20+.
  // Rows by long run take the real long to the nearest ten: 64 goes to 60, the quarterback's 18 to
  // 20, and the receiver's 12 shares row 10 with the college passer's 9, giving (20 + 90) / (3 +
  // 30) = 3.33. The marks "+" and "-" send 900 and 600 plays to the first line; the last player's
  // 999 would show there if he were counted.
  pro.Players = {
      {1, "QB", "", "", 0, 0, 5, "+", 900,
       {.G = 16, .RA = 40, .RY = 120, .RLong = 18, .R10 = 3, .NG = 10, .PA = 400, .PC = 250, .PY = 3000, .PTD = 20,
        .PI = 10, .SK = 30, .P25 = 30, .P50 = 5, .Fum = 4},
       {.G = 8, .RA = 20, .RY = 70, .RLong = 15, .R10 = 2, .NG = 6, .PA = 200, .PC = 130, .PY = 1500, .PTD = 12,
        .PI = 4, .SK = 12, .P25 = 14, .P50 = 3, .Fum = 2}},
      {1, "RB", "", "B", 6, 8, 5, "-", 600,
       {.G = 16, .RA = 320, .RY = 1440, .RTD = 12, .RLong = 64, .R10 = 40, .R25 = 6, .R50 = 1, .NG = 50, .Rec = 40,
        .RecY = 320, .RecTD = 2, .YAC = 300, .Fum = 3},
       {.G = 8, .RA = 150, .RY = 600, .RTD = 5, .RLong = 30, .R10 = 18, .R25 = 3, .NG = 30, .Rec = 20, .RecY = 150,
        .RecTD = 1, .YAC = 140, .Fum = 1}},
      {1, "WR", "", "", 0, 0, 5, "", 0,
       {.G = 16, .RA = 3, .RY = 20, .RLong = 12, .Rec = 80, .RecY = 1300, .RecTD = 8, .YAC = 400, .Drops = 5,
        .KR = 20, .KRY = 480, .PR = 10, .PRY = 100, .PRTD = 1, .FC = 5},
       {.G = 8, .RA = 2, .RY = 9, .RLong = 6, .Rec = 40, .RecY = 600, .RecTD = 3, .YAC = 180, .Drops = 3, .KR = 10,
        .KRY = 230, .KRTD = 1, .PR = 6, .PRY = 50, .FC = 2}},
      {1, "K", "", "", 0, 0, 5, "", 0,
       {.Punts = 70, .PuntY = 3100, .PTB = 6, .PBLK = 1, .FGM = 25, .FGA = 30, .XPM = 40, .XPA = 41},
       {.Punts = 35, .PuntY = 1500, .PTB = 3, .FGM = 12, .FGA = 15, .XPM = 20, .XPA = 20}},
      {1, "", "OLB", "", 0, 0, 5, "", 0, {.Tkl = 90, .Sacks = 6, .Int = 2, .IntY = 40, .IntTD = 1, .PD = 5},
       {.Tkl = 45, .Sacks = 2, .Int = 1, .IntY = 10, .PD = 3}},
      {1, "", "DE", "", 0, 0, 5, "", 0, {.Tkl = 40, .Sacks = 10, .Int = 1, .PD = 2}, {.Tkl = 20, .Sacks = 5, .PD = 1}},
      {1, "", "CB", "", 0, 0, 5, "", 0, {.Tkl = 60, .Int = 4, .IntY = 80, .PD = 15},
       {.Tkl = 30, .Int = 2, .IntY = 20, .PD = 8}},
      {1, "", "S", "", 0, 0, 5, "", 0, {.FumTD = 1, .Tkl = 70, .Int = 3, .IntY = 30, .PD = 6},
       {.Tkl = 35, .Int = 1, .IntY = 5, .PD = 3}},
      {3, "RB", "", "B", 6, 8, 5, "+", 999, {.G = 16, .RA = 999, .RY = 9999}, {.G = 8, .RA = 999, .RY = 9999}},
  };
  // With 300 real attempts this team's passer just qualifies for the 300+ rows, so they cover both
  // passers: (250 + 180) / (400 + 300) = 61.4. The general completion line prints 61.5 instead,
  // because its sums start at 1 and give 431 / 701.
  FixtureTeam college{12, "C", 2010, 250, 60, 150, 80, 600, 1, 2, {}};
  // The DE-LB is counted in two groups. His 8 sacks appear in the defensive line's 3-4 row, 8 / 28
  // = 0.29, and not among the linebackers' 6 / 28 = 0.21. His 4 deflections do join the
  // linebacker's 5, and 9 / 28 prints as .32.
  college.Players = {
      {2, "QB", "", "", 0, 0, 5, "", 0,
       {.G = 12, .RA = 30, .RY = 90, .RLong = 9, .PA = 300, .PC = 180, .PY = 2100, .PTD = 15, .PI = 9, .SK = 20,
        .Fum = 2},
       {.G = 6, .RA = 10, .RY = 25, .RLong = 7, .PA = 150, .PC = 90, .PY = 1050, .PTD = 6, .PI = 5, .SK = 8,
        .Fum = 1}},
      {2, "", "DE-LB", "", 0, 0, 0, "", 0, {.Tkl = 50, .Sacks = 8, .PD = 4}, {.Tkl = 24, .Sacks = 4, .PD = 2}},
      {2, "", "DB", "", 0, 0, 5, "", 0, {.Tkl = 30, .Int = 2, .IntY = 22, .PD = 10}, {.Tkl = 14, .Int = 1, .PD = 4}},
      {2, "TE", "", "", 0, 0, 5, "", 0, {.G = 12, .Rec = 30, .RecY = 300, .RecTD = 3, .YAC = 90, .Drops = 2},
       {.G = 6, .Rec = 14, .RecY = 130, .RecTD = 1, .YAC = 40, .Drops = 1}},
  };
  return {pro, college};
}

// Puts one fixture team into side 1, as loading a team from disk would, and writes its wins and
// base defence to the league tables under its number. Players fill slots from 1 in table order, so
// a player's place in the table is his slot.
void LoadFixtureTeam(World& w, int number, const FixtureTeam& team) {
  Side& side = w.sides[1];
  // The whole side is replaced because only one team is held at a time. Team 2 has four players
  // against nine in team 1, and without the reset the quarterback's splits written below for slot
  // 1 would still be there when team 2's quarterback takes that slot.
  side = Side{};
  side.SideTeamNumber = number;
  side.SideSeasonGames = team.Games;
  TeamRecord& h = side.SideTeamHeader;
  h.TeamKind = team.Kind;
  h.SeasonYear = team.Year;
  h.FirstDowns = team.FirstDowns;
  h.ThirdDownConv = team.ThirdConv;
  h.ThirdDownAtt = team.ThirdAtt;
  h.Penalties = team.Penalties;
  h.PenaltyYds = team.PenaltyYards;
  // These two tables belong to the league and outlive the reset of the side, so both teams'
  // entries are present once each has been loaded. The wins add up to 2 + 1 = 3, and 3 of 16
  // team-games gives the 18.8% on the Internet line.
  w.league.TeamMisc[number].InternetWins = team.InternetWins;
  w.league.GamePlans[number].BaseDefenseFormation = team.BaseDefense;
  for (std::size_t i = 0; i < team.Players.size(); ++i) {
    const FixturePlayer& p = team.Players[i];
    const int slot = static_cast<int>(i) + 1;
    PlayerRecord& rec = side.Players[slot];
    rec.PlayerTeam = p.Team;
    rec.OffPosition = p.Off;
    rec.DefPosition = p.Def;
    rec.RushingStyle = p.Style;
    rec.PenaltyRating = p.PenaltyMark;
    side.PlayerRatings[slot].ShortYardage = p.ShortYardage;
    side.PlayerRatings[slot].Breakaway = p.Breakaway;
    side.PlayerExtras[slot].PassDefense = p.PassDefense;
    side.PlayerUsage[slot].RealOffensivePlays = p.OffensivePlays;
    Store(side.StatLines[1][slot], p.Real);
    Store(side.StatLines[2][slot], p.Replay);
  }
  // Other teams keep the empty splits of the fresh side, so the rows by pass length in the report
  // come from this one passer. The splits go to slot 1 whoever stands there, also when a test
  // loads its own team as number 1.
  if (number != 1) return;
  // The quarterback's stored splits by pass length ({attempts, completions, yards, touchdowns,
  // interceptions}; Misc empty) and his penalties.
  const int splits[6][5] = {{20, 16, 100, 1, 0}, {100, 70, 700, 5, 2}, {50, 30, 450, 3, 1},
                            {20, 10, 200, 2, 1}, {10, 4, 150, 1, 0},   {0, 0, 0, 0, 0}};
  // Index 2 is the replay, as with the stat lines. The attempts add up to the 200 of his replay
  // line, and the completions, touchdowns and interceptions to its 130, 12 and 4. The share of
  // each length is taken from 201, the sum started at 1: 100 / 201 prints as 49.8%.
  PassingSplitsRecord& qb = side.PassingSplits[2][1];
  for (int k = 1; k <= 6; ++k) {
    qb.SplitPassAttempts[k] = splits[k - 1][0];
    qb.SplitCompletions[k] = splits[k - 1][1];
    qb.SplitPassingYards[k] = splits[k - 1][2];
    qb.SplitPassingTouchdowns[k] = splits[k - 1][3];
    qb.SplitInterceptionsThrown[k] = splits[k - 1][4];
  }
  // These feed the player total under the penalties line: 3 over 16 team-games is 0.19. The teams'
  // own penalties come from their headers.
  qb.Penalties = 3;
}

// Fills the scouting entries that the defence averages are made from. The three defensive entries
// use formations 1, 2 and 1, which SetLeagueTables gives 4, 5 and 4 backs, so the average is 13 /
// 3 = 4.33.
void ScoutingEntries(OffenseScoutingRecord& off, DefenseScoutingRecord& def) {
  // Offence: {down, formation, play kind}; the last entry is free (down 0) and not counted.
  const int offence[][3] = {{1, 2, 3}, {2, 3, 22}, {3, 1, 30}, {0, 1, 1}};
  for (int e = 1; e <= 4; ++e) {
    off.Entries[e].Down = offence[e - 1][0];
    off.Entries[e].EntryFormation = offence[e - 1][1];
    off.Entries[e].CallCodes[4] = offence[e - 1][2];
  }
  // Defence: {down, formation, call, coverage, blitzers, keyed or doubled}.
  const int defence[][6] = {{1, 1, 2, 2, 0, 1}, {3, 2, 3, 3, 2, 2}, {4, 1, 4, 6, 1, 0}};
  // The four values after the formation go to call codes 4 to 7 in table order. Two of the three
  // entries have blitzers, 2 and 1 of them, so the report shows 66.7% and 3 / 2 = 1.5 per blitz.
  // The last value is 1 for keyed and 2 for doubled, one entry each, hence 33.3% twice.
  for (int e = 1; e <= 3; ++e) {
    const int* d = defence[e - 1];
    def.Entries[e].Down = d[0];
    def.Entries[e].EntryFormation = d[1];
    for (int b = 0; b < 4; ++b) def.Entries[e].CallCodes[4 + b] = d[2 + b];
  }
}

// Sets the tallies that the replay engine would have gathered, straight into the World. They don't
// pass through the team or player totals: ReadCalibrationTallies picks them up, so this must run
// before that call.
void SetEngineTallies(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  PenaltyState& pen = w.penalty;
  // The counts have to agree with each other, because the under-centre shares are what remains
  // after the shotgun plays. Of 120 plays 70 are from the shotgun, leaving 50: 50 - 15 = 35 runs,
  // or 70.0%, and 70 - 55 = 15 passes, or 30.0%.
  p.PlayTally = 120;
  p.ShotgunPlayTally = 70;
  p.RunPlayTally = 50;
  p.ShotgunRunTally = 15;
  p.PassPlayTally = 70;
  p.ShotgunPassTally = 55;
  g.FourthDownRuns = 3;
  g.FourthDownPasses = 5;
  // Sums with the counts they are divided by. The run totals go over 50 runs, so 5000 and 4400
  // give 100.0 and 88.0. The pass totals go over 70 plays: 7000, 2100 and 6300 give 100.0, 30.0
  // and 90.0. The man coverage ratings, 330 over 32, print without decimals as 10.
  p.RunTallyDefenseTotal = 5000;
  p.RunTallyBlockTotal = 4400;
  p.RunTallyCount = 50;
  p.CoverageTotalSum = 7000;
  p.PassRushTotalSum = 2100;
  p.PassBlockTotalSum = 6300;
  p.TargetRatingSum = 560;
  p.LinePassRushSum = 1400;
  p.PassPlaysCounted = 70;
  p.ManCoverRatingSum = 330;
  p.ManCoverPasses = 32;
  p.ManCoveragePlays = 4;
  p.ManCoverageMatches = 3;
  // The shares of the three sides are taken from 22, one more than their sum of 21: 10 / 22 =
  // 45.45, 8 / 22 = 36.36 and 3 / 22 = 13.64.
  pen.OffenseFoulTally = 10;
  pen.DefenseFoulTally = 8;
  pen.KickFoulTally = 3;
  pen.InterferenceTally = 2;
  pen.HoldingTally = 5;
  pen.PersonalFoulTally = 1;
  pen.FalseStartTally = 4;
  pen.EncroachmentTally = 2;
  pen.RoughingPasserTally = 1;
  w.narration.FacemaskCount = 1;
  // Index 1 is the row below 10 yards, 2 the row below 20 and 3 the row of 20 and more. The report
  // prints them the other way round, so 2, 3, 1 here reads as 1, 3, 2 there.
  p.RunTouchdownTally = {};
  p.RunTouchdownTally[1] = 2;
  p.RunTouchdownTally[2] = 3;
  p.RunTouchdownTally[3] = 1;
  p.TouchdownPassTally[1] = 1;
  p.TouchdownPassTally[2] = 2;
  p.TouchdownPassTally[3] = 2;
  g.ChallengeOpportunities = 6;
  p.InjuryTally = 9;
  p.GameEndingInjuryTally = 4;
  p.InjuryGamesOutTally = 11;
  // {calls, attempts, completions, yards, interceptions} by length.
  const long oc[5][5] = {{10, 8, 6, 40, 0}, {20, 16, 10, 120, 1}, {8, 6, 3, 60, 1}, {4, 3, 1, 30, 0}, {2, 0, 0, 0, 0}};
  const long rc[5][5] = {{12, 10, 8, 50, 0}, {30, 25, 16, 180, 1}, {10, 9, 5, 100, 1}, {5, 5, 2, 50, 1}, {3, 3, 0, 0, 0}};
  // The first table goes to the rows headed as 50 yards away from goal, the second to the rows
  // after them. The completion and interception shares are taken from the calls, not the attempts:
  // 6 completions in 10 screen calls print as 60. The bomb row has calls without an attempt in the
  // first table, and no completions in either, so it covers the zero cases.
  for (int k = 1; k <= 5; ++k) {
    g.OwnHalfDepthPlays[k] = oc[k - 1][0];
    g.OwnHalfDepthThrows[k] = oc[k - 1][1];
    g.OwnHalfDepthCompletions[k] = oc[k - 1][2];
    g.OwnHalfDepthYards[k] = oc[k - 1][3];
    g.OwnHalfDepthInterceptions[k] = oc[k - 1][4];
    g.DepthPlays[k] = rc[k - 1][0];
    g.DepthThrows[k] = rc[k - 1][1];
    g.DepthCompletions[k] = rc[k - 1][2];
    g.DepthYards[k] = rc[k - 1][3];
    g.DepthInterceptions[k] = rc[k - 1][4];
  }
  p.SecondaryPassCount = 7;
  // Five rows for four downs, since third down is split by distance: row 3 is up to 5 yards to go,
  // row 4 is 6 and more, and row 5 is fourth down. Its 0 of 0 must print 0 rather than divide by
  // zero.
  const long byDown[5][2] = {{30, 20}, {25, 15}, {10, 6}, {8, 3}, {0, 0}};
  for (int d = 1; d <= 5; ++d) {
    p.PassCallAttemptsByDown[d] = byDown[d - 1][0];
    p.PassCallCompletionsByDown[d] = byDown[d - 1][1];
  }
  p.PassCallAttemptsInside[1] = 4;
  p.PassCallCompletionsInside[1] = 2;
  p.PassCallAttemptsInside[2] = 9;
  p.PassCallCompletionsInside[2] = 5;
  // Third down takes three of the six rows here: 0-2, 3-7 and 8 or more yards to go, with fourth
  // down last. Each prints as runs, yards and average, so {4, 6} becomes "4-6   1.5".
  const long runs[6][2] = {{25, 100}, {15, 60}, {4, 6}, {3, 12}, {2, 10}, {1, 0}};
  for (int s = 1; s <= 6; ++s) {
    p.RunTallyCountBySituation[s] = runs[s - 1][0];
    p.RunTallyYardsBySituation[s] = runs[s - 1][1];
  }
  p.RunTallyCountNearGoal[1] = 3;
  p.RunTallyYardsNearGoal[1] = 4;
  p.RunTallyCountNearGoal[2] = 7;
  p.RunTallyYardsNearGoal[2] = 15;
  // The average of these 20 runs, 90 / 20 = 4.5, heads the list by defence. The formations below
  // it print under their names from SetLeagueTables: 60 / 12 is 5.0 for index 1, and 30 / 8 = 3.75
  // shows as 3.8 for index 4.
  p.RunTallyPlainCount = 20;
  p.RunTallyPlainYards = 90;
  p.RunTallyCountByFormation[1] = 12;
  p.RunTallyYardsByFormation[1] = 60;
  p.RunTallyCountByFormation[4] = 8;
  p.RunTallyYardsByFormation[4] = 30;
  // Formations from 13 on are not qualifying runs' defences.
  p.RunTallyCountByFormation[13] = 0;
}

// The world's tables the check reads besides the teams: the formations' receivers and backs
// and names, the era of the last team's season (2010), eight played games of nine.
void SetLeagueTables(World& w) {
  FormationTables& f = w.program.Formations;
  f.FormationWideReceivers[1] = 2;
  f.FormationWideReceivers[2] = 3;
  f.FormationWideReceivers[3] = 4;
  f.FormationDefensiveBacks[1] = 4;
  f.FormationDefensiveBacks[2] = 5;
  f.DefenseFormationNames[1] = "4-3";
  f.DefenseFormationNames[4] = "NICKEL";
  // The league run share counts sacks as pass plays: 6.0 per 100 of 520 passes is 31.2, and 430 /
  // (430 + 520 + 31.2) gives 43.8.
  w.era.EraRushAttempts[1][2010] = 430;
  w.era.EraPassAttempts[1][2010] = 520;
  w.era.EraSacksPer100[1][2010] = 6.0;
  w.league.SkedGameCount = 9;
  // Game 5 is left unplayed so that the count has something to skip. The other eight give two
  // team-games each, the 16 that replay figures are divided by.
  for (long g = 1; g <= 9; ++g) w.league.Schedule[g].Status = g == 5 ? "U" : "P";
}

// Runs the two passes in the order the totals need and returns them finished. Tables and scouting
// entries are set first because the passes read the World as it stands.
LeagueStatTotals CountFixture(World& w) {
  SetLeagueTables(w);
  ScoutingEntries(w.league.OffenseScouting[1], w.league.DefenseScouting[1]);
  LeagueStatTotals t;
  t.G = 8;
  const std::vector<FixtureTeam> teams = Teams();
  for (int pass = 1; pass <= 2; ++pass) {
    for (int n = 1; n <= 2; ++n) {
      // Side 1 holds one team, so each pass has to load both again. The reload also means that
      // nothing a pass might change in the side carries over to the next.
      LoadFixtureTeam(w, n, teams[static_cast<std::size_t>(n - 1)]);
      if (pass == 1) AddTeamPassTotals(w, n, t);
      if (pass == 2) AddPlayerPassTotals(w, n, t);
    }
    // Set once, after both teams have gone through the first pass and before the second begins.
    // The value comes from the schedule, not from the fixture's own games.
    if (pass == 1) t.TG[2] = PlayedTeamGames(w);
  }
  FinishTotals(t);
  return t;
}

std::vector<std::string> Lines(const ReportWriter& report) { return TextLines(report.Text()); }

// Cuts the expected text at newlines and keeps what follows the last one as a line of its own. The
// expected report ends without a newline, so its closing dashes are the last line; a newline added
// there would add an empty line and fail the size check.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Worked out by hand from the fixture's lines: 28 real team-games (16 + 12), 16 replayed
// (8 played games), 8 games in SCORES, the 2010 era for the league run share and the
// college passer's sack rate.
const char* const kFixtureReport = R"golden(Total+ 900  Total- 600
OL+ 0  OL- 0
 Run 10+/G  (2021=3.20) 1.54 1.25
 Run 25+/G  (2021=0.36) 0.21 0.19
 Run 50+/G  (2021=0.05) 0.04 0.00
 Pass 25+/G  (2021=1.85) 1.07 0.88
 Pass 50+/G  (2021=0.24) 0.18 0.19
Gain% 2021=81.2) 84.8  80.3

Total Shotgun/Pistol(2018 Goal 62%) 58.3%
 Plays From Shotgun/Pistol (Goal 23% Run, 77% Pass)  Run: 21.4%  Pass: 78.6%
              Under Center (Goal 68% Run, 32% Pass)  Run: 70.0%  Pass: 30.0%
Pass From Shotgun%: 78.6
 Run From Shotgun%: 30.0


  Plays/Game:40.9 34.6   Important Timing Tool
  Pass Play%: 64.0 65.7
Pass TD Rate: 74.5 78.2


 4th Down Att/G (2021 1.4): 0.50
***** Weighted Averages *****
Most Important -  Averages Comparing Players Replay To Real If Real Was The Same Number OF Attempts As Replay 
Weighted Rush Ave: 4.25 3.85
Weighted Pass Comp%: 61.3 63.0
Weighted Pass Int%: 2.7 2.8
Weighted Pass TD%: 5.0 5.1
Weighted Sack%: 7.0 5.7
Weighted Pass Ave: 11.81 11.54
--------------------------------------------------------------------------------
Internet Games:18.8%
     Scoring: 10.11 7.63
       Punts: 2.50 2.19
         FGA: 1.07 0.94
Kick Returns: 0.75 0.69
Kick Return%: 20.6  21.2
  Touchdowns: 1.00 0.69
 First Downs: 34.38   2015 Real Average =  20.05
 Third Down%: 40.00    2015 Average 38.89

League Run/Pass Defense .50    League DB Avg 4.33    League RF 43.8
-------------------------------------------------------------------------------------
Run Def: 33.3%  Pass/Prevent Def: 66.7%  LeagueRF#:43.8  Avg DB: 4.33
  Avg WR: 4.50
Cover Short: 33.3%
Cover Deep: 66.7%
Keyed: 33.3%
Doubled: 33.3%
Blitz%: 66.7   Per/Blitz: 1.5

Average Defensive Back (Man only):  10
Average Team Run Pts:    100.0
Average Team Pass Pts:   100.0
Adjusted Average Team Pass Pts:   .0
Average Receiver:   8.0
Average Team Sack Pts:   30.0
Defensive Line Sack Pts: 20.0
Average Team Run Block Pts:88.0
Average Team Pass Block Pts:90.0

Pass Comp%: 61.5 63.0
  Pass Ave: 11.83 11.54
 Pass Int%: 2.9 2.8
     Sack%: 6.7 5.4
  Pass Td%: 5.0 5.1
  Rush Ave: 4.24 3.85
   Fumble%: 1.1 0.9
--------------------------------------------------------------------------------

Man Cover Interception: 4  By Cover Guy: 3 73.2
Penalties/Game (2009 Goal 6/team/game ) 11.18
                        Player Totals(no delay, 12 men, etc)  0.19
TEAM Yards/Penalty (Goal 8.00 yds) 8.05
Penalties-Offense(Goal 46%):45.45
Penalties-Defense(Goal 37%):36.36
Penalties-Special(Goal 16%):13.64
Defensive Interference(2009 Goal of 330 or 11% of all penalties or MORE?)  2 
Offense Holding(2009 Goal of 1150 or 33% of all penalties)  5 
Personal Fouls(2009 Goal of 130 or 4% of all penalties)  1 
False Starts(2009 Goal of 885 or 27% of all penalties)  4 
Encroachment 2 
Roughing Passer: 1
Facemask Tackles: 1
Ejection Total:  0
Receiver Drop%: 1.00  1.14
Run After Catch Ave: 1.83  1.63
                 RB: 7.50  6.67
                 TE: 2.99  2.67
                 WR: 5.00  4.39

Points: 415  200
Plays/Game:40.9 34.6      Important Timing Tool!
--------------------------------------------------------------------------------
  Pass Play%: 64.0 65.7
Pass TD Rate: 74.5 78.2
Pass 300+ Comp%:61.4 62.9
Pass 300+ Ave:11.9 11.6
--------------------------------------------------------------------------------
FGM: 25  12
FGA: 30  15
FG%:.83 .80
XP%:0.98 1.00
--------------------------------------------------------------------------------
RB Rush Ave: 4.50 4.00
 Rb Ave 20+: 0.00 0.00
        15+: 4.50 4.00
        10+: 0.00 0.00
         5+: 0.00 0.00
         0+: 0.00 0.00
RB-Balanced
 Att: 250.00 0.00
 Att: 200.00 0.00
 Att: 154.50 4.00
 Att: 100.00 0.00
 Att:  50.00 0.00
 Att:  00.00 0.00
RB-Inside
 Att: 250.00 0.00
 Att: 200.00 0.00
 Att: 150.00 0.00
 Att: 100.00 0.00
 Att:  50.00 0.00
 Att:  00.00 0.00
RB-Outside
 Att: 250.00 0.00
 Att: 200.00 0.00
 Att: 150.00 0.00
 Att: 100.00 0.00
 Att:  50.00 0.00
 Att:  00.00 0.00

RB Rushing Att: 320  150
Per Team(32 Teams)  Rushing:12  Passing:22
QB Rushing Att: 70  30
QB Run/G:2.50 2.14
QB Rush Ave:3.00 3.17
WR Run/G:0.19 0.25
WR Rush Ave:6.67 4.50
Pass Att: 701  351
--------------------------------------------------------------------------------
KR Total: 21  11
KR ave:22.9 20.9
KR Td: 0 1
Kick Return% 20.6  21.2
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD
Ints: 20  10
S Int% Of Total: 14.9 9.9
DL Ints: 1  0
LB Ints: 2  1
DB Ints: 9  4
CB Ints: 4  2
 S Ints: 3  1
Int ave:8.6 3.6
LB Int ave:20. 11.
DB Int ave:14.7 6.5
Int TD: 1  0
LB Int TD: 1  0
DB Int TD: 0  0
Interception TD%: 9.01 0.00

DT Tackles(.24) .21 .21
LB Tackles(.35) .37 .37
CB Tackles(.21) .19 .19
S Tackles(.22) .23 .23

Sacks/Game 1.79 1.25
LB Sacks/Game 0.21 0.13
DB Sacks/Game 0.00 0.00
4-3 Sacks/Game 0.57 0.44
3-4 Sacks/Game 0.29 0.25
DL 4-3 Sacks/Game 0.36 0.31
DL 3-4 Sacks/Game 0.29 0.25
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD
Fumble TD: 1  0
Fumbles/Game 0.3 0.3
Fumble%:1.1 0.9
QB Fumbles:  6  3
--------------------------------------------------------------------------------
Rushing TDs: 20+: 1   <20: 3   <10: 2
Passing TDs: 20+: 2   <20: 2   <10: 1

Pass 300+ Comp%:61.4 62.9
Pass 300+ Ave:11.9 11.6

Challenge Opportunities: 6 
Injuries: 9   With Game Ending: 4  Games Out: 11 
--------------------------------------------------------------------------------
Rush Att            183
--------------------------------------------------------------------------------
--------------------------------------------------------------------------------
RB Catch%: 26.6 27.2
WR Catch%: 53.3 53.2
TE Catch%: 20.0 19.5
RB Catch Ave:8.0  7.1
WR Catch Ave:16.3  14.6
TE Catch Ave:10.0  8.6
RB Td Catch: 2  1
WR Td Catch: 8  3
TE Td Catch: 3  1
Rush TD: 12  5
Pass TD: 35  18
--------------------------------------------------------------------------------
Punt Total: 70  35
Punt ave:44.3 42.9
Blocked Punts: 1  0
Touchbacks: 6  3
Punt Returns: 11  7
Fair Catches: 5  2
Punt Return Avg:9.1 7.1
Punt Return Avg(real life TD guys):10. 8.3
Punt Return TD: 1  0
--------------------------------------------------------------------------------
Short Yardage Ratings
10 Ave:
9 Ave:
8 Ave:
7 Ave:
6 Ave:4.50 4.00
5 Ave:
4 Ave:
3 Ave:
2 Ave:
1 Ave:

Breakaway Ratings
10 Ave:0.00 0.00
9 Ave:0.00 0.00
8 Ave:4.50 4.00
7 Ave:0.00 0.00
6 Ave:0.00 0.00
5 Ave:0.00 0.00
4 Ave:0.00 0.00
3 Ave:0.00 0.00
2 Ave:0.00 0.00
1 Ave:0.00 0.00
Average By Long Run
60 Ave:4.50 4.00
20 Ave:3.00 3.50
10 Ave:3.33 2.83

Punts: 70  35

Computer FDs: 550

Screen    10.0%   A=   20 Comp%: 80.0  Int%:  0.0  TD%:  5.0   Ave/Comp=  6.25   Ave/Att=  5.00
Short     49.8%   A=  100 Comp%: 70.0  Int%:  2.0  TD%:  5.0   Ave/Comp= 10.00   Ave/Att=  7.00
Medium    24.9%   A=   50 Comp%: 60.0  Int%:  2.0  TD%:  6.0   Ave/Comp= 15.00   Ave/Att=  9.00
Long      10.0%   A=   20 Comp%: 50.0  Int%:  5.0  TD%: 10.0   Ave/Comp= 20.00   Ave/Att= 10.00
Bomb       5.0%   A=   10 Comp%: 40.0  Int%:  0.0  TD%: 10.0   Ave/Comp= 37.50   Ave/Att= 15.00
Misc              A=    0

ORIGINAL CALL Results include dumpoff,sack and run scramble -- ONLY 50 Yards Away From Goal

Screen     Tot 10     Att 8  Comp 6    C Ave 60     I Ave 0       /Play 4
Short      Tot 20    Att 16  Comp 10    C Ave 50     I Ave 5       /Play 6
Medium      Tot 8     Att 6  Comp 3  C Ave 37.5  I Ave 12.5      /Play 7.5
Long        Tot 4     Att 3  Comp 1    C Ave 25     I Ave 0      /Play 7.5
Bomb        Tot 2     Att 0  Comp 0     C Ave 0     I Ave 0       /Play 0

Screen     Tot 12    Att 10  Comp 8  C Ave 66.7     I Ave 0      /Comp 6.3       /Att 4.2
Short      Tot 30    Att 25  Comp 16  C Ave 53.3   I Ave 3.3     /Comp 11.3       /Att 6
Medium     Tot 10     Att 9  Comp 5    C Ave 50    I Ave 10       /Comp 20       /Att 10
Long        Tot 5     Att 5  Comp 2    C Ave 40    I Ave 20       /Comp 25       /Att 10
Bomb        Tot 3     Att 3  Comp 0     C Ave 0     I Ave 0       /Comp 0       /Att 0

Dump Off Passes:  7 

Passing      1st Down: 66.7
Passing      2nd Down: 60
Passing 3rd Down(0-5): 60
Passing  3rd Down(6+): 37.5
Passing      4th Down: 0
Passing     Inside 10: 50
Passing     Inside 20: 55.6

Rushing       1st Down: 25-100   4
Rushing       2nd Down: 15-60   4
Rushing  3rd Down(0-2): 4-6   1.5
Rushing  3rd Down(3-7): 3-12   4
Rushing   3rd Down(8+): 2-10   5
Rushing       4th Down: 1-0   0
Rushing      Inside 10: 3-4   1.3
Rushing      Inside 20: 7-15   2.1
Short Depth
Deep Depth 

Run Vs Qualifying Total:4.5
4-3 5.0
NICKEL 3.8
15 Yard Receivers:16.2 15.0
Deflections/Game: 1.50 1.31
              DL: .07 .06
              LB: .32 .31
              CB: .71 .63
               S: .39 .31
--------------------------------------------------------------------------------------------------------------------------)golden";

// Many sums start at 1, which shows in the expected text: passes are 400 + 300 + 1 = 701. The
// plain rushing average is 1670 / 394 = 4.24. The weighted one takes each player's real average
// times his replay attempts, 778.3 / 183 = 4.25. In the style rows the average follows its label
// directly, so 154.50 is "15" and then 4.50.
TEST(LeagueStatReport, FixtureLeagueReportsEveryFigureAsWorkedOutByHand) {
  auto w = MakeWorld();
  const LeagueStatTotals t = CountFixture(*w);
  SetEngineTallies(*w);
  const std::vector<std::string> lines = Lines(WriteLeagueStatReport(*w, t, ReadCalibrationTallies(*w)));
  const std::vector<std::string> expected = Split(kFixtureReport);
  // A fatal check, since the loop indexes both lists with the same number and would read past the
  // end of the shorter one.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Looks for an exact line anywhere in the report. It says nothing about position or about how
// often the line occurs, so tests that care about the layout check indexes as well.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A league without teams, players or counted plays: the start values of 1 and the divisors
// taken as 1 keep every line printable, and a divisor with no guard prints 0.
TEST(LeagueStatReport, EmptyLeagueGuardsEveryDivisor) {
  auto w = MakeWorld();
  LeagueStatTotals t;
  // FinishTotals runs on totals no team was added to, so the figures printed are the start values.
  // Plays a game are runs, passes and sacks over team-games: (1 + 1 + 0) / 1 gives 2.0.
  FinishTotals(t);
  const std::vector<std::string> lines = Lines(WriteLeagueStatReport(*w, t, ReadCalibrationTallies(*w)));
  const std::vector<std::string> expected = {
      " Run 10+/G  (2021=3.20) 0.00 0.00",  // no team-games: 1
      "Gain% 2021=81.2) 100.0  100.0",
      "  Plays/Game:2.0 2.0   Important Timing Tool",
      "Pass TD Rate: .0 .0",  // no real touchdowns: 0
      " 4th Down Att/G (2021 1.4): 0.00",
      "Weighted Rush Ave: 0.00 0.00",
      "Internet Games:0.0%",
      "Kick Return%: 100.0  100.0",
      " Third Down%: 0.00    2015 Average 38.89",  // no third downs: 1
      "League Run/Pass Defense .00    League DB Avg 0.00    League RF 0.0",  // no era figures: 0
      "Run Def: 0.0%  Pass/Prevent Def: 100.0%  LeagueRF#:0.0  Avg DB: 0.00",
      "  Avg WR: 0.00",
      "Average Defensive Back (Man only):  0",
      "Average Team Run Pts:    .0",
      "   Fumble%: 0.0 0.0",
      "TEAM Yards/Penalty (Goal 8.00 yds) 0.00",
      "Penalties-Offense(Goal 46%):0.00",
      "                 RB: 0.00  0.00",  // no real back catches: 0
      "                 TE: 0.00  0.00",
      "                 WR: 0.00  0.00",
      "FG%:.00 .00",
      "XP%:0.00 0.00",  // no real extra points: 0
      "RB Rush Ave: 0.00 0.00",  // no real back runs: 0
      " Rb Ave 20+: 0.00 0.00",
      "         5+: 0.00 0.00",
      "         0+: 0.00 0.00",
      " Att: 250.00 0.00",
      "RB Rushing Att: 0  0",
      "QB Run/G:1.00 1.00",
      "QB Rush Ave:0.00 0.00",
      "KR Total: 1  1",
      "KR ave:. .",
      "Ints: 1  1",
      "Int ave:. 1.",
      "LB Int ave:. 1.",
      "DT Tackles(.24) .00 .00",
      "Pass Att: 1  1",
      "Punt ave:. .",
      "Punt Returns: 1  1",
      "Punt Return Avg(real life TD guys):. .",
      "RB Catch Ave:0.0  0.0",
      "Rush Att            1",
      "Injuries: 0   With Game Ending: 0  Games Out: 0 ",
      "10 Ave:",
      "10 Ave:0.00 0.00",
      "Screen     0.0%   A=    0",
      "Screen      Tot 0     Att 0  Comp 0     C Ave 0     I Ave 0       /Play 0",
      "Screen      Tot 0     Att 0  Comp 0     C Ave 0     I Ave 0       /Comp 0       /Att 0",
      "Dump Off Passes:  0 ",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Has(lines, line)) << line;
  // Fewer than 50 plays: no shotgun block, not even its blank line; no first-down passes: no
  // downs block; no passer of 300 real attempts, no receiver runs, no blitz.
  ASSERT_EQ(lines.size(), 259u);
  // Two blank lines directly before the plays line show that the shotgun block is gone as a whole.
  // In the full report its five lines and a blank stand between them, and the plays line comes six
  // lines later.
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "  Plays/Game:2.0 2.0   Important Timing Tool");
  // rfind with position 0 can match only at the start of a line, so this tests for a prefix. A
  // line that merely contains the text further on doesn't count.
  for (const char* absent : {"Passing      1st Down:", "Short Depth", "Pass 300+ Ave:", "WR Run/G:", "Blitz%: "})
    for (const std::string& line : lines) EXPECT_NE(line.rfind(absent, 0), 0u) << absent;
  const auto dump = std::find(lines.begin(), lines.end(), "Dump Off Passes:  0 ");
  ASSERT_EQ(dump - lines.begin(), 250);
  EXPECT_EQ(*(dump + 2), "15 Yard Receivers:0.0 0.0");
  EXPECT_EQ(lines.back(), std::string(122, '-'));
}

// Every play from the shotgun and no runs at all; passes counted on first down only, and no
// runs by down: the under-centre shares, the run share and the empty rows print 0.
TEST(LeagueStatReport, ShotgunOnlyAndEmptyDownRowsPrintZero) {
  auto w = MakeWorld();
  PlayState& p = w->play;
  // 60 plays are enough for the shotgun block to be printed, and as they are all shotgun passes,
  // both the under-centre plays and the runs are divisors of 0. One down with passes is enough to
  // print the rows of the other downs too, here 3 / 4 = 75 and zeros.
  p.PlayTally = 60;
  p.ShotgunPlayTally = 60;
  p.PassPlayTally = 60;
  p.ShotgunPassTally = 60;
  p.PassCallAttemptsByDown[1] = 4;
  p.PassCallCompletionsByDown[1] = 3;
  LeagueStatTotals t;
  FinishTotals(t);
  const std::vector<std::string> lines = Lines(WriteLeagueStatReport(*w, t, ReadCalibrationTallies(*w)));
  const std::vector<std::string> expected = {
      "Total Shotgun/Pistol(2018 Goal 62%) 100.0%",
      " Plays From Shotgun/Pistol (Goal 23% Run, 77% Pass)  Run: 0.0%  Pass: 100.0%",
      "              Under Center (Goal 68% Run, 32% Pass)  Run: 0.0%  Pass: 0.0%",
      "Pass From Shotgun%: 100.0",
      " Run From Shotgun%: 0.0",
      "Passing      1st Down: 75",
      "Passing      2nd Down: 0",
      "Passing      4th Down: 0",
      "Passing     Inside 10: 0",
      "Rushing       1st Down: 0-0   0",
      "Rushing      Inside 20: 0-0   0",
      "Short Depth",
      "Deep Depth ",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Has(lines, line)) << line;
  // No plain runs were tallied, so the heading for runs by defence must be missing, even though
  // the block by down before it is printed.
  for (const std::string& line : lines) EXPECT_NE(line.rfind("Run Vs Qualifying Total:", 0), 0u);
}

// A running back with no real games has an attempts-a-game figure beyond every style cell: he
// counts in the runs but in no style row.
TEST(LeagueStatTotals, BackWithoutRealGamesCountsInNoStyleCell) {
  auto w = MakeWorld();
  FixtureTeam team{16, "P", 2021, 0, 0, 0, 0, 0, 0, 1, {}};
  // The games figure is left out of both lines and so is 0. Style "O" belongs to the third style,
  // which is why the loop below looks at index 3.
  team.Players = {{1, "RB", "", "O", 5, 5, 5, "", 0, {.RA = 40, .RY = 200}, {.RA = 30, .RY = 90}}};
  LoadFixtureTeam(*w, 1, team);
  LeagueStatTotals t;
  // Only the player pass runs, without FinishTotals, so the sums are seen as the pass leaves them.
  // The back's 40 runs appear as exactly 40, with no start value added.
  AddPlayerPassTotals(*w, 1, t);
  EXPECT_EQ(t.RBA[1], 40);
  EXPECT_EQ(t.RbBucket[1].Att[1], 40);  // 4000 attempts a game
  for (long k = 0; k <= 20; ++k) EXPECT_EQ(t.RbStyle[3][k].Att[1], 0) << k;
}

class LeagueStatCheckCommand : public ::testing::Test {
 protected:
  // The world is made from the league fixture, so league has to be declared before w: members are
  // built in declaration order and destroyed in reverse. Setup, rules and league are then loaded
  // from the fixture's files, as the command expects to find them in memory.
  LeagueStatCheckCommand() : league({.Teams = 3, .PlayersPerTeam = 30}), w(league.MakeWorld()) {
    LoadSetup(*w);
    LoadRules(*w);
    LoadLeague(*w);
  }
  void WriteScores(std::size_t length) {
    // Only the length matters to the count, so the content is blanks. The stream is a temporary
    // that closes at the end of the statement, which puts the full length on disk before the
    // caller counts. Truncating lets a shorter case follow a longer one.
    std::ofstream(InLeagueFolder(*w, kScoresFileName), std::ios::binary | std::ios::trunc) << std::string(length, ' ');
  }

  test::LeagueFixture league;
  std::unique_ptr<World> w;
};

// SCORES holds two 40-byte lines a game; a half game rounds up.
TEST_F(LeagueStatCheckCommand, GamesCountFromTheScoresLength) {
  EXPECT_EQ(CountScoreGames(*w), 0);  // no file
  // Whole lines are counted first and then halved. 119 bytes are 2 whole lines and 1 game, 120 are
  // 3 lines and round up to 2, 200 are 5 lines and round up to 3; 39 bytes hold no whole line.
  const std::pair<std::size_t, double> cases[] = {{0, 0}, {39, 0}, {40, 1}, {119, 1}, {120, 2}, {200, 3}};
  for (const auto& [length, games] : cases) {
    WriteScores(length);
    EXPECT_EQ(CountScoreGames(*w), games) << length;
  }
}

// On a machine without the developer's folder the check ends after the game count: the work
// file is not touched and nothing is shown.
TEST_F(LeagueStatCheckCommand, WithoutTheDevelopersFolderNothingIsWrittenOrShown) {
  WriteScores(240);
  const std::string path = InLeagueFolder(*w, kReportWorkFileName);
  // The earlier text and the report kind are markers: both must come through unchanged, which
  // shows that the check returned before it opened the work file or cleared the kind.
  ReplaceFile(path, std::string_view("an earlier report\r\n"));
  w->report.ReportKind = "SCHEDULE";
  EXPECT_FALSE(LeagueStatCheck(*w));
  EXPECT_EQ(w->services.HeadlessReports.Shown, 0);
  EXPECT_EQ(w->report.ReportKind, "SCHEDULE");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "an earlier report\r\n");
  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
}

// The command loads every team, writes the work file the report viewer shows once, with no report
// kind, and leaves the last team in side 1 and the program folder current.
TEST_F(LeagueStatCheckCommand, WritesTheWorkFileFromEveryTeamsPlayers) {
  // Creating this folder is what lets the check go past the game count; the test before this one
  // leaves it out.
  CreateFolderTree(LoadWorkbenchFolders(*w).Path(WorkbenchFolder::Developer));
  WriteScores(240);
  w->report.ReportKind = "SCHEDULE";
  // Both sums begin at 1, as the report's totals do, so they can be compared with the printed
  // figures directly.
  double realPasses = 1;
  double realReturns = 1;
  for (int team = 1; team <= 3; ++team) {
    w->scratch.TeamNumber = team;
    w->scratch.LoopSide = 1;
    w->sides[1].SideTeamNumber = team;
    LoadTeam(*w);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Roster slots can hold players whose record names another team, or none. The report leaves
      // them out, so the expected sums must as well.
      if (w->sides[1].Players[slot].PlayerTeam != team) continue;
      realPasses += w->sides[1].StatLines[1][slot].PassAttempts.Get();
      realReturns += w->sides[1].StatLines[1][slot].KickReturns;
    }
  }
  // Clears the team left by the loop above, so that finding team 3 in side 1 afterwards is the
  // work of the command.
  w->sides[1] = Side{};

  EXPECT_TRUE(LeagueStatCheck(*w));

  const std::string path = InLeagueFolder(*w, kReportWorkFileName);
  EXPECT_EQ(w->report.WorkFilePath, path);
  EXPECT_EQ(w->report.ReportKind, "");
  EXPECT_EQ(w->services.HeadlessReports.Shown, 1);
  EXPECT_EQ(w->services.HeadlessReports.LastKind, "");
  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
  EXPECT_EQ(w->sides[1].SideTeamNumber, 3);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  const std::vector<std::string> lines = TextLines(std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(lines, w->report.ReportLines);
  // Str puts a space before a number that isn't negative, so the label carries none. The second
  // figure is the bare start value of 1, as the fixture has no replayed passes.
  EXPECT_TRUE(Has(lines, "Pass Att:" + Str(realPasses) + "  1")) << realPasses;
  EXPECT_TRUE(Has(lines, "KR Total:" + Str(realReturns) + "  1")) << realReturns;
  // Three games in SCORES, no penalties in the fixture's headers.
  EXPECT_TRUE(Has(lines, "Penalties/Game (2009 Goal 6/team/game ) 0.00"));
  EXPECT_EQ(lines.back(), std::string(122, '-'));
}

}  // namespace
}  // namespace tf
