/*
 * Builds the draft's dialogs from their form models. Each constructor hands the model's controls
 * to the binding helpers, ties user events to the model's methods and ends with Refresh, so that
 * the widgets take their first state once they all exist. DraftBoundDialog adds text boxes, scroll
 * bars and a menu bar: it repaints them in ApplyControls, hooked into AfterRefresh, and then runs
 * a window's own AfterControls. The lambdas and bindings keep references into the form, so a form
 * has to outlive its dialog.
 */
#include "ui/draft/DraftRoomWindows.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/QtText.h"
#include "ui/common/GridView.h"

namespace tf {

// ---- The shared skin -------------------------------------------------------------------------

DraftBoundDialog::DraftBoundDialog(Prompter& prompter, const std::string& caption, const double& width,
                                   const double& height, const bool& visible, long background, QWidget* parent)
    : BoundDialog(prompter, caption, width, height, visible, background, parent) {
  // AfterRefresh is taken here. A derived window that assigned it would stop its text boxes,
  // scroll bars and menu bar from being repainted, so its own repaint work goes into
  // AfterControls.
  AfterRefresh = [this](const TwipScale& scale) { ApplyControls(scale); };
}

// Both the lambda and texts_ keep the address of `c`, so the control must stay where it is for as
// long as the dialog lives.
QLineEdit* DraftBoundDialog::TextBox(Control& c, std::function<void()> changed) {
  auto* edit = new QLineEdit(this);
  connect(edit, &QLineEdit::textEdited, this, [this, &c, changed](const QString& text) {
    if (Refreshing()) return;
    // The caption is stored first, so `changed` finds the new text in the model. Without a
    // `changed` the text is only stored and Run is not called.
    c.Caption = FromQt(text);
    if (changed) Run(changed);
  });
  texts_.emplace_back(edit, &c);
  return edit;
}

// `value` is kept by address and read again at each repaint, so it must be a lasting variable of
// the model and not a temporary. `min` and `max` are copied once; a later change of the model's
// range does not reach the bar.
QScrollBar* DraftBoundDialog::ScrollBar(const Control& c, const int& value, int min, int max,
                                        std::function<void(int)> changed) {
  auto* bar = new QScrollBar(Qt::Horizontal, this);
  // The range is set before the connect below. With a minimum of 1 the bar moves from 0 to 1 here,
  // and that signal must not reach the model as if the user had moved it.
  bar->setRange(min, max);
  bar->setPageStep(1);
  connect(bar, &QScrollBar::valueChanged, this, [this, changed](int v) {
    // valueChanged comes from setValue in ApplyControls as well as from the user. Without this
    // test a repaint could run the model's handler.
    if (Refreshing()) return;
    Run([changed, v] { changed(v); });
  });
  bars_.push_back({bar, &c, &value});
  return bar;
}

// Captions and enabled states are read once, while the menus are built; ApplyControls later moves
// the bar but does not look at the items again.
void DraftBoundDialog::Menus(const std::vector<MenuItem>& menus, std::function<void(const std::string&)> click) {
  menuBar_ = new QMenuBar(this);
  // The menu bar in the desktop's own light colours over the window's dark green.
  menuBar_->setStyleSheet(QStringLiteral("QMenuBar { background-color: rgb(240, 240, 240); color: black; }"));
  for (const MenuItem& top : menus) {
    QMenu* menu = menuBar_->addMenu(ToQt(top.Caption));
    for (const MenuItem& item : top.Items) {
      QAction* action = menu->addAction(ToQt(item.Caption));
      action->setObjectName(QString::fromStdString(item.Name));
      action->setEnabled(item.Usable());
      // The name is copied into the lambda, so a click does not depend on the item in `menus`
      // still being there.
      const std::string name = item.Name;
      connect(action, &QAction::triggered, this, [this, click, name] { Run([click, name] { click(name); }); });
    }
  }
}

// Runs after the base's own refresh and copies the model onto the widgets, never the other way.
void DraftBoundDialog::ApplyControls(const TwipScale& scale) {
  for (auto& [edit, c] : texts_) {
    ApplyControl(edit, *c, scale);
    const QString text = ToQt(c->Caption);
    // setText puts the caret at the end even for equal text. After an "i" is typed into "Smth" the
    // caption is already "Smith", so the box is left alone and the caret stays behind the "i".
    if (edit->text() != text) edit->setText(text);
  }
  for (const Bar& b : bars_) {
    ApplyControl(b.Widget, *b.C, scale);
    // The bar limits what it is given to its range: with 0 to 10 and a model value of 12 it shows
    // 10.
    if (b.Widget->value() != *b.Value) b.Widget->setValue(*b.Value);
  }
  if (menuBar_ != nullptr) {
    // The bar is placed by hand, so its width is taken from the window again at each repaint.
    // Raising it keeps it above widgets that reach into the top strip.
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    menuBar_->raise();
  }
  if (AfterControls) AfterControls(scale);
}

// ---- The draft window ------------------------------------------------------------------------

DraftDialog::DraftDialog(DraftForm& form, Prompter& prompter, QWidget* parent)
    : DraftBoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, form.BackColor, parent),
      form_(form) {
  Frame(form.Frame4);
  Frame(form.PlayerFrame);
  Frame(form.Frame1);
  Frame(form.Frame2);
  Frame(form.Frame3);
  for (const Control* label : {&form.SearchLabel, &form.CollegeLabel, &form.OriginalTeamLabel, &form.YearsLabel,
                               &form.DashLabel, &form.PlayersLabel, &form.SortLabel, &form.PositionLabel,
                               &form.TeamLabel, &form.PickLabel, &form.Label8, &form.Label7, &form.AvailableLabel})
    Label(*label);
  // The five boxes share one handler, which runs at each typed change. It gets no argument, so it
  // relies on TextBox having stored the caption first.
  for (Control* text : {&form.SearchText, &form.CollegeText, &form.OriginalTeamText, &form.FirstYearText,
                        &form.LastYearText})
    TextBox(*text, [&form] { form.FilterText_Change(); });
  Check(form.ComboSearchCheck);
  Button(form.ClearCommand, [&form] { form.ClearCommand_Click(); });
  // ListIndex is read when the lambda runs, not when it is bound, so the list binding has to store
  // the new choice before it calls back.
  Combo(form.DraftOptionList, [&form] { form.DraftOptionList_Click(form.DraftOptionList.ListIndex); });
  Combo(form.SortList, [&form] { form.SortList_Click(form.SortList.ListIndex); });
  Button(form.Command6, [&form] { form.Command6_Click(); });
  Button(form.Command7, [&form] { form.Command7_Click(); });
  Button(form.Command8, [&form] { form.Command8_Click(); });
  Button(form.CsvCommand, [&form] { form.CsvCommand_Click(); });
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Button(form.DraftCommand, [&form] { form.DraftCommand_Click(); });
  Button(form.Command4, [&form] { form.Command4_Click(); });
  // The options are bound from index 1, so element 0 of the array gets no button here. `i` is
  // captured by value because the loop is long over when a click comes.
  for (int i = 1; i <= 2; ++i)
    Option(form.DraftOption[static_cast<std::size_t>(i)], [&form, i] { form.DraftOption_Click(i); });
  for (int i = 1; i <= 3; ++i)
    Option(form.PauseOption[static_cast<std::size_t>(i)], [&form, i] { form.PauseOption_Click(i); });
  Button(form.Command2, [&form] { form.Command2_Click(); });
  Button(form.Command3, [&form] { form.Command3_Click(); });
  Button(form.Command5, [&form] { form.Command5_Click(); });
  Button(form.ContinueCommand, [&form] { form.ContinueCommand_Click(); });
  Button(form.DeletePartialCommand, [&form] { form.DeletePartialCommand_Click(); });
  Combo(form.TeamList, [&form] { form.TeamList_Click(form.TeamList.ListIndex); });
  Combo(form.ViewDraftPicksList, [&form] { form.ViewDraftPicksList_Click(form.ViewDraftPicksList.ListIndex); });
  Check(form.OpeningCheck, [&form] { form.OpeningCheck_Click(); });
  grid_ = Grid(form.Grid);
  grid_->setObjectName(QStringLiteral("Grid"));
  // Any button pressed on a row selects its agent; the right button offers his deletion.
  connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& index) {
    // The pressed signal carries only the index, so the mouse button is read from the application
    // at once, before Run hands control to the model.
    const bool right = (QApplication::mouseButtons() & Qt::RightButton) != 0;
    Run([this, index, right] { form_.Grid_MouseDown(index.row(), right); });
  });
  // The row is dropped because the first press of a double click has already given it to
  // Grid_MouseDown.
  connect(grid_, &GridView::RowDoubleClicked, this, [this](int) { Run([this] { form_.Grid_DblClick(); }); });
  // Items are told apart by name, and a name not listed here does nothing. The draft order and
  // general managers items run the same handlers as the Command2 and Command3 buttons.
  Menus(form.Menus, [&form](const std::string& name) {
    if (name == "SetDraftEligibilityMenu") form.SetDraftEligibilityMenu_Click();
    if (name == "DraftOrderMenu") form.Command2_Click();
    if (name == "GeneralManagersMenu") form.Command3_Click();
    if (name == "DeletePartialPlayersMenu") form.DeletePartialRoutine();
  });
  BindPointer(form.Hourglass);
  CloseBox = [&form] { form.Command1_Click(); };
  // The rows are fixed-width text aligned with blanks: a fixed-pitch face shows them as columns.
  AfterControls = [this](const TwipScale& scale) {
    // Where this face is not installed, the Monospace hint below asks Qt for another fixed-pitch
    // one, which the column alignment needs.
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    // The size follows the scale, so it is worked out at each repaint: a FontSize of 10 at a
    // scale.Y of 0.1 gives 10 * 0.1 * 15 * 0.9 = 13.5 points.
    mono.setPointSizeF(form_.Grid.FontSize * scale.Y * 15 * 0.9);
    grid_->setFont(mono);
    // The list runs longer than the grid: it scrolls.
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  };
  // Comes last because the repaint runs AfterControls, which uses grid_.
  Refresh();
}

