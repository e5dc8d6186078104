/*
 * Runs the window that attaches picture and sound files to a team. Form_Activate fills the file
 * lists from the program's folders and brings up a team. A click on a file line previews it, while
 * the assign and delete buttons change the name in the league's records; DisplayTeam goes the
 * other way, from records to pictures and captions. The shown team is scratch.TeamNumber, and the
 * side chosen by scratch.LoopSide has to carry the same number, because some records are reached
 * through one and some through the other. Form_Load finishes and scales the constructor's layout,
 * so it comes before use.
 */
#include "teamadmin/TeamGraphics.h"

#include "game/loading/SaveTeam.h"
#include "model/EngineServices.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

// The logo list also offers .GIF; photos, uniforms and fields are listed by kPictureFiles, which
// leaves it out.
const std::vector<std::string> kLogoFiles{".BMP", ".JPG", ".WMF", ".GIF"};
const std::vector<std::string> kPictureFiles{".BMP", ".JPG", ".WMF"};
const std::vector<std::string> kSoundFiles{".WAV"};
// A record's picture is previewed only in the formats the program shows.
const std::vector<std::string> kShownPictures{".BMP", ".GIF", ".JPG", "JPEG"};
// File1_Click gives a shorter logo file no preview: a length of 19 leaves the picture empty, 20
// goes on to PreviewPicture.
constexpr long kSmallestListedLogo = 20;

constexpr double kTabLeft = 240, kTabTop = 600, kTabWidth = 10920, kTabHeight = 7800;
// The logo, coach and uniform pages share one grid: the list ends at 480 + 3600 = 4080, the
// picture runs from 4320 to 8520 and the buttons start at 8760.
constexpr double kListLeft = 480, kListTop = 1080, kListWidth = 3600, kListHeight = 5400;
constexpr double kImageLeft = 4320, kImageWidth = 4200, kImageHeight = 4200;
constexpr double kButtonLeft = 8760, kButtonWidth = 2160, kButtonHeight = 420;

Control GraphicsButton(const std::string& caption, double left, double top, double width = kButtonWidth) {
  Control button = CommandButton(caption, left, top, width);
  button.Height = kButtonHeight;
  return button;
}

ListControl FileList(double left, double top, double width, double height) {
  return WhiteList(left, top, width, height, 8);
}

Control Picture(double left, double top, double width, double height) {
  return {.Left = left, .Top = top, .Width = width, .Height = height, .BackColor = kBlack, .Border = true};
}

// The line chosen in a list, or nothing.
const std::string* Chosen(const ListControl& list) {
  // Relist leaves ListIndex at -1 for "no line". With three items, index 2 gives the last name and
  // 3 gives nullptr. The returned pointer looks into the list's own Items, so it must not be kept
  // across a Relist.
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return nullptr;
  return &list.Items[static_cast<std::size_t>(list.ListIndex)];
}

void Relist(ListControl& list, std::vector<std::string> names) {
  list.Items = std::move(names);
  // An old index would point at some other file in the new names, and an assign button would then
  // store a file nobody picked.
  list.ListIndex = -1;
}

}  // namespace

