// A punt told in two halves around the punt routine's own work: the snap, rush and kick with
// its quality, hang time and roll; then what the receiving side does with it. The return half
// also decides a few things of the play: a ball that hits an unaware player, the blocker of a
// blocked punt, a bobbled catch, a fair catch turned into letting it roll.

#include "game/finders/Finders.h"
#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Draw loops over the roster end after this many attempts.
constexpr int kPlayerDrawLimit = 2000;

const std::string& Ret(const World& w) { return w.narration.ReturnerName; }
const std::string& P(const World& w) { return w.narration.PunterName; }

// The landing line of the punt with its leading blank.
std::string Landing(const World& w) {
  long l = w.play.YardsToGoal - w.kick.PuntYards;
  if (l > 50) l = 100 - l;
  return " " + Num(l);
}

std::string GoesBack(World& w) {
  // The cases read Draw(w, n) as 1 to n, so three draws in ten go back, three drift back and four
  // backpedal.
  const long d = Draw(w, 10);
  return d <= 3 ? " goes back" : d <= 6 ? " drifts back" : " backpedals";
}

// Takes the line at which the ball passes to the receiving side, so a caller that wants the catch
// on a fresh line must advance first and then pass the new line count.
void ReceiversFrom(World& w, int line) { SetLineTeamFrom(w, line, kNarrationLines, 1); }

bool Unavailable(const World& w, int side, int index) {
  // One failing test is enough to rule a man out, so a healthy player is still unavailable when
  // his record carries another team's number or the side has him preset as inactive.
  const PlayerRecord& rec = PlayerOf(w, side, index);
  const Side& s = w.sides[side];
  return rec.PlayerTeam != s.SideTeamNumber || s.PresetInactive[index] != 0 || rec.InjuryGames > 0 || w.play.PlaysOut[side][index] > 0 || rec.InjuryStatus == 99;
}

// The unaware player the rolling ball hits: a linebacker or a defensive back of the
// receiving side (0 when the roster has none within the attempts).
int DrawPlayerHit(World& w) {
  const int side = w.play.DefenseSide;
  if (!ValidSide(side)) return 0;
  for (int attempt = 1; attempt <= kPlayerDrawLimit; ++attempt) {
    // The draw covers the whole roster with no memory of earlier tries, so the same man can come
    // up again. Only the attempt limit ends the search when nobody fits.
    const int k = static_cast<int>(Draw(w, kPlayersPerTeam));
    if (Unavailable(w, side, k)) continue;
    const std::string pos = PlayerOf(w, side, k).DefPosition.Get();
    const int tackling = TacklingOf(w, side, k);
    if (pos == "LB" || pos == "OLB" || pos == "ILB") {
      // Draw(w, 2) + 3 is 4 or 5, so a linebacker rated 4 or less is taken at once, one rated 5
      // about half the time, and a better tackler not before attempt 1000. From there the rating
      // is ignored, which keeps a roster of good tacklers from using up all the attempts.
      if (attempt >= 1000 || Draw(w, 2) + 3 >= tackling) return k;
    } else if (pos == "CB" || pos == "S" || pos == "DB") {
      // Late in the search a back needs only the one in five draw. Before that he must pass the
      // rating test and then a one in three draw, so backs are picked less readily than
      // linebackers.
      if (attempt >= 1000) {
        if (OneIn(w, 5)) return k;
        continue;
      }
      const bool rated = Draw(w, 2) + 3 >= tackling;
      if (rated && OneIn(w, 3)) return k;
    }
  }
  return 0;
}

