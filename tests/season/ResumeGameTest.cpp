// Resuming a saved game from fixture situation files: the game restored and handed to the
// game window, and the files refused as corrupt or completed.

#include "season/ResumeGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/SavedSituation.h"
#include "game/gamescreen/films/SavedGames.h"
#include "support/Numbers.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class WindowsShown final : public HeadlessGameView {
 public:
  void ShowWindow(World&, EngineWindow window) override { Shown.push_back(window); }
  std::vector<EngineWindow> Shown;
};

constexpr const char* kSaved = "Week 1 Metro at Harbor Current.HAL";

class Resume : public ::testing::Test {
 protected:
  Resume() : saved_(league_), resumed_(league_) {}
  // The situation of the fixture saved in play, with `plays` film records.
  void Save(int plays = 3, const std::string& situation = "DEFENSE") {
    World& w = saved_.World();
    test::SetSavedSituation(w, plays);
    w.game.GameSituation = situation;
    const int team = w.sides[1].SideTeamNumber;
    w.league.TeamMisc[team].TeamRunCalls[2] = 10;  // season
    w.league.TeamMisc[team].TeamRunCalls[3] = 4;   // this game so far
    w.sides[1].OffensiveSnapCount = 23;            // the side's play counter, kept in its team record
    test::WriteSavedSituation(w, kSaved);
  }
  std::string LeagueFile(const std::string& name) { return R().program.LeagueFolder + name; }
  void Truncate(const std::string& name, std::uintmax_t bytes) { fs::resize_file(LeagueFile(name), bytes); }
  ResumeOutcome Run(const std::string& chosen = kSaved) {
    R().services.View = &view_;
    R().services.Prompt = &R().services.HeadlessPrompter;
    return ResumeSavedGame(R(), [&] { R().completion.BoxFileName = chosen; });
  }
  World& R() { return resumed_.World(); }
  const std::vector<ScriptedPrompter::Seen>& Shown() { return R().services.HeadlessPrompter.Shown(); }

  test::LeagueFixture league_;
  test::HeadlessGame saved_;
  test::HeadlessGame resumed_;
  WindowsShown view_;
};

TEST_F(Resume, SavedGameGoesOnInTheGameWindow) {
  Save();
  ASSERT_EQ(Run(), ResumeOutcome::Resumed);
  World& r = R();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameScreen}));
  EXPECT_EQ(r.game.GameInProgress, "Y");
  EXPECT_EQ(r.game.GameStarted, "Y");
  EXPECT_EQ(r.game.ResumedGame, "Y");  // the game window's activation takes it up
  EXPECT_EQ(r.game.GameSituation, "OFFENSE");
  EXPECT_EQ(r.play.Quarter, test::kSavedQuarter);
  EXPECT_EQ(r.game.QuarterSecondsLeft, test::kSavedSecondsLeft);
  EXPECT_EQ(r.game.Score[1], 7);
  EXPECT_EQ(r.game.Score[2], 3);
  EXPECT_EQ(r.game.FilmRecordCount, 3);
  EXPECT_EQ(r.windows.NewsNeedsRefresh, "Y");
  const TeamMiscRecord& misc = r.league.TeamMisc[r.sides[1].SideTeamNumber];
  EXPECT_EQ(misc.TeamRunCalls[2].Get(), 14);
  EXPECT_EQ(misc.TeamRunCalls[3].Get(), 4);
  EXPECT_EQ(r.sides[1].OffensiveSnapCount, 23);
}

