/*
 * Checks playoff brackets at two levels: first the pairing and result functions on bare records,
 * then the window that edits, shows, prints and clears them. A bracket has 16 seed slots, eight
 * for each half, and 15 games. Pairing turns seeds into games, and a stored result puts the winner
 * into the next game until game 15, the championship. The window tests share a fixture whose
 * scripted prompter answers questions and keeps each message, so a refusal is seen both in the
 * message and in the unchanged record.
 */
#include "season/Brackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Playoffs.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Team of seed s (1..8) of half h (0, 1): 1..8 and 11..18.
int TeamOf(int half, int seed) { return half * 10 + seed; }

// Cities that do not sort in team order: team t is "C" + (30 - t).
void NameTeams(World& w) {
  // Every number from 29 down to 10 has two digits, so sorting the names as text gives the exact
  // reverse of team order.
  for (int t = 1; t <= 20; ++t) w.league.CityNames[t] = "C" + std::to_string(30 - t);
}

// Fills the first n slots of a half, slots 1..8 for half 0 and 9..16 for half 1. Slots after n
// keep what they held, so callers start from an empty record.
void SeedHalf(PlayoffBracketRecord& br, int half, int n) {
  for (int s = 1; s <= n; ++s) br.SeedSlots[half * 8 + s] = TeamOf(half, s);
}

// An expected pairing, given in seeds and turned into teams by TeamOf when compared. A visitor of
// 0 means that the home seed has a bye and waits for an opponent.
struct BracketGame {
  int Number;
  int Home;     // seed of the first half, 0 none
  int Visitor;  // seed of the first half, 0 none
};

// Only the first half is seeded, so its games can be checked alone. With three teams seed 1 waits
// in game 13 while seeds 2 and 3 meet in game 9. The two rows for six teams differ only in
// ReSeedRounds, which makes the 3-6 and 4-5 games change places between games 2 and 3.
TEST(Brackets, EachHalfIsPairedByItsNumberOfSeeds) {
  struct Case {
    int Teams;
    int ReSeed;
    std::vector<BracketGame> Expected;  // games 1..15 not listed have no team
  };
  const Case cases[] = {
      {2, 1, {{13, 1, 2}}},
      {3, 1, {{13, 1, 0}, {9, 2, 3}}},
      {4, 1, {{9, 1, 4}, {10, 2, 3}}},
      {5, 1, {{9, 1, 0}, {10, 2, 3}, {1, 4, 5}}},
      {6, 1, {{9, 1, 0}, {10, 2, 0}, {2, 3, 6}, {3, 4, 5}}},
      {6, 0, {{9, 1, 0}, {10, 2, 0}, {2, 4, 5}, {3, 3, 6}}},
      {7, 1, {{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}}},
      {8, 0, {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}}},
  };
  for (const Case& c : cases) {
    PlayoffBracketRecord br{};
    br.ReSeedRounds = c.ReSeed;
    SeedHalf(br, 0, c.Teams);
    // No case lists game 15, so the loop below expects 0 there and would find a leftover 99.
    br.GameHome[15] = 99;  // old pairings are cleared first
    PairBracket(br);
    for (int g = 1; g <= 15; ++g) {
      int home = 0;
      int visitor = 0;
      for (const BracketGame& e : c.Expected) {
        if (e.Number != g) continue;
        home = TeamOf(0, e.Home);
        visitor = e.Visitor == 0 ? 0 : TeamOf(0, e.Visitor);
      }
      EXPECT_EQ(br.GameHome[g], home) << c.Teams << " teams, game " << g;
      EXPECT_EQ(br.GameVisitor[g], visitor) << c.Teams << " teams, game " << g;
    }
  }
}