TeamGraphicsForm::TeamGraphicsForm(World& w) : w_(w) {
  TeamList = FileList(240, 120, 4200, 315);
  TeamList.FontSize = 9;
  TabStrip = {.Left = kTabLeft, .Top = kTabTop, .Width = kTabWidth, .Height = kTabHeight, .FontSize = 9};
  NoteLabel = WhiteCaption("Note: File names are limited to 30 characters.", 240, 8520, 6000);
  PleaseWaitLabel = WhiteCaption("Loading Photos..", 4680, 150, 3000);
  PleaseWaitLabel.Visible = false;

  // The pages of the different tabs lie on top of one another here; PlaceTabs keeps just the open
  // tab's controls visible.
  File1 = FileList(kListLeft, kListTop, kListWidth, kListHeight);
  File1.ToolTip = " Press ctrl key and begin typing name to quickly locate a file. ";
  Image1 = Picture(kImageLeft, kListTop, kImageWidth, kImageHeight);
  LogoNameLabel = WhiteCaption("", kImageLeft, kListTop + kImageHeight + 120, kImageWidth);
  USELOGOCommand = GraphicsButton("Assign Logo", kButtonLeft, kListTop);
  Command4 = GraphicsButton("Delete Logo", kButtonLeft, kListTop + 540);

  File2 = FileList(kListLeft, kListTop, kListWidth, kListHeight);
  CoachImage = Picture(kImageLeft, kListTop, kImageWidth, kImageHeight);
  AssignCoachPhotoCommand = GraphicsButton("Assign Photo", kButtonLeft, kListTop);
  DeleteCoachPhotoCommand = GraphicsButton("Delete Coach Photo", kButtonLeft, kListTop + 540);

  for (int i = 1; i <= 2; ++i) {
    UniformFileList[i] = FileList(kListLeft, kListTop, kListWidth, kListHeight);
    UniformFileList[i].ToolTip = File1.ToolTip;
    UniformImage[i] = Picture(kImageLeft, kListTop, kImageWidth, kImageHeight);
    AssignUniformCommand[i] = GraphicsButton("Assign Uniform Image", kButtonLeft, kListTop);
    DeleteUniformCommand[i] = GraphicsButton("Delete Uniform Image", kButtonLeft, kListTop + 540);
  }

  MusicFrame = WhiteCaption("Touchdown Music", kListLeft, kListTop, 10200, kListHeight + 300);
  MusicFrame.Border = true;
  WavFile = FileList(kListLeft + 240, kListTop + 360, kListWidth, kListHeight - 600);
  WavFile.ToolTip = "Double-click to test wav file.";
  FightSongCaption = WhiteCaption("Current Fight Song:", kImageLeft + 240, kListTop + 360, 3000);
  FightSongLabel = WhiteCaption("", kImageLeft + 240, kListTop + 720, 4200);
  FightSongLabel.ToolTip = "Click to play current fight song.";
  Command7 = GraphicsButton("Assign Above .wav", kImageLeft + 240, kListTop + 1320, 2400);

  const char* weathers[] = {"Dry Field", "Rain Field", "Snow Field"};
  // Positions and sizes stay zero until Form_Load works them out. Frames 1 to 3 are the horizontal
  // view and 4 to 6 the vertical one, so the captions repeat: frame 5 gives (5 - 1) % 3 = 1, "Rain
  // Field".
  for (int i = 1; i <= 6; ++i) {
    FieldFrame[i] = WhiteCaption(weathers[(i - 1) % 3], kListLeft, 0, 0, 0);
    FieldFrame[i].Border = true;
    FieldImage[i] = Picture(0, 0, 0, 0);
    FieldFile[i] = FileList(0, 0, 0, 0);
    UseField[i] = GraphicsButton("Assign Field", 0, 0);
    RemoveField[i] = GraphicsButton(i <= 3 ? "Remove" : "Deselect Field", 0, 0);
  }
  Command1 = GraphicsButton("Ok", 8760, 8460, 2160);
  Command1.Height = 450;
}

// Misc and Plan find a record by scratch.TeamNumber, SideMisc and SidePlan by the team number held
// in the current side. They reach the same team only while those two numbers agree, which
// SaveShownTeam, TeamList_Click and SSTab2_Click bring about. All four return references into the
// league's arrays, so an assignment changes the record at once, before any SaveTeam.
TeamMiscRecord& TeamGraphicsForm::Misc() { return w_.league.TeamMisc[w_.scratch.TeamNumber]; }
GamePlanRecord& TeamGraphicsForm::Plan() { return w_.league.GamePlans[w_.scratch.TeamNumber]; }
TeamMiscRecord& TeamGraphicsForm::SideMisc() { return w_.league.TeamMisc[w_.sides[w_.scratch.LoopSide].SideTeamNumber]; }
GamePlanRecord& TeamGraphicsForm::SidePlan() { return w_.league.GamePlans[w_.sides[w_.scratch.LoopSide].SideTeamNumber]; }
// A TeamNumber of 0 means that no team is loaded. The test guards the array lookups above, which
// check nothing themselves.
bool TeamGraphicsForm::HasTeam() const { return w_.scratch.TeamNumber >= 1 && w_.scratch.TeamNumber <= kMaxTeams; }

