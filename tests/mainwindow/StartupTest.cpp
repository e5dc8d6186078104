// The main window's start-up and shut-down: the data tree made at creation, the phrase file's
// old name, the voices, the first-run steps and their markers, the activation's guards and
// enabling, and the status file both exits write.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "mainwindow/ShellWorld.h"
#include "model/SetupRecord.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

std::string Tree(const World& w) { return ResolveIn(w.program.DefaultDrive, "trevalon-data/football/"); }

int SetupByteOnDisk(const World& w, std::size_t offset) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InProgramFolder(w, SetupFileName(w)));
  return offset < bytes.size() ? bytes[offset] : -1;
}

std::string Contents(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(MainStartup, CreationBuildsTheDataTree) {
  ShellWorld world;
  world.Form->Form_Initialize();
  for (const char* sub : {"PlayerPhotos", "TeamLogos", "Stadiums", "Sounds", "Seasons", "PlayDiagrams", "Uniforms"})
    EXPECT_TRUE(FolderExists(ResolveIn(Tree(*world), sub))) << sub;
  EXPECT_EQ(world->program.PlayerPhotoFolder, Tree(*world) + "PlayerPhotos/");
  EXPECT_EQ(world->program.PlayDiagramsFolder, Tree(*world) + "PlayDiagrams/");
}

// The old phrase file is copied to the new name only when the new file is missing or short
// (under 1000 bytes) and the old one holds more than 1000.
TEST(MainStartup, OldPhraseFileIsTakenOverWhenTheNewOneIsShort) {
  struct Case {
    long NewLength;  // -1 missing
    long OldLength;
    bool Copied;
  };
  const Case cases[] = {{-1, 1001, true}, {999, 1001, true}, {1000, 5000, false}, {-1, 1000, false}, {-1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.NewLength) + " / " + std::to_string(c.OldLength));
    ShellWorld world;
    const std::string newer = JoinPath(world->program.ProgramFolder, "FBpbp.FBp");
    const std::string older = JoinPath(world->program.ProgramFolder, "FBpbp");
    if (c.NewLength >= 0) ReplaceFile(newer, std::string(static_cast<std::size_t>(c.NewLength), 'n'));
    if (c.OldLength >= 0) ReplaceFile(older, std::string(static_cast<std::size_t>(c.OldLength), 'o'));
    world.Form->Form_Initialize();
    const std::string after = FileExists(newer) ? Contents(newer) : std::string("(missing)");
    if (c.Copied)
      EXPECT_EQ(after, std::string(static_cast<std::size_t>(c.OldLength), 'o'));
    else
      EXPECT_EQ(after, c.NewLength >= 0 ? std::string(static_cast<std::size_t>(c.NewLength), 'n') : "(missing)");
  }
}

class TwoVoices final : public SpeechOut {
 public:
  void Speak(const std::string&, int) override {}
  int VoiceCount() override { return 2; }
  std::string VoiceName(int index) override { return index == 0 ? "flite kal" : "flite slt"; }
  void SetVoice(int) override {}
  void SetRate(int) override {}
  void SetVolume(int) override {}
};

TEST(MainStartup, LoadListsTheVoicesInTheServicesOrder) {
  ShellWorld world;
  TwoVoices voices;
  world->services.Speech = &voices;
  world->windows.NarratorVoiceList = {"stale"};
  world.Start();
  EXPECT_EQ(world->windows.NarratorVoiceList, (std::vector<std::string>{"flite kal", "flite slt"}));
  EXPECT_EQ(world->game.GameInProgress, "N");
  EXPECT_EQ(world->windows.NewsNeedsRefresh, "Y");
}

