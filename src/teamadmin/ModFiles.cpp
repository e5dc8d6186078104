/*
 * Saves a team's look (names, colors, font, picture, field and song files) as a MOD file and puts
 * such files back onto teams. A MOD file is the bytes of one ModRecord, and its name starts with
 * the city, which the import uses to find the files of a team. The window ties a folder, its file
 * list and the team list together: a change of folder goes through UpdateModFolder, which lists
 * the files again and drops the highlighted MOD. CurrentMod is the record being shown, written or
 * assigned. Side 1 of the World and w.scratch.TeamNumber name the team being worked on, so a team
 * is loaded there before its data is read or changed.
 */
#include "teamadmin/ModFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "exchange/FolderChoice.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextCase.h"

namespace tf {

namespace {

// The file is the record's memory image, so a change in the size or field order of ModRecord
// changes the file format, and files written earlier would no longer read correctly.
constexpr std::size_t kModLength = sizeof(ModRecord);
constexpr const char* kInfoText =
    "ZUR MOD reference files include team information such as nickname, abbreviation, AKA, logo name, fonts, "
    "and uniform names. ZUR files may be created based on existing teams and saved for future import. ZUR files "
    "may also be shared with other users. Note: You may also use utilities\\import to import team information for "
    "all teams in an existing league.";
// Stored in the setup record once the introduction has been shown. A different value there makes
// Form_Activate show the text again.
constexpr int kInfoShownMarker = 199;

// Whether a file of that bare name, longer than 9 bytes, is in the folder.
bool FilePresent(World& w, const std::string& folder, const std::string& name) {
  // The question and the answer travel through shared display fields, so a call overwrites the
  // folder and file name that were there before.
  w.display.PictureFolder = folder;
  w.display.PictureFileName = name;
  CheckPictureFile(w);
  return w.display.PictureFound == 1;
}

// Trim takes off the blank that Str can leave in front of the number, which would otherwise end up
// in the file name.
std::string YearDigits(int year) { return Trim(Str(year)); }

// Ignores outer blanks and the case of plain letters, so "abc " equals "ABC". Accented letters are
// compared as they are.
bool SameText(const std::string& a, const std::string& b) { return UpperAscii(Trim(a)) == UpperAscii(Trim(b)); }

// Deletes a regular file of a folder by its bare name (never through a link).
bool DeleteFileIn(const std::string& folder, const std::string& name) {
  // List names are Windows-1252 text while paths are UTF-8, hence the conversion. A name that is
  // not a bare file name gives no path, so nothing outside the folder is touched.
  const auto path = BareNameInside(folder, Cp1252ToUtf8(name));
  if (!path) return false;
  // Finds the spelling used on disk, because lstat and unlink need the exact case on a
  // case-sensitive file system.
  const std::string resolved = ResolveNoCase(*path);
  struct stat st {};
  if (::lstat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::unlink(resolved.c_str()) == 0;
}

}  // namespace

// Side 1 and w.scratch.TeamNumber must stand for the same team: the city, nickname and
// abbreviation come from the loaded header, the rest from the league tables under that number.
// CreateModsCommand_Click loads the team just before the call.
ModRecord ModFromTeam(const World& w, int firstYear, int lastYear) {
  const int team = w.scratch.TeamNumber;
  const TeamRecord& h = w.sides[1].SideTeamHeader;
  const TeamMiscRecord& m = w.league.TeamMisc[team];
  const GamePlanRecord& p = w.league.GamePlans[team];
  ModRecord mod{};
  mod.City = h.City.Raw();
  mod.Nickname = h.Nickname.Raw();
  mod.Abbreviation = h.Abbreviation.Raw();
  mod.FirstYear = firstYear;
  mod.LastYear = lastYear;
  // The numbered arrays of these records are used from 1 to 3 here, not from 0.
  for (long k = 1; k <= 3; ++k) mod.AlsoKnownAs[k] = m.AlsoKnownAs[k].Raw();
  mod.RoadForeColor = m.RoadForeColor.Get();
  mod.RoadBackColor = m.RoadBackColor.Get();
  mod.HomeForeColor = m.HomeForeColor.Get();
  mod.HomeBackColor = m.HomeBackColor.Get();
  mod.ThirdColor = m.ThirdColor.Get();
  mod.TeamFont = p.TeamFontName.Raw();
  mod.LogoFile = m.LogoFile.Raw();
  mod.RoadUniformFile = p.RoadUniformFile.Raw();
  mod.HomeUniformFile = p.HomeUniformFile.Raw();
  mod.CoachPhotoFile = p.CoachPhotoFile.Raw();
  mod.FightSong = m.FightSong.Raw();
  for (long k = 1; k <= 3; ++k) {
    mod.HorizontalFieldFiles[k] = m.HorizontalFieldFiles[k].Raw();
    mod.VerticalFieldFiles[k] = p.VerticalFieldFiles[k].Raw();
  }
  return mod;
}

// City "Springfield", abbreviation "SPR", years 0 to 9999 and description "Classic" give
// "Springfield SPR 0000-9999 Classic.ZUR". The city has to stay in front, followed by a blank,
// because ImportZUrFilesCommand_Click searches for exactly that. With no description a blank
// remains before ".ZUR".
std::string ModFileName(const std::string& city, const ModRecord& mod, const std::string& description) {
  // Short years are filled up to four digits, the first with zeros on the left and the last with
  // nines on the right: 85 becomes "0085" as a first year and "8599" as a last one. A four-digit
  // year is unchanged in both.
  const std::string first = Right("0000" + YearDigits(mod.FirstYear), 4);
  const std::string last = Left(YearDigits(mod.LastYear) + "9999", 4);
  return Trim(RTrim(city) + " " + mod.Abbreviation.Raw() + " " + first + "-" + last + " " + Trim(description) + ".ZUR");
}

void WriteModFile(const std::string& path, const ModRecord& mod) {
  ReplaceFile(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&mod), kModLength));
}

