#include "ui/game/GameWindow.h"
#include "ui/game/DefensePanelWidget.h"

#include "ui/game/InGameDialogSkins.h"
#include "ui/game/QuickSubDialog.h"

#include <QAction>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include "model/World.h"
#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/game/AnalysisPanelWidget.h"
#include "ui/game/DualMonitorWindow.h"
#include "ui/game/TimeoutDialogs.h"
#include "ui/game/AudibleDialogSkin.h"
#include "ui/game/HoverCard.h"
#include "ui/game/InfoTabsSkin.h"
#include "ui/game/SkillPicturePainter.h"
#include "ui/common/GridView.h"
#include "ui/game/OffensivePanelWidget.h"

namespace tf {

namespace {

QString Shown(const std::string& s) { return ToQt(s); }

QFont BoxFont(double points, bool bold, const std::string& family = {}) {
  QFont font(family.empty() ? QStringLiteral("Liberation Sans") : DesktopFontFamily(family));
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

// A caption's points at the field's scale (20 twips a point, `sx` pixels a twip).
QFont BoxFontAt(double points, double sx, bool bold, const std::string& family = {}) {
  QFont font = BoxFont(1, bold, family);
  font.setPixelSize(std::max(6, static_cast<int>(points * 20 * sx)));
  return font;
}

// The font made smaller where the text would run past `width` pixels (a box keeps its caption).
QFont FittedFont(QFont font, const QString& text, int width) {
  const int wide = QFontMetrics(font).horizontalAdvance(text);
  if (width > 0 && wide > width) font.setPixelSize(std::max(6, font.pixelSize() * width / wide));
  return font;
}

// A control of a container whose scale equals its size: 15 twips a pixel.
QRect PixelRect(const Control& c) {
  return QRect(static_cast<int>(c.Left / 15), static_cast<int>(c.Top / 15), std::max(1, static_cast<int>(c.Width / 15)),
               std::max(1, static_cast<int>(c.Height / 15)));
}

void PaintControl(QPainter& p, const Control& c) {
  if (!c.Visible) return;
  const QRect r = PixelRect(c);
  if (c.BackColor != kNoColor) p.fillRect(r, ToColor(c.BackColor));
  if (c.Border) {
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setPen(ToColor(c.ForeColor));
  p.setFont(BoxFont(c.FontSize, c.FontBold, c.FontName));
  const Qt::Alignment align = c.Alignment == TextAlign::Center  ? Qt::AlignCenter
                              : c.Alignment == TextAlign::Right ? (Qt::AlignRight | Qt::AlignVCenter)
                                                                : (Qt::AlignLeft | Qt::AlignVCenter);
  p.drawText(r, static_cast<int>(align), Shown(c.Caption));
}

}  // namespace

// --- The field ------------------------------------------------------------------------------

namespace {

// A picture file read once and kept while it is drawn at every frame; a null picture for none.
QPixmap CachedPicture(const std::string& path) {
  if (path.empty()) return {};
  const QString key = QStringLiteral("field:") + QString::fromStdString(path);
  QPixmap picture;
  if (QPixmapCache::find(key, &picture)) return picture;
  picture = QPixmap(QString::fromStdString(path));
  if (!picture.isNull()) QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace

FieldWidget::FieldWidget(const FieldScene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void FieldWidget::PaintScene(const FieldScene& scene, QPainter& p, QSize size) {
  p.fillRect(QRect(QPoint(0, 0), size), QColor(38, 110, 46));
  if (scene.Width <= 0 || scene.Height <= 0) return;
  // The horizontal field fills the widget; the vertical picture is taller than the window and
  // shows the part the scroll leaves in view, at the width's scale.
  const double sx = size.width() / static_cast<double>(scene.Width);
  const double sy = scene.Vertical ? sx : size.height() / static_cast<double>(scene.Height);
  // The field picture, stretched over the field (on the vertical field over its image).
  if (const QPixmap field = CachedPicture(scene.BackgroundPicture); !field.isNull()) {
    const QRectF place = scene.Vertical ? QRectF(0, scene.ImageTop * sy, size.width(), scene.ImageHeight * sy)
                                        : QRectF(QPointF(0, 0), QSizeF(size));
    p.drawPixmap(place, field, QRectF(field.rect()));
  }
  auto rect = [&](const SceneItem& i) {
    return QRectF(i.Left * sx, i.Top * sy, std::max(1.0, i.Width * sx), std::max(1.0, i.Height * sy));
  };
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const SceneItem& item : scene.Items) {
    if (!item.Visible) continue;
    const QRectF r = rect(item);
    if (item.Kind == "endzone") {
      p.fillRect(r, ToColor(item.Back));
      p.setPen(ToColor(item.Fore));
      p.setFont(BoxFont(std::min(24.0, r.height() / (scene.Vertical ? 1.5 : 6.0)), true));
      p.save();
      if (!scene.Vertical) {
        p.translate(r.center());
        p.rotate(item.Index == 1 ? -90 : 90);
        p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, Shown(item.Text));
      } else {
        p.drawText(r, Qt::AlignCenter, Shown(item.Text));
      }
      p.restore();
    } else if (item.Kind == "endzonelabel") {
      // The label's points at the field's scale (20 twips a point).
      p.fillRect(r, ToColor(item.Back));
      p.setPen(ToColor(item.Fore));
      p.setFont(BoxFontAt(item.FontPoints, sx, item.Bold, item.FontName));
      p.drawText(r, Qt::AlignCenter, Shown(item.Text));
    } else if (item.Kind == "midlogo") {
      // The home logo at midfield, kept in its proportions within its square.
      if (const QPixmap logo = CachedPicture(item.Text); !logo.isNull()) {
        const QSizeF fitted = QSizeF(logo.size()).scaled(r.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(r.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), logo,
                     QRectF(logo.rect()));
      }
    } else if (item.Kind == "yardline") {
      p.fillRect(r, QColor(235, 235, 235));
      if (!item.Text.empty()) {
        p.setPen(QColor(235, 235, 235));
        p.setFont(BoxFont(9, true));
        if (scene.Vertical) {
          p.drawText(QRectF(4, r.top() - 14, 30, 14), Qt::AlignLeft, Shown(item.Text));
        } else {
          p.drawText(QRectF(r.left() - 15, 2, 30, 14), Qt::AlignCenter, Shown(item.Text));
          p.drawText(QRectF(r.left() - 15, size.height() - 16, 30, 14), Qt::AlignCenter, Shown(item.Text));
        }
      }
    } else if (item.Kind == "firstdown") {
      p.fillRect(r, ToColor(item.Back));
    } else if (item.Kind == "post") {
      p.fillRect(r, ToColor(item.Back));
    } else if (item.Kind == "ball") {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setBrush(ToColor(item.Back));
      p.setPen(QPen(ToColor(item.Fore), 1));  // the play animation colours the ball's border
      p.drawEllipse(r);
      p.setRenderHint(QPainter::Antialiasing, false);
    // --- The play animation: the ball carrier's halo, the penalty flag and the pop-up ---
    } else if (item.Kind == "halo") {
      if (item.Width > 0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ToColor(item.Fore), 2));
        p.drawEllipse(r);
        p.setRenderHint(QPainter::Antialiasing, false);
      }
    } else if (item.Kind == "flag") {
      if (item.Width > 0) {
        p.fillRect(r, ToColor(item.Back));
        p.setBrush(Qt::NoBrush);  // the ball's brush would fill the border's rectangle
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(BoxFont(std::max(6.0, r.height() * 0.5), true));
        p.drawText(r, Qt::AlignCenter, Shown(item.Text));
      }
    } else if (item.Kind == "popup" || item.Kind == "caption") {
      // A pop-up and a result caption: a bordered box over the ball.
      if (item.Width > 0) {
        p.fillRect(r, ToColor(item.Back));
        p.setBrush(Qt::NoBrush);  // the ball's brush would fill the border's rectangle
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(ToColor(item.Fore));
        p.setFont(BoxFont(std::max(6.0, r.height() * 0.5), true));
        p.drawText(r, Qt::AlignCenter, Shown(item.Text));
      }
    // --- end of the play animation ---
    } else if (item.Kind == "down") {
      p.fillRect(r, ToColor(item.Back));
      p.setPen(Qt::black);
      p.setFont(BoxFont(std::max(7.0, r.height() * 0.45), true));
      p.drawText(r, Qt::AlignCenter, Shown(item.Text));
    } else if (item.Kind == "olab" || item.Kind == "dlab") {
      p.fillRect(r, ToColor(item.Back));
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(ToColor(item.Fore));
      const double points = scene.Vertical ? std::max(6.0, r.height() * 0.42) : std::max(6.0, r.height() * 0.5);
      p.setFont(FittedFont(item.FontSize > 0 ? BoxFontAt(item.FontSize, sx, item.Bold, item.FontName)
                                             : BoxFont(points, item.Bold, item.FontName),
                           Shown(item.Text), r.width() - 2));
      p.drawText(r, Qt::AlignCenter, Shown(item.Text));
    } else if (item.Kind == "ostat" || item.Kind == "dstat") {
      p.setPen(ToColor(item.Fore));
      p.setFont(item.FontSize > 0 ? FittedFont(BoxFontAt(item.FontSize, sx, true), Shown(item.Text), r.width())
                                  : BoxFont(7, true));
      p.drawText(r, Qt::AlignCenter, Shown(item.Text));
    }
  }
}

QPointF FieldWidget::PixelsPerTwip() const {
  if (scene_.Width <= 0 || scene_.Height <= 0) return {1.0 / 15, 1.0 / 15};
  const double sx = width() / static_cast<double>(scene_.Width);
  return {sx, scene_.Vertical ? sx : height() / static_cast<double>(scene_.Height)};
}

void FieldWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!Hovered) return;
  const QPointF scale = PixelsPerTwip();
  const double x = event->position().x() / scale.x();
  const double y = event->position().y() / scale.y();
  // The box painted last lies on top.
  for (auto it = scene_.Items.rbegin(); it != scene_.Items.rend(); ++it) {
    if (it->Kind != "olab" && it->Kind != "dlab") continue;
    if (x >= it->Left && x < it->Left + it->Width && y >= it->Top && y < it->Top + it->Height) {
      Hovered(it->Kind, it->Index);
      return;
    }
  }
  Hovered("", 0);
}

