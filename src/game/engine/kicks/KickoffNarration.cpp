// The announcer's lines of the kickoff, its summary texts, highlight, scoring line and the
// play-summary entry.

#include <algorithm>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

namespace {

// During a kickoff the receiving team counts as the offence and the kicking team as the defence.
// The other writers rely on these two helpers for that.
int Receiving(const World& w) { return w.play.OffenseSide; }
int Kicking(const World& w) { return w.play.DefenseSide; }
std::string Kicker(const World& w) { return w.narration.KickerName; }
std::string Returner(const World& w) { return w.narration.ReturnerName; }

}  // namespace

// Like the other phrase writers, this replaces the current line and adds none, so a caller that
// wants to keep the last line must open a new one first.
void PutLowKickPhrase(World& w) {
  Draw(w, 10);
  SetLine(w, "low kick");
}

void PutDeepKickPhrase(World& w) {
  Draw(w, 10);
  SetLine(w, "deep kick");
}

void PutHighKickPhrase(World& w) {
  Draw(w, 10);
  SetLine(w, "high kick");
}

// Of ten draws, 1 gives the longest phrase, 2 and 3 the one with the exclamation mark, 4 and 5
// "deep kick", 6 plain "deep" and the other four "very deep".
void PickDeepKickPhrase(World& w) {
  const long r = Draw(w, 10);
  SetLine(w, r == 1 ? "very high and deep" : (r <= 3 ? "very deep!" : (r <= 5 ? "deep kick" : (r == 6 ? "deep" : "very deep"))));
}

// Loads the game's park and opens the announcer's lines. The park record comes first because the
// welcome is built from its name.
void WriteKickoffOpening(World& w) {
  const long n = w.game.GameParkNumber;
  const bool inTable = n >= 1 && n <= kMaxParks;
  // A number below 1, or a table with fewer than two parks, falls back to park 1. A number beyond
  // the table gets a blank record, so the table is not read past its end.
  const long park = (n < 1 || w.program.ParkCount < 2) ? 1 : n;
  w.game.GamePark = inTable || park == 1 ? w.program.Parks[park] : ParkRecord{};
  const std::string parkName = Trim(w.game.GamePark.ParkName.Get());

  NextLine(w, "Welcome to " + parkName);
  const long game = w.scratch.SkedGameIndex;
  // The index is checked against the schedule's bounds before the weekday is read. The Monday text
  // takes over the welcome line, and the park moves to a line of its own.
  if (game > 0 && game <= League::MaxScheduleGames && w.game.ScheduledGame == "Y" && w.league.Schedule[game].Weekday == 2) {
    SetLine(w, "Welcome To Monday Night Football");
    NextLine(w, "at " + parkName);
  }
  if (w.game.GameKind == "L") DescribeGameIntro(w);
  if (w.game.PlayoffGame == "Y") {
    const int number = w.game.PlayoffGameNumber;
    // Numbers 1 to 8 and 15 have wordings of their own; the rest share the general playoff line.
    if (number == 15)
      NextLine(w, "for the Kavrel! RA Zivareda Championship!");
    else if (number >= 1 && number <= 8)
      NextLine(w, "for a first round playoff game");
    else
      NextLine(w, "for this Kavrel! RA Zivareda playoff game");
  }
  NextLine(w, "  ");
  // Marks the last line of the opening as the kick line; WriteBeforeKickLines moves the mark once
  // it has added its own.
  w.narration.KickLineIndex = w.narration.PbpLineCount;
}

