/*
 * Creates, moves, copies in and deletes teams by loading a slot into a game side, changing it
 * there and in the league tables, and saving the result under the wanted slot. A command started
 * from a window passes the refusal test, runs inside a write journal and ends with the league
 * opened again from disk. The side and team number held in w.scratch steer LoadTeam and SaveTeam,
 * so each command sets them before it loads or saves. The move and the folder copy carry the
 * stored records through the transfer slot, which has to be filled before it is written out at the
 * new slot.
 */
#include "teamadmin/TeamSlots.h"

#include <cstddef>
#include <memory>

#include "data/Folders.h"
#include "data/LeagueRecovery.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/FormControls.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"
#include "support/ScopedValue.h"
#include "teamadmin/SlotReferences.h"

namespace tf {
namespace {

// Slots end at 192, so 255 in a player's one-byte team field cannot be taken for a real team.
constexpr int kReleasedToPool = 255;
constexpr int kIdentityFixed = 22;

// The league's tables that loading a team fills under its slot number.
struct SlotTables {
  // The braces blank every table, so a SlotTables made without Of is itself the empty slot that
  // CreateNewTeam puts in place.
  TeamMiscRecord Misc{};
  GamePlanRecord Plan{};
  CoachRecord Coach{};
  OffenseScoutingRecord Offense{};
  DefenseScoutingRecord Defense{};
  Arr<PlayerLastGameRecord, 1, kPlayersPerTeam> Highs{};

