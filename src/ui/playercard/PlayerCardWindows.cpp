/*
 * Draws the player card and its companion windows from their form models. A constructor creates
 * the widgets and pairs them with model controls; Refresh then copies places, fonts, texts and
 * states from the model to the widgets. User events go the other way, mostly as a model procedure
 * handed to Run, while the default ratings window writes its typed values straight into its model.
 * The widgets keep no state of their own that Refresh would respect, so a lasting change belongs
 * in the model. The pairs hold plain pointers, so the forms must outlive their dialogs and keep
 * their controls in place.
 */
#include "ui/playercard/PlayerCardWindows.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {
namespace {

const TwipScale kPixels{};  // the windows' scale equals their size: 15 twips a pixel
constexpr long kCardBackground = Rgb(212, 208, 200);

// Makes only the strip of tabs, with no page widgets behind it: the dialogs decide themselves what
// each tab shows. Captions are read once, here, so a caption changed in the model later does not
// reach the bar.
QTabBar* MakeTabBar(const CardTabs& tabs, QWidget* parent) {
  auto* bar = new QTabBar(parent);
  for (const std::string& caption : tabs.Captions) bar->addTab(ToQt(caption));
  bar->setExpanding(false);
  bar->setDrawBase(true);
  bar->setUsesScrollButtons(false);
  return bar;
}

// Places a tab bar on its control's top edge, the height of its strip, with the page chosen.
void ApplyTabBar(QTabBar* bar, const CardTabs& tabs) {
  QRect r = kPixels.Rect(tabs);
  // The strip has the model's tab height but at least 18 pixels: 345 twips give 23, while 240
  // would give 16 and are raised to 18.
  r.setHeight(std::max(18, static_cast<int>(tabs.TabHeight / kTwipsPerPixel)));
  bar->setGeometry(r);
  bar->setFont(ControlFont(tabs));
  bar->setVisible(tabs.Visible);
  // Matching the bar to the model is not a user's choice, so the change signal is held back until
  // the function ends.
  const QSignalBlocker quiet(bar);
  if (bar->currentIndex() != tabs.Tab) bar->setCurrentIndex(tabs.Tab);
}

// A card grid's cell: its text two pixels from the cell's edge and cut at the edge, never
// shortened with an ellipsis (the card's columns are sized for the figures, and the long
// dashes of a rating that does not apply fill their cell).
class CardCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The work is split in two: the style draws the cell with its text removed, which leaves
  // background, selection and focus as usual, and the text is then drawn here. The text must be
  // copied before it is cleared. A foreground colour given by the item still counts, because
  // initStyleOption puts it in the palette's Text role.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* view = cell.widget;
    (view != nullptr ? view->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(QPalette::Text));
    // A cell 60 pixels wide starting at x 100 gives a text area 57 wide starting at 102.
    const QRect area = cell.rect.adjusted(2, 0, -1, 0);
    // The painter is shared by the view's cells, so the clip, font and pen set here have to be
    // undone by restore() or they would carry over to the next cell.
    painter->setClipRect(area);
    painter->drawText(area, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, text);
    painter->restore();
  }
};

// A grid in its face (the grid skin takes Arial).
void ShowGrid(GridView* view, const CardGrid& grid) {
  // Show comes first because it sets the skin's own font, which the next line replaces. A size of
  // zero or less falls back to 8.25 points.
  view->Show(grid);
  view->setFont(DesktopFont(grid.FontName, grid.FontSize > 0 ? grid.FontSize : 8.25, grid.FontBold));
}

// Shows a picture stretched to the control's place or, when the model names no picture, the
// caption as white bold text on a dark ground. ApplyControl has to run first, since the scaling
// uses the label's size. The aspect ratio is not kept: a square picture in a label twice as wide
// as high comes out twice as wide.
void ShowPicture(QLabel* label, const Control& c) {
  ApplyControl(label, c, kPixels);
  label->setAlignment(Qt::AlignCenter);
  if (!c.Picture.empty()) {
    const QPixmap picture(ToQt(c.Picture));
    label->setText(QString());
    label->setPixmap(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return;
  }
  label->setPixmap(QPixmap());
  label->setText(ToQt(c.Caption));
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(40, 40, 40));
  p.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(p);
  // With no caption either, the dark ground is left off and the label stays see-through.
  label->setAutoFillBackground(!c.Caption.empty());
  QFont font = label->font();
  font.setBold(true);
  // Twips divided by 20 are points, and a quarter of the height is used: 1440 twips are 72 points
  // and give 18-point text, while 600 would give 7.5 and are raised to 8.
  font.setPointSizeF(std::max(8.0, c.Height / 20 / 4));
  label->setFont(font);
}

}  // namespace

