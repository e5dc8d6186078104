/*
 * Draws the main window from its form model and sends the user's actions back to it. The
 * constructor builds the widgets and connects most signals to Forward, which runs a model
 * procedure and then Refresh; Refresh brings menus, labels, panels and splash in line with the
 * model. Three flags keep this from running into itself: refreshing_ during a redraw,
 * resizeQueued_ while a layout pass waits, and loading_ between BeginLoad and EndLoad, when input
 * is swallowed.
 */
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {
namespace {

constexpr long kWindowBackColor = Rgb(0, 48, 0);
// Also the colour of the splash panel's frame in SyncSplash, so a change here shows in both
// places.
constexpr long kLogoColor = Rgb(255, 204, 0);

// The product's name standing in for its logo picture: bold gold on black, as large as fits
// the picture's box (a point is 20 twips; a bold character about 0.65 of its size wide).
Control LogoStandIn(const Control& picture, double heightShare) {
  // Works on a copy: the model's control stays as it is, and the copy keeps its place and caption.
  Control logo = picture;
  logo.BackColor = kBlack;
  logo.ForeColor = kLogoColor;
  logo.FontBold = true;
  logo.Alignment = TextAlign::Center;
  // For a box 2000 twips high and a share of 0.4 this gives 2000 / 20 * 0.4 = 40 points.
  const double byHeight = picture.Height / 20 * heightShare;
  // A box 6000 twips wide with a caption of 10 characters gives 270 / 6.5, about 41.5 points, so
  // the height's 40 would win. An empty caption counts as one character, which avoids a division
  // by zero.
  const double byWidth = picture.Width * 0.9 / 20 / (0.65 * static_cast<double>(std::max<std::size_t>(picture.Caption.size(), 1)));
  // A font needs a size above zero, so a collapsed box still gets 1 point.
  logo.FontSize = std::max(1.0, std::min(byHeight, byWidth));
  return logo;
}

// A picture control: its picture when it has one the desktop can read, otherwise its caption
// as the stand-in (the product's logo and artwork).
void ApplyPicture(QLabel* label, const Control& c, const TwipScale& scale) {
  // Has to come first: it places the label, and the picture below is scaled to the label's size.
  ApplyLabel(label, c, scale);
  if (!c.Picture.empty()) {
    const QPixmap pixmap(QString::fromStdString(c.Picture));
    if (!pixmap.isNull()) {
      // The picture fills the whole box, even if that changes its proportions. setPixmap also
      // takes away the text ApplyLabel gave the label.
      label->setPixmap(pixmap.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      return;
    }
  }
  // A label shows a picture or a text: the caption replaces a picture shown before.
  if (!label->pixmap().isNull()) label->setText(ToQt(c.Caption));
}

// Writes the menu tree as names and nesting: a menu A holding B and C gives "A{B{}C{}}". Captions,
// enabling and visibility are left out, so a change in those does not make Refresh rebuild the
// bar.
std::string MenuShape(const std::vector<MenuItem>& items) {
  std::string shape;
  for (const MenuItem& item : items) shape += item.Name + "{" + MenuShape(item.Items) + "}";
  return shape;
}

}  // namespace

MainWindow::MainWindow(MainMenuForm& form, World& w) : form_(form), w_(w) {
  central_ = new QWidget(this);
  central_->setMouseTracking(true);
  // Lets eventFilter see mouse moves over the bare background, which end a button's highlight.
  // Tracking is on so that moves arrive with no mouse button held.
  central_->installEventFilter(this);
  central_->setAutoFillBackground(true);
  QPalette palette = central_->palette();
  palette.setColor(QPalette::Window, ToColor(kWindowBackColor));
  central_->setPalette(palette);
  setCentralWidget(central_);
  setMouseTracking(true);

  // Shapes first, so the labels they frame stand above them.
  for (const char* name : {"YearLabelShape", "SeasonModeLabelShape", "CurrentLabelShape", "KavrelImageShape"}) {
    auto* shape = new QWidget(central_);
    shape->setAutoFillBackground(true);
    shapes_[name] = shape;
  }
  picture1_ = new LabelPanel(central_);
  picture2_ = new LabelPanel(central_);
  for (const char* name : {"CurrentLabel", "MessageLabel", "YearLabel", "SeasonModeLabel", "HideRealStatsLabel",
                           "AlternateRealityModeLabel", "RecentLeaguesLabel", "KavrelImage"}) {
    auto* label = new ClickLabel(central_);
    labels_[name] = label;
  }
  // labels_ holds plain QLabel pointers. The cast is valid for the names created as ClickLabel in
  // the loop above, but not for the splash labels added to the same map further down.
  connect(static_cast<ClickLabel*>(labels_["CurrentLabel"]), &ClickLabel::Clicked, this,
          [this] { Forward([this] { form_.CurrentLabel_Click(); }); });
  connect(static_cast<ClickLabel*>(labels_["SeasonModeLabel"]), &ClickLabel::Clicked, this,
          [this] { Forward([this] { form_.SeasonModeLabel_Click(); }); });
  // The keys go where no key changes data: to the window's own background, not to the recent
  // seasons' list, whose arrow and page keys would switch the league without a word (the focus
  // came back to it after every window closed). The list is chosen from with the mouse.
  central_->setFocusPolicy(Qt::StrongFocus);
  recentList_ = new QComboBox(central_);
  recentList_->setFocusPolicy(Qt::NoFocus);
  // activated is raised by the user's choice and not by setCurrentIndex, so the selection made in
  // Refresh does not switch the league again.
  connect(recentList_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    Forward([this, index] {
      // Index and text are both stored before the procedure runs, so it finds the new choice in
      // the model.
      form_.RecentList.ListIndex = index;
      form_.RecentList.Text = FromQt(recentList_->itemText(index));
      form_.RecentList_Click();
    });
  });
  standingsScroll_ = new QScrollBar(Qt::Horizontal, picture1_);
  // valueChanged is raised by setMaximum and setValue too; the flag drops the signals that Refresh
  // itself causes.
  connect(standingsScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (refreshing_) return;
    Forward([this, value] { form_.StandingsScroll_Change(value); });
  });
  connect(picture1_, &LabelPanel::LabelClicked, this, [this](int index) {
    // A negative index means no label here; cast to std::size_t it would become a huge position.
    if (index >= 0) Forward([this, index] { form_.StandingsScene_Click(static_cast<std::size_t>(index)); });
  });
  connect(picture2_, &LabelPanel::LabelClicked, this, [this](int index) {
    if (index >= 0) Forward([this, index] { form_.LeaderScene_Click(static_cast<std::size_t>(index)); });
  });
  leaderList_ = new QComboBox(picture2_);
  connect(leaderList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Forward([this, index] { form_.LeaderPictureList_Click(index); }); });
  for (QTableWidget** grid : {&recentGames_, &upcomingGames_}) {
    *grid = new QTableWidget(picture1_);
    (*grid)->setColumnCount(2);
    (*grid)->verticalHeader()->setVisible(false);
    (*grid)->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (*grid)->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  // Qt counts data rows from 0, while the model is given them from 1: a click on the top row
  // passes 1. The upcoming games below count the same way but need a double click.
  connect(recentGames_, &QTableWidget::cellClicked, this,
          [this](int row, int) { Forward([this, row] { form_.RecentGamesGrid_Click(row + 1); }); });
  connect(upcomingGames_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { Forward([this, row] { form_.UpcomingGamesGrid_DblClick(row + 1); }); });
  playoffBrackets_ = new QPushButton(picture1_);
  connect(playoffBrackets_, &QPushButton::clicked, this, [this] { Forward([this] { form_.PlayoffBracketsCommand_Click(); }); });

  // The position in buttons_ is the index in the model's MainCommand, and the lambdas capture i by
  // value so that each button keeps its own number.
  for (int i = 0; i < kMainButtons; ++i) {
    auto* button = new ClickLabel(central_);
    buttons_[static_cast<std::size_t>(i)] = button;
    connect(button, &ClickLabel::Clicked, this, [this, i] { Forward([this, i] { form_.MainCommand_Click(i); }); });
    connect(button, &ClickLabel::Hovered, this, [this, i] {
      // White marks the highlighted button. Without this test, moving the mouse within that button
      // would run a full Refresh each time.
      if (form_.MainCommand[static_cast<std::size_t>(i)].BackColor == kWhite) return;
      Forward([this, i] { form_.MainCommand_MouseMove(i); });
    });
  }

  // The splash panel, above everything else.
  splash_ = new ClickLabel(central_);
  splash_->setObjectName(QStringLiteral("SplashPicture"));
  // These are plain labels on purpose of the click path: they ignore mouse presses, and Qt passes
  // an ignored press to the parent, so a click on the artwork reaches splash_.
  for (const char* name : {"SplashFootballImage", "MainMenuShape", "SplashZVTImage", "SplashLoadingLabel"}) {
    labels_[name] = new QLabel(splash_);
  }
  for (std::size_t i = 0; i < splashSlots_.size(); ++i) splashSlots_[i] = new QLabel(splash_);
  connect(static_cast<ClickLabel*>(splash_), &ClickLabel::Clicked, this,
          [this] { Forward([this] { form_.SplashPicture_Click(); }); });

  // The developer's hidden buttons answer their access keys only.
  auto* altD = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_D), this);
  connect(altD, &QShortcut::activated, this, [this] { Forward([this] { form_.VornsToolsCommand_Click(); }); });
  auto* altL = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
  connect(altL, &QShortcut::activated, this, [this] { Forward([this] { form_.Command1_Click(); }); });

  projectionTool_ = new QPushButton(central_);
  projectionTool_->setObjectName(QStringLiteral("ProjectionCommand"));
  connect(projectionTool_, &QPushButton::clicked, this, [this] { Forward([this] { form_.ProjectionCommand_Click(); }); });
  cleanNamesTool_ = new QPushButton(central_);
  cleanNamesTool_->setObjectName(QStringLiteral("CleanBestOfNamesCommand"));
  connect(cleanNamesTool_, &QPushButton::clicked, this,
          [this] { Forward([this] { form_.CleanBestOfNamesCommand_Click(); }); });

  // Gives the model a way back to this window; the destructor takes it away again.
  form_.View = this;
  // The program's pointer changes while work runs that never returns to the event loop (a
  // report shown, a league-wide load): the window follows it at once.
  w_.program.MainWindowHourglass.Shown = [this](bool) { ApplyPointer(); };
  // A twip is 1/1440 inch, so 15 make a pixel at 96 to the inch: a width of 12000 becomes 800
  // pixels. SizeChanged converts the other way.
  resize(static_cast<int>(form_.Width / 15), static_cast<int>(form_.Height / 15));
}

