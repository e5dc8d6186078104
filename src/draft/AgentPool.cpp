/*
 * Loads the league's free agents into memory for the draft, repairs their records and gives each
 * available one an offensive, defensive and special-teams value. LoadAgents drives it: each agent
 * is read, passed through NormaliseAgent, given a salary and a receiving rating where needed, and
 * valued in a second pass once the file has been brought up to date. Salary and receiving work go
 * through the world's scratch fields and sides, so those steps touch shared state beyond the pool.
 */
#include "draft/AgentPool.h"

#include <algorithm>
#include <fmt/format.h>

#include "data/Folders.h"
#include "reference/Salary.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kProLeague = 1;


// The regular-season games of a season from the era table; 0 for a season it does not hold.
long SeasonGamesOf(const World& w, int league, int year) {
  // The bounds are tested before the era table is indexed, so callers may pass any year and must
  // handle a result of 0.
  if (league < 1 || league > 2 || year < 1900 || year > 2100) return 0;
  return w.era.SeasonGames[league][year];
}

// ---- the per-agent normalisation ----

// The special-teams position as the kicks and punts show it.
void CheckKickerPosition(PlayerBlock& a) {
  // The three tests run in turn on the updated position. A "P" with field goals but no punts first
  // becomes "K-P" and then, by the last test, "K".
  const StatLine& line = a.Line1;
  if (a.Player.StPosition.GetRightTrimmed() == "K" && line.Punts >= 1) a.Player.StPosition.Set("K-P");
  if (a.Player.StPosition.GetRightTrimmed() == "P" && (line.FieldGoalsAttempted > 0 || line.ExtraPointsAttempted > 0))
    a.Player.StPosition.Set("K-P");
  if (a.Player.StPosition.GetRightTrimmed() == "K-P" && line.Punts == 0) a.Player.StPosition.Set("K");
}

// Durability of a season from 2022 on, from the games he played of the season's games.
void RecentSeasonDurability(const World& w, PlayerBlock& a) {
  const int season = LineSeason(a.Line1);
  // Season codes count from 1850, so 171 is 2021. Only a durability of exactly 4 is refigured: 12
  // games of 17 give 7.06 + 0.5, cut to 7.
  if (a.Ratings.Durability != 4 || a.Line1.SeasonYearCode <= 171) return;
  long games = SeasonGamesOf(w, kProLeague, season);
  const std::string original = a.Extra.OriginalTeam.Get();
  if (season == 2022 && (original == "Buf" || original == "Cin")) games -= 1;
  // A season the era table does not know leaves the durability as it is.
  if (games <= 0) return;
  const std::string off = a.Player.OffPosition.GetRightTrimmed();
  if (IsAnyOf(off, {"RB", "WR", "TE", "HB", "RB-WR", "TE-WR"}) || !a.Player.DefPosition.GetRightTrimmed().empty())
    a.Ratings.Durability = Int(a.Line1.Games * 10.0 / static_cast<double>(games) + 0.5);
}

// Usage level from his season's plays a game, for seasons from 2018 on.
void UsageLevelFromPlays(PlayerBlock& a) {
  const StatLine& line = a.Line1;
  PlayerUsageRecord& u = a.Usage;
  // Code 167 is 2017. The test for zero games also protects the division below.
  if (line.SeasonYearCode <= 167 || line.Games == 0) return;
  if (u.RealOffensivePlays <= 9 && u.RealDefensivePlays <= 9) return;
  u.FactorMarker = 199;
  // For example 600 offensive and 79 special-teams plays in 10 games give 680 / 10 = 68 and level
  // 101. With fewer than 3 games such a rate stays at 100.
  const double rate = (u.RealOffensivePlays + u.RealDefensivePlays + a.Ratings.RealSpecialTeamsPlays + 1.0) / line.Games;
  int level = 100;
  if (rate > 60 && line.Games >= 3) level = 101;
  else if (rate < 40) level = 99;
  if (a.Player.OffPosition.GetRightTrimmed().empty() && a.Player.DefPosition.GetRightTrimmed().empty()) level = 100;
  a.Ratings.UsageClass = level;
}