// Writes, in order, the hands-team remark, a possible wind scene around the tee, the kicker's line
// and the squib or pause line. The sound and the kick mark come last, as both go by the line count
// reached by then.
void WriteBeforeKickLines(World& w) {
  const std::string kicker = Kicker(w);
  const LongCode& call = w.play.OffensivePlayCall;
  if (w.kick.WatchOnside == "Y")
    NextLine(w, Draw(w, 10) <= 3 ? "they're looking for an onside kick" : "hands team on the field");

  // Only the first two characters of the wind text count, so a text that begins with 25 brings no
  // tee trouble.
  const std::string wind = Left(w.game.GameWindText, 2);
  const bool windy = wind == "20" || wind == "30" || wind == "40";
  if (Draw(w, 3) == 1 && windy) {
    const long r = Draw(w, 10);
    NextLine(w, r <= 3 ? "the ball keeps blowing off the tee" : (r <= 5 ? "the ball just fell off the tee" : "the ball just blew off the tee"));
    // The holder is a further one-in-three chance inside the wind scene, while the scene closes
    // with a line of readiness either way.
    if (Draw(w, 3) == 1) {
      const long h = Draw(w, 10);
      NextLine(w, h <= 2 ? kicker + " is asking for a holder"
                         : (h <= 4 ? kicker + " will get a holder" : "now we have a holder for " + kicker));
    }
    const long s = Draw(w, 10);
    NextLine(w, s <= 3 ? "now we're set" : (s <= 5 ? kicker + " is ready" : "now we're ready"));
  }

  const long k = Draw(w, 10);
  if (k <= 2)
    NextLine(w, kicker + " to kick off");
  else if (k == 3)
    NextLine(w, "the kick from " + kicker);
  else if (k == 4)
    NextLine(w, kicker + " with the kick");
  else if (k == 5)
    NextLine(w, kicker + " boots it");
  else
    NextLine(w, "here's the kick from " + kicker);

  if (call == "KICKSQUIB") NextLine(w, Draw(w, 10) <= 2 ? "short squib kick" : "squib kick");
  // The dots make a pause before the catch. A squib or an onside kick gets none, and neither does
  // the short play-by-play.
  if (call != "KICKSQUIB" && call != "KICKONSIDE" && w.program.BBsetup.ShortPlayByPlay == 0) NextLine(w, "..");
  // The sound belongs to the last line written, so a line added after this would part the two.
  w.narration.PbpSoundCode[w.narration.PbpLineCount] = 5;
  w.narration.KickLineIndex = w.narration.PbpLineCount;
}

void WriteOutOfBoundsLines(World& w) {
  // Opens an empty line for PickSidelinePhrase to fill, so that the kick's own line is not
  // overwritten.
  NextLine(w, "");
  PickSidelinePhrase(w);
  const long r = Draw(w, 10);
  if (r <= 2) {
    NextLine(w, "the kick goes out of bounds");
  } else if (r == 3) {
    NextLine(w, "it's out of bounds");
    // Each rare wording replaces the line just written, and the second can replace the first, so
    // one line remains in any case.
    if (Draw(w, 20) == 1) SetLine(w, "it trickles out of bounds");
    if (Draw(w, 20) == 1) SetLine(w, "it rolls out of bounds");
  } else {
    NextLine(w, "out of bounds");
  }
}

// Names the first returner of the list, the man being avoided, and not the one who fields the
// ball.
void WriteAngleAwayLine(World& w) {
  const std::string top = Surname(w, Receiving(w), w.sides[Receiving(w)].KickReturners[1]);
  NextLine(w, Draw(w, 10) <= 2 ? "not kicking to " + top : "kicking away from " + top);
}

// Two rare scenes can precede the closing line, a bounce or a line drive. The bounce sets its
// flag, which the line-drive test reads, so the two do not appear together.
void WriteTouchbackLines(World& w) {
  const long r = Draw(w, 10);
  if (r <= 2)
    NextLine(w, "the kick travels out of the end zone");
  else if (r == 3)
    NextLine(w, "out of bounds through the end zone");
  else if (r <= 5)
    NextLine(w, "through the end zone");
  else
    NextLine(w, "it's out of the end zone");
  if (Draw(w, 100) == 1) {
    w.kick.KickoffBounced = 1;
    DescribeKickoffBounce(w);
    NextLine(w, "and through the end zone");
  }
  if (w.kick.KickoffBounced == 0 && Draw(w, 100) == 1) {
    NextLine(w, "");
    PickLineDrivePhrase(w);
    NextLine(w, "through the end zone");
  }
  // Str brings its own leading blank, so the text before it ends without one. A touchback setting
  // of 1 reads "on the 25".
  if (Draw(w, 10) <= 3)
    NextLine(w, "they'll get it on the" + Str(20 + 5 * w.league.LeagueRules.KickoffTouchbackLine));
  else
    NextLine(w, "touchback");
}

