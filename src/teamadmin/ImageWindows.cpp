/*
 * Packs the pictures and sounds named by the selected teams into one zip per kind, unpacks such
 * zips into the program's folders, assigns a photo to a player, and deletes picture copies and
 * nearly empty files. One table of kinds ties the two zip windows together: the captions built
 * from it become archive names, and its prefixes tell the installer which folder an archive
 * belongs in. Packing loads each selected team into side 1 before its file names are read. The
 * photo window works on the player that scratch.LoopSide and scratch.PlayerIndex point at.
 * Installing and cleaning both raise windows.PhotoFolderChanges.
 */
#include "teamadmin/ImageWindows.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "exchange/FolderChoice.h"
#include "mainwindow/MainUtilities.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

// The position in this table is the kind number that the switches in ArchiveFolder and
// ArchiveNamesOfTeam and the IncludeCheck boxes go by, so a row cannot be moved on its own. Row 5
// has an empty word and an empty prefix; code that builds or matches names has to pass over it.
constexpr ImageArchiveKind kKinds[kImageArchiveKinds] = {
    {"Football-Logos.zip", "Logos", "Football-LOGOS"},
    {"Football-Uniforms.zip", "Uniforms", "Football-UNIFORMS"},
    {"Football-PlayerPhotos.zip", "PlayerPhotos", "Football-PLAYERPHOTOS"},
    {"Football-CoachPhotos.zip", "CoachPhotos", "Football-COACHPHOTOS"},
    {"Football-FightSongs.zip", "FightSongs", "Football-FIGHTSONGS"},
    {"Football-TeamStadiumSounds.zip", "", ""},
    {"Football-Stadiums.zip", "Stadiums", "Football-STADIUMS"},
};

// The length of a regular file of its own; -1 for anything else.
long long RegularLength(const std::string& path) {
  // lstat looks at the entry itself and not at what a link points to, so a link gives -1, as a
  // folder or a missing file does.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

// The size test comes first because the unsigned subtraction would wrap round for a text shorter
// than the ending. Letter case counts here.
bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Percent-encoding of a query's text (UTF-8), blanks as "+".
std::string QueryText(const std::string& cp1252) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The loop runs over UTF-8 bytes, so one Cp1252 character may need several escapes: byte E9
  // becomes C3 A9 and leaves as %C3%A9. For C3 the upper four bits are 12, giving C, and the lower
  // four are 3. The unsigned type keeps bytes from 80 hex up non-negative, which isalnum requires.
  for (unsigned char c : Cp1252ToUtf8(cp1252)) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
    else if (c == ' ') out += '+';
    else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

// ---- Kinds ------------------------------------------------------------------------------------

const ImageArchiveKind& ArchiveKind(int kind) {
  // kKinds is a plain array that checks no index, so a number outside the table has to be stopped
  // before the lookup.
  if (kind < 0 || kind >= kImageArchiveKinds) Fault("an archive kind is not 0..6");
  return kKinds[kind];
}

// Player and coach photos (2 and 3) share one folder. The default takes 5, 6 and any number out of
// range, so callers must pass a real kind. The result refers to the string inside w.program and is
// not a copy.
const std::string& ArchiveFolder(const World& w, int kind) {
  const Program& p = w.program;
  switch (kind) {
    case 0: return p.TeamLogoFolder;
    case 1: return p.UniformsFolder;
    case 2:
    case 3: return p.PlayerPhotoFolder;
    case 4: return p.SoundsFolder;
    default: return p.StadiumsFolder;
  }
}

// Reads side 1 as well as the league records under scratch.TeamNumber, so the team must be loaded
// first and both must mean the same team. Kind 5 reaches the default and gives an empty list.
// Repeats are kept: one uniform file used for road and home appears twice.
std::vector<std::string> ArchiveNamesOfTeam(const World& w, int kind) {
  const int team = w.scratch.TeamNumber;
  const Side& side = w.sides[1];
  const TeamMiscRecord& m = w.league.TeamMisc[team];
  const GamePlanRecord& p = w.league.GamePlans[team];
  std::vector<std::string> names;
  switch (kind) {
    case 0: names = {m.LogoFile.Get()}; break;
    case 1: names = {p.RoadUniformFile.Get(), p.HomeUniformFile.Get()}; break;
    case 2:
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) names.push_back(side.PlayerExtras[slot].PhotoFile.Get());
      break;
    case 3: names = {p.CoachPhotoFile.Get()}; break;
    // The record holds the song without its extension. An empty song has to stay empty, because
    // ".wav" alone would get past the blank filter below.
    case 4: names = {m.FightSong.Get().empty() ? std::string() : m.FightSong.Get() + ".wav"}; break;
    case 6:
      for (long k = 1; k <= 3; ++k) names.push_back(m.HorizontalFieldFiles[k].Get());
      for (long k = 1; k <= 3; ++k) names.push_back(p.VerticalFieldFiles[k].Get());
      break;
    default: break;
  }
  // Trim only decides whether a name is blank; the names that stay are returned untrimmed.
  std::erase_if(names, [](const std::string& name) { return Trim(name).empty(); });
  return names;
}

