// The offence panel's special formations and its "W" and "BK" marks. The checks, the marks'
// placing and what a click on one sets are the game window's offensive panel's own; the
// board adds its colours and its redisplay.

#include "analysis/PlayBoard.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "model/Services.h"

namespace tf {

WideBlockerMarks PlayBoardForm::Marks() {
  // The board's "BK" marks stand 40 twips past the "W" column.
  return WideBlockerMarks{RbWideCheck, TeWideCheck, ExtraPassBlockerLabel, PlayerLabel, ChosenBackColor,
                          ChosenForeColor, true, 1.0, 40};
}

void PlayBoardForm::ShowMarks() {
  ShowWideAndBlockerMarks(w_, Marks());
  RbWideCheck[3].Visible = false;
}

void PlayBoardForm::SpecialFormationsList_Click() {
  PlayState& p = w_.play;
  const int row = SpecialFormationsList.ListIndex;
  if (row < 0 || row > 6 || w_.sides[p.OffenseSide].SideTeamNumber == 0) return;
  p.SpecialFormation = row;
  const std::string refusal = SpecialFormationRefusal(w_, row);
  const int backs = RunningBacks(w_, p.OffenseFormationIndex);
  const GamePlanRecord& plan = PlanOfSide(w_, p.OffenseSide);
  if (!refusal.empty()) {
    w_.services.Prompt->Tell(refusal, refusal);
    p.SpecialFormation = 0;
    if (row <= 1) {
      Select(SpecialFormationsList, 0);
      return;
    }
    // The game plan's two-back set stands again.
    if (backs == 2) p.SpecialFormation = plan.DefaultTwoBackSet;
    if (p.SpecialFormation <= 6) Select(SpecialFormationsList, p.SpecialFormation);
    return;
  }
  TurnStrongSideForTrips(w_, row);
  SetOffenseOptionList();
  if (backs == 3) {
    const int fullHouse = FullHouseSpecialFormation(plan.FullHouseBackfield);
    if (fullHouse != 0) p.SpecialFormation = fullHouse;
  }
  // The marks stay as they stand: a player kept in to block stays in (only the wide flags were
  // cleared, with the option labels).
  LoadTeamColors(p.OffenseSide);
  DisplayGrid();
}

void PlayBoardForm::RbWideCheck_Click(int index) {
  PlayState& p = w_.play;
  if (index < 1 || index > 2 || !RbWideCheck[index].Visible) return;
  if (p.SpecialFormation == 1) Select(SpecialFormationsList, 0);
  LoadTeamColors(p.OffenseSide);
  // The play lists know a back split wide by the player recorded for his mark.
  RecordWidePlayers(w_);
  if (!ToggleBackWide(w_, Marks(), index)) return;
  if (p.RbWideFlags[index] != 1) p.RbWidePlayers[index] = 0;
  DisplayGrid();
}

void PlayBoardForm::TeWideCheck_Click(int index) {
  LoadTeamColors(w_.play.OffenseSide);
  RecordWidePlayers(w_);
  if (ToggleTightEndWide(w_, Marks(), index)) DisplayGrid();
}

void PlayBoardForm::ExtraPassBlockerLabel_Click(int index) {
  LoadTeamColors(w_.play.OffenseSide);
  if (ToggleExtraBlocker(w_, Marks(), index)) DisplayGrid();
}

}  // namespace tf