// The second half's first round is games 5..8, laid out like games 1..4: game 5 has seeds 1 and 8,
// game 8 seeds 3 and 6. A half with a single team has nothing to play, so its team goes straight
// into game 15, the first half's as home team and the second half's as visitor.
TEST(Brackets, TheSecondHalfUsesItsOwnGamesAndOneTeamGoesToTheChampionship) {
  PlayoffBracketRecord br{};
  SeedHalf(br, 0, 1);
  SeedHalf(br, 1, 8);
  PairBracket(br);
  EXPECT_EQ(br.GameHome[15], TeamOf(0, 1));
  EXPECT_EQ(br.GameVisitor[15], 0);
  EXPECT_EQ(br.GameHome[5], TeamOf(1, 1));
  EXPECT_EQ(br.GameVisitor[5], TeamOf(1, 8));
  EXPECT_EQ(br.GameHome[8], TeamOf(1, 3));
  EXPECT_EQ(br.GameVisitor[8], TeamOf(1, 6));

  PlayoffBracketRecord both{};
  SeedHalf(both, 0, 1);
  SeedHalf(both, 1, 1);
  PairBracket(both);
  EXPECT_EQ(both.GameHome[15], TeamOf(0, 1));
  EXPECT_EQ(both.GameVisitor[15], TeamOf(1, 1));
}

// The number of teams is the count of filled slots, but the pairing then reads slots 1 up to that
// count. Here the count is 3, so game 9 takes slots 2 and 3 and gets no visitor, although slot 4
// holds a team.
TEST(Brackets, AHalfWithAGapPairsItsFirstSlots) {
  PlayoffBracketRecord br{};
  br.SeedSlots[1] = 1;
  br.SeedSlots[2] = 2;
  br.SeedSlots[4] = 4;  // three teams: seeds 1..3, of which seed 3 is empty
  PairBracket(br);
  EXPECT_EQ(br.GameHome[13], 1);
  EXPECT_EQ(br.GameHome[9], 2);
  EXPECT_EQ(br.GameVisitor[9], 0);
}

// The winner takes the next game's home place if that is empty and the visitor's place if a team
// already waits there. Game 15 has no next game, so its case checks only the winner and the stored
// numbers.
TEST(Brackets, AResultMovesTheWinnerOn) {
  struct Case {
    const char* Name;
    int Game;
    int VisitorScore, HomeScore;
    int NextHomeBefore;  // the next game's home team before, 0 none
    int Winner;
    int NextHome, NextVisitor;
  };
  // Three different numbers, none of them a seed or a game, so that a team written to the wrong
  // place shows up at once.
  constexpr int kHome = 40;
  constexpr int kVisitor = 50;
  constexpr int kWaiting = 60;
  const Case cases[] = {
      {"home wins into an empty game", 1, 3, 10, 0, kHome, kHome, 0},
      {"visitor wins against a waiting team", 2, 21, 20, kWaiting, kVisitor, kWaiting, kVisitor},
      {"a 0-0 game goes to the visitor", 12, 0, 0, kWaiting, kVisitor, kWaiting, kVisitor},
      {"half final to the championship", 14, 7, 9, kWaiting, kHome, kWaiting, kHome},
      {"points above a byte", 15, 300, 2, 0, kVisitor, 0, 0},
  };
  for (const Case& c : cases) {
    PlayoffBracketRecord br{};
    br.GameHome[c.Game] = kHome;
    br.GameVisitor[c.Game] = kVisitor;
    const int next = NextBracketGame(c.Game);
    // NextBracketGame gives 0 for the championship, and there is no game 0 to prepare.
    if (next != 0) br.GameHome[next] = c.NextHomeBefore;
    EXPECT_FALSE(BracketGamePlayed(br, c.Game)) << c.Name;
    StoreBracketGameResult(br, c.Game, c.VisitorScore, c.HomeScore, 77);
    // This holds for the 0-0 case too, so a game counts as played by something other than its
    // points.
    EXPECT_TRUE(BracketGamePlayed(br, c.Game)) << c.Name;
    EXPECT_TRUE(BracketStarted(br)) << c.Name;
    EXPECT_EQ(br.GameWinner[c.Game], c.Winner) << c.Name;
    EXPECT_EQ(br.GameBoxNumber[c.Game], 77) << c.Name;
    // Scores are stored up to 255: 300 points are kept as 255, not wrapped round to 44.
    EXPECT_EQ(br.GameVisitorScore[c.Game], std::min(c.VisitorScore, 255)) << c.Name;
    if (next == 0) continue;
    EXPECT_EQ(br.GameHome[next], c.NextHome) << c.Name;
    EXPECT_EQ(br.GameVisitor[next], c.NextVisitor) << c.Name;
  }
}

