// The ratings panel beside the card's pages, and the values of the ratings page's usage grid
// (real-life against replayed workload).

#include <algorithm>
#include <cmath>

#include "game/loading/PlayerFactors.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"

namespace tf {
using namespace card;

namespace {

// Fills two grids of the player card for the player that the shared scratch names by side and
// slot: the usage grid, real-life counts beside replayed ones, and a two-column panel of 31 rows
// of ratings. DisplayRatings writes the rows in order and blanks those that do not suit the
// player's position, then caps, hides and pads what is there, so the late passes depend on the
// early ones. Two helpers derive values for it: RouteClass a free agent's route class,
// DerivedCoverage a special-teams level stored as 0.
constexpr long kRatingsRows = 31;
// These rows must be the ones with an empty label in kRatingLabels, apart from row 0: the panel
// draws dashes in them before the labels go in.
constexpr std::array<long, 6> kSeparatorRows = {3, 8, 14, 17, 22, 25};
// The index is the panel's row, and DisplayRatings writes its values by literal row numbers, so a
// label moved or inserted here means changing those numbers, the separator rows and the row count
// together.
constexpr std::array<const char*, 31> kRatingLabels = {
    "",                      " Run Block",          " Pass Block",     "",
    " Receiving-Catch",      " Receiving-RAC",      " Receiving-Routes", " Double Covered",
    "",                      " Rushing Style",      " Short Yardage",  " Breakaway Rushing",
    " Keyed Correctly",      " Workhorse",          "",                " QB Pressure",
    " QB Audible",           "",                    " Run Defense",    " Pass Defense",
    " Pass Rush",            " Total Defense",      "",                " Kickoff Distance",
    " Opp Kick Return Adj",  "",                    " ST Coverage",    " Durability: Multi-Game",
    " Durability: In-Game",  " Penalties",          " Contract"};

// The route class of a receiver from his real-life line (the team load works it out for the
// team's players; the card for a free agent).
int RouteClass(const World& w, const PlayerRecord& p, const StatLine& l) {
  // The yards a catch, divided by the era's, give a first class; position, number of catches and
  // longest catch then move it. A receiver with 40 catches, 660 yards, 5 touchdowns and a long of
  // 55 against an era figure of 12 has k = 16.5 / 12 = 1.375 and t = 0.125, which makes class 5.
  const std::string off = Trim(p.OffPosition.Get());
  int cls = 1;
  const double average = l.Receptions == 0 ? 0.0 : static_cast<double>(l.ReceivingYards) / l.Receptions;
  const double t = l.Receptions < 10 ? 0.0 : static_cast<double>(l.ReceivingTouchdowns) / l.Receptions;
  int year = SeasonOf(l);
  if (year < 1920 || year > 2050) year = 2011;
  // The floor of 9 also keeps an empty era entry from making k a division by zero.
  const double e = std::max(9.0, w.era.EraYardsPerCompletion[1][year]);
  const double k = average / e;
  const int longest = l.ReceivingLong;
  if (k >= 1.2) {
    cls = 4;
    if ((k >= 1.3 && t > 0.1 && longest > 49) || (t > 0.05 && k >= 1.4 && longest > 49)) cls = 5;
  } else if (k >= 1) {
    cls = 3;
    if (k >= 1.05 && t > 0.05 && l.ReceivingTouchdowns > 4 && longest > 49) cls = 4;
  } else if (k >= 0.8) {
    cls = 2;
  }
  // Backs are held down by few catches: under 40 they get at most 3, under 10 at most 2, under 5
  // class 1. Wide receivers start from at least 2.
  if (off == "RB" || off == "QB-RB") {
    if (cls > 3 && (l.Receptions < 40 || k < 1)) cls = 3;
    if (cls >= 2 && l.Receptions < 10) cls = 2;
    if (cls >= 1 && l.Receptions < 5) cls = 1;
  } else if (off == "WR" || off == "TE-WR") {
    cls = std::max(cls, 2);
  }
  if (off.size() >= 2 && off.ends_with("WR") && cls < 3 && (k > 0.85 || longest > 29)) cls = 3;
  // The caps by longest catch come after the raise for wide receivers and can undo it: with k =
  // 0.9 and a long of 20, class 2 goes up to 3 and back to 2.
  if (cls > 3 && longest < 35 && k < 1.2) cls = 3;
  if (cls > 2 && longest < 25 && k < 1.1) cls = 2;
  if (cls > 4 && longest < 50) cls = 4;
  return std::clamp(cls, 1, 5);
}

// The special-teams coverage value a player's record leaves to be derived (0 stored).
int DerivedCoverage(const PlayerRecord& p, const StatLine& real) {
  // More than two real-life tackles are needed for a value below 0. A "G" with three gets -2, a
  // "DT" with three -1; backs, receivers, quarterbacks, linebackers and defensive backs stay at 0.
  const std::string off = Trim(p.OffPosition.Get());
  const std::string def = Trim(p.DefPosition.Get());
  const std::string st = Trim(p.StPosition.Get());
  const std::string off2 = Left(off, 2);
  const bool coverMan = def.ends_with("LB") || def.starts_with("DB") || def.starts_with("CB") || def.starts_with("S");
  if (real.Tackles > 2 && !IsOneOf(off2, {"QB", "RB", "WR", "TE"}) && !coverMan) {
    if (IsOneOf(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || st.starts_with("K") || st.starts_with("P")) return -2;
    return -1;
  }
  return 0;
}

}  // namespace

// The caller must have set PlayerIndex and LoopSide in the scratch. StatLines[1] is the real-life
// line and StatLines[2] the replayed one.
void PlayerCardForm::DisplayRatings() {
  World& world = w;
  Scratch& s = world.scratch;
  const int slot = s.PlayerIndex;
  Side& side = world.sides[s.LoopSide];
  PlayerRecord& p = side.Players[slot];
  const PlayerExtraRecord& x = side.PlayerExtras[slot];
  const PlayerRatingsRecord& rt = side.PlayerRatings[slot];
  const StatLine& real = side.StatLines[1][slot];
  const StatLine& replay = side.StatLines[2][slot];
  const int team = side.SideTeamNumber;
  const LeagueRulesRecord& rules = world.league.LeagueRules;
  CardGrid& grid = RatingsGrid;

  // 1. Colours.
  const bool tinted = IsTeamNumber(team) && world.windows.SelectedPlayer <= kPlayersPerTeam;
  const TeamColours colours = ColoursOf(world, team);
  TintGrid(grid, tinted, colours.Back, colours.Fore);

  // 2. The usage grid's values.
  CardGrid& usage = STATgrid[12];
  // The grid is enlarged if it is too small but not cut, because DisplayStatGrids may not have
  // given it its nine rows and three columns yet.
  if (usage.Rows() < 9) usage.SetRows(9);
  if (usage.Cols() < 3) usage.SetCols(3);
  for (long r = 1; r <= 8; ++r) usage.SetText(r, 1, ""), usage.SetText(r, 2, "");
  if (IsTeamSlot(slot)) {
    usage.Left = Frame2.Right() + 300;
    usage.Top = Frame2.Top + 150;
    const long realCounts[] = {real.RushAttempts, real.Receptions, real.PassAttempts, real.KickReturns,
                               real.PuntReturns,  real.Punts,      real.FieldGoalsAttempted};
    for (long r = 1; r <= 7; ++r)
      if (realCounts[r - 1] > 0) usage.SetText(r, 1, TrimStr(realCounts[r - 1]));
    int year = SeasonOf(real);
    if (year < 1910 || year > 2050) year = 2050;
    long seasonGames = world.era.SeasonGames[1][year];
    if (side.SideTeamHeader.TeamKind.Get() == "C" && IsTeamNumber(team)) {
      const TeamMiscRecord& m = world.league.TeamMisc[team];
      seasonGames = m.RealWins + m.RealLosses + m.RealTies;
    }
    // Games missed: 16 games in the season and 13 played give 3. Without a known season length a
    // dash stands in for a meaningless difference.
    usage.SetText(8, 1, seasonGames == 0 ? std::string("-") : TrimStr(seasonGames - real.Games));
    if (rules.IsPlayoffLeague == 0) {
      const long replayCounts[] = {replay.RushAttempts, replay.Receptions, replay.PassAttempts, replay.KickReturns,
                                   replay.PuntReturns,  replay.Punts,      replay.FieldGoalsAttempted};
      for (long r = 1; r <= 7; ++r)
        if (replayCounts[r - 1] > 0) usage.SetText(r, 2, TrimStr(replayCounts[r - 1]));
      // This changes shared state: DisplayGameHighs returns early when LoopTeam is 0.
      s.LoopTeam = p.PlayerTeam;
      if (IsTeamNumber(p.PlayerTeam)) {
        const TeamRecord& h = world.league.TeamHeaders[p.PlayerTeam];
        const long played = h.Wins + h.Losses + h.Ties;
        if (played > 0) usage.SetText(8, 2, TrimStr(played - replay.Games));
      }
    } else if (IsTeamNumber(team)) {
      // In a playoff league column 2 comes from the team's game plan instead of the replay line,
      // games missed included.
      const GamePlanRecord& plan = world.league.GamePlans[team];
      const long carried[] = {plan.CarriedRushAttempts[slot], plan.CarriedReceptions[slot],
                              plan.CarriedPassAttempts[slot], plan.RegularSeasonKickReturns[slot],
                              plan.CarriedPuntReturns[slot],  plan.CarriedPunts[slot],
                              plan.CarriedFieldGoalAttempts[slot], plan.RegularSeasonGamesMissed[slot]};
      for (long r = 1; r <= 8; ++r)
        if (carried[r - 1] != 0) usage.SetText(r, 2, TrimStr(carried[r - 1]));
    }
  }

  // 3. The panel's shape.
  ResetGrid(grid, kRatingsRows, 2);
  grid.FixedCols = 1;
  grid.ColWidth(0) = std::nearbyint(0.66 * grid.Width);
  grid.ColWidth(1) = std::nearbyint(0.30 * grid.Width);
  grid.ColAlignment[1] = TextAlign::Left;
  const double rowHeight = std::nearbyint(grid.FontSize * 29);
  for (long r = 0; r < kRatingsRows; ++r) grid.RowHeight(r) = rowHeight;
  grid.RowHeight(0) = rowHeight / 4;
  for (long r : kSeparatorRows) {
    grid.RowHeight(r) = rowHeight / 4;
    grid.SetText(r, 0, kDashCell);
    grid.SetText(r, 1, kDashCell);
  }
  for (long r = 1; r < kRatingsRows; ++r)
    if (kRatingLabels[static_cast<std::size_t>(r)][0] != '\0') grid.SetText(r, 0, kRatingLabels[static_cast<std::size_t>(r)]);

  // 4. A free agent's route class.
  if (slot == kFreeAgentSlot) side.ReceiverDepthClass[slot] = RouteClass(world, p, real);

  // 5. The rows.
  const auto put = [&](long row, const std::string& text) { grid.SetText(row, 1, text); };
  const auto putNumber = [&](long row, long v) { put(row, TrimStr(v)); };
  const auto clear = [&](long from, long to) {
    for (long r = from; r <= to; ++r) put(r, "");
  };
  const std::string off = Trim(p.OffPosition.Get());
  const std::string off2 = Left(off, 2);
  // 5.1 Blocking.
  if (!IsOneOf(off, {"QB", "QB-RB", ""}) || x.RunBlock != 0 || x.PassBlock != 0) {
    putNumber(1, x.RunBlock);
    putNumber(2, x.PassBlock);
  }
  // 5.2 Receiving.
  putNumber(4, x.Receiving);
  putNumber(5, side.ReceivingRacRating[slot]);
  // For a free agent this is the class worked out just above. The range test below keeps 0 or a
  // stray value from indexing the code table.
  const int depthClass = side.ReceiverDepthClass[slot];
  put(6, depthClass >= 1 && depthClass <= 5 ? world.program.RouteRangeCodes[depthClass] : std::string());
  put(7, Format(static_cast<double>(side.DoubleCoveredPct[slot]), "#0") + "%");
  if (x.Receiving == 0 && real.Receptions == 0 && real.ReceivingYards == 0) clear(4, 7);
  // 5.3 Rushing style.
  if (side.PlayerUsage[slot].RunningStyleMarker != 11) {
    // SetRunningStyle is handed the whole world and may move the scratch, so the side and slot are
    // put back after it. The style text below is read from the record only once this step is over.
    const int keepSide = s.LoopSide, keepSlot = s.PlayerIndex;
    SetRunningStyle(world);
    s.LoopSide = keepSide;
    s.PlayerIndex = keepSlot;
  }
  if (real.RushAttempts >= 1 || real.Receptions != 0 || real.PassAttempts >= 1 || off2 == "RB")
    put(9, RunningStyleText(p.RushingStyle.Get()));
  // 5.4 Rushing ratings.
  putNumber(10, rt.ShortYardage);
  putNumber(11, rt.Breakaway);
  put(12, Format(side.KeyedCorrectly[slot], "##.0"));
  put(13, side.WorkhorseBonus[slot] > 0 ? "+" + Format(side.WorkhorseBonus[slot], "#.0") : std::string());
  if (real.RushAttempts == 0) put(12, "");
  // Row 8 is a separator, so its dash in this column goes as well; the workhorse row is left.
  if (!IsOneOf(off2, {"RB", "QB", "WR", "TE", "HB"})) clear(8, 12);
  // 5.5 Quarterbacks.
  if (off2 == "QB") {
    putNumber(15, rt.Pressure);
    putNumber(16, rt.Audible);
  }
  // 5.6 Defence.
  putNumber(18, x.RunDefense);
  putNumber(19, x.PassDefense);
  putNumber(20, x.PassRush);
  putNumber(21, x.TotalDefense);
  if (Trim(p.DefPosition.Get()).empty()) clear(18, 22);
  // 5.7 Kicking.
  const std::string st = Trim(p.StPosition.Get());
  // A player at another position gets the kickoff rows when his distance is above 55: 60 shows, 50
  // does not.
  if (p.KickoffDistance != 0 && (IsOneOf(st, {"P", "K", "K-P", "ALL"}) || p.KickoffDistance > 55)) {
    putNumber(23, p.KickoffDistance);
    putNumber(24, p.KickReturnAdjustment);
  }
  // 5.8 Special-teams coverage.
  if (rules.STCoverageOption != 0) {
    // A stored 0 means no level was set, and one is derived from position and tackles.
    int v = side.PlayerUsage[slot].SpecialTeamsLevel;
    if (v == 0) v = DerivedCoverage(p, real);
    put(26, v == 0 ? std::string("ST 0") : v < 0 ? "ST " + TrimStr(v) : "ST +" + TrimStr(v));
  }
  // Durability, penalties, contract.
  putNumber(27, rt.Durability);
  put(28, rt.UsageClass == 101 ? "+Strong" : rt.UsageClass == 99 ? "-Weak" : "Average");
  const std::string tendency = p.PenaltyRating.Get();
  put(29, tendency == "+" ? "+Fewer" : tendency == "-" ? "-More" : "Average");
  put(30, AllCharacters(x.Contract));
  // 5.9 Ratings above 10.
  for (long r : {1, 2, 4, 5, 18, 19, 20, 21}) {
    // This works on the finished text, after the rows have been blanked, so an empty cell is not
    // taken for a number.
    const std::string& text = grid.TextMatrix(r, 1);
    if (!text.empty() && Val(text) > 10) put(r, "10+");
  }
  // 5.10 Ratings come from real-life statistics.
  if (rules.HideRealStats == 1) clear(0, kRatingsRows - 1);

  // 6. Sized to its rows, with the help label and the player list under it.
  double height = 0;
  for (long r = 0; r < kRatingsRows; ++r) height += grid.RowHeight(r);
  grid.Height = height + 1.5 * grid.RowHeight(1);
  // The values get a leading blank, emptied cells included, so code that reads this column later
  // must allow for it.
  for (long r = 0; r < kRatingsRows; ++r) put(r, " " + grid.TextMatrix(r, 1));
  RatingsHelpLabel.Top = grid.Top + grid.Height;
  PlayerList.Top = RatingsHelpLabel.Top + RatingsHelpLabel.Height + 50;
}

}  // namespace tf
