// The game window's menus: the menu guard, the team menus' windows, "Options", "Internet",
// the Quick menu's switches and "Help". Every command runs inside the window's procedures; the
// windows it opens come from the program's registry, and an entry whose window the program
// lacks is shown disabled (RefreshMenus).

#include <algorithm>
#include <fmt/format.h>

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/TickerWindow.h"
#include "game/narration/Narration.h"
#include "model/MediaPlayer.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// The situations in which the preferences may open in the middle of a game.
bool PreferencesSituation(const LongCode& s) {
  return s == "OFFENSE" || s == "DEFENSE" || s == "EXTRAPOINT" || s == "PUNT" || s == "KICKOFF";
}

// A setting switched between 0 and 1 (any other value stays); saved at once.
void SwitchSetting(World& w, U8& setting) {
  if (setting == 0) setting = 1;
  else if (setting == 1) setting = 0;
  SaveSetup(w);
}

// A manual of the program folder; the game's menu looks for it there whatever folder is current.
void OpenGameDocument(World& w, const std::string& name, const std::string& missing) {
  w.program.CurrentFolder = w.program.ProgramFolder;
  OpenProgramDocument(w, name, missing);
}

}  // namespace

// --- The guard every menu command runs first ------------------------------------------------

void GameForm::CheckValidGameMenuChoice() {
  GameScreenState& screen = w_.screen;
  const GameState& g = w_.game;
  screen.MenuChoiceValid = 1;
  Offense.ClosePlayListBox();
  Hover.PlayerPictureBox.Visible = false;
  if (PlayClockGuardRefuses()) {
    screen.MenuChoiceValid = 0;
    return;
  }
  if (TurnGuardRefuses()) {
    screen.MenuChoiceValid = 0;
    return;
  }
  const bool hurry = w_.play.OffenseTempo == 1 || w_.play.NoHuddle == "Y";
  const bool excused = w_.play.FirstDownCall == "GOOD" || w_.play.FirstDownCall == "SHORT" || w_.play.InjuryLineupChanged == 1;
  if (hurry && !excused) {
    w_.services.Prompt->Beep();
    screen.MenuChoiceValid = 0;
    return;
  }
  const LongCode& s = g.GameSituation;
  if (s == "KICKRETURN-2" || s == "PUNTRETURN-2" || s == "OFFENSE-AUDIBLE") {
    w_.services.Prompt->Beep();
    screen.MenuChoiceValid = 0;
  }
}

// --- The commands by their items' names ----------------------------------------------------