// ---- the player card ------------------------------------------------------------------------------

PlayerCardDialog::PlayerCardDialog(PlayerCardForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  PlayerCardForm& f = form_;
  // The header.
  photo_ = new ClickLabel(this);
  connect(photo_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.PlayerImage_Click(); }); });
  name_ = AddLabel(this, f.NAMELABEL);
  // Slot 0 of the array stays unused so that the indexes 1 and 2 are the same as in the model's
  // LogoImage.
  for (int k = 1; k <= 2; ++k) logos_[static_cast<std::size_t>(k)] = new QLabel(this);
  for (Control* c : {&f.CITYLabel, &f.SpecialLabel, &f.ContractLabel, &f.OriginalDraftLabel, &f.PlayerNicknameLabel,
                     &f.CollegeLabel, &f.InjuryLabel, &f.UsageRemovalLabel, &f.LastGameMessageLabel,
                     &f.PlayoffModuleLabel, &f.AGELabel, &f.HeightWeightLabel, &f.SALARYLabel})
    AddLabel(this, *c);
  year_ = new ClickLabel(this);
  // AddLabel makes a plain QLabel, so the clickable labels are paired with their controls by hand.
  // Without the entry Refresh would never place or fill them. The photo has no entry because
  // ShowPicture handles it.
  labels_.push_back({year_, &f.YearLabel});
  connect(year_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.YearLabel_Click(); }); });
  originalTeam_ = new ClickLabel(this);
  labels_.push_back({originalTeam_, &f.OriginalTeamLabel});
  connect(originalTeam_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.OriginalTeamLabel_Click(); }); });
  ratingsHelp_ = new ClickLabel(this);
  labels_.push_back({ratingsHelp_, &f.RatingsHelpLabel});
  connect(ratingsHelp_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.RatingsHelpLabel_Click(); }); });
  for (QLabel* label : {static_cast<QLabel*>(year_), static_cast<QLabel*>(originalTeam_), static_cast<QLabel*>(ratingsHelp_)})
    label->setTextFormat(Qt::PlainText);
  // The right column.
  AddGrid(this, f.RatingsGrid, -1);
  players_ = new QListWidget(this);
  connect(players_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, row = players_->row(item)] { form_.PlayerList_Click(row); }); });
  internet_ = new QPushButton(this);
  connect(internet_, &QPushButton::clicked, this, [this] { Run([this] { form_.InternetCommand_Click(); }); });
  ok_ = new QPushButton(this);
  // Enter presses this button, whichever other button was created before it.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });

  // The pages.
  page_ = new QWidget(this);
  // The page fills its own ground, so the card's background does not show through between the
  // grids.
  page_->setAutoFillBackground(true);
  tabs_ = MakeTabBar(f.STATtab, page_);
  // tabBarClicked is used rather than currentChanged: setting the tab from the model does not
  // raise it, so a refresh cannot call the handler back.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int page) { Run([this, page] { form_.STATtab_Click(page); }); });
  // 0: statistics.
  for (int g = 0; g <= 13; ++g)
    if (g != 12) AddGrid(page_, f.STATgrid[static_cast<std::size_t>(g)], kPageStatistics);
  // 1: play results.
  for (int k = 1; k <= 3; ++k) AddGrid(page_, f.AnalGrid[static_cast<std::size_t>(k)], kPagePlayResults);
  // 2: game logs.
  logTabs_ = MakeTabBar(f.SSTab1, page_);
  // The log tabs have no helper that registers them, so their page entry is added here; it keeps
  // the strip off the other pages.
  pageWidgets_.push_back({logTabs_, &f.SSTab1, kPageGameLogs});
  connect(logTabs_, &QTabBar::tabBarClicked, this, [this](int tab) { Run([this, tab] { form_.SSTab1_Click(tab); }); });
  AddGrid(page_, f.LogGrid, kPageGameLogs);
  AddGrid(page_, f.InjuryHistoryGrid, kPageGameLogs);
  // 3: history.
  history_ = new QWidget(page_);
  pageWidgets_.push_back({history_, &f.HistoryTab, kPageHistory});
  historyTabs_ = MakeTabBar(f.HistoryTab, history_);
  connect(historyTabs_, &QTabBar::tabBarClicked, this, [this](int tab) { Run([this, tab] { form_.HistoryTab_Click(tab); }); });
  for (int g = 0; g <= 11; ++g)
    if (g != 9) AddGrid(history_, f.HistoryGrid[static_cast<std::size_t>(g)], -1);
  // The label and the lists lie on page_ and not inside history_, so hiding history_ would leave
  // them standing. Each therefore carries its own page number, unlike the grids above, which go
  // with their parent.
  AddLabel(page_, f.HistoryLabel, kPageHistory);
  AddCombo(page_, f.EncyclopediaList, kPageHistory, [this](int i) { form_.EncyclopediaList_Click(i); });
  AddCombo(page_, f.HistorySeasons, kPageHistory, [this](int i) { form_.HistorySeasons_Click(i); });
  AddCombo(page_, f.EncyclopediaZlist, kPageHistory, [this](int i) { form_.EncyclopediaZlist_Click(i); });
  // 4: coach.
  QGroupBox* offence = AddFrame(page_, f.UsageOffenseFrame, kPageCoach);
  QGroupBox* defence = AddFrame(page_, f.UsageDefenseFrame, kPageCoach);
  QGroupBox* status = AddFrame(page_, f.UsageStatusFrame, kPageCoach);
  QGroupBox* target = AddFrame(page_, f.TargetFrame, kPageCoach);
  AddLabel(page_, f.AutomaticRemoveLabel, kPageCoach)->setWordWrap(true);
  for (int i = 1; i <= 5; ++i) {
    // Controls inside a frame pass -1 for the page: Qt takes children off the screen with their
    // parent, so the frame's own page entry is enough. The index is captured by value, which lets
    // one model procedure tell the five boxes apart.
    AddCheck(offence, f.OffUsageCheck[static_cast<std::size_t>(i)], -1, [this, i](bool v) { form_.OffUsageCheck_Click(i, v); });
    AddCheck(defence, f.DefUsageCheck[static_cast<std::size_t>(i)], -1, [this, i](bool v) { form_.DefUsageCheck_Click(i, v); });
  }
  // The numbered labels are spread over four frames, and no index appears twice in these loops.
  // The frame chosen matters for the place too, since a child's coordinates count from its
  // parent's corner: moving an index to another loop moves the label on the screen.
  for (int k : {1, 10, 11}) AddLabel(offence, f.Label[static_cast<std::size_t>(k)]);
  for (int k : {2, 3, 12, 13}) AddLabel(defence, f.Label[static_cast<std::size_t>(k)]);
  for (int k : {9, 16}) AddLabel(status, f.Label[static_cast<std::size_t>(k)]);
  for (int k : {4, 5, 6, 7, 8}) AddLabel(target, f.Label[static_cast<std::size_t>(k)]);
  AddCombo(offence, f.OffensePreferredSideList, -1, [this](int i) { form_.OffensePreferredSideList_Click(i); });
  AddLabel(offence, f.SplitWideLabel);
  AddCombo(offence, f.RbTeSplitWideList, -1, [this](int i) { form_.RbTeSplitWideList_Click(i); });
  AddLabel(offence, f.HoldInToPassBlockLabel);
  AddCombo(offence, f.RbTePassBlockList, -1, [this](int i) { form_.RbTePassBlockList_Click(i); });
  for (Control& c : f.OPlatLabel) AddLabel(offence, c);
  for (Control& c : f.DepthOffLabel) AddLabel(offence, c);
  AddCombo(defence, f.DefensePreferredSideList, -1, [this](int i) { form_.DefensePreferredSideList_Click(i); });
  AddCheck(defence, f.LimitUseInCoverageCheck, -1, [this](bool v) { form_.LimitUseInCoverageCheck_Click(v); });
  AddCheck(defence, f.LimitAutoBlitzingCheck, -1, [this](bool v) { form_.LimitAutoBlitzingCheck_Click(v); });
  AddCombo(defence, f.QBspyList, -1, [this](int i) { form_.QBspyList_Click(i); });
  for (Control& c : f.DPlatLabel) AddLabel(defence, c);
  for (Control& c : f.DepthDefLabel) AddLabel(defence, c);
  AddCheck(status, f.ACTIVECheck, -1, [this](bool v) { form_.ACTIVECheck_Click(v); });
  AddText(status, f.CurrentInjuryText, -1, [this](const std::string& t) { form_.CurrentInjuryText_Change(t); });
  AddText(status, f.ContractText, -1, [this](const std::string& t) { form_.ContractText_Change(t); });
  AddLabel(status, f.AvailableGamesLabel);
  AddText(status, f.FirstGameText, -1, [this](const std::string& t) { form_.FirstGameText_Change(t); });
  AddLabel(status, f.AvailableToLabel);
  AddText(status, f.LastGameText, -1, [this](const std::string& t) { form_.LastGameText_Change(t); });
  // The model's own indexes 2 and 3 are kept and passed on, so the handler knows which box was
  // typed in.
  for (int k : {2, 3}) {
    AddText(target, f.RushText[static_cast<std::size_t>(k)], -1, [this, k](const std::string& t) { form_.RushText_Change(k, t); });
    AddText(target, f.RecText[static_cast<std::size_t>(k)], -1, [this, k](const std::string& t) { form_.RecText_Change(k, t); });
  }
  AddText(target, f.PassText, -1, [this](const std::string& t) { form_.PassText_Change(t); });
  AddCheck(target, f.AlwaysActiveWhenHealthyCheck, -1, [this](bool v) { form_.AlwaysActiveWhenHealthyCheck_Click(v); });
  AddCheck(target, f.OnlyPlayInEmergenciesCheck, -1, [this](bool v) { form_.OnlyPlayInEmergenciesCheck_Click(v); });
  AddCheck(target, f.PullWhenOutOfPositionCheck, -1, [this](bool v) { form_.PullWhenOutOfPositionCheck_Click(v); });
  AddCheck(target, f.ExemptFromMultiGameInjuriesCheck, -1,
           [this](bool v) { form_.ExemptFromMultiGameInjuriesCheck_Click(v); });
  AddCheck(target, f.RestWhenTiredCheck, -1, [this](bool v) { form_.RestWhenTiredCheck_Click(v); });
  AddCheck(target, f.BlowoutCheck, -1, [this](bool v) { form_.BlowoutCheck_Click(v); });
  AddCheck(target, f.CrunchTimeCheck, -1, [this](bool v) { form_.CrunchTimeCheck_Click(v); });
  // 5: ratings.
  QGroupBox* era = AddFrame(page_, f.Frame2, kPageRatings);
  AddGrid(era, f.EraRatingsGrid, -1);
  // This is the grid that the statistics loop above passes over: it sits in the same model array
  // but is shown with the ratings.
  AddGrid(page_, f.STATgrid[12], kPageRatings);
  QGroupBox* position = AddFrame(page_, f.OutOfPositionPicture, kPageRatings);
  AddGrid(position, f.OutOfPositionOffenseGrid, -1);
  AddGrid(position, f.OutOfPositionDefenseGrid, -1);
  AddCheck(position, f.PlayingTiredCheck, -1, [this](bool v) { form_.PlayingTiredCheck_Click(v); });
  QGroupBox* estimates = AddFrame(page_, f.Frame1, kPageRatings);
  for (CardGrid& g : f.PlayResultGrid) AddGrid(estimates, g, -1);
  for (Control* c : {&f.RunningPlayLabel, &f.ReceivingPlayLabel, &f.PredictableRouteLabel}) AddLabel(estimates, *c);
  AddLabel(estimates, f.Label14)->setWordWrap(true);
  // The centring is written to the model and not to the widgets, because Refresh draws the labels
  // from the model. It has to stand before the Refresh below to count in the first drawing.
  for (Control* c : {&f.RunningPlayLabel, &f.ReceivingPlayLabel}) c->Alignment = TextAlign::Center;

  PaintBackground(this, kCardBackground);
  // Refresh uses every widget pointer and walks all the pair lists, so it may run only after
  // everything above has been created.
  Refresh();
}

