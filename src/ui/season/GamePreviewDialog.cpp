/*
 * Copies the state of a GamePreviewForm into Qt widgets and hands clicks back to the form's own
 * procedures. The constructor only creates and wires the widgets; Refresh gives them their texts,
 * pictures and places, so it has to run once before the window shows anything useful. A click on a
 * lineup grid or on the button goes through Run, which wraps the form's procedure.
 */
#include "ui/season/GamePreviewDialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {
namespace {

const TwipScale kPixels{};  // the window's scale equals its size: 15 twips a pixel
constexpr long kFieldGreen = Rgb(0, 96, 0);
constexpr long kGenericPicture = Rgb(160, 160, 160);

// A picture control: its file scaled into its place, or `stand-in` text when it has none.
void ApplyPicture(QLabel* label, const Control& c, const QString& standIn) {
  // The control's place is applied first because the scaling below reads the label's size.
  ApplyControl(label, c, kPixels);
  label->setAlignment(Qt::AlignCenter);
  if (c.Picture.empty()) {
    // A QLabel holds one content at a time, so the text replaces a picture left by an earlier
    // refresh.
    label->setPixmap(QPixmap());
    label->setText(standIn);
    return;
  }
  const QPixmap picture(ToQt(c.Picture));
  // The picture keeps its proportions: 200 by 100 in a label of 100 by 100 becomes 100 by 50,
  // centred by the alignment set above.
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

GamePreviewDialog::GamePreviewDialog(GamePreviewForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // Sides are 1 and 2, as in the form's arrays. Slot 0 of sides_ keeps null pointers, so the
  // header's accessors need 1 or 2.
  for (int side = 1; side <= 2; ++side) {
    SideWidgets& s = sides_[static_cast<std::size_t>(side)];
    s.Team = new QLabel(this);
    s.Coach = new QLabel(this);
    s.Quarterback = new QLabel(this);
    s.QbImage = new QLabel(this);
    s.Logo = new QLabel(this);
    s.Offense = new GridView(this);
    s.Defense = new GridView(this);
    connect(s.Offense, &GridView::clicked, this,
            [this, side](const QModelIndex& index) { Run([this, side, index] { form_.OffenseGrid_Click(side, index.row()); }); });
    connect(s.Defense, &GridView::clicked, this,
            [this, side](const QModelIndex& index) { Run([this, side, index] { form_.DefenseGrid_Click(side, index.row()); }); });
  }
  stadium_ = new QLabel(this);
  weather_ = new QLabel(this);
  weatherImage_ = new QLabel(this);
  spread_ = new QLabel(this);
  for (QLabel* label : {stadium_, weather_, spread_}) label->setWordWrap(true);
  play_ = new QPushButton(this);
  connect(play_, &QPushButton::clicked, this, [this] { Run([this] { form_.HideOpeningScreen_Click(); }); });
  PaintBackground(this, kFieldGreen);
  // Refresh dereferences every widget, so it comes after the last one is made.
  Refresh();
}

void GamePreviewDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  for (int side = 1; side <= 2; ++side) {
    const SideWidgets& s = sides_[static_cast<std::size_t>(side)];
    ApplyLabel(s.Team, form_.TeamLabel[side], kPixels);
    // Only the family changes, on top of the font the label already has; an empty name leaves that
    // font alone.
    if (!form_.TeamFontName[side].empty()) {
      QFont font = s.Team->font();
      font.setFamily(ToQt(form_.TeamFontName[side]));
      s.Team->setFont(font);
    }
    ApplyLabel(s.Coach, form_.CoachLabel[side], kPixels);
    ApplyLabel(s.Quarterback, form_.QBLabel[side], kPixels);
    ApplyPicture(s.QbImage, form_.QbImage[side], "QB");
    // The grey shows only with autofill on, as a QLabel does not paint its Window colour
    // otherwise.
    if (form_.QbImage[side].Picture.empty()) {
      QPalette p = s.QbImage->palette();
      p.setColor(QPalette::Window, ToColor(kGenericPicture));
      s.QbImage->setPalette(p);
      s.QbImage->setAutoFillBackground(true);
    }
    ApplyPicture(s.Logo, form_.OpenTeamImage[side], QString());
    s.Offense->Show(form_.OffenseGrid[side]);
    s.Defense->Show(form_.DefenseGrid[side]);
  }
  ApplyLabel(stadium_, form_.StadiumLabel, kPixels);
  ApplyLabel(weather_, form_.WeatherLabel, kPixels);
  ApplyLabel(weatherImage_, form_.WeatherImage, kPixels);
  weatherImage_->setFrameShape(QFrame::Box);
  ApplyLabel(spread_, form_.PointSpreadLabel, kPixels);
  ApplyButton(play_, form_.HideOpeningScreen, kPixels);
}

}  // namespace tf
