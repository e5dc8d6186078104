// The quick-substitution window: who is listed for a slot and in which order (fit first, then
// the slot's statistic), the rows' columns for each kind of slot, the header's texts and
// widths, the double click's questions and the lineup changes it makes (permanent or not, and
// across the formations with "Global Substitutions"), the remembered stat line and the global
// setting's first default; the poor play choice warning's answers and its switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnapFixture.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/PoorChoiceWindow.h"
#include "game/gamescreen/window/QuickSubForm.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf {
namespace {

// QuickSubAnswers the questions from a script (Yes 6, No 7) and records every box as "title: text";
// a box with only an OK button needs no script entry.
class QuickSubAnswers final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) override {
    Boxes.push_back(title + ": " + text);
    if (buttons == MsgButtons::Ok) return MsgOk;
    if (script.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return MsgNo;
    }
    const int answer = script.front();
    script.erase(script.begin());
    return answer;
  }
  std::vector<int> script;
  std::vector<std::string> Boxes;
};

// Side 1 of the fixture snap with its roster emptied but for the players a case sets up
// (roster slots 20 and up), none of them tired, hurt or outside his game window; the window
// loaded on the side's slot 3 (a receiver of formation 3) with the player of roster slot 20
// in it. No draw may be made: the random source has an empty script.
class QuickSubWindow : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.services.Prompt = &answers_;
    w.program.Random = &noDraws_;
    const char* codes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};
    for (int i = 1; i <= 5; ++i) w.program.RouteRangeCodes[i] = codes[i - 1];
    Side& s = S(1);
    team_ = s.SideTeamNumber;
    s.SideTeamHeader.Wins = 0;
    s.SideTeamHeader.Losses = 0;
    s.SideTeamHeader.Ties = 0;
    w.game.GameKind = "L";
    w.league.LeagueRules.IsPlayoffLeague = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      s.Players[p].PlayerTeam = p >= 20 && p <= 30 ? team_ : 0;
      s.Players[p].OffPosition = "";
      s.Players[p].DefPosition = "";
      s.Players[p].StPosition = "";
      s.Players[p].InjuryGames = 0;
      s.Players[p].InjuryStatus = 0;
      s.PlayerEjected[p] = 0;
      w.play.PlaysOut[1][p] = 0;
      w.play.Energy[1][p] = 90;
      s.PlayerUsage[p].FirstGame = 1;
      s.PlayerUsage[p].LastGame = 99;
      s.PlayerUsage[p].PullWhenOutOfPosition = 0;
      for (int line = 1; line <= 3; ++line) s.StatLines[line][p] = StatLine{};
      for (int f = 1; f <= 13; ++f) s.OffenseSlotByPlayer[f][p] = 0;
    }
    for (int f = 1; f <= 13; ++f) {
      for (int slot = 1; slot <= 11; ++slot) s.OffenseLineups[f][slot] = 0;
    }
    s.OffenseLineups[3][3] = 20;
    w.windows.SelectedPlayer = 20;
    QuickSubGlobalMarker(w.program.BBsetup) = 99;
    QuickSubGlobal(w.program.BBsetup) = 0;
    w.program.BBsetup.QuickSubStatLine = 0;
    form_ = std::make_unique<QuickSubForm>(w);
    form_->DraftOrderTeam = 1;
    form_->SubstitutionSlot = 3;
  }
  void TearDown() override {
    W().services.Prompt = &W().services.HeadlessPrompter;
    W().program.Random = &W().program.RandomGenerator;
  }
  // A player of the side: his name, offensive code and real-life receiving line.
  void Player(int p, const char* first, const char* last, const char* offence, int receptions, int yards) {
    Side& s = S(1);
    s.PlayerFirstName[p] = first;
    s.PlayerLastName[p] = last;
    s.Players[p].FullName = std::string(last) + "," + first;
    s.Players[p].OffPosition = offence;
    s.Players[p].StPosition = "";
    s.StatLines[1][p].Receptions = static_cast<std::uint8_t>(receptions);
    s.StatLines[1][p].ReceivingYards = static_cast<std::int16_t>(yards);
  }
  void Open() {
    QuickSubForm& f = *form_;
    if (!f.Loaded) f.Form_Load();
    f.Form_Activate();
  }
  // The listed players, top to bottom.
  std::vector<int> Listed() const {
    std::vector<int> players;
    for (long row = 1; row < form_->Grid.Rows(); ++row) players.push_back(std::stoi(form_->Grid.TextMatrix(row, 0)));
    return players;
  }
  long RowOf(int player) const {
    for (long row = 1; row < form_->Grid.Rows(); ++row) {
      if (form_->Grid.TextMatrix(row, 0) == std::to_string(player)) return row;
    }
    return -1;
  }
  QuickSubAnswers answers_;
  ScriptedRandom noDraws_;
  int team_ = 0;
  std::unique_ptr<QuickSubForm> form_;
};

