#include "lineupwindows/StartingQuarterbacks.h"

#include "lineupwindows/RosterListing.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

const std::string StartingQuarterbacksForm::kNoneLine(99, '-');

namespace {

constexpr double kColumnLeft = 240;
constexpr double kFirstGameTop = 1500;
constexpr double kRowHeight = 285;
constexpr double kRowGap = 100;  // between a label's bottom and the next label
constexpr double kLabelWidth = 900;
constexpr double kListWidth = 4200;

// Every quarterback, and every player with more than 4 real-life pass attempts, once: by
// attempts from most to fewest, 600 and more counting as one band, ties in roster order.
std::vector<int> QuarterbackCandidates(const World& w) {
  const Side& side = w.sides[w.scratch.LoopSide];
  std::vector<int> out;
  // One pass over the roster per attempt count gives the descending order without a sort. A passer
  // with 612 attempts is taken at t = 600 and matches no later t, so nobody is listed twice.
  for (int t = 600; t >= 0; --t) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (side.Players[p].PlayerTeam != w.scratch.TeamNumber) continue;
      const long attempts = side.StatLines[1][p].PassAttempts;
      if (attempts <= 4 && Left(side.Players[p].OffPosition.Get(), 2) != "QB") continue;
      if ((t == 600 && attempts >= 600) || attempts == t) out.push_back(p);
    }
  }
  return out;
}

std::string CandidateLine(const Side& side, int p) {
  const StatLine& real = side.StatLines[1][p];
  return LeftAlign(side.Players[p].FullName.Get(), 20) + " Att " + RightAlign(std::to_string(real.PassAttempts), 3) +
         " G " + RightAlign(std::to_string(real.Games), 2);
}

}  // namespace

StartingQuarterbacksForm::StartingQuarterbacksForm(World& w) : w_(w) {
  ExplanationLabel = {"Highlight quarterbacks to start specific games. Setting a starting quarterback overrides the "
                      "quarterback listed in team lineups. Injured quarterbacks will not start. ",
                      "", 240, 120, 10320, 600, 9, true};
  ExplanationLabel.ForeColor = kWhite;
  MultiGameInjuryWaringLabel = {" Quarterbacks are subject to multi-game injuries(See Rules). ", "", 240, 780, 10320, 285, 9, true};
  MultiGameInjuryWaringLabel.ForeColor = Rgb(255, 255, 0);
  UseStartingQuarterbackCheck = {"Use Starting Quarterback Chart", "", 240, 1080, 4200, 300, 9, true};
  UseStartingQuarterbackCheck.ForeColor = kWhite;
  ExitCommand = {"Save", "", 3600, 7020, 1500, 450, 9, true};
  ClearCommand = {"Clear", "", 5700, 7020, 1500, 450, 9, true};
}

// Looks the record up by the current TeamNumber at each call and returns a reference, so an
// assignment through it changes the league's own copy.
GamePlanRecord& StartingQuarterbacksForm::Plan() { return w_.league.GamePlans[w_.scratch.TeamNumber]; }

void StartingQuarterbacksForm::Form_Load() {
  for (int n = 1; n <= kChartGames; ++n) {
    Control& label = GameLabel[n];
    ListControl& list = QuarterBackList[n];
    label.Caption = "Game " + std::to_string(n) + " ";
    label.ForeColor = kWhite;
    label.FontBold = true;
    label.FontSize = 9;
    label.Width = kLabelWidth;
    label.Height = kRowHeight;
    list.Width = kListWidth;
    list.Height = kRowHeight;
    list.FontSize = 8;
  }
  // The window's width has to be settled before the placing loop below, which starts the second
  // column at half of it.
  const FormScale scale = ScaleToScreen(w_, kDesignWidth, kDesignHeight, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&ExplanationLabel, &MultiGameInjuryWaringLabel, &UseStartingQuarterbackCheck, &ExitCommand,
                        &ClearCommand});
  // Games 1..10 down a first column, each label 100 twips below the previous one's bottom;
  // games 11..20 in a second column from half the window's width, level with the first; each
  // list directly right of its label.
  for (int n = 1; n <= kChartGames; ++n) {
    Control& label = GameLabel[n];
    ListControl& list = QuarterBackList[n];
    ScaleControls(scale, {&label, &list});
    const int row = (n - 1) % 10;
    label.Left = n <= 10 ? kColumnLeft * scale.Wf : Width / 2;
    // Each label is placed from the one before it, after that one has been scaled, so the loop
    // must run in ascending order. Games 1 and 11 have row 0 and start again at the top.
    label.Top = row == 0 ? kFirstGameTop * scale.H : GameLabel[n - 1].Bottom() + kRowGap * scale.H;
    list.Left = label.Right();
    list.Top = label.Top;
  }
}

