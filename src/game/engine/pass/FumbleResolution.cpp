// A loose ball: which side and which player recovers it, how far he returns it, whether that
// scores or ends in a safety, and the narration of the fumble, the strip, a chain of further
// fumbles, the recovery and the return; also the bad-snap and fumbled-punt-snap stories.

#include <algorithm>
#include <array>
#include <string_view>

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using pass::IsAny;
using pass::R;

// Lines count from 1, and a PbpLineCount of 0 means nothing has been written yet, so the array
// accesses below run from 1 to this value inclusive.
constexpr int kLastLine = kNarrationLines;
// The recovering player is drawn until one is accepted; every draw has a chance to be
// accepted, but a lineup with no acceptable player would never end the drawing.
constexpr int kMostRecoveryDraws = 10000;

// ---- narration lines ---------------------------------------------------------------------------

// A new line of the play's narration; past the last line the last one is written over.
void NewLine(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  if (n.PbpLineCount < kLastLine) ++n.PbpLineCount;
  // Covers a count that was below zero on entry, so that index 0 or lower is not written.
  if (n.PbpLineCount < 1) n.PbpLineCount = 1;
  n.PlayTextLines[n.PbpLineCount] = text;
}

// Writes over the current line (the first line when none is written yet).
void SetLine(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  if (n.PbpLineCount < 1) n.PbpLineCount = 1;
  n.PlayTextLines[n.PbpLineCount] = text;
}

// Gives an empty string when the count is outside 1 to kLastLine, so a caller must test for empty
// before looking at the last character.
std::string CurrentLine(const World& w) {
  const int line = w.narration.PbpLineCount;
  return line >= 1 && line <= kLastLine ? w.narration.PlayTextLines[line] : std::string();
}

// Colours every line from the current one on: 1 for the defence, 0 for the offence.
void MarkLinesFromHere(World& w, int team) {
  // Runs to the end of the table, not just to the current line, so lines added later carry this
  // colour until something marks them again.
  for (int line = std::max(1, w.narration.PbpLineCount); line <= kLastLine; ++line) {
    w.narration.PlayTextLineTeam[line] = team;
  }
}

// Unlike MarkLinesFromHere this touches the current line alone and leaves the colour of later
// lines as it was.
void MarkLine(World& w, int team) {
  const int line = w.narration.PbpLineCount;
  if (line >= 1 && line <= kLastLine) w.narration.PlayTextLineTeam[line] = team;
}

void CrowdReacts(World& w) {
  if (w.game.SkipGameDisplay != "Y") SetCrowdReaction(w);
}

// A phrase with "@" standing for the player's name.
std::string Named(std::string_view phrase, const std::string& name) {
  std::string text(phrase);
  // The search resumes behind the inserted name, so an "@" inside the name itself is not replaced
  // again and the loop ends.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + name.size())) {
    text.replace(at, 1, name);
  }
  return text;
}

// A phrase drawn from a table by RandomUpTo(table size).
template <typename Row, std::size_t N>
const Row& Draw(World& w, const std::array<Row, N>& table) {
  // R gives 1 to N, hence the minus one. A phrase that stands in a table several times is drawn
  // that much more often, so repeated rows are weights and removing one changes the odds.
  return table[static_cast<std::size_t>(R(w, static_cast<long>(N))) - 1];
}

// The name may be left out for tables without an "@", such as kChainLoss, kScramble and kWetBall.
template <std::size_t N>
std::string Pick(World& w, const std::array<std::string_view, N>& table, const std::string& name = {}) {
  return Named(Draw(w, table), name);
}

// A recovery in a chain of further fumbles and the final recovery share one table: they differ
// only on draws 7 and 8.
struct RecoveryPhrase {
  // Both columns are read with the same draw, so a row must stay paired. TellChain uses this one,
  // TellRecovery the other.
  std::string_view chain;
  std::string_view last;
};
constexpr std::array<RecoveryPhrase, 10> kRecovery = {{{"@ has it", "@ has it"},
                                                       {"@ with the recovery", "@ with the recovery"},
                                                       {"@ came away with it", "@ came away with it"},
                                                       {"picked up by @", "picked up by @"},
                                                       {"covered up by @", "covered up by @"},
                                                       {"pounced on by @", "pounced on by @"},
                                                       {"@ recovers the ball", "@ recovers it"},
                                                       {"recovered by @", "it's recovered by @"},
                                                       {"recovered by @", "recovered by @"},
                                                       {"recovered by @", "recovered by @"}}};
constexpr std::array<std::string_view, 10> kChainLoss = {
    "now he fumbled it",        "now he fumbled it",         "he dropped it",  "he dropped it",  "he lost the handle on it",
    "he lost the handle on it", "it squirted away from him", "now he lost it", "now he lost it", "now he lost it"};
constexpr std::array<std::string_view, 10> kOffenceKeeps = {
    "@ jumps on it",   "@ pounced on it", "@ got it back",   "@ got it back",   "covered up by @",
    "covered up by @", "covered up by @", "@ covered it up", "@ covered it up", "recovered by @"};
constexpr std::array<std::string_view, 10> kInterceptorsKeep = {
    "@ jumps on it",   "@ pounced on it", "covered up by @", "covered up by @", "@ covered it up",
    "@ covered it up", "recovered by @",  "recovered by @",  "recovered by @",  "recovered by @"};
constexpr std::array<std::string_view, 10> kKickersKeep = {
    "@ jumps on it!",   "@ pounced on it!", "@ got it back!", "@ got it back!", "covered up by @!",
    "covered up by @!", "covered up by @!", "@ got it!",      "@ got it!",      "recovered by @!"};
