/*
 * Shows the leader boards as a picture of one form model: signals from the tabs, lists and buttons
 * go into the form, mostly through Run, and Refresh copies the form's positions, texts and
 * visibility back to the widgets. BoardFramePanel paints the leaders' pictures and labels straight
 * from the same form, and the grids lie on it as child widgets. While Refresh sets widgets,
 * refreshing_ keeps the signals this causes from reaching the form. The form must outlive the
 * dialog, and it holds a callback into the dialog until the destructor clears it.
 */
#include "ui/leaders/LeaderBoardsWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"
#include "ui/common/MultiListBinding.h"
#include "ui/common/TightCells.h"

namespace tf {

BoardFramePanel::BoardFramePanel(const LeaderBoardsForm& form, QWidget* parent) : QWidget(parent), form_(form) {}

// The slots have no widgets of their own, so what shows here is the form's state at the moment of
// painting. In each slot the picture comes first, the two labels over it and the outline last.
// Slots count from 1.
void BoardFramePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToColor(LeaderBoardsForm::kBackColor));
  const TwipScale scale;
  for (int slot = 1; slot <= LeaderBoardsForm::kPictureSlots; ++slot) {
    const Control& image = form_.GridLeaderImage[slot];
    if (image.Visible) PaintPicture(painter, scale.Rect(image), image);
    for (const SlotLabel* label : {&form_.LeaderLabel[slot], &form_.TeamLabel[slot]}) {
      if (!label->Visible) continue;
      const QRect r = scale.Rect(*label);
      // A label without a colour of its own gets a white ground instead of the panel's.
      painter.fillRect(r, ToColor(label->BackColor == kNoColor ? kWhite : label->BackColor));
      // Arial is asked for even when the form names Arial Narrow; the narrow look comes from the
      // condensed stretch below.
      QFont font = DesktopFont("Arial", label->FontSize, label->FontBold);
      const QString caption = ToQt(label->Caption);
      // The narrow face, and for a name still too wide for its picture a condensed face too,
      // kept inside the slot.
      if (label->FontName == "Arial Narrow" || QFontMetrics(font).horizontalAdvance(caption) > r.width())
        font.setStretch(QFont::Condensed);
      painter.setFont(font);
      painter.setPen(ToColor(label->ForeColor));
      // The saved state limits the clipping to this label; without the restore, the next label and
      // the outline would be cut to its rectangle.
      painter.save();
      painter.setClipRect(r);
      painter.drawText(r, Qt::AlignCenter, caption);
      painter.restore();
    }
    const Control& shape = form_.LeaderShape[slot];
    if (shape.Visible) {
      painter.setPen(QPen(ToColor(shape.ForeColor), 2));
      painter.setBrush(Qt::NoBrush);
      // Qt draws an outline's right and bottom lines one pixel past the rectangle, so a 60 by 80
      // shape is passed as 59 by 79.
      painter.drawRect(scale.Rect(shape).adjusted(0, 0, -1, -1));
    }
  }
}

