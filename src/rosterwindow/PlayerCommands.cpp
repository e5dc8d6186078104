// The roster window's player commands: trade, clear an injury, release, delete, draft,
// release all and reset salaries.

#include "rosterwindow/PlayerCommands.h"

#include <cstring>

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "leaguetools/LeagueResets.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "reference/Salary.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/EditRoster.h"
#include "rosterwindow/ModifyPlayer.h"
#include "rosterwindow/RosterForm.h"
#include "rosterwindow/TradeWindow.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// Builds the roster window's player and tool menus, decides which items can be used, and carries
// out the commands behind them. A menu click passes the coach lock first; the command then makes
// its own checks, works on the side LoopSide in memory and, in most cases, redraws the window and
// saves the shown team. Commands talk to other windows and to the load and save routines through
// shared fields such as PlayerIndex, TeamNumber, LoopSide and CallingContext, so these must be set
// before the call that reads them. Windows that write team files themselves are handled by saving
// first, remembering the team number, and reading the team again afterwards. A released player
// stays in his slot under team 255 and is also written to the free agent files.
constexpr int kReleasedSlot = 255;

// Matches on the first four letters, so "GAME" and "GAMELINEUP" both count while "TRADEPLAYER"
// does not. This is a different test from GameInProgress, and the two can disagree.
bool InGameContext(const World& w) { return w.game.CallingContext.substr(0, 4) == "GAME"; }

// Turns a selection outside 1..kPlayersPerTeam into 0, which the commands read as "nobody
// selected". A result above 0 can therefore index the side's player arrays directly.
int Selected(const World& w) {
  const int p = w.windows.SelectedPlayer;
  return p >= 1 && p <= kPlayersPerTeam ? p : 0;
}

std::string ShortNameOf(const Side& s, int p) { return RTrim(s.Players[p].ShortName.Get()); }

// Only an explicit Yes gives true; every other answer the prompt can return counts as a refusal.
bool AskYesNo(World& w, const std::string& text, const std::string& title, MsgIcon icon) {
  return w.services.Prompt->Ask(text, title, MsgButtons::YesNo, icon) == MsgYes;
}

// The edition check every roster change starts with; false when the user stops it.
bool EditionAccepted(World& w) {
  // The answer comes back through the shared MsgAnswer, so nothing may write that field between
  // this call and the test. Only No stops the command.
  CheckLeagueEditionStamp(w);
  return w.scratch.MsgAnswer != MsgNo;
}

// Slots of the side holding the shown team's own players.
int OwnPlayerCount(const World& w, const Side& s) {
  // Ownership is decided by PlayerTeam alone. With 60 players on the team, releasing three changes
  // their team to 255 and the count drops to 57, although their slots still hold their records.
  int count = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == w.scratch.TeamNumber) ++count;
  return count;
}

// Overwrites the whole object, padding included, without running constructors. Use it only on flat
// records that own nothing; a string or vector member would be corrupted.
template <typename R>
void ZeroRecord(R& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

// What a released player keeps of his team's special teams: nothing.
void ClearKickingAndReturnFlags(PlayerRecord& p) {
  // These marks live in the player's own record, so they have to be cleared before that record is
  // copied to the free agent pool, or he would carry them along.
  p.KickReturnerSlot = 0;
  p.IsPuntReturner1 = 0;
  p.IsPunter = 0;
  p.IsFieldGoalKicker = 0;
  p.IsKickoffKicker = 0;
}

// Out of every lineup, with every stored formation slot cleared (formations 13 and 16 too).
void ClearAllLineupPlaces(Side& s, int p) {
  // The places are held twice: in the side's lineup tables and in the player's extra record. Both
  // must go, because a reload rebuilds the tables from the stored slots and would otherwise put
  // him back. The 13 and 16 are the numbers of offense and defense formations walked through, each
  // counted from 1.
  RemoveFromSideLineups(s, p, 13, 16);
  PlayerExtraRecord& x = s.PlayerExtras[p];
  for (U8& slot : x.OffenseSlots) slot = 0;
  for (U8& slot : x.DefenseSlots) slot = 0;
  x.Formation13Slot = 0;
  x.Formation16Slot = 0;
}

// The standard refresh after a change to the shown team's players: the page's grid with its
// picture strip, the lineup lists, the count and payroll, then the save.
void Refresh(RosterForm& f) {
  // Call this only after the records and lineup tables have their final values: the displays come
  // first and the save closes the sequence.
  f.DisplayRosterTab();
  f.DisplayLineupGrids();
  f.ShowRosterCount();
  f.SaveShownTeam();
}

// The shown team read again from its files after a window that wrote it (the draft, the
// importer), with its lineups rebuilt from the players' stored slots as a change of team
// rebuilds them: the team load leaves the lineup tables empty.
void ReloadShownTeam(World& w) {
  // LoopSide, TeamNumber and the side's SideTeamNumber must already name the shown team. The order
  // is fixed as well, since the lineups are built from the player slots that the first call reads.
  LoadTeam(w);
  LoadSideLineups(w);
}

// Searches the menus in order and returns the first item of that name, or null when there is none.
// The result points at the form's own item, so changes through it take effect there; use it at
// once rather than keeping it while menus are still being added.
MenuItem* FindItem(RosterForm& f, const std::string& name) {
  for (MenuItem& top : f.Menus)
    for (MenuItem& item : top.Items)
      if (item.Name == name) return &item;
  return nullptr;
}

}  // namespace