constexpr std::array<std::string_view, 10> kScoop = {
    "into the arms of @", "scooped up by @", "scooped up by @", "@ scoops it up", "@ picked it up",
    "picked up by @",     "picked up by @",  "picked up by @",  "picked up by @", "picked up by @"};
// Weighting example: "@ stripped the ball out!" fills five of the ten rows and so comes up half
// the time, "@ forced a fumble!" two rows, or one time in five.
constexpr std::array<std::string_view, 10> kStrip = {
    "@ ripped the ball out!",   "@ knocked the ball out!",  "@ forced a fumble!",       "@ stripped the ball out!",
    "stripped by @!",           "@ forced a fumble!",       "@ stripped the ball out!", "@ stripped the ball out!",
    "@ stripped the ball out!", "@ stripped the ball out!"};
constexpr std::array<std::string_view, 5> kScramble = {"there's a scramble for the ball!", "there's a scramble for the ball!",
                                                       "who has the ball?", "there's a big fight for the ball",
                                                       "it's tough to see who has it"};
// Here the "@" takes a yard number from TellLongReturn, not a player's name.
constexpr std::array<std::string_view, 10> kYardMark = {
    "across the @", "he cuts back at the @", "he's at the @", "breaks a tackle at the @", "past the @",
    "to the @",     "the @",                 "at the @",      "at the @",                 "at the @"};
constexpr std::array<std::string_view, 10> kWetBall = {
    "the wet field may have caused that one",  "the wet field may have caused that one",
    "wet ball on the field",                   "slick ball today",
    "a slick ball may have caused that fumble", "a slick ball may have caused that fumble",
    "a slick ball may have caused that fumble", "a slick ball may have caused that fumble",
    "a slick ball may have caused that fumble", "a slick ball may have caused that fumble"};

// Facts about the play that stay fixed while one fumble is resolved, with a reference to the world
// that must outlive it. Defence() is different: it reads FumbleFlag afresh on each call, so it has
// meaning only after ChooseRecoveringSide and can change its answer when ChooseRecoverer rewrites
// the flag.
struct Loose {
  explicit Loose(World& world) : w(world) {}
  World& w;
  bool RunOrPass = false;
  bool Sack = false;
  bool Kick = false;
  bool Defence() const { return w.play.FumbleFlag == "D"; }
};

// ---- who recovers ----------------------------------------------------------------------------------

void ChooseRecoveringSide(Loose& f) {
  // The rules run from general to special and each may overwrite the answer of those before it, so
  // their order decides who wins. The coins in the blocks are drawn before the condition is
  // tested, so the number of random draws there does not depend on the kind of play.
  World& w = f.w;
  PlayState& p = w.play;
  // An even chance to begin with: 51 to 100 goes to the offence. On a sack the coin below hands
  // half of all cases to the offence, which lifts its share to 75 percent before the later rules.
  bool offence = R(w, 100) > 50;
  {
    const long coin = R(w, 2);
    if (f.Sack && coin == 1) offence = true;
  }
  if (p.OffensivePlayCall == "WRONGWAY") offence = false;
  {
    const long coin = R(w, 2);
    if (f.RunOrPass && coin == 1) {
      // Five random players from either side are tried, and one whose recoveries reach a draw of 1
      // to 3 pulls the ball to his side. With 0 recoveries he cannot, with 1 he does one time in
      // three, with 3 or more every time. The last of the five to succeed decides.
      for (int i = 1; i <= 5; ++i) {
        const int side = static_cast<int>(R(w, 2));
        const int slot = static_cast<int>(R(w, 11));
        const int player = side == p.OffenseSide ? pass::OffensePlayerAt(w, side, p.OffensiveFormation, slot)
                                                 : pass::DefensePlayerAt(w, side, p.DefensiveFormation, slot);
        if (pass::LineOf(w, side, player, 1).FumblesRecovered >= R(w, 3)) offence = side == p.OffenseSide;
      }
    }
  }
  if (p.PitchCaughtFlag == "Y") offence = false;
  {
    const long coin = R(w, 2);
    const long least = R(w, 3);
    if (p.PlayCategory == 5 && coin == 1 && pass::LineOf(w, p.OffenseSide, p.BallCarrier, 1).FumblesRecovered >= least) {
      offence = true;
    }
  }
  // Any kick result throws away the choice made so far and starts again from an even chance. The
  // returner can then add to the defence's share: with three or more recoveries he raises it from
  // 50 to 75 percent.
  if (!Trim(w.kick.KickResult.Text()).empty()) {
    w.penalty.PenaltyAllowed = 0;
    offence = true;
    if (R(w, 2) == 1) offence = false;
    const long coin = R(w, 2);
    const long least = R(w, 3);
    const int returner = w.sides[p.DefenseSide].PuntReturner1;
    if (coin == 1 && pass::LineOf(w, p.DefenseSide, returner, 1).FumblesRecovered >= least) offence = false;
  }
  if (p.PlayCategory == 3 && w.kick.KickResult == "BK") offence = false;
  // Comes last, so a field goal result gives the ball to the defence whatever the rules above
  // chose.
  if (!Trim(w.kick.FieldGoalResult.Text()).empty()) {
    w.penalty.PenaltyAllowed = 0;
    offence = false;
  }
  // Flag and side are written together because later steps read either one; ChooseRecoverer sets
  // the side again after it may have changed the flag.
  p.FumbleFlag = offence ? "O" : "D";
  p.FumbleRecoverySide = offence ? p.OffenseSide : p.DefenseSide;
}