LeaderBoardsDialog::LeaderBoardsDialog(LeaderBoardsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setObjectName(QStringLiteral("FbLeaders2023"));
  PaintBackground(this, LeaderBoardsForm::kBackColor);
  // Made before its siblings so that it lies beneath them: later children stack on top.
  tabBody_ = new QWidget(this);
  PaintBackground(tabBody_, Rgb(192, 192, 192));
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { background: #c0c0c0; color: black; padding: 2px 10px; }"
                                      "QTabBar::tab:selected { background: white; font-weight: bold; }"));
  // The first tab added becomes current and emits currentChanged; the signal is connected further
  // down, so the form does not take that for a click.
  for (const char* caption : LeaderBoardsForm::kTabCaptions) tabs_->addTab(QString::fromLatin1(caption));
  tabs_->setExpanding(true);
  frame_ = new BoardFramePanel(form_, this);
  frame_->setObjectName(QStringLiteral("LeaderFrame"));
  for (int n = 1; n <= LeaderBoardsForm::kDisplayGrids; ++n) {
    // The form counts its grids from 1 and the array from 0, so grid 1 is grids_[0].
    GridView* grid = grids_[static_cast<std::size_t>(n - 1)] = new GridView(frame_);
    grid->setObjectName(QStringLiteral("Grid%1").arg(n));
    grid->setItemDelegate(new TightCellDelegate(grid));
    connect(grid, &GridView::RowDoubleClicked, this, [this, n](int row) { Run([this, n, row] { form_.Grid_DblClick(n, row); }); });
  }
  noGames_ = new QLabel(frame_);
  mainLeader_ = new QLabel(frame_);
  pleaseWait_ = new QLabel(this);
  pleaseWait_->setAlignment(Qt::AlignCenter);
  pleaseWait_->setFrameShape(QFrame::Box);
  frame1_ = new QGroupBox(this);
  frame2_ = new QGroupBox(this);
  for (QLabel*& label : labels_) label = new QLabel(this);
  positions_ = new QListWidget(this);
  positions_->setObjectName(QStringLiteral("PositionList"));
  positions_->setSelectionMode(QAbstractItemView::MultiSelection);
  allPositions_ = new QPushButton(this);
  clearPositions_ = new QPushButton(this);
  statLine_ = new QComboBox(this);
  statLine_->setObjectName(QStringLiteral("LeaderZlist"));
  conference_ = new QComboBox(this);
  conference_->setObjectName(QStringLiteral("ConferenceList"));
  reportTabs_ = new QListWidget(this);
  reportTabs_->setObjectName(QStringLiteral("CustomReportList"));
  reportTabs_->setSelectionMode(QAbstractItemView::MultiSelection);
  selectAll_ = new QPushButton(this);
  clearChoices_ = new QPushButton(this);
  top_ = new QComboBox(this);
  secondary_ = new QComboBox(this);
  view_ = new QPushButton(this);
  view_->setObjectName(QStringLiteral("VIEWCommand"));
  exit_ = new QPushButton(this);
  exit_->setObjectName(QStringLiteral("Command2"));

  // Refresh also switches the tab, which emits the same signal; only a change made by the person
  // may reach the form.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.SSTab1_Click(tab); });
  });
  // The click is a plain function rather than a member pointer: GCC's optimiser reads a member
  // pointer captured twice over as possibly uninitialised.
  const auto combo = [this](QComboBox* box, ListControl& list, void (*click)(LeaderBoardsForm&)) {
    // The list is captured by reference and belongs to the form. Its ListIndex is set before the
    // click function runs, so the handler finds the new choice in place.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, &list, click](int row) {
      Run([this, &list, click, row] {
        list.ListIndex = row;
        click(form_);
      });
    });
  };
  combo(statLine_, form_.LeaderZlist, [](LeaderBoardsForm& f) { f.LeaderZlist_Click(); });
  combo(conference_, form_.ConferenceList, [](LeaderBoardsForm& f) { f.ConferenceList_Click(); });
  combo(top_, form_.PrimaryList, [](LeaderBoardsForm& f) { f.PrimaryList_Click(); });
  combo(secondary_, form_.SecondaryList, [](LeaderBoardsForm& f) { f.SecondaryList_Click(); });
  connect(positions_, &QListWidget::itemSelectionChanged, this, [this] {
    if (refreshing_) return;
    Run([this] {
      // The whole selection is read again, not just the changed row, before the handler runs.
      ReadMultiList(positions_, form_.PositionList);
      form_.PositionList_Click();
    });
  });
  connect(reportTabs_, &QListWidget::itemSelectionChanged, this, [this] {
    // These choices are only noted in the form; no handler runs and nothing is redrawn.
    if (!refreshing_) ReadMultiList(reportTabs_, form_.CustomReportList);
  });
  connect(allPositions_, &QPushButton::clicked, this, [this] { Run([this] { form_.PosCommand_Click(0); }); });
  connect(clearPositions_, &QPushButton::clicked, this, [this] { Run([this] { form_.PosCommand_Click(1); }); });
  connect(selectAll_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  connect(clearChoices_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command5_Click(); }); });
  connect(view_, &QPushButton::clicked, this, [this] { Run([this] { form_.VIEWCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  move(static_cast<int>(form_.Left / kTwipsPerPixel), static_cast<int>(form_.Top / kTwipsPerPixel));
  // The "Building report.." frame shows while the report is built, before the event returns.
  form_.PaintNow = [this] {
    Refresh();
    repaint();
  };
  Refresh();
}

// The callback holds this dialog's address, so a form used after the dialog is gone must not still
// have it.
LeaderBoardsDialog::~LeaderBoardsDialog() { form_.PaintNow = nullptr; }

void LeaderBoardsDialog::reject() {
  // The form is unloaded before the dialog closes, for Esc and the title bar's close alike.
  form_.Form_Unload();
  QDialog::reject();
}

void LeaderBoardsDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  const Control& tab = form_.SSTab1;
  // The form has one rectangle for the tabs and their page; it is split at TabHeight. With Top
  // 100, Height 5000 and TabHeight 400, the strip covers 100 to 500 and the body takes the 4600
  // below.
  tabs_->setGeometry(scale.Rect({.Left = tab.Left, .Top = tab.Top, .Width = tab.Width, .Height = form_.TabHeight}));
  tabBody_->setGeometry(scale.Rect(
      {.Left = tab.Left, .Top = tab.Top + form_.TabHeight, .Width = tab.Width, .Height = tab.Height - form_.TabHeight}));
  if (tabs_->currentIndex() != form_.Tab) tabs_->setCurrentIndex(form_.Tab);
  frame_->setGeometry(scale.Rect(form_.LeaderFrame));
  frame_->setVisible(form_.LeaderFrame.Visible);
  for (int n = 1; n <= LeaderBoardsForm::kDisplayGrids; ++n) {
    // A copy, so that the scroll bar is switched on for display without changing the form's own
    // grid.
    GridControl shown = form_.Grid[n];
    shown.VerticalScrollBar = true;
    Grid(n)->Show(shown);
  }
  ApplyLabel(noGames_, form_.NoGamesPlayedLabel, scale);
  ApplyLabel(mainLeader_, form_.MainLeaderLabel, scale);
  ApplyLabel(pleaseWait_, form_.PleaseWaitFrame.Visible ? form_.BuildingReportLabel : form_.PleaseWaitFrame, scale);
  // Text comes from the inner label while the frame is up, but place and visibility are the
  // frame's in either case.
  pleaseWait_->setGeometry(scale.Rect(form_.PleaseWaitFrame));
  pleaseWait_->setVisible(form_.PleaseWaitFrame.Visible);
  ApplyFrame(frame1_, form_.Frame1, scale);
  ApplyFrame(frame2_, form_.Frame2, scale);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    ApplyLabel(labels_[i], form_.Label1[static_cast<int>(i)], scale);
    labels_[i]->raise();
  }
  ApplyMultiList(positions_, form_.PositionList, scale);
  ApplyButton(allPositions_, form_.PosCommand[0], scale);
  ApplyButton(clearPositions_, form_.PosCommand[1], scale);
  ApplyCombo(statLine_, form_.LeaderZlist, scale);
  ApplyCombo(conference_, form_.ConferenceList, scale);
  ApplyMultiList(reportTabs_, form_.CustomReportList, scale);
  ApplyButton(selectAll_, form_.Command4, scale);
  ApplyButton(clearChoices_, form_.Command5, scale);
  ApplyCombo(top_, form_.PrimaryList, scale);
  ApplyCombo(secondary_, form_.SecondaryList, scale);
  ApplyButton(view_, form_.VIEWCommand, scale);
  ApplyButton(exit_, form_.Command2, scale);
  // The controls are siblings of the group boxes and labels, so they are lifted above them here;
  // the waiting notice is raised last to cover them all.
  for (QWidget* w : std::initializer_list<QWidget*>{positions_, allPositions_, clearPositions_, statLine_, conference_,
                                                    reportTabs_, selectAll_, clearChoices_, top_, secondary_, view_})
    w->raise();
  pleaseWait_->raise();
  // The panel reads the form only when it paints, so it has to be told that the form may have
  // changed.
  frame_->update();
  refreshing_ = false;
  // Closing comes last, with the flag already cleared: a handler ends the dialog by turning the
  // form's Visible off.
  if (!form_.Visible) accept();
}

}  // namespace tf
