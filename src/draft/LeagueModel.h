#pragma once
// League modelling, the window FBMODEL ("Kavrel! RA Zivareda League Modeling"): carries the
// current league forward into the player data of another season. The new league takes the
// current league's teams (names, headers, settings, rules); each team's roster is filled with
// the new-data versions of the players it has now, keeping their contract text and value; every
// new-data player no team claims is a free agent of the new league; a current player not found
// is dropped and listed in a report. The new league's statistics start at zero.
//
// The current league and the folder of new data are only read. The new league is built in a
// hidden folder beside its target under the seasons folder and renamed into place once it is
// complete, so a failure leaves no half-made folder (and an existing folder that the user lets
// the run overwrite stays as it was until the new one takes its place). The new folder's name is
// the one typed in the window, a bare name inside the seasons folder; it may not be the current
// league's or the new data's folder.

#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kLeagueModelCaption = "Kavrel! RA Zivareda League Modeling";
inline constexpr const char* kModelNotFoundFileName = "Model-Players-Not-Found.TXT";
inline constexpr long kModelPlayerCapacity = 13000;

// The matching of a current player (his stored name, split last and first names, positions,
// age and season) and a candidate of the new data: the name, position and age tests.
struct ModelPlayerKey {
  std::string Name;       // "Last,First" as stored
  std::string LastName;   // from the name split, any case
  std::string FirstName;
  std::string Offense, Defense;
  int Age = 0;
  int SeasonCode = 0;     // the real-life line's season byte
};
bool ModelNameMatches(const ModelPlayerKey& current, const std::string& candidateName);
bool ModelPositionMatches(const ModelPlayerKey& current, const PlayerRecord& candidate);
bool ModelAgeMatches(const ModelPlayerKey& current, const PlayerRecord& candidate, const StatLine& candidateLine);

class LeagueModelForm {
 public:
  explicit LeagueModelForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "&Begin Model"
  void CancelCommand_Click() { Visible = false; }
  void FromDrive_Change();
  void NewDrive_Change();

  std::string Caption = kLeagueModelCaption;
  bool Visible = true;
  bool Unloaded = false;
  MousePointer Hourglass;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control Frame1{.Caption = "Original League Folder (League you would like to update)"};
  ListControl OldDrive;
  FolderListControl OldDir;
  Control OldDirBox;  // the folder list's place
  Control OldText;    // a text box; its caption is the text
  Control Frame2{.Caption = "Use New Data From"};
  ListControl FromDrive;
  FolderListControl FromDir;
  Control FromDirBox;
  Control SourceText;
  Control Frame3{.Caption = "Create New League Folder"};
  ListControl NewDrive;
  FolderListControl NewDir;
  Control NewDirBox;
  Control NewText1;  // a label: the fixed part of the new path
  Control NewText2;  // a text box: the new folder's own name
  Control Command1{.Caption = "&Begin Model"};
  Control CancelCommand{.Caption = "&Cancel"};
  Control Label1;

  // The working data of the last run.
  std::vector<PlayerBlock> ModelPlayerList{PlayerBlock{}};  // entries 1..
  std::vector<std::string> NotFoundLines;
  // The folder the last run made ("" before one did).
  std::string MadeFolder;

  static constexpr double kDesignWidth = 9840;
  static constexpr double kDesignHeight = 8040;

 private:
  struct Run;
  std::string NewPath() const;
  World& w_;
};

}  // namespace tf