// Game 9 already has seed 1 at home from the pairing, so the winner of game 1 comes in as its
// visitor.
TEST(Brackets, FiveTeamsPutTheWinnerOfFourAgainstFiveAtSeedOne) {
  PlayoffBracketRecord br{};
  SeedHalf(br, 0, 5);
  PairBracket(br);
  StoreBracketGameResult(br, 1, 14, 3, 1);  // seed 5 wins at seed 4
  EXPECT_EQ(br.GameHome[9], TeamOf(0, 1));
  EXPECT_EQ(br.GameVisitor[9], TeamOf(0, 5));
}

// ---------------------------------------------------------------------------------------
// The window.

class BracketForm : public ::testing::Test {
 protected:
  // The cities are named before the window loads because the tests expect its seed lists in city
  // order. The prompter is in place by then as well, so that any message goes to the script.
  BracketForm() {
    NameTeams(*w);
    w->services.Prompt = &prompter;
    form.Form_Load();
    form.Form_Activate();
  }
  // Looks up the bracket index on each call. A reference taken earlier stays with the old bracket
  // after BracketList_Click picks another one.
  PlayoffBracketRecord& Shown() { return w->league.PlayoffBrackets[w->league.PlayoffBracketIndex]; }
  // The seed list item of a team.
  int ItemOf(int team) {
    // The item is a position in the city order, not a team number: team 20 ("C10") is item 1. Item
    // 0 is the empty entry, and -1 means that the team is not listed.
    for (std::size_t i = 0; i < form.SeedListTeams.size(); ++i)
      if (form.SeedListTeams[i] == team) return static_cast<int>(i);
    return -1;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& seen : prompter.Shown()) texts.push_back(seen.Text);
    return texts;
  }
  PlayoffBracketRecord Saved() {
    auto copy = MakeWorld();
    copy->program = w->program;
    LoadPlayoffs(*copy);
    return copy->league.PlayoffBrackets[w->league.PlayoffBracketIndex];
  }

  test::LeagueWorld w;
  ScriptedPrompter prompter;
  PlayoffBracketForm form{*w};
};

TEST_F(BracketForm, TheSeedListsHoldTheUsedSlotsByCity) {
  ASSERT_EQ(form.SeedListTeams.size(), 21u);
  EXPECT_EQ(form.SeedListTeams[0], 0);
  EXPECT_EQ(form.SeedListItems[0], "");
  EXPECT_EQ(form.SeedListTeams[1], 20);  // "C10"
  EXPECT_EQ(form.SeedListTeams[20], 1);  // "C29"
  EXPECT_EQ(form.SeedListSelection[1], -1);
}

// Slots 1 and 9 head their halves and need nothing above them, while any other slot needs the one
// just before it in the same half. Slot 10 is refused although slots 1 and 2 are filled, since
// slot 9 is empty. Choosing the empty entry skips this check, so a seed below a gap can still be
// removed.
TEST_F(BracketForm, ASeedNeedsTheSeedAboveIt) {
  struct Case {
    const char* Name;
    std::vector<int> Filled;  // seed slots holding a team before
    int Slot;
    int Team;  // 0 the empty entry
    bool Stored;
  };
  const Case cases[] = {
      {"slot 1 always", {}, 1, 5, true},
      {"slot 9 always", {}, 9, 5, true},
      {"slot 2 after slot 1", {1}, 2, 5, true},
      {"slot 3 while slot 2 is empty", {1}, 3, 5, false},
      {"slot 10 while slot 9 is empty", {1, 2}, 10, 5, false},
      {"the empty entry clears a seed below a gap", {1, 3}, 3, 0, true},
  };
  for (const Case& c : cases) {
    test::LeagueWorld lw;
    NameTeams(*lw);
    ScriptedPrompter p;
    lw->services.Prompt = &p;
    PlayoffBracketForm f(*lw);
    f.Form_Load();
    PlayoffBracketRecord& br = lw->league.PlayoffBrackets[1];
    // Teams 11 to 13 at most, never the team 5 being chosen, so that no case is refused for
    // seeding a team twice.
    for (int s : c.Filled) br.SeedSlots[s] = 10 + s;
    f.DisplayGames();
    int item = 0;
    for (std::size_t i = 0; i < f.SeedListTeams.size(); ++i)
      if (f.SeedListTeams[i] == c.Team) item = static_cast<int>(i);
    const int before = br.SeedSlots[c.Slot];
    f.TeamList_Click(c.Slot, item);
    EXPECT_EQ(br.SeedSlots[c.Slot], c.Stored ? c.Team : before) << c.Name;
    if (c.Stored) {
      EXPECT_TRUE(p.Shown().empty()) << c.Name;
      // A second world with the same program settings reads the playoffs from disk, which shows
      // that the click itself saved the seed.
      auto again = MakeWorld();
      again->program = lw->program;
      LoadPlayoffs(*again);
      EXPECT_EQ(again->league.PlayoffBrackets[1].SeedSlots[c.Slot], c.Team) << c.Name << ": saved";
    } else {
      ASSERT_EQ(p.Shown().size(), 1u) << c.Name;
      EXPECT_EQ(p.Shown()[0].Text, "The higher seed must be selected first!");
      EXPECT_EQ(p.Shown()[0].Title, "The higher seed must be selected first!");
      // After a refusal the list goes back to no selection, matching the slot that is still empty.
      EXPECT_EQ(f.SeedListSelection[c.Slot], -1) << c.Name;
    }
  }
}