// Keeps the two directions of the tables in step: formation and slot to player, and formation and
// player to slot. If OffenseSlotByPlayer[3][p] is 7, OffenseLineups[3][7] becomes 0 and then the
// player's own entry becomes 0. A stored value outside 1..11 names no place in a lineup, so only
// the player's entry is reset and the lineup row is left alone.
void RemoveFromSideLineups(Side& s, int p, int offenseFormations, int defenseFormations) {
  for (int f = 1; f <= offenseFormations; ++f) {
    const int slot = s.OffenseSlotByPlayer[f][p];
    if (slot >= 1 && slot <= 11) s.OffenseLineups[f][slot] = 0;
    s.OffenseSlotByPlayer[f][p] = 0;
  }
  for (int f = 1; f <= defenseFormations; ++f) {
    const int slot = s.DefenseSlotByPlayer[f][p];
    if (slot >= 1 && slot <= 11) s.DefenseLineups[f][slot] = 0;
    s.DefenseSlotByPlayer[f][p] = 0;
  }
}

// ---- the menus --------------------------------------------------------------------------------

void AddPlayerCommandMenus(RosterForm& f) {
  // Wraps a command so that the coach lock is asked at each click, not once when the menu is
  // built. The stored action refers to the form itself, so the form must outlive its menu items.
  auto locked = [&f](void (*command)(RosterForm&)) {
    return [&f, command] {
      if (CoachLockAllows(f.w)) command(f);
    };
  };
  const char* player = "PLAYERMENU";
  const char* playerCaption = "&Player";
  const char* tools = kRosterToolsMenu;
  const char* toolsCaption = kRosterToolsCaption;
  f.AddMenuItem(player, playerCaption, "CREATEPLAYER", "Create Player", locked(CreatePlayerCommand));
  f.AddMenuItem(player, playerCaption, "MODIFYPLAYERMENU", "Modify Player", locked(ModifyPlayerCommand));
  f.AddMenuItem(player, playerCaption, "TRADEPLAYER", "Trade Player", locked(TradePlayerCommand));
  f.AddMenuItem(player, playerCaption, "ClearInjuryMenu", "Clear Injury", locked(ClearInjuryCommand));
  f.AddMenuItem(player, playerCaption, "RELEASEPLAYER", "Release Player", locked(ReleasePlayerCommand));
  f.AddMenuItem(player, playerCaption, "ERASEPLAYER", "Delete Player", locked(DeletePlayerCommand));
  f.AddMenuItem(player, playerCaption, "MoveMultiplePlayersMenu0", "Move Multiple Players", locked(MoveMultiplePlayersCommand));
  f.AddMenuItem(tools, toolsCaption, "DRAFTPLAYER", "Draft Players", locked(DraftPlayersCommand));
  // Player import.
  f.AddMenuItem(tools, toolsCaption, "ImportPlayerMenu", "Import Players", locked(ImportPlayersCommand));
  f.AddMenuItem(tools, toolsCaption, "RELEASEALLPLAYERS", "Release All Players", locked(ReleaseAllPlayersCommand));
  f.AddMenuItem(tools, toolsCaption, "MoveMultiplePlayersMenu1", "Move Multiple Players", locked(MoveMultiplePlayersCommand));
  f.AddMenuItem(tools, toolsCaption, "RESETSALARIES", "Reset Salaries", locked(ResetSalariesCommand));
  // Stored hidden, and never shown.
  f.AddMenuItem(tools, toolsCaption, "RESETALLSTATS", "Reset Stats", locked(ResetStatsCommand));
  // The lookup is used without a null test, which holds because the item was added on the line
  // before.
  FindItem(f, "RESETALLSTATS")->Visible = false;
  // The roster editor, one item a page.
  static constexpr const char* kEditItems[][2] = {
      {"EDITGENERAL", "General Information"}, {"EDITRATINGS", "Ratings"},        {"EDITOFFENSE", "Offense Statistics"},
      {"EDITPASING", "Passing Statistics"},   {"EDITDEFENSE", "Defensive Statistics"}, {"EDITRETURNS", "Returns"},
      {"EDITKICKING", "Kicking/Punting"}};
  // Captions and page keywords are paired by position, so kEditItems and kEditRosterKeywords must
  // stay in the same order. The page is captured by value because the local string ends with each
  // pass of the loop.
  for (std::size_t k = 0; k < std::size(kEditItems); ++k) {
    const std::string page = kEditRosterKeywords[k];
    f.AddMenuItem("EDITROSTER", "&Edit Roster", kEditItems[k][0], kEditItems[k][1],
                  [&f, page] {
                    if (CoachLockAllows(f.w)) EditRosterCommand(f, page);
                  });
  }
}

