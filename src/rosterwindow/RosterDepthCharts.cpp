// The roster window's places for the chosen player: a slot of an offensive or defensive
// lineup (List9), a special-teams role (SpecialList), a place on a depth chart, and the lineup
// page's game-plan lists (base formations, default two-back set). In a game the slot and role
// moves are the user's substitutions, with the stricter availability of a game.

#include <algorithm>
#include <string>

#include "game/rosters/Lineups.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterForm.h"
#include "rosterwindow/RosterPlaces.h"
#include "support/Numbers.h"

namespace tf {

namespace {

constexpr const char* kIllegal = "Illegal Substitution";

// Whether the player may go in: the availability checks shared by slot and role moves, with
// their messages and questions. A resting player sent in anyway is marked so.
bool Available(World& w, int p) {
  Side& side = w.sides[w.scratch.LoopSide];
  const std::string last = side.PlayerLastName[p];
  Prompter& prompt = *w.services.Prompt;
  const bool inGame = w.game.GameInProgress == "Y";
  const bool exhibition = w.game.GameKind == "E";
  if (inGame && !exhibition) {
    const TeamRecord& head = side.SideTeamHeader;
    // The game window is tested against the game about to count: a 5-3-1 record makes next 10, so
    // a player with FirstGame 11 is refused and one with games 10 to 16 passes. Both ends are
    // inclusive, and exhibitions skip the test.
    const int next = head.Wins + head.Losses + head.Ties + 1;
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    if (next < u.FirstGame || next > u.LastGame) {
      prompt.Tell(last + " is only available games " + TrimStr(u.FirstGame.Get()) + " to " + TrimStr(u.LastGame.Get()),
                  kIllegal);
      return false;
    }
  }
  const PlayerRecord& pr = side.Players[p];
  // An injury counts in every kind of game, while the preset inactive mark is ignored in an
  // exhibition. During a game such a player is refused outright; otherwise the user may overrule
  // with Yes.
  const bool unavailable = pr.InjuryGames != 0 || pr.InjuryStatus == 99 || (side.PresetInactive[p] == 1 && !exhibition);
  if (unavailable) {
    if (inGame) {
      prompt.Tell(last + " is not available.", kIllegal);
      return false;
    }
    if (prompt.Ask(last + " id currently not available. Enter him into the lineup?", kIllegal, MsgButtons::YesNo,
                   MsgIcon::Question) != MsgYes)
      return false;
  }
  const int s = w.scratch.LoopSide;
  // PlaysOut is read only for sides 1 and 2, so the range test must stay ahead of the index. A
  // count above zero means the player is resting.
  if (s >= 1 && s <= 2 && w.play.PlaysOut[s][p] > 0) {
    if (prompt.Ask("Enter " + last + " at reduced effectiveness?", "Enter a resting player?", MsgButtons::YesNo,
                   MsgIcon::Question) != MsgYes)
      return false;
    side.RestOverride[p] = 1;
  }
  return true;
}

// Whether this machine may change the shown side in an internet game; a beep when not.
bool OwnSideInInternetGame(World& w) {
  NetState& net = w.net;
  // The turn flag is set before the side is tested, so it changes even when the call answers
  // false. With neither a client connected nor a host running, both tests fail and the move is
  // allowed.
  net.InternetMyTurn = 1;
  const int s = w.scratch.LoopSide;
  if ((net.InternetClientConnected == "Y" && net.InternetClientSide != s) ||
      (net.InternetHosting == "Y" && net.InternetHostSide != s)) {
    w.services.Prompt->Beep();
    return false;
  }
  return true;
}

// Any answer but Yes, including a closed box, counts as a refusal.
bool OutOfPositionAccepted(World& w, const std::string& name) {
  return w.services.Prompt->Ask("Use " + name + " out of position?", "Player Out Of Position!", MsgButtons::YesNo,
                                MsgIcon::Critical) == MsgYes;
}

// The side's special-teams roles and the marks each keeps in the player's records.
struct Roles {
  Side& side;
  int& FieldGoal() { return side.FieldGoalKicker; }
  U8& FieldGoalFlag(int p) { return side.Players[p].IsFieldGoalKicker; }
  U8& KickoffFlag(int p) { return side.Players[p].IsKickoffKicker; }
  U8& PunterFlag(int p) { return side.Players[p].IsPunter; }
  U8& Returner1Flag(int p) { return side.Players[p].IsPuntReturner1; }
  // The second punt returner's mark sits in the ratings record, while the other roles' marks here
  // sit in the player record.
  U8& Returner2Flag(int p) { return side.PlayerRatings[p].IsPuntReturner2; }
  U8& SnapperFlag(int p) { return side.Players[p].IsLongSnapper; }
  U8& HolderFlag(int p) { return side.Players[p].IsHolder; }
};

// The role's holder loses his mark and the player takes the role and the mark.
template <typename Flag>
void Hand(int& role, int p, Flag flag) {
  // Clearing comes before setting so that giving a role to the man who already has it leaves his
  // mark on: with role 12 and p 12 the flag goes to 0 and then back to 1.
  if (IsRosterSlot(role)) flag(role) = 0;
  flag(p) = 1;
  role = p;
}

// Empties the role only if this player holds it, so another man's assignment survives. The
// player's own mark is not touched here; GiveSpecialRole clears it beside each call.
void StopHolding(int& role, int p) {
  if (role == p) role = 0;
}

}  // namespace

// A special-teams role's fit rule for a player's special-teams code and real-life experience.
bool SpecialRoleFits(const Side& side, int row, int p) {
  const PlayerRecord& pr = side.Players[p];
  const std::string st = Trim(pr.StPosition.Get());
  // Real-life statistics serve as a second way to fit: a player without a kicking code still fits
  // the field goal row if he attempted at least one.
  const StatLine& real = side.StatLines[1][p];
  // Rows 1 to 3 are field goals, kickoffs and extra points, 4 punts, 5 and 6 punt returns, 7 to 9
  // kick returns, 10 the snapper, 11 the holder. Kickoffs go by the code alone. A player coded KR
  // without real punt returns fits row 7 but not row 5. Rows 12 to 14 accept everyone.
  switch (row) {
    case 1: return CodeIn(st, {"ALL", "K", "K-P"}) || real.FieldGoalsAttempted > 0;
    case 2: return CodeIn(st, {"ALL", "K", "K-P"});
    case 3: return CodeIn(st, {"ALL", "K", "K-P"}) || real.ExtraPointsAttempted > 0;
    case 4: return CodeIn(st, {"ALL", "P", "K-P"}) || real.Punts > 0;
    case 5: case 6: return CodeIn(st, {"ALL", "RET", "PR"}) || real.PuntReturns > 0;
    case 7: case 8: case 9: return CodeIn(st, {"ALL", "KR", "RET"}) || real.KickReturns > 0;
    // The line codes are looked up in the special-teams code, not the offensive one; the holder's
    // row below does consult the offensive code, for quarterbacks.
    case 10: return pr.CanLongSnap != 0 || CodeIn(st, {"C", "C-G", "C-T", "OL"});
    case 11: return pr.CanHold != 0 || st == "P" || Trim(pr.OffPosition.Get()) == "QB";
    default: return true;
  }
}

// Gives player p the special-teams role of row 1..14 of the role list.
void GiveSpecialRole(Side& side, int row, int p) {
  // The helper holds a reference to the side, and the lambdas state U8& as their return type so
  // that Hand writes into the records themselves rather than into copies.
  Roles r{side};
  auto fg = [&](int q) -> U8& { return r.FieldGoalFlag(q); };
  auto snapper = [&](int q) -> U8& { return r.SnapperFlag(q); };
  auto holder = [&](int q) -> U8& { return r.HolderFlag(q); };
  auto punter = [&](int q) -> U8& { return r.PunterFlag(q); };
  switch (row) {
    case 1:
      Hand(side.FieldGoalKicker, p, fg);
      // The kicker cannot also snap or hold on his own kick. Each conflicting job is dropped
      // twice, as the mark in his record and as the side's role number, because the two must
      // agree.
      side.Players[p].IsHolder = 0;
      StopHolding(side.Holder, p);
      side.Players[p].IsLongSnapper = 0;
      StopHolding(side.LongSnapper, p);
      break;
    case 2: Hand(side.KickoffKicker, p, [&](int q) -> U8& { return r.KickoffFlag(q); }); break;
    case 3:
      // The mark is wiped from the whole roster instead of just the former kicker, so exactly one
      // player carries it afterwards.
      for (int q = 1; q <= kPlayersPerTeam; ++q) side.PlayerUsage[q].IsExtraPointKicker = 0;
      side.PlayerUsage[p].IsExtraPointKicker = 1;
      side.ExtraPointKicker = p;
      break;
    case 4:
      Hand(side.Punter, p, punter);
      // A punter gives up long snapping but may remain the holder.
      side.Players[p].IsLongSnapper = 0;
      StopHolding(side.LongSnapper, p);
      break;
    case 5: Hand(side.PuntReturner1, p, [&](int q) -> U8& { return r.Returner1Flag(q); }); break;
    case 6: Hand(side.PuntReturner2, p, [&](int q) -> U8& { return r.Returner2Flag(q); }); break;
    case 7: case 8: case 9: {
      // Rows 7, 8 and 9 become return slots 1, 2 and 3.
      const int k = row - 6;
      // The player leaves his old slot before the new one is filled, so he never appears twice.
      // Moving from slot 1 to an occupied slot 2 leaves slot 1 empty, resets the displaced man's
      // KickReturnerSlot to 0 and sets his own to 2.
      for (int j = 1; j <= 3; ++j)
        if (side.KickReturners[j] == p) side.KickReturners[j] = 0;
      if (IsRosterSlot(side.KickReturners[k])) side.Players[side.KickReturners[k]].KickReturnerSlot = 0;
      side.Players[p].KickReturnerSlot = static_cast<std::uint8_t>(k);
      side.KickReturners[k] = p;
      break;
    }
    case 10:
      Hand(side.LongSnapper, p, snapper);
      // The snapper is taken off holding, field goals and punting, since he cannot snap the ball
      // to himself.
      side.Players[p].IsHolder = 0;
      side.Players[p].IsFieldGoalKicker = 0;
      side.Players[p].IsPunter = 0;
      StopHolding(side.Holder, p);
      StopHolding(side.FieldGoalKicker, p);
      StopHolding(side.Punter, p);
      break;
    case 11:
      Hand(side.Holder, p, holder);
      // The holder gives up snapping and field goals, yet keeps punting, matching the punter's
      // case above.
      side.Players[p].IsLongSnapper = 0;
      side.Players[p].IsFieldGoalKicker = 0;
      StopHolding(side.LongSnapper, p);
      StopHolding(side.FieldGoalKicker, p);
      break;
    case 12: case 13: case 14: {
      // Rows 12, 13 and 14 become coverage slots 1, 2 and 3. Marks are cleared by slot over the
      // whole roster and the player's former slot is emptied before he is entered, so player and
      // slot stay one to one.
      const int k = row - 11;
      for (int q = 1; q <= kPlayersPerTeam; ++q)
        if (side.PlayerUsage[q].CoverageUnitSlot == k) side.PlayerUsage[q].CoverageUnitSlot = 0;
      for (int j = 1; j <= 3; ++j)
        if (side.StCoveragePlayers[j] == p) side.StCoveragePlayers[j] = 0;
      side.PlayerUsage[p].CoverageUnitSlot = static_cast<std::uint8_t>(k);
      side.StCoveragePlayers[k] = p;
      break;
    }
    default: break;
  }
}

void RosterForm::Grid_EnterCell(long row) {
  // Row 0 holds the headings, so it and rows past the end leave the selection unchanged. Column 0
  // carries the player's roster number, which makes the selection independent of the order in
  // which the grid lists players.
  if (row < 1 || row >= Grid.Cells.Rows()) return;
  w.windows.SelectedPlayer = static_cast<int>(Val(Grid.Cells.Cell(row, 0)));
  Grid.Row = row;
}

void RosterForm::Grid_Click(long row) {
  if (row < 1 || row >= Grid.Cells.Rows()) return;
  Grid_EnterCell(row);
  Grid.BackColorSel = kBlack;
  Grid.ForeColorSel = kWhite;
}

// Finds the selected player's row by his number in column 0, not by a remembered position. Returns
// 0, the heading row, when nobody valid is selected or the grid does not list him.
long RosterForm::ChosenRow() const {
  const int chosen = w.windows.SelectedPlayer;
  if (chosen < 1 || chosen > kPlayersPerTeam) return 0;
  for (long row = 1; row < Grid.Cells.Rows(); ++row)
    if (static_cast<int>(Val(Grid.Cells.Cell(row, 0))) == chosen) return row;
  return 0;
}

void RosterForm::Grid_DblClick() {
  if (w.windows.SelectedPlayer > 0) OpenPlayerCard(w.windows.SelectedPlayer);
}

void RosterForm::OffenseList_Click(int index) {
  OffenseList.ListIndex = index;
  // List indexes start at 0 and lineup numbers at 1: the fourth entry, index 3, shows lineup 4.
  // The platoon letter must be set before the redraw, because the number alone does not tell
  // offense from defense.
  w.scratch.LineupNo = index + 1;
  w.screen.LineupPlatoon = "O";
  DisplayLineupGrids();
}

void RosterForm::DefenseList_Click(int index) {
  DefenseList.ListIndex = index;
  w.scratch.LineupNo = index + 1;
  w.screen.LineupPlatoon = "D";
  DisplayLineupGrids();
}

void RosterForm::List9_Click(int index) {
  List9.ListIndex = index;
  RedoToolTips();
}

void RosterForm::List9_DblClick(int index) {
  World& world = w;
  List9.ListIndex = index;
  // All refusals come before any lineup is changed: the internet side, hurry-up play, a missing
  // platoon, an invalid player, the coach lock, then availability. The password is therefore asked
  // for only when the move is otherwise well formed.
  if (!OwnSideInInternetGame(world)) return;
  if (world.play.OffenseTempo == 1 || world.play.NoHuddle == "Y") return;
  const bool offense = SSTab1.Tab == 0;
  const int lineup = (offense ? OffenseList.ListIndex : DefenseList.ListIndex) + 1;
  // Tab 0 is offense with 13 lineups and tab 1 is defense with 16; on later tabs there is no
  // lineup to change.
  if (SSTab1.Tab > 1 || lineup < 1 || lineup > (offense ? 13 : 16)) {
    world.services.Prompt->Tell("You must highlight a specific platoon!", "");
    return;
  }
  world.scratch.LineupNo = lineup;
  const int p = world.windows.SelectedPlayer;
  world.scratch.PlayerIndex = p;
  if (!IsRosterSlot(p)) return;
  if (!CoachLockAllows(world)) return;
  if (!Available(world, p)) return;
  Side& side = world.sides[world.scratch.LoopSide];
  // The fit checks receive only the world, so the player's codes, the lineup and the slot are
  // handed over in scratch, and the verdict comes back in SlotFits.
  world.scratch.OffensePosition = PositionCode(side.Players[p].OffPosition);
  world.scratch.DefensePosition = PositionCode(side.Players[p].DefPosition);
  world.scratch.SpecialPosition = PositionCode(side.Players[p].StPosition);
  const int slot = index + 1;
  if (slot < 1 || slot > 11) return;
  world.scratch.LineupSlot = slot;
  world.scratch.PlayerIndex = p;
  if (offense) CheckOffensiveSlotFit(world);
  else CheckDefensiveSlotFit(world);
  if (world.scratch.SlotFits == "N" && !OutOfPositionAccepted(world, RTrim(side.Players[p].ShortName.Get()))) return;
  world.scratch.LineupNo = lineup;
  world.scratch.LineupSlot = slot;

  // Two tables describe a lineup: the stored one maps player to slot, the current one maps slot to
  // player. A lasting change goes into the stored table, a passing one into the current table
  // only.
  auto& stored = offense ? side.OffenseSlotByPlayer[lineup] : side.DefenseSlotByPlayer[lineup];
  auto current = [&](int formation) -> int& {
    return offense ? side.OffenseLineups[formation][slot] : side.DefenseLineups[formation][slot];
  };
  // Stays 0 when no player has this slot stored, and then no question about a starter is asked.
  int starter = 0;
  for (int q = 1; q <= kPlayersPerTeam; ++q)
    if (stored[q] == slot) starter = q;
  if (world.game.GameInProgress == "Y" && starter > 0 && current(lineup) != starter) {
    if (world.services.Prompt->Ask("Also replace the original starter (" + side.PlayerLastName[starter] +
                                       ") in this lineup for the remainder of the game?",
                                   "Make This Change Permanent?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) {
      // A refusal makes the substitution temporary: just this lineup's current slot changes, the
      // stored slots keep the starter, and nothing is saved.
      current(lineup) = p;
      DisplayLineupGrids();
      return;
    }
  }
  // The player now in the slot gives up his stored slot; the chosen player takes it (a player
  // holds one slot a formation, so he leaves any other he held there).
  auto move = [&](int formation, int s) {
    auto& byPlayer = offense ? side.OffenseSlotByPlayer[formation] : side.DefenseSlotByPlayer[formation];
    const int occupant = offense ? side.OffenseLineups[formation][s] : side.DefenseLineups[formation][s];
    // The occupant is cleared before the player is entered; if they are the same man, the reverse
    // order would erase his slot.
    if (IsRosterSlot(occupant)) byPlayer[occupant] = 0;
    byPlayer[p] = s;
  };
  // Only the stored table changes here. A quarterback put in slot 6 of lineup 1 is then entered in
  // lineups 1 to 11, while 12 and 13 keep theirs.
  move(lineup, slot);
  // The starting quarterback of the first lineup starts in every lineup but the last two.
  if (offense && lineup == 1 && slot == 6)
    for (int f = 1; f <= 11; ++f) move(f, 6);
  DisplayLineupGrids();
  // LoadSideLineups has to follow the changes to the stored slots, and the grids are drawn again
  // after it so that they show its result. Saving comes last.
  LoadSideLineups(world);
  DisplayLineupGrids();
  SaveShownTeam();
}

void RosterForm::SpecialList_Click(int index) {
  SpecialList.ListIndex = index;
  w.scratch.PlayerIndex = w.windows.SelectedPlayer;
  w.scratch.LineupSlot = index + 1;
}

void RosterForm::SpecialList_DblClick(int index) {
  World& world = w;
  SpecialList_Click(index);
  const int row = index + 1;
  const int p = world.windows.SelectedPlayer;
  world.scratch.PlayerIndex = p;
  if (!IsRosterSlot(p) || row < 1 || row > 14) return;
  Side& side = world.sides[world.scratch.LoopSide];
  world.scratch.SpecialPosition = PositionCode(side.Players[p].StPosition);
  // The fit is worked out early but asked about only after the coach lock and availability have
  // passed, so a refused user is not troubled with the position question.
  world.scratch.SlotFits = SpecialRoleFits(side, row, p) ? "Y" : "N";
  if (!CoachLockAllows(world)) return;
  if (!Available(world, p)) return;
  world.scratch.OffensePosition = PositionCode(side.Players[p].OffPosition);
  world.scratch.DefensePosition = PositionCode(side.Players[p].DefPosition);
  if (world.scratch.SlotFits == "N" && !OutOfPositionAccepted(world, RTrim(side.Players[p].FullName.Get()))) return;
  GiveSpecialRole(side, row, p);
  DisplayLineupGrids();
  SaveShownTeam();
}

// ---- depth charts --------------------------------------------------------------------------

namespace {

// A chart names the platoon whose position code counts, up to four codes accepted without a
// question, and the rating field that stores the place. Unused code entries are null.
struct DepthChart {
  bool Offensive;
  const char* Accepted[4];
  U8 PlayerRatingsRecord::*Place;
};

// The order of entries must match the order of the tabs, since the tab number is the index. Both
// running back charts accept the same codes but keep separate places.
const DepthChart kSkillDepth[] = {{true, {"QB", "QB-RB", "QB-WR"}, &PlayerRatingsRecord::DepthQB},
                             {true, {"RB", "QB-RB", "RB-WR", "HB"}, &PlayerRatingsRecord::DepthRB},
                             {true, {"RB", "QB-RB", "RB-WR", "HB"}, &PlayerRatingsRecord::DepthRB2},
                             {true, {"WR", "RB-WR", "TE-WR", "QB-WR"}, &PlayerRatingsRecord::DepthWR},
                             {true, {"TE", "TE-WR", "HB"}, &PlayerRatingsRecord::DepthTE}};
const DepthChart kLineDepth[] = {{true, {"G", "C-G", "OL", "G-T"}, &PlayerRatingsRecord::DepthG},
                            {true, {"C", "C-G", "OL", "C-T"}, &PlayerRatingsRecord::DepthC},
                            {true, {"T", "C-T", "OL", "G-T"}, &PlayerRatingsRecord::DepthT}};
// A combined code opens several charts: DE-LB is accepted at end, tackle and outside linebacker,
// LB-S at outside linebacker and safety.
const DepthChart kDefenseDepth[] = {{false, {"DE", "DL", "DE-LB"}, &PlayerRatingsRecord::DepthDE},
                               {false, {"DT", "DL", "DE-LB"}, &PlayerRatingsRecord::DepthDT},
                               {false, {"ILB", "LB"}, &PlayerRatingsRecord::DepthILB},
                               {false, {"OLB", "LB", "DE-LB", "LB-S"}, &PlayerRatingsRecord::DepthOLB},
                               {false, {"CB", "DB"}, &PlayerRatingsRecord::DepthCB},
                               {false, {"S", "DB", "LB-S"}, &PlayerRatingsRecord::DepthS}};

}  // namespace

// Puts the chosen player at row (1..10) of a chart: place 11 - row, whoever held it dropping
// off the chart, his own earlier place on it given up.
static void PlaceOnChart(RosterForm& form, const DepthChart* charts, int count, int tab, long row, long col) {
  World& w = form.w;
  const int p = w.windows.SelectedPlayer;
  w.scratch.PlayerIndex = p;
  if (p == 0) {
    w.services.Prompt->Tell("You must highlight a player to enter!", "You must highlight a player to enter!");
    return;
  }
  // The tab is checked against the table's size before it is used as an index. Clicks on headings,
  // at row or column 0, do nothing.
  if (row <= 0 || col <= 0 || row > 10 || tab < 0 || tab >= count || !IsRosterSlot(p)) return;
  const DepthChart& chart = charts[tab];
  Side& side = w.sides[w.scratch.LoopSide];
  const std::string code = Trim(chart.Offensive ? side.Players[p].OffPosition.Get() : side.Players[p].DefPosition.Get());
  const std::string name = Trim(side.Players[p].FullName.Get());
  bool accepted = false;
  // The null test must come first, because comparing a string with a null pointer is undefined.
  for (const char* c : chart.Accepted) accepted = accepted || (c != nullptr && code == c);
  if (!CoachLockAllows(w)) return;
  if (!accepted) {
    const std::string q = "Use " + name + " out of position?";
    if (w.services.Prompt->Ask(q, q, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  }
  // Higher values stand higher on the chart: row 1 stores 10 and row 10 stores 1, leaving 0 for a
  // player not on it.
  const int value = 11 - static_cast<int>(row);
  // Clearing the old holder first keeps each place unique. The player's own earlier place needs no
  // clearing, as the same field is overwritten below.
  for (int q = 1; q <= kPlayersPerTeam; ++q)
    if (side.PlayerRatings[q].*(chart.Place) == value) side.PlayerRatings[q].*(chart.Place) = 0;
  side.PlayerRatings[p].*(chart.Place) = static_cast<std::uint8_t>(value);
  form.DisplayRosterTab();
}

// The count passed with each table is its number of entries and must be changed with it, or
// PlaceOnChart would reject a new tab or read past the end.
void RosterForm::SkillDepthGrid_Click(long row, long col) { PlaceOnChart(*this, kSkillDepth, 5, SkillDepthTab.Tab, row, col); }
void RosterForm::LineDepthGrid_Click(long row, long col) { PlaceOnChart(*this, kLineDepth, 3, LineDepthTab.Tab, row, col); }
void RosterForm::DefenseDepthGrid_Click(long row, long col) {
  PlaceOnChart(*this, kDefenseDepth, 6, DefenseDepthTab.Tab, row, col);
}

void RosterForm::SkillDepthTab_Click(int tab) {
  // Switching tabs changes only the view, so no coach password is asked for.
  SkillDepthTab.Tab = tab;
  DisplayPositionGrids();
}
void RosterForm::LineDepthTab_Click(int tab) {
  LineDepthTab.Tab = tab;
  DisplayPositionGrids();
}
void RosterForm::DefenseDepthTab_Click(int tab) {
  DefenseDepthTab.Tab = tab;
  DisplayPositionGrids();
}

// ---- the game plan's lists on the lineup page ----------------------------------------------

namespace {

// Replaces `from` by `to` in every cell of a plan's formation grids.
template <typename Grids>
void ReplaceFormation(Grids& grids, int from, int to) {
  // Grids are numbered from 1 and their cells from 0. Cells with another formation stay as they
  // are, so the user's other choices survive.
  for (int k = 1; k <= 5; ++k)
    for (long c = 0; c < 28; ++c)
      if (grids[k].Cells[c] == from) grids[k].Cells[c] = static_cast<std::uint8_t>(to);
}

}  // namespace

static void ChangeBase(RosterForm& form, bool offense, int index) {
  World& w = form.w;
  // The clamp keeps the index inside the plan table: a team number of 0 uses plan 1.
  const int team = std::clamp(w.sides[w.scratch.LoopSide].SideTeamNumber, 1, kTransferSlot);
  GamePlanRecord& plan = w.league.GamePlans[team];
  // While the lists are being filled the lock is not consulted. On a refusal the same flag is
  // raised around the reset of the list, so a click handled during it would raise neither the
  // password box nor the plan question.
  if (!form.BaseListsFilling && !CoachLockAllows(w)) {
    // The list goes back to the stored base formation.
    form.BaseListsFilling = true;
    (offense ? form.BasicOffenseList : form.BasicDefenseList).ListIndex =
        (offense ? plan.BaseOffenseFormation.Get() : plan.BaseDefenseFormation.Get()) - 1;
    form.BaseListsFilling = false;
    return;
  }
  U8& base = offense ? plan.BaseOffenseFormation : plan.BaseDefenseFormation;
  // The old formation is copied before base, a reference into the plan, is overwritten; the
  // question and the replacement both need it.
  const int old = base;
  form.PreviousBaseFormation = old;
  const int chosen = index + 1;
  // The new base is stored before the question is put, so answering No keeps it and merely leaves
  // the plan's grids alone.
  base = static_cast<std::uint8_t>(chosen);
  (offense ? form.BasicOffenseList : form.BasicDefenseList).ListIndex = index;
  if (form.BaseListsFilling) return;
  const auto& names = offense ? w.program.Formations.OffenseFormationNames : w.program.Formations.DefenseFormationNames;
  // Numbers outside 1 to 16 give an empty name instead of reading beyond the table.
  const auto name = [&](int f) { return f >= 1 && f <= 16 ? names[f] : std::string(); };
  if (w.services.Prompt->Ask("Would you like to replace '" + name(old) + "' with '" + name(chosen) +
                                 "' in your computer game plan?",
                             "Change Computer Game Plan?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes)
    return;
  if (offense) {
    ReplaceFormation(plan.OffPlatoons, old, chosen);
    return;
  }
  // Cell 12 of all five defensive grids takes the new base whatever it held; the other cells
  // change only where they held the old one. The overrides for the 13 offensive formations follow
  // the same rule.
  for (int k = 1; k <= 5; ++k) plan.DefPlatoons[k].Cells[12] = static_cast<std::uint8_t>(chosen);
  ReplaceFormation(plan.DefPlatoons, old, chosen);
  for (int f = 1; f <= 13; ++f)
    if (plan.FormationOverrides[f] == old) plan.FormationOverrides[f] = static_cast<std::uint8_t>(chosen);
}

void RosterForm::BasicOffenseList_Click(int index) { ChangeBase(*this, true, index); }
void RosterForm::BasicDefenseList_Click(int index) { ChangeBase(*this, false, index); }

void RosterForm::DefaultRbsetList_Click(int index) {
  // The index is stored as it is, 0 or 1, without the step of one used for base formations.
  if (index < 0 || index > 1) return;
  if (!CoachLockAllows(w)) return;
  DefaultRbsetList.ListIndex = index;
  w.league.GamePlans[std::clamp(w.sides[w.scratch.LoopSide].SideTeamNumber, 1, kTransferSlot)].DefaultTwoBackSet =
      static_cast<std::uint8_t>(index);
}

}  // namespace tf