// A clean start installs the four packages once, after the marker is saved, makes the
// program folder the league folder, and shows the season installer once; the marker of the
// installer is saved after it closes. A second start does neither.
TEST(MainFirstRun, PackagesThenTheSeasonInstallerOnce) {
  ShellWorld world;
  world.Start();
  std::vector<int> markerAtExtraction;
  std::vector<std::string> leagueAtExtraction;
  world.Zip.OnExtract = [&] {
    markerAtExtraction.push_back(SetupByteOnDisk(*world, 507));
    leagueAtExtraction.push_back(world->program.LeagueFolder);
  };
  std::vector<int> seasonMarkerWhileOpen;
  world->services.Windows.Register(FormId::FBInstallSeasonFromZip, [&](World& w) {
    if (!seasonMarkerWhileOpen.empty()) throw std::runtime_error("the season installer opened a second time");
    seasonMarkerWhileOpen.push_back(SetupByteOnDisk(w, 529));
  });
  world.Form->Form_Activate();

  ASSERT_EQ(world.Zip.Extracted.size(), 4u);
  EXPECT_EQ(LastComponent(world.Zip.Extracted[0]), kStadiumPackageArchive);
  EXPECT_EQ(LastComponent(world.Zip.Extracted[1]), kSoundPackageArchive);
  EXPECT_EQ(LastComponent(world.Zip.Extracted[2]), kPlayDiagramPackageArchive);
  EXPECT_EQ(LastComponent(world.Zip.Extracted[3]), kLogoPackageArchive);
  EXPECT_EQ(markerAtExtraction, (std::vector<int>{71, 71, 71, 71}));
  EXPECT_EQ(leagueAtExtraction.front(), world->program.ProgramFolder);
  // The installer's closing activated the window again, after the marker was saved: shown once.
  EXPECT_EQ(seasonMarkerWhileOpen.size(), 1u);
  EXPECT_NE(seasonMarkerWhileOpen.front(), 27);
  EXPECT_EQ(SetupByteOnDisk(*world, 529), 27);
  EXPECT_EQ(world.Form->Caption, kMainWindowCaption);

  // The next start.
  MainMenuForm again(*world);
  again.Form_Initialize();
  again.Form_Load();
  again.Form_Activate();
  EXPECT_EQ(world.Zip.Extracted.size(), 4u);
  EXPECT_EQ(seasonMarkerWhileOpen.size(), 1u);
}

// What the skin last drew of the league's title.
struct TitleSeen final : MainMenuView {
  const MainMenuForm* Form = nullptr;
  std::string Title;
  void Refresh() override { Title = Form->CurrentLabel.Caption; }
};

// The first start shows the season installer before the opening screen, which then opens on the
// league installed, over the dashboard of that league: the skin has drawn its title.
TEST(MainFirstRun, TheSeasonInstallerComesBeforeTheOpeningScreen) {
  ShellWorld world;
  world.Start();
  TitleSeen skin;
  skin.Form = world.Form.get();
  world.Form->View = &skin;
  world->program.BBsetup.OpeningScreen = 2;  // the teams and rosters
  SaveSetup(*world);
  const std::string league = world->program.LeagueFolder;
  std::vector<std::string> opened;
  world->services.Windows.Register(FormId::FBInstallSeasonFromZip, [&](World& w) {
    opened.push_back("installer");
    // The league installed becomes the active league.
    w.program.RecentLeagues[1] = league;
    w.program.LeagueFolder = league;
    SaveRecentLeagues(w);
  });
  world->services.Windows.Register(FormId::FbRosters2021, [&](World& w) {
    opened.push_back("rosters of " + LastComponent(w.program.LeagueFolder) + " under the title \"" + Trim(skin.Title) +
                     "\"");
  });
  world.Form->Form_Activate();
  world.Form->View = nullptr;
  const std::string title = Trim(world->league.LeagueRules.LeagueName.Get());
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(opened, (std::vector<std::string>{"installer", "rosters of " + LastComponent(league) + " under the title \"" +
                                                               title + "\""}));
}

TEST(MainFirstRun, WithoutTheInstallerTheSeasonStepStaysDue) {
  ShellWorld world;
  world.Start();
  world.Form->Form_Activate();
  EXPECT_EQ(SetupByteOnDisk(*world, 507), 71);
  EXPECT_NE(SetupByteOnDisk(*world, 529), 27);
}