void DescribeBadSnap(World& w) {
  const PlayState& p = w.play;
  const ShortCode& res = w.kick.KickResult;
  bool bad = false;
  // The result is already known here, so the snap is made to fit it. After an ordinary punt a bad
  // snap is a rarity, one in 200 or a wet-weather draw; after a fumble or a block it is one in
  // five, and certain for a fumble that lost more than five yards.
  if (res != "F" && res != "BK") {
    const bool rare = OneIn(w, 200);
    // The left side is zero or below, so only a negative weather factor can count as wet. With a
    // Uniform of 0.4 it is -0.8: a factor of -1 passes and a factor of 0 does not.
    const bool wet = -2 * Uniform(w) > w.game.WeatherFactor;
    const bool wetDraw = OneIn(w, 50);
    bad = rare || (wet && wetDraw);
  } else {
    bad = OneIn(w, 5) || (res == "F" && p.YardsGained < -5);
  }
  if (!bad) return;
  const long d = Draw(w, 10);
  const std::string line = d <= 3 ? (p.YardsGained < -10 ? "high snap" : "low snap!") : d <= 6 ? "bad snap!" : "high snap!";
  AppendLine(w, line);
  // This compares the whole text including the exclamation mark, so rewording a snap line above
  // also changes when the over-the-head line can follow.
  if (line == "high snap!" && p.YardsGained < -15) AppendLine(w, "it's over the head of ", P(w), "!");
  // The punter is said to have the ball only if the play did not end in a fumble and lost fewer
  // than 15 yards, since otherwise the line would contradict what comes next.
  if (OneIn(w, 3) && res != "F" && p.YardsGained > -15) {
    const long e = Draw(w, 10);
    AppendLine(w, P(w), e <= 2 ? " has got it" : e == 3 ? " came up with it" : " has it");
  }
}

bool DecideRush(World& w) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  // The chance is a percentage and the last matching rule wins, so the order of the tests matters.
  // A fumbled punt starts at 70 but falls to 30 if the return call is BLOCK, while a blocked punt
  // is tested last and is always rushed.
  long chance = 2;
  if (k.KickResult == "F") chance = 70;
  if (k.KickResult != "OB" && p.YardsToGoal > 50 && k.PuntYards < 30) chance = 90;
  if (k.PuntReturnCall == "BLOCK") chance = 30;
  if (k.KickResult == "BK") chance = 100;
  return chance >= Draw(w, 100);
}

void HurryLine(World& w) {
  AppendLine(w, Phrase(w, 181));
  if (OneIn(w, 3)) WriteLine(w, P(w), " better hurry");
}

void DescribeRoll(World& w, bool tipped) {
  (void)tipped;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  bool sideline = false;
  bool corner = false;
  if (p.OffensivePlayCall == "PUNTSIDELINE" && Draw(w, 10) < 10) sideline = true;
  if (k.KickResult == "TB") {
    // A touchback's corner line depends on length: up to 30 yards gives none, 31 to 40 yards gives
    // eight chances in ten, and beyond 40 a second draw of the same odds lifts it to about 96 in a
    // hundred.
    const bool a = k.PuntYards > 30 && Draw(w, 10) < 9;
    const bool b = k.PuntYards > 40 && Draw(w, 10) < 9;
    if (a || b) corner = true;
  } else if (k.KickResult == "OB") {
    long l = p.YardsToGoal - k.PuntYards;
    if (l > 50) l = 100 - l;
    // The nearer the ball goes out to a goal line, the likelier the corner is considered. At the
    // 3, twelve of the fifteen draws pass; from the 15 on none does and only the sideline is left.
    if (l < Draw(w, 15)) {
      if (Draw(w, 3) <= 2) corner = true;
      else if (OneIn(w, 2)) sideline = true;
    } else if (Draw(w, 3) <= 2) {
      sideline = true;
    }
  }
  const bool over = k.PuntOverReturnerFlag == 1;
  if (sideline) {
    AdvanceLine(w);
    PickSidelinePhrase(w);
    if (over && k.PuntYards > Draw(w, 7) + 60) WriteLine(w, "rolling towards the sidelines");
  }
  if (corner) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? std::string("heading for the corner") : d <= 4 ? std::string("towards the corner") : Phrase(w, 26));
    if (over && k.PuntYards > Draw(w, 7) + 60) WriteLine(w, "rolling towards the end zone");
  }
  // The threshold lies between 66 and 72 yards, above the 61 to 67 of the two rolling lines, so
  // this remark is kept for the longest punts over the returner.
  if (over && k.PuntYards >= Draw(w, 7) + 65) AppendLine(w, "still rolling!");
}