// --- Clicks on the field, its boxes and the scoreboard ---
void FieldWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF scale = PixelsPerTwip();
  const double x = event->position().x() / scale.x();
  const double y = event->position().y() / scale.y();
  const int button = event->button() == Qt::RightButton ? 2 : 1;
  for (auto it = scene_.Items.rbegin(); it != scene_.Items.rend(); ++it) {
    if (it->Kind != "olab" && it->Kind != "dlab") continue;
    if (x >= it->Left && x < it->Left + it->Width && y >= it->Top && y < it->Top + it->Height) {
      if (BoxPressed) BoxPressed(it->Kind, it->Index, button);
      return;
    }
  }
  if (button == 1 && FieldClicked) FieldClicked();
}

void ScoreboardWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const ScoreboardView& v = form_.Scoreboard;
  for (int i = 1; i <= 2; ++i) {
    if (v.TeamImage[i].Visible && v.TeamImage[i].Width > 0 && PixelRect(v.TeamImage[i]).contains(at)) {
      if (LogoClicked) LogoClicked(i);
      return;
    }
    const auto label = v.Labels.find(i);
    if (label != v.Labels.end() && PixelRect(label->second).contains(at)) {
      if (LabelClicked) LabelClicked(i);
      return;
    }
  }
}

// --- The box-score hover panel: the mouse over the scoreboard's labels ---
void ScoreboardWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (const auto& [index, label] : form_.Scoreboard.Labels) {
    if (index != 0 && label.Visible && PixelRect(label).contains(at)) {
      if (LabelHovered) LabelHovered(index);
      return;
    }
  }
}

