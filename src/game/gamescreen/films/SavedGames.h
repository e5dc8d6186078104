#pragma once
// The list of saved games to resume (RESUMECHOICES, "Available Games"): the situation files
// (".HAL") of the league folder to choose from, one deleted with the right mouse button, or
// every saved game (".HAL" and ".HA2") cleared at once.

#include <string>
#include <vector>

#include "model/FormControls.h"

namespace tf {

struct World;

// Deletes the plain file `name` of the league folder (a bare name, a regular file, never
// through a link); false when there is no such file or it cannot be deleted.
bool DeleteLeagueFile(const World& w, const std::string& name);

class ResumeChoicesForm {
 public:
  explicit ResumeChoicesForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  // A double-click on the selected row chooses that game: BoxFileName is its name.
  void File1_DblClick();
  // A mouse button pressed on the list (2: the right button).
  void File1_MouseDown(int button);
  void ClearCommand_Click();
  void CancelCommand_Click();

  std::string Caption = "Available Games";
  bool Visible = false;
  ListControl File1;  // "*.HAL*": the games to choose from
  ListControl File2;  // "*.HA2*": read only to delete the companions
  Control Label1;
  Control ClearCommand;
  Control CancelCommand;

 private:
  void ReadLists();
  std::vector<std::string> GamesToResume() const;
  World& w_;
};

}  // namespace tf