void TeamGraphicsForm::Form_Load() {
  SSTab2 = LogoTab;
  // The six field frames, each 0.2646 of the window's height and 0.789 of its width, stacked
  // 50 twips apart; a frame's file list is 0.75 of its picture's height, its buttons beside it.
  const double frameHeight = 0.2646 * kDesignHeight, frameWidth = 0.789 * kDesignWidth;
  for (int i = 1; i <= 6; ++i) {
    // With a design height of 9000 a frame is 2381.4 high, so the tops fall at 1000, 3431.4 and
    // 5862.8. The remainder by 3 puts frames 4 to 6 exactly over 1 to 3; the two sets belong to
    // different tabs.
    const double top = 1000 + ((i - 1) % 3) * (frameHeight + 50);
    Control& frame = FieldFrame[i];
    frame.Top = top;
    frame.Width = frameWidth;
    frame.Height = frameHeight;
    const double pictureHeight = frameHeight - 360;
    FieldImage[i] = Picture(frame.Left + 120, top + 270, 3000, pictureHeight);
    FieldFile[i] = FileList(frame.Left + 3240, top + 270, 3000, 0.75 * pictureHeight);
    UseField[i].Left = RemoveField[i].Left = frame.Left + 6420;
    UseField[i].Width = RemoveField[i].Width = 2400;
    UseField[i].Top = top + 270;
    RemoveField[i].Top = top + 810;
  }
  // Sized as the team information editor is.
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.97);
  Width = scale.Width;
  Height = scale.Height;
  // Each control needs its design position before it is scaled. A control added to the window must
  // also be added to one of these lists, or it keeps its design size while the window changes.
  ScaleControls(scale, {&TeamList, &TabStrip, &NoteLabel, &PleaseWaitLabel, &File1, &Image1, &LogoNameLabel,
                        &USELOGOCommand, &Command4, &File2, &CoachImage, &AssignCoachPhotoCommand,
                        &DeleteCoachPhotoCommand, &MusicFrame, &WavFile, &FightSongCaption, &FightSongLabel, &Command7,
                        &Command1});
  for (int i = 1; i <= 2; ++i)
    ScaleControls(scale, {&UniformFileList[i], &UniformImage[i], &AssignUniformCommand[i], &DeleteUniformCommand[i]});
  for (int i = 1; i <= 6; ++i) ScaleControls(scale, {&FieldFrame[i], &FieldImage[i], &FieldFile[i], &UseField[i], &RemoveField[i]});
  PlaceTabs();
}

void TeamGraphicsForm::PlaceTabs() {
  const auto show = [](bool on, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->Visible = on;
  };
  show(SSTab2 == LogoTab, {&File1, &Image1, &LogoNameLabel, &USELOGOCommand, &Command4});
  show(SSTab2 == CoachTab, {&File2, &CoachImage, &AssignCoachPhotoCommand, &DeleteCoachPhotoCommand});
  for (int i = 1; i <= 2; ++i)
    show(SSTab2 == (i == 1 ? RoadTab : HomeTab),
         {&UniformFileList[i], &UniformImage[i], &AssignUniformCommand[i], &DeleteUniformCommand[i]});
  show(SSTab2 == MusicTab, {&MusicFrame, &WavFile, &FightSongCaption, &FightSongLabel, &Command7});
  // Both field tabs use the same screen area, so exactly one group of three may be visible: index
  // 3 belongs to the horizontal tab, index 4 to the vertical one.
  for (int i = 1; i <= 6; ++i)
    show(SSTab2 == (i <= 3 ? HorizontalTab : VerticalTab),
         {&FieldFrame[i], &FieldImage[i], &FieldFile[i], &UseField[i], &RemoveField[i]});
}

void TeamGraphicsForm::Form_Activate() {
  Visible = true;
  // Only in "MODIFY-ALL" may the user switch teams. In the other contexts the list is filled but
  // disabled, and the team already in scratch.TeamNumber is shown.
  const bool all = w_.game.CallingContext == "MODIFY-ALL";
  TeamList.Enabled = all;
  const Program& p = w_.program;
  // The coach photos are missing from these lists on purpose of cost: ListPhotos reads that folder
  // when the Coach tab is opened or a team is shown on it.
  Relist(File1, ListedFiles(p.TeamLogoFolder, kLogoFiles));
  for (int i = 1; i <= 2; ++i) Relist(UniformFileList[i], ListedFiles(p.UniformsFolder, kPictureFiles));
  Relist(WavFile, ListedFiles(p.SoundsFolder, kSoundFiles));
  for (int i = 1; i <= 6; ++i) Relist(FieldFile[i], ListedFiles(p.StadiumsFolder, kPictureFiles));
  TeamList.Items.clear();
  TeamList.ListIndex = -1;
  TeamListSlots.clear();
  // TeamListSlots runs parallel to the list's items: line i shows the city of team
  // TeamListSlots[i]. Both must be filled and cleared together, since the name order is not the
  // slot order.
  for (const TeamLine& line : TeamsByName(w_)) {
    TeamList.Items.push_back(Trim(line.City));
    TeamListSlots.push_back(line.Team);
  }
  PlaceTabs();
  if (all) {
    if (TeamListSlots.empty()) return;
    // SelectTeamLine runs TeamList_Click, which saves the current team before it loads the chosen
    // one. Loading the first team ahead of that click gives the save a current team to work on.
    LoadTeamIntoSideOne(w_, TeamListSlots.front());
    SelectTeamLine(0);
  }
  DisplayTeam();
}

