#pragma once
// The skin of the game window's information tab: nine pages whose grids, labels and printed
// pictures show the form model's InfoTabView. A click on a page's tab goes to the model.

#include <QTabWidget>
#include <string>

#include "game/gamescreen/window/InfoTabs.h"

class QLabel;

namespace tf {

class GridView;

// A picture box printed with lines of fixed-pitch text.
class PrintedWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit PrintedWidget(QWidget* parent = nullptr) : QWidget(parent) {}
  void Show(const PrintedPicture& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PrintedPicture picture_;
};

class InfoTabWidget final : public QTabWidget {
  Q_OBJECT

 public:
  explicit InfoTabWidget(QWidget* parent = nullptr);
  // The pages as the model has them; the captions in the tab's font size (points).
  void Show(const InfoTabView& view, double tabFontSize);
  GridView* LineupGridView(int side) const { return lineup_[side]; }
  GridView* OutGridView(int side) const { return out_[side]; }

 Q_SIGNALS:
  void PageClicked(int page);

 private:
  void ShowLogo(int side, const Control& logo);
  GridView* lineup_[3] = {};
  QLabel* grades_[3][4] = {};
  PrintedWidget* box_ = nullptr;
  QLabel* statLogo_[3] = {};
  std::string statLogoFile_[3];  // the file each logo label holds, read once
  QLabel* statTeam_[3] = {};
  PrintedWidget* stats_[3] = {};
  GridView* out_[3] = {};
  GridView* ytd_[3] = {};
  QLabel* scoutCaption_ = nullptr;
  // "Man": the caption and the five match-up lines.
  QLabel* matchCaption_ = nullptr;
  QLabel* matchLine_[6] = {};
  GridView* scout_ = nullptr;
  bool showing_ = false;
};

}  // namespace tf