void StartingQuarterbacksForm::Form_Activate() {
  SetUseCheck(Plan().StartingQbsSet != 0);
  // Must be refilled before any line is selected, because the click handler turns a line number
  // into a roster slot through this vector.
  Candidates = QuarterbackCandidates(w_);
  const Side& side = w_.sides[w_.scratch.LoopSide];
  for (int n = 1; n <= kChartGames; ++n) {
    ListControl& list = QuarterBackList[n];
    list.Items.clear();
    // With no line selected, the SelectLine calls below always see a change and run the click,
    // even when the window is activated again.
    list.ListIndex = -1;
    list.Items.push_back(kNoneLine);
    for (int p : Candidates) list.Items.push_back(CandidateLine(side, p));
    const int chart = Plan().StartingQbChart[n];
    // A chart entry beyond the roster is treated like 0, and selecting the dash line also stores 0
    // in its place.
    if (chart == 0 || chart > kPlayersPerTeam) {
      SelectLine(n, 0);
      continue;
    }
    // A stored slot that is no longer among the candidates matches nothing: the list stays without
    // a selection and the chart entry is kept.
    for (std::size_t i = 0; i < Candidates.size(); ++i)
      if (Candidates[i] == chart) SelectLine(n, static_cast<int>(i) + 1);
  }
  const LeagueRulesRecord& rules = w_.league.LeagueRules;
  if (rules.MultiGameInjuries == 1 && rules.ExemptQbsFromMultiGameInjuries != 1) MultiGameInjuryWaringLabel.Visible = true;
  if (rules.MultiGameInjuries == 0) MultiGameInjuryWaringLabel.Visible = false;
}

void StartingQuarterbacksForm::SelectLine(int game, int index) {
  ListControl& list = QuarterBackList[game];
  if (list.ListIndex == index) return;
  list.ListIndex = index;
  QuarterBackList_Click(game);
}

void StartingQuarterbacksForm::SetUseCheck(bool checked) {
  if (UseStartingQuarterbackChecked == checked) return;
  UseStartingQuarterbackChecked = checked;
  UseStartingQuarterbackCheck_Click();
}

void StartingQuarterbacksForm::QuarterBackList_Click(int game) {
  const int index = QuarterBackList[game].ListIndex;
  if (index < 0) return;
  Plan().StartingQbChart[game] = index == 0 ? 0 : Candidates[static_cast<std::size_t>(index - 1)];
}

void StartingQuarterbacksForm::UseStartingQuarterbackCheck_Click() {
  Plan().StartingQbsSet = UseStartingQuarterbackChecked ? 1 : 0;
}

void StartingQuarterbacksForm::ClearCommand_Click() {
  const std::string question = "Clear Starting Quarterback List?";
  if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  for (int n = 1; n <= kChartGames; ++n) {
    // Zeroed directly because SelectLine does nothing for a list already on its dash line. The
    // switch that puts the chart in use is left as it is.
    Plan().StartingQbChart[n] = 0;
    SelectLine(n, 0);
  }
}

}  // namespace tf