// ---- the values ----

double QuarterbackValue(const StatLine& line) {
  const double r = AgentPasserRating(line);
  const int a = line.PassAttempts;
  // The weight grows with attempts so that a good rating on few passes counts for little. A rating
  // of 90 on 450 attempts gives 1.35 * 90 * 1.05 = 127.6 before rushing, fumbles and sacks.
  const double m = a < 51 ? 0.05 : a < 101 ? 0.1 : a < 201 ? 0.4 : a < 301 ? 0.8 : a < 401 ? 1 : a < 501 ? 1.05 : 1.15;
  double v = 1.35 * r * m;
  v += line.RushYards / 100.0;
  v -= 2.0 * line.Fumbles;
  v -= line.TimesSacked / 20.0;
  return std::max(v, 1.0);
}

double RunningBackValue(const PlayerBlock& a, double g, RandomSource& random) {
  const StatLine& line = a.Line1;
  double v = line.RushYards / g;
  const int att = line.RushAttempts;
  // Yards a carry above or below 4, weighted by workload; the + 1 allows for no carries. 1500
  // yards on 299 carries give 5 - 4 = 1, times 15.
  double l = line.RushYards / (att + 1.0) - 4;
  l *= att < 51 ? 2 : att < 101 ? 5 : att < 201 ? 10 : 15;
  v += l + line.RushTouchdowns - 2.0 * line.Fumbles + line.ReceivingYards / g / 4 + 10.0 * a.Extra.RunBlock - 10 -
       10 * random.Uniform();
  return std::max(v, 1.0);
}

double ReceiverValue(const PlayerBlock& a, double g, RandomSource& random) {
  const StatLine& line = a.Line1;
  double v = line.ReceivingYards / g;
  const int rec = line.Receptions;
  // The same scheme around 12 yards a catch: 1125 yards on 74 catches give 15 - 12 = 3, times 2.3
  // = 6.9.
  double l = line.ReceivingYards / (rec + 1.0) - 12;
  l *= rec < 11 ? 1 : rec < 41 ? 1.5 : rec < 71 ? 1.8 : 2.3;
  v += l + 0.7 * line.ReceivingTouchdowns - 2.0 * line.Fumbles + rec / 10.0 + 7.0 * a.Extra.RunBlock -
       3 * random.Uniform();
  return std::max(v, 1.0);
}

double OffenseValueOf(const PlayerBlock& a, std::string off, RandomSource& random) {
  const StatLine& line = a.Line1;
  // Counting at least 8 games keeps a short season from inflating the per-game figures: 400 yards
  // in 2 games count as 50 a game, not 200.
  const double g = std::max<double>(line.Games, 8);
  // Changes the local copy only, so the agent keeps his listed position.
  if (off == "RB-WR" && line.Receptions > 50 && line.RushAttempts < 30) off = "WR";
  if (off.empty()) return 0;
  if (IsAnyOf(off, {"QB", "QB-WR", "QB-RB"})) return QuarterbackValue(line);
  if (off == "RB") return RunningBackValue(a, g, random);
  if (IsAnyOf(off, {"WR", "TE-WR", "TE", "HB"})) return ReceiverValue(a, g, random);
  // Positions not matched above are valued by blocking and durability. Run block 5, pass block 5
  // and durability 8 give 50.5 + 4 = 54.5 before the random part.
  const double block = (1.02 * a.Extra.RunBlock + a.Extra.PassBlock) / 2 * 10 + a.Ratings.Durability / 2.0;
  const double up = 5 * random.Uniform();
  return block + up - 5 * random.Uniform();
}

double DefenseValueOf(const PlayerBlock& a, RandomSource& random) {
  // Returns before the draw, so an agent without a defensive position uses up no random number
  // here.
  if (a.Player.DefPosition.GetRightTrimmed().empty()) return 0;
  const StatLine& line = a.Line1;
  return 10.0 * a.Extra.TotalDefense + a.Ratings.Durability / 2.0 + line.Interceptions / 5.0 + line.Sacks / 20.0 +
         5 * random.Uniform();
}