int InstallKindOf(const std::string& fileName) {
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) {
    const std::string prefix = kKinds[kind].InstallPrefix;
    // rfind with position 0 tests the beginning only, so "football-logos-2.zip" gives kind 0. An
    // empty prefix would match every name: without the first test "Football-Stadiums.zip" would
    // stop at kind 5 and never reach 6.
    if (!prefix.empty() && UpperAscii(fileName).rfind(UpperAscii(prefix), 0) == 0) return kind;
  }
  return -1;
}

// ---- Create User Image Zip Files ----------------------------------------------------------------

CreateImageZipsForm::CreateImageZipsForm(World& w) : w_(w) {
  Frame1 = FrameCaption("Save Zips To:", 120, 120, 5400, 6360);
  Dir1Box = WhiteList(240, 480, 5160, 3240);
  ModFolderLabel = WhiteCaption("", 240, 3840, 5160, 480);
  ModFolderLabel.FontSize = 8;
  ModFolderLabel.FontBold = false;
  LookInTrevalonDataCommand = SmallButton("Save To Trevalon-Data\\Football Folder", 240, 4380, 5160);
  LookInDownloadsFolderCommand = SmallButton("Save To Downloads Folder", 240, 4860, 5160);
  LookInLeagueFolderFolderCommand = SmallButton("Save To League Folder", 240, 5340, 5160);
  LookInGameCommand = SmallButton("Save To Game Folder", 240, 5820, 5160);
  Frame2 = FrameCaption("Teams To Include", 5640, 120, 3360, 6360);
  // The list is reset as a whole first, because the assignment through ListControl& replaces only
  // the base part and leaves untouched what SelectListControl adds.
  TeamList = {};
  static_cast<ListControl&>(TeamList) = WhiteList(5760, 480, 3120, 5280);
  SelectAllCommand = SmallButton("Select All", 5760, 5880, 1500);
  DeSelectAllTeamsCommand = SmallButton("Deselect All", 7380, 5880, 1500);
  Frame3 = FrameCaption("Files To Create", 9120, 120, 3360, 6360);
  // The boxes stand 420 apart: kind 0 at 480 and kind 6 at 480 + 6 * 420 = 3000, which keeps them
  // above the description label at 3600.
  for (int kind = 0; kind < kImageArchiveKinds; ++kind)
    IncludeCheck[kind] = WhiteCheck(kKinds[kind].StartCaption, 9240, 480 + kind * 420.0, 3120, 8);
  Label1 = WhiteCaption("Description(Recommended)", 9240, 3600, 3120);
  DescriptionText = {};
  static_cast<Control&>(DescriptionText) = {.Left = 9240, .Top = 3900, .Width = 3120, .Height = 315, .FontSize = 9,
                                            .BackColor = kWhite};
  CreateZipsCommand = SmallButton("Create Zips", 3120, 6840, 2880);
  ExitCommand = SmallButton("Cancel", 6600, 6840, 2880);
  // A folder change triggers nothing in this window. Form_Activate and the four folder buttons
  // therefore call UpdateModFolder themselves, and CreateZipsCommand_Click reads Dir1.Path() again
  // instead of relying on ModFolder.
  Dir1.Change = [] {};
}

