/*
 * Gathers the league's players from the team roster files and the free agent file into one
 * in-memory table, and gives access to the database window's remembered choices. Each team player
 * is read into side 4 and copied from there into his entry; free agents come as finished blocks.
 * The layout check loads teams into side 1, so what these sides held before is lost. A table
 * already loaded is kept, and only the requested report and the flags are handled.
 */
#include "history/DatabaseTables.h"

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaguetools/TeamLoop.h"
#include "model/MousePointer.h"
#include "support/Numbers.h"

namespace tf {

// These return references into the setup record, so callers can assign through them; a change
// lasts only once SaveSetup has run.
U8& DatabaseStatLine(SetupRecord& s) { return s.DatabaseChoices[15]; }
U8& DatabaseTeamChoice(SetupRecord& s) { return s.DatabaseChoices[16]; }
U8& DatabaseReport(SetupRecord& s) { return s.DatabaseChoices[17]; }
U8& DatabasePosition(SetupRecord& s) { return s.DatabaseChoices[18]; }
U8& DatabaseFreeAgents(SetupRecord& s) { return s.DatabaseChoices[19]; }
U8& DatabaseShowPositions(SetupRecord& s) { return s.DatabaseChoices[20]; }
U8& DatabaseShowAge(SetupRecord& s) { return s.DatabaseChoices[21]; }
U8& DatabasePrintMax(SetupRecord& s) { return s.DatabaseChoice44; }
U8& DatabaseShowValue(SetupRecord& s) { return s.DatabaseChoice84; }
U8& ShowFumbles(SetupRecord& s) { return s.LeaderReportOptions[10]; }

namespace {

// A slot is in use when its city name is not blank.
bool Occupied(const World& w, int slot) { return !RTrim(w.league.CityNames[slot]).empty(); }

// Whether a team in use among slots 1, 9, 17, ... 185 is in an older layout.
bool SampledTeamInOldLayout(World& w) {
  // A sample of 24 slots, ending at the first older layout found.
  for (int slot = 1; slot <= 185; slot += 8) {
    if (!Occupied(w, slot)) continue;
    // LoadTeam takes its side and team from these fields, so they must be set before the call.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = slot;
    w.sides[1].SideTeamNumber = slot;
    LoadTeam(w);
    if (w.sides[1].SideTeamHeader.RosterFormatMarker != kCurrentRosterFormat) return true;
  }
  return false;
}

// A free agent's team text: " * ", or his former team followed by "*" when that is not "FA".
std::string FreeAgentText(const PlayerExtraRecord& extra) {
  const std::string former = Trim(extra.OriginalTeam.Raw());
  return former == "FA" ? " * " : former + "*";
}

bool IsLineman(const std::string& position) {
  for (const char* code : {"G", "T", "C", "C-G", "C-T", "OL", "G-T"})
    if (position == code) return true;
  return false;
}

}  // namespace

void LoadDataForDatabaseReports(World& w, DatabaseTables& tables) {
  w.scratch.SkipNextSetNews = 1;
  // The main window's hourglass while the league is read; normal again at the end.
  const HourglassHeld hourglass(w.program.MainWindowHourglass);
  WindowFlags& f = w.windows;
  if (f.DatabaseStartCategory > 0) {
    DatabaseReport(w.program.BBsetup) = f.DatabaseStartCategory;
    SaveSetup(w);
  }
  if (f.DatabaseLoaded != 1) {
    // The one-time re-saves: every team in the current layout.
    bool resave = SampledTeamInOldLayout(w);
    // The marker is saved in the league's rules, so this re-save happens once per league.
    if (w.league.LeagueRules.DatabaseResaveMarker != 99) {
      w.league.LeagueRules.DatabaseResaveMarker = 99;
      SaveRules(w);
      resave = true;
    }
    // The callback does nothing: loading and saving each team is the whole purpose.
    if (resave) ForEachTeamInUse(w, LineupSave::FromSide, [](Side&) {});
    tables.Players.clear();
    for (int t = 1; t <= kMaxTeams; ++t) {
      if (!Occupied(w, t)) continue;
      const TeamRecord header = ReadTeamRecord(w, t);
      const RosterImage image = RosterImage::Load(w, t);
      const RosterLayout layout = RosterLayoutOf(header.RosterFormatMarker);
      for (int p = 1; p <= kPlayersPerTeam; ++p) {
        PlayerRecord player{};
        image.Read(RosterRecordNumber(layout, p, BlockPart::Player), player);
        // A roster place whose record names another team holds no player of this one.
        if (player.PlayerTeam != t) continue;
        Side& side = w.sides[4];
        // Cleared first, so nothing of the previous player can remain in his block.
        SetSlotBlock(side, p, PlayerBlock{});
        ReadPlayerBlock(image, layout, p, side);
        DatabaseEntry entry{SlotBlock(side, p), Trim(header.Abbreviation.Raw()), t};
        if (tables.LeaguePlayerCount() >= kMaxDatabaseTeamPlayers) tables.Players.back() = std::move(entry);
        else tables.Players.push_back(std::move(entry));
      }
    }
    const long agents = CountFreeAgents(w);
    for (long a = 1; a <= agents; ++a) {
      PlayerBlock block = ReadAgentBlock(w, a);
      if (block.Player.PlayerTeam != 255) continue;
      if (IsLineman(block.Player.OffPosition.Get())) {
        // Raises a lineman's rating to at least 3 in the table's copy: 1 becomes 3, 5 stays.
        if (block.Extra.RunBlock < 3) block.Extra.RunBlock = 3;
        if (block.Extra.PassBlock < 3) block.Extra.PassBlock = 3;
      }
      const std::string text = FreeAgentText(block.Extra);
      tables.Players.push_back({block, text, kFreeAgentTeamSlot});
    }
    ReturnToProgramFolder(w);
    LoadLeague(w);
  }
  // Set after the fill, so a load broken off by an exception is not taken for a full table.
  f.DatabaseLoaded = 1;
  f.DatabaseStartCategory = 0;
  tables.DatabaseDisplayLock = 0;
}

}  // namespace tf