// Returns no value for a missing file, a link, a folder or a file shorter than the record; the
// callers then name the file to the user. A longer file is accepted and its first kModLength bytes
// are used.
std::optional<ModRecord> ReadModFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) < kModLength)
    return std::nullopt;
  ModRecord mod{};
  const RecordFile file(path, 10000, RecordFile::Mode::Read);
  file.ReadBytes(1, &mod, kModLength);
  return mod;
}

std::string NotAModFileText(const std::string& name) { return name + " is not a ZUR MOD file!"; }

// ---- The window -------------------------------------------------------------------------------

ModToolsForm::ModToolsForm(World& w) : w_(w) {
  Frame1 = FrameCaption("Select ZUR MOD Folder", 120, 120, 4800, 5040);
  Dir1Box = WhiteList(240, 480, 4560, 2520);
  LookInGameCommand = SmallButton("Game Folder", 240, 3120, 2220);
  LookInLeagueFolderFolderCommand = SmallButton("League Folder", 2580, 3120, 2220);
  LookInDownloadsFolderCommand = SmallButton("Downloads Folder", 240, 3600, 2220);
  LookInTrevalonDataCommand = SmallButton("Trevalon-Data\\Football Folder", 2580, 3600, 2220);
  // Two lines: a league folder's path seldom fits in one.
  ModFolderLabel = WhiteCaption("", 240, 4080, 4560, 540);
  ModFolderLabel.FontBold = false;
  ModFolderLabel.FontSize = 8;
  Label7 = WhiteCaption("Select a folder to use for exporting and importing MOD files.", 240, 4650, 4560, 420);
  Label7.FontSize = 8;
  Frame2 = FrameCaption("Teams", 120, 5280, 4800, 4020);
  // The list is reset as a whole first, and then just its ListControl part is assigned from
  // WhiteList. The selection data that TeamList has beyond a plain list therefore starts out
  // empty.
  TeamList = {};
  static_cast<ListControl&>(TeamList) = WhiteList(240, 5640, 4560, 3000);
  SelectAllCommand = SmallButton("Select All", 240, 8760, 2220);
  DeSelectAllTeamsCommand = SmallButton("Deselect All", 2580, 8760, 2220);

  Frame3 = FrameCaption("Create ZUR MOD Files", 5040, 120, 4800, 4560);
  CreateModsCommand = SmallButton("Create And Export ZUR MOD Files For Selected Teams", 5160, 480, 4560, 540);
  Label1 = WhiteCaption("Description(Recommended)", 5160, 1140, 4560);
  DescriptionText = TextBox(5160, 1440, 4560, 0, "");
  Frame5 = FrameCaption("Year", 5160, 1860, 1920, 1620);
  YearOption[0] = WhiteCheck("Team Year", 5280, 2160, 1680, 8);
  YearOption[1] = WhiteCheck("Year Range", 5280, 2460, 1680, 8);
  // The window opens on the year range, and 0000 to 9999 lets a MOD made without further input fit
  // a team of any season in between.
  YearOption[1].Checked = true;
  FirstYearText = TextBox(5280, 2820, 780, 0, "0000");
  Label3 = WhiteCaption("to", 5880, 2850, 360);
  LastYearText = TextBox(6240, 2820, 780, 0, "9999");
  Label4 = WhiteCaption("File Identifiers", 7200, 1860, 2580);
  ExportCityCheck = WhiteCheck("City Name(Required)", 7200, 2160, 2580, 7.5);
  ExportCityCheck.Checked = true;
  CreateNicknameCheck = WhiteCheck("Nickname", 7200, 2460, 2580, 7.5);
  CreateAbbreviationCheck = WhiteCheck("Abbreviation(Recommended)", 7200, 2760, 2580, 7.5);
  CreateAbbreviationCheck.Checked = true;
  Label8 = WhiteCaption(" Create MOD files for the selected teams. ", 5160, 3660, 4560, 600);
  Label8.FontSize = 8;

  Frame4 = FrameCaption("Import and Assign ZUR MOD files", 5040, 4800, 4800, 3120);
  ImportZUrFilesCommand = SmallButton("Import ZUR MOD Files For Selected Teams", 5160, 5160, 4560, 540);
  Label6 = WhiteCaption(" Import MOD files from the selected MOD folder. ", 5160, 5820, 4560);
  Label6.FontSize = 8;
  Label2 = WhiteCaption("Must Match", 5160, 6180, 4560);
  ImportAbbreviationCheck = WhiteCheck("Abbreviation", 5280, 6480, 4440, 8);
  ImportNicknameCheck = WhiteCheck("Nickname", 5280, 6780, 4440, 8);
  ImportYearCheck = WhiteCheck("Year", 5280, 7080, 4440, 8);
  // The import starts with all three conditions on, so a MOD has to agree in abbreviation,
  // nickname and year unless the user relaxes this.
  for (CheckControl* box : {&ImportAbbreviationCheck, &ImportNicknameCheck, &ImportYearCheck}) box->Checked = true;

  AvailableModsFrame = FrameCaption("Available ZUR MOD Files", 9960, 120, 4920, 4560);
  ModFiles = WhiteList(10080, 480, 4680, 2400);
  DeleteModCommand = SmallButton("Delete", 10080, 3000, 1380);
  DeleteAllModsCommand = SmallButton("Delete All Mods In This Folder", 11580, 3000, 3180);
  AssignToTeamCommand = SmallButton("Assign Mod To Team - No Team Selected", 10080, 3480, 4680);
  // Off until TeamList_MouseUp finds exactly one team selected.
  AssignToTeamCommand.Enabled = false;
  Label5 = WhiteCaption(
      "Click to view MOD details. To assign a MOD to a team highlight a MOD and select team at left. Then press "
      "ASSIGN MOD.",
      10080, 3960, 4680, 660);
  Label5.FontSize = 7;
  Label5.FontBold = false;
  HomeColorLabel = {.Caption = "Home Color", .Left = 10080, .Top = 4860, .Width = 2280, .Height = 420, .FontSize = 10,
                    .FontBold = true, .Alignment = TextAlign::Center};
  // Copies position, size and font from the home label and then changes what differs, so shared
  // settings must be made on HomeColorLabel before this line.
  RoadColorLabel = HomeColorLabel;
  RoadColorLabel.Caption = "Road Color";
  RoadColorLabel.Left = 12480;
  ThirdColorLabel = HomeColorLabel;
  ThirdColorLabel.Caption = "Third Color";
  ThirdColorLabel.Top = 5400;
  ThirdColorLabel.BackColor = kWhite;
  // The shape reaches 60 units beyond the label on all four sides (10020 against 10080 on the
  // left, 2400 against 2280 in width), which makes it a frame around the third color.
  ThirdColorShape = {.Left = 10020, .Top = 5340, .Width = 2400, .Height = 540, .Border = true};
  AbbreviationLabel = WhiteCaption("Abbreviation:", 12480, 5400, 2280);
  AbbreviationLabel.FontSize = 8;
  AKALabel = WhiteCaption("AKA:", 12480, 5700, 2280);
  AKALabel.FontSize = 8;
  // Four pictures side by side, 1200 units apart, at 10080, 11280, 12480 and 13680. DisplayMod
  // fills them by the same index.
  for (int i = 0; i <= 3; ++i) {
    ModImage[i] = {.Left = 10080 + i * 1200.0, .Top = 6120, .Width = 1080, .Height = 1080, .Border = true};
    ModImageNotAvailableLabel[i] = WhiteCaption("N/A", 10080 + i * 1200.0, 7260, 1080, 600);
    ModImageNotAvailableLabel[i].FontSize = 7;
    ModImageNotAvailableLabel[i].Alignment = TextAlign::Center;
  }
  ExitCommand = SmallButton("Cancel", 6360, 8160, 2160, 480);
  InfoLabel = WhiteCaption(kInfoText, 240, 9360, 14520, 420);
  // The label stays hidden, but its caption is still needed: Form_Activate shows it as a message.
  InfoLabel.Visible = false;
  // The callback holds a pointer to this form, so the form must stay at its address for as long as
  // Dir1 can report a change.
  Dir1.Change = [this] { UpdateModFolder(); };
}

