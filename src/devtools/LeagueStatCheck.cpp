/*
 * Adds up the statistics of the whole league in two passes over the teams and hands the totals,
 * with the engine's calibration tallies, to the report writer. LeagueStatCheck loads one team
 * after another into side 1, and the Add functions read that side, so a team's totals must be
 * taken before the next is loaded. In the player totals index 1 is the real-life line and 2 the
 * replayed one; groups based on a player's output are chosen from the real line, so both indexes
 * cover the same players. FinishTotals derives sums and has to run after both passes.
 */
#include "devtools/LeagueStatCheck.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "devtools/CalibrationTallies.h"
#include "devtools/LeagueStatReport.h"
#include "devtools/WorkbenchFolders.h"
#include "game/loading/LoadTeam.h"
#include "season/ScoreLines.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {

namespace {

using ByLine = LeagueStatTotals::ByLine;

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

// LoadTeam takes no team argument: it is told which team and side through the world, so these
// fields have to be set first. The team that side 1 held before is replaced.
void LoadIntoSideOne(World& w, int team) {
  w.scratch.TeamNumber = team;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
}

// ---- team pass ---------------------------------------------------------------------------

void AddOffenseScouting(const World& w, const OffenseScoutingRecord& rec, LeagueStatTotals& t) {
  const FormationTables& f = w.program.Formations;
  for (long e = 1; e <= kScoutingEntries; ++e) {
    const ScoutingEntry& entry = rec.Entries[e];
    if (entry.Down < 1 || entry.Down > 4) continue;
    const int kind = entry.CallCodes[4];
    // OP counts just these call kinds, while the line below adds the formation's receivers for
    // other kinds too.
    if ((kind >= 1 && kind <= 6) || (kind >= 21 && kind <= 25)) t.OP += 1;
    if (f.FormationWideReceivers.InBounds(entry.EntryFormation)) t.WRS += f.FormationWideReceivers[entry.EntryFormation];
  }
}

void AddDefenseScouting(const World& w, const DefenseScoutingRecord& rec, LeagueStatTotals& t) {
  const FormationTables& f = w.program.Formations;
  for (long e = 1; e <= kScoutingEntries; ++e) {
    const ScoutingEntry& entry = rec.Entries[e];
    if (entry.Down < 1 || entry.Down > 4) continue;
    const int call = entry.CallCodes[4];
    const int coverage = entry.CallCodes[5];
    const int blitzers = entry.CallCodes[6];
    const int keyed = entry.CallCodes[7];
    t.DP += 1;
    if (f.FormationDefensiveBacks.InBounds(entry.EntryFormation))
      t.DBS += f.FormationDefensiveBacks[entry.EntryFormation];
    if (call == 2) t.RUND += 1;
    if (call == 3 || call == 4) t.PASSD += 1;
    if (coverage == 2 || coverage == 5) t.CSH += 1;
    if (coverage == 3 || coverage == 6) t.CDP += 1;
    if (keyed == 1) t.KEY += 1;
    if (keyed == 2) t.DBL += 1;
    // BLZ counts plays and BLN blitzers: two plays with 2 and 3 blitzers add 2 and 5.
    if (blitzers != 0) {
      t.BLZ += 1;
      t.BLN += blitzers;
    }
  }
}

// ---- player pass -------------------------------------------------------------------------

struct PlayerView {
  // The view refers to the side without copying it, so it must be dropped before another team is
  // loaded there.
  const Side& side;
  int slot;
  std::string off, def;  // trimmed position codes
  const StatLine& Line(int l) const { return side.StatLines[l][slot]; }
};

void AddUsage(const PlayerView& p, LeagueStatTotals& t) {
  const PlayerRecord& rec = p.side.Players[p.slot];
  const PlayerUsageRecord& usage = p.side.PlayerUsage[p.slot];
  const double plays = usage.RealOffensivePlays.Get() + usage.RealDefensivePlays.Get() +
                       p.side.PlayerRatings[p.slot].RealSpecialTeamsPlays.Get();
  const bool lineman = IsOneOf(p.off, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"});
  const std::string mark = rec.PenaltyRating.Get();
  if (mark == "+") {
    t.PlaysPlus += plays;
    if (lineman) t.OLPlus += plays;
  }
  if (mark == "-") {
    t.PlaysMinus += plays;
    if (lineman) t.OLMinus += plays;
  }
  const PassingSplitsRecord& splits = p.side.PassingSplits[2][p.slot];
  t.PPEN += splits.Penalties;
  for (int k = 1; k <= 6; ++k) {
    LeagueStatTotals::SplitCell& c = t.Split[k];
    c.Att += splits.SplitPassAttempts[k];
    c.Comp += splits.SplitCompletions[k];
    c.Yds += splits.SplitPassingYards[k];
    c.Td += splits.SplitPassingTouchdowns[k];
    c.Int += splits.SplitInterceptionsThrown[k];
  }
}

void AddCell(LeagueStatTotals::Cell& c, int l, double att, double yds) {
  c.Att[l] += att;
  c.Yds[l] += yds;
}

// Takes carries per game: 17.4 falls in bucket 2. A negative average gives 0, which the caller
// treats as no bucket.
int RbBucketOf(double a) {
  if (a >= 20) return 1;
  if (a >= 15) return 2;
  if (a >= 10) return 3;
  if (a >= 5) return 4;
  return a >= 0 ? 5 : 0;
}

void AddRunningBack(const PlayerView& p, int l, LeagueStatTotals& t) {
  const StatLine& s = p.Line(l);
  const StatLine& real = p.Line(1);
  const double att = s.RushAttempts.Get();
  const double yds = s.RushYards.Get();
  t.RBREC[l] += s.Receptions;
  t.RBRY[l] += s.ReceivingYards.Get();
  t.RBRTD[l] += s.ReceivingTouchdowns;
  t.RBYAC[l] += s.YardsAfterCatch.Get();
  t.RBA[l] += att;
  t.RBY[l] += yds;
  // The 0.01 avoids a division by zero and moves round averages slightly down: 240 carries in 16
  // games give 14.99, so bucket 3. The average comes from the real line for both values of l, so a
  // back's replay numbers land in the same cell as his real ones.
  const double a = real.RushAttempts.Get() / (real.Games + 0.01);
  if (const int bucket = RbBucketOf(a); bucket != 0) AddCell(t.RbBucket[bucket], l, att, yds);
  const std::string style = p.side.Players[p.slot].RushingStyle.Get();
  const int table = style == "B" ? 1 : (style == "I" ? 2 : (style == "O" ? 3 : 0));
  // Style cells are 5 carries wide: 14.99 gives 2, and the last cell, 20, ends just below 105.
  const double k = Int(a / 5);
  // Backs with more than 104 real attempts a game (attempts without games among them) have no
  // style cell.
  if (table != 0 && k >= 0 && k <= 20) AddCell(t.RbStyle[table][static_cast<long>(k)], l, att, yds);
  const PlayerRatingsRecord& ratings = p.side.PlayerRatings[p.slot];
  if (t.ShortYardageCells.InBounds(ratings.ShortYardage)) AddCell(t.ShortYardageCells[ratings.ShortYardage], l, att, yds);
  if (t.BreakawayCells.InBounds(ratings.Breakaway)) AddCell(t.BreakawayCells[ratings.Breakaway], l, att, yds);
}

void AddReceiverGroup(const StatLine& s, int l, ByLine& rec, ByLine& ry, ByLine& rtd, ByLine& yac) {
  rec[l] += s.Receptions;
  ry[l] += s.ReceivingYards.Get();
  rtd[l] += s.ReceivingTouchdowns;
  yac[l] += s.YardsAfterCatch.Get();
}

void AddDefence(const PlayerView& p, int l, int baseDefense, LeagueStatTotals& t) {
  const StatLine& s = p.Line(l);
  const std::string& d = p.def;
  const double sacks = s.Sacks;
  const double ints = s.Interceptions;
  if (IsOneOf(d, {"LB", "ILB", "OLB"})) {
    t.LBSK[l] += sacks;
    t.LBINT[l] += ints;
    t.LBINTY[l] += s.InterceptionYards.Get();
    t.LBINTTD[l] += s.InterceptionTouchdowns;
  }
  if (IsOneOf(d, {"DB", "CB", "S"})) {
    t.DBSK[l] += sacks;
    t.DBINT[l] += ints;
    t.DBINTY[l] += s.InterceptionYards.Get();
    t.DBINTTD[l] += s.InterceptionTouchdowns;
  }
  if (IsOneOf(d, {"DE", "DT", "DL"})) t.DLINT[l] += ints;
  // A "CB" or "S" is already in DBINT, so CBINT and SINT are parts of it and must not be added to
  // it.
  if (d == "CB") t.CBINT[l] += ints;
  if (d == "S") t.SINT[l] += ints;

  // A "DE-LB" who does not cover rushes with the line.
  const bool rushingEnd = d == "DE-LB" && p.side.PlayerExtras[p.slot].PassDefense == 0;
  const bool lineman = IsOneOf(d, {"DL", "DT", "DE"}) || rushingEnd;
  if (baseDefense == 1) {
    t.SK43[l] += sacks;
    if (lineman) t.DLSK43[l] += sacks;
  }
  if (baseDefense == 2) {
    t.SK34[l] += sacks;
    if (lineman) t.DLSK34[l] += sacks;
  }

  const double tackles = s.Tackles;
  if (IsOneOf(d, {"DL", "DT", "DE"})) t.TKL[1][l] += tackles;
  if (IsOneOf(d, {"LB", "ILB", "OLB"})) t.TKL[2][l] += tackles;
  if (d == "CB") t.TKL[3][l] += tackles;
  if (d == "S") t.TKL[4][l] += tackles;
  // A hybrid's tackles are shared: 7 add 3.5 to the line and 3.5 to the linebackers, and the sum
  // over the groups still gains 7.
  if (d == "DE-LB") {
    t.TKL[1][l] += tackles / 2;
    t.TKL[2][l] += tackles / 2;
  }

  const double deflections = s.PassesDefensed;
  t.DEF[l] += deflections;
  if (IsOneOf(d, {"DL", "DE", "DT"})) t.DEFGroup[1][l] += deflections;
  if (IsOneOf(d, {"OLB", "ILB", "DE-LB", "LB"})) t.DEFGroup[2][l] += deflections;
  if (d == "CB") t.DEFGroup[3][l] += deflections;
  if (d == "S") t.DEFGroup[4][l] += deflections;
  // Deflections follow other rules than tackles: a "DE-LB" counts fully as a linebacker, and it is
  // the plain "DB" that is split, half to corners and half to safeties.
  if (d == "DB") {
    t.DEFGroup[3][l] += deflections / 2;
    t.DEFGroup[4][l] += deflections / 2;
  }
}

void AddLine(const PlayerView& p, int l, int baseDefense, LeagueStatTotals& t) {
  const StatLine& s = p.Line(l);
  const StatLine& real = p.Line(1);
  const std::string& off = p.off;
  t.RA[l] += s.RushAttempts.Get();
  t.RY[l] += s.RushYards.Get();
  t.RTD[l] += s.RushTouchdowns;
  t.R10[l] += s.Rushes10Plus;
  t.R25[l] += s.Rushes25Plus;
  t.R50[l] += s.Rushes50Plus;
  t.NG[l] += s.NonPositiveRuns;
  t.PA[l] += s.PassAttempts.Get();
  t.PC[l] += s.Completions.Get();
  t.PY[l] += s.PassingYards.Get();
  t.PTD[l] += s.PassingTouchdowns;
  t.PI[l] += s.InterceptionsThrown;
  t.P25[l] += s.Passes25Plus;
  t.P50[l] += s.Passes50Plus;
  t.SK[l] += s.TimesSacked;
  t.SKTOT[l] += s.TimesSacked;
  t.KR[l] += s.KickReturns;
  t.KRY[l] += s.KickReturnYardage.Get();
  t.KRTD[l] += s.KickReturnTouchdowns;
  t.PRT[l] += s.PuntReturns.Get();
  t.PRY[l] += s.PuntReturnYards.Get();
  t.PRTD[l] += s.PuntReturnTouchdowns;
  t.FC[l] += s.FairCatches;
  if (real.PuntReturnTouchdowns >= 1) {
    t.PRTStar[l] += s.PuntReturns.Get();
    t.PRYStar[l] += s.PuntReturnYards.Get();
  }
  t.PUN[l] += s.Punts;
  t.PUNY[l] += s.PuntYardage.Get();
  t.PBLK[l] += s.PuntsBlocked;
  t.PTB[l] += s.PuntTouchbacks;
  t.FGM[l] += s.FieldGoalsMade;
  t.FGA[l] += s.FieldGoalsAttempted;
  t.XPM[l] += s.ExtraPointsMade;
  t.XPA[l] += s.ExtraPointsAttempted;
  t.FUM[l] += s.Fumbles;
  t.FUMTD[l] += s.FumbleTouchdowns;
  if (off == "QB") t.QBFUM[l] += s.Fumbles;
  t.INTY[l] += s.InterceptionYards.Get();
  t.INTTD[l] += s.InterceptionTouchdowns;
  t.DROPS[l] += s.Drops;
  t.YAC[l] += s.YardsAfterCatch.Get();
  const double kicking = 3.0 * s.FieldGoalsMade + s.ExtraPointsMade;
  const double others = s.RushTouchdowns + s.InterceptionTouchdowns + s.PuntReturnTouchdowns +
                        s.KickReturnTouchdowns + s.FumbleTouchdowns;
  const double touchdowns = others + s.ReceivingTouchdowns;
  t.TDS[l] += touchdowns;
  // A touchdown pass shows up as passing for one player and receiving for another, so PTS takes
  // the receiving side and PTS2 the passing side; one total with both would count it twice. Two
  // rushing and five receiving touchdowns give 42 in PTS and 12 in PTS2.
  t.PTS[l] += 6 * touchdowns + kicking;
  t.PTS2[l] += 6 * (others + s.PassingTouchdowns) + kicking;

  if (off == "RB") AddRunningBack(p, l, t);
  if (off == "WR") AddReceiverGroup(s, l, t.WRREC, t.WRRY, t.WRRTD, t.WRYAC);
  if (off == "TE") AddReceiverGroup(s, l, t.TEREC, t.TERY, t.TERTD, t.TEYAC);
  if (off == "QB") {
    t.QBA[l] += s.RushAttempts.Get();
    t.QBY[l] += s.RushYards.Get();
    t.QBG[l] += s.Games;
  }
  // One of the two limits is enough: a single real carry for 12 yards qualifies, a single one for
  // 4 does not.
  if ((off == "WR" || off == "RB-WR") && (real.RushAttempts.Get() > 1 || real.RushYards.Get() > 4)) {
    t.WRA[l] += s.RushAttempts.Get();
    t.WRY[l] += s.RushYards.Get();
    t.WRG[l] += s.Games;
  }
  // The groups nest: a passer with 500 real attempts is in this one and the next.
  if (real.PassAttempts.Get() > 299) {
    t.P300A[l] += s.PassAttempts.Get();
    t.P300C[l] += s.Completions.Get();
    t.P300Y[l] += s.PassingYards.Get();
  }
  if (real.PassAttempts.Get() > 499) {
    t.P500A[l] += s.PassAttempts.Get();
    t.P500C[l] += s.Completions.Get();
    t.P500Y[l] += s.PassingYards.Get();
  }
  // Rounds the longest real run to tens: 34 gives 3, 35 gives 4. Results below 0 or above 9 are
  // pulled to the nearest cell, so a run of 95 or more shares cell 9 with one of 85.
  const double longRun = Int(real.RushLong.Get() / 10.0 + 0.5);
  const long k = static_cast<long>(longRun < 0 ? 0 : (longRun > 9 ? 9 : longRun));
  AddCell(t.LongRunCells[k], l, s.RushAttempts.Get(), s.RushYards.Get());
  // The 0.1 keeps a player without catches from dividing by zero and raises the bar a little: 900
  // yards on 60 catches come to 14.98 and miss it.
  if (real.ReceivingYards.Get() / (real.Receptions + 0.1) >= 15) {
    t.REC15[l] += s.Receptions;
    t.REC15Y[l] += s.ReceivingYards.Get();
  }
  AddDefence(p, l, baseDefense, t);
}

// The era's league sack rate for a season year the tables hold.
double EraSackRate(const World& w, int year) {
  // A year outside the range is looked up as 2006, which keeps the index within the years the
  // table holds.
  const long y = year >= 1920 && year <= 2050 ? year : 2006;
  return w.era.EraSacksPer100[1][y];
}

// Works out what the replay would hold at the real rates: a player's real average is multiplied by
// his replayed attempts or completions. With 1000 real yards on 250 carries, 200 replayed carries
// add 800 to WtRY. Players without a real attempt or completion add nothing to the totals that
// need one as divisor.
void AddWeighted(const World& w, const PlayerView& p, LeagueStatTotals& t) {
  const StatLine& real = p.Line(1);
  const StatLine& replay = p.Line(2);
  const double realRa = real.RushAttempts.Get();
  const double realPa = real.PassAttempts.Get();
  const double realPc = real.Completions.Get();
  const double replayPa = replay.PassAttempts.Get();
  if (realRa >= 1) t.WtRY += replay.RushAttempts.Get() * (real.RushYards.Get() / realRa);
  if (realPc > 0) t.WtPY += replay.Completions.Get() * (real.PassingYards.Get() / realPc);
  if (realPa > 0) {
    t.WtPC += replayPa * realPc / realPa;
    t.WtPI += replayPa * real.InterceptionsThrown / realPa;
    t.WtPTD += replayPa * real.PassingTouchdowns / realPa;
    double s = real.TimesSacked / realPa;
    const TeamRecord& header = p.side.SideTeamHeader;
    // Half the weight goes to the era's league rate, which is per 100 and is divided first: 0.06
    // and 8 per 100 give 0.07.
    if (header.TeamKind.Get() == "C") s = (s + EraSackRate(w, header.SeasonYear.Get()) / 100) / 2;
    t.WtSK += replayPa * s;
  }
}

}  // namespace

double CountScoreGames(const World& w) {
  const std::uint64_t length = FileLengthOrZero(InLeagueFolder(w, kScoresFileName));
  // Games are counted from the file's length at 80 bytes each, rounded to the nearest: 165 bytes
  // count as 2.
  return Int(static_cast<double>(length) / 80 + 0.5);
}

double PlayedTeamGames(const World& w) {
  const League& l = w.league;
  double played = 0;
  for (long g = 1; g <= l.SkedGameCount; ++g)
    if (l.Schedule[g].Status.Get() == "P") played += 1;
  // Two teams take part in a game, so 100 played games give 200 team games.
  return 2 * played;
}

void AddTeamPassTotals(const World& w, int team, LeagueStatTotals& t) {
  const Side& side = w.sides[1];
  const TeamRecord& header = side.SideTeamHeader;
  t.TG[1] += side.SideSeasonGames;
  t.IW += w.league.TeamMisc[team].InternetWins;
  t.FD += header.FirstDowns.Get();
  t.TC += header.ThirdDownConv.Get();
  t.TA += header.ThirdDownAtt.Get();
  AddOffenseScouting(w, w.league.OffenseScouting[team], t);
  AddDefenseScouting(w, w.league.DefenseScouting[team], t);
}

void AddPlayerPassTotals(const World& w, int team, LeagueStatTotals& t) {
  const Side& side = w.sides[1];
  const TeamRecord& header = side.SideTeamHeader;
  t.PEN += header.Penalties.Get();
  t.PENY += header.PenaltyYds.Get();
  t.FD2 += header.FirstDowns.Get();
  // Overwritten by team after team, so the value of the last used slot remains.
  t.LastSeasonYear = header.SeasonYear.Get();
  const int baseDefense = w.league.GamePlans[team].BaseDefenseFormation;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PlayerRecord& rec = side.Players[slot];
    if (rec.PlayerTeam != team) continue;
    const PlayerView p{side, slot, Trim(rec.OffPosition.Get()), Trim(rec.DefPosition.Get())};
    AddUsage(p, t);
    for (int l = 1; l <= 2; ++l) AddLine(p, l, baseDefense, t);
    AddWeighted(w, p, t);
  }
}