// Needs AddPlayerCommandMenus to have run first, since the items are looked up by name and used
// without a null test. It can be called again whenever the game state or the league rules change,
// because each flag is worked out afresh.
void EnablePlayerCommandMenus(RosterForm& f) {
  World& w = f.w;
  const bool gameContext = InGameContext(w);
  const bool inGame = w.game.GameInProgress == "Y";
  for (const char* name : {"CREATEPLAYER", "RELEASEPLAYER", "TRADEPLAYER", "DRAFTPLAYER", "MODIFYPLAYERMENU", "ERASEPLAYER"})
    FindItem(f, name)->Enabled = !gameContext;
  FindItem(f, "ImportPlayerMenu")->Enabled = !inGame;
  for (const char* name : {"MoveMultiplePlayersMenu0", "MoveMultiplePlayersMenu1"})
    FindItem(f, name)->Available = w.services.Windows.Has(FormId::FBMoveMultiplePlayers);
  // The editor pages need both conditions: no game context and real statistics not hidden. With
  // HideRealStats at 1 they are disabled even outside a game.
  for (MenuItem& top : f.Menus)
    if (top.Name == "EDITROSTER")
      for (MenuItem& item : top.Items) item.Enabled = !gameContext && w.league.LeagueRules.HideRealStats == 0;
  // Player import: the importer is a window of the program.
  FindItem(f, "ImportPlayerMenu")->Available = static_cast<bool>(f.ShowImportPlayer);
  // Outside a game the item is always shown. During one it appears only if the league rule is
  // exactly 1.
  FindItem(f, "ClearInjuryMenu")->Visible = !inGame || w.league.LeagueRules.AllowInGameInjuryClearing == 1;
  // The draft is its own window; without it the item cannot be used.
  FindItem(f, "DRAFTPLAYER")->Available = w.services.Windows.Has(FormId::FBdraft);
}

// ---- the commands -----------------------------------------------------------------------------

void TradePlayerCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  const int p = Selected(w);
  if (p == 0) {
    w.services.Prompt->Tell("You must select a player to trade", "Trade a player");
  } else {
    w.scratch.PlayerIndex = p;
    w.game.CallingContext = "TRADEPLAYER";
    // The trade window is created on first use and kept for later trades. PlayerIndex and
    // CallingContext are set above so that they are in place when Form_Activate runs.
    if (!f.OneTeam) f.OneTeam = std::make_shared<OneTeamForm>(w);
    f.OneTeam->Form_Activate();
    if (f.ShowOneTeam) f.ShowOneTeam(*f.OneTeam);
    f.OneTeam->Visible = false;
    f.DisplayRosterTab();
    f.DisplayLineupGrids();
  }
  // Reached with or without a selection, so the count is refreshed and the team saved even after
  // the "must select" message.
  f.ShowRosterCount();
  f.SaveShownTeam();
}

