// The head of the text box score: title, score by periods, scoring and drive summaries, the
// team statistics table, injuries and highlights. Lines about one play carry its film record
// number from column 110, which the box-score file turns into a link to the play.

#include <algorithm>
#include <string>

#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Prints the opening part of a box score into BoxReport, working from game, side and league
// figures that are already final. PrintBoxScoreSummary picks the stat line and starts PrintSummary
// under one fault guard; PrintSummary then calls the section printers in the order they appear on
// the page, and a compact box leaves several out. Most rows of the team table go through PrintRow,
// which asks a small function for each side's text and lines both up. Printing is not read-only:
// scoring lines, possession seconds, fourth-down conversions and net yards are written back to the
// state on the way.
constexpr long kPlayNumberColumn = 110;

// Exactly 1 means on; any other stored value counts as off.
bool Checked(int box) { return box == 1; }

// Returns a reference into the league's table, found by the side's team number, so what
// PrintTeamTable writes through it stays after printing.
TeamMiscRecord& MiscOf(World& w, int side) { return w.league.TeamMisc[w.sides[side].SideTeamNumber]; }

// The first test that holds decides: switched off, then a league-wide level, then the park's own
// figure. With level 0 and a park number above the table, BoxGamePark supplies its empty record,
// so the figure shown is that record's.
std::string HomeFieldNote(const World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.HomeFieldAdvantage == 0) return "HFA:OFF";
  if (rules.HomeFieldLevel != 0) return "HFA: ON(" + TrimStr(rules.HomeFieldLevel.Get()) + ")";
  if (w.game.GameParkNumber > 0) return "HFA:ON(" + TrimStr(BoxGamePark(w).ParkHomeAdvantage.Get()) + ")";
  return "HFA:ON";
}

void PrintTitle(World& w) {
  const GameState& g = w.game;
  std::string line;
  // Game number 15 among the playoff games is the one titled as the championship.
  if (g.PlayoffGame == "Y") line += g.PlayoffGameNumber == 15 ? "* Championship * " : "* Playoff * ";
  line += GameDateText(w) + " " + Trim(BoxGamePark(w).ParkName.Get());
  line += "  Temp:" + TrimStr(w.play.GameTemperature) + " Wind:" + g.GameWindText + " ";
  if (g.GamePrecipitation != "None") line += g.GamePrecipitation + " ";
  if (w.net.InternetHostSide != 0) line += " *Internet*";
  if (g.PointSpread != 0) {
    // A spread with no favoured side has no abbreviation to show.
    const std::string favoured = g.FavoredSide == 1 || g.FavoredSide == 2 ? BoxAbbreviation(w, g.FavoredSide) : "";
    line += " Line:" + favoured + " by" + Str(g.PointSpread);
  } else {
    line += " No Line";
  }
  // A name of three characters or fewer is treated as none.
  if (w.completion.GameMvpName.size() > 3) line += "  MVP:" + w.completion.GameMvpName;
  line += "  " + HomeFieldNote(w);
  ReportWriter& r = w.completion.BoxReport;
  r.Print({line});
  if (g.ScenarioMode == "Y")
    r.Print({"***************************** Scenario Game Only *****************************************"});
  r.EndLine();
}

// Quarter may already stand past the last period played, so above 4 one is taken off: 5 gives 4
// columns. More than 3600 seconds of possession in all shows there was extra time and makes it 5,
// but a fifth period without points on either side is dropped again. Up to the fourth quarter the
// number is simply the current quarter.
int PeriodColumns(World& w) {
  const GameState& g = w.game;
  const int quarter = w.play.Quarter;
  int n = std::max(quarter - 1, 1);
  if (MiscOf(w, 1).PossessionSeconds[3] + MiscOf(w, 2).PossessionSeconds[3] > 3600) n = 5;
  if (n >= 5 && g.QuarterPoints[1][n] == 0 && g.QuarterPoints[2][n] == 0) n -= 1;
  if (quarter <= 4) n = quarter;
  return n;
}