void CreateImageZipsForm::Form_Load() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.8, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  // A control added in the constructor must be added here too, or it keeps its design position
  // while the window around it is scaled.
  ScaleControls(scale, {&Frame1, &Dir1Box, &ModFolderLabel, &LookInTrevalonDataCommand, &LookInDownloadsFolderCommand,
                        &LookInLeagueFolderFolderCommand, &LookInGameCommand, &Frame2, &TeamList, &SelectAllCommand,
                        &DeSelectAllTeamsCommand, &Frame3, &Label1, &DescriptionText, &CreateZipsCommand,
                        &ExitCommand});
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) ScaleControls(scale, {&IncludeCheck[kind]});
}

// ModFolder ends in a separator, or is empty when Dir1 has no path.
void CreateImageZipsForm::UpdateModFolder() {
  ModFolderLabel.Caption = Dir1.Path();
  ModFolder = Dir1.Path().empty() ? std::string() : WithTrailingSep(Dir1.Path());
}

void CreateImageZipsForm::Form_Activate() {
  Dir1.SetPath(w_.program.LeagueFolder);
  UpdateModFolder();
  DescriptionText.Caption.clear();
  // Called directly after the text is cleared, so that the captions go back to the plain archive
  // names. A description from an earlier visit would otherwise stay in the file names.
  DescriptionText_Change();
  TeamListSlots.clear();
  std::vector<std::string> cities;
  for (const TeamLine& line : TeamsByName(w_)) {
    // Row n of TeamList and TeamListSlots[n] must be the same team. Rows follow the order of
    // TeamsByName, not the slot numbers, so both lists are filled in one pass.
    TeamListSlots.push_back(line.Team);
    cities.push_back(line.City);
  }
  TeamList.SetItems(std::move(cities));
  Visible = true;
}

// The captions double as the names of the files to be written. With the description "Fall" kind 0
// reads "Football-Logos-Fall.zip", which still begins with its install prefix, so InstallKindOf
// recognises the archive later. Kind 5 keeps its starting caption, since its empty word would give
// "Football-.zip".
void CreateImageZipsForm::DescriptionText_Change() {
  const std::string description = Trim(DescriptionText.Caption);
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) {
    if (kind == kStadiumSoundsKind) continue;
    const std::string word = kKinds[kind].Word;
    IncludeCheck[kind].Caption =
        description.empty() ? "Football-" + word + ".zip" : "Football-" + word + "-" + description + ".zip";
  }
}

void CreateImageZipsForm::LookInGameCommand_Click() {
  JumpToGameFolder(w_, Dir1);
  UpdateModFolder();
}
void CreateImageZipsForm::LookInLeagueFolderFolderCommand_Click() {
  JumpToLeagueFolder(w_, Dir1);
  UpdateModFolder();
}
void CreateImageZipsForm::LookInDownloadsFolderCommand_Click() {
  JumpToDownloadsFolder(w_, Dir1);
  UpdateModFolder();
}
void CreateImageZipsForm::LookInTrevalonDataCommand_Click() {
  JumpToSeasonsFolder(w_, Dir1);
  UpdateModFolder();
}

