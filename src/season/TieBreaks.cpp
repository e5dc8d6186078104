/*
 * Fills one ranking place at a time: the unranked teams with the best StandingKey are found and,
 * when several share it, a twelve-step table of criteria is walked until a step names one team.
 * FillRankingPlace picks the procedure for the tie, ApplyOrder and ApplyStep evaluate one step,
 * and PlaceTeam records the winner. They communicate through the RankingContext in the World,
 * whose slot, division or conference and candidate range must be set beforehand. A step that names
 * nobody leaves the tie whole, so the next step compares the same teams.
 */
#include "season/TieBreaks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/TeamFiles.h"
#include "season/Standings.h"

namespace tf {
namespace {

// Both the length of each order and the limit of the loop in FillRankingPlace. Each order ends in
// kLastSlot, so a tie is decided by step 12 at the latest; where step 11 is kLastSlot too, step 12
// is not reached.
constexpr int kTieBreakSteps = 12;

enum class Criterion {
  None,                    // a step that always passes
  HeadToHead,              // two teams: wins over each other; more teams: record among them
  Sweep,                   // more wins than losses against every other tied team
  DivisionRecord,
  ConferenceRecord,
  CommonGames,
  StrengthOfVictory,
  StrengthOfSchedule,
  CombinedRank,            // points scored rank + points allowed rank, lower is better
  ConferenceCombinedRank,  // the same, less the other conference teams ranked better
  ConferenceNetPoints,
  NetPoints,
  SeasonTotals,
  LastSlot,                // the highest slot number; always decides
};

// Which opponents count for the common-games step.
enum class CommonScope {
  All,
  InConference,        // of RankConference
  TiedInConference,    // of RankConference, with StandingKey equal to BestStandingKey
};

struct Step {
  Criterion criterion = Criterion::None;
  CommonScope scope = CommonScope::All;
  int minimumGames = 0;  // the step passes when a tied team has fewer common games
};

using Order = std::array<Step, kTieBreakSteps>;

constexpr Step kNone{};
constexpr Step kHeadToHead{Criterion::HeadToHead};
constexpr Step kSweep{Criterion::Sweep};
constexpr Step kDivisionRecord{Criterion::DivisionRecord};
constexpr Step kConferenceRecord{Criterion::ConferenceRecord};
constexpr Step kCommonGames{Criterion::CommonGames};
// The 4 is a number of games and not of opponents: two meetings with each of two common opponents
// are enough.
constexpr Step kCommonGamesAtLeast4{Criterion::CommonGames, CommonScope::All, 4};
constexpr Step kCommonInConferenceAtLeast4{Criterion::CommonGames, CommonScope::InConference, 4};
constexpr Step kCommonTiedInConferenceAtLeast4{Criterion::CommonGames, CommonScope::TiedInConference, 4};
constexpr Step kStrengthOfVictory{Criterion::StrengthOfVictory};
constexpr Step kStrengthOfSchedule{Criterion::StrengthOfSchedule};
constexpr Step kCombinedRank{Criterion::CombinedRank};
constexpr Step kConferenceCombinedRank{Criterion::ConferenceCombinedRank};
constexpr Step kConferenceNetPoints{Criterion::ConferenceNetPoints};
constexpr Step kNetPoints{Criterion::NetPoints};
constexpr Step kSeasonTotals{Criterion::SeasonTotals};
constexpr Step kLastSlot{Criterion::LastSlot};

// Teams of one division, for a division place or a wild-card rank.
constexpr Order kSameDivisionOrder = {kHeadToHead,         kDivisionRecord, kCommonGames, kConferenceRecord,
                                      kStrengthOfVictory,  kStrengthOfSchedule, kNone, kCombinedRank,
                                      kNone,               kNetPoints,      kSeasonTotals, kLastSlot};
// Two wild-card teams of different divisions.
constexpr Order kTwoWildCardOrder = {kHeadToHead,          kConferenceRecord, kCommonGamesAtLeast4, kStrengthOfVictory,
                                     kStrengthOfSchedule,  kNone,             kCombinedRank,        kConferenceNetPoints,
                                     kNetPoints,           kSeasonTotals,     kLastSlot,            kLastSlot};
// Three or more wild-card teams.
constexpr Order kMultiWildCardOrder = {kSweep,              kNone,               kConferenceRecord,
                                       kCommonTiedInConferenceAtLeast4, kStrengthOfVictory, kStrengthOfSchedule,
                                       kConferenceCombinedRank, kCombinedRank,   kNone,
                                       kNetPoints,          kSeasonTotals,       kLastSlot};
// Two division leaders.
constexpr Order kTwoLeadersOrder = {kHeadToHead,         kConferenceRecord, kCommonInConferenceAtLeast4, kStrengthOfVictory,
                                    kStrengthOfSchedule, kNone,             kCombinedRank,               kConferenceNetPoints,
                                    kNetPoints,          kSeasonTotals,     kLastSlot,                   kLastSlot};
// Three or more division leaders.
constexpr Order kMultiLeadersOrder = {kSweep,              kNone,               kConferenceRecord, kCommonGamesAtLeast4,
                                      kStrengthOfVictory,  kStrengthOfSchedule, kNone,             kCombinedRank,
                                      kNone,               kNetPoints,          kSeasonTotals,     kLastSlot};

// How the multi-team orders weigh each tied team before their figure steps.
enum class Eligibility {
  Everyone,
  OneTeamPerDivisionAndHeadToHead,  // wild cards
  HeadToHead,                       // division leaders
};

int WinsOver(const StandingsState& s, int team, int other) { return s.HeadToHeadWins[team][other]; }

// 1 when the team has at least as many wins as losses against the tied team of its
// conference with the highest slot number (or is that team), else 0.
int HeadToHeadFactor(const StandingsState& s, const std::vector<int>& tied, int team) {
  // While the factor is -1, a losing comparison is ignored. The team compared with itself is
  // level, which gives 1, so from there on the later teams of its conference overwrite the result
  // and the last one decides. Example: tied slots 3, 8 and 12 in one conference, team 8 behind
  // both others: -1 after 3, 1 after 8, 0 after 12.
  int factor = -1;
  for (const int other : tied) {
    if (s.TeamConference[other] != s.TeamConference[team]) continue;
    if (WinsOver(s, team, other) >= WinsOver(s, other, team)) factor = 1;
    else if (factor != -1) factor = 0;
  }
  return factor;
}

// 0 when another tied team of the same division holds a better division place.
int OneTeamPerDivisionFactor(const StandingsState& s, const std::vector<int>& tied, int team) {
  // A lower DivisionPlace is better, and the places must be filled before wild cards are ranked.
  // With places 2 and 3 of one division in the tie, the team in place 2 gets 1 and the other 0.
  for (const int other : tied)
    if (other != team && s.TeamListOrder[other] == s.TeamListOrder[team] &&
        s.DivisionPlace[other] < s.DivisionPlace[team])
      return 0;
  return 1;
}

std::vector<int> EligibilityFactors(const StandingsState& s, const std::vector<int>& tied, Eligibility kind) {
  std::vector<int> factors(tied.size(), 1);
  if (kind == Eligibility::Everyone) return factors;
  for (std::size_t i = 0; i < tied.size(); ++i) {
    factors[i] = HeadToHeadFactor(s, tied, tied[i]);
    if (kind == Eligibility::OneTeamPerDivisionAndHeadToHead) factors[i] *= OneTeamPerDivisionFactor(s, tied, tied[i]);
  }
  return factors;
}

// One value per tied team; a team that takes no part has no say.
struct Figure {
  double value = 0;
  bool takesPart = true;
};

// The one team with the best value, or 0 when none or several have it.
int SoleBest(const std::vector<int>& tied, const std::vector<Figure>& figures, bool higherIsBetter) {
  bool found = false;
  double best = 0;
  for (const Figure& f : figures) {
    if (!f.takesPart) continue;
    // The first participating figure is taken whatever its value, so negative figures and
    // lower-is-better ranks need no special start value.
    if (!found || (higherIsBetter ? f.value > best : f.value < best)) best = f.value;
    found = true;
  }
  // A shared best value is no decision: 0.75, 0.75 and 0.60 count two teams and return 0, which
  // passes the tie to the next step.
  int winner = 0, count = 0;
  for (std::size_t i = 0; i < tied.size(); ++i)
    if (figures[i].takesPart && figures[i].value == best) winner = tied[i], ++count;
  return count == 1 ? winner : 0;
}

bool Contains(const std::vector<int>& teams, int slot) {
  return std::find(teams.begin(), teams.end(), slot) != teams.end();
}

bool NamesSlots(const GameScoreRecord& line) {
  return line.ScoreTeam >= 1 && line.ScoreTeam <= kMaxTeams && line.ScoreOpponent >= 1 &&
         line.ScoreOpponent <= kMaxTeams;
}

void Count(WonLostTied& record, const GameScoreRecord& line) {
  if (line.ScoreTeamPoints > line.ScoreOpponentPoints) ++record.Won;
  else if (line.ScoreTeamPoints < line.ScoreOpponentPoints) ++record.Lost;
  else ++record.Tied;
}

WonLostTied Reversed(const WonLostTied& r) { return {r.Lost, r.Won, r.Tied}; }

// Percentage of each tied team in the games among the tied teams, every game counted from
// both of its lines.
std::vector<Figure> HeadToHeadRecords(const StandingsState& s, const std::vector<int>& tied) {
  std::vector<WonLostTied> records(tied.size());
  // Gives tied.size() for a slot that isn't tied, which would be past the end of records, so both
  // slots are checked with Contains before it is called.
  auto indexOf = [&](int slot) { return static_cast<std::size_t>(std::find(tied.begin(), tied.end(), slot) - tied.begin()); };
  for (const GameScoreRecord& line : s.ScoreLines) {
    if (!NamesSlots(line) || line.ScoreTeam == line.ScoreOpponent) continue;
    if (!Contains(tied, line.ScoreTeam) || !Contains(tied, line.ScoreOpponent)) continue;
    WonLostTied game;
    Count(game, line);
    WonLostTied& team = records[indexOf(line.ScoreTeam)];
    WonLostTied& opponent = records[indexOf(line.ScoreOpponent)];
    const WonLostTied back = Reversed(game);
    team.Won += game.Won, team.Lost += game.Lost, team.Tied += game.Tied;
    opponent.Won += back.Won, opponent.Lost += back.Lost, opponent.Tied += back.Tied;
  }
  std::vector<Figure> figures;
  for (const WonLostTied& r : records) figures.push_back({WinningShare(r.Won, r.Lost, r.Tied, 0.5)});
  return figures;
}

// Two teams are compared by their wins alone, so a 1-1 split or no meeting returns 0.
// FillRankingPlace brings larger ties here only for a division place; for the other places they
// use Sweep instead.
int HeadToHeadWinner(const StandingsState& s, const std::vector<int>& tied) {
  if (tied.size() == 2)
    return SoleBest(tied, {{double(WinsOver(s, tied[0], tied[1]))}, {double(WinsOver(s, tied[1], tied[0]))}}, true);
  return SoleBest(tied, HeadToHeadRecords(s, tied), true);
}

// At most one team can qualify, since two sweepers would each need more wins over the other, so
// returning the first one found is enough. Level wins, including 0-0 for teams that have not met,
// break the sweep.
int SweepWinner(const StandingsState& s, const std::vector<int>& tied) {
  for (const int team : tied) {
    bool sweeps = true;
    for (const int other : tied)
      if (other != team && WinsOver(s, team, other) <= WinsOver(s, other, team)) sweeps = false;
    if (sweeps) return team;
  }
  return 0;
}

// The percentage of each tied team against the opponents every tied team has met; nothing
// when a tied team has fewer common games than the step's minimum.
std::optional<std::vector<Figure>> CommonGameRecords(const World& w, const std::vector<int>& tied, const Step& step) {
  const StandingsState& s = w.standings;
  const RankingContext& ctx = s.Context;
  // met[i][x]: tied team i and slot x share a line.
  std::vector<std::array<bool, kMaxTeams + 1>> met(tied.size());
  for (auto& row : met) row.fill(false);
  for (const GameScoreRecord& line : s.ScoreLines) {
    if (!NamesSlots(line)) continue;
    for (std::size_t i = 0; i < tied.size(); ++i) {
      if (line.ScoreTeam == tied[i]) met[i][line.ScoreOpponent] = true;
      if (line.ScoreOpponent == tied[i]) met[i][line.ScoreTeam] = true;
    }
  }
  std::array<bool, kMaxTeams + 1> common{};
  for (int x = 1; x <= kMaxTeams; ++x) {
    if (!IsUsedSlot(w, x)) continue;
    if (step.scope != CommonScope::All && s.TeamConference[x] != ctx.RankConference) continue;
    // RankedFlag is not looked at here, so a team already placed still counts as an opponent when
    // its key equals the best.
    if (step.scope == CommonScope::TiedInConference && s.StandingKey[x] != ctx.BestStandingKey) continue;
    // A tied team can itself be a common opponent: it is not asked to have met itself, only the
    // other tied teams must have met it.
    bool everyone = true;
    for (std::size_t i = 0; i < tied.size(); ++i)
      if (tied[i] != x && !met[i][static_cast<std::size_t>(x)]) everyone = false;
    common[static_cast<std::size_t>(x)] = everyone;
  }
  std::vector<WonLostTied> records(tied.size());
  for (const GameScoreRecord& line : s.ScoreLines) {
    if (!NamesSlots(line) || !common[line.ScoreOpponent]) continue;
    for (std::size_t i = 0; i < tied.size(); ++i)
      if (line.ScoreTeam == tied[i]) Count(records[i], line);
  }
  std::vector<Figure> figures;
  for (const WonLostTied& r : records) {
    // One team short of the minimum cancels the step for the whole tie: with counts 5, 4 and 3 and
    // a minimum of 4, nobody is compared.
    if (r.Games() < step.minimumGames) return std::nullopt;
    figures.push_back({WinningShare(r.Won, r.Lost, r.Tied, 0.5)});
  }
  return figures;
}

// A 16-bit sum of season totals, held at the limits of the field it was summed in.
double SixteenBitSum(long sum) {
  return static_cast<double>(std::clamp<long>(sum, std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max()));
}

double NetPointsFigure(const TeamRecord& team) {
  // The 10000 keeps the sum positive for a negative difference down to -9999, and the extra 1
  // prevents a division by zero before the first game. 400 scored and 300 allowed in 16 games give
  // 10100 / 17, about 594.1.
  return SixteenBitSum(team.PointsFor - team.PointsAgainst + 10000) / (SeasonRecordOf(team).Games() + 1.0);
}

double SeasonTotalsFigure(const TeamRecord& team) {
  return SixteenBitSum(team.RushTD + team.PassYds + team.OppPassYds - team.OppRushTD + 1000) /
         (SeasonRecordOf(team).Games() + 1.0);
}

// How many other used slots of the conference rank better in a list.
int BetterInConference(const World& w, const StandingsState::PerSlot<int>& rank, int team) {
  int better = 0;
  for (int x = 1; x <= kMaxTeams; ++x)
    if (x != team && IsUsedSlot(w, x) && w.standings.TeamConference[x] == w.standings.Context.RankConference &&
        rank[x] < rank[team])
      ++better;
  return better;
}

// Applies one step; the winning slot or 0.
int ApplyStep(const World& w, const Step& step, const std::vector<int>& tied, const std::vector<int>& factors) {
  const StandingsState& s = w.standings;
  // A figure step: each team's figure times its factor; the highest wins.
  auto byFigures = [&](std::vector<Figure> figures) {
    for (std::size_t i = 0; i < tied.size(); ++i) figures[i].value *= factors[i];
    return SoleBest(tied, figures, true);
  };
  auto byFigure = [&](auto figureOf) {
    std::vector<Figure> figures;
    for (const int t : tied) figures.push_back({figureOf(t)});
    return byFigures(std::move(figures));
  };
  // A rank step: the lowest wins; teams with factor 0 take no part.
  auto byRank = [&](auto rankOf) {
    std::vector<Figure> figures;
    // Multiplying would make a rank 0 and therefore the best one, so a factor of 0 excludes the
    // team instead.
    for (std::size_t i = 0; i < tied.size(); ++i) figures.push_back({double(rankOf(tied[i])), factors[i] != 0});
    return SoleBest(tied, figures, false);
  };
  auto combined = [&](int t) { return s.PointsScoredRank[t] + s.PointsAllowedRank[t]; };
  switch (step.criterion) {
    case Criterion::None: return 0;
    case Criterion::HeadToHead: return HeadToHeadWinner(s, tied);
    case Criterion::Sweep: return SweepWinner(s, tied);
    case Criterion::DivisionRecord: return byFigure([&](int t) { return s.DivisionKey[t]; });
    case Criterion::ConferenceRecord: return byFigure([&](int t) { return s.ConferenceKey[t]; });
    case Criterion::CommonGames: {
      std::optional<std::vector<Figure>> records = CommonGameRecords(w, tied, step);
      return records ? byFigures(std::move(*records)) : 0;
    }
    case Criterion::StrengthOfVictory: return byFigure([&](int t) { return s.StrengthOfVictory[t]; });
    case Criterion::StrengthOfSchedule: return byFigure([&](int t) { return s.StrengthOfSchedule[t]; });
    case Criterion::CombinedRank: return byRank(combined);
    case Criterion::ConferenceCombinedRank:
      return byRank([&](int t) {
        return combined(t) - BetterInConference(w, s.PointsScoredRank, t) - BetterInConference(w, s.PointsAllowedRank, t);
      });
    case Criterion::ConferenceNetPoints: return byFigure([&](int t) { return s.ConferenceNetPoints[t]; });
    case Criterion::NetPoints: return byFigure([&](int t) { return NetPointsFigure(s.RankingTeamHeaders[t]); });
    case Criterion::SeasonTotals: return byFigure([&](int t) { return SeasonTotalsFigure(s.RankingTeamHeaders[t]); });
    // The tied list is in ascending slot order and not empty when ApplyOrder calls this, so its
    // last entry exists and is the highest slot.
    case Criterion::LastSlot: return tied.back();
  }
  return 0;
}

void ApplyOrder(World& w, RankingPlace place, const Order& order, Eligibility eligibility) {
  RankingContext& ctx = w.standings.Context;
  // Cleared before the early return and the step, so BestIndex is 0 unless PlaceTeam sets it
  // during this call.
  ctx.BestIndex = 0;
  // The tie is derived again from the context and not passed in, so BestStandingKey must be
  // current for the same place.
  const std::vector<int> tied = TiedCandidates(w, place);
  ctx.TiedCount = static_cast<int>(tied.size());
  if (tied.empty()) return;
  // TieBreakStep counts from 1 and is checked before it is used as a position, because the order
  // is a plain std::array without a bounds check.
  if (ctx.TieBreakStep < 1 || ctx.TieBreakStep > kTieBreakSteps) IndexFault(ctx.TieBreakStep, 1, kTieBreakSteps);
  const Step& step = order[static_cast<std::size_t>(ctx.TieBreakStep - 1)];
  const int winner = ApplyStep(w, step, tied, EligibilityFactors(w.standings, tied, eligibility));
  if (winner != 0) PlaceTeam(w, place, winner);
}

// A template so that a const state yields a read-only cell for RankingPlaceFilled and a mutable
// one a writable cell for PlaceTeam. The return type is deduced from all the returns, so the three
// tables must have the same cell type.
template <typename State>
auto& PlaceCell(State& s, RankingPlace place) {
  const RankingContext& ctx = s.Context;
  switch (place) {
    case RankingPlace::Division: return s.DivisionOrder[ctx.RankSlot][ctx.RankDivision];
    case RankingPlace::WildCard: return s.WildCardOrder[ctx.RankSlot][ctx.RankConference];
    case RankingPlace::DivisionWinner: break;
  }
  return s.DivisionWinnerSeeds[ctx.RankSlot][ctx.RankConference];
}

}  // namespace

// The ascending slot order matters to the callers: LastSlot takes the last entry and
// HeadToHeadFactor lets the last one decide.
std::vector<int> RankingCandidates(const World& w, RankingPlace place) {
  const StandingsState& s = w.standings;
  const RankingContext& ctx = s.Context;
  std::vector<int> candidates;
  for (int slot = std::max(ctx.CandidateFirst, 1); slot <= std::min(ctx.CandidateLast, kMaxTeams); ++slot) {
    if (s.RankedFlag[slot] != 0) continue;
    if (place != RankingPlace::Division && s.TeamConference[slot] != ctx.RankConference) continue;
    // Seeds need DivisionPlace, so the division places have to be settled before division winners
    // are ranked.
    if (place == RankingPlace::DivisionWinner && (s.DivisionPlace[slot] != 1 || !IsUsedSlot(w, slot))) continue;
    candidates.push_back(slot);
  }
  return candidates;
}

// Exact comparison of doubles works because FillRankingPlace copies BestStandingKey from one of
// these keys.
std::vector<int> TiedCandidates(const World& w, RankingPlace place) {
  std::vector<int> tied;
  for (const int slot : RankingCandidates(w, place))
    if (w.standings.StandingKey[slot] == w.standings.Context.BestStandingKey) tied.push_back(slot);
  return tied;
}

// A cell of 0 means empty, so old places must be cleared before a new ranking.
bool RankingPlaceFilled(const World& w, RankingPlace place) {
  return PlaceCell(w.standings, place) != 0;
}

// The flag takes the team out of RankingCandidates, so it can't be given a second place until the
// flag is cleared.
void PlaceTeam(World& w, RankingPlace place, int slot) {
  StandingsState& s = w.standings;
  PlaceCell(s, place) = slot;
  s.RankedFlag[slot] = 1;
  s.Context.BestIndex = slot;
}

// Example: slots 4, 9 and 11 have keys 0.75, 0.75 and 0.625. Slots 4 and 9 tie and go through the
// steps until, say, 4 is placed; the call for the next RankSlot then starts at step 1 with 9 and
// 11, and 9 takes that place alone.
void FillRankingPlace(World& w, RankingPlace place) {
  StandingsState& s = w.standings;
  RankingContext& ctx = s.Context;
  for (int step = 1; step <= kTieBreakSteps && !RankingPlaceFilled(w, place); ++step) {
    ctx.TieBreakStep = step;
    const std::vector<int> candidates = RankingCandidates(w, place);
    if (candidates.empty()) return;
    // Starts below any finite key, so negative keys work too.
    ctx.BestStandingKey = -std::numeric_limits<double>::infinity();
    for (const int slot : candidates) ctx.BestStandingKey = std::max(ctx.BestStandingKey, s.StandingKey[slot]);
    const std::vector<int> tied = TiedCandidates(w, place);
    if (tied.size() == 1) {
      PlaceTeam(w, place, tied.front());
    } else if (place == RankingPlace::Division) {
      TieBreakDivisionPlace(w);
    } else if (place == RankingPlace::WildCard) {
      // Size is tested first because the division comparison looks at two teams only; three tied
      // teams of one division therefore use the multi-team order too.
      if (tied.size() > 2) TieBreakMultiWildCard(w);
      else if (s.TeamListOrder[tied[0]] == s.TeamListOrder[tied[1]]) TieBreakTwoSameDivision(w);
      else TieBreakTwoWildCard(w);
    } else {
      if (tied.size() > 2) TieBreakMultiDivisionWinners(w);
      else TieBreakTwoDivisionWinners(w);
    }
  }
}

void TieBreakDivisionPlace(World& w) { ApplyOrder(w, RankingPlace::Division, kSameDivisionOrder, Eligibility::Everyone); }
void TieBreakTwoSameDivision(World& w) { ApplyOrder(w, RankingPlace::WildCard, kSameDivisionOrder, Eligibility::Everyone); }
void TieBreakTwoWildCard(World& w) { ApplyOrder(w, RankingPlace::WildCard, kTwoWildCardOrder, Eligibility::Everyone); }
void TieBreakMultiWildCard(World& w) {
  ApplyOrder(w, RankingPlace::WildCard, kMultiWildCardOrder, Eligibility::OneTeamPerDivisionAndHeadToHead);
}
void TieBreakTwoDivisionWinners(World& w) {
  ApplyOrder(w, RankingPlace::DivisionWinner, kTwoLeadersOrder, Eligibility::Everyone);
}
// Unlike the wild-card version this doesn't test for one team per division, since the candidates
// are in division place 1 already.
void TieBreakMultiDivisionWinners(World& w) {
  ApplyOrder(w, RankingPlace::DivisionWinner, kMultiLeadersOrder, Eligibility::HeadToHead);
}

}  // namespace tf