MainWindow::~MainWindow() {
  // Cleared just when it still points here, so that another window registered since keeps its
  // place. The callback below captures this window and must not outlive it.
  if (form_.View == this) form_.View = nullptr;
  w_.program.MainWindowHourglass.Shown = nullptr;
}

// Either source is enough for the wait pointer, so it goes back to normal only when both are off.
void MainWindow::ApplyPointer() {
  if (form_.BusyPointer || w_.program.MainWindowHourglass)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

// Finds leaf entries only, since submenus are kept in menus_; an unknown name gives null.
// BuildMenuBar fills the map anew, so look an action up again after a Refresh.
QAction* MainWindow::MenuAction(const std::string& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

// The recent seasons' box shows the chosen league's name whole (a name longer than the box the
// layout gives it was cut: "~/...FB Fiction LeagueE" for "FB Fiction LeagueBackup"): the box
// grows to the left of its right edge, at most to the leader panel's width above it, and its
// list is as wide as its longest name.
void MainWindow::FitRecentList() {
  // This is the box ApplyControl has just set from the model. Starting from it, and not from an
  // earlier widened box, lets the width shrink again for a shorter name.
  const QRect placed = recentList_->geometry();
  const auto boxFor = [this, &placed](const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(recentList_);
    const QSize content(recentList_->fontMetrics().horizontalAdvance(text), placed.height());
    // The style adds its frame and arrow to the text's width, so the result is the width of the
    // whole box.
    return recentList_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, recentList_).width();
  };
  // Never less than the box's own width, because std::clamp requires its lower bound not to exceed
  // the upper.
  const int most = std::max(placed.width(), picture2_->width());
  const int width = std::clamp(boxFor(recentList_->currentText()), placed.width(), most);
  // QRect::right() is left + width - 1, hence the + 1. A box at 500 that is 200 wide ends at 699;
  // widened to 260 it starts at 699 + 1 - 260 = 440 and still ends at 699.
  recentList_->setGeometry(placed.right() + 1 - width, placed.top(), width, placed.height());
  int longest = 0;
  for (int i = 0; i < recentList_->count(); ++i) longest = std::max(longest, boxFor(recentList_->itemText(i)));
  recentList_->view()->setMinimumWidth(longest);
}

// at() is needed in a const method, as operator[] might insert. It throws for a missing name, so
// the constructor must go on creating these two labels.
QLabel* MainWindow::YearLabel() const { return labels_.at("YearLabel"); }
QLabel* MainWindow::TitleLabel() const { return labels_.at("CurrentLabel"); }

// Procedures need to change just the model, because the redraw follows here. Once the model has
// ended, nothing runs and nothing is redrawn. A call made during a Refresh still runs its
// procedure, but the inner Refresh returns at once.
void MainWindow::Forward(const std::function<void()>& event) {
  if (form_.Ended) return;
  RunEvent(*w_.services.Prompt, event);
  Refresh();
}

void MainWindow::BuildMenuBar() {
  menuBar()->clear();
  // Both maps point at entries of the bar being emptied, so they are dropped with it before the
  // new ones are added.
  actions_.clear();
  menus_.clear();
  for (const MenuItem& top : form_.Menus) {
    QMenu* menu = menuBar()->addMenu(ToQt(top.Caption));
    menus_[top.Name] = menu;
    AddMenuItems(menu, top.Items);
    const std::string name = top.Name;
    connect(menu, &QMenu::aboutToShow, this, [this, name] {
      // The model may adjust its entries as the menu opens. SyncMenus then alters the existing
      // entries in place, without the rebuild that Refresh could start under an open menu.
      form_.MenuOpening(name);
      SyncMenus(form_.Menus);
    });
  }
}

// An entry with children becomes a submenu in menus_, any other an action in actions_. Names are
// the keys and must be unique: of two equal names in one map, the later takes the place of the
// earlier, and SyncMenus no longer reaches the first.
void MainWindow::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (!item.Items.empty()) {
      QMenu* sub = menu->addMenu(ToQt(item.Caption));
      menus_[item.Name] = sub;
      AddMenuItems(sub, item.Items);
      continue;
    }
    QAction* action = menu->addAction(ToQt(item.Caption));
    actions_[item.Name] = action;
    // The lambda keeps its own copy of the name, since the item belongs to the model and may be
    // gone when the entry is chosen.
    const std::string name = item.Name;
    connect(action, &QAction::triggered, this, [this, name] { Forward([this, name] { form_.MenuClick(name); }); });
  }
}