void TeamGraphicsForm::SelectTeamLine(int index) {
  TeamList.ListIndex = index;
  TeamList_Click();
}

void TeamGraphicsForm::TeamList_Click() {
  const int line = TeamList.ListIndex;
  if (line < 0 || line >= static_cast<int>(TeamListSlots.size())) return;
  // The old team is saved before the new one is loaded, which also writes changes that their own
  // buttons left in memory, such as a fight song. LoopSide indexes the sides, so a value other
  // than 1 or 2 is first set to 1.
  if (w_.scratch.TeamNumber != 0) {
    if (w_.scratch.LoopSide != 1 && w_.scratch.LoopSide != 2) w_.scratch.LoopSide = 1;
    w_.sides[w_.scratch.LoopSide].SideTeamNumber = w_.scratch.TeamNumber;
    SaveTeam(w_);
  }
  Image1.Picture.clear();
  LoadTeamIntoSideOne(w_, TeamListSlots[static_cast<std::size_t>(line)]);
  DisplayTeam();
}

void TeamGraphicsForm::SSTab2_Click() {
  if (SSTab2 == CoachTab) {
    // The team number is kept over the listing, then put back and copied to the side, so that Misc
    // and SideMisc still address the same team afterwards.
    const int team = w_.scratch.TeamNumber;
    WithHourglass(BusyPointer, [this] { ListPhotos(); });
    w_.scratch.TeamNumber = team;
    w_.sides[w_.scratch.LoopSide].SideTeamNumber = team;
  }
  PlaceTabs();
}

// The photo folder may hold thousands of files: "Loading Photos.." shows while it is listed.
void TeamGraphicsForm::ListPhotos() {
  PleaseWaitLabel.Visible = true;
  // ShowProgress may be unset, and calling an empty std::function throws.
  if (ShowProgress) ShowProgress();
  // The destructor hides the label on the way out, also when listing the folder throws.
  struct Hide {
    Control& Label;
    ~Hide() { Label.Visible = false; }
  } hide{PleaseWaitLabel};
  Relist(File2, ListedFiles(w_.program.PlayerPhotoFolder, kPictureFiles));
}

void TeamGraphicsForm::Command1_Click() {
  if (w_.scratch.TeamNumber != 0) SaveTeam(w_);
  Visible = false;
}

void TeamGraphicsForm::SaveShownTeam() {
  // SaveShownTeam first makes the side's number match TeamNumber, so that the save and the next
  // SideMisc lookup concern the team on the screen.
  w_.sides[w_.scratch.LoopSide].SideTeamNumber = w_.scratch.TeamNumber;
  SaveTeam(w_);
}

// ---- Showing the team ------------------------------------------------------------------------

void TeamGraphicsForm::DisplayTeam() {
  if (!HasTeam()) return;
  // Under the hourglass and disabled while it works; enabled again as its last step, then the
  // normal pointer, also when it ends by an error.
  WithHourglass(BusyPointer, [this] {
    Enabled = false;
    struct Enable {
      bool& Enabled;
      ~Enable() { Enabled = true; }
    } enable{Enabled};
    ShowTeam();
  });
}

void TeamGraphicsForm::ShowTeam() {
  // Listing the photos again also drops the line chosen in File2, so a photo picked for the
  // previous team cannot be assigned to this one by mistake.
  if (SSTab2 == CoachTab) ListPhotos();
  if (w_.game.CallingContext != "CREATETEAM") {
    FightSongLabel.Caption = SideMisc().FightSong.Get() + ".wav";
    LogoNameLabel.Caption = Misc().LogoFile.Get();
    VerifyTeamLogo();
    for (int weather = 1; weather <= 3; ++weather) {
      DisplayHorizontalField(weather);
      DisplayVerticalField(weather);
    }
  } else {
    // A new team starts without a logo and with black on white for home and road. This changes the
    // record in memory; no save happens here.
    TeamMiscRecord& m = Misc();
    m.LogoFile = "";
    LogoNameLabel.Caption.clear();
    m.HomeForeColor = 0;
    m.RoadForeColor = 0;
    m.HomeBackColor = 0xFFFFFF;
    m.RoadBackColor = 0xFFFFFF;
  }
  DisplayCoach();
  DisplayUniformRoad();
  DisplayUniformHome();
  DisplayLogo();
  LogoNameLabel.Caption = Misc().LogoFile.Get();
}

