/*
 * Builds a window of tool buttons in four columns above a block of folder boxes, and runs the
 * routine bound to the button pressed. The constructor sets the captions, fills the tools_ map
 * from button address to routine and lays the window out; Form_Load reads the saved folders, lays
 * it out again, enables the buttons found in the map and scales everything to the screen.
 * Button_Click then looks up the routine and runs it. The tools work with the Folders member, so
 * text typed into the boxes counts only after SaveFoldersCommand_Click has accepted it.
 */
#include "workbench/DeveloperTools.h"

#include <algorithm>

#include "devtools/HiddenTools.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "workbench/Catalog.h"
#include "workbench/CollegeHeightWeight.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/ScheduleImports.h"
#include "workbench/SeasonDataTools.h"

namespace tf {

namespace {

constexpr double kColumnLeft = 120;
// A step is the frame width plus a gap of 120, so column 1 starts at 120 + 3960 = 4080. In the
// same way a button of 3600 leaves 120 free on both sides of its frame.
constexpr double kColumnStep = 3960;
constexpr double kFrameWidth = 3840;
constexpr double kButtonWidth = 3600;
constexpr double kCaptionTop = 300;   // the first button below the frame's caption
constexpr double kButtonGap = 60;
constexpr std::size_t kOneLineCaption = 46;  // longer captions take a button of two lines

double ColumnLeft(int column) { return kColumnLeft + column * kColumnStep; }

// A frame at the top of a column and its buttons one below the other; returns the frame's
// bottom.
double PlaceFrame(Control& frame, const std::string& caption, int column, double top,
                  const std::vector<Control*>& buttons, double extraHeight = 0) {
  // The frame is made with height 0 because its height is known only after the buttons are
  // stacked. With top 120 and two one-line buttons, y goes 420, 900, 1380, and the height becomes
  // 1380 + 60 - 120 = 1320. The next frame of the column is placed from the returned bottom.
  frame = FrameCaption(caption, ColumnLeft(column), top, kFrameWidth, 0);
  double y = top + kCaptionTop;
  for (Control* b : buttons) {
    // The caption must be set before this point, as its length picks the height: 46 characters
    // still get 420, 47 get 660. The button is then replaced by a new one that takes over only the
    // caption, so anything else set on it earlier, such as Enabled, is lost.
    const double height = b->Caption.size() > kOneLineCaption ? 660 : 420;
    *b = SmallButton(b->Caption, frame.Left + 120, y, kButtonWidth, height);
    y += height + kButtonGap;
  }
  frame.Height = y + extraHeight + 60 - top;
  return frame.Bottom();
}

Control NoteLabel(const std::string& caption, double left, double top, double height) {
  Control label = WhiteCaption(caption, left, top, kButtonWidth, height);
  label.FontSize = 8;
  label.FontBold = false;
  return label;
}

}  // namespace

// Both conditions are needed: the installation's setting and the developer folder itself. The
// folder is not looked for when the setting is off.
bool DeveloperToolsAvailable(const World& w) {
  return w.program.Installation.DeveloperTools && DeveloperFolderPresent(w);
}

// The keys of tools_ are the addresses of this object's own buttons, and the bound routines
// capture this. The form must therefore stay where it was built; a copied or moved form would hold
// keys and routines that still point to the old one.
DeveloperToolsForm::DeveloperToolsForm(World& w) : Folders(w), w_(w) {
  const std::string s = kSupplierAbbreviation;
  ImportCollegePlayerCommand.Caption = "Import College Player STATS (NOT USED!)";
  CollegeImportPlayerNamesCommand.Caption = "Import College Player Names";
  ReceiverRatingsResetCommand.Caption = "Receiver Ratings Reset";
  CorrectSupplierGamesPlaysCommand.Caption = "Correct " + s + " G, GS, Plays, Special Teams Stats";
  ImportSupplierWeeklyCommand.Caption = "Import " + s + " Weekly As-Played and Starting QB";
  ImportSupplierPlayerDataCommand.Caption =
      "IMPORT " + s + " PLAYER - Start by installing previous season, changing year, clearing players";
  CorrectDurabilityCommand.Caption = "MAY NOT WORK! Correct Durabilty Ratings - READ FIRST";
  GenerateDefaultRatingsCommand.Caption = "Generate Default Ratings AFTER Play Data Is Entered";
  ComboReceiverCommand.Caption = "Combo Player Ratings - Averages The Matching Partials";
  ClearWonLossTimeCommand.Caption = "Clear Real Won\\Loss\\Tie Player First\\Last";
  RenameCollegeSeasonsCommand.Caption = "COLLEGE Rename Players Wis-QB-1";
  CollegeProjectionCommand.Caption = "COLLEGE Projection: 3 Year Average";
  ProjectionScheduleImportCommand.Caption = "Schedule Import - Projection";
  Command3.Caption = "Import Projection College, Height, Weight";
  ImportRosterCommand.Caption = "PRO Projection: 3 Year +  Import NFL ";
  CombinedPlayerDraftPlaySalaryDataCommand.Caption = "Combined Player Draft, Play, Salary Data, RECEIVER!";
  STATSSalaryCommand.Caption = "NFL-SALARY Import STATS Salary";
  ImportSTATSCollegeHeightWeightCommand.Caption = "NFL-ALL-ROSTER Import STATS College, Height, Weight, Debut, Draft";
  ImportSTATSPlayDataCommand.Caption = "PLAY Data - NFL-PLAYER-STATS Import STATS ";
  CreateComboListCommand.Caption = "Create List Of Potential Combined Players";
  CONVERSIONCommand.Caption = "STATS New Season Data Import";
  IMportScheduleCollegeHeightAndWeightFromProjectionCommand.Caption =
      "Import Schedule, College, Height, and Weight from Projection";
  RatingsNotesCOmmonad.Caption = "Ratings Notes";
  RemoveCollegeHeightWeightCommand.Caption = "Remove College, Height, Weight";
  CorrectReceiverRatingsFromStockSeasonCommand.Caption = "Correct Receiver Ratings From Stock Season";
  ImportCollegeScheduleCommand.Caption = "Import College Schedule - Week,Date,Visitor,Home";
  RemovePlayerDraftInfoAndGameRangeCommand.Caption = "Remove Player Draft Info and Game Range";
  Command2.Caption = "STARTER LIST BY TEAM";
  PrintRostersWithCollegeCommand.Caption = "Print Rosters With College";
  ValidStuffCheckCommand.Caption = "Check for valid College, Height, Weight, Uniform, Age";
  AddOneYearToAgeCommand.Caption = "Add One Year To Everyone's Age";
  CreateCatalogCommand.Caption = "Create FbCatalog-All-Players (about 104,000 players)";
  FBCreateFootballHistoryCommand.Caption = "Create FBHistory-Collection Season Folder";
  CorrectFbFranchisePlayerAndTeamYearsCommand.Caption = "Correct FbFranchise Player AND Team Years";
  Command1.Caption = "Exit";
  SaveFoldersCommand.Caption = "Save Folders";

  // Buttons the window binds to nothing, and the notes button whose routine is empty.
  for (Control* nothing : {&IMportScheduleCollegeHeightAndWeightFromProjectionCommand, &RatingsNotesCOmmonad,
                           &CorrectReceiverRatingsFromStockSeasonCommand,
                           &CorrectFbFranchisePlayerAndTeamYearsCommand})
    tools_[nothing] = {};
  // Binding goes by address and LayOut assigns new values to the same button objects, so the
  // entries made here stay valid through every later layout.
  BindCollegeAndHistoryTools();
  tools_[&CreateCatalogCommand] = [this] { CreateCatalogCommand_Click(); };
  tools_[&AddOneYearToAgeCommand] = [this] { AddOneYearToAge(w_); };
  tools_[&ClearWonLossTimeCommand] = [this] { ClearRealRecordsAndGameRanges(w_); };
  tools_[&RemovePlayerDraftInfoAndGameRangeCommand] = [this] { RemoveDraftDataAndGameRanges(w_); };
  tools_[&ImportSTATSCollegeHeightWeightCommand] = [this] { ImportSTATSCollegeHeightWeightCommand_Click(); };
  tools_[&RemoveCollegeHeightWeightCommand] = [this] { RemoveCollegeHeightWeightCommand_Click(); };
  tools_[&ImportCollegeScheduleCommand] = [this] { ImportCollegeScheduleCommand_Click(); };
  tools_[&ProjectionScheduleImportCommand] = [this] { ProjectionScheduleImportCommand_Click(); };
  BindSeasonDataTools(*this, w_);
  // Comes after the captions are set, because PlaceFrame sizes each button by its caption.
  LayOut();
}

// Works in unscaled design units and rebuilds every control, which is why it can run again on each
// load. It also sets DesignHeight, which Form_Load needs for the scale.
void DeveloperToolsForm::LayOut() {
  // This caption depends on the history folder, so it is set here and not with the fixed ones.
  // Dropping the trailing separator first leaves a name to take as the last component.
  HistoryBioImportCommand.Caption = "&G" + LastComponent(WithoutTrailingSep(Folders.Path(WorkbenchFolder::HistoryData)));
  double bottom = 0;
  double y = PlaceFrame(CollegeFrame, "College Football Import", 0, 120,
                        {&ImportCollegePlayerCommand, &CollegeImportPlayerNamesCommand});
  y = PlaceFrame(SupplierFrame, std::string(kSupplierAbbreviation) + " Data", 0, y + 120,
                 {&ReceiverRatingsResetCommand, &CorrectSupplierGamesPlaysCommand, &ImportSupplierWeeklyCommand,
                  &ImportSupplierPlayerDataCommand, &CorrectDurabilityCommand, &GenerateDefaultRatingsCommand,
                  &ComboReceiverCommand},
                 480);
  // The frame got 480 extra at its foot, and y is its bottom. Going back 540, the 480 plus the 60
  // margin, puts the label right where the buttons end.
  Label3 = NoteLabel("Down-and-distance figures by team: the supplier's team pages", SupplierFrame.Left + 120,
                     y - 540, 480);
  // Keeps the lowest point of the columns so far, so that the folder block starts below the
  // tallest of them.
  bottom = std::max(bottom, y);
  y = PlaceFrame(ClassicsFrame, "Football Classics", 1, 120, {}, 240);
  y = PlaceFrame(ProjectionFrame, "Projection Tools", 1, y + 120,
                 {&ClearWonLossTimeCommand, &RenameCollegeSeasonsCommand, &CollegeProjectionCommand,
                  &ProjectionScheduleImportCommand, &Command3, &ImportRosterCommand});
  y = PlaceFrame(NotesFrame, "Vorn Ratings Note", 1, y + 120, {&RatingsNotesCOmmonad}, 1140);
  // The 1140 extra and the 60 margin make 1200, the space below the last button. The first note
  // takes the top 300 of it and the second starts at y - 900, directly underneath.
  Label1 = NoteLabel("ST Coverage notes!", NotesFrame.Left + 120, y - 1200, 300);
  Label2 = NoteLabel("DE-LB guys who are lineman get 0 pass pts. Those that are linebackers can get one or more.",
                     NotesFrame.Left + 120, y - 900, 780);
  bottom = std::max(bottom, y);
  y = PlaceFrame(StatsFrame, "STATS Inc New Season Import", 2, 120,
                 {&CombinedPlayerDraftPlaySalaryDataCommand, &STATSSalaryCommand,
                  &ImportSTATSCollegeHeightWeightCommand, &ImportSTATSPlayDataCommand, &CreateComboListCommand,
                  &CONVERSIONCommand, &IMportScheduleCollegeHeightAndWeightFromProjectionCommand});
  y = PlaceFrame(HistoryFrame, "History Frame", 2, y + 120,
                 {&CreateCatalogCommand, &FBCreateFootballHistoryCommand, &CorrectFbFranchisePlayerAndTeamYearsCommand});
  bottom = std::max(bottom, y);
  y = PlaceFrame(MiscFrame, "Misc Tools", 3, 120,
                 {&RemoveCollegeHeightWeightCommand, &CorrectReceiverRatingsFromStockSeasonCommand,
                  &ImportCollegeScheduleCommand, &RemovePlayerDraftInfoAndGameRangeCommand, &HistoryBioImportCommand,
                  &Command2, &PrintRostersWithCollegeCommand, &ValidStuffCheckCommand, &AddOneYearToAgeCommand});
  Command1 = CommandButton("Exit", ColumnLeft(3) + 120, y + 240, kButtonWidth);
  bottom = std::max(bottom, Command1.Bottom());

  // The folders: two columns of five, a caption and a box each.
  const double top = bottom + 120;
  const auto& specs = WorkbenchFolderSpecs();
  // The layout runs in the constructor and again on each load. Without clearing, the second run
  // would append another set of labels and boxes, and the first set would keep its old places.
  FolderLabel.clear();
  FolderText.clear();
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // Integer division picks the column and the remainder the row: folder 7 goes to column 1, row
    // 2, which is 7920 to the right and 800 down. An eleventh folder would open a third column
    // beyond the frame's right edge.
    const double left = ColumnLeft(0) + 120 + static_cast<double>(i / 5) * 7920;
    const double rowTop = top + kCaptionTop + static_cast<double>(i % 5) * 400;
    Control label = NoteLabel(specs[i].Label, left, rowTop + 30, 285);
    label.Width = 2160;
    FolderLabel.push_back(label);
    // Box i belongs to folder specification i. Saving relies on this shared order to know which
    // folder a text is for.
    FolderText.push_back(TextBox(left + 2220, rowTop, 5520, 0, Folders.Path(specs[i].Folder)));
    FolderText.back().FontSize = 8;
  }
  SaveFoldersCommand = CommandButton("Save Folders", ColumnLeft(3) + 120, top + kCaptionTop + 5 * 400 + 60, kButtonWidth);
  FoldersFrame = FrameCaption("Folders", ColumnLeft(0), top, 4 * kColumnStep - 120, 0);
  FoldersFrame.Height = SaveFoldersCommand.Bottom() + 120 - top;
  DesignHeight = FoldersFrame.Bottom() + 120;
  Height = DesignHeight;
}