// Nothing is written until at least one team and one box are chosen. Failures are collected and
// told after the loop, so one failed archive does not hold up the others and no prompt appears
// while the busy pointer is on.
void CreateImageZipsForm::CreateZipsCommand_Click() {
  World& w = w_;
  const int selected = TeamList.SelectedCount();
  if (TeamList.Items.empty() || selected == 0) {
    w.services.Prompt->Tell("Please select one or more teams!", "Please select one or more teams!");
    return;
  }
  bool any = false;
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) any = any || IncludeCheck[kind].Checked;
  if (!any) {
    w.services.Prompt->Tell("Please select zip files to create!", "Please select zip files to create!");
    return;
  }
  BusyPointer = true;
  int made = 0;
  std::vector<std::string> failures;
  const std::string folder = Dir1.Path().empty() ? std::string() : WithTrailingSep(Dir1.Path());
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) {
    if (!IncludeCheck[kind].Checked || kind == kStadiumSoundsKind) continue;
    std::string name = IncludeCheck[kind].Caption;
    if (!EndsWith(UpperAscii(name), ".ZIP")) name += ".zip";
    // With no folder chosen, or with a name that BareNameInside turns down, this kind is noted as
    // failed and the loop goes on to the next.
    const auto archive = folder.empty() ? std::nullopt : BareNameInside(folder, Cp1252ToUtf8(name));
    if (!archive) {
      failures.push_back(name + ": not a file name");
      continue;
    }
    std::vector<Archive::Member> members;
    for (std::size_t row = 0; row < TeamListSlots.size(); ++row) {
      if (!TeamList.IsSelected(row)) continue;
      // Must come before ArchiveNamesOfTeam, which reads the loaded team. Each selected team is
      // loaded again for every ticked kind, and what side 1 held before the click is replaced.
      LoadTeamIntoSideOne(w, TeamListSlots[row]);
      const std::string& source = ArchiveFolder(w, kind);
      for (const std::string& file : ArchiveNamesOfTeam(w, kind)) {
        const auto path = FileInFolder(source, file);
        // The entry is stored under the last part of its path, so the archive holds no folders. A
        // name for which FileInFolder gives no path is left out without a message.
        if (path) members.push_back({LastComponent(*path), *path});
      }
    }
    if (w.services.Zip == nullptr) {
      failures.push_back(name + ": no archive service");
      continue;
    }
    // Only an archive that holds a file is written, and only those written are counted: a kind
    // whose teams name no picture that is there leaves no archive.
    const Archive::Result result = w.services.Zip->WriteArchive(*archive, members, false);
    if (!result.Ok) failures.push_back(name + ": " + result.Message);
    else if (result.FilesAdded > 0) ++made;
  }
  BusyPointer = false;
  for (const std::string& failure : failures) w.services.Prompt->Tell(failure, "Zip File Not Created!", MsgIcon::Exclamation);
  w.services.Prompt->Tell("Zip Files Created: " + std::to_string(made) + "\r\rTeams Included: " +
                              std::to_string(selected) + "\r\rLocation: " + Dir1.Path(),
                          "Zip Files Created!");
}

// ---- Install User Zip Files ---------------------------------------------------------------------

InstallImageZipsForm::InstallImageZipsForm(World& w) : w_(w) {
  Frame2 = FrameCaption("Select Files To Install", 5520, 120, 5160, 6360);
  ZipFileList = {};
  static_cast<ListControl&>(ZipFileList) = WhiteList(5640, 480, 4920, 5880);
  Frame1 = FrameCaption("Look In Folder", 120, 120, 5280, 6360);
  Dir1Box = WhiteList(240, 480, 5040, 3240);
  ModFolderLabel = WhiteCaption("", 240, 3840, 5040, 480);
  ModFolderLabel.FontSize = 8;
  ModFolderLabel.FontBold = false;
  LookInGameCommand = SmallButton("Look In Game Folder", 240, 4380, 5040);
  LookInLeagueFolderFolderCommand = SmallButton("Look In League Folder", 240, 4860, 5040);
  LookInDownloadsFolderCommand = SmallButton("Look In Downloads Folder", 240, 5340, 5040);
  LookInTrevalonDataCommand = SmallButton("Look In Trevalon-Data\\Football Folder", 240, 5820, 5040);
  InstallZipsCommand = SmallButton("Install Zips", 2400, 6660, 2880);
  ExitCommand = SmallButton("Cancel", 5520, 6660, 2880);
  // Every folder change refreshes the label and the zip list, which is why the folder buttons
  // below only move Dir1. The lambda holds this form's address: a copied or moved form would carry
  // a hook that still points at the old one.
  Dir1.Change = [this] { UpdateModFolder(); };
}