// Like the other Add helpers, this creates the widget, pairs it with its model control for Refresh
// and, for a page of 0 or more, registers it with ShowPageWidgets. With -1 the widget is not tied
// to a page by itself. Plain text is forced because a QLabel left to guess would read a text that
// looks like markup as rich text.
QLabel* PlayerCardDialog::AddLabel(QWidget* parent, Control& c, int page) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  labels_.push_back({label, &c});
  if (page >= 0) pageWidgets_.push_back({label, &c, page});
  return label;
}

GridView* PlayerCardDialog::AddGrid(QWidget* parent, CardGrid& grid, int page) {
  auto* view = new GridView(parent);
  // A view does not own its delegate; making the view its parent is what deletes the two together.
  view->setItemDelegate(new CardCellDelegate(view));
  grids_.push_back({view, &grid});
  if (page >= 0) pageWidgets_.push_back({view, &grid, page});
  // The log grid is recognised by its address, so a copy of it passed in would get no click
  // handler.
  if (&grid == &form_.LogGrid) connect(view, &GridView::clicked, this, [this] { Run([this] { form_.LogGrid_Click(); }); });
  return view;
}

QCheckBox* PlayerCardDialog::AddCheck(QWidget* parent, CheckControl& box, int page, std::function<void(bool)> handler) {
  auto* check = new QCheckBox(parent);
  checks_.push_back({check, &box});
  if (page >= 0) pageWidgets_.push_back({check, &box, page});
  // clicked is raised by the user and not by setChecked, so a refresh that sets the box does not
  // run the handler again. The handler is captured by value, as the helper's parameter is gone by
  // the time of a click.
  connect(check, &QCheckBox::clicked, this, [this, handler](bool v) { Run([handler, v] { handler(v); }); });
  return check;
}