bool GameForm::MenuCommand(const std::string& name) {
  RefreshMenus();
  const MenuItem* item = FindMenuItem(name);
  if (item == nullptr || !item->Usable() || !item->Items.empty()) return false;
  // The in-game reports keep guards of their own: the injuries have none.
  if (name == "BoxScoreReport" || name == "QuickBoxScore" || name == "GameMenuBox") {
    BoxScoreReport_Click();
    return true;
  }
  if (name == "PbpReport" || name == "GameInjuryReport") {
    if (name == "PbpReport") PbpReport_Click();
    else GameInjuryReport_Click();
    return true;
  }
  if (name == "TenMinuteTickerMenu") {
    TenMinuteTickerMenu_Click();
    return true;
  }
  // Exit Game is the close request, which keeps guards of its own.
  if (name == "GameMenuExit") {
    GameMenuExit_Click();
    return true;
  }
  // The team menus and "Options" run the guard in their handlers; the Internet menu, the
  // Quick menu's settings and "Help" have none.
  const auto entry = [&name](const char* prefix) { return static_cast<int>(Val(name.substr(std::string(prefix).size()))); };
  if (name.rfind("MainMenuVisitorSUB", 0) == 0) {
    MainMenuSUB_Click(1, entry("MainMenuVisitorSUB"));
  } else if (name.rfind("MainMenuHomeSUB", 0) == 0) {
    MainMenuSUB_Click(2, entry("MainMenuHomeSUB"));
  } else if (name.rfind("GameMenuOptionsSUB", 0) == 0) {
    GameMenuOptionsSUB_Click(entry("GameMenuOptionsSUB"));
  } else if (name.rfind("GameMenuInternetSUB", 0) == 0) {
    GameMenuInternetSUB_Click(entry("GameMenuInternetSUB"));
  } else if (name == "ChalkboardOnOff") {
    ChalkboardOnOff_Click();
  } else if (name == "ExpandedFieldDuringVideoMenu") {
    ExpandedFieldDuringVideoMenu_Click();
  } else if (name == "NarratorOnOff") {
    NarratorOnOff_Click();
  } else if (name == "NarratorSynopsisMenu") {
    NarratorSynopsisMenu_Click();
  } else if (name == "RefereeAnnouncementsMenu") {
    RefereeAnnouncementsMenu_Click();
  } else if (name == "SoundEffectsMenu") {
    SoundEffectsMenu_Click();
  } else if (name == "VideoReplayMenu") {
    VideoReplayMenu_Click();
  } else if (name == "QuickGamePreferenceMenu") {
    QuickGamePreferenceMenu_Click();
  } else if (name == "FootballManualMenu") {
    FootballManualMenu_Click();
  } else if (name == "StrategyGuideMenu") {
    StrategyGuideMenu_Click();
  } else if (name == "KavrelKeyMenu") {
    KavrelKeyMenu_Click();
  } else {
    // The field switch and the zoom change the game's course or its screen: they keep the
    // guard.
    CheckValidGameMenuChoice();
    if (w_.screen.MenuChoiceValid != 1) return false;
    if (name == "HorizontalVerticalSwitchMenu") {
      HorizontalVerticalSwitchMenu_Click();
    } else if (name.rfind("ZoomMenu", 0) == 0) {
      ZoomMenu_Click(entry("ZoomMenu"));
    }
  }
  Notify();
  return true;
}

void GameForm::GameMenuExit_Click() {
  const GameState& g = w_.game;
  const bool underWay = g.GameInProgress == "Y" && g.GameOverFlag != "Y";
  const char* why = nullptr;
  for (SoundPlayer player : {SoundPlayer::Referee, SoundPlayer::Crowd})
    if (MediaBusy(w_.services.Sound->StatusText(player))) why = kExitWaitsForTheSoundText;
  if (why == nullptr && underWay && w_.sides[1].SideCoachType == "C" && w_.sides[2].SideCoachType == "C") {
    // The advice names the buttons the window shows now.
    const LongCode& s = g.GameSituation;
    if (s == "GAMESTART-1" || s == "GAMESTART-2" || s == "COINTOSS") why = kExitWaitsForTheKickoffText;
    else if (SpectatorPauseCommand.Caption == "Continue") why = kExitWaitsForContinueText;
    else why = kExitWaitsForPauseText;
  }
  if (why != nullptr) {
    w_.services.Prompt->Tell(why, "Exit Game", MsgIcon::Information);
    Notify();
    return;
  }
  if (Form_QueryUnload() && HideWindow) HideWindow();
  Notify();
}

// --- The team menus -----------------------------------------------------------------------

void GameForm::MainMenuSUB_Click(int side, int entry) {
  if (side != 1 && side != 2) return;
  w_.scratch.LoopSide = side;
  CheckValidGameMenuChoice();
  if (w_.screen.MenuChoiceValid != 1) {
    w_.services.Prompt->Beep();
    return;
  }
  // Both menus go by the visitor menu's caption of the entry.
  const MenuItem* item = FindMenuItem(fmt::format("MainMenuVisitorSUB{}", entry));
  const std::string caption = item != nullptr ? item->Caption : std::string();
  if (caption == "Lineups") {
    GameFormLineupMenu();
  } else if (caption == "Roster") {
    GameFormRosterMenu();
  } else if (caption == "Game Plan") {
    GameMenuGamePlan();
  } else if (caption == "Player Usage") {
    ShowPlayerUsageReport(w_, side, RosterUsageGrid);
  } else if (caption == "Scout Opponent") {
    // Each team's menu scouts the other team.
    w_.scratch.LoopSide = side == 1 ? 2 : 1;
    ScoutTeamMenu();
  }
}