void InstallImageZipsForm::Form_Load() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.8, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame2, &ZipFileList, &Frame1, &Dir1Box, &ModFolderLabel, &LookInGameCommand,
                        &LookInLeagueFolderFolderCommand, &LookInDownloadsFolderCommand, &LookInTrevalonDataCommand,
                        &InstallZipsCommand, &ExitCommand});
}

void InstallImageZipsForm::UpdateModFolder() {
  ModFolderLabel.Caption = Dir1.Path();
  ModFolder = Dir1.Path().empty() ? std::string() : WithTrailingSep(Dir1.Path());
  // HiddenList has to be renewed before BuildZipFileList, which filters it without reading the
  // folder. With no folder chosen both lists end up empty.
  HiddenList = ModFolder.empty() ? std::vector<std::string>() : ListedFiles(ModFolder, {".ZIP"});
  BuildZipFileList();
}

void InstallImageZipsForm::BuildZipFileList() {
  std::vector<std::string> names;
  // HiddenList keeps all the zips found, while the window offers only those with a known prefix.
  // "Football-TeamStadiumSounds.zip" gives -1 and is not offered.
  for (const std::string& name : HiddenList)
    if (InstallKindOf(name) >= 0) names.push_back(name);
  ZipFileList.SetItems(std::move(names));
}

void InstallImageZipsForm::LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }
void InstallImageZipsForm::LookInLeagueFolderFolderCommand_Click() { JumpToLeagueFolder(w_, Dir1); }
void InstallImageZipsForm::LookInDownloadsFolderCommand_Click() { JumpToDownloadsFolder(w_, Dir1); }
void InstallImageZipsForm::LookInTrevalonDataCommand_Click() { JumpToSeasonsFolder(w_, Dir1); }

void InstallImageZipsForm::InstallZipsCommand_Click() {
  World& w = w_;
  if (ZipFileList.SelectedCount() == 0) {
    const char* text = "You must select at least one file to install!";
    w.services.Prompt->Tell(text, text);
    return;
  }
  BusyPointer = true;
  std::vector<std::string> refused;
  for (std::size_t row = 0; row < ZipFileList.Items.size(); ++row) {
    if (!ZipFileList.IsSelected(row)) continue;
    const std::string& name = ZipFileList.Items[row];
    const int kind = InstallKindOf(name);
    const auto archive = BareNameInside(ModFolder, Cp1252ToUtf8(name));
    // The conditional yields a string by value, and the const reference keeps that temporary alive
    // for the rest of the pass. An unset folder arrives here as an empty target and is skipped on
    // the next line, so nothing is unpacked to an empty path.
    const std::string& target = kind >= 0 ? ArchiveFolder(w, kind) : std::string();
    if (!archive || target.empty() || w.services.Zip == nullptr) continue;
    const Archive::Result result = w.services.Zip->ExtractAll(*archive, target);
    // A refused archive is only noted, and the remaining selected rows are still installed.
    if (!result.Ok) refused.push_back(name + ": " + result.Message);
  }
  BusyPointer = false;
  for (const std::string& why : refused) w.services.Prompt->Tell(why, "Zip Not Installed!", MsgIcon::Exclamation);
  w.windows.PhotoFolderChanges += 1;
  w.services.Prompt->Tell("Zips Installed!", "Zips Installed!");
}

// ---- Assign Player Photo ------------------------------------------------------------------------

PhotoAssignmentForm::PhotoAssignmentForm(World& w) : w_(w) {
  File1 = WhiteList(240, 240, 3600, 5400);
  Label1 = WhiteCaption("Current Photo", 4080, 240, 2160);
  CurrentImage = {.Left = 4080, .Top = 540, .Width = 2160, .Height = 2400, .Border = true};
  TempImage = {.Left = 6480, .Top = 540, .Width = 2280, .Height = 2400, .Border = true};
  AssignCommand = SmallButton("", 4080, 3240, 4680);
  DeleteCommand = SmallButton("", 4080, 3780, 4680);
  InternetCommand = SmallButton("", 4080, 4320, 4680);
  ExitCommand = SmallButton("Exit", 4080, 4860, 4680);
}

