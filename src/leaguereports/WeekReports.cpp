/*
 * Turns one league week into report text and drives the window that asks for it. Form_Activate
 * reads the score lines and offers the weeks found; a double-click takes the week number back out
 * of the list text, reads the boxes through Minimums and passes both to WeekReportText, whose text
 * goes into the report file before the report display is called. WeekReportText makes two passes:
 * the first prints scores and keeps the week's games, the second loads each game into the shared
 * sides and box-score state and collects player lines. What that state held before is overwritten
 * and not put back.
 */
#include "leaguereports/WeekReports.h"

#include <algorithm>
#include <array>

#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadTeam.h"
#include "reports/ReportFile.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"
#include "reports/ControlPlacement.h"

namespace tf {

namespace {

// Highest week the list offers; the week flags in Form_Activate are sized by it.
constexpr int kLastListedWeek = 30;
constexpr std::size_t kMostListLines = 1250;
constexpr std::size_t kMostDefenceLines = 6250;

// Initial is the text a box opens with, Default the text that "Set Default Filter" puts in.
struct WeekMinimumBox {
  const char* Name;
  const char* Label;
  const char* Initial;
  const char* Default;
};
// Rows stand in WeekMinimum's order, because the boxes are read by position and looked up by that
// enum's value; moving a row would test a figure against another's minimum. Only "Rushing Att"
// opens on a different value (35) from the one the default filter sets (30).
constexpr std::array<WeekMinimumBox, kWeekMinimums> kWeekBoxes = {{
    {"RUSHText", "Rushing Yards", "100", "100"},
    {"RNATText", "Rushing Att", "35", "30"},
    {"RNTDText", "Rushing TD", "3", "3"},
    {"RECText", "Receiving Yds", "150", "150"},
    {"CANOText", "Receptions", "10", "10"},
    {"CATDText", "Receiving TD", "3", "3"},
    {"PASSText", "Passing Yards", "300", "300"},
    {"PATDText", "Passing TD", "4", "4"},
    {"PACMText", "Passing Comp", "30", "30"},
    {"TKText", "Tackles", "15", "15"},
    {"INNOText", "Interceptions", "2", "2"},
    {"SKText", "Sacks", "3", "3"},
    {"FGText", "Field Goals", "4", "4"},
    {"KRText", "Kick Returns", "150", "150"},
    {"PRText", "Punt Returns", "100", "100"},
}};

// Exact match, case included, so callers trim the padding of the position field first; a blank
// position matches none of the lists below.
bool WeekAnyOf(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&text](const char* word) { return text == word; });
}

bool OffensivePosition(const PlayerRecord& p) {
  return WeekAnyOf(p.OffPosition.GetRightTrimmed(), {"QB", "RB", "WR", "TE", "RB-WR", "QB-WR", "QB-RB"});
}
bool DefensivePosition(const PlayerRecord& p) {
  return WeekAnyOf(p.DefPosition.GetRightTrimmed(), {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "S", "CB"});
}
bool SpecialPosition(const PlayerRecord& p) {
  return WeekAnyOf(p.StPosition.GetRightTrimmed(), {"K", "P", "ALL", "K-P", "RET", "KR", "PR"});
}

// At least one of the heading's minimums is switched on and reached.
bool WeekReaches(std::initializer_list<std::pair<double, double>> tests) {
  return std::any_of(tests.begin(), tests.end(), [](const auto& t) { return t.first > 0 && t.second >= t.first; });
}

std::string WeekTrimmed(long n) { return TrimStr(n); }
std::string WeekAligned(long n, long width) { return RightAlign(Str(n), width); }

// Yards is the sorting key; defence and special teams lines carry 0 because those two lists are
// not sorted.
struct WeekListLine {
  std::string Text;
  long Yards = 0;
};

// Largest yards first: each position compared with every later one, exchanged when smaller.
void SortWeekList(std::vector<WeekListLine>& list) {
  for (std::size_t j = 0; j < list.size(); ++j)
    for (std::size_t i = j; i < list.size(); ++i)
      if (list[j].Yards < list[i].Yards) std::swap(list[j], list[i]);
}

// Lines past the cap are dropped in the order they are found, before any sorting.
void AddWeekLine(std::vector<WeekListLine>& list, std::size_t most, WeekListLine line) {
  if (list.size() < most) list.push_back(std::move(line));
}

}  // namespace

