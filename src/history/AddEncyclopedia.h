#pragma once
// The add window (ADDENCYCLOPEDIA): copies whole seasons into the encyclopedia in use. The user
// picks season folders (league folders) under the data tree's seasons folder and the kinds of
// data; every team of each folder is loaded and its players appended to the player file, its
// record to the team file, or both.
//
// The addition is one update of the encyclopedia: every folder is read first, then all the
// writes (the emptying of the files when asked, the player-seasons, the team-seasons) are made
// together, so a failure or a crash part-way leaves every file as it was. A season already in
// the encyclopedia is never stored twice: an addition that would repeat a player-season (its
// season, team and name) or a team-season (its season, abbreviation and city) is refused whole,
// naming the folder and the year, until that year is deleted.

#include <functional>
#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/EncyclopediaRecords.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

struct AddedSeasons {
  std::vector<PlayerSeasonBlock> Players;
  std::vector<TeamRecord> Teams;
};

class AddEncyclopediaForm {
 public:
  explicit AddEncyclopediaForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Dir1_Change();
  void SelectAllSeasonsCommand_Click();
  void DeSelectCommand_Click();
  void AddDataCommand_Click();  // "&Add Data"
  void Command2_Click() { Visible = false; }  // "Ok"
  void FolderList_Select(int index, bool selected);

  // The players and teams of the selected folders, read as the addition reads them (each team
  // loaded into side 1); the league of LeagueFolder is loaded again afterwards.
  void AddPlayerData(AddedSeasons& out);
  void AddTeamData(AddedSeasons& out);

  // The encyclopedia window's result grid, cut to its heading row when the delete option
  // empties the encyclopedia.
  std::function<void()> ClearEncyclopediaGrid;

  std::string Caption;
  bool Visible = true;
  bool Unloaded = false;
  MousePointer Hourglass;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  FolderListControl Dir1;
  Control Dir1Box;
  ListControl FolderList;
  std::vector<bool> FolderSelected;  // parallel to FolderList.Items
  Control IncludedLabel;
  ListControl IncludedList;
  Control DataOptionsFrame;
  CheckControl PlayerDataCheck, TeamDataCheck, DeleteCurrentEncyCheck;
  Control SelectAllSeasonsCommand, DeSelectCommand, AddDataCommand, Command2;
  Control Label1, CurrentEncyclopediaLabel;

  std::vector<std::string> EncyclopediaFolderNames;
  std::string SourceSeasonFolder;

  static constexpr double kDesignWidth = 7920;
  static constexpr double kDesignHeight = 9915;

 private:
  std::vector<std::string> SelectedFolders() const;
  // Loads each team of the selected folders into side 1 in turn (slots with a city name) and
  // hands it to take, which gives how many entries it added; the entries each folder ends at
  // go to folderEnds. The league of LeagueFolder is loaded again afterwards.
  void ForEachSourceTeam(std::vector<std::size_t>& folderEnds, const std::function<std::size_t(Side&, int)>& take);
  // Loads the league of a source folder; false for a folder that holds no league.
  bool OpenSource(const std::string& name);
  // The message refusing a season the encyclopedia holds already; empty when none repeats.
  std::string RepeatedSeason(const AddedSeasons& seasons, const std::vector<std::size_t>& playerFolderEnds,
                             const std::vector<std::size_t>& teamFolderEnds) const;
  std::vector<std::size_t> playerFolderEnds_, teamFolderEnds_;
  std::vector<std::string> readFolders_;
  World& w_;
};

}  // namespace tf
