/*
 * Applies one change at a time across the league by handing a callback to ForEachTeamInUse, which
 * presents the teams one by one as a Side, with the team's number in w.scratch.TeamNumber. Two
 * helpers narrow that to slots: one visits every slot, the other just those whose player belongs
 * to the current team. The callbacks share the scratch fields with the game routines they call, so
 * PlayerIndex must be set before a per-player routine runs. Salaries need a second pass, because
 * free agents are kept in a file of their own.
 */
#include "data/Folders.h"
#include "teamadmin/RosterTools.h"

#include "data/PictureChoice.h"
#include "data/PlayerFiles.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefaultGamePlan.h"
#include "game/coach/PlayerCoachSettings.h"
#include "game/rosters/Lineups.h"
#include "leaguetools/TeamLoop.h"
#include "reference/Salary.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Stored in InjuryStatus, where 0 means active, so setting either code replaces whatever the field
// held before.
constexpr int kInactive = 99;
constexpr std::size_t kPhotoNameLength = 30;

bool OwnedBy(const Side& side, int slot, int team) { return side.Players[slot].PlayerTeam == team; }

// Runs `each` on every player slot of every team in use.
template <typename Each>
void ForEverySlot(World& w, LineupSave save, Each each) {
  ForEachTeamInUse(w, save, [&](Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) each(side, slot);
  });
}

// The same for the players the team owns.
template <typename Each>
void ForEveryPlayer(World& w, LineupSave save, Each each) {
  // Slots whose PlayerTeam differs from the current team are skipped and keep their values.
  ForEachTeamInUse(w, save, [&](Side& side) {
    const int team = w.scratch.TeamNumber;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (OwnedBy(side, slot, team)) each(side, slot);
  });
}

// The lineup tools load their teams outside any game.
void OutsideGame(World& w) {
  w.game.GameInProgress = "N";
  w.game.GameKind.clear();
}

}  // namespace

void RESETACTIVE(World& w) {
  ForEverySlot(w, LineupSave::Stored, [](Side& side, int slot) { side.Players[slot].InjuryStatus = 0; });
}

void SetAllRostersActivePlayers(World& w) {
  // The order matters: the whole roster is marked inactive first, and SetGameDayActives then makes
  // its choice from there. Marking after the choice would wipe it out.
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side& side) {
    const int team = w.scratch.TeamNumber;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (OwnedBy(side, slot, team)) side.Players[slot].InjuryStatus = kInactive;
    SetGameDayActives(w);
  });
}

void ClearGameDayStatus(World& w) {
  ForEveryPlayer(w, LineupSave::FromSide, [](Side& side, int slot) {
    for (U8& status : side.PlayerRatings[slot].GameDayList) status = 0;
  });
}

void ResetUsage(World& w) {
  ForEveryPlayer(w, LineupSave::Stored, [&w](Side&, int slot) {
    // The two calls below take no slot argument; PlayerIndex tells them which player to work on.
    w.scratch.PlayerIndex = slot;
    SetRushUsageFromStats(w);
    SetPlayerCoachSettings(w);
  });
}

void EraseDepthCharts(World& w) { ForEachTeamInUse(w, LineupSave::Stored, [&w](Side&) { ClearDepthCharts(w); }); }

void ResetDepthCharts(World& w) {
  ForEachTeamInUse(w, LineupSave::Stored, [&w](Side&) { BuildDefaultDepthCharts(w); });
}

void ResetAllTeamLineups(World& w) {
  OutsideGame(w);
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side&) { EraseSideLineups(w); });
}

void ResetAutofill(World& w) {
  OutsideGame(w);
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side&) {
    // The side's lineups are loaded before the autofill works on them.
    LoadSideLineups(w);
    AutofillAllLineups(w);
  });
}

void ClearGamesAvailable(World& w) {
  ForEverySlot(w, LineupSave::FromSide, [](Side& side, int slot) {
    side.PlayerUsage[slot].FirstGame = 0;
    side.PlayerUsage[slot].LastGame = 0;
  });
}

void RESETCOACHES(World& w) {
  ForEachTeamInUse(w, LineupSave::Stored, [&w](Side&) {
    ProgramDefaultOffense(w);
    ProgramDefaultDefense(w);
  });
}

