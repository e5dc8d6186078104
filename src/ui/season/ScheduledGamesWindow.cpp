/*
 * Shows a week's games as painted boxes above the standings, the leaders and a live panel, and
 * keeps the queue of games running. A person's action goes through Run into a procedure of the
 * form, and Refresh then copies the form and the week into the widgets. A 1 ms timer starts queued
 * games through Tick. While the window exists, a LiveView takes the place of the world's view so
 * that a hidden game's pauses and plays reach the panel. The destructor puts the earlier view
 * back, so the form, the week and the world must outlive the window.
 */
#include "ui/season/ScheduledGamesWindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/QtText.h"
#include "season/GameGroup.h"
#include "ui/common/FormSkin.h"

namespace tf {
namespace {

// Text in `fore` on `back`, the label painting its background.
void ColourLabel(QLabel* label, long fore, long back) {
  // Only the palette changes here; the back colour shows because the callers switch on the label's
  // autofill themselves.
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToColor(back));
  palette.setColor(QPalette::WindowText, ToColor(fore));
  label->setPalette(palette);
}

// A picture of the Now Playing panel: its file scaled into the label; a shown picture with no
// file that can be read is the stock picture `standIn` (a grey box with its name), or nothing.
void ShowPicture(QLabel* label, const Control& picture, const char* standIn) {
  QPixmap pixmap;
  const QString path = ToQt(picture.Picture);
  // The cache is keyed by the bare path, so repeated refreshes do not read the file again. A
  // hidden picture, an empty path or a file that fails to load leaves the pixmap null, and a
  // failed load is not remembered, so the next refresh tries it again.
  if (picture.Visible && !path.isEmpty() && !QPixmapCache::find(path, &pixmap) && pixmap.load(path))
    QPixmapCache::insert(path, pixmap);
  // An empty `standIn` means no stock picture: a team picture without a file is hidden, while a
  // quarterback without one gets the grey "QB" box.
  const bool stock = pixmap.isNull() && *standIn != '\0';
  label->setVisible(picture.Visible && (!pixmap.isNull() || stock));
  // This asks whether the label would show if its parent did, so the picture is also prepared
  // while the live panel itself is hidden. isVisible would be false then, and the panel would open
  // without its pictures.
  if (!label->isVisibleTo(label->parentWidget())) return;
  if (stock) {
    label->setPixmap(QPixmap());
    label->setText(standIn);
    label->setAutoFillBackground(true);
    ColourLabel(label, kWhite, Rgb(160, 160, 160));
    return;
  }
  label->setAutoFillBackground(false);
  // The scaled copy is made from the full picture each time, so a label whose size has changed
  // gets a sharp picture at the next refresh.
  label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// How long one tick of the clock goes on starting instant games, each game's end in the
// tick's one commit: the window paints and the person's clicks are answered after it.
constexpr qint64 kInstantTickSliceMs = 100;

// Design sizes in twips of the window's reference size.
constexpr double kFrameLeft = 91, kFrameTop = 40, kFrameWidth = 2705, kFrameHeight = 5812;
// The area's width includes the scroll bar, which leaves 15200 - 150 = 15050 twips for the boxes;
// ScaleX divides by that figure.
constexpr double kAreaLeft = 2872, kAreaWidth = 15200, kScrollWidth = 150;
constexpr double kStandLeft = 638, kStandTop = 5893, kStandWidth = 10511, kStandHeight = 6994;
constexpr double kStandGridLeft = 700, kStandGridTop = 5989, kStandGridWidth = 10380, kStandGridHeight = 3314;
constexpr double kLeaderLeft = 11491, kLeaderWidth = 6032, kLeaderHeight = 6972;
constexpr double kLeaderGridWidth = 2850, kLeaderGridHeight = 1500;
constexpr double kTabStripHeight = 260;
// A game box and its parts, in twips of the box.
constexpr double kBoxWidth = 3660, kBoxHeight = 1370, kBoxLeft = 50, kBoxTop = 50;
// The bands stand one above the other: the visitor's covers 60 to 555 and the home team's 600 to
// 1095, just above the text line at 1110.
constexpr double kBandLeft = 60, kBandWidth = 1995, kBandHeight = 495, kVisitorTop = 60, kHomeTop = 600;
constexpr double kCoachLeft = 2100, kCoachSize = 295, kButtonWidth = 555, kButtonHeight = 375;
// The buttons' left edge comes to 3660 - 555 - 60 = 3045, which leaves 60 twips free at the box's
// right side.
constexpr double kButtonLeft = kBoxWidth - kButtonWidth - 60;
constexpr double kLineTop = 1110, kLineHeight = 225;

// The space left over by four boxes in a row is 15050 - 4 * 3660 = 410 twips; 0.13 of it, rounded,
// makes a gap of 53.
double Gap() { return std::round((kAreaWidth - kScrollWidth - 4 * kBoxWidth) * 0.13); }
// The distance from one row's top to the next: 1370 + 53 * 1.31 = 1439.43 twips.
double RowStep() { return kBoxHeight + Gap() * 1.31; }

QString Q(const std::string& text) { return ToQt(text); }

// A style sheet set again, even the same one, polishes the button again: it is set only
// when the colour changes.
void SetButtonColor(QPushButton* button, long rgb) {
  // kNoColor clears the sheet, which gives the button its normal style back.
  const QString sheet = rgb == kNoColor ? QString() : QString("background-color: %1").arg(ToColor(rgb).name());
  if (button->styleSheet() != sheet) button->setStyleSheet(sheet);
}

// A team's logo file at a box's band height, read and scaled once while it stays cached.
QPixmap ScaledLogo(const QString& path, int height) {
  // The height is part of the key, so a resized window gets logos of its own size. The prefix
  // keeps these scaled copies apart from the full pictures that ShowPicture caches under the bare
  // path.
  const QString key = QStringLiteral("tf-box-logo:%1:%2").arg(height).arg(path);
  QPixmap scaled;
  if (QPixmapCache::find(key, &scaled)) return scaled;
  const QPixmap picture(path);
  // A file that cannot be read yields a null pixmap, which the caller has to test for, and nothing
  // is cached.
  if (picture.isNull()) return {};
  scaled = picture.scaledToHeight(height);
  QPixmapCache::insert(key, scaled);
  return scaled;
}

// Makes a table for display only: no editing, selection, focus or scroll bars. The parameters come
// as columns then rows, the reverse of QTableWidget's own constructor, so take care with the order
// in calls.
QTableWidget* MakeGrid(QWidget* parent, int columns, int rows) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setWordWrap(false);
  // The columns take the widths the layout gives them: the header's own minimum made the
  // standings' narrow W, L and T columns wider, and the fourth division's ran off the grid.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  // The cells' texts start at their cells' edges, as the grids' narrow columns need.
  grid->setStyleSheet(
      QString("QTableWidget { background-color: %1; gridline-color: #c0c0c0; } QTableWidget::item { padding: 0px; }")
          .arg(ToColor(Rgb(255, 253, 253)).name()));
  return grid;
}

// Writes one cell, growing the table downwards when needed: row 24 in a table of 24 rows makes it
// 25. Columns do not grow, so the column must already exist.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  if (row >= grid->rowCount()) grid->setRowCount(row + 1);
  // An item is made once and then reused, so a caller may set its alignment after this call and
  // rely on it being there.
  QTableWidgetItem* item = grid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  const QString value = Q(text);
  // Refresh runs after every procedure, so equal texts are skipped to spare the table its change
  // signals and repainting.
  if (item->text() != value) item->setText(value);
}