void GameForm::GameFormLineupMenu() {
  CheckValidGameMenuChoice();
  if (w_.screen.MenuChoiceValid == 0) return;
  const int side = w_.scratch.LoopSide;
  if (side != 1 && side != 2) return;
  w_.scratch.TeamNumber = w_.sides[side].SideTeamNumber;
  w_.services.Windows.Open(w_, FormId::FBLineup);
  DisplayFieldPlayers();
  RefreshGameScreen();
}

// The game plan of the side in LoopSide. The window addresses the plan through TeamNumber as
// well, so the side's team is named there first (the plan of whatever team TeamNumber last
// held was edited otherwise).
void GameForm::GameMenuGamePlan() {
  const int side = w_.scratch.LoopSide;
  if (side != 1 && side != 2) return;
  w_.scratch.TeamNumber = w_.sides[side].SideTeamNumber;
  w_.services.Windows.Open(w_, FormId::DEDizav2007);
}

void GameForm::TenMinuteTickerMenu_Click() {
  if (TickerWindowAllowed(w_)) {
    w_.services.Windows.Open(w_, FormId::FBTicker2011);
  } else {
    w_.services.Prompt->Beep();
  }
  Notify();
}

void GameForm::ScoutTeamMenu() {
  if (IsInternetGame(w_)) {
    const std::string text = "This feature is not available during online games!";
    w_.services.Prompt->Tell(text, text);
    return;
  }
  CheckValidGameMenuChoice();
  if (w_.screen.MenuChoiceValid != 1) return;
  w_.services.Windows.Open(w_, FormId::FBScout);
}

// --- "Options" ------------------------------------------------------------------------------

void GameForm::GameMenuOptionsSUB_Click(int entry) {
  CheckValidGameMenuChoice();
  if (w_.screen.MenuChoiceValid != 1) {
    w_.services.Prompt->Beep();
    return;
  }
  const MenuItem* item = FindMenuItem(fmt::format("GameMenuOptionsSUB{}", entry));
  const std::string caption = item != nullptr ? item->Caption : std::string();
  const LongCode& s = w_.game.GameSituation;
  if (caption == "Rules") {
    w_.services.Windows.Open(w_, FormId::RULESMENU);
  } else if (caption == "Game Setup") {
    if (s == "PUNTRETURN-2") {
      w_.services.Prompt->Beep();
      return;
    }
    if (SpecialCommand[1].Caption == "Continue With Extra Point" || !PreferencesSituation(s)) return;
    HideMouseOverBoxPicture();
    SetupCommand();
    SetupGameScreen();
    DisplaySkillPlayerImages();
  } else if (caption == "Pause Clock") {
    w_.screen.PlayClockHeld = "Y";
    HideMouseOverBoxPicture();
    PlayClockLabel.Visible = false;
    w_.screen.PlayClockLabelVisible = 0;
    if (IsInternetGame(w_)) {
      w_.net.ChatOutText = "Your opponent has paused the play clock.";
      w_.services.Peer->SendChat(w_);
    }
  } else if (caption == "Reset Display") {
    ScreenResetCommand();
  } else if (caption == "Edit Narrator Translations") {
    w_.services.Windows.Open(w_, FormId::FbTranslationEditor);
  }
}