void ClearInjuryCommand(RosterForm& f) {
  World& w = f.w;
  const int p = Selected(w);
  if (p == 0) {
    w.services.Prompt->Tell("You must select a player to clear!", "You must select a player to clear!");
    return;
  }
  w.scratch.PlayerIndex = p;
  const int side = w.scratch.LoopSide;
  Side& s = w.sides[side];
  // A reference, so the test below and the later reset act on the same counter. Sides 1 and 2 have
  // their own row; a higher side number, such as 3, falls back to row 1.
  int& playsOut = w.play.PlaysOut[side <= 2 ? side : 1][p];
  const std::string surname = s.PlayerLastName[p];
  // An injury can show in any of three places, and one non-zero value is enough. A player with no
  // InjuryGames but 4 plays out still gets the question.
  if (s.Players[p].InjuryGames == 0 && playsOut == 0 && s.StatLines[2][p].InjuryMark == 0) {
    w.services.Prompt->Tell(surname + " is not injured!", surname + " is not injured!");
    return;
  }
  const std::string question = "Clear injury for " + surname + "?";
  if (!AskYesNo(w, question, question, MsgIcon::Critical)) return;
  playsOut = 0;
  s.Players[p].InjuryGames = 0;
  s.StatLines[2][p].InjuryMark = 0;
  s.StatLines[3][p].InjuryMark = 0;
  Refresh(f);
  // In a network game the lineup is sent only when the cleared side is the host's or the client's,
  // and only after the change has been made and saved here.
  if (side == w.net.InternetHostSide || side == w.net.InternetClientSide) w.services.Peer->SendInternetLineup(w);
}

void ReleasePlayerCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  const int p = Selected(w);
  Side& s = w.sides[w.scratch.LoopSide];
  if (p == 0) {
    w.services.Prompt->Tell("You must highlight a player to release.", "Erase Player");
  } else if (AskYesNo(w, "Are you sure you want to release " + ShortNameOf(s, p) + "?", "Release " + ShortNameOf(s, p),
                      MsgIcon::Critical)) {
    w.scratch.PlayerIndex = p;
    // From here on the slot no longer counts as the team's own. The team number, lineup places,
    // usage range, special-teams marks and depth entries are all changed before SlotBlock is
    // called below, so the pool receives the cleaned record and not his old role.
    s.Players[p].PlayerTeam = kReleasedSlot;
    ClearAllLineupPlaces(s, p);
    PlayerUsageRecord& usage = s.PlayerUsage[p];
    usage.GameRangeMarker = 0;
    usage.FirstGame = 1;
    usage.LastGame = 99;
    ClearKickingAndReturnFlags(s.Players[p]);
    PlayerRatingsRecord& r = s.PlayerRatings[p];
    r.DepthQB = r.DepthRB = r.DepthWR = r.DepthTE = r.DepthRB2 = 0;
    r.DepthDT = r.DepthDE = r.DepthOLB = r.DepthILB = r.DepthCB = r.DepthS = 0;
    // The new agent takes the number after the present count: with 40 free agents he becomes
    // number 41, which is also the form's new total.
    const long agent = CountFreeAgents(w) + 1;
    f.FreeAgentCount = static_cast<int>(agent);
    WriteAgentBlock(w, agent, SlotBlock(s, p));
    w.program.CurrentFolder = w.program.ProgramFolder;
    // Marks the agents held in memory as not loaded, since the pool on disk now has one more
    // player than they do.
    w.windows.AgentsLoaded = "N";
    // He is out of the lineups: the lists drop him with the grid.
    f.DisplayRosterTab();
    f.DisplayLineupGrids();
  }
  f.ShowRosterCount();
  f.SaveShownTeam();
}

void DeletePlayerCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  const int p = Selected(w);
  Side& s = w.sides[w.scratch.LoopSide];
  if (p == 0) {
    w.services.Prompt->Tell("You must highlight a player to erase.", "Erase Player");
  } else {
    const std::string name = ShortNameOf(s, p);
    if (s.StatLines[2][p].Games != 0) {
      const std::string played = name + " has already played! Please confirm!";
      if (!AskYesNo(w, played, played, MsgIcon::Critical)) return;
      const std::string confirm = "Confirm deleting " + name + "?";
      if (!AskYesNo(w, confirm, confirm, MsgIcon::Critical)) return;
    }
    if (AskYesNo(w, "PLEASE CONFIRM! Are you sure you want to delete " + name + "?", "Erase " + name + "?",
                 MsgIcon::Critical)) {
      PlayerRecord& pr = s.Players[p];
      // Unlike a release, nothing is written to the free agent pool, so the player is gone once
      // the team is saved.
      pr.PlayerTeam = 0;
      const int team = w.scratch.TeamNumber;
      // TeamNumber indexes a league-wide table here, so a number outside 1..kMaxTeams skips the
      // write instead of reaching beyond the table.
      if (team >= 1 && team <= kMaxTeams) w.league.PlayerGameHighs[team][p].GameDataMarker = 0;
      pr.ShortName = "";
      pr.FullName = "";
      pr.OffPosition = "";
      pr.DefPosition = "";
      pr.StPosition = "";
      // His statistics, ratings and usage are cleared to zero bytes; his extra record, lineup
      // entries and special-teams marks stay (nothing uses a slot of no team).
      ZeroRecord(s.StatLines[1][p]);
      ZeroRecord(s.StatLines[2][p]);
      ZeroRecord(s.PlayerRatings[p]);
      ZeroRecord(s.PassingSplits[2][p]);
      ZeroRecord(s.RushReceiveSplits[2][p]);
      ZeroRecord(s.PlayerUsage[p]);
    }
  }
  f.ShowRosterCount();
  f.DisplayRosterTab();
  f.DisplayLineupGrids();
  f.SaveShownTeam();
}

void DraftPlayersCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  const int side = w.scratch.LoopSide;
  Side& s = w.sides[side];
  if (OwnPlayerCount(w, s) >= kPlayersPerTeam) {
    w.services.Prompt->Tell("This team is full or all 100 roster slots have been used during the season!", "100 players!");
    return;
  }
  // The wait pointer from here to every end of the command; each box and the draft window
  // show under the normal pointer.
  const HourglassHeld hourglass(f.Hourglass);
  // The game check comes before the draft-team question, so that a refused draft never
  // changes the team's kind.
  if (w.game.CallingContext == "GAME" || w.game.CallingContext == "GAMELINEUP") {
    f.Hourglass = false;
    w.services.Prompt->Tell("You can't draft during a game!", kInvalidChoice);
    return;
  }
  if (s.SideTeamHeader.TeamKind.Get() != "D") {
    f.Hourglass = false;
    // Answering No keeps the team's kind as it is, but the draft still goes ahead.
    if (AskYesNo(w, "WARNING! This is not a 'Draft' team! Would you like to make it a draft team?", "Not a draft team!",
                 MsgIcon::Critical))
      s.SideTeamHeader.TeamKind = "D";
    f.Hourglass = true;
  }
  const int team = w.scratch.TeamNumber;
  w.windows.DraftPickTeam = team;
  LoadDraftLog(w);
  // The draft window works with the same shared fields, so the team number is put aside here and
  // restored after it closes. The save comes before the window opens, so that changes made in
  // memory are in the files before the later reload replaces them.
  w.report.SavedTeamNo = team;
  SaveTeam(w);
  w.windows.SelectedPlayer = 0;
  w.windows.DraftFormReady = 0;
  f.Hourglass = false;
  w.services.Windows.Open(w, FormId::FBdraft);
  f.Hourglass = true;
  // The shown team is read back into side 1, and the global team number and the side's own number
  // must agree before the reload.
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = w.report.SavedTeamNo;
  w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
  ReloadShownTeam(w);
  f.Hourglass = false;
  Refresh(f);
}

