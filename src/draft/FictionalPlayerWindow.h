#pragma once
// The window FbCreateFictionalPlayer ("Create Fictional Player"): runs the fictional-player
// generator for one player or a batch, of a chosen position and quality. The generator fills
// the caller's current player (slot PlayerIndex of side LoopSide); a batch of more than one
// also appends each player made to the league's free-agent pool as an available agent, since
// its message tells the user that many free agents were made.

#include <string>

#include "draft/FictionalPlayers.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kFictionalPlayerCaption = "Create Fictional Player";

// Where a player made from the main window goes: the last slot of side 4, the scratch side, so
// no team loaded for a game or a window changes; outside slots 1..10 he is an available free
// agent.
inline constexpr int kMenuFictionSide = 4;
inline constexpr int kMenuFictionSlot = 100;
void UseMenuFictionSlot(World& w);

class FictionalPlayerForm {
 public:
  FictionalPlayerForm(World& w, FictionState& fiction) : w_(w), fiction_(fiction) {}

  void Form_Load();
  // rosterShown: the roster window is shown (one player at a time, for its team).
  void Form_Activate(bool rosterShown);
  void PositionPlayerList_Click();
  // developerToolsShown: the developer's tools window is shown (the window then stays open).
  void CreateCommand_Click(bool developerToolsShown = false);
  void CancelCommand_Click() { Visible = false; }

  // The number of players of a quantity list entry (index 0: 1, index k: 100k).
  static int QuantityOf(int listIndex) { return listIndex <= 0 ? 1 : 100 * listIndex; }

  std::string Caption = kFictionalPlayerCaption;
  bool Visible = true;
  double Width = 5220;
  double Height = 3300;
  Control QuantityLabel{.Caption = "Players", .Left = 240, .Top = 300, .Width = 1200, .Height = 300};
  ListControl QuantityPlayerList{{.Left = 1560, .Top = 240, .Width = 3360, .Height = 360}};
  Control PositionLabel{.Caption = "Position", .Left = 240, .Top = 840, .Width = 1200, .Height = 300};
  ListControl PositionPlayerList{{.Left = 1560, .Top = 780, .Width = 3360, .Height = 360}};
  Control QualityLabel{.Caption = "Quality", .Left = 240, .Top = 1380, .Width = 1200, .Height = 300};
  ListControl QualityPlayerList{{.Left = 1560, .Top = 1320, .Width = 3360, .Height = 360}};
  Control CreateCommand{.Caption = "Create", .Left = 600, .Top = 2160, .Width = 1800, .Height = 480};
  Control CancelCommand{.Caption = "Cancel", .Left = 2760, .Top = 2160, .Width = 1800, .Height = 480};
  // Players made by the last Create.
  int PlayersCreated = 0;

 private:
  void AppendToPool();

  World& w_;
  FictionState& fiction_;
};

}  // namespace tf
