#pragma once
// The skin of the hover card: the card's labels, statistics table and photo (or the stand-in
// picture's name on a dark box) painted from the form model's HoverBoxView.

#include <QWidget>
#include <functional>

#include "game/gamescreen/window/HoverBox.h"

namespace tf {

class HoverCard final : public QWidget {
  Q_OBJECT

 public:
  explicit HoverCard(const HoverBoxView& view, QWidget* parent = nullptr);
  // Places the card at its twips in the field (x and y pixels a twip; the field's top left at
  // `fieldOrigin` of the card's parent) and shows it as the model says, in front.
  void Sync(double pixelsPerTwipX, double pixelsPerTwipY, QPoint fieldOrigin = {});
  // A click on the player's picture.
  std::function<void()> PictureClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const HoverBoxView& view_;
};

}  // namespace tf