void DescribeCatchOrMuff(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const KickState& k = w.kick;
  AdvanceLine(w);
  ReceiversFrom(w, n.PbpLineCount);
  WriteLine(w, OneIn(w, 5) ? "and he catches it at the" : "he makes the catch at the", Landing(w));
  const StatLine& real = StatsOf(w, p.DefenseSide, k.PuntReturnerIndex, 1);
  const bool d20 = OneIn(w, 20);
  // A returner with ten or more returns and no fumbles can never be shaky, so he makes a clean
  // catch here even when the fumble flag was already set. One without any returns always is.
  const bool shaky = real.Fumbles.Get() > 0 || real.PuntReturns.Get() < Draw(w, 10);
  if (((d20 && k.PuntReturnCall != "LETROLL" && k.PuntBounceBack == 0) || p.FumbleFlag == "Y") && shaky) {
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? std::string("he dropped it!") : d <= 7 ? Ret(w) + " dropped it!" : std::string("he bobbles it!"));
    // The flag is only ever raised here. A fumble decided earlier stays a fumble, and the
    // covered-up line below is told only if neither the play nor this draw made it one.
    if (OneIn(w, 3)) p.FumbleFlag = "Y";
    if (p.FumbleFlag != "Y") {
      AppendLine(w, "but he covered it up at the", Landing(w));
      const bool unsure = real.Fumbles.Get() > Draw(w, 2) + 2 || real.PuntReturns.Get() < Draw(w, 10);
      if (unsure) AppendLine(w, "a little unsure back there");
    }
  }
}

