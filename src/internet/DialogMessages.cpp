/*
 * Turns the state of the in-game dialogs into messages and puts received ones back into the game.
 * The referee and penalty messages are records with fixed byte offsets, the challenge and
 * star-player messages are text columns; in both, the fields begin at offset 20, after the
 * message's name. Each builder and its reader must therefore agree on every offset and width. The
 * installers read through a RecordReader with a range or an allowed set for what they check, and
 * write to the World after that.
 */
#include "internet/DialogMessages.h"

#include "internet/MessageFields.h"
#include "internet/MessageKinds.h"
#include "internet/RecordBytes.h"
#include "support/Numbers.h"

namespace tf::net {

namespace {

constexpr int kRefereeRecord = 180;
constexpr int kPenaltyRecord = 23;

// The one-letter flags of the penalty, each "Y" or "N" as the game keeps them.
struct PenaltyLetter {
  std::string PenaltyState::*Field;
  int At;
};
// Builder and installer both walk this table, so a flag's place in the record is stated once. The
// offsets 30 to 35 are absolute in the message.
constexpr PenaltyLetter kPenaltyLetters[] = {{&PenaltyState::PenaltyLossOfDown, 30},     {&PenaltyState::PenaltyAutoFirstDown, 31},
                           {&PenaltyState::PenaltyAddedToPlay, 32},    {&PenaltyState::PenaltyMustAccept, 33},
                           {&PenaltyState::PenaltyDeclineAdvised, 34}, {&PenaltyState::PenaltyOnPlay, 35}};

// An empty flag goes as one blank, which keeps the field one character wide; the reader allows the
// blank beside Y and N.
std::string FirstLetter(const std::string& s) { return s.empty() ? std::string(" ") : s.substr(0, 1); }

}  // namespace

// ---- REFEREE and PENALTY -------------------------------------------------------------------

std::string BuildReferee(const World& w) {
  const PenaltyState& f = w.penalty;
  RecordWriter r(kRefereeRecord);
  r.Text(0, 20, "REFEREE");
  r.Text(20, 10, f.PenaltyPhase.Text());
  for (const PenaltyLetter& flag : kPenaltyLetters) r.Text(flag.At, 1, FirstLetter(f.*flag.Field));
  r.Byte(36, AsByte(f.PenaltyChooserSide));
  r.Text(37, 80, f.PenaltyName);
  r.Int16(117, AsInt16(w.play.YardsGained));
  r.Int16(119, AsInt16(f.PenaltyYards));
  r.Text(121, 30, f.PenaltyCallText);
  r.Bytes({{151, AsByte(f.PenalizedSide)}, {152, LineupEntry(f.PenalizedPlayer)}, {161, AsByte(f.PenaltySafety)},
           {163, 1}, {164, AsByte(f.PenaltyToKickoff)}, {169, AsByte(f.KickPenaltyOption)},
           {170, w.screen.RefereeOptionFrameVisible != 0 ? 1 : 0}, {171, f.PenaltyToKickoff == 1 ? 1 : 0},
           {172, AsByte(w.play.PlayCategory)}});
  r.Int16(167, AsInt16(f.KickPenaltyYards));
  r.Text(173, 5, w.kick.FieldGoalResult.Text());
  r.Int16(178, AsInt16(f.PenaltySpot));
  return FrameRecord("REFEREE", r.Bytes());
}

// The first block of reads only checks, and its results are mostly dropped; the same fields are
// read again below once all have passed. The yard line is worked out from the yards to the goal
// already held here: 65 gives 35, 30 stays 30.
void InstallReferee(World& w, std::string_view message) {
  const RecordReader r("REFEREE", message);
  r.Code(20, 10, "penalty phase");
  for (const PenaltyLetter& flag : kPenaltyLetters) r.Letter(flag.At, "YN ", "penalty flag");
  const int chooser = r.Byte(36, 1, 2, "deciding side");
  r.Text(37, 80, "penalty name");
  r.Text(121, 30, "penalty call");
  r.Byte(151, 0, 2, "penalized side");
  r.Byte(152, 0, kPlayersPerTeam, "penalized player");
  r.Byte(161, 0, 1, "safety flag");
  r.Byte(164, 0, 1, "kickoff flag");
  r.Byte(169, 0, 2, "kick penalty option");
  r.Byte(172, 0, 9, "play category");
  r.Code(Trim(r.Text(173, 5, "field-goal result")), "field-goal result");

  PenaltyState& f = w.penalty;
  f.PenaltyCallText = Trim(r.Text(121, 30, "penalty call"));
  f.PenaltyPhase = r.Code(20, 10, "penalty phase");
  for (const PenaltyLetter& flag : kPenaltyLetters) f.*flag.Field = std::string(1, r.Letter(flag.At, "YN ", "penalty flag"));
  // A blank flag was read as " ". For these two it becomes an empty string, while the other four
  // flags keep the blank.
  f.PenaltyMustAccept = Trim(f.PenaltyMustAccept);
  f.PenaltyDeclineAdvised = Trim(f.PenaltyDeclineAdvised);
  f.PenaltyYards = r.Int16(119);
  f.PenaltyName = r.Text(37, 80, "penalty name");
  f.PenaltyChooserSide = chooser;
  w.play.YardsGained = r.Int16(117);
  // The window's "Ball On" is the yard line the play began on: the host's play log keeps it,
  // this machine keeps no log and takes it from the yards to the goal the host's last
  // scoreboard gave (it read 0).
  w.play.BallOnYardLine = w.play.YardsToGoal <= 50 ? w.play.YardsToGoal : 100 - w.play.YardsToGoal;
  f.PenaltySpot = r.Int16(178);
  f.PenalizedSide = r.Byte(151);
  f.PenalizedPlayer = r.Byte(152);
  f.PenaltySafety = r.Byte(161);
  f.PenaltyToKickoff = r.Byte(164);
  f.KickPenaltyYards = r.Int16(167);
  f.KickPenaltyOption = r.Byte(169);
  w.play.PlayCategory = r.Byte(172);
  w.kick.FieldGoalResult = r.Code(Trim(r.Text(173, 5, "field-goal result")), "field-goal result");
  w.screen.RefereeOptionFrameVisible = r.Byte(170) != 0 ? 1 : 0;
}

std::string BuildPenalty(const World& w) {
  const PenaltyState& f = w.penalty;
  RecordWriter r(kPenaltyRecord);
  r.Text(0, 20, "PENALTY");
  const std::string decision = f.PenaltyDecision;
  // Three spellings mean decline: "D", "d" and "2". Everything else, an empty decision included,
  // goes as "A", so the receiver meets just the two letters it allows.
  r.Text(20, 1, decision == "D" || decision == "d" || decision == "2" ? "D" : "A");
  r.Bytes({{21, AsByte(f.FieldGoalPenaltyOption)}, {22, AsByte(f.KickPenaltyOption)}});
  return FrameRecord("PENALTY", r.Bytes());
}

// Touches no game state: the caller gets the checked choice and applies it.
PenaltyChoice DecodePenalty(std::string_view message) {
  const RecordReader r("PENALTY", message);
  PenaltyChoice c;
  c.Accept = r.Letter(20, "AD", "decision") == 'A';
  c.FieldGoalOption = r.Byte(21, 0, 2, "field-goal option");
  c.KickOption = r.Byte(22, 0, 2, "kick option");
  return c;
}

// ---- the replay challenge ------------------------------------------------------------------

std::string BuildDisplayChallenge(const World& w) {
  const GameState& g = w.game;
  // The columns are the question at 20 to 219, the chance right-aligned at 220 to 222, the side at
  // 223 and the booth letter at 224. A chance of 57 goes as " 57". The clamps keep both numbers
  // within their columns, since one extra digit would shift all that follows.
  return FrameMessage("DISPLAY-CHALLENGE", LeftAlign(w.screen.ChallengeLabelText, 200) +
                                               RightAlign(TrimStr(std::clamp(g.ChallengeWinChance, 0, 100)), 3) +
                                               TrimStr(std::clamp(g.ChallengeSide, 0, 2)) +
                                               (g.BoothReview == "Y" ? "Y" : "N"));
}

void InstallDisplayChallenge(World& w, std::string_view message) {
  const RecordReader r("DISPLAY-CHALLENGE", message);
  const std::string question = Trim(r.Text(20, 200, "question"));
  const int chance = r.Number(220, 3, 0, 100, "chance");
  const int side = r.Number(223, 1, 1, 2, "challenging side");
  const char booth = r.Letter(224, "YN", "booth review");
  // Assigned only now, when all four values have been read, so a refused message cannot leave a
  // new question beside an old chance.
  w.screen.ChallengeLabelText = question;
  w.game.ChallengeWinChance = chance;
  w.game.ChallengeSide = side;
  w.game.BoothReview = std::string(1, booth);
}

void InstallChallengeResults(World& w, std::string_view message) {
  w.screen.ChallengeLabelText = Trim(RecordReader("CHALLENGE-RESULTS", message).Text(20, 150, "ruling"));
}

// ---- the star player -----------------------------------------------------------------------

bool StarPlayerTravels(const World& w) {
  const PlayState& p = w.play;
  // The upper limit is 99 because BuildStarPlayer gives the index two columns; the side must be 1
  // or 2, as InstallStarPlayer demands. BuildStarPlayer does not test this itself.
  return p.StarPlayerIndex >= 1 && p.StarPlayerIndex <= 99 && (p.StarPlayerSide == 1 || p.StarPlayerSide == 2);
}

std::string BuildStarPlayer(const World& w) {
  const PlayState& p = w.play;
  // Player 7 of side 2 goes as " 7 2", then the note padded to 100 characters, which puts the note
  // at offset 24.
  return FrameMessage("STAR-PLAYER-DATA", RightAlign(TrimStr(p.StarPlayerIndex), 2) +
                                              RightAlign(TrimStr(p.StarPlayerSide), 2) +
                                              LeftAlign(p.StarPlayerNote, 100));
}

void InstallStarPlayer(World& w, std::string_view message) {
  const RecordReader r("STAR-PLAYER-DATA", message);
  const int player = r.Number(20, 2, 1, 99, "star player");
  const int side = r.Number(22, 2, 1, 2, "star player's side");
  const std::string note = Trim(r.Text(24, 100, "star player's note"));
  w.play.StarPlayerIndex = player;
  w.play.StarPlayerSide = side;
  w.play.StarPlayerNote = note;
}

}  // namespace tf::net