TEST(MainActivation, WhileTheTeamReportsShowOnlyTheEditionIsSet) {
  ShellWorld world;
  world.Start();
  world->services.Windows.SetShowing(FormId::TEAMREPORTS, true);
  world.Form->Form_Activate();
  EXPECT_EQ(world.Form->YearLabel.Caption, " 2023 Edition ");
  EXPECT_TRUE(world.Zip.Extracted.empty());
  EXPECT_EQ(world.Form->Caption, "");
}

// The menus and buttons as activation leaves them, in and out of a game.
TEST(MainActivation, EnablingInAndOutOfAGame) {
  // The game-sensitive items; the whole Draft, Setup, Export and Import menus that the same
  // pass shuts are opened again by the activation unless a game window shows.
  const char* gameItems[] = {"EXHIBITION", "AUTOPLAYGAME",   "TEAMS",          "LEAGUESTATS",
                             "TEAMSTATS",  "InternetDisconnect", "ZIPLEAGUEFILES", "GAMEFILMS"};
  ShellWorld world;
  world.Start();
  world->program.BBsetup.FirstRunPackagesMarker = 71;

  world->game.GameInProgress = "Y";
  world.Form->Form_Activate();
  for (const char* item : gameItems) EXPECT_FALSE(world.Form->FindMenu(item)->Enabled) << item;
  EXPECT_TRUE(world.Form->FindMenu("CAREERTOOLS")->Enabled);     // not in the list
  EXPECT_TRUE(world.Form->FindMenu("KavrelKeyMenu")->Enabled);
  for (const Control& b : world.Form->MainCommand) EXPECT_FALSE(b.Enabled) << b.Caption;
  EXPECT_TRUE(world.Zip.Extracted.empty());  // the activation stopped before the first-run steps

  // Back from a finished game: the buttons come back and the game is over.
  world->game.GameOverFlag = "Y";
  world.Form->Form_Activate();
  EXPECT_EQ(world->game.GameInProgress, "N");
  for (const Control& b : world.Form->MainCommand) EXPECT_TRUE(b.Enabled) << b.Caption;

  world->game.GameOverFlag = "N";
  world.Form->Form_Activate();
  for (const char* item : gameItems) EXPECT_TRUE(world.Form->FindMenu(item)->Enabled) << item;
  EXPECT_FALSE(world.Form->FindMenu("InternetChat")->Enabled);  // no internet session
  EXPECT_TRUE(world.Form->FindMenu("PLAYGAME")->Enabled);

  // The game window or the scheduled games showing: the main menus are shut.
  world->services.Windows.SetShowing(FormId::GAMEFORM, true);
  world.Form->Form_Activate();
  for (const char* menu : {"InstallMainMenu", "PLAYGAME", "ORGANIZE", "MainSetupMenu", "REPORTS", "InternetTools",
                           "UTILITIES", "MainDraftMenu", "ExportMenu", "MainImportMenu"})
    EXPECT_FALSE(world.Form->FindMenu(menu)->Enabled) << menu;
  EXPECT_TRUE(world.Form->FindMenu("MainAboutMenu")->Enabled);
}

// The message label names this machine's end of an internet session; the client's says the
// game is loading while the host's hand-over arrives.
TEST(MainActivation, TheMessageLabelNamesTheSessionsEnd) {
  struct Case {
    const char* Hosting;
    const char* Client;
    int Loading;
    const char* Label;
  };
  const Case cases[] = {
      {"Y", "N", 0, " Internet Host "},
      {"N", "Y", 0, " Internet Remote "},
      {"N", "Y", 1, " Loading Game Information.. "},
  };
  for (const Case& c : cases) {
    ShellWorld world;
    world.Start();
    world->program.BBsetup.FirstRunPackagesMarker = 71;
    world->net.InternetHosting = c.Hosting;
    world->net.InternetClientConnected = c.Client;
    world->net.GameInformationLoading = c.Loading;
    world.Form->Form_Activate();
    EXPECT_EQ(world.Form->MessageLabel.Caption, c.Label);
    EXPECT_TRUE(world.Form->MessageLabel.Visible);
  }
}

