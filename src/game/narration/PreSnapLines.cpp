// The lines before the snap: breaking the huddle, the score, down and distance with the
// field position and the clock, a confused defence; and the hurried offence.

#include <algorithm>
#include <cstdlib>

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Whether the time left is worth a remark this play (never in overtime).
bool ClockRemarkWanted(World& w) {
  // The comparisons below are drawn against this clock, so a remark grows likelier as the quarter
  // runs down. Each draw is made before the results are combined, so the number of draws in a
  // quarter doesn't depend on the time left.
  const long s = w.game.QuarterSecondsLeft;
  switch (w.play.Quarter) {
    case 1: {
      const bool early = s < Draw(w, 500);
      return Draw(w, 10) == 1 && early;
    }
    case 2: {
      // Two chances: a wide window at one draw in eight and a late one at one in seven. With 300
      // seconds left, c can't hold, since its draw goes no higher than 240, and only a and b can
      // bring the remark.
      const bool a = s < Draw(w, 600);
      const bool b = Draw(w, 8) == 1;
      const bool c = s < Draw(w, 240);
      const bool d = Draw(w, 7) == 1;
      return (a && b) || (c && d);
    }
    case 3: {
      const bool a = s < Draw(w, 700);
      return Draw(w, 7) == 1 && a;
    }
    case 4: {
      const bool a = s < Draw(w, 800);
      const bool b = Draw(w, 7) == 1;
      const bool c = s < Draw(w, 300);
      const bool d = Draw(w, 3) == 1;
      return (a && b) || (c && d);
    }
    default: return false;
  }
}

// The score remark of the play, drawn every play and told only on some: its pieces, written
// into a line when it is told.
struct ScoreRemark {
  // Also true when the offence trails: Word carries the direction, and only a tie uses Whole.
  bool Ahead;             // the team, a word and the margin; else the whole remark
  // A view into the side's record, so the remark must be told before that record changes.
  std::string_view Team;  // the offence's city or nickname
  const char* Word;
  // Positive whenever Ahead is true; a deficit is stored with its sign turned.
  long Margin;
  const char* Whole;
};

// Runs even when the remark will stay untold, because its draws, the refreshed ScoreMargin and the
// possible coach line must happen either way.
ScoreRemark ScoreText(World& w) {
  const PlayState& p = w.play;
  GameState& g = w.game;
  g.ScoreMargin = g.Score[p.OffenseSide] - g.Score[p.DefenseSide];
  const bool valid = ValidSide(p.OffenseSide);
  std::string_view team = valid ? w.sides[p.OffenseSide].SideTeamHeader.City.View() : std::string_view();
  const std::string_view nick = valid ? w.sides[p.OffenseSide].SideTeamHeader.Nickname.View() : std::string_view();
  // Drawn before the side is tested, so both sides use up the same draw; only side 2 can then go
  // by its nickname.
  const bool nickDraw = Draw(w, 3) == 1;
  if (p.OffenseSide == 2 && nick.size() > 3 && nickDraw) team = nick;
  const int m = g.ScoreMargin;
  if (m > 0) {
    const long r = Draw(w, 10);
    const ScoreRemark remark{true, team, r <= 2 ? " ahead by " : r <= 4 ? " leads by " : r == 5 ? " up " : " by ", m, ""};
    const long s = g.QuarterSecondsLeft;
    const bool coachDraw = Draw(w, 5) == 1;
    // Needs a lead of 18 or more. The coach's line is written here at once, so it comes before the
    // score remark, if that is told at all.
    if (m > 17 && p.Quarter == 4 && s >= 150 && s <= 200 && coachDraw) {
      const long r2 = Draw(w, 10);
      AppendLine(w, w.narration.OffenseCoachName, r2 <= 3 ? " call this one a 'W'" : r2 == 4 ? " is feeling good" : " is in control");
    }
    return remark;
  }
  if (m < 0) {
    const long r = Draw(w, 10);
    return {true, team, r <= 2 ? " down by " : r <= 4 ? " down " : " trailing by ", -m, ""};
  }
  // The later the quarter, the likelier "still": in the 3rd a draw of 1 or 2 out of 5 gives it, in
  // the 1st none does.
  if (g.Score[p.OffenseSide] == 0 && g.Score[p.DefenseSide] == 0) return {false, {}, "", 0, Draw(w, 5) < p.Quarter ? "still scoreless" : "no score"};
  return {false, {}, "", 0, "tie score"};
}

void TellScore(World& w, const ScoreRemark& remark) {
  if (remark.Ahead) AppendLine(w, remark.Team, remark.Word, remark.Margin);
  else AppendLine(w, remark.Whole);
}

const char* DownWord(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "4th";
  }
}

const char* QuarterWord(int quarter) {
  switch (quarter) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    case 4: return "4th";
    default: return "";
  }
}