// One draw of a defender; 0 when the draw is rejected.
int DrawDefender(Loose& f) {
  // Starts from a random lineup slot, bends it towards players likely to be near the ball, then
  // rejects unlikely ones. The caller simply draws again after a 0, so each rejection shifts the
  // odds towards the remaining players.
  World& w = f.w;
  PlayState& p = w.play;
  const int def = p.DefenseSide;
  int slot = static_cast<int>(R(w, 11));
  {
    const long coin = R(w, 3);
    if (f.Sack && coin <= 2) slot = 6;
  }
  p.CurrentFormationIndex = pass::MappedDefenseFormation(w, def, p.DefensiveFormation);
  const int linemen = pass::LinemenOf(w, p.CurrentFormationIndex);
  const int backers = pass::LinebackersOf(w, p.CurrentFormationIndex);
  const int backs = pass::DefensiveBacksOf(w, p.CurrentFormationIndex);
  const long gain = p.YardsGained;
  // The longer the gain, the further back the recovering defender plays. Slots run linemen, then
  // linebackers, then backs. Say 4, 3 and 4 of them and a gain of 12: the first threshold is 6 to
  // 10 and is met, so nine times in ten the slot becomes 5 to 11. From a gain of 21 on, the last
  // two tests can narrow it to the backs, slots 8 to 11. A later test that succeeds replaces the
  // earlier slot.
  if (f.RunOrPass) {
    const long a = R(w, 5) + 5;
    const long b = R(w, 10);
    if (gain >= a && b < 10) slot = linemen + static_cast<int>(R(w, backers + backs));
    const long c = R(w, 5) + 10;
    const long d = R(w, 100);
    if (gain >= c && d < 100) slot = linemen + static_cast<int>(R(w, backers + backs));
    const long e = R(w, 5) + 15;
    const long g = R(w, 1000);
    if (gain >= e && g < 1000) slot = linemen + static_cast<int>(R(w, backers + backs));
    const long h = R(w, 15) + 20;
    const long i = R(w, 100);
    if (gain >= h && i < 100) slot = linemen + backers + static_cast<int>(R(w, backs));
    const long j = R(w, 15) + 30;
    const long k = R(w, 100);
    if (gain >= j && k < 100) slot = linemen + backers + static_cast<int>(R(w, backs));
  }
  int player = pass::DefensePlayerAt(w, def, p.DefensiveFormation, slot);
  // With no pass result and no gain, a defender who isn't blitzing gives way to one from the first
  // seven slots. The replacement isn't tested for blitzing here.
  if (p.PlayCategory == 1 && p.PassResultCode.empty() && gain <= 0 && !pass::IsBlitzing(w, player)) {
    slot = static_cast<int>(R(w, 7));
    player = pass::DefensePlayerAt(w, def, p.DefensiveFormation, slot);
  }
  if (f.Sack && slot > 6 && !pass::IsBlitzing(w, player)) return 0;
  {
    // Half of the draws on a sack accept nobody but the sacker, which makes him the favourite
    // without excluding the others.
    const long coin = R(w, 2);
    if (f.Sack && coin == 1 && player != p.Sacker) return 0;
  }
  {
    // The same device for a completed pass: half of the draws accept only the defender who covered
    // the ball carrier.
    const long coin = R(w, 2);
    if (p.PassResultCode == "C" && coin == 1 && player != pass::CoveredByOf(w, p.BallCarrier)) return 0;
  }
  int candidate = player;
  {
    const long coin = R(w, 3);
    // The returner replaces the drawn defender one time in three, but not after a block. He need
    // not stand in the defensive lineup, so ChooseRecoverer may find no slot for him.
    if (p.PlayCategory == 3 && coin == 1 && w.kick.KickResult != "BK") candidate = w.sides[def].PuntReturner1;
  }
  {
    const long coin = R(w, 10);
    // Once the play has gained a yard, nine in ten draws of a blitzing defender are thrown back.
    if (pass::IsBlitzing(w, candidate) && gain >= 1 && coin <= 9) return 0;
  }
  return candidate;
}

