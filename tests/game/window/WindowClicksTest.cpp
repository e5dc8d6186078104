// The game window's clicks: the quick substitution's guards and refusals on both sides'
// boxes (the play clock, the tempo rule, the return men, the phases), the player card from
// the grids' rows, and the roster window from the scoreboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnapFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"

namespace tf {
namespace {

class Recorder final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
    Boxes.push_back(title + ": " + text);
    return MsgOk;
  }
  std::vector<std::string> Boxes;
};

// The fixture snap with a person coaching both sides, the roster window registered as a
// recorder of the side and slot it opens for.
class WindowClicks : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.services.Prompt = &prompter_;
    S(1).SideCoachType = "H";
    S(2).SideCoachType = "H";
    w.play.OffenseTempo = 0;
    w.play.NoHuddle = "N";
    w.play.InjuryLineupChanged = 0;
    w.play.FirstDownCall = "";
    w.program.BBsetup.FieldLayout = 0;
    w.services.Windows.Register(FormId::ROSTERFORM, [this](World& world) {
      Opened.push_back({world.scratch.LoopSide, world.scratch.LineupSlot, world.windows.SelectedPlayer,
                        world.screen.RosterWindowOpen});
    });
    form_ = std::make_unique<GameForm>(w);
    form_->Form_Load();
    // The quick-substitution window records what it was handed and closes with "&Ok".
    form_->RunQuickSub = [this](QuickSubForm& q) {
      World& world = W();
      const int slot = world.game.GameSituation == "KICKRETURN" ? q.ReturnerSlot : q.SubstitutionSlot;
      Opened.push_back({q.DraftOrderTeam, slot, world.windows.SelectedPlayer, world.screen.QuickSubWindowOpen});
      q.Command1_Click();
    };
  }
  void TearDown() override { W().services.Prompt = &W().services.HeadlessPrompter; }
  struct Opening {
    int Side, Slot, Player, WindowOpen;
  };
  std::string LastBox() const { return prompter_.Boxes.empty() ? "" : prompter_.Boxes.back(); }
  Recorder prompter_;
  std::vector<Opening> Opened;
  std::unique_ptr<GameForm> form_;
};