// A control missing from this list keeps its design size and position, so each new one has to be
// added here as well as in the constructor.
void ModToolsForm::Form_Load() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.97, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &ModFolderLabel, &Label7, &Dir1Box, &LookInGameCommand,
                        &LookInLeagueFolderFolderCommand, &LookInDownloadsFolderCommand, &LookInTrevalonDataCommand,
                        &Frame2, &TeamList, &SelectAllCommand, &DeSelectAllTeamsCommand, &Frame3, &CreateModsCommand,
                        &Label1, &Label8, &DescriptionText, &Frame5, &YearOption[0], &YearOption[1], &FirstYearText,
                        &LastYearText, &Label3, &Label4, &ExportCityCheck, &CreateNicknameCheck,
                        &CreateAbbreviationCheck, &Frame4, &ImportZUrFilesCommand, &Label6, &Label2,
                        &ImportAbbreviationCheck, &ImportNicknameCheck, &ImportYearCheck, &AvailableModsFrame,
                        &ModFiles, &DeleteModCommand, &DeleteAllModsCommand, &AssignToTeamCommand, &Label5,
                        &HomeColorLabel, &RoadColorLabel, &ThirdColorLabel, &ThirdColorShape, &AbbreviationLabel,
                        &AKALabel, &ExitCommand, &InfoLabel});
  for (int i = 0; i <= 3; ++i) ScaleControls(scale, {&ModImage[i], &ModImageNotAvailableLabel[i]});
}