// One draw of an offensive player; 0 when the draw is rejected.
int DrawOffensivePlayer(Loose& f) {
  // Works like DrawDefender, except that several late rules replace the candidate outright without
  // changing slot. The slot tests must therefore stay ahead of those replacements.
  World& w = f.w;
  PlayState& p = w.play;
  const int off = p.OffenseSide;
  const LongCode& call = p.OffensivePlayCall;
  int slot = static_cast<int>(R(w, 11));
  {
    const long coin = R(w, 3);
    if (f.Sack && coin <= 2) slot = 6;
  }
  p.OffenseFormationIndex = pass::MappedOffenseFormation(w, off, p.OffensiveFormation);
  const long gain = p.YardsGained;
  // Slot 6 is drawn again on kicks, giving 7 to 11.
  if (f.Kick && slot == 6) slot = static_cast<int>(R(w, 5)) + 6;
  if (f.RunOrPass) {
    // Long gains move the recovery from slots 6 to 11 towards slots 1 to 5. With a gain of 30 the
    // last threshold, 26 to 30, is met on every draw, so none of the higher slots is left; with 12
    // only the first test applies, nine times in ten. A sack then draws from 6 to 11 regardless.
    const long a = R(w, 5) + 5;
    const long b = R(w, 10);
    if (gain >= a && b < 10 && slot >= 6) slot = static_cast<int>(R(w, 5));
    const long c = R(w, 5) + 15;
    const long d = R(w, 100);
    if (gain >= c && d < 100 && slot >= 6) slot = static_cast<int>(R(w, 5));
    const long e = R(w, 5) + 25;
    if (gain >= e && slot >= 6) slot = static_cast<int>(R(w, 5));
    if (f.Sack) slot = static_cast<int>(R(w, 6)) + 5;
  }
  int candidate = pass::OffensePlayerAt(w, off, p.OffensiveFormation, slot);
  if (f.Kick && candidate == p.BallCarrier) return 0;
  // Near the line of scrimmage anyone but the ball carrier is exchanged for a player from slots 7
  // to 11.
  if (candidate != p.BallCarrier && gain < 3) {
    slot = static_cast<int>(R(w, 5)) + 6;
    candidate = pass::OffensePlayerAt(w, off, p.OffensiveFormation, slot);
  }
  {
    // Players in slots 7 to 11 are seldom so far downfield. Past 20 yards 5 percent of such draws
    // survive, and past 40 yards the second test leaves 5 percent of those, or 1 in 400.
    const long coin = R(w, 100);
    if (slot >= 7 && f.RunOrPass && gain > 20 && coin <= 95) return 0;
    const long again = R(w, 100);
    if (slot >= 7 && f.RunOrPass && gain > 40 && again <= 95) return 0;
  }
  const int quarterback = pass::OffensePlayerAt(w, off, p.OffensiveFormation, 6);
  // Slot 6 is refused on a gain unless its player is carrying the ball himself.
  if (slot == 6 && f.RunOrPass && gain > 0 && quarterback != p.BallCarrier) return 0;
  // Each call makes a fresh draw from slots 7 to 11, so two uses can give two different players.
  const auto lineman = [&]() { return pass::OffensePlayerAt(w, off, p.OffensiveFormation, static_cast<int>(R(w, 5)) + 6); };
  if (p.PlayCategory == 2 && gain <= 0) candidate = lineman();
  {
    // Overrides the lineman chosen just above for half of the sacks.
    const long coin = R(w, 2);
    if (f.Sack && coin == 1) candidate = quarterback;
  }
  if (IsAny(call, "FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER", "FAKEPASS", "FAKERUN")) candidate = lineman();
  if (p.PlayCategory == 3) {
    candidate = lineman();
    // Both draws must succeed, 75 percent times 10 percent, so the long snapper gets the ball in
    // 7.5 percent of these cases and a lineman in the rest.
    const long a = R(w, 100);
    const long b = R(w, 10);
    if (a <= 75 && b == 1) candidate = w.sides[off].LongSnapper;
  }
  return candidate;
}

// Repeats the draw for the side already chosen until a player comes back, then settles flag, side
// and lineup slot so that they agree. If the draws run out, the recoverer stays 0.
void ChooseRecoverer(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  int chosen = 0;
  for (int attempt = 1; attempt <= kMostRecoveryDraws && chosen == 0; ++attempt) {
    chosen = f.Defence() ? DrawDefender(f) : DrawOffensivePlayer(f);
  }
  p.FumbleRecoverer = chosen;
  {
    const long coin = R(w, 10);
    // Seven bad snaps in ten go to the offence's slot 6, even when the defence had been chosen.
    // This is why the recovery side is worked out again right after.
    if (p.OffensivePlayCall == "BADSNAP" && coin < 8) {
      p.FumbleFlag = "O";
      p.FumbleRecoverer = pass::OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
    }
  }
  p.FumbleRecoverySide = f.Defence() ? p.DefenseSide : p.OffenseSide;
  const int side = p.FumbleRecoverySide;
  int slot = 0;
  for (int s = 1; s <= 11; ++s) {
    const int player = side == p.OffenseSide ? pass::OffensePlayerAt(w, side, p.OffensiveFormation, s)
                                             : pass::DefensePlayerAt(w, side, p.DefensiveFormation, s);
    if (player == p.FumbleRecoverer) slot = s;
  }
  // A recoverer from outside the lineup, such as a punt returner or long snapper, matches no slot
  // and is given a random one from 1 to 5.
  p.FumbleRecovererSlot = slot != 0 ? slot : static_cast<int>(R(w, 5));
}

// Turns the recovery into yards and a score. It has to run after the recoverer is settled and
// before the story, which reads the return yards and the touchdown flag.
void ReturnAndScore(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  p.FumbleReturnYards = ComputeFumbleReturnYards(w);
  // Cleared before the spot is computed, so that a short play is tested for a score without any
  // return.
  if (p.ShortPlayFlag == "Y") p.FumbleReturnYards = 0;
  const long kickReturn = w.kick.KickReturnYards;
  const long punt = w.kick.PuntYards;
  if (!f.Defence()) {
    // Yards the offence still has to go. From 70 yards out with a gain of 68 and a return of 4 the
    // spot is -2: a touchdown, and the return is cut to the 2 yards that were left. From 95 out
    // with a loss of 6 and no return it is 101, over 99, so a safety.
    const long spot = p.YardsToGoal + kickReturn - punt - p.FumbleReturnYards - p.YardsGained;
    if (spot > 99) p.SafetyFlag = "Y";
    if (spot < 1) {
      p.TouchdownFlag = "Y";
      p.FumbleReturnYards = static_cast<int>(p.YardsToGoal + kickReturn - punt - p.YardsGained);
    }
  } else {
    // The same distance seen from the defence, running the other way. With 70 to go and a gain of
    // 10 the defence recovers 40 yards from its goal; a return of 40 brings the spot to 0 and
    // scores. The stored return then becomes 101 - 70 + 10 = 41, whatever longer return was
    // computed.
    const long spot = 100 - p.YardsToGoal + p.YardsGained + punt - kickReturn - p.FumbleReturnYards;
    if (spot <= 0) {
      p.TouchdownFlag = "Y";
      p.FumbleReturnYards = static_cast<int>(101 - p.YardsToGoal + p.YardsGained + punt - kickReturn);
    }
  }
}