std::vector<Control*> DeveloperToolsForm::Frames() {
  return {&CollegeFrame, &SupplierFrame, &ClassicsFrame, &ProjectionFrame, &StatsFrame,
          &NotesFrame,   &MiscFrame,     &HistoryFrame,  &FoldersFrame};
}

// The pointers into FolderLabel hold only until the next LayOut, which empties and refills it.
// Fetch the list again after a layout instead of keeping it.
std::vector<Control*> DeveloperToolsForm::Labels() {
  std::vector<Control*> labels{&Label3, &Label1, &Label2};
  for (Control& l : FolderLabel) labels.push_back(&l);
  return labels;
}

// Form_Load enables and scales just the buttons listed here. A new button needs an entry in this
// list as well as a caption, a place in LayOut and a binding in tools_. List it once only, since a
// second entry would scale it twice.
std::vector<Control*> DeveloperToolsForm::Buttons() {
  return {&ImportCollegePlayerCommand, &CollegeImportPlayerNamesCommand, &ReceiverRatingsResetCommand,
          &CorrectSupplierGamesPlaysCommand, &ImportSupplierWeeklyCommand, &ImportSupplierPlayerDataCommand,
          &CorrectDurabilityCommand, &GenerateDefaultRatingsCommand, &ComboReceiverCommand,
          &ClearWonLossTimeCommand, &RenameCollegeSeasonsCommand, &CollegeProjectionCommand,
          &ProjectionScheduleImportCommand, &Command3, &ImportRosterCommand, &Command1,
          &CombinedPlayerDraftPlaySalaryDataCommand, &STATSSalaryCommand, &ImportSTATSCollegeHeightWeightCommand,
          &ImportSTATSPlayDataCommand, &CreateComboListCommand, &CONVERSIONCommand,
          &IMportScheduleCollegeHeightAndWeightFromProjectionCommand, &RatingsNotesCOmmonad,
          &RemoveCollegeHeightWeightCommand, &CorrectReceiverRatingsFromStockSeasonCommand,
          &ImportCollegeScheduleCommand, &RemovePlayerDraftInfoAndGameRangeCommand, &HistoryBioImportCommand,
          &Command2, &PrintRostersWithCollegeCommand, &ValidStuffCheckCommand, &AddOneYearToAgeCommand,
          &CreateCatalogCommand, &FBCreateFootballHistoryCommand, &CorrectFbFranchisePlayerAndTeamYearsCommand,
          &SaveFoldersCommand};
}

