// The game-day roster: counting a side's active players by position group, and the computer
// general manager that makes exactly the allowed number active, keeping the players the
// roster needs.

#include <algorithm>
#include <string>

#include "game/coach/ComputerCoach.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {
using namespace lineups;

namespace {

// Counts a side's active players by position group and uses those counts to decide whom the
// computer activates or sits down. CountActivePlayers rebuilds availability, counted positions,
// group totals and need flags in the side; KeepScore reads them, and ChangeOne flips the
// InjuryStatus of the best or worst scorer. SetGameDayActives benches players by injury and
// chance, moves the roster toward the league limit and takes inactive players out of lineups and
// roles. The side is the one scratch LoopSide names, and the counts go stale with each status
// change until they are rebuilt. The enumerators are the indexes of the group counters.
enum Offense : int { kRB = 1, kWR, kTE, kQB, kG, kC, kT };
enum Defense : int { kDE = 1, kDT, kOLB, kILB, kCB, kS };
// SpecialGroupTotal shares the first two numbers: 1 sums kicking attempts and 2 sums punts.
enum Special : int { kKickers = 1, kPunters, kKickReturners, kPuntReturners, kSnappers, kHolders };

// A mark in a player's GameDayList, not to be confused with kInactive (99), which goes into
// InjuryStatus.
constexpr int kPresetInactive = 13;

bool OnClub(const Side& s, int p) { return s.Players[p].PlayerTeam == s.SideTeamNumber; }

// The side's game number when the pre-set lists and the starting-quarterback chart cover it.
bool ChartGame(int g) { return g >= 1 && g <= 20; }

// The team's plan and the league rule must both ask for the lists; a team without a plan has none
// in use.
bool PresetListsInUse(const World& w, const Side& s) {
  const GamePlanRecord* plan = PlanOf(w, s.SideTeamNumber);
  return plan != nullptr && plan->UseGameDayList == 1 && w.league.LeagueRules.PresetGameDayActives == 1;
}

// Gives 0 without a plan or outside games 1 to 20, which matches no player because roster slots
// start at 1.
int ChartStarter(const World& w, const Side& s, int g) {
  const GamePlanRecord* plan = PlanOf(w, s.SideTeamNumber);
  return plan != nullptr && ChartGame(g) ? plan->StartingQbChart[g].Get() : 0;
}

// Later tests override earlier ones, so their order is the rule: the list puts a player out, the
// named starter comes back in, and a plan without the list or a league without pre-game injuries
// clears the result.
int Unavailable(const World& w, const Side& s, int p, int g) {
  const GamePlanRecord* plan = PlanOf(w, s.SideTeamNumber);
  int out = 0;
  if (ChartGame(g) && PresetListsInUse(w, s)) {
    if (s.PlayerRatings[p].GameDayList[g] == kPresetInactive) out = 1;
    if (ChartStarter(w, s, g) == p) out = 0;
  }
  if (plan == nullptr || plan->UseGameDayList == 0) out = 0;
  if (w.league.LeagueRules.PreGameInjuries == 0) out = 0;
  // Stands last so that nothing above can bring a player back: with LastGame 10 he is out in game
  // 11 of a running game, even as the named starter.
  if (InGame(w) && (g < s.PlayerUsage[p].FirstGame || g > s.PlayerUsage[p].LastGame)) out = 1;
  return out;
}

// A dual offensive code counted as the one position the player mostly plays.
ShortCode Folded(const Side& s, int p, ShortCode code) {
  const StatLine& real = s.StatLines[1][p];
  // Equal yards count as RB.
  if (code == "RB-WR") return real.RushYards < real.ReceivingYards ? ShortCode("WR") : ShortCode("RB");
  if (code == "TE-WR") return s.PlayerExtras[p].RunBlock > 2 ? ShortCode("TE") : ShortCode("WR");
  // Passing attempts are set against rushing plus receiving yards: 100 attempts and 150 yards make
  // a QB-RB an RB, taken from the last two letters of his code.
  if (code == "QB-RB" || code == "QB-WR")
    return real.PassAttempts < real.RushYards + real.ReceivingYards ? ShortCode(code.Text().substr(3, 2)) : ShortCode("QB");
  return code;
}

// Adds to the counters without clearing them, so it must run once per active player after they are
// emptied. It has no case for codes such as RB-WR, which is why the caller folds them first.
void CountGroups(Side& s, int p, ShortCode off, ShortCode def, ShortCode st) {
  auto& o = s.OffenseGroupCount;
  auto& d = s.DefenseGroupCount;
  auto& k = s.SpecialGroupCount;
  const StatLine& real = s.StatLines[1][p];
  static const std::pair<ShortCode, int> kOffense[] = {{"RB", kRB}, {"WR", kWR}, {"TE", kTE}, {"QB", kQB},
                                                         {"G", kG},   {"C", kC},   {"T", kT}};
  for (const auto& [name, group] : kOffense)
    if (off == name) o[group] += 1;
  // Needed uses this sum to see whether the active quarterbacks include a real passer.
  if (off == "QB") s.QuarterbackPassYards += real.PassingYards;
  if (off == "G-T") o[kG] += 0.5, o[kT] += 0.5;
  if (off == "C-G") o[kG] += 0.5, o[kC] += 0.5;
  if (off == "C-T") o[kC] += 0.5, o[kT] += 0.5;
  // Three OL men add 0.99 to each line group, just short of one full player.
  if (off == "OL") o[kG] += 0.33, o[kC] += 0.33, o[kT] += 0.33;
  static const std::pair<ShortCode, int> kDefense[] = {{"DE", kDE}, {"DT", kDT}, {"OLB", kOLB},
                                                         {"ILB", kILB}, {"CB", kCB}, {"S", kS}};
  for (const auto& [name, group] : kDefense)
    if (def == name) d[group] += 1;
  if (def == "DL") d[kDE] += 0.5, d[kDT] += 0.5;
  if (def == "LB") d[kOLB] += 0.5, d[kILB] += 0.5;
  if (def == "DB") d[kCB] += 0.5, d[kS] += 0.5;
  if (def == "DE-LB") d[kDE] += 0.5, d[kOLB] += 0.5;
  if (def == "LB-S") d[kOLB] += 0.5, d[kS] += 0.5;
  if (st == "K") k[kKickers] += 1, s.SpecialGroupTotal[1] += real.FieldGoalsAttempted + real.ExtraPointsAttempted;
  if (st == "P") k[kPunters] += 1, s.SpecialGroupTotal[2] += real.Punts;
  if (st == "K-P") {
    // A K-P man counts only for the job he really did: 3 field goals tried and 60 punts make him a
    // punter and no kicker.
    if (real.FieldGoalsAttempted > 5) k[kKickers] += 1, s.SpecialGroupTotal[1] += real.FieldGoalsAttempted;
    if (real.Punts > 5) k[kPunters] += 1, s.SpecialGroupTotal[2] += real.Punts;
  }
  if (st == "KR") k[kKickReturners] += 1;
  if (st == "PR") k[kPuntReturners] += 1;
  if (st == "RET") {
    if (real.KickReturns > 5) k[kKickReturners] += 1;
    if (real.PuntReturns > 5) k[kPuntReturners] += 1;
  }
  if (s.Players[p].CanLongSnap == 1) k[kSnappers] += 1;
  if (s.Players[p].CanHold == 1) k[kHolders] += 1;
}

// Whether one of the player's position groups is short of players.
bool Needed(const Side& s, int p) {
  // An active player is part of the counts he is tested against. With three guards active, those
  // three and a spare guard are all needed; with four, none of them is.
  const auto& o = s.OffenseGroupCount;
  const auto& d = s.DefenseGroupCount;
  const auto& k = s.SpecialGroupCount;
  const StatLine& real = s.StatLines[1][p];
  const ShortCode off = s.CountedOffensePosition[p];
  const ShortCode def = s.CountedDefensePosition[p];
  const ShortCode st = s.CountedSpecialPosition[p];
  // Shared codes make fractions matter: two G and three G-T men are 3.5 guards, no longer short.
  auto shortG = [&] { return o[kG] <= 3; };
  auto shortC = [&] { return o[kC] <= 2; };
  auto shortT = [&] { return o[kT] <= 3; };
  // With both groups above 3, the sum still catches split DB men: 3.5 and 3.5 make 7.
  auto backs = [&] { return d[kCB] <= 3 || d[kS] <= 3 || d[kCB] + d[kS] <= 7; };
  // A return code alone is not enough; the player must have more than two real-life returns of
  // that kind.
  const bool kr = k[kKickReturners] <= 1 && real.KickReturns > 2;
  const bool pr = k[kPuntReturners] <= 1 && real.PuntReturns > 2;
  bool need = false;
  // Runners and receivers also share a minimum: five RB and four WR make 9, so both groups still
  // count as short.
  if (off == "RB") need |= o[kRB] <= 4 || o[kRB] + o[kWR] <= 9;
  if (off == "WR") need |= o[kWR] <= 4 || o[kRB] + o[kWR] <= 9;
  if (off == "TE") need |= o[kTE] <= 3;
  // Beyond two quarterbacks, a man with over 100 attempts is still needed while the active ones
  // have under 100 passing yards together.
  if (off == "QB") need |= o[kQB] <= 2 || (real.PassAttempts > 100 && s.QuarterbackPassYards < 100);
  if (off == "G") need |= shortG();
  if (off == "C") need |= shortC();
  if (off == "T") need |= shortT();
  if (off == "G-T") need |= shortG() || shortT();
  if (off == "C-T") need |= shortC() || shortT();
  if (off == "C-G") need |= shortC() || shortG();
  if (off == "OL") need |= shortG() || shortC() || shortT();
  if (def == "DE") need |= d[kDE] <= 3;
  if (def == "DT") need |= d[kDT] <= 3;
  if (def == "OLB") need |= d[kOLB] <= 3;
  if (def == "ILB") need |= d[kILB] <= 3;
  if (def == "CB") need |= d[kCB] <= 3 || d[kCB] + d[kS] <= 7;
  if (def == "S") need |= d[kS] <= 3 || d[kCB] + d[kS] <= 7;
  if (def == "DL") need |= d[kDE] <= 3 || d[kDT] <= 3;
  if (def == "LB") need |= d[kOLB] <= 3 || d[kILB] <= 3;
  if (def == "LB-S") need |= d[kOLB] <= 3 || d[kS] <= 3;
  if (def == "DB") need |= backs();
  if (st == "K") need |= k[kKickers] <= 1;
  if (st == "P") need |= k[kPunters] <= 1;
  if (st == "K-P") need |= k[kKickers] <= 1 || k[kPunters] <= 1;
  if (st == "KR") need |= kr;
  if (st == "PR") need |= pr;
  if (st == "RET") need |= kr || pr;
  if (s.Players[p].CanLongSnap == 1) need |= k[kSnappers] <= 1;
  if (s.Players[p].CanHold == 1) need |= k[kHolders] <= 1;
  return need;
}

// One good place on any chart is enough. KeepScore rewards 9 and up, which on the default charts
// means first or second.
int BestDepth(const PlayerRatingsRecord& r) {
  return std::max({r.DepthQB.Get(), r.DepthRB.Get(), r.DepthRB2.Get(), r.DepthWR.Get(), r.DepthTE.Get(),
                   r.DepthG.Get(), r.DepthC.Get(), r.DepthT.Get(), r.DepthDE.Get(), r.DepthDT.Get(),
                   r.DepthILB.Get(), r.DepthOLB.Get(), r.DepthCB.Get(), r.DepthS.Get()});
}

bool Active(const Side& s, int p) {
  return s.GameDayUnavailable[p] == 0 && s.Players[p].InjuryGames == 0 && s.Players[p].InjuryStatus == 0;
}

// The keep score of a candidate to add (true) or to remove (false); a negative score leaves him out.
double KeepScore(World& w, const Side& s, int p, bool add, int g) {
  // High scores are activated first and low scores sat down first. Bonuses and cuts are applied in
  // sequence, so moving a line changes its weight, and the random draws make the result differ
  // between calls.
  const PlayerRecord& pr = s.Players[p];
  const PlayerUsageRecord& u = s.PlayerUsage[p];
  const StatLine& real = s.StatLines[1][p];
  const StatLine& replay = s.StatLines[2][p];
  const ShortCode off = s.CountedOffensePosition[p];
  const ShortCode st = s.CountedSpecialPosition[p];
  const bool quarterback = Trim(pr.OffPosition.Get()) == "QB";
  double score = pr.Salary + real.Games + 1000.0;
  if (s.BestDepthValue[p] >= 9) score += 100000;
  // Worth twice the depth bonus, so a thin position outweighs a high chart place.
  if (s.PositionNeed[p] == 1) score += 200000;
  if (real.Games != 0) score += 1000;
  else if (off != "QB") score *= 0.5;
  else if (s.PlayerRatings[p].Durability <= 3) score *= 0.001;
  if (!add) {
    // In a removal, a man without real-life games and with Durability 3 or less has his score
    // replaced by a small draw, which puts him among the first to go.
    if (real.Games != 0 || s.PlayerRatings[p].Durability > 3) score += 10;
    else score = static_cast<double>(Draw(w, 3));
    // Negative, so ChangeOne passes him over.
    if (ChartGame(g) && PresetListsInUse(w, s) && s.PlayerRatings[p].GameDayList[g] == kPresetInactive) return -1;
  }
  // The bonus of 1000001 lifts these players above the ordinary scores, which drop to a tenth. In
  // a removal it also protects quarterbacks, judged by the stored code QB, so a QB-RB counted as
  // QB doesn't get it here.
  if (add) score = u.AlwaysActiveWhenHealthy == 1 ? score + 1000001 : score * 0.1;
  else score = u.AlwaysActiveWhenHealthy != 1 && !quarterback ? score * 0.1 : score + 1000001;
  // Comes after the bonus and shrinks it too: about 1,002,500 becomes 100,250.
  if (u.OnlyPlayInEmergencies == 1) score *= 0.1;
  if (real.Games < Draw(w, 4)) score *= 0.01;
  else score += 1000;
  // Uses the counted position, unlike the test above, so a folded QB-RB benefits.
  if (off == "QB" && s.OffenseGroupCount[kQB] < 2) score += add ? 100000 : 1000000;
  const bool noKicker = s.SpecialGroupCount[kKickers] == 0;
  const bool noPunter = s.SpecialGroupCount[kPunters] == 0;
  if ((st == "K" || st == "K-P") && noKicker && s.SpecialGroupTotal[1] < 15) {
    if (add && (real.FieldGoalsAttempted > 5 || real.ExtraPointsAttempted > 5)) score += 99999 + 3.0 * real.FieldGoalsMade;
    if (!add) score += 999999 + 3.0 * real.FieldGoalsMade + real.ExtraPointsMade;
  }
  if ((st == "P" || st == "K-P") && noPunter) {
    if (add && real.Punts > 5) score += 99998 + real.Punts;
    if (!add) score += 999998 + real.Punts;
  }
  if (!quarterback) {
    // Both numbers are drawn before the test; inside it, short-circuiting would make the number of
    // draws depend on the player's games and shift the random sequence after it.
    const long r3 = Draw(w, 3), r2 = Draw(w, 2);
    // Holds back players whose replay games have already reached their real-life total.
    if (r3 >= real.Games && (replay.Games >= real.Games || r2 == 1)) score *= 0.01;
  }
  const bool noPositions = OffCode(s, p).empty() && DefCode(s, p).empty();
  for (const auto& [code, total] : {std::pair{"K", 1L}, std::pair{"P", 2L}}) {
    if (noPositions && StCode(s, p) == code) {
      const long r7 = Draw(w, 7);
      // Overwrites everything above, bonuses included, for a pure kicker or punter when the active
      // ones already have more than 15 attempts.
      if (s.SpecialGroupTotal[total] > 15 && r7 >= real.Games) score = static_cast<double>(Draw(w, 3));
    }
  }
  return score;
}

void ChangeOne(World& w, bool add) {
  Side& s = CurrentSide(w);
  const int g = SideGameNumber(s);
  int chosen = 0;
  // Adding looks for the highest score above 0, removing for the lowest, so the two start at
  // opposite ends.
  double best = add ? 0 : 999999999;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnClub(s, p) || s.Players[p].InjuryGames != 0 || s.GameDayUnavailable[p] != 0) continue;
    // Only inactive players can be added and only the others removed.
    if ((s.Players[p].InjuryStatus == kInactive) != add) continue;
    const double score = KeepScore(w, s, p, add, g);
    if (score < 0) continue;
    // Strict comparison: the lower roster slot wins a tie.
    if (add ? score > best : score < best) {
      best = score;
      chosen = p;
    }
  }
  // With no candidate nothing changes. ActiveCount and the group counts are not updated here.
  if (chosen != 0) s.Players[chosen].InjuryStatus = add ? 0 : kInactive;
}