// Brackets 1 to 4 share one pool of teams and bracket 5 has its own. A team in bracket 2 is
// therefore refused in brackets 1, 3 and 4 and in bracket 2 itself, but accepted in bracket 5, and
// the other way round.
TEST_F(BracketForm, ATeamIsSeededOnceInBracketsOneToFourAndOnceInBracketFive) {
  struct Case {
    int SeededIn;  // bracket holding the team in slot 1
    int Shown;
    bool Refused;
  };
  const Case cases[] = {
      {2, 1, true}, {2, 3, true}, {2, 4, true}, {2, 5, false}, {5, 5, true}, {5, 1, false}, {2, 2, true},
  };
  constexpr int kTeam = 7;  // "C23"
  for (const Case& c : cases) {
    for (int b = 1; b <= kPlayoffBrackets; ++b) w->league.PlayoffBrackets[b] = PlayoffBracketRecord{};
    w->league.PlayoffBrackets[c.SeededIn].SeedSlots[1] = kTeam;
    form.BracketList_Click(c.Shown);
    PlayoffBracketRecord& br = Shown();
    // Slot 1 must hold a team before slot 2 can be chosen. Team 3 fills it unless the team under
    // test is already there, so the only possible refusal is the one for a double seeding.
    br.SeedSlots[1] = br.SeedSlots[1] == 0 ? 3 : br.SeedSlots[1];
    const std::size_t shownBefore = prompter.Shown().size();
    form.TeamList_Click(2, ItemOf(kTeam));
    const std::string where = std::to_string(c.SeededIn) + " shown " + std::to_string(c.Shown);
    EXPECT_EQ(br.SeedSlots[2], c.Refused ? 0 : kTeam) << where;
    if (c.Refused) {
      ASSERT_EQ(prompter.Shown().size(), shownBefore + 1) << where;
      EXPECT_EQ(prompter.Shown().back().Text, "C23 Seeded Twice!");
    }
  }
  // The slot being chosen does not count against itself.
  form.BracketList_Click(1);
  Shown() = PlayoffBracketRecord{};
  Shown().SeedSlots[1] = kTeam;
  form.TeamList_Click(1, ItemOf(kTeam));
  EXPECT_EQ(Shown().SeedSlots[1], kTeam);
}