void GameWindow::BuildClicks() {
  QWidget* usePage = info_->widget(4);
  for (int s = 1; s <= 2; ++s) {
    usage_[s] = new GridView(usePage);
    connect(info_->LineupGridView(s), &GridView::RowDoubleClicked, this,
            [this, s](int row) { Run([this, s, row] { form_.LineupGrid_DblClick(s, row); }); });
    connect(info_->OutGridView(s), &GridView::RowDoubleClicked, this,
            [this, s](int row) { Run([this, s, row] { form_.OutGrid_DblClick(s, row); }); });
  }
  for (int g = 1; g <= 4; ++g) {
    inset_[g] = new GridView(this);
    connect(inset_[g], &GridView::RowDoubleClicked, this,
            [this, g](int row) { Run([this, g, row] { form_.InsetLineupGrid_DblClick(g, row); }); });
  }
  field_->BoxPressed = [this](const std::string& kind, int index, int button) {
    Run([this, kind, index, button] {
      if (kind == "olab") form_.OlabText_MouseDown(index, button);
      else form_.DlabText_MouseDown(index, button);
    });
  };
  field_->FieldClicked = [this] { Run([this] { form_.FieldImage_Click(); }); };
  scoreboard_->LogoClicked = [this](int i) { Run([this, i] { form_.TeamImage_Click(i); }); };
  scoreboard_->LabelClicked = [this](int i) { Run([this, i] { form_.ScoreboardLabel_Click(i); }); };
  hover_->PictureClicked = [this] { Run([this] { form_.PlayerImage_Click(); }); };
  // --- Quick substitution and the box-score hover panel ---
  scoreboard_->setMouseTracking(true);
  scoreboard_->LabelHovered = [this](int i) { Run([this, i] { form_.ScoreboardLabel_MouseMove(i); }); };
  boxHover_ = new BoxScoreHoverPanel(this);
  boxHover_->hide();
  InstallQuickSubSkins(form_, w_, this);
}

void FieldWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintScene(scene_, p, size());
  if (Pictures != nullptr) PaintSkillPictures(scene_, *Pictures, p, size());  // skill-player pictures
}

// --- The scoreboard -------------------------------------------------------------------------

namespace {

// The weather picture of the scoreboard, drawn: the sun for a clear sky, the sun behind a
// cloud, a cloud, a dark cloud, and a cloud with rain or snow (one to three rows by the
// weather's strength), as the weather picture index counts them (0 clear .. 9 heavy snow).
void PaintWeatherIcon(QPainter& p, const QRectF& r, int index) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(r, QColor(90, 150, 210));
  const double u = r.width() / 10;
  auto sun = [&](double x, double y, double radius) {
    p.setPen(QPen(QColor(255, 200, 0), std::max(1.0, u / 2)));
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(x, y), radius, radius);
  };
  auto cloud = [&](double top, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(r.left() + 1.2 * u, r.top() + top + 1.2 * u, 4 * u, 3 * u));
    p.drawEllipse(QRectF(r.left() + 3.2 * u, r.top() + top, 4.4 * u, 4.2 * u));
    p.drawEllipse(QRectF(r.left() + 5.4 * u, r.top() + top + 1.4 * u, 3.6 * u, 2.8 * u));
    p.drawRect(QRectF(r.left() + 2.6 * u, r.top() + top + 2.6 * u, 5.2 * u, 1.6 * u));
  };
  if (index <= 0) {
    sun(r.center().x(), r.center().y(), 3 * u);
  } else if (index == 1) {
    sun(r.left() + 6.5 * u, r.top() + 3 * u, 2.2 * u);
    cloud(3.5 * u, QColor(245, 245, 245));
  } else if (index <= 3) {
    cloud(2.5 * u, index == 2 ? QColor(225, 225, 225) : QColor(140, 140, 150));
  } else {
    const bool snow = index >= 7;
    const int rows = snow ? index - 6 : index - 3;
    cloud(1 * u, QColor(150, 150, 160));
    p.setPen(QPen(snow ? QColor(255, 255, 255) : QColor(30, 70, 200), std::max(1.0, u * 0.6), Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < rows; ++row) {
      for (int k = 0; k < 3; ++k) {
        const double x = r.left() + (2.5 + 2.5 * k + (row % 2) * 1.2) * u;
        const double y = r.top() + (6.4 + 1.4 * row) * u;
        if (snow) {
          p.setBrush(QColor(255, 255, 255));
          p.drawEllipse(QPointF(x, y), 0.45 * u, 0.45 * u);
        }
        else p.drawLine(QPointF(x, y), QPointF(x - 0.5 * u, y + 1.0 * u));
      }
    }
  }
  p.restore();
}

}  // namespace

