/*
 * Moves a team's offensive plan between its game-plan record and a sheet of text boxes and
 * formation lists. Form_Activate fills the sheet through DisplayOffense, and SaveCommand_Click
 * checks the typed percentages and writes the sheet back, so until then edits live only in RunText
 * and Oplat. RowOf gives both directions the same row for a down and to-go bucket.
 * scratch.TeamNumber picks the plan at each step, so it has to stay the same from showing to
 * saving.
 */
#include "lineupwindows/OffenseSpreadsheet.h"

#include <cctype>
#include <cmath>

#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

constexpr const char* kToGo[] = {"0 to 1 yards",  "2 to 3 yards",   "4 to 5 yards", "6 to 8 yards",
                                 "9 to 11 yards", "12 to 15 yards", "16+ yards"};

}  // namespace

OffenseSpreadsheetForm::OffenseSpreadsheetForm(World& w) : w_(w) {
  const char* downs[] = {"1st Down", "2nd Down", "3rd Down", "4th Down"};
  for (int d = 0; d < 4; ++d) DownFrame[static_cast<std::size_t>(d)].Caption = downs[d];
  RunLabel.Caption = "Run%";
  FormationsLabel.Caption = "Formations - 20% Each";
  SaveCommand.Caption = "Save";
  CancelCommand.Caption = "Cancel";
}

// A team number outside 1..kTransferSlot falls back to plan 1, so loading and saving still reach
// an existing record.
GamePlanRecord& OffenseSpreadsheetForm::Plan() {
  const int team = w_.scratch.TeamNumber;
  return w_.league.GamePlans[team >= 1 && team <= kTransferSlot ? team : 1];
}

void OffenseSpreadsheetForm::Form_Activate() {
  const int team = w_.scratch.TeamNumber;
  Caption = (team >= 1 && team <= kTransferSlot ? w_.league.CityNames[team] : std::string()) + " Offensive Game Plan";
  Hourglass = true;
  DisplayOffense();
  Hourglass = false;
}

void OffenseSpreadsheetForm::DisplayOffense() {
  const GamePlanRecord& plan = Plan();
  const auto& names = w_.program.Formations.OffenseFormationNames;
  std::vector<std::string> items;
  // Entries 1 and 2 show the name of the base formation the plan stores for them; with a base
  // outside 1..13 they keep their own name. List position k - 1 stands for formation k.
  for (int k = 1; k <= 13; ++k) {
    const int base = k <= 2 ? static_cast<int>(plan.OffFormationBase[k]) : 0;
    items.push_back(k <= 2 && base >= 1 && base <= 13 ? LeftAlign(names[base], 13) : names[k]);
  }
  for (auto& row : Oplat)
    for (ListControl& list : row) list.Items = items;
  for (int d = 1; d <= kDowns; ++d)
    for (int g = 1; g <= kToGoBuckets; ++g) {
      const auto r = static_cast<std::size_t>(RowOf(d, g));
      ToGoLabel[r].Caption = kToGo[g - 1];
      RunText[r] = std::to_string(plan.OffRunPercent.At(g, d));
      for (int k = 1; k <= 5; ++k) {
        const int f = plan.OffPlatoons[k].At(g, d);
        Oplat[r][static_cast<std::size_t>(k - 1)].ListIndex = f >= 1 && f <= 13 ? f - 1 : -1;
      }
    }
}

// Takes an optional sign, digits and at most one point, so "45.5%" gives 45.5 and "1.2.3" gives
// 1.2.
double OffenseSpreadsheetForm::LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t end = i;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool digits = false, point = false;
  while (end < text.size()) {
    const char c = text[end];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++end;
  }
  if (!digits) return 0;
  return std::stod(text.substr(i, end - i));
}

void OffenseSpreadsheetForm::SaveCommand_Click() {
  bool bad = false;
  // The whole sheet is checked before anything is stored. The unrounded value counts, so 100.4 is
  // refused although it would round to 100.
  for (const std::string& text : RunText) {
    const double v = LeadingNumber(text);
    if (v < 0 || v > 100) {
      const std::string m = "Invalid Run Percentage!";
      w_.services.Prompt->Tell(m, m);
      bad = true;
    }
  }
  if (bad) return;
  GamePlanRecord& plan = Plan();
  for (int d = 1; d <= kDowns; ++d)
    for (int g = 1; g <= kToGoBuckets; ++g) {
      const auto r = static_cast<std::size_t>(RowOf(d, g));
      // Halves go to the even neighbour.
      plan.OffRunPercent.At(g, d) = static_cast<int>(std::nearbyint(LeadingNumber(RunText[r])));
      for (int k = 1; k <= 5; ++k) {
        const int index = Oplat[r][static_cast<std::size_t>(k - 1)].ListIndex;
        // A list with no selection (-1) leaves the plan's stored formation alone.
        if (index >= 0 && index < 13) plan.OffPlatoons[k].At(g, d) = index + 1;
      }
    }
  Visible = false;
}

void OffenseSpreadsheetForm::CancelCommand_Click() {
  const std::string q = "Cancel Edits?";
  if (w_.services.Prompt->Ask(q, q, MsgButtons::YesNo, MsgIcon::Critical) == MsgYes) Visible = false;
}

}  // namespace tf
