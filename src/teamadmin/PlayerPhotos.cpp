/*
 * Links the pictures of one folder to a team's players by keeping a file name in each player's
 * PhotoFile field. Activation lists the players and the folder's files; a click on a player shows
 * his photo, selects it in the lists and gathers suggestions. A click on a file in either kind of
 * list ends in Pick, which sets SelectedPhoto. The assigning commands then copy SelectedPhoto, or
 * a name built by NameOf, into the records. The chosen slot travels in scratch.PlayerIndex, so a
 * player must be clicked before Use Photo or the single delete changes a record.
 */
#include "teamadmin/PlayerPhotos.h"

#include "data/DataFolders.h"
#include "mainwindow/MainUtilities.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Sort.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

constexpr const char* kInvalidChoice = "Invalid Choice!";
constexpr const char* kPleaseConfirm = "Please Confirm!";
// One past the last slot, so it fails the range test in USECommand_Click and DeleteCommand_Click:
// until a player is clicked, those commands change no record.
constexpr int kNoPlayerChosen = kPlayersPerTeam + 1;
// One less than kMaxPhotoFiles: SelectPhotoInLists stops before the last entry of a full table,
// the one BuildPhotoLists overwrites with further names.
constexpr std::size_t kSearchedPhotoEntries = 149999;

// The values 1 to 4 follow the order of the check boxes in DefaultPhotoCommand_Click, which takes
// the format as index + 1; if one order changes, the other must follow.
enum NameFormat { LastFirst = 1, FirstLast, ComaLastFirst, ComaFirstLast };

Control PhotosLabel(const std::string& caption, double left, double top, double width, double height = 285) {
  return WhiteCaption(caption, left, top, width, height);
}
Control PhotosButton(const std::string& caption, double left, double top, double width) {
  return CommandButton(caption, left, top, width, 8);
}
ListControl PhotosList(double left, double top, double width, double height) { return WhiteList(left, top, width, height, 8); }
CheckControl PhotosCheck(const std::string& caption, double left, double top, double width) {
  return WhiteCheck(caption, left, top, width, 8);
}

}  // namespace

// With n = 10, entries 1-3 go to list 1, 4-6 to list 2 and 7-10 to list 3. The cuts lie just under
// the thirds, so with n = 3 entry 1 gives 0.3333 and already goes to list 2. The result does not
// fall as i grows, so each list holds one unbroken run of the table, which SelectPhotoInLists
// needs. n must not be 0.
int PhotoListOf(long i, long n) {
  const double ratio = static_cast<double>(i) / static_cast<double>(n);
  if (ratio <= 0.333) return 1;
  if (ratio <= 0.666) return 2;
  return 3;
}

// A match inside a longer word counts: SMITH is found in Smithers_Al.jpg. An empty part is found
// in every name at the first start.
bool PhotoNameHolds(const std::string& name, const std::string& part) {
  const std::string padded = UpperAscii(name + std::string(30, ' '));
  const std::string wanted = UpperAscii(part);
  // Without this test the unsigned subtraction in the loop would wrap round to a huge bound for a
  // part longer than the padded name.
  if (wanted.size() > padded.size()) return false;
  // For Smith_John.jpg (14 characters, 44 padded) and SMITH the starts run from 0 to 38. Start 39
  // is left out; a part reaching the last padding blank would have to end in a blank, which a
  // trimmed part does not.
  for (std::size_t start = 0; start < padded.size() - wanted.size(); ++start)
    if (padded.compare(start, wanted.size(), wanted) == 0) return true;
  return false;
}