void ReleaseAllPlayersCommand(RosterForm& f) {
  World& w = f.w;
  if (InGameContext(w)) {
    w.services.Prompt->Tell(kNotDuringGame, kInvalidChoice);
    return;
  }
  const char* title = "Release All Players?";
  if (!AskYesNo(w, "Release ALL players to become free agents?", title, MsgIcon::Critical)) return;
  if (!AskYesNo(w, "Please confirm releasing all players!", title, MsgIcon::Critical)) return;
  Side& s = w.sides[w.scratch.LoopSide];
  std::vector<int> released;
  {
    // Each player's seven records go after the last whole record of the pool, in block order.
    RecordFile agents(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // Skips empty slots and players already released; without this test an earlier release would
      // be added to the pool a second time.
      if (s.Players[p].PlayerTeam != w.scratch.TeamNumber) continue;
      s.Players[p].PlayerTeam = kReleasedSlot;
      ClearAllLineupPlaces(s, p);
      ClearKickingAndReturnFlags(s.Players[p]);
      released.push_back(p);
      const PlayerBlock block = SlotBlock(s, p);
      // The length is measured again for each player, so each block follows the one just written.
      // With 14 whole records in the file, this player takes 15 to 21 and the next starts at 22. A
      // partial record at the end is not counted and is overwritten.
      long record = static_cast<long>(agents.LengthBytes() / kRosterRecordLength) + 1;
      agents.Write(record++, block.Player);
      agents.Write(record++, block.Line1);
      agents.Write(record++, block.Line2);
      agents.Write(record++, block.PassingSplits);
      agents.Write(record++, block.RushReceiveSplits);
      agents.Write(record++, block.Extra);
      agents.Write(record, block.Ratings);
    }
  }
  {
    RecordFile usage(InLeagueFolder(w, kAgentUsageFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
    // Usage records are appended in the order the blocks were written, which keeps the two files
    // in step. The slot list is needed because PlayerTeam has already changed and can no longer
    // pick out these players.
    for (int p : released)
      usage.Write(static_cast<long>(usage.LengthBytes() / kRosterRecordLength) + 1, s.PlayerUsage[p]);
  }
  // The save must come before the load. Reading first would bring back the old roster from disk
  // while the same players are already in the pool.
  SaveTeam(w);
  LoadTeam(w);
  w.windows.AgentsLoaded = "N";
  Refresh(f);
}

// ---- player import ----------------------------------------------------------------------------

void ImportPlayersCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  if (f.OpenRosterSlots == 0) {
    w.services.Prompt->Tell("Roster Is Full!", "Roster Is Full!");
    return;
  }
  w.scratch.LoopSide = 1;
  SaveTeam(w);
  // A copy of the folder, taken because the importer may leave LeagueFolder pointing elsewhere. It
  // is put back before LoadLeague runs, so that the league read again is the one that was open.
  const std::string savedLeagueFolder = w.program.LeagueFolder;
  w.report.SavedTeamNo = w.scratch.TeamNumber;
  if (f.ShowImportPlayer) f.ShowImportPlayer(f.OpenRosterSlots);
  w.scratch.LoopSide = 1;
  w.program.LeagueFolder = savedLeagueFolder;
  LoadLeague(w);
  // Restored after the league load and before the team load, which depends on it.
  w.scratch.TeamNumber = w.report.SavedTeamNo;
  w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
  ReloadShownTeam(w);
  Refresh(f);
}

// Several players released, deleted or made active or inactive at once, from the players of the
// page shown; outside a game only.
void MoveMultiplePlayersCommand(RosterForm& f) {
  World& w = f.w;
  if (w.game.GameInProgress == "Y") {
    w.services.Prompt->Tell("This option is not available during a game", "Invalid Choice!");
    return;
  }
  // The window takes its players from this listing, so it must be set before the window opens.
  w.windows.RosterPage = f.PageListing();
  w.services.Windows.Open(w, FormId::FBMoveMultiplePlayers);
  f.DisplayTeam();
  // The selection is dropped because the slot it named may have been released, deleted or moved.
  w.windows.SelectedPlayer = 0;
  f.SaveShownTeam();
}

void ResetSalariesCommand(RosterForm& f) {
  World& w = f.w;
  if (w.league.LeagueRules.SalaryCap == 0) {
    w.services.Prompt->Tell("Salary cap not in use!", "Salary cap not in use");
    return;
  }
  if (!AskYesNo(w, "Reset all salaries?", "Reset ALL player salaries?", MsgIcon::Critical)) return;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // SetPlayerSalary takes no player argument; the slot is handed over through PlayerIndex. The
    // loop covers every slot, not just those of the shown team.
    w.scratch.PlayerIndex = p;
    SetPlayerSalary(w);
  }
  f.ShowRosterCount();
}

