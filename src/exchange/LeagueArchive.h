#pragma once
// The league archive: chosen files of the active league folder packed into one zip archive
// (the window FBZIPLEAGUEFILES, "Zip League Files"), so that the league can be handed to
// another user and installed there by the season installer.
//
// WriteLeagueArchive is the whole "Begin &Zip" without the window: the rules' edition stamp
// set to 0 and saved, then the archive written from the groups chosen. Entries carry bare file
// names; a file named by a group that the league folder does not hold is left out.

#include <string>
#include <vector>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Table.h"

namespace tf {

inline constexpr const char* kZipLeagueFilesCaption = "Zip League Files";

// The groups of files, in the order they are added.
struct LeagueArchiveGroups {
  bool PlayerAndTeamFiles = true;
  bool Schedule = true;
  bool GameFilms = true;
  bool Coaches = true;
  bool LeagueRules = true;
  bool LeagueRecords = true;
  bool AddressBook = true;
  bool BoxScores = true;
};

// One played game of SCORES (game n is read from the visitor's line, record 2n - 1).
struct ArchiveGame {
  long Number = 0;
  int Visitor = 0;
  int Home = 0;
  int VisitorPoints = 0;
  int HomePoints = 0;
  int Week = 0;
  std::string FilmName;  // "ww Visitor at Home.flm"
};

// The played games of the league folder's SCORES, in file order: Int(length / 80 + 0.5) games.
std::vector<ArchiveGame> ReadArchiveGames(const World& w);

// The entry names the groups add, in order, for the games given (their box scores and films).
std::vector<std::string> LeagueArchiveNames(const World& w, const LeagueArchiveGroups& groups,
                                            const std::vector<ArchiveGame>& tickedGames);

// Sets the rules' edition stamp to 0 (LoadRules, SaveRules) and writes the archive at
// archivePath from the league folder. fixedTimes: every entry stamped alike, so the same league
// gives the same bytes.
Archive::Result WriteLeagueArchive(World& w, const std::string& archivePath, const LeagueArchiveGroups& groups,
                                   const std::vector<ArchiveGame>& tickedGames, bool fixedTimes = false);

class ZipLeagueFilesForm {
 public:
  explicit ZipLeagueFilesForm(World& w);

  void Form_Load();
  void Form_Activate();
  void DisplayGames();
  // A click on a cell of the grid (row 1.. the games, column 0..3).
  void GameGrid_Click(long row, int column);
  void Command1_Click();  // "Select &All"
  void Command2_Click();  // "Select &None"
  void SelectMostRecentGames_Click();
  void IncludeDateInName_Click();
  void Command4_Click();  // "Begin &Zip"
  void Command3_Click() { Visible = false; }

  // The folder jumps of "Save Zip Folder Location".
  void LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }
  void LookInLeagueFolderFolderCommand_Click() { Dir1.SetPath(w_.program.LeagueFolder); }
  void LookInDownloadsFolderCommand_Click() { JumpToDownloadsFolder(w_, Dir1); }
  void LookInTrevalonDataCommand_Click() { JumpToSharedDataFolder(w_, Dir1); }

  std::string DefaultName() const;

  std::string Caption = kZipLeagueFilesCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control PlayerCheck{.Caption = "Player and Team files"};
  Control ScheduleCheck{.Caption = "Schedule"};
  Control GameFilmsCheck{.Caption = "Game Films"};
  Control CoachesCheck{.Caption = "Coaches"};
  Control RulesCheck{.Caption = "League Rules"};
  Control RecordsCheck{.Caption = "League Records"};
  Control AddressBookCheck{.Caption = "Address Book"};
  Control BoxScoreCheck{.Caption = "Boxscores (listed at above)"};
  LeagueArchiveGroups Checks;  // the boxes' values; kept between openings
  Control IncludeDateInName{.Caption = "Include Date"};
  bool IncludeDate = true;
  Control Text1;  // the archive's name, without ".zip"
  Control Label1; // the folder the archive goes into
  FolderListControl Dir1;
  Table GameGrid{1, 4, 0};  // row 0 the titles; column 0 the game number
  ListControl SelectMostRecentGames;
  std::vector<ArchiveGame> Games;         // row r shows Games[Games.size() - r]
  std::vector<int> Selected;              // per row 1..: 1 ticked
  Control Command1{.Caption = "Select &All"};
  Control Command2{.Caption = "Select &None"};
  Control Command4{.Caption = "Begin &Zip"};
  Control Command3{.Caption = "&Cancel"};

  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 7200;

 private:
  void ShowRow(long row);
  World& w_;
};

}  // namespace tf
