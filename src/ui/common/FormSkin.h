#pragma once
// What every window's skin shares: a control's twips placed on a widget through its
// container's scale, the program's colours and fonts on widgets, a label that answers clicks
// and hovering, and a panel that paints a pool of labels (hundreds of them) instead of
// holding a widget for each.
//
// Skins decide nothing: they copy the form model's controls onto widgets and forward the
// user's events to the model's procedures.

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/Services.h"

class QLineEdit;
class QPainter;

namespace tf {

// A container's scale: how many pixels one twip of the container's coordinates takes. A
// window whose scale equals its size in twips has 1/15 pixel a twip on both axes.
struct TwipScale {
  double X = 1.0 / 15;
  double Y = 1.0 / 15;
  // The scale that maps a container of `width` x `height` twips onto `pixels`.
  static TwipScale Fit(double width, double height, QSize pixels);
  QRect Rect(const Control& c) const;
};

QColor ToColor(long rgb);
// The control's font: its size and weight in the window's standard face (Arial).
QFont ControlFont(const Control& c);

// Places and fills a widget from a control: geometry, visibility, enabled state, tooltip,
// font and colours (a control without a colour keeps the widget's own).
void ApplyControl(QWidget* widget, const Control& c, const TwipScale& scale);
// The same for a label, with its caption (as plain text, never markup) and alignment.
void ApplyLabel(QLabel* label, const Control& c, const TwipScale& scale);

// A one-line label whose caption is wider than the label (a folder's path): shown in a smaller
// size, down to 5 points, rather than cut, with the whole caption as its tool tip.
void FitLabelToCaption(QLabel* label);

// A label whose text may come from outside (league or encyclopedia data): never markup.
QLabel* PlainTextLabel(QWidget* parent);
// A text box whose typing goes into its control's caption.
QLineEdit* BoundTextBox(QWidget* parent, Control& box);
// Places a text box from its control and shows the control's caption when it differs.
void ApplyTextBox(QLineEdit* edit, const Control& box, const TwipScale& scale);

// Shows a form model's mouse pointer on its window: at construction, and at once at each change
// the model makes (the work after it does not yield, so a repaint would come too late). The
// hook goes with the binding, so a skin deleted before its form leaves nothing behind.
class PointerBinding {
 public:
  PointerBinding(QWidget* window, MousePointer& pointer);
  ~PointerBinding();
  PointerBinding(const PointerBinding&) = delete;
  PointerBinding& operator=(const PointerBinding&) = delete;

 private:
  MousePointer& pointer_;
};

// Runs one event procedure of a form model for its skin. An error the procedure does not
// handle itself (a league file that cannot be read or written) is told in a message box
// with its text instead of ending the program; false then.
bool RunEvent(Prompter& prompter, const std::function<void()>& procedure);

// A label standing for a clickable control (a text button, a picture, a caption); plain text.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);

 Q_SIGNALS:
  void Clicked();
  void Hovered();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// Paints a picture control into `rect`: the file it names, or, without one, its caption on a
// dark box (a stand-in picture).
void PaintPicture(QPainter& painter, const QRect& rect, const Control& picture);

// A panel painting labels and frames given as controls in the panel's own twips (its scale
// equals its size); a click reports the label under the pointer (index into the pool as
// given, or -1).
class LabelPanel : public QWidget {
  Q_OBJECT

 public:
  explicit LabelPanel(QWidget* parent = nullptr);
  // The labels and frames to paint, with the panel's size in twips.
  void SetContent(std::vector<Control> labels, std::vector<Control> frames, double widthTwips, double heightTwips);
  // Pictures painted over the labels: the file a control names, or, without one, its caption
  // on a dark box (a stand-in picture).
  void SetPictures(std::vector<Control> pictures);
  const std::vector<Control>& Labels() const { return labels_; }
  // Captions whose carriage returns break them into lines (each line centred as the label's
  // alignment has it); otherwise every caption is one line.
  void BreakCaptionLines(bool on) { breakLines_ = on; }
  // The lines a label's caption is drawn in.
  QStringList CaptionLines(const Control& label) const;

 Q_SIGNALS:
  void LabelClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TwipScale Scale() const;
  std::vector<Control> labels_;
  std::vector<Control> frames_;
  std::vector<Control> pictures_;
  double width_ = 1;
  double height_ = 1;
  bool breakLines_ = false;
};

}  // namespace tf
