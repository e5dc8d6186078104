// Every place where a name the person types, or a team's name the person chooses, becomes the
// name of a file or folder: the name reaches the disk in UTF-8 as typed (a box holds what is
// typed in the text's code page, Windows-1252), and a file or folder that is already there
// under the name's Windows-1252 spelling, as earlier versions named it, is the one found and
// used, with no second one made beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataFolders.h"
#include "data/Encyclopedia.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "draft/LeagueModel.h"
#include "draft/NewDraftLeague.h"
#include "exchange/CoachExport.h"
#include "exchange/ExportGames.h"
#include "exchange/LeagueArchive.h"
#include "exchange/LeagueCsvExport.h"
#include "exchange/LeagueFolderCare.h"
#include "exchange/SeasonInstaller.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/ScoresFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "history/CsvForm.h"
#include "leaguereports/GameRecaps.h"
#include "mainwindow/BlankLeague.h"
#include "model/BoxRecords.h"
#include "model/Services.h"
#include "model/World.h"
#include "platform/ZipArchive.h"
#include "reports/ReportSave.h"
#include "support/Cp1252.h"
#include "support/CsvExportGrid.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/Table.h"
#include "teamadmin/ImageWindows.h"
#include "teamadmin/ModFiles.h"

namespace tf {
namespace {

// "Roster ñ été" as a box holds it, and as the disk names it.
constexpr const char* kTyped = "Roster \xF1 \xE9t\xE9";
constexpr const char* kOnDisk = "Roster \xC3\xB1 \xC3\xA9t\xC3\xA9";
// In capitals ("ROSTER Ñ ÉTÉ"), as a saved report and a coach file name it.
constexpr const char* kOnDiskUpper = "ROSTER \xC3\x91 \xC3\x89T\xC3\x89";
constexpr const char* kDate = "10-04-2026";

// A small league opened as the main window opens it, with the picture folders, the zip service
// and a fixed date; the seasons folder holds a league archive to install.
struct NamesWorld {
  test::LeagueFixture league{{.Teams = 3, .PlayersPerTeam = 12, .Seed = 3}};
  ZipArchive zip;
  std::unique_ptr<World> world = league.MakeWorld();
  World& w = *world;
  ScriptedPrompter& prompt = w.services.HeadlessPrompter;
  std::string seasons;