  // The result is a copy, so a later load into the same slot does not change it.
  static std::unique_ptr<SlotTables> Of(const World& w, int slot) {
    auto t = std::make_unique<SlotTables>();
    const League& l = w.league;
    t->Misc = l.TeamMisc[slot];
    t->Plan = l.GamePlans[slot];
    t->Coach = l.CoachRecords[slot];
    t->Offense = l.OffenseScouting[slot];
    t->Defense = l.DefenseScouting[slot];
    t->Highs = l.PlayerGameHighs[slot];
    return t;
  }
  // Changes the tables in memory only; the files follow when a save or a record write comes after.
  void PutBack(World& w, int slot) const {
    League& l = w.league;
    l.TeamMisc[slot] = Misc;
    l.GamePlans[slot] = Plan;
    l.CoachRecords[slot] = Coach;
    l.OffenseScouting[slot] = Offense;
    l.DefenseScouting[slot] = Defense;
    l.PlayerGameHighs[slot] = Highs;
  }
};

// The transfer slot's five records written as the records of `slot`, the plan stamped with it.
void WriteTransferRecords(World& w, int slot) {
  League& l = w.league;
  WriteOffenseScouting(w, slot, l.OffenseScouting[kTransferSlot]);
  WriteDefenseScouting(w, slot, l.DefenseScouting[kTransferSlot]);
  WriteCoachRecord(w, slot, l.CoachRecords[kTransferSlot]);
  // A reference, so the stamp also stays on the plan in the transfer slot.
  GamePlanRecord& plan = l.GamePlans[kTransferSlot];
  plan.TeamNumberStamp = slot;
  WriteGamePlan(w, slot, plan);
  WriteTeamMiscRecord(w, slot, l.TeamMisc[kTransferSlot]);
}

void SelectSide(World& w, int side, int team) {
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = team;
  w.sides[side].SideTeamNumber = team;
}

}  // namespace

// The game test comes first and wins when both reasons hold. With no league folder set there is no
// place to look for a journal, so that test is passed over.
std::string TeamChangeRefusal(const World& w) {
  if (w.game.GameInProgress == "Y") return kTeamChangeDuringGame;
  if (!w.program.LeagueFolder.empty() && FileExists(InLeagueFolder(w, kJournalFileName)))
    return kTeamChangeWithUnfinishedGame;
  return {};
}

bool RefuseTeamChange(World& w) {
  const std::string refusal = TeamChangeRefusal(w);
  if (refusal.empty()) return false;
  // The title is chosen by comparing the text of the refusal, so a further reason added to
  // TeamChangeRefusal would appear under the unfinished-game title unless it is told apart here.
  const std::string title =
      refusal == kTeamChangeDuringGame ? kTeamChangeDuringGameTitle : std::string(kUnfinishedGameTitle);
  w.services.Prompt->Tell(refusal, title, MsgIcon::Critical);
  return true;
}

void ChangeLeagueTeams(World& w, const std::function<void()>& change) {
  // Taken outside the try block and before any write, so the handler can still reach the tables as
  // they stood.
  const TeamSlotTablesKept kept(w);
  try {
    // Declared inside the try block: an exception destroys the journal before the handler runs, so
    // the LoadLeague there no longer works under it. A throw from `change` also skips Commit.
    WriteJournal journal(w.program.LeagueFolder);
    change();
    journal.Commit();
  } catch (...) {
    // The files are as they were; the tables in memory follow them again.
    w.scratch.TeamMoveInProgress = 0;
    // Comes before the reload, so the old tables are in memory even when LoadLeague itself fails.
    kept.PutBack(w);
    try {
      LoadLeague(w);
    } catch (...) {
      // The league's own failure to open is not the one to tell.
    }
    // The inner handler has ended here, so this passes on the exception that stopped the change,
    // not one from the reload.
    throw;
  }
  LoadLeague(w);
}

bool TryChangeLeagueTeams(World& w, const std::function<void()>& change) {
  if (RefuseTeamChange(w)) return false;
  try {
    // Exceptions derived from std::exception become a message; any other type goes on to the
    // caller.
    ChangeLeagueTeams(w, change);
  } catch (const std::exception& e) {
    w.services.Prompt->Tell(std::string("The league was left as it was: ") + e.what(), kTeamsNotChangedTitle,
                            MsgIcon::Critical);
    return false;
  }
  return true;
}

int CountTeams(const World& w) {
  int count = 0;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (IsUsedSlot(w, t)) ++count;
  return count;
}

int LowestFreeSlotOfDivision(const World& w, int division) {
  // Scanning upward makes the first match the lowest slot. A division number that no slot has also
  // ends in 0.
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (DivisionOfSlot(slot) == division && !IsUsedSlot(w, slot)) return slot;
  return 0;
}

void CreateNewTeam(World& w, int slot, const std::string& name) {
  CheckTeamNumber(slot);
  SelectSide(w, 1, slot);
  Side& side = w.sides[1];
  {
    // Replacing the whole Side drops what an earlier team left in it, and with that the number
    // SelectSide stored, which is why the number is given again before the move.
    auto fresh = std::make_unique<Side>();
    fresh->SideTeamNumber = slot;
    side = std::move(*fresh);
  }
  w.league.CityNames[slot] = Left(name, 15);
  TeamRecord& h = side.SideTeamHeader;
  h.City = name;
  h.Nickname = name;
  h.CoachName = "";
  h.RosterFormatMarker = 2004;
  h.LegacyForeColorNumber = 15;
  h.LegacyBackColorNumber = 0;
  h.SeasonYear = kEditionYear;

  League& l = w.league;
  const auto blank = std::make_unique<SlotTables>();
  // Has to come before the settings below, which it would otherwise blank again.
  blank->PutBack(w, slot);
  TeamMiscRecord& m = l.TeamMisc[slot];
  m.LogoFile = "BLANK.JPG";
  m.ThirdColor = kBlack;
  m.HomeForeColor = kBlack;
  m.HomeBackColor = kWhite;
  m.RoadForeColor = kBlack;
  m.RoadBackColor = kWhite;
  m.IdentityFixMarker = kIdentityFixed;
  l.GamePlans[slot].TeamFontName = "Arial";
  for (int p = 1; p <= kPlayersPerTeam; ++p) side.Players[p].PlayerTeam = 0;

  SaveTeam(w);
  SaveCityNames(w);
  w.scratch.SkipNextSetNews = 0;
}

// Five of the six tables in SlotTables pass this way. The players' game highs do not, so MoveTeam
// and CopyTeamFromFolder each carry them over separately.
void ReadTransferRecords(World& w, int slot) {
  League& l = w.league;
  ReadOffenseScouting(w, slot, l.OffenseScouting[kTransferSlot]);
  ReadDefenseScouting(w, slot, l.DefenseScouting[kTransferSlot]);
  l.CoachRecords[kTransferSlot] = ReadCoachRecord(w, slot);
  l.GamePlans[kTransferSlot] = ReadGamePlan(w, slot);
  l.TeamMisc[kTransferSlot] = ReadTeamMiscRecord(w, slot);
}

void MoveTeam(World& w, int from, int to) {
  CheckTeamNumber(from);
  CheckTeamNumber(to);
  LoadSchedule(w);
  SelectSide(w, 1, from);
  const std::string oldCity = RTrim(w.league.CityNames[from]);
  {
    const ScopedValue moving(w.scratch.TeamMoveInProgress, 1);
    LoadTeam(w);
  }
  // The team was loaded from the old slot; from here on SaveTeam is pointed at the new one.
  w.scratch.TeamNumber = to;
  Side& side = w.sides[1];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    U8& team = side.Players[p].PlayerTeam;
    // Moving slot 12 to 40 turns a player's 12 into 40, and a 0 or any other number into 255.
    team = team == from ? to : kReleasedToPool;
  }
  // The players' game highs go with them to the new slot's records.
  w.league.PlayerGameHighs[to] = w.league.PlayerGameHighs[from];
  {
    // Saved with the lineups its players' records hold: a save that rebuilt them from the side
    // would empty the slots that hold no player of the team, which carry the free-agent mark.
    const ScopedValue stored(w.game.BatchResetMode, 1);
    SaveTeam(w);
  }
  // A moved team keeps the abbreviation and colours it has: the one-time franchise fix
  // never runs on it at its new place.
  w.league.TeamMisc[kTransferSlot].IdentityFixMarker = kIdentityFixed;
  // Runs after the marker is set, or the file would miss it, and after SaveTeam, so the stored
  // records stand last wherever both write.
  WriteTransferRecords(w, to);
  w.scratch.TeamNumber = from;

