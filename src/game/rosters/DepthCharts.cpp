// Default depth charts: every chart ranks the club's players of its positions by a score
// from their real-life season and ratings; the best ten get the values 10 down to 1.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/PasserRating.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

// Scores each club player for every chart his position codes qualify him for, then writes his
// place into the chart bytes of his ratings record. AddPlayer files score entries in one list per
// chart, and Run sorts the lists, hands out the values and finally zeroes the charts of players
// without a real-life game. The side worked on is the one scratch LoopSide names when the builder
// is constructed. The enumerators index both the lists and the byte table in ChartByte, so their
// order must match that table.
enum Chart { QB, RB, BK, TE, WR, T, G, C, DE, DT, OLB, ILB, CB, S, kCharts };

// Serves as both the number of places and the top value: place 0 gets 10, place 9 gets 1.
constexpr int kChartLength = 10;
// The season limits are full years, compared with SeasonYearCode + 1850; code 85 is 1935.
constexpr int kLastSingleWingSeason = 1935;
constexpr int kLastTwoWayBackSeason = 1962;
constexpr int kLastLightBlockingSeason = 1989;

// Returns a reference, so ranking and zeroing write through the same table. BK is stored in
// DepthRB2.
U8& ChartByte(PlayerRatingsRecord& r, int chart) {
  static constexpr std::array<U8 PlayerRatingsRecord::*, kCharts> kBytes = {
      &PlayerRatingsRecord::DepthQB,  &PlayerRatingsRecord::DepthRB,  &PlayerRatingsRecord::DepthRB2,
      &PlayerRatingsRecord::DepthTE,  &PlayerRatingsRecord::DepthWR,  &PlayerRatingsRecord::DepthT,
      &PlayerRatingsRecord::DepthG,   &PlayerRatingsRecord::DepthC,   &PlayerRatingsRecord::DepthDE,
      &PlayerRatingsRecord::DepthDT,  &PlayerRatingsRecord::DepthOLB, &PlayerRatingsRecord::DepthILB,
      &PlayerRatingsRecord::DepthCB,  &PlayerRatingsRecord::DepthS};
  return r.*kBytes[static_cast<std::size_t>(chart)];
}

// Backs need a full season to be trusted.
double GamesFactor(int games) {
  if (games == 0) return 0.1;
  if (games <= 2) return 0.4;
  if (games <= 4) return 0.8;
  if (games <= 12) return 0.95;
  return 1;
}

struct Entry {
  int Player;
  double Score;
};

// Good for one Run: the lists are never emptied, so a second Run would rank the players twice.
struct DepthBuilder {
  World& w;
  Side& side;
  std::array<std::vector<Entry>, kCharts> lists;

  explicit DepthBuilder(World& world) : w(world), side(CurrentSide(world)) {}

  // Passing volume sets the base, one point per five attempts, and the era-adjusted rating is
  // added for regular passers only. Unlike the other scores, this one has no general cut for few
  // games.
  double QuarterbackScore(int p, std::string_view o) {
    const StatLine& real = side.StatLines[1][p];
    const double pa = real.PassAttempts, ra = real.RushAttempts, g = real.Games;
    const int year = real.SeasonYearCode + kSeasonYearBase;
    // PasserRating takes no player argument, so he is handed over in scratch. PlayerIndex is put
    // back afterwards; StatLineMode stays at 1.
    const int saved = w.scratch.PlayerIndex;
    w.scratch.PlayerIndex = p;
    w.scratch.StatLineMode = 1;
    PasserRating(w);
    w.scratch.PlayerIndex = saved;
    double score = pa / 5;
    // The 0.1 avoids a division by zero and makes the limit slightly strict: 240 attempts in 16
    // games give 14.9 and miss the bonus.
    if (pa > 199 && pa / (g + 0.1) >= 15) score += 3 * w.scratch.EraAdjustedPasserRating;
    // A single-wing tailback is ranked as a runner who also throws.
    if (o == "QB-RB" && year <= kLastSingleWingSeason) {
      // Replaces the passing score. 100 rushes and 50 passes give 300, halved to 150; 20 rushes
      // and 80 passes give 80 / 21 = 3.8, hence 200 + 3 * 60 = 380.
      score = ra * 3;
      if (pa > 10 && pa / (ra + 1) > 3) score = 200 + 3 * score;
      if (pa < ra) score /= 2;
      if (real.Receptions > 4) score /= 2;
    }
    const int seasonYear = year < 1920 || year > 2050 ? 2009 : year;
    if (side.PlayerRatings[p].Durability == 10 && g < SeasonGamesOfYear(w, seasonYear)) score /= 2;
    return score;
  }

  double RunnerScore(int p, std::string_view o) {
    const StatLine& real = side.StatLines[1][p];
    const double ra = real.RushAttempts, g = real.Games, pa = real.PassAttempts;
    double score = 100 + ra / (g + 1) + side.PlayerExtras[p].Receiving / 3.0;
    // Yards per carry count only from about 12 carries a game, so a few long runs can't lift a
    // reserve.
    if (ra / (g + 0.1) >= 12) score += 10 * real.RushYards / (ra + 1);
    const int year = real.SeasonYearCode + kSeasonYearBase;
    // Cuts a passer who also runs to a tenth, so he stays listed but falls behind regular backs:
    // 100 passes with 60 rushes qualify.
    if (o == "QB-RB" && side.SideTeamHeader.TeamKind.Get() != "C" && year <= kLastTwoWayBackSeason && pa > 10 &&
        ra > 0.5 * pa)
      score *= 0.1;
    return score * GamesFactor(real.Games);
  }