  NamesWorld() {
    w.services.Prompt = &prompt;
    w.services.Zip = &zip;
    LoadSetup(w);
    LoadLeague(w);
    LoadRules(w);
    CreateDataFolders(w);
    SetPlayerPhotoFolder(w);
    for (const std::string* folder : {&w.program.TeamLogoFolder, &w.program.UniformsFolder}) CreateFolderTree(*folder);
    // The main window's activation names the data tree's folder.
    w.program.FootballDataFolder = ResolveIn(w.program.DataDrive, "trevalon-data/football");
    w.completion.FixedGameDate = kDate;
    w.program.BBsetup.ScreenName = "Coach Al";
    seasons = WithTrailingSep(ResolveIn(w.program.DataDrive, "trevalon-data/football/Seasons/"));
    CreateFolderTree(seasons);
    EXPECT_TRUE(WriteLeagueArchive(w, seasons + "FBFiction.zip", {}, {}, true).Ok);
  }
  void LoadIntoSideOne(int team) {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
  }
  // Game 1, team 1 at team 2, with its SCORES lines and a box file that names no film.
  void WritePlayedGame() const {
    GameScoreRecord visitor = test::ScoreLine(1, 2, 2, 17, 24), home = test::ScoreLine(2, 1, 2, 24, 17);
    visitor.ScoreBoxNumber = home.ScoreBoxNumber = 1;
    test::WriteScoreLines(w, {visitor, home});
    std::vector<std::uint8_t> box(100000, 0);
    BoxGameRecord title{};
    title.BoxScoreText = "DAL 17 NYG 24";
    std::memcpy(box.data(), &title, sizeof title);
    ReplaceFile(w.program.LeagueFolder + "BOX1.BOX", box);
  }
};

// The report save's dialogs: the chosen folder and name, and the answer to the question asked
// when the file already holds a report.
class SaveDialogs final : public ReportSaveDialogs {
 public:
  Choice Chosen;
  Choice ChooseSaveFile(const std::string&, const std::string&) override { return Chosen; }
  std::string AskDiskChoice() override { return "OUTPUT"; }
};

struct Place {
  const char* name;
  bool folder;  // the name is a folder's (else a file's)
  // The folder the name lands in, and the name there, the typed part spelled `typed` (UTF-8 or
  // the code page).
  std::function<std::string(NamesWorld&)> where;
  std::function<std::string(NamesWorld&, const std::string& typed)> entry;
  // Types the name and runs the command.
  std::function<void(NamesWorld&)> run;
  // The answers to the questions asked when the earlier spelling is already there.
  std::vector<int> answersWhenThere;
};

std::string LeagueFolder(NamesWorld& n) { return n.w.program.LeagueFolder; }
std::string Seasons(NamesWorld& n) { return n.seasons; }
std::string Named(NamesWorld&, const std::string& typed) { return typed; }

const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"Export > League Database", false, LeagueFolder,
       [](NamesWorld&, const std::string& typed) { return typed + ".csv"; },
       [](NamesWorld& n) {
         ExportLeagueDataForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.TeamList.ListIndex = 1;
         form.TeamList_Click();
         form.Text1.Caption = kTyped;
         form.Command2_Click();
       },
       {}},
      {"Save CSV As File", false, LeagueFolder, [](NamesWorld&, const std::string& typed) { return typed + ".csv"; },
       [](NamesWorld& n) {
         CsvForm form(n.w);
         form.Form_Load();
         form.Grid = {Table(2, 1, 1), {1000}};
         form.Grid.Grid.SetCell(0, 0, "Yds");
         form.Grid.Grid.SetCell(1, 0, "1200");
         form.Form_Activate();
         form.FileNameText.Caption = kTyped;
         form.SaveCommand_Click();
       },
       {MsgYes}},
      {"a report saved as text", false, LeagueFolder,
       [](NamesWorld&, const std::string& typed) { return typed + ".TXT"; },
       [](NamesWorld& n) {
         n.w.report.ReportLines = {"Standings"};
         SaveDialogs dialogs;
         dialogs.Chosen = {n.w.program.LeagueFolder, kTyped};
         DiskStatReportChoice(n.w, dialogs);
       },
       {}},
      {"the game recaps", false, LeagueFolder, [](NamesWorld&, const std::string& typed) { return typed + ".txt"; },
       [](NamesWorld& n) {
         n.WritePlayedGame();
         GameRecapsForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.GameScoringPlaysCheck.Checked = false;
         form.BoxScoreCheck.Checked = false;
         form.Selected.assign(form.Selected.size(), true);
         form.RecapText.Caption = kTyped;
         form.CreateRecapReportCommand_Click();
       },
       {MsgYes}},
      {"a league archive", false, LeagueFolder, [](NamesWorld&, const std::string& typed) { return typed + ".zip"; },
       [](NamesWorld& n) {
         ZipLeagueFilesForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.LookInLeagueFolderFolderCommand_Click();
         form.Text1.Caption = kTyped;
         form.Command4_Click();
       },
       {MsgYes}},
      {"a season installed from an archive", true, Seasons, Named,
       [](NamesWorld& n) {
         SeasonInstallForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.ZipFileList.ListIndex = 0;
         form.ZipFileList_Click();
         form.NewFolderText.Caption = kTyped;
         form.Command1_Click();
       },
       {MsgYes, MsgYes}},
      {"a copy of the league", true, Seasons, Named,
       [](NamesWorld& n) {
         CopyDataBaseForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.Text1.Caption = Utf8ToCp1252(n.seasons) + kTyped;
         form.Command2_Click();
       },
       {MsgYes}},
      {"a blank league", true,
       [](NamesWorld& n) { return WithTrailingSep(BlankLeagueSeasonsFolder(n.w)); }, Named,
       [](NamesWorld& n) { CreateBlankLeague(n.w, {kTyped, 1985, 0, 0}); }, {}},
      {"a new draft league", true, Seasons, Named,
       [](NamesWorld& n) {
         NewDraftLeagueForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.LeagueFolderLabel.Caption = kTyped;
         form.CreateCommand_Click();
       },
       {}},
      // The new data's folder is typed too.
      {"a modelled league", true, Seasons, Named,
       [](NamesWorld& n) {
         const std::string data = n.seasons + "Data " + kOnDisk + "/";
         CreateFolderTree(data);
         for (const std::string& name : ListFolder(n.w.program.LeagueFolder))
           if (FileExists(n.w.program.LeagueFolder + name))
             ReplaceFile(data + name, ReadWholeFile(n.w.program.LeagueFolder + name));
         n.w.program.BBsetup.ModelTipShown = 99;
         LeagueModelForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.SourceText.Caption = Utf8ToCp1252(data);
         form.NewText2.Caption = kTyped;
         form.Command1_Click();
       },
       {MsgYes}},
      {"exported games", false, [](NamesWorld& n) { return WithTrailingSep(n.league.Root() + "out"); },
       [](NamesWorld&, const std::string& typed) {
         return typed + " FIXTURELEAGUE " + kDate + " Week 00 DAL 17 NYG 24.XBX";
       },
       [](NamesWorld& n) {
         n.WritePlayedGame();
         n.w.program.BBsetup.ScreenNameHintShown = ',';
         CreateFolderTree(n.league.Root() + "out");
         ExportGamesForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.Dir1.SetPath(n.league.Root() + "out");
         form.ExportName.Caption = kTyped;
         form.Command1_Click();
         form.Command3_Click();
       },
       {}},
      // The team's city was typed in the team's information; a coach file is named by it.
      {"a coach file", false, LeagueFolder,
       [](NamesWorld& n, const std::string& upper) {
         return n.w.league.LeagueFolderName + " " + upper + " Coach " + kDate + ".coa";
       },
       [](NamesWorld& n) {
         WriteCityName(n.w, 1, kTyped);
         n.LoadIntoSideOne(1);
         n.w.league.CityNames[1] = kTyped;
         LoadSideLineups(n.w);
         n.w.windows.CoachExportFolder = n.w.program.LeagueFolder;
         ExportOneCoach(n.w);
       },
       {}},
      {"a team's MOD file", false, LeagueFolder,
       [](NamesWorld& n, const std::string& typed) {
         const TeamRecord h = ReadTeamRecord(n.w, 2);
         const std::string year = std::to_string(h.SeasonYear.Get());
         return RTrim(n.w.league.CityNames[2]) + " " + h.Abbreviation.Raw() + " " + year + "-" + year + " " + typed +
                ".ZUR";
       },
       [](NamesWorld& n) {
         n.w.program.BBsetup.ModToolsInfoShown = 199;
         ModToolsForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         for (std::size_t row = 0; row < form.TeamListSlots.size(); ++row)
           form.TeamList.Selected[row] = form.TeamListSlots[row] == 2;
         form.TeamList_MouseUp();
         form.YearOption_Click(0);
         form.DescriptionText.Caption = kTyped;
         form.CreateModsCommand_Click();
       },
       {}},
      {"a team's picture archive", false, LeagueFolder,
       [](NamesWorld&, const std::string& typed) { return "Football-Logos-" + typed + ".zip"; },
       [](NamesWorld& n) {
         n.LoadIntoSideOne(1);
         n.w.league.TeamMisc[1].LogoFile = "one.jpg";
         SaveTeam(n.w);
         ReplaceFile(n.w.program.TeamLogoFolder + "one.jpg", std::string_view("logo"));
         CreateImageZipsForm form(n.w);
         form.Form_Load();
         form.Form_Activate();
         form.LookInLeagueFolderFolderCommand_Click();
         form.DescriptionText.Caption = kTyped;
         form.DescriptionText_Change();
         form.IncludeCheck[0].Checked = true;
         for (std::size_t row = 0; row < form.TeamListSlots.size(); ++row)
           form.TeamList.Selected[row] = form.TeamListSlots[row] == 1;
         form.CreateZipsCommand_Click();
       },
       {}},
      // The name typed in the encyclopedias' names window, kept in the setup.
      {"an encyclopedia's files", false, [](NamesWorld& n) { return WithTrailingSep(n.w.program.FootballDataFolder); },
       [](NamesWorld&, const std::string& typed) { return typed + "-TEAM"; },
       [](NamesWorld& n) {
         const std::optional<EncyclopediaFiles> files = EncyclopediaFilesNamed(n.w, kTyped);
         ASSERT_TRUE(files);
         AppendTeamSeason(*files, ReadTeamRecord(n.w, 1));
       },
       {}},
  };
  return places;
}

