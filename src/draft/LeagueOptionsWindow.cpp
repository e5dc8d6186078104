/*
 * Fills the window's lists, keeps its controls in step with the chosen folder option, and checks
 * the choices before saving the setup. Form_Load has to run first, because TeamOption_Click
 * selects rows in lists that it fills. From then on the controls themselves hold the state:
 * TeamOption_Click sets them, and ExecuteCommand_Click reads them back through ChosenOption. Each
 * failed check shows one message and returns before the setup is touched.
 */
#include "draft/LeagueOptionsWindow.h"

#include <initializer_list>

#include "data/Folders.h"
#include "data/Setup.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

constexpr const char* kOptionsInvalidTitle = "Invalid Selection!";

// A message whose box repeats its text as the title.
void TellWithItsTitle(World& w, const std::string& text) { w.services.Prompt->Tell(text, text); }

}  // namespace

// Works on text alone. A path equal to the seasons folder fails the length test, so it is shown
// whole rather than as an empty name. The prefix is compared without regard to case, and
// separators are stripped afterwards, so the result is the same whether or not the seasons path
// ends in one.
std::string LeagueOptionsForm::LeagueName(const World& w) {
  const std::string& folder = w.program.LeagueFolder;
  std::string name = folder;
  const std::string seasons = SeasonsFolderOn(DriveOf(w, folder));
  if (folder.size() > seasons.size() && EqualsNoCase(std::string_view(folder).substr(0, seasons.size()), seasons))
    name = folder.substr(seasons.size());
  while (!name.empty() && name.front() == '/') name.erase(0, 1);
  while (!name.empty() && name.back() == '/') name.pop_back();
  return name;
}

void LeagueOptionsForm::Form_Load() {
  // Row number equals count in this list and the teams list: row 0 is "None", row 1 "1 Division",
  // row 4 "4 Divisions". Keep that if rows are added.
  CreateDivisionsList.Items = {"None", "1 Division"};
  for (int n = 2; n <= 8; ++n) CreateDivisionsList.Items.push_back(std::to_string(n) + " Divisions");
  CreateTeamsPerDivisionList.Items = {"None", "1 Team"};
  for (int n = 2; n <= 8; ++n) CreateTeamsPerDivisionList.Items.push_back(std::to_string(n) + " Teams");
  QuantityPlayerList.Items = {"None", " 1"};
  for (int n = 10; n <= 100; n += 10) QuantityPlayerList.Items.push_back(" " + std::to_string(n));
  for (int n = 100; n <= 5000; n += 100) QuantityPlayerList.Items.push_back(" " + std::to_string(n));
  PositionPlayerList.Items = {"All Positions", "RB", "WR", "TE", "QB", "C",  "G",  "T",  "DT",
                              "DE",            "ILB", "OLB", "CB", "S", "KR", "PR", "P", "K"};
  QualityPlayerList.Items = {"Minimum Value", "Rookie Mix", "Veteran Mix"};
  TeamNamesList.Items = {"Team 1, 2, 3, etc", "Fictional Names!"};
  for (ListControl* list :
       {&CreateDivisionsList, &CreateTeamsPerDivisionList, &QuantityPlayerList, &PositionPlayerList, &QualityPlayerList,
        &TeamNamesList})
    list->ListIndex = 0;
  // No folder option is chosen until the user picks one; what hangs on options 2 and 3 waits
  // for it.
  TeamOption_Click(0);
}

// Each activation rewrites the suggested copy name, replacing typed text. A league "Alpha"
// suggests "Alpha(2)", which already differs from the current name as ExecuteCommand_Click
// demands.
void LeagueOptionsForm::Form_Activate() {
  const std::string name = LeagueName(w_);
  TeamOption[1].Caption = "Current League: " + name;
  NewFolderText.Caption = name + "(2)";
}

void LeagueOptionsForm::TeamOption_Click(int index) {
  // An index outside 0 to 3 leaves every control as it was.
  if (index < 0 || index >= static_cast<int>(TeamOption.size())) return;
  for (std::size_t i = 0; i < TeamOption.size(); ++i) TeamOption[i].Value = static_cast<int>(i) == index;

  const bool copy = index == 2;
  for (OptionControl* check : {&MoveForwardCheck, &ResetStatsCheck, &RetirementsCheck, &VeteranAgentsCheck}) {
    check->Enabled = copy;
    // Choosing any option, even the same one again, discards earlier ticks here.
    check->Value = false;
  }
  // A copy is moved on a year with fresh statistics unless the user unticks them.
  MoveForwardCheck.Value = ResetStatsCheck.Value = copy;
  NewFolderText.Enabled = copy;

  const bool blank = index == 3;
  // The element type is spelled out because the pointers are of different control types, from
  // which none could be deduced.
  for (Control* c : std::initializer_list<Control*>{&BlankFolderText, &FictionalTeamsCheck, &CreateDivisionsList,
                                                    &CreateTeamsPerDivisionList, &TeamNamesList, &DivisionsLabel,
                                                    &TeamsLabel})
    c->Enabled = blank;
  if (blank) {
    TeamNamesList.ListIndex = 1;  // "Fictional Names!"
  } else {
    BlankFolderText.Caption.clear();
    FictionalTeamsCheck.Value = false;
    CreateDivisionsList.ListIndex = 0;
    CreateTeamsPerDivisionList.ListIndex = 0;
  }
}

int LeagueOptionsForm::ChosenOption() const {
  for (std::size_t i = 0; i < TeamOption.size(); ++i)
    if (TeamOption[i].Value) return static_cast<int>(i);
  return 0;
}

void LeagueOptionsForm::ExecuteCommand_Click() {
  const int option = ChosenOption();
  if (option == 0) {
    w_.services.Prompt->Tell("You Must Select A League Folder Option!", kOptionsInvalidTitle);
    return;
  }
  if (option == 2) {
    const std::string name = Trim(NewFolderText.Caption);
    // Case and outer blanks are ignored, so " alpha " is refused as a copy of "Alpha".
    if (EqualsNoCase(name, Trim(LeagueName(w_)))) {
      TellWithItsTitle(w_, "You Must Select A Different Name For The New League Folder!");
      return;
    }
    // One character is refused too: "A" fails, "AB" passes.
    if (name.size() <= 1) {
      TellWithItsTitle(w_, "You Must Select A Name For The New League Folder!");
      return;
    }
  }
  if (option == 3 && Trim(BlankFolderText.Caption).size() <= 1) {
    TellWithItsTitle(w_, "You Must Select A Name For The New League Folder!");
    return;
  }
  // Under option 1, TeamOption_Click has cleared the other four boxes, so FictionalPlayersCheck
  // decides.
  const bool anyChosen = FictionalTeamsCheck.Value || FictionalPlayersCheck.Value || RetirementsCheck.Value ||
                         VeteranAgentsCheck.Value || MoveForwardCheck.Value;
  if (!anyChosen) {
    w_.services.Prompt->Tell("No Options Selected!", kOptionsInvalidTitle);
    return;
  }
  // Set before SaveSetup, which is handed only the World and so must find the folder there.
  w_.program.BBsetup.LastLeagueFolder.Set(w_.program.LeagueFolder);
  SaveSetup(w_);
}

}  // namespace tf
