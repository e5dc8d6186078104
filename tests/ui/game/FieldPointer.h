#pragma once
// The pointer of a window test moved as a person moves the mouse: over a player box of the
// game window's field, or over a point of any widget.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "game/gamescreen/window/GameForm.h"
#include "ui/game/GameWindow.h"

namespace tf::test {

inline void MovePointerTo(QWidget* widget, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Moves the pointer to the middle of a player box ("olab" or "dlab" and its slot); false when
// the field shows no such box.
inline bool MovePointerOverBox(GameWindow& window, const GameForm& form, const char* kind, int slot) {
  const SceneItem* box = form.Field.Find(kind, slot);
  if (box == nullptr) return false;
  const QPointF scale = window.Field()->PixelsPerTwip();
  MovePointerTo(window.Field(), QPointF((static_cast<double>(box->Left) + static_cast<double>(box->Width) / 2) * scale.x(),
                                        (static_cast<double>(box->Top) + static_cast<double>(box->Height) / 2) * scale.y()));
  return true;
}

}  // namespace tf::test