// While a game window shows its game, its two sides are the game's: the main window, activated
// behind it once the game is no longer in progress (an internet client whose host is gone),
// paints no dashboard, whose team panel would load another team into the visitors' side and
// rename the game window's team menu.
TEST(MainActivation, TheDashboardLeavesTheSidesOfAShownGame) {
  ShellWorld world;
  world.Start();
  world->program.BBsetup.FirstRunPackagesMarker = 71;
  world.Form->Form_Activate();
  // The dashboard's panel shows a team: the last entry of its list.
  const std::size_t entries = world.Form->LeaderPictureList.Items.size();
  ASSERT_GT(entries, 7u);
  world->program.BBsetup.LeaderPanelChoice = static_cast<std::uint8_t>(entries - 1);
  world.Form->Form_Activate();
  const int panelTeam = world->sides[1].SideTeamNumber;
  ASSERT_NE(panelTeam, 0) << "the panel loads its team into the visitors' side";
  const int gameTeam = panelTeam == 1 ? 2 : 1;
  world->sides[1].SideTeamNumber = gameTeam;
  world->sides[1].SideTeamHeader.City = "Game Visitors";
  world->services.Windows.SetShowing(FormId::GAMEFORM, true);
  world->game.GameInProgress = "N";
  world.Form->Form_Activate();
  EXPECT_EQ(world->sides[1].SideTeamNumber, gameTeam);
  EXPECT_EQ(Trim(world->sides[1].SideTeamHeader.City.Get()), "Game Visitors");
}

class MainExit : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Form->Form_Initialize();
    world.Form->EndProcess = [this] { ++ended; };
  }
  std::string StatusFile() { return ResolveIn(world->program.DefaultDrive, "trevalon-data/Football-status.txt"); }
  ShellWorld world;
  int ended = 0;
};

TEST_F(MainExit, ExitWritesTheStatusFileAndEnds) {
  world.Form->ExitTheProgram();
  EXPECT_EQ(Contents(StatusFile()), "\"Closed\"\r\n");
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(world.Form->Ended);
  world.Form->MainCommand_Click(13);  // no event runs after the end
  world.Form->Form_QueryUnload();
  EXPECT_EQ(ended, 1);
}

// Closing writes the status file and removes the empty pictures of the photo, logo and
// stadium folders; the uniforms and any picture with a byte are left.
TEST_F(MainExit, CloseRemovesEmptyPictures) {
  const Program& p = world->program;
  const std::string emptyPhoto = JoinPath(p.PlayerPhotoFolder, "a.jpg");
  const std::string emptyLogo = JoinPath(p.TeamLogoFolder, "b.png");
  const std::string emptyStadium = JoinPath(p.StadiumsFolder, "c.jpg");
  const std::string emptyUniform = JoinPath(p.UniformsFolder, "d.jpg");
  const std::string onePhoto = JoinPath(p.PlayerPhotoFolder, "e.jpg");
  for (const std::string* f : {&emptyPhoto, &emptyLogo, &emptyStadium, &emptyUniform}) ReplaceFile(*f, std::string());
  ReplaceFile(onePhoto, std::string("x"));
  world.Form->Form_QueryUnload();
  EXPECT_EQ(Contents(StatusFile()), "\"Closed\"\r\n");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(FileExists(emptyPhoto));
  EXPECT_FALSE(FileExists(emptyLogo));
  EXPECT_FALSE(FileExists(emptyStadium));
  EXPECT_TRUE(FileExists(emptyUniform));
  EXPECT_TRUE(FileExists(onePhoto));
}

}  // namespace
}  // namespace tf
