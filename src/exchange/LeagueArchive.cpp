/*
 * Turns the chosen file groups and ticked games into entry names, pairs each name with its path in
 * the league folder and hands the pairs to the zip service. The window keeps its ticks in
 * Selected, indexed by grid row, while Games stays in file order, so row r stands for Games[size -
 * r]. DisplayGames rebuilds both together, and it must run before ticks are set or the archive is
 * begun. The date choice lives in the league rules and is saved as soon as it changes.
 */
#include "exchange/LeagueArchive.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/engine/completion/GameEndSteps.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextCase.h"

namespace tf {
namespace {

constexpr const char* kPlayerAndTeamFiles[] = {"FbGameData",     "STAT2000",       "TEAMMISC", "TEAMS",
                                               "FbScoutOffense", "FbScoutDefense", "FbLeaders", "AGENTS",
                                               "AGENTS-II",      "CITY",           "DIVISION", "DRAFTLOG",
                                               "DRAFT.TXT",      "SCORES",         "PLAYOFFS", "FBNicknames",
                                               "FBAlternate"};
constexpr const char* kCoachFiles[] = {"FbCoaches", "FbGamePlan", "FbScoutOffense", "FbScoutDefense"};
// SCORES holds two lines for a game, one from each team's side, so a game takes two line lengths.
constexpr std::size_t kGameLinePair = 2 * kScoreLineLength;
// Line i of the recent games list stands for i * 25 games; filling the list and answering a click
// on it both rely on this step.
constexpr int kRecentStep = 25;

// Pads the week so that film names sort by week: 3 gives "03", 12 gives "12".
std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// The league folder's files whose names match "*.flm*" (an extension that begins "flm"),
// in name order.
std::vector<std::string> FilmFiles(const World& w) {
  std::vector<std::string> films;
  for (const std::string& name : ListFolder(ResolveNoCase(w.program.LeagueFolder))) {
    // The last dot is taken because a city name may hold one. "03 St. Louis at Denver.flm" is
    // accepted, "a.flm2" too, but "a.flm.bak" is not.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && UpperAscii(name.substr(dot + 1, 3)) == "FLM" &&
        FileExists(JoinPath(ResolveNoCase(w.program.LeagueFolder), name)))
      films.push_back(name);
  }
  return films;
}

}  // namespace

std::vector<ArchiveGame> ReadArchiveGames(const World& w) {
  std::vector<ArchiveGame> games;
  const std::uint64_t length = FileLengthOrZero(InLeagueFolder(w, kScoresFileName));
  // Rounds to the nearest whole game, a half upwards: 200 bytes are 2.5 pairs and count as 3
  // games, 190 bytes count as 2.
  const long count = static_cast<long>(std::floor(static_cast<double>(length) / kGameLinePair + 0.5));
  std::vector<GameScoreRecord> lines;
  try {
    lines = ReadScoreLines(w);
  } catch (const IoError&) {
    // An unreadable SCORES gives an empty list, so the window still opens, with no games to tick.
    return games;
  }
  for (long n = 1; n <= count; ++n) {
    // Game 3 starts at index 4. A game the lines do not reach is built from a blank record, so
    // numbering stays in step with the count.
    const std::size_t at = static_cast<std::size_t>(2 * n - 2);
    const GameScoreRecord line = at < lines.size() ? lines[at] : GameScoreRecord{};
    ArchiveGame g;
    g.Number = n;
    const int own = line.ScoreTeam.Get();
    const int other = line.ScoreOpponent.Get();
    g.Home = line.ScoreHomeTeam.Get();
    // The visitor is whichever team is not the home team, so the line may be written from either
    // side. With own 7, other 12 and home 12, the visitor is 7 and the points stand as stored;
    // with home 7, the visitor is 12 and the points change places.
    g.Visitor = own == g.Home ? other : own;
    const bool ownIsVisitor = own == g.Visitor;
    g.VisitorPoints = ownIsVisitor ? line.ScoreTeamPoints.Get() : line.ScoreOpponentPoints.Get();
    g.HomePoints = ownIsVisitor ? line.ScoreOpponentPoints.Get() : line.ScoreTeamPoints.Get();
    g.Week = line.ScoreWeek.Get();
    // A team number outside the league gives an empty city instead of an index outside CityNames.
    auto city = [&w](int team) {
      return team >= 1 && team <= kMaxTeams ? RTrim(w.league.CityNames[team]) : std::string();
    };
    g.FilmName = TwoDigits(g.Week) + " " + city(g.Visitor) + " at " + city(g.Home) + ".flm";
    games.push_back(std::move(g));
  }
  return games;
}