// The preferences window in the middle of a game: refused while it is the opponent's turn or
// in the play clock's last seconds; afterwards a defence's call goes back to the offence (it
// calls again with the new settings) and the play box of the situation opens again.
void GameForm::SetupCommand() {
  w_.program.CurrentFolder = w_.program.ProgramFolder;
  if (!PreferencesSituation(w_.game.GameSituation)) return;
  if (TurnGuardRefuses()) return;
  if (PlayClockGuardRefuses()) return;
  w_.services.Windows.Open(w_, FormId::GAMESETUP);
  w_.screen.SetupDialogOpen = 0;
  w_.program.CurrentFolder = w_.program.ProgramFolder;
  if (!IsInternetGame(w_) && w_.game.GameSituation == "DEFENSE") w_.game.GameSituation = "OFFENSE";
  DisplayFieldPlayers();
  RefreshGameScreen();
  DisplaySkillPlayerImages();
  RunGame([this] { SetPlayBox(w_); });
}

// --- "Internet" -----------------------------------------------------------------------------

void GameForm::GameMenuInternetSUB_Click(int entry) {
  World& w = w_;
  NetState& net = w.net;
  WindowRegistry& windows = w.services.Windows;
  switch (entry) {
    case 1: windows.Open(w, FormId::FbInternetChat); break;
    case 2: windows.Open(w, FormId::FBInternetSettings); break;
    case 3: windows.Open(w, FormId::FBADDRESSBOOK); break;
    case 4: windows.Open(w, FormId::FbVerifyTeamDataForm); break;
    case 5:
      // The link sends through the client's connection or the host's, as this machine plays.
      if (IsInternetGame(w)) w.services.Peer->SendMessage(w, PadRight("REQUEST-EXE-DATE", 20), "");
      break;
    case 6: {
      if (net.InternetHostSide == 0 || net.InternetClientSide == 0) {
        w.services.Prompt->Beep();
        return;
      }
      if (w.services.Prompt->Ask("Disconnect?", "Disconnect?", MsgButtons::YesNo, MsgIcon::None) != MsgYes) return;
      LeaveTheSession();
      break;
    }
    default: break;
  }
}

void GameForm::LeaveTheSession() {
  World& w = w_;
  NetState& net = w.net;
  if (IsInternetGame(w)) {
    net.ChatOutText = "Your opponent has disconnected!";
    w.services.Peer->SendChat(w);
    // This machine leaves the session too: the connection closes once the notice has gone,
    // and the person is told (the client's copy of the game ends with it).
    w.services.Peer->EndSession(w);
  }
  net.InternetHostSide = 0;
  net.InternetClientSide = 0;
  net.InternetClientConnected = "N";
  net.InternetHosting = "N";
  HidePicture.Visible = false;
  RefreshMenus();
}

// --- "Quick" and the display --------------------------------------------------------------

void GameForm::HorizontalVerticalSwitchMenu_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  if (setup.FieldLayout == 0) {
    setup.FieldLayout = 1;
    setup.ChalkboardOn = setup.ChalkboardOnVertical;
  } else if (setup.FieldLayout == 1) {
    setup.FieldLayout = 0;
    setup.ChalkboardOn = setup.ChalkboardOnHorizontal;
  }
  SaveSetup(w_);
  SetupGameScreen();
  RefreshMenus();
}

void GameForm::ScreenResetCommand() {
  DisplayFieldPlayers();
  DisplayInfoTab();
  RefreshGameScreen();
  if (w_.net.InternetHosting == "Y") w_.services.Peer->SendPlayBox(w_);
}

void GameForm::ChalkboardOnOff_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  if (setup.FieldLayout == 0) {
    if (setup.ChalkboardOnHorizontal == 0) setup.ChalkboardOnHorizontal = 1;
    else if (setup.ChalkboardOnHorizontal == 1) setup.ChalkboardOnHorizontal = 0;
    setup.ChalkboardOn = setup.ChalkboardOnHorizontal;
  } else if (setup.FieldLayout == 1) {
    if (setup.ChalkboardOnVertical == 0) {
      setup.ChalkboardOnVertical = 1;
      setup.ExpandFieldDuringVideo = 1;
    } else if (setup.ChalkboardOnVertical == 1) {
      setup.ChalkboardOnVertical = 0;
    }
    setup.ChalkboardOn = setup.ChalkboardOnVertical;
  }
  FindMenuItem("ChalkboardOnOff")->Checked = setup.ChalkboardOn != 0;
  SaveSetup(w_);
}