// A GameView for the time the window is open: the hidden game's highlight pauses and its Now
// Playing refreshes reach the window; everything else goes on to the view that was there before
// (the game window, which a watched game opens).
class LiveView final : public GameView {
 public:
  // The next view is borrowed, not owned, and may be null. The refresh callback belongs to the
  // window, so this object must not be used once the window is gone.
  LiveView(ScheduledGamesForm& form, GameView* next, std::function<void()> refresh)
      : form_(form), next_(next), refresh_(std::move(refresh)) {}
  // Unlike its neighbours this one changes the form without calling refresh_ itself.
  void RefreshNowPlaying(World&) override {
    form_.DisplayNowPlaying();
  }
  // The form enters its pause first and the window is refreshed second, so the widgets show the
  // paused state. The end of a pause keeps the same order.
  void BeginNowPlayingPause(World&, int seconds) override {
    form_.BeginHighlightPause(seconds);
    refresh_();
  }
  void EndNowPlayingPause(World&) override {
    form_.EndHighlightPause();
    refresh_();
  }
  // The display rebuilds the week's boxes and standings first; the refresh then carries them into
  // the widgets.
  void RedrawScheduledGames(World& w) override {
    form_.Display->DisplaySked(w);
    form_.Display->DisplayAutoplayStandings(w);
    refresh_();
  }
  void FeedNowPlaying(World&) override {
    form_.AddPlayToLiveList();
    refresh_();
  }

  // From here on calls are passed through unchanged. A method added to GameView needs a forwarding
  // line here too, or the view underneath would miss the call while this window is open.
  void RefreshGameScreen(World& w) override { Next().RefreshGameScreen(w); }
  void DisplayFieldPlayers(World& w) override { Next().DisplayFieldPlayers(w); }
  void DisplayScoreboard(World& w) override { Next().DisplayScoreboard(w); }
  void DisplayLineupGrid(World& w) override { Next().DisplayLineupGrid(w); }
  void DisplayInsetLineupGrid(World& w) override { Next().DisplayInsetLineupGrid(w); }
  void DisplayWaitPanel(World& w) override { Next().DisplayWaitPanel(w); }
  void ExpandFieldForVideo(World& w) override { Next().ExpandFieldForVideo(w); }
  void RestoreFieldAfterExpand(World& w) override { Next().RestoreFieldAfterExpand(w); }
  void AnimatePlay(World& w) override { Next().AnimatePlay(w); }
  void ShowNarrationLine(World& w, int line) override { Next().ShowNarrationLine(w, line); }
  void ShowNarrationNotice(World& w, int line, const std::string& text) override {
    Next().ShowNarrationNotice(w, line, text);
  }
  void ClearNarrationLines(World& w) override { Next().ClearNarrationLines(w); }
  void HideNarrationMarkers(World& w) override { Next().HideNarrationMarkers(w); }
  void SetFbPlayCallingBox(World& w) override { Next().SetFbPlayCallingBox(w); }
  void ShowWindow(World& w, EngineWindow window) override { Next().ShowWindow(w, window); }
  void HideWindow(World& w, EngineWindow window) override { Next().HideWindow(w, window); }
  void SetGameWindowEnabled(World& w, bool enabled) override { Next().SetGameWindowEnabled(w, enabled); }
  void ShowHourglass(World& w, bool on) override { Next().ShowHourglass(w, on); }
  void SetSpectatorPauseEnabled(World& w, bool enabled) override { Next().SetSpectatorPauseEnabled(w, enabled); }
  void ShowCoverPanel(World& w, const std::string& caption) override { Next().ShowCoverPanel(w, caption); }
  void MarkHurtPlayers(World& w, int line) override { Next().MarkHurtPlayers(w, line); }
  void HideCoverPanel(World& w) override { Next().HideCoverPanel(w); }
  void HidePlayCallingPanels(World& w) override { Next().HidePlayCallingPanels(w); }
  void PeriodEndedOnScreen(World& w) override { Next().PeriodEndedOnScreen(w); }
  void ShowOffenceFrame(World& w) override { Next().ShowOffenceFrame(w); }
  bool CoverPanelShown(World& w) override { return Next().CoverPanelShown(w); }
  void PaintStatusLight(World& w) override { Next().PaintStatusLight(w); }
  void OpponentGone(World& w) override { Next().OpponentGone(w); }

 private:
  // With no earlier view the calls go to a headless one, so the forwarding lines need no null test
  // of their own.
  GameView& Next() { return next_ != nullptr ? *next_ : headless_; }

  ScheduledGamesForm& form_;
  GameView* next_;
  HeadlessGameView headless_;
  std::function<void()> refresh_;
};

}  // namespace

// ---- the game boxes ---------------------------------------------------------------------------

GameBoxesPanel::GameBoxesPanel(const ScheduledGamesForm& form, const ScheduledGamesWeek& week, QWidget* parent)
    : QWidget(parent), form_(form), week_(week) {
  setAutoFillBackground(true);
  // Without tracking, Qt sends move events only while a mouse button is held, and BoxHovered would
  // not follow the bare pointer.
  setMouseTracking(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, ToColor(Rgb(0, 64, 32)));
  setPalette(p);
}

// Scrolls the panel to a row. An unchanged row returns at once, so Refresh can pass the value on
// every time at no cost; a changed one moves every box and repaints the whole panel.
void GameBoxesPanel::SetFirstRow(int row) {
  if (row == firstRow_) return;
  firstRow_ = row;
  update();
}

// The rectangle a box may paint in. It serves both as the area to update and as the clip while
// drawing, so anything a box draws beyond it is cut off. An edge span from 10 to 100 widens to 8
// to 103.
QRect GameBoxesPanel::BoxPixels(int box) const {
  // The box's border is two pixels wide, drawn over the box's edge.
  return PartRect(box, Part::None).adjusted(-2, -2, 3, 3);
}

// Boxes scrolled out of the panel are skipped, and Qt gathers the remaining update calls into a
// later paint event.
void GameBoxesPanel::RepaintBoxes(const std::vector<int>& boxes) {
  for (int box : boxes) {
    const QRect r = BoxPixels(box);
    if (r.intersects(rect())) update(r);
  }
}

// Pixels per twip across: a panel 1505 pixels wide gives 1505 / 15050 = 0.1. The two directions
// scale separately, so boxes stretch with the window.
double GameBoxesPanel::ScaleX() const { return width() / (kAreaWidth - kScrollWidth); }
double GameBoxesPanel::ScaleY() const { return height() / kFrameHeight; }

// Places a box in twips, four to a row. Box 5 is column 1 of row 1: left is 50 + 3763 = 3813 and
// top, unscrolled, is 50 + 1439.43 = 1489.43. The last column ends at 14999, inside the 15050
// available. Rows above the first one shown get negative tops.
QRectF GameBoxesPanel::BoxRect(int box) const {
  const int column = box % 4;
  const int row = box / 4;
  const double left = kBoxLeft + column * (kBoxWidth + kBoxLeft + Gap());
  const double top = kBoxTop + row * RowStep() - firstRow_ * (kBoxHeight + Gap() * 2);
  return {left, top, kBoxWidth, kBoxHeight};
}

// Gives a part's rectangle in panel pixels, or the whole box for None. Painting and hit testing
// both ask here, so a button is clicked exactly where it is drawn. Play and Box share one place
// because a box offers only one of them at a time.
QRect GameBoxesPanel::PartRect(int box, Part part) const {
  const QRectF b = BoxRect(box);
  QRectF r;
  switch (part) {
    case Part::Play: r = {kButtonLeft, 60, kButtonWidth, kButtonHeight}; break;
    case Part::Auto: r = {kButtonLeft, 500, kButtonWidth, kButtonHeight}; break;
    case Part::Box: r = {kButtonLeft, 60, kButtonWidth, kButtonHeight}; break;
    case Part::VisitorCoach: r = {kCoachLeft, kVisitorTop + 100, kCoachSize, kCoachSize}; break;
    case Part::HomeCoach: r = {kCoachLeft, kHomeTop + 100, kCoachSize, kCoachSize}; break;
    case Part::Day: r = {kButtonLeft, 940, kButtonWidth, 255}; break;
    case Part::None: r = {0, 0, kBoxWidth, kBoxHeight}; break;
  }
  // The part moves to its box while still in twips; the scaling to pixels comes last and applies
  // to position and size together.
  r.translate(b.topLeft());
  return QRect(QPoint(static_cast<int>(r.left() * ScaleX()), static_cast<int>(r.top() * ScaleY())),
               QPoint(static_cast<int>(r.right() * ScaleX()), static_cast<int>(r.bottom() * ScaleY())));
}

