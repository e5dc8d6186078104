#include "exchange/ImportGames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Playoffs.h"
#include "data/Schedule.h"
#include "exchange/ExportGames.h"
#include "exchange/GameFile.h"
#include "exchange/GamePosting.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "model/Services.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ScopedValue.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr const char* kInjuryHistoryFile = "FBInjuryHistory.txt";
constexpr long kNoScheduleGameAbove = 10000;
constexpr const char* kLineBreak = "\r";

using MiscTable = decltype(League::TeamMisc);

bool IsReceivedFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string CityOfSlot(const World& w, int team) {
  return team >= 1 && team <= kMaxTeams ? w.league.CityNames[team] : std::string();
}

// Both sides emptied for the next file: players, their lines and split records, team records.
void EmptyGameSides(World& w) {
  for (int side = 1; side <= 2; ++side) {
    auto fresh = std::make_unique<Side>();
    w.sides[side] = std::move(*fresh);
  }
}

// A note of the received file as a line of the injury history: the file's text is kept, save
// a quote or a control character, which would end the quoted item or the line early.
std::string HistoryNote(std::string note) {
  for (char& c : note) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || u < 0x20 || u == 0x7F) c = ' ';
  }
  return note;
}

void AppendInjuryNotes(World& w, const ReceivedGame& r) {
  const std::string path = InLeagueFolder(w, kInjuryHistoryFile);
  for (const std::string& note : r.InjuryNotes) {
    SeqWriter line;
    line.Write({HistoryNote(note)});
    AppendToFile(path, line.Text());
  }
}

// The film of the received game, under its own name; a name an older film of this league
// holds gets a number, so no other game's film is written over.
void WriteReceivedFilm(World& w, const ReceivedGame& r) {
  w.completion.FilmFileName = r.FilmFileName;
  w.game.FilmRecordCount = r.FilmRecordCount;
  if (!r.HasFilm || r.FilmRecordCount == 0) return;
  std::string path = InLeagueFolder(w, r.FilmFileName);
  const bool dotted = r.FilmFileName.size() > 4 && UpperAscii(Right(r.FilmFileName, 4)) == ".FLM";
  if (FileExists(path) && dotted) {
    const FilmName chosen = DistinctFilmName(w, Left(r.FilmFileName, static_cast<long>(r.FilmFileName.size()) - 4));
    w.completion.FilmFileName = chosen.name;
    path = chosen.path;
  }
  if (FileExists(path)) {
    RecordFile film(path, kGameFilmRecordLength, RecordFile::Mode::ReadWrite);
    film.WriteRunBytes(1, r.FilmRecordCount, r.Film.data(), kGameFilmRecordLength);
  } else {
    ReplaceFile(path, r.Film);
  }
}

// Steps 11: the scheduled game's result, leaders and summary.
void PostScheduleResult(World& w, long gameNumber) {
  const long index = w.scratch.SkedGameIndex;
  LoadSchedule(w);
  BuildGameSummaryRecord(w);
  ScheduleGameRecord& rec = w.league.Schedule[index];
  rec.Status = "P";
  rec.ScoreText = Left(TrimStr(w.game.Score[1]) + "-" + TrimStr(w.game.Score[2]), 5);
  rec.FormatMarker = 2005;
  rec.BoxScoreNumber = gameNumber;
  WriteImportedGameLeaders(w);
  SaveSchedule(w);
}

// Step 15: the game as this league's box score, with the teams' settings records the box
// carried.
void SaveImportedBox(World& w, const ImportedBox& box, long gameNumber) {
  w.completion.BoxFileName = "BOX" + TrimStr(gameNumber) + ".BOX";
  w.completion.ImportedTeamMisc = box.Misc;
  const ScopedValue importing(w.completion.ImportingGame, std::string("Y"));
  w.game.GameOverFlag = "Y";
  const long park = w.game.GameParkNumber;
  if (park >= 1 && park <= kMaxParks) w.game.GamePark = w.program.Parks[park];
  SaveBoxScore(w);
}