void TeamGraphicsForm::DisplayLogo() {
  Image1.Picture.clear();
  const std::string name = Misc().LogoFile.Get();
  // The picture was cleared first, so a name with another ending, such as .WMF, leaves it empty
  // instead of showing the last team's logo.
  if (EndsInOneOf(name, kShownPictures)) Image1.Picture = PreviewPicture(w_, w_.program.TeamLogoFolder, name);
}

void TeamGraphicsForm::DisplayHorizontalField(int weather) {
  Control& image = FieldImage[weather];
  image.Picture.clear();
  const std::string name = SideMisc().HorizontalFieldFiles[weather].Get();
  if (EndsInOneOf(name, kShownPictures)) image.Picture = PreviewPicture(w_, w_.program.StadiumsFolder, name);
}

void TeamGraphicsForm::DisplayVerticalField(int weather) {
  // Weathers 1 to 3 of the vertical view use images 4 to 6: rain, 2, goes to image 5. Its file
  // names are in the game plan record, those of the horizontal view in the team's misc record.
  Control& image = FieldImage[weather + 3];
  image.Picture.clear();
  const std::string name = SidePlan().VerticalFieldFiles[weather].Get();
  if (EndsInOneOf(name, kShownPictures)) image.Picture = PreviewPicture(w_, w_.program.StadiumsFolder, name);
}

void TeamGraphicsForm::DisplayCoach() {
  CoachImage.Picture = PreviewPicture(w_, w_.program.PlayerPhotoFolder, Plan().CoachPhotoFile.GetRightTrimmed());
}

void TeamGraphicsForm::DisplayUniformRoad() {
  UniformImage[1].Picture = PreviewPicture(w_, w_.program.UniformsFolder, Plan().RoadUniformFile.GetRightTrimmed());
}

void TeamGraphicsForm::DisplayUniformHome() {
  UniformImage[2].Picture = PreviewPicture(w_, w_.program.UniformsFolder, Plan().HomeUniformFile.GetRightTrimmed());
}

void TeamGraphicsForm::VerifyTeamLogo() {
  // Reads the logo's length; a missing logo is only probed, never created as an empty file.
  const std::string name = Misc().LogoFile.Get();
  if (name.empty()) return;
  if (const auto path = FileInFolder(w_.program.TeamLogoFolder, name)) (void)FileLengthOrZero(*path);
}

// ---- Previews of the lists -------------------------------------------------------------------

void TeamGraphicsForm::File1_Click() {
  Image1.Picture.clear();
  // The preview follows the highlighted line and leaves the record alone; USELOGOCommand_Click is
  // what assigns the file.
  const std::string* name = Chosen(File1);
  if (!name || !EndsInOneOf(*name, kLogoFiles)) return;
  const auto path = FileInFolder(w_.program.TeamLogoFolder, *name);
  if (!path || FileLengthOrZero(*path) < kSmallestListedLogo) return;
  Image1.Picture = PreviewPicture(w_, w_.program.TeamLogoFolder, *name);
}

void TeamGraphicsForm::File2_Click() {
  const std::string* name = Chosen(File2);
  CoachImage.Picture = name ? PreviewPicture(w_, w_.program.PlayerPhotoFolder, *name) : "";
}

void TeamGraphicsForm::UniformFileList_Click(int index) {
  const std::string* name = Chosen(UniformFileList[index]);
  UniformImage[index].Picture = name ? PreviewPicture(w_, w_.program.UniformsFolder, *name) : "";
}

void TeamGraphicsForm::FieldFile_Click(int index) {
  const std::string* name = Chosen(FieldFile[index]);
  FieldImage[index].Picture = name ? PreviewPicture(w_, w_.program.StadiumsFolder, *name) : "";
}

// ---- Assigning and clearing ------------------------------------------------------------------