QComboBox* PlayerCardDialog::AddCombo(QWidget* parent, ListControl& list, int page, std::function<void(int)> handler) {
  auto* combo = new QComboBox(parent);
  combos_.push_back({combo, &list});
  if (page >= 0) pageWidgets_.push_back({combo, &list, page});
  // activated reports a user's pick, even of the entry already chosen, and stays silent when the
  // program changes the index. QOverload names the int form for Qt versions in which the signal
  // has two.
  connect(combo, QOverload<int>::of(&QComboBox::activated), this,
          [this, handler](int index) { Run([handler, index] { handler(index); }); });
  return combo;
}

QLineEdit* PlayerCardDialog::AddText(QWidget* parent, CardText& box, int page,
                                     std::function<void(const std::string&)> handler) {
  auto* edit = new QLineEdit(parent);
  texts_.push_back({edit, &box});
  if (page >= 0) pageWidgets_.push_back({edit, &box, page});
  // textEdited follows typing and not setText, so the handler runs at each keystroke but not when
  // Refresh writes the text. The text is converted into a string that the inner call owns.
  connect(edit, &QLineEdit::textEdited, this,
          [this, handler](const QString& text) { Run([handler, t = FromQt(text)] { handler(t); }); });
  return edit;
}

// The box is returned so that the caller can make it the parent of the frame's controls.
QGroupBox* PlayerCardDialog::AddFrame(QWidget* parent, Control& frame, int page) {
  auto* box = new QGroupBox(parent);
  frames_.push_back({box, &frame});
  if (page >= 0) pageWidgets_.push_back({box, &frame, page});
  return box;
}

