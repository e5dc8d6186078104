#include "mainwindow/BlankLeague.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/ScopedValue.h"
#include "support/TextCase.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr const char* kInvalidChoice = "Invalid Choice!";
constexpr int kFirstTeamYear = 1920;
constexpr int kLastTeamYear = 2050;
constexpr int kMostDivisions = 8;
constexpr int kMostTeamsPerDivision = 8;
constexpr int kTeamsFilledAtMost = 80;  // step 8 runs over the slots of the first ten divisions' reach

bool PathExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Steps 3 and 4: the folder becomes the active league, first in the recent list and the
// setup record's last league folder.
void MakeActive(World& w, const std::string& folder) {
  Program& p = w.program;
  PromoteLeagueFolder(w, WithTrailingSep(folder));
  SaveRecentLeagues(w);
  p.BBsetup.LastLeagueFolder = p.LeagueFolder;
  SaveSetup(w);
  LoadSetup(w);
}

// Steps 5 and 6: rules with their defaults and the typed name, division names, 192 blank
// slot names.
void WriteLeagueFiles(World& w, const std::string& leagueName) {
  LoadRules(w);
  w.league.LeagueRules.LeagueName = leagueName;
  SaveRules(w);
  LoadDivisionNames(w);
  LoadLeague(w);
  w.windows.NewsNeedsRefresh = "Y";
  for (long n = 1; n <= kMaxTeams; ++n) w.league.CityNames[n].clear();
  SaveCityNames(w);
}

// Step 7: the slot names and headers of the blank teams, D divisions of T teams. The first
// load of a team sets its plan's season defaults (middle guard, punts on early downs,
// starting quarterbacks, computer manager) for good under their markers, so each blank team
// starts from a cleared plan and a header that carries the chosen season already: the league
// load of step 5 has loaded (and written the plan of) the current team while its header was
// still empty, and a season 0 gives the defaults of the earliest seasons.
void WriteBlankTeams(World& w, int divisions, int teamsPerDivision, int teamYear) {
  TeamRecord& header = w.sides[w.scratch.LoopSide].SideTeamHeader;
  int count = 0;
  for (int k = 1; k <= divisions; ++k) {
    for (int t = 1; t <= teamsPerDivision; ++t) {
      ++count;
      const int slot = kBlankDivisionFirstSlot[static_cast<std::size_t>(k)] + t - 1;
      const std::string name = "Team " + std::to_string(count);
      w.league.CityNames[slot] = name;
      WriteCityName(w, slot, name);
      header = TeamRecord{};
      header.City = name;
      header.SeasonYear = static_cast<std::int16_t>(teamYear);
      WriteTeamRecord(w, slot, header);
      WriteGamePlan(w, slot, GamePlanRecord{});
    }
  }
}

// Step 8: each named slot loaded, given its name, nickname, season and black-on-white home
// colours, and saved.
void FinishBlankTeams(World& w, int teamYear) {
  for (int n = 1; n <= kTeamsFilledAtMost; ++n) {
    const std::string name = Trim(w.league.CityNames[n]);
    if (name.empty()) continue;
    w.scratch.LoopTeam = n;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = n;
    w.sides[1].SideTeamNumber = n;
    LoadTeam(w);
    TeamRecord& header = w.sides[1].SideTeamHeader;
    header.City = name;
    header.Nickname = name;
    header.SeasonYear = static_cast<std::int16_t>(teamYear);
    TeamMiscRecord& misc = w.league.TeamMisc[n];
    misc.HomeForeColor = kBlack;
    misc.HomeBackColor = kWhite;
    misc.RoadForeColor = kWhite;
    misc.RoadBackColor = kBlack;
    SaveTeam(w);
  }
}

std::string CountText(int n, const char* one, const char* many) {
  return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
}

}  // namespace

std::string BlankLeagueSeasonsFolder(const World& w) { return SeasonsFolderOn(DriveOf(w, w.program.ProgramFolder)); }

