#pragma once
// Team reference mod files (".ZUR"): one team's identity and presentation in one 547-byte
// record (city, nickname, abbreviations, the season years it applies to, colours, font, and
// the names of its logo, uniforms, coach photo, fight song and field pictures), and the Mod
// Tools window (FBModTools) that makes them from the league's teams, shows them, and applies
// them to teams.
//
// A ZUR file comes from other users: it is outside input. It is read as its first 547 bytes
// (a shorter file reads as if padded with zero bytes, which read as blanks and zeros); every
// picture, sound and font it names is applied only when a file of that bare name is present
// in its own folder (CheckPictureFile), so a name never leads outside its folder. A file name
// the window builds from a city and a description is used only when it is a bare name.
//
// Decisions where the design leaves room:
// - The import takes a file for a team when its name begins with the team's city (as the slot
//   holds it, trailing blanks removed) followed by a blank: the way the export names it.
// - A font that is not installed is shown in "Arial"; the mod keeps its own font name, so
//   assigning it leaves the team's font unchanged (and lists the font as missing).
// - The reserved fields are written as zero bytes.

#include <optional>
#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Fields.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

struct ModRecord {
  Text<15> City;
  Text<15> Nickname;
  Text<3> Abbreviation;
  I16 FirstYear;
  I16 LastYear;
  FieldArray<Text<3>, 3, 1> AlsoKnownAs;
  I32 RoadForeColor;
  I32 RoadBackColor;
  I32 HomeForeColor;
  I32 HomeBackColor;
  I32 ThirdColor;
  Text<50> TeamFont;
  Reserved<1> Reserved116;
  Text<20> LogoFile;
  Text<30> RoadUniformFile;
  Text<30> HomeUniformFile;
  Text<30> CoachPhotoFile;
  Text<40> FightSong;
  FieldArray<Text<40>, 3, 1> HorizontalFieldFiles;  // dry, rain, snow
  FieldArray<Text<40>, 3, 1> VerticalFieldFiles;
  Reserved<40> Reserved507;
};
static_assert(sizeof(ModRecord) == 547);
static_assert(IsRecordImage<ModRecord>);
static_assert(offsetof(ModRecord, Nickname) == 15);
static_assert(offsetof(ModRecord, Abbreviation) == 30);
static_assert(offsetof(ModRecord, FirstYear) == 33);
static_assert(offsetof(ModRecord, LastYear) == 35);
static_assert(offsetof(ModRecord, AlsoKnownAs) == 37);
static_assert(offsetof(ModRecord, RoadForeColor) == 46);
static_assert(offsetof(ModRecord, RoadBackColor) == 50);
static_assert(offsetof(ModRecord, HomeForeColor) == 54);
static_assert(offsetof(ModRecord, HomeBackColor) == 58);
static_assert(offsetof(ModRecord, ThirdColor) == 62);
static_assert(offsetof(ModRecord, TeamFont) == 66);
static_assert(offsetof(ModRecord, LogoFile) == 117);
static_assert(offsetof(ModRecord, RoadUniformFile) == 137);
static_assert(offsetof(ModRecord, HomeUniformFile) == 167);
static_assert(offsetof(ModRecord, CoachPhotoFile) == 197);
static_assert(offsetof(ModRecord, FightSong) == 227);
static_assert(offsetof(ModRecord, HorizontalFieldFiles) == 267);
static_assert(offsetof(ModRecord, VerticalFieldFiles) == 387);
static_assert(offsetof(ModRecord, Reserved507) == 507);

// The mod of the team held in side 1 (its header, and the settings and plan of TeamNumber),
// with the years given.
ModRecord ModFromTeam(const World& w, int firstYear, int lastYear);
// "<city> <abbreviation> <first year>-<last year> <description>.ZUR", trimmed.
std::string ModFileName(const std::string& city, const ModRecord& mod, const std::string& description);
// Writes the record as a file of exactly 547 bytes (replacing one of the same name). Throws
// IoError.
void WriteModFile(const std::string& path, const ModRecord& mod);
// Reads the record from a file's first 547 bytes; nothing when the file is not a regular file
// of its own or is shorter than the record (no MOD file). Throws IoError when it cannot be read.
std::optional<ModRecord> ReadModFile(const std::string& path);
// "<name> is not a ZUR MOD file!": the refusal of a file ReadModFile does not take.
std::string NotAModFileText(const std::string& name);

class ModToolsForm {
 public:
  static constexpr double kDesignWidth = 15000;
  static constexpr double kDesignHeight = 9900;

  explicit ModToolsForm(World& w);
  void Form_Load();
  void Form_Activate();
  void UpdateModFolder();
  void BlankMod();
  void DisplayMod();
  void TestModFont();
  // Applies CurrentMod to TeamNumber (loaded afresh) and saves the team.
  void AssignModToTeam();

  void LookInGameCommand_Click();
  void LookInLeagueFolderFolderCommand_Click();
  void LookInDownloadsFolderCommand_Click();
  void LookInTrevalonDataCommand_Click();
  void SelectAllCommand_Click();
  void DeSelectAllTeamsCommand_Click();
  void TeamList_MouseUp();
  void CreateModsCommand_Click();
  void ImportZUrFilesCommand_Click();
  void ModFiles_Click();
  void AssignToTeamCommand_Click();
  void DeleteModCommand_Click();
  void DeleteAllModsCommand_Click();
  void ExitCommand_Click() { Visible = false; }
  void YearOption_Click(int index);

  std::string Caption = "Mod Tools";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame1, ModFolderLabel, Label7;
  FolderListControl Dir1;
  Control Dir1Box;
  Control LookInGameCommand, LookInLeagueFolderFolderCommand, LookInDownloadsFolderCommand, LookInTrevalonDataCommand;
  Control Frame2;
  SelectListControl TeamList;
  Control SelectAllCommand, DeSelectAllTeamsCommand;
  Control Frame3, CreateModsCommand, Label1, Label8;
  TextBoxControl DescriptionText;
  Control Frame5;
  Arr<CheckControl, 0, 1> YearOption{};
  TextBoxControl FirstYearText, LastYearText;
  Control Label3, Label4;
  CheckControl ExportCityCheck, CreateNicknameCheck, CreateAbbreviationCheck;
  Control Frame4, ImportZUrFilesCommand, Label6, Label2;
  CheckControl ImportAbbreviationCheck, ImportNicknameCheck, ImportYearCheck;
  Control AvailableModsFrame;
  ListControl ModFiles;
  Control DeleteModCommand, DeleteAllModsCommand, AssignToTeamCommand, Label5;
  Control HomeColorLabel, RoadColorLabel, ThirdColorLabel, ThirdColorShape, AbbreviationLabel, AKALabel;
  Arr<Control, 0, 3> ModImage{};
  Arr<Control, 0, 3> ModImageNotAvailableLabel{};
  Control ExitCommand;
  Control InfoLabel;

  std::vector<int> TeamListSlots;
  std::vector<std::string> Hiddenfiles;
  int SelectedTeamCount = 0;
  ModRecord CurrentMod{};
  int FontAvailable = 1;
  std::string DisplayFont = "Arial";  // the face the colour labels show
  int MustMatchAbbreviation = 1, MustMatchNickname = 1, MustMatchYear = 1;
  int TeamModsFound = 0;
  std::string MissingFilesText;
  std::string ModFolder;
  bool ModHighlighted = false;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  void FillTeamList();
  void RefreshModLists();
  // The path of a listed mod file of ModFolder, when the name is bare.
  std::string ModPath(const std::string& name) const;
  World& w_;
};

}  // namespace tf
