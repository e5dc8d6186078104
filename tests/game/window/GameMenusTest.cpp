// The game window's menus and the commands around its play calling: which entries run, beep
// or do nothing in and out of each situation; the menu tree and what the refresh enables and
// marks; the Quick menu's switches and the display reset; "Help"; "Internet"; the preferences
// in the middle of a game; the return-man questions and the fake-punter warning; the
// defensive panel's "Lineups"; the hover card's usage warning and the "Man" page.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/HoverBox.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "game/gamescreen/window/PuntStrategyForm.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "SnapFixture.h"

namespace tf {
namespace {

// Answers every question as told and keeps what was asked.
class MenuPrompter final : public Prompter {
 public:
  int Answer = MsgYes;
  std::vector<std::string> Seen;  // "title: text"
  int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
    Seen.push_back(title + ": " + text);
    return Answer;
  }
};

// A prepared game of two people at the fixture's snap, with every window the menus open
// registered as a stand-in that notes its opening.
class GameMenus : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    before_ = w.services.Prompt;
    w.services.Prompt = &prompt;
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    for (FormId id : {FormId::FBLineup, FormId::ROSTERFORM, FormId::DEDizav2007, FormId::FBScout, FormId::GAMESETUP,
                      FormId::RULESMENU, FormId::FbTranslationEditor, FormId::FbAboutKEY, FormId::FbInternetChat,
                      FormId::FBInternetSettings, FormId::FBADDRESSBOOK, FormId::FbVerifyTeamDataForm}) {
      w.services.Windows.Register(id, [this, id](World& world) {
        opened.push_back(id);
        teamNumbers.push_back(world.scratch.TeamNumber);
      });
    }
    form = std::make_unique<GameForm>(w);
    form->Form_Load();
    form->PlayClockLabel.Visible = false;
    // The switches save the preferences file, which the later games of this test program
    // read: it is put back as it was.
    setupFile_ = JoinPath(w.program.CurrentFolder, SetupFileName(w));
    setupKept_ = std::filesystem::exists(setupFile_);
    if (setupKept_) {
      std::ifstream in(setupFile_, std::ios::binary);
      setupBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  void TearDown() override {
    form.reset();
    W().services.Prompt = before_;
    if (setupKept_) std::ofstream(setupFile_, std::ios::binary | std::ios::trunc) << setupBytes_;
    else std::filesystem::remove(setupFile_);
  }
  // What one entry did: 'o' it ran (a window opened, the clock held, the setting switched),
  // 'm' it told a message, 'b' one beep, 'B' two beeps, '.' nothing.
  char Run(const std::string& name, const std::function<bool()>& ran) {
    World& w = W();
    const std::size_t windows = opened.size();
    const std::size_t told = prompt.Seen.size();
    const int beeps = prompt.Beeps;
    form->MenuCommand(name);
    if (opened.size() != windows || ran()) return 'o';
    if (prompt.Seen.size() != told) return 'm';
    const int more = prompt.Beeps - beeps;
    (void)w;
    return more == 0 ? '.' : more == 1 ? 'b' : 'B';
  }

  MenuPrompter prompt;
  std::unique_ptr<GameForm> form;
  std::vector<FormId> opened;
  std::vector<int> teamNumbers;

 private:
  Prompter* before_ = nullptr;
  std::string setupFile_;
  bool setupKept_ = false;
  std::string setupBytes_;
};

// Every guarded entry in and out of each situation. The string lists, in order: the visitor's
// "Lineups", the home team's "Roster", the visitor's "Game Plan", the home team's "Scout
// Opponent", "Game Setup", "Pause Clock", "Rules", "Edit Narrator Translations", the Quick
// menu's "Game Preferences" and "Chalkboard", "Kavrel Key" and the Internet menu's "Chat".
TEST_F(GameMenus, EachEntryInAndOutOfEachSituation) {
  struct Case {
    const char* Name;
    const char* Situation;
    int Tempo;
    const char* FirstDown;
    const char* PlayClock;  // the play clock's caption, shown; "" hidden
    const char* Hosting;
    int MyTurn;
    const char* Done;
  };
  const Case cases[] = {
      {"Offence", "OFFENSE", 0, "", "", "N", 0, "oooooooooo o."},
      {"Defence", "DEFENSE", 0, "", "", "N", 0, "oooooooooo o."},
      {"Kickoff", "KICKOFF", 0, "", "", "N", 0, "oooooooooo o."},
      {"Punt", "PUNT", 0, "", "", "N", 0, "oooooooooo o."},
      {"ExtraPoint", "EXTRAPOINT", 0, "", "", "N", 0, "oooooooooo o."},
      {"PuntReturnNoPreferences", "PUNTRETURN", 0, "", "", "N", 0, "oooo.ooo.o o."},
      {"KickReturnNoPreferences", "KICKRETURN", 0, "", "", "N", 0, "oooo.ooo.o o."},
      {"PuntReturnsSecondDecisionBeeps", "PUNTRETURN-2", 0, "", "", "N", 0, "BBBBBBBBbo o."},
      {"KickReturnsSecondDecisionBeeps", "KICKRETURN-2", 0, "", "", "N", 0, "BBBBBBBB.o o."},
      {"AudibleBeeps", "OFFENSE-AUDIBLE", 0, "", "", "N", 0, "BBBBBBBB.o o."},
      {"HurryUpBeeps", "OFFENSE", 1, "", "", "N", 0, "BBBBBBBBoo o."},
      {"HurryUpAfterAMeasuredFirstDown", "OFFENSE", 1, "GOOD", "", "N", 0, "oooooooooo o."},
      {"PlayClockAtFive", "OFFENSE", 0, "", " :05 ", "N", 0, "bbbbbbbb.o o."},
      {"PlayClockAtSix", "OFFENSE", 0, "", " :06 ", "N", 0, "oooooooooo o."},
      {"OpponentsTurn", "OFFENSE", 0, "", "", "Y", 0, "bbbbbbbb.o .o"},
      {"OwnTurnOnline", "OFFENSE", 0, "", "", "Y", 1, "ooomoooooo oo"},
  };
  const char* entries[12] = {"MainMenuVisitorSUB1", "MainMenuHomeSUB2", "MainMenuVisitorSUB3", "MainMenuHomeSUB5",
                             "GameMenuOptionsSUB1", "GameMenuOptionsSUB2", "GameMenuOptionsSUB4",
                             "GameMenuOptionsSUB5", "QuickGamePreferenceMenu", "ChalkboardOnOff", "KavrelKeyMenu",
                             "GameMenuInternetSUB1"};
  World& w = W();
  for (const Case& c : cases) {
    std::string done;
    for (int e = 0; e < 12; ++e) {
      if (e == 10) done += ' ';
      w.game.GameSituation = c.Situation;
      w.play.OffenseTempo = c.Tempo;
      w.play.NoHuddle = "N";
      w.play.FirstDownCall = c.FirstDown;
      w.play.InjuryLineupChanged = 0;
      w.net.InternetHosting = c.Hosting;
      w.net.InternetHostSide = std::string(c.Hosting) == "Y" ? 2 : 0;
      w.net.InternetClientSide = std::string(c.Hosting) == "Y" ? 1 : 0;
      w.net.InternetMyTurn = c.MyTurn;
      w.screen.PlayClockHeld = "N";
      form->PlayClockLabel.Visible = std::string(c.PlayClock) != "";
      form->PlayClockLabel.Caption = c.PlayClock;
      w.screen.PlayClockLabelVisible = form->PlayClockLabel.Visible ? 1 : 0;
      w.screen.PlayClockCaption = c.PlayClock;
      const U8 chalk = w.program.BBsetup.ChalkboardOnHorizontal;
      w.program.BBsetup.FieldLayout = 0;
      done += Run(entries[e], [&] {
        return (e == 5 && w.screen.PlayClockHeld == "Y") || (e == 9 && w.program.BBsetup.ChalkboardOnHorizontal != chalk);
      });
    }
    EXPECT_EQ(done, c.Done) << c.Name;
  }
}

// The menu tree with its captions, and what the refresh enables: the Internet menu only in an
// internet game, an entry only while its window exists.
TEST_F(GameMenus, TreeCaptionsAndWhatTheRefreshEnables) {
  World& w = W();
  std::string tree;
  for (const MenuItem& top : form->Menus) {
    tree += top.Name + ":";
    for (const MenuItem& item : top.Items) tree += " " + item.Caption;
    tree += "\n";
  }
  EXPECT_EQ(tree,
            "GameMenu: Box Score Exit Game\n"
            "MainMenuVisitor: Lineups Roster Game Plan Player Usage Scout Opponent\n"
            "MainMenuHome: Lineups Roster Game Plan Player Usage Scout Opponent\n"
            "GAMEREPORTS: Box Score Play-By-Play Injuries Ten Minute Ticker\n"
            "GameOptionsMenu: Game Setup Pause Clock Reset Display Rules Edit Narrator Translations\n"
            "InternetGameMenu: Chat Internet Setup League Address Book Verify Team Data Verify Opponent Kavrel Game "
            "File Date Disconnect\n"
            "QuickMenu: Switch To Vertical Field Chalkboard Expanded Field During Video Narrator Full Pbp Narrator "
            "Synopsis Sound Effects Referee Announcements Video Replay Zoom Game Preferences Box Score\n"
            "HelpMenu: Football Manual Football Strategy Guide Kavrel Key\n");
  form->RefreshMenus();
  EXPECT_EQ(form->FindMenuItem("MainMenuVisitor")->Caption, Trim(w.sides[1].SideTeamHeader.City.Get()));
  EXPECT_EQ(form->FindMenuItem("MainMenuHome")->Caption, Trim(w.sides[2].SideTeamHeader.City.Get()));
  // Offline the Internet menu and its entries are disabled; online they open.
  EXPECT_FALSE(form->FindMenuItem("InternetGameMenu")->Usable());
  EXPECT_FALSE(form->FindMenuItem("GameMenuInternetSUB6")->Usable());
  w.net.InternetClientConnected = "Y";
  form->RefreshMenus();
  EXPECT_TRUE(form->FindMenuItem("InternetGameMenu")->Usable());
  EXPECT_TRUE(form->FindMenuItem("GameMenuInternetSUB6")->Usable());
  w.net.InternetClientConnected = "N";
  // An entry whose window the program lacks is disabled.
  auto bare = std::make_unique<World>();
  GameForm lonely(*bare);
  lonely.RefreshMenus();
  std::string usable;
  for (const char* name : {"MainMenuVisitorSUB1", "MainMenuVisitorSUB2", "MainMenuVisitorSUB3", "MainMenuVisitorSUB4",
                           "MainMenuVisitorSUB5", "GameMenuOptionsSUB1", "GameMenuOptionsSUB2", "GameMenuOptionsSUB3",
                           "GameMenuOptionsSUB4", "GameMenuOptionsSUB5", "QuickGamePreferenceMenu", "KavrelKeyMenu",
                           "FootballManualMenu", "NarratorOnOff"}) {
    usable += lonely.FindMenuItem(name)->Usable() ? '1' : '0';
  }
  EXPECT_EQ(usable, "00000011000011");
}

// The Quick menu's check marks and enabled items as the refresh sets them, by field layout and
// settings; each string: chalkboard checked, expanded field checked, expanded field enabled,
// replay enabled, the four settings checked.
TEST_F(GameMenus, QuickMenuMarksByLayoutAndSettings) {
  struct Case {
    int Layout, ChalkH, ChalkV, Expand, Frames, Full, Synopsis, Sound, Referee;
    const char* Caption;
    const char* Marks;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0, 1, 0, 1, 0, "Switch To Vertical Field", "1010 1010"},
      {0, 0, 1, 1, 3, 0, 1, 0, 1, "Switch To Vertical Field", "0111 0101"},
      {1, 1, 0, 0, 3, 0, 0, 0, 0, "Switch To Horizontal Field", "0010 0000"},
      {1, 0, 1, 0, 3, 1, 1, 1, 1, "Switch To Horizontal Field", "1100 1111"},
  };
  World& w = W();
  for (const Case& c : cases) {
    SetupRecord& s = w.program.BBsetup;
    s.FieldLayout = c.Layout;
    s.ChalkboardOnHorizontal = c.ChalkH;
    s.ChalkboardOnVertical = c.ChalkV;
    s.ExpandFieldDuringVideo = c.Expand;
    w.screen.ReplayFrameCount = c.Frames;
    s.NarratorFullPbp = c.Full;
    s.NarratorSynopsis = c.Synopsis;
    s.GameActionSound = c.Sound;
    s.RefereeAnnouncements = c.Referee;
    form->RefreshMenus();
    auto bit = [](bool on) { return on ? '1' : '0'; };
    std::string marks;
    marks += bit(form->FindMenuItem("ChalkboardOnOff")->Checked);
    marks += bit(form->FindMenuItem("ExpandedFieldDuringVideoMenu")->Checked);
    marks += bit(form->FindMenuItem("ExpandedFieldDuringVideoMenu")->Usable());
    marks += bit(form->FindMenuItem("VideoReplayMenu")->Usable());
    marks += ' ';
    for (const char* name : {"NarratorOnOff", "NarratorSynopsisMenu", "SoundEffectsMenu", "RefereeAnnouncementsMenu"}) {
      marks += bit(form->FindMenuItem(name)->Checked);
    }
    EXPECT_EQ(marks, c.Marks) << c.Layout << c.ChalkH << c.ChalkV;
    EXPECT_EQ(form->FindMenuItem("HorizontalVerticalSwitchMenu")->Caption, c.Caption);
  }
}

