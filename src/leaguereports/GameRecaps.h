#pragma once
// "Game Recaps" (FbGameRecaps): the user picks played games, what each recap holds (the scoring
// plays, the game's leader summaries) and a file name; the recaps of those games are written as
// a text file or an HTML page into the league folder and opened on the desktop.
//
// The name is a bare file name of the league folder (a name with a folder, a drive or a
// character a file name cannot hold is refused); the file is replaced whole (a temporary file
// and rename), never written through a link; an HTML recap escapes every text it writes.

#include <string>
#include <vector>

#include "leaguereports/PlayedGames.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kRecapNote =
    "A Recap file will be created in your league folder. If copying and pasting to the body of an email your email "
    "font should be a fixed width font such as Courier in order to maintain report formatting.";

class GameRecapsForm {
 public:
  static constexpr double kDesignWidth = 9360;
  static constexpr double kDesignHeight = 7200;

  explicit GameRecapsForm(World& w);

  void Form_Load();
  void Form_Activate();
  void TeamList_Click();  // TeamList.ListIndex chosen
  void SelectAllCommand_Click();
  void ClearCommand_Click();
  void GameScoringPlaysCheck_Click();  // after Checked changed
  void BoxScoreCheck_Click();
  void RecapFileTypeList_Click();  // RecapFileTypeList.ListIndex chosen
  void CreateRecapReportCommand_Click();
  void ExitCommand_Click();
  // Fills the game list for the chosen team (and the team-slot flags).
  void BuildBoxList();

  // The recap of the selected games as the file gets it.
  std::string RecapFileText(bool html);

  std::string Caption = "Game Recaps";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control TeamListLabel;  // "Display Boxes For:"
  ListControl TeamList;
  Control BoxListLabel;  // "Select Games To Include"
  ListControl BoxList;   // Courier New; several selected
  std::vector<bool> Selected;
  Control SelectAllCommand;
  Control ClearCommand;
  Control IncludeLabel;  // "Include:"
  CheckControl GameScoringPlaysCheck;
  CheckControl BoxScoreCheck;
  Control FileTypeLabel;  // "File Type"
  ListControl RecapFileTypeList;
  Control FileNameLabel;  // "File Name"
  Control RecapText;  // the file name without its extension (Caption)
  Control FileExtLabel;
  Control NoteLabel;
  Control CreateRecapReportCommand;
  Control ExitCommand;

  // The team slots of TeamList's lines after "All Teams", by city.
  std::vector<int> ListedTeams;
  // The games of BoxList's lines.
  std::vector<PlayedGame> Games;
  int SkipActivateGameRecaps = 0;
  bool Visible = false;
  bool Loaded = false;
  bool Unloaded = false;  // never: the window is only hidden
  MousePointer Busy;  // the hourglass while the window works

 private:
  World& w_;
};

}  // namespace tf