// Row r of TeamList belongs to slot TeamListSlots[r]. The rows follow the order of TeamsByName, so
// a row number must never be used as a team slot, and both lists have to be filled in the same
// pass.
void ModToolsForm::FillTeamList() {
  SelectedTeamCount = 0;
  TeamListSlots.clear();
  std::vector<std::string> cities;
  for (const TeamLine& line : TeamsByName(w_)) {
    TeamListSlots.push_back(line.Team);
    cities.push_back(line.City);
  }
  TeamList.SetItems(std::move(cities));
}

void ModToolsForm::Form_Activate() {
  FillTeamList();
  Dir1.SetPath(w_.program.LeagueFolder);
  // Called directly as well, so that the file list is read afresh even when the path is the same
  // as before and Dir1 reports no change.
  UpdateModFolder();
  SetupRecord& setup = w_.program.BBsetup;
  if (setup.ModToolsInfoShown != kInfoShownMarker) {
    // The marker is saved before the message is shown, so the text appears once per setup and not
    // at each activation.
    setup.ModToolsInfoShown = kInfoShownMarker;
    SaveSetup(w_);
    w_.services.Prompt->Tell(Trim(InfoLabel.Caption), "Did you know?");
  }
  Visible = true;
}

// Hiddenfiles and ModFiles.Items hold the same names in the same order. The window shows ModFiles,
// while the import and "Delete All" go through Hiddenfiles. An empty ModFolder gives two empty
// lists.
void ModToolsForm::RefreshModLists() {
  Hiddenfiles = ModFolder.empty() ? std::vector<std::string>() : ListedFiles(ModFolder, {".ZUR"});
  ModFiles.Items = Hiddenfiles;
  ModFiles.ListIndex = -1;
}

// Runs on each change of Dir1. ModFolder must be set before RefreshModLists, which lists that
// folder, and the old highlight must go because it belonged to a file of the previous folder.
void ModToolsForm::UpdateModFolder() {
  ModFolderLabel.Caption = Dir1.Path();
  ModFolder = Dir1.Path().empty() ? std::string() : WithTrailingSep(Dir1.Path());
  RefreshModLists();
  BlankMod();
  ModHighlighted = false;
  AssignToTeamCommand.Enabled = false;
}

// Returns an empty string when the name would not stay inside ModFolder, and callers have to test
// for that before opening the file.
std::string ModToolsForm::ModPath(const std::string& name) const {
  const auto path = BareNameInside(ModFolder, Cp1252ToUtf8(name));
  return path ? ResolveNoCase(*path) : std::string();
}

// These four buttons hand Dir1 to a jump function and do nothing else here: the label, the file
// list and the preview follow through Dir1.Change.
void ModToolsForm::LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }
void ModToolsForm::LookInLeagueFolderFolderCommand_Click() { JumpToLeagueFolder(w_, Dir1); }
void ModToolsForm::LookInDownloadsFolderCommand_Click() { JumpToDownloadsFolder(w_, Dir1); }
void ModToolsForm::LookInTrevalonDataCommand_Click() { JumpToSeasonsFolder(w_, Dir1); }

void ModToolsForm::YearOption_Click(int index) {
  // Plain check boxes act as option buttons here: setting both from the index keeps exactly one
  // ticked, even when the ticked one is clicked again.
  YearOption[0].Checked = index == 0;
  YearOption[1].Checked = index == 1;
}

void ModToolsForm::SelectAllCommand_Click() {
  TeamList.SelectAll(true);
  // A MOD is assigned by hand to a single team, so selecting all teams switches the button off and
  // puts its neutral caption back.
  AssignToTeamCommand.Enabled = false;
  AssignToTeamCommand.Caption = "Assign Mod To Team - No Team Selected";
  AssignToTeamCommand.FontBold = false;
}