void DescribeDownAndDistance(World& w, bool clockWanted) {
  const PlayState& p = w.play;
  // A reference, not a copy: the test before the clock line must see the count after the down line
  // has been added.
  const int& count = w.narration.PbpLineCount;
  const bool early = Draw(w, 2) == 1;
  const bool firstAndTen = Draw(w, 2) == 1;
  // Leaving here or at the next two tests drops the clock line too, along with the draws further
  // down.
  if (p.Down <= 2 && early) return;
  if (p.Down == 1 && p.YardsToGo == 10 && firstAndTen) return;
  if (count >= 4) return;
  // Down and distance: the down's word, how far (the yards after " and "), and where.
  const bool yards = p.YardsToGo != 0 && p.YardsToGo != p.YardsToGoal;
  // When the yards to go equal the yards to goal, no number follows: 3rd with 4 to go reads "3rd
  // and 4" from the 30 but "3rd and goal" from the 4.
  const char* distance = yards ? " and " : " and goal";
  if (p.YardsToGo == 0) {
    const long r = Draw(w, 10);
    distance = r == 1 ? " and less than a foot" : r == 2 ? " and a foot" : " and inches";
  }
  if (p.YardsToGoal != 0) {
    // Drawn before the line is written; 1 to 3 leaves the field position out.
    const long r = Draw(w, 10);
    AppendLine(w, DownWord(p.Down), distance);
    if (yards) ExtendLine(w, p.YardsToGo);
    if (r > 3) ExtendLine(w, r <= 5 ? " at the " : " from the ", FoldYardLine(p.YardsToGoal));
  }
  // The clock as m:ss.
  const long left = std::max(0L, static_cast<long>(w.game.QuarterSecondsLeft));
  const long minutes = left / 60;
  const long seconds = left % 60;
  // 125 seconds gives 2 minutes and 5 seconds, which the pad turns into 2:05.
  const char* pad = seconds < 10 ? "0" : "";
  const long r = Draw(w, 10);
  const char* inThe = r == 1 ? " to go in the " : r <= 4 ? " left in the " : " in the ";
  const bool gameDraw = Draw(w, 2) == 1;
  if (clockWanted && p.OffenseTempo != 1 && count <= 4) {
    if (p.Quarter == 4 && gameDraw) AppendLine(w, minutes, ':', pad, seconds, " left in the game");
    else AppendLine(w, minutes, ':', pad, seconds, inThe, QuarterWord(p.Quarter));
  }
}

void DescribeConfusedDefense(World& w) {
  const PlayState& p = w.play;
  const bool timeCall = w.game.DefensiveCall == "TIME-DEFENSE";
  const bool rare = Draw(w, 2500) == 1;
  // The play is already resolved, so its outcome can hint at confusion beforehand. A gain of 10 or
  // less never counts; 40 counts when the draw is under 30.
  const bool bigGain = p.YardsGained > 10 + Draw(w, 50);
  const bool bigGainDraw = Draw(w, 100) == 1;
  const bool deepDraw = Draw(w, 150) == 1;
  const bool deepPass = p.PlayCategory == 2 && p.PassAirYards > 30 && deepDraw;
  if (!(timeCall || rare || (bigGain && bigGainDraw) || deepPass)) return;
  // On a touchdown the line is still told, but the mark is not set.
  if (p.TouchdownFlag != "Y") w.narration.DefenseConfused = 1;
  const std::string city = DefenseCity(w);
  const long r = Draw(w, 10);
  AppendLine(w, r <= 2 ? city + " doesn't look ready" : r <= 4 ? city + " looks confused" : r <= 6 ? "the " + city + " defense looks confused"
                : "some confusion on the defense");
}

}  // namespace

void DescribePreSnap(World& w) {
  // Leaves before the first draw of this function.
  if (ShortPbp(w)) return;
  const PlayState& p = w.play;
  const bool huddleDraw = Draw(w, 50) == 1;
  if (p.OffenseTempo == 0 && huddleDraw)
    AppendLine(w, Draw(w, 10) <= 2 ? w.narration.QuarterbackName + " brings them to the line" : OffenseCity(w) + " breaks the huddle");
  const bool clockWanted = ClockRemarkWanted(w);
  // Must follow the clock remark and precede the draws below, since they all take from the same
  // sequence.
  const ScoreRemark score = ScoreText(w);
  const bool threeInFour = Draw(w, 4) <= 3;
  bool told = clockWanted && threeInFour;
  // The draw stands left of the "or" so that it is made even when the remark is already due;
  // swapping the operands would skip it and shift later draws.
  if (p.Quarter == 2) told = Draw(w, 15) == 1 || told;
  if (p.Quarter == 3) told = Draw(w, 10) == 1 || told;
  if (p.Quarter >= 4 && p.Quarter <= 6) told = Draw(w, 7) == 1 || told;
  if (told && w.narration.PbpLineCount <= 2 && p.OffenseTempo != 1) TellScore(w, score);
  DescribeDownAndDistance(w, clockWanted);
  DescribeConfusedDefense(w);
}

void DescribeHurryUp(World& w) {
  const std::string city = OffenseCity(w);
  switch (w.play.PlayCategory) {
    case 1:
    case 2: {
      const long r = Draw(w, 10);
      WriteLine(w, r <= 3 ? city + " in a hurry up" : r <= 7 ? Phrase(w, 34) : city + " hustling to the line");
      break;
    }
    case 3: WriteLine(w, city, " hurrying the punt team out"); break;
    case 4: WriteLine(w, city, " hurrying the field goal team out"); break;
    default: break;
  }
  // Comes after the switch so that it applies to the line just written.
  SetLineTeam(w, w.narration.PbpLineCount, 0);
}

}  // namespace tf