// The game so far counts in the replayed season's splits: every player's blocking and penalty
// figures, and the passing, receiving and rushing splits of the ball carriers' positions only.
TEST_F(Resume, GameSoFarCountsInTheSeasonSplits) {
  World& r = R();
  int qb = 0, lineman = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const std::string position = Trim(r.sides[1].Players[slot].OffPosition.Get());
    if (qb == 0 && position == "QB") qb = slot;
    if (lineman == 0 && (position == "T" || position == "G" || position == "C")) lineman = slot;
  }
  ASSERT_NE(qb, 0);
  ASSERT_NE(lineman, 0);
  const PassingSplitsRecord qbBefore = r.sides[1].PassingSplits[2][qb];
  const PassingSplitsRecord linemanBefore = r.sides[1].PassingSplits[2][lineman];
  World& w = saved_.World();
  for (int slot : {qb, lineman}) {
    PassingSplitsRecord& today = w.sides[1].PassingSplits[3][slot];
    today.SplitPassAttempts[2] = 6;
    today.SacksAllowed = 1;
    w.sides[1].StatLines[3][slot].Games = 1;  // the box keeps the splits of players who played
  }
  Save();
  ASSERT_EQ(Run(), ResumeOutcome::Resumed);
  EXPECT_EQ(r.sides[1].PassingSplits[2][qb].SplitPassAttempts[2].Get(), qbBefore.SplitPassAttempts[2] + 6);
  EXPECT_EQ(r.sides[1].PassingSplits[2][qb].SacksAllowed.Get(), qbBefore.SacksAllowed + 1);
  EXPECT_EQ(r.sides[1].PassingSplits[2][lineman].SplitPassAttempts[2].Get(), linemanBefore.SplitPassAttempts[2].Get());
  EXPECT_EQ(r.sides[1].PassingSplits[2][lineman].SacksAllowed.Get(), linemanBefore.SacksAllowed + 1);
}

TEST_F(Resume, NothingChosenResumesNothing) {
  Save();
  EXPECT_EQ(Run(""), ResumeOutcome::NotChosen);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(view_.Shown.empty());
}

// The saved game's film: a partial last record counts when it reaches 0.3 of a record.
TEST_F(Resume, FilmCountFromTheCompanionsLength) {
  struct Case {
    std::uintmax_t Bytes;
    int Plays;
  };
  const Case cases[] = {{9 * 900 + 300, 10}, {9 * 900 + 200, 9}, {0, 0}};
  for (const Case& c : cases) {
    Save(10);
    Truncate("Week 1 Metro at Harbor Current.HA2", c.Bytes);
    ASSERT_EQ(Run(), ResumeOutcome::Resumed) << c.Bytes;
    EXPECT_EQ(R().game.FilmRecordCount, c.Plays) << c.Bytes;
  }
}

// A saved game of the wrong length, whose film the log cannot hold, or that names a team the
// league cannot have (its box's visitor, a byte at 105, or its home team, a byte at 205) is
// refused with its message, and no game stays in progress.
TEST_F(Resume, CorruptFilesAreRefused) {
  constexpr long kVisitorByte = 105, kHomeByte = 205;
  struct Case {
    const char* What;
    std::uintmax_t HalBytes;   // 0: as written
    std::uintmax_t Ha2Bytes;   // 0: as written
    const char* Name;
    long TeamByte;             // 0: as written
    int Team;
  };
  const Case cases[] = {
      {"one byte short", 54999, 0, kSaved, 0, 0},
      {"film longer than the log", 0, 252 * 900, kSaved, 0, 0},
      {"no such file", 0, 0, "Week 9 Nowhere.HAL", 0, 0},
      {"no visiting team", 0, 0, kSaved, kVisitorByte, 0},
      {"a visiting team past the league's slots", 0, 0, kSaved, kVisitorByte, kMaxTeams + 1},
      {"no home team", 0, 0, kSaved, kHomeByte, 0},
      {"a home team past the league's slots", 0, 0, kSaved, kHomeByte, kMaxTeams + 1},
  };
  for (const Case& c : cases) {
    Save();
    if (c.HalBytes != 0) Truncate(kSaved, c.HalBytes);
    if (c.Ha2Bytes != 0) Truncate("Week 1 Metro at Harbor Current.HA2", c.Ha2Bytes);
    if (c.TeamByte != 0) {
      std::fstream file(LeagueFile(kSaved), std::ios::binary | std::ios::in | std::ios::out);
      file.seekp(c.TeamByte);
      file.put(static_cast<char>(c.Team));
    }
    const std::size_t before = Shown().size();
    EXPECT_EQ(Run(c.Name), ResumeOutcome::Refused) << c.What;
    ASSERT_EQ(Shown().size(), before + 1) << c.What;
    EXPECT_EQ(Shown().back().Text, std::string("The game file ") + c.Name + " is corrupt!") << c.What;
    EXPECT_EQ(Shown().back().Title, "") << c.What;
    EXPECT_NE(R().game.GameInProgress, "Y") << c.What;
    EXPECT_TRUE(view_.Shown.empty()) << c.What;
  }
}