double SpecialTeamsValueOf(const PlayerBlock& a, RandomSource& random) {
  const StatLine& line = a.Line1;
  const std::string st = a.Player.StPosition.GetRightTrimmed();
  if (st == "K") {
    // The + 1 allows for no attempts and slightly favours volume: 30 of 35 field goals give 30 /
    // 36 * 60 = 50. Below 20 attempts the total shrinks in proportion, so 10 attempts halve it.
    double v = line.FieldGoalsMade / (line.FieldGoalsAttempted + 1.0) * 60 +
               line.ExtraPointsMade / (line.ExtraPointsAttempted + 1.0) * 15;
    if (line.FieldGoalLong > 50) v += line.FieldGoalLong - 50;
    if (line.FieldGoalsAttempted < 20) v = v * line.FieldGoalsAttempted / 20;
    return v;
  }
  if (st == "P") {
    double v = line.PuntYardage / (line.Punts + 1.0) * 1.4;
    if (line.Punts < 20) v = v * line.Punts / 20;
    return v;
  }
  if (st == "KR") {
    double v = line.KickReturnYardage / (line.KickReturns + 1.0) * 2.2;
    if (line.KickReturns < 16) v = v * line.KickReturns / 20;
    v += 10.0 * line.KickReturnTouchdowns + 0.01 * line.PuntReturnYards;
    // The cap comes before the random part, so returners held at 80 can still be told apart.
    return std::min(v, 80.0) + random.Uniform();
  }
  if (st == "PR") {
    double v = line.PuntReturnYards / (line.PuntReturns + 1.0) * 5;
    if (line.PuntReturns < 16) v = v * line.PuntReturns / 20;
    v += 10.0 * line.PuntReturnTouchdowns + 0.01 * line.KickReturnYardage;
    return std::min(v, 80.0) + random.Uniform();
  }
  return 0;
}

}  // namespace

// ---- AgentPool ----

PlayerBlock& AgentPool::Agent(long n) {
  // Agents are numbered from 1, matching the record numbers in the file. Index 0 of the vectors is
  // a filler that this check keeps out of reach.
  if (n < 1 || n > FreeAgentCount) Fault(fmt::format("free agent {} is not 1..{}", n, FreeAgentCount));
  return Agents[static_cast<std::size_t>(n)];
}

// The cast only shares the range check with the overload above; nothing is modified.
const PlayerBlock& AgentPool::Agent(long n) const { return const_cast<AgentPool&>(*this).Agent(n); }

// Leaves the filler at index 0 in each vector, so the four stay the same length. References handed
// out by Agent are no longer valid afterwards.
void AgentPool::Clear() {
  FreeAgentCount = 0;
  Agents.assign(1, PlayerBlock{});
  OffenseValue.assign(1, 0.0);
  DefenseValue.assign(1, 0.0);
  SpecialTeamsValue.assign(1, 0.0);
}

// ---- The steps ----

double AgentPasserRating(const StatLine& line) {
  // The four parts are capped at 2.375 each. 300 of 500 for 3500 yards, 25 touchdowns and 10
  // interceptions give 1.5 + 1.0 + 1.875 + 1.0 = 5.375, times 16.666 and rounded to a tenth: 89.6.
  const double a = line.PassAttempts;
  if (a == 0) return 0;
  constexpr double kMax = 2.375;
  const double c = std::min((100 * line.Completions / a - 30) / 47.5 * kMax, kMax);
  const double t = std::min(0.2 * 100 * line.PassingTouchdowns / a, kMax);
  const double i = std::max(0.0, 9.5 - 100 * line.InterceptionsThrown / a) / 9.5 * kMax;
  const double y = std::clamp((line.PassingYards / a - 3) / 9.5 * kMax, 0.0, kMax);
  return std::max(Int((c + t + i + y) * 16.666 * 10 + 0.5) / 10, 0.0);
}

