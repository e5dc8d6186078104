#pragma once
// The game preview's skin: the two teams' labels, pictures and lineup grids either side, the
// stadium, weather and betting line between them, placed from the form model's twips.

#include <array>

#include "season/GamePreview.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QPushButton;

namespace tf {

class GridView;

class GamePreviewDialog final : public FormDialog {
  Q_OBJECT

 public:
  GamePreviewDialog(GamePreviewForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  GridView* OffenseGrid(int side) const { return sides_[static_cast<std::size_t>(side)].Offense; }
  GridView* DefenseGrid(int side) const { return sides_[static_cast<std::size_t>(side)].Defense; }
  QLabel* TeamLabel(int side) const { return sides_[static_cast<std::size_t>(side)].Team; }
  QLabel* Weather() const { return weather_; }
  QPushButton* PlayButton() const { return play_; }

 private:
  struct SideWidgets {
    QLabel* Team = nullptr;
    QLabel* Coach = nullptr;
    QLabel* Quarterback = nullptr;
    QLabel* QbImage = nullptr;
    QLabel* Logo = nullptr;
    GridView* Offense = nullptr;
    GridView* Defense = nullptr;
  };
  GamePreviewForm& form_;
  std::array<SideWidgets, 3> sides_{};
  QLabel* stadium_ = nullptr;
  QLabel* weather_ = nullptr;
  QLabel* weatherImage_ = nullptr;
  QLabel* spread_ = nullptr;
  QPushButton* play_ = nullptr;
};

}  // namespace tf