// The order matters. Folders come first because the layout shows their paths; Enabled is set after
// the layout because that replaces the buttons; scaling comes last. Laying out anew also brings
// the controls back to design units, so a second load does not scale values that were already
// scaled.
void DeveloperToolsForm::Form_Load() {
  Folders = LoadWorkbenchFolders(w_);
  LayOut();
  // A tool this build does not hold shows its button disabled.
  for (Control* b : Buttons())
    b->Enabled = b == &Command1 || b == &SaveFoldersCommand || tools_.count(b) != 0;
  // DesignHeight is the height LayOut has just worked out, while the design width is a constant.
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, DesignHeight, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  std::vector<Control*> all = Frames();
  for (Control* c : Buttons()) all.push_back(c);
  for (Control* c : Labels()) all.push_back(c);
  for (TextBoxControl& t : FolderText) all.push_back(&t);
  for (Control* c : all) ScaleControls(scale, {c});
}

// The window is only hidden, so its controls and bindings remain. Folder texts that were not saved
// are replaced by the stored paths at the next load.
void DeveloperToolsForm::Command1_Click() { Visible = false; }

void DeveloperToolsForm::SaveFoldersCommand_Click() {
  // The boxes are checked into a copy. If the third one is refused, the first two have changed
  // only the copy, nothing is written, and the typed texts stay in the boxes to be corrected.
  WorkbenchFolders changed = Folders;
  const auto& specs = WorkbenchFolderSpecs();
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // A box's folder as typed (or as the window put it there), as the disk names it.
    if (!changed.Set(specs[i].Folder, TextToUtf8(FolderText[i].Caption))) {
      w_.services.Prompt->Tell(std::string(specs[i].Label) + " must be a full folder path.", "Folders",
                               MsgIcon::Exclamation);
      return;
    }
  }
  SaveWorkbenchFolders(w_, changed);
  // The member changes only after the save has returned, so an exception from saving leaves the
  // tools on the old folders. The boxes are then refilled with the paths as the folder object
  // holds them.
  Folders = changed;
  for (std::size_t i = 0; i < specs.size(); ++i) FolderText[i].Caption = Folders.Path(specs[i].Folder);
  // Only the caption is renewed. A full LayOut here would put the controls back to unscaled
  // positions.
  HistoryBioImportCommand.Caption = "&G" + LastComponent(WithoutTrailingSep(Folders.Path(WorkbenchFolder::HistoryData)));
}