// ---- the story -----------------------------------------------------------------------------

std::string Exclamation(World& w) {
  // Draws 1 to 12 give fixed phrases; 13 to 15, one time in five, go to the phrase table. That
  // text may be empty or lack its exclamation mark, which TellSnapAndFumble puts right afterwards.
  const long pick = R(w, 15);
  switch (pick) {
    case 1:
      return "and he fumbled!";
    case 2:
      return "he fumbled!";
    case 3:
    case 4:
    case 8:
      return "fumble!";
    case 5:
      return "the ball is on the ground!";
    case 6:
      return "the ball is loose!";
    case 7:
      return "loose ball!";
    case 9:
      return "there's a fumble!";
    case 10:
      return "ball's out!";
    case 11:
    case 12:
      return "fumble! ";
    default: {
      int line = static_cast<int>(R(w, 20));
      // Half of the time row 1 is forced, so it is far more common than the other nineteen.
      if (R(w, 2) == 1) line = 1;
      return RTrim(w.narration.PhraseTable[line][16]);
    }
  }
}

// Tells how the ball came loose. Bad snaps and fumbled punt snaps get their own lines and leave
// early; other fumbles get an exclamation, which a strip by the tackler may then replace.
void TellSnapAndFumble(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  const LongCode& call = p.OffensivePlayCall;
  // Positive when yards were lost, so a gain cannot pass the thresholds below.
  const long loss = -p.YardsGained;
  if (call == "BADSNAP" && ((p.ShotgunFlag == "Y" && loss > 8) || (p.PistolFlag == 1 && loss > 6))) {
    const std::string qb =
        pass::SurnameOf(w, p.OffenseSide, pass::OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6));
    NewLine(w, (loss > 10 ? "snapped way over the head of " : "snapped over the head of ") + qb + "!");
  }
  {
    // A loss of 9 to 12 yards tells the high snap half of the time, a loss above 12 every time. At
    // 20 yards it adds "it's still rolling", and above 25 "way back there" as well.
    const long coin = R(w, 2);
    if (call == "FUMBLEPUNT" && ((loss > 8 && coin == 1) || loss > 12)) {
      SetLine(w, R(w, 10) >= 3 ? "high snap!" : "bad snap!");
      NewLine(w, (loss > 10 ? "way over the head of " : "over the head of ") + n.PunterName);
      if (loss > 18) NewLine(w, "it's still rolling");
      if (loss > 25) NewLine(w, "way back there");
    }
  }
  // These plays are already told or have a story of their own, so neither the exclamation nor the
  // strip, with its forced fumble credit, applies to them.
  if (n.FumbleAlreadyNarrated == 1 || p.PitchCaughtFlag == "Y" || IsAny(call, "BADSNAP", "FUMBLEPUNT", "FUMBLE-FG")) {
    return;
  }
  // One time in three the credit is withdrawn; a strip told further down sets it again.
  if (R(w, 3) == 1) p.CreditForcedFumble = 0;
  NewLine(w, Exclamation(w));
  CrowdReacts(w);
  // Trailing blanks are ignored, so "fumble! " passes as it is. The empty test must come first,
  // because back() on an empty string is undefined.
  if (RTrim(CurrentLine(w)).empty() || RTrim(CurrentLine(w)).back() != '!') SetLine(w, CurrentLine(w) + "!");
  {
    const long coin = R(w, 3);
    if (f.RunOrPass && pass::LineOf(w, p.OffenseSide, p.BallCarrier, 3).Fumbles != 0 && coin == 1) {
      SetLine(w, n.BallCarrierName + " fumbled again!");
    }
  }
  // Remembers where the fumble was announced. The strip below may move up a line and must then
  // record the new place.
  n.FumbleLabelLine = n.PbpLineCount;
  if (!f.RunOrPass || p.PassResultCode == "I") return;
  const int tackler = p.Tackler;
  const StatLine& real = pass::LineOf(w, p.DefenseSide, tackler, 1);
  const PlayerExtraRecord& ratings = pass::ExtraOf(w, p.DefenseSide, tackler);
  const long a = R(w, 10);
  const long b = R(w, 6);
  const long c = R(w, 5) + 5;
  // Any one of three ways leads to a strip: a flat one in ten, the tackler's forced fumbles
  // against 1 to 6, or his summed ratings against 6 to 10. With 2 forced fumbles the second
  // succeeds two times in six; with ratings adding up to 8 the third succeeds three times in five,
  // and from 10 on every time.
  if (a == 1 || real.ForcedFumbles >= b || ratings.RunDefense + ratings.PassDefense + ratings.PassRush >= c) {
    if (f.Sack || (n.TackleLineOpen == 1 && p.PassResultCode != "C")) {
      // Steps back so that the strip overwrites the line before the exclamation. The exclamation
      // stays in the array past the count until the next NewLine replaces it.
      if (n.PbpLineCount > 1) --n.PbpLineCount;
    }
    p.CreditForcedFumble = 1;
    n.FumbleLabelLine = n.PbpLineCount;
    SetLine(w, Pick(w, kStrip, p.TacklerName));
    CrowdReacts(w);
  }
}