// Returns a reference into the loaded side, so assigning through it changes the player's record in
// memory; this window does not save the team. The clamps keep both indexes inside their arrays:
// side 0 becomes 1, side 7 becomes 4, and player 0 becomes 1.
PlayerExtraRecord& PhotoAssignmentForm::Extra() {
  const int side = std::clamp(w_.scratch.LoopSide, 1, 4);
  const int player = std::clamp(w_.scratch.PlayerIndex, 1, kPlayersPerTeam);
  return w_.sides[side].PlayerExtras[player];
}

std::string PhotoAssignmentForm::PlayerName() const {
  const int side = std::clamp(w_.scratch.LoopSide, 1, 4);
  const int player = std::clamp(w_.scratch.PlayerIndex, 1, kPlayersPerTeam);
  return Trim(w_.sides[side].PlayerFirstName[player]) + " " + Trim(w_.sides[side].PlayerLastName[player]);
}

void PhotoAssignmentForm::Form_Activate() {
  File1.Items = ListedFiles(w_.program.PlayerPhotoFolder);
  File1.ListIndex = -1;
  const std::string name = PlayerName();
  Caption = "Assign Photo For " + name;
  AssignCommand.Caption = "Assign Above Photo To " + name;
  DeleteCommand.Caption = "Delete Current Photo For " + name;
  InternetCommand.Caption = "Find " + name + " Photos Online";
  CurrentImage.Picture = PreviewPicture(w_, w_.program.PlayerPhotoFolder, Trim(Extra().PhotoFile.Get()));
  // Drops the choice made for an earlier player. With the size at 0, AssignCommand_Click refuses
  // until a usable picture has been clicked.
  ChosenName = "Blank.jpg";
  ChosenSize = 0;
  TempImage.Picture.clear();
  Visible = true;
}

void PhotoAssignmentForm::File1_Click() {
  const int line = File1.ListIndex;
  if (line < 0 || line >= static_cast<int>(File1.Items.size())) return;
  ChosenName = File1.Items[static_cast<std::size_t>(line)];
  // Cleared before the tests, so each early return below leaves a choice that cannot be assigned.
  // A file of 100 bytes, or a link with length -1, stops at the length test; one of 101 bytes that
  // CanShow accepts is previewed and its size kept.
  ChosenSize = 0;
  TempImage.Picture.clear();
  if (!EndsInOneOf(ChosenName, {".BMP", ".JPG", "JPEG", ".GIF"})) return;
  const auto path = FileInFolder(w_.program.PlayerPhotoFolder, ChosenName);
  if (!path) return;
  const long long length = RegularLength(*path);
  if (length <= 100) return;
  if (!w_.services.Pictures->CanShow(*path)) return;
  TempImage.Picture = *path;
  ChosenSize = length;
}

void PhotoAssignmentForm::AssignCommand_Click() {
  // File1_Click leaves either 0 or a size above 100, so this limit separates a previewed picture
  // from no picture.
  if (ChosenSize < 50) {
    w_.services.Prompt->Tell("Can't assign a blank image!", "Can't assign a blank image!");
    return;
  }
  Extra().PhotoFile = ChosenName;
  Visible = false;
}

// Only the player's record changes, back to the name the window itself starts from; the picture
// file stays in the folder.
void PhotoAssignmentForm::DeleteCommand_Click() {
  Extra().PhotoFile = "Blank.jpg";
  Visible = false;
}

std::string PhotoAssignmentForm::ImageSearchAddress() const {
  const int selected = w_.windows.SelectedPlayer;
  std::string query;
  if (selected >= 1 && selected <= kPlayersPerTeam) {
    query = " " + PlayerName() + " Football Images";
  } else {
    // No roster slot chosen on the screen: the player of the window, named the same way.
    query = " " + PlayerName() + " Football Images ";
  }
  // The blank in front of the name is sent too: for Pat Example the query becomes
  // "+Pat+Example+Football+Images", and the second form above ends in one more "+".
  return w_.program.Installation.ImageSearchHost + "/search?q=" + QueryText(query);
}

