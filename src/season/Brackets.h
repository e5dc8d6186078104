#pragma once
// Playoff brackets: the rules of one bracket (which games are played, where a winner goes,
// how the seeds are paired) and the form model of the bracket window, which seeds teams,
// pairs them, shows the 15 game boxes, clears seeds or results and prints the brackets.
//
// A bracket has 16 seed slots (1..8 the first half, 9..16 the second) and 15 games: 1..8
// the first round, 9..12 the second, 13 and 14 the halves' finals, 15 the championship.

#include <string>
#include <vector>

#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr const char* kPlayoffBracketCaption = "Kavrel! RA Zivareda Playoffs";
inline constexpr int kBracketGames = 15;
inline constexpr int kBracketSeedSlots = 16;
inline constexpr int kChampionshipGame = 15;

// The game a winner of game g moves to (9, 9, 10, 10, 11, ... 15); 0 for the championship.
int NextBracketGame(int game);

// A game is played once it has a result: scores that are not both 0, or a winner (a game
// that ended 0-0 has its visitor as winner).
bool BracketGamePlayed(const PlayoffBracketRecord& br, int game);
// Both teams of the game are known.
bool BracketGameHasTeams(const PlayoffBracketRecord& br, int game);
// Any game has a winner.
bool BracketStarted(const PlayoffBracketRecord& br);

// Stores the result of game g: box-score number, both scores, the winner (the visitor when
// the scores are equal), and the winner moves on to the next game as its home team when
// that is still empty, else as its visitor. Scores above 255 are stored as 255.
void StoreBracketGameResult(PlayoffBracketRecord& br, int game, int visitorScore, int homeScore, int boxNumber);

// Clears every game's teams and pairs each half by the number n of its seed slots that hold a
// team: the first n seeds of the half, seed 1 the best, as the pairing table has it (a half
// of one team goes straight into the championship, the first half's at home).
void PairBracket(PlayoffBracketRecord& br);

// The report text of the printed brackets (Windows-1252, CRLF).
std::string BracketReportText(const World& w, const PlayoffBracketRecord& br);

// One game box of the window.
struct BracketGameBox {
  static constexpr long kWhite = 0xFFFFFF;
  static constexpr long kBlack = 0;
  std::string VisitorText;
  std::string HomeText;
  long VisitorBackColor = kWhite;
  long VisitorForeColor = kBlack;
  long HomeBackColor = kWhite;
  long HomeForeColor = kBlack;
  std::string Caption = "N/A";  // "N/A", "Play" or "Box"
  bool Enabled = false;
};

// What a game button asks for after its checks.
enum class BracketGameAction {
  Refused,    // a message was shown; nothing changed but the saved option
  GameStarted,     // the unplayed game was set up and started (an instant game played to its end)
  SetupCancelled,  // the game was set up but the pre-game window was cancelled
  BoxShown,        // the played game's box score was loaded and shown (TEMPKVX.TXT, "BOXSCORE")
};

// The bracket window's state and event procedures. The shown bracket is
// League::PlayoffBracketIndex; the brackets are League::PlayoffBrackets.
class PlayoffBracketForm {
 public:
  explicit PlayoffBracketForm(World& w) : w_(w) {}

  // Controls.
  std::vector<std::string> BracketListItems;  // "1".."5"
  int BracketListIndex = 0;                   // the selected bracket 1..5
  // Every seed list shows the same items: an empty entry, then the used team slots sorted by
  // city. SeedListTeams[i] is the team of item i (0 for the empty entry).
  std::vector<std::string> SeedListItems;
  std::vector<int> SeedListTeams;
  Arr<int, 1, kBracketSeedSlots> SeedListSelection{};  // item shown by list k, -1 none
  Arr<BracketGameBox, 1, kBracketGames> Games{};
  int ReSeedCheck = 0;
  int UpdateCheck = 0;
  bool Visible = false;

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  // Rebuilds the seed lists and the game boxes from the shown bracket; the better seed of a
  // second-round or half-final game is put at home.
  void DisplayGames();

  void BracketList_Click(int bracket);
  // The user chose item `item` (0 the empty entry) of seed list k.
  void TeamList_Click(int k, int item);
  void PairingsCommand_Click();
  BracketGameAction GameCommand_Click(int game);
  void ReSeedCheck_Click(int value);
  void ClearSeedingsCommand_Click();
  void Command2_Click();  // "Clear Playoffs"
  // Writes the printed brackets to TEMPKVX.TXT in the league folder (ReportKind "DATA") and
  // shows them through the report display.
  void PrintBracketsCommand_Click();
  // Opens the playoff picture window modally.
  void PlayoffPictureCommand_Click();
  void Command1_Click();  // "E&xit"

 private:
  PlayoffBracketRecord& Shown();
  bool Save();
  void Tell(const std::string& text, const std::string& title);
  BracketGameAction StartGame(int game);
  bool ShowBoxScore(int game);
  World& w_;
};

}  // namespace tf