void ModToolsForm::DeSelectAllTeamsCommand_Click() {
  TeamList.SelectAll(false);
  AssignToTeamCommand.Enabled = false;
  AssignToTeamCommand.Caption = "Assign Mod To Team - No Team Selected";
  AssignToTeamCommand.FontBold = false;
}

void ModToolsForm::TeamList_MouseUp() {
  SelectedTeamCount = TeamList.SelectedCount();
  // Leaves the slot of the last selected row in TeamNumber. With one team selected that is the
  // team AssignToTeamCommand_Click will use; with none selected the earlier number stays, which is
  // why the button is switched off below.
  for (std::size_t row = 0; row < TeamListSlots.size(); ++row)
    if (TeamList.IsSelected(row)) w_.scratch.TeamNumber = TeamListSlots[row];
  if (SelectedTeamCount == 1) {
    AssignToTeamCommand.Enabled = true;
    // The city name is converted to UTF-8 before the upper-casing, because UpperUtf8 expects that
    // encoding and would misread accented Windows-1252 letters.
    AssignToTeamCommand.Caption = "Assign Mod To " + UpperUtf8(Cp1252ToUtf8(Trim(w_.league.CityNames[w_.scratch.TeamNumber])));
    AssignToTeamCommand.FontBold = true;
  } else {
    AssignToTeamCommand.Enabled = false;
    AssignToTeamCommand.Caption = "Assign Mod To Team - No Team Selected";
    AssignToTeamCommand.FontBold = false;
  }
  // Overrules the choice above: without a MOD file in the folder there is nothing to assign, even
  // with one team selected.
  if (ModFiles.Items.empty()) AssignToTeamCommand.Enabled = false;
}

void ModToolsForm::BlankMod() {
  HomeColorLabel.ForeColor = kWhite;
  HomeColorLabel.BackColor = kBlack;
  RoadColorLabel.ForeColor = kBlack;
  RoadColorLabel.BackColor = kWhite;
  ThirdColorLabel.ForeColor = kBlack;
  ThirdColorShape.ForeColor = kBlack;
  AbbreviationLabel.Caption = "Abbreviation:";
  AKALabel.Caption = "AKA:";
  for (int i = 0; i <= 3; ++i) {
    ModImage[i].Picture.clear();
    ModImageNotAvailableLabel[i].Caption.clear();
  }
}

// Sets two results from the font named in CurrentMod: DisplayFont, with Arial in place of a font
// that is not installed, and FontAvailable, which AssignModToTeam reads to decide whether the team
// gets the font.
void ModToolsForm::TestModFont() {
  const std::string font = Trim(CurrentMod.TeamFont.Get());
  FontAvailable = w_.services.Fonts->IsInstalled(font) ? 1 : 0;
  DisplayFont = FontAvailable == 1 ? font : "Arial";
}

void ModToolsForm::DisplayMod() {
  TestModFont();
  const std::string city = Trim(CurrentMod.City.Get());
  HomeColorLabel.Caption = RoadColorLabel.Caption = ThirdColorLabel.Caption = city;
  HomeColorLabel.ForeColor = CurrentMod.HomeForeColor.Get();
  HomeColorLabel.BackColor = CurrentMod.HomeBackColor.Get();
  RoadColorLabel.ForeColor = CurrentMod.RoadForeColor.Get();
  RoadColorLabel.BackColor = CurrentMod.RoadBackColor.Get();
  ThirdColorLabel.ForeColor = CurrentMod.ThirdColor.Get();
  ThirdColorShape.ForeColor = CurrentMod.ThirdColor.Get();
  AbbreviationLabel.Caption = "Abbreviation: " + CurrentMod.Abbreviation.Raw();
  // The outer Trim removes the blank after the colon when a MOD has no other names, which gives
  // the same "AKA:" that BlankMod shows.
  AKALabel.Caption = Trim("AKA: " + Trim(Trim(CurrentMod.AlsoKnownAs[1].Get()) + " " + Trim(CurrentMod.AlsoKnownAs[2].Get()) +
                                        " " + Trim(CurrentMod.AlsoKnownAs[3].Get())));
  const Program& p = w_.program;
  struct Shown {
    std::string Name;
    const std::string* Folder;
    const char* Found;
    const char* Missing;
  };
  // The order fixes the picture boxes: 0 logo, 1 coach, 2 home uniform, 3 road uniform. The
  // folders are held as pointers into the program settings, which outlive this call.
  const Shown images[] = {{Trim(CurrentMod.LogoFile.Get()), &p.TeamLogoFolder, "Logo", "Logo Not Available"},
                          {Trim(CurrentMod.CoachPhotoFile.Get()), &p.PlayerPhotoFolder, "Coach Photo", "Coach NA"},
                          {Trim(CurrentMod.HomeUniformFile.Get()), &p.UniformsFolder, "Home Uniform Photo", "Home Uniform NA"},
                          {Trim(CurrentMod.RoadUniformFile.Get()), &p.UniformsFolder, "Road Uniform Photo", "Road Uniform NA"}};
  for (int i = 0; i <= 3; ++i) {
    const Shown& s = images[i];
    const bool found = FilePresent(w_, *s.Folder, s.Name);
    ModImage[i].Picture = found ? PreviewPicture(w_, *s.Folder, s.Name) : std::string();
    // The file name is shown under the status in both cases, so the user can see which file a MOD
    // expects when it is missing.
    ModImageNotAvailableLabel[i].Caption = std::string(found ? s.Found : s.Missing) + "\r" + s.Name;
  }
}