// Meant for a catch beyond the goal line, where YardsToGoal is above 100: 103 reads as 3 yards
// deep. It also looks at YardsGained, so the return has to be worked out before this text.
void WriteEndZoneCatchLines(World& w) {
  const long n = w.play.YardsToGoal - 100;
  const std::string returner = Returner(w);
  if (Draw(w, 10) <= 4) {
    NextLine(w, "it's " + returner + " " + TrimStr(n) + " yards deep");
    // Replaces the plural wording for a depth of one yard.
    if (n == 1) SetLine(w, "1 yard deep");
  } else {
    NextLine(w, "taken by " + returner + Str(n) + " yards deep");
    if (n == 1) SetLine(w, "taken by " + returner + " 1 yard deep");
  }
  // Marks the catch line before the bounce scene below can add more lines.
  w.narration.KickSpeechLine = w.narration.PbpLineCount;
  const bool rare = Draw(w, 100) == 1;
  // The bounce scene suits a poor return: under 10 to 29 yards it has a chance of one in 50, on
  // top of the general one in 100.
  const bool shortReturn = w.play.YardsGained < Draw(w, 20) + 9;
  const bool fifty = Draw(w, 50) == 1;
  if (rare || (shortReturn && fifty)) {
    DescribeKickoffBounce(w);
    if (Draw(w, 3) == 1) NextLine(w, "it rolls into the end zone");
    NextLine(w, "picked up by " + returner + Str(n) + " yards deep");
    if (Draw(w, 2) == 1) SetLine(w, returner + " picks it up " + TrimStr(n) + " yards deep");
    // The single-yard wording comes last because it has to replace either of the two lines above.
    if (n == 1) SetLine(w, "picked up by " + returner + " 1 yard deep");
  }
}

void WriteDownItLines(World& w) {
  const long r = Draw(w, 10);
  if (r <= 2) {
    NextLine(w, "he won't bring it out");
  } else if (r <= 4) {
    NextLine(w, "he'll down it there");
  } else {
    NextLine(w, "he'll down it");
    // Once in 100 the plain line is replaced by a change of mind. Its last line still downs the
    // ball, so the text agrees with the decision.
    if (Draw(w, 100) == 1) {
      SetLine(w, "he'll bring it out");
      NextLine(w, "now he changes his mind");
      NextLine(w, "and downs it");
    }
  }
  // Replaces whatever line stands last, as under this rule DecideEndZoneReturn downs each such
  // kick.
  if (w.league.LeagueRules.HighSchoolRules == 1) SetLine(w, "for a touchback");
}

void WriteBringItOutLine(World& w) {
  NextLine(w, Draw(w, 10) <= 3 ? "he'll return it" : "he'll bring it out");
  // The mark is added to the line just written, and only for a catch at least 4 to 6 yards deep.
  if (w.play.YardsToGoal >= Draw(w, 3) + 103) CurrentLine(w) += "!";
}

void WriteGoalLineCatch(World& w) {
  const std::string returner = Returner(w);
  const long r = Draw(w, 10);
  NextLine(w, r <= 2 ? returner + " from the goal line"
                     : (r <= 4 ? returner + " at the goal line" : "it's " + returner + " at the goal line"));
}

namespace {

// A team-mate fields the kick and pitches it to the returner.
void DrawPitch(World& w) {
  const int side = Receiving(w);
  // 100 minus YardsToGoal is the yard line of the catch. It must lie beyond the 11 to the 30, so a
  // catch near the goal line is not pitched, and then the chance is one in 50.
  const bool deepEnough = 100 - w.play.YardsToGoal > Draw(w, 20) + 10;
  const bool rare = Draw(w, 50) == 1;
  if (!(deepEnough && rare)) return;
  int fielder = w.sides[side].KickReturners[3];
  if (Draw(w, 4) == 1) {
    const int drawn = static_cast<int>(Draw(w, 100));
    // A drawn man replaces the third returner only if he is available and has a defensive
    // position; otherwise the third returner stays.
    if (Available(w, side, drawn) && !Player(w, side, drawn).DefPosition.Get().empty()) fielder = drawn;
  }
  if (w.kick.KickoffBounced == 0 && fielder == w.play.BallCarrier) return;
  // The narration speaks of the team-mate from here on, until WriteFieldOfPlayCatch puts the
  // carrier's name back after the pitch.
  w.narration.ReturnerName = Surname(w, side, fielder);
  w.kick.KickReturnPitch = 1;
  w.penalty.PenaltyAllowed = 0;
  StatLine& line = Line(w, side, 3, fielder);
  // The team-mate who fielded the ball is credited with a return and a game in the present game's
  // line; BallCarrier is not changed.
  line.KickReturns += 1;
  line.Games = 1;
}

}  // namespace