void DescribeReturnRun(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  const long ry = k.KickReturnYards;
  const bool td = p.TouchdownFlag == "Y";
  const bool d30 = OneIn(w, 30);
  // The draws are stored before they are combined, so the same number is used up whichever
  // conditions hold. Moving them into the test would change the random sequence for all that
  // follows.
  const bool far = Draw(w, 10) + 5 < ry;
  const bool d5 = OneIn(w, 5);
  const bool shortRet = Draw(w, 9) >= ry;
  if (((d30 && far) || (p.FumbleFlag != "N" && d5 && shortRet)) && n.BobbleTold == 0) {
    WriteLine(w, "it bounces in front of ", Ret(w));
    AppendLine(w, "he'll pick it up and run");
  }
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? std::string("swarmed under") : d == 2 || d >= 9 ? Trim(Phrase(w, 105)) : d <= 4 ? std::string("nowhere to go") : d <= 6 ? std::string("no room to run")
                : d == 7 ? "he's hemmed in by " + OffenseCity(w) : std::string("he's hemmed in"));
  // The remarks from here on have rising thresholds and are not exclusive, so a long return
  // collects several. A return of 20 passes this one, the running room at 6 to 10 and the daylight
  // at 13 to 15 for certain, and the one in the clear only on a draw of 3 or less.
  if (ry >= Draw(w, 3) + 1) {
    const long e = Draw(w, 10);
    WriteLine(w, e <= 3 || ry < 7 ? Trim(Phrase(w, 11)) : Trim(Phrase(w, 9)));
  }
  if (ry >= Draw(w, 5) + 5) {
    const long e = Draw(w, 10);
    WriteLine(w, e <= 2 ? "he has running room" : e <= 4 ? "he has an opening" : "he has some running room");
  }
  if (ry >= Draw(w, 3) + 12) {
    const long e = Draw(w, 10);
    WriteLine(w, e <= 2 ? std::string("lots of daylight") : e <= 4 ? std::string("big opening") : Phrase(w, 10));
  }
  if (ry >= Draw(w, 7) + 17 && OneIn(w, 5)) AppendLine(w, "in the clear");
  if (ry >= Draw(w, 5) + 15) {
    // The receiving side is the play's defense, so a home defense is the home crowd cheering its
    // own returner and gets the louder setting; a home offense gets code 70 at a lower level.
    if (HomeDefense(w)) SetLineCrowd(w, n.PbpLineCount, 60, 0.4 + 0.4 * Uniform(w));
    else if (HomeOffense(w)) SetLineCrowd(w, n.PbpLineCount, 70, 0.3 + 0.3 * Uniform(w));
  }
  const bool farGain = p.YardsGained > Draw(w, 15) + 30;
  if ((td || farGain) && OneIn(w, 2)) AppendLine(w, OneIn(w, 2) ? Phrase(w, 12) : Ret(w) + " " + Phrase(w, 120));
  // Kept to plays with neither a score nor a fumble, because the call-back ends with the runner
  // having stepped out and would deny a real touchdown.
  if (OneIn(w, 300) && p.FumbleFlag == "N" && !td) DescribeSidelineCallBack(w);
  const long longest = StatsOf(w, p.DefenseSide, k.PuntReturnerIndex, 1).PuntReturnLong.Get();
  const bool d10 = OneIn(w, 10);
  const bool d30b = Draw(w, 30) + 30 < ry;
  // A return more than 30 yards over the man's longest gets the line without the one in ten draw.
  // With a longest of 12, a return of 45 qualifies because 42 is less than 45.
  const bool beyond = longest + 30 < ry;
  if ((d10 && (d30b || td)) || beyond) {
    const bool punter = Draw(w, 10) >= 4;
    AppendLine(w, punter ? "only the punter to beat!" : "one man to beat!");
    if (td && (OneIn(w, 4) || beyond)) AppendLine(w, punter ? "and the punter slipped and fell!" : "and that man slipped and fell!");
  }
  if (td) {
    // DescribeMissedTackle returns at once while this flag is set, so nobody misses a tackle on a
    // runner already told to be away.
    n.RunnerGoneFlag = 1;
    AppendLine(w, OneIn(w, 2) ? Phrase(w, 41) : Phrase(w, 13));
    // Returns of 31 to 40 yards get the countdown only if the catch point and the return together
    // cover more than 90 yards. A 30 yard punt from 95 out returned 35 gives 30 - 95 - 35 = -100,
    // which passes.
    if (ry > 40 || (ry > 30 && k.PuntYards - p.YardsToGoal - ry < -90)) {
      AppendLine(w, "30");
      AppendLine(w, "20");
      AppendLine(w, "10");
    }
  }
}

void DescribeReturnEnd(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const long ry = w.kick.KickReturnYards;
  if (p.TouchdownFlag == "Y") {
    AppendLine(w, "Touchdown!");
    n.TouchdownLabelLine = n.PbpLineCount;
    if (HomeDefense(w)) SetLineCrowdCode(w, n.PbpLineCount, 60);
    return;
  }
  SetLineSound(w, n.PbpLineCount, 1);
  DescribeTackle(w);
  // The yardage summary is left out whenever the fumble flag is other than N, as the return is
  // then not the end of the play's story.
  if (p.FumbleFlag != "N") return;
  std::string line;
  if (ry < 0) {
    line = OneIn(w, 10) ? Num(-ry) + " yard loss on the return" : "loss of " + Num(-ry) + " on the return";
  } else if (ry == 0) {
    line = "nothing on the return";
  } else if (ry == 1) {
    line = "return of 1";
  } else {
    const long d = Draw(w, 10);
    line = d <= 3 ? Num(ry) + " yard return" : d <= 5 ? "return of " + Num(ry) + " yards" : "return of " + Num(ry);
  }
  // A loss of two or more is always stressed. A gain needs more than 16 to 25 yards depending on
  // the draw, so 26 and up is certain.
  if (ry < -1 || ry > Draw(w, 10) + 15) line += "!";
  AppendLine(w, line);
}

}  // namespace

