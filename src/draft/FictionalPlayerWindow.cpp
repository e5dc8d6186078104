/*
 * Fills three choice lists, then turns the chosen entries into a generator run. Quantity and
 * quality travel as list indexes, so the order of the entries matters, while position travels as
 * text. Each generated player is read from the slot named by LoopSide and PlayerIndex, which must
 * be set before Create runs. A batch copies that slot to the pool after every player, and a single
 * player goes to his card instead.
 */
#include "draft/FictionalPlayerWindow.h"

#include "data/PlayerFiles.h"
#include "support/Numbers.h"

namespace tf {

void UseMenuFictionSlot(World& w) {
  w.scratch.LoopSide = kMenuFictionSide;
  w.scratch.PlayerIndex = kMenuFictionSlot;
}

void FictionalPlayerForm::Form_Load() {
  QuantityPlayerList.Items = {"1"};
  // Entry k must read 100 * k to agree with QuantityOf: index 3 shows 300 and makes 300.
  for (int k = 1; k <= 50; ++k) QuantityPlayerList.Items.push_back(std::to_string(100 * k));
  PositionPlayerList.Items = {"Mixed Positions", "RB", "WR", "TE", "QB", "C",  "G",  "T",  "DT",
                              "DE",              "ILB", "OLB", "CB", "S", "KR", "PR", "P", "K"};
  QualityPlayerList.Items = {"Minimum Value", "Rookie Mix", "Veteran Mix"};
  QuantityPlayerList.ListIndex = 0;
  PositionPlayerList.ListIndex = 0;
  QualityPlayerList.ListIndex = 0;
}

void FictionalPlayerForm::Form_Activate(bool rosterShown) {
  // Index 0 means one player, so nothing is appended to the pool for a roster.
  if (rosterShown) QuantityPlayerList.ListIndex = 0;
  QuantityPlayerList.Enabled = !rosterShown;
}

void FictionalPlayerForm::PositionPlayerList_Click() {
  const int i = PositionPlayerList.ListIndex;
  if (i < 0 || i >= static_cast<int>(PositionPlayerList.Items.size())) return;
  const std::string& entry = PositionPlayerList.Items[static_cast<std::size_t>(i)];
  CreateCommand.Caption = entry == "Mixed Positions" ? "Create" : "Create " + Trim(Right(entry, 3));
}

void FictionalPlayerForm::AppendToPool() {
  const Side& side = w_.sides[w_.scratch.LoopSide];
  PlayerBlock block = SlotBlock(side, w_.scratch.PlayerIndex);
  block.Player.PlayerTeam = 255;
  // The pool is counted again on each call, so with 40 agents the new one becomes entry 41.
  WriteAgentBlock(w_, CountFreeAgents(w_) + 1, block);
}

void FictionalPlayerForm::CreateCommand_Click(bool developerToolsShown) {
  Prompter& prompt = *w_.services.Prompt;
  if (PositionPlayerList.ListIndex < 0) {
    prompt.Tell("Please Select A Position!", "Invalid Choice!");
    return;
  }
  if (QualityPlayerList.ListIndex < 0) {
    prompt.Tell("Please Select A Player Quality!", "Invalid Choice!");
    return;
  }
  // "Mixed Positions" yields "ons", which is no position code, so it falls to "MIX"; "QB" is
  // shorter than three characters and passes whole.
  const std::string code =
      Trim(Right(PositionPlayerList.Items[static_cast<std::size_t>(PositionPlayerList.ListIndex)], 3));
  const std::string position = IsFictionPositionCode(code) ? code : "MIX";
  fiction_.FictionQuality = QualityPlayerList.ListIndex;
  const int count = QuantityOf(QuantityPlayerList.ListIndex);
  PlayersCreated = 0;
  for (int n = 1; n <= count; ++n) {
    // Each player of a mixed batch draws his own position.
    fiction_.FictionPosition = position;
    GenerateFictionalPlayer(w_, fiction_);
    // Stopping here keeps the window open, and players already appended stay in the pool.
    if (fiction_.FictionLastNameCount < 10) return;  // the generator has said why
    ++PlayersCreated;
    // The copy must come before the next pass, which generates into the same slot.
    if (count > 1) AppendToPool();
  }
  if (count > 1) {
    const std::string n = std::to_string(count);
    prompt.Tell(n + " Players Created!", n + " Free Agents Created!");
  } else {
    // The one player made, on his card: the card shows the slot both name, of the side's team.
    w_.windows.SelectedPlayer = w_.scratch.PlayerIndex;
    w_.scratch.TeamNumber = w_.sides[w_.scratch.LoopSide].SideTeamNumber;
    w_.services.Windows.Open(w_, FormId::PLAYERFORM);
  }
  if (!developerToolsShown) Visible = false;
}

}  // namespace tf