// A date as the box writes one: mm-dd-yyyy.
bool IsGameDate(const std::string& text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (std::size_t k : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (text[k] < '0' || text[k] > '9') return false;
  return true;
}

// Whether the posted game's film is the received game's: the same plays, or no film on
// either side.
bool SameFilm(const World& w, const ReceivedGame& r, const BoxInfoBlock& posted) {
  const std::string name = Trim(posted.FilmFileName.Get());
  const std::optional<std::string> path = name.empty() ? std::nullopt : BareNameInside(w.program.LeagueFolder, name);
  const std::vector<std::uint8_t> film = path && FileExists(*path) ? ReadWholeFile(*path) : std::vector<std::uint8_t>();
  if (!r.HasFilm || r.FilmRecordCount == 0) return posted.FilmRecordCount <= 0 || film.empty();
  return film.size() >= r.Film.size() && std::equal(r.Film.begin(), r.Film.end(), film.begin());
}

// Whether the league holds the received game already, by the game's own identity: a posted
// game of the same visitor and home team with the same score, played on the same day, whose
// film holds the same plays. A game that names no schedule game has nothing else that tells
// it apart.
bool PostedBefore(const World& w, const ReceivedGame& r, const std::string& playedOn) {
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  const auto points = [&](int side) { return std::clamp<long>(w.game.Score[side], 0, 255); };
  const long games = ScoredGameCount(w);
  const RecordFile scores(InLeagueFolder(w, kGameScoresFile), kGameScoreRecordLength, RecordFile::Mode::Read);
  for (long n = 1; n <= games; ++n) {
    GameScoreRecord line{};
    scores.Read(2 * n - 1, line);
    if (line.ScoreTeam != visitor || line.ScoreOpponent != home || line.ScoreTeamPoints != points(1) ||
        line.ScoreOpponentPoints != points(2))
      continue;
    const long box = line.ScoreBoxNumber > 0 ? line.ScoreBoxNumber : n;
    const std::string path = InLeagueFolder(w, "BOX" + std::to_string(box) + ".BOX");
    if (!FileExists(path)) continue;
    const BoxInfoBlock posted = BoxFileReader(path).Get<BoxInfoBlock>(kInfoBlockLength, kInfoBlockRecord);
    if (Trim(posted.WrittenDate.Get()) == Trim(playedOn) && SameFilm(w, r, posted)) return true;
  }
  return false;
}

// Steps 3.3 and 10 to 16 as one update of the league folder, the game's identity checked
// inside it first. The game is posted as of the day it was played, so its box keeps that day.
// False, with nothing written, when the league holds the game already.
bool PostAsOneUpdate(World& w, const ReceivedGame& r, const ImportedBox& box, long gameNumber,
                     const std::string& playedOn) {
  WriteJournal journal(w.program.LeagueFolder);
  if (PostedBefore(w, r, playedOn)) return false;
  const ScopedValue day(w.completion.FixedGameDate, IsGameDate(playedOn) ? playedOn : w.completion.FixedGameDate);
  AppendInjuryNotes(w, r);
  WriteReceivedFilm(w, r);
  PostImportedGame(w, box, gameNumber);
  if (w.game.ScheduledGame == "Y" && w.scratch.SkedGameIndex > 0) PostScheduleResult(w, gameNumber);
  if (w.game.PlayoffGame == "Y") PostImportedBracket(w, gameNumber);
  UpdateRecordBooks(w);
  SaveImportedBox(w, box, gameNumber);
  UpdateLeaders(w);
  RecordBigGames(w);
  journal.Commit();
  return true;
}

// What the league holds in memory as it was before the file was read, after a refusal or a
// failed update (the files on disk never changed).
void PutLeagueBack(World& w, const MiscTable& misc) {
  w.league.TeamMisc = misc;
  LoadSchedule(w);
  LoadPlayoffs(w);
  w.completion.LeagueLeadersCache.LeadersMarker = 0;
  w.completion.ImportingGame = "N";
  EmptyGameSides(w);
}

// A game already in the league: told, with its week and teams and the file it came in (one of
// several chosen), and not imported.
void TellAlreadyPlayed(World& w, const std::string& week, const std::string& name) {
  const std::string text = "Game appears to already have been played: Week" + week + ", " +
                           Trim(CityOfSlot(w, w.sides[1].SideTeamNumber)) + " @ " +
                           Trim(CityOfSlot(w, w.sides[2].SideTeamNumber)) + kLineBreak + " " + name +
                           " was not imported.";
  w.services.Prompt->Tell(text, "Game may have already been played!", MsgIcon::Critical);
}

// Step 7 and its bracket form: a game already in the league is refused, never counted twice.
bool AlreadyPosted(World& w, const std::string& name) {
  const GameState& g = w.game;
  std::string week;
  if (g.PlayoffGame == "Y") {
    LoadPlayoffs(w);
    const PlayoffBracketRecord& bracket = w.league.PlayoffBrackets[ImportedBracketIndex(w)];
    if (bracket.GameWinner[g.PlayoffGameNumber] == 0) return false;
    week = Str(w.scratch.CurrentWeek);
  } else {
    const long index = w.scratch.SkedGameIndex;
    if (index < 1 || w.league.Schedule[index].Status.Get() != "P") return false;
    week = Str(w.league.Schedule[index].Week.Get());
  }
  TellAlreadyPlayed(w, week, name);
  return true;
}

// Step 9: teams that differ from the scheduled game's need two confirmations.
bool TeamsMatchOrConfirmed(World& w) {
  const long index = w.scratch.SkedGameIndex;
  if (index < 1 || w.game.PlayoffGame == "Y") return true;
  const ScheduleGameRecord& rec = w.league.Schedule[index];
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  if (rec.VisitorTeam == visitor && rec.HomeTeam == home) return true;
  const std::string rest = std::string(kLineBreak) + "Schedule: " + Trim(CityOfSlot(w, rec.VisitorTeam)) + " @ " +
                           Trim(CityOfSlot(w, rec.HomeTeam)) + kLineBreak + "Import: " + CityOfSlot(w, visitor) + " @ " +
                           CityOfSlot(w, home) + kLineBreak + "Import anyway";
  const std::string first = "Teams for the game to be imported do not match the schedule!";
  Prompter& prompt = *w.services.Prompt;
  const char* title = "Game Will Not Be Imported!";
  if (prompt.Ask(first + rest, title, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return false;
  return prompt.Ask("PLEASE CONFIRM! " + first + rest, title, MsgButtons::YesNo, MsgIcon::Critical) == MsgYes;
}

// Step 6: a game that names no schedule game takes the earliest unplayed one of the same
// visitor and home team.
void FindScheduleGame(World& w) {
  long& index = w.scratch.SkedGameIndex;
  if (index > kNoScheduleGameAbove) index = 0;
  if (index != 0) return;
  for (long k = w.league.SkedGameCount; k >= 1; --k) {
    const ScheduleGameRecord& rec = w.league.Schedule[k];
    if (rec.Status.Get() == "U" && rec.VisitorTeam == w.sides[1].SideTeamNumber &&
        rec.HomeTeam == w.sides[2].SideTeamNumber) {
      index = k;
      w.game.ScheduledGame = "Y";
    }
  }
}

}  // namespace

std::string ImportedGameFault(const World& w) {
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  for (const int team : {visitor, home}) {
    if (team < 1 || team > kMaxTeams) return "a team number outside 1 to 192";
    if (RTrim(w.league.CityNames[team]).empty()) return "team " + std::to_string(team) + ", which this league does not have";
  }
  if (visitor == home) return "the same team on both sides";
  const long index = w.scratch.SkedGameIndex;
  if (index < 0 || (index <= kNoScheduleGameAbove && index > w.league.SkedGameCount))
    return "schedule game " + std::to_string(index) + ", which this league's schedule does not have";
  const GameState& g = w.game;
  if (g.PlayoffGame == "Y" && (g.PlayoffGameNumber < 1 || g.PlayoffGameNumber > 15))
    return "playoff game " + std::to_string(g.PlayoffGameNumber);
  for (int side = 1; side <= 2; ++side) {
    if (g.OffensivePlayCount[side] < 0 || g.OffensivePlayCount[side] > kGameCallEntries ||
        g.GameDefenseCallCount[side] < 0 || g.GameDefenseCallCount[side] > kGameCallEntries)
      return "more calls than a game logs";
  }
  return {};
}

GameImportResult ImportGameFile(World& w, const std::string& folder, const std::string& name) {
  Prompter& prompt = *w.services.Prompt;
  const std::string invalid = name + " is an invalid file!";
  // 1.
  EmptyGameSides(w);
  w.game.GameInProgress = "N";
  // 2 and 3: the file read whole and its record 15 checked.
  const std::optional<std::string> path = BareNameInside(folder, name);
  std::optional<ReceivedGame> received;
  if (path) received = ReadGameFile(*path);
  if (!received) {
    prompt.Tell(invalid, invalid);
    return GameImportResult::Invalid;
  }
  // 4.
  const long gameNumber = GameNumberFromScores(w, 0.5);
  // 5. The box part read from the file's folder, then checked against this league.
  const auto misc = std::make_unique<MiscTable>(w.league.TeamMisc);
  LoadSchedule(w);
  bool loaded = true;
  try {
    const ScopedValue from(w.program.LeagueFolder, WithTrailingSep(folder));
    w.completion.BoxFileName = name;
    w.game.ResumedGame = "N";
    LoadBoxScore(w);
  } catch (const IoError&) {
    loaded = false;
  }
  if (!loaded || !ImportedGameFault(w).empty()) {
    PutLeagueBack(w, *misc);
    prompt.Tell(invalid, invalid);
    return GameImportResult::Invalid;
  }
  const std::string playedOn = w.completion.BoxGameDate;
  // 6, 7.
  FindScheduleGame(w);
  if (AlreadyPosted(w, name)) {
    PutLeagueBack(w, *misc);
    return GameImportResult::Played;
  }
  // 8.
  ImportedBox box = TakeImportedBox(w);
  for (int side = 1; side <= 2; ++side)
    box.PossessionSeconds[side] = received->Teams[side - 1].BoxPossessionSeconds;
  box.Week = received->Head.HeadWeek;
  box.Internet = received->Head.HeadInternet.Get();
  // 9.
  if (!TeamsMatchOrConfirmed(w)) {
    PutLeagueBack(w, *misc);
    return GameImportResult::Skipped;
  }
  // 3.3 and 10 to 16.
  bool posted = false;
  try {
    posted = PostAsOneUpdate(w, *received, box, gameNumber, playedOn);
  } catch (...) {
    PutLeagueBack(w, *misc);
    throw;
  }
  if (!posted) {
    TellAlreadyPlayed(w, Str(box.Week), name);
    PutLeagueBack(w, *misc);
    ReturnToProgramFolder(w);
    return GameImportResult::Played;
  }
  // 14: only the posted file, only a regular file of its own.
  if (received->Length > 10 && IsReceivedFile(*path)) ::unlink(path->c_str());
  ReturnToProgramFolder(w);
  return GameImportResult::Posted;
}

std::vector<std::string> GameFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  for (const std::string& name : ListFolder(folder))
    if (UpperAscii(name).find(".XBX") != std::string::npos && IsReceivedFile(JoinPath(folder, name)))
      names.push_back(name);
  return names;
}

// ---- the Import Games window ----

ImportGamesForm::ImportGamesForm(World& w) : w_(w) {
  Dir1.Change = [this] { Dir1_Change(); };
}

void ImportGamesForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  Width = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX * 0.8;
  Height = Width / 1.9;
  Dir1.SetPath(w_.program.ProgramFolder);
  Dir1.SetPath(w_.program.LeagueFolder);
  OfferDrives(w_, Dir1, DriveChoice::Move);
}

