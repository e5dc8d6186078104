/*
 * Writes a loaded team back to the league folder and brings injury countdowns and stored lineups
 * up to date on the way. SaveTeam notes the roster layout on disk, stamps the header with the
 * current format, writes the header and plan files, then the roster and the game highs.
 * UpdateInjuries changes the side itself, so each save with a league game in progress takes one
 * more game off an injury. Nicknames are written only outside a game.
 */
#include "game/loading/SaveTeam.h"

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/LineupUpkeep.h"
#include "support/Random.h"

namespace tf {
namespace {

bool InGame(const World& w) { return w.game.GameInProgress == "Y"; }
bool InLeagueGame(const World& w) { return InGame(w) && w.game.GameKind == "L"; }

void SaveAlternateReality(const World& w, const Side& side, int team) {
  const TeamRecord& h = side.SideTeamHeader;
  if (w.league.LeagueRules.AlternateReality != 1) return;
  // During a game the factors are saved only when the header shows exactly one game, as 1-0-0
  // does.
  if (w.game.GameInProgress != "N" && h.Wins + h.Losses + h.Ties != 1) return;
  AlternateFile file(w, RecordFile::Mode::ReadWrite);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (side.Players[slot].PlayerTeam == team) file.Write(team, slot, side.AlternateRealityFactors[slot]);
  }
}

// Keeps the old 16-colour numbers of the header apart and within the palette.
void CheckOldColourNumbers(TeamRecord& h) {
  // Both numbers are first brought into range, so the comparison below also catches a repair that
  // made them equal: background 20 becomes 15 and clashes with foreground 15.
  if (h.LegacyBackColorNumber == 0 || h.LegacyBackColorNumber > 15) h.LegacyBackColorNumber = 15;
  if (h.LegacyForeColorNumber > 15) h.LegacyForeColorNumber = 0;
  if (h.LegacyForeColorNumber == h.LegacyBackColorNumber) {
    h.LegacyBackColorNumber = 15;
    h.LegacyForeColorNumber = 0;
  }
}

void SaveTeamFiles(World& w, const Side& side, int team) {
  WriteTeamRecord(w, team, side.SideTeamHeader);
  WriteOffenseScouting(w, team, w.league.OffenseScouting[team]);
  WriteDefenseScouting(w, team, w.league.DefenseScouting[team]);
  WriteCoachRecord(w, team, w.league.CoachRecords[team]);
  GamePlanRecord& plan = w.league.GamePlans[team];
  plan.TeamNumberStamp = team;
  WriteGamePlan(w, team, plan);
  WriteTeamMiscRecord(w, team, w.league.TeamMisc[team]);
}

constexpr const char* kReportLetters[] = {"p", "q", "d", "o"};

// Injury status, countdown and report letters of a slot for the save.
void UpdateInjuries(World& w, Side& side, int slot) {
  PlayerRecord& player = side.Players[slot];
  PlayerRatingsRecord& ratings = side.PlayerRatings[slot];
  StatLine& game = side.StatLines[3][slot];
  // Counted down before the zero test below, so an injury going from 1 to 0 also loses its letter
  // and marks in this save.
  if (InLeagueGame(w) && player.InjuryGames > 0) {
    --player.InjuryGames;
    if (player.InjuryGames == 0) player.InjuryStatus = 0;
  }
  if (player.InjuryGames == 0) {
    // Blank already (also when never written: zero bytes) stays as it is, byte for byte.
    if (!game.GameInjuryKind.IsBlank()) game.GameInjuryKind = "";
    if (!ratings.InjuryReportLetter.IsBlank()) ratings.InjuryReportLetter = "";
    game.InjuryMark = 0;
  }
  if (InLeagueGame(w)) game.InjuryMark = player.InjuryGames.Get();
  if (InGame(w) && player.InjuryGames == 1 && ratings.InjuryReportLetter.IsBlank()) {
    // RandomUpTo gives 1 to 4 and the array starts at 0, hence the subtraction.
    const char* letter = kReportLetters[RandomUpTo(*w.program.Random, 4) - 1];
    ratings.InjuryReportLetter = letter;
    game.GameInjuryKind = letter;
    game.InjuryMark = 1;
  }
  if (w.game.SituationSaveActive == "Y" && player.InjuryGames == 1) ratings.InjuryReportLetter = "o";
}

// The side's lineup tables and special-teams jobs back into the slot's records; a slot
// without any position is freed.
void StoreLineups(World& w, int slot) {
  StorePlayerLineupsInRecords(w, w.scratch.LoopSide, slot);
  PlayerRecord& player = w.sides[w.scratch.LoopSide].Players[slot];
  if (player.OffPosition.IsBlank() && player.DefPosition.IsBlank() && player.StPosition.IsBlank()) {
    player.PlayerTeam = 0;
  }
}

void SaveRoster(World& w, Side& side, int team, RosterLayout layoutOnDisk) {
  // Loaded by the old layout, since the header's marker already names the new one.
  RosterImage image = RosterImage::LoadForSave(w, team, layoutOnDisk);
  const bool storeLineups = w.game.SituationSaveActive != "Y" && w.game.BatchResetMode != 1 && !InGame(w);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    PlayerRecord& player = side.Players[slot];
    if (player.InjuryStatus != 99) player.InjuryStatus = 0;
    // During a game an empty slot keeps the block that the image was loaded with.
    if (InGame(w) && player.PlayerTeam == 0) continue;
    UpdateInjuries(w, side, slot);
    // StoreLineups may set PlayerTeam to 0, so it has to run before the block is written.
    if (storeLineups) StoreLineups(w, slot);
    WritePlayerBlock(image, slot, side);
  }
  image.Save(w, team);
}

void SaveNicknames(const World& w, const Side& side, int team) {
  NicknameFile file(w, RecordFile::Mode::ReadWrite);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (side.Players[slot].PlayerTeam == team) file.Write(team, slot, NicknameRecordFor(side.PlayerNicknames[slot]));
  }
}

}  // namespace

void SaveTeam(World& w) {
  const int team = w.scratch.TeamNumber;
  if (team == 0) return;
  CheckTeamNumber(team);
  Side& side = w.sides[w.scratch.LoopSide];
  TeamRecord& h = side.SideTeamHeader;
  TeamMiscRecord& m = w.league.TeamMisc[team];

  // Has to be taken before the marker is overwritten two lines down; otherwise an old file would
  // be read in the current layout.
  const RosterLayout layoutOnDisk = RosterLayoutOf(h.RosterFormatMarker);
  m.TeamFileFormatMarker = 2000;
  h.RosterFormatMarker = kCurrentRosterFormat;
  m.SeasonYearCopy = h.SeasonYear.Get();

  SaveAlternateReality(w, side, team);
  CheckOldColourNumbers(h);
  SaveTeamFiles(w, side, team);
  SaveRoster(w, side, team, layoutOnDisk);
  WriteTeamGameHighs(w, team);
  if (InGame(w)) return;
  SaveNicknames(w, side, team);
}

}  // namespace tf