void PlayerCardDialog::Refresh() {
  PlayerCardForm& f = form_;
  setWindowTitle(ToQt(f.Caption));
  SizeToForm(f.Width, f.Height);
  // The general pass over all labels comes first; the special widths and fonts that follow are
  // laid over its result and would be lost if it ran after them.
  for (auto& [label, c] : labels_) ApplyLabel(label, *c, kPixels);
  // The last game's line is as wide as its text, centred where the layout centres it, so a
  // passer's whole line shows.
  for (auto& [label, c] : labels_) {
    if (c != &f.LastGameMessageLabel) continue;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    if (needed <= label->width()) continue;
    QRect place = label->geometry();
    // The label is widened about its middle. One that starts at 100 and is 200 wide has its centre
    // at 199; a text needing 264 moves the left edge to 67. The left edge stops at 0, and a label
    // wide enough for its text is left alone. setLeft keeps the right edge, so the width has to be
    // set afterwards.
    place.setLeft(std::max(0, place.center().x() - needed / 2));
    place.setWidth(needed);
    label->setGeometry(place);
  }
  // The name and the team lines take faces held in separate model fields, so their fonts are set
  // again after the general label pass.
  name_->setFont(DesktopFont(f.NameFont, f.NAMELABEL.FontSize, true));
  for (QLabel* label : {static_cast<QLabel*>(year_)})
    label->setFont(DesktopFont(f.TeamFont, f.YearLabel.FontSize, f.YearLabel.FontBold));
  for (auto& [label, c] : labels_)
    if (c == &f.CITYLabel) label->setFont(DesktopFont(f.TeamFont, c->FontSize, c->FontBold));
  ShowPicture(photo_, f.PlayerImage);
  for (int k = 1; k <= 2; ++k) ShowPicture(logos_[static_cast<std::size_t>(k)], f.LogoImage[static_cast<std::size_t>(k)]);
  // Sibling widgets stack in the order they were created, and the logos were made early; raising
  // them keeps them above the labels and panels that share their place.
  for (int k = 1; k <= 2; ++k) logos_[static_cast<std::size_t>(k)]->raise();
  for (auto& [view, grid] : grids_) ShowGrid(view, *grid);
  for (auto& [check, c] : checks_) ApplyCheck(check, *c, c->Checked, kPixels);
  for (auto& [combo, c] : combos_) {
    // Refilling a list can change its current index, and the blocker keeps that from being
    // reported while the model is being copied.
    const QSignalBlocker quiet(combo);
    ApplyCombo(combo, *c, kPixels);
  }
  for (auto& [edit, c] : texts_) {
    ApplyControl(edit, *c, kPixels);
    const QString text = ToQt(c->Text);
    // Setting even an equal text would send the caret to the end and clear the undo history. With
    // the comparison, someone typing in the middle of a box keeps the place when the refresh
    // follows the keystroke.
    if (edit->text() != text) edit->setText(text);
  }
  for (auto& [box, c] : frames_) ApplyFrame(box, *c, kPixels);
  ApplyList(players_, f.PlayerList, kPixels);
  ApplyButton(internet_, f.InternetCommand, kPixels);
  ApplyButton(ok_, f.Command1, kPixels);
  // The pages: the tab control's place, then each page's controls while their page is up.
  page_->setGeometry(kPixels.Rect(f.STATtab));
  ApplyTabBar(tabs_, f.STATtab);
  // The strip is a child of page_, which already stands at the tab control's place, yet
  // ApplyTabBar positions it by that same place. For a control at 200, 300 it would end up 200,
  // 300 inside the page, so it is moved back to the corner. The history strip needs the same step;
  // the log strip does not, as its parent is not placed by its own control.
  tabs_->move(0, 0);
  ApplyTabBar(logTabs_, f.SSTab1);
  history_->setGeometry(kPixels.Rect(f.HistoryTab));
  ApplyTabBar(historyTabs_, f.HistoryTab);
  historyTabs_->move(0, 0);
  // This comes last because earlier steps set visibility from the model alone: ApplyTabBar would
  // leave the log tabs visible on every page.
  ShowPageWidgets();
  // The band, line and frame are painted from the model in paintEvent, and Qt cannot know that
  // their values changed, so a repaint is asked for.
  update();
}