ScoreboardWidget::ScoreboardWidget(const GameForm& form, QWidget* parent) : QWidget(parent), form_(form) {}

void ScoreboardWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(20, 24, 64));
  const ScoreboardView& v = form_.Scoreboard;
  for (const auto& [index, label] : v.Labels) {
    if (index == 0 || label.Caption.empty()) continue;
    PaintControl(p, label);
  }
  // The teams' logos and the weather picture.
  for (int side = 1; side <= 2; ++side) {
    const Control& logo = v.TeamImage[side];
    if (!logo.Visible || logo.Picture.empty() || logo.Width <= 0) continue;
    const QPixmap picture(QString::fromStdString(logo.Picture));
    if (picture.isNull()) continue;
    const QRect place = PixelRect(logo);
    const QSize fitted = picture.size().scaled(place.size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(place.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), picture);
  }
  if (v.Weather.Visible && v.Weather.Width > 0) PaintWeatherIcon(p, PixelRect(v.Weather), std::atoi(v.Weather.Caption.c_str()));
  if (v.PossessionBall.Visible && v.PossessionBall.Width > 0) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(120, 64, 20));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(PixelRect(v.PossessionBall));
  }
  if (form_.PlayClockLabel.Visible) {
    Control clock = v.PlayClock;
    clock.Caption = form_.PlayClockLabel.Caption;
    PaintControl(p, clock);
  }
  // The internet status light: whose call it is.
  if (form_.MessageShape.Visible && form_.MessageShape.Width > 0) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(ToColor(form_.MessageShape.BackColor));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(PixelRect(form_.MessageShape));
  }
  // The home team's big-play banner lies over the whole strip for its moment, in the place and
  // face the scoreboard gives it and the home team's colours.
  if (form_.Analysis.Banner.Visible) {
    const auto kept = v.Labels.find(0);
    Control banner = kept != v.Labels.end() ? kept->second : Control{};
    banner.Caption = form_.Analysis.Banner.Caption;
    banner.ForeColor = form_.Analysis.Banner.ForeColor;
    banner.BackColor = form_.Analysis.Banner.BackColor;
    banner.Alignment = TextAlign::Center;
    banner.Visible = true;
    PaintControl(p, banner);
  }
}

// --- The cover of the internet opponent's turn ----------------------------------------------

CoverPanelWidget::CoverPanelWidget(const GameForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(214, 214, 206));
  setPalette(palette);
  for (int i = 0; i <= 2; ++i) {
    buttons_[i] = new QPushButton(this);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      if (ReadoutClicked) ReadoutClicked(i);
    });
  }
}

void CoverPanelWidget::Sync() {
  for (int i = 0; i <= 2; ++i) {
    const Control& c = form_.RecentPBPCommand[i];
    buttons_[i]->setGeometry(PixelRect(c));
    buttons_[i]->setText(Shown(c.Caption));
    buttons_[i]->setFont(BoxFont(c.FontSize, false));
    buttons_[i]->setVisible(c.Visible);
  }
  update();
}

void CoverPanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Control& caption = form_.HideLabel;
  p.setPen(Qt::black);
  p.setFont(BoxFont(caption.FontSize, caption.FontBold));
  const QRect captionRect(0, PixelRect(caption).top(), width(), PixelRect(caption).height());
  p.drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop, Shown(caption.Caption));
  // The wait panel's read-out, in its own font, below the caption.
  const WaitPanelView& wait = form_.Wait;
  QFont font(QString::fromStdString(wait.FontName));
  font.setPointSizeF(wait.FontSize);
  font.setStyleHint(QFont::TypeWriter);
  p.setFont(font);
  const int lineHeight = QFontMetrics(font).height();
  const int left = 6 + static_cast<int>(wait.LeftMargin / 15);
  int y = captionRect.bottom() + 4;
  const int bottom = form_.RecentPBPCommand[0].Visible ? PixelRect(form_.RecentPBPCommand[0]).top() - 4 : height();
  for (const std::string& line : wait.Lines) {
    if (y + lineHeight > bottom) break;
    p.drawText(QRect(left, y, width() - left - 4, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, Shown(line));
    y += lineHeight;
  }
  // A live play's lines printed on the cover, one under another, the latest kept in view.
  const QFont linesFont = BoxFont(9, false);
  p.setFont(linesFont);
  const int linesHeight = QFontMetrics(linesFont).height();
  const int room = std::max(0, (bottom - y) / std::max(1, linesHeight));
  const size_t first = form_.CoverLines.size() > static_cast<size_t>(room) ? form_.CoverLines.size() - room : 0;
  for (size_t i = first; i < form_.CoverLines.size(); ++i) {
    p.drawText(QRect(4, y, width() - 8, linesHeight), Qt::AlignLeft | Qt::AlignVCenter, Shown(form_.CoverLines[i]));
    y += linesHeight;
  }
}