std::string WeekReportText(World& w, int week, const std::string& itemText, const std::vector<double>& minimums) {
  // at() throws when fewer values than minimums are passed, so the vector needs one entry for each
  // WeekMinimum.
  const auto minimum = [&minimums](WeekMinimum m) { return minimums.at(static_cast<std::size_t>(m)); };
  using M = WeekMinimum;
  ReportWriter out;
  out.Print({" " + itemText});
  out.EndLine();
  out.Print({" Game Scores"});
  const std::vector<GameScoreRecord> lines = ReadScoreLines(w);
  ReturnToProgramFolder(w);
  // A slot outside 1 to kTransferSlot prints as an empty name instead of indexing past the city
  // table.
  const auto city = [&w](int slot) { return slot >= 1 && slot <= kTransferSlot ? RTrim(w.league.CityNames[slot]) : ""; };
  std::vector<const GameScoreRecord*> games;
  // Two neighbouring entries stand for one game, and the first already names both teams with their
  // points, so stepping by two prints a game once.
  for (std::size_t k = 0; k < lines.size(); k += 2) {
    const GameScoreRecord& r = lines[k];
    if (r.ScoreWeek != week) continue;
    // The pointers stay valid because lines is const and lives until the report is finished.
    games.push_back(&r);
    out.PrintOn({" " + city(r.ScoreTeam) + Str(r.ScoreTeamPoints.Get()) + " " + city(r.ScoreOpponent) +
                     Str(r.ScoreOpponentPoints.Get()),
                 Tab{45}, r.ScoreTemperature.Get(), Tab{49}, LeftAlign(r.ScoreWindText.GetRightTrimmed(), 6)});
    if (UCase(r.ScorePrecipitation.GetRightTrimmed()) != "NONE") out.PrintOn({LeftAlign(r.ScorePrecipitation.GetRightTrimmed(), 15)});
    out.EndLine();
  }

  std::vector<WeekListLine> rushing, receiving, passing, defence, special;
  for (const GameScoreRecord* game : games) {
    // Entry 0 is a filler so that side numbers 1 and 2 index the array directly.
    const int teams[3] = {0, game->ScoreTeam, game->ScoreOpponent};
    for (int side = 1; side <= 2; ++side) {
      // LoadTeam receives only the world, so the side and team number have to be set before each
      // call.
      w.scratch.LoopSide = side;
      w.scratch.TeamNumber = teams[side];
      w.sides[side].SideTeamNumber = teams[side];
      LoadTeam(w);
    }
    // The box file is chosen through this shared name, which must be set before LoadBoxScore; both
    // teams are loaded by then.
    w.completion.BoxFileName = "BOX" + std::to_string(game->ScoreBoxNumber.Get()) + ".BOX";
    LoadBoxScore(w);
    ReturnToProgramFolder(w);
    for (int side = 1; side <= 2; ++side) {
      const Side& s = w.sides[side];
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const PlayerRecord& p = s.Players[slot];
        // Slots whose player belongs to another team are passed over.
        if (p.PlayerTeam != s.SideTeamNumber) continue;
        const StatLine& l = s.StatLines[3][slot];
        const std::string block = LeftAlign(" " + p.ShortName.GetRightTrimmed() + "(" + s.SideTeamHeader.Abbreviation.GetRightTrimmed() + ")", 16);
        // One reached minimum is enough: with 100 yards and 3 touchdowns asked, 40 yards and 3
        // touchdowns qualify. The second half then drops the line for a non-offensive position or
        // a figure beyond its limit, so 555 yards never appears. The five headings are tested
        // independently, and a player can stand under several.
        if (WeekReaches({{minimum(M::RushingYards), l.RushYards}, {minimum(M::RushingTouchdowns), l.RushTouchdowns},
                     {minimum(M::RushingAttempts), l.RushAttempts}}) &&
            !(l.RushTouchdowns > 11 || l.RushYards > 554 || !OffensivePosition(p))) {
          // Attempts, then yards: 25 carries for 130 yards read "25-130". Touchdowns are added
          // only when there are some.
          std::string text = block + " " + Left(WeekTrimmed(l.RushAttempts), 3) + "-" + Left(WeekTrimmed(l.RushYards), 3);
          if (l.RushTouchdowns != 0) text += " " + Str(l.RushTouchdowns.Get()) + " TD";
          AddWeekLine(rushing, kMostListLines, {text, l.RushYards});
        }
        if (WeekReaches({{minimum(M::ReceivingYards), l.ReceivingYards}, {minimum(M::ReceivingTouchdowns), l.ReceivingTouchdowns},
                     {minimum(M::Receptions), l.Receptions}}) &&
            !(!OffensivePosition(p) || l.Receptions > 31 || l.ReceivingTouchdowns > 11 || l.ReceivingYards > 554)) {
          std::string text = block + WeekAligned(l.Receptions, 3) + "-" + WeekAligned(l.ReceivingYards, 3);
          if (l.ReceivingTouchdowns != 0) text += " " + Str(l.ReceivingTouchdowns.Get()) + " TD";
          AddWeekLine(receiving, kMostListLines, {text, l.ReceivingYards});
        }
        if (WeekReaches({{minimum(M::PassingYards), l.PassingYards}, {minimum(M::PassingTouchdowns), l.PassingTouchdowns},
                     {minimum(M::Completions), l.Completions}}) &&
            !(!OffensivePosition(p) || l.PassingTouchdowns > 31 || l.PassingYards > 799)) {
          // Attempts, completions and yards in that order, padded to fixed widths so that the
          // columns line up.
          std::string text = block + " " + WeekAligned(l.PassAttempts, 2) + "-" + WeekAligned(l.Completions, 2) + "-" +
                             WeekAligned(l.PassingYards, 3) + " ";
          if (l.PassingTouchdowns != 0) text += " " + WeekAligned(l.PassingTouchdowns, 2) + " TD";
          if (l.InterceptionsThrown != 0) text += " " + WeekAligned(l.InterceptionsThrown, 2) + " Int";
          AddWeekLine(passing, kMostListLines, {text, l.PassingYards});
        }
        // Any one of the three minimums admits the player, but the line then shows each nonzero
        // figure, including those below their minimum.
        if (WeekReaches({{minimum(M::Tackles), l.Tackles}, {minimum(M::Interceptions), l.Interceptions}, {minimum(M::Sacks), l.Sacks}}) &&
            !(l.Sacks > 11 || l.Interceptions > 11 || l.Tackles > 31 || !DefensivePosition(p))) {
          std::string text = block + " ";
          if (l.Interceptions != 0) text += " " + WeekTrimmed(l.Interceptions) + " Int";
          if (l.Sacks != 0) text += " " + WeekTrimmed(l.Sacks) + " Sk";
          if (l.Tackles != 0) text += " " + WeekTrimmed(l.Tackles) + " Tk";
          AddWeekLine(defence, kMostDefenceLines, {text, 0});
        }
        // Field goals are judged by those made, while the upper limits look at attempts and
        // numbers of returns. Return figures are printed only when their yardage is above zero, so
        // a loss on returns is left out of the line.
        if (WeekReaches({{minimum(M::FieldGoals), l.FieldGoalsMade}, {minimum(M::KickReturnYards), l.KickReturnYardage},
                     {minimum(M::PuntReturnYards), l.PuntReturnYards}}) &&
            !(l.FieldGoalsAttempted > 31 || l.KickReturns > 31 || l.PuntReturns > 31 || !SpecialPosition(p))) {
          std::string text = block;
          if (l.FieldGoalsMade != 0) text += WeekTrimmed(l.FieldGoalsMade) + "-" + WeekTrimmed(l.FieldGoalsAttempted) + " FG ";
          if (l.KickReturnYardage > 0) text += WeekTrimmed(l.KickReturns) + "-" + WeekTrimmed(l.KickReturnYardage) + " Kick Ret ";
          if (l.KickReturnTouchdowns != 0) text += Str(l.KickReturnTouchdowns.Get()) + " TD ";
          if (l.PuntReturnYards > 0) text += WeekTrimmed(l.PuntReturns) + "-" + WeekTrimmed(l.PuntReturnYards) + " Punt Ret ";
          if (l.PuntReturnTouchdowns != 0) text += Str(l.PuntReturnTouchdowns.Get()) + " TD ";
          AddWeekLine(special, kMostListLines, {text, 0});
        }
      }
    }
  }
  // Only the yardage lists are ranked; defence and special teams keep the order of game, side and
  // roster slot.
  SortWeekList(rushing);
  SortWeekList(receiving);
  SortWeekList(passing);
  const std::pair<const char*, const std::vector<WeekListLine>*> sections[] = {{" Rushing Leaders", &rushing},
                                                                           {" Receiving Leaders", &receiving},
                                                                           {" Passing Leaders", &passing},
                                                                           {" Defensive Standouts", &defence},
                                                                           {" Special Teams", &special}};
  for (const auto& [heading, list] : sections) {
    out.EndLine();
    out.Print({heading});
    for (const WeekListLine& line : *list) out.Print({line.Text});
  }
  return out.Text();
}