// Draws a formation and a slot until a man fits, then credits him with the block and returns his
// index. It changes the statistics, so it must run just once for each blocked kick;
// DescribePuntReturn is the caller here. An invalid side returns 0 with nothing credited.
int DrawKickBlocker(World& w, int side) {
  if (!ValidSide(side)) return 0;
  const KickState& k = w.kick;
  int candidate = 0;
  for (int attempt = 0; attempt < kPlayerDrawLimit; ++attempt) {
    const int slot = static_cast<int>(Draw(w, 11));
    const int formation = static_cast<int>(Draw(w, 7));
    candidate = DefenseSlotPlayerIn(w, side, formation, slot);
    const bool noSpecialists = k.KickBlockSpecialistCount == 0;
    const bool d100 = OneIn(w, 100);
    const bool d3 = OneIn(w, 3);
    const bool rated = TacklingOf(w, side, candidate) >= Draw(w, 7) + 3;
    const bool d50 = OneIn(w, 50);
    if (candidate == 0) continue;
    if (k.KickBlockSpecialist != 0 && candidate == k.KickBlockSpecialist) break;
    // Where the side has block specialists, anyone else needs a one in 100 draw to be considered.
    // Slots 8 and up also need a one in three draw, and a man below the drawn tackling mark of 4
    // to 10 gets through only one time in 50.
    if ((noSpecialists || d100) && (slot < 8 || d3) && (rated || d50)) break;
  }
  // If the attempts run out, the last man drawn stands. That can be 0 for an empty slot, and then
  // no block is credited and 0 goes back to the caller.
  if (ValidPlayer(candidate)) {
    Side& s = w.sides[side];
    s.PassingSplits[2][candidate].KicksBlocked = s.PassingSplits[2][candidate].KicksBlocked + 1;
    s.PassingSplits[3][candidate].KicksBlocked = s.PassingSplits[3][candidate].KicksBlocked + 1;
  }
  return candidate;
}