// Who may return a kickoff: a real-life returner or a player listed as one fits; a player in
// no way fitting is left out, and the hurt, ejected, resting, inactive and (in a league game)
// those outside their game window are never listed.
TEST_F(QuickSubWindow, KickReturnersListed) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "KICKRETURN";
  form_->ReturnerSlot = 1;
  struct Setup {
    int Player;
    int Returns;
    const char* Special;
  };
  for (const Setup& p : {Setup{20, 20, ""}, Setup{21, 0, "KR"}, Setup{22, 5, ""}, Setup{23, 0, "WR"},
                         Setup{24, 30, ""}, Setup{25, 40, ""}, Setup{26, 50, ""}, Setup{27, 60, ""},
                         Setup{28, 70, ""}, Setup{29, 0, "RET"}}) {
    const std::string last = "Last" + std::to_string(p.Player);
    Player(p.Player, "First", last.c_str(), "WR", 0, 0);
    s.Players[p.Player].StPosition = p.Special;
    s.StatLines[1][p.Player].KickReturns = static_cast<std::uint8_t>(p.Returns);
  }
  s.Players[24].InjuryGames = 1;
  s.PlayerEjected[25] = 1;
  w.play.PlaysOut[1][26] = 2;
  s.Players[27].InjuryStatus = 99;
  s.PlayerUsage[28].FirstGame = 2;  // his team plays its first game
  struct Case {
    const char* Kind;
    std::vector<int> Listed;
  };
  for (const Case& c : {Case{"L", {20, 22, 21, 29}}, Case{"E", {28, 20, 22, 21, 29}}}) {
    w.game.GameKind = c.Kind;
    Open();
    EXPECT_EQ(Listed(), c.Listed) << c.Kind;
  }
  // The returner's row: the fits' key, the mark of the player now returning, the returns.
  s.StatLines[1][20].KickReturnYardage = 500;
  s.StatLines[1][20].KickReturnLong = 60;
  s.StatLines[1][20].KickReturnTouchdowns = 1;
  s.StatLines[1][20].Fumbles = 2;
  s.StatLines[3][20].KickReturns = 3;
  s.StatLines[3][20].KickReturnYardage = 75;
  w.play.Energy[1][20] = 87.5;
  Open();
  const GridControl& g = form_->Grid;
  const long row = RowOf(20);
  ASSERT_GT(row, 0);
  const std::vector<std::string> expected = {"20", "100020", "Lineup", " 88", "Last20,First", "",
                                             "20", "500", "25.0", "60", "1", "10.0"};
  for (int col = 0; col < static_cast<int>(expected.size()); ++col) {
    EXPECT_EQ(RTrim(g.TextMatrix(row, col)), RTrim(expected[static_cast<std::size_t>(col)])) << "column " << col;
  }
  EXPECT_EQ(g.TextMatrix(row, 29), "  3/75 ");
  // A returner without a touch: "0.0" for his fumbles; a listed player not in the slot: four
  // blanks for his mark.
  EXPECT_EQ(g.TextMatrix(RowOf(21), 11), "0.0");
  EXPECT_EQ(g.TextMatrix(RowOf(21), 2), "    ");
  EXPECT_EQ(form_->Caption, "Quick sub for Last20");
  EXPECT_EQ(noDraws_.Drawn(), 0);
}

