#pragma once
// The import of team colours, nicknames and logos (FbImportTeamColorsNicknamesLogos, "Import
// Team Colors, Logos, Nicknames"): the presentation of the teams of another league folder put
// onto the teams of the active league with the same city name (nickname, abbreviation,
// stadium, colours, logo, field pictures and owner contact); rosters, plans and statistics
// stay as they are.
//
// The source folder is outside input: its TEAMS, TEAMMISC and FbGamePlan are read only as
// regular files (never through a link, never a pipe), at most their 192 records, a missing or
// shorter file reading as blank records. The teams changed are saved as one update under a
// WriteJournal of the league folder, so an import cut short changes no team.
//
// Decision: the skin lays the window out with Qt layouts.

#include <string>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kImportTeamLooksCaption = "Import Team Colors, Logos, Nicknames";

// Imports from `folder` (without the question). Returns the number of teams changed.
int ImportTeamLooks(World& w, const std::string& folder);

class ImportTeamLooksForm {
 public:
  explicit ImportTeamLooksForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void Command2_Click();  // "Import"
  void Command1_Click() { Visible = false; }  // "Cancel"

  std::string Caption = kImportTeamLooksCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  double Width = 0;
  double Height = 0;

  Control Label1{.Caption = "Current League:"};
  Control CurrentLeagueLabel;
  Control Label2{.Caption = "Double-click a folder to import team nicknames, abbreviations, colors, logos and stadiums."};
  FolderListControl Dir1;
  Control Command2{.Caption = "Import"};
  Control Command1{.Caption = "Cancel"};

  static constexpr double kDesignWidth = 7000;
  static constexpr double kDesignHeight = 6000;

 private:
  World& w_;
};

}  // namespace tf
