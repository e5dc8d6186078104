/*
 * Draws the offensive panel straight from its form model and turns mouse and key events into calls
 * on that model, with no child widgets of its own. Geometry comes from OffPixels, which places
 * each control from the model's current numbers, so painting, pressing, hovering and tips agree as
 * long as they use the same container origins. The paint order sets the depth, and the press
 * handler asks the topmost parts first. Calls to the model go through Run when it is set and are
 * made directly otherwise. The rows of the play list take their height from a font fitted to the
 * text, so row geometry changes with the items.
 */
#include "ui/game/OffensivePanelWidget.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "game/gamescreen/window/GameForm.h"
#include "platform/QtText.h"
#include "support/Numbers.h"
#include "ui/common/FormSkin.h"

namespace tf {
namespace {

// A container's scale equals its size: 15 twips a pixel.
QRect OffPixels(const Control& c, QPoint origin = {}) {
  // Divisions drop the fraction, and a size never falls below one pixel: Left 160 gives x 10, and
  // Width 10 gives 0, raised to 1. Left and Top count from the control's container, so the caller
  // passes that container's top-left pixel as origin.
  return QRect(origin.x() + static_cast<int>(c.Left / 15), origin.y() + static_cast<int>(c.Top / 15),
               std::max(1, static_cast<int>(c.Width / 15)), std::max(1, static_cast<int>(c.Height / 15)));
}

QFont OffFont(double points, bool bold, bool fixed = false, bool italic = false) {
  QFont font(fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
  // Points become pixels at 96 to the inch, with the fraction dropped: 9 points give 12 pixels,
  // 8.25 give 11. The floor of 6 also covers a size of zero, which setPixelSize does not accept.
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void OffPaint(QPainter& p, const Control& c, QPoint origin, Qt::Alignment align = Qt::AlignCenter, bool border = true) {
  // Hidden controls stop here, so callers can pass a control without testing it first.
  if (!c.Visible) return;
  const QRect r = OffPixels(c, origin);
  if (c.BackColor != kNoColor) p.fillRect(r, ToColor(c.BackColor));
  if (border) {
    p.setPen(QPen(QColor(96, 96, 96), 1));
    // A one-pixel pen draws the right and bottom edges of a rectangle one pixel further out, hence
    // the -1 that keeps the border inside the control.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setPen(c.Enabled ? ToColor(c.ForeColor) : QColor(150, 150, 150));
  p.setFont(OffFont(c.FontSize, c.FontBold, false, c.FontItalic));
  p.drawText(r.adjusted(2, 0, -2, 0), static_cast<int>(align | Qt::AlignVCenter), ToQt(c.Caption));
}

// A list's photo, or his stock picture's group standing in for it.
Control ListPhoto(const Control& image) {
  Control photo = image;
  // Works on a copy, so the model's caption keeps its text. Only a control without a picture has
  // "Image" taken out of its caption.
  if (photo.Picture.empty()) photo.Caption = std::string(ToQt(photo.Caption).remove(QStringLiteral("Image")).toLatin1());
  return photo;
}

}  // namespace

// panel_ refers to the Offense member of the same form, so both references see one state and the
// form must outlive the widget.
OffensivePanelWidget::OffensivePanelWidget(GameForm& form, QWidget* parent)
    : QWidget(parent), form_(form), panel_(form.Offense) {
  // Without a focus policy the widget would get no key events, and keyPressEvent feeds the play
  // list.
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background before painting, so paintEvent has to cover the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves must arrive with no button held, or the hover steps in mouseMoveEvent would run only
  // while dragging.
  setMouseTracking(true);
}

QRect OffensivePanelWidget::ControlRect(const Control& c) const { return OffPixels(c); }
// Clock controls are stored relative to ClockRunningFrame, so the frame's corner is added.
// ControlRect would put them near the panel's own corner.
QRect OffensivePanelWidget::ClockControlRect(const Control& c) const {
  return OffPixels(c, OffPixels(panel_.ClockRunningFrame).topLeft());
}

QRect OffensivePanelWidget::PlayLabelRect(int label) const {
  const OffensivePanelForm& f = panel_;
  QPoint origin = OffPixels(f.OffLabelPicture).topLeft();
  // Labels 50 to 64 sit on the specials picture, which itself sits on the label picture, so two
  // offsets add up. With the label picture at x 100, the specials at 20 and the label at 10, the
  // result is x 130.
  if (label >= 50 && label <= 64) origin += OffPixels(f.OffenseSpecialsPicture).topLeft();
  return OffPixels(f.OffLabel[label], origin);
}

QRect OffensivePanelWidget::PlayerLabelRect(int slot) const { return OffPixels(panel_.PlayerLabel[slot]); }

// Shared by the press-free lookups of the box's options, the tips and the help line, so these
// measure from the same corner as the painted box.
QRect OffensivePanelWidget::BoxControlRect(const Control& c) const {
  return OffPixels(c, OffPixels(panel_.PlayListBox).topLeft());
}

// Where the model puts it, but never over the list's rows nor under the option labels below it
// (the desktop's rows can run taller than the model's list).
QRect OffensivePanelWidget::HelpLineRect() const {
  const OffensivePanelForm& f = panel_;
  // The empty rectangle is not valid, and paintEvent relies on that to skip the help line.
  if (!f.PlayListBox.Visible || !f.PlayHelpLabel.Visible || f.PlayHelpLabel.Caption.empty()) return {};
  const QRect box = OffPixels(f.PlayListBox);
  const QRect list = OffPixels(f.PlayList, box.topLeft());
  QRect help = OffPixels(f.PlayHelpLabel, box.topLeft());
  // The end of the rows comes from their real height, not the list's Height: a list top of 40 with
  // 10 rows of 14 pixels gives 40 + 140 + 2 = 182.
  const int rowsBottom = list.top() + RowHeight() * static_cast<int>(f.PlayList.Items.size()) + 2;
  if (help.top() < rowsBottom) help.moveTop(rowsBottom);
  // Becomes the top of the highest thing beneath the help line: the bottom label or whichever
  // visible option starts above it.
  int below = OffPixels(f.PlayListBottomLabel, box.topLeft()).top();
  for (int i : {2, 5, 16, 4})
    if (f.OffOption[i].Visible) below = std::min(below, BoxControlRect(f.OffOption[i]).top());
  // The line moves up to end two pixels above that limit, but its top stops at rowsBottom. With
  // rowsBottom 182 and a height of 16, a limit of 210 puts the bottom at 208, while a limit of 195
  // asks for 193 and gets 197, so the rows win when there is not room for both.
  if (help.bottom() >= below - 1) help.moveBottom(std::max(rowsBottom + help.height() - 1, below - 2));
  return help;
}

int OffensivePanelWidget::ListRowHeight(const ListControl& list) const {
  // Painting and hit testing both take the height from here, using the font PaintList draws with.
  // Changing the font in one place alone would shift the clicks off their rows.
  return std::max(8, QFontMetrics(OffFont(list.FontSize, false)).height());
}

// Rows start one pixel inside the border and are not cut at the list's foot. PaintList clips them,
// and the press handler also checks the list's own rectangle.
QRect OffensivePanelWidget::ListRowRect(const ListControl& list, int row) const {
  const QRect r = OffPixels(list);
  const int h = ListRowHeight(list);
  return QRect(r.left() + 1, r.top() + 1 + row * h, r.width() - 2, h);
}

QRect OffensivePanelWidget::FormationRowRect(int row) const { return ListRowRect(panel_.OffensePlatoonList, row); }

QRect OffensivePanelWidget::ComboRect(const Control& c) const {
  return OffPixels(c, OffPixels(panel_.ComboPassFrame).topLeft());
}

// A list box: its rows in the list's font, the selected one highlighted; a disabled list greys
// its text.
void OffensivePanelWidget::PaintList(QPainter& p, const ListControl& list) const {
  if (!list.Visible) return;
  const QRect box = OffPixels(list);
  p.fillRect(box, list.BackColor == kNoColor ? QColor(Qt::white) : ToColor(list.BackColor));
  p.setPen(QColor(96, 96, 96));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setFont(OffFont(list.FontSize, false));
  // The clip set next holds rows inside the border. The matching restore lifts it, otherwise
  // whatever is painted after this list would be cut to its box.
  p.save();
  p.setClipRect(box.adjusted(1, 1, -1, -1));
  for (int row = 0; row < static_cast<int>(list.Items.size()); ++row) {
    const QRect r = ListRowRect(list, row);
    // A ListIndex outside the items, such as -1, matches no row and leaves the list without a
    // highlight.
    const bool chosen = row == list.ListIndex;
    if (chosen) p.fillRect(r, list.Enabled ? QColor(0, 0, 128) : QColor(160, 160, 160));
    p.setPen(chosen ? Qt::white : (list.Enabled ? Qt::black : QColor(128, 128, 128)));
    p.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ToQt(list.Items[static_cast<std::size_t>(row)]));
  }
  p.restore();
}

// A drop-down list: its chosen entry and the drop-down arrow; a click opens the entries.
void OffensivePanelWidget::PaintCombo(QPainter& p, const ListControl& list) const {
  if (!list.Visible) return;
  const QRect box = OffPixels(list);
  p.fillRect(box, Qt::white);
  p.setPen(QColor(96, 96, 96));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  // A square at the right end, inside the border. For a box 100 wide and 20 high at the origin it
  // covers x 80 to 97 and y 1 to 18.
  const QRect arrow(box.right() - box.height() + 1, box.top() + 1, box.height() - 2, box.height() - 2);
  p.fillRect(arrow, QColor(214, 214, 206));
  p.setPen(Qt::black);
  p.setFont(OffFont(list.FontSize, false));
  p.drawText(arrow, Qt::AlignCenter, QStringLiteral("\u25BE"));
  const int index = list.ListIndex;
  // With no valid choice the box stays blank, and the check keeps the index from reading outside
  // Items.
  if (index >= 0 && index < static_cast<int>(list.Items.size())) {
    p.setPen(list.Enabled ? Qt::black : QColor(128, 128, 128));
    // The text area ends one box height short of the right edge, so a long entry is cut before the
    // arrow.
    p.drawText(box.adjusted(3, 0, -box.height(), 0), Qt::AlignLeft | Qt::AlignVCenter,
               ToQt(list.Items[static_cast<std::size_t>(index)]));
  }
}

// Does not test whether the frame shows; paintEvent does that and calls this last, so the frame
// lies over everything else.
void OffensivePanelWidget::PaintComboFrame(QPainter& p) const {
  const OffensivePanelForm& f = panel_;
  const QRect frame = OffPixels(f.ComboPassFrame);
  p.fillRect(frame, ToColor(f.ComboPassFrame.BackColor));
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.setPen(ToColor(f.ComboPassFrame.ForeColor));
  p.setFont(OffFont(f.ComboPassFrame.FontSize, true));
  p.drawText(frame.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQt(f.ComboPassFrame.Caption));
  // The frame's controls are stored relative to it, and ComboRect adds the same corner for the
  // clicks.
  const QPoint in = frame.topLeft();
  for (int row = 1; row <= 5; ++row) {
    OffPaint(p, f.ComboPassPlayerLabel[row], in, Qt::AlignLeft, false);
    for (const Arr<Control, 1, 5>* buttons : {&f.ComboS, &f.ComboM, &f.ComboL, &f.ComboB}) OffPaint(p, (*buttons)[row], in);
  }
  OffPaint(p, f.ClearComboCommand, in);
  OffPaint(p, f.ComboPassOkCommand, in);
  OffPaint(p, f.ComboPassCommand, in);
}

// Tells the press handler whether the frame took the press. Any point inside a visible frame
// returns true, even bare ground between the buttons, so nothing underneath reacts.
bool OffensivePanelWidget::ComboClick(QPoint at) {
  const OffensivePanelForm& f = panel_;
  if (!f.ComboPassFrame.Visible || !OffPixels(f.ComboPassFrame).contains(at)) return false;
  auto run = [this](const std::function<void()>& procedure) {
    // An empty std::function throws when called, so the widget works without a Run hook by calling
    // the procedure itself.
    if (Run) Run(procedure);
    else procedure();
  };
  for (int row = 1; row <= 5; ++row) {
    if (ComboRect(f.ComboS[row]).contains(at)) run([this, row] { panel_.ComboS_Click(row); });
    if (ComboRect(f.ComboM[row]).contains(at)) run([this, row] { panel_.ComboM_Click(row); });
    if (ComboRect(f.ComboL[row]).contains(at)) run([this, row] { panel_.ComboL_Click(row); });
    if (ComboRect(f.ComboB[row]).contains(at)) run([this, row] { panel_.ComboB_Click(row); });
  }
  if (ComboRect(f.ClearComboCommand).contains(at)) run([this] { panel_.ClearComboCommand_Click(); });
  if (ComboRect(f.ComboPassOkCommand).contains(at)) run([this] { panel_.ComboPassOkCommand_Click(); });
  if (ComboRect(f.ComboPassCommand).contains(at)) run([this] { panel_.ComboPassCommand_Click(); });
  return true;
}

QFont OffensivePanelWidget::PlayListFont() const {
  const OffensivePanelForm& f = panel_;
  // Bold and fixed-pitch, so the columns that the row texts build with spaces line up under each
  // other.
  QFont font = OffFont(f.PlayList.FontSize, true, true);
  // The rows show within the box, which holds its controls.
  const QRect box = OffPixels(f.PlayListBox);
  const QRect list = OffPixels(f.PlayList, box.topLeft());
  // The list may reach past the box, where the clip would cut it, so the nearer right edge counts.
  // Four pixels are kept back for margins.
  const int room = std::min(list.right(), box.right()) - list.left() - 4;
  // The header is measured with the rows because it is drawn in the same font.
  int widest = QFontMetrics(font).horizontalAdvance(ToQt(f.PlayListHeader.Caption));
  for (const std::string& item : f.PlayList.Items) widest = std::max(widest, QFontMetrics(font).horizontalAdvance(ToQt(item)));
  // Shrinks in proportion and drops the fraction: 12 pixels with 240 of room for a widest text of
  // 300 gives 9. Text that fits keeps the model's size, 6 is the smallest, and the room test
  // avoids scaling by zero or a negative width.
  if (widest > room && room > 0) font.setPixelSize(std::max(6, font.pixelSize() * room / widest));
  return font;
}

// Nothing is cached: each call measures the items again, so rows, help line and clicks follow the
// list as soon as its items change.
int OffensivePanelWidget::RowHeight() const { return std::max(10, QFontMetrics(PlayListFont()).height()); }

QRect OffensivePanelWidget::RowRect(int row) const {
  const QRect box = OffPixels(panel_.PlayListBox);
  const QRect list = OffPixels(panel_.PlayList, box.topLeft());
  // The +1 is there because QRect's right edge is the last pixel inside: edges 10 and 109 make a
  // width of 100.
  const int width = std::min(list.right(), box.right()) - list.left() + 1;
  return QRect(list.left(), list.top() + row * RowHeight(), width, RowHeight());
}

// Returns -1 when the box is hidden or no row holds the point. Callers test for a negative value
// before they pass the row on.
int OffensivePanelWidget::RowAt(QPoint point) const {
  if (!panel_.PlayListBox.Visible) return -1;
  for (int row = 0; row < static_cast<int>(panel_.PlayList.Items.size()); ++row) {
    if (RowRect(row).contains(point)) return row;
  }
  return -1;
}

void OffensivePanelWidget::paintEvent(QPaintEvent*) {
  const OffensivePanelForm& f = panel_;
  QPainter p(this);
  // Must come first and cover everything, since WA_OpaquePaintEvent leaves the old pixels in
  // place.
  p.fillRect(rect(), QColor(214, 214, 206));
  const QPoint none;
  OffPaint(p, f.OffPlayCallTeamLabel, none);
  OffPaint(p, f.OffenseDownAndDistanceLabel, none, Qt::AlignLeft, false);
  OffPaint(p, f.OffenseInfoBar, none, Qt::AlignLeft, false);
  // The formation list, the special formations below it and the "Lineups" button.
  PaintList(p, f.OffensePlatoonList);
  PaintCombo(p, f.SpecialFormationsList);
  OffPaint(p, f.OffenseLineupCommand, none);
  for (int k = 1; k <= 6; ++k) OffPaint(p, f.PlayerLabel[k], none, Qt::AlignLeft);
  for (int k = 1; k <= 3; ++k) {
    OffPaint(p, f.RbWideCheck[k], none);
    OffPaint(p, f.TeWideCheck[k], none);
  }
  for (int k = 1; k <= 5; ++k) OffPaint(p, f.ExtraPassBlockerLabel[k], none);
  // The options are split by container: these lie on the panel, 14, 11, 9, 6 and 7 in the clock
  // frame, and 2, 5, 16 and 4 in the play-list box. The press handler and TipAt repeat the same
  // groups, so moving an option to another container means changing all three.
  for (int i : {1, 3, 15, 12, 8, 13}) OffPaint(p, f.OffOption[i], none);
  OffPaint(p, f.OffenseComputerCommand, none);
  OffPaint(p, f.FgCommand, none);
  OffPaint(p, f.PuntCommand, none);
  // The clock frame and its boxes.
  const QRect clock = OffPixels(f.ClockRunningFrame);
  p.setPen(QColor(96, 96, 96));
  p.drawRect(clock.adjusted(0, 0, -1, -1));
  p.setFont(OffFont(f.ClockRunningFrame.FontSize, false));
  p.drawText(clock.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQt(f.ClockRunningFrame.Caption));
  const QPoint inClock = clock.topLeft();
  // Copies take the tick marks, so "[x] " or "[ ] " is put before the caption only for this
  // painting. Writing to the model instead would add another mark at each repaint.
  Control hurry = f.HurryCheck;
  hurry.Caption = (f.HurryTicked ? "[x] " : "[ ] ") + hurry.Caption;
  Control slow = f.SlowCheck;
  slow.Caption = (f.SlowTicked ? "[x] " : "[ ] ") + slow.Caption;
  OffPaint(p, hurry, inClock, Qt::AlignLeft, false);
  OffPaint(p, slow, inClock, Qt::AlignLeft, false);
  OffPaint(p, f.OffenseTimeoutCommand, inClock);
  OffPaint(p, f.NoPlayCommand, inClock);
  for (int i : {14, 11, 9, 6, 7}) OffPaint(p, f.OffOption[i], inClock);
  // The play labels on their picture.
  const QRect picture = OffPixels(f.OffLabelPicture);
  // Painted before its labels, or the fill would wipe them out.
  p.fillRect(picture, QColor(236, 236, 230));
  const QPoint inPicture = picture.topLeft();
  for (int i = 1; i <= 49; ++i) {
    if (f.OffLabel[i].Visible) OffPaint(p, f.OffLabel[i], inPicture);
  }
  OffPaint(p, f.OffLabel[71], inPicture);
  OffPaint(p, f.OffLabel[72], inPicture);
  OffPaint(p, f.ComboPassLabel, inPicture);
  OffPaint(p, f.SpecialsPlayLabel, inPicture);
  // Comes after the ordinary labels because it covers part of them, and its own labels are placed
  // from its corner rather than the picture's.
  if (f.OffenseSpecialsPicture.Visible) {
    const QRect specials = OffPixels(f.OffenseSpecialsPicture, inPicture);
    p.fillRect(specials, QColor(200, 200, 190));
    for (int i = 50; i <= 64; ++i) OffPaint(p, f.OffLabel[i], specials.topLeft());
    OffPaint(p, f.XOffenseSpecialsLabel, specials.topLeft());
  }
  // The play-list box over the labels.
  if (f.PlayListBox.Visible) {
    const QRect box = OffPixels(f.PlayListBox);
    // The box holds its controls: nothing of them shows outside it.
    p.save();
    p.setClipRect(box);
    // kNoColor stands for no background, but the box has to hide the labels beneath it, so white
    // is used instead.
    p.fillRect(box, ToColor(f.PlayListBox.BackColor == kNoColor ? kWhite : f.PlayListBox.BackColor));
    const QPoint inBox = box.topLeft();
    OffPaint(p, f.PlayListLabel, inBox);
    OffPaint(p, f.XPlayBoxCommand, inBox);
    const QRect header = OffPixels(f.PlayListHeader, inBox);
    p.fillRect(header, ToColor(f.PlayListHeader.BackColor));
    p.setPen(ToColor(f.PlayListHeader.ForeColor));
    p.setFont(PlayListFont());
    if (f.PlayListHeader.Alignment == TextAlign::Center) {
      // A centred header is trimmed, since padding spaces on one side would pull it off the
      // middle.
      p.drawText(header, Qt::AlignCenter, ToQt(Trim(f.PlayListHeader.Caption)));
    } else {
      // Starts at the list's left edge plus 2, the same inset the rows use, and keeps its leading
      // spaces. Both are needed for the headings to stand over their columns.
      p.drawText(QRect(OffPixels(f.PlayList, inBox).left() + 2, header.top(), header.width(), header.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, ToQt(f.PlayListHeader.Caption));
    }
    // Over the header's left end, as the photo stands over it.
    if (f.PlayCallOpImage.Visible) {
      // The kicker's or player's photo, or his stock picture's group standing in for it.
      PaintPicture(p, OffPixels(f.PlayCallOpImage, inBox), ListPhoto(f.PlayCallOpImage));
    }
    const QRect list = OffPixels(f.PlayList, inBox);
    // The white ground grows with the rows: 10 rows of 14 pixels in a list 120 high need 140, so
    // 140 is filled.
    p.fillRect(QRect(list.left(), list.top(), list.width(),
                     std::max(list.height(), RowHeight() * static_cast<int>(f.PlayList.Items.size()))),
               Qt::white);
    for (int row = 0; row < static_cast<int>(f.PlayList.Items.size()); ++row) {
      const QRect r = RowRect(row);
      if (row == f.PlayList.ListIndex) p.fillRect(r, QColor(0, 0, 128));
      p.setPen(row == f.PlayList.ListIndex ? Qt::white : Qt::black);
      p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 ToQt(f.PlayList.Items[static_cast<std::size_t>(row)]));
    }
    // Without the pre-play analysis the player's figures stand in a panel of their own over the
    // list: his picture with his number, his lines under it.
    if (f.NoAnalysisPicture.Visible && !f.NoAnalysisLines.empty()) {
      const QRect panel = OffPixels(f.NoAnalysisPicture, inBox);
      p.fillRect(panel, ToColor(f.NoAnalysisPicture.BackColor));
      const QRect image = OffPixels(f.NoAnalysisImage, panel.topLeft());
      PaintPicture(p, image, ListPhoto(f.NoAnalysisImage));
      if (!f.NoAnalysisLabel.Caption.empty()) OffPaint(p, f.NoAnalysisLabel, panel.topLeft(), Qt::AlignCenter, false);
      p.setPen(ToColor(f.NoAnalysisPicture.ForeColor));
      QFont font = OffFont(f.NoAnalysisPicture.FontSize, true, true);
      p.setFont(font);
      const int lineHeight = QFontMetrics(font).height();
      // QRect's bottom is the last pixel inside, so the first line starts directly under the
      // picture. Each line then moves down by one font height.
      int y = image.bottom() + 1;
      for (const std::string& line : f.NoAnalysisLines) {
        p.drawText(QRect(image.left(), y, panel.right() - image.left(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   ToQt(line));
        y += lineHeight;
      }
    }
    // Asks HelpLineRect rather than the control, as the line may have been moved away from the
    // rows or the options.
    if (const QRect help = HelpLineRect(); help.isValid()) {
      // In the team's pair of colours, its text whole inside its band.
      const Control& c = f.PlayHelpLabel;
      if (c.BackColor != kNoColor) p.fillRect(help, ToColor(c.BackColor));
      p.setPen(ToColor(c.ForeColor));
      QFont font = OffFont(c.FontSize, c.FontBold);
      const QString text = ToQt(c.Caption);
      // Height is fitted first, then width, because the width has to be measured at the reduced
      // size. In a band 14 high and 154 wide, 16 pixels drop to 12, and a text then 200 wide drops
      // to 12 * 150 / 200 = 9.
      if (font.pixelSize() > help.height() - 2) font.setPixelSize(std::max(6, help.height() - 2));
      const int needed = QFontMetrics(font).horizontalAdvance(text);
      if (needed > help.width() - 4 && needed > 0)
        font.setPixelSize(std::max(6, font.pixelSize() * (help.width() - 4) / needed));
      p.setFont(font);
      p.drawText(help.adjusted(2, 0, -2, 0), static_cast<int>(Qt::AlignCenter), text);
    }
    for (int i : {2, 5, 16, 4}) OffPaint(p, f.OffOption[i], inBox);
    OffPaint(p, f.PlayListBottomLabel, inBox, Qt::AlignLeft);
    // Ends the clip to the box; the combination frame painted next may lie outside it.
    p.restore();
  }
  if (f.ComboPassFrame.Visible) PaintComboFrame(p);
}

// Tests run from the topmost part down, the reverse of the painting. Past the combination frame
// the first hit returns, so one press runs at most one procedure. A new control has to be tested
// before whatever it covers.
void OffensivePanelWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->pos();
  const OffensivePanelForm& f = panel_;
  auto run = [this](const std::function<void()>& procedure) {
    if (Run) Run(procedure);
    else procedure();
  };
  setFocus();
  if (ComboClick(at)) return;
  if (f.PlayListBox.Visible) {
    const QPoint inBox = OffPixels(f.PlayListBox).topLeft();
    // The close command, the options and then the rows come before the box's own area, which takes
    // the remaining presses.
    if (OffPixels(f.XPlayBoxCommand, inBox).contains(at)) return run([this] { panel_.XPlayBoxCommand_Click(); });
    for (int i : {2, 5, 16, 4}) {
      if (f.OffOption[i].Visible && OffPixels(f.OffOption[i], inBox).contains(at))
        return run([this, i] { panel_.OffOption_Click(i); });
    }
    const int row = RowAt(at);
    if (row >= 0) return run([this, row] { panel_.PlayList_Click(row); });
    // A press on bare box ground ends here, so the labels hidden under the box do not react.
    if (OffPixels(f.PlayListBox).contains(at)) return;
  }
  // Tested before the ordinary labels, over which this picture lies.
  if (f.OffenseSpecialsPicture.Visible) {
    const QPoint inSpecials = OffPixels(f.OffenseSpecialsPicture, OffPixels(f.OffLabelPicture).topLeft()).topLeft();
    if (OffPixels(f.XOffenseSpecialsLabel, inSpecials).contains(at)) return run([this] { panel_.XOffenseSpecialsLabel_Click(); });
    for (int i = 50; i <= 64; ++i) {
      if (PlayLabelRect(i).contains(at)) return run([this, i] { panel_.OffLabel_Click(i); });
    }
  }
  const QPoint inPicture = OffPixels(f.OffLabelPicture).topLeft();
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 10, 71, 72}) {
    if (PlayLabelRect(i).contains(at)) return run([this, i] { panel_.OffLabel_Click(i); });
  }
  for (int i = 11; i <= 49; ++i) {
    if (PlayLabelRect(i).contains(at)) return run([this, i] { panel_.OffLabel_Click(i); });
  }
  if (OffPixels(f.SpecialsPlayLabel, inPicture).contains(at)) return run([this] { panel_.SpecialsPlayLabel_Click(); });
  if (OffPixels(f.ComboPassLabel, inPicture).contains(at)) return run([this] { panel_.ComboPassLabel_Click(); });
  for (int row = 0; row < static_cast<int>(f.OffensePlatoonList.Items.size()); ++row) {
    // Row rectangles run on below a full list, where PaintList clips them. The second test limits
    // clicks to the part that shows.
    if (FormationRowRect(row).contains(at) && OffPixels(f.OffensePlatoonList).contains(at))
      return run([this, row] { panel_.OffensePlatoonList_Click(row); });
  }
  if (f.SpecialFormationsList.Visible && OffPixels(f.SpecialFormationsList).contains(at)) {
    QMenu entries(this);
    for (std::size_t k = 0; k < f.SpecialFormationsList.Items.size(); ++k) {
      QAction* entry = entries.addAction(ToQt(f.SpecialFormationsList.Items[k]));
      // The entry carries its index, so the choice is found by position even if two entries read
      // the same.
      entry->setData(static_cast<int>(k));
    }
    // Blocks until the menu closes, and returns null when it is dismissed without a choice.
    const QAction* chosen = entries.exec(mapToGlobal(OffPixels(f.SpecialFormationsList).bottomLeft()));
    if (chosen == nullptr) return;
    const int row = chosen->data().toInt();
    return run([this, row] { panel_.SpecialFormationsList_Click(row); });
  }
  if (OffPixels(f.OffenseLineupCommand).contains(at)) return run([this] { panel_.OffenseLineupCommand_Click(); });
  for (int k = 1; k <= 3; ++k) {
    // Hidden marks are passed over, so the press can reach a control tested further down.
    if (f.RbWideCheck[k].Visible && OffPixels(f.RbWideCheck[k]).contains(at)) return run([this, k] { panel_.RbWideCheck_Click(k); });
    if (f.TeWideCheck[k].Visible && OffPixels(f.TeWideCheck[k]).contains(at)) return run([this, k] { panel_.TeWideCheck_Click(k); });
  }
  for (int k = 1; k <= 5; ++k) {
    if (f.ExtraPassBlockerLabel[k].Visible && OffPixels(f.ExtraPassBlockerLabel[k]).contains(at))
      return run([this, k] { panel_.ExtraPassBlockerLabel_Click(k); });
  }
  for (int k = 1; k <= 6; ++k) {
    if (PlayerLabelRect(k).contains(at)) return run([this, k] { panel_.PlayerLabel_Click(k); });
  }
  for (int i : {1, 3, 15, 12, 8, 13}) {
    if (OffPixels(f.OffOption[i]).contains(at)) return run([this, i] { panel_.OffOption_Click(i); });
  }
  const QPoint inClock = OffPixels(f.ClockRunningFrame).topLeft();
  for (int i : {14, 11, 9, 6, 7}) {
    if (OffPixels(f.OffOption[i], inClock).contains(at)) return run([this, i] { panel_.OffOption_Click(i); });
  }
  // The tempo boxes take a person's click only while the clock runs (the panel disables them).
  if (f.HurryCheck.Enabled && OffPixels(f.HurryCheck, inClock).contains(at))
    return run([this] { panel_.HurryCheck_Click(!panel_.HurryTicked); });
  // As with the hurry box, the model receives the wanted state, the opposite of the current tick,
  // and the tick is read when the procedure runs.
  if (f.SlowCheck.Enabled && OffPixels(f.SlowCheck, inClock).contains(at))
    return run([this] { panel_.SlowCheck_Click(!panel_.SlowTicked); });
  // The timeout, field goal, punt and info bar go to the game form itself, not to the panel's
  // model.
  if (OffPixels(f.OffenseTimeoutCommand, inClock).contains(at)) return run([this] { form_.OffenseTimeoutCommand_Click(); });
  if (OffPixels(f.NoPlayCommand, inClock).contains(at)) return run([this] { panel_.NoPlayCommand_Click(); });
  if (OffPixels(f.OffenseComputerCommand).contains(at)) return run([this] { panel_.OffenseComputerCommand_Click(); });
  if (OffPixels(f.FgCommand).contains(at)) return run([this] { form_.FgCommand_Click(); });
  if (OffPixels(f.PuntCommand).contains(at)) return run([this] { form_.PuntCommand_Click(); });
  if (OffPixels(f.OffenseInfoBar).contains(at)) return run([this] { form_.InfoBar_Click(); });
}

// The tips of what the mouse rests on: the play-list box's options over what lies under the
// box, the play labels and the specials', the player labels and their marks, the options, the
// clock's controls and the kick buttons.
const Control* OffensivePanelWidget::TipAt(QPoint at) const {
  const OffensivePanelForm& f = panel_;
  // A control without tip text is skipped, so the search goes on to others that may lie at the
  // same point.
  auto tipped = [](const Control& c) { return c.Visible && !c.ToolTip.empty(); };
  if (f.PlayListBox.Visible) {
    for (int i : {2, 5, 16, 4}) {
      if (tipped(f.OffOption[i]) && BoxControlRect(f.OffOption[i]).contains(at)) return &f.OffOption[i];
    }
    // Inside the box only its options have tips; stopping here keeps the covered labels from
    // showing theirs.
    if (OffPixels(f.PlayListBox).contains(at)) return nullptr;
  }
  if (f.OffenseSpecialsPicture.Visible) {
    for (int i = 50; i <= 64; ++i) {
      if (tipped(f.OffLabel[i]) && PlayLabelRect(i).contains(at)) return &f.OffLabel[i];
    }
  }
  for (int i = 1; i <= 49; ++i) {
    if (tipped(f.OffLabel[i]) && PlayLabelRect(i).contains(at)) return &f.OffLabel[i];
  }
  for (int i : {71, 72}) {
    if (tipped(f.OffLabel[i]) && PlayLabelRect(i).contains(at)) return &f.OffLabel[i];
  }
  for (int k = 1; k <= 6; ++k) {
    if (tipped(f.PlayerLabel[k]) && PlayerLabelRect(k).contains(at)) return &f.PlayerLabel[k];
  }
  for (int k = 1; k <= 3; ++k) {
    if (tipped(f.RbWideCheck[k]) && OffPixels(f.RbWideCheck[k]).contains(at)) return &f.RbWideCheck[k];
    if (tipped(f.TeWideCheck[k]) && OffPixels(f.TeWideCheck[k]).contains(at)) return &f.TeWideCheck[k];
  }
  for (int k = 1; k <= 5; ++k) {
    if (tipped(f.ExtraPassBlockerLabel[k]) && OffPixels(f.ExtraPassBlockerLabel[k]).contains(at))
      return &f.ExtraPassBlockerLabel[k];
  }
  for (int i : {1, 3, 15, 12, 8, 13}) {
    if (tipped(f.OffOption[i]) && OffPixels(f.OffOption[i]).contains(at)) return &f.OffOption[i];
  }
  const QPoint inClock = OffPixels(f.ClockRunningFrame).topLeft();
  for (int i : {14, 11, 9, 6, 7}) {
    if (tipped(f.OffOption[i]) && OffPixels(f.OffOption[i], inClock).contains(at)) return &f.OffOption[i];
  }
  for (const Control* c : {&f.HurryCheck, &f.SlowCheck}) {
    if (tipped(*c) && OffPixels(*c, inClock).contains(at)) return c;
  }
  for (const Control* c : {&f.FgCommand, &f.PuntCommand}) {
    if (tipped(*c) && OffPixels(*c).contains(at)) return c;
  }
  // The pointers returned above lead to the panel's own controls, not copies, so the tip text is
  // the current one.
  return nullptr;
}

bool OffensivePanelWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const Control* c = TipAt(help->pos());
  if (c == nullptr) {
    // Takes down a tip left from the previous control when the mouse now rests where there is
    // none.
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), ToQt(c->ToolTip), this);
  }
  // Reports the event as handled, so QWidget does not go on to show a tip of its own.
  return true;
}

void OffensivePanelWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->pos();
  const OffensivePanelForm& f = panel_;
  // One number holds both kinds: play labels keep their own, player labels become 101 to 106, and
  // 0 means none. The loops stop at the first hit.
  int label = 0;
  if (!(f.PlayListBox.Visible && OffPixels(f.PlayListBox).contains(at))) {
    // The specials picture lies over the play labels while it shows.
    for (int i = 50; i <= 64 && label == 0 && f.OffenseSpecialsPicture.Visible; ++i) {
      if (f.OffLabel[i].Visible && PlayLabelRect(i).contains(at)) label = i;
    }
    for (int i = 1; i <= 72 && label == 0; ++i) {
      // Labels 50 to 64 were tried above, and only while their picture shows. Trying them here
      // would find them under a hidden picture.
      if (i >= 50 && i <= 64) continue;
      if (f.OffLabel[i].Visible && PlayLabelRect(i).contains(at)) label = i;
    }
    for (int k = 1; k <= 6 && label == 0; ++k) {
      if (PlayerLabelRect(k).contains(at)) label = 100 + k;
    }
  }
  if (label == hovered_) return;
  // Stored before the model is called, so further moves over the same label during that call are
  // not reported again. Leaving all labels stores 0, which lets a return to the same label count
  // as new.
  hovered_ = label;
  if (label == 0) return;
  auto step = [this, label] {
    // Undoes the coding: 103 becomes player slot 3, while 45 stays play label 45.
    if (label > 100) panel_.PlayerLabel_MouseMove(label - 100);
    else panel_.OffLabel_MouseMove(label);
  };
  if (Run) Run(step);
  else step();
}

// Qt sends the first press to mousePressEvent, so the row has already been clicked when this runs.
// QWidget's default would pass the second press there too, which this override prevents.
void OffensivePanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (RowAt(event->pos()) < 0) return;
  if (Run) Run([this] { panel_.PlayList_DblClick(); });
  else panel_.PlayList_DblClick();
}

void OffensivePanelWidget::keyPressEvent(QKeyEvent* event) {
  // With no list showing, keys go the usual way, so the parent can still use them.
  if (!panel_.PlayListBox.Visible) return QWidget::keyPressEvent(event);
  // The model takes character codes: Escape is 27, Enter arrives as 13 and "a" as 97. Keys without
  // a single character, such as the arrows, give 0 and are dropped.
  const int key = event->key() == Qt::Key_Escape ? 27 : (event->text().size() == 1 ? event->text().at(0).unicode() : 0);
  if (key == 0) return;
  if (Run) Run([this, key] { panel_.PlayList_KeyPress(key); });
  else panel_.PlayList_KeyPress(key);
}

}  // namespace tf
