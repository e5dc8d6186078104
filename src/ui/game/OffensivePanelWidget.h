#pragma once
// The offensive play-calling panel's skin: one widget painting the panel's controls from its
// form model (play labels, player labels, options, buttons and the play-list box) and handing
// every click, double click and key to the model's procedure of the same name.

#include <QWidget>
#include <functional>

#include "game/gamescreen/panels/OffensivePanel.h"

namespace tf {

class GameForm;

class OffensivePanelWidget final : public QWidget {
  Q_OBJECT

 public:
  OffensivePanelWidget(GameForm& form, QWidget* parent = nullptr);

  // Where a control is painted, in this widget's pixels (the tests click there).
  QRect PlayLabelRect(int label) const;
  QRect PlayerLabelRect(int slot) const;
  QRect RowRect(int row) const;  // 0-based row of the play list
  QRect ControlRect(const Control& c) const;  // a control placed in the panel itself
  QRect ClockControlRect(const Control& c) const;  // a control of the clock frame ("No Play")
  // A row (0-based) of the formation list.
  QRect FormationRowRect(int row) const;
  // A control of the combination pass's frame.
  QRect ComboRect(const Control& c) const;
  // A control of the play-list box (its option labels), and where the box's help line is
  // painted (empty while none is shown).
  QRect BoxControlRect(const Control& c) const;
  QRect HelpLineRect() const;
  // The play list's font: the model's size, smaller where the widest of its rows and header
  // would run past the list's width, so every column shows whole.
  QFont PlayListFont() const;
  // Runs a procedure of the model as an event of the window (errors told, then repainted).
  std::function<void(const std::function<void()>&)> Run;
  // The control whose tip shows at a point (nullptr where none has one).
  const Control* TipAt(QPoint at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;  // the lists opened by the mouse
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;  // the controls' tips

 private:
  int RowHeight() const;
  int ListRowHeight(const ListControl& list) const;
  QRect ListRowRect(const ListControl& list, int row) const;
  void PaintList(QPainter& p, const ListControl& list) const;
  void PaintCombo(QPainter& p, const ListControl& list) const;
  void PaintComboFrame(QPainter& p) const;
  bool ComboClick(QPoint at);
  int RowAt(QPoint point) const;
  GameForm& form_;
  OffensivePanelForm& panel_;
  // The label the mouse last rested on (play label n, or player label as 100 + slot; 0 none):
  // the model hears of a move only when the label changes.
  int hovered_ = 0;
};

}  // namespace tf
