#include "ui/analysis/TeamAnalysisWindows.h"

#include <QLabel>
#include <QPixmap>

#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

TeamRatingsAnalysisDialog::TeamRatingsAnalysisDialog(TeamRatingsAnalysisForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, TeamRatingsAnalysisForm::kBackColor,
                  parent) {
  Tabs(form.OffenseDefenseTab, form.OffenseDefenseTab.Captions, form.OffenseDefenseTab.Tab,
       [&form](int page) { form.OffenseDefenseTab_Click(page); });
  QWidget* offTabs = Tabs(form.OFFtab, form.OFFtab.Captions, form.OFFtab.Tab, [&form](int tab) { form.OFFtab_Click(tab); });
  QWidget* defTabs = Tabs(form.DEFtab, form.DEFtab.Captions, form.DEFtab.Tab, [&form](int tab) { form.DEFtab_Click(tab); });
  GridView* offGrid = Grid(form.OFFgrid, [&form](long, long col) { form.OffGrid_Click(col); });
  GridView* defGrid = Grid(form.DEFgrid, [&form](long, long col) { form.DefGrid_Click(col); });
  // The star lists run far past the grid's width.
  for (GridView* grid : {offGrid, defGrid}) grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Busy = &form.BusyPointer;
  AfterRefresh = [&form, offTabs, defTabs, offGrid, defGrid](const TwipScale&) {
    const bool offence = form.OffenseDefenseTab.Tab == 0;
    offTabs->setVisible(offence);
    offGrid->setVisible(offence);
    defTabs->setVisible(!offence);
    defGrid->setVisible(!offence);
  };
  Refresh();
}

MatchupAnalysisDialog::MatchupAnalysisDialog(MatchupAnalysisForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, Rgb(0, 64, 0), parent) {
  Frame(form.TeamFrame);
  Frame(form.ClockFrame);
  for (Control* label : {&form.Label9Caption, &form.Label9, &form.ClockCaption, &form.PlayClockLabel, &form.Note,
                         &form.OffenseLabel, &form.DefenseLabel, &form.CoverCaption, &form.ZoneCaption, &form.RunCaption})
    Label(*label);
  List(form.TempOplatList, [&form] { form.TempOplatList_Click(); });
  List(form.TempDplatList, [&form] { form.TempDplatList_Click(); });
  Grid(form.CoverGrid);
  Grid(form.ZoneGrid);
  Grid(form.RunGrid);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Refresh();
}

PlayDiagramsDialog::PlayDiagramsDialog(PlayDiagramsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, Rgb(0, 64, 0), parent) {
  auto* texture = new QLabel(this);
  texture->setScaledContents(true);
  Label(form.PlayNameLabel);
  Picture(form.PlayImage);
  Label(form.PlayDescription);
  Label(form.PlayNumberLabel);
  Button(form.Command2, [&form] { form.Command2_Click(); });
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Button(form.HiddenCancelCommand, [&form] { form.HiddenCancelCommand_Click(); });
  AfterRefresh = [this, texture, &form](const TwipScale&) {
    texture->setGeometry(rect());
    texture->lower();
    if (texture->pixmap().isNull() && !form.Picture.empty()) texture->setPixmap(QPixmap(QString::fromStdString(form.Picture)));
  };
  Refresh();
}

}  // namespace tf
