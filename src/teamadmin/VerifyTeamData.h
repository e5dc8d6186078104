#pragma once
// The team data verification (FbVerifyTeamDataForm, "Verify Team Data"): before an internet
// game, the two teams loaded in game sides 1 and 2 are compared with the season files of a
// folder the user chooses: each team's penalty, schedule-strength and season year, and for
// player slots 1..75 of its roster file the ratings and real-life statistics of every player
// found in the same slot under the same name. The first difference is told; nothing changes.
// The chosen folder's files are only read.

#include <string>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kTeamsMatchTitle = "Teams match.";
inline constexpr const char* kTeamsDifferTitle = "Teams DO NOT match!";

// The first difference between the loaded sides 1 and 2 and the files of folder, as the
// message tells it; empty when both teams match.
std::string FindTeamDataDifference(const World& w, const std::string& folder);

class VerifyTeamDataForm {
 public:
  static constexpr double kDesignWidth = 7200;
  static constexpr double kDesignHeight = 6000;

  explicit VerifyTeamDataForm(World& w);
  void Form_Load() {}
  void Form_Activate();
  void VerifyCommand_Click();
  void OkCommand_Click() { Visible = false; }

  std::string Caption = "Verify Team Data";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  FolderListControl Dir1;
  Control Dir1Box;
  Control VerifyLabel;
  Control VerifyCommand, OkCommand;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

}  // namespace tf