void NormaliseAgent(World& w, PlayerBlock& a, const AgentRecordWrite& write) {
  // An empty callback is allowed and simply skips the writes. The callback gets the record as it
  // stands at that moment, so later changes to Extra, such as the blocking minimum, stay in the
  // caller's block.
  auto written = [&write](BlockPart part) {
    if (write) write(part);
  };
  a.Ratings.RatingsScaleMarker = 22;
  a.Extra.RatingsMarker = 32033;
  // Must come before the durability and usage steps, which both decide by the season code.
  if (a.Line1.SeasonYearCode == 0) a.Line1.SeasonYearCode = w.sides[1].SideTeamHeader.SeasonYear - 1850;
  RecentSeasonDurability(w, a);
  written(BlockPart::Extra);
  written(BlockPart::Ratings);
  if (a.Ratings.Durability == 0) {
    long games = SeasonGamesOf(w, kProLeague, LineSeason(a.Line1));
    // A season the table lacks, or one under 10 games, counts as 16 games: 8 games played give 5 +
    // 0.5, cut to 5.
    if (games < 10) games = 16;
    a.Ratings.Durability = std::clamp(Int(a.Line1.Games * 10.0 / static_cast<double>(games) + 0.5), 1.0, 10.0);
    written(BlockPart::Ratings);
  }
  CheckKickerPosition(a);
  if (IsAnyOf(a.Player.OffPosition.GetRightTrimmed(), {"G", "T", "C", "C-G", "C-T", "G-T", "OL"})) {
    a.Extra.RunBlock = std::max<int>(a.Extra.RunBlock, 3);
    a.Extra.PassBlock = std::max<int>(a.Extra.PassBlock, 3);
  }
  // A salary reset to 0 falls under the 351 limit in NeedsSalary, so LoadAgents goes on to figure
  // a new one.
  if (a.Player.Salary > 32000 || a.Player.Salary < 0) a.Player.Salary = 0;
  if (!IsAnyOf(a.Player.StPosition.GetRightTrimmed(), {"K", "P", "K-P", "ALL"})) {
    a.Player.KickoffDistance = 40;
    a.Player.KickReturnAdjustment = 5;
  }
  UsageLevelFromPlays(a);
}

bool NeedsSalary(const World& w, const PlayerBlock& a) {
  // A stored salary is kept only if all three hold: marker 3, automatic salaries off and an amount
  // of at least 351.
  return a.Ratings.SalaryMarker != 3 || w.league.LeagueRules.AutoSalary != 0 || a.Player.Salary < 351;
}

// FigurePlayerSalary takes only the world, so the agent is copied into a spare slot of side 1 and
// the scratch side and index are pointed at it. Both are put back at the end; the slot keeps the
// copy.
void SetAgentSalary(World& w, PlayerBlock& a) {
  Scratch& s = w.scratch;
  const int savedIndex = s.PlayerIndex;
  const int savedSide = s.LoopSide;
  Side& side = w.sides[1];
  constexpr int slot = kDraftScratchSlot;
  side.Players[slot] = a.Player;
  side.StatLines[1][slot] = a.Line1;
  side.StatLines[2][slot] = a.Line2;
  side.PlayerExtras[slot] = a.Extra;
  side.PlayerUsage[slot] = a.Usage;
  side.PlayerRatings[slot] = a.Ratings;
  s.LoopSide = 1;
  s.PlayerIndex = slot;
  a.Player.Salary = CLng(FigurePlayerSalary(w));
  const int season = LineSeason(a.Line1);
  int marker = 166;
  const std::string st = a.Player.StPosition.Get();
  if (season == 2021 && (st.starts_with("K") || st.starts_with("P"))) marker = 178;
  // Overrides both values above; an edition year of 2024 gives 3, the marker NeedsSalary looks
  // for.
  if (season >= 2022) marker = w.program.EditionYear - 2021;
  a.Ratings.SalaryMarker = marker;
  s.PlayerIndex = savedIndex;
  s.LoopSide = savedSide;
}

