#pragma once
// The play analysis panel painted from its model: the team and star labels, the calls over
// the play, the star photos and the two grids of the play's chances.

#include <QWidget>

#include "game/gamescreen/window/AnalysisPanels.h"

namespace tf {

class AnalysisPanelWidget final : public QWidget {
  Q_OBJECT

 public:
  // `highlight`, when given, is the highlight box: a label in twips of the tab page itself.
  explicit AnalysisPanelWidget(const AnalysisPanelView& panel, QWidget* parent = nullptr,
                               const Control* highlight = nullptr);
  // Paints a control of the panel: its back colour, its caption and its border.
  static void PaintLabel(class QPainter& p, const Control& c, const QRect& r, bool wrap = false);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const AnalysisPanelView& panel_;
  const Control* highlight_;
};

}  // namespace tf