// --- The play-by-play panel -----------------------------------------------------------------

PbpWidget::PbpWidget(const GameForm& form, QWidget* parent) : QWidget(parent), form_(form) { setMouseTracking(true); }

void PbpWidget::mouseMoveEvent(QMouseEvent* event) {
  if (Moved) Moved();
  QWidget::mouseMoveEvent(event);
}

void PbpWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The panel's background texture where the program has one, else the box's colour.
  const QPixmap texture = form_.PbpPicture.Picture.empty() ? QPixmap() : QPixmap(Shown(form_.PbpPicture.Picture));
  if (texture.isNull()) p.fillRect(rect(), ToColor(form_.PbpBoxBack));
  else p.drawTiledPixmap(rect(), texture);
  p.setPen(QPen(QColor(90, 70, 40), 2));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
  const QFont font = BoxFont(form_.PbpFontSize, form_.PbpFontBold);
  const int lineHeight = QFontMetrics(font).height() + 2;
  int y = 6;
  // The defence's call over the play's lines, and the box's border in the offence's colour.
  const Control& header = form_.Analysis.PbpDefenseLabel;
  if (!header.Caption.empty()) {
    const QRect r(2, 2, width() - 4, std::max(lineHeight, static_cast<int>(header.Height / 15)));
    AnalysisPanelWidget::PaintLabel(p, header, r);
    y = r.bottom() + 4;
  }
  if (form_.Analysis.PbpBorder >= 0) {
    p.setPen(QPen(ToColor(form_.Analysis.PbpBorder), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
  p.setFont(font);
  // Each line's height (a line too wide for the box wraps onto a second row); when they do not
  // all fit, the stack scrolls up: the earliest lines give way so the latest stay in view.
  std::vector<std::pair<int, int>> shownLines;  // line, height
  for (int i = 1; i <= 50; ++i) {
    const PbpLine& line = form_.PbpLabel[i];
    if (line.Text.empty()) continue;
    const QRect bounded = p.boundingRect(QRect(6, 0, width() - 12, lineHeight + 200), Qt::TextWordWrap, Shown(line.Text));
    shownLines.emplace_back(i, std::max(lineHeight, bounded.height()));
  }
  int room = height() - 4 - y;
  std::size_t first = shownLines.size();
  while (first > 0 && room - shownLines[first - 1].second - 1 >= 0) room -= shownLines[--first].second + 1;
  for (std::size_t k = first; k < shownLines.size(); ++k) {
    const PbpLine& line = form_.PbpLabel[shownLines[k].first];
    const QRect area(6, y, width() - 12, shownLines[k].second);
    if (line.Back != kNoColor) p.fillRect(area, ToColor(line.Back));
    p.setPen(ToColor(line.Fore));
    p.drawText(area, Qt::TextWordWrap, Shown(line.Text));
    // The line's markers at its right end, over its foot, side by side when a line has more
    // than one.
    double markerRight = (area.right() + 1) * 15.0 - 70;
    for (const PbpMarker* m : {&form_.FlagLabel, &form_.AudibleLabel, &form_.FirstDownLabel, &form_.FumbleLabel,
                               &form_.TdLabel}) {
      if (!m->Label.Visible || m->Line != shownLines[k].first) continue;
      Control marker = m->Label;
      marker.Left = markerRight - marker.Width;
      markerRight = marker.Left - 30;
      marker.Top = (area.bottom() + 1) * 15.0 - 20 - marker.Height;
      PaintControl(p, marker);
    }
    p.setFont(font);
    y += area.height() + 1;
  }
}

// --- The window -----------------------------------------------------------------------------

GameWindow::GameWindow(GameForm& form, World& w, QWidget* parent) : QWidget(parent, Qt::Window), form_(form), w_(w) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMinimumSize(640, 420);
  // The scoreboard's self-sizing labels take the width their caption paints in (15 twips a pixel).
  form_.CaptionWidth = [](const std::string& caption, double points, bool bold) {
    return QFontMetricsF(BoxFont(points, bold)).horizontalAdvance(Shown(caption)) * 15.0;
  };
  menuBar_ = new QMenuBar(this);
  scoreboard_ = new ScoreboardWidget(form_, this);
  field_ = new FieldWidget(form_.Field, this);
  field_->Pictures = &form_.Skill;  // skill-player pictures
  pbp_ = new PbpWidget(form_, this);
  // --- The information tab's pages and grids ---
  info_ = new InfoTabWidget(this);
  connect(info_, &InfoTabWidget::PageClicked, this, [this](int page) { Run([this, page] { form_.InfoTab_Click(page); }); });
  // --- The hover card of the field's player boxes ---
  // The card lies over the field and the grids over it: a child of the window, not the field.
  hover_ = new HoverCard(form_.Hover, this);
  BuildClicks();  // the "Use" page's grids and the clicks on the field, grids and scoreboard
  // A mouse move shows again only what the model changed (it says so through Changed).
  pbp_->Moved = [this] { RunEvent(*w_.services.Prompt, [this] { form_.PbpPicture_MouseMove(); }); };
  setMouseTracking(true);
  field_->Hovered = [this](const std::string& kind, int index) {
    RunEvent(*w_.services.Prompt, [&] {
      if (kind == "olab") form_.OlabText_MouseMove(index);
      else if (kind == "dlab") form_.DlabText_MouseMove(index);
      else form_.FieldPicture_MouseMove();
    });
  };
  // --- Offensive play-calling panel ---
  offense_ = new OffensivePanelWidget(form_, this);
  offense_->Run = [this](const std::function<void()>& procedure) { Run(procedure); };
  specialPanel_ = new QWidget(this);
  specialPanel_->setAutoFillBackground(true);
  QPalette panel = specialPanel_->palette();
  panel.setColor(QPalette::Window, QColor(214, 214, 206));
  specialPanel_->setPalette(panel);
  specialLabel_ = new QLabel(specialPanel_);
  specialLabel_->setAlignment(Qt::AlignCenter);
  specialLabel_->setAutoFillBackground(true);
  for (QLabel*& line : specialLines_) {
    line = new QLabel(specialPanel_);
    line->setAutoFillBackground(true);
    line->setTextFormat(Qt::PlainText);
  }
  for (int i = 1; i <= 7; ++i) {
    special_[i] = new QPushButton(specialPanel_);
    connect(special_[i], &QPushButton::clicked, this, [this, i] { Run([this, i] { form_.SpecialCommand_Click(i); }); });
  }
  spectatorPanel_ = new QWidget(this);
  spectatorPanel_->setAutoFillBackground(true);
  QPalette dark = spectatorPanel_->palette();
  dark.setColor(QPalette::Window, QColor(32, 40, 72));
  spectatorPanel_->setPalette(dark);
  spectator_ = new QPushButton(spectatorPanel_);
  connect(spectator_, &QPushButton::clicked, this, [this] { Run([this] { form_.SpectatorPauseCommand_Click(); }); });
  cover_ = new CoverPanelWidget(form_, this);
  cover_->ReadoutClicked = [this](int index) { Run([this, index] { form_.RecentPBPCommand_Click(index); }); };
  // --- Defensive play-calling panel ---
  defense_ = new DefensePanelWidget(form_.Defense, [this](const std::function<void()>& procedure) { Run(procedure); },
                                    this);
  defense_->InfoBarClicked = [this] { Run([this] { form_.InfoBar_Click(); }); };
  BuildMenus();
  BuildHistoryButtons();  // the play-by-play history panel and the timeout windows
  form_.Changed = [this] { Sync(); };
  // The play animation: a drawing step repaints the field alone.
  form_.FieldChanged = [this] { field_->update(); };
}

GameWindow::~GameWindow() {
  form_.Changed = nullptr;
  form_.FieldChanged = nullptr;  // the play animation
}

void GameWindow::Run(const std::function<void()>& procedure) {
  RunEvent(*w_.services.Prompt, procedure);
  Sync();
}

void GameWindow::BuildMenus() {
  for (const MenuItem& top : form_.Menus) {
    QMenu* menu = menuBar_->addMenu(Shown(top.Caption));
    menu->setObjectName(QString::fromStdString(top.Name));
    std::function<void(QMenu*, const MenuItem&)> add = [&](QMenu* into, const MenuItem& item) {
      if (!item.Items.empty()) {
        QMenu* sub = into->addMenu(Shown(item.Caption));
        for (const MenuItem& child : item.Items) add(sub, child);
        return;
      }
      QAction* action = into->addAction(Shown(item.Caption));
      action->setObjectName(QString::fromStdString(item.Name));
      action->setEnabled(item.Usable());
      const std::string name = item.Name;
      actions_[name] = action;
      connect(action, &QAction::triggered, this, [this, name] { Run([this, name] { form_.MenuCommand(name); }); });
    };
    for (const MenuItem& item : top.Items) add(menu, item);
  }
}

// The Quick menu's switches, shown with their check boxes whether on or off.
const std::set<std::string> kSwitchItems = {"ChalkboardOnOff",     "ExpandedFieldDuringVideoMenu",
                                            "NarratorOnOff",       "NarratorSynopsisMenu",
                                            "SoundEffectsMenu",    "RefereeAnnouncementsMenu"};

// Every menu and item as the form model has it: captions (the team menus' cities, the field
// switch), enabled items and check marks.
void GameWindow::SyncMenus() {
  for (const MenuItem& top : form_.Menus) {
    for (QAction* a : menuBar_->actions()) {
      if (a->menu() == nullptr || a->menu()->objectName() != QString::fromStdString(top.Name)) continue;
      a->setText(Shown(top.Caption));
      a->setEnabled(top.Usable());
    }
  }
  std::function<void(const MenuItem&)> sync = [&](const MenuItem& item) {
    for (const MenuItem& child : item.Items) sync(child);
    const auto it = actions_.find(item.Name);
    if (it == actions_.end()) return;
    QAction* action = it->second;
    action->setText(Shown(item.Caption));
    action->setEnabled(item.Usable());
    action->setCheckable(item.Checked || kSwitchItems.count(item.Name) != 0);
    action->setChecked(item.Checked);
  };
  for (const MenuItem& top : form_.Menus) sync(top);
}

void GameWindow::Sync() {
  setWindowTitle(Shown(form_.Caption));
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  auto place = [&](QWidget* widget, const Control& c) {
    QRect r = PixelRect(c);
    r.translate(0, menuHeight);
    widget->setGeometry(r);
    widget->setVisible(c.Visible);
  };
  place(scoreboard_, form_.Picture1);
  place(field_, form_.FieldPicture);
  place(pbp_, form_.PbpPicture);
  // --- The information tab's pages and grids ---
  place(info_, form_.InfoTab);
  info_->Show(form_.Info, form_.InfoTab.FontSize);
  for (int s = 1; s <= 2; ++s) usage_[s]->Show(form_.UsePage.UsageGrid[s]);  // the "Use" page
  // The grids over the field, in the window's twips below the menu bar.
  for (int g = 1; g <= 4; ++g) {
    inset_[g]->Show(form_.Insets.InsetLineupGrid[g]);
    inset_[g]->move(inset_[g]->x(), inset_[g]->y() + menuHeight);
    inset_[g]->raise();
  }
  const QPointF fieldScale = field_->PixelsPerTwip();
  hover_->Sync(fieldScale.x(), fieldScale.y(), field_->geometry().topLeft());
  // --- The box-score hover panel ---
  place(boxHover_, form_.MouseOverBoxPicture);
  boxHover_->Show(form_.BoxScoreHoverLines);
  if (form_.MouseOverBoxPicture.Visible) boxHover_->raise();
  place(specialPanel_, form_.SpecialTeamsFrame);
  place(spectatorPanel_, form_.SpectatorPicture);
  place(cover_, form_.HidePicture);
  cover_->Sync();
  // --- Offensive play-calling panel ---
  place(offense_, form_.OffenseFrame);
  const Control& label = form_.SpecialTeamPlayCallLabel;
  specialLabel_->setGeometry(PixelRect(label));
  specialLabel_->setText(Shown(label.Caption));
  specialLabel_->setFont(BoxFont(label.FontSize, true));
  QPalette colors = specialLabel_->palette();
  colors.setColor(QPalette::Window, ToColor(label.BackColor == kNoColor ? kWhite : label.BackColor));
  colors.setColor(QPalette::WindowText, ToColor(label.ForeColor));
  specialLabel_->setPalette(colors);
  // The lines beside the buttons line their figures up: a fixed-width face.
  for (int i = 0; i <= 3; ++i) {
    const Control& c = form_.SpecialTeamsLabel[i];
    QLabel* line = specialLines_[i];
    line->setGeometry(PixelRect(c));
    line->setText(Shown(c.Caption));
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(std::max(6, static_cast<int>(c.FontSize * 96.0 / 72.0)));
    font.setBold(true);
    line->setFont(font);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, ToColor(c.BackColor == kNoColor ? kWhite : c.BackColor));
    linePalette.setColor(QPalette::WindowText, ToColor(c.ForeColor));
    line->setPalette(linePalette);
    line->setVisible(c.Visible && !c.Caption.empty());
  }
  for (int i = 1; i <= 7; ++i) {
    const Control& c = form_.SpecialCommand[i];
    special_[i]->setGeometry(PixelRect(c));
    special_[i]->setText(Shown(c.Caption));
    special_[i]->setFont(BoxFont(c.FontSize, c.FontBold));
    special_[i]->setVisible(c.Visible && !c.Caption.empty());
  }
  const Control& button = form_.SpectatorPauseCommand;
  spectator_->setGeometry(PixelRect(button));
  spectator_->setText(Shown(button.Caption));
  spectator_->setFont(BoxFont(button.FontSize, true));
  spectator_->setEnabled(button.Enabled);
  // --- Defensive play-calling panel --- (placed in the window below its menu bar)
  {
    defense_->Sync();
    QRect r = defense_->geometry();
    r.translate(0, menuHeight);
    defense_->setGeometry(r);
    QRect m = defense_->MatchupPanel()->geometry();
    m.translate(0, menuHeight);
    defense_->MatchupPanel()->setGeometry(m);
  }
  // The spectator panel lies under the panels a person calls on (the pre-game steps' buttons,
  // and every call once Pause has handed him both sides); the special-teams panel left up with
  // no button, as in a computer game after the coin toss, stays under it.
  spectatorPanel_->raise();
  bool specialButtons = false;
  for (int i = 1; i <= 7; ++i) specialButtons = specialButtons || !special_[i]->isHidden();
  if (form_.SpecialTeamsFrame.Visible && specialButtons) specialPanel_->raise();
  // --- Offensive play-calling panel: over the spectator panel while a person calls ---
  if (form_.OffenseFrame.Visible) {
    offense_->raise();
    offense_->update();
  }
  // The defensive panel and its match-up panel likewise.
  if (form_.DefenseFrame.Visible) {
    defense_->raise();
    defense_->MatchupPanel()->raise();
  }
  // The cover lies over every play-calling panel while the opponent acts.
  if (form_.HidePicture.Visible) cover_->raise();
  SyncMenus();
  // The expanded field of the play animation lies over the panels; a return's second decision,
  // asked while the kick's field is still expanded, shows its buttons in front of it.
  if (w_.screen.ExpandedFieldActive == 1) {
    field_->raise();
    if (form_.SpecialTeamsFrame.Visible && !form_.Animating) specialPanel_->raise();
  }
  // During the play animation, and on the expanded field after it until the field is put back,
  // the field and the panels over it stand as the animation stacked them, the last on top (the
  // cover panel has no widget of its own).
  if (form_.Animating || w_.screen.ExpandedFieldActive == 1) {
    for (const StackedPiece& piece : form_.AnimationNow.Stacking) {
      if (piece.What == StackedPiece::Kind::Field) field_->raise();
      if (piece.What == StackedPiece::Kind::InfoTab) info_->raise();
      if (piece.What == StackedPiece::Kind::PbpPicture) pbp_->raise();
    }
  }
  SyncHistoryButtons();
  // The second-monitor window, shown while the refresh keeps it up.
  const bool dualShown = form_.DualMonitor.Visible && w_.game.DualMonitorShown == 1;
  if (dual_ == nullptr && dualShown) {
    dual_ = new DualMonitorWindow(form_.DualMonitor, [this](const std::function<void()>& step) { Run(step); }, this);
  }
  if (dual_ != nullptr) dual_->Sync(dualShown);
  scoreboard_->update();
  field_->update();
  pbp_->update();
}