// The switches: the chalkboard of the field shown (the vertical one also turns the expanded
// field on), the expanded field and the three narration settings between 0 and 1 only.
TEST_F(GameMenus, SwitchesChangeTheirSettingsAndSaveThem) {
  World& w = W();
  SetupRecord& s = w.program.BBsetup;
  struct Case {
    int Layout, ChalkH, ChalkV, Expand;
    int AfterH, AfterV, AfterExpand, AfterOn;
  };
  for (const Case& c : {Case{0, 1, 0, 0, 0, 0, 0, 0}, Case{0, 0, 1, 0, 1, 1, 0, 1}, Case{1, 0, 0, 0, 0, 1, 1, 1},
                        Case{1, 1, 1, 0, 1, 0, 0, 0}, Case{0, 2, 0, 0, 2, 0, 0, 2}, Case{2, 0, 0, 1, 0, 0, 1, 7}}) {
    s.FieldLayout = c.Layout;
    s.ChalkboardOnHorizontal = c.ChalkH;
    s.ChalkboardOnVertical = c.ChalkV;
    s.ExpandFieldDuringVideo = c.Expand;
    s.ChalkboardOn = 7;
    form->MenuCommand("ChalkboardOnOff");
    EXPECT_EQ(s.ChalkboardOnHorizontal, c.AfterH) << c.Layout << c.ChalkH << c.ChalkV;
    EXPECT_EQ(s.ChalkboardOnVertical, c.AfterV) << c.Layout << c.ChalkH << c.ChalkV;
    EXPECT_EQ(s.ExpandFieldDuringVideo, c.AfterExpand) << c.Layout << c.ChalkH << c.ChalkV;
    EXPECT_EQ(s.ChalkboardOn, c.AfterOn) << c.Layout << c.ChalkH << c.ChalkV;
    EXPECT_EQ(form->FindMenuItem("ChalkboardOnOff")->Checked, c.AfterOn != 0);
  }
  s.FieldLayout = 0;
  for (const auto& [name, field] : std::vector<std::pair<const char*, U8 SetupRecord::*>>{
           {"ExpandedFieldDuringVideoMenu", &SetupRecord::ExpandFieldDuringVideo},
           {"NarratorOnOff", &SetupRecord::NarratorFullPbp},
           {"NarratorSynopsisMenu", &SetupRecord::NarratorSynopsis},
           {"RefereeAnnouncementsMenu", &SetupRecord::RefereeAnnouncements}}) {
    std::string seen;
    for (int start : {0, 1, 3}) {
      s.*field = start;
      form->MenuCommand(name);
      seen += std::to_string(static_cast<int>(s.*field)) + (form->FindMenuItem(name)->Checked ? "+" : "-");
    }
    EXPECT_EQ(seen, "1+0-3+") << name;
  }
  // The field switch takes the new orientation's chalkboard: a horizontal chalkboard on and a
  // vertical one off leave the vertical field without it, its item unchecked.
  s.FieldLayout = 0;
  s.ChalkboardOnHorizontal = 1;
  s.ChalkboardOnVertical = 0;
  form->MenuCommand("HorizontalVerticalSwitchMenu");
  EXPECT_EQ(s.FieldLayout, 1);
  EXPECT_EQ(s.ChalkboardOn, 0);
  EXPECT_FALSE(form->FindMenuItem("ChalkboardOnOff")->Checked);
  EXPECT_EQ(form->FindMenuItem("HorizontalVerticalSwitchMenu")->Caption, "Switch To Horizontal Field");
  form->MenuCommand("HorizontalVerticalSwitchMenu");
  EXPECT_EQ(s.FieldLayout, 0);
  EXPECT_EQ(s.ChalkboardOn, 1);
  EXPECT_TRUE(form->FindMenuItem("ChalkboardOnOff")->Checked);
  // The switches reach the preferences file: the byte of the synopsis setting.
  std::ifstream file(JoinPath(w.program.CurrentFolder, SetupFileName(w)), std::ios::binary);
  file.seekg(offsetof(SetupRecord, NarratorSynopsis));
  EXPECT_EQ(file.get(), s.NarratorSynopsis);
}