// The name in capitals where the place puts it in capitals.
std::string Spelled(const Place& place, bool utf8) {
  const bool upper = std::string_view(place.name) == "a report saved as text" || std::string_view(place.name) == "a coach file";
  const std::string name = upper ? kOnDiskUpper : kOnDisk;
  return utf8 ? name : Utf8ToCp1252(name);
}

::testing::AssertionResult Holds(const std::vector<std::string>& entries, const std::string& name) {
  if (std::find(entries.begin(), entries.end(), name) != entries.end()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure() << "no " << ::testing::PrintToString(name) << " among";
  for (const std::string& entry : entries) failure << " " << ::testing::PrintToString(entry);
  return failure;
}

TEST(TypedNames, ReachTheDiskInUtf8) {
  for (const Place& place : Places()) {
    NamesWorld n;
    const std::string folder = place.where(n);
    EXPECT_NO_THROW(place.run(n)) << place.name;
    const std::vector<std::string> entries = ListFolder(folder);
    const std::string made = place.entry(n, Spelled(place, true));
    EXPECT_TRUE(Holds(entries, made)) << place.name;
    for (const std::string& entry : entries)
      EXPECT_EQ(Utf8ToCp1252(entry, '\x7F').find('\x7F'), std::string::npos)
          << place.name << ": not UTF-8: " << ::testing::PrintToString(entry);
    EXPECT_EQ(place.folder, FolderExists(folder + made)) << place.name;
  }
}

// A file or folder that earlier versions named in the code page is found by its name as typed:
// it is the one replaced, added to, asked about or refused, and no second one is made.
TEST(TypedNames, FindWhatTheCodePageNamed) {
  for (const Place& place : Places()) {
    NamesWorld n;
    const std::string folder = place.where(n);
    const std::string earlier = place.entry(n, Spelled(place, false));
    const std::string now = place.entry(n, Spelled(place, true));
    CreateFolderTree(folder);
    if (place.folder) {
      CreateFolderTree(folder + earlier);
      ReplaceFile(folder + earlier + "/notes.txt", std::string_view("notes kept in the earlier folder"));
    } else {
      ReplaceFile(folder + earlier, std::string_view("the file an earlier version wrote"));
    }
    for (const int answer : place.answersWhenThere) n.prompt.Expect(answer);
    EXPECT_NO_THROW(place.run(n)) << place.name;
    const std::vector<std::string> entries = ListFolder(folder);
    EXPECT_TRUE(Holds(entries, earlier)) << place.name;
    EXPECT_FALSE(Holds(entries, now)) << place.name;
  }
}

}  // namespace
}  // namespace tf