// Places the controls in design units. The controls of the reset frame stay at 0, 0 here because
// Form_Load lays them out from the frame's top.
PlayerPhotosForm::PlayerPhotosForm(World& w) : w_(w) {
  TEAMLABEL = PhotosLabel("", 240, 120, 5400, 420);
  TEAMLABEL.FontSize = 12;
  TEAMLABEL.Alignment = TextAlign::Center;
  PlayersCaption = PhotosLabel("Players:", 240, 660, 2800);
  PLAYERlist = PhotosList(240, 960, 2800, 6480);
  PhotosCaption = PhotosLabel("All Available Photos:", 3240, 660, 5400);
  for (int i = 1; i <= 3; ++i) PhotoList[i] = PhotosList(3240 + (i - 1) * 1830, 960, 1740, 3060);
  SuggestedCaption = PhotosLabel("Suggested  Photos:", 3240, 4140, 2700);
  SuggestedList = PhotosList(3240, 4440, 2700, 3000);
  PLAYERlabel = PhotosLabel("", 6120, 4140, 2640);
  PLAYERlabel.Alignment = TextAlign::Center;
  LOGOImage = {.Left = 6120, .Top = 4440, .Width = 2640, .Height = 3000, .BackColor = kBlack, .Border = true};
  Label1 = PhotosLabel("No Photo Available", 6120, 5760, 2640);
  Label1.Alignment = TextAlign::Center;
  AVAILImage = {.Left = 8880, .Top = 960, .Width = 2880, .Height = 3060, .BackColor = kBlack, .Border = true};
  FileNameLabel = PhotosLabel("", 6120, 7500, 5640);
  FileNameLabel.FontSize = 8;
  FolderLabel = PhotosLabel("", 240, 8220, 11520);
  FolderLabel.FontSize = 8;
  PleaseWaitLabel = PhotosLabel("Loading Player Photos..", 5880, 180, 3000);
  PleaseWaitLabel.Visible = false;
  USECommand = PhotosButton("Use Photo", 8880, 4140, 2880);
  AssignAllCommand = PhotosButton("Assign Photo To All Players", 8880, 4560, 2880);
  DELETECOMMAND = PhotosButton("Delete This Photo Assignment", 8880, 4980, 2880);
  DELETEALLCommand = PhotosButton("Delete All Assignments For This Team", 8880, 5400, 2880);
  DeleteBlankImageFilesCommand = PhotosButton("Delete Blank Image Files", 8880, 5820, 2880);
  Command1 = PhotosButton("&Ok", 8880, 6600, 2880);
  Command1.Height = 450;
  LastFirstCheck = PhotosCheck("Default Photo Names - Last_First", 0, 0, 2900);
  FirstLastCheck = PhotosCheck("Default Photo Names - First_Last", 0, 0, 2900);
  ComaLastFirstCheck = PhotosCheck("Default Photo Names - Last,First", 0, 0, 2900);
  ComaFirstLastCheck = PhotosCheck("Default Photo Names - First,Last", 0, 0, 2900);
  PlayerYearPrefixCheck = PhotosCheck("Player Year Prefix (Year-Name)", 0, 0, 2900);
  PlayerYearSuffixCheck = PhotosCheck("Player Year Suffix (Name-Year)", 0, 0, 2900);
  PhotoTypeCaption = PhotosLabel("Photo File Type", 0, 0, 1500);
  PhotoTypeList = PhotosList(0, 0, 900, 315);
  PhotoTypeList.Items = {"jpg", "bmp"};
  PhotoTypeList.Text = "jpg";
  CustomSuffixCaption = PhotosLabel("Custom Suffix", 0, 0, 1500);
  CustomSuffixText.Width = 1500;
  CustomSuffixText.Height = 315;
  CustomSuffixText.FontSize = 8;
  CustomSuffixText.BackColor = kWhite;
  DefaultPhotoCommand = PhotosButton("Default Photo Names", 0, 0, 2400);
}