void PlayerCardDialog::ShowPageWidgets() {
  // Both conditions must hold: a control the model hides stays hidden on its own page, and one the
  // model shows is still hidden while another page is up.
  for (const PageWidget& p : pageWidgets_) p.Widget->setVisible(p.Model->Visible && p.Page == form_.STATtab.Tab);
}

// These shapes have no widgets of their own. They are painted on the dialog's surface, after its
// background and beneath its child widgets, so a label lying on the band covers it.
void PlayerCardDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  const PlayerCardForm& f = form_;
  // The name band's fill and border, the accent line under it and the frame round the photo.
  const QRect band = kPixels.Rect(f.PlayerNameBorder);
  if (f.PlayerNameBorder.FillColor != kNoColor) painter.fillRect(band, ToColor(f.PlayerNameBorder.FillColor));
  painter.setPen(QPen(ToColor(f.PlayerNameBorder.BorderColor), 2));
  // The outline starts one pixel up and left of the fill: a band at 10, 10 gets its rectangle from
  // 9, 9. No brush is set, so drawRect leaves the fill alone.
  painter.drawRect(band.adjusted(-1, -1, 0, 0));
  if (f.ThirdColorLine.Visible) {
    painter.setPen(QPen(ToColor(f.ThirdColorLine.Color), std::max(2.0, f.ThirdColorLine.BorderWidth)));
    painter.drawLine(QPointF(f.ThirdColorLine.X1 / kTwipsPerPixel, f.ThirdColorLine.Y1 / kTwipsPerPixel),
                     QPointF(f.ThirdColorLine.X2 / kTwipsPerPixel, f.ThirdColorLine.Y2 / kTwipsPerPixel));
  }
  if (f.PlayerShape.Visible) {
    // The pen is at least one pixel wide, and the rectangle is drawn two pixels outside the
    // shape's upper left corner, clear of a widget that fills the shape exactly.
    painter.setPen(QPen(ToColor(f.PlayerShape.BorderColor), std::max(1.0, f.PlayerShape.BorderWidth)));
    painter.drawRect(kPixels.Rect(f.PlayerShape).adjusted(-2, -2, 1, 1));
  }
}

