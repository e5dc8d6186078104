/*
 * Applies one command to several selected players of the side in LoopSide. DisplayPlayers builds
 * the visible names, ListedSlots and Selected as parallel lists, and Chosen turns the selected
 * rows back into roster slots. Each command then asks for confirmation, changes the players one by
 * one and hides the window; with nothing chosen or a refusal, it stays open and the records are
 * untouched. A release also writes to the free-agent pool, so unlike the other commands it reaches
 * beyond the side's records.
 */
#include "lineupwindows/SeveralPlayers.h"

#include <cstring>

#include "data/PlayerFiles.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Team value of a released player. It differs from the 0 that DeleteOne writes, which marks a slot
// with no club.
constexpr int kReleased = 255;

// Overwrites the raw bytes, so it may be used only on plain records without strings, vectors or
// other members that own memory.
template <typename R>
void ZeroRecord(R& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

}  // namespace

// Only a count of exactly 1 is singular: head "Make" and tail " Active?" give "Make 1 Player
// Active?", and a count of 3 gives "Make 3 Players Active?".
std::string PlayerCountText(const std::string& head, std::size_t count, const std::string& tail) {
  if (count == 1) return head + " 1 Player" + tail;
  return head + " " + std::to_string(count) + " Players" + tail;
}

// Positions are in design units; Form_Load scales them together with the window.
SeveralPlayersForm::SeveralPlayersForm(World& w, const RosterListing& listing) : w_(w), listing_(listing) {
  TeamLabel = {"", "", 240, 120, 6720, 420, 12, true};
  TeamLabel.Alignment = TextAlign::Center;
  PlayerList.Left = 240;
  PlayerList.Top = 700;
  PlayerList.Width = 4200;
  PlayerList.Height = 6700;
  PlayerList.FontSize = 9;
  ReleaseCommand = {"Release", "", 4800, 700, 2100, 450, 9, true};
  DeleteCommand = {"Delete", "", 4800, 1300, 2100, 450, 9, true};
  MakeInactiveCommand = {"Deactivate", "", 4800, 1900, 2100, 450, 9, true};
  MakeActiveCommand = {"Activate", "", 4800, 2500, 2100, 450, 9, true};
  ExitCommand = {"Exit", "", 4800, 6950, 2100, 450, 9, true};
}

void SeveralPlayersForm::Form_Load() {
  const FormScale scale = ScaleToScreen(w_, kDesignWidth, kDesignHeight, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TeamLabel, &PlayerList, &ReleaseCommand, &DeleteCommand, &MakeInactiveCommand,
                        &MakeActiveCommand, &ExitCommand});
}

void SeveralPlayersForm::Form_Activate() {
  const int team = w_.scratch.TeamNumber;
  TeamLabel.Caption = "  " + Trim(Left(w_.league.TeamTitles[team], 18)) + "  ";
  TeamLabel.BackColor = listing_.TeamBackColor;
  TeamLabel.ForeColor = listing_.TeamForeColor;
  DisplayPlayers();
}

void SeveralPlayersForm::DisplayPlayers() {
  const Side& side = w_.sides[w_.scratch.LoopSide];
  PlayerList.Items.clear();
  PlayerList.ListIndex = -1;
  ListedSlots.clear();
  for (const RosterListing::Row& row : listing_.Rows) {
    // The listing was made earlier and is held by reference, so a player who has left the club
    // since then is skipped. This is why rows are mapped through ListedSlots and not through
    // listing_.Rows.
    if (side.Players[row.Slot].PlayerTeam != w_.scratch.TeamNumber) continue;
    ListedSlots.push_back(row.Slot);
    PlayerList.Items.push_back(side.PlayerFirstName[row.Slot] + " " + side.PlayerLastName[row.Slot]);
  }
  // Starts with nothing selected and one flag for each row, so old selections cannot carry over to
  // other players.
  Selected.assign(ListedSlots.size(), false);
}

std::vector<int> SeveralPlayersForm::Chosen() {
  std::vector<int> out;
  // An empty list returns silently; the message is for a list with rows but no selection.
  if (ListedSlots.empty()) return out;
  for (std::size_t i = 0; i < ListedSlots.size() && i < Selected.size(); ++i)
    if (Selected[i]) out.push_back(ListedSlots[i]);
  if (out.empty()) w_.services.Prompt->Tell("No Players Selected!", "No Players Selected!");
  return out;
}

bool SeveralPlayersForm::Confirm(const std::string& text, MsgIcon icon) {
  return w_.services.Prompt->Ask(text, text, MsgButtons::YesNo, icon) == MsgYes;
}

