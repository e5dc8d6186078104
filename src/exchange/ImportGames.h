#pragma once
// Game import: the Import Games window (IMPORTGAMESFORM) posts exported game files into the
// active league, each as a played game of this league with its own box-score number, film,
// schedule result, standings, team and player statistics, scouting data, game highs, leaders,
// records, big games and injury history.
//
// A received file is outside input. ImportGameFile reads it whole and checks its length,
// counts and names (ReadGameFile), loads its box part with the box-score reader and checks
// every team number, count and index the posting uses; a file that fails is refused with
// "<name> is an invalid file!" and nothing of the league changes. A game already posted (its
// scheduled game played, or its bracket game decided) is refused too, so a game is never
// counted twice. The film, the injury notes and every posting step are then written as one
// update under a WriteJournal of the league folder: a failure or a kill leaves the game wholly
// posted or not at all. Only after that is the imported file deleted.
//
// Decision: the skin lays the window out with Qt layouts; the form model carries the window's
// size (0.8 of the screen's width, 1/1.9 of that high) and no twips of its controls.

#include <string>
#include <vector>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kImportGamesCaption = "Import Games";

enum class GameImportResult {
  Posted,   // the game is in the league and its file deleted
  Invalid,  // refused as "<name> is an invalid file!"
  Played,   // refused: the game is already posted
  Skipped,  // the user answered No
};

// Imports the game file `name` of `folder`, asking and telling as the window does. Throws
// IoError when the league's files cannot be written; nothing of the game is posted then.
GameImportResult ImportGameFile(World& w, const std::string& folder, const std::string& name);

// The reason a loaded exchanged game cannot be posted into this league, or "" when it can:
// team numbers, schedule game, bracket game and call-log counts checked against the league.
std::string ImportedGameFault(const World& w);

// The exchanged game files a folder lists: regular files whose names hold ".XBX" (any case),
// in name order.
std::vector<std::string> GameFilesIn(const std::string& folder);

class ImportGamesForm {
 public:
  explicit ImportGamesForm(World& w);

  void Form_Load();
  void File1_DblClick(int index);
  void ALLCommand_Click();            // "Select &All Games"
  void Command1_Click();              // "&Begin Import"
  void CancelCommand_Click();         // "&Cancel"
  void LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }
  void LookInLeagueFolderFolderCommand_Click() { JumpToLeagueFolder(w_, Dir1); }
  void LookInDownloadsFolderCommand_Click();
  void Dir1_Change();

  std::string Caption = kImportGamesCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  ListControl File1;
  ListControl List1;
  Control Label2{.Caption = "Available Games:"};
  Control Label3{.Caption = "Selected For Import"};
  Control ALLCommand{.Caption = "Select &All Games"};
  Control Command1{.Caption = "&Begin Import"};
  Control CancelCommand{.Caption = "&Cancel"};
  Control Frame1{.Caption = "Import From:"};
  Control LookInDownloadsFolderCommand{.Caption = "Look In Downloads Folder"};
  Control LookInLeagueFolderFolderCommand{.Caption = "Look In League Folder"};
  Control LookInGameCommand{.Caption = "Look In Game Folder"};
  FolderListControl Dir1;

  std::vector<int> ImportFileMarks;  // by File1 line: 1 once the file is in List1
  std::string ImportFolder;
  long NextGameNumber = 0;

  static constexpr double kDesignWidth = 16125;
  static constexpr double kDesignHeight = 8520;

 private:
  World& w_;
};

}  // namespace tf