// Builds suspense before the recovery is named. The scramble phrase needs a return within two
// yards either way and comes up one time in ten; the ".." lines are added only while fewer than 15
// lines are used, so two can follow each other.
void TellScramble(Loose& f) {
  World& w = f.w;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const int back = p.FumbleReturnYards;
  {
    const long coin = R(w, 10);
    if (back >= -2 && back <= 2 && p.PitchCaughtFlag != "Y" && !IsAny(call, "FUMBLEPUNT", "FUMBLE-FG") &&
        (call != "BADSNAP" || p.YardsGained <= 0) && coin == 1) {
      NewLine(w, Pick(w, kScramble));
      const long half = R(w, 2);
      if (half == 1 && w.narration.PbpLineCount < 15) NewLine(w, "..");
    }
  }
  const long half = R(w, 2);
  if (half == 1 && w.narration.PbpLineCount < 15) NewLine(w, "..");
}

void TellChain(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  // A chain is told for one ordinary fumble in 150. The final recoverer has been settled already
  // and is not altered by it; the players in between are drawn here.
  const long odds = R(w, 150);
  if (!(f.RunOrPass && odds == 1 && n.PbpLineCount < 13 && p.PitchCaughtFlag != "Y")) return;
  // Each link writes two lines, so longer chains demand a lower line count at the start: two links
  // need fewer than 13, five fewer than 10. The draws are independent and the last success counts,
  // so a chain may go straight from 1 to 4.
  int count = 1;
  if (R(w, 10) == 1 && n.PbpLineCount < 13) count = 2;
  if (R(w, 100) == 1 && n.PbpLineCount < 12) count = 3;
  if (R(w, 1000) == 1 && n.PbpLineCount < 11) count = 4;
  if (R(w, 10000) == 1 && n.PbpLineCount < 10) count = 5;
  int lastSide = p.OffenseSide;
  for (int i = 1; i <= count; ++i) {
    p.SkipPenaltyDraw = 1;
    const int side = static_cast<int>(R(w, 2));
    int slot = static_cast<int>(R(w, 11));
    const bool offence = side == p.OffenseSide;
    // After a gain the link goes to players further downfield: offensive slots 1 to 5, or
    // defensive slots 8 to 11.
    if (offence && p.YardsGained > 3) slot = static_cast<int>(R(w, 5));
    if (!offence && p.YardsGained > 10) slot = static_cast<int>(R(w, 4)) + 7;
    const int player = offence ? pass::OffensePlayerAt(w, side, p.OffensiveFormation, slot)
                               : pass::DefensePlayerAt(w, side, p.DefensiveFormation, slot);
    NewLine(w, Named(Draw(w, kRecovery).chain, pass::SurnameOf(w, side, player)));
    MarkLinesFromHere(w, offence ? 0 : 1);
    NewLine(w, Pick(w, kChainLoss));
    // Each player in the chain both recovered and lost the ball, so he is charged with one of
    // each. The range test protects the array from a lineup slot without a valid player.
    if (pass::IsSide(side) && pass::IsRosterSlot(player)) {
      StatLine& game = w.sides[side].StatLines[3][player];
      game.Fumbles = game.Fumbles + 1;
      game.FumblesRecovered = game.FumblesRecovered + 1;
    }
    if (side != lastSide) {
      p.FumbleChainFlag = "Y";
      // If the offence ends up with the ball, each time it passes to the defence within the chain
      // is still a fumble lost. When the defence has the final recovery, nothing is added here.
      if (p.FumbleFlag == "O" && !offence) w.sides[p.OffenseSide].FumblesLostToday += 1;
    }
    lastSide = side;
  }
}

// Writes the line for the final recovery, then lets more specific wordings overwrite it in place.
// Since lines from here on are coloured for the recovering side, what follows inherits that
// colour.
void TellRecovery(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  const std::string name = pass::SurnameOf(w, p.FumbleRecoverySide, p.FumbleRecoverer);
  NewLine(w, Named(Draw(w, kRecovery).last, name));
  MarkLinesFromHere(w, f.Defence() ? 1 : 0);
  const int quarterback = pass::OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
  if (p.OffensivePlayCall == "BADSNAP" && !f.Defence() && p.FumbleRecoverer == quarterback) {
    SetLine(w, name + " got it back");
  }
  {
    // For a gain no larger than a draw of 1 to 3, two times in three. Coming after the bad snap
    // wording, it can replace that as well.
    const long coin = R(w, 3);
    const long most = R(w, 3);
    if (f.RunOrPass && !f.Defence() && coin <= 2 && p.YardsGained <= most) {
      SetLine(w, Pick(w, kOffenceKeeps, name));
    }
  }
  if (p.PassResultCode == "I") {
    p.SkipPenaltyDraw = 1;
    // On an interception the defence was carrying the ball, so a recovery by the offence wins it
    // back and the lost fumble is charged to the defence's side.
    if (!f.Defence()) {
      MarkLine(w, 0);
      const std::string verb = R(w, 10) <= 3 ? " recovers for " : " got it back for ";
      SetLine(w, name + verb + Trim(w.sides[p.OffenseSide].SideTeamHeader.Abbreviation.Get()) + "!");
      // Said more often the longer the distance: never at 5 yards or less, every time from 15 on.
      if (p.YardsToGo >= R(w, 10) + 5) {
        NewLine(w, "that's a first down!");
        MarkLine(w, 0);
      }
      w.sides[p.DefenseSide].FumblesLostToday += 1;
    } else {
      MarkLine(w, 1);
      SetLine(w, Pick(w, kInterceptorsKeep, name));
    }
  }
}