void ModToolsForm::ModFiles_Click() {
  const int line = ModFiles.ListIndex;
  // A click can arrive with no line selected, for example after a refresh has set ListIndex to -1.
  if (line < 0 || line >= static_cast<int>(ModFiles.Items.size())) {
    AssignToTeamCommand.Enabled = false;
    return;
  }
  const std::string& name = ModFiles.Items[static_cast<std::size_t>(line)];
  const std::string path = ModPath(name);
  if (path.empty()) return;
  const std::optional<ModRecord> mod = ReadModFile(path);
  if (!mod) {
    // No record to show or to assign: the file is named and nothing else changes.
    ModHighlighted = false;
    AssignToTeamCommand.Enabled = false;
    const std::string text = NotAModFileText(name);
    w_.services.Prompt->Tell(text, text, MsgIcon::Exclamation);
    return;
  }
  // Reached just with a complete record, so ModHighlighted is true when CurrentMod really holds
  // the file that was clicked. AssignToTeamCommand_Click depends on that.
  CurrentMod = *mod;
  ModHighlighted = true;
  DisplayMod();
}

// Copies CurrentMod onto the team in w.scratch.TeamNumber and saves it. It asks nothing and checks
// no match condition; that is left to the callers. Names of missing files are added to
// MissingFilesText, which the caller must clear beforehand or the list would include those of an
// earlier team.
void ModToolsForm::AssignModToTeam() {
  World& w = w_;
  // The nickname lives in the header of side 1, and SaveTeam at the end is given no team number,
  // so side 1 must hold this team before anything is changed.
  LoadTeamIntoSideOne(w, w.scratch.TeamNumber);
  const int team = w.scratch.TeamNumber;
  TeamMiscRecord& m = w.league.TeamMisc[team];
  GamePlanRecord& plan = w.league.GamePlans[team];
  m.HomeForeColor = CurrentMod.HomeForeColor.Get();
  m.HomeBackColor = CurrentMod.HomeBackColor.Get();
  m.RoadForeColor = CurrentMod.RoadForeColor.Get();
  m.RoadBackColor = CurrentMod.RoadBackColor.Get();
  w.sides[1].SideTeamHeader.Nickname = CurrentMod.Nickname.Raw();
  for (long k = 1; k <= 3; ++k) m.AlsoKnownAs[k] = CurrentMod.AlsoKnownAs[k].Raw();
  const Program& p = w.program;
  const auto missing = [this](const std::string& marker) { MissingFilesText += " *" + marker + "* "; };
  // A field is replaced just when the file exists on this computer. Otherwise the team keeps its
  // old file and the marker goes into the missing list, so an import cannot leave a team pointing
  // at a picture it does not have. The field is a template parameter because the targets belong to
  // different records.
  const auto apply = [&](const std::string& name, const std::string& folder, auto& field, const std::string& marker) {
    if (FilePresent(w, folder, name)) field = name;
    else missing(marker);
  };
  const std::string logo = Trim(CurrentMod.LogoFile.Get());
  apply(logo, p.TeamLogoFolder, m.LogoFile, logo);
  const std::string home = Trim(CurrentMod.HomeUniformFile.Get());
  apply(home, p.UniformsFolder, plan.HomeUniformFile, home);
  const std::string road = Trim(CurrentMod.RoadUniformFile.Get());
  apply(road, p.UniformsFolder, plan.RoadUniformFile, road);
  const std::string song = Trim(CurrentMod.FightSong.Get());
  // The song is stored without its extension, so ".wav" is added for the test alone: "Victory
  // March" is looked up as "Victory March.wav" and saved as "Victory March".
  if (FilePresent(w, p.SoundsFolder, song + ".wav")) m.FightSong = song;
  else missing(song);
  // The font has to be tested again here, because the import sets CurrentMod without going through
  // DisplayMod.
  TestModFont();
  if (FontAvailable == 1) plan.TeamFontName = Trim(CurrentMod.TeamFont.Get());
  else missing(Trim(CurrentMod.TeamFont.Get()));
  apply(Trim(CurrentMod.CoachPhotoFile.Get()), p.PlayerPhotoFolder, plan.CoachPhotoFile, "Coach");
  for (long k = 1; k <= 3; ++k) {
    // The marker is a fixed text and not the file name, so two missing horizontal fields show up
    // as the same entry twice.
    apply(Trim(CurrentMod.HorizontalFieldFiles[k].Get()), p.StadiumsFolder, m.HorizontalFieldFiles[k], "Horizontal Field");
    apply(Trim(CurrentMod.VerticalFieldFiles[k].Get()), p.StadiumsFolder, plan.VerticalFieldFiles[k], "Vertical Field");
  }
  SaveTeam(w);
}