std::string TeamLabel(const World& w, int side) {
  const TeamRecord& t = w.sides[side].SideTeamHeader;
  const std::string name = Left(RTrim(t.City.Raw()), 22);
  // A city text that starts with a number, such as a year, gets three blanks; otherwise the season
  // year is put in front. The name is cut to 22 characters either way.
  std::string label = Val(t.City.Raw()) != 0 ? "   " + name : TrimStr(t.SeasonYear.Get()) + " " + name;
  if (w.game.GameKind == "L") {
    label += " (" + TrimStr(t.Wins.Get()) + "-" + TrimStr(t.Losses.Get());
    // Ties appear only when there are some: (10-6), but (10-5-1).
    if (t.Ties != 0) label += "-" + TrimStr(t.Ties.Get());
    label += ")";
  }
  return label;
}

void PrintScoreTable(World& w) {
  ReportWriter& r = w.completion.BoxReport;
  const int periods = PeriodColumns(w);
  // Columns are four wide from 31 on, so a fifth period fills 47 to 50 and leaves the total clear.
  const auto periodColumn = [](int i) { return Tab{4L * i + 27}; };
  for (int i = 1; i <= periods; ++i) r.PrintOn({periodColumn(i), PadLeft(TrimStr(i), 4)});
  r.Print({Tab{54}, "Tot"});
  for (int side = 1; side <= 2; ++side) {
    r.PrintOn({TeamLabel(w, side)});
    for (int i = 1; i <= periods; ++i) r.PrintOn({periodColumn(i), PadLeft(TrimStr(w.game.QuarterPoints[side][i]), 4)});
    // Starts one column before the heading: four characters from 53 end at 56, just as "Tot" does
    // from 54.
    r.Print({Tab{53}, PadLeft(TrimStr(w.game.Score[side]), 4)});
  }
}

// A scoring line that repeats its own first seven characters a few places on (a clock stamp
// written twice) loses the first copy.
void DropRepeatedPrefix(std::string& entry) {
  // Checks for a second copy starting at the eighth, ninth or tenth character. In "Q1 9:05 Q1 9:05
  // TD" the head is "Q1 9:05", found again at 9, and the text from 9 on stays: "Q1 9:05 TD". A
  // long line of blanks matches too and ends up empty.
  if (entry.size() <= 10) return;
  const std::string head = Left(entry, 7);
  for (long at = 8; at <= 10; ++at)
    if (Mid(entry, at, 7) == head) {
      entry = LTrim(Mid(entry, 9));
      return;
    }
}

void PrintScoringSummary(World& w) {
  GameState& g = w.game;
  ReportWriter& r = w.completion.BoxReport;
  r.EndLine();
  r.PrintOn({"Scoring Summary"});
  for (int k = 1; k <= g.ScoringPlayCount; ++k) {
    // A reference, so the shortened line replaces the stored one.
    std::string& entry = g.ScoringSummaryLines[k];
    DropRepeatedPrefix(entry);
    r.Print({RTrim(entry), Tab{kPlayNumberColumn}, TrimStr(g.ScoringPlayNumbers[k])});
  }
  r.EndLine();
}

void PrintDriveSummary(World& w) {
  const GameState& g = w.game;
  ReportWriter& r = w.completion.BoxReport;
  r.Print({"Drive Summary"});
  for (int k = 1; k <= g.DriveCount; ++k)
    r.Print({RTrim(g.DriveSummaryLines[k]), Tab{kPlayNumberColumn}, TrimStr(g.DriveStartPlays[k])});
  r.EndLine();
}

// Sums a figure over the side's players of its own team.
template <typename Figure>
long SumOverTeam(const World& w, int side, Figure figure) {
  // The test on PlayerTeam leaves out slots that hold a player of another team or none of this
  // one.
  const Side& s = w.sides[side];
  long sum = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == s.SideTeamNumber) sum += figure(s, slot);
  return sum;
}

// Both texts are right-aligned by starting them their own length before a fixed column: visitors
// end at 22, home at 33. "24-118" has six characters and starts at 17. The function is asked for
// side 1 first, then side 2.
template <typename Value>
void PrintRow(World& w, const std::string& label, Value value) {
  ReportWriter& r = w.completion.BoxReport;
  const std::string visitor = value(1);
  const std::string home = value(2);
  r.Print(
      {label, Tab{23 - static_cast<long>(visitor.size())}, visitor, Tab{34 - static_cast<long>(home.size())}, home});
}