// Rewords the recovery line once the return is known, then adds the lateral and the open field.
// The pitch wording comes after the scoop so that it wins when both apply.
void TellScoop(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  const std::string name = pass::SurnameOf(w, p.FumbleRecoverySide, p.FumbleRecoverer);
  const int back = p.FumbleReturnYards;
  if (back > 2) {
    SetLine(w, Pick(w, kScoop, name));
  }
  if (p.PitchCaughtFlag == "Y") SetLine(w, name + " caught the pitch!");
  {
    const long coin = R(w, 10);
    if (back > 4 && coin == 1 && f.Defence() && f.RunOrPass) {
      const int def = p.DefenseSide;
      // Gives slots 8 to 11, the far end of the defensive lineup. Without a lateral the receiver
      // stays 0, as ResolveFumble set it.
      int receiver = pass::DefensePlayerAt(w, def, p.DefensiveFormation, 12 - static_cast<int>(R(w, 4)));
      if (receiver == p.FumbleRecoverer) receiver = pass::DefensePlayerAt(w, def, p.DefensiveFormation, 11);
      p.FumbleLateralReceiver = receiver;
      NewLine(w, "he pitched it to " + pass::SurnameOf(w, def, receiver));
    }
  }
  if (p.OffensivePlayCall == "WRONGWAY") NewLine(w, "he's going the wrong way!");
  if (back > 9) NewLine(w, R(w, 10) <= 3 ? "he has running room" : "he has room to run");
}

void TellLongReturn(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  // The threshold is 13 to 24, so a return of 13 or less isn't called yard by yard and one of 25
  // or more is every time.
  const long far = R(w, 12) + 12;
  if (!(f.Defence() && p.FumbleReturnYards > far)) return;
  // Marks are yards left to the defence's goal. With 40 to go, a gain of 10 and a return of 35,
  // the defence starts 70 away: start is 60 and end is 35. The marks 60, 50 and 40 are called,
  // spoken as 40, 50 and 40; 30 is not reached. The cap at 70 matches the conversion below, which
  // turns only 60 and 70 into the other half's numbers.
  long start = static_cast<long>(Int((p.YardsGained - p.YardsToGoal + 90) / 10.0)) * 10;
  if (start > 70) start = 70;
  const long end = p.YardsGained - p.YardsToGoal - p.FumbleReturnYards + 100;
  const std::string name = pass::SurnameOf(w, p.FumbleRecoverySide, p.FumbleRecoverer);
  int told = 0;
  for (long mark = start; mark >= 10; mark -= 10) {
    // The draw allows up to two yards of slack: a return ending 31 yards out can still be called
    // at the 30, but only on a draw of 3.
    if (!(end < mark + R(w, 3) - 1)) continue;
    ++told;
    const std::string text = mark == 70 ? "30" : (mark == 60 ? "40" : TrimStr(mark));
    NewLine(w, Pick(w, kYardMark, text));
    if (n.ScoringPhraseUsed == 1) SetLine(w, text);
    // The phrase flags belong to the narration state, so a phrase used earlier in the play also
    // blocks these. The hurdle and "still on his feet" share one line, and the latter wins if both
    // are drawn.
    if (n.BreakawayPhraseUsed == 0 && n.ScoringPhraseUsed == 0 && n.OnHisFeetPhraseUsed == 0) {
      if (R(w, 100) == 1) {
        SetLine(w, (R(w, 10) <= 3 ? "hurdles a tackler at the " : "hurdles a defender at the ") + text);
      }
      if (R(w, 5) == 1) {
        n.OnHisFeetPhraseUsed = 1;
        SetLine(w, "still on his feet at the " + text);
      }
    }
    {
      const long coin = R(w, 2);
      const long least = R(w, 3) + 2;
      // From the third to fifth mark on, half of the calls shrink to the bare number.
      if (coin == 1 && told >= least) SetLine(w, "the " + text);
    }
    {
      const long near = R(w, 15);
      const long coin = R(w, 3);
      // Requires an end within a draw of 1 to 15 yards of the goal and a long play with more than
      // 10 yards after the pass. It opens a line of its own, which a scoring phrase in the same
      // round then overwrites.
      if (n.BreakawayPhraseUsed == 0 && n.ScoringPhraseUsed == 0 && end < near && p.YardsGained - p.PassAirYards > 10 &&
          p.YardsGained > 25 && coin == 1) {
        n.BreakawayPhraseUsed = 1;
        const long pick = R(w, 10);
        NewLine(w, pick == 1 ? n.PlayPhrases[12] : (pick == 2 ? "one man to beat!" : "he could go all the way"));
      }
    }
    {
      const long near = R(w, 40);
      // Reserved for returns that do score. At the 10 it comes up three times in four, at the 30
      // one in four, and from 40 yards out not at all; after it, further marks are called by
      // number only.
      if (n.ScoringPhraseUsed == 0 && mark < near && p.TouchdownFlag == "Y") {
        n.ScoringPhraseUsed = 1;
        const long pick = R(w, 10);
        if (pick <= 2) {
          SetLine(w, n.PlayPhrases[41]);
        } else if (pick == 3) {
          SetLine(w, n.PlayPhrases[139] + " " + name);
        } else if (pick <= 5) {
          SetLine(w, "he'll score!");
        } else if (pick <= 7) {
          SetLine(w, "he's gone!");
        } else {
          SetLine(w, "he'll go all the way!");
        }
      }
    }
  }
}