void MainWindow::SyncMenus(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (const auto m = menus_.find(item.Name); m != menus_.end()) {
      m->second->setTitle(ToQt(item.Caption));
      m->second->setEnabled(item.Usable());
      // Hiding goes through the menu's action, which stands for its title in the bar; setVisible
      // on the QMenu itself would pop it up or close it.
      m->second->menuAction()->setVisible(item.Visible);
      SyncMenus(item.Items);
    } else if (const auto a = actions_.find(item.Name); a != actions_.end()) {
      a->second->setText(ToQt(item.Caption));
      a->second->setEnabled(item.Usable());
      a->second->setVisible(item.Visible);
    }
  }
}

void MainWindow::Refresh() {
  // Setting widgets below raises signals that can lead back here, so a nested call is dropped.
  if (refreshing_) return;
  refreshing_ = true;
  const MainMenuForm& f = form_;
  setWindowTitle(ToQt(f.Caption));
  ApplyPointer();

  const std::string shape = MenuShape(f.Menus);
  if (shape != menuShape_) {
    menuShape_ = shape;
    BuildMenuBar();
  }
  SyncMenus(f.Menus);

  const TwipScale scale = TwipScale::Fit(f.ScaleWidth, f.ScaleHeight, central_->size());
  for (int i = 0; i < kMainButtons; ++i) {
    // A copy again: ButtonAvailable can disable the button on screen without changing Enabled in
    // the model.
    Control b = f.MainCommand[static_cast<std::size_t>(i)];
    b.Enabled = b.Enabled && f.ButtonAvailable(i);
    ApplyLabel(buttons_[static_cast<std::size_t>(i)], b, scale);
  }
  ApplyControl(shapes_["YearLabelShape"], f.YearLabelShape, scale);
  ApplyControl(shapes_["SeasonModeLabelShape"], f.SeasonModeLabelShape, scale);
  ApplyControl(shapes_["CurrentLabelShape"], f.CurrentLabelShape, scale);
  ApplyControl(shapes_["KavrelImageShape"], f.KavrelImageShape, scale);
  ApplyLabel(labels_["CurrentLabel"], f.CurrentLabel, scale);
  ApplyLabel(labels_["MessageLabel"], f.MessageLabel, scale);
  ApplyLabel(labels_["YearLabel"], f.YearLabel, scale);
  ApplyLabel(labels_["SeasonModeLabel"], f.SeasonModeLabel, scale);
  ApplyLabel(labels_["HideRealStatsLabel"], f.HideRealStatsLabel, scale);
  ApplyLabel(labels_["AlternateRealityModeLabel"], f.AlternateRealityModeLabel, scale);
  ApplyLabel(labels_["RecentLeaguesLabel"], f.RecentLeaguesLabel, scale);
  ApplyPicture(labels_["KavrelImage"], LogoStandIn(f.KavrelImage, 0.4), scale);

  ApplyControl(picture1_, f.Picture1, scale);
  ApplyControl(picture2_, f.Picture2, scale);
  // The panels need their new size first, because SyncPanels scales what lies on them to it.
  SyncPanels();
  const TwipScale inPicture1 = TwipScale::Fit(f.Picture1.Width, f.Picture1.Height, picture1_->size());
  ApplyControl(standingsScroll_, f.StandingsScroll, inPicture1);
  // The maximum goes before the value, as a scroll bar limits a value to its range: with an old
  // maximum of 3, a value of 5 would end up as 3.
  standingsScroll_->setMaximum(f.StandingsScrollMax);
  standingsScroll_->setValue(f.StandingsScrollValue);
  ApplyControl(playoffBrackets_, f.PlayoffBracketsCommand, inPicture1);
  playoffBrackets_->setText(ToQt(f.PlayoffBracketsCommand.Caption));

  ApplyButton(projectionTool_, f.ProjectionCommand, scale);
  ApplyButton(cleanNamesTool_, f.CleanBestOfNamesCommand, scale);

  ApplyControl(recentList_, f.RecentList, scale);
  QStringList items;
  for (const std::string& item : f.RecentList.Items) items << ToQt(item);
  QStringList shown;
  for (int i = 0; i < recentList_->count(); ++i) shown << recentList_->itemText(i);
  // Refilling loses the current row, so it is done only when the texts differ.
  if (items != shown) {
    recentList_->clear();
    recentList_->addItems(items);
  }
  // An index outside the list, such as -1, leaves the box's selection as it is.
  if (f.RecentList.ListIndex >= 0 && f.RecentList.ListIndex < recentList_->count())
    recentList_->setCurrentIndex(f.RecentList.ListIndex);
  // Comes after both placing and selecting, since it starts from the placed box and measures the
  // text shown.
  FitRecentList();

  SyncSplash();
  refreshing_ = false;
}