// "Sound Effects": on, the crowd starts where the ambience has a volume; off, both background
// players stop.
TEST_F(GameMenus, SoundEffectsStartAndStopTheCrowd) {
  class Sounds final : public SoundOut {
   public:
    std::vector<std::string> Done;
    void Play(SoundPlayer player, const std::string&) override { Done.push_back("play" + std::to_string(static_cast<int>(player))); }
    void SetVolume(SoundPlayer, int) override {}
    void Stop(SoundPlayer player) override { Done.push_back("stop" + std::to_string(static_cast<int>(player))); }
    std::string StatusText(SoundPlayer) override { return {}; }
  } sounds;
  World& w = W();
  SoundOut* const before = w.services.Sound;
  w.services.Sound = &sounds;
  SetupRecord& s = w.program.BBsetup;
  s.GameActionSound = 0;
  s.AmbientVolume = 0;
  Generator untouched = w.program.RandomGenerator;
  form->MenuCommand("SoundEffectsMenu");
  EXPECT_EQ(s.GameActionSound, 1);
  EXPECT_TRUE(sounds.Done.empty()) << "no ambience without its volume";
  form->MenuCommand("SoundEffectsMenu");
  EXPECT_EQ(s.GameActionSound, 0);
  EXPECT_EQ(sounds.Done, (std::vector<std::string>{"stop2", "stop3"}));
  s.AmbientVolume = 40;
  form->MenuCommand("SoundEffectsMenu");
  EXPECT_EQ(sounds.Done.back(), "play2") << "the crowd on the first background player";
  EXPECT_TRUE(form->FindMenuItem("SoundEffectsMenu")->Checked);
  EXPECT_EQ(w.program.RandomGenerator.Uniform(), untouched.Uniform()) << "the crowd draws from the window's own source";
  w.services.Sound = before;
}