WeekReportsForm::WeekReportsForm(World& w) : w_(w) {
  PlaceControl(Label1, "Week:", 240, 120, 1200, 300);
  PlaceControl(List1, "", 240, 420, 1800, 5640);
  PlaceControl(Frame1, "Report Minimums", 2280, 120, 3960, 5940);
  // Rows are 330 apart: the last box row (k = 14) starts at 420 + 14 * 330 = 5040 and ends at
  // 5340, above the filter buttons at 5460.
  for (int k = 0; k < kWeekMinimums; ++k) {
    PlaceControl(MinimumLabel[k], kWeekBoxes[static_cast<std::size_t>(k)].Label, 2460, 420 + k * 330.0, 2040, 300);
    PlaceControl(MinimumText[k], kWeekBoxes[static_cast<std::size_t>(k)].Initial, 4560, 400 + k * 330.0, 1020, 300);
    MinimumLabel[k].ForeColor = kWhite;
  }
  Label1.ForeColor = Frame1.ForeColor = kWhite;
  PlaceControl(Command2, "Set Default Filter", 2460, 5460, 1800, 420);
  PlaceControl(CLEARCOMMAND, "&Clear Filter", 4380, 5460, 1680, 420);
  PlaceControl(Command1, "&Cancel", 4980, 6120, 1260, 420);
}