template <typename Figure>
void PrintSumRow(World& w, const std::string& label, Figure figure) {
  PrintRow(w, label, [&](int side) { return TrimStr(SumOverTeam(w, side, figure)); });
}

void PrintTeamTable(World& w) {
  // The abbreviations go through PrintRow as well, with an empty label, so they end above the
  // figures they head.
  PrintRow(w, "", [&](int side) { return BoxAbbreviation(w, side); });
  const auto s = [&](int side) -> Side& { return w.sides[side]; };
  PrintRow(w, "First Downs", [&](int side) { return TrimStr(s(side).FirstDownsToday); });
  PrintRow(w, "Rushes", [&](int side) { return FigurePair(s(side).RushAttemptsToday, s(side).TeamRushYards); });
  PrintRow(w, "Passes", [&](int side) {
    return FigurePair(s(side).PassAttemptsToday, s(side).PassCompletionsToday) + "-" + TrimStr(s(side).PassYardsToday);
  });
  PrintRow(w, "Sacked", [&](int side) { return FigurePair(s(side).SackedToday, s(side).GameSackYardsLost); });
  PrintRow(w, "Fumble", [&](int side) { return TrimStr(s(side).FumblesToday); });
  PrintRow(w, "Penalties", [&](int side) { return FigurePair(s(side).PenaltiesToday, s(side).PenaltyYardsToday); });
  PrintRow(w, "Turnovers", [&](int side) { return TrimStr(s(side).FumblesLostToday); });
  // These rows are added up from the players at print time, not taken from stored team totals, and
  // appear only with the setting on.
  if (Checked(w.program.BBsetup.BoxExpandedTeamTotals)) {
    PrintSumRow(w, "Missed Tackles", [](const Side& d, int k) { return long{d.PlayerRatings[k].MissedTackles[3]}; });
    PrintSumRow(w, "Dropped Passes", [](const Side& d, int k) { return long{d.StatLines[3][k].Drops}; });
    PrintSumRow(w, "Bad Passes", [](const Side& d, int k) { return long{d.StatLines[3][k].BadPasses}; });
    PrintSumRow(w, "Passes 25+", [](const Side& d, int k) { return long{d.StatLines[3][k].Passes25Plus}; });
    PrintSumRow(w, "Runs 10+", [](const Side& d, int k) { return long{d.StatLines[3][k].Rushes10Plus}; });
    PrintSumRow(w, "Blitzers", [](const Side& d, int k) { return long{d.PlayerRatings[k].Blitzes[3]}; });
  }
  // One side with a challenge is enough to print the row for both.
  if (MiscOf(w, 1).ChallengesMade[3] != 0 || MiscOf(w, 2).ChallengesMade[3] != 0)
    PrintRow(w, "Challenges",
             [&](int side) { return FigurePair(MiscOf(w, side).ChallengesWon[3], MiscOf(w, side).ChallengesMade[3]); });
  for (int side = 1; side <= 2; ++side) {
    // Rounded in place to whole seconds before the row is split into minutes and seconds: 1784.6
    // becomes 1785 and prints as 29:45.
    auto& seconds = MiscOf(w, side).PossessionSeconds[3];
    seconds = Int(seconds + 0.5);
  }
  PrintRow(w, "Time", [&](int side) {
    const long seconds = static_cast<long>(MiscOf(w, side).PossessionSeconds[3]);
    return TrimStr(seconds / 60) + ":" + Format(seconds % 60, "00");
  });
  PrintRow(w, "Third Down",
           [&](int side) { return FigurePair(s(side).ThirdDownConversions, s(side).ThirdDownAttempts); });
  // Conversions cannot exceed attempts: 3 of 2 is stored and shown as 2-2.
  for (int side = 1; side <= 2; ++side)
    s(side).FourthDownConversions = std::min(s(side).FourthDownConversions, s(side).FourthDownAttempts);
  PrintRow(w, "Fourth Down",
           [&](int side) { return FigurePair(s(side).FourthDownConversions, s(side).FourthDownAttempts); });
  PrintRow(w, "Red Att/Td/Fg", [&](int side) {
    const TeamMiscRecord& m = MiscOf(w, side);
    return TrimStr(m.RedZoneTrips[3].Get()) + "/" + TrimStr(m.RedZoneTouchdowns[3].Get()) + "/" +
           TrimStr(m.RedZoneFieldGoals[3].Get());
  });
  // Sack yards are held as a positive loss and subtracted: 118 rushing + 245 passing - 17 = 346.
  // The result is stored on the side before the row reads it.
  for (int side = 1; side <= 2; ++side)
    s(side).NetOffenseYards = s(side).TeamRushYards + s(side).PassYardsToday - s(side).GameSackYardsLost;
  PrintRow(w, "Net Offense", [&](int side) { return TrimStr(s(side).NetOffenseYards); });
}

