#pragma once
// The playoff picture window's skin: four small tables and the Ok button over
// PlayoffPictureForm.

#include <QDialog>
#include <array>

#include "season/PlayoffPicture.h"

class QLabel;
class QTableWidget;

namespace tf {

class PlayoffPictureDialog final : public QDialog {
  Q_OBJECT

 public:
  PlayoffPictureDialog(PlayoffPictureForm& form, QWidget* parent = nullptr);
  void Refresh();
  QTableWidget* DivisionGrid(int conference) const { return division_[static_cast<std::size_t>(conference)]; }
  QTableWidget* WildCardGrid(int conference) const { return wildCard_[static_cast<std::size_t>(conference)]; }

 private:
  PlayoffPictureForm& form_;
  std::array<QLabel*, 3> names_{};
  std::array<QTableWidget*, 3> division_{};
  std::array<QTableWidget*, 3> wildCard_{};
};

}  // namespace tf