// Describes the kick, then the catch, then any extras such as a recovered fumble or a pitch. Apart
// from the pitch, which credits a return, it works on text and on flags of the kick.
void WriteFieldOfPlayCatch(World& w) {
  const LongCode& call = w.play.OffensivePlayCall;
  const bool squib = call == "KICKSQUIB";
  KickState& k = w.kick;
  if (!squib) {
    const bool bounced = k.KickoffBounced == 1;
    // A catch at the 10 or nearer the goal line is not called short; from the 15 outwards it
    // always is, and between them the draw decides.
    const bool shortKick = w.play.YardsToGoal <= Draw(w, 5) + 85;
    if (bounced || shortKick) {
      const long r = Draw(w, 10);
      NextLine(w, r <= 2 ? "short kick" : (r == 3 ? "shallow kick" : (r == 4 ? "not a very deep kick" : "not deep")));
      // A line drive is offered only for a kick that did not bounce, and the bounce is described
      // only for one that did, so the texts cannot contradict each other.
      if (k.KickoffBounced == 0) {
        const bool longReturn = w.play.YardsGained > Draw(w, 25) + 15;
        const bool third = Draw(w, 3) == 1;
        const bool rare = Draw(w, 50) == 1;
        if ((longReturn && third) || rare) {
          NextLine(w, "");
          PickLineDrivePhrase(w);
        }
      }
      if (k.KickoffBounced == 1) {
        NextLine(w, "");
        DescribeKickoffBounce(w);
      }
    }
  }
  if (k.KickoffToSideline == 1) {
    NextLine(w, "");
    PickSidelinePhrase(w);
  }

  // The pitch has to be settled before the returner's name is read below, because it may put the
  // team-mate's name there.
  DrawPitch(w);
  // Clears the team mark on the lines from the next one to the end, so that no earlier mark clings
  // to the catch.
  const int teamLine = w.narration.PbpLineCount + 1;
  for (int line = std::max(teamLine, 1); line <= kNarrationLines; ++line) SetLineTeam(w, line, 0);

  const std::string returner = Returner(w);
  const std::string yl = Str(100 - w.play.YardsToGoal);
  const long r = Draw(w, 10);
  if (k.KickoffBounced == 1) {
    if (r == 1)
      NextLine(w, "it's " + returner + " at the" + yl);
    else if (r == 2)
      NextLine(w, returner + " has it at the" + yl);
    else if (r == 3)
      NextLine(w, returner + " takes it on a bounce at the" + yl);
    else
      NextLine(w, returner + " picks it up at the" + yl);
  } else {
    if (r == 1 || r == 7)
      NextLine(w, "it's " + returner + " at the" + yl);
    else if (r == 2)
      NextLine(w, returner + " has it at the" + yl);
    else if (r == 3)
      NextLine(w, returner + " catches it at the" + yl);
    else if (r <= 5)
      NextLine(w, returner + " at the" + yl);
    else
      NextLine(w, returner + " from the" + yl);
    const bool fifth = !squib && Draw(w, 5) == 1;
    // Replaces the catch line just written and records the running catch in the kick state.
    if (!squib && k.KickoffToSideline == 1 && fifth) {
      k.KickoffRunningCatch = 1;
      SetLine(w, Draw(w, 10) <= 3 ? "running catch by " + returner + " at the" + yl
                                  : returner + " with a running catch at the" + yl);
    }
  }

  const StatLine& real = Line(w, Receiving(w), 1, w.scratch.PlayerIndex);
  const bool scare = Draw(w, 100) == 1;
  const bool fifty = Draw(w, 50) == 1;
  // Five or more fumbles on the line pass this test at any draw, and none at all never does.
  const bool fumbler = real.Fumbles >= Draw(w, 5);
  // Only words: the fumble flag and the ball carrier stay as they are.
  if (scare || (fifty && fumbler)) {
    NextLine(w, "fumble!");
    NextLine(w, "but he got it back");
  }

  if (squib && k.KickoffSpot + k.KickoffYards >= Draw(w, 5) + 80) {
    // Set after the bounce branches above have been passed, so it does not add their lines to this
    // kick; only later readers see it.
    k.KickoffBounced = 1;
    // The yard line carries a leading blank from Str, and it is trimmed here because the text
    // already ends in one.
    const std::string spot = Trim(yl);
    SetLine(w, Draw(w, 10) <= 3 ? "rolls all the way to " + returner + " at the " + spot
                                : "bounces all the way to " + returner + " at the " + spot);
  }

  // The team-mate has been named as the catcher, so the carrier's name is restored now, and later
  // texts credit the man who ran with the ball.
  if (k.KickReturnPitch == 1) {
    w.narration.ReturnerName = Surname(w, Receiving(w), w.play.BallCarrier);
    NextLine(w, "he pitched it to " + w.narration.ReturnerName + "!");
  }
}

