/*
 * Builds the pages of the information tab once and afterwards just refills them. The constructor
 * gives a page its widgets by index; Show writes an InfoTabView into all of them, whichever page
 * is in front. The flag showing_ links Show with the currentChanged handler, so that a page turned
 * by the model is not reported as a click. Arrays by side use indexes 1 and 2, and their entry 0
 * stays null.
 */
#include "ui/game/InfoTabsSkin.h"

#include <QLabel>
#include <QTabBar>
#include <QPainter>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"

namespace tf {

namespace {

QFont Fixed(double points) {
  QFont font(QStringLiteral("Liberation Mono"));
  // 9 points give 12 pixels, and no size falls below 6.
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  return font;
}

void PlaceLabel(QLabel* label, const Control& c) { ApplyLabel(label, c, TwipScale{}); }

}  // namespace

void PrintedWidget::Show(const PrintedPicture& picture) {
  // Kept as a copy, since paintEvent runs later, when the caller's picture may have changed or
  // gone.
  picture_ = picture;
  setGeometry(TwipScale{}.Rect(picture));
  setVisible(picture.Visible);
  update();
}

void PrintedWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), picture_.BackColor == kNoColor ? QColor(255, 255, 255) : ToColor(picture_.BackColor));
  const QFont font = Fixed(picture_.FontSize);
  p.setFont(font);
  p.setPen(ToColor(picture_.ForeColor));
  // The step between lines comes from the font actually found, so lines do not overlap if another
  // is substituted.
  const int lineHeight = QFontMetrics(font).height();
  // Margins are in twips: 120 give 8 pixels.
  int y = static_cast<int>(picture_.TopMargin / 15);
  const int x = static_cast<int>(picture_.LeftMargin / 15);
  for (const std::string& line : picture_.Lines) {
    p.drawText(QRect(x, y, width() - x, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, ToQt(line));
    y += lineHeight;
  }
}

InfoTabWidget::InfoTabWidget(QWidget* parent) : QTabWidget(parent) {
  // All nine captions in view at once: narrow tabs, the captions being short.
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; min-width: 0px; }"));
  tabBar()->setExpanding(true);
  for (std::size_t i = 0; i < kInfoTabCaptions.size(); ++i) {
    // Qt's parent chain owns the pages and what stands on them, so no destructor is needed.
    QWidget* page = new QWidget(this);
    page->setAutoFillBackground(true);
    addTab(page, QString::fromLatin1(kInfoTabCaptions[i]));
    // The cases must keep step with the order of kInfoTabCaptions, and the captions must reach
    // index 8: Show uses the pointers set here without a null test. Pages 0 and 4 stay empty.
    switch (i) {
      case 1:
        for (int s = 1; s <= 2; ++s) {
          lineup_[s] = new GridView(page);
          // A reference to the pointer, so that the new label is stored in grades_.
          for (QLabel*& label : grades_[s]) label = new QLabel(page);
        }
        break;
      case 2: box_ = new PrintedWidget(page); break;
      case 3:
        for (int s = 1; s <= 2; ++s) {
          statLogo_[s] = new QLabel(page);
          statLogo_[s]->setAlignment(Qt::AlignCenter);
          statTeam_[s] = new QLabel(page);
          stats_[s] = new PrintedWidget(page);
        }
        break;
      case 5:
        for (int s = 1; s <= 2; ++s) out_[s] = new GridView(page);
        break;
      case 6:
        matchCaption_ = new QLabel(page);
        for (int k = 1; k <= 5; ++k) matchLine_[k] = new QLabel(page);
        break;
      case 7:
        for (int s = 1; s <= 2; ++s) ytd_[s] = new GridView(page);
        break;
      case 8:
        scoutCaption_ = new QLabel(page);
        scout_ = new GridView(page);
        break;
      default: break;
    }
  }
  // Connected after the tabs are added, because the first addTab already changes the current page.
  connect(this, &QTabWidget::currentChanged, this, [this](int page) {
    if (!showing_) Q_EMIT PageClicked(page);
  });
}

// A logo fitted whole into its place, its shape kept; the file is read again only when the
// team's logo changes (the page is shown at every refresh).
void InfoTabWidget::ShowLogo(int side, const Control& logo) {
  QLabel* label = statLogo_[side];
  const QRect place = TwipScale{}.Rect(logo);
  // A new place also calls for a reload, the picture being scaled to it.
  if (logo.Picture != statLogoFile_[side] || label->geometry() != place) {
    statLogoFile_[side] = logo.Picture;
    label->setGeometry(place);
    const QPixmap picture = logo.Picture.empty() ? QPixmap() : QPixmap(ToQt(logo.Picture));
    label->setPixmap(picture.isNull() ? QPixmap()
                                      : picture.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  // A missing or unreadable logo hides the label, whatever the model says.
  label->setVisible(logo.Visible && !label->pixmap().isNull());
}

void InfoTabWidget::Show(const InfoTabView& v, double tabFontSize) {
  showing_ = true;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(8, static_cast<int>(tabFontSize * 96.0 / 72.0)));
  // Compared first, so that a refresh with the same font does not lay the tabs out again.
  if (tabBar()->font() != font) tabBar()->setFont(font);
  // currentChanged is emitted inside this call, while showing_ is still true, and the handler
  // stays quiet.
  if (currentIndex() != v.Page) setCurrentIndex(v.Page);
  for (int s = 1; s <= 2; ++s) {
    lineup_[s]->Show(v.LineupGrid[s]);
    const Control* labels[4] = {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s],
                                &v.TeamOverallDefenseLabel[s]};
    for (int k = 0; k < 4; ++k) PlaceLabel(grades_[s][k], *labels[k]);
    ShowLogo(s, v.SmallLogoImage[s]);
    PlaceLabel(statTeam_[s], v.ScreenTabTeamLabel[s]);
    stats_[s]->Show(v.ScreenTabStatsPicture[s]);
    out_[s]->Show(v.OutGrid[s]);
    ytd_[s]->Show(v.YtdGrid[s]);
  }
  box_->Show(v.GameStatsPicture);
  PlaceLabel(scoutCaption_, v.ScoutDownAndDistanceLabel);
  PlaceLabel(matchCaption_, v.OffenseMatchUpPicture);
  // After PlaceLabel, so that this alignment is the one that stays.
  matchCaption_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  for (int k = 1; k <= 5; ++k) PlaceLabel(matchLine_[k], v.OffenseMatchUpLabel[k]);
  scout_->Show(v.ScoutGrid);
  // Must be reached on each path: left true, it would silence the user's clicks on the tabs.
  showing_ = false;
}

}  // namespace tf