void PlayerPhotosForm::Form_Load() {
  // The window is laid out with the reset frame along its bottom: the lists above it end
  // where the frame begins.
  const double frameTop = 7560;
  // With the frame at 7560 the player list becomes 7560 - 120 - 960 = 6480 high. The suggestions
  // and the photo box start at 4440 and become 2640 high, which leaves room for the file name
  // label at 7140.
  PLAYERlist.Height = frameTop - 120 - PLAYERlist.Top;
  SuggestedList.Height = frameTop - 480 - SuggestedList.Top;
  LOGOImage.Height = frameTop - 480 - LOGOImage.Top;
  FileNameLabel.Top = frameTop - 420;
  ResetFrame = PhotosLabel("Reset All Player Photos", 240, frameTop, 11520, 1260);
  ResetFrame.Border = true;
  CheckControl* checks[] = {&LastFirstCheck,     &FirstLastCheck,        &ComaLastFirstCheck,
                            &ComaFirstLastCheck, &PlayerYearPrefixCheck, &PlayerYearSuffixCheck};
  // Two columns of three: i / 3 picks the column and i % 3 the row. The year prefix box, i = 4,
  // lands at Left 360 + 3000 = 3360 and Top 7560 + 300 + 300 = 8160.
  for (int i = 0; i < 6; ++i) {
    checks[i]->Left = 360 + (i / 3) * 3000;
    checks[i]->Top = frameTop + 300 + (i % 3) * 300;
  }
  PhotoTypeCaption.Left = CustomSuffixCaption.Left = 6480;
  PhotoTypeCaption.Top = frameTop + 300;
  CustomSuffixCaption.Top = frameTop + 660;
  PhotoTypeList.Left = CustomSuffixText.Left = 8040;
  PhotoTypeList.Top = frameTop + 270;
  CustomSuffixText.Top = frameTop + 630;
  DefaultPhotoCommand.Left = 9600;
  DefaultPhotoCommand.Top = frameTop + 300;
  DefaultPhotoCommand.Width = 2040;
  FolderLabel.Top = frameTop + 1320;
  // Scaling comes last because the positions above are in design units; a control placed after it,
  // or left out of the list, would keep its unscaled place.
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&PLAYERlist, &PhotoList[1], &PhotoList[2], &PhotoList[3], &SuggestedList, &PlayersCaption,
                        &PhotosCaption, &SuggestedCaption, &LOGOImage, &AVAILImage, &TEAMLABEL, &PLAYERlabel,
                        &FileNameLabel, &FolderLabel, &Label1, &PleaseWaitLabel, &USECommand, &AssignAllCommand,
                        &DELETECOMMAND, &DELETEALLCommand, &DeleteBlankImageFilesCommand, &Command1, &ResetFrame,
                        &LastFirstCheck, &FirstLastCheck, &ComaLastFirstCheck, &ComaFirstLastCheck,
                        &PlayerYearPrefixCheck, &PlayerYearSuffixCheck, &PhotoTypeCaption, &CustomSuffixCaption,
                        &PhotoTypeList, &CustomSuffixText, &DefaultPhotoCommand});
}

// Looks the side up anew on each call, so the methods work on whichever side LoopSide names at
// that moment.
Side& PlayerPhotosForm::ShownSide() { return w_.sides[w_.scratch.LoopSide]; }

void PlayerPhotosForm::Tell(const std::string& text, const std::string& title) { w_.services.Prompt->Tell(text, title); }