void MoveTowardLimit(World& w, bool countBetween) {
  Side& s = CurrentSide(w);
  const int limit = w.league.ActiveRosterLimit;
  const int difference = s.ActiveCount - limit;
  // The number of changes is fixed before the loop: 48 active against a limit of 45 means three
  // removals, whatever a recount shows meanwhile.
  for (int i = 0; i < std::abs(difference); ++i) {
    ChangeOne(w, difference < 0);
    // Recounting lets each choice see the shortages the previous one caused or filled.
    if (countBetween) CountActivePlayers(w);
  }
}

}  // namespace

// Works in two passes because Needed compares each player with the finished group counts. Run it
// after every status change that later choices should take into account.
void CountActivePlayers(World& w) {
  Side& s = CurrentSide(w);
  const int g = SideGameNumber(s);
  s.ActiveCount = 0;
  s.PlayerListCount = 0;
  s.PayrollTotal = 0;
  s.GameDayUnavailable.Clear();
  s.OffenseGroupCount.Clear();
  s.DefenseGroupCount.Clear();
  s.SpecialGroupCount.Clear();
  s.SpecialGroupTotal.Clear();
  s.QuarterbackPassYards = 0;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnClub(s, p)) continue;
    ++s.PlayerListCount;
    s.PlayerPay[p] = w.league.LeagueRules.SalaryValueDisplay == 1 ? Int(s.PlayerUsage[p].PlayerValue / 1000.0)
                                                                  : static_cast<double>(s.Players[p].Salary);
    // Summed before the Active test, so inactive players are on the payroll too.
    s.PayrollTotal += s.PlayerPay[p];
    // Must be set before Active, which reads it.
    s.GameDayUnavailable[p] = Unavailable(w, s, p, g);
    ShortCode off = PositionCode(s.Players[p].OffPosition);
    // There is no HB group, so without this an HB would count nowhere on offence.
    if (off == "HB") off = "TE";
    s.CountedOffensePosition[p] = off;
    s.CountedDefensePosition[p] = PositionCode(s.Players[p].DefPosition);
    s.CountedSpecialPosition[p] = PositionCode(s.Players[p].StPosition);
    if (!Active(s, p)) continue;
    ++s.ActiveCount;
    s.CountedOffensePosition[p] = Folded(s, p, off);
    CountGroups(s, p, s.CountedOffensePosition[p], s.CountedDefensePosition[p], s.CountedSpecialPosition[p]);
  }
  s.BestDepthValue.Clear();
  s.PositionNeed.Clear();
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // Inactive but healthy players are rated as well, since they are the candidates to add.
    if (!OnClub(s, p) || s.Players[p].InjuryGames != 0 || s.GameDayUnavailable[p] != 0) continue;
    s.BestDepthValue[p] = BestDepth(s.PlayerRatings[p]);
    s.PositionNeed[p] = Needed(s, p) ? 1 : 0;
  }
}

