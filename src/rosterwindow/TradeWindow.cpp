// The One Team window: a team slot chosen by division, for a player's trade or a team's
// relocation.

#include "rosterwindow/TradeWindow.h"

#include "data/PlayerFiles.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "rosterwindow/PlayerCommands.h"
#include "support/Numbers.h"
#include "support/ScopedValue.h"

namespace tf {

namespace {

// PlayerTeam is a byte, and the slots this window lists end at 192 (division 18 runs from 181 to
// 192), so 255 cannot be confused with one of them.
constexpr int kTradedAwaySlot = 255;

}  // namespace

// Divisions 1 to 6 hold eight slots each and share slots 1 to 48, but not in order: division 2
// starts at 17 and division 4 at 9. From division 7 on, blocks of twelve follow one another, so
// division 8 starts at 49 + 12 = 61. The division must lie in 1..18, which the form's methods see
// to.
int FirstDivisionSlotOf(int division) {
  static constexpr int kFirst[] = {1, 17, 33, 9, 25, 41};
  if (division >= 1 && division <= 6) return kFirst[division - 1];
  return 49 + 12 * (division - 7);
}

int DivisionSlotCount(int division) { return division <= 6 ? 8 : 12; }

OneTeamForm::OneTeamForm(World& world) : w(world) {
  Label1 = {"Divison", "", 240, 120, 2700, 285, 9, true};
  Label2 = {"New Location", "", 3240, 120, 3000, 285, 9, true};
  Label3 = {"", "", 240, 4260, 6000, 285, 9, true};
  DIVlist.Left = 240;
  DIVlist.Top = 450;
  DIVlist.Width = 2760;
  DIVlist.Height = 3600;
  LOCList.Left = 3240;
  LOCList.Top = 450;
  LOCList.Width = 3000;
  LOCList.Height = 3600;
  TRADECommand = {"&Trade Here", "", 240, 4620, 2760, 405, 9, true};
  Command2 = {"&Cancel", "", 3240, 4620, 3000, 405, 9, true};
}

void OneTeamForm::Form_Activate() {
  Visible = true;
  DIVlist.Items.clear();
  for (int d = 1; d <= 18; ++d) DIVlist.Items.push_back(" " + TrimStr(d) + " " + w.league.DivisionNames[d]);
  // ChosenDivision is 0 until a first choice; without this step the row index below would be -1
  // and the slot list would start from a division that does not exist.
  if (ChosenDivision < 1) ChosenDivision = 1;
  DIVlist.ListIndex = ChosenDivision - 1;
  DISPLAYDIV();
  if (Trading()) {
    const int p = w.windows.SelectedPlayer;
    // The name is read from side 1, so the roster's team must already be loaded there. A player
    // index out of range gives an empty name instead of a read outside the roster.
    const std::string name = p >= 1 && p <= kPlayersPerTeam ? RTrim(w.sides[1].Players[p].ShortName.Get()) : std::string();
    Caption = "Choose a new team for " + name;
    TRADECommand.Caption = "&Trade Player";
  } else {
    const int team = w.scratch.TeamNumber;
    Caption = "Choose A New Location For " + (team >= 1 && team <= kTransferSlot ? RTrim(w.league.CityNames[team]) : "");
    TRADECommand.Caption = "&Relocate Team";
  }
  Label3.Caption = Caption;
}

// Rows count from 0 and divisions from 1. An index outside the 18 rows changes nothing, so
// DISPLAYDIV receives a division it can list.
void OneTeamForm::DIVlist_Click(int index) {
  if (index < 0 || index >= 18) return;
  ChosenDivision = index + 1;
  DIVlist.ListIndex = index;
  DISPLAYDIV();
}

// Free slots are listed too, because a relocation needs one and because row k must stand for slot
// FirstDivisionSlot + k. The selection is dropped so that a row picked in the previous division
// cannot be applied to this one.
void OneTeamForm::DISPLAYDIV() {
  LOCList.Items.clear();
  LOCList.ListIndex = -1;
  FirstDivisionSlot = FirstDivisionSlotOf(ChosenDivision);
  for (int k = 0; k < DivisionSlotCount(ChosenDivision); ++k) {
    const int slot = FirstDivisionSlot + k;
    LOCList.Items.push_back(" " + TrimStr(slot) + " " + w.league.CityNames[slot]);
  }
}

void OneTeamForm::TRADECommand_Click() {
  if (LOCList.ListIndex < 0 || LOCList.ListIndex >= static_cast<int>(LOCList.Items.size())) {
    w.services.Prompt->Tell("You must select a location.", "You must select a location.");
    return;
  }
  // Relies on the list still being the one DISPLAYDIV built: row 3 of division 2 gives slot 17 + 3
  // = 20.
  ChosenTeamSlot = FirstDivisionSlot + LOCList.ListIndex;
  if (Trading()) Trade();
  else Relocate();
}

// Loads the moving team as side 1, renumbers its players, saves it under the new slot, and then
// carries over the city name and the schedule. The chosen slot must have a blank city name, so no
// existing team is overwritten.
void OneTeamForm::Relocate() {
  World& world = w;
  const int chosen = ChosenTeamSlot;
  if (!RTrim(world.league.CityNames[chosen]).empty()) {
    world.services.Prompt->Tell("A team already exists here!", "Move Team");
    return;
  }
  LoadSchedule(world);
  // Kept apart because TeamNumber is switched to the new slot for the save, while the old number
  // is still needed for the players, the names and the schedule.
  MovingTeamNo = world.scratch.TeamNumber;
  const std::string city = RTrim(world.league.CityNames[MovingTeamNo]);
  world.scratch.LoopSide = 1;
  Side& side = world.sides[1];
  side.SideTeamNumber = MovingTeamNo;
  {
    // Loaded as it stands: a moving team's abbreviation and colours are never restyled.
    const ScopedValue moving(world.scratch.TeamMoveInProgress, 1);
    LoadTeam(world);
  }
  world.scratch.TeamNumber = chosen;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    PlayerRecord& p = side.Players[slot];
    // Moving team 20 to slot 45 turns a player's 20 into 45; a slot with another number becomes
    // 255.
    p.PlayerTeam = p.PlayerTeam == MovingTeamNo ? chosen : kTradedAwaySlot;
  }
  SaveTeam(world);
  // The moving team's scouting, coach, plan and colour records, which the caller read into
  // the transfer entries, go to the new slot.
  WriteOffenseScouting(world, chosen, world.league.OffenseScouting[kTransferSlot]);
  WriteDefenseScouting(world, chosen, world.league.DefenseScouting[kTransferSlot]);
  WriteCoachRecord(world, chosen, world.league.CoachRecords[kTransferSlot]);
  WriteGamePlan(world, chosen, world.league.GamePlans[kTransferSlot]);
  WriteTeamMiscRecord(world, chosen, world.league.TeamMisc[kTransferSlot]);
  world.scratch.TeamNumber = MovingTeamNo;
  world.league.CityNames[chosen] = city;
  // A single space is empty after RTrim, so the vacated slot passes the check at the top of this
  // method and can receive a team later.
  world.league.CityNames[MovingTeamNo] = " ";
  SaveCityNames(world);
  LoadLeague(world);
  // Home and visitor are tested separately: after a move from 20 to 45, a game of 20 at 33 becomes
  // 45 at 33.
  for (long g = 1; g <= world.league.SkedGameCount; ++g) {
    ScheduleGameRecord& game = world.league.Schedule[g];
    if (game.VisitorTeam == MovingTeamNo) game.VisitorTeam = static_cast<std::uint8_t>(chosen);
    if (game.HomeTeam == MovingTeamNo) game.HomeTeam = static_cast<std::uint8_t>(chosen);
  }
  SaveSchedule(world);
  LoadSchedule(world);
  world.scratch.LoopSide = 1;
  Visible = false;
}