// --- The play-by-play history panel and the timeout windows --------------------------------

void GameWindow::BuildHistoryButtons() {
  for (int i = 0; i <= 1; ++i) {
    previous_[i] = new QPushButton(pbp_);
    connect(previous_[i], &QPushButton::clicked, this, [this, i] { Run([this, i] { form_.PreviousCommand_Click(i); }); });
  }
  next_ = new QPushButton(pbp_);
  connect(next_, &QPushButton::clicked, this, [this] { Run([this] { form_.NextCommand_Click(); }); });
  clockTimeout_ = new QPushButton(pbp_);
  connect(clockTimeout_, &QPushButton::clicked, this,
          [this] { Run([this] { form_.ClockRunningTimeoutCommand_Click(); }); });
  // The analysis panel is the information tab's first page ("%").
  analysis_ = new AnalysisPanelWidget(form_.Analysis, info_ != nullptr ? info_->widget(0) : this,
                                      &form_.Highlight.HighlightLabel2011);
  form_.RunTimeoutOptions = [this](TimeoutOptionsForm& options) {
    TimeoutOptionsDialog dialog(options, *w_.services.Prompt, this);
    dialog.exec();
  };
  form_.RunDefenseTimeoutQuestion = [this](DefenseTimeoutQuestionForm& question) {
    DefenseTimeoutQuestionDialog dialog(question, *w_.services.Prompt, this);
    // The other machine's answer hides the question from outside: the window closes then.
    question.Closed = [&dialog] { dialog.accept(); };
    question.Changed = [&dialog] { dialog.Refresh(); };
    dialog.exec();
    question.Closed = nullptr;
    question.Changed = nullptr;
  };
  // In-game dialogs: coin toss, second-half choice, penalty, replay challenge, star player.
  InstallDialogSkins(form_.Dialogs, *w_.services.Prompt, this);
  // The audible window of a person's offence.
  form_.RunAudible = [this](AudibleForm& audible) { RunAudibleDialog(audible, *w_.services.Prompt, this); };
}