// Relies on the counts of the last CountActivePlayers and doesn't refresh them; the same holds for
// the removal below.
void AddActivePlayer(World& w) { ChangeOne(w, true); }
void RemoveActivePlayer(World& w) { ChangeOne(w, false); }

void SetGameDayActives(World& w) {
  Side& s = CurrentSide(w);
  const int g = SideGameNumber(s);
  CountActivePlayers(w);
  const GamePlanRecord* plan = PlanOf(w, s.SideTeamNumber);
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnClub(s, p)) continue;
    PlayerRecord& pr = s.Players[p];
    const StatLine& real = s.StatLines[1][p];
    if (pr.InjuryGames != 0) pr.InjuryStatus = kInactive;
    // Quarterbacks skip the chance benching below. For the others, fewer real-life games make it
    // likelier.
    if (Trim(pr.OffPosition.Get()) != "QB") {
      if (Draw(w, 5) >= real.Games) pr.InjuryStatus = kInactive;
      const long r10 = Draw(w, 10), a = Draw(w, 2), b = Draw(w, 2);
      if (r10 >= real.Games && ((s.StatLines[2][p].Games >= real.Games && a == 1) || b == 1)) pr.InjuryStatus = kInactive;
    }
    // Follows the draws so that it can undo them: a named QB-RB starter may have been benched
    // above. An injured one stays out.
    if (plan != nullptr && plan->StartingQbsSet == 1 && ChartStarter(w, s, g) == p && pr.InjuryGames == 0)
      pr.InjuryStatus = 0;
  }
  // The loop changed statuses, and MoveTowardLimit takes its difference from ActiveCount.
  CountActivePlayers(w);
  MoveTowardLimit(w, true);
  // Takes the difference anew and works on whatever gap the first pass left, this time without
  // recounting between changes.
  MoveTowardLimit(w, false);
  s.GameDayActiveCount = s.ActiveCount;
  // An inactive player must not keep a job, so his lineup slots and special-teams roles are set to
  // 0, meaning nobody.
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnClub(s, p) || s.Players[p].InjuryStatus != kInactive) continue;
    for (auto& lineup : s.OffenseLineups)
      for (int& slot : lineup)
        if (slot == p) slot = 0;
    for (auto& lineup : s.DefenseLineups)
      for (int& slot : lineup)
        if (slot == p) slot = 0;
    for (int* role : {&s.FieldGoalKicker, &s.ExtraPointKicker, &s.KickoffKicker, &s.Punter, &s.PuntReturner1,
                      &s.PuntReturner2, &s.Holder, &s.LongSnapper})
      if (*role == p) *role = 0;
    for (int& role : s.KickReturners)
      if (role == p) role = 0;
    for (int& role : s.StCoveragePlayers)
      if (role == p) role = 0;
  }
  // Comes last so that the lineups are loaded after the inactive players have been taken out.
  if (InGame(w)) LoadSideLineups(w);
}

}  // namespace tf