// A saved game is finished only at the end of the fourth quarter (its clock at 0:00): that one
// is left out of the saved-game list and refused, with no game left in progress. A save at
// 0:00 of an earlier quarter (the try after a touchdown on a quarter's last play is saved
// before the period ends) or of an overtime period, or one second before the fourth quarter's
// end, is listed and taken up again.
TEST_F(Resume, OnlyTheFourthQuartersEndIsAFinishedGame) {
  struct Case {
    int Quarter;
    long SecondsLeft;
    bool Finished;
  };
  const Case cases[] = {{1, 0, false}, {2, 0, false}, {3, 0, false}, {4, 0, true}, {4, 1, false}, {5, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("quarter " + std::to_string(c.Quarter) + ", " + std::to_string(c.SecondsLeft) + " s left");
    World& w = saved_.World();
    test::SetSavedSituation(w, 3);
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.SecondsLeft;
    test::WriteSavedSituation(w, kSaved);
    R().services.HeadlessPrompter = ScriptedPrompter{};
    ResumeChoicesForm list(R());
    list.Form_Activate();
    EXPECT_EQ(list.File1.Items, c.Finished ? std::vector<std::string>{} : std::vector<std::string>{kSaved});
    view_.Shown.clear();
    if (c.Finished) {
      EXPECT_EQ(Run(), ResumeOutcome::Refused);
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_EQ(Shown()[0].Text, "This Game Has Been Completed!");
      EXPECT_EQ(Shown()[0].Title, "Invalid Selection!");
      EXPECT_EQ(R().game.GameInProgress, "N");
      EXPECT_EQ(R().game.GameStarted, "N");
      EXPECT_TRUE(view_.Shown.empty());
    } else {
      ASSERT_EQ(Run(), ResumeOutcome::Resumed);
      EXPECT_TRUE(Shown().empty());
      EXPECT_EQ(R().game.GameInProgress, "Y");
      EXPECT_EQ(R().play.Quarter, c.Quarter);
      EXPECT_EQ(R().game.QuarterSecondsLeft, c.SecondsLeft);
      EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameScreen}));
    }
  }
}

// A computer hosting an internet game calls its opponent (the call window, modal) and then
// sends the weather, before the game window goes on; the call window opens only once it is
// built, and the weather is sent regardless.
TEST_F(Resume, HostingComputerCallsItsOpponentThenSendsTheWeather) {
  struct Case {
    const char* Hosting;
    bool CallWindowBuilt;
    std::vector<std::string> Steps;
  };
  const Case cases[] = {
      {"Y", true, {"call window", "weather", "game window"}},
      {"Y", false, {"weather", "game window"}},
      {"N", true, {"game window"}},
  };
  struct StepLog final : HeadlessGameView, HeadlessPeerLink {
    void ShowWindow(World&, EngineWindow window) override {
      if (window == EngineWindow::GameScreen) Steps.push_back("game window");
    }
    void SendWeather(World&) override { Steps.push_back("weather"); }
    std::vector<std::string> Steps;
  };
  for (const Case& c : cases) {
    Save();
    World& r = R();
    StepLog log;
    r.services.Windows = WindowRegistry{};
    if (c.CallWindowBuilt)
      r.services.Windows.Register(FormId::FBINTERNETCALL, [&](World&) { log.Steps.push_back("call window"); });
    r.net.InternetHosting = c.Hosting;
    r.services.Prompt = &r.services.HeadlessPrompter;
    r.services.Peer = &log;
    r.services.View = &log;
    ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = kSaved; }), ResumeOutcome::Resumed);
    EXPECT_EQ(log.Steps, c.Steps) << c.Hosting << c.CallWindowBuilt;
    r.services.Peer = &r.services.HeadlessPeer;
    r.services.View = &view_;
  }
}