void WeekReportsForm::Form_Load() { Loaded = true; }

// Rebuilds the list from the score lines on each activation, so newly played weeks show up. Flags
// remove duplicates and give ascending order: games in weeks 3, 1 and 3 list week 1, then week 3.
// The selection is dropped because the old index may no longer fit.
void WeekReportsForm::Form_Activate() {
  Visible = true;
  Arr<bool, 0, kLastListedWeek> marked{};
  const std::vector<GameScoreRecord> lines = ReadScoreLines(w_);
  ReturnToProgramFolder(w_);
  for (std::size_t k = 0; k < lines.size(); k += 2) {
    const int week = lines[k].ScoreWeek;
    if (week <= kLastListedWeek) marked[week] = true;
  }
  List1.Items.clear();
  List1.ListIndex = -1;
  for (int week = 1; week <= kLastListedWeek; ++week)
    if (marked[week]) List1.Items.push_back(Str(week) + "-Week");
}

std::vector<double> WeekReportsForm::Minimums() const {
  std::vector<double> values;
  // Values are pushed in box order, which is the order WeekReportText looks them up in.
  for (int k = 0; k < kWeekMinimums; ++k) values.push_back(Val(MinimumText[k].Caption));
  return values;
}

void WeekReportsForm::List1_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(List1.Items.size())) return;
  List1.ListIndex = index;
  // This refers into List1.Items, which Form_Activate clears below, so it must not be used after
  // that call.
  const std::string& item = List1.Items[static_cast<std::size_t>(index)];
  const HourglassHeld hourglass(Busy);
  const std::string text = WeekReportText(w_, static_cast<int>(Val(item)), item, Minimums());
  w_.report.WorkFilePath = ReportFilePath(w_);
  ReplaceFile(w_.report.WorkFilePath, text);
  ReturnToProgramFolder(w_);
  // Ends the hourglass before the report is shown; the holder above stays in scope until the
  // function returns.
  Busy = false;
  w_.report.ReportKind = "WEEK";
  // Without a report service the report file is still written, and only the display is skipped.
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
  // The window is active again once the report has closed.
  Form_Activate();
}

void WeekReportsForm::Command2_Click() {
  for (int k = 0; k < kWeekMinimums; ++k) MinimumText[k].Caption = kWeekBoxes[static_cast<std::size_t>(k)].Default;
}

// Empty boxes read as 0, which switches each test off: the next report has its scores and headings
// but no player lines.
void WeekReportsForm::ClearCommand_Click() {
  for (int k = 0; k < kWeekMinimums; ++k) MinimumText[k].Caption.clear();
}

// The box texts stay as they are for the next time the window is shown.
void WeekReportsForm::Command1_Click() { Visible = false; }

}  // namespace tf