void FinishTotals(LeagueStatTotals& t) {
  for (int l = 1; l <= 2; ++l) {
    t.TOUCH[l] = t.RA[l] + t.PC[l] + t.PRT[l] + t.KR[l];
    // The added 1 keeps the total above zero, so it can serve as a divisor: groups of 10, 20, 5
    // and 5 give 41.
    t.TKLT[l] = t.TKL[1][l] + t.TKL[2][l] + t.TKL[3][l] + t.TKL[4][l] + 1;
  }
}

bool LeagueStatCheck(World& w) {
  LeagueStatTotals t;
  t.G = CountScoreGames(w);
  ReturnToProgramFolder(w);
  // Leaves before a team is loaded or the report state is touched.
  if (!DeveloperFolderPresent(w)) return false;
  w.report.ReportKind = "";
  LoadSchedule(w);
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w, team)) continue;
    LoadIntoSideOne(w, team);
    AddTeamPassTotals(w, team, t);
  }
  t.TG[2] = PlayedTeamGames(w);
  // The teams are loaded a second time because side 1 holds one team at a time and the first pass
  // has left just the last one there.
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w, team)) continue;
    LoadIntoSideOne(w, team);
    AddPlayerPassTotals(w, team, t);
  }
  FinishTotals(t);
  const ReportWriter report = WriteLeagueStatReport(w, t, ReadCalibrationTallies(w));
  const std::string path = InLeagueFolder(w, kReportWorkFileName);
  report.SaveTo(path);
  // The viewer is handed the world alone, so the path and the lines must be set before it is
  // called.
  w.report.WorkFilePath = path;
  w.report.ReportLines = TextLines(report.Text());
  ReturnToProgramFolder(w);
  w.services.Reports->StatReportXXX(w);
  return true;
}

}  // namespace tf