// Finds the part under a point. `box` is written as soon as a visible box contains the point, even
// when the answer is None, and is left untouched when no box does, so callers give it a starting
// value.
GameBoxesPanel::Part GameBoxesPanel::PartAt(QPoint at, int* box) const {
  for (int b = 0; b < kGameBoxes; ++b) {
    const GameBoxView& v = week_.Boxes[static_cast<std::size_t>(b)];
    if (!v.Visible || !PartRect(b, Part::None).contains(at)) continue;
    *box = b;
    // A played game offers Box and an unplayed one Play; Auto is passed over below for a played
    // game.
    const std::array<Part, 5> parts = {v.Played ? Part::Box : Part::Play, Part::Auto, Part::VisitorCoach,
                                       Part::HomeCoach, Part::Day};
    // Buttons that are not painted must not catch clicks either, so the same flag that hides them
    // in paintEvent rules them out here.
    const bool gameButtons = week_.PaintedBox(b).GameButtonsShown;
    for (Part p : parts) {
      if (p == Part::Auto && v.Played) continue;
      if ((p == Part::Play || p == Part::Auto || p == Part::Box) && !gameButtons) continue;
      if (PartRect(b, p).contains(at)) return p;
    }
    // The point is inside this box but on no part, and as the boxes do not overlap there is no
    // need to look further.
    return Part::None;
  }
  return Part::None;
}

void GameBoxesPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (int b = 0; b < kGameBoxes; ++b)
    if (week_.Boxes[static_cast<std::size_t>(b)].Visible && PartRect(b, Part::None).contains(at)) {
      // Hovering counts only on the bare ground of a box, not on its buttons. PartAt can only
      // write the same number back into b, since both scans stop at the first visible box that
      // holds the point.
      if (PartAt(at, &b) == Part::None) Q_EMIT BoxHovered(b);
      return;
    }
}

// A click counts where the button is released. Disabled buttons are reported as well;
// BoxPartClicked decides whether they do anything.
void GameBoxesPanel::mouseReleaseEvent(QMouseEvent* event) {
  int box = -1;
  const Part part = PartAt(event->position().toPoint(), &box);
  if (part != Part::None) Q_EMIT PartClicked(box, part);
}

void GameBoxesPanel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const double sx = ScaleX(), sy = ScaleY();
  // Turns a rectangle in twips of a box into panel pixels: at a scale of 0.1, an offset of 60 in a
  // box at 3813 lands at 387.3.
  const auto px = [&](const QRectF& twips, const QRectF& box) {
    return QRectF((box.left() + twips.left()) * sx, (box.top() + twips.top()) * sy, twips.width() * sx,
                  twips.height() * sy);
  };
  QFont nameFont("Arial");
  // The text follows the window's height down to a floor that keeps it readable: at a scale of
  // 0.05 the names are 10 pixels high, at 0.04 they stay at 9 instead of 8.
  nameFont.setPixelSize(std::max(9, static_cast<int>(200 * sy)));
  nameFont.setBold(true);
  QFont smallFont("Arial");
  smallFont.setPixelSize(std::max(8, static_cast<int>(160 * sy)));
  // Buttons here are drawings, not widgets, so the disabled look is just grey text. The text uses
  // whatever font the painter holds, so the small font is set before the first call.
  const auto button = [&](const QRectF& r, const QString& text, QColor back, bool enabled) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(back);
    p.drawRect(r);
    p.setPen(enabled ? Qt::black : Qt::gray);
    p.drawText(r, Qt::AlignCenter, text);
  };
  const QColor face = palette().color(QPalette::Button);
  for (int b = 0; b < kGameBoxes; ++b) {
    // PaintedBox joins the stored box with its state of play, so the drawing below needs no rules
    // of its own about which game is running.
    const PaintedGameBox painted = week_.PaintedBox(b);
    const GameBoxView& v = painted.View;
    if (!v.Visible) continue;
    // Only the boxes the paint asks for are laid out and drawn, each within its own place.
    const QRect place = BoxPixels(b);
    if (!event->region().intersects(place)) continue;
    // Each call replaces the clip of the box before it.
    p.setClipRect(place);
    const QRectF box = BoxRect(b);
    const QRectF shape = px({0, 0, kBoxWidth, kBoxHeight}, box);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(ToColor(painted.Playing ? painted.PlayingColor : v.ShapeColor));
    p.drawRect(shape);
    // Draws one team's band with its name, record and logo. Offsets count from the band's top: the
    // name takes 10 to 265 and the record 270 to 470, inside a height of 495.
    const auto band = [&](double top, const std::string& name, const std::string& record, long fore, long back,
                          const std::string& logo) {
      const QRectF r = px({kBandLeft, top, kBandWidth, kBandHeight}, box);
      p.setPen(QPen(ToColor(fore), 1));
      p.setBrush(ToColor(back));
      p.drawRect(r);
      p.setPen(ToColor(fore));
      p.setFont(nameFont);
      p.drawText(px({kBandLeft + 60, top + 10, kBandWidth - 120, 255}, box), Qt::AlignLeft | Qt::AlignVCenter, Q(name));
      p.setFont(smallFont);
      p.drawText(px({kBandLeft + 60, top + 270, kBandWidth - 120, 200}, box), Qt::AlignLeft | Qt::AlignVCenter,
                 Q(record));
      if (!logo.empty()) {
        // The logo is scaled to the band's height in whole pixels, and its width follows from the
        // picture. The rectangle passed to px has no size because only its top left corner is
        // used.
        const QPixmap picture = ScaledLogo(QString::fromStdString(logo), static_cast<int>(kBandHeight * sy));
        if (!picture.isNull()) p.drawPixmap(px({kBandLeft + kBandWidth + 20, top, 0, 0}, box).topLeft(), picture);
      }
    };
    band(kVisitorTop, v.VisitorName, v.VisitorRecord, v.VisitorFore, v.VisitorBack, v.VisitorLogo);
    band(kHomeTop, v.HomeName, v.HomeRecord, v.HomeFore, v.HomeBack, v.HomeLogo);
    p.setFont(smallFont);
    const bool commands = painted.CommandsEnabled;
    // A coach button without a colour of its own takes the palette's button face.
    const auto coachColor = [&](long rgb) { return rgb == kNoColor ? face : ToColor(rgb); };
    button(PartRect(b, Part::VisitorCoach), Q(v.VisitorCoach), coachColor(v.VisitorCoachColor), commands);
    button(PartRect(b, Part::HomeCoach), Q(v.HomeCoach), coachColor(v.HomeCoachColor), commands);
    // The playing box stands without its Play, Auto and Box buttons.
    if (painted.GameButtonsShown && v.Played) {
      button(PartRect(b, Part::Box), "Box", face, painted.BoxButtonEnabled);
    } else if (painted.GameButtonsShown) {
      button(PartRect(b, Part::Play), "Play", face, commands);
      button(PartRect(b, Part::Auto), "Auto", face, commands);
    }
    p.setPen(Qt::black);
    p.drawText(PartRect(b, Part::Day), Qt::AlignCenter, Q(v.DayLabel));
    // A running game's caption takes the place at the foot of the box where the line text would
    // otherwise stand.
    if (painted.Playing) {
      p.drawText(px({kBandLeft, kLineTop, kBoxWidth - 120, kLineHeight}, box), Qt::AlignCenter, Q(painted.PlayingCaption));
    } else if (v.LineVisible) {
      p.drawText(px({kBandLeft, kLineTop, kBoxWidth - 120, kLineHeight}, box), Qt::AlignLeft | Qt::AlignVCenter, Q(v.Line));
    }
  }
}

