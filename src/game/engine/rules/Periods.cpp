// The end of periods, half time, regulation and overtime, and when an overtime is decided.

#include <algorithm>
#include <cstdlib>

#include "game/engine/Fatigue.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesClock.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

constexpr char kCr = '\r';

// A value other than "Y", the empty one included, counts as display on. Screen refreshes and the
// coin toss message depend on this test, and so does the choice in PlayOvertime between asking the
// user and deciding from the league rules.
bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }
bool ScoresLevel(const World& w) { return w.game.Score[1] == w.game.Score[2]; }
// Under these rules overtime is settled by counted possessions, not by the clock. EndPeriod stores
// the answer in PossessionOvertime and CheckOvertimeEnd acts on it.
bool PossessionRules(const World& w) { return CollegeRules(w) || HighSchoolRules(w); }

// The summary entry `n`, or nullptr outside the list.
PlaySummaryRecord* SummaryEntry(World& w, long n) {
  auto& lines = w.game.PlaySummaryLines;
  return n >= 1 && n <= kSummaryLines ? &lines[n] : nullptr;
}

// The clock into the current summary entry and play-log record.
void StampClock(World& w) {
  // Callers overwrite QuarterSecondsLeft first and stamp afterwards, so that the summary and the
  // play log show the corrected time. The two records are guarded separately: an empty summary
  // list does not keep the log from being stamped.
  GameState& g = w.game;
  if (PlaySummaryRecord* e = SummaryEntry(w, g.SummaryLineCount)) SetEntryClock(e->EntryClock, g.QuarterSecondsLeft);
  if (g.FilmRecordCount >= 1 && g.FilmRecordCount <= decltype(g.PlayLog)::Last)
    g.PlayLog[g.FilmRecordCount].LogClock = g.QuarterSecondsLeft;
}

// A new summary entry (cleared) holding `downDistance`.
void AddSummaryEntry(World& w, const std::string& downDistance) {
  GameState& g = w.game;
  // A full list drops the new entry, which leaves the text of the last one alone.
  if (g.SummaryLineCount >= decltype(g.PlaySummaryLines)::Last) return;
  g.SummaryLineCount += 1;
  // Assigning a fresh record wipes whatever the slot held before, so the caller has to fill in
  // just the fields it needs.
  g.PlaySummaryLines[g.SummaryLineCount] = PlaySummaryRecord{};
  g.PlaySummaryLines[g.SummaryLineCount].EntryDownDistance = downDistance;
}

// The next period's heading gets an entry of its own after the period's "Qtr" line, as the
// first quarter's heads the list; written further ahead it stood on a play's entry and was
// overwritten by that play.
PlaySummaryRecord* AddPeriodHeading(World& w) {
  GameState& g = w.game;
  // Callers must test for nullptr: a full list means the heading is left out.
  if (g.SummaryLineCount >= decltype(g.PlaySummaryLines)::Last) return nullptr;
  g.SummaryLineCount += 1;
  g.PlaySummaryLines[g.SummaryLineCount] = PlaySummaryRecord{};
  return &g.PlaySummaryLines[g.SummaryLineCount];
}

void AddQuarterHeading(World& w, const std::string& caption) {
  if (PlaySummaryRecord* e = AddPeriodHeading(w)) e->OffenseCallCaption = caption;
}

// Step 3: rest for everybody at a period's end.
void RestPlayers(World& w) {
  // Must run while Quarter still names the period that has just ended, because the amount of rest
  // depends on it.
  PlayState& play = w.play;
  play.ConsecutiveSnaps.Clear();
  play.PeriodSnaps.Clear();
  const int q = play.Quarter;
  // Rest is given as repeated fatigue updates: 15 rounds at half time, 7 after the fourth quarter
  // and 5 after other periods.
  const int times = q == 2 ? 15 : q == 4 ? 7 : 5;
  // The flag is up just for this loop and goes back to 0 right after it, so that fatigue updates
  // during play do not run with it set.
  play.StoppageRest = 1;
  for (int k = 0; k < times; ++k) UpdateFatigueMeters(w);
  play.StoppageRest = 0;
  if (w.net.InternetHosting == "Y") w.services.Peer->SendFatigueMeters(w);
}