void DescribePuntKick(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  // Noted before any text is added, so it holds the line count at which the punt's story starts.
  n.KickLineIndex = n.PbpLineCount;
  // A free kick after a safety has no snap, rush, tip or pooch call; it goes straight to the
  // quality of the kick and is told even in a short play-by-play.
  const bool freeKick = p.SafetyFlag == "Y";
  bool rushed = false;
  if (!freeKick) {
    if (ShortPbp(w)) {
      // A short play-by-play writes no lines before the snap, so this is the play's first
      // line: on line 1, not on the unused line 0 (a returned punt would then open its catch
      // line after a blank line 1).
      if (n.PbpLineCount < 1) n.PbpLineCount = 1;
      WriteLine(w, P(w), " kicks");
      return;
    }
    const long d = Draw(w, 10);
    const std::string& s = n.SnapperName;
    AppendLine(w, d <= 3 ? s + " with the snap" : d == 4 ? s + " snaps it" : "the snap from " + s);
    DescribeBadSnap(w);
    rushed = DecideRush(w);
    if (rushed) {
      const long e = Draw(w, 10);
      AppendLine(w, e == 1 ? "here comes the rush" : e <= 3 ? "big rush" : e <= 6 ? "they're coming after it" : "heavy rush");
    }
  }
  bool tipped = false;
  if (!freeKick) {
    if (k.KickResult != "BK") {
      if (!rushed) {
        const long d = Draw(w, 10);
        AppendLine(w, d == 1 ? std::string("the kick") : d <= 3 ? "the kick from " + P(w) : d == 4 ? P(w) + " boots it" : d == 5 ? P(w) + " punts it"
                      : d == 6 ? P(w) + " kicks it" : d == 7 ? P(w) + " kicks" : std::string("here's the kick"));
      } else {
        HurryLine(w);
        const long d = Draw(w, 10);
        AppendLine(w, d <= 2 ? "he got it off" : d <= 4 ? "he gets it away" : d == 5 ? "just gets it off!" : d <= 7 ? "he just got it off!" : "he got the kick off");
      }
    } else if (Draw(w, 10) >= 4) {
      HurryLine(w);
    }
    SetLineSound(w, n.PbpLineCount, 5);
    const bool d4 = OneIn(w, 4);
    const ShortCode& res = k.KickResult;
    // Only a kick that stayed in play, came from more than 50 yards out and went short can be
    // called tipped. The mark is 16 to 30 yards, so a 15 yard punt always qualifies on distance.
    if (d4 && res != "BK" && res != "F" && res != "OB" && p.YardsToGoal > 50 && k.PuntYards < Draw(w, 15) + 15) {
      tipped = true;
      const long d = Draw(w, 10);
      AppendLine(w, d <= 2 ? "someone tipped it!" : d <= 4 ? "it's tipped!" : "someone got a hand on it!");
    }
    if (p.OffensivePlayCall == "PUNTPOOCH") AppendLine(w, Draw(w, 10) <= 2 ? "it's a pooch punt" : "pooch punt");
  }
  // The blocker is not drawn yet at this point. DescribePuntReturn draws him, credits him and
  // names him.
  if (k.KickResult == "BK") return;
  if (Draw(w, 12) + 40 < k.PuntYards && n.PbpLineCount < 8) AppendLine(w, "..");
  if (k.PuntYards >= Draw(w, 15) + 49) {
    const long d = Draw(w, 10);
    AppendLine(w, d == 1 ? std::string("booming kick") : d == 2 ? std::string("he got all of that one") : Phrase(w, 25));
    AppendLine(w, "..");
    if (k.PuntYards > Draw(w, 10) + 60 && k.PuntOverReturnerFlag == 0) {
      const long e = Draw(w, 4);
      AppendLine(w, e == 1 ? "holy cow!" : e == 2 ? "oh my goodness!" : "wow!");
      AppendLine(w, "..");
    }
  } else if (k.PuntYards < Draw(w, 10) + 20 && !tipped && p.YardsToGoal > Draw(w, 10) + 30 && p.OffensivePlayCall != "PUNTPOOCH" &&
             p.OffensivePlayCall != "PUNTSIDELINE") {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? std::string("terrible kick") : d == 3 ? std::string("lousy kick") : d == 4 ? std::string("awful kick") : Phrase(w, 24));
  }
  bool hang = false;
  if (k.KickResult == "FC") {
    hang = Draw(w, 10) <= 9;
  } else {
    const bool a = k.KickReturnYards < Draw(w, 10);
    const bool b = OneIn(w, 4);
    const bool c = k.KickReturnYards < Draw(w, 5);
    const bool e = OneIn(w, 2);
    hang = (a && b) || (c && e);
  }
  // This comes last because it overrules the draws above: a short, pooched or overhit punt, or a
  // story already past nine lines, gets no praise for hang time.
  if (p.OffensivePlayCall == "PUNTPOOCH" || k.PuntYards < Draw(w, 10) + 25 || n.PbpLineCount > 9 || k.PuntOverReturnerFlag == 1) hang = false;
  if (hang) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? std::string("good hang time") : d == 3 ? std::string("high kick") : d == 4 ? std::string("way up there") : Phrase(w, 103));
    if (n.PbpLineCount <= 8) AppendLine(w, "..");
  }
  if (k.PuntOverReturnerFlag == 1) {
    AppendLine(w, "over the head of ", Ret(w), "!");
    if (OneIn(w, 2)) {
      WriteLine(w, Ret(w), GoesBack(w));
      const long d = Draw(w, 10);
      AppendLine(w, d <= 3 ? "he lets it go" : d <= 5 ? "but he won't play it" : "he lets it bounce");
    }
  } else if (OneIn(w, 2)) {
    AppendLine(w, Draw(w, 10) <= 3 ? "he lets it go" : "he lets it bounce");
  }
  if (p.OffensivePlayCall == "PUNTSIDELINE" && StatsOf(w, p.DefenseSide, k.PuntReturnerIndex, 1).PuntReturnTouchdowns.Get() > 0 && n.PbpLineCount < 13)
    AppendLine(w, Draw(w, 10) <= 3 ? "kicking away from " : "trying to kick away from ", Ret(w));
  DescribeRoll(w, tipped);
}