void TeamGraphicsForm::USELOGOCommand_Click() {
  if (!HasTeam()) {
    w_.services.Prompt->Beep();
    return;
  }
  const std::string* name = Chosen(File1);
  if (!name) {
    w_.services.Prompt->Tell(kHighlightLogo, kHighlightLogo);
    return;
  }
  Misc().LogoFile = *name;
  LogoNameLabel.Caption = *name;
  SaveShownTeam();
}

void TeamGraphicsForm::Command4_Click() {
  if (!HasTeam()) return;
  Misc().LogoFile = "";
  Image1.Picture.clear();
  LogoNameLabel.Caption.clear();
  SaveShownTeam();
}

void TeamGraphicsForm::AssignCoachPhotoCommand_Click() {
  if (!HasTeam()) return;
  const std::string* name = Chosen(File2);
  // With no line chosen this stores an empty name, which removes the photo from the record; the
  // logo button asks for a choice instead. The picture needs no update, as File2_Click has already
  // previewed the chosen file.
  Plan().CoachPhotoFile = name ? *name : "";
  SaveShownTeam();
}

void TeamGraphicsForm::DeleteCoachPhotoCommand_Click() {
  if (!HasTeam()) return;
  Plan().CoachPhotoFile = "";
  CoachImage.Picture.clear();
  SaveShownTeam();
}

void TeamGraphicsForm::AssignUniformCommand_Click(int index) {
  if (!HasTeam()) return;
  const std::string* name = Chosen(UniformFileList[index]);
  (index == 1 ? Plan().RoadUniformFile : Plan().HomeUniformFile) = name ? Trim(*name) : "";
  SaveShownTeam();
}

void TeamGraphicsForm::DeleteUniformCommand_Click(int index) {
  if (!HasTeam()) return;
  (index == 1 ? Plan().RoadUniformFile : Plan().HomeUniformFile) = "";
  UniformImage[index].Picture.clear();
  SaveShownTeam();
}

void TeamGraphicsForm::UseField_Click(int index) {
  if (w_.scratch.TeamNumber <= 0) return;
  const std::string* name = Chosen(FieldFile[index]);
  if (!name) {
    w_.services.Prompt->Tell(kHighlightField, kHighlightField);
    return;
  }
  // The vertical array counts from 1 again: index 5 is stored as vertical field 2. The picture
  // already shows the file from FieldFile_Click.
  if (index <= 3)
    SideMisc().HorizontalFieldFiles[index] = *name;
  else
    SidePlan().VerticalFieldFiles[index - 3] = *name;
  SaveTeam(w_);
}

void TeamGraphicsForm::RemoveField_Click(int index) {
  if (!HasTeam()) return;
  FieldImage[index].Picture.clear();
  // The name is cleared in memory for all six fields. Those not written below reach the disk with
  // a later save, such as the one behind "Ok".
  if (index <= 3)
    SideMisc().HorizontalFieldFiles[index] = "";
  else
    SidePlan().VerticalFieldFiles[index - 3] = "";
  // Only the dry field of the horizontal view is written at once.
  if (index == 1) SaveTeam(w_);
}

void TeamGraphicsForm::Command7_Click() {
  if (!HasTeam()) return;
  const std::string* chosen = Chosen(WavFile);
  std::string name = chosen ? Trim(*chosen) : "";
  // The record keeps the song without its four-character ending: "ROAR.WAV" becomes "ROAR", and
  // the code that plays it adds ".wav" again. No chosen line gives an empty name. Nothing is saved
  // here; "Ok" or a change of team does that.
  if (name.size() > 4) name.resize(name.size() - 4);
  SideMisc().FightSong = name;
  FightSongLabel.Caption = name;
}

// ---- Sounds ----------------------------------------------------------------------------------

void TeamGraphicsForm::WavFile_DblClick() {
  // Plays the highlighted file as a trial and leaves the assigned song as it is; a name not found
  // in the folder stays silent.
  const std::string* name = Chosen(WavFile);
  if (!name) return;
  if (const auto path = FileInFolder(w_.program.SoundsFolder, *name)) w_.services.Sound->Play(SoundPlayer::Action, *path);
}

void TeamGraphicsForm::FightSongLabel_Click() {
  if (!HasTeam()) return;
  const std::string name = SideMisc().FightSong.Get() + ".wav";
  if (const auto path = FileInFolder(w_.program.SoundsFolder, name)) w_.services.Sound->Play(SoundPlayer::Action, *path);
}

}  // namespace tf