// ReturnerName has to hold the recoverer already. Both branches open with the same call, but only
// a recovery by the kicking team gets exclamation marks on the recovery and a line for the change
// of ball.
void WriteOnsideLines(World& w, bool kickingTeam) {
  const long o = Draw(w, 10);
  std::string onside = o <= 3 ? "it's an onside kick" : (o == 4 ? "onside" : "onside kick");
  // A kick the receivers were waiting for is called without the exclamation mark.
  if (w.kick.WatchOnside != "Y") onside += "!";
  const long s = Draw(w, 10);
  const std::string scramble = s <= 2 ? "there's big pile up"
                                      : (s <= 4 ? "who has it?" : (s == 5 ? "high hopper.." : "there's a scramble for it"));
  const std::string recoverer = w.narration.ReturnerName;
  const int yards = w.kick.KickoffYards;
  if (!kickingTeam) {
    NextLine(w, onside);
    {
      const bool fifth = Draw(w, 5) == 1;
      // For the receivers the scramble needs a kick under 15 yards, the longer fight one under 12,
      // and the remark about the kicker one above 15.
      if (fifth && yards < 15) NextLine(w, scramble);
    }
    {
      const bool twentieth = Draw(w, 20) == 1;
      if (twentieth && yards < 12) {
        NextLine(w, "they're still fighting for it!");
        NextLine(w, ".");
        NextLine(w, ".");
      }
    }
    {
      const bool coin = Draw(w, 2) == 1;
      if (yards > 15 && coin) NextLine(w, Kicker(w) + " kicked it too far");
    }
    NextLine(w, recoverer + " recovers it");
  } else {
    NextLine(w, onside);
    if (Draw(w, 2) == 1) NextLine(w, scramble);
    if (Draw(w, 7) == 1) {
      NextLine(w, "they're still fighting for it!");
      NextLine(w, ".");
      NextLine(w, ".");
    }
    NextLine(w, recoverer + " recovers it!");
    NextLine(w, City(w, Kicking(w)) + " has the ball!");
  }
}

void WriteTwoMinuteWarningLine(World& w) {
  NextLine(w, "Two Minute Warning");
  SetLineTeam(w, w.narration.PbpLineCount, 99);
  // Appended to the score summary, so that text must be built before this call or the note is
  // lost.
  w.play.ScoreSummaryText += " , two minute warning";
}

// Adds to one sentence in turn the return, the touchdown, the tackle and the fumble. The tackle is
// named only when there was neither a fumble nor a score.
void WriteKickoffSummaryText(World& w) {
  PlayState& p = w.play;
  std::string& text = p.PlaySummaryText;
  text = "the kick from " + Surname(w, Kicking(w), w.sides[Kicking(w)].KickoffKicker) + " is returned " + Str(p.YardsGained) +
         " yards by " + Returner(w);
  if (p.TouchdownFlag == "Y" && p.FumbleFlag == "N") text += " is returned for a touchdown by " + Returner(w);
  if (p.Tackler > 0 && p.TacklerName.size() > 1 && p.FumbleFlag == "N" && p.TouchdownFlag == "N") {
    const long r = Draw(w, 10);
    text += " , " + p.TacklerName + (r <= 2 ? " with the tackle" : (r == 3 ? " on the stop" : " on the tackle"));
  }
  // "N" and "Y" get no recovery text. With another value someone recovered the ball: "O" gives it
  // to the receiving team, the rest to the kicking team.
  if (p.FumbleFlag != "N" && p.FumbleFlag != "Y") {
    text += " , fumble recovered by " + Surname(w, p.FumbleRecoverySide, p.FumbleRecoverer);
    const bool td = p.TouchdownFlag == "Y";
    if (p.FumbleFlag == "O")
      text += (td ? " , returned for a " : "  , ") + City(w, Receiving(w)) + (td ? " touchdown" : " ball ");
    else
      text += (td ? " , returned for a " : "  , ") + City(w, Kicking(w)) + (td ? " touchdown" : " ball");
  }
}