void DeveloperToolsForm::Button_Click(Control& button) {
  // Exit and Save Folders are handled before the lookup, so they need no entry in tools_ and run
  // without the hourglass.
  if (&button == &Command1) return Command1_Click();
  if (&button == &SaveFoldersCommand) return SaveFoldersCommand_Click();
  const auto tool = tools_.find(&button);
  // A press does nothing in three cases: the button has no entry, its entry is an empty function,
  // or it is disabled. The second case covers the buttons bound to {}, which Form_Load leaves
  // enabled because it checks only that an entry exists. Calling an empty function would throw.
  if (tool == tools_.end() || !tool->second || !button.Enabled) return;
  // A tool works under the hourglass; its questions and messages are answered with the normal
  // pointer, and the normal pointer comes back when it ends, also by an error.
  HourglassScope busy(w_.services, BusyPointer);
  tool->second();
}

void DeveloperToolsForm::CreateCatalogCommand_Click() {
  if (w_.services.Prompt->Ask("Create FBCatalog-All-Players?", kWorkbenchTitle, MsgButtons::YesNo, MsgIcon::None) !=
      MsgYes)
    return;
  // The edition year itself is left out: for 2021 the last year passed is 2020. The callback
  // writes progress texts to the button's caption while the catalog is being built.
  const long count = BuildCatalog(w_, Folders, CatalogArchives(kCatalogFirstYear, w_.program.EditionYear - 1),
                                  [this](const std::string& caption) { CreateCatalogCommand.Caption = caption; });
  // The count stays on the button, since no later step restores the first caption. The next layout
  // sizes the button by this text.
  CreateCatalogCommand.Caption = "FbCatalogCt:" + Str(count) + " Players";
  w_.services.Prompt->Tell("FbCatalogCt:" + Str(count), kWorkbenchTitle, MsgIcon::None);
}

