// The play analysis panel: its controls placed by the window's factors and filled from the
// play being shown (the panel texts of the narration's play panels).

#include "game/gamescreen/window/AnalysisPanels.h"

#include <cmath>

#include "game/gamescreen/window/GameForm.h"
#include "game/narration/PlayPanels.h"
#include "model/World.h"

namespace tf {

namespace {

void PlacePanelControl(Control& c, double left, double top, double width, double height, double points) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = points;
}

void Colour(Control& c, const LabelColors& colors) {
  c.ForeColor = colors.Fore;
  c.BackColor = colors.Back;
}

// The grid's cells from the play's rows: 11 rows the grid's height / 11.4 high, the label
// column 57% of the width and the value column 43%, both rounded.
void FillGrid(AnalysisGridView& grid, const Arr<Arr<std::string, 1, 2>, 0, 10>& rows, double rowHeight) {
  grid.RowHeight = rowHeight;
  grid.ColumnWidths = {std::round(0.57 * grid.Box.Width), std::round(0.43 * grid.Box.Width)};
  for (int r = 0; r <= 10; ++r) {
    grid.Cells[static_cast<std::size_t>(r)] = {rows[r][1], rows[r][2]};
  }
  grid.Box.BackColor = kBlack;
  grid.Box.ForeColor = kWhite;
}

// What the panel texts write while they are worked out (the mapped formation numbers, the
// picture group of a star) is put back: drawing the panel never changes the game.
class PanelScratch {
 public:
  explicit PanelScratch(World& w)
      : w_(w),
        offence_(w.play.OffenseFormationIndex),
        defence_(w.play.CurrentFormationIndex),
        group_(w.display.PlayerImageGroup) {}
  ~PanelScratch() {
    w_.play.OffenseFormationIndex = offence_;
    w_.play.CurrentFormationIndex = defence_;
    w_.display.PlayerImageGroup = group_;
  }
  PanelScratch(const PanelScratch&) = delete;
  PanelScratch& operator=(const PanelScratch&) = delete;

 private:
  World& w_;
  int offence_;
  int defence_;
  std::string group_;
};

}  // namespace