void TellResultAndPossession(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  const int back = p.FumbleReturnYards;
  const bool touchdown = p.TouchdownFlag == "Y";
  // A return longer than a draw of 1 to 5 is reported: never at 1 yard, two times in five at 3,
  // every time from 6 on. A blocked kick or a touchdown is reported regardless.
  if (R(w, 5) < back || w.kick.KickResult == "BK" || touchdown) {
    if (touchdown) {
      NewLine(w, "Touchdown!");
      n.TouchdownLabelLine = n.PbpLineCount;
    } else {
      if (back > 15) {
        NewLine(w, back > 35 ? "he's finally tackled" : "he's brought down");
      }
      const std::string yards = TrimStr(back);
      const long pick = R(w, 10);
      std::string text = pick == 1 ? yards + " yard return" : (pick == 2 ? yards + " yards on the return" : "return of " + yards);
      // Reached only after a blocked kick, since a return of 0 cannot beat the draw above.
      if (back == 0) text = "no return";
      NewLine(w, text);
    }
  }
  const bool interception = p.PassResultCode == "I";
  if (f.Defence() && f.RunOrPass && !touchdown && !interception) {
    const std::string city = Trim(w.sides[p.DefenseSide].SideTeamHeader.City.Get());
    const long pick = R(w, 10);
    NewLine(w, pick == 1 ? "it's " + city + " ball!" : (pick == 2 ? city + " takes over!" : city + " ball!"));
  }
  if (p.PlayCategory == 3 && !f.Defence() && !touchdown) {
    const std::string name = pass::SurnameOf(w, p.FumbleRecoverySide, p.FumbleRecoverer);
    SetLine(w, Pick(w, kKickersKeep, name));
    MarkLine(w, 0);
  }
  // Taken before the offence's possession lines are added, so the index points at the last line of
  // the result itself.
  n.SnapLineIndex = n.PbpLineCount;
  if (!f.Defence() && f.RunOrPass && !touchdown && p.Down < 4 && !interception) {
    const std::string city = Trim(w.sides[p.OffenseSide].SideTeamHeader.City.Get());
    const long pick = R(w, 10);
    NewLine(w, city + (pick == 1 ? " keeps possession"
                                 : (pick == 2 ? " keeps the ball" : (pick == 3 ? " will keep possession" : " maintains possession"))));
    // Converted to the nearer goal: 70 to go, a gain of 10 and a return of 5 leave 55, spoken as
    // the 45. The net gain told below is 10 + 5 = 15.
    long spot = p.YardsToGoal - p.YardsGained - back;
    if (spot > 50) spot = 100 - spot;
    NewLine(w, (R(w, 10) <= 3 ? "at the " : "the ball is marked at the ") + TrimStr(spot));
    MarkLine(w, 0);
    const long net = p.YardsGained + back;
    NewLine(w, net >= 1 ? "gain of " + TrimStr(net) + " on the play"
                        : (net == 0 ? std::string("no gain on the play") : "loss of " + TrimStr(-net) + " on the play"));
    MarkLine(w, 0);
  }
}

// Sets the situation for the next play and may close with a remark on the weather.
void EndFumble(Loose& f) {
  World& w = f.w;
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  w.game.GameSituation = p.TouchdownFlag == "Y" ? "EXTRAPOINT" : "OFFENSE";
  if (p.FumbleFlag == "O" && p.DefenseSide == 2 && n.PbpLineCount >= 1) n.PbpSoundCode[n.PbpLineCount] = 99;
  // Rain below level 2 brings no remark. At level 2 in the first quarter the three draws leave one
  // chance in twelve; from level 3 and the third quarter on it is an even chance.
  const long rain = R(w, 2) + 1;
  const long quarter = R(w, 3);
  const long coin = R(w, 2);
  if (f.RunOrPass && p.TouchdownFlag != "Y" && w.game.RainLevel >= rain && p.Quarter >= quarter && coin == 1) {
    NewLine(w, Pick(w, kWetBall));
  }
}

}  // namespace

// Decides everything first and tells it afterwards. Side, recoverer and return must be settled in
// that order, each using the one before, and the Tell functions then append to the same narration
// lines, so their order is the order of the story. FumbleFlag comes out as "O", "D", or "N" when
// no fumble is resolved.
void ResolveFumble(World& w) {
  PlayState& p = w.play;
  if (p.PassResultCode == "X") {
    p.FumbleFlag = "N";
    return;
  }
  Loose f(w);
  f.RunOrPass = p.PlayCategory == 1 || p.PlayCategory == 2;
  f.Sack = p.PlayCategory == 2 && p.PassResultCode == "K";
  f.Kick = p.PlayCategory > 2;
  p.FumbleLateralReceiver = 0;
  // Kicks skip the penalty draw from the outset; a chain or an interception may set the same flag
  // later.
  if (f.Kick) p.SkipPenaltyDraw = 1;
  ChooseRecoveringSide(f);
  ChooseRecoverer(f);
  ReturnAndScore(f);
  const bool blocked = w.kick.KickResult == "BK" || w.kick.FieldGoalResult == "BK";
  // After a punt that hit someone or a blocked kick, the snap and exclamation are left out and the
  // story opens with the scramble or the recovery.
  if (w.kick.PuntHitFlag != 1 && !blocked) TellSnapAndFumble(f);
  TellScramble(f);
  TellChain(f);
  TellRecovery(f);
  TellScoop(f);
  TellLongReturn(f);
  TellResultAndPossession(f);
  EndFumble(f);
}

}  // namespace tf