// The crowd's tick: it sets the background's volume, and does nothing while either hover panel
// (the player's card, the box score) is up.
TEST_F(GameMenus, CrowdTickWaitsWhileAHoverPanelIsUp) {
  class Sounds final : public SoundOut {
   public:
    std::vector<std::string> Done;
    void Play(SoundPlayer, const std::string&) override { Done.push_back("play"); }
    void SetVolume(SoundPlayer player, int volume) override {
      Done.push_back("volume" + std::to_string(static_cast<int>(player)) + "=" + std::to_string(volume));
    }
    void Stop(SoundPlayer) override { Done.push_back("stop"); }
    std::string StatusText(SoundPlayer) override { return "Playing"; }
  } sounds;
  World& w = W();
  SoundOut* const before = w.services.Sound;
  w.services.Sound = &sounds;
  w.program.BBsetup.GameActionSound = 1;
  w.program.BBsetup.AmbientVolume = 40;
  w.play.OffenseSide = 2;  // no crowd effect: the tick's background alone
  w.play.Quarter = 1;
  form->Visible = true;
  struct Case {
    bool Card, BoxScore;
    std::vector<std::string> Done;
  };
  for (const Case& c : {Case{false, false, {"volume2=28"}}, Case{true, false, {}}, Case{false, true, {}},
                        Case{true, true, {}}}) {
    form->Hover.PlayerPictureBox.Visible = c.Card;
    form->MouseOverBoxPicture.Visible = c.BoxScore;
    sounds.Done.clear();
    form->AmbienceTimer_Timer();
    EXPECT_EQ(sounds.Done, c.Done) << "card " << c.Card << ", box score " << c.BoxScore;
  }
  w.services.Sound = before;
}

