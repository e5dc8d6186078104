// The internet wait panel's read-outs.

#include "game/gamescreen/window/WaitPanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// A label with the values starting at print column `column` (the first column is 1).
std::string At(const std::string& label, long column, const std::string& values) {
  // The label is padded to column - 1 characters, so the values begin exactly at the wanted
  // column: "First Downs" with column 15 is padded from 11 to 14 characters.
  return PadRight(label, column - 1) + values;
}

// Formats one figure for side 1 and then side 2, each right-aligned to the same width. The
// parameter is a plain function pointer, so the lambdas passed in can't capture anything and must
// take all they need from their World and side arguments.
std::string Pair(const World& w, long width, const char* between, long (*value)(const World&, int)) {
  return RightAlign(std::to_string(value(w, 1)), width) + between + RightAlign(std::to_string(value(w, 2)), width);
}

std::string PossessionText(const World& w, int side) {
  const int team = std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot));
  const long seconds = std::lround(std::nearbyint(w.league.TeamMisc[team].PossessionSeconds[3].Get()));
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// Looks at the last 15 summary rows, not the last 15 plays: with 40 rows it reads 26 to 40, and
// rows dropped by the filter below aren't replaced by earlier ones.
void RecentPlays(const World& w, std::vector<std::string>& lines) {
  const GameState& g = w.game;
  if (g.SummaryLineCount < 1) return;
  const int last = std::min(g.SummaryLineCount, kSummaryLines);
  for (int m = std::max(1, g.SummaryLineCount - 14); m <= last; ++m) {
    const PlaySummaryRecord& e = g.PlaySummaryLines[m];
    const std::string downs = e.EntryDownDistance.Raw();
    // Only plays: a period heading or another row has no down.
    if (!(Val(downs) >= 1 || Trim(downs) == "KO")) continue;
    // The call captions are cut to 20 characters and then padded to 20, so long and short ones
    // take the same width and the defensive call stays in its column.
    lines.push_back(" " + downs + e.EntrySpot.Raw() + e.EntryClock.Raw() + e.EntryText.Raw() + " " +
                    PadRight(Left(e.OffenseCallCaption.Raw(), 20), 20) + " " +
                    PadRight(Left(e.DefenseCallCaption.Raw(), 20), 20));
  }
}

// Every row ends side 1's value at print column 17 and side 2's at 23. A row with wider values
// therefore starts further left: width 3 starts at column 15, width 4 at 14, width 5 at 13 and
// width 6 at 12. Changing a width means changing its start column and the gap with it.
void TeamStatistics(const World& w, std::vector<std::string>& lines) {
  const Side& one = w.sides[1];
  const Side& two = w.sides[2];
  lines.push_back(At("", 15, RightAlign(Trim(one.SideTeamHeader.Abbreviation.Get()), 3) + "   " +
                                 RightAlign(Trim(two.SideTeamHeader.Abbreviation.Get()), 3)));
  lines.push_back(At("First Downs", 15, Pair(w, 3, "   ", [](const World& x, int s) {
                       return static_cast<long>(x.sides[s].FirstDownsToday);
                     })));
  lines.push_back(At("Rushing", 15, Pair(w, 3, "   ", [](const World& x, int s) {
                       return static_cast<long>(x.sides[s].TeamRushYards);
                     })));
  // Passing is net of sack yards: 250 yards passed less 20 lost gives 230. The total below repeats
  // this subtraction before adding the rush, so the two must change together.
  lines.push_back(At("Passing", 15, Pair(w, 3, "   ", [](const World& x, int s) {
                       return static_cast<long>(x.sides[s].PassYardsToday - x.sides[s].GameSackYardsLost);
                     })));
  lines.push_back(At("Total", 15, Pair(w, 3, "   ", [](const World& x, int s) {
                       const Side& d = x.sides[s];
                       return static_cast<long>(d.PassYardsToday - d.GameSackYardsLost + d.TeamRushYards);
                     })));
  auto joined = [](long a, long b) { return std::to_string(a) + "-" + std::to_string(b); };
  lines.push_back(At("Penalties", 12, RightAlign(joined(one.PenaltiesToday, one.PenaltyYardsToday), 6) +
                                          RightAlign(joined(two.PenaltiesToday, two.PenaltyYardsToday), 6)));
  lines.push_back(At("Turnovers", 15, Pair(w, 3, "   ", [](const World& x, int s) {
                       return static_cast<long>(x.sides[s].FumblesLostToday);
                     })));
  lines.push_back(At("Third Down", 13, RightAlign(joined(one.ThirdDownConversions, one.ThirdDownAttempts), 5) + " " +
                                           RightAlign(joined(two.ThirdDownConversions, two.ThirdDownAttempts), 5)));
  lines.push_back(At("Fourth Down", 14,
                     RightAlign(joined(one.FourthDownConversions, one.FourthDownAttempts), 4) + "  " +
                         RightAlign(joined(two.FourthDownConversions, two.FourthDownAttempts), 4)));
  lines.push_back(At("Possession", 12, RightAlign(PossessionText(w, 1), 6) + " " + RightAlign(PossessionText(w, 2), 5)));
}

}  // namespace

void DisplayWaitPanel(const World& w, WaitPanelView& v) {
  const NetState& net = w.net;
  const bool internet = net.InternetClientConnected == "Y" || net.InternetHosting == "Y";
  // The view is filled again on each call, so the lines and the margin are reset here; otherwise
  // the margin of the statistics page would remain when another read-out is chosen.
  v.Lines.clear();
  v.LeftMargin = 0;
  v.HideImageShown = !internet;
  v.FontName = "Courier New";
  v.FontSize = 10;
  // The host shows nothing until the opponent has finished viewing the play.
  if (net.InternetHosting == "Y" && net.ClientViewedPbp == 0) {
    v.Lines.emplace_back();
    return;
  }
  // Two blank lines head each read-out, and the narration adds a third. A setting other than 0, 1
  // or 2 leaves just these two.
  v.Lines = {"", ""};
  switch (w.program.BBsetup.RecentPbpLines) {
    case 0: {
      v.Lines.emplace_back();
      // Before the first play PlayCount can be 0; the clamp then reads entry 1 and keeps the index
      // inside the history.
      const int play = std::clamp(w.game.PlayCount, 1, kMaxPlayNumber);
      for (int line = 1; line <= 19; ++line) v.Lines.push_back(" " + w.narration.PlayTextHistory[play][line]);
      break;
    }
    case 1:
      RecentPlays(w, v.Lines);
      break;
    case 2:
      v.LeftMargin = 75;
      TeamStatistics(w, v.Lines);
      break;
    default:
      break;
  }
}

}  // namespace tf
