#pragma once
// The developer's tools window (FBVornsToolForm, "Vorn's Tools"): the batch tools that build
// and repair season data, in frames of buttons, with the workbench's folders below them. No
// user path reaches it: the main window's hidden Alt-D opens it, and only on a developer's
// installation (the DeveloperTools setting on and the developer folder present).
//
// Each button runs one tool over the active league or the workbench's folders. A button of the
// window without a tool of its own does nothing when pressed; a tool this build does not hold
// yet shows its button disabled.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

// The play-by-play data supplier's abbreviation in the window's captions.
inline constexpr const char* kSupplierAbbreviation = "PBP";

// Whether the tools window may open: the installation's DeveloperTools setting is on and the
// developer folder of the workbench's settings exists.
bool DeveloperToolsAvailable(const World& w);

class DeveloperToolsForm {
 public:
  static constexpr double kDesignWidth = 16080;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  explicit DeveloperToolsForm(World& w);

  void Form_Load();
  void Command1_Click();  // "Exit": hides the window
  // "Save Folders": stores the folder boxes as the workbench's settings; a box that is not a
  // plain absolute path is named and nothing is saved.
  void SaveFoldersCommand_Click();
  // A tool button pressed: runs its tool (nothing for a button without one).
  void Button_Click(Control& button);
  // Gives a button of the window its tool.
  void BindTool(Control& button, std::function<void()> tool) { tools_[&button] = std::move(tool); }
  // "History Frame": the catalog of every player of every stored season.
  void CreateCatalogCommand_Click();
  // The schedule imports of the active league.
  void ImportCollegeScheduleCommand_Click();
  // College, height, weight and draft data: the supplier's roster file, and their removal.
  void ImportSTATSCollegeHeightWeightCommand_Click();
  void RemoveCollegeHeightWeightCommand_Click();
  void ProjectionScheduleImportCommand_Click();

  std::string Caption = "Vorn's Tools";
  double Width = kDesignWidth;
  double DesignHeight = 0;  // set by the layout: the frames, then the folders
  double Height = 0;
  bool Visible = true;
  MousePointer BusyPointer;

  Control CollegeFrame, SupplierFrame, ClassicsFrame, ProjectionFrame, StatsFrame, NotesFrame, MiscFrame,
      HistoryFrame, FoldersFrame;
  // "College Football Import"
  Control ImportCollegePlayerCommand, CollegeImportPlayerNamesCommand;
  // The supplier's frame
  Control ReceiverRatingsResetCommand, CorrectSupplierGamesPlaysCommand, ImportSupplierWeeklyCommand,
      ImportSupplierPlayerDataCommand, CorrectDurabilityCommand, GenerateDefaultRatingsCommand, ComboReceiverCommand,
      Label3;
  // "Projection Tools"
  Control ClearWonLossTimeCommand, RenameCollegeSeasonsCommand, CollegeProjectionCommand,
      ProjectionScheduleImportCommand, Command3, ImportRosterCommand;
  Control Command1;  // "Exit"
  // "STATS Inc New Season Import"
  Control CombinedPlayerDraftPlaySalaryDataCommand, STATSSalaryCommand, ImportSTATSCollegeHeightWeightCommand,
      ImportSTATSPlayDataCommand, CreateComboListCommand, CONVERSIONCommand,
      IMportScheduleCollegeHeightAndWeightFromProjectionCommand;
  // "Vorn Ratings Note"
  Control RatingsNotesCOmmonad, Label1, Label2;
  // "Misc Tools"
  Control RemoveCollegeHeightWeightCommand, CorrectReceiverRatingsFromStockSeasonCommand,
      ImportCollegeScheduleCommand, RemovePlayerDraftInfoAndGameRangeCommand, HistoryBioImportCommand, Command2,
      PrintRostersWithCollegeCommand, ValidStuffCheckCommand, AddOneYearToAgeCommand;
  // "History Frame"
  Control CreateCatalogCommand, FBCreateFootballHistoryCommand, CorrectFbFranchisePlayerAndTeamYearsCommand;
  // The workbench's folders: a label and a box a folder, in the order of WorkbenchFolderSpecs.
  std::vector<Control> FolderLabel;
  std::vector<TextBoxControl> FolderText;
  Control SaveFoldersCommand;

  WorkbenchFolders Folders;

  std::vector<Control*> Frames();
  std::vector<Control*> Labels();
  std::vector<Control*> Buttons();

 private:
  void LayOut();
  // Binds the college, projection, printed-roster and history-collection tools.
  void BindCollegeAndHistoryTools();
  // Shows a tool's closing message (nothing for an empty one).
  void TellOutcome(const std::string& message, bool done, MsgIcon refused = MsgIcon::Exclamation);
  World& w_;
  // The tool of each button that has one; a button not listed is bound to nothing.
  std::map<const Control*, std::function<void()>> tools_;
};

}  // namespace tf