// ---- The draft order -------------------------------------------------------------------------

DraftOrderDialog::DraftOrderDialog(DraftOrderForm& form, Prompter& prompter, QWidget* parent)
    : DraftBoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, form.BackColor, parent) {
  Label(form.Label1);
  Label(form.Label2);
  Label(form.Label3);
  Combo(form.TeamList, [&form] { form.TeamList_Click(form.TeamList.ListIndex); });
  Combo(form.RoundsList, [&form] { form.RoundsList_Click(form.RoundsList.ListIndex); });
  Frame(form.DraftStyleFrame);
  for (int i = 1; i <= 2; ++i)
    Option(form.DraftStyle[static_cast<std::size_t>(i)], [&form, i] { form.DraftStyle_Click(i); });
  // The pointer is captured by value in AfterControls below, so the window needs no member for its
  // grid.
  GridView* grid = Grid(form.Grid, [&form](long row, long col) { form.Grid_Click(row, col); });
  // Picks by rounds run past the grid both ways: it scrolls.
  AfterControls = [grid](const TwipScale&) {
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  };
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Menus(form.Menus, [&form](const std::string& name) {
    if (name == "ClearDraftOrder") form.ClearDraftOrder_Click();
    if (name == "SetRandomDraftOrder") form.SetRandomDraftOrder_Click();
  });
  CloseBox = [&form] { form.Command1_Click(); };
  Refresh();
}