std::vector<std::string> LeagueArchiveNames(const World& w, const LeagueArchiveGroups& groups,
                                            const std::vector<ArchiveGame>& tickedGames) {
  std::vector<std::string> names;
  if (groups.PlayerAndTeamFiles) {
    // The slot number is the extension, and slots without a city are passed over: cities in slots
    // 1 and 3 alone give FB3.1 and FB3.3.
    for (int slot = 1; slot <= kMaxTeams; ++slot)
      if (!Trim(w.league.CityNames[slot]).empty()) names.push_back("FB3." + std::to_string(slot));
    names.insert(names.end(), std::begin(kPlayerAndTeamFiles), std::end(kPlayerAndTeamFiles));
  }
  if (groups.Schedule) names.insert(names.end(), {"SKED", "SKED2"});
  // This group takes every film of the folder, whatever games are ticked.
  if (groups.GameFilms) {
    const std::vector<std::string> films = FilmFiles(w);
    names.insert(names.end(), films.begin(), films.end());
  }
  if (groups.Coaches) names.insert(names.end(), std::begin(kCoachFiles), std::end(kCoachFiles));
  if (groups.LeagueRules) names.insert(names.end(), {"RULES", "FbRules"});
  if (groups.LeagueRecords) names.push_back("RECORDS");
  if (groups.AddressBook) names.push_back("FBADDRESSBOOK");
  // The ticks count only here. Game 12 adds BOX12.BOX and its own film, even when the game films
  // group is off.
  if (groups.BoxScores) {
    for (const ArchiveGame& g : tickedGames) {
      names.push_back("BOX" + std::to_string(g.Number) + ".BOX");
      names.push_back(g.FilmName);
    }
  }
  return names;
}

Archive::Result WriteLeagueArchive(World& w, const std::string& archivePath, const LeagueArchiveGroups& groups,
                                   const std::vector<ArchiveGame>& tickedGames, bool fixedTimes) {
  // The archived rules carry edition stamp 0.
  LoadRules(w);
  // The rules are loaded first so that the save changes only the stamp, and saved before packing
  // so that the archive takes up the new file.
  w.league.LeagueRules.RulesEditionStamp = 0;
  SaveRules(w);
  if (w.services.Zip == nullptr) return {false, "No archive service is available.", 0, 0};
  const std::string folder = ResolveNoCase(w.program.LeagueFolder);
  std::vector<Archive::Member> members;
  for (const std::string& name : LeagueArchiveNames(w, groups, tickedGames)) {
    // A name the league's data makes (a film named after two cities) joins the folder only as
    // a bare name; any other cannot be a file of the folder.
    if (!IsBareName(name)) continue;
    members.push_back({name, ResolveIn(folder, name)});
  }
  return w.services.Zip->WriteArchive(archivePath, members, fixedTimes);
}

// ---- The window --------------------------------------------------------------------------

ZipLeagueFilesForm::ZipLeagueFilesForm(World& w) : w_(w) {
  // Any folder change, by click or by a jump button, reaches the label through this handler. It
  // holds the form's address, so the form must stay where it was built.
  Dir1.Change = [this] { Label1.Caption = Dir1.Path(); };
}

void ZipLeagueFilesForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  // The pixel width is turned into twips before scaling: 1920 pixels at 15 twips are 28800.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
}

std::string ZipLeagueFilesForm::DefaultName() const {
  // A league name under 5 characters, blanks trimmed, gives the fixed name without a date.
  // Otherwise the league folder's own name is used, with the date when IncludeDate is set.
  if (Trim(w_.league.LeagueRules.LeagueName.Get()).size() < 5) return "FBLeagueFile";
  std::string name = LastComponent(w_.program.LeagueFolder);
  if (IncludeDate) name += " " + GameDateText(w_);
  return name;
}

// The order matters: IncludeDate is read before DefaultName uses it, and DisplayGames sizes
// Selected before Command1_Click ticks every game.
void ZipLeagueFilesForm::Form_Activate() {
  World& w = w_;
  // 1.
  IncludeDate = w.league.LeagueRules.ZipNameWithDate.Get() != 0;
  Dir1.SetPath(w.program.LeagueFolder);
  // Its drive list moves nothing.
  OfferDrives(w, Dir1, DriveChoice::Stay);
  // 2.
  LoadAddressBook(w);
  LoadSetup(w);
  // 3.
  DisplayGames();
  Command1_Click();
  // 4.
  Text1.Caption = DefaultName();
  Label1.Caption = Dir1.Path().empty() ? w.program.LeagueFolder : Dir1.Path();
  Visible = true;
}

// Each change of a flag is followed by this call, which keeps the Y/N column equal to Selected.
// The row must exist in both.
void ZipLeagueFilesForm::ShowRow(long row) {
  GameGrid.SetCell(row, 1, Selected[static_cast<std::size_t>(row)] == 1 ? "Yes" : "");
}

void ZipLeagueFilesForm::DisplayGames() {
  Games = ReadArchiveGames(w_);
  const long count = static_cast<long>(Games.size());
  // 2.
  SelectMostRecentGames.Items = {std::string(99, '-')};
  // Only full steps are offered: 60 games give "25 Games" and "50 Games". The dashes hold index 0,
  // so the index times the step is the number of games.
  for (long n = kRecentStep; n <= count; n += kRecentStep) SelectMostRecentGames.Items.push_back(std::to_string(n) + " Games");
  SelectMostRecentGames.ListIndex = -1;
  // 3.
  Selected.assign(static_cast<std::size_t>(count + 1), 0);
  // One row more than the games, as Selected has one entry more: row 0 is the title row, and its
  // flag is unused.
  GameGrid = Table(count + 1, 4, 1);
  GameGrid.SetCell(0, 1, "Y/N");
  GameGrid.SetCell(0, 2, "Game Score");
  GameGrid.SetCell(0, 3, " Week");
  // 4. The most recent game first.
  for (long row = 1; row <= count; ++row) {
    // With 10 games, row 1 shows Games[9] and row 10 shows Games[0].
    const ArchiveGame& g = Games[static_cast<std::size_t>(count - row)];
    auto city = [this](int team) {
      return team >= 1 && team <= kMaxTeams ? RTrim(w_.league.CityNames[team]) : std::string();
    };
    GameGrid.SetCell(row, 0, std::to_string(g.Number));
    // Str puts a blank before a positive number, so no separator is needed between city and
    // points: "Denver 21 Miami 17 ".
    GameGrid.SetCell(row, 2, city(g.Visitor) + Str(static_cast<long>(g.VisitorPoints)) + " " + city(g.Home) +
                                 Str(static_cast<long>(g.HomePoints)) + " ");
    GameGrid.SetCell(row, 3, std::to_string(g.Week));
    ShowRow(row);
  }
}

void ZipLeagueFilesForm::GameGrid_Click(long row, int column) {
  // Only the Y/N cell of a game row toggles; titles, other columns and rows past the end are
  // ignored.
  if (column != 1 || row < 1 || row >= static_cast<long>(Selected.size())) return;
  int& flag = Selected[static_cast<std::size_t>(row)];
  flag = flag == 1 ? 0 : 1;
  ShowRow(row);
}

