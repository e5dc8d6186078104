#pragma once
// The report viewer's page: paints the header band, the text rows, the team-colour marks and
// the bold overlays of the form model, in that order, at their twip positions (15 to a pixel).
// Mouse presses and wheel turns go to the form model.

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLineEdit;

namespace tf {

class StatReportForm;
struct BoxCanvasLabel;

class ReportCanvas final : public QWidget {
  Q_OBJECT

 public:
  ReportCanvas(StatReportForm& form, QWidget* parent = nullptr);

  // Run after every event the canvas hands to the form.
  std::function<void()> AfterEvent;

  // Places the box score's search boxes and the film list's search box where the model has
  // them (after every event).
  void SyncWidgets();

  // Whether a point (in pixels) lies on a shown label of the page rather than on the window's
  // background.
  bool OnLabel(QPoint point) const;
  // What of the interactive box score lies under a point: a best player's photo or its caption
  // (the frame's index), a section button (its index), a label of the canvas (its index), the
  // canvas itself; none outside them.
  struct BoxHit {
    enum class Kind { None, Photo, PhotoCaption, Button, Label, Canvas } What = Kind::None;
    int Index = 0;
  };
  BoxHit BoxAt(QPoint point) const;
  // The middle of a section button, and of a canvas label where the canvas now stands (pixels).
  QPoint BoxButtonCentre(int index) const;
  QPoint BoxLabelCentre(long index) const;
  // The middle of a best player's photo frame (1..6).
  QPoint PhotoCentre(int frame) const;
  // The font a label of the box score's canvas is painted in.
  static QFont BoxLabelFont(const BoxCanvasLabel& label);
  // The text row (1..150) under a point, by its row label or its team mark; 0 for none.
  long RowAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const QPixmap& Picture(const std::string& path);
  void PaintBox(QPainter& p);
  StatReportForm& form_;
  QLineEdit* filmSearch_ = nullptr;
  QWidget* searchFrame_ = nullptr;
  std::vector<QLineEdit*> searchBoxes_;
  std::map<std::string, QPixmap> pictures_;
  bool leftPressedOnBackground_ = false;
  long leftPressedRow_ = 0;
};

}  // namespace tf
