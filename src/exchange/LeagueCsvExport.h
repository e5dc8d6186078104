#pragma once
// The league data export (FbExportLeagueData, "Export League Data"): the players of one team
// or of the whole league, then the league's free agents, as one comma-separated file in the
// league folder, with identity, positions, ratings, salary and one statistics line each,
// real-life or replayed.
//
// Text cells go through the spreadsheet cell writer (support/CsvCell.h): a name, nickname or
// contract that a spreadsheet would run as a formula is written with a leading apostrophe.
// The file is written whole through a temporary file and renamed into place. Its name is a
// bare name of the league folder: a separator, a drive colon or a control character typed
// into (or taken from a city into) the name box becomes "-".
//
// Decisions: a free agent's nickname column is blank (the league keeps no nickname for free
// agents); the agents are brought into game side 1, slot 1 straight from the pool's records,
// without the scratch file. The window's skin lays it out with Qt layouts.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kExportLeagueDataCaption = "Export League Data";
inline constexpr int kCompleteLeague = 999;

// The header line of the file (without its line end).
const std::string& LeagueCsvHeader();

// The file's line of the player in slot `slot` of side `side`, its statistics from line
// `statLine` (1 real-life, 2 replayed): team abbreviation (or "FA"), names as given.
std::string LeagueCsvLine(const World& w, int side, int slot, int statLine, const std::string& team,
                          const std::string& first, const std::string& last, const std::string& nickname);

// Writes the file: the header, every player of the teams (a team slot, or kCompleteLeague
// for every team in slot order), then every free agent. Returns the file's path. Throws
// IoError when it cannot be written (the old file then stays as it was).
std::string ExportLeagueData(World& w, int team, int statLine, const std::string& fileName);

class ExportLeagueDataForm {
 public:
  explicit ExportLeagueDataForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void TeamList_Click();
  void Command2_Click();  // "Export"
  void Command1_Click() { Visible = false; }  // "Cancel"

  std::string Caption = kExportLeagueDataCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  ListControl TeamList;
  Control Label2{.Caption = "Select Team To Export"};
  Control Text1;
  Control Label1{.Caption = "Export Text File Name"};
  ListControl Zlist;
  Control Command2{.Caption = "Export"};
  Control Command1{.Caption = "Cancel"};
  std::vector<int> TeamOfLine;  // TeamList line -> team number (kCompleteLeague for line 0)

  static constexpr double kDesignWidth = 6000;
  static constexpr double kDesignHeight = 6600;

 private:
  World& w_;
};

}  // namespace tf