  w.league.CityNames[to] = oldCity;
  w.league.CityNames[from] = "";
  SaveCityNames(w);

  League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    // Each side of the game is tested by itself: moving 12 to 40 turns 12 at 7 into 40 at 7, and
    // the opponent keeps its number.
    if (game.VisitorTeam == from) game.VisitorTeam = to;
    if (game.HomeTeam == from) game.HomeTeam = to;
  }
  SaveSchedule(w);
  RenumberTeamSlot(w, from, to);
}

std::vector<std::string> CityNamesOfFolder(const std::string& folder) {
  std::vector<std::string> names(kMaxTeams + 1);
  const RecordFile file(ResolveIn(WithTrailingSep(folder), kCityFile.Name), kCityFile.RecordLength,
                        RecordFile::Mode::Read);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    Text<15> city;
    file.ReadBytes(slot, &city, sizeof city);
    names[static_cast<std::size_t>(slot)] = city.GetRightTrimmed();
    // A city of blanks only becomes an empty string, so a caller can find an open slot with
    // empty().
    if (Trim(names[static_cast<std::size_t>(slot)]).empty()) names[static_cast<std::size_t>(slot)].clear();
  }
  return names;
}

void CopyTeamFromFolder(World& w, const std::string& sourceFolder, int sourceSlot, int targetSlot,
                        const std::string& cityName) {
  CheckTeamNumber(sourceSlot);
  CheckTeamNumber(targetSlot);
  const std::string activeFolder = w.program.LeagueFolder;
  // Loading the team fills the league's tables under the source slot and may repair the
  // source league's files; the active league's tables of that slot are kept aside, and what
  // the load would write stays in a journal that is never committed.
  const auto activeNames = std::make_unique<Arr<std::string, 1, kTransferSlot>>(w.league.CityNames);
  const auto activeTables = SlotTables::Of(w, sourceSlot);
  std::string city;
  std::unique_ptr<SlotTables> sourceTables;
  {
    // Declared before the journal and so destroyed after it, on a normal end and on an exception
    // alike. LeagueFolder names the active league again before anything below is saved.
    struct Restore {
      World& w;
      const std::string& folder;
      ~Restore() { w.program.LeagueFolder = folder; }
    } restore{w, activeFolder};
    WriteJournal sourceOnlyRead(sourceFolder);
    w.program.LeagueFolder = WithTrailingSep(sourceFolder);
    SelectSide(w, 2, sourceSlot);
    LoadTeam(w);
    city = cityName.empty() ? Trim(w.sides[2].SideTeamHeader.City.Get()) : cityName;
    // Kept for the game highs, which the transfer slot does not carry and which putting the active
    // tables back would overwrite.
    sourceTables = SlotTables::Of(w, sourceSlot);
    ReadTransferRecords(w, sourceSlot);
    sourceOnlyRead.Rollback();
  }
  w.league.CityNames = *activeNames;
  // The transfer slot is not among the tables put back, so the source records just read into it
  // are still there for WriteTransferRecords.
  activeTables->PutBack(w, sourceSlot);

  w.scratch.TeamNumber = targetSlot;
  Side& side = w.sides[2];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    U8& team = side.Players[p].PlayerTeam;
    // Copying slot 7 into 30 turns a player's 7 into 30 and everything else, 255 included, into 0.
    team = team == sourceSlot ? targetSlot : 0;
  }
  side.SideTeamNumber = targetSlot;
  // Has to follow the PutBack above, since both leagues may use the same number: copying slot 5
  // into slot 5 in the other order would lose the highs.
  w.league.PlayerGameHighs[targetSlot] = sourceTables->Highs;
  SaveTeam(w);
  WriteTransferRecords(w, targetSlot);
  w.league.CityNames[targetSlot] = city;
  SaveCityNames(w);
  w.scratch.LoopSide = 1;
}

void DeleteTeam(World& w, int slot, bool clearGameTeams) {
  CheckTeamNumber(slot);
  SelectSide(w, 1, slot);
  LoadTeam(w);
  // Every record is released, whichever team it named before.
  for (int p = 1; p <= kPlayersPerTeam; ++p) w.sides[1].Players[p].PlayerTeam = 0;
  SaveTeam(w);
  w.league.CityNames[slot] = "";
  TeamRecord& copy = w.league.TeamHeaders[slot];
  copy.City = "";
  copy.Nickname = "";
  copy.Abbreviation = "";
  copy.CoachName = "";
  SaveCityNames(w);

  w.scratch.StatLineMode = 2;
  LoadSchedule(w);
  League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    if (game.VisitorTeam != slot && game.HomeTeam != slot) continue;
    game.Status = "D";
    if (clearGameTeams) {
      // The opponent's number goes too: deleting slot 7 leaves the game 7 at 12 as 0 at 0.
      game.VisitorTeam = 0;
      game.HomeTeam = 0;
    }
  }
  SaveSchedule(w);
  w.scratch.TeamNumber = 0;
}

}  // namespace tf