// ---- the game-log window ---------------------------------------------------------------------------

GameLogDialog::GameLogDialog(GameLogForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  teams_ = new QListWidget(this);
  players_ = new QListWidget(this);
  // This strip is a child of the dialog itself, so the model's coordinates hold as they are and
  // Refresh need not move it.
  tabs_ = MakeTabBar(form_.SSTab1, this);
  grid_ = new GridView(this);
  grid_->setItemDelegate(new CardCellDelegate(grid_));
  team_ = new QLabel(this);
  player_ = new QLabel(this);
  for (QLabel* label : {team_, player_}) label->setTextFormat(Qt::PlainText);
  view_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(teams_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, row = teams_->row(item)] { form_.TeamList_Click(row); }); });
  connect(players_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, row = players_->row(item)] { form_.PlayerList_Click(row); }); });
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) { Run([this, tab] { form_.SSTab1_Click(tab); }); });
  connect(view_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  PaintBackground(this, kCardBackground);
  Refresh();
}

void GameLogDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  // The pointer follows the model's flag only when a refresh runs, and the child widgets inherit
  // it unless they set a cursor of their own.
  setCursor(form_.Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
  ApplyList(teams_, form_.TEAMList, kPixels);
  ApplyList(players_, form_.PLAYERList, kPixels);
  ApplyTabBar(tabs_, form_.SSTab1);
  ShowGrid(grid_, form_.LogGrid);
  ApplyLabel(team_, form_.TEAMLabel, kPixels);
  ApplyLabel(player_, form_.PLAYERLabel, kPixels);
  ApplyButton(view_, form_.Command1, kPixels);
  ApplyButton(cancel_, form_.CANCELCOMMAND, kPixels);
}

// ---- the ratings windows ------------------------------------------------------------------------

RatingsHelpDialog::RatingsHelpDialog(RatingsHelpForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // The loop variable is a reference to the pointer, so each new label is stored in the array
  // itself.
  for (QLabel*& label : labels_) {
    label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
  }
  ok_ = new QPushButton(this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.OkCommand_Click(); }); });
  Refresh();
}

void RatingsHelpDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  // Label and model text are paired by position alone, so the two arrays must keep the same order.
  for (std::size_t k = 0; k < labels_.size(); ++k) ApplyLabel(labels_[k], form_.Labels[k], kPixels);
  ApplyButton(ok_, form_.OkCommand, kPixels);
}

PlayerRatingsDescriptionsDialog::PlayerRatingsDescriptionsDialog(PlayerRatingsDescriptionsForm& form,
                                                                 Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  grid_ = new GridView(this);
  exit_ = new QPushButton(this);
  exit_->setDefault(true);
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  Refresh();
}

void PlayerRatingsDescriptionsDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  // The grid is shown directly and not through ShowGrid, so it keeps the skin's own font; it also
  // has no card delegate.
  grid_->Show(form_.Grid);
  ApplyButton(exit_, form_.ExitCommand, kPixels);
}

PlayerBaseYearDialog::PlayerBaseYearDialog(PlayerBaseYearForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  years_ = new QListWidget(this);
  cancel_ = new QPushButton(this);
  // A year is chosen by double-click; a single click calls nothing in the model.
  connect(years_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Run([this, row = years_->row(item)] { form_.YearList_DblClick(row); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  Refresh();
}

void PlayerBaseYearDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyList(years_, form_.YearList, kPixels);
  ApplyButton(cancel_, form_.CancelCommand, kPixels);
}

DefaultRatingsDialog::DefaultRatingsDialog(DefaultRatingsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  DefaultRatingsForm& f = form_;
  for (std::size_t k = 0; k < frames_.size(); ++k) frames_[k] = new QGroupBox(this);
  const std::array<DefaultRatingsForm::Box*, 10> boxes = {&f.TEAMRUSHINGText, &f.TEAMSACKText, &f.OPPRUSHTEXT,
                                                          &f.OPPCOMPTEXT,     &f.OPPPASSYDSTEXT, &f.OPPSACKTEXT,
                                                          &f.LEAGUERUSHText,  &f.LEAGUECOMPText, &f.LEAGUEPASSYDSText,
                                                          &f.LEAGUESACKText};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    // The order of the array above decides the frame: entries 0 to 5, the team's and opponents'
    // figures, go in the first, and 6 to 9, the league's, in the second. A box added among the
    // first six means the 6 has to change too.
    QGroupBox* frame = k < 6 ? frames_[0] : frames_[1];
    auto* label = new QLabel(frame);
    label->setTextFormat(Qt::PlainText);
    labels_.push_back({label, &boxes[k]->Label});
    auto* edit = new QLineEdit(frame);
    texts_.push_back({edit, &boxes[k]->Text});
    Control* model = &boxes[k]->Text;
    // Typing goes into the model's Caption at once, without Run or a refresh, so the model already
    // holds the latest text when the calculate button is pressed. The lambda keeps a pointer to
    // the control, not a copy.
    connect(edit, &QLineEdit::textEdited, this, [model](const QString& text) { model->Caption = FromQt(text); });
  }
  for (std::size_t k = 0; k < checks_.size(); ++k) {
    checks_[k] = new QCheckBox(frames_[2]);
    // The check state is likewise stored directly, with the index captured by value to find its
    // slot.
    connect(checks_[k], &QCheckBox::clicked, this, [this, k](bool v) { form_.RatingChecks[k].Checked = v; });
  }
  note_ = new QLabel(this);
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  calculate_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(calculate_, &QPushButton::clicked, this, [this] { Run([this] { form_.CalculateCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  Refresh();
}

void DefaultRatingsDialog::Refresh() {
  DefaultRatingsForm& f = form_;
  setWindowTitle(ToQt(f.Caption));
  SizeToForm(f.Width, f.Height);
  // The order has to match the constructor's use of frames_: 0 holds the team's boxes, 1 the
  // league's and 2 the rating checks.
  const std::array<const Control*, 3> frameModels = {&f.TeamFrame, &f.LeagueFrame, &f.RatingsFrame};
  for (std::size_t k = 0; k < frames_.size(); ++k) ApplyFrame(frames_[k], *frameModels[k], kPixels);
  for (auto& [label, c] : labels_) ApplyLabel(label, *c, kPixels);
  for (auto& [edit, c] : texts_) {
    ApplyControl(edit, *c, kPixels);
    // The text boxes keep their value in Caption here, not in a separate text field as on the
    // card, and are rewritten only when it differs, which spares the caret.
    if (edit->text() != ToQt(c->Caption)) edit->setText(ToQt(c->Caption));
  }
  for (std::size_t k = 0; k < checks_.size(); ++k) ApplyCheck(checks_[k], f.RatingChecks[k], f.RatingChecks[k].Checked, kPixels);
  ApplyLabel(note_, f.NoteLabel, kPixels);
  ApplyButton(calculate_, f.CalculateCommand, kPixels);
  ApplyButton(cancel_, f.CancelCommand, kPixels);
}

}  // namespace tf