// "Help": a manual of the program folder opens with the desktop's program; one missing or
// shorter than 100 bytes is told with the folder it was looked for in.
TEST_F(GameMenus, ManualsOpenFromTheProgramFolder) {
  World& w = W();
  const std::string folder = w.program.ProgramFolder;
  const std::string manual = "2023 Kavrel Football Manual.pdf";
  const std::string guide = "KavrelRA Zivareda Strategy Guide.pdf";
  test::WriteBytes(folder + manual, 99);
  std::filesystem::remove(folder + guide);
  RecordingShellOpen shell;
  ShellOpen* const before = w.services.Shell;
  w.services.Shell = &shell;
  form->MenuCommand("FootballManualMenu");
  form->MenuCommand("StrategyGuideMenu");
  ASSERT_EQ(prompt.Seen.size(), 2u);
  EXPECT_EQ(prompt.Seen[0], "Unable to locate 2023 Kavrel Football Manual.pdf' in " + folder + ": Unable to locate 2023 "
                            "Kavrel Football Manual.pdf' in " + folder);
  EXPECT_EQ(prompt.Seen[1], "Unable to locate 'KavrelRA Zivareda Strategy Guide.pdf' in " + folder +
                                ": Unable to locate 'KavrelRA Zivareda Strategy Guide.pdf' in " + folder);
  EXPECT_TRUE(shell.Opened.empty());
  test::WriteBytes(folder + manual, 100);
  test::WriteBytes(folder + guide, 4000);
  form->MenuCommand("FootballManualMenu");
  form->MenuCommand("StrategyGuideMenu");
  EXPECT_EQ(shell.Opened, (std::vector<std::string>{folder + manual, folder + guide}));
  std::filesystem::remove(folder + manual);
  std::filesystem::remove(folder + guide);
  w.services.Shell = before;
}

// "Internet": the exe-date request and the disconnect (only with both sides set; No keeps the
// connection; Yes tells the opponent and ends the internet game here).
TEST_F(GameMenus, InternetRequestAndDisconnect) {
  class Peer final : public HeadlessPeerLink {
   public:
    std::vector<std::string> Sent;
    void SendMessage(World&, const std::string& kind, const std::string&) override { Sent.push_back("[" + kind + "]"); }
    void SendChat(World& w) override { Sent.push_back(w.net.ChatOutText); }
  } peer;
  World& w = W();
  PeerLink* const before = w.services.Peer;
  w.services.Peer = &peer;
  w.net.InternetHosting = "Y";
  w.net.InternetHostSide = 2;
  w.net.InternetClientSide = 0;
  form->MenuCommand("GameMenuInternetSUB5");
  form->MenuCommand("GameMenuInternetSUB6");
  EXPECT_EQ(prompt.Beeps, 1) << "no opponent's side: a beep";
  w.net.InternetClientSide = 1;
  prompt.Answer = MsgNo;
  form->MenuCommand("GameMenuInternetSUB6");
  EXPECT_EQ(w.net.InternetHosting, "Y");
  prompt.Answer = MsgYes;
  form->HidePicture.Visible = true;
  form->MenuCommand("GameMenuInternetSUB6");
  EXPECT_EQ(prompt.Seen, (std::vector<std::string>{"Disconnect?: Disconnect?", "Disconnect?: Disconnect?"}));
  EXPECT_EQ(peer.Sent, (std::vector<std::string>{"[REQUEST-EXE-DATE    ]", "Your opponent has disconnected!"}));
  EXPECT_EQ(w.net.InternetHosting, "N");
  EXPECT_EQ(w.net.InternetClientConnected, "N");
  EXPECT_EQ(w.net.InternetHostSide, 0);
  EXPECT_EQ(w.net.InternetClientSide, 0);
  EXPECT_FALSE(form->HidePicture.Visible);
  EXPECT_FALSE(form->FindMenuItem("InternetGameMenu")->Usable());
  w.services.Peer = before;
}