// Needs the old team in side 1 and its number in TeamNumber. The rosters stay untouched until the
// user has agreed and a free slot is found; then the player is stripped of his roles, copied into
// side 2 and saved there.
void OneTeamForm::Trade() {
  World& world = w;
  const int chosen = ChosenTeamSlot;
  Prompter& prompt = *world.services.Prompt;
  if (RTrim(world.league.CityNames[chosen]).empty()) {
    prompt.Tell("There isn't a team here!", "Trade Player");
    return;
  }
  if (chosen == world.scratch.TeamNumber) {
    prompt.Tell("This player is already on this team!", "Trade Player");
    return;
  }
  const int from = world.windows.SelectedPlayer;
  if (from < 1 || from > kPlayersPerTeam) return;
  Side& old = world.sides[1];
  const std::string name = RTrim(old.Players[from].ShortName.Get());
  const std::string question = "Trade " + name + " to " + RTrim(world.league.CityNames[chosen]) + "?";
  if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::None) != MsgYes) return;

  world.scratch.PlayerIndex = from;
  world.report.SavedTeamNo = world.scratch.TeamNumber;
  world.scratch.TeamNumber = chosen;
  // The new team goes into side 2 so that side 1 keeps the old team, from which the player is
  // still to be copied.
  world.scratch.LoopSide = 2;
  Side& target = world.sides[2];
  target.SideTeamNumber = chosen;
  LoadTeam(world);

  // Slots of another team's number are open; 255 slots keep a traded player's statistics.
  // The player takes the lowest free (0) slot; a roster whose open slots all carry another
  // number has none, and is refused as full.
  int released = 0, open = 0, lowestFree = 0;
  // With 90 players of its own, four slots of 255 and six of 0, a roster counts 4 released and 6
  // open, and the first of the six is taken.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const int team = target.Players[slot].PlayerTeam;
    if (team == chosen) continue;
    if (team == kTradedAwaySlot) ++released;
    else ++open;
    if (team == 0 && lowestFree == 0) lowestFree = slot;
  }
  if (open == 0 || lowestFree == 0) {
    const std::string text = Trim(target.SideTeamHeader.City.Get()) + " has no roster openings! - " +
                             TrimStr(100 - released) + " players + " + TrimStr(released) +
                             " traded free agents with stats.";
    prompt.Tell(text, text);
    // The load above pointed TeamNumber and LoopSide at the new team; a refusal must point them
    // back to the old one, as the end of a completed trade does.
    world.scratch.TeamNumber = old.SideTeamNumber;
    world.scratch.LoopSide = 1;
    return;
  }

  // Off his old team's special teams, lineups and depth charts.
  world.scratch.LoopSide = 1;
  TradeFromSlot = from;
  PlayerRecord& p = old.Players[from];
  PlayerExtraRecord& extra = old.PlayerExtras[from];
  PlayerRatingsRecord& ratings = old.PlayerRatings[from];
  for (U8& s : extra.OffenseSlots) s = 0;
  for (U8& s : extra.DefenseSlots) s = 0;
  // The value serves as an index, so it is checked first; outside 1..3 there is no returner entry
  // to clear.
  if (p.KickReturnerSlot >= 1 && p.KickReturnerSlot <= 3) old.KickReturners[p.KickReturnerSlot] = 0;
  if (p.IsPuntReturner1 != 0) old.PuntReturner1 = 0;
  if (ratings.IsPuntReturner2 != 0) old.PuntReturner2 = 0;
  if (p.IsFieldGoalKicker != 0) old.FieldGoalKicker = 0;
  if (p.IsPunter != 0) old.Punter = 0;
  if (p.IsKickoffKicker != 0) old.KickoffKicker = 0;
  if (p.IsHolder == 1) old.Holder = 0;
  if (p.IsLongSnapper == 1) old.LongSnapper = 0;
  // The flags are cleared after the side's entries, which are found through them, and before the
  // copy below, or he would arrive still marked as kicker, punter or holder.
  p.IsPunter = p.IsFieldGoalKicker = p.IsPuntReturner1 = p.IsKickoffKicker = p.IsHolder = p.IsLongSnapper = 0;
  ratings.IsPuntReturner2 = 0;
  p.KickReturnerSlot = 0;
  RemoveFromSideLineups(old, from, 12, 15);
  ratings.DepthQB = ratings.DepthRB = ratings.DepthRB2 = ratings.DepthWR = ratings.DepthTE = 0;
  old.PlayerUsage[from].CoachSettingsMarker = 0;
  old.PlayerUsage[from].CrunchBlowoutMarker = 0;

  // His records move to the lowest free slot of the new team.
  TradeToSlot = lowestFree;
  // Set before the copy so that the copied record carries the new number; the old slot gets its
  // final number at the end.
  p.PlayerTeam = static_cast<std::uint8_t>(chosen);
  SetSlotBlock(target, TradeToSlot, SlotBlock(old, from));
  target.PlayerUsage[TradeToSlot].UsageListMarker = 0;
  // Lineup entries that still name this slot would otherwise put the new player in an earlier
  // holder's place.
  RemoveFromSideLineups(target, TradeToSlot, 12, 15);
  // The new slot's game highs belong to whoever held it before: cleared when the team is
  // next loaded.
  world.league.PlayerGameHighs[chosen][TradeToSlot].GameDataMarker = 0;
  world.scratch.TeamNumber = chosen;
  world.scratch.LoopSide = 2;
  SaveTeam(world);

  world.scratch.TeamNumber = old.SideTeamNumber;
  world.scratch.LoopSide = 1;
  // Done after the copy, since p still refers to the old slot. A player with 5 games leaves a 255
  // slot that keeps his statistics; one with none leaves a 0 slot, free for another player.
  p.PlayerTeam = old.StatLines[2][from].Games == 0 ? 0 : kTradedAwaySlot;
  Visible = false;
}

}  // namespace tf