void GameWindow::SyncHistoryButtons() {
  auto bind = [](QPushButton* button, const Control& c) {
    button->setGeometry(PixelRect(c));
    button->setText(Shown(c.Caption));
    button->setToolTip(Shown(c.ToolTip));
    button->setFont(BoxFont(c.FontSize, c.FontBold));
    button->setVisible(c.Visible);
    button->raise();
  };
  bind(previous_[0], form_.PreviousCommand[0]);
  bind(previous_[1], form_.PreviousCommand[1]);
  bind(next_, form_.NextCommand);
  bind(clockTimeout_, form_.ClockRunningTimeoutCommand);
  if (info_ == nullptr) {
    QRect r = PixelRect(form_.InfoTab);
    r.translate(0, menuBar_->sizeHint().height());
    analysis_->setGeometry(r);
    analysis_->setVisible(form_.InfoTab.Visible && form_.PbpPicture.Visible);
    analysis_->update();
  } else {
    analysis_->setGeometry(info_->widget(0)->rect());
    analysis_->setVisible(form_.InfoTab.Visible);
    analysis_->update();
  }
  setCursor(form_.Hourglass || !form_.WindowEnabled ? Qt::WaitCursor : Qt::ArrowCursor);
  hourglass_.Set(form_.Hourglass);
}

void GameWindow::resizeEvent(QResizeEvent*) {
  // One layout pass after the resize, outside the resize event itself.
  if (resizePosted_) return;
  resizePosted_ = true;
  QTimer::singleShot(0, this, [this] {
    resizePosted_ = false;
    const int menuHeight = menuBar_->sizeHint().height();
    Run([this, menuHeight] { form_.Form_Resize(width() * 15.0, (height() - menuHeight) * 15.0); });
  });
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
  RunEvent(*w_.services.Prompt, [this] { form_.Form_MouseMove(); });
  QWidget::mouseMoveEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (closing_ || form_.Unloaded) {
    event->accept();
    return;
  }
  bool allowed = false;
  RunEvent(*w_.services.Prompt, [&] { allowed = form_.Form_QueryUnload(); });
  if (allowed) {
    closing_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tf