void PrintInjuryReport(World& w) {
  const GameState& g = w.game;
  ReportWriter& r = w.completion.BoxReport;
  const int visitorLines = g.InjuryReportCount[1];
  const int homeLines = g.InjuryReportCount[2];
  // With no lines on either side, not even the heading is printed.
  if (visitorLines <= 0 && homeLines <= 0) return;
  r.EndLine();
  r.Print({"Injury Report"});
  for (int k = 1; k <= std::max(visitorLines, homeLines); ++k) {
    if (k <= visitorLines) r.PrintOn({g.InjuryReportLines[1][k]});
    // The home list stands at column 45 beside the visitors' and keeps that column on rows where
    // theirs has run out. Only when the visitors have no lines at all does it start at column 1.
    if (k <= homeLines) r.PrintOn({Tab{visitorLines > 0 ? 45L : 1L}, g.InjuryReportLines[2][k]});
    r.EndLine();
  }
}

void PrintInjuryUpdate(World& w) {
  std::string text = Trim(w.game.InjuryUpdateText);
  // Also protects the next test, since back() on an empty string is undefined.
  if (text.empty()) return;
  // Drops the separator left after the last entry of the list.
  if (text.back() == ',') text.pop_back();
  w.completion.BoxReport.Print({"Injury Status Update: " + text});
}

void PrintNotAvailable(World& w) {
  const bool visitor = w.sides[1].InjuredListText.size() > 3 && Checked(w.program.BBsetup.BoxPlayersNotAvailable);
  if (!(w.sides[2].InjuredListText.size() > 3 || visitor)) return;
  ReportWriter& r = w.completion.BoxReport;
  r.EndLine();
  r.Print({"Not Available Due To Injury:"});
  for (int side = 1; side <= 2; ++side)
    r.Print({PadLeft(BoxAbbreviation(w, side), 3) + ": " + w.sides[side].InjuredListText});
}

void PrintHighlights(World& w) {
  const GameState& g = w.game;
  if (!(g.HighlightCount > 0 && Checked(w.program.BBsetup.BoxNonScoringHighlights))) return;
  ReportWriter& r = w.completion.BoxReport;
  r.EndLine();
  r.Print({"Highlights"});
  for (int k = 1; k <= g.HighlightCount; ++k)
    r.Print({g.HighlightLines[k], Tab{kPlayNumberColumn}, TrimStr(g.HighlightPlayNumbers[k])});
  r.EndLine();
}

void PrintSummary(World& w) {
  // A compact box keeps the score table, the scoring summary and the team table; the title,
  // drives, injuries and highlights are left out.
  const bool compact = w.completion.CompactBoxScore == 1;
  if (!compact) PrintTitle(w);
  PrintScoreTable(w);
  PrintScoringSummary(w);
  if (Checked(w.program.BBsetup.BoxDriveSummary) && !compact) PrintDriveSummary(w);
  PrintTeamTable(w);
  if (compact) return;
  PrintInjuryReport(w);
  PrintInjuryUpdate(w);
  PrintNotAvailable(w);
  PrintHighlights(w);
}

}  // namespace

// Mode 3 is the game line, and it stays set in scratch after the call. One guard surrounds the
// whole summary, so a fault in an early section, say a scoring count beyond its table, also leaves
// out every section after it.
void PrintBoxScoreSummary(World& w) {
  w.scratch.StatLineMode = 3;
  RunBoxPrinter([&] { PrintSummary(w); });
}

}  // namespace tf