AnalysisPanelView ComputeAnalysisPanel(World& w, double W, double H, double pbpWidth) {
  AnalysisPanelView v;
  const PanelScratch scratch(w);
  // Layout.
  PlacePanelControl(v.Picture, 30 * W, 30 * H, 3970 * W, 4300 * H, 8 * H);
  PlacePanelControl(v.PlayAnalysisLabel, 30 * W, 30 * H, 1400 * W, 27 * 8 * H, 8 * H);
  v.PlayAnalysisLabel.Caption = "Play Analysis";
  v.PlayAnalysisLabel.Alignment = TextAlign::Center;
  v.PlayAnalysisLabel.BackColor = kBlack;
  v.PlayAnalysisLabel.ForeColor = kWhite;
  Control& label1 = v.TeamAnalysisLabel[1];
  PlacePanelControl(label1, v.Picture.Width - 2500 * W, v.PlayAnalysisLabel.Top, 2500 * W, 308 * H, 10.5 * H);
  PlacePanelControl(v.OffenseLabel, label1.Left, label1.Bottom(), label1.Width, 1480 * H, 7 * H);
  Control& label3 = v.TeamAnalysisLabel[3];
  PlacePanelControl(label3, label1.Left, v.OffenseLabel.Bottom(), label1.Width, 240 * H, 8 * H);
  Control& label2 = v.TeamAnalysisLabel[2];
  PlacePanelControl(label2, label1.Left, label3.Bottom() + 100 * H, label1.Width, label1.Height, label1.FontSize);
  PlacePanelControl(v.DefenseLabel, v.OffenseLabel.Left, label2.Bottom(), v.OffenseLabel.Width, v.OffenseLabel.Height,
        v.OffenseLabel.FontSize);
  Control& label4 = v.TeamAnalysisLabel[4];
  PlacePanelControl(label4, label1.Left, v.DefenseLabel.Bottom(), label3.Width, label3.Height, label3.FontSize);
  for (int k = 1; k <= 4; ++k) v.TeamAnalysisLabel[k].FontBold = true;
  for (int k = 1; k <= 2; ++k) {
    Control& image = v.TeamAnalysisPlayerImage[k];
    const Control& under = k == 1 ? label3 : label4;
    image.Width = 600 * W;
    // The photos keep the league's proportions of a player's picture.
    image.Height = image.Width * w.league.PhotoHeightFactor;
    image.Left = under.Right() - 20 * W - image.Width;
    image.Top = under.Top - 20 * H - image.Height;
  }
  v.Grid.Box = v.PlayAnalysisLabel;
  PlacePanelControl(v.Grid.Box, v.PlayAnalysisLabel.Left, v.PlayAnalysisLabel.Bottom(), v.PlayAnalysisLabel.Width, 2490 * H,
        8 * H);
  PlacePanelControl(v.ImpactLabel, v.PlayAnalysisLabel.Left, v.Grid.Box.Bottom() + 20, v.PlayAnalysisLabel.Width,
        v.PlayAnalysisLabel.Height - 20, v.PlayAnalysisLabel.FontSize);
  v.ImpactLabel.Caption = "Def Play Call Impact";
  v.ImpactLabel.Alignment = TextAlign::Center;
  v.ImpactLabel.BackColor = kBlack;
  v.ImpactLabel.ForeColor = kWhite;
  PlacePanelControl(v.ImpactGrid.Box, v.ImpactLabel.Left, v.ImpactLabel.Bottom() - 5 * H, v.PlayAnalysisLabel.Width,
        0.5 * v.Grid.Box.Height, 8 * H);

  // Without two teams in the sides (no game loaded) the panel is its layout alone.
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    if (team < 1 || team > kTransferSlot) return v;
  }
  // The play being shown. Before the first play the labels name the two teams.
  const NarrationState& n = w.narration;
  const bool played = w.game.PlayCount >= 1;
  const PlayHeaderTexts headers = PlayHeaders(w);
  label1.Caption = headers.OffenseTeam;
  label2.Caption = headers.DefenseTeam;
  Colour(label1, headers.OffenseTeamColors);
  Colour(label2, headers.DefenseTeamColors);
  if (played) {
    v.OffenseLabel.Caption = headers.OffenseCaption;
    v.DefenseLabel.Caption = headers.DefenseCaption;
    Colour(v.OffenseLabel, headers.OffenseCaptionColors);
    Colour(v.DefenseLabel, headers.DefenseCaptionColors);
    for (int k = 1; k <= 2; ++k) {
      const StarPanel star = StarPanelOf(w, k == 1);
      Control& label = v.TeamAnalysisLabel[k + 2];
      label.Caption = star.Label;
      Colour(label, star.Colors);
      Control& image = v.TeamAnalysisPlayerImage[k];
      image.Picture = star.PhotoPath;
      v.Generic[k] = star.GenericImage;
      image.Visible = !star.PhotoPath.empty() && !star.Label.empty();
    }
  } else {
    for (int k = 1; k <= 2; ++k) v.TeamAnalysisPlayerImage[k].Visible = false;
  }
  const double rowHeight = std::round(v.Grid.Box.Height / 11.4);
  FillGrid(v.Grid, n.AnalysisGrid, rowHeight);
  v.Grid.Shown = played && AnalysisGridShown(w);
  FillGrid(v.ImpactGrid, n.ImpactGrid, rowHeight);
  bool impact = false;
  for (int r = 0; r <= 10; ++r) impact = impact || !n.ImpactGrid[r][1].empty();
  v.ImpactGrid.Shown = played && impact;
  v.ImpactLabel.Visible = v.ImpactGrid.Shown;
  // The play's analysis names the grid it fills shortly.
  if (v.ImpactLabel.Visible) v.ImpactLabel.Caption = "Def Impact";

  PlacePanelControl(v.PbpDefenseLabel, 0, 0, 1.2 * pbpWidth, 257 * H, 10 * H);
  v.PbpDefenseLabel.Caption = played ? n.DefenseSummaryText : std::string();
  Colour(v.PbpDefenseLabel, DefenseSummaryColors(w));
  // A play shown again keeps its " Replay.." header white on black after the showing ends.
  if (n.DefenseSummaryText == " Replay..") Colour(v.PbpDefenseLabel, LabelColors{kWhite, kBlack});
  v.PbpBorder = played ? PbpBorderColor(w) : -1;
  v.Banner.Caption = played && w.program.BBsetup.HomeTeamBigPlays != 0 ? HomeBigPlayBanner(w) : std::string();
  v.Banner.Visible = v.Banner.Caption.size() > 2;
  Colour(v.Banner, HomeBannerColors(w));
  v.Banner.Alignment = TextAlign::Center;
  v.Banner.FontBold = true;
  return v;
}

void GameForm::RefreshAnalysisPanel() {
  if (!Loaded) return;
  Analysis = ComputeAnalysisPanel(w_, FormWidthFactor, FormHeightFactor, PbpPicture.Width);
  Analysis.Banner.Visible = Analysis.Banner.Visible && w_.screen.HomeBannerShown == 1;
}

void GameForm::SetWindowEnabled(bool enabled) {
  WindowEnabled = enabled;
  Notify();
}

void GameWindowView::SetGameWindowEnabled(World&, bool enabled) {
  if (form_ != nullptr) form_->SetWindowEnabled(enabled);
}

void GameForm::SetHourglass(bool on) {
  if (Hourglass == on) return;
  Hourglass = on;
  Notify();
}

void GameForm::SetSpectatorPauseEnabled(bool enabled) {
  if (SpectatorPauseCommand.Enabled == enabled) return;
  SpectatorPauseCommand.Enabled = enabled;
  Notify();
}

void GameWindowView::ShowHourglass(World&, bool on) {
  if (form_ != nullptr) form_->SetHourglass(on);
}

void GameWindowView::SetSpectatorPauseEnabled(World&, bool enabled) {
  if (form_ != nullptr) form_->SetSpectatorPauseEnabled(enabled);
}

}  // namespace tf