void PhotoAssignmentForm::InternetCommand_Click() {
  const std::string address = ImageSearchAddress();
  // The host comes from the installation's settings. An empty one would leave "/search?q=..."
  // here, which has neither prefix and so does not reach the shell. The prefixes are matched in
  // lower case only.
  if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
    w_.services.Prompt->Tell("Unable To Find Find Page!", "Unable To Find Find Page!");
    return;
  }
  w_.windows.ShellOpenTarget = address;
  w_.windows.ShellOpenResult = w_.services.Shell->Open(address);
}

// ---- Delete Unused Images -----------------------------------------------------------------------

std::vector<std::string> CleanupCandidates(const World& w) {
  std::vector<std::string> doomed;
  const Program& p = w.program;
  // A picture folder that is itself a link is not cleaned: its files lie elsewhere.
  if (IsOwnFolder(p.PlayerPhotoFolder)) {
    for (const std::string& name : ListedFiles(p.PlayerPhotoFolder)) {
      if (name.size() <= 4) continue;
      const auto path = FileInFolder(p.PlayerPhotoFolder, name);
      if (!path) continue;
      const long long length = RegularLength(*path);
      // The -1 of a link or folder has to be dropped before the size test, since it is also less
      // than 10.
      if (length < 0) continue;
      const bool copy = EndsWith(name, "Copy.jpg") || EndsWith(name, "Copy(2).jpg") || EndsWith(name, "Copy(3).jpg") ||
                        EndsWith(name, "Copy(4).jpg");
      // The limit differs from the one in the loop below: a file of exactly 10 bytes stays here
      // unless its name marks it as a copy, but is listed in the logo, uniform and stadium
      // folders.
      if (copy || length < 10) doomed.push_back(*path);
    }
  }
  for (const std::string* folder : {&p.TeamLogoFolder, &p.UniformsFolder, &p.StadiumsFolder}) {
    if (!IsOwnFolder(*folder)) continue;
    for (const std::string& name : ListedFiles(*folder)) {
      const auto path = FileInFolder(*folder, name);
      if (!path) continue;
      const long long length = RegularLength(*path);
      if (length >= 0 && length <= 10) doomed.push_back(*path);
    }
  }
  return doomed;
}

CleanFoldersForm::CleanFoldersForm(World& w) : w_(w) {
  Label1 = WhiteCaption(
      "Select 'clean' to delete photos, logos and stadium images that are invalid picture files or of size zero "
      "bytes.",
      240, 240, 6120, 1080);
  Label1.FontBold = false;
  Label1.FontSize = 10;
  CleanCommand = SmallButton("Clean", 960, 1920, 2160);
  CancelCommand = SmallButton("Cancel", 3480, 1920, 2160);
}

void CleanFoldersForm::CleanCommand_Click() {
  World& w = w_;
  BusyPointer = true;
  const std::vector<std::string> names = ListedFiles(w.program.PlayerPhotoFolder);
  for (int i = 1; i <= 3; ++i) PhotoList[i].Items.clear();
  const long n = static_cast<long>(names.size());
  for (long i = 1; i <= n; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(n);
    // The lists are filled by share of the total: with 10 names, 1 to 3 (up to 0.3) go to list 1,
    // 4 to 6 to list 2 and 7 to 10 to list 3. With no names the loop does not run, so nothing is
    // divided by 0.
    PhotoList[share <= 0.333 ? 1 : share <= 0.666 ? 2 : 3].Items.push_back(names[static_cast<std::size_t>(i - 1)]);
  }
  // Gathered once, so the paths shown in the question are the very ones handed on for deletion.
  // Saying no ends without a message; an empty list skips the question and goes straight to the
  // closing one.
  const std::vector<std::string> doomed = CleanupCandidates(w);
  BusyPointer = false;
  if (!doomed.empty()) {
    if (!AskToDeleteFiles(w, doomed, "Delete Unused Images")) return;
    DeleteListedFiles(doomed);
    w.windows.PhotoFolderChanges += 1;
  }
  const char* done = "Folders have been cleaned!";
  w.services.Prompt->Tell(done, done);
}

}  // namespace tf