// The two panels paint their scenes; the panel list and the games lists sit on them.
void MainWindow::SyncPanels() {
  const MainMenuForm& f = form_;
  for (auto [panel, scene] : {std::pair{picture1_, &f.StandingsScene}, std::pair{picture2_, &f.LeaderScene}}) {
    std::vector<Control> labels;
    labels.reserve(scene->Labels.size());
    for (const SceneLabel& l : scene->Labels) labels.push_back(l.Look);
    // A scene without a size is passed on as 1 by 1, so the panel gets no zero or negative extent.
    panel->SetContent(std::move(labels), scene->Frames, scene->Width > 0 ? scene->Width : 1,
                      scene->Height > 0 ? scene->Height : 1);
    panel->SetPictures(scene->Pictures);
  }
  const TwipScale inPicture2 = TwipScale::Fit(f.Picture2.Width, f.Picture2.Height, picture2_->size());
  ApplyControl(leaderList_, f.LeaderPictureList, inPicture2);
  QStringList items;
  for (const std::string& item : f.LeaderPictureList.Items) items << ToQt(item);
  QStringList shown;
  for (int i = 0; i < leaderList_->count(); ++i) shown << leaderList_->itemText(i);
  if (items != shown) {
    leaderList_->clear();
    leaderList_->addItems(items);
  }
  if (f.LeaderPictureList.ListIndex >= 0 && f.LeaderPictureList.ListIndex < leaderList_->count())
    leaderList_->setCurrentIndex(f.LeaderPictureList.ListIndex);
  leaderList_->raise();

  const TwipScale inPicture1 = TwipScale::Fit(f.Picture1.Width, f.Picture1.Height, picture1_->size());
  const struct {
    QTableWidget* Grid;
    const Control* Look;
    const std::vector<std::array<std::string, 2>>* Rows;
    double FirstColumn;
  } grids[] = {{recentGames_, &f.RecentGamesGrid, &f.RecentGamesRows, 0.2},
               {upcomingGames_, &f.UpcomingGamesGrid, &f.UpcomingGamesRows, 0.23}};
  for (const auto& g : grids) {
    ApplyControl(g.Grid, *g.Look, inPicture1);
    g.Grid->setHorizontalHeaderLabels({QString(), ToQt(g.Look->Caption)});
    g.Grid->setRowCount(static_cast<int>(g.Rows->size()));
    // setItem takes ownership and deletes the cell's previous item, so filling the grid on each
    // Refresh does not pile items up.
    for (std::size_t r = 0; r < g.Rows->size(); ++r)
      for (int c = 0; c < 2; ++c)
        g.Grid->setItem(static_cast<int>(r), c, new QTableWidgetItem(ToQt((*g.Rows)[r][static_cast<std::size_t>(c)])));
    // The week column keeps its share of the grid, or, where the font makes that too narrow
    // for its texts ("Week 17"), as much as the view says they need.
    const int width = g.Grid->viewport()->width();
    // With a viewport of 300 and a share of 0.2 the column gets 60, or 75 if its texts need that,
    // leaving 225 for the other. The outer min keeps the rest from going below zero. The cast is
    // there because QTableView declares this method protected, while its base class has it public.
    const int first = std::min(width, std::max(static_cast<int>(width * g.FirstColumn), static_cast<const QAbstractItemView*>(g.Grid)->sizeHintForColumn(0)));
    g.Grid->setColumnWidth(0, first);
    g.Grid->setColumnWidth(1, width - first);
    g.Grid->verticalHeader()->setDefaultSectionSize(g.Grid->fontMetrics().height() + 2);
  }
}

