#include "game/gamescreen/window/ExpandedField.h"

#include <algorithm>
#include <cmath>

#include "game/gamescreen/window/GameForm.h"
#include "model/EngineServices.h"
#include "model/World.h"

namespace tf {
namespace {

bool ReturnPhase(const LongCode& situation) { return situation == "KICKRETURN-2" || situation == "PUNTRETURN-2"; }

}  // namespace

double ExpandedFieldHeight(double width) { return width * 0.3346406112651295; }

void ExpandFieldForVideo(World& w) {
  GameScreenState& s = w.screen;
  GameState& g = w.game;
  SetupRecord& setup = w.program.BBsetup;
  if (w.penalty.PenaltyFlag == "Y") s.ExpandedFieldActive = 0;
  if (s.ExpandedFieldActive == 1) return;
  const bool internet = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
  if (internet && w.league.LeagueRules.AllowChalkboard.Get() == 0) return;
  if (setup.FieldLayout.Get() == 0) setup.ChalkboardOn = setup.ChalkboardOnHorizontal.Get();
  if (setup.FieldLayout.Get() == 1) setup.ChalkboardOn = setup.ChalkboardOnVertical.Get();
  if (setup.ExpandFieldDuringVideo.Get() == 0 || setup.ChalkboardOn.Get() == 0) return;
  if (ReturnPhase(g.GameSituation)) return;
  s.ExpandedFieldActive = 1;
  s.SavedGameSituation = g.GameSituation;
  s.SavedFieldLayout = setup.FieldLayout.Get();
  setup.FieldLayout = 0;
  if (g.GameSituation == "DEFENSE") g.GameSituation = "OFFENSE";
  // The field emptied, widened and its horizontal picture loaded again.
  s.FieldImageLoaded = 0;
  w.services.View->ExpandFieldForVideo(w);
  s.FieldImageLoaded = 1;
  // The replay draws its recorded frames and puts the situation back itself.
  if (s.ReplayInProgress == 1) return;
  w.services.View->DisplayFieldPlayers(w);
  Pacer& pace = *w.services.Pace;
  pace.Pump();
  if (s.SavedFieldLayout == 1) pace.Pause(500);
  pace.Pause(setup.ExpandedVideoPause.Get() * 100);
  g.GameSituation = s.SavedGameSituation;
}

void RestoreFieldAfterExpand(World& w) {
  GameScreenState& s = w.screen;
  SetupRecord& setup = w.program.BBsetup;
  if (ReturnPhase(w.game.GameSituation)) return;
  w.services.Pace->Pause(500);
  setup.FieldLayout = static_cast<std::uint8_t>(s.SavedFieldLayout);
  // The vertical picture is loaded again.
  if (s.SavedFieldLayout == 1) s.FieldImageLoaded = 0;
  s.ExpandedFieldActive = 0;
  w.services.View->RestoreFieldAfterExpand(w);
}

void GameForm::PaintExpandedField() {
  if (!Loaded) return;
  // The field emptied: no boxes, no ball, no skill pictures, until the players are placed.
  Field = FieldScene{};
  for (int k = 1; k <= 6; ++k) Skill.SkillImage[k].Visible = false;
  // As wide as the window from its left edge, in front of the panels.
  FieldPicture.Left = 0;
  FieldPicture.Width = Width;
  FieldPicture.Height = ExpandedFieldHeight(Width);
  FieldPicture.Visible = true;
  Field.Width = std::lround(FieldPicture.Width);
  Field.Height = std::lround(FieldPicture.Height);
  // In front of every panel until the play's animation stacks them.
  AnimationNow.Stacking.clear();
  Notify();
}

// The special-teams panel in the offensive panel's place; while the field stands expanded for
// a kick's video (a return's second decision is asked before its restore), the panel keeps to
// the room below the field rather than covering its lower part, and ends where it ends.
void GameForm::PlaceSpecialTeamsFrame() {
  SpecialTeamsFrame.Top = OffenseFrame.Top;
  SpecialTeamsFrame.Height = OffenseFrame.Height;
  if (w_.screen.ExpandedFieldActive != 1 || !FieldPicture.Visible) return;
  const double fieldBottom = FieldPicture.Top + FieldPicture.Height;
  if (fieldBottom <= SpecialTeamsFrame.Top) return;
  const double bottom = OffenseFrame.Top + OffenseFrame.Height;
  SpecialTeamsFrame.Top = fieldBottom;
  SpecialTeamsFrame.Height = std::max(0.0, bottom - fieldBottom);
}

void GameForm::PaintRestoredField() {
  if (!Loaded) return;
  SetupGameScreen();
  PbpPicture.Visible = true;
  DisplayFieldPlayers();
  Notify();
}

void GameWindowView::ExpandFieldForVideo(World&) {
  if (form_ != nullptr) form_->PaintExpandedField();
}

void GameWindowView::RestoreFieldAfterExpand(World&) {
  if (form_ != nullptr) form_->PaintRestoredField();
}

}  // namespace tf
