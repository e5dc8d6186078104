/*
 * Draws a form model onto a top-level window and hands clicks and close requests back to it. The
 * constructor builds the child widgets once; Sync copies the model's present state into them and
 * asks for a repaint, in which paintEvent reads the texture and box lines straight from the model.
 * The form is held by reference, so it must outlive the window.
 */
#include "ui/game/DualMonitorWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"

namespace tf {

DualMonitorWindow::DualMonitorWindow(DualMonitorForm& form, std::function<void(const std::function<void()>&)> run,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), run_(std::move(run)) {
  // Sides count from 1 as in the model's arrays, so slot 0 of each widget array stays null.
  for (int s = 1; s <= 2; ++s) {
    offense_[s] = new GridView(this);
    defense_[s] = new GridView(this);
    // A click on a row makes it the grid's current row, then runs the grid's click.
    connect(offense_[s], &QAbstractItemView::clicked, this, [this, s](const QModelIndex& index) {
      run_([this, s, index] {
        form_.OffenseLineupGrid[s].Row = index.row();
        form_.OffenseLineupGrid_Click(s);
      });
    });
    connect(defense_[s], &QAbstractItemView::clicked, this, [this, s](const QModelIndex& index) {
      run_([this, s, index] {
        form_.DefenseLineupGrid[s].Row = index.row();
        form_.DefenseLineupGrid_Click(s);
      });
    });
    record_[s] = new QLabel(this);
    record_[s]->setAlignment(Qt::AlignCenter);
    logo_[s] = new QLabel(this);
    logo_[s]->setAlignment(Qt::AlignCenter);
  }
}

void DualMonitorWindow::Sync(bool shown) {
  if (!shown) {
    hide();
    return;
  }
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  // At 15 twips to a pixel, a Left of 3000 puts the window at x = 200; the cast drops any
  // fraction.
  const QRect place(static_cast<int>(form_.Left / 15), static_cast<int>(form_.Top / 15),
                    static_cast<int>(form_.Width / 15), static_cast<int>(form_.Height / 15));
  if (!isVisible()) {
    setGeometry(place);
    show();
  } else {
    // A window already on screen is only moved; the model's size is applied when it comes up from
    // hidden.
    move(place.topLeft());
  }
  for (int s = 1; s <= 2; ++s) {
    offense_[s]->Show(form_.OffenseLineupGrid[s]);
    defense_[s]->Show(form_.DefenseLineupGrid[s]);
    ApplyLabel(record_[s], form_.RecordLabel[s], scale);
    record_[s]->setFont(DesktopFont("Arial", form_.RecordLabel[s].FontSize, true));
    const Control& image = form_.TeamImage[s];
    logo_[s]->setGeometry(scale.Rect(image));
    const QPixmap picture(ToQt(image.Picture));
    // Scaling uses the label's size, so its geometry has to be set first. A picture that does not
    // load gives a null pixmap and hides the label.
    logo_[s]->setPixmap(picture.isNull() ? QPixmap()
                                         : picture.scaled(logo_[s]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo_[s]->setVisible(!picture.isNull());
  }
  update();
}

void DualMonitorWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap texture(ToQt(form_.Picture));
  if (texture.isNull()) p.fillRect(rect(), QColor(96, 64, 32));
  else p.drawTiledPixmap(rect(), texture);
  // The box score, a line under the other in the fixed face, on white.
  const TwipScale scale;
  const QRect box = scale.Rect(form_.BoxPicture);
  p.fillRect(box, Qt::white);
  p.setClipRect(box);  // a long line never runs over the grids
  QFont font = DesktopFont("Courier New", form_.BoxPicture.FontSize);
  p.setFont(font);
  p.setPen(Qt::black);
  const int line = QFontMetrics(font).lineSpacing();
  // y is a text baseline, not a top edge: with the box top at 10, an ascent of 12 and a spacing of
  // 16, lines sit at 26, 42, 58 and so on until one falls below the box.
  int y = box.top() + 4 + QFontMetrics(font).ascent();
  for (const std::string& text : form_.BoxLines) {
    if (y > box.bottom()) break;
    p.drawText(box.left() + 4, y, ToQt(text));
    y += line;
  }
}

void DualMonitorWindow::closeEvent(QCloseEvent* event) {
  if (form_.Visible) {
    bool allowed = true;
    // The answer comes back through a reference to a local, so run_ has to finish the procedure
    // before it returns. A form that is already not visible is not asked.
    run_([this, &allowed] { allowed = form_.Form_QueryUnload(); });
    if (!allowed) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace tf