// Step 7: players sitting out a few plays may come back at a period's end.
void ReturnResters(World& w) {
  // Runs before Quarter is raised, so a value of 2 means half time. Players without a game entry,
  // with no plays left to sit out or with an injury are passed over, and so are those without
  // snaps in entry 3.
  PlayState& play = w.play;
  const bool half = play.Quarter == 2;
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!OnSideTeam(w, s, p)) continue;
      const StatLine& game = side.StatLines[3][p];
      const PlayerRatingsRecord& r = side.PlayerRatings[p];
      if (game.Games == 0 || play.PlaysOut[s][p] <= 0 || side.Players[p].InjuryGames != 0 || game.InjuryMark != 0) continue;
      if (r.OffensiveSnaps[3] + r.DefensiveSnaps[3] <= 0) continue;
      int& out = play.PlaysOut[s][p];
      // Players marked "R" come back by a fixed count instead of by chance: 5 plays off at a
      // period's end, 25 at half time. With 22 plays to go, such a player returns at half time (22
      // - 25 is below 0) but still has 17 left after another quarter.
      if (r.InjuryReportLetter.Get() == "R") {
        out -= 5;
        if (half) out -= 20;
      } else {
        // The chance of a return grows as the number of plays left gets smaller; with one play
        // left the draw is sure to hit.
        if (Draw(w, out) == 1) out = 0;
        // Half time gives five more draws, all of them: one made after a return still draws
        // (over no plays out), so the draws that follow do not depend on when he came back.
        if (half)
          for (int k = 0; k < 5; ++k)
            if (Draw(w, out) == 1) out = 0;
      }
      if (out <= 0) {
        // ReturnPlayerToLineup takes its side and player from these two fields, so they must be
        // set before the call.
        play.ReturnLoopSide = s;
        play.ReturnLoopPlayer = p;
        ReturnPlayerToLineup(w);
      }
      w.narration.PbpLineCount = 0;
    }
  }
}

// Step 13: the second half starts with a kickoff. As at every kickoff the receiving side is
// the offence: the toss (or the second-half choice) named it SecondHalfReceivingSide.
void StartSecondHalf(World& w) {
  // Called from EndPeriod once Quarter is 3. It resets what is counted by the half, names the
  // sides from the stored kicking and receiving sides, lets a human coach choose, and then sets up
  // the kickoff.
  GameState& g = w.game;
  PlayState& play = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  for (int s = 1; s <= 2; ++s) {
    g.CoachTimeoutWanted[s] = "N";
    // Timeouts are refilled here and, with 2, in StartOvertime. The ends of the first and third
    // quarters leave them as they are.
    g.TimeoutsLeft[s] = 3;
    g.AudiblesLeft[s] = rules.AudibleLimit;
    play.LastCustomOffFormation[s] = 0;
    play.LastCustomDefFormation[s] = 0;
  }
  play.OffenseTempo = 0;
  play.OffenseSide = g.SecondHalfReceivingSide;
  play.DefenseSide = g.SecondHalfKickingSide;
  play.OffensivePlayCall = "STARTHALF";
  const int chooser = g.SecondHalfChooser;
  if (IsGameSide(chooser) && w.sides[chooser].SideCoachType == "H") {
    if (w.net.InternetHosting == "Y") {
      const std::string digit = std::to_string(chooser);
      // The message has fixed widths: a tag of 20 characters, then the side digit twice, then the
      // title padded to 50. Side 2 therefore sends "22" ahead of the title.
      w.services.Peer->SendMessage(w, PadRight("SECONDHALF", 20), digit + digit + PadRight("Second Half Choice", 50));
    }
    w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
  }
  g.GameSituation = "KICKOFF";
  AddQuarterHeading(w, "3rd Quarter");
  const int def = play.DefenseSide;
  const std::string coverage = IsSide(def) ? play.SideCoverageType[def] : "";
  // Anything but "MAN" or "ZONE" falls back to "MAN", as does a defence that is not a valid side.
  play.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  const int line = rules.KickoffLine;
  // The spot is counted from the receiving side's goal, so a kickoff from the 35 gives 65. The
  // named lines give the same result as the general 100 - line.
  play.YardsToGoal = line == 30 ? 70 : line == 35 ? 65 : line == 40 ? 60 : 100 - line;
  play.Down = 1;
  play.YardsToGo = 10;
  play.OffensivePlayCall = "STARTHALF";
  if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);
}