void FreeAgentReceiverRating(World& w, PlayerBlock& a) {
  Scratch& s = w.scratch;
  Side& current = w.CurrentSide();
  const StatLine& line = a.Line1;
  s.EraYear = LineSeason(line);
  s.EraLeague = a.Player.LeagueCode == 1 || a.Player.LeagueCode == 2 ? a.Player.LeagueCode : 1;
  const bool eraKnown = s.EraYear >= 1900 && s.EraYear <= 2100;
  const double eraAttempts = eraKnown ? static_cast<double>(w.era.EraPassAttempts[s.EraLeague][s.EraYear]) : 0;
  if (current.TeamPassAttempts < eraAttempts / 4) current.TeamPassAttempts = static_cast<long>(eraAttempts / 4);
  // Keeps the divisor above zero when the era is unknown. The raised total stays on the current
  // side, so each further call starts from a figure one higher.
  current.TeamPassAttempts += 1;
  const bool college = current.SideTeamHeader.TeamKind.Get() == "C";
  // Lifts receivers of teams that threw less than the era's average: 500 era attempts against 250
  // give (2 * 2 + 1) / 3 = 1.67, while equal figures give 1.
  double f = (2 * eraAttempts / static_cast<double>(current.TeamPassAttempts) + 1) / 3;
  if (current.TeamPassAttempts > 1000 || a.Player.PlayerTeam > 198 || college) f = 1;
  int rating = 0;
  if (line.Receptions > 0 && line.Games > 0) {
    long seasonGames = SeasonGamesOf(w, s.EraLeague, s.EraYear);
    if (seasonGames < 1) {
      seasonGames = 16;
      // The fallback is stored in the era table, so later lookups of this season find 16 games
      // too.
      if (eraKnown) w.era.SeasonGames[s.EraLeague][s.EraYear] = 16;
    }
    const double norm = eraKnown ? static_cast<double>(w.era.EraReceptionNorm[s.EraLeague][s.EraYear]) : 0;
    double perGame = norm / static_cast<double>(seasonGames);
    if (perGame == 0) perGame = 2;
    double x = static_cast<double>(line.Receptions) / line.Games / perGame * f;
    if (college) {
      const int y = s.EraYear;
      x *= y < 1950 ? 1.4 : y < 1960 ? 1.3 : y < 1970 ? 1.2 : y < 1980 ? 1.1 : 1.0;
    }
    s.ReceiverRatingBoost = 1;
    // Both formulas meet at 5 for an average receiver, and above that the rating climbs more
    // slowly. 5 catches a game against a norm of 4 give x = 1.25 at f = 1, and 5.94 + 0.5 is cut
    // to 6.
    rating = static_cast<int>(x <= 1 ? Int(5 * x + 0.5) : Int(5 * (1 + 3 * x) / 4 + 0.5));
    double d = line.Games / (static_cast<double>(seasonGames) + 1);
    if (college) d *= 1.33;
    // Few games limit the rating: 4 games of 16 give 4 / 17 = 0.24 and at most 7.
    if (d < 0.25) rating = std::min(rating, 7);
    else if (d < 0.5) rating = std::min(rating, 8);
    if (rating == 0) rating = 1;
  }
  if (line.Receptions > 9 && a.Player.OffPosition.GetRightTrimmed() == "RB") {
    // Backs who catch often compared with their carries gain extra: 40 catches and 99 carries give
    // 0.4 and one point. This comes after the games limit, so it can lift the rating past it.
    const double share = line.Receptions / (line.RushAttempts + 1.0);
    if (share > 0.6) rating += 2;
    else if (share > 0.3) rating += 1;
  }
  a.Extra.Receiving = std::min(rating, 13);
}

AgentValues ValueAgent(const PlayerBlock& a, RandomSource& random) {
  AgentValues v;
  // Agents who are not available keep the default values and draw nothing, so their number shifts
  // the random sequence for those after them.
  if (a.Player.PlayerTeam != kAvailableAgent) return v;
  v.Offense = std::max(OffenseValueOf(a, a.Player.OffPosition.GetRightTrimmed(), random), 0.0);
  v.Defense = std::max(DefenseValueOf(a, random), 0.0);
  v.SpecialTeams = std::max(SpecialTeamsValueOf(a, random), 0.0);
  return v;
}

// ---- LoadAgents ----