void ImportGamesForm::Dir1_Change() {
  ImportFileMarks.clear();
  File1.Items = GameFilesIn(Dir1.Path());
  File1.ListIndex = -1;
  ImportFileMarks.assign(File1.Items.size(), 0);
}

void ImportGamesForm::LookInDownloadsFolderCommand_Click() {
  JumpToGameFolder(w_, Dir1);
  JumpToDownloadsFolder(w_, Dir1);
}

void ImportGamesForm::File1_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(File1.Items.size())) return;
  int& mark = ImportFileMarks[static_cast<std::size_t>(index)];
  if (mark != 0) return;
  List1.Items.push_back(File1.Items[static_cast<std::size_t>(index)]);
  mark = 1;
}

void ImportGamesForm::ALLCommand_Click() {
  List1.Items.clear();
  for (std::size_t i = 0; i < File1.Items.size(); ++i) {
    List1.Items.push_back(File1.Items[i]);
    ImportFileMarks[i] = 1;
  }
}

void ImportGamesForm::CancelCommand_Click() {
  Dir1.SetPath(w_.program.ProgramFolder);
  Dir1.SetPath(w_.program.LeagueFolder);
  w_.completion.ImportingGame = "N";
  Visible = false;
}

void ImportGamesForm::Command1_Click() {
  Prompter& prompt = *w_.services.Prompt;
  w_.game.GameInProgress = "N";
  ImportFolder = WithTrailingSep(Dir1.Path());
  if (List1.Items.empty()) {
    const std::string none = "You have not selected any games to import!";
    prompt.Tell(none, none);
    return;
  }
  bool anyPosted = false;
  {
    // The games are posted under the hourglass; a game refused on the way is told with the
    // normal pointer.
    HourglassScope busy(w_.services, BusyPointer);
    bool lastPosted = false;
    const std::vector<std::string> chosen = List1.Items;
    for (const std::string& line : chosen) {
      NextGameNumber = GameNumberFromScores(w_, 0.5);
      lastPosted = ImportGameFile(w_, ImportFolder, RTrim(line)) == GameImportResult::Posted;
      anyPosted = anyPosted || lastPosted;
    }
    // The record table of the last game posted is written once more where it was read; after
    // a game that was not posted the table in memory is not the file's, and is left.
    if (lastPosted) SaveRecords(w_);
    Dir1_Change();
    List1.Items.clear();
  }
  // Each file not imported was told by name; "Import Complete" follows only a game imported.
  if (anyPosted) prompt.Tell("Import Complete", "Import Complete");
  w_.windows.NewsNeedsRefresh = "Y";
  w_.game.GameInProgress = "N";
  EmptyGameSides(w_);
  Dir1_Change();
  w_.play.PlaysOut = {};
  Visible = false;
}

}  // namespace tf