void MainWindow::SyncSplash() {
  const MainMenuForm& f = form_;
  const TwipScale scale = TwipScale::Fit(f.ScaleWidth, f.ScaleHeight, central_->size());
  ApplyControl(splash_, f.SplashPicture, scale);
  // Raised on each pass, so that the splash covers the other widgets of the central area.
  splash_->raise();
  // A hidden splash needs no layout of its contents, so the pictures are not loaded and scaled
  // again on each Refresh.
  if (!f.SplashPicture.Visible) return;
  const TwipScale inside = TwipScale::Fit(f.SplashPicture.Width, f.SplashPicture.Height, splash_->size());
  Control artwork = f.SplashFootballImage;
  artwork.BackColor = Rgb(24, 104, 24);
  ApplyPicture(labels_["SplashFootballImage"], artwork, inside);
  Control frame = f.MainMenuShape;
  frame.BackColor = kLogoColor;
  ApplyControl(labels_["MainMenuShape"], frame, inside);
  ApplyPicture(labels_["SplashZVTImage"], LogoStandIn(f.SplashZVTImage, 0.3), inside);
  ApplyLabel(labels_["SplashLoadingLabel"], f.SplashLoadingLabel, inside);
  for (std::size_t i = 0; i < splashSlots_.size(); ++i) ApplyPicture(splashSlots_[i], f.SplashPlayerImage[i], inside);
}

