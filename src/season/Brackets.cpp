/*
 * Holds the rules of a playoff bracket and the window that works on it. TeamList_Click fills the
 * seed slots, PairingsCommand_Click turns them into games, and GameCommand_Click starts a game or
 * shows its box score; StoreBracketGameResult then moves the winner on. The shared state is the
 * record of the bracket chosen by PlayoffBracketIndex, where a team number of 0 means an empty
 * place. Games 1 to 8 are the first round, 9 to 12 the second, 13 and 14 the finals of the halves
 * and 15 the championship. Form_Load must read the brackets before Form_Activate shows them, and
 * DisplayGames must run again after pairings change.
 */
#include "season/Brackets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/Playoffs.h"
#include "data/TeamFiles.h"
#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/LoadTeam.h"
#include "season/ScheduledGames.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/Sort.h"

namespace tf {
namespace {

constexpr int kHalfSeeds = 8;
constexpr int kBracketScoreMax = 255;

bool IsTeamNumber(int team) { return team >= 1 && team <= kMaxTeams; }

std::string CityOf(const World& w, int team) {
  return IsTeamNumber(team) ? Trim(w.league.CityNames[team]) : std::string();
}

std::string Digits(int value) { return std::to_string(value); }

// The games of one half, by their place in the half: first round 1..4, second round 1..2,
// the half's final, and the championship (where the first half's team is at home).
enum class Round { First, Second, Final, Championship };

// Seed `home` at home against seed `visitor` in the half's game; visitor 0: still to come.
struct Pairing {
  Round RoundOf;
  int Place;
  // Home and Visitor are seeds within the half, 1 to 8, not team numbers; PairHalf looks up the
  // teams.
  int Home;
  int Visitor;
};

// The pairings of a half with n seeded teams (index n - 1); six teams pair by the re-seed
// option (the first table with re-seeding, the second without).
const std::vector<Pairing> kPairings[] = {
    {{Round::Championship, 1, 1, 0}},
    {{Round::Final, 1, 1, 2}},
    {{Round::Final, 1, 1, 0}, {Round::Second, 1, 2, 3}},
    {{Round::Second, 1, 1, 4}, {Round::Second, 2, 2, 3}},
    {{Round::Second, 1, 1, 0}, {Round::Second, 2, 2, 3}, {Round::First, 1, 4, 5}},
    {{Round::Second, 1, 1, 0}, {Round::Second, 2, 2, 0}, {Round::First, 2, 3, 6}, {Round::First, 3, 4, 5}},
    {{Round::Second, 1, 1, 0}, {Round::First, 2, 2, 7}, {Round::First, 3, 4, 5}, {Round::First, 4, 3, 6}},
    {{Round::First, 1, 1, 8}, {Round::First, 2, 4, 5}, {Round::First, 3, 2, 7}, {Round::First, 4, 3, 6}},
};
// Here the winner of 4 against 5 reaches the game of seed 1, and the winner of 3 against 6 that of
// seed 2. The six-team table for re-seeding swaps the two first-round places, so seed 1 meets the
// winner of 3 against 6.
const std::vector<Pairing> kSixWithoutReseeding = {
    {Round::Second, 1, 1, 0}, {Round::Second, 2, 2, 0}, {Round::First, 2, 4, 5}, {Round::First, 3, 3, 6}};

// Counts the seeded teams of the half and applies the table for that number. The tables expect the
// seeds to fill places 1 to n without a gap. An empty half adds no games.
void PairHalf(PlayoffBracketRecord& br, int half) {
  // Half 0 uses seed slots 1 to 8 and half 1 slots 9 to 16: seed 3 of half 1 is slot 1 * 8 + 3 =
  // 11. Seed 0 stands for an opponent not yet known.
  auto seed = [&](int s) { return s == 0 ? 0 : static_cast<int>(br.SeedSlots[half * kHalfSeeds + s]); };
  int n = 0;
  for (int s = 1; s <= kHalfSeeds; ++s)
    if (seed(s) != 0) ++n;
  if (n == 0) return;
  const std::vector<Pairing>& table = n == 6 && br.ReSeedRounds != 1 ? kSixWithoutReseeding : kPairings[n - 1];
  for (const Pairing& p : table) {
    // A half with a single team has nothing to play, so its team goes straight into the
    // championship, at home from the first half and as visitor from the second.
    if (p.RoundOf == Round::Championship) {
      (half == 0 ? br.GameHome : br.GameVisitor)[kChampionshipGame] = seed(p.Home);
      continue;
    }
    // For the second half, place 3 of the first round is game 4 + 3 = 7, place 2 of the second
    // round is game 9 + 2 + 1 = 12, and the final is game 14.
    const int game = p.RoundOf == Round::First    ? half * 4 + p.Place
                     : p.RoundOf == Round::Second ? 9 + half * 2 + (p.Place - 1)
                                                  : 13 + half;
    br.GameHome[game] = seed(p.Home);
    // A seed with a bye waits at home with the visitor still 0, which is the place
    // StoreBracketGameResult fills with the winner of the earlier game.
    if (p.Visitor != 0) br.GameVisitor[game] = seed(p.Visitor);
  }
}

// The first seed slot that holds the team, 0 when none does.
int SeedSlotOf(const PlayoffBracketRecord& br, int team) {
  for (int s = 1; s <= kBracketSeedSlots; ++s)
    if (br.SeedSlots[s] == team) return s;
  return 0;
}

// Compares each pair of seed slots across both halves; empty slots are not duplicates of one
// another.
bool AnyTeamSeededTwice(const PlayoffBracketRecord& br) {
  for (int a = 1; a <= kBracketSeedSlots; ++a)
    for (int b = a + 1; b <= kBracketSeedSlots; ++b)
      if (br.SeedSlots[a] != 0 && br.SeedSlots[a] == br.SeedSlots[b]) return true;
  return false;
}

// The games that must be played before game g may start: the earlier rounds.
int LastGameBefore(int game) {
  // Earlier rounds count in both halves: game 10 needs games 1 to 8 finished, not just the two
  // that feed it. The caller passes over games without two teams.
  if (game >= 15) return 14;
  if (game >= 13) return 12;
  if (game >= 9) return 8;
  return 0;
}

// An index out of range falls back to bracket 1, so the result can be used on the bracket array
// directly.
int ShownIndex(const World& w) {
  const int b = w.league.PlayoffBracketIndex;
  return b >= 1 && b <= kPlayoffBrackets ? b : 1;
}

}  // namespace

// Two neighbouring games feed one: 1 and 2 lead to 9, 7 and 8 to 12, 11 and 12 to 14, and 13 and
// 14 to the championship, which leads to 0. The halves therefore stay apart until the last game.
int NextBracketGame(int game) {
  if (game < 1 || game > kBracketGames) IndexFault(game, 1, kBracketGames);
  if (game == kChampionshipGame) return 0;
  if (game <= 8) return 9 + (game - 1) / 2;
  if (game <= 12) return 13 + (game - 9) / 2;
  return kChampionshipGame;
}

// The winner is tested along with the scores, so a stored 0-0 result still counts as played.
bool BracketGamePlayed(const PlayoffBracketRecord& br, int game) {
  return br.GameVisitorScore[game] != 0 || br.GameHomeScore[game] != 0 || br.GameWinner[game] != 0;
}

bool BracketGameHasTeams(const PlayoffBracketRecord& br, int game) {
  return br.GameHome[game] != 0 && br.GameVisitor[game] != 0;
}

// Looks at winners and not at pairings, so a bracket can be paired again until its first result is
// stored.
bool BracketStarted(const PlayoffBracketRecord& br) {
  for (int g = 1; g <= kBracketGames; ++g)
    if (br.GameWinner[g] != 0) return true;
  return false;
}

// Store each result once: a second call for the same game would find the home place of the next
// game taken and enter the winner as visitor too. The game number is checked before the record is
// changed.
void StoreBracketGameResult(PlayoffBracketRecord& br, int game, int visitorScore, int homeScore, int boxNumber) {
  const int next = NextBracketGame(game);
  br.GameBoxNumber[game] = boxNumber;
  br.GameVisitorScore[game] = std::clamp(visitorScore, 0, kBracketScoreMax);
  br.GameHomeScore[game] = std::clamp(homeScore, 0, kBracketScoreMax);
  // The winner is decided on the scores as passed in, not as stored: 300 to 260 is kept as 255 to
  // 255 but still has the right winner. Equal scores give the game to the visitor.
  const int winner = homeScore > visitorScore ? br.GameHome[game] : br.GameVisitor[game];
  br.GameWinner[game] = winner;
  if (next == 0) return;
  // The first winner to arrive takes the home place and the second becomes the visitor. A seed
  // waiting there after a bye keeps the home place; DisplayGames later puts the better seed at
  // home.
  if (br.GameHome[next] == 0) {
    br.GameHome[next] = winner;
  } else {
    br.GameVisitor[next] = winner;
  }
}

// Empties the old matchups first, because PairHalf does not write every game and 0 is what marks a
// place as open. Scores and winners are not touched, so the caller must refuse a bracket that has
// started.
void PairBracket(PlayoffBracketRecord& br) {
  for (int g = 1; g <= kBracketGames; ++g) {
    br.GameHome[g] = 0;
    br.GameVisitor[g] = 0;
  }
  PairHalf(br, 0);
  PairHalf(br, 1);
}

std::string BracketReportText(const World& w, const PlayoffBracketRecord& br) {
  struct Group {
    int First;
    int Last;
  };
  constexpr Group kGroups[] = {{1, 8}, {9, 12}, {13, 14}, {15, 15}};
  ReportWriter out;
  out.Print({"Playoff Brackets"});
  out.EndLine();
  // Prints round by round. Games still short of a team are left out, and the dashed line follows a
  // round only if it printed something.
  for (const Group& group : kGroups) {
    bool printed = false;
    for (int g = group.First; g <= group.Last; ++g) {
      if (!BracketGameHasTeams(br, g)) continue;
      const std::string visitor = CityOf(w, br.GameVisitor[g]);
      const std::string home = CityOf(w, br.GameHome[g]);
      if (BracketGamePlayed(br, g)) {
        out.Print({"  " + visitor + " " + Digits(br.GameVisitorScore[g])});
        out.Print({"@ " + home + " " + Digits(br.GameHomeScore[g])});
      } else {
        out.Print({"  " + visitor});
        out.Print({" @" + home});
      }
      out.EndLine();
      printed = true;
    }
    if (printed) out.Print({std::string(50, '-')});
  }
  return out.Text();
}

// ---------------------------------------------------------------------------------------
// The window.

PlayoffBracketRecord& PlayoffBracketForm::Shown() { return w_.league.PlayoffBrackets[ShownIndex(w_)]; }

void PlayoffBracketForm::Tell(const std::string& text, const std::string& title) {
  w_.services.Prompt->Tell(text, title, MsgIcon::Exclamation);
}

// A failed write is reported to the user and returned as false; the change stays in memory.
// GameCommand_Click is the caller that stops on false.
bool PlayoffBracketForm::Save() {
  try {
    SavePlayoffs(w_);
    return true;
  } catch (const IoError& e) {
    Tell(std::string("The playoff brackets could not be saved: ") + e.what(), "Brackets Not Saved!");
    return false;
  }
}

// Fills the bracket list, empties the game boxes and reads the brackets; the boxes get their
// contents in Form_Activate.
void PlayoffBracketForm::Form_Load() {
  BracketListItems.clear();
  for (int b = 1; b <= kPlayoffBrackets; ++b) BracketListItems.push_back(std::to_string(b));
  BracketListIndex = ShownIndex(w_);
  for (int g = 1; g <= kBracketGames; ++g) Games[g] = BracketGameBox{};
  LoadPlayoffs(w_);
  Visible = true;
}

void PlayoffBracketForm::Form_Activate() {
  ReSeedCheck = Shown().ReSeedRounds;
  // The team records must be read before DisplayGames, which takes the colours of the game boxes
  // from them.
  ReadAllTeamMiscRecords(w_, w_.league.TeamMisc);
  UpdateCheck = Shown().UpdateStats;
  DisplayGames();
}

void PlayoffBracketForm::Form_Unload() {
  w_.windows.NewsNeedsRefresh = "Y";
  w_.game.GameInProgress = "N";
  w_.game.PlayoffGame = "N";
  Visible = false;
}

// Rebuilds the seed lists and game boxes from the record. It also changes the record: in games 9
// to 14 the teams may trade places.
void PlayoffBracketForm::DisplayGames() {
  League& l = w_.league;
  std::vector<int> teams;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (IsUsedSlot(w_, t)) teams.push_back(t);
  ExchangeSort(
      0, static_cast<long>(teams.size()) - 1,
      [&](long a, long b) { return l.CityNames[teams[a]] < l.CityNames[teams[b]]; },
      [&](long a, long b) { std::swap(teams[a], teams[b]); });

  // The two lists run in parallel: row 0 is the blank choice with team 0, and TeamList_Click uses
  // the clicked row to find the team number.
  SeedListItems = {""};
  SeedListTeams = {0};
  for (int t : teams) {
    SeedListItems.push_back(l.CityNames[t]);
    SeedListTeams.push_back(t);
  }
  PlayoffBracketRecord& br = Shown();
  for (int k = 1; k <= kBracketSeedSlots; ++k) {
    SeedListSelection[k] = -1;
    if (br.SeedSlots[k] == 0) continue;
    // The search starts after the blank row. A seeded team whose slot is no longer in use is not
    // found, and its list shows no selection.
    const auto at = std::find(SeedListTeams.begin() + 1, SeedListTeams.end(), br.SeedSlots[k]);
    if (at != SeedListTeams.end()) SeedListSelection[k] = static_cast<int>(at - SeedListTeams.begin());
  }

  for (int g = 9; g <= 14; ++g) {
    const int home = SeedSlotOf(br, br.GameHome[g]);
    const int visitor = SeedSlotOf(br, br.GameVisitor[g]);
    if (br.GameHome[g] == 0 || br.GameVisitor[g] == 0 || home == 0 || visitor == 0) continue;
    // The lower seed slot is the better seed and plays at home: home slot 4 against visitor slot 2
    // is swapped. The championship is outside the loop, so the first half's team stays at home
    // there.
    if (home > visitor) {
      const int team = br.GameHome[g];
      br.GameHome[g] = br.GameVisitor[g];
      br.GameVisitor[g] = team;
    }
  }

  for (int g = 1; g <= kBracketGames; ++g) {
    BracketGameBox box;
    const int visitor = br.GameVisitor[g];
    const int home = br.GameHome[g];
    auto label = [&](int team, std::string& text, long& back, long& fore, const std::string& score) {
      // An empty place keeps the box's default text and colours. A number that is no valid team
      // gets text but no colours, as there is no record to read them from.
      if (team == 0) return;
      text = " " + CityOf(w_, team) + score;
      if (!IsTeamNumber(team)) return;
      back = l.TeamMisc[team].HomeBackColor;
      fore = l.TeamMisc[team].HomeForeColor;
    };
    if (visitor == 0 && home == 0) {
      box.Caption = "N/A";
      box.Enabled = false;
    } else if (BracketGamePlayed(br, g)) {
      box.Caption = "Box";
      box.Enabled = true;
      label(visitor, box.VisitorText, box.VisitorBackColor, box.VisitorForeColor,
            " " + Digits(br.GameVisitorScore[g]));
      label(home, box.HomeText, box.HomeBackColor, box.HomeForeColor, " " + Digits(br.GameHomeScore[g]));
    } else {
      // A game with just one team known also gets an enabled "Play" button; GameCommand_Click
      // refuses it with a message.
      box.Caption = "Play";
      box.Enabled = true;
      label(visitor, box.VisitorText, box.VisitorBackColor, box.VisitorForeColor, "");
      label(home, box.HomeText, box.HomeBackColor, box.HomeForeColor, "");
    }
    Games[g] = box;
  }
}

void PlayoffBracketForm::BracketList_Click(int bracket) {
  // The index is stored first because Shown() reads it; the options and games below then come from
  // the newly chosen bracket.
  w_.league.PlayoffBracketIndex = bracket;
  BracketListIndex = ShownIndex(w_);
  ReSeedCheck = Shown().ReSeedRounds;
  UpdateCheck = Shown().UpdateStats;
  DisplayGames();
}

void PlayoffBracketForm::TeamList_Click(int k, int item) {
  if (k < 1 || k > kBracketSeedSlots) IndexFault(k, 1, kBracketSeedSlots);
  if (item < 0 || item >= static_cast<int>(SeedListTeams.size()))
    IndexFault(item, 0, static_cast<long>(SeedListTeams.size()) - 1);
  PlayoffBracketRecord& br = Shown();
  const int team = SeedListTeams[static_cast<std::size_t>(item)];
  // Clearing a seed never needs the seed above it.
  if (team != 0 && k != 1 && k != 9 && br.SeedSlots[k - 1] == 0) {
    Tell("The higher seed must be selected first!", "The higher seed must be selected first!");
    SeedListSelection[k] = -1;
    return;
  }
  if (team != 0) {
    const int shown = ShownIndex(w_);
    // The last bracket is checked only against itself and the others as one group. A team may thus
    // be seeded once among the others and once more in the last.
    const int first = shown == kPlayoffBrackets ? kPlayoffBrackets : 1;
    const int last = shown == kPlayoffBrackets ? kPlayoffBrackets : kPlayoffBrackets - 1;
    for (int b = first; b <= last; ++b) {
      for (int s = 1; s <= kBracketSeedSlots; ++s) {
        // The slot being changed is skipped, so choosing the team it already holds is not refused
        // as a duplicate.
        if (b == shown && s == k) continue;
        if (w_.league.PlayoffBrackets[b].SeedSlots[s] != team) continue;
        const std::string text = CityOf(w_, team) + " Seeded Twice!";
        Tell(text, text);
        return;
      }
    }
  }
  br.SeedSlots[k] = team;
  SeedListSelection[k] = team == 0 ? -1 : item;
  Save();
}

void PlayoffBracketForm::PairingsCommand_Click() {
  PlayoffBracketRecord& br = Shown();
  const char* refusal = nullptr;
  if (BracketStarted(br)) {
    refusal = "The playoffs have already started!";
  } else if (br.SeedSlots[1] == 0 || br.SeedSlots[9] == 0) {
    refusal = "Both brackets must have at least one team!";
  } else if (AnyTeamSeededTwice(br)) {
    refusal = "A team may only be seeded once!";
  }
  if (refusal != nullptr) {
    Tell(refusal, refusal);
    return;
  }
  PairBracket(br);
  DisplayGames();
}

// Saves the record before anything else, so a game does not start when the bracket file cannot be
// written. A game already played shows its box score instead of starting again.
BracketGameAction PlayoffBracketForm::GameCommand_Click(int game) {
  if (game < 1 || game > kBracketGames) IndexFault(game, 1, kBracketGames);
  PlayoffBracketRecord& br = Shown();
  br.UpdateStats = UpdateCheck;
  if (!Save()) return BracketGameAction::Refused;
  for (int g = 1; g <= LastGameBefore(game); ++g) {
    // Games without two teams are skipped, since byes leave first-round games that will never be
    // played.
    if (BracketGameHasTeams(br, g) && !BracketGamePlayed(br, g)) {
      Tell("The Previous Round Must Be Completed Before Playing This Game!", "Invalid Selection!");
      return BracketGameAction::Refused;
    }
  }
  if (!BracketGameHasTeams(br, game)) {
    Tell("Only one team is listed for this game!", "Only one team is listed for this game!");
    return BracketGameAction::Refused;
  }
  if (!BracketGamePlayed(br, game)) return StartGame(game);
  return ShowBoxScore(game) ? BracketGameAction::BoxShown : BracketGameAction::Refused;
}

// A bracket game is a league game in all but name: it is set up like a scheduled one, and
// the end of the game writes its result into the bracket (PlayoffGame, PlayoffGameNumber).
BracketGameAction PlayoffBracketForm::StartGame(int game) {
  const PlayoffBracketRecord& br = Shown();
  GameState& g = w_.game;
  w_.screen.GameSetupCancelled = 0;
  ReleaseGameTables(w_);
  g.SkipGameDisplay = "N";
  w_.sides[1].SideCoachType = "H";
  w_.sides[2].SideCoachType = "H";
  g.GameDoneProcessed = "N";
  g.InstantGame = "N";
  g.GameOverFlag = "N";
  g.GameSetupDone = 0;
  g.GameStarted = "N";
  // Side 1 is the visitor and side 2 the home team; both must be set before the game is prepared
  // and its sides are loaded.
  w_.sides[1].SideTeamNumber = br.GameVisitor[game];
  w_.sides[2].SideTeamNumber = br.GameHome[game];
  PrepareGame(w_);
  g.PlayoffGameNumber = game;
  g.PlayoffGame = "Y";
  g.GameInProgress = "Y";
  g.GameKind = "L";
  g.QuarterPoints.Clear();
  g.Score.Clear();
  w_.play.OffenseTempo = 0;
  PrepareGame(w_);
  g.CallingContext = "GAME";
  LoadGameSidesAndPark(w_);
  Visible = false;
  g.GameStarted = "N";
  if (!ShowPreGameWindows(w_)) {
    g.GameInProgress = "N";
    return BracketGameAction::SetupCancelled;
  }
  g.GameWindowClosed = 0;
  // Read after the pre-game windows, because the coach types were preset to "H" above and this
  // test needs the types left once those windows are done.
  const bool computers = w_.sides[1].SideCoachType == "C" && w_.sides[2].SideCoachType == "C";
  const bool regular = Trim(w_.program.BBsetup.CompVsCompSpeed.Get()) == "REGULAR";
  // A zoom chosen in the pre-game window hands a person's side to the computer only up to the
  // zoom's moment: the game is still his, on the game window, and goes on there after the zoom.
  if (ZoomedPersonsGame(w_)) {
    if (w_.screen.GameWindowShown == 0) w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
    SetPlayBox(w_);
    // This return leaves GameInProgress at "Y", unlike the end of the method, because the person's
    // game goes on after the zoom.
    return BracketGameAction::GameStarted;
  }
  if (computers) {
    if (regular && w_.screen.GameWindowShown == 0) w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
    // At the instant speed the controller plays the whole game in this call with no game
    // screen. The game is not marked instant, so its end shows the game-over window with the
    // final score.
    SetPlayBox(w_);
    if (!regular) {
      // The game is over: the display is no longer skipped. (The controller skips it for two
      // computer coaches at the instant speed, and the main window, whose activation does
      // nothing while it is skipped, showed neither the playoff results nor any later change
      // of the season mode or the league.)
      g.SkipGameDisplay = "N";
    }
  } else if (w_.screen.GameWindowShown == 0) {
    w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
  }
  g.GameInProgress = "N";
  return BracketGameAction::GameStarted;
}

bool PlayoffBracketForm::ShowBoxScore(int game) {
  const PlayoffBracketRecord& br = Shown();
  const int number = br.GameBoxNumber[game];
  const char* kMissing = "Box score is not available!";
  // Box number 0 means no box score was stored with the result, so there is nothing to look up.
  if (number == 0) {
    Tell(kMissing, kMissing);
    return false;
  }
  w_.game.GameInProgress = "N";
  return ShowSavedBoxScore(w_, number, kScheduleFormatMarker, BoxLayoutRule::UpTo99, br.GameVisitor[game], br.GameHome[game],
                           kMissing);
}

// The new value takes effect at the next PairBracket, and only for a half with six teams; existing
// pairings stay.
void PlayoffBracketForm::ReSeedCheck_Click(int value) {
  ReSeedCheck = value;
  Shown().ReSeedRounds = value;
  Save();
}

void PlayoffBracketForm::ClearSeedingsCommand_Click() {
  const char* kAsk = "Clear seedings?";
  if (w_.services.Prompt->Ask(kAsk, kAsk, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // Clears the seeds of all brackets, not just the shown one. Pairings and results stay;
  // Command2_Click clears those.
  for (int b = 1; b <= kPlayoffBrackets; ++b)
    for (int s = 1; s <= kBracketSeedSlots; ++s) w_.league.PlayoffBrackets[b].SeedSlots[s] = 0;
  for (int k = 1; k <= kBracketSeedSlots; ++k) SeedListSelection[k] = -1;
  DisplayGames();
}

void PlayoffBracketForm::Command2_Click() {
  const char* kAsk = "Clear pairings and results?";
  if (w_.services.Prompt->Ask(kAsk, kAsk, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // Covers all brackets and keeps the seeds, so PairingsCommand_Click can pair them again once no
  // winner is left. The box numbers stay but are not read, because a game without scores or a
  // winner counts as unplayed.
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    PlayoffBracketRecord& br = w_.league.PlayoffBrackets[b];
    for (int g = 1; g <= kBracketGames; ++g) {
      br.GameHome[g] = 0;
      br.GameVisitor[g] = 0;
      br.GameVisitorScore[g] = 0;
      br.GameHomeScore[g] = 0;
      br.GameWinner[g] = 0;
    }
  }
  DisplayGames();
}

void PlayoffBracketForm::PrintBracketsCommand_Click() {
  const std::string path = InLeagueFolder(w_, kReportWorkFileName);
  try {
    // The file is written before the report window is told of it; after a failed write no report
    // opens and the earlier path stays set.
    ReplaceFile(path, BracketReportText(w_, Shown()));
  } catch (const IoError& e) {
    Tell(std::string("The report could not be written: ") + e.what(), "Report Not Written!");
    return;
  }
  w_.report.WorkFilePath = path;
  w_.report.ReportKind = "DATA";
  w_.services.Reports->StatReportXXX(w_);
}

void PlayoffBracketForm::PlayoffPictureCommand_Click() { w_.services.Windows.Open(w_, FormId::FbPlayoffPicture); }

void PlayoffBracketForm::Command1_Click() {
  // The update option is copied into the record only here and when a game button is clicked, so
  // closing this way keeps a change made since. The window closes even if the save fails.
  Shown().UpdateStats = UpdateCheck;
  Save();
  w_.windows.NewsNeedsRefresh = "Y";
  w_.game.GameInProgress = "N";
  Visible = false;
}

}  // namespace tf