void GameForm::ExpandedFieldDuringVideoMenu_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  SwitchSetting(w_, setup.ExpandFieldDuringVideo);
  FindMenuItem("ExpandedFieldDuringVideoMenu")->Checked = setup.ExpandFieldDuringVideo != 0;
}

void GameForm::NarratorOnOff_Click() {
  SwitchSetting(w_, w_.program.BBsetup.NarratorFullPbp);
  FindMenuItem("NarratorOnOff")->Checked = w_.program.BBsetup.NarratorFullPbp != 0;
}

void GameForm::NarratorSynopsisMenu_Click() {
  SwitchSetting(w_, w_.program.BBsetup.NarratorSynopsis);
  FindMenuItem("NarratorSynopsisMenu")->Checked = w_.program.BBsetup.NarratorSynopsis != 0;
}

void GameForm::RefereeAnnouncementsMenu_Click() {
  SwitchSetting(w_, w_.program.BBsetup.RefereeAnnouncements);
  FindMenuItem("RefereeAnnouncementsMenu")->Checked = w_.program.BBsetup.RefereeAnnouncements != 0;
}

// The crowd's sounds draw from the window's own source, as the activation's do.
void GameForm::SoundEffectsMenu_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  if (setup.GameActionSound == 0) {
    setup.GameActionSound = 1;
    if (setup.AmbientVolume != 0) WithCrowdRandom([this] { StartCrowdAmbience(w_); });
  } else if (setup.GameActionSound == 1) {
    setup.GameActionSound = 0;
    w_.services.Sound->Stop(SoundPlayer::Background0);
    w_.services.Sound->Stop(SoundPlayer::Background1);
  }
  FindMenuItem("SoundEffectsMenu")->Checked = setup.GameActionSound != 0;
  SaveSetup(w_);
}

// The replay of the last play, as the field's click asks it (it waits for a play being shown).
void GameForm::VideoReplayMenu_Click() { FieldImage_Click(); }

void GameForm::QuickGamePreferenceMenu_Click() {
  const LongCode& s = w_.game.GameSituation;
  if (s == "PUNTRETURN-2") {
    w_.services.Prompt->Beep();
    return;
  }
  if (!PreferencesSituation(s)) return;
  SetupRecord& setup = w_.program.BBsetup;
  const int before = setup.AmbientVolume * setup.GameActionSound;
  HideMouseOverBoxPicture();
  SetupCommand();
  SetupGameScreen();
  DisplaySkillPlayerImages();
  const int after = setup.AmbientVolume * setup.GameActionSound;
  if (after == before) return;
  if (before == 0 || setup.AmbientVolume != 0) {
    WithCrowdRandom([this] { StartCrowdAmbience(w_); });
  } else {
    w_.services.Sound->Stop(SoundPlayer::Background0);
  }
}

// --- "Help" ---------------------------------------------------------------------------------

void GameForm::FootballManualMenu_Click() {
  const std::string year = Trim(std::to_string(w_.program.EditionYear));
  OpenGameDocument(w_, year + " Kavrel Football Manual.pdf",
                   "Unable to locate " + year + " Kavrel Football Manual.pdf' in " + w_.program.ProgramFolder);
}

void GameForm::StrategyGuideMenu_Click() {
  OpenGameDocument(w_, "KavrelRA Zivareda Strategy Guide.pdf",
                   "Unable to locate 'KavrelRA Zivareda Strategy Guide.pdf' in " + w_.program.ProgramFolder);
}

// The legend, unless this machine waits for the internet opponent.
void GameForm::KavrelKeyMenu_Click() {
  if (IsInternetGame(w_) && w_.net.InternetMyTurn == 0) return;
  w_.services.Windows.Open(w_, FormId::FbAboutKEY);
}

}  // namespace tf
