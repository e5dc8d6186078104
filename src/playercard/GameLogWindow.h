#pragma once
// The game-log window (FBGAMELOG, "Game Logs"): any club of the league and one of its players,
// his game log one category at a time, and the log as a report. Choosing a club loads it into
// game side 1 and leaves it there. The window is hidden by Cancel and keeps its lists; after its
// report has been shown its next activation changes nothing.

#include <array>
#include <string>
#include <vector>

#include "model/World.h"
#include "playercard/PlayerCard.h"

namespace tf {

class GameLogForm {
 public:
  explicit GameLogForm(World& w);

  void Form_Load() {}
  void Form_Activate();
  void TeamList_Click(int index);
  void PlayerList_Click(int index);
  void SSTab1_Click(int tab);
  void Command1_Click();
  void CancelCommand_Click();

  void LoadGameScores();
  void DisplayPlayer();

  World& w;
  bool Visible = false;
  std::string Caption = "Game Logs";
  double Width = 9900;
  double Height = 7400;
  bool Hourglass = false;

  ListControl TEAMList, PLAYERList;
  CardTabs SSTab1;
  CardGrid LogGrid;
  Control TEAMLabel, PLAYERLabel, Command1, CANCELCOMMAND;

  std::vector<int> LogListTeams;
  std::vector<int> LogListPlayers;
  std::array<GameScoreRecord, 51> TeamGameList{};
  int GameLogTabChosen = 0;
  int ReportJustShown = 0;
};

}  // namespace tf