void DeveloperToolsForm::ImportCollegeScheduleCommand_Click() {
  const ScheduleImportOutcome out = ImportCollegeSchedule(w_);
  // Success and failure both end in one message; the outcome supplies the text and Imported picks
  // the icon.
  w_.services.Prompt->Tell(out.Message, kWorkbenchTitle, out.Imported ? MsgIcon::None : MsgIcon::Exclamation);
}

void DeveloperToolsForm::ProjectionScheduleImportCommand_Click() {
  const ScheduleImportOutcome out = ImportProjectionSchedule(w_);
  w_.services.Prompt->Tell(out.Message, kWorkbenchTitle, out.Imported ? MsgIcon::None : MsgIcon::Exclamation);
}

void DeveloperToolsForm::ImportSTATSCollegeHeightWeightCommand_Click() {
  // Uses the folders last loaded or saved, not texts still being edited in the boxes.
  const ImportOutcome out = ImportSupplierRosterData(w_, Folders);
  w_.services.Prompt->Tell(out.Message, kWorkbenchTitle, out.Imported ? MsgIcon::None : MsgIcon::Exclamation);
}

void DeveloperToolsForm::RemoveCollegeHeightWeightCommand_Click() {
  // Any answer other than Yes leaves before the removal, so the league data is untouched.
  if (w_.services.Prompt->Ask("Remove COLLEGE, HEIGHT,WEIGHT?", kWorkbenchTitle, MsgButtons::YesNo,
                              MsgIcon::Critical) != MsgYes)
    return;
  RemoveCollegeHeightWeight(w_);
  w_.services.Prompt->Tell("DONE!", kWorkbenchTitle, MsgIcon::None);
}

}  // namespace tf
