// The scoreboard strip in its four layouts: "Standard", "Classic", "Stacked Teams" and
// "Split Teams".

#include "game/gamescreen/window/Scoreboard.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "data/PictureChoice.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// The numbers are the stored values of the setup record's ScoreboardDisplay, so renumbering would
// give existing setups another layout. Some switches below have no case for kSplit or kStandard
// and serve it from the default branch.
enum Layout { kStandard = 0, kClassic = 1, kStacked = 2, kSplit = 3 };

// A label that sizes itself to its caption: the caption's width in the label's font, or about
// six tenths of the font's height a character where no font measures it, and its margins.
double AutoWidth(const Control& c, const ScoreboardFrame& frame) {
  // The measuring callback is optional. Without it the width is estimated from points, at 20 twips
  // each: ten characters at size 12 give 10 * 12 * 20 * 0.6 = 1440, plus 60 for the margins, so
  // 1500.
  if (frame.CaptionWidth) return std::ceil(frame.CaptionWidth(c.Caption, c.FontSize, c.FontBold)) + 60;
  return std::ceil(static_cast<double>(c.Caption.size()) * c.FontSize * 20 * 0.6) + 60;
}

// Whatever is not 1, 2 or 3 reads "4th", a zero included, so the caller has to blank or replace
// the label when there is no down to show.
std::string Ordinal(int down) {
  switch (down) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return "4th";
  }
}

// The result brings its own leading spaces and is empty for a count of zero, so callers append it
// without testing the count.
std::string TouchdownsPart(long count) {
  if (count <= 0) return {};
  if (count == 1) return "  Td";
  return fmt::format("  {} Td", count);
}

// A number without a minus sign gets a space in its place, so the digits start one character in
// either way.
std::string Signed(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// The team number is clamped into the table before it is used as an index: a side whose number is
// still 0 reads record 1 instead of reading outside the array.
const TeamMiscRecord& MiscOf(const World& w, int side) {
  return w.league.TeamMisc[std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
}

}  // namespace

// Serves both the game clock and the drive's length and expects zero or more seconds. Seconds are
// padded to two digits and minutes are not: 125 gives 2 minutes and 5 seconds, "2:05".
std::string ClockText(long seconds) {
  const long m = seconds / 60;
  const long s = seconds - 60 * m;
  return fmt::format("{}:{:02}", m, s);
}

// Changes the world, which DisplayScoreboard cannot do through its const reference. It works at
// the start of a game, in the first quarter with at least 800 seconds left; at any other time it
// returns without touching anything.
void RepairScoreboardLogos(World& w) {
  if (w.play.Quarter != 1 || w.game.QuarterSecondsLeft < 800) return;
  // LoopSide is shared scratch state that serves here as an input to ChooseFieldPicture. It is
  // saved first and put back after the loop, so a caller in the middle of its own loop over the
  // sides finds its value unchanged.
  const int keepSide = w.scratch.LoopSide;
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    // A team number outside the table is skipped here rather than clamped as in MiscOf, because a
    // clamped number would run the repair on behalf of some other team.
    if (team < 1 || team > kTransferSlot) continue;
    const std::string logo = w.league.TeamMisc[team].LogoFile.Get();
    // A logo that resolves to a usable picture needs no repair, and the name "None.jpg" is left as
    // it stands.
    if (!UsableTeamLogo(w, logo).empty() || Trim(logo) == "None.jpg") continue;
    w.scratch.LoopSide = side;
    // The mode is on just around the call and cleared straight after, so a later call of
    // ChooseFieldPicture from elsewhere does not run in repair mode.
    w.scratch.LogoRepairMode = 1;
    ChooseFieldPicture(w);
    w.scratch.LogoRepairMode = 0;
  }
  w.scratch.LoopSide = keepSide;
}