void ModToolsForm::AssignToTeamCommand_Click() {
  World& w = w_;
  const int team = w.scratch.TeamNumber;
  // The number comes from shared scratch data and is used as an index into CityNames below, so it
  // is checked against the slots 1 to kMaxTeams first.
  if (team < 1 || team > kMaxTeams) {
    w.services.Prompt->Tell("You must highlight a TEAM!", "You must highlight a TEAM!");
    return;
  }
  // Both tests are needed. Creating MOD files puts another record into CurrentMod and sets
  // ListIndex to -1 but leaves ModHighlighted as it was; an unreadable file clears ModHighlighted
  // while its line stays selected.
  if (!ModHighlighted || ModFiles.ListIndex < 0 || ModFiles.ListIndex >= static_cast<int>(ModFiles.Items.size())) {
    w.services.Prompt->Tell("You must highlight a MOD file!", "You must highlight a MOD file!");
    return;
  }
  const std::string question = "Assign " + ModFiles.Items[static_cast<std::size_t>(ModFiles.ListIndex)] + " to:\r\r" +
                               Trim(w.league.CityNames[team]) + "?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  MustMatchAbbreviation = MustMatchNickname = MustMatchYear = 0;
  MissingFilesText.clear();
  AssignModToTeam();
}

void ModToolsForm::CreateModsCommand_Click() {
  World& w = w_;
  SelectedTeamCount = TeamList.SelectedCount();
  if (SelectedTeamCount == 0) {
    w.services.Prompt->Tell("No Teams Selected!", "No Teams Selected!");
    return;
  }
  // The label holds the path of Dir1 as UpdateModFolder last wrote it, so files go to the folder
  // the user sees.
  ModFolder = ModFolderLabel.Caption.empty() ? std::string() : WithTrailingSep(ModFolderLabel.Caption);
  std::vector<std::string> refused;
  for (std::size_t row = 0; row < TeamListSlots.size(); ++row) {
    if (!TeamList.IsSelected(row)) continue;
    LoadTeamIntoSideOne(w, TeamListSlots[row]);
    const int season = w.sides[1].SideTeamHeader.SeasonYear.Get();
    const bool teamYear = YearOption[0].Checked;
    // With "Team Year" both ends are the team's own season, so a 1985 team makes a MOD for 1985 to
    // 1985. With "Year Range" the typed texts count, and Int drops decimals: "1985.7" gives 1985.
    const int first = teamYear ? season : static_cast<int>(Int(Val(FirstYearText.Caption)));
    const int last = teamYear ? season : static_cast<int>(Int(Val(LastYearText.Caption)));
    CurrentMod = ModFromTeam(w, first, last);
    const std::string name = ModFileName(w.league.CityNames[TeamListSlots[row]], CurrentMod, DescriptionText.Caption);
    // The name contains the city and the typed description, so it may hold characters that make it
    // more than a bare file name. Such a team is noted and skipped, and the others are still
    // written.
    const auto path = ModFolder.empty() ? std::nullopt : BareNameInside(ModFolder, Cp1252ToUtf8(name));
    if (!path) {
      refused.push_back(name);
      continue;
    }
    // A file of the same name is replaced without a question, so repeating the export updates the
    // earlier MOD.
    WriteModFile(*path, CurrentMod);
  }
  // Shows the new files, and also drops the selected line, since its position may now belong to
  // another file.
  RefreshModLists();
  if (!refused.empty()) {
    std::string text = "These teams' names do not make file names, and no MOD file was made for them:";
    for (const std::string& name : refused) text += "\r" + name;
    w.services.Prompt->Tell(text, "MOD Files Not Made!", MsgIcon::Exclamation);
  }
}