void ResetStatsCommand(RosterForm& f) {
  World& w = f.w;
  if (InGameContext(w)) {
    w.services.Prompt->Tell(kNotDuringGame, kInvalidChoice);
    return;
  }
  const char* question = "Reset all team and player stats?";
  if (!AskYesNo(w, question, question, MsgIcon::None)) return;
  const int team = w.scratch.TeamNumber;
  {
    WriteJournal journal(w.program.LeagueFolder);
    // The roster image, miscellaneous record and header are read from the files below, so memory
    // is saved first to include the latest changes. Only Line2 is blanked for each slot; Line1
    // keeps its figures. The block ends after the commit, so the journal is finished before
    // LoadTeam reads the result.
    SaveTeam(w);
    RosterImage roster = RosterImage::Load(w, team);
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      roster.Write(RosterRecordNumber(RosterLayout::Blocks800, p, BlockPart::Line2), StatLine{});
    roster.Save(w, team);
    TeamMiscRecord misc = ReadTeamMiscRecord(w, team);
    ClearTeamMiscReplay(misc);
    WriteTeamMiscRecord(w, team, misc);
    TeamRecord header = ReadTeamRecord(w, team);
    ClearTeamHeaderResults(header);
    WriteTeamRecord(w, team, header);
    journal.Commit();
  }
  LoadTeam(w);
}

// ---- the player editor: Create Player and Modify Player ------------------------------------

namespace {

// Creates and loads the editor once, then returns the same one to both Create Player and Modify
// Player. Whatever one showing leaves in its fields is still there at the next, so each command
// must set what it relies on.
ModifyPlayerForm& PlayerEditor(RosterForm& f) {
  if (!f.ModifyPlayer) {
    f.ModifyPlayer = std::make_shared<ModifyPlayerForm>(f.w);
    f.ModifyPlayer->Form_Load();
  }
  return *f.ModifyPlayer;
}

void ShowPlayerEditor(RosterForm& f, ModifyPlayerForm& editor) {
  editor.Form_Activate();
  if (f.ShowModifyPlayer) f.ShowModifyPlayer(editor);
  // The show hook is expected to return only when the user is done, after which the window counts
  // as hidden. With no hook set, the editor is activated and hidden again without being shown.
  editor.Visible = false;
}

}  // namespace

void CreatePlayerCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  if (OwnPlayerCount(w, w.sides[w.scratch.LoopSide]) >= kPlayersPerTeam) {
    w.services.Prompt->Tell("This team is full!", "100 players!");
    return;
  }
  w.game.CallingContext = "ADDPLAYER";
  ModifyPlayerForm& editor = PlayerEditor(f);
  // Must run before the editor is activated, since the editor may still hold the player from an
  // earlier Modify.
  editor.PrepareNewPlayer();
  ShowPlayerEditor(f, editor);
  f.SaveShownTeam();
}

void ModifyPlayerCommand(RosterForm& f) {
  World& w = f.w;
  if (!EditionAccepted(w)) return;
  w.game.CallingContext = "MODIFYPLAYER";
  const int p = Selected(w);
  if (p == 0) {
    w.services.Prompt->Tell("You must first select a player to modify", "Modify Player");
    f.SaveShownTeam();
    return;
  }
  w.scratch.PlayerIndex = p;
  w.scratch.StatLineMode = 1;
  if (w.league.LeagueRules.HideRealStats == 1) {
    w.services.Prompt->Tell(kNotWhenHidingStats, "");
    return;
  }
  ModifyPlayerForm& editor = PlayerEditor(f);
  // The line number and the option button are set together so that they agree on real life,
  // whatever the last showing left. Both come before LoadStats, which fills the boxes from the
  // line ModifyStatType.
  editor.ModifyStatType = 1;
  editor.Option1Value = true;
  editor.Caption = kModifyPlayerCaption;
  if (editor.ModifyPlayerLoaded != "Y") editor.LoadStats();
  ShowPlayerEditor(f, editor);
  // A saved name or position shows at once in the grid, the strip and the lineup lists.
  f.DisplayRosterTab();
  f.DisplayLineupGrids();
  f.SaveShownTeam();
}

void EditRosterCommand(RosterForm& f, const std::string& page) {
  World& w = f.w;
  // Only these two pages are refused here when real statistics are hidden; other page names go on
  // to the editor.
  if ((page == "GENERAL" || page == "RATINGS") && w.league.LeagueRules.HideRealStats == 1) {
    w.services.Prompt->Tell(kNotWhenHidingStats, "");
    return;
  }
  if (!f.EditRoster) f.EditRoster = std::make_shared<EditRosterForm>(f);
  EditRosterForm& editor = *f.EditRoster;
  // One editor serves every page, so the page has to be set before Form_Activate or the previous
  // one would still be in force.
  editor.EditRosterPage = page;
  editor.Form_Activate();
  if (f.ShowEditRoster) f.ShowEditRoster(editor);
  editor.Visible = false;
  f.SaveShownTeam();
}

}  // namespace tf