bool CreateBlankLeague(World& w, const BlankLeagueChoice& choice) {
  Prompter& prompt = *w.services.Prompt;
  // 1.
  if (Trim(choice.FolderName).empty()) {
    prompt.Tell("You Must Specify A Folder Name!", kInvalidChoice);
    return false;
  }
  // 2. The name as typed (named on disk in UTF-8), joined to the seasons folder only when it
  // stays inside it.
  const std::string seasons = BlankLeagueSeasonsFolder(w);
  const std::string folderName = TextToUtf8(choice.FolderName);
  if (const std::string tooLong = FolderNameTooLongText(choice.FolderName, folderName); !tooLong.empty()) {
    prompt.Tell(tooLong, kInvalidChoice);
    return false;
  }
  const auto joined = NewLeagueFolderIn(seasons, folderName);
  if (!joined) {
    prompt.Tell("'" + choice.FolderName + "' Is Not A Valid Folder Name!", kInvalidChoice);
    return false;
  }
  std::string& workPath = w.report.WorkFilePath;
  workPath = JoinPath(seasons, folderName);  // as typed; *joined may carry the spelling on disk
  if (PathExists(ResolveNoCase(workPath))) {
    prompt.Tell("'" + workPath + "' Already Exists!", kInvalidChoice);
    return false;
  }
  // 3. A name the file system refuses is told as an invalid choice, and nothing changes.
  CreateFolderTree(seasons);
  if (!CreateFolderQuietly(workPath) || !FolderExists(workPath)) {
    prompt.Tell("'" + workPath + "' Cannot Be Created!", kInvalidChoice);
    return false;
  }
  MakeActive(w, workPath);
  // 5, 6.
  WriteLeagueFiles(w, choice.FolderName);
  // 7, 8.
  const int divisions = std::clamp(choice.Divisions, 0, kMostDivisions);
  const int teams = std::clamp(choice.TeamsPerDivision, 0, kMostTeamsPerDivision);
  if (divisions > 0 && teams > 0) {
    // Each team is named, then loaded and saved: it loads before its roster file is there.
    const ScopedValue<bool> making(w.league.TeamsBeingMade, true);
    WriteBlankTeams(w, divisions, teams, choice.TeamYear);
    FinishBlankTeams(w, choice.TeamYear);
  }
  // 9. The name as the folder is named, upper-cased whole.
  prompt.Tell(UpperUtf8(folderName) + " Created!", "Blank Folder Created!");
  return true;
}

// ---- The window --------------------------------------------------------------------------

void BlankLeagueForm::Form_Load() {
  World& w = w_;
  Picture = MainWindowPicture(w);
  // The lists.
  TeamYearList.Items.clear();
  for (int y = kFirstTeamYear; y <= kLastTeamYear; ++y) TeamYearList.Items.push_back(std::to_string(y));
  TeamYearList.ListIndex = w.program.EditionYear - 1 - kFirstTeamYear;
  CreateDivisionsList.Items = {"None"};
  for (int d = 1; d <= kMostDivisions; ++d) CreateDivisionsList.Items.push_back(CountText(d, "Division", "Divisions"));
  CreateDivisionsList.ListIndex = 0;
  CreateTeamsPerDivisionList.Items = {"None"};
  for (int t = 1; t <= kMostTeamsPerDivision; ++t)
    CreateTeamsPerDivisionList.Items.push_back(CountText(t, "Team", "Teams"));
  CreateTeamsPerDivisionList.ListIndex = 0;
  TeamNamesList.Items = {"Team 1, Team 2, ..."};
  TeamNamesList.ListIndex = 0;
  BlankFolderText.Caption.clear();

  // The layout: the window keeps its design shape at a narrow share of the screen's width.
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.5);
  Width = ScaleWidth = scale.Width;
  Height = ScaleHeight = scale.Height;
  ScaleControls(scale, {&Label3, &BlankFolderText, &Label1, &NewFolderOptionsFrame, &TeamYearLabel, &TeamYearList,
                        &DivisionsLabel, &CreateDivisionsList, &TeamsPerDivisionLabel, &CreateTeamsPerDivisionList,
                        &Command2, &Command1});
  // The team-names list and its label keep their design size; they stand at the right edge
  // of the frame.
  for (Control* c : {&TeamNamesLabel, static_cast<Control*>(&TeamNamesList)}) {
    c->Left = NewFolderOptionsFrame.Right() - 120 * scale.Wf - c->Width;
    c->Top *= scale.H;
  }
}

void BlankLeagueForm::Form_Activate() { Label1.Caption = BlankLeagueSeasonsFolder(w_); }

BlankLeagueChoice BlankLeagueForm::Choice() const {
  BlankLeagueChoice c;
  c.FolderName = BlankFolderText.Caption;
  c.TeamYear = kFirstTeamYear + std::max(TeamYearList.ListIndex, 0);
  c.Divisions = std::max(CreateDivisionsList.ListIndex, 0);
  c.TeamsPerDivision = std::max(CreateTeamsPerDivisionList.ListIndex, 0);
  return c;
}

void BlankLeagueForm::Command2_Click() {
  if (CreateBlankLeague(w_, Choice())) Visible = false;
}

}  // namespace tf