  double BlockingBackScore(int p, std::string_view o) {
    const StatLine& real = side.StatLines[1][p];
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const double ra = real.RushAttempts, g = real.Games;
    double b = x.RunBlock * 1000.0;
    // Flattens high ratings: 4 gives 4000, 5 gives 4015 and 6 gives 4018, so carries and receiving
    // can decide between good blockers.
    if (b > 4000) b = 4000 + x.RunBlock * 3.0;
    if (real.SeasonYearCode + kSeasonYearBase <= kLastLightBlockingSeason && ra / (g + 1) < 1) b = Round(b * 0.2);
    double score = ra / (g + 1) + x.Receiving / 2.0 + b;
    if (o == "HB" && ra <= 1) score /= 2;
    return score * GamesFactor(real.Games);
  }

  void Add(int chart, int p, double score) { lists[static_cast<std::size_t>(chart)].push_back({p, score}); }

  // One player can enter several charts: an HB goes into RB, BK and TE, and a defensive code adds
  // its charts independently.
  void AddPlayer(int p) {
    const std::string o = OffCode(side, p), d = DefCode(side, p);
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const StatLine& real = side.StatLines[1][p];
    const double noGames = real.Games == 0 ? 0.1 : 1;
    const double vr = x.Receiving, vb = x.RunBlock, vp = x.PassBlock, vd = x.TotalDefense;

    if (IsOneOf(o, {"QB", "QB-RB", "QB-WR"})) Add(QB, p, QuarterbackScore(p, o));
    if (IsOneOf(o, {"RB", "HB", "RB-WR", "QB-RB"})) {
      Add(RB, p, RunnerScore(p, o));
      Add(BK, p, BlockingBackScore(p, o));
    }
    if (IsOneOf(o, {"TE", "TE-WR", "HB"})) Add(TE, p, (vr * 20 + vb * 4) * noGames);
    if (IsOneOf(o, {"WR", "TE-WR", "RB-WR", "QB-WR"})) {
      double score = vr * 10;
      if (real.Receptions < 10) score *= 0.25;
      // Added after the cut for few catches, so rushing counts in full: receiving 5, 8 catches and
      // 30 rushes give 12.5 + 10 = 22.5.
      if (o == "QB-WR") score += real.RushAttempts / 3.0;
      Add(WR, p, score * noGames);
    }
    // A lineman listed for several line positions ranks one point below a specialist.
    auto line = [&](int chart, std::string_view own, std::initializer_list<std::string_view> codes) {
      if (IsOneOf(o, codes)) Add(chart, p, (vb + vp - (o != own ? 1 : 0)) * noGames);
    };
    line(T, "T", {"T", "OL", "G-T", "C-T"});
    line(G, "G", {"G", "OL", "G-T", "C-G"});
    line(C, "C", {"C", "OL", "C-G", "C-T"});
    // On defence the generic code of a group ranks one point below the specialists.
    auto defense = [&](int chart, std::string_view generic, std::initializer_list<std::string_view> codes) {
      // Ratings are scaled by 10 so that the point off only separates equals: a DL rated 5 scores
      // 49 against a DE's 50, but a DL rated 6 scores 59.
      if (IsOneOf(d, codes)) Add(chart, p, (vd * 10 - (d == generic ? 1 : 0)) * noGames);
    };
    defense(DE, "DL", {"DE", "DL", "DE-LB"});
    defense(DT, "DL", {"DT", "DL"});
    defense(OLB, "LB", {"DE-LB", "OLB", "LB", "LB-S"});
    defense(ILB, "LB", {"ILB", "LB"});
    defense(CB, "DB", {"DB", "CB"});
    defense(S, "DB", {"DB", "S", "LB-S"});
  }

  void Run() {
    // Must come first, because the ranking writes only the players who make a top ten.
    ClearDepthCharts(w);
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (side.SideTeamNumber != 0 && side.Players[p].PlayerTeam == side.SideTeamNumber) AddPlayer(p);
    for (int chart = 0; chart < kCharts; ++chart) {
      std::vector<Entry>& list = lists[static_cast<std::size_t>(chart)];
      // Exchange sort, highest first; equal scores keep their roster order.
      for (std::size_t j = 0; j < list.size(); ++j)
        for (std::size_t k = j; k < list.size(); ++k)
          if (list[j].Score < list[k].Score) std::swap(list[j], list[k]);
      for (std::size_t place = 0; place < list.size() && place < kChartLength; ++place)
        ChartByte(side.PlayerRatings[list[place].Player], chart) = kChartLength - static_cast<int>(place);
    }
    // Runs after the ranking, so a player without games still uses up his place: if he is second,
    // the chart reads 10, 8, 7.
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (side.Players[p].PlayerTeam == side.SideTeamNumber && side.StatLines[1][p].Games == 0)
        for (int chart = 0; chart < kCharts; ++chart) ChartByte(side.PlayerRatings[p], chart) = 0;
  }
};

}  // namespace

// The caller must set scratch LoopSide first.
void BuildDefaultDepthCharts(World& w) { DepthBuilder(w).Run(); }

}  // namespace tf