// A game saved while the defence was asked about a timeout goes on with the offence's call: the
// box keeps the phase cut to 15 characters, which no play box serves.
TEST_F(Resume, SavedAtTheDefencesTimeoutQuestion) {
  Save(3, "DEFENSE-TIME-OPTION");
  ASSERT_EQ(Run(), ResumeOutcome::Resumed);
  EXPECT_EQ(R().game.GameSituation, "OFFENSE");
}

// The snapshot taken before the last play is named for its game with " Previous Play" after
// the game's name; a game taken up from it says so in a summary entry of its own.
TEST_F(Resume, TakenUpFromThePreviousPlay) {
  struct Case {
    const char* Saved;
    bool Marked;
  };
  const Case cases[] = {
      {"Week 1 Metro at Harbor Previous Play.HAL", true},
      {"Week 1 Metro at Harbor PREVIOUS PLAY.hal", true},
      {"Previous Play.HAL", true},
      {kSaved, false},
      {"Week 1 Metro at Harbor 2-1205.HAL", false},
  };
  for (const Case& c : cases) {
    test::HeadlessGame resumed(league_);
    World& w = saved_.World();
    test::SetSavedSituation(w, 3);
    w.game.GameSituation = "DEFENSE";
    const long entries = w.game.SummaryLineCount;
    test::WriteSavedSituation(w, c.Saved);
    World& r = resumed.World();
    r.services.View = &view_;
    r.services.Prompt = &r.services.HeadlessPrompter;
    ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = c.Saved; }), ResumeOutcome::Resumed) << c.Saved;
    ASSERT_EQ(r.game.SummaryLineCount, entries + (c.Marked ? 1 : 0)) << c.Saved;
    if (c.Marked) {
      EXPECT_EQ(Trim(r.game.PlaySummaryLines[r.game.SummaryLineCount].EntryText.Get()), "Game Resumed-Prev Play")
          << c.Saved;
    }
    fs::remove(LeagueFile(c.Saved));
  }
}

TEST(ResumedSituation, TheFirstCallOfTheSavedMoment) {
  const std::pair<const char*, const char*> cases[] = {
      {"OFFENSE-AUDIBLE", "OFFENSE"},       {"DEFENSE", "OFFENSE"},
      {"PUNTRETURN", "OFFENSE"},            {"DEFENSE-TIMEOUT-OPTION", "OFFENSE"},
      {"DEFENSE-TIMEOUT-OP", "OFFENSE"},    {"EXTRAPOINTOFFENSE", "EXTRAPOINT"},
      {"EXTRAPOINTOFFEN", "EXTRAPOINT"},    {"EXTRAPOINTDEFENSE", "EXTRAPOINT"},
      {"EXTRAPOINTDEFEN", "EXTRAPOINT"},    {"KICKRETURN", "KICKOFF"},
      {"PUNT", "PUNT"},                     {"OFFENSE", "OFFENSE"},
      // The timeout question's own phase, whole and as the box keeps it.
      {"DEFENSE-TIME-OPTION", "OFFENSE"},   {"DEFENSE-TIME-OP", "OFFENSE"},
  };
  for (const auto& [saved, resumed] : cases) EXPECT_EQ(ResumedSituation(saved), resumed) << saved;
}

}  // namespace
}  // namespace tf