// The header texts and the widths of the columns by the slot's kind, for a header 16620 twips
// wide: 0.02 of it is 332, 0.025 416, 0.03 499, 0.035 582, 0.04 665, an empty header 33.
TEST_F(QuickSubWindow, HeaderByKind) {
  World& w = W();
  struct Case {
    const char* Situation;
    int Slot;
    int Column;
    const char* Text;
    double Width;
  };
  const Case cases[] = {
      {"KICKRETURN", 3, 6, "  KR", 416},   {"KICKRETURN", 3, 7, "Yards", 582}, {"KICKRETURN", 3, 9, "Lg", 332},
      {"KICKRETURN", 3, 11, "  F%", 499},  {"KICKRETURN", 3, 12, "", 33},      {"PUNTRETURN", 1, 7, "  FC", 416},
      {"DEFENSE", 3, 6, "", 33},           {"DEFENSE", 3, 11, "  Pen", 1163},  {"DEFENSE", 3, 12, "  Tkl", 499},
      {"OFFENSE", 7, 7, "   Blk", 665},   {"OFFENSE", 7, 10, "  Pen", 1163},  {"OFFENSE", 6, 8, "   C%", 582},
      {"OFFENSE", 6, 26, "Aud", 416},      {"OFFENSE", 6, 19, "   Rate", 665}, {"OFFENSE", 3, 24, " Catch", 665},
      {"OFFENSE", 1, 22, "  Key", 499},    {"OFFENSE", 3, 23, " Work", 582},   {"OFFENSE", 3, 28, "", 33},
      {"KICKOFF", 3, 6, "", 0},
  };
  for (const Case& c : cases) {
    w.game.GameSituation = c.Situation;
    form_->SubstitutionSlot = c.Slot;
    Open();
    const std::string name = std::string(c.Situation) + " slot " + std::to_string(c.Slot) + " column " +
                             std::to_string(c.Column);
    EXPECT_EQ(form_->HeaderGrid.TextMatrix(0, c.Column), c.Text) << name;
    EXPECT_EQ(form_->HeaderGrid.ColWidths[static_cast<std::size_t>(c.Column)], c.Width) << name;
    EXPECT_EQ(form_->Grid.ColWidths[static_cast<std::size_t>(c.Column)], c.Width) << name;
  }
  EXPECT_EQ(form_->HeaderGrid.TextMatrix(0, 29), "  Today");
  EXPECT_EQ(form_->HeaderGrid.ColWidths[4], 1994);
  EXPECT_EQ(form_->HeaderGrid.ColWidths[29], 16620);
}

// A receiver's slot: the players who fit before those out of position, each by his catches
// (plus a thousandth of his yards); a player standing in another slot of the lineup is never
// listed, and the out-of-position marks tell who is pulled when out of position.
TEST_F(QuickSubWindow, ReceiverSlotOrderAndMarks) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "OFFENSE";
  Player(20, "Al", "Reed", "WR", 50, 600);
  Player(21, "Bo", "Sims", "WR", 90, 1400);
  Player(22, "Cy", "Ward", "WR", 10, 100);
  Player(23, "Di", "Lowe", "QB", 2, 30);
  Player(24, "Ed", "Hart", "QB", 1, 5);
  Player(25, "Fu", "Moss", "WR", 0, 0);
  s.OffenseLineups[3][4] = 21;  // standing in slot 4
  s.PlayerUsage[23].PullWhenOutOfPosition = 1;
  Open();
  EXPECT_EQ(Listed(), (std::vector<int>{20, 22, 25, 23, 24}));
  struct Case {
    int Player;
    const char* Key;
    const char* Mark;
  };
  for (const Case& c : {Case{20, "100050.6", "Lineup"}, Case{22, "100010.1", "    "}, Case{25, "100000", "    "},
                        Case{23, "2.03", "    *# "}, Case{24, "1.005", "    * "}}) {
    const long row = RowOf(c.Player);
    ASSERT_GT(row, 0) << c.Player;
    EXPECT_EQ(form_->Grid.TextMatrix(row, 1), c.Key) << c.Player;
    EXPECT_EQ(form_->Grid.TextMatrix(row, 2), c.Mark) << c.Player;
  }
  // The lineup's own player out of position: the asterisk, "Lineup" and a blank.
  s.Players[20].OffPosition = "QB";
  Open();
  EXPECT_EQ(form_->Grid.TextMatrix(RowOf(20), 2), "*Lineup ");
  EXPECT_EQ(noDraws_.Drawn(), 0);
}