TEST_F(WindowClicks, QuickSubstitutionGuardsAndRefusals) {
  World& w = W();
  GameForm& f = *form_;
  struct Case {
    const char* Name;
    const char* Situation;
    bool Offence;   // an offence box, else a defence box
    int Box;
    int Button;
    int ClockSeconds;  // 0: the play clock hidden
    int Tempo;
    int InjuryChanged;
    const char* Coach;  // the clicked side's coach
    const char* Box_;   // the message box shown, "" none
    int Beeps;
    int OpenedSide;     // 0: the window not opened
    int Slot;           // the slot handed over
  };
  const Case cases[] = {
      {"EightSecondsOpens", "OFFENSE", true, 3, 1, 8, 0, 0, "H", "", 0, 1, 3},
      {"FiveSecondsNothing", "OFFENSE", true, 3, 1, 5, 0, 0, "H", "", 0, 0, 0},
      {"HurryUpBeeps", "OFFENSE", true, 3, 1, 0, 1, 0, "H", "", 1, 0, 0},
      {"InjuryChangeAllows", "OFFENSE", true, 3, 1, 0, 1, 1, "H", "", 0, 1, 3},
      {"RightButtonOnlyHides", "OFFENSE", true, 3, 2, 0, 0, 0, "H", "", 0, 0, 0},
      {"ComputersTeam", "OFFENSE", true, 3, 1, 0, 0, 0, "C", "Illegal choice: You can only change your team!", 0, 0, 0},
      {"NotTheOffencesTurn", "DEFENSE", true, 3, 1, 0, 0, 0, "H", "Invalid choice!: You can't change the offense!", 0, 0, 0},
      {"KickReturnerEleven", "KICKRETURN", true, 11, 1, 0, 0, 0, "H", "", 0, 1, 1},
      {"KickReturnerNine", "KICKRETURN", true, 9, 1, 0, 0, 0, "H", "", 0, 1, 3},
      {"PuntReturnBoxOne", "PUNTRETURN", false, 1, 1, 0, 0, 0, "H", "", 0, 2, 1},
      {"PuntReturnBoxTwo", "PUNTRETURN", false, 2, 1, 0, 0, 0, "H", "Invalid choice!: You may only change your return man.", 0, 0, 0},
      {"DefenceOnItsTurn", "DEFENSE", false, 4, 1, 0, 0, 0, "H", "", 0, 2, 4},
      {"ExtraPointDefence", "EXTRAPOINTDEFENSE", false, 4, 1, 0, 0, 0, "H", "Invalid choice!: You can't change the defense!", 0, 0, 0},
      {"KickReturnDefenceBoxOne", "KICKRETURN", false, 1, 1, 0, 0, 0, "H", "Invalid choice: You may only change your return men.", 0, 0, 0},
      {"KickReturnDefenceBoxTen", "KICKRETURN", false, 10, 1, 0, 0, 0, "H", "", 0, 1, 2},
  };
  for (const Case& c : cases) {
    Opened.clear();
    prompter_.Boxes.clear();
    prompter_.Beeps = 0;
    w.game.GameSituation = c.Situation;
    w.play.OffenseTempo = c.Tempo;
    w.play.InjuryLineupChanged = c.InjuryChanged;
    f.PlayClockLabel.Visible = c.ClockSeconds > 0;
    f.PlayClockLabel.Caption = " :0" + std::to_string(c.ClockSeconds) + " ";
    const std::string situation = c.Situation;
    const int clicked = c.Offence || situation == "KICKRETURN" ? 1 : 2;
    S(clicked).SideCoachType = c.Coach;
    f.Hover.PlayerPictureBox.Visible = true;
    if (c.Offence) {
      f.OlabText_MouseDown(c.Box, c.Button);
    } else {
      f.DlabText_MouseDown(c.Box, c.Button);
    }
    S(clicked).SideCoachType = "H";
    EXPECT_EQ(LastBox(), c.Box_) << c.Name;
    EXPECT_EQ(prompter_.Beeps, c.Beeps) << c.Name;
    ASSERT_EQ(Opened.size(), c.OpenedSide > 0 ? 1u : 0u) << c.Name;
    if (c.OpenedSide == 0) continue;
    EXPECT_EQ(Opened[0].Side, c.OpenedSide) << c.Name;
    EXPECT_EQ(Opened[0].Slot, c.Slot) << c.Name;
    EXPECT_EQ(Opened[0].WindowOpen, 1) << c.Name;
    EXPECT_EQ(w.screen.QuickSubWindowOpen, 0) << c.Name;
    EXPECT_FALSE(f.Hover.PlayerPictureBox.Visible) << c.Name;
  }
  // The handed-over players: the box's player, a kick returner by his number, the punt returner.
  w.game.GameSituation = "OFFENSE";
  w.play.OffenseTempo = 0;
  f.PlayClockLabel.Visible = false;
  Opened.clear();
  f.OlabText_MouseDown(3, 1);
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0].Player, Offence(3));
  w.game.GameSituation = "KICKRETURN";
  f.OlabText_MouseDown(10, 1);
  ASSERT_EQ(Opened.size(), 2u);
  EXPECT_EQ(Opened[1].Player, S(1).KickReturners[2]);
  w.game.GameSituation = "PUNTRETURN";
  f.DlabText_MouseDown(1, 1);
  ASSERT_EQ(Opened.size(), 3u);
  EXPECT_EQ(Opened[2].Player, S(2).PuntReturner1);
}

TEST_F(WindowClicks, PlayerCardsFromTheGridsRows) {
  World& w = W();
  GameForm& f = *form_;
  int cards = 0;
  int single = -1;
  w.services.Windows.Register(FormId::PLAYERFORM, [&](World& world) {
    ++cards;
    single = world.windows.PlayerCardSinglePlayer;
  });
  struct Case {
    const char* Name;
    int Side;
    long Row;
    bool Shown;
  };
  f.Info.OutGridPlayers[1] = {0, 5, 77, 0};
  for (const Case& c : {Case{"RowZero", 1, 0, false}, Case{"AListedPlayer", 1, 1, true}, Case{"SlotAbove76", 1, 2, false},
                        Case{"NoPlayer", 1, 3, false}, Case{"PastTheRows", 1, 9, false}}) {
    const int before = cards;
    f.OutGrid_DblClick(c.Side, c.Row);
    EXPECT_EQ(cards - before, c.Shown ? 1 : 0) << c.Name;
  }
  EXPECT_EQ(single, 1) << "the out-of-game list shows one player";
  EXPECT_EQ(w.windows.SelectedPlayer, 5);
  EXPECT_EQ(w.windows.PlayerCardSinglePlayer, 0);
  // A lineup row: the side with the ball gives his offence's player, the other its defender.
  f.LineupGrid_DblClick(1, 4);
  EXPECT_EQ(w.windows.SelectedPlayer, Offence(4));
  EXPECT_EQ(w.program.BBsetup.RosterTab, 1) << "a receiver: the roster's page 1";
  f.LineupGrid_DblClick(2, 99);
  EXPECT_EQ(w.windows.SelectedPlayer, Defence(11)) << "the row held to 11";
  EXPECT_EQ(w.program.BBsetup.RosterTab, 7) << "a back of the 5-2";
  f.LineupGrid_DblClick(2, 1);
  EXPECT_EQ(w.program.BBsetup.RosterTab, 5) << "a lineman";
  // Outside a snap's play calling the lineup rows do nothing.
  w.game.GameSituation = "KICKOFF";
  const int before = cards;
  f.LineupGrid_DblClick(1, 6);
  EXPECT_EQ(cards, before);
}

