#pragma once
// The season awards: the all-league teams of offense, defense and special teams, the twenty
// best offensive and defensive players and the twenty best coaches of the teams of the chosen
// divisions, scored from the replayed season and written as one text report ("AWARDS"); and the
// division choice before it (FbValidAwards).

#include <map>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

// One award list: its places, best first, each a score (0 when empty) and a name.
struct AwardPlace {
  long Score = 0;
  std::string Name;
};
struct AwardList {
  explicit AwardList(int places = 3) : Places(static_cast<std::size_t>(places)) {}
  std::vector<AwardPlace> Places;
  // A score enters when it beats the last place; it takes the highest place it beats, and the
  // places from there move down one (the last one drops off). Equal scores keep the earlier
  // entry ahead.
  void Enter(long score, const std::string& name);
};

// The lists by their codes: "QB", "RB", ... "PR", and "OffensiveMVP", "DefensiveMVP", "Coach".
struct AwardLists {
  AwardLists();
  std::map<std::string, AwardList> Lists;
  AwardList& operator[](const std::string& code) { return Lists.at(code); }
  const AwardList& operator[](const std::string& code) const { return Lists.at(code); }
};

// Scores the coach and the players of the team in side 1 (team TeamNumber) into the lists.
void ScoreAwardCandidates(World& w, AwardLists& lists);
// The report text of the lists.
void WriteAwardsText(const AwardLists& lists, ReportWriter& out);
// Loads every included team with a city name into side 1 in slot order, scores it, writes the
// report work file and shows it ("AWARDS"). Leaves StatLineMode at 2.
void BuildAwardsReport(World& w);

// The division choice (FbValidAwards): a box per division; "Continue" stores the boxes and
// answers yes (MsgAnswer 6); closing the dialog otherwise leaves the caller's answer.
class ValidAwardsForm {
 public:
  explicit ValidAwardsForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void SelectAllCommand_Click();
  void ClearCommand_Click();
  void ContinueCommand_Click();

  std::string Caption = "Select Divisions To Be Included In Awards Report";
  double Width = 5200;
  double Height = 7400;
  Control Frame1;
  Arr<CheckControl, 1, 18> DivisionCheck;
  Control SelectAllCommand;
  Control ClearCommand;
  Control ContinueCommand;
  bool Visible = false;

 private:
  World& w_;
};

}  // namespace tf
