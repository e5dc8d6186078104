#pragma once
// A person's moves in a game, shared by the drives that play one: the game's dialogs answered
// as a person does, the team choice, the person's calls read from the game window's panels,
// and leaving the game with the window's close box.

#include <QString>
#include <set>
#include <string>

class QPushButton;

namespace tf {

class GameWindow;
class SelfTestDrive;

struct PersonSideState {
  std::set<std::string> Pictured;
  int Moves = 0;
  int Calls = 0;
  bool Punted = false;
  bool PuntListOpen = false;
  bool OffencePictured = false;
  bool DefencePictured = false;
  bool Defended = false;
  bool HighlightPictured = false;
  bool KickBoxPictured = false;  // a kickoff's box with the return team's lines
};

// The game's dialog on top answered (each kind pictured the first time); true when one was.
bool AnswerGameDialog(SelfTestDrive& drive, std::set<std::string>& pictured);
GameWindow* ShownGameWindow();
// The special-teams button with this caption, when shown; without a caption, the first shown
// one other than the timeout.
QPushButton* SpecialButton(GameWindow& window, const QString& caption);
// The team choice: the first team of the visitors' list and the second of the home list, Play.
void ChooseTeams(SelfTestDrive& drive);
// Leaves the game with the game window's close box, answering "End The Game In Progress?" Yes.
void LeaveGameWithCloseBox(SelfTestDrive& drive, const std::string& picture);
// Play > Resume Game once the game window has gone and the main window's menus are back (the
// step named `what`).
void OpenResumeList(SelfTestDrive& drive, const std::string& what);
// The game window when nothing waits for the person (his dialogs and questions answered).
GameWindow* PersonsGameFree(SelfTestDrive& drive, std::set<std::string>& pictured);
// One move of the person's side, read from the window's panels; false when nothing waits.
bool CoachMove(SelfTestDrive& drive, GameWindow& window, PersonSideState& s);

}  // namespace tf