void AddKickReturnHighlight(World& w) {
  const SetupRecord& setup = w.program.BBsetup;
  const PlayState& p = w.play;
  // A setting of 2 asks for a return of 50 yards, and 0 turns these highlights off.
  const bool bigReturn = setup.HighlightKickReturn > 0 && p.YardsGained >= 10 * setup.HighlightKickReturn + 30;
  const bool lostFumble = setup.HighlightFumbles == 1 && p.FumbleFlag == "D";
  if (!bigReturn && !lostFumble) return;
  GameState& g = w.game;
  g.ClockText = ClockMinSec(g.QuarterSecondsLeft);
  std::string text = LeftAlign(TrimStr(p.Quarter) + " " + g.ClockText, 8) + " " + Abbrev(w, Receiving(w)) + " " +
                     DisplayName(w, Receiving(w), p.BallCarrier) + Str(p.YardsGained) + " yard kick return";
  if (p.FumbleFlag == "D") text += ", lost fumble";
  // The count stops at the size of the list, so a further highlight overwrites the last one
  // instead of running past the end.
  g.HighlightCount = std::min(g.HighlightCount + 1, kHighlightLines);
  g.HighlightLines[g.HighlightCount] = text;
  g.HighlightPlayNumbers[g.HighlightCount] = g.FilmRecordCount;
}

// Writes into the row of the current scoring play, so the count must already include this score.
// For a fumble the given side and the recoverer are named, otherwise the receiving team and its
// returner.
void WriteKickoffScoringLine(World& w, bool fumbleTouchdown, int side) {
  GameState& g = w.game;
  const int n = std::clamp(g.ScoringPlayCount, 1, kScoringLines);
  if (!fumbleTouchdown)
    g.ScoringSummaryLines[n] = City15(w, Receiving(w)) + " TD " + Returner(w) + Str(w.play.YardsGained) + " kick return";
  else
    g.ScoringSummaryLines[n] = City15(w, side) + " TD " + RTrim(Surname(w, side, w.play.FumbleRecoverer)) + " fumble recovery";
}

void WriteKickoffSafetyLines(World& w, int defender) {
  GameState& g = w.game;
  const int kick = Kicking(w);
  // The minutes as a number's text (a leading blank) after a blank of their own.
  const long seconds = std::max(g.QuarterSecondsLeft, 0L);
  // The seconds are filled to two digits: 125 seconds left read as 2:05. A negative clock has been
  // raised to 0 before.
  const long s = seconds % 60;
  std::string line = City15(w, kick) + " SAFETY " + Surname(w, kick, defender) + " " + Str(seconds / 60) + ":" +
                     (s < 10 ? "0" : "") + std::to_string(s);
  // The text is filled to 82 characters so that the score starts in the same column whatever the
  // length of the name.
  line = LeftAlign(line, 82) + " " + ScoreText(w);
  g.ScoringSummaryLines[std::clamp(g.ScoringPlayCount, 1, kScoringLines)] = line;
  NextLine(w, "SAFETY by " + RTrim(Player(w, kick, defender).ShortName.GetRightTrimmed()));
}

// Builds the entry for the current summary line and leaves without a change if the count lies
// outside the list. A penalty other than in the "CLIP" phase replaces the text so far, so the
// endings for a fumble and a touchdown are added after it.
void WriteKickoffEntryText(World& w) {
  GameState& g = w.game;
  if (g.SummaryLineCount < 1 || g.SummaryLineCount > kSummaryLines) return;
  PlaySummaryRecord& entry = g.PlaySummaryLines[g.SummaryLineCount];
  const PlayState& p = w.play;
  std::string text;
  if (w.kick.KickoffTouchback == "Y")
    text = Abbrev(w, Receiving(w)) + " Kick Downed";
  else {
    text = Abbrev(w, Receiving(w)) + " " + Returner(w) + " " + Str(p.YardsGained);
    if (p.FumbleFlag != "N" && p.FumbleFlag != "Y") text = RTrim(text) + "/F";
  }
  if (w.penalty.PenaltyOnPlay == "Y" && w.penalty.PenaltyPhase != "CLIP")
    text = Abbrev(w, Receiving(w)) + " Pen" + Str(w.penalty.PenaltyYards);
  if (p.FumbleFlag == "Y") text = RTrim(text) + " FMB";
  if (p.TouchdownFlag == "Y") text = RTrim(text) + " TD";
  entry.EntryText = text;
}

}  // namespace kicks

}  // namespace tf
