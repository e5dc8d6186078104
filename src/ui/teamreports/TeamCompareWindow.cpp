/*
 * The comparison window builds its widgets once and then lets Refresh copy the model's state onto
 * them as often as needed. User actions travel the other way: a slot stores the new value in the
 * form where there is one, then calls the form's handler, mostly through Run. Signals that Qt also
 * raises for changes made by code are held back by refreshing_. The window closes when Refresh
 * finds that the form is no longer visible.
 */
#include "ui/teamreports/TeamCompareWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"
#include "ui/common/MultiListBinding.h"

namespace tf {

TeamCompareDialog::TeamCompareDialog(TeamCompareForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setObjectName(QStringLiteral("TEAMCOMPAREFORM"));
  PaintBackground(this, Rgb(0, 64, 0));
  // The frames are created first, so they lie beneath the sibling widgets that follow; Refresh
  // raises the others again but never the frames.
  for (QGroupBox*& frame : frames_) frame = new QGroupBox(this);
  const char* gridNames[] = {"OffGrid", "DefGrid", "SpeGrid"};
  for (int n = 0; n < 3; ++n) {
    GridView* grid = grids_[static_cast<std::size_t>(n)] = new GridView(this);
    grid->setObjectName(QString::fromLatin1(gridNames[n]));
    leagueLines_[static_cast<std::size_t>(n)] = new GridView(this);
    connect(grid, &QTableView::clicked, this, [this, n](const QModelIndex& index) {
      // A click on the heading row is passed on as row 1, so rows 0 and 1 both reach the handler
      // as 1, while row 5 stays 5. The column is passed unchanged.
      const long row = index.row() == 0 ? 1 : index.row();
      const long col = index.column();
      Run([this, n, row, col] {
        if (n == 0) form_.OffGrid_Click(row, col);
        else if (n == 1) form_.DefGrid_Click(row, col);
        else form_.SpeGrid_Click(row, col);
      });
    });
  }
  auto* group = new QButtonGroup(this);
  for (int n = 0; n < 3; ++n) {
    QRadioButton* option = options_[static_cast<std::size_t>(n)] = new QRadioButton(this);
    group->addButton(option);
    // The clicked signal comes from the user and not from setChecked, so Refresh can set the
    // buttons without calling the form's handlers and no guard is needed here.
    connect(option, &QRadioButton::clicked, this, [this, n] {
      Run([this, n] {
        // The three flags are rewritten together before the handler runs, so it sees exactly one
        // option checked. A click on the second button gives false, true, false.
        form_.Option1.Checked = n == 0;
        form_.Option2.Checked = n == 1;
        form_.Option3.Checked = n == 2;
        if (n == 0) form_.Option1_Click();
        else if (n == 1) form_.Option2_Click();
        else form_.Option3_Click();
      });
    });
  }
  mainCount_ = new QLineEdit(this);
  secondaryCount_ = new QLineEdit(this);
  // The textEdited signal is not raised by setText, so Refresh cannot loop back through here. The
  // text must be stored before the change handler, which takes no argument.
  connect(mainCount_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.MAINTEXT.Text = FromQt(text);
    form_.MAINTEXT_Change();
  });
  connect(secondaryCount_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.OPTIONTEXT.Text = FromQt(text);
    form_.OPTIONTEXT_Change();
  });
  for (QLabel*& label : countLabels_) label = new QLabel(this);
  view_ = new QPushButton(this);
  view_->setObjectName(QStringLiteral("VIEWCommand"));
  divisions_ = new QListWidget(this);
  divisions_->setObjectName(QStringLiteral("DivisionList"));
  // The itemChanged signal is also raised when code fills or ticks the list, hence the guard;
  // without it Refresh would read a half-filled list back into the model.
  connect(divisions_, &QListWidget::itemChanged, this, [this] {
    if (refreshing_) return;
    Run([this] {
      // The ticks on screen are copied into the model first, because the handler receives no item
      // or row and has just the model to go by.
      ReadMultiList(divisions_, form_.DivisionList, true);
      form_.DivisionList_MouseUp();
    });
  });
  selectAll_ = new QPushButton(this);
  clearAll_ = new QPushButton(this);
  exit_ = new QPushButton(this);
  exit_->setObjectName(QStringLiteral("Command3"));
  playoffs_ = new QLabel(this);
  chart_ = new QLabel(this);
  for (QLabel*& label : listLabels_) label = new QLabel(this);
  for (QListWidget*& list : lists_) list = new QListWidget(this);
  connect(view_, &QPushButton::clicked, this, [this] { Run([this] { form_.VIEWCommand_Click(); }); });
  connect(selectAll_, &QPushButton::clicked, this, [this] { Run([this] { form_.SelectAllDivisionsCommand_Click(); }); });
  connect(clearAll_, &QPushButton::clicked, this, [this] { Run([this] { form_.ClearAllDivisionsCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command3_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  // The first Refresh comes last because it dereferences the widgets created above.
  Refresh();
}

void TeamCompareDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  // The position in this list decides which of the six frame widgets shows which model frame, so
  // the order must stay fixed between calls.
  const Control* frames[] = {&form_.Frame3, &form_.Frame4, &form_.Frame5, &form_.DivisionFrame, &form_.Frame2, &form_.Frame1};
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    ApplyFrame(frames_[i], *frames[i], scale);
    // White caption text is needed on the dark green background painted by the constructor.
    QPalette p = frames_[i]->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    frames_[i]->setPalette(p);
  }
  const GridControl* grids[] = {&form_.OffGrid, &form_.DefGrid, &form_.SpeGrid};
  const GridControl* lines[] = {&form_.OffHeaderGrid, &form_.DefHeaderGrid, &form_.SpeHeaderGrid};
  const QFont mono = DesktopFont("Arial", 8);
  for (std::size_t i = 0; i < 3; ++i) {
    grids_[i]->Show(*grids[i]);
    grids_[i]->setFont(mono);
    // Raising lifts the grid above the frames, which are its siblings; the league line is raised
    // after it and so wins where they overlap.
    grids_[i]->raise();
    leagueLines_[i]->Show(*lines[i]);
    leagueLines_[i]->setFont(mono);
    leagueLines_[i]->raise();
  }
  const CheckControl* options[] = {&form_.Option1, &form_.Option2, &form_.Option3};
  for (std::size_t i = 0; i < 3; ++i) {
    ApplyCheck(options_[i], *options[i], options[i]->Checked, scale);
    QPalette p = options_[i]->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    options_[i]->setPalette(p);
    options_[i]->raise();
  }
  for (auto [edit, c] : {std::pair{mainCount_, &form_.MAINTEXT}, std::pair{secondaryCount_, &form_.OPTIONTEXT}}) {
    ApplyControl(edit, *c, scale);
    // Setting a text moves the cursor to the end, so an unchanged text is left alone and a user
    // typing in the middle keeps his place.
    if (edit->text() != ToQt(c->Text)) edit->setText(ToQt(c->Text));
    edit->raise();
  }
  ApplyLabel(countLabels_[0], form_.Label5, scale);
  ApplyLabel(countLabels_[1], form_.Label6, scale);
  ApplyButton(view_, form_.VIEWCommand, scale);
  ApplyMultiList(divisions_, form_.DivisionList, scale, true);
  ApplyButton(selectAll_, form_.SelectAllDivisionsCommand, scale);
  ApplyButton(clearAll_, form_.ClearAllDivisionsCommand, scale);
  ApplyButton(exit_, form_.Command3, scale);
  ApplyLabel(playoffs_, form_.PlayoffModuleLabel, scale);
  ApplyLabel(chart_, form_.CHARTLABEL, scale);
  ApplyLabel(listLabels_[0], form_.OffLabel, scale);
  ApplyLabel(listLabels_[1], form_.DefLabel, scale);
  ApplyList(lists_[0], form_.OFFList, scale);
  ApplyList(lists_[1], form_.DEFList, scale);
  // The lists and the labels above them share one fixed-pitch font, so text padded with blanks
  // keeps the same columns in both.
  const QFont fixed = DesktopFont("Courier New", 8);
  for (QListWidget* list : lists_) list->setFont(fixed);
  for (QLabel* label : listLabels_) label->setFont(fixed);
  for (QWidget* w : std::initializer_list<QWidget*>{countLabels_[0], countLabels_[1], view_, divisions_, selectAll_, clearAll_,
                                                    exit_, playoffs_, chart_, listLabels_[0], listLabels_[1], lists_[0],
                                                    lists_[1]})
    w->raise();
  refreshing_ = false;
  // The form ends the dialog by clearing Visible, and accept() then hides it. This is tested after
  // refreshing_ is reset, so the flag is not left set on a closed dialog.
  if (!form_.Visible) accept();
}

}  // namespace tf