// The statistics of a back or receiver, a quarterback and a defender, from the line chosen
// ("Real" the real-life season, "Game" this game), with this game's summary at the end.
TEST_F(QuickSubWindow, RowColumnsByKind) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "OFFENSE";
  // The receiver now in slot 3.
  Player(20, "Al", "Reed", "WR", 50, 600);
  StatLine& real = s.StatLines[1][20];
  real.ReceivingLong = 45;
  real.ReceivingTouchdowns = 4;
  real.Fumbles = 1;
  real.Sacks = 0;
  s.Players[20].RushingStyle = "I";
  s.PlayerRatings[20].ShortYardage = 5;
  s.PlayerRatings[20].Breakaway = 7;
  s.KeyedCorrectly[20] = 3.2;
  s.WorkhorseBonus[20] = 0;
  s.PlayerExtras[20].Receiving = 11;
  s.PlayerExtras[20].RunBlock = 4;
  s.PlayerExtras[20].PassBlock = 6;
  s.ReceiverDepthClass[20] = 3;
  s.DoubleCoveredPct[20] = 12;
  s.StatLines[3][20].Receptions = 3;
  s.StatLines[3][20].ReceivingYards = 45;
  s.StatLines[3][20].Fumbles = 1;
  Open();
  struct Cell {
    int Column;
    const char* Text;
  };
  long row = RowOf(20);
  for (const Cell& c : {Cell{6, ""}, Cell{12, "50"}, Cell{13, "600"}, Cell{14, "12.0"}, Cell{15, "45"}, Cell{16, "4"},
                        Cell{17, "2.0"}, Cell{19, "    I"}, Cell{20, "5"}, Cell{21, "7"}, Cell{22, "3.2"}, Cell{23, ""},
                        Cell{24, "   10+"}, Cell{25, " SML"}, Cell{26, "12"}, Cell{27, "4/6"},
                        Cell{29, "  Rec 3/45   F 1"}}) {
    EXPECT_EQ(form_->Grid.TextMatrix(row, c.Column), c.Text) << "receiver column " << c.Column;
  }
  // "Game": this game's line in the statistics columns.
  form_->QuickSubZlist_Click(2);
  row = RowOf(20);
  EXPECT_EQ(form_->Grid.TextMatrix(row, 12), "3");
  EXPECT_EQ(form_->Grid.TextMatrix(row, 14), "15.0");
  EXPECT_EQ(form_->Grid.TextMatrix(row, 29), "  Rec 3/45   F 1");
  form_->QuickSubZlist_Click(0);

  // The quarterback's slot.
  form_->SubstitutionSlot = 6;
  s.OffenseLineups[3][3] = 0;
  s.OffenseLineups[3][6] = 20;
  StatLine& q = s.StatLines[1][20];
  q = StatLine{};
  q.PassAttempts = 200;
  q.Completions = 120;
  q.PassingYards = 1500;
  q.PassingTouchdowns = 10;
  q.InterceptionsThrown = 5;
  q.TimesSacked = 20;
  q.PassLong = 70;
  q.RushAttempts = 30;
  q.RushYards = 90;
  q.Fumbles = 3;
  s.Players[20].OffPosition = "QB";
  s.PlayerRatings[20].Audible = 8;
  s.PlayerRatings[20].Pressure = 6;
  s.StatLines[3][20] = StatLine{};
  s.StatLines[3][20].PassAttempts = 10;
  s.StatLines[3][20].Completions = 6;
  s.StatLines[3][20].PassingYards = 80;
  s.StatLines[3][20].PassingTouchdowns = 1;
  Open();
  row = RowOf(20);
  for (const Cell& c : {Cell{1, "100200"}, Cell{6, "200"}, Cell{7, "120"}, Cell{8, "60.0"}, Cell{9, "1500"},
                        Cell{10, "7.5"}, Cell{11, "12.5"}, Cell{12, "70"}, Cell{13, "10"}, Cell{14, "5.0"},
                        Cell{15, "5"}, Cell{16, "2.5"}, Cell{17, "20"}, Cell{18, "10.0"}, Cell{19, "89.6"},
                        Cell{21, "30"}, Cell{22, "90"}, Cell{23, "3.0"}, Cell{24, "10.0"}, Cell{26, "8"},
                        Cell{27, "6"}, Cell{29, "  10/6  80 Yds  1 Td"}}) {
    EXPECT_EQ(form_->Grid.TextMatrix(row, c.Column), c.Text) << "quarterback column " << c.Column;
  }
  EXPECT_EQ(noDraws_.Drawn(), 0);
}