// "Reset Display" sends the play box again only while hosting.
TEST_F(GameMenus, ResetDisplaySendsThePlayBoxWhileHosting) {
  class Peer final : public HeadlessPeerLink {
   public:
    int Boxes = 0;
    void SendPlayBox(World&) override { ++Boxes; }
  } peer;
  World& w = W();
  PeerLink* const before = w.services.Peer;
  w.services.Peer = &peer;
  form->MenuCommand("GameMenuOptionsSUB3");
  EXPECT_EQ(peer.Boxes, 0);
  w.net.InternetHosting = "Y";
  w.net.InternetMyTurn = 1;
  form->MenuCommand("GameMenuOptionsSUB3");
  EXPECT_EQ(peer.Boxes, 1);
  w.net.InternetClientConnected = "Y";
  w.net.InternetHosting = "N";
  form->MenuCommand("GameMenuOptionsSUB3");
  EXPECT_EQ(peer.Boxes, 1) << "the client sends none";
  w.net.InternetClientConnected = "N";
  w.services.Peer = before;
}

// "Pause Clock" holds and hides the play clock, telling an internet opponent; "Game Plan" and
// "Lineups" name the side's team for their windows.
TEST_F(GameMenus, PauseClockAndTheTeamWindowsSide) {
  World& w = W();
  class Peer final : public HeadlessPeerLink {
   public:
    std::vector<std::string> Chat;
    void SendChat(World& world) override { Chat.push_back(world.net.ChatOutText); }
  } peer;
  PeerLink* const before = w.services.Peer;
  w.services.Peer = &peer;
  form->PlayClockLabel.Visible = true;
  form->PlayClockLabel.Caption = " :15 ";
  form->MenuCommand("GameMenuOptionsSUB2");
  EXPECT_EQ(w.screen.PlayClockHeld, "Y");
  EXPECT_FALSE(form->PlayClockLabel.Visible);
  EXPECT_TRUE(peer.Chat.empty());
  w.net.InternetClientConnected = "Y";
  w.net.InternetMyTurn = 1;
  form->MenuCommand("GameMenuOptionsSUB2");
  EXPECT_EQ(peer.Chat, std::vector<std::string>{"Your opponent has paused the play clock."});
  w.net.InternetClientConnected = "N";
  w.services.Peer = before;
  w.scratch.TeamNumber = 0;
  form->MenuCommand("MainMenuHomeSUB3");
  form->MenuCommand("MainMenuVisitorSUB1");
  EXPECT_EQ(opened, (std::vector<FormId>{FormId::DEDizav2007, FormId::FBLineup}));
  EXPECT_EQ(teamNumbers, (std::vector<int>{w.sides[2].SideTeamNumber, w.sides[1].SideTeamNumber}));
}

// The preferences in the middle of a game: a defence's call goes back to the offence (offline),
// the play box of the situation opens again; "Game Preferences" restarts the crowd when the
// sound's product changes.
TEST_F(GameMenus, PreferencesInTheMiddleOfAGame) {
  World& w = W();
  w.services.Windows.Register(FormId::GAMESETUP, [](World& world) {
    world.screen.SetupDialogOpen = 1;
    world.program.CurrentFolder = "/elsewhere/";
  });
  w.game.GameSituation = "DEFENSE";
  form->MenuCommand("GameMenuOptionsSUB1");
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
  EXPECT_EQ(w.screen.SetupDialogOpen, 0);
  EXPECT_EQ(w.program.CurrentFolder, w.program.ProgramFolder);
  w.net.InternetHosting = "Y";
  w.net.InternetMyTurn = 1;
  w.game.GameSituation = "DEFENSE";
  form->MenuCommand("GameMenuOptionsSUB1");
  EXPECT_EQ(w.game.GameSituation, "DEFENSE") << "online the defence keeps its turn";
  w.net.InternetHosting = "N";
}

// A return man with no returns in his real season is asked about (a punt returner with fair
// catches is not); No keeps the panel: the click calls nothing.
TEST_F(GameMenus, ReturnMenWithoutReturnsAreAskedAbout) {
  World& w = W();
  struct Case {
    const char* Situation;
    int Returns, FairCatches;
    int Answer;
    const char* Asked;  // the title asked, "" none
    bool Goes;
  };
  const Case cases[] = {
      {"PUNTRETURN", 0, 0, MsgNo, "Valid Punt Returner?", false}, {"PUNTRETURN", 0, 0, MsgYes, "Valid Punt Returner?", true},
      {"PUNTRETURN", 0, 3, MsgNo, "", true},                      {"PUNTRETURN", 2, 0, MsgNo, "", true},
      {"KICKRETURN", 0, 0, MsgNo, "Valid Kick Returner?", false}, {"KICKRETURN", 0, 4, MsgNo, "Valid Kick Returner?", false},
      {"KICKRETURN", 5, 0, MsgNo, "", true},                      {"KICKOFF", 0, 0, MsgNo, "", true},
  };
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  for (const Case& c : cases) {
    w.game.GameSituation = c.Situation;
    const bool punt = std::string(c.Situation) == "PUNTRETURN";
    Side& receiving = w.sides[punt ? 2 : 1];
    const int man = punt ? receiving.PuntReturner1 : receiving.KickReturners[1];
    ASSERT_GE(man, 1);
    StatLine& real = receiving.StatLines[1][man];
    real.PuntReturns = punt ? c.Returns : 0;
    real.FairCatches = c.FairCatches;
    real.KickReturns = punt ? 0 : c.Returns;
    prompt.Answer = c.Answer;
    prompt.Seen.clear();
    EXPECT_EQ(form->ReturnManConfirmed(), c.Goes) << c.Situation << c.Returns << c.FairCatches;
    const std::string expected = std::string(c.Asked).empty()
                                     ? std::string()
                                     : std::string(c.Asked) + ": " + receiving.PlayerFirstName[man] + " " +
                                           receiving.PlayerLastName[man] +
                                           (punt ? " is listed as your return man! Continue?"
                                                 : " is listed as your deep return man! Continue?");
    EXPECT_EQ(prompt.Seen.empty() ? std::string() : prompt.Seen[0], expected) << c.Situation << c.Returns;
  }
  // The button answered No: nothing is called, and a kick's button marks the anthem played.
  w.game.GameSituation = "KICKRETURN";
  w.game.SpecialTeamsChoice = 0;
  w.game.AnthemPlayed = 0;
  prompt.Answer = MsgNo;
  form->SpecialCommand_Click(1);
  EXPECT_EQ(w.game.SpecialTeamsChoice, 0);
  EXPECT_EQ(w.game.AnthemPlayed, 1);
  EXPECT_EQ(w.game.GameSituation, "KICKRETURN");
}