TEST_F(BracketForm, SetPairingsRefusesABracketThatCannotBePaired) {
  struct Case {
    const char* Name;
    bool SecondHalfEmpty;
    bool Twice;
    int WonGame;  // a game with a result, 0 none
    const char* Message;
  };
  const Case cases[] = {
      {"started in the other half", false, false, 5, "The playoffs have already started!"},
      {"second half empty", true, false, 0, "Both brackets must have at least one team!"},
      {"seeded twice", false, true, 0, "A team may only be seeded once!"},
      {"ready", false, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    PlayoffBracketRecord& br = Shown();
    br = PlayoffBracketRecord{};
    br.ReSeedRounds = 1;
    SeedHalf(br, 0, 8);
    if (!c.SecondHalfEmpty) SeedHalf(br, 1, 2);
    // Slot 11 is the second half's third seed and gets the first half's third team, so the
    // duplicate has to be found across the halves.
    if (c.Twice) br.SeedSlots[11] = TeamOf(0, 3);
    if (c.WonGame != 0) br.GameWinner[c.WonGame] = 1;
    const std::size_t before = prompter.Shown().size();
    form.PairingsCommand_Click();
    if (c.Message == nullptr) {
      EXPECT_EQ(prompter.Shown().size(), before) << c.Name;
      EXPECT_EQ(br.GameHome[1], TeamOf(0, 1)) << c.Name;
      // The second half has two teams, which meet at once in its final, game 14.
      EXPECT_EQ(br.GameHome[14], TeamOf(1, 1)) << c.Name;
      EXPECT_EQ(form.Games[1].Caption, "Play") << c.Name;
    } else {
      ASSERT_EQ(prompter.Shown().size(), before + 1) << c.Name;
      EXPECT_EQ(prompter.Shown().back().Text, c.Message) << c.Name;
      EXPECT_EQ(prompter.Shown().back().Title, c.Message) << c.Name;
      // A refused click pairs nothing: game 1 keeps the empty home place from the reset above.
      EXPECT_EQ(br.GameHome[1], 0) << c.Name;
    }
  }
}

// A result is stored with its box number, and two things can be missing: the number itself (0) or
// the file it names. Both give the same message, and neither starts the game again.
TEST_F(BracketForm, APlayedGameWithoutItsBoxScoreIsRefused) {
  PlayoffBracketRecord& br = Shown();
  SeedHalf(br, 0, 8);
  SeedHalf(br, 1, 1);
  PairBracket(br);
  StoreBracketGameResult(br, 1, 10, 17, 0);
  EXPECT_EQ(form.GameCommand_Click(1), BracketGameAction::Refused);
  EXPECT_EQ(Messages().back(), "Box score is not available!");

  // A number whose file is gone.
  StoreBracketGameResult(br, 2, 10, 17, 12);
  EXPECT_EQ(form.GameCommand_Click(2), BracketGameAction::Refused);
  EXPECT_EQ(Messages().back(), "Box score is not available!");

  EXPECT_EQ(prompter.Shown().size(), 2u);
  EXPECT_EQ(prompter.Shown().back().Title, "Box score is not available!");

  // A layout above the box writer's 99 holds no text this window reads: the box score shows
  // one empty line.
  std::vector<std::uint8_t> bytes(2000 * 100, ' ');
  // Byte 140000 holds the layout number. The text is put at byte 150000, where it would be found
  // under a layout that this window reads, so the empty line below comes from the layout and not
  // from missing text.
  bytes[14 * 10000] = 100;
  const std::string text = "SCORE";
  std::copy(text.begin(), text.end(), bytes.begin() + 1500 * 100);
  ReplaceFile(w->program.LeagueFolder + "BOX12.BOX", bytes);
  EXPECT_EQ(form.GameCommand_Click(2), BracketGameAction::BoxShown);
  EXPECT_EQ(prompter.Shown().size(), 2u);
  const std::vector<std::uint8_t> shown = ReadWholeFile(w->program.LeagueFolder + "TEMPKVX.TXT");
  EXPECT_EQ(std::string(shown.begin(), shown.end()), "\r\n");
}

TEST_F(BracketForm, TheGameBoxesShowTeamsScoresAndTheBetterSeedAtHome) {
  w->league.TeamMisc[1].HomeBackColor = 0x0000FF;
  w->league.TeamMisc[1].HomeForeColor = 0xFFFFFF;
  PlayoffBracketRecord& br = Shown();
  SeedHalf(br, 0, 5);
  SeedHalf(br, 1, 1);
  PairBracket(br);
  StoreBracketGameResult(br, 1, 0, 0, 3);  // seed 5 (visitor) goes on after a 0-0 game
  // Drawing the games also corrects the record: the better seed, team 2, is moved to the home
  // place and team 3 becomes the visitor.
  br.GameHome[10] = TeamOf(0, 3);          // game 10 written the wrong way round
  br.GameVisitor[10] = TeamOf(0, 2);
  form.DisplayGames();

  EXPECT_EQ(form.Games[1].Caption, "Box");
  // A played game shows its points even when they are 0, while an unplayed one such as game 9
  // shows the city alone.
  EXPECT_EQ(form.Games[1].VisitorText, " C25 0");
  EXPECT_EQ(form.Games[1].HomeText, " C26 0");
  EXPECT_EQ(form.Games[9].Caption, "Play");
  EXPECT_EQ(form.Games[9].HomeText, " C29");
  EXPECT_EQ(form.Games[9].HomeBackColor, 0x0000FF);
  EXPECT_EQ(form.Games[9].HomeForeColor, 0xFFFFFF);
  EXPECT_EQ(form.Games[9].VisitorText, " C25");
  EXPECT_EQ(br.GameHome[10], TeamOf(0, 2));
  EXPECT_EQ(br.GameVisitor[10], TeamOf(0, 3));
  EXPECT_EQ(form.Games[13].Caption, "N/A");
  EXPECT_FALSE(form.Games[13].Enabled);
  // One known team is enough for the "Play" caption; game 13 has none yet and is disabled.
  EXPECT_EQ(form.Games[15].Caption, "Play");  // one team known
  EXPECT_EQ(form.Games[15].VisitorText, " C19");
  EXPECT_EQ(form.Games[15].HomeText, "");
  EXPECT_EQ(form.Games[15].HomeBackColor, BracketGameBox::kWhite);
  EXPECT_EQ(form.SeedListSelection[1], ItemOf(1));
  EXPECT_EQ(form.SeedListSelection[6], -1);
}

// Each game is printed with the visitor first, and a line of dashes closes each round. Game 1 has
// its points, and its winner C25 appears again in the next round at C29. Game 15 knows only one
// team, C19, and is left out.
TEST_F(BracketForm, PrintingListsTheGamesByRound) {
  PlayoffBracketRecord& br = Shown();
  SeedHalf(br, 0, 5);
  SeedHalf(br, 1, 1);
  PairBracket(br);
  StoreBracketGameResult(br, 1, 21, 14, 3);
  form.PrintBracketsCommand_Click();
  const auto text = ReadWholeFile(w->program.LeagueFolder + "TEMPKVX.TXT");
  const std::string dashes(50, '-');
  EXPECT_EQ(std::string(text.begin(), text.end()),
            "Playoff Brackets\r\n\r\n"
            "  C25 21\r\n@ C26 14\r\n\r\n" + dashes + "\r\n"
            "  C25\r\n @C29\r\n\r\n"
            "  C27\r\n @C28\r\n\r\n" + dashes + "\r\n");
  EXPECT_EQ(w->report.ReportKind, "DATA");
  EXPECT_EQ(w->services.HeadlessReports.Shown, 1);
  EXPECT_EQ(w->services.HeadlessReports.LastKind, "DATA");
}

// Both commands ask first and then act on all the brackets, not just the one shown. An answer has
// to be scripted before the click that asks for it.
TEST_F(BracketForm, ClearingAsksAndKeepsBoxNumbers) {
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    SeedHalf(w->league.PlayoffBrackets[b], 0, 2);
    SeedHalf(w->league.PlayoffBrackets[b], 1, 2);
    PairBracket(w->league.PlayoffBrackets[b]);
    StoreBracketGameResult(w->league.PlayoffBrackets[b], 13, 3, 0, 9);
  }
  prompter.Expect(MsgNo);
  form.Command2_Click();
  // The visitor won 3-0, so seed 2 is the winner, and answering No leaves that result in place.
  EXPECT_EQ(Shown().GameWinner[13], TeamOf(0, 2));

  prompter.Expect(MsgYes);
  form.Command2_Click();
  prompter.Expect(MsgYes);
  form.ClearSeedingsCommand_Click();
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    const PlayoffBracketRecord& br = w->league.PlayoffBrackets[b];
    EXPECT_EQ(br.GameHome[13], 0);
    EXPECT_EQ(br.GameWinner[13], 0);
    EXPECT_EQ(br.GameVisitorScore[13], 0);
    // Team 2 had moved into the championship with its win, so clearing must also empty the games
    // that results have filled.
    EXPECT_EQ(br.GameHome[15], 0);
    EXPECT_EQ(br.GameBoxNumber[13], 9);
    EXPECT_EQ(br.SeedSlots[1], 0);
  }
  EXPECT_EQ(form.Games[13].Caption, "N/A");
  EXPECT_EQ(prompter.Shown()[0].Text, "Clear pairings and results?");
  EXPECT_EQ(prompter.Shown()[2].Text, "Clear seedings?");
}

}  // namespace
}  // namespace tf