// The double click: a tired or resting player and a player out of position are asked about
// (No changes nothing), a player pulled when out of position is noted, and the change is
// permanent without a question when the slot's regular starter is replaced.
TEST_F(QuickSubWindow, DoubleClickQuestions) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "OFFENSE";
  Player(20, "Al", "Reed", "WR", 50, 600);
  Player(22, "Cy", "Ward", "WR", 10, 100);
  Player(23, "Di", "Lowe", "QB", 2, 30);
  s.PlayerUsage[23].PullWhenOutOfPosition = 1;
  struct Case {
    const char* Name;
    int Player;
    double Energy;
    int PlaysOut;
    std::vector<int> Script;
    std::vector<std::string> Boxes;
    int InSlot;  // the slot's player afterwards
  };
  const std::string tired = "Play Cy Ward at reduced effectiveness?";
  const std::string outOf = "Play Di Lowe out of position?";
  const std::string pulled = "Di Lowe is set to be removed in some game situations.";
  const Case cases[] = {
      {"FreshFits", 22, 90, 0, {}, {}, 22},
      {"AtTheBoundaryNoQuestion", 22, 79.5, 0, {}, {}, 22},
      {"TiredAskedNo", 22, 79.4, 0, {MsgNo}, {tired + ": " + tired}, 20},
      {"TiredAskedYes", 22, 79.4, 0, {MsgYes}, {tired + ": " + tired}, 22},
      {"RestingAsked", 22, 95, 1, {MsgNo}, {tired + ": " + tired}, 20},
      {"OutOfPositionNo", 23, 90, 0, {MsgNo}, {outOf + ": " + outOf}, 20},
      {"OutOfPositionYesPulled", 23, 90, 0, {MsgYes}, {outOf + ": " + outOf, pulled + ": " + pulled}, 23},
  };
  for (const Case& c : cases) {
    s.OffenseLineups[3][3] = 20;
    w.windows.SelectedPlayer = 20;
    w.play.Energy[1][c.Player] = c.Energy;
    Open();
    // A player told to sit out is not listed: he is told so after the list was filled.
    w.play.PlaysOut[1][c.Player] = c.PlaysOut;
    answers_.Boxes.clear();
    answers_.script = c.Script;
    form_->Grid_DblClick(RowOf(c.Player));
    EXPECT_EQ(answers_.Boxes, c.Boxes) << c.Name;
    EXPECT_EQ(s.OffenseLineups[3][3], c.InSlot) << c.Name;
    EXPECT_TRUE(answers_.script.empty()) << c.Name;
    w.play.PlaysOut[1][c.Player] = 0;
    if (c.InSlot != 20) {
      EXPECT_EQ(w.windows.SelectedPlayer, c.Player) << c.Name;
      EXPECT_EQ(form_->Grid.TextMatrix(RowOf(c.Player), 2).find("Lineup") != std::string::npos, true) << c.Name;
    }
  }
  // Row 0 holds no player: nothing happens.
  s.OffenseLineups[3][3] = 20;
  form_->Grid_DblClick(0);
  EXPECT_EQ(s.OffenseLineups[3][3], 20);
}

