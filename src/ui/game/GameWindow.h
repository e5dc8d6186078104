#pragma once
// The game window's Qt skin: the scoreboard strip, the field, the play-by-play panel, the
// special-teams and spectator panels and the menus, each bound to the game form's model. The
// field and the scoreboard are painted from the scenes the model computes; the skin draws no
// number at random and decides nothing: every click goes to the model's procedure of the same
// name, and every change of the model is shown again.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "game/gamescreen/window/GameForm.h"
#include "ui/common/AppHourglass.h"

class QMenuBar;
class QPushButton;
class QLabel;
class QTabWidget;

namespace tf {
class InfoTabWidget;
class HoverCard;
class OffensivePanelWidget;
}

namespace tf {

// The field picture: one widget painting the field scene.
class FieldWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit FieldWidget(const FieldScene& scene, QWidget* parent = nullptr);
  // Paints the scene into `painter` over a rectangle of `size` pixels (the benchmark and the
  // widget share it).
  static void PaintScene(const FieldScene& scene, class QPainter& painter, QSize size);
  // --- The hover card of the field's player boxes ---
  // Pixels a twip of the scene across and down, as the scene is painted.
  QPointF PixelsPerTwip() const;
  // The mouse moved over a player box ("olab" or "dlab" and its slot) or over the field ("").
  std::function<void(const std::string& kind, int index)> Hovered;
  // --- Skill-player pictures: painted over the scene when set ---
  const SkillPictureView* Pictures = nullptr;
  // --- Clicks: a player box ("olab" or "dlab", its slot, mouse button 1 left, 2 right) or the
  // field away from the boxes ---
  std::function<void(const std::string& kind, int index, int button)> BoxPressed;
  std::function<void()> FieldClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // the clicks

 private:
  const FieldScene& scene_;
};

// The scoreboard strip, painted from the scoreboard's labels.
class ScoreboardWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit ScoreboardWidget(const GameForm& form, QWidget* parent = nullptr);
  // --- Clicks on a team's logo (index 1 or 2) or name (label 1 or 2) ---
  std::function<void(int index)> LogoClicked;
  std::function<void(int index)> LabelClicked;
  // The mouse resting on a label (the box-score hover panel: label 3).
  std::function<void(int index)> LabelHovered;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // the clicks
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const GameForm& form_;
};

// The play-by-play panel: the narration lines of the play being shown.
// The cover over the play-calling area while an internet opponent acts: its caption, the wait
// panel's lines and the three read-out buttons.
class CoverPanelWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit CoverPanelWidget(const GameForm& form, QWidget* parent = nullptr);
  QPushButton* ReadoutButton(int index) const { return buttons_[index]; }
  void Sync();
  std::function<void(int index)> ReadoutClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GameForm& form_;
  QPushButton* buttons_[3] = {};
};

class PbpWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit PbpWidget(const GameForm& form, QWidget* parent = nullptr);
  // The mouse moved over the panel or its lines.
  std::function<void()> Moved;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const GameForm& form_;
};

class GameWindow final : public QWidget {
  Q_OBJECT

 public:
  GameWindow(GameForm& form, World& w, QWidget* parent = nullptr);
  ~GameWindow() override;

  GameForm& Form() { return form_; }
  // Shows the model: geometry, captions, panels, menus; repaints the field and the strip.
  void Sync();

  QPushButton* SpectatorButton() const { return spectator_; }
  CoverPanelWidget* CoverPanel() const { return cover_; }
  QPushButton* SpecialButton(int index) const { return special_[index]; }
  // The special-teams panel's caption (the team and, at the roster steps, its active count).
  QLabel* SpecialCaption() const { return specialLabel_; }
  QPushButton* PreviousButton(int index) const { return previous_[index]; }
  QPushButton* NextButton() const { return next_; }
  FieldWidget* Field() const { return field_; }
  // The play-by-play panel.
  QWidget* PlayByPlay() const { return pbp_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  // --- The information tab's pages and grids ---
  InfoTabWidget* InfoTabs() const { return info_; }
  // --- Offensive play-calling panel ---
  OffensivePanelWidget* OffensePanel() const { return offense_; }
  // --- Defensive play-calling panel ---
  class DefensePanelWidget* DefensePanelSkin() const { return defense_; }
  // --- The second-monitor window (none before the preference first shows it) ---
  class DualMonitorWindow* DualMonitorSkin() const { return dual_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;  // between the panels

 private:
  void BuildMenus();
  void SyncMenus();
  void Run(const std::function<void()>& procedure);

  GameForm& form_;
  World& w_;
  QMenuBar* menuBar_ = nullptr;
  ScoreboardWidget* scoreboard_ = nullptr;
  FieldWidget* field_ = nullptr;
  PbpWidget* pbp_ = nullptr;
  InfoTabWidget* info_ = nullptr;
  HoverCard* hover_ = nullptr;
  OffensivePanelWidget* offense_ = nullptr;  // the offensive play-calling panel
  QWidget* specialPanel_ = nullptr;
  QLabel* specialLabel_ = nullptr;
  QPushButton* special_[8] = {};
  QLabel* specialLines_[4] = {};  // the return team's lines beside the buttons
  QWidget* spectatorPanel_ = nullptr;
  QPushButton* spectator_ = nullptr;
  CoverPanelWidget* cover_ = nullptr;  // the internet opponent's turn
  QLabel* playClock_ = nullptr;
  std::map<std::string, class QAction*> actions_;
  // The play-by-play history panel's buttons ("<", "Replay", ">") and the running-clock timeout.
  QPushButton* previous_[2] = {};
  QPushButton* next_ = nullptr;
  QPushButton* clockTimeout_ = nullptr;
  class AnalysisPanelWidget* analysis_ = nullptr;
  // --- The "Use" page's grids and the clicks on the field, the grids and the scoreboard ---
  class GridView* usage_[3] = {};
  class GridView* inset_[5] = {};  // the grids over the field
  void BuildClicks();
  void BuildHistoryButtons();
  void SyncHistoryButtons();

  // --- Defensive play-calling panel ---
  class DefensePanelWidget* defense_ = nullptr;
  // --- Quick substitution and the box-score hover panel ---
  class BoxScoreHoverPanel* boxHover_ = nullptr;
  // --- The second-monitor window, a window of its own ---
  class DualMonitorWindow* dual_ = nullptr;

  bool resizePosted_ = false;
  bool closing_ = false;
  // The form's hourglass over the program's windows (a play shown, a dialog's pause).
  AppHourglass hourglass_;
};

}  // namespace tf