// Two people: the receiving side is warned of a punter with no punts in his real season; a
// computer on either side, or a punter with punts, warns of nothing.
TEST_F(GameMenus, FakePunterWarning) {
  World& w = W();
  w.game.GameSituation = "PUNTRETURN";
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  Side& punting = w.sides[1];
  const int punter = punting.Punter;
  ASSERT_GE(punter, 1);
  form->Visible = true;
  struct Case {
    const char* Home;
    int Punts;
    bool Warned;
  };
  for (const Case& c : {Case{"H", 0, true}, Case{"H", 12, false}, Case{"C", 0, false}}) {
    w.sides[2].SideCoachType = c.Home;
    punting.StatLines[1][punter].Punts = c.Punts;
    prompt.Seen.clear();
    form->WarnOfFakePunter();
    const std::vector<std::string> expected =
        c.Warned ? std::vector<std::string>{"Warning: Possible Fake Punter!: " + punting.PlayerFirstName[punter] + " " +
                                            punting.PlayerLastName[punter] + " may be a fake punter!"}
                 : std::vector<std::string>{};
    EXPECT_EQ(prompt.Seen, expected) << c.Home << c.Punts;
  }
}

// The defensive panel's "Lineups": the lineup window on the defence's tab for the called
// formation and the defence's team; the window's settings are cleared afterwards.
TEST_F(GameMenus, DefensivePanelLineups) {
  World& w = W();
  w.play.DefensiveFormation = 5;
  int page = -9, defence = 0, offence = 0, team = 0, side = 0;
  w.services.Windows.Register(FormId::FBLineup, [&](World& world) {
    page = world.windows.LineupWindowPage;
    defence = world.windows.LineupWindowDefenseFormation;
    offence = world.windows.LineupWindowOffenseFormation;
    team = world.scratch.TeamNumber;
    side = world.scratch.LoopSide;
  });
  form->Offense.LastPlayerLabelIndex = 4;
  form->Defense.DefenseLineupCommand_Click();
  EXPECT_EQ(page, 1);
  EXPECT_EQ(defence, 5);
  EXPECT_EQ(offence, 1);
  EXPECT_EQ(team, w.sides[2].SideTeamNumber);
  EXPECT_EQ(side, 2);
  EXPECT_EQ(form->Offense.LastPlayerLabelIndex, 0);
  EXPECT_EQ(w.windows.LineupWindowDefenseFormation, 0);
  EXPECT_EQ(w.windows.LineupWindowOffenseFormation, 0);
}