// The slot's regular starter (the last player whose stored slot it is and who has played
// today): replacing him is permanent at once; replacing a substitute while he has played asks
// "Make This Change Permanent?". A permanent change moves the stored slot to the new player.
TEST_F(QuickSubWindow, PermanentChange) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "OFFENSE";
  Player(20, "Al", "Reed", "WR", 50, 600);
  Player(22, "Cy", "Ward", "WR", 10, 100);
  Player(24, "Ed", "Hart", "WR", 5, 50);
  const std::string question =
      "Make This Change Permanent?: Also replace the orignal starter (Al Reed) in this lineup for the remainder of "
      "the game?";
  struct Case {
    const char* Name;
    int Now;          // in the slot before
    int StarterGames;  // the regular starter's games today
    int New;
    std::vector<int> Script;
    std::vector<std::string> Boxes;
    int NowSlot, NewSlot, StarterSlot;  // stored slots afterwards
  };
  const Case cases[] = {
      {"StarterReplacedNoQuestion", 20, 1, 22, {}, {}, 0, 3, 0},
      {"SubstituteAskedNo", 22, 1, 24, {MsgNo}, {question}, 0, 0, 3},
      {"SubstituteAskedYes", 22, 1, 24, {MsgYes}, {question}, 0, 3, 3},
      {"StarterNotPlayedNoQuestion", 22, 0, 24, {}, {}, 0, 3, 3},
  };
  for (const Case& c : cases) {
    for (int p = 20; p <= 24; ++p) s.OffenseSlotByPlayer[3][p] = 0;
    s.OffenseSlotByPlayer[3][20] = 3;
    s.StatLines[3][20].Games = static_cast<std::uint8_t>(c.StarterGames);
    s.OffenseLineups[3][3] = c.Now;
    w.windows.SelectedPlayer = c.Now;
    Open();
    answers_.Boxes.clear();
    answers_.script = c.Script;
    form_->Grid_DblClick(RowOf(c.New));
    EXPECT_EQ(answers_.Boxes, c.Boxes) << c.Name;
    EXPECT_EQ(s.OffenseLineups[3][3], c.New) << c.Name;
    EXPECT_EQ(w.scratch.MsgAnswer, c.Script.empty() ? MsgYes : c.Script.front()) << c.Name;
    EXPECT_EQ(s.OffenseSlotByPlayer[3][c.New], c.NewSlot) << c.Name;
    EXPECT_EQ(s.OffenseSlotByPlayer[3][20], c.Now == 20 ? c.NowSlot : c.StarterSlot) << c.Name;
    EXPECT_EQ(form_->SkipActivateRefresh, 0) << c.Name;
  }
}

