/*
 * Lays out a small window whose Ok stores two texts in w.report, where printing and the HTML page
 * read them and skip an empty one.
 */
#include "reports/ReportHeader.h"

#include "support/Numbers.h"
#include "reports/ControlPlacement.h"

namespace tf {

ReportHeaderForm::ReportHeaderForm(World& w) : w_(w) {
  PlaceControl(HeaderLabel, "Report Header", 240, 240, 1500, 300);
  PlaceControl(HeaderText, "", 1800, 200, 5100, 360);
  PlaceControl(FooterLabel, "Report Footer", 240, 840, 1500, 300);
  PlaceControl(FooterText, "", 1800, 800, 5100, 360);
  PlaceControl(OkCommand, "&Ok", 3600, 1500, 1500, 420);
  PlaceControl(CancelCommand, "&Cancel", 5400, 1500, 1500, 420);
}

// Empties only the boxes; texts kept by an earlier Ok stay in w.report until Ok or Cancel replaces
// them.
void ReportHeaderForm::Form_Activate() {
  Visible = true;
  HeaderText.Caption.clear();
  FooterText.Caption.clear();
}

void ReportHeaderForm::OkCommand_Click() {
  w_.report.ReportHeaderText = RTrim(HeaderText.Caption);
  w_.report.ReportFooterText = RTrim(FooterText.Caption);
  Visible = false;
}

void ReportHeaderForm::CancelCommand_Click() {
  w_.report.ReportHeaderText.clear();
  w_.report.ReportFooterText.clear();
  Visible = false;
}

}  // namespace tf