// Computes the whole strip afresh from the world and the frame's size and returns it by value. The
// order of the steps matters, since later ones read positions and widths set by earlier ones: the
// quarter and clock come before the names, the names before the scores, and the scores before the
// marker and the timeouts.
ScoreboardView DisplayScoreboard(const World& w, const ScoreboardFrame& frame) {
  ScoreboardView v;
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const SetupRecord& setup = w.program.BBsetup;
  // The stored byte is clamped, so an out-of-range setting still picks one of the four layouts.
  const int layout = std::clamp(static_cast<int>(setup.ScoreboardDisplay), 0, 3);
  // 2 asks for the three full statistic lines of a side and 1 for a single compact line.
  const int stats = setup.ScoreboardStats;
  const bool teamColors = setup.ScoreboardTeamColors != 0;
  const double H = frame.Height;
  const double W = frame.Width;
  // U is the unit for widths and B the base font size; both grow with the frame. At a width of
  // 16740 U is about 984, and at a height of 735 B is 8.
  const double U = 0.0588059 * W;
  const double B = 8 * H / 735;
  const LongCode situation = g.GameSituation;
  // Returns a reference into the view, so writing through it changes the label that is handed
  // back.
  auto L = [&](int n) -> Control& { return v.Labels[n]; };

  // The logos' places (the window's layout gives them).
  v.TeamImage[1].Height = H - 60 * (H / 782);
  // The logo is square and centred vertically but for 5 twips. At a height of 782 it is 722 high,
  // its left edge is at 30 and its top at 35.
  v.TeamImage[1].Width = v.TeamImage[1].Height;
  v.TeamImage[1].Left = (H - v.TeamImage[1].Height) / 2;
  v.TeamImage[1].Top = v.TeamImage[1].Left + 5;
  // The copy takes over size and top; the left edge alone is then set again, measured from the
  // right end of the strip.
  v.TeamImage[2] = v.TeamImage[1];
  v.TeamImage[2].Left = W - v.TeamImage[2].Width - v.TeamImage[1].Top - 35;
  // Step 3: each side's logo, where its team has a usable picture.
  for (int side = 1; side <= 2; ++side) {
    v.TeamImage[side].Picture = UsableTeamLogo(w, MiscOf(w, side).LogoFile.Get());
    // The statistic lines read this flag later to decide whether they must leave room for a logo.
    v.TeamImage[side].Visible = !v.TeamImage[side].Picture.empty();
  }

  // Step 2: fonts and heights.
  double factor = 1;
  // The factor carries over from one label to the next until a line changes it: label 2 uses the
  // factor of label 1, label 11 that of label 10, and labels 13 to 20 that of label 12. Inserting
  // a label therefore shifts the sizes of those after it. The loop ends at 23, past the last label
  // styled here.
  for (int n = 1; n <= 30; ++n) {
    if (n == 1) factor = layout == kClassic ? 1.7 : 1.5;
    if (n == 3) factor = 1.7;
    if (n == 5) factor = 1.5;
    if (n == 7) factor = 1.3;
    if (n == 9) factor = 1.1;
    if (n == 10) factor = 1.0;
    if (n == 12) factor = 1.1;
    if (n == 21) factor = layout == kStacked ? 1.5 : 1.7;
    if (n >= 23) break;
    Control& c = L(n);
    // Adding a half before the floor rounds to the nearest whole size: with B at 8 a factor of 1.7
    // gives 13.6 and so 14.
    c.FontSize = std::floor(factor * B + 0.5);
    c.Height = 0.45 * H;
    if (n <= 2 && layout == kClassic) c.Height = 0.48 * H;
    if (n >= 21 && layout != kStacked) c.Height = 0.48 * H;
    // The small text lines take their height from their font instead of the strip: size 9 gives 9
    // * 20 * 1.3 = 234 twips.
    if (n >= 9 && n <= 17) c.Height = c.FontSize * 20 * 1.3;
    c.FontBold = n <= 9 || (n >= 12 && n <= 17) || n >= 21;
    // Labels start hidden, and the step that fills a label decides whether to show it.
    c.Visible = false;
  }
  for (int n = 12; n <= 17; ++n) {
    if (layout == kClassic) continue;
    L(n).Visible = stats == 2 || (stats == 1 && (n == 14 || n == 17));
  }
  // The other two layouts write the score into the name's caption, so a separate score label would
  // show it twice.
  for (int n = 21; n <= 22; ++n) L(n).Visible = layout == kStandard || layout == kStacked;

  // Step 4: clock and quarter. A game decided as its period's clock ran out has already
  // moved the period counter on (and its clock to a full period: an overtime period's when
  // the scores are level) when it is declared over; the strip shows the period that ended, at
  // 0:00, not a period that was never played. The period's end mark is gone by the game-over
  // refresh, so a full new period tells it too (a possession overtime's clock stands still at
  // its 5:00 and tells nothing).
  int shownQuarter = p.Quarter;
  long shownSeconds = g.QuarterSecondsLeft;
  // Minutes become seconds so that the value can be compared with the clock: 15-minute quarters
  // give 900.
  const long newPeriod =
      60L * (g.Score[1] == g.Score[2] ? w.league.LeagueRules.OvertimeMinutes : w.league.LeagueRules.QuarterMinutes);
  const bool fullNewPeriod = p.Quarter > 4 && g.PossessionOvertime != 1 && g.QuarterSecondsLeft == newPeriod;
  // Example: a game with 15-minute quarters is won in regulation and the counter has moved to 5
  // with 900 seconds on the clock. The scores differ, so newPeriod is 900 too, and the strip shows
  // quarter 4 at 0:00. A game that ends with time left in its period keeps its real quarter and
  // clock.
  if (g.GameOverFlag == "Y" && p.Quarter > 1 && (g.PeriodEnded == 1 || fullNewPeriod)) {
    shownQuarter = p.Quarter - 1;
    shownSeconds = 0;
  }
  // The moments with no drive and no down of this game to show: before the opening kickoff
  // (the last game's drive still stands in the counters) and after the final whistle.
  const bool preGame = IsOneOf(situation, "GAMESTART-1", "GAMESTART-2", "COINTOSS");
  const bool over = g.GameOverFlag == "Y" || situation == "GAMEDONE";
  Control& quarter = L(4);
  quarter.Width = 0.35 * U;
  quarter.BackColor = kWhite;
  quarter.ForeColor = kBlack;
  quarter.Caption = std::to_string(shownQuarter);
  // The quarter is the anchor of the middle block: the clock is placed from it, and most name,
  // spot and play clock positions follow from these two. At a width of 16740 it starts near 7484
  // and the clock runs from about 7927 to 8813.
  quarter.Left = layout == kStacked ? 0.35 * W : W / 2 - 0.9 * U;
  quarter.Top = 1;
  quarter.Alignment = TextAlign::Center;
  quarter.Visible = true;
  Control& clock = L(3);
  clock.Caption = ClockText(shownSeconds);
  clock.Width = 0.9 * U;
  clock.Left = quarter.Left + quarter.Width + 0.1 * U;
  clock.Top = 1;
  clock.Visible = true;
  clock.BackColor = kWhite;
  clock.Alignment = TextAlign::Center;
  // The clock turns red at 120 seconds or less in any period but the first and third, so overtime
  // counts as well. It tests the shown values, so a game that ran out in the fourth quarter keeps
  // a red 0:00.
  const bool late = !(shownSeconds > 120 || shownQuarter == 1 || shownQuarter == 3);
  clock.ForeColor = late ? Rgb(255, 0, 0) : kBlack;

  // Step 5: team names.
  for (int side = 1; side <= 2; ++side) {
    Control& name = L(side);
    const std::string nickname = Trim(w.sides[side].SideTeamHeader.Nickname.Get());
    name.Width = std::floor((layout == kStacked ? 1.5 : 1.9) * U);
    name.Caption = nickname;
    if (layout == kClassic || layout == kSplit) name.Caption = nickname + " " + std::to_string(g.Score[side]);
    if (layout == kStacked) name.Caption = " " + nickname;
    name.Alignment = layout == kStacked ? TextAlign::Left : TextAlign::Center;
    name.ToolTip = " " + Trim(w.sides[side].SideTeamHeader.City.Get()) + " Roster ";
    name.Visible = true;
    name.Border = true;
    const TeamMiscRecord& misc = MiscOf(w, side);
    name.BackColor = teamColors ? misc.HomeBackColor.Get() : kWhite;
    name.ForeColor = teamColors ? misc.HomeForeColor.Get() : kBlack;
  }
  Control& one = L(1);
  Control& two = L(2);
  // Classic hangs the names on the logos' places, even when a logo is hidden, while Standard and
  // Split hang them on the quarter and clock. Stacked puts one name at the top and the other at
  // the foot.
  switch (layout) {
    case kStandard:
      one.Left = quarter.Left - 1.1 * one.Width;
      two.Left = clock.Left + clock.Width + 0.1 * one.Width;
      one.Top = two.Top = 10;
      break;
    case kClassic:
      one.Left = v.TeamImage[1].Left + 1.1 * v.TeamImage[1].Width;
      two.Left = v.TeamImage[2].Left - 0.1 * v.TeamImage[2].Width - two.Width;
      one.Top = two.Top = 10;
      break;
    case kStacked:
      one.Left = 0.45 * W;
      one.Top = 10;
      two.Left = one.Left;
      two.Top = H - two.Height - 10;
      break;
    default:
      one.Left = quarter.Left - 1.2 * one.Width;
      two.Left = clock.Left + clock.Width + 0.2 * one.Width;
      one.Top = two.Top = 10;
      break;
  }

  // Step 6: scores.
  for (int side = 1; side <= 2; ++side) {
    // The score labels are filled and placed in the hidden layouts too, because the marker and the
    // timeouts take positions from them where they show.
    Control& score = L(20 + side);
    const Control& name = L(side);
    score.Caption = std::to_string(g.Score[side]);
    score.Width = 0.5 * U;
    score.Alignment = TextAlign::Center;
    score.Border = true;
    const TeamMiscRecord& misc = MiscOf(w, side);
    score.BackColor = teamColors ? misc.HomeBackColor.Get() : kWhite;
    score.ForeColor = teamColors ? misc.HomeForeColor.Get() : kBlack;
    if (layout == kStacked) {
      score.Left = name.Left + name.Width + (side == 1 ? 20 : 30);
      score.Top = name.Top;
    } else {
      score.Left = name.Left + name.Width / 2 - score.Width / 2;
      score.Top = H - score.Height - 0.01 * H;
    }
  }

  // Step 11 first: the down label's width is read by the drive summary.
  Control& downs = L(5);
  downs.Width = 1.3 * U;
  std::string distance = std::to_string(p.YardsToGo);
  if (p.YardsToGo == 0) distance = "inches";
  // Tested after "inches", so "goal" wins when both hold: 0 to go at 0 from the goal reads "goal",
  // while 0 to go at 5 reads "inches".
  if (p.YardsToGo >= p.YardsToGoal) distance = "goal";
  downs.Caption = situation.StartsWith("EXTRA") || over ? std::string() : Ordinal(p.Down) + "-" + distance;
  // The kickoff's phases are first and ten, as the controller's refresh makes them before the
  // kick: the strip drawn before that refresh read the try's or the new game's leftovers
  // ("1st-goal", "1st-inches").
  const bool kickoff = IsOneOf(situation, "KICK", "KICKOFF", "KICKRETURN") || preGame;
  // Replaces the caption built above. The test for a finished game keeps the label blank after the
  // final whistle even if the situation still names a kick.
  if (kickoff && !over) downs.Caption = "1st-10";
  downs.Visible = true;
  downs.Alignment = TextAlign::Center;
  // The down label sits in the half of the side with the ball: the right for side 2, the left for
  // any other value.
  const double half = p.OffenseSide == 2 ? 0.75 : 0.25;
  const double stackedHalf = p.OffenseSide == 2 ? 0.73 : 0.27;
  switch (layout) {
    case kClassic:
      downs.BackColor = kNoColor;
      downs.ForeColor = kWhite;
      downs.Left = 0.39 * W - downs.Width / 2;
      downs.Top = 10;
      break;
    case kStacked:
      downs.BackColor = kWhite;
      downs.Left = W * stackedHalf - downs.Width / 2;
      downs.Top = H - downs.Height;
      break;
    case kSplit:
      downs.BackColor = kWhite;
      downs.Left = W * half - downs.Width / 2;
      downs.Top = H - downs.Height - 20;
      break;
    default:
      downs.BackColor = kWhite;
      downs.Left = W * half - downs.Width / 2;
      downs.Top = H - downs.Height;
      break;
  }

  // Step 7: the possession marker.
  Control& marker = v.PossessionBall;
  marker.Height = 0.8 * 1.3 * 166 * (H / 782);
  marker.Width = 0.7 * 1.3 * 287 * (W / 16740);
  // Clamped because it indexes labels and sides from here on; an unset offense of 0 counts as side
  // 1.
  const int off = std::clamp(p.OffenseSide, 1, 2);
  // Standard sets the marker beside the score; the other layouts set it beside the team's name.
  const Control& ref = layout == kStandard ? L(20 + off) : L(off);
  marker.Top = ref.Top + 0.2 * ref.Height;
  switch (layout) {
    case kClassic:
      marker.Left = off == 1 ? one.Left + one.Width : two.Left - marker.Width;
      break;
    case kStacked:
      marker.Left = ref.Left - marker.Width;
      break;
    default:
      marker.Left = off == 1 ? ref.Left + ref.Width + 10 : ref.Left - marker.Width - 10;
      break;
  }

  // Step 8: the drive summary.
  Control& drive = L(9);
  drive.ToolTip = " Drive Summary ";
  std::string driveText;
  if (g.DrivePlays > 0 && !preGame && !over)
    driveText = fmt::format("Drive: {}-{}   {}", g.DrivePlays, g.DriveYards, ClockText(g.DriveSeconds));
  drive.Caption = " " + driveText + " ";
  // The width depends on the caption and font just set, and the left edge in Classic and Split
  // depends on this width.
  drive.Width = AutoWidth(drive, frame);
  if (layout == kStandard || layout == kStacked) {
    drive.Border = true;
    const double at = layout == kStandard ? (off == 1 ? 0.25 : 0.75) : (off == 1 ? 0.27 : 0.73);
    // Half the down label's width is subtracted, not half of its own, so the left edges of the two
    // labels line up whatever the length of the drive text.
    drive.Left = W * at - downs.Width / 2;
    drive.Top = 20;
  } else {
    drive.Left = quarter.Left + 0.1 * drive.Width;
    drive.Top = H - drive.Height - 20;
  }
  drive.BackColor = layout == kStandard || layout == kStacked ? kWhite : kNoColor;
  drive.ForeColor = layout == kStandard || layout == kStacked ? kBlack : kWhite;
  // Tests the text without its padding, since the caption holds two spaces even when there is no
  // drive.
  drive.Visible = !driveText.empty() && !situation.StartsWith("KICK");

  // Step 9: the ball's spot.
  Control& spot = L(7);
  const int def = std::clamp(p.DefenseSide, 1, 2);
  // Turns the distance to the goal into a field yard line: 30 to go is the 30 on the defense's
  // half, and 70 to go is the 30 on the offense's own half.
  const int yardLine = p.YardsToGoal <= 50 ? p.YardsToGoal : 100 - p.YardsToGoal;
  std::string sideWord;
  if (situation.StartsWith("KICK")) {
    sideWord = Trim(w.sides[def].SideTeamHeader.Abbreviation.Get());
  } else if (p.YardsToGoal < 50) {
    sideWord = Trim(w.sides[def].SideTeamHeader.Abbreviation.Get());
    if (sideWord.empty()) sideWord = "Def";
  } else if (p.YardsToGoal > 50) {
    sideWord = Trim(w.sides[off].SideTeamHeader.Abbreviation.Get());
    if (sideWord.empty()) sideWord = "Off";
  }
  spot.Caption = "Ball: " + sideWord + " " + std::to_string(yardLine);
  // These three tests overrule the caption above, in this order. Midfield belongs to neither side,
  // so it drops the abbreviation even on a kick.
  if (p.YardsToGoal == 50) spot.Caption = "Ball:  " + std::to_string(yardLine);
  if (p.YardsToGoal == 0 || p.YardsToGoal == 100) spot.Caption = "Ball: Goal";
  if (p.YardsToGoal > 100) spot.Caption.clear();
  spot.Visible = p.YardsToGoal <= 99 &&
                 IsOneOf(situation, "OFFENSE", "DEFENSE", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOAL");
  spot.Alignment = TextAlign::Center;
  switch (layout) {
    case kClassic:
      spot.Width = clock.Width + quarter.Width + 0.1 * U;
      spot.Left = 0.61 * W - spot.Width / 2;
      spot.Top = 20;
      break;
    case kSplit: {
      const Control& team = L(off);
      spot.Top = H - spot.Height;
      spot.Width = 0.8 * team.Width;
      spot.Left = team.Left + team.Width / 2 - spot.Width / 2;
      break;
    }
    default:
      spot.Left = quarter.Left;
      spot.Top = H - spot.Height + 20;
      // Spans from the left edge of the quarter to the right edge of the clock, so the spot sits
      // squarely under both.
      spot.Width = clock.Left + clock.Width - quarter.Left;
      break;
  }
  const TeamMiscRecord& offMisc = MiscOf(w, off);
  spot.Border = teamColors;
  spot.BackColor = teamColors ? offMisc.HomeBackColor.Get() : kNoColor;
  spot.ForeColor = teamColors ? offMisc.HomeForeColor.Get() : kWhite;

  // Step 12: timeouts and challenges.
  const int challenges = w.league.LeagueRules.ChallengesPerGame;
  for (int side = 1; side <= 2; ++side) {
    Control& t = L(9 + side);
    t.Caption = "TOL: " + std::to_string(g.TimeoutsLeft[side]);
    t.ToolTip = " Timeouts: " + std::to_string(g.TimeoutsLeft[side]);
    if (challenges != 0) {
      t.Caption += "  Ch: " + std::to_string(g.ChallengesLeft[side]);
      t.ToolTip += ", Challenges: " + std::to_string(g.ChallengesLeft[side]) + " ";
    }
    t.ToolTip += "  ";
    // Measured once the caption is complete, because the placements below subtract all or half of
    // this width.
    t.Width = AutoWidth(t, frame);
    t.Visible = true;
    t.ForeColor = kWhite;
    t.BackColor = kNoColor;
    const Control& score = L(20 + side);
    switch (layout) {
      case kStandard:
        t.Left = side == 1 ? score.Left - t.Width - 60 : score.Left + score.Width + 60;
        t.Top = score.Top + score.Height - t.Height;
        break;
      case kClassic:
        t.Left = (side == 1 ? 0.25 : 0.75) * W - t.Width / 2;
        t.Top = H - t.Height - 20;
        break;
      case kStacked:
        t.Left = score.Left + 1.3 * score.Width;
        t.Top = score.Top;
        break;
      default:
        t.Left = (side == 1 ? 0.25 : 0.75) * W - t.Width / 2;
        t.Top = 20;
        break;
    }
  }

  // Step 13: the statistic lines.
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    // Sack yards come off the passing: 90 rushing, 210 passing and 15 lost to sacks give 285.
    const long net = s.TeamRushYards + s.PassYardsToday - s.GameSackYardsLost;
    // Side 1 gets labels 12, 13 and 14 and side 2 gets 15, 16 and 17, the same numbers the
    // visibility loop above uses.
    Control& rush = L(3 * side + 9);
    Control& pass = L(3 * side + 10);
    Control& total = L(3 * side + 11);
    std::string rushText = fmt::format("Rushing  {}/{}", s.RushAttemptsToday, s.TeamRushYards);
    // The average is left out until there is a rush, which also avoids a division by zero.
    if (s.RushAttemptsToday > 0)
      rushText += "  " + Format(static_cast<double>(s.TeamRushYards) / static_cast<double>(s.RushAttemptsToday), "#0.0");
    rushText += TouchdownsPart(s.TeamRushTouchdowns);
    std::string passText =
        fmt::format("Passing  {}/{}  {} Yds", s.PassAttemptsToday, s.PassCompletionsToday, s.PassYardsToday);
    if (s.InterceptionsThrownToday == 1) passText += "  Int";
    else if (s.InterceptionsThrownToday > 1) passText += fmt::format("  {} Int", s.InterceptionsThrownToday);
    passText += TouchdownsPart(s.PassTouchdownsToday);
    std::string totalText = "Net " + Signed(net);
    if (s.PenaltiesToday > 0) totalText += fmt::format("   Pen {}/{}", s.PenaltiesToday, s.PenaltyYardsToday);
    if (s.FumblesLostToday > 0) totalText += fmt::format("   TO {}", s.FumblesLostToday);
    if (stats == 2) {
      rush.Caption = "  " + rushText + "  ";
      pass.Caption = "  " + passText + "  ";
      total.Caption = "  " + totalText + "  ";
    } else {
      rush.Caption.clear();
      pass.Caption.clear();
      total.Caption.clear();
    }
    // Classic gets the compact line whatever the statistics setting. Its pass figure already has
    // the sack yards taken off, so run and pass add up to the net: 90, 195 and 285.
    if (stats == 1 || layout == kClassic) {
      rush.Visible = false;
      pass.Visible = false;
      total.Visible = true;
      total.Caption = fmt::format("  Run {}   Pass {}   Net {}  ", s.TeamRushYards, s.PassYardsToday - s.GameSackYardsLost, net);
    }
    for (Control* c : {&rush, &pass, &total}) {
      c->Width = AutoWidth(*c, frame);
      c->ForeColor = kWhite;
      c->BackColor = kNoColor;
      c->Alignment = TextAlign::Left;
    }
  }
  const double widthOne = std::max({L(12).Width, L(13).Width, L(14).Width});
  // Starts from side 1's width, so side 2's column is at least as wide: 2400 and 2000 make both
  // 2400, while 2000 and 2400 stay as they are. Hidden lines count too, with whatever caption they
  // hold.
  double widthAll = widthOne;
  for (int n = 15; n <= 17; ++n) widthAll = std::max(widthAll, L(n).Width);
  for (int k = 0; k < 3; ++k) {
    Control& a = L(12 + k);
    Control& b = L(15 + k);
    a.Width = widthOne;
    b.Width = widthAll;
    // The three lines go to the top, the middle and the foot of the strip.
    const double top = k == 0 ? 10 : k == 1 ? H / 2 - a.Height / 2 : H - a.Height;
    a.Top = b.Top = top;
    a.Left = v.TeamImage[1].Visible ? v.TeamImage[1].Left + 1.1 * v.TeamImage[1].Width : 10;
    b.Left = v.TeamImage[2].Visible ? v.TeamImage[2].Left - 0.1 * v.TeamImage[1].Width - widthAll : W - widthAll - 10;
  }

  // Step 14: the play clock's place.
  Control& pc = v.PlayClock;
  pc.FontSize = downs.FontSize;
  pc.FontBold = downs.FontBold;
  pc.Height = downs.Height;
  pc.Width = 924 * (W / 16740);
  pc.Border = true;
  pc.BackColor = kBlack;
  pc.ForeColor = Rgb(255, 255, 0);
  // Stays 0 when neither prefix matches; Standard and Classic then put the play clock on the left,
  // as for side 1.
  int clockSide = 0;
  if (situation.StartsWith("OFFENSE")) clockSide = off;
  if (situation.StartsWith("DEFENSE")) clockSide = def;
  switch (layout) {
    case kStandard:
      pc.Top = H - pc.Height;
      pc.Left = clockSide == 2 ? two.Left : one.Left + one.Width - pc.Width;
      break;
    case kClassic:
      pc.Top = 10;
      pc.Left = clockSide == 2 ? clock.Left + clock.Width + 20 : quarter.Left - pc.Width - 20;
      break;
    default:
      pc.Top = downs.Top;
      // The play clock goes on the inner side of the down label, to its right in the left half of
      // the field and to its left in the right half.
      pc.Left = downs.Left < frame.FieldWidth / 2 ? downs.Left + downs.Width + 20 : downs.Left - pc.Width - 20;
      break;
  }

  // Step 15: the weather text.
  std::string wind = Trim(g.GameWindText);
  std::string rain = Trim(g.GamePrecipitation);
  // "Dome" is cleared here, so an indoor game ends up with "No Wind" and no word for the
  // precipitation.
  if (wind == "Dome") wind.clear();
  if (rain == "Dome") rain.clear();
  std::string upperRain = rain;
  // The cast to unsigned char is needed because toupper is undefined for the negative values that
  // accented characters can have.
  for (char& c : upperRain) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string rainWord = upperRain == "NONE" ? "Clear" : rain;
  std::string weather = std::to_string(p.GameTemperature) + kDegreeMark + " " + rainWord;
  if (!wind.empty() && wind != "Calm" && wind != "None") {
    // On a kickoff, or a punt with the safety flag set, the text names the defense side as the
    // kicker; otherwise it names the offense.
    const bool kicking = situation == "KICKOFF" || (situation == "PUNT" && p.SafetyFlag == "Y");
    const int named = kicking ? def : off;
    std::string phrase;
    if (g.WindDirection == "+") phrase = kicking ? " Kicking With The Wind: " : " With The Wind: ";
    else if (g.WindDirection == "-") phrase = kicking ? " Kicking Into The Wind: " : " Into The Wind: ";
    // A direction other than "+" or "-" adds nothing, so the text then ends after the temperature
    // and the precipitation.
    if (!phrase.empty()) weather += "   " + Trim(w.sides[named].SideTeamHeader.City.Get()) + phrase + g.GameWindText + " mph";
  } else {
    weather += "   No Wind";
  }
  v.WeatherText = weather;

  // Step 16: the window's caption.
  auto record = [&](int side) -> std::string {
    // The record appears just for games of kind "L" and for teams with a result. Seven wins and
    // two losses give " (7-2) ", and one tie makes it " (7-2-1) ".
    if (g.GameKind != "L") return {};
    const TeamRecord& t = w.sides[side].SideTeamHeader;
    const int won = t.Wins;
    const int lost = t.Losses;
    const int tied = t.Ties;
    if (won + lost + tied == 0) return {};
    std::string text = fmt::format(" ({}-{}", won, lost);
    if (tied > 0) text += fmt::format("-{}", tied);
    return text + ") ";
  };
  std::string caption = fmt::format("{} {}{} vs  {}{}", w.sides[1].SideTeamHeader.SeasonYear.Get(),
                                    Trim(w.sides[1].SideTeamHeader.City.Get()), record(1),
                                    Trim(w.sides[2].SideTeamHeader.City.Get()), record(2));
  // The park number is checked against the table before it serves as an index; a game without a
  // valid park leaves the name out.
  if (g.GameParkNumber >= 1 && g.GameParkNumber <= kMaxParks) {
    const ParkRecord& park = w.program.Parks[static_cast<int>(g.GameParkNumber)];
    if (Trim(park.ParkCity.Get()).size() > 3) caption += "    " + Trim(park.ParkName.Get());
  }
  caption += "        " + weather;
  if (g.PlayoffGame == "Y") caption = "Playoff Game: " + caption;
  v.WindowCaption = caption;

  // Step 17: the banner, hidden until the play-by-play fills it.
  Control& banner = L(0);
  // Label 0 lies outside the font loop above, so its size, font and visibility are set here. It
  // covers the strip but for one unit at each edge.
  banner.Width = W - 2;
  banner.Height = H - 2;
  banner.Left = 1;
  banner.Top = 1;
  banner.BackColor = Rgb(255, 0, 0);
  banner.ForeColor = kBlack;
  banner.FontBold = true;
  banner.FontName = "Arial Black";
  banner.FontSize = H / 30;
  banner.Visible = false;

  // Step 18: the internet status light, left of the quarter at the strip's foot.
  if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y") {
    // Touched only while hosting or connected; otherwise the light keeps the state a new view
    // gives it.
    Control& light = v.StatusLight;
    light.Width = 0.7 * quarter.Width;
    light.Height = light.Width;
    light.Left = quarter.Left - light.Width;
    light.Top = H - light.Height;
  }

  // Step 20: the weather picture.
  Control& icon = v.Weather;
  icon.Height = 1.5 * clock.Height;
  icon.Width = icon.Height;
  icon.Top = 1;
  if (layout == kClassic) icon.Left = clock.Left + 1.25 * clock.Width;
  else if (layout == kStacked) icon.Left = L(10).Left + 1.2 * L(10).Width;
  else icon.Left = two.Left + 1.1 * two.Width;
  icon.ToolTip = weather;
  // The caption carries the picture's index as text.
  icon.Caption = std::to_string(g.WeatherIconIndex);
  // A park of the kind without weather (the dome) shows no weather picture.
  icon.Visible = setup.WeatherIconShown == 1 && g.GamePark.ParkSurface != 1;
  return v;
}

}  // namespace tf
