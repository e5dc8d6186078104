// The punt-strategy window: the punt called again after the opponent's return man may have
// changed.

#include "game/gamescreen/window/PuntStrategyForm.h"

#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "model/World.h"

namespace tf {

namespace {

// Drives the choice of a new punt call: activation fills the list, a click stores the call, and
// PlayOn passes it on. Row order ties the parts together, since the clicked row indexes this table
// and row + 1 becomes SpecialTeamsChoice, so row 2 gives PUNTPOOCH and choice 3.
constexpr const char* kStrategyCalls[5] = {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"};

}  // namespace

void PuntStrategyForm::Form_Activate() {
  Label1.Left = 150;
  Label1.Top = 120;
  Label1.Width = Width - 300;
  Label1.Height = 600;
  Label1.FontSize = 9;
  List.Left = 150;
  List.Top = 840;
  List.Width = Width - 300;
  List.Height = Height - 1080;
  List.FontSize = 10;
  Label1.Caption = "Your opponent may have changed his return man. Double-click your punt strategy to continue.";
  List.Items.clear();
  List.ListIndex = -1;
  Chosen = 0;
  // The figures are estimates, as the offence's panel makes them.
  w_.play.EstimatingPlay = 1;
  List.Items = PuntStrategyRows(w_);
  Visible = true;
}

void PuntStrategyForm::List_Click(int row) {
  // A click outside the five calls or the filled rows changes nothing, so the window stays open.
  if (row < 0 || row > 4 || row >= static_cast<int>(List.Items.size())) return;
  World& w = w_;
  List.ListIndex = row;
  Chosen = row + 1;
  w.game.SpecialTeamsChoice = row + 1;
  w.play.OffensivePlayCall = kStrategyCalls[row];
  w.play.EstimatingPlay = 0;
  Visible = false;
}

void PuntStrategyForm::PlayOn() {
  if (Chosen == 0) return;
  World& w = w_;
  // Cleared before the call goes on, so a second PlayOn does nothing until another row is chosen.
  Chosen = 0;
  if (w.net.InternetClientConnected != "Y") {
    w.game.GameSituation = "PUNTRETURN";
    ChooseComputerPuntReturner(w);
    SetPlayBox(w);
  } else {
    w.game.GameSituation = "PUNT";
    w.services.Peer->SendSpecialTeamsCall(w);
  }
}

bool PuntStrategyForm::Form_QueryUnload() {
  if (!Visible) return true;
  const std::string text = "You Must Make A Selection!";
  w_.services.Prompt->Tell(text, text);
  return false;
}

}  // namespace tf