// ---- the window -------------------------------------------------------------------------------

ScheduledGamesWindow::ScheduledGamesWindow(ScheduledGamesForm& form, ScheduledGamesWeek& week, World& w,
                                           QWidget* parent)
    : QDialog(parent), form_(form), week_(week), w_(w), hover_(w) {
  setWindowTitle(Q(kScheduledGamesCaption));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToColor(Rgb(0, 80, 40)));
  setPalette(palette);

  auto* menus = new QMenuBar(this);
  menuHost_ = menus;
  QMenu* display = menus->addMenu("Display");
  QMenu* speed = display->addMenu("Computer Vs Computer Speed");
  instant_ = speed->addAction("Instant");
  regular_ = speed->addAction("Regular - View Plays");
  ticker_ = display->addAction("Ten Minute Ticker - Hide Scores");
  for (QAction* a : {instant_, regular_, ticker_}) a->setCheckable(true);
  // The signals used for the menus, buttons, combo box and check box come from a person's action,
  // not from code setting a state. Refresh can therefore set checks and selections without running
  // these procedures again.
  connect(instant_, &QAction::triggered, this, [this] { Run([this] { form_.ComputerVsComputerSubMenu_Click(0); }); });
  connect(regular_, &QAction::triggered, this, [this] { Run([this] { form_.ComputerVsComputerSubMenu_Click(1); }); });
  connect(ticker_, &QAction::triggered, this, [this] { Run([this] { form_.TenMinuteTickerMenu_Click(); }); });
  QMenu* tools = menus->addMenu("Tools");
  QAction* prefs = tools->addAction("Game Preferences");
  QAction* rules = tools->addAction("Rules");
  // An entry is greyed when no window is registered for it, so its click cannot ask for one that
  // does not exist.
  prefs->setEnabled(w.services.Windows.Has(FormId::GAMESETUP));
  rules->setEnabled(w.services.Windows.Has(FormId::RULESMENU));
  connect(prefs, &QAction::triggered, this, [this] { Run([this] { form_.GamePreferencesMenu_Click(); }); });
  connect(rules, &QAction::triggered, this, [this] { Run([this] { form_.AutoskedRulesMenu_Click(); }); });
  connect(tools->addAction("Set All Coaches To Computer(C)"), &QAction::triggered, this,
          [this] { Run([this] { form_.SetAllCoachesToComputer_Click(); }); });
  connect(tools->addAction("Set All Coaches To Human(H)"), &QAction::triggered, this,
          [this] { Run([this] { form_.SetAllCoachesToHuman_Click(); }); });

  // The command panel.
  frame1_ = new QFrame(this);
  frame1_->setFrameShape(QFrame::Panel);
  frame1_->setFrameShadow(QFrame::Raised);
  frame1_->setAutoFillBackground(true);
  weekLabel_ = new QLabel(frame1_);
  weekLabel_->setAlignment(Qt::AlignCenter);
  weekLabel_->setAutoFillBackground(true);
  weekLabel_->setStyleSheet(QString("background-color: %1; color: black;").arg(ToColor(Rgb(144, 188, 139)).name()));
  prev_ = new QPushButton("<", frame1_);
  next_ = new QPushButton(">", frame1_);
  playAll_ = new QPushButton("Play All Games", frame1_);
  playWeek_ = new QPushButton("Play Week", frame1_);
  playThrough_ = new QPushButton("Play Through", frame1_);
  selectLabel_ = new QLabel("Select All Games For:", frame1_);
  teamList_ = new QComboBox(frame1_);
  pause_ = new QPushButton("Pause", frame1_);
  cancel_ = new QPushButton("&Cancel", frame1_);
  opening_ = new QCheckBox("Opening Screen", frame1_);
  pleaseWait_ = new QLabel(frame1_);
  connect(prev_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command5_Click(); }); });
  connect(next_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  connect(playAll_, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayAllCommand_Click(); }); });
  connect(playWeek_, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayWeekCommand_Click(); }); });
  connect(playThrough_, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayThroughWeekCommand_Click(); }); });
  connect(teamList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.SelectTeamList_Click(index); }); });
  connect(pause_, &QPushButton::clicked, this, [this] { Run([this] { form_.PauseCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.OpeningCheck_Click(on); }); });

  // The game boxes.
  boxArea_ = new QFrame(this);
  boxes_ = new GameBoxesPanel(form_, week_, boxArea_);
  scroll_ = new QScrollBar(Qt::Vertical, boxArea_);
  // valueChanged also fires when Refresh moves the bar, so the flag keeps those changes from being
  // written back. Scrolling skips Run, since only the boxes' position changes.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (refreshing_) return;
    form_.BoxScrollerValue = value;
    boxes_->SetFirstRow(value);
  });
  connect(boxes_, &GameBoxesPanel::PartClicked, this, &ScheduledGamesWindow::BoxPartClicked);

  // The standings and the leaders.
  standTab_ = new QTabBar(this);
  for (const char* t : {"Divisions 1-8", "Divisions 9-16", "Divisions 11-18"}) standTab_->addTab(t);
  standTab_->setShape(QTabBar::RoundedSouth);
  for (auto& grid : stand_) grid = MakeGrid(this, kStandColumns, kStandRows);
  // tabBarClicked reports -1 for a click beside the tabs. It is used instead of currentChanged
  // because Refresh sets the current tab itself, which would start the procedure again.
  connect(standTab_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) Run([this, tab] { form_.StandTab_Click(tab); });
  });
  leaderTab_ = new QTabBar(this);
  for (const char* t : {"Offense", "Defense", "Special", "Live"}) leaderTab_->addTab(t);
  leaderTab_->setShape(QTabBar::RoundedSouth);
  for (auto& grid : leaders_) grid = MakeGrid(this, 3, kLeaderRows);
  connect(leaderTab_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) Run([this, tab] { form_.LeaderTab_Click(tab); });
  });

  // The Live page.
  live_ = new QFrame(this);
  live_->setFrameShape(QFrame::Box);
  live_->setAutoFillBackground(true);
  for (int side = 1; side <= 2; ++side) {
    teamLabels_[static_cast<std::size_t>(side)] = new QLabel(live_);
    scoreLabels_[static_cast<std::size_t>(side)] = new QLabel(live_);
    // Sides count from 1, so slot 0 of these arrays stays null. The pictures start hidden and
    // ShowPicture decides when each one appears.
    for (auto* images : {&teamImages_, &uniformImages_, &qbImages_}) {
      QLabel* image = new QLabel(live_);
      image->setAlignment(Qt::AlignCenter);
      image->hide();
      (*images)[static_cast<std::size_t>(side)] = image;
    }
  }
  quarter_ = new QLabel(live_);
  clock_ = new QLabel(live_);
  down_ = new QLabel(live_);
  countdown_ = new QLabel(live_);
  notAvailable_ = new QLabel("  No Games Selected  ", live_);
  pbp_ = new QListWidget(live_);
  continue_ = new QPushButton("Continue", live_);
  nextPlay_ = new QPushButton("Next", live_);
  finish_ = new QPushButton("Finish", live_);
  box_ = new QPushButton("Box", live_);
  join_ = new QPushButton("Join", live_);
  exit_ = new QPushButton("Exit", live_);
  nextPlay_->setToolTip(" Forward to next play. ");
  finish_->setToolTip(" Finish This Game Without Pausing. ");
  box_->setToolTip(" View Boxscore. ");
  join_->setToolTip(" Join the current game in progress. ");
  connect(continue_, &QPushButton::clicked, this, [this] { Run([this] { form_.ContinueCommand_Click(); }); });
  connect(nextPlay_, &QPushButton::clicked, this, [this] { Run([this] { form_.NextPlayCommand_Click(); }); });
  connect(finish_, &QPushButton::clicked, this, [this] { Run([this] { form_.FinishGameCommand_Click(); }); });
  connect(box_, &QPushButton::clicked, this, [this] { Run([this] { form_.BoxCommand_Click(); }); });
  connect(join_, &QPushButton::clicked, this, [this] { Run([this] { form_.JoinGameCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });

  // The hidden game's pauses and refreshes reach this window while it is open.
  previousView_ = w.services.View;
  liveView_ = std::make_unique<LiveView>(form_, previousView_, [this] { Refresh(); });
  w.services.View = liveView_.get();
  w.services.Windows.SetShowing(FormId::AUTOPLAYSKED, true);

  // The hover box: over the standings page, hidden until the pointer is over a played game.
  hoverBox_ = new QFrame(this);
  hoverBox_->setFrameShape(QFrame::Box);
  hoverBox_->setAutoFillBackground(true);
  hoverBox_->setPalette(QPalette(Qt::black, Qt::white));
  for (auto& label : hoverTeams_) label = new QLabel(hoverBox_);
  for (auto& logo : hoverLogos_) {
    logo = new QLabel(hoverBox_);
    logo->setScaledContents(true);
  }
  // The tabs are stored as plain QLabel pointers but are all made as ClickLabel here, which is
  // what makes the static_casts below valid.
  for (auto& tab : hoverTabs_) {
    auto* click = new ClickLabel(hoverBox_);
    click->setAutoFillBackground(true);
    tab = click;
  }
  hoverTabs_[0]->setText(" Stats ");
  hoverTabs_[1]->setText(" Scoring ");
  hoverTabs_[2]->setText(" X");
  // Run refreshes the window but not the hover box, so the box needs its own refresh after the
  // procedure. The X handler below refreshes it in the same way.
  connect(static_cast<ClickLabel*>(hoverTabs_[0]), &ClickLabel::Clicked, this, [this] {
    Run([this] { hover_.MouseBoxStats_Click(); });
    RefreshHoverBox();
  });
  connect(static_cast<ClickLabel*>(hoverTabs_[1]), &ClickLabel::Clicked, this, [this] {
    Run([this] { hover_.MouseBoxScoring_Click(); });
    RefreshHoverBox();
  });
  connect(static_cast<ClickLabel*>(hoverTabs_[2]), &ClickLabel::Clicked, this, [this] {
    hover_.MouseBoxX_Click();
    RefreshHoverBox();
  });
  // The text labels count from 1 to kHoverTextLabels, matching hover_.Text; slot 0 is not used.
  for (int k = 1; k <= kHoverTextLabels; ++k) hoverTexts_[static_cast<std::size_t>(k)] = new QLabel(hoverBox_);
  hoverBox_->hide();
  connect(boxes_, &GameBoxesPanel::BoxHovered, this, &ScheduledGamesWindow::HoverOverBox);
  frame1_->setMouseTracking(true);
  // The filter lets the window see the pointer enter the command panel or the leaders' tabs, which
  // closes the hover box.
  frame1_->installEventFilter(this);
  leaderTab_->installEventFilter(this);

  // The form calls this hook when a weekday has to be chosen. The choice is activated before the
  // dialog is built from it, and exec holds the caller until the dialog closes. The hook captures
  // this window, so the destructor clears it.
  form_.ChooseWeekday = [this](World& world) {
    WeekdayChoiceForm choice(world);
    choice.Form_Activate();
    WeekdayChoiceDialog dialog(choice, *world.services.Prompt, this);
    dialog.exec();
  };
  // Both timers call back into this window and are stopped in the destructor. The first drives the
  // queue of games.
  timer_ = w.services.Clock->Start(1, [this] { Tick(); });
  // The second counts once a second for the live panel and does nothing, not even a refresh, while
  // the form has its timer switched off.
  nowPlayingTimer_ = w.services.Clock->Start(1000, [this] {
    if (!form_.NowPlayingTimerEnabled) return;
    Run([this] { form_.NowPlayingTimer_Timer(); });
  });
  // The extra 24 pixels make room for the menu bar, whose height Layout takes off before it works
  // out the vertical scale.
  resize(static_cast<int>(kSkedDesignWidth / kTwipsPerPixel), static_cast<int>(kSkedDesignHeight / kTwipsPerPixel) + 24);
}

// Undoes what the constructor hung on shared objects. The timers stop first because their
// callbacks use this window, and the old view returns before liveView_ is destroyed with the
// members, so the world is not left pointing at a dead view.
ScheduledGamesWindow::~ScheduledGamesWindow() {
  w_.services.Clock->Stop(timer_);
  w_.services.Clock->Stop(nowPlayingTimer_);
  w_.services.View = previousView_;
  form_.ChooseWeekday = nullptr;
}

// Only watches: the event goes on to the base class, so the panel and the tabs still handle it as
// usual.
bool ScheduledGamesWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == frame1_ || watched == leaderTab_) && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
    HoverOverCommands();
  return QDialog::eventFilter(watched, event);
}