// Step 15: whether an overtime period is played after a tie.
bool PlayOvertime(World& w) {
  // Expects Quarter to be raised already: 5 means that regulation ended level, more than 5 that an
  // overtime did. A "no" lets the tie stand, since EndPeriod then ends the game.
  GameState& g = w.game;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  Prompter& ask = *w.services.Prompt;
  const bool firstPeriod = w.play.Quarter == 5;
  const bool playoff = g.PlayoffGame == "Y";
  // For kind "E" the user is asked after each tied period, whatever the league rules or the
  // display setting say.
  if (g.GameKind == "E") {
    const bool yes = ask.Ask("Play Overtime?", "Play Overtime?", MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
    if (firstPeriod) g.GameSituation = "KICKOFF";
    return yes;
  }
  bool yes = false;
  if (DisplayOn(w)) {
    const int rule = rules.RegularOvertimeRule;
    if (playoff) {
      // A playoff game cannot end level, so it gets as many overtime periods as it needs.
      yes = true;
    } else if (rule >= 1 && rule <= 3) {
      // Rules 1 to 3 allow a single overtime. If that ends level too, Quarter is 6, firstPeriod is
      // false and the game stays a tie.
      yes = firstPeriod;
    } else {
      const std::string text = std::string("League rules are set to NO overtime.") + kCr + kCr + "Overtime?";
      yes = ask.Ask(text, "Overtime?", MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
      // Overtime against the league rules takes two answers of yes; a no to the first question
      // skips the second.
      if (yes)
        yes = ask.Ask(text + "Please confirm! ", "Please confirm. Overtime?", MsgButtons::YesNo, MsgIcon::Question) ==
              MsgYes;
    }
  } else {
    if (g.ScoringPlayCount >= 1 && g.ScoringPlayCount <= decltype(g.ScoringPlayNumbers)::Last)
      g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
    // With the display skipped there is no prompt here: a playoff plays on, and another game gets
    // one overtime at most.
    yes = playoff || (rules.PlayOvertime == 1 && firstPeriod);
  }
  if (firstPeriod) g.GameSituation = "KICKOFF";
  return yes;
}

// Step 15, yes: the overtime period starts; before the first one, the coin toss.
void StartOvertime(World& w) {
  // The heading and the two timeouts belong to each overtime period. What follows the Quarter test
  // happens before the first one alone; later periods go on with the sides, down and spot they
  // find.
  GameState& g = w.game;
  PlayState& play = w.play;
  if (PlaySummaryRecord* e = AddPeriodHeading(w)) e->EntryText = "    Overtime";
  for (int s = 1; s <= 2; ++s) g.TimeoutsLeft[s] = 2;
  if (play.Quarter != 5) return;
  play.Down = 1;
  play.YardsToGo = 10;
  // The draw names side 1 or 2 as winner, and the winner takes the ball. The kicking and receiving
  // sides are stored along with it, so that they agree with the toss.
  play.OffenseSide = static_cast<int>(Draw(w, 2));
  play.DefenseSide = OtherSide(play.OffenseSide);
  g.SecondHalfKickingSide = play.DefenseSide;
  g.SecondHalfReceivingSide = play.OffenseSide;
  if (DisplayOn(w)) {
    const std::string city = Trim(w.sides[play.OffenseSide].SideTeamHeader.City.Get());
    const char* tail = CollegeRules(w) ? " will receive the ball first." : " will receive the overtime kick.";
    w.services.Prompt->Tell(city + tail, "Overtime Coin Toss Winner");
  }
  // Possession rules start with a drive at a fixed spot, the 10 or the 25, and no kickoff. This
  // replaces the "KICKOFF" that PlayOvertime has set.
  if (HighSchoolRules(w)) {
    play.YardsToGoal = 10;
    g.GameSituation = "OFFENSE";
  } else if (CollegeRules(w)) {
    play.YardsToGoal = 25;
    g.GameSituation = "OFFENSE";
  } else {
    play.YardsToGoal = 65;
    g.GameSituation = "KICKOFF";
  }
  g.OvertimeFlag = "Y";
  w.services.View->RefreshGameScreen(w);
  if (DisplayOn(w)) w.services.View->DisplayFieldPlayers(w);
}

// The clock text put in front of an overtime scoring line: the period digit, the clock
// right-aligned in 6, padded to 8, and a blank.
std::string OvertimeClockText(const World& w) {
  // In period 5 a reading of four characters becomes the digit, two blanks and the reading, which
  // makes 7; padding and the blank bring it to 9.
  return PadRight(std::to_string(w.play.Quarter) + RightAlign(ClockReading(w.game.QuarterSecondsLeft), 6), 8) + " ";
}

std::string* LatestScoringLine(World& w) {
  GameState& g = w.game;
  if (g.ScoringPlayCount < 1 || g.ScoringPlayCount > decltype(g.ScoringSummaryLines)::Last) return nullptr;
  return &g.ScoringSummaryLines[g.ScoringPlayCount];
}

// Step 16: a score inside an overtime period.
void OvertimeScore(World& w) {
  // Reached from CheckEndOfPeriod while an overtime has time left and one side leads. Without
  // possession rules it just puts the clock on the scoring line, and CheckOvertimeEnd decides
  // whether the score wins.
  GameState& g = w.game;
  PlayState& play = w.play;
  g.ClockText = OvertimeClockText(w);
  if (std::string* line = LatestScoringLine(w)) {
    // A line that begins with a digit from 1 to 5 already carries its clock and is not given
    // another. An empty line counts as a blank, which spares reading its first character.
    const char first = line->empty() ? ' ' : (*line)[0];
    if (first < '1' || first > '5') *line = g.ClockText + *line;
  }
  if (!PossessionRules(w)) return;
  // The try has still to be played, so the game stays open and the possession counts are not
  // looked at yet.
  if (g.GameSituation == "EXTRAPOINT") {
    g.GameOverFlag = "N";
    return;
  }
  const int a = g.OvertimePossessions[1];
  const int b = g.OvertimePossessions[2];
  // No possession has been counted yet, so the ball goes to the starting spot with a new first
  // down and an empty drive.
  if (a + b == 0) {
    play.Down = 1;
    play.YardsToGo = 10;
    play.YardsToGoal = HighSchoolRules(w) ? 10 : 25;
    g.DrivePlays = 0;
    g.DriveYards = 0;
    g.DriveSeconds = 0;
    play.PossessionChanged = "Y";
    play.OffenseTempo = 0;
    w.services.View->RefreshGameScreen(w);
  }
  // Unequal counts mean that one side still has a possession to come, so 1 and 0 keep the game
  // open. Equal counts above zero leave GameOverFlag alone, and CheckOvertimeEnd rules on them.
  if ((a == b && (a == 0 || b == 0)) || a != b) {
    g.GameOverFlag = "N";
    if (a != b) {
      w.services.View->DisplayFieldPlayers(w);
      w.services.View->RefreshGameScreen(w);
    }
  }
}

// Steps 3 to 15. Returns false when the game is over.
bool EndPeriod(World& w) {
  // The order matters around the line that raises Quarter: rest, possession time, returning
  // players and the drive's result refer to the period just ended, the steps after it to the next
  // one. False is also returned once an overtime has been started, so the caller then skips its
  // ticker and timeout steps.
  GameState& g = w.game;
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  g.PeriodEnded = 1;
  if (NowPlayingCheckDue(w)) CheckNowPlayingPause(w);
  RestPlayers(w);
  pen.KickoffPenaltyYards = 0;
  pen.PenaltyToKickoff = 0;
  g.SavedRunoffOption = 0;
  g.ClockStopped = "Y";
  if (DisplayOn(w)) w.services.View->PeriodEndedOnScreen(w);

  // A drive cut off by the clock has plays but no result yet. The text must be set before the
  // summary line is rewritten; a drive that already has its result keeps it.
  if (g.DrivePlays > 0 && g.DriveResultText.empty()) {
    g.DriveResultText = play.Quarter >= 4 && !ScoresLevel(w) ? "Game Over" : "End Half";
    RewriteDriveSummaryLine(w);
  }
  const int home = w.sides[2].SideTeamNumber;
  const int visitor = w.sides[1].SideTeamNumber;
  if (home >= 1 && home <= kTransferSlot && visitor >= 1 && visitor <= kTransferSlot) {
    // The visitors get what the home side did not use. After two quarters of 15 minutes the total
    // is 1800 seconds, so 1000 for the home side leave 800. Quarter must still be the finished
    // period here.
    const double total = static_cast<double>(play.Quarter) * rules.QuarterMinutes * 60;
    w.league.TeamMisc[visitor].PossessionSeconds[3] = total - w.league.TeamMisc[home].PossessionSeconds[3];
  }
  ReturnResters(w);
  if (DisplayOn(w)) w.services.View->DisplayScoreboard(w);
  if (play.Quarter <= 4) AddSummaryEntry(w, "Qtr");

  for (int s = 1; s <= 2; ++s) {
    g.CoachTimeoutWanted[s] = "N";
    g.SideCallFlag[s] = 0;
  }
  play.OffenseTempo = 0;
  play.NoHuddle = "N";
  // Decided at the moment of the tie, while Quarter is still 4 or the overtime just ended.
  // CheckOvertimeEnd reads this flag, not the league's rules, to pick the possession scheme.
  if (play.Quarter >= 4 && ScoresLevel(w)) g.PossessionOvertime = PossessionRules(w) ? 1 : 0;
  // A drive start is announced once a half.
  if (play.Quarter == 2) w.narration.DriveStartAnnounced.Clear();

  play.Quarter += 1;
  g.QuarterSecondsLeft = rules.QuarterMinutes * 60L;
  // The regular length is set first and replaced when a tie leads to an overtime: 10 minutes give
  // 600 seconds.
  if (play.Quarter > 4 && ScoresLevel(w)) g.QuarterSecondsLeft = rules.OvertimeMinutes * 60L;

  const int q = play.Quarter;
  if (q == 2 || q == 4) {
    if (q == 2 && g.ZoomTarget == "1") {
      w.sides[1].SideCoachType = "H";
      w.sides[2].SideCoachType = "H";
      w.scratch.LoopTeam = w.scratch.SavedLoopTeam + 1;
    }
    if (DisplayOn(w)) {
      w.scratch.MessageBoxText = "End Of The Quarter.";
      w.services.View->RefreshGameScreen(w);
    }
    AddQuarterHeading(w, q == 2 ? "2nd Quarter" : "4th Quarter");
  }
  if (q == 3) StartSecondHalf(w);
  // Quarter already points past the finished period, so above 4 means that regulation or an
  // overtime has ended. A lead at that moment is final.
  if (q > 4 && !ScoresLevel(w)) {
    g.GameOverFlag = "Y";
    return false;
  }
  if (q > 4) {
    if (DisplayOn(w)) {
      w.services.View->ShowOffenceFrame(w);
      w.services.View->RefreshGameScreen(w);
    }
    if (!PlayOvertime(w)) {
      g.GameOverFlag = "Y";
      return false;
    }
    StartOvertime(w);
    return false;
  }
  return true;
}

}  // namespace

// Entry point for the clock's side of the rules. A clock at zero goes through EndPeriod; a lead in
// an overtime with time left goes to OvertimeScore; otherwise the ticker may be written and the
// coaches' timeout wishes are cleared.
void CheckEndOfPeriod(World& w) {
  GameState& g = w.game;
  PlayState& play = w.play;
  const int off = play.OffenseSide;
  // A touchdown by a computer-coached offence as the half runs out gets one second back. The test
  // for a finished period below then fails, so the half does not end right behind the touchdown.
  if (play.Quarter == 2 && play.TouchdownFlag == "Y" && g.QuarterSecondsLeft <= 0 && IsSide(off) &&
      w.sides[off].SideCoachType == "C") {
    g.QuarterSecondsLeft = 1;
    StampClock(w);
  }
  if (g.QuarterSecondsLeft <= 0) {
    if (!EndPeriod(w)) return;
  }
  // EndPeriod returns true in regulation alone, so this test can succeed only when the period was
  // not ended by this call.
  if (play.Quarter > 4 && !ScoresLevel(w) && g.QuarterSecondsLeft > 0) {
    OvertimeScore(w);
    return;
  }
  if (g.ScheduledGame == "Y" && w.league.LeagueRules.TenMinuteTicker.Get() == "Y") WriteTickerEntry(w);
  for (int s = 1; s <= 2; ++s) g.CoachTimeoutWanted[s] = "N";
}

// Two schemes share this method. The first judges a lead by the league's overtime rule, the second
// by the possession counts, where later lines overrule earlier ones and must keep their order.
void CheckOvertimeEnd(World& w) {
  GameState& g = w.game;
  PlayState& play = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int q = play.Quarter;
  const int margin = std::abs(g.Score[1] - g.Score[2]);
  const bool different = margin != 0;
  if (q > 4 && !CollegeRules(w) && different) {
    const TeamRecord& home = w.sides[2].SideTeamHeader;
    int year = home.SeasonYear;
    // The year indexes the table of season lengths, so one outside 1920 to 2050 is replaced by a
    // year that the table covers.
    if (year < 1920 || year > 2050) year = 2009;
    const long played = home.Wins + home.Losses + home.Ties;
    // A team that has played its full schedule is treated as being in the playoffs even without
    // the flag: with a season of 16 games, 15 played is regular and 16 is not.
    const bool regular = g.PlayoffGame != "Y" && played < w.era.SeasonGames[1][year];
    const int rule = regular ? rules.RegularOvertimeRule : rules.PlayoffOvertimeRule;
    // The play statistics set these marks, on turnovers and on touchdowns, as overtime plays are
    // booked.
    const bool bothHad = g.OvertimePossessionDone[1] == 1 && g.OvertimePossessionDone[2] == 1;
    // Periods past the sixth keep their points in the sixth entry.
    const int period = std::min(q, 6);
    const bool bothScored = g.QuarterPoints[1][period] > 0 && g.QuarterPoints[2][period] > 0;
    if (rule == 1) g.GameOverFlag = "Y";
    // Under rule 2 a field goal on the first possession, a margin of 3, does not end the game,
    // while a touchdown does at once: its margin is 6 before the try.
    if (rule == 2 && (margin == 6 || bothHad || bothScored)) g.GameOverFlag = "Y";
    if (rule == 3 && bothHad) g.GameOverFlag = "Y";
  }
  if (g.PossessionOvertime == 1 && q > 4) {
    const int a = g.OvertimePossessions[1];
    const int b = g.OvertimePossessions[2];
    const bool tryPlay = g.GameSituation == "EXTRAPOINT";
    // With one possession each and a margin of 3 the sum is 2, so the game is over and no later
    // line takes that back. With counts of 1 and 0 the sum is odd and the flag returns to "N".
    if (a == b && different && a + b > 1) g.GameOverFlag = "Y";
    if (tryPlay) g.GameOverFlag = "N";
    if (margin == 6 || margin == 1) g.GameOverFlag = "N";
    if (different && (a + b) % 2 == 1) g.GameOverFlag = "N";
    if (different && a + b == 0) g.GameOverFlag = "N";
    // The test for margins of 6 and 1 above has reopened the game. With equal counts and no try
    // pending, a margin of 6 is final after all; the line for a margin of 1 does the same.
    if (margin == 6 && !tryPlay && a == b && a > 0) g.GameOverFlag = "Y";
    if (tryPlay && margin == 6 && std::abs(a - b) == 1) g.GameOverFlag = "N";
    if (margin == 1 && a == b && a > 0) g.GameOverFlag = "Y";
    // The clock is put back after each check, so time does not run out on a possession overtime
    // and EndPeriod is not reached through it.
    g.QuarterSecondsLeft = 300;
    if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);
    StampClock(w);
    return;
  }
  // The game has ended on a touchdown and the try is not played, so the scoring line gets its
  // score here. Padded to 83 characters, it carries 23 and 17 as "23-17" from column 84.
  if (g.GameOverFlag == "Y" && g.GameSituation == "EXTRAPOINT") {
    g.ClockText = OvertimeClockText(w);
    if (std::string* line = LatestScoringLine(w))
      *line = PadRight(g.ClockText + Trim(*line), 83) + RightAlign(std::to_string(g.Score[1]), 2) + "-" +
              std::to_string(g.Score[2]);
  }
}

}  // namespace tf