// "Global Substitutions": the new player also enters slot 3 of every offensive formation whose
// slot 3 is a receiver's, except one he already stands in; unchecked, only the formation shown.
TEST_F(QuickSubWindow, GlobalSubstitutions) {
  World& w = W();
  Side& s = S(1);
  w.game.GameSituation = "OFFENSE";
  Player(20, "Al", "Reed", "WR", 50, 600);
  Player(22, "Cy", "Ward", "WR", 10, 100);
  for (const bool global : {true, false}) {
    for (int f = 1; f <= 13; ++f) {
      for (int slot = 1; slot <= 11; ++slot) s.OffenseLineups[f][slot] = 0;
      s.OffenseLineups[f][3] = 20;
      s.OffenseSlotByPlayer[f][20] = 3;
      s.OffenseSlotByPlayer[f][22] = 0;
    }
    s.OffenseLineups[5][1] = 22;  // he stands in formation 5 already
    s.StatLines[3][20].Games = 1;
    w.windows.SelectedPlayer = 20;
    Open();
    form_->GlobalCheckValue = global;
    form_->Grid_DblClick(RowOf(22));
    std::vector<int> entered;
    std::vector<int> stored;
    for (int f = 1; f <= 13; ++f) {
      if (s.OffenseLineups[f][3] == 22) entered.push_back(f);
      if (s.OffenseSlotByPlayer[f][22] == 3 && s.OffenseSlotByPlayer[f][20] == 0) stored.push_back(f);
    }
    const std::vector<int> expected =
        global ? std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 13} : std::vector<int>{3};
    EXPECT_EQ(entered, expected) << "global " << global;
    EXPECT_EQ(stored, expected) << "global " << global;
  }
}

// On the defence the global pass runs over formations 3 to 16: the flex formations 1 and 2
// are left alone, as is a formation the new man already stands in.
TEST_F(QuickSubWindow, GlobalSubstitutionsOnDefence) {
  World& w = W();
  Side& s = S(1);
  w.play.OffenseSide = 2;
  w.play.DefenseSide = 1;
  w.game.GameSituation = "DEFENSE";
  const int k = 9;
  for (int p : {20, 22}) {
    Player(p, p == 20 ? "Al" : "Cy", p == 20 ? "Reed" : "Ward", "", 0, 0);
    s.Players[p].DefPosition = "CB";
    s.PlayerExtras[p].TotalDefense = 6;
    s.PlayerExtras[p].PassDefense = 6;
    s.PlayerExtras[p].RunDefense = 6;
  }
  for (int f = 1; f <= 16; ++f) {
    for (int slot = 1; slot <= 11; ++slot) s.DefenseLineups[f][slot] = 0;
    s.DefenseLineups[f][k] = 20;
    s.DefenseSlotByPlayer[f][20] = k;
    s.DefenseSlotByPlayer[f][22] = 0;
  }
  s.DefenseLineups[5][1] = 22;  // he stands in formation 5 already
  s.StatLines[3][20].Games = 1;
  w.windows.SelectedPlayer = 20;
  form_->SubstitutionSlot = k;
  Open();
  form_->GlobalCheckValue = true;
  ASSERT_GT(RowOf(22), 0);
  form_->Grid_DblClick(RowOf(22));
  const auto& positions = w.program.Formations.DefenseSlotPositions;
  std::vector<int> entered;
  std::vector<int> expected;
  for (int f = 1; f <= 16; ++f) {
    if (s.DefenseLineups[f][k] == 22) entered.push_back(f);
    if (f == 3 || (f >= 3 && f != 5 && positions[f][k] == positions[3][k])) expected.push_back(f);
  }
  EXPECT_EQ(entered, expected);
  EXPECT_EQ(s.DefenseLineups[1][k], 20);
  EXPECT_EQ(s.DefenseLineups[2][k], 20);
  EXPECT_GT(expected.size(), 2u);  // the case reaches formations past the shown one
}