void DescribePuntReturn(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  if (n.PbpLineCount < 0) n.PbpLineCount = 0;
  if (k.KickResult == "FC") {
    const long d = Draw(w, 5);
    AppendLine(w, d == 1 ? Ret(w) + " calls for a fair catch" : d == 2 ? Ret(w) + " waves his hand" : d == 3 ? "fair catch signaled for by " + Ret(w)
                                                                                                             : Ret(w) + " signals for a fair catch");
    n.KickSpeechLine = n.PbpLineCount;
    // One fair catch in ten turns into letting the ball roll. It must happen before the two blocks
    // below, since both read the return call and the second also turns the result into RD.
    if (OneIn(w, 10)) k.PuntReturnCall = "LETROLL";
    ReceiversFrom(w, n.PbpLineCount);
  }
  {
    const bool d30 = OneIn(w, 30);
    const bool rolling = k.KickResult == "RD" || k.PuntReturnCall == "LETROLL";
    // The ball must come down more than 6 to 10 yards short of the goal line for a player to be
    // hit. With 50 yards to go and a draw of 2, a 42 yard punt gives 49 and still passes.
    const bool room = k.PuntYards + Draw(w, 5) + 5 < p.YardsToGoal;
    if (d30 && p.Quarter <= 4 && rolling && room) {
      k.PuntHitFlag = 1;
      p.FumbleFlag = "Y";
      k.PuntHitPlayer = DrawPlayerHit(w);
    }
  }
  if (k.PuntReturnCall == "LETROLL" && k.KickResult != "BK") {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? DefenseCity(w) + " will let it roll" : d <= 4 ? Ret(w) + " will let it roll" : std::string("they'll let it roll"));
    // Touchbacks and balls out of bounds keep their result. Whatever else was to be let roll
    // becomes RD, so the chain below tells it as dead and no longer as a catch or a return.
    if (k.KickResult != "TB" && k.KickResult != "OB") k.KickResult = "RD";
    p.FumbleFlag = "N";
    ReceiversFrom(w, n.PbpLineCount);
  }
  if (k.PuntBounceBack != 0) AppendLine(w, "it bounces backwards!");
  const ShortCode& res = k.KickResult;
  // Tested ahead of the result, so a ball that hit a player is told as that alone, whatever the
  // kick was meant to become.
  if (k.PuntHitFlag == 1) {
    AppendLine(w, "it hit ", DefName(w, k.PuntHitPlayer), " in the leg!");
  } else if (res == "F") {
    AppendLine(w, "fumble!");
    n.FumbleLabelLine = n.PbpLineCount;
    if (DisplayOn(w)) SetCrowdReaction(w);
  } else if (res == "BK") {
    k.KickBlockedBy = DrawKickBlocker(w, p.DefenseSide);
    k.KickBlockedByName = DefName(w, k.KickBlockedBy);
    AppendLine(w, Draw(w, 10) <= 6 ? "it's blocked by " : "blocked by ", k.KickBlockedByName, "!");
    SetLineSound(w, n.PbpLineCount, 5);
  } else if (res == "TB") {
    AppendLine(w, "touchback");
  } else if (res == "OB") {
    const long d = Draw(w, 3);
    AppendLine(w, d == 1 ? "it rolls out of bounds at the" : d == 2 ? "it's out at the" : "out of bounds at the", Landing(w));
    n.KickSpeechLine = n.PbpLineCount;
  } else if (res == "RD") {
    // A ball that rolled dead must lie short of the goal line, or Landing would print zero or a
    // negative number. With 40 yards to go, a 42 yard punt and a draw of 3, the punt becomes 37
    // yards and is dead at the 3.
    if (k.PuntYards >= p.YardsToGoal) k.PuntYards = static_cast<int>(p.YardsToGoal - Draw(w, 4));
    const long d = Draw(w, 3);
    std::string line = (d == 1 ? "it rolls dead at the" : d == 2 ? "it's dead at the" : "rolls dead at the") + Landing(w);
    long l = p.YardsToGoal - k.PuntYards;
    if (l > 50) l = 100 - l;
    if (l <= 4) line += "!";
    AppendLine(w, line);
    n.KickSpeechLine = n.PbpLineCount;
  } else if (res == "FC" && k.PuntReturnCall != "LETROLL") {
    DescribeCatchOrMuff(w);
  } else if (res == "RET") {
    if (n.PbpLineCount < 1) n.PbpLineCount = 1;
    // The sound belongs to the line already on show, so it is set before advancing. The receiving
    // side's lines begin after the advance.
    SetLineSound(w, n.PbpLineCount, OneIn(w, 5) ? 3 : 2);
    AdvanceLine(w);
    ReceiversFrom(w, n.PbpLineCount);
    const long d = Draw(w, 10);
    const std::string L = Landing(w);
    WriteLine(w, d == 1 || d == 6 ? Ret(w) + " at the" + L : d == 2 || d == 7 ? Ret(w) + " from the" + L : d <= 4 ? "it's " + Ret(w) + " from the " + L
                 : d == 5 ? Ret(w) + " has it at the" + L : Ret(w) + " catches it at the" + L);
    n.KickSpeechLine = n.PbpLineCount;
    if (k.PuntYards >= Draw(w, 10) + 50) {
      WriteLine(w, Ret(w), GoesBack(w));
      AppendLine(w, Draw(w, 10) <= 3 ? "and has it at the " : "and catches it at the ", L);
    }
    const bool d100 = OneIn(w, 100);
    const bool shaky = StatsOf(w, p.DefenseSide, k.PuntReturnerIndex, 1).Fumbles.Get() >= Draw(w, 5);
    const bool d50 = OneIn(w, 50);
    const bool d50b = OneIn(w, 50);
    if (d100 || (shaky && d50) || (p.FumbleFlag == "Y" && d50b)) {
      AppendLine(w, "he bobbles it");
      AppendLine(w, "but hangs on");
      // The bobble stops the returner where he caught the ball, so his yards are wiped, a new
      // tackler is found and named, and the early return skips both the run and the usual ending.
      k.KickReturnYards = 0;
      p.Tackler = FindTackler(w, p.OffensivePlayCall);
      p.TacklerName = OffName(w, p.Tackler);
      const std::string& tackler = p.TacklerName;
      // A name of four characters or fewer is not put into the sentence, and the line without a
      // name stands in for it.
      WriteLine(w, tackler.size() <= 4 ? std::string("he's swarmed under") : "and " + tackler + " drills him!");
      p.FumbleFlag = "Y";
      return;
    }
    // A short play-by-play leaves out the run itself but still tells how the return ended.
    if (!ShortPbp(w)) DescribeReturnRun(w);
    DescribeReturnEnd(w);
  }
}

// Tells a break down the sideline that is always taken back at the end. It touches neither the
// yards nor the touchdown flag, so callers should use it only for a runner who did not score.
void DescribeSidelineCallBack(World& w) {
  NarrationState& n = w.narration;
  WriteLine(w, "down the sideline");
  AppendLine(w, Phrase(w, 12));
  if (OneIn(w, 4)) {
    AppendLine(w, "he's gone");
    AppendLine(w, "Touchdown!");
    n.TouchdownLabelLine = n.PbpLineCount;
  }
  AppendLine(w, "..");
  AppendLine(w, "wait a minute");
  AppendLine(w, "they're saying he stepped out");
}

}  // namespace tf