void MainWindow::SizeChanged() {
  // The outer size includes the title bar and borders; InnerHeight below covers just the central
  // area.
  const QRect frame = frameGeometry();
  form_.Width = frame.width() * 15.0;
  form_.Height = frame.height() * 15.0;
  form_.InnerHeight = central_->height() * 15.0;
  form_.State = isMinimized()   ? WindowState::Minimized
                : isMaximized() ? WindowState::Maximized
                                : WindowState::Normal;
  // The sizes are stored in any case, but several resizes before the timer fires share one
  // Form_Resize, and during loading none is queued.
  if (resizeQueued_ || loading_) return;
  // The layout pass runs once the resize has been delivered, never inside it: the first
  // paint may open the opening screen's window.
  resizeQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the procedure runs, so a resize that happens inside Form_Resize can queue a
    // further pass.
    resizeQueued_ = false;
    Forward([this] { form_.Form_Resize(); });
  });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  SizeChanged();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Goes to RunEvent directly, because Forward would redraw a window that is about to close. The
  // event is accepted whatever the procedure does.
  if (!form_.Ended) RunEvent(*w_.services.Prompt, [this] { form_.Form_QueryUnload(); });
  event->accept();
}

void MainWindow::BeginLoad() {
  loading_ = true;
  // A filter on the application sees the events of all its windows, so dialogs are blocked as well
  // as this one. Each BeginLoad needs its EndLoad to lift it.
  qApp->installEventFilter(this);
}

void MainWindow::EndLoad() {
  // Has to be cleared before SizeChanged, which otherwise returns early and queues no layout pass
  // for the size the window has now.
  loading_ = false;
  qApp->removeEventFilter(this);
  SizeChanged();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (loading_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        return true;  // no input, and no closing, until the program has loaded
      default:
        break;
    }
  }
  if (watched == central_ && event->type() == QEvent::MouseMove) {
    bool highlighted = false;
    for (const Control& b : form_.MainCommand) highlighted = highlighted || b.BackColor == kWhite;
    // Forwarded only while some button is highlighted; otherwise each mouse move over the
    // background would cost a full Refresh.
    if (highlighted) Forward([this] { form_.Form_MouseMove(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tf