// The stat-line choice is kept in the setup record and opens the next window; a stored value
// above 2 opens "Real". The global box is checked at the first activation of a setup record
// without its marker; afterwards it keeps the user's choice, which "&Ok" stores.
TEST_F(QuickSubWindow, RememberedSettings) {
  World& w = W();
  SetupRecord& setup = w.program.BBsetup;
  w.game.GameSituation = "OFFENSE";
  Player(20, "Al", "Reed", "WR", 50, 600);
  struct Case {
    int Stored;
    int Index;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 0}}) {
    setup.QuickSubStatLine = static_cast<std::uint8_t>(c.Stored);
    QuickSubForm form(w);
    form.DraftOrderTeam = 1;
    form.SubstitutionSlot = 3;
    form.Form_Load();
    EXPECT_EQ(form.QuickSubZlist.ListIndex, c.Index) << c.Stored;
    EXPECT_EQ(int{setup.QuickSubStatLine}, c.Index) << c.Stored;
  }
  struct Marker {
    int Marker994, Global;
    bool Checked;
    int StoredMarker;
  };
  for (const Marker& m : {Marker{0, 0, true, 99}, Marker{99, 0, false, 99}, Marker{99, 1, true, 99}}) {
    QuickSubGlobalMarker(setup) = m.Marker994;
    QuickSubGlobal(setup) = m.Global;
    Open();
    EXPECT_EQ(form_->GlobalCheckValue, m.Checked) << m.Marker994;
    EXPECT_EQ(int{QuickSubGlobalMarker(setup)}, m.StoredMarker) << m.Marker994;
    EXPECT_EQ(w.screen.QuickSubMade, 1);
  }
  form_->GlobalCheckValue = false;
  w.screen.QuickSubWindowOpen = 1;
  form_->Command1_Click();
  EXPECT_EQ(int{QuickSubGlobal(setup)}, 0);
  EXPECT_FALSE(form_->Visible);
  EXPECT_EQ(w.screen.QuickSubWindowOpen, 0);
  // While the permanent question may be asked, an activation does not refill the list.
  form_->SkipActivateRefresh = 1;
  w.screen.QuickSubMade = 0;
  Open();
  EXPECT_EQ(w.screen.QuickSubMade, 0);
  form_->SkipActivateRefresh = 0;
}

// The poor play choice warning: the question, the two answers, and the switch that silences
// the warning for the offence at once; clearing the box again does not turn it back on.
TEST_F(QuickSubWindow, PoorPlayChoiceWarning) {
  World& w = W();
  struct Case {
    const char* Name;
    int Button;  // 1 yes, 2 no, 0 the close box
    bool Check;
    bool Uncheck;
    int Answer;
    int Side1, Side2;
  };
  const Case cases[] = {
      {"Yes", 1, false, false, MsgYes, 1, 1},
      {"No", 2, false, false, MsgNo, 1, 1},
      {"Closed", 0, false, false, MsgYes, 1, 1},
      {"DontAskAgain", 1, true, false, MsgYes, 0, 1},
      {"ClearedAgain", 2, true, true, MsgNo, 0, 1},
  };
  for (const Case& c : cases) {
    w.game.PoorCallWarningOn[1] = 1;
    w.game.PoorCallWarningOn[2] = 1;
    w.play.OffenseSide = 1;
    w.play.OffensivePlayCall = "RUNLEFT";
    w.screen.PlayBoxOpen = 1;
    PoorPlayChoiceForm answer;
    PoorChoiceWindow window(w, answer);
    window.Form_Load();
    window.Form_Activate();
    EXPECT_EQ(window.Label1.Caption, "Are you sure about this play call? RUNLEFT") << c.Name;
    EXPECT_EQ(w.screen.PlayBoxOpen, 0) << c.Name;
    if (c.Check) window.DontAskAgainCheck_Click(true);
    if (c.Uncheck) window.DontAskAgainCheck_Click(false);
    if (c.Button == 1) window.Command1_Click();
    if (c.Button == 2) window.Command2_Click();
    EXPECT_EQ(answer.Answer, c.Answer) << c.Name;
    EXPECT_EQ(w.game.PoorCallWarningOn[1], c.Side1) << c.Name;
    EXPECT_EQ(w.game.PoorCallWarningOn[2], c.Side2) << c.Name;
    if (c.Button != 0) {
      EXPECT_FALSE(window.Visible) << c.Name;
    }
  }
}

}  // namespace
}  // namespace tf