TEST_F(WindowClicks, RosterFromTheScoreboard) {
  World& w = W();
  GameForm& f = *form_;
  f.TeamImage_Click(2);
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0].Side, 2);
  EXPECT_EQ(w.screen.LineupPlatoon, "D");
  EXPECT_EQ(w.game.CallingContext, "GAMELINEUP");
  f.ScoreboardLabel_Click(1);
  ASSERT_EQ(Opened.size(), 2u);
  EXPECT_EQ(Opened[1].Side, 1);
  EXPECT_EQ(w.screen.LineupPlatoon, "O");
  f.ScoreboardLabel_Click(3);
  EXPECT_EQ(Opened.size(), 2u) << "label 3 opens nothing";
  // The spectator running the game, the cover, and the hurry-up refuse it.
  f.SpectatorPicture.Visible = true;
  f.SpectatorPauseCommand.Caption = "Pause";
  f.TeamImage_Click(1);
  f.SpectatorPicture.Visible = false;
  f.HidePicture.Visible = true;
  f.TeamImage_Click(1);
  f.HidePicture.Visible = false;
  w.play.NoHuddle = "Y";
  f.TeamImage_Click(1);
  EXPECT_EQ(Opened.size(), 2u);
  EXPECT_EQ(prompter_.Beeps, 1);
}

// The roster window's hint that a click on a player's box is the quicker way: shown the first
// time ever, then never again (its mark is kept in the setup record).
TEST_F(WindowClicks, QuickSubstitutionHintOnce) {
  World& w = W();
  GameForm& f = *form_;
  struct Case {
    int Shown;  // the setup record's mark before
    int Boxes;  // boxes shown by the opening
  };
  const std::string hint = "Quick Sub Form Available!: For quicker subbing click the player name!";
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{7, 1}}) {
    QuickSubHintShown(w.program.BBsetup) = c.Shown;
    prompter_.Boxes.clear();
    Opened.clear();
    f.TeamImage_Click(1);
    ASSERT_EQ(prompter_.Boxes.size(), static_cast<std::size_t>(c.Boxes)) << c.Shown;
    if (c.Boxes == 1) {
      EXPECT_EQ(prompter_.Boxes[0], hint) << c.Shown;
    }
    EXPECT_EQ(int{QuickSubHintShown(w.program.BBsetup)}, 1) << c.Shown;
    EXPECT_EQ(Opened.size(), 1u) << c.Shown;
  }
}

// The box score in a panel over the window while the mouse rests on the scoreboard's clock:
// 0.7 of the window wide, from the scoreboard's foot to 200 twips above 0.95 of the window's
// height, centred; its lines 100 characters and a leading blank. A mouse move over the field
// hides it; another label shows nothing.
TEST_F(WindowClicks, BoxScoreHoverPanel) {
  World& w = W();
  GameForm& f = *form_;
  struct Case {
    double Width, Height, ScoreboardHeight;
    double Left, Top, PanelWidth, PanelHeight;
  };
  for (const Case& c : {Case{16800, 12000, 782, 2520, 782, 11760, 10418},
                        Case{12000, 9000, 600, 1800, 600, 8400, 7750}}) {
    f.Width = c.Width;
    f.Height = c.Height;
    f.Picture1.Height = c.ScoreboardHeight;
    f.ScoreboardLabel_MouseMove(2);
    EXPECT_FALSE(f.MouseOverBoxPicture.Visible);
    f.ScoreboardLabel_MouseMove(3);
    ASSERT_TRUE(f.MouseOverBoxPicture.Visible) << c.Width;
    EXPECT_EQ(f.MouseOverBoxPicture.Left, c.Left) << c.Width;
    EXPECT_EQ(f.MouseOverBoxPicture.Top, c.Top) << c.Width;
    EXPECT_DOUBLE_EQ(f.MouseOverBoxPicture.Width, c.PanelWidth) << c.Width;
    EXPECT_DOUBLE_EQ(f.MouseOverBoxPicture.Height, c.PanelHeight) << c.Width;
    ASSERT_FALSE(f.BoxScoreHoverLines.empty());
    for (const std::string& line : f.BoxScoreHoverLines) {
      EXPECT_EQ(line.size(), 101u);
      EXPECT_EQ(line[0], ' ');
    }
    EXPECT_EQ(w.completion.CompactBoxScore, 0);
    // Shown already: the panel is not filled again.
    f.BoxScoreHoverLines.clear();
    f.ScoreboardLabel_MouseMove(3);
    EXPECT_TRUE(f.BoxScoreHoverLines.empty());
    f.FieldPicture_MouseMove();
    EXPECT_FALSE(f.MouseOverBoxPicture.Visible);
  }
}

