#pragma once
// The game-over dialog GAMEDONEFORM ("Game Over"): the final score, the box score in one of
// three layouts, the play-by-play or both, the box score mailed to the league's members and the
// game file to its statistician, and Exit, which puts the finished game away.

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/Services.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// The game-film text file of the finished game (".VID" in the league folder), which nothing
// in the dialog calls: with 10 or more plays its name is told, with fewer nothing is written.
void SaveGameFilmText(World& w);

class GameOverForm {
 public:
  explicit GameOverForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  // The "Boxscore Type" options: 1 "&Traditional", 2 "&Expanded", 3 "&Side-By-Side".
  void BoxTypeOption_Click(int index);
  void Command2_Click();  // "&Boxscore"
  void Command3_Click();  // "&Play-By-Play"
  void Command4_Click();  // "&View Both"
  void SendBoxScoreCommand_Click();
  void StatisticianCommand_Click();
  void Command1_Click();  // "E&xit"

  std::string Caption = "Game Over";
  bool Visible = false;
  Control Label1, Label2, Label3, Label4;
  Control BoxTypeFrame;  // "Boxscore Type"
  Arr<Control, 1, 3> BoxTypeOption{};
  int BoxTypeSelected = 3;
  Control EmailFrame;
  Control SendBoxScoreCommand;
  Control StatisticianCommand;
  Control Command1, Command2, Command3, Command4;
  // The hourglass while the mail goes out (the sending does not yield: the skin's `Busy` sets
  // the program's pointer at once); the normal pointer again before any box that follows.
  bool BusyPointer = false;
  std::function<void(bool)> Busy;

 private:
  void SetBusy(bool on);
  void ShowReport(const char* kind);
  void PrintChosenLayout();
  void MailFailed(Control& button);
  void SendAfterConfirming(const MailOut::Message& message, Control& button);
  World& w_;
};

}  // namespace tf