// The hover card's usage warning: a penalty level first, else the "Use" page's cell when few
// uses are left (under 10 carries, 5 catches, 20 passes), by the slot's position.
TEST(HoverUsageWarning, PenaltyFirstThenFewUsesLeft) {
  struct Case {
    const char* Slot;
    UsageLook Look;
    const char* Text;
  };
  const Case cases[] = {
      {"RB", {2, 0, 0, 50, 50, 50}, "Rushing Penalty Level 2!"},
      {"RB", {-1, 0, 0, 50, 50, 50}, "Rushing Penalty Level-1!"},
      {"RB", {0, 3, 0, 9, 50, 50}, "Rushing Usage: Ok-9"},
      {"RB", {0, 0, 0, 10, 0, 0}, ""},
      {"WR", {0, 1, 0, 0, 50, 50}, "Receiving Penalty Level 1!"},
      {"TE", {0, 0, 0, 50, 4, 50}, "Receiving Usage: Ok-4"},
      {"TE", {0, 0, 0, 50, 5, 50}, ""},
      {"QB", {0, 0, 3, 50, 50, 50}, "Passing Penalty Level 3!"},
      {"QB", {0, 0, 0, 50, 50, 19}, "Passing Usage: Ok-19"},
      {"QB", {0, 0, 0, 50, 50, 20}, ""},
      {"OL", {3, 3, 3, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const std::string text = UsageWarningText(c.Slot, c.Look, [&] {
      ++asked;
      return UsageCells{"Ok-" + std::to_string(c.Look.RushingUsageLeft), "Ok-" + std::to_string(c.Look.ReceivingUsageLeft),
                        "Ok-" + std::to_string(c.Look.PassingUsageLeft)};
    });
    EXPECT_EQ(text, c.Text) << c.Slot;
  }
}

// The "Man" page: each receiver's match-up line of the last play; emptied at a drive's start.
TEST_F(GameMenus, ManPageShowsThePreviousPlaysMatchups) {
  World& w = W();
  InfoTabView v;
  LayoutInfoTab(v, 4143, 5300, 1);
  for (int k = 1; k <= 5; ++k) w.play.CoverageMatchupText[k] = "Receiver " + std::to_string(k) + " vs Defender";
  w.play.CoverageMatchupText[4] = " UNCOVERED! ";
  w.game.DrivePlays = 3;
  DisplayCoverageMatchups(w, v);
  EXPECT_EQ(v.OffenseMatchUpPicture.Caption, "Coverage Match-Ups (Previous Play)");
  EXPECT_EQ(v.OffenseMatchUpLabel[1].Caption, "Receiver 1 vs Defender");
  EXPECT_EQ(v.OffenseMatchUpLabel[4].Caption, " UNCOVERED! ");
  EXPECT_LT(v.OffenseMatchUpLabel[1].Bottom(), v.OffenseMatchUpLabel[2].Top);
  w.game.DrivePlays = 0;
  DisplayCoverageMatchups(w, v);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(v.OffenseMatchUpLabel[k].Caption, "") << k;
}

// The punt-strategy window: five rows with fresh figures (the first return man named even with
// two deep), no close without a choice, and a choice that sets the call and, on the client,
// sends it to the host.
TEST_F(GameMenus, PuntStrategyWindow) {
  World& w = W();
  w.game.GameSituation = "OFFENSE";
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  Side& receiving = w.sides[2];
  w.league.GamePlans[receiving.SideTeamNumber].DeepPuntReturners = 2;
  PuntStrategyForm window(w);
  window.Form_Activate();
  EXPECT_EQ(window.Caption, "Change Punt Stategy?");
  EXPECT_EQ(window.Label1.Caption,
            "Your opponent may have changed his return man. Double-click your punt strategy to continue.");
  ASSERT_EQ(window.List.Items.size(), 5u);
  const std::string returner = Trim(receiving.PlayerLastName[receiving.PuntReturner1]);
  const char* names[3] = {"Punt Deep      ", "Punt Sideline  ", "Punt Pooch     "};
  for (int row = 0; row < 3; ++row) {
    const std::string& text = window.List.Items[static_cast<std::size_t>(row)];
    EXPECT_EQ(text.substr(0, 15), names[row]) << text;
    EXPECT_EQ(text.substr(19, 2 + returner.size() + 1), "  " + returner + " ") << text;
    EXPECT_EQ(text.size(), 15u + 4 + 2 + returner.size() + 1 + 4) << text;
  }
  EXPECT_EQ(window.List.Items[3].rfind("Fake Run         Rush Ave ", 0), 0u) << window.List.Items[3];
  EXPECT_EQ(window.List.Items[3].size(), 26u + 4);
  EXPECT_EQ(window.List.Items[4].rfind("Fake Pass        Comp ", 0), 0u) << window.List.Items[4];
  EXPECT_EQ(window.List.Items[4].back(), '%');
  EXPECT_EQ(w.play.EstimatingPlay, 1);
  EXPECT_FALSE(window.Form_QueryUnload());
  EXPECT_EQ(prompt.Seen, std::vector<std::string>{"You Must Make A Selection!: You Must Make A Selection!"});
  class Peer final : public HeadlessPeerLink {
   public:
    std::vector<std::string> Calls;
    void SendSpecialTeamsCall(World& world) override {
      Calls.push_back(world.play.OffensivePlayCall.Str() + " " + std::to_string(world.game.SpecialTeamsChoice) + " " +
                      world.game.GameSituation.Str());
    }
  } peer;
  PeerLink* const before = w.services.Peer;
  w.services.Peer = &peer;
  w.net.InternetClientConnected = "Y";
  const char* calls[5] = {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"};
  for (int row = 0; row < 5; ++row) {
    window.Form_Activate();
    window.List_Click(row);
    EXPECT_FALSE(window.Visible);
    EXPECT_TRUE(window.Form_QueryUnload());
    EXPECT_EQ(w.play.EstimatingPlay, 0);
    window.PlayOn();
    EXPECT_EQ(peer.Calls.back(), std::string(calls[row]) + " " + std::to_string(row + 1) + " PUNT");
  }
  window.PlayOn();
  EXPECT_EQ(peer.Calls.size(), 5u) << "a choice plays on once";
  w.net.InternetClientConnected = "N";
  w.services.Peer = before;
}

}  // namespace
}  // namespace tf
