#pragma once
// The Export Games window (EXPORTGAMESFORM): the league's played games listed from SCORES,
// marked by double-click, "Select All" or "Clear", and written as exported game files
// (exchange/GameFile.h) into the folder chosen with the folder list and its jumps.
//
// Decision: the skin lays the window out with Qt layouts; the form model carries the window's
// size by the shared rule (factor 0.9, cap 0.95) and no twips of its controls.

#include <functional>
#include <string>
#include <vector>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kExportGamesCaption = "Export Games";

// The games SCORES holds: Int(its length / 80 + 0.5).
long ScoredGameCount(const World& w);

class ExportGamesForm {
 public:
  explicit ExportGamesForm(World& w);

  void Form_Load();
  void Form_Activate();
  void DISPLAYGAMELIST();
  void List1_DblClick(int index);  // 0-based line
  void Command1_Click();           // "Select All"
  void Command2_Click();           // "Clear"
  void Command3_Click();           // "Begin Export"
  void Command4_Click();           // "Cancel"
  void GameFolderCommand_Click() { JumpToGameFolder(w_, Dir1); }
  void LeagueFolderCommand_Click() { Dir1.SetPath(w_.program.LeagueFolder); }
  void DownloadsFolderCommand_Click();
  void DataFolderCommand_Click() { JumpToSharedDataFolder(w_, Dir1); }
  void Dir1_Change();

  // Opens the preferences window on its screen-name page; app/ installs it.
  std::function<void()> ShowScreenNameSetup;

  std::string Caption = kExportGamesCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  // Repaints the wait label as the export starts (the skin's; nothing headless).
  std::function<void()> ShowProgress;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  ListControl List1;
  Control Label1{.Caption = "Double-Click To Select\\Deselect Game:"};
  Control Command1{.Caption = "Select All"};
  Control Command2{.Caption = "Clear"};
  Control Command3{.Caption = "Begin Export"};
  Control Command4{.Caption = "Cancel"};
  Control Frame3{.Caption = "Export File Name"};
  Control Label2{.Caption = "Export Prefix:"};
  Control ExportName{.Caption = "Export Prefix"};
  Control ZipExtensionLabel{.Caption = ".XBX"};
  Control Frame5{.Caption = "Save Export Folder"};
  Control Label7{.Caption = "Export To:"};
  Control Label6;
  FolderListControl Dir1;
  Control GameFolderCommand{.Caption = "Game Folder"};
  Control LeagueFolderCommand{.Caption = "League Folder"};
  Control DownloadsFolderCommand{.Caption = "Downloads Folder"};
  Control DataFolderCommand{.Caption = "Trevalon-Data\\Football Folder"};
  Control PleaseWaitLabel{.Caption = "Exporting games, please wait...", .Visible = false};
  Control Label4{.Caption = "Note: For each game selected for export a file with the XBX extension will be sent to the "
                            "'export folder'."};

  long ExportGameCount = 0;
  std::vector<GameScoreRecord> ExportGameScores;  // game i at i - 1
  std::vector<int> ExportGameMarks;               // game i at i - 1: 1 marked
  int ExportListPosition = 0;                     // 1-based line last double-clicked

  static constexpr double kDesignWidth = 12000;
  static constexpr double kDesignHeight = 7800;

 private:
  World& w_;
};

}  // namespace tf