void ZipLeagueFilesForm::Command1_Click() {
  for (long row = 1; row < static_cast<long>(Selected.size()); ++row) {
    Selected[static_cast<std::size_t>(row)] = 1;
    ShowRow(row);
  }
}

void ZipLeagueFilesForm::Command2_Click() {
  for (long row = 1; row < static_cast<long>(Selected.size()); ++row) {
    Selected[static_cast<std::size_t>(row)] = 0;
    ShowRow(row);
  }
}

void ZipLeagueFilesForm::SelectMostRecentGames_Click() {
  const int index = SelectMostRecentGames.ListIndex;
  // Index 0 is the dashes and -1 is no choice.
  if (index < 1) return;
  // The newest games are the first rows, so index 2 ticks rows 1 to 50. Ticks are only added;
  // older rows keep theirs unless Select None was pressed first.
  const long n = std::min<long>(static_cast<long>(index) * kRecentStep, static_cast<long>(Selected.size()) - 1);
  for (long row = 1; row <= n; ++row) {
    Selected[static_cast<std::size_t>(row)] = 1;
    ShowRow(row);
  }
}

void ZipLeagueFilesForm::IncludeDateInName_Click() {
  // Replaces whatever name was typed, and uses the folder's name even where DefaultName would give
  // the fixed one.
  std::string name = LastComponent(w_.program.LeagueFolder);
  if (IncludeDate) name += " " + GameDateText(w_);
  Text1.Caption = name;
  w_.league.LeagueRules.ZipNameWithDate = IncludeDate ? 1 : 0;
  SaveRules(w_);
}

void ZipLeagueFilesForm::Command4_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  // 1.
  const std::string folder = WithTrailingSep(Dir1.Path().empty() ? w.program.LeagueFolder : Dir1.Path());
  // 2.
  const std::string name = Trim(Text1.Caption);
  if (name.empty()) {
    prompt.Tell("You must specify a zip file!", "");
    return;
  }
  // 3. The archive's name is a bare name inside the chosen folder, named on disk as typed.
  const auto path = BareNameInside(folder, TextToUtf8(name) + ".zip");
  if (!path) {
    prompt.Tell("'" + name + "' is not a valid file name!", "");
    return;
  }
  // A file of 9 bytes or less raises no question. Answering No leaves the window open with nothing
  // written.
  if (FileLengthOrZero(ResolveNoCase(*path)) > 9 &&
      prompt.Ask(*path + " already exists!\r\n\r\nOverwrite?", "Overwrite", MsgButtons::YesNo, MsgIcon::Critical) ==
          MsgNo)
    return;
  // 4 to 6.
  std::vector<ArchiveGame> ticked;
  // Undoes the reversed row order, so the ticked games are passed on newest first.
  for (long row = 1; row < static_cast<long>(Selected.size()); ++row)
    if (Selected[static_cast<std::size_t>(row)] == 1) ticked.push_back(Games[Games.size() - static_cast<std::size_t>(row)]);
  BusyPointer = true;
  const Archive::Result r = WriteLeagueArchive(w, ResolveNoCase(*path), Checks, ticked);
  BusyPointer = false;
  // Done before the result is looked at, so it happens after a refused archive as well as a
  // written one.
  ReturnToProgramFolder(w);
  // 7. A failure is told as one, and the window stays open.
  if (!r.Ok) {
    prompt.Tell(r.Message, "Zip File Not Saved!", MsgIcon::Critical);
    return;
  }
  prompt.Tell("The file " + UpperUtf8(TextToUtf8(name) + ".zip") + " has been saved in the folder " + UpperUtf8(folder),
              "Zip File Saved!");
  Visible = false;
}

}  // namespace tf