// Fills the hover box for the game under the pointer; a number outside the boxes is ignored.
void ScheduledGamesWindow::HoverOverBox(int box) {
  if (box < 0 || box >= kGameBoxes) return;
  const GameBoxView& v = week_.Boxes[static_cast<std::size_t>(box)];
  // The hover form lays its texts out in design twips, the full width of the standings at a factor
  // of 1. RefreshHoverBox turns those widths into pixels.
  hover_.BoxWidth = kStandWidth;
  hover_.WidthFactor = 1;
  // A played box shows Box in place of Play and Auto.
  hover_.GameLabel_MouseMove(v.Game, !v.Played);
  RefreshHoverBox();
}

void ScheduledGamesWindow::HoverOverCommands() {
  // Move events arrive in streams, so a box that is already closed costs nothing more.
  if (!hover_.Visible) return;
  hover_.Close();
  RefreshHoverBox();
}

// Copies the hover form into its labels and lays them out afresh, as the window may have been
// resized since the last time. When the form is hidden, hiding the frame is enough, because the
// labels are its children.
void ScheduledGamesWindow::RefreshHoverBox() {
  hoverBox_->setVisible(hover_.Visible);
  if (!hover_.Visible) return;
  const int tabStrip = standTab_->height();
  // The box covers the two standings grids and stops above the tab strip, so the tabs stay in
  // reach.
  hoverBox_->setGeometry(standTab_->x(), stand_[0]->y() - 4, standTab_->width(),
                         standTab_->geometry().bottom() - stand_[0]->y() + 4 - tabStrip);
  hoverBox_->raise();
  const int w = hoverBox_->width();
  // The height is shared among the text lines and five more for the heading and margins, with at
  // least 12 pixels a line.
  const int line = std::max(12, hoverBox_->height() / (kHoverTextLabels + 5));
  QFont small("Arial");
  small.setPixelSize(std::max(9, line - 3));
  // Sets every property of the label each time, including the bold flag and both colours, so
  // nothing lingers from the game shown before.
  const auto show = [&](QLabel* label, const HoverLabel& v, QRect at) {
    label->setGeometry(at);
    label->setText(Q(v.Caption));
    QFont f = small;
    f.setBold(v.Bold);
    label->setFont(f);
    label->setAlignment((v.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToColor(v.ForeColor));
    p.setColor(QPalette::Window, ToColor(v.BackColor));
    label->setPalette(p);
    label->setAutoFillBackground(true);
    label->setVisible(v.Visible);
  };
  // A logo is two lines high, beside its team's name and record. With a width of 700 and lines of
  // 15, the visitor's name runs from 38 for 308 pixels and the home team's starts at 388.
  const int logo = line * 2;
  // hoverTeams_ holds the names in slots 0 and 1 and the records in 2 and 3, the visitor first in
  // each pair.
  show(hoverTeams_[0], hover_.VisitorLabel, QRect(logo + 8, 4, w / 2 - logo - 12, line));
  show(hoverTeams_[2], hover_.VisitorRecord, QRect(logo + 8, 4 + line, w / 2 - logo - 12, line));
  show(hoverTeams_[1], hover_.HomeLabel, QRect(w / 2 + logo + 8, 4, w / 2 - logo - 12, line));
  show(hoverTeams_[3], hover_.HomeRecord, QRect(w / 2 + logo + 8, 4 + line, w / 2 - logo - 12, line));
  for (int k = 0; k < 2; ++k) {
    QLabel* image = hoverLogos_[static_cast<std::size_t>(k)];
    // The form's logos count from 1, the labels from 0.
    const std::string& file = hover_.Logo[k + 1];
    image->setGeometry(4 + k * (w / 2), 4, logo, logo);
    image->setVisible(!file.empty());
    if (!file.empty()) image->setPixmap(QPixmap(Q(file)));
  }
  const int tabsTop = 8 + 2 * line;
  show(hoverTabs_[0], hover_.StatsTab, QRect(4, tabsTop, w / 6, line));
  show(hoverTabs_[1], hover_.ScoringTab, QRect(8 + w / 6, tabsTop, w / 6, line));
  show(hoverTabs_[2], HoverLabel{" X", true, true, false, 0, Rgb(192, 192, 192)}, QRect(w - line * 2 - 4, 4, line * 2, line));
  // Converts the form's twips to pixels: a box 1051 pixels wide turns a Width of 2000 into 199.
  const double scale = w / kStandWidth;
  for (int k = 1; k <= kHoverTextLabels; ++k) {
    const HoverLabel& v = hover_.Text[k];
    show(hoverTexts_[static_cast<std::size_t>(k)], v,
         QRect(4, tabsTop + line + 4 + (k - 1) * line, std::max(10, static_cast<int>(v.Width * scale)), line));
  }
}

// Every action on the form passes through here. running_ is a count, not a flag, because a
// procedure can let the event loop run and so start another Run inside itself; Tick stays idle
// until the outermost one has ended. Afterwards the window either closes, if the procedure hid the
// form, or shows the new state.
void ScheduledGamesWindow::Run(const std::function<void()>& procedure) {
  ++running_;
  RunEvent(*w_.services.Prompt, procedure);
  --running_;
  if (!form_.Visible) {
    // When nested calls unwind, each finds the form hidden; closing_ lets only the first of them
    // end the dialog.
    if (!closing_) {
      closing_ = true;
      done(QDialog::Accepted);
    }
    return;
  }
  Refresh();
}

// The form's 1 ms timer: the next queued game starts once the last one has left the run ready.
// A game under way lets the event loop run in its waits (the run is ready again from the game's
// start); the timer starts nothing then, so the game always finishes before the next begins.
// At instant speed a tick goes on starting the week's games for its slice of time, and
// commits them together before the window shows them (RunScheduledGamesTick).
void ScheduledGamesWindow::Tick() {
  // The queue waits until the run is marked "Y", the window is not closing and no procedure is
  // still at work. Without the last test, a tick arriving in a game's own wait could start another
  // game inside it.
  if (w_.completion.AutoplayNextReady != "Y" || closing_ || running_ > 0) return;
  QElapsedTimer slice;
  slice.start();
  // The callback tells the tick whether there is time left in its slice, measured from just before
  // Run. It holds a reference to the local timer, which outlives the call since Run returns only
  // when the work is done.
  Run([this, &slice] { RunScheduledGamesTick(form_, w_, [&slice] { return slice.elapsed() < kInstantTickSliceMs; }); });
}

// Turns a click on a painted part into the form's procedure. The painted buttons cannot refuse a
// click by themselves, so the enabled flags are tested here: one for the play and coach buttons,
// another for Box. The day label has no flag and always answers.
void ScheduledGamesWindow::BoxPartClicked(int box, GameBoxesPanel::Part part) {
  using P = GameBoxesPanel::Part;
  const bool commands = form_.GameBoxCommandsEnabled;
  switch (part) {
    case P::Play:
      if (commands) Run([this, box] { form_.GamePlayCommand_Click(box); });
      break;
    case P::Auto:
      if (commands) Run([this, box] { form_.GameAutoCommand_Click(box); });
      break;
    case P::Box:
      if (form_.GameBoxBoxButtonsEnabled) Run([this, box] { form_.GameBoxCommand_Click(box); });
      break;
    case P::VisitorCoach:
      if (commands) Run([this, box] { form_.VisitorGameCoachCommand_Click(box); });
      break;
    case P::HomeCoach:
      if (commands) Run([this, box] { form_.HomeGameCoachCommand_Click(box); });
      break;
    case P::Day:
      Run([this, box] { form_.DayLabel_Click(box); });
      break;
    case P::None:
      break;
  }
}

// Runs the form's unload procedures when the window is closed directly. After Run has already
// ended the dialog, closing_ is set and they are skipped.
void ScheduledGamesWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    // This calls RunEvent and not Run, because Run would go on to refresh the window or end the
    // dialog in the middle of its closing. closing_ is set beforehand so that a Run started from
    // these procedures leaves the dialog alone.
    RunEvent(*w_.services.Prompt, [this] {
      form_.Form_QueryUnload();
      form_.Form_Unload();
    });
  }
  w_.services.Windows.SetShowing(FormId::AUTOPLAYSKED, false);
  event->accept();
}