// The internet opponent as a recorder of what is sent, in order; its turn light decides
// whether this machine may act.
class SentToOpponent final : public HeadlessPeerLink {
 public:
  int MyTurn = 1;
  std::vector<std::string> Calls;
  void ShowInternetTurnStatus(World& w) override {
    w.net.InternetMyTurn = MyTurn;
    Calls.push_back("turn");
  }
  void SendInternetLineup(World&) override { Calls.push_back("lineup"); }
  void SendScoreboard(World&) override { Calls.push_back("scoreboard"); }
  void SendMessage(World&, const std::string& kind, const std::string& payload) override {
    Calls.push_back("[" + kind + "]" + payload);
  }
};

std::string Joined(const std::vector<std::string>& calls) {
  std::string out;
  for (const std::string& c : calls) out += (out.empty() ? "" : ",") + c;
  return out;
}

// This machine's part in an internet game ("N", "N", 0, 0: no internet game).
struct NetRoles {
  const char* Hosting;
  const char* Client;
  int HostSide, ClientSide;
};

void TakeRoles(World& w, const NetRoles& r) {
  w.net.InternetHosting = r.Hosting;
  w.net.InternetClientConnected = r.Client;
  w.net.InternetHostSide = r.HostSide;
  w.net.InternetClientSide = r.ClientSide;
}

TEST_F(WindowClicks, InternetGameSteps) {
  World& w = W();
  GameForm& f = *form_;
  SentToOpponent peer;
  w.services.Peer = &peer;
  struct Case {
    const char* Name;
    NetRoles Roles;
    int MyTurn;
    const char* Situation;
    bool Offence;
    int Box;
    const char* Calls;
    int Opened;
    const char* SituationAfter;
    bool Covered;  // the cover panel over the field afterwards
  };
  // On a kick return the play box runs again (its own turn status, the host's scoreboard).
  const Case cases[] = {
      {"OneMachine", {"N", "N", 0, 0}, 1, "OFFENSE", true, 3, "", 1, "OFFENSE", false},
      {"NotMyTurn", {"Y", "N", 1, 2}, 0, "OFFENSE", true, 3, "turn", 0, "OFFENSE", false},
      {"HostOffence", {"Y", "N", 1, 2}, 1, "OFFENSE", true, 3, "turn,lineup,scoreboard", 1, "OFFENSE", false},
      {"ClientDefence", {"N", "Y", 1, 2}, 1, "DEFENSE", false, 4, "turn,lineup", 1, "DEFENSE", false},
      {"ClientPuntReturn", {"N", "Y", 1, 2}, 1, "PUNTRETURN", false, 1, "turn,lineup,[RESET-OFFENSE       ]", 1,
       "OFFENSE", true},
      {"HostPuntReturn", {"Y", "N", 2, 1}, 1, "PUNTRETURN", false, 1, "turn,lineup,[RESET-OFFENSE       ]", 1,
       "OFFENSE", true},
      {"HostKickReturn", {"Y", "N", 1, 2}, 1, "KICKRETURN", false, 10, "turn,lineup,turn,scoreboard", 1, "KICKOFF", false},
      {"ClientKickReturn", {"N", "Y", 2, 1}, 1, "KICKRETURN", false, 10, "turn,lineup,[RESET-KICKOFF       ],turn", 1, "KICKOFF",
       false},
      {"OneMachinePuntReturn", {"N", "N", 0, 0}, 1, "PUNTRETURN", false, 1, "", 1, "PUNTRETURN", false},
  };
  for (const Case& c : cases) {
    Opened.clear();
    peer.Calls.clear();
    peer.MyTurn = c.MyTurn;
    f.HidePicture.Visible = false;
    TakeRoles(w, c.Roles);
    w.net.InternetMyTurn = 1;
    w.game.GameSituation = c.Situation;
    if (c.Offence) {
      f.OlabText_MouseDown(c.Box, 1);
    } else {
      f.DlabText_MouseDown(c.Box, 1);
    }
    EXPECT_EQ(Joined(peer.Calls), c.Calls) << c.Name;
    EXPECT_EQ(static_cast<int>(Opened.size()), c.Opened) << c.Name;
    EXPECT_EQ(w.game.GameSituation, c.SituationAfter) << c.Name;
    EXPECT_EQ(f.HidePicture.Visible, c.Covered) << c.Name;
  }
  // The information tab's own refresh sends no scoreboard; any other refresh of the host does.
  w.net.InternetHosting = "Y";
  peer.Calls.clear();
  f.InfoTab_Click(2);
  EXPECT_EQ(Joined(peer.Calls), "");
  EXPECT_EQ(f.LocalRefreshOnly, 0);
  f.RefreshGameScreen();
  EXPECT_EQ(Joined(peer.Calls), "scoreboard");
  // No zooming ahead over the internet; a one-machine game keeps its zoom menu.
  const auto zoomAvailable = [&f] {
    int n = 0;
    for (const MenuItem& item : f.FindMenuItem("ZoomMainMenu")->Items) n += item.Available ? 1 : 0;
    return n;
  };
  EXPECT_EQ(zoomAvailable(), 0);
  w.net.InternetHosting = "N";
  f.RefreshGameScreen();
  EXPECT_EQ(zoomAvailable(), 13);
  w.net.InternetHosting = "Y";
  // The box-score panel waits for this machine's turn.
  peer.Calls.clear();
  peer.MyTurn = 0;
  w.net.InternetMyTurn = 0;
  f.ScoreboardLabel_MouseMove(3);
  EXPECT_FALSE(f.MouseOverBoxPicture.Visible);
  EXPECT_EQ(Joined(peer.Calls), "");
  w.net.InternetHosting = "N";
  w.net.InternetHostSide = 0;
  w.net.InternetClientSide = 0;
  w.services.Peer = &w.services.HeadlessPeer;
}