void ResetSalary(World& w) {
  ForEverySlot(w, LineupSave::Stored, [&w](Side&, int slot) {
    w.scratch.PlayerIndex = slot;
    SetPlayerSalary(w);
  });
  // The free agents: each one's salary figured in slot 1 of side 1, only his master record
  // written back. His ratings and usage records go into the slot with the rest of him: the
  // salary weighs his durability and his kick-coverage level, never those of the player the
  // team pass left in the slot.
  const long agents = CountFreeAgents(w);
  // With no free agents the pool file is not opened at all.
  if (agents == 0) return;
  RecordFile pool(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  const int savedIndex = w.scratch.PlayerIndex;
  Side& side = w.sides[1];
  w.scratch.LoopSide = 1;
  for (long k = 1; k <= agents; ++k) {
    const PlayerBlock agent = ReadAgentBlock(w, k);
    side.Players[1] = agent.Player;
    side.StatLines[1][1] = agent.Line1;
    side.PlayerExtras[1] = agent.Extra;
    side.PlayerRatings[1] = agent.Ratings;
    side.PlayerUsage[1] = agent.Usage;
    w.scratch.PlayerIndex = 1;
    SetPlayerSalary(w);
    // The master record starts from the agent as read, not from the slot, so Salary is the one
    // field that can differ when it is written back.
    PlayerRecord master = agent.Player;
    master.Salary = side.Players[1].Salary.Get();
    pool.Write(AgentRecordNumber(k, BlockPart::Player), master);
  }
  w.scratch.PlayerIndex = savedIndex;
}

void AssignGenericLogos(World& w) {
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side&) {
    // The mode is on just for this call and goes back to 0 for each team, so later calls of
    // ChooseFieldPicture do not run in it.
    w.scratch.LogoRepairMode = 1;
    ChooseFieldPicture(w);
    w.scratch.LogoRepairMode = 0;
  });
}

void ApplyTeamSetup(World& w, const TeamSetupChoices& choices) {
  ForEachTeamInUse(w, LineupSave::FromSide, [&](Side& side) {
    const int team = w.scratch.TeamNumber;
    if (choices.ClearPreviousTeams) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        side.PlayerExtras[slot].OriginalTeam = "";
        side.PlayerExtras[slot].OriginalTeamMarker = 0;
      }
    }
    TeamRecord& h = side.SideTeamHeader;
    // The kind is set before the caliber is tested, so the test sees the new kind: a "C" team
    // changed to "P" with Caliber 1 gets that caliber in the same run, while a "P" team changed to
    // "D" does not.
    if (!choices.TeamKind.empty()) h.TeamKind = choices.TeamKind;
    if (choices.Caliber >= 0 && h.TeamKind.Get() == "P") w.league.TeamMisc[team].LeagueCaliber = choices.Caliber;
    if (choices.SeasonYear >= 1900) h.SeasonYear = choices.SeasonYear;
    if (choices.GeneralManager >= 0) w.league.GamePlans[team].ComputerGmFlag = choices.GeneralManager;
  });
}

std::string DefaultPhotoName(const std::string& lastCommaFirst, PhotoNameOrder order, const std::string& extension) {
  const std::size_t comma = lastCommaFirst.find(',');
  const std::string last = Trim(lastCommaFirst.substr(0, comma));
  // Without a comma the first name is empty; npos + 1 would wrap to 0 and repeat the whole text.
  // "Smith, John" in LastFirst order with ".jpg" gives "Smith_John.jpg".
  const std::string first = comma == std::string::npos ? std::string() : Trim(lastCommaFirst.substr(comma + 1));
  std::string name;
  switch (order) {
    case PhotoNameOrder::LastFirst: name = last + "_" + first; break;
    case PhotoNameOrder::FirstLast: name = first + "_" + last; break;
    case PhotoNameOrder::CommaLastFirst: name = last + "," + first; break;
    case PhotoNameOrder::CommaFirstLast: name = first + "," + last; break;
  }
  // The limit counts the extension too: a 26-character name plus ".jpg" just fits.
  return (name + extension).substr(0, kPhotoNameLength);
}

void ResetPhotoNames(World& w, PhotoNameOrder order, const std::string& extension) {
  ForEverySlot(w, LineupSave::Stored, [&](Side& side, int slot) {
    side.PlayerExtras[slot].PhotoFile = DefaultPhotoName(side.Players[slot].FullName.Get(), order, extension);
  });
}

}  // namespace tf