// close() comes first so that closeEvent unloads the form, and the base class then ends the dialog
// with its rejected result. The closeEvent above does not call QDialog's own, which would call
// reject again.
void ScheduledGamesWindow::reject() {
  // Escape closes the window as its close box does.
  close();
  QDialog::reject();
}

void ScheduledGamesWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Layout();
}

// Places every widget from the window's current size alone, so it can run at each resize. The
// design is in twips, and width and height have separate scales; the menu bar keeps its own height
// and is left out of the vertical one.
void ScheduledGamesWindow::Layout() {
  const int menuHeight = menuHost_->sizeHint().height();
  menuHost_->setGeometry(0, 0, width(), menuHeight);
  const double sx = width() / kSkedDesignWidth;
  const double sy = (height() - menuHeight) / kSkedDesignHeight;
  // Converts design twips to window pixels. With the default origin, which the calls here all use,
  // the menu bar's height is added to the top. No side gets shorter than 1 pixel.
  const auto rect = [&](double left, double top, double w, double h, double originLeft = 0, double originTop = 0) {
    const int y0 = originTop == 0 && originLeft == 0 ? menuHeight : 0;
    return QRect(static_cast<int>((left - originLeft) * sx), y0 + static_cast<int>((top - originTop) * sy),
                 std::max(1, static_cast<int>(w * sx)), std::max(1, static_cast<int>(h * sy)));
  };
  // Font sizes follow the height: at one pixel for kTwipsPerPixel twips the factor is 1 and a 16
  // stays 16. They are rounded down and never fall below 6 points.
  const auto font = [&](QWidget* widget, double size, bool bold = false) {
    QFont f("Arial");
    f.setPointSizeF(std::max(6.0, std::floor(size * sy * kTwipsPerPixel)));
    f.setBold(bold);
    widget->setFont(f);
  };
  frame1_->setGeometry(rect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
  // A control inside a container, in twips of the window's scale.
  const auto inFrame = [&](QWidget* widget, double left, double top, double w, double h) {
    widget->setGeometry(static_cast<int>(left * sx), static_cast<int>(top * sy), std::max(1, static_cast<int>(w * sx)),
                        std::max(1, static_cast<int>(h * sy)));
  };
  const auto& inLive = inFrame;
  // The week's label is centred in the panel: (2705 - 1725) / 2 = 490. The two arrows beside it
  // both stay 60 twips from the panel's edges, as 2285 + 360 = 2645.
  inFrame(weekLabel_, (kFrameWidth - 1725) / 2, 1100, 1725, 465);
  font(weekLabel_, 16, true);
  inFrame(prev_, 60, 1150, 360, 365);
  inFrame(next_, kFrameWidth - 420, 1150, 360, 365);
  inFrame(playAll_, 250, 1750, kFrameWidth - 500, 420);
  inFrame(playWeek_, 250, 2250, kFrameWidth - 500, 420);
  inFrame(playThrough_, 250, 2750, kFrameWidth - 500, 420);
  inFrame(selectLabel_, 250, 3300, kFrameWidth - 500, 260);
  inFrame(teamList_, 250, 3570, kFrameWidth - 500, 360);
  inFrame(pause_, 250, 4150, kFrameWidth - 500, 420);
  inFrame(cancel_, 250, 4650, kFrameWidth - 500, 420);
  inFrame(opening_, 250, 5180, kFrameWidth - 500, 280);
  font(opening_, 10);
  inFrame(pleaseWait_, 250, 5470, kFrameWidth - 500, 260);
  for (QWidget* b : std::initializer_list<QWidget*>{playAll_, playWeek_, playThrough_, pause_, cancel_, selectLabel_, teamList_})
    font(b, 9);

  boxArea_->setGeometry(rect(kAreaLeft, kFrameTop, kAreaWidth, kFrameHeight));
  // The scroll bar keeps at least 12 pixels in a small window, and the boxes take exactly what it
  // leaves.
  const int scrollPixels = std::max(12, static_cast<int>(kScrollWidth * sx));
  scroll_->setGeometry(boxArea_->width() - scrollPixels, 0, scrollPixels, boxArea_->height());
  boxes_->setGeometry(0, 0, boxArea_->width() - scrollPixels, boxArea_->height());

  const int tabStrip = std::max(18, static_cast<int>(kTabStripHeight * sy));
  const QRect stand = rect(kStandLeft, kStandTop, kStandWidth, kStandHeight);
  // Both tab strips hang from the bottom edge of their area.
  standTab_->setGeometry(stand.left(), stand.bottom() - tabStrip, stand.width(), tabStrip);
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grid = stand_[static_cast<std::size_t>(g)];
    grid->setGeometry(rect(kStandGridLeft, kStandGridTop + g * (kStandGridHeight + 5), kStandGridWidth, kStandGridHeight));
    font(grid, 9);
    const int rows = grid->rowCount();
    // The height is divided by kStandRows and not by the actual row count, so any extra rows do
    // not squeeze the others.
    for (int r = 0; r < rows; ++r) grid->setRowHeight(r, std::max(10, (grid->height() - 4) / kStandRows));
    for (int c = 0; c < kStandColumns; ++c) {
      const int kind = c % 4;
      // Columns repeat in fours: a wide title and three narrow figures. One group takes 0.16 +
      // 0.033 + 0.029 + 0.025 = 0.247 of the width, so four of them fill 0.988 of the grid.
      const double part = kind == 1 ? 0.033 : kind == 2 ? 0.029 : kind == 3 ? 0.025 : 0.16;
      grid->setColumnWidth(c, static_cast<int>(std::round(part * grid->width())));
    }
  }
  const QRect leader = rect(kLeaderLeft, kStandTop, kLeaderWidth, kLeaderHeight);
  leaderTab_->setGeometry(leader.left(), leader.bottom() - tabStrip, leader.width(), tabStrip);
  for (int g = 0; g < kLeaderGrids; ++g) {
    QTableWidget* grid = leaders_[static_cast<std::size_t>(g)];
    // Each page has eight grids in two columns of four, and pages lie on top of each other. Grid
    // 13 is number 5 on its page: right column, second from the top, at left 3170 and top 1610
    // within the area.
    const int onTab = g % 8;
    const double left = onTab < 4 ? 100 : 100 + kLeaderGridWidth + 220;
    const double top = 100 + (onTab % 4) * (kLeaderGridHeight + 10);
    grid->setGeometry(rect(kLeaderLeft + left, kStandTop + top, kLeaderGridWidth, kLeaderGridHeight));
    font(grid, 8);
    for (int r = 0; r < kLeaderRows; ++r) grid->setRowHeight(r, std::max(10, (grid->height() - 4) / kLeaderRows));
    const std::array<double, 3> parts = {0.62, 0.15, 0.23};
    for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, static_cast<int>(parts[static_cast<std::size_t>(c)] * (grid->width() - 4)));
  }
  live_->setGeometry(rect(kLeaderLeft + 180, kStandTop + 100, 5685, 6000));
  inLive(teamLabels_[1], 200, 150, 3400, 330);
  inLive(teamLabels_[2], 200, 520, 3400, 330);
  inLive(scoreLabels_[1], 3650, 150, 700, 330);
  inLive(scoreLabels_[2], 3650, 520, 700, 330);
  for (QLabel* l : {teamLabels_[1], teamLabels_[2], scoreLabels_[1], scoreLabels_[2]}) font(l, 12, true);
  inLive(quarter_, 4400, 150, 600, 330);
  inLive(clock_, 4400, 520, 1100, 330);
  inLive(down_, 200, 950, 2600, 330);
  inLive(countdown_, 3000, 950, 1000, 330);
  inLive(notAvailable_, 1000, 2500, 3600, 400);
  // The visitor's pictures down the left of the play list, the home team's down the right.
  for (int side = 1; side <= 2; ++side) {
    const double left = side == 1 ? 100 : 4700;
    const auto at = static_cast<std::size_t>(side);
    inLive(teamImages_[at], left, 1395, 850, 800);
    inLive(uniformImages_[at], left, 2245, 850, 800);
    inLive(qbImages_[at], left, 3095, 850, 1100);
  }
  inLive(pbp_, 1015, 1395, 3615, 3885);
  font(pbp_, 9);
  int i = 0;
  // Six buttons, 880 twips apart and 840 wide: the last runs from 4600 to 5440, inside the panel's
  // 5685.
  for (QPushButton* b : {continue_, nextPlay_, finish_, box_, join_, exit_}) inLive(b, 200 + (i++) * 880, 5400, 840, 420);
}

