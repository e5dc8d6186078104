#pragma once
// Small helpers the player steps of the team loader share: the slot's records, the team's
// players, seasons and position tests.

#include <string>
#include <string_view>

#include "model/World.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"

namespace tf::loading {

constexpr int kSeasonCodeBase = 1850;  // a statistics line's season byte is the year - 1850

// The records of one roster slot of a side.
struct Slot {
  Side& side;
  int i;
  PlayerRecord& p;
  StatLine& l1;
  StatLine& l2;
  StatLine& l3;
  PlayerExtraRecord& x;
  PlayerRatingsRecord& r;
  PlayerUsageRecord& u;

  Slot(Side& s, int slot)
      : side(s), i(slot), p(s.Players[slot]), l1(s.StatLines[1][slot]), l2(s.StatLines[2][slot]),
        l3(s.StatLines[3][slot]), x(s.PlayerExtras[slot]), r(s.PlayerRatings[slot]), u(s.PlayerUsage[slot]) {}

  std::string Off() const { return p.OffPosition.Get(); }
  std::string Def() const { return p.DefPosition.Get(); }
  std::string St() const { return p.StPosition.Get(); }
  int Season() const { return l1.SeasonYearCode + kSeasonCodeBase; }  // line-1 season year
};

inline Slot CurrentSlot(World& w) { return Slot(w.CurrentSide(), w.scratch.PlayerIndex); }

inline bool IsTeamPlayer(const World& w, const Side& side, int slot) {
  return side.Players[slot].PlayerTeam == w.scratch.TeamNumber;
}

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
inline bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// A season year as the era tables accept it (1900..2100).
inline int EraYear(long year) { return year < 1900 ? 1900 : (year > 2100 ? 2100 : static_cast<int>(year)); }

inline std::string TeamKind(const Side& side) { return side.SideTeamHeader.TeamKind.Get(); }
inline bool IsCollegeTeam(const Side& side) { return TeamKind(side) == "C"; }

// Real-season games of league row 1 in a season (clamped into the era tables' years).
inline long RealSeasonGames(const World& w, long year) { return w.era.SeasonGames[1][EraYear(year)]; }

inline bool GameInProgress(const World& w) { return w.game.GameInProgress == "Y"; }
inline bool LeagueGameInProgress(const World& w) { return GameInProgress(w) && w.game.GameKind == "L"; }
inline bool ExhibitionInProgress(const World& w) { return GameInProgress(w) && w.game.GameKind == "E"; }

// Wins + losses + ties of the side's team: the games it has played.
inline int GamesPlayed(const Side& side) {
  const TeamRecord& h = side.SideTeamHeader;
  return h.Wins + h.Losses + h.Ties;
}

// Sets v to at most hi / at least lo.
template <typename T, typename L>
void AtMost(T& v, L hi) {
  if (v > hi) v = hi;
}
template <typename T, typename L>
void AtLeast(T& v, L lo) {
  if (v < lo) v = lo;
}

}  // namespace tf::loading