// Over the internet both machines open the box of the phase; only the machine whose turn it is
// shows the special-teams buttons, and the machine coaching the offence never shows the
// defence's panel.
TEST_F(WindowClicks, InternetBoxesShowOnTheActingMachineOnly) {
  World& w = W();
  GameForm& f = *form_;
  SentToOpponent peer;
  w.services.Peer = &peer;
  struct Case {
    const char* Name;
    NetRoles Roles;
    int MyTurn;  // the turn status's answer
    const char* Situation;
    bool SpecialShown, DefenceShown;
    bool Covered = false;  // the audible is the other machine's: this one waits under the cover
  };
  // The fixture's offence is side 1.
  const Case cases[] = {
      {"HostWatchesThePuntReturn", {"Y", "N", 1, 2}, 0, "PUNTRETURN", false, false},
      {"ClientCallsThePuntReturn", {"N", "Y", 1, 2}, 1, "PUNTRETURN", true, false},
      {"OneMachinePuntReturn", {"N", "N", 0, 0}, 1, "PUNTRETURN", true, false},
      {"HostKicksOff", {"Y", "N", 2, 1}, 1, "KICKOFF", true, false},
      {"HostOffenceUnderTheDefence", {"Y", "N", 1, 2}, 0, "DEFENSE", false, false},
      {"ClientOffenceUnderTheDefence", {"N", "Y", 2, 1}, 0, "DEFENSE", false, false},
      {"ClientDefence", {"N", "Y", 1, 2}, 1, "DEFENSE", false, true},
      {"HostDefence", {"Y", "N", 2, 1}, 1, "DEFENSE", false, true},
      {"OneMachineDefence", {"N", "N", 0, 0}, 1, "DEFENSE", false, true},
      {"HostDefenceAtTheAudible", {"Y", "N", 2, 1}, 0, "OFFENSE-AUDIBLE", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    peer.MyTurn = c.MyTurn;
    TakeRoles(w, c.Roles);
    w.game.GameSituation = c.Situation;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    f.HidePicture.Visible = false;
    f.HideLabel.Caption.clear();
    f.SetFbPlayCallingBox();
    EXPECT_EQ(f.SpecialTeamsFrame.Visible, c.SpecialShown);
    EXPECT_EQ(f.DefenseFrame.Visible, c.DefenceShown);
    EXPECT_EQ(f.HidePicture.Visible, c.Covered);
    EXPECT_EQ(f.HideLabel.Caption, c.Covered ? " Your opponent is calling a play.. " : "");
    EXPECT_FALSE(f.Audible.Visible);
  }
  TakeRoles(w, {"N", "N", 0, 0});
  w.services.Peer = &w.services.HeadlessPeer;
}

}  // namespace
}  // namespace tf