// Copies the form and the week into the widgets, and never the other way. It runs after every
// procedure, so costly parts are touched only when they differ. refreshing_ stays set throughout
// to keep the scroll bar's signal from writing back into the form.
void ScheduledGamesWindow::Refresh() {
  refreshing_ = true;
  instant_->setChecked(form_.InstantSpeedChecked);
  regular_->setChecked(form_.RegularSpeedChecked);
  ticker_->setChecked(form_.TenMinuteTickerChecked);
  frame1_->setEnabled(form_.Frame1Enabled && form_.Enabled);
  weekLabel_->setText(Q(form_.WeekLabel));
  playWeek_->setText(Q(form_.PlayWeekCaption));
  playThrough_->setText(Q(form_.PlayThroughWeekCaption.empty() ? "Play Through" : form_.PlayThroughWeekCaption));
  SetButtonColor(playAll_, form_.PlayAllBackColor);
  SetButtonColor(playWeek_, form_.PlayWeekBackColor);
  SetButtonColor(playThrough_, form_.PlayThroughBackColor);
  // The list is refilled only when its length differs, as clearing it at each refresh would drop
  // the team a person has chosen. A fresh list starts with none selected.
  if (teamList_->count() != static_cast<int>(form_.SelectTeamList.size())) {
    QStringList teams;
    for (const std::string& city : form_.SelectTeamList) teams << Q(Trim(city));
    teamList_->clear();
    teamList_->addItems(teams);
    teamList_->setCurrentIndex(-1);
  }
  opening_->setChecked(form_.OpeningCheck);
  pleaseWait_->setText(Q(form_.PleaseWaitLabel));
  pleaseWait_->setVisible(form_.PleaseWaitVisible);

  // The range goes first because the scroll bar clamps its value: a value of 3 set under an old
  // maximum of 0 would become 0.
  scroll_->setRange(0, form_.BoxScrollerMax);
  scroll_->setValue(form_.BoxScrollerValue);
  boxes_->SetFirstRow(form_.BoxScrollerValue);
  boxes_->setEnabled(form_.GridEnabled);

  for (std::size_t g = 0; g < 2; ++g) {
    const auto& rows = week_.StandList[g];
    // The table keeps at least kStandRows rows, and sheds surplus ones when a shorter list follows
    // a longer one.
    stand_[g]->setRowCount(std::max<int>(kStandRows, static_cast<int>(rows.size())));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (int c = 0; c < kStandColumns; ++c) {
        SetCell(stand_[g], static_cast<int>(r), c, rows[r][static_cast<std::size_t>(c)]);
        // The narrow W, L and T columns stand their figures at the right edge, where a text
        // wider than the column (the blanks before a title) loses its blanks, not its figure.
        if (c % 4 != 0) stand_[g]->item(static_cast<int>(r), c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
    }
  }
  standTab_->setCurrentIndex(form_.StandTabIndex);
  const int tab = form_.LeaderTab;
  leaderTab_->setCurrentIndex(tab);
  for (int g = 0; g < kLeaderGrids; ++g) {
    QTableWidget* grid = leaders_[static_cast<std::size_t>(g)];
    // Eight grids make a page, so grids 0 to 7 belong to tab 0 and 8 to 15 to tab 1. On the live
    // page none of them shows.
    const bool shown = tab != kLivePage && g / 8 == tab;
    // A hidden page's grids are filled when their page is chosen, which refreshes the window.
    if (!shown) {
      grid->setVisible(false);
      continue;
    }
    const auto& rows = week_.Leaders[static_cast<std::size_t>(g)];
    for (int r = 0; r < kLeaderRows; ++r)
      for (int c = 0; c < 3; ++c) SetCell(grid, r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    grid->setVisible(true);
  }
  // The panel appears when its tab is chosen or when the form asks for it, whichever tab is
  // current.
  live_->setVisible(form_.NowPlayingFrameVisible || tab == kLivePage);
  const bool playing = w_.completion.NowPlayingPanelReady == 1;
  notAvailable_->setVisible(!playing);
  for (int side = 1; side <= 2; ++side) {
    const auto at = static_cast<std::size_t>(side);
    teamLabels_[at]->setText(Q(form_.TeamLabel[side]));
    scoreLabels_[at]->setText(Q(form_.ScoreLabel[side]));
    for (QLabel* label : {teamLabels_[at], scoreLabels_[at]}) {
      // Without autofill the label lets the panel's own colour through, so an unused team label
      // leaves no coloured bar behind.
      label->setAutoFillBackground(form_.TeamLabelVisible[side]);
      if (form_.TeamLabelVisible[side]) ColourLabel(label, form_.TeamLabelForeColor[side], form_.TeamLabelBackColor[side]);
    }
    ShowPicture(teamImages_[at], form_.TeamImage[side], "");
    ShowPicture(uniformImages_[at], form_.UniformImage[side], "");
    ShowPicture(qbImages_[at], form_.QbImage[side], "QB");
  }
  quarter_->setText(Q(form_.QuarterLabel));
  clock_->setText(Q(form_.ClockLabel));
  down_->setText(Q(form_.DownLabel + form_.OnLabel));
  down_->setVisible(form_.DownLabelVisible);
  countdown_->setText(Q(form_.NowPlayingTimerLabel));
  countdown_->setVisible(form_.NowPlayingTimerLabelVisible);
  // The play list only grows during a game: the lines not yet in it are added.
  const int listed = pbp_->count();
  if (listed > static_cast<int>(form_.PbpList.size())) pbp_->clear();
  for (std::size_t i = static_cast<std::size_t>(pbp_->count()); i < form_.PbpList.size(); ++i) pbp_->addItem(Q(form_.PbpList[i]));
  // The list scrolls only when the form's current line has moved, so a person can look back
  // through the plays between refreshes. An index outside the list is ignored.
  if (form_.PbpListIndex >= 0 && form_.PbpListIndex < pbp_->count() && pbp_->currentRow() != form_.PbpListIndex) {
    pbp_->setCurrentRow(form_.PbpListIndex);
    pbp_->scrollToItem(pbp_->currentItem());
  }
  continue_->setEnabled(form_.ContinueEnabled);
  nextPlay_->setEnabled(form_.NextPlayEnabled);
  finish_->setEnabled(form_.FinishGameEnabled);
  box_->setEnabled(form_.BoxEnabled);
  join_->setEnabled(form_.JoinGameEnabled);
  exit_->setEnabled(form_.ExitEnabled);
  setCursor(form_.BusyPointer ? Qt::WaitCursor : Qt::ArrowCursor);
  // Only the boxes whose painting changed are painted again (at the next turn of the loop).
  boxes_->RepaintBoxes(week_.TakeChangedBoxes());
  refreshing_ = false;
}

// ---- the weekday choice -------------------------------------------------------------------------

WeekdayChoiceDialog::WeekdayChoiceDialog(WeekdayChoiceForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  setWindowTitle(kWeekdayChoiceCaption);
  auto* layout = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu("Tools");
  // The captions and the form's procedure count from 1, and each menu entry captures its own
  // number by value.
  for (int item = 1; item <= kWeekdaySetItems; ++item)
    connect(tools->addAction(WeekdayChoiceForm::kSetAllCaptions[static_cast<std::size_t>(item)]), &QAction::triggered,
            this, [this, item] { Run([this, item] { form_.setallgames_Click(item); }); });
  layout->setMenuBar(menus);
  list_ = new QListWidget(this);
  for (const std::string& day : form_.WeekDayList.Items) list_->addItem(Q(day));
  layout->addWidget(list_);
  layout->addWidget(new QLabel(kWeekdayChoiceHint, this));
  auto* cancel = new QPushButton("Cancel", this);
  layout->addWidget(cancel);
  // The clicked item is turned into its row number before the form's procedure starts.
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Run([this, item] { form_.WeekDayList_DblClick(list_->row(item)); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  Refresh();
}

// Runs one procedure and closes the dialog once the form has hidden itself. The result is accepted
// whichever procedure did it; the window that opens this dialog does not read the result, only the
// form knows the outcome.
void WeekdayChoiceDialog::Run(const std::function<void()>& procedure) {
  RunEvent(prompter_, procedure);
  if (!form_.Visible) {
    accept();
    return;
  }
  Refresh();
}

// Only the current row and the enabled state are copied; the days themselves are filled in once by
// the constructor. An index of -1 leaves no day selected.
void WeekdayChoiceDialog::Refresh() {
  list_->setCurrentRow(form_.WeekDayList.ListIndex);
  list_->setEnabled(form_.WeekDayList.Enabled);
}

}  // namespace tf