// ---- The general managers and the eligibility --------------------------------------------------

GeneralManagersDialog::GeneralManagersDialog(GeneralManagersForm& form, Prompter& prompter, QWidget* parent)
    : DraftBoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, form.BackColor, parent) {
  Frame(form.Frame1);
  List(form.TeamList, [&form] { form.TeamList_Click(form.TeamList.ListIndex); });
  Label(form.TeamLabel);
  Frame(form.GMFrame);
  for (int i = 1; i <= 2; ++i)
    Option(form.GMOption[static_cast<std::size_t>(i)], [&form, i] { form.GMOption_Click(i); });
  Frame(form.PriorityFrame);
  // The priority rows count from 0, unlike the options above, which count from 1.
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Label(form.PriorityLabel[i]);
    Label(form.PriorityCountLabel[i]);
    // This must stay a reference. ScrollBar keeps the address of bar.Value, and a local copy would
    // be gone after this pass of the loop.
    const DraftScrollBar& bar = form.PriorityScroll[i];
    // Moving the third bar to 5 calls PriorityScroll_Change(2, 5). ScrollBar does not write Value
    // itself: unless the model stores the 5, the next repaint puts the bar back.
    ScrollBar(bar, bar.Value, bar.Min, bar.Max, [&form, k](int v) { form.PriorityScroll_Change(k, v); });
  }
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Menus(form.Menus, [&form](const std::string& name) {
    if (name == "AllHumanGeneralManagers") form.AllHumanGeneralManagers_Click();
    if (name == "AllComputerGeneralManagers") form.AllComputerGeneralManagers_Click();
  });
  Refresh();
}

DraftEligibilityDialog::DraftEligibilityDialog(DraftEligibilityForm& form, Prompter& prompter, QWidget* parent)
    : DraftBoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, form.BackColor, parent) {
  Frame(form.Frame1);
  for (const Control* label : {&form.MinLabel, &form.MaxLabel, &form.YearLabel, &form.AgeLabel}) Label(*label);
  // With no `changed` handler, typing only fills the captions; no model method runs until Command1
  // is pressed.
  for (Control* text : {&form.YearMinText, &form.YearMaxText, &form.AgeMinText, &form.AgeMaxText}) TextBox(*text);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Refresh();
}

// ---- League modelling ---------------------------------------------------------------------

LeagueModelDialog::LeagueModelDialog(LeagueModelForm& form, Prompter& prompter, QWidget* parent)
    : DraftBoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, form.BackColor, parent) {
  Frame(form.Frame1);
  Frame(form.Frame2);
  Frame(form.Frame3);
  Combo(form.OldDrive);
  Folders(form.OldDir, form.OldDirBox);
  TextBox(form.OldText);
  Combo(form.FromDrive, [&form] { form.FromDrive_Change(); });
  Folders(form.FromDir, form.FromDirBox);
  TextBox(form.SourceText);
  Combo(form.NewDrive, [&form] { form.NewDrive_Change(); });
  Folders(form.NewDir, form.NewDirBox);
  Label(form.NewText1);
  // Only this second part can be typed in; NewText1 is shown as a label.
  TextBox(form.NewText2);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Button(form.CancelCommand, [&form] { form.CancelCommand_Click(); });
  Label(form.Label1);
  BindPointer(form.Hourglass);
  Refresh();
}

}  // namespace tf