// Only Yes counts as consent; after any other answer the callers return without a change.
bool PlayerPhotosForm::Confirm(const std::string& question) {
  return w_.services.Prompt->Ask(question, kPleaseConfirm, MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
}

void PlayerPhotosForm::Form_Activate() {
  Visible = true;
  // BuildPhotoLists holds this flag at 1 while it reads the folder. An activation that arrives
  // then must not reset the window or start a second read.
  if (SkipActivateFBPhotos == 1) return;
  w_.scratch.SkipNextSetNews = 0;
  // Must come before the folder caption and BuildPhotoLists, which both read PlayerPhotoFolder.
  SetPlayerPhotoFolder(w_);
  FolderLabel.Caption = "Photo Folder: " + w_.program.PlayerPhotoFolder;
  const int team = w_.scratch.TeamNumber;
  if (team >= 1 && team <= kTransferSlot) {
    const TeamMiscRecord& misc = w_.league.TeamMisc[team];
    TEAMLABEL.Caption = RTrim(w_.league.TeamTitles[team]);
    TEAMLABEL.ForeColor = PLAYERlabel.ForeColor = misc.HomeForeColor;
    TEAMLABEL.BackColor = PLAYERlabel.BackColor = misc.HomeBackColor;
  }
  PLAYERlabel.Caption.clear();
  CustomSuffixText.Caption.clear();
  AssignAllCommand.Enabled = false;
  USECommand.Visible = false;

  Side& side = ShownSide();
  // Holds slot numbers, not players. It is sorted before PLAYERlist is filled from it, so line k
  // of the list stands for ListedPlayers[k]; PlayerList_Click relies on that link.
  ListedPlayers.clear();
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    if (side.Players[p].PlayerTeam == team) ListedPlayers.push_back(p);
  // An empty list would hand the sort an upper bound of -1.
  if (!ListedPlayers.empty())
    ExchangeSortBy(ListedPlayers, 0, static_cast<long>(ListedPlayers.size()) - 1,
                   [&side](int p) { return side.PlayerLastName[p]; }, SortOrder::Ascending);
  PLAYERlist.Items.clear();
  PLAYERlist.ListIndex = -1;
  for (int p : ListedPlayers) PLAYERlist.Items.push_back(Trim(side.PlayerLastName[p]) + "," + Trim(side.PlayerFirstName[p]));
  // Drops the earlier choice, so that Use Photo cannot act on a slot clicked before this
  // activation.
  w_.scratch.PlayerIndex = kNoPlayerChosen;
  BuildPhotoLists();
}

void PlayerPhotosForm::BuildPhotoLists(bool reread) {
  const std::string& folder = w_.program.PlayerPhotoFolder;
  // The table is kept between activations while the folder and its change count both match the
  // last read. An empty table does not count as read, so a folder without files is listed again
  // each time.
  if (!reread && !PhotoFiles.empty() && listedFolder_ == folder && listedChanges_ == w_.windows.PhotoFolderChanges)
    return;
  WithHourglass(BusyPointer, [&] {
    SkipActivateFBPhotos = 1;
    PleaseWaitLabel.Visible = true;
    // The hook may be unset. It runs after the label is made visible, so that a repaint can show
    // it.
    if (ShowProgress) ShowProgress();
    for (int i = 1; i <= 3; ++i) {
      PhotoList[i].Items.clear();
      PhotoList[i].ListIndex = -1;
    }
    PhotoFiles.clear();
    for (std::string& name : ListedFiles(folder)) {
      // A full table takes each further name in its last entry.
      if (PhotoFiles.size() == kMaxPhotoFiles) PhotoFiles.pop_back();
      PhotoFiles.push_back(std::move(name));
    }
    // Kept as long as PhotoFiles, since ListSuggestions uses one index for both.
    PhotoMarks.assign(PhotoFiles.size(), 0);
    const long n = static_cast<long>(PhotoFiles.size());
    // PhotoListOf counts entries from 1, PhotoFiles from 0. Pushing in table order keeps each list
    // a consecutive part of the table.
    for (long i = 1; i <= n; ++i) PhotoList[PhotoListOf(i, n)].Items.push_back(PhotoFiles[static_cast<std::size_t>(i - 1)]);
    listedFolder_ = folder;
    listedChanges_ = w_.windows.PhotoFolderChanges;
    SkipActivateFBPhotos = 0;
    PleaseWaitLabel.Visible = false;
  });
}

void PlayerPhotosForm::PlayerList_Click() {
  const int line = PLAYERlist.ListIndex;
  if (line < 0 || line >= static_cast<int>(ListedPlayers.size())) return;
  WithHourglass(BusyPointer, [&] { ShowChosenPlayer(ListedPlayers[static_cast<std::size_t>(line)]); });
}

void PlayerPhotosForm::ShowChosenPlayer(int slot) {
  Side& side = ShownSide();
  USECommand.Visible = true;
  // The slot that Use Photo and the single delete will act on.
  w_.scratch.PlayerIndex = slot;
  PLAYERlabel.Caption = Trim(side.PlayerFirstName[slot]) + " " + Trim(side.PlayerLastName[slot]);
  const Text<30>& photo = side.PlayerExtras[slot].PhotoFile;
  FileNameLabel.Caption = "File Name: " + photo.Get();
  USECommand.Caption = "Use Photo For " + PLAYERlabel.Caption;
  // Starts from the state without a photo; the label gives way to the picture only when
  // PreviewPicture returns a non-empty one.
  Label1.Visible = true;
  LOGOImage.Visible = false;
  LOGOImage.Picture = PreviewPicture(w_, w_.program.PlayerPhotoFolder, photo.GetRightTrimmed());
  if (!LOGOImage.Picture.empty()) {
    Label1.Visible = false;
    LOGOImage.Visible = true;
  }
  SelectPhotoInLists(photo.Get());
  ListSuggestions(slot);
  // Set last because the selection above may run Pick, which fills AVAILImage too. The preview
  // thus starts out equal to the player's own photo, or empty if none was found.
  AVAILImage.Picture = LOGOImage.Picture;
}

// Takes the first file whose name equals the photo, ignoring case, selects its line and runs the
// click method as if the user had chosen it. With no match the three lists stay without a
// selection.
void PlayerPhotosForm::SelectPhotoInLists(const std::string& photo) {
  // While this is set PhotoList_Click returns at once, so clearing the selections cannot pick a
  // photo.
  ignorePhotoClicks_ = true;
  for (int i = 1; i <= 3; ++i) PhotoList[i].ListIndex = -1;
  ignorePhotoClicks_ = false;
  const std::string wanted = UpperAscii(photo);
  const std::size_t searched = std::min(PhotoFiles.size(), kSearchedPhotoEntries);
  for (std::size_t e = 0; e < searched; ++e) {
    if (UpperAscii(PhotoFiles[e]) != wanted) continue;
    const int first = static_cast<int>(PhotoList[1].Items.size()), second = static_cast<int>(PhotoList[2].Items.size());
    const int i = static_cast<int>(e) + 1;
    const int list = i - 1 < first ? 1 : i - first - 1 < second ? 2 : 3;
    PhotoList[list].ListIndex = list == 1 ? i - 1 : list == 2 ? i - first - 1 : i - first - second - 1;
    PhotoList_Click(list);
    return;
  }
}

// The surname decides whether a file is listed; the given name only ranks it. For John Smith,
// Smith_John.jpg gets mark 1 and Smith_Al.jpg mark 2, while John_Doe.jpg stays at 0.
void PlayerPhotosForm::ListSuggestions(int slot) {
  const Side& side = ShownSide();
  SuggestedList.Items.clear();
  SuggestedList.ListIndex = -1;
  PhotoMarks.assign(PhotoFiles.size(), 0);
  const std::string surname = Trim(side.PlayerLastName[slot]), given = Trim(side.PlayerFirstName[slot]);
  for (std::size_t e = 0; e < PhotoFiles.size(); ++e) {
    if (!PhotoNameHolds(PhotoFiles[e], surname)) continue;
    PhotoMarks[e] = PhotoNameHolds(PhotoFiles[e], given) ? 1 : 2;
  }
  // Two passes put the files with both names first and keep the folder's order within each group.
  for (int mark : {1, 2})
    for (std::size_t e = 0; e < PhotoFiles.size(); ++e)
      if (PhotoMarks[e] == mark) SuggestedList.Items.push_back(PhotoFiles[e]);
}

// A file that yields no preview is ignored, and the earlier preview and SelectedPhoto stay. The
// first success since activation enables the assign-to-all command, which needs a name to copy.
void PlayerPhotosForm::Pick(const std::string& name) {
  const std::string picture = PreviewPicture(w_, w_.program.PlayerPhotoFolder, name);
  if (picture.empty()) return;
  AVAILImage.Picture = picture;
  SelectedPhoto = name;
  AssignAllCommand.Enabled = true;
}

void PlayerPhotosForm::PhotoList_Click(int index) {
  if (ignorePhotoClicks_) return;
  const ListControl& list = PhotoList[index];
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return;
  Pick(RTrim(list.Items[static_cast<std::size_t>(list.ListIndex)]));
}

void PlayerPhotosForm::SuggestedList_Click() {
  const ListControl& list = SuggestedList;
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return;
  Pick(Trim(list.Items[static_cast<std::size_t>(list.ListIndex)]));
}

void PlayerPhotosForm::USECommand_Click() {
  if (SelectedPhoto.empty()) {
    Tell("No Photo Selected!", kInvalidChoice);
    return;
  }
  const int slot = w_.scratch.PlayerIndex;
  // Turns away kNoPlayerChosen, which Form_Activate sets.
  if (slot < 1 || slot > kPlayersPerTeam) return;
  ShownSide().PlayerExtras[slot].PhotoFile = SelectedPhoto;
  LOGOImage.Picture = PreviewPicture(w_, w_.program.PlayerPhotoFolder, SelectedPhoto);
  LOGOImage.Visible = true;
  Label1.Visible = false;
}

void PlayerPhotosForm::AssignAllCommand_Click() {
  if (!Confirm("Assign " + SelectedPhoto + " to ALL players?")) return;
  Side& side = ShownSide();
  // Goes through every roster slot, not just those in ListedPlayers.
  for (int p = 1; p <= kPlayersPerTeam; ++p) side.PlayerExtras[p].PhotoFile = SelectedPhoto;
}

void PlayerPhotosForm::DeleteCommand_Click() {
  const int slot = w_.scratch.PlayerIndex;
  if (slot < 1 || slot > kPlayersPerTeam) return;
  ShownSide().PlayerExtras[slot].PhotoFile = "";
  LOGOImage.Visible = false;
}

void PlayerPhotosForm::DELETEALLCommand_Click() {
  if (!Confirm("Delete Photo Assignments For All Players?")) return;
  Side& side = ShownSide();
  // The whole team gets kNoPhotoName, where the single delete stores an empty name, so a record
  // without a photo may hold either.
  for (int p = 1; p <= kPlayersPerTeam; ++p) side.PlayerExtras[p].PhotoFile = kNoPhotoName;
  LOGOImage.Visible = false;
}

void PlayerPhotosForm::DeleteBlankImageFilesCommand_Click() {
  w_.windows.ForceImageClean = 1;
  CleanImageFiles(w_);
  // The lists show the folder as the clean-up left it.
  BuildPhotoLists(true);
  Tell("Blank Images Removed!", "Blank Images Removed!");
}

// A custom suffix replaces both year options: Smith_John with suffix _A gives Smith_John_A
// whichever year boxes are ticked. Without a suffix both years may apply, as in
// 1957-Smith_John-1957. The caller adds the file type.
std::string PlayerPhotosForm::NameOf(int slot, int format, const std::string& suffix, bool prefixYear,
                                     bool suffixYear) {
  const Side& side = ShownSide();
  const std::string last = Trim(side.PlayerLastName[slot]), first = Trim(side.PlayerFirstName[slot]);
  std::string name = format == LastFirst       ? last + "_" + first
                     : format == FirstLast     ? first + "_" + last
                     : format == ComaLastFirst ? last + "," + first
                                               : first + "," + last;
  if (!suffix.empty()) return name + suffix;
  // The season is stored as a code counted from kSeasonYearCodeBase, so the base is added to get
  // the year.
  const std::string year = std::to_string(side.StatLines[1][slot].SeasonYearCode + kSeasonYearCodeBase);
  if (prefixYear) name = year + "-" + name;
  if (suffixYear) name += "-" + year;
  return name;
}

void PlayerPhotosForm::DefaultPhotoCommand_Click() {
  const CheckControl* formats[] = {&LastFirstCheck, &FirstLastCheck, &ComaLastFirstCheck, &ComaFirstLastCheck};
  int ticked = 0, format = 0;
  // The boxes do not exclude one another, so the ticks are counted; format is used only when
  // exactly one is found.
  for (int i = 0; i < 4; ++i)
    if (formats[i]->Checked) {
      ++ticked;
      format = i + 1;
    }
  if (ticked == 0) {
    Tell("You must select a photo format!", kInvalidChoice);
    return;
  }
  if (ticked > 1) {
    Tell("You may select only one photo format!", kInvalidChoice);
    return;
  }
  const std::string suffix = CustomSuffixText.Caption;
  const bool prefixYear = PlayerYearPrefixCheck.Checked, suffixYear = PlayerYearSuffixCheck.Checked;
  // The sample is built apart from NameOf. A change to the format, suffix or year rules must be
  // made in both places, or the question would show a name unlike the ones stored.
  std::string sample = format == LastFirst       ? "Smith_John"
                       : format == FirstLast     ? "John_Smith"
                       : format == ComaLastFirst ? "Smith,John"
                                                 : "John,Smith";
  if (!suffix.empty()) {
    sample += suffix;
  } else {
    if (prefixYear) sample = "1957-" + sample;
    if (suffixYear) sample += "-1957";
  }
  sample += "." + PhotoTypeList.Text;
  if (!Confirm("Assign photo names in the format: " + sample + "?")) return;
  Side& side = ShownSide();
  // Overwrites earlier assignments and does not check that a file of the new name is in the
  // folder.
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    Text<30>& photo = side.PlayerExtras[p].PhotoFile;
    photo = NameOf(p, format, suffix, prefixYear, suffixYear);
    photo = photo.Get() + "." + PhotoTypeList.Text;
  }
  Tell("Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
}

// Hiding keeps the photo table for the next activation; clearing the flag lets that activation run
// in full.
void PlayerPhotosForm::Command1_Click() {
  SkipActivateFBPhotos = 0;
  Visible = false;
}

}  // namespace tf