// For each selected team, goes through the folder's files whose name starts with its city and
// assigns those that meet the ticked conditions. When several fit, they are applied in list order,
// so a later file overwrites what an earlier one set. The results go into one text report that is
// shown at the end.
void ModToolsForm::ImportZUrFilesCommand_Click() {
  World& w = w_;
  if (Hiddenfiles.empty()) {
    const std::string text = "No ZUR MOD files Available in " + UpperUtf8(ModFolder) + "!";
    w.services.Prompt->Tell(text, text);
    return;
  }
  if (TeamList.SelectedCount() == 0) {
    w.services.Prompt->Tell("No Teams Selected!", "No Teams Selected!");
    return;
  }
  MustMatchAbbreviation = ImportAbbreviationCheck.Checked ? 1 : 0;
  MustMatchNickname = ImportNicknameCheck.Checked ? 1 : 0;
  MustMatchYear = ImportYearCheck.Checked ? 1 : 0;
  std::string report = "ZUR MOD Import Summary\r\n\r\n";
  w.report.ReportKind = "DATABASE";
  {
    HourglassScope busy(w.services, BusyPointer);
    for (std::size_t row = 0; row < TeamListSlots.size(); ++row) {
      if (!TeamList.IsSelected(row)) continue;
      const int team = TeamListSlots[row];
      // Loads the header that the conditions below compare with, and makes this the team that
      // AssignModToTeam will change.
      LoadTeamIntoSideOne(w, team);
      TeamModsFound = 0;
      MissingFilesText.clear();
      const std::string city = RTrim(w.league.CityNames[team]);
      for (const std::string& file : Hiddenfiles) {
        // The blank after the city is part of the search: "Spring" finds "Spring SPR 0000-9999
        // .ZUR" but not "Springfield SPR 0000-9999 .ZUR". The case of the letters must agree too.
        if (file.rfind(city + " ", 0) != 0) continue;
        const std::string path = ModPath(file);
        if (path.empty()) continue;
        const std::optional<ModRecord> mod = ReadModFile(path);
        // One bad file is noted in the report and the loop goes on with the next, unlike the click
        // on a single file, which shows a message.
        if (!mod) {
          report += "\r\n" + NotAModFileText(file) + "\r\n";
          continue;
        }
        CurrentMod = *mod;
        const TeamRecord& h = w.sides[1].SideTeamHeader;
        const int year = h.SeasonYear.Get();
        // A condition whose box is not ticked is skipped, and one failed condition is enough to
        // refuse the file. Both end years count as inside: a range of 1980 to 1989 accepts season
        // 1989 and refuses 1990.
        const bool refused = (MustMatchAbbreviation == 1 && !SameText(h.Abbreviation.Get(), CurrentMod.Abbreviation.Get())) ||
                             (MustMatchNickname == 1 && !SameText(h.Nickname.Get(), CurrentMod.Nickname.Get())) ||
                             (MustMatchYear == 1 && (year < CurrentMod.FirstYear || year > CurrentMod.LastYear));
        if (!refused) {
          ++TeamModsFound;
          AssignModToTeam();
        }
        report += "\r\n" + Trim(city) +
                  (TeamModsFound == 0 ? std::string(": No files found")
                                      : ": " + std::to_string(TeamModsFound) + (TeamModsFound == 1 ? " file found" : " files found")) +
                  "\r\n";
      }
      if (!MissingFilesText.empty()) report += Trim(city) + " missing files: " + MissingFilesText + "\r\n";
      SaveTeam(w);
    }
    // The report must be on disk before StatReportXXX is called, since that call gets no text,
    // just the World with its ReportKind.
    ReplaceFile(InLeagueFolder(w, kReportWorkFileName), report);
  }
  // The report is read with the normal pointer.
  w.services.Reports->StatReportXXX(w);
}

void ModToolsForm::DeleteModCommand_Click() {
  World& w = w_;
  const int line = ModFiles.ListIndex;
  if (line < 0 || line >= static_cast<int>(ModFiles.Items.size())) {
    w.services.Prompt->Tell("You must select a mod to delete!", "You must select a mod to delete!");
    return;
  }
  const std::string name = ModFiles.Items[static_cast<std::size_t>(line)];
  if (w.services.Prompt->Ask("Delete " + name, "Delete Mod?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  // The result is not looked at: UpdateModFolder lists the folder again, so a file that could not
  // be deleted simply appears in the list once more.
  DeleteFileIn(ModFolder, name);
  UpdateModFolder();
}

void ModToolsForm::DeleteAllModsCommand_Click() {
  World& w = w_;
  if (Hiddenfiles.empty()) {
    w.services.Prompt->Tell("There are no ZUR files in this folder!", "There are no ZUR files in this folder!");
    return;
  }
  const std::string question = "Delete all ZUR MOD files in " + ModFolder + "?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // Works on the names of the last listing, so a file that arrived later is not deleted. The
  // deletion has to come before the jump below, because a change of folder replaces both ModFolder
  // and Hiddenfiles.
  for (const std::string& name : Hiddenfiles) DeleteFileIn(ModFolder, name);
  JumpToLeagueFolder(w, Dir1);
  UpdateModFolder();
  BlankMod();
}

}  // namespace tf