void LoadAgents(World& w, AgentPool& pool, MousePointer* pointer) {
  // Stands in when the caller passes no pointer, so the code below needs no null tests.
  MousePointer none;
  MousePointer& shown = pointer != nullptr ? *pointer : none;
  // The normal pointer comes back at the end, also when the pool cannot be read.
  struct Restore {
    MousePointer& Pointer;
    ~Restore() { Pointer = false; }
  } restore{shown};
  w.windows.AgentsLoaded = "Y";
  // Cleared before the early returns, so a pool that is empty or too large leaves no agents from
  // an earlier load.
  pool.Clear();
  shown = true;
  const std::string agentsPath = InLeagueFolder(w, kAgentsFileName);
  const long count = CountFreeAgents(FileLengthOrZero(agentsPath));
  if (count > kAgentPoolCapacity) {
    const std::string text = fmt::format("The free-agent pool holds {} agents; the draft can hold {}!", count,
                                         kAgentPoolCapacity);
    // The normal pointer is restored before the message, which would otherwise be shown under the
    // busy one.
    shown = false;
    w.services.Prompt->Tell(text, "Too Many Free Agents!", MsgIcon::Exclamation);
    return;
  }
  if (count == 0) {
    shown = false;
    w.services.Prompt->Tell("There are no free agents!", "No Free Agents!");
    return;
  }
  RecordImageBuilder agents(kRosterRecordLength, ReadWholeFile(agentsPath));
  const RecordImageBuilder usage(kRosterRecordLength, ReadWholeFile(InLeagueFolder(w, kAgentUsageFileName)));
  // A copy of the bytes as read, compared at the end to decide whether the file needs writing.
  const std::vector<std::uint8_t> before = agents.Bytes();
  pool.FreeAgentCount = count;
  pool.Agents.resize(static_cast<std::size_t>(count) + 1);
  pool.OffenseValue.assign(static_cast<std::size_t>(count) + 1, 0.0);
  pool.DefenseValue.assign(static_cast<std::size_t>(count) + 1, 0.0);
  pool.SpecialTeamsValue.assign(static_cast<std::size_t>(count) + 1, 0.0);

  for (long n = 1; n <= count; ++n) {
    PlayerBlock& a = pool.Agent(n);
    // Each agent takes seven records in a row: agent 1 has 1 to 7, agent 2 has 8 to 14. The usage
    // file holds one record an agent.
    agents.Get(7 * n - 6, a.Player);
    agents.Get(7 * n - 5, a.Line1);
    agents.Get(7 * n - 4, a.Line2);
    agents.Get(7 * n - 3, a.PassingSplits);
    agents.Get(7 * n - 2, a.RushReceiveSplits);
    agents.Get(7 * n - 1, a.Extra);
    agents.Get(7 * n, a.Ratings);
    usage.Get(n, a.Usage);
    // Put changes only the image in memory; the file itself is replaced once, after the loop.
    NormaliseAgent(w, a, [&](BlockPart part) {
      if (part == BlockPart::Extra) agents.Put(7 * n - 1, a.Extra);
      if (part == BlockPart::Ratings) agents.Put(7 * n, a.Ratings);
    });
    if (NeedsSalary(w, a)) {
      SetAgentSalary(w, a);
      agents.Put(7 * n - 6, a.Player);
      agents.Put(7 * n, a.Ratings);
    }
    // Fills in only a missing rating, and after the last Put, so it lives in the pool and is
    // worked out again at the next load.
    if (a.Line1.Receptions > 0 && a.Extra.Receiving == 0) FreeAgentReceiverRating(w, a);
  }
  if (agents.Bytes() != before) ReplaceFile(agentsPath, agents.Bytes());

  // The values are drawn afresh on every load and kept only in the pool, so they can differ from
  // one load to the next.
  for (long n = 1; n <= count; ++n) {
    const AgentValues v = ValueAgent(pool.Agent(n), *w.program.Random);
    pool.OffenseValue[static_cast<std::size_t>(n)] = v.Offense;
    pool.DefenseValue[static_cast<std::size_t>(n)] = v.Defense;
    pool.SpecialTeamsValue[static_cast<std::size_t>(n)] = v.SpecialTeams;
  }
}

}  // namespace tf