void SeveralPlayersForm::SetStatus(int status, const char* word) {
  const std::vector<int> chosen = Chosen();
  if (chosen.empty()) return;
  if (!Confirm(PlayerCountText("Make", chosen.size(), std::string(" ") + word + "?"), MsgIcon::Critical)) return;
  // Game-day status is the master record's byte that also marks a player out for the game.
  for (int p : chosen) w_.sides[w_.scratch.LoopSide].Players[p].InjuryStatus = status;
  Visible = false;
}

void SeveralPlayersForm::MakeInactiveCommand_Click() { SetStatus(kGameDayInactive, "Inactive"); }
void SeveralPlayersForm::MakeActiveCommand_Click() { SetStatus(0, "Active"); }

void SeveralPlayersForm::DeleteCommand_Click() {
  const std::vector<int> chosen = Chosen();
  if (chosen.empty()) return;
  const std::string question = PlayerCountText("Delete", chosen.size(), " From The League Folder?");
  if (!Confirm(question, MsgIcon::Critical)) return;
  // Deletion wipes the records, so a second confirmation is required before the first player is
  // touched.
  if (!Confirm("Please confirm. " + question, MsgIcon::Critical)) return;
  for (int p : chosen) DeleteOne(p);
  Visible = false;
}

// The slot stays in the roster arrays; team 0 and blank names and positions mark it as empty, and
// DisplayPlayers drops it because the team no longer matches.
void SeveralPlayersForm::DeleteOne(int p) {
  Side& side = w_.sides[w_.scratch.LoopSide];
  PlayerRecord& pr = side.Players[p];
  pr.PlayerTeam = 0;
  pr.ShortName = "";
  pr.FullName = "";
  pr.OffPosition = "";
  pr.DefPosition = "";
  pr.StPosition = "";
  // His statistics and ratings are cleared to zero bytes; his extra and usage records, role
  // flags and stored lineup slots stay (lineups skip a player of no club).
  ZeroRecord(side.StatLines[1][p]);
  ZeroRecord(side.StatLines[2][p]);
  ZeroRecord(side.PlayerRatings[p]);
  ZeroRecord(side.PassingSplits[2][p]);
  ZeroRecord(side.RushReceiveSplits[2][p]);
}

void SeveralPlayersForm::ReleaseCommand_Click() {
  const std::vector<int> chosen = Chosen();
  if (chosen.empty()) return;
  if (!Confirm(PlayerCountText("Release", chosen.size(), " To The Free Agent Pool?"), MsgIcon::None)) return;
  for (int p : chosen) ReleaseOne(p);
  Visible = false;
}

void SeveralPlayersForm::ReleaseOne(int p) {
  Side& side = w_.sides[w_.scratch.LoopSide];
  PlayerRecord& pr = side.Players[p];
  pr.PlayerTeam = kReleased;
  // Out of every current lineup he holds a stored slot in, and every stored slot cleared.
  for (int f = 1; f <= 13; ++f) {
    const int slot = side.OffenseSlotByPlayer[f][p];
    // A stored slot of 0 means no place in this formation; the range check keeps it, or a bad
    // value, from being used as a lineup index.
    if (slot >= 1 && slot <= 11) side.OffenseLineups[f][slot] = 0;
    side.OffenseSlotByPlayer[f][p] = 0;
  }
  for (int f = 1; f <= 16; ++f) {
    const int slot = side.DefenseSlotByPlayer[f][p];
    if (slot >= 1 && slot <= 11) side.DefenseLineups[f][slot] = 0;
    side.DefenseSlotByPlayer[f][p] = 0;
  }
  // The player's own record holds slots too, apart from the side's tables. They are cleared as
  // well, so that he does not take old lineup places with him.
  PlayerExtraRecord& x = side.PlayerExtras[p];
  for (U8& slot : x.OffenseSlots) slot = 0;
  for (U8& slot : x.DefenseSlots) slot = 0;
  x.Formation13Slot = 0;
  x.Formation16Slot = 0;
  pr.KickReturnerSlot = 0;
  pr.IsPuntReturner1 = 0;
  pr.IsPunter = 0;
  pr.IsFieldGoalKicker = 0;
  pr.IsKickoffKicker = 0;
  // Written last, after the team value, lineup slots and kicking roles have been reset, so the
  // block is taken from the cleaned records. The free agents are counted again for each player,
  // which puts him behind those already in the pool.
  WriteAgentBlock(w_, CountFreeAgents(w_) + 1, SlotBlock(side, p));
  w_.program.CurrentFolder = w_.program.ProgramFolder;
  // Agents loaded earlier do not include this player, so they are marked as not loaded.
  w_.windows.AgentsLoaded = "N";
}

}  // namespace tf
