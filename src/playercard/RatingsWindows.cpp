/*
 * Builds and runs four windows: two that show fixed explanations of the ratings, one that picks a
 * base year for the selected player, and one that works out default ratings for a whole side. The
 * help texts live in constant tables that the constructors or load handlers copy into controls.
 * The calculator fills its league boxes from the era tables on activation, then reads the boxes
 * once on Calculate, checks them, and writes results into the side's player records. The windows
 * share state through World: the side in scratch.LoopSide, the selected player, and
 * scratch.PlayerIndex, which is borrowed while receivers are rated.
 */
#include "playercard/RatingsWindows.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "playercard/CardCommon.h"
#include "reference/Ratings.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {

// ---- the ratings explained ------------------------------------------------------------------------

namespace {

// A text's position here is its label's index in RatingsHelpForm. The closing note sits at label
// 24, so a list that grew past 24 entries would have its text at that index overwritten.
constexpr std::array<const char*, 23> kRatingExplanations = {
    "Run Block: Adjusts rushing by .1 yards per point. Average lineman is rated a 6.",
    "Pass Block: Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated a 6.",
    "Receiving-Catch: Receiver rating that adjusts completion and interception percentages.",
    "Receiving-RAC: Run after catch rating that shows the relative value of the receiver's ability to gain yardage "
    "after the catch.",
    "Receiving-Routes: Depth of pass routes where receiver will be most successful",
    "Rushing Style: Type of runs performed best by the player.",
    "Short Yardage: Short yardage rushing (1-10).",
    "Breakaway Rushing: Breakaway rushing (1-10).",
    "Keyed Correctly: Yardage subtracted from the rushing average when keyed.",
    "Workhorse: Yardage added to the rushing average when the defense does not play run defense.",
    "QB Pressure: Adjustment to passer in pressure situations (1-10).",
    "QB Audible: QB ability to audible (1-10).",
    "Run Defense: Adjusts opponent rush average by .1 yards per point. Average DL is rated 5.5 ",
    "Pass Defense: Adjusts opponent completion percentage, interception percentage, and average gain. Average DB is "
    "rated 5.5.",
    "Pass Rush: Adjusts opponent sacks when on the line by .5 sacks per point per 100 attempts. Much higher when "
    "blitzing.",
    "Defense: Overall weighted defense. Average starter is rated 6.",
    "Kickoff Distance: Average kickoff distance.",
    "Opp Kick Return Adj: Average adjustment to opponent kick return average.",
    "Durability: Multi-Game: 0-10 rating for games missed. Zero rated players will miss most games, 10's rarely.",
    "Durability: In-Game: Strong+ won't miss much time during a game. Weak- frequently miss time.",
    "Penalties: Plus(+) reduces penalties, minus(-) increase penalties.",
    "ST Coverage: Special teams coverage rating(1-3). Each point adjusts returns by up to 1 yard for draft teams. "
    "Smaller adjustment for pro teams.",
    "Contract: User entered contract information."};

// Used on both sides: each label starts this far in and is narrowed by twice as much.
constexpr double kHelpMargin = 240;

}  // namespace

// Only captions and the style of the closing note are set here. Places and sizes wait for
// Form_Load, because they depend on the form's Width.
RatingsHelpForm::RatingsHelpForm(World& world) : w(world) {
  for (std::size_t k = 0; k < kRatingExplanations.size(); ++k) Labels[k].Caption = kRatingExplanations[k];
  Labels[24].Caption = "Formula adjustments listed above are approximate and vary with game situation, field position, etc.";
  Labels[24].FontBold = true;
  Labels[24].Alignment = TextAlign::Center;
  OkCommand.Caption = "Ok";
}

void RatingsHelpForm::Form_Load() {
  double top = 120;
  // Labels are stacked by a running top, each starting 60 below the bottom of the one before: the
  // first at 120 with height 255 ends at 375, so the second starts at 435. Label 23 gets no
  // caption in the constructor but still takes its row, which leaves a gap before the closing
  // note.
  for (Control& label : Labels) {
    label.Left = kHelpMargin;
    label.Top = top;
    label.Width = Width - 2 * kHelpMargin;
    label.Height = 255;
    label.FontSize = 8.25;
    label.Visible = true;
    top = label.Bottom() + 60;
  }
  OkCommand.Width = 1200;
  OkCommand.Height = 420;
  OkCommand.Left = Width / 2 - OkCommand.Width / 2;
  OkCommand.Top = top + 60;
  // Comes last because the form's height follows from the button, and the button's top follows
  // from the last label.
  Height = OkCommand.Bottom() + 200;
}

// ---- the ratings' abbreviations -------------------------------------------------------------------

namespace {

// Each pair is the text of the Rating column, then its description. The order here does not decide
// the order on screen, as the grid is sorted after filling. The grid's fixed height is matched to
// this number of rows.
constexpr std::array<std::array<const char*, 2>, 12> kRatingDescriptions = {{
    {"Work", "Yardage added to a rushing play when defense is not keying the player OR playing a run defense."},
    {"Key", "Yardage subtracted from a rushing play when runner is correctly keyed."},
    {"S, Short Yardage", "Short yardage rushing reflecting the chance of gaining yardage(1-10)."},
    {"B, Breakaway Rushing", "Breakaway rushing reflecting the chance of a breakaway run(1-10)."},
    {"BKR, Run Block", "Run block rating. Each rating point is worth approximately .1 yards. Average lineman is rated a 6."},
    {"BKP, Pass Block",
     "Pass block rating. Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated a 6."},
    {"Blk", "Run block/pass block ratings."},
    {"KO, Kickoff Distance", "Average kickoff distance."},
    {"Opp Kick Return Adj", "Average yardage adjustment to opponent kick return average."},
    {"Catch", "Receiver rating that adjusts completion and interception percentages."},
    {"RAC, Receiving RAC", "Run after catch rating reflecting the receiver's ability to gain yardage after the catch."},
    {"Route, Receiving-Routes", "Depth of pass routes where receiver will be most successful."},
}};

}  // namespace

PlayerRatingsDescriptionsForm::PlayerRatingsDescriptionsForm(World& world) : w(world) {
  Grid.Left = 240;
  Grid.Top = 240;
  Grid.Width = 12480;
  Grid.Height = 3180;  // the heading and the twelve rows
  Grid.FontSize = 8.25;
  ExitCommand.Caption = "Exit";
  ExitCommand.Width = 1200;
  ExitCommand.Height = 420;
  ExitCommand.Left = Width / 2 - ExitCommand.Width / 2;
  ExitCommand.Top = 3600;
  ExitCommand.FontSize = 8.25;
}

// Dropping to the heading row first means that loading the form again refills the grid instead of
// adding the same rows twice.
void PlayerRatingsDescriptionsForm::Form_Load() {
  // The description column is as wide as the grid itself, so the grid scrolls sideways.
  Grid.SetRows(1);
  Grid.SetCols(2);
  Grid.ColWidth(0) = 0.2 * Grid.Width;
  Grid.ColWidth(1) = 1.0 * Grid.Width;
  Grid.SetText(0, 0, "Rating");
  Grid.SetText(0, 1, "Description");
  for (const auto& [rating, description] : kRatingDescriptions) {
    // The row count before growing is the index of the new last row: with only the heading there
    // are 1 rows, so the first entry goes to row 1 and the count becomes 2.
    const long row = Grid.Rows();
    Grid.SetRows(row + 1);
    Grid.SetText(row, 0, rating);
    Grid.SetText(row, 1, description);
  }
  // The sort works on the current column, so the rating names must be selected before it runs.
  Grid.Col = 0;
  Grid.Sort(GridSort::GenericAscending);
}

// ---- the base year of a player ----------------------------------------------------------------------

PlayerBaseYearForm::PlayerBaseYearForm(World& world) : w(world) {
  // The list must start at 1920 and run without gaps, since the double-click handler turns a list
  // index back into a year by adding 1920.
  for (int year = 1920; year <= 2025; ++year) YearList.Items.push_back(TrimStr(year));
  YearList.Left = 240;
  YearList.Top = 240;
  YearList.Width = 3000;
  YearList.Height = 4200;
  YearList.FontSize = 9.75;
  CancelCommand.Caption = "Cancel";
  CancelCommand.Left = 1140;
  CancelCommand.Top = 4560;
  CancelCommand.Width = 1200;
  CancelCommand.Height = 420;
}

// Stores the chosen year for the selected player and closes the window. An index outside the list
// is ignored and leaves the window open; a slot outside the side's range stores nothing but still
// closes it.
void PlayerBaseYearForm::YearList_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(YearList.Items.size())) return;
  YearList.ListIndex = index;
  const int slot = w.windows.SelectedPlayer;
  // The year is kept as an offset from 1850 so that it fits in one byte. Index 70 is 1990 and is
  // stored as 140; the list's ends, 1920 and 2025, give 70 and 175.
  if (slot >= 1 && slot <= kSideSlots)
    w.sides[w.scratch.LoopSide].StatLines[1][slot].SeasonYearCode = static_cast<std::uint8_t>(1920 + index - 1850);
  Visible = false;
}

// ---- default ratings --------------------------------------------------------------------------------

namespace {

// These position tests need an exact match, so callers pass trimmed text. DE-LB counts as a
// linebacker here and not as a defensive lineman, which matters for the line count, pass defence
// and the tackle bonus below.
bool IsLineman(const std::string& off) { return IsOneOf(off, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"}); }
bool IsLinebacker(const std::string& def) { return IsOneOf(def, {"DE-LB", "LB", "ILB", "OLB"}); }
bool IsBack(const std::string& def) { return IsOneOf(def, {"DB", "S", "CB"}); }
bool IsDefensiveLine(const std::string& def) { return IsOneOf(def, {"DL", "DE", "DT"}); }
// Both ends are included.
bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

DefaultRatingsForm::DefaultRatingsForm(World& world) : w(world) {
  TeamFrame.Caption = "Team Data";
  LeagueFrame.Caption = "League Data";
  RatingsFrame.Caption = "Select Ratings To Create";
  NoteLabel.Caption =
      "* Require starting lineups, team data, opponent data and league data. It is also recommended that all "
      "available statistical data be used.";
  CalculateCommand.Caption = "&Calculate Ratings";
  CancelCommand.Caption = "&Cancel";
  // Pairs each box with its caption so that one loop can label and place them all. The order
  // matters: the first six belong to the team frame and the last four to the league frame.
  const std::array<std::pair<Box*, const char*>, 10> boxes = {{{&TEAMRUSHINGText, "Team Rushing Ave"},
                                                              {&TEAMSACKText, "Times Sacked/100 Att"},
                                                              {&OPPRUSHTEXT, "Opponent Rushing"},
                                                              {&OPPCOMPTEXT, "Opp Completion%"},
                                                              {&OPPPASSYDSTEXT, "Opp Yards/Comp"},
                                                              {&OPPSACKTEXT, "Sacks/100 Att"},
                                                              {&LEAGUERUSHText, "Rushing Ave"},
                                                              {&LEAGUECOMPText, "Completion%"},
                                                              {&LEAGUEPASSYDSText, "Yards/Comp"},
                                                              {&LEAGUESACKText, "Sacks/100 Att"}}};
  // Design places: the team frame's six boxes, the league frame's four, the ratings beside them.
  const auto place = [](Control& c, double left, double top, double width, double height) {
    card::PlaceControl(c, left, top, width, height);
  };
  place(TeamFrame, 120, 120, 4200, 2700);
  place(LeagueFrame, 120, 2940, 4200, 2000);
  place(RatingsFrame, 4500, 120, 4900, 4820);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    Box& b = *boxes[k].first;
    b.Label.Caption = boxes[k].second;
    // Rows restart at the top for the league frame: box 7 is that frame's second, so its top is
    // 330 + 1 * 390 = 720, the same as box 1 in the team frame.
    const double top = 330 + static_cast<double>(k < 6 ? k : k - 6) * 390;
    place(b.Label, 150, top + 30, 2500, 285);
    place(b.Text, 2800, top, 1200, 315);
  }
  // CalculateCommand_Click finds a check box by casting a Choice to an index, so these captions
  // must stay in the order of that enumeration.
  const std::array<const char*, kChoiceCount> choices = {"Receiver Rating",      "Defensive Ratings *", "Linemen Blocking *",
                                                         "Skill Blocking ",      "QB Pressure",         "QB Audible",
                                                         "Rushing Breakaway",    "Rushing Short Yardage", "Rushing Style",
                                                         "Durability"};
  for (std::size_t k = 0; k < choices.size(); ++k) {
    RatingChecks[k].Caption = choices[k];
    place(RatingChecks[k], 240, 330 + static_cast<double>(k) * 330, 4400, 285);
  }
  place(NoteLabel, 120, 5060, 9280, 600);
  place(CalculateCommand, 2400, 5800, 2200, 480);
  place(CancelCommand, 4900, 5800, 2200, 480);
}

// Offers the era's league averages for the side's season as starting values. It runs at each
// activation and replaces whatever stood in the four league boxes; the team and opponent boxes are
// left alone.
void DefaultRatingsForm::Form_Activate() {
  Visible = true;
  const Side& side = w.sides[w.scratch.LoopSide];
  int year = side.SideTeamHeader.SeasonYear;
  // The year indexes the era tables directly, so one outside 1919 to 2100, such as an unset 0, is
  // replaced by 2006 before any lookup.
  if (year < 1919 || year > 2100) year = 2006;
  const EraTables& era = w.era;
  // Str puts a space in front of a number that is not negative; substr(1) removes it.
  LEAGUERUSHText.Text.Caption = Str(era.EraRushingAverage[1][year]).substr(1);
  LEAGUECOMPText.Text.Caption = Str(era.EraCompletionPct[1][year]).substr(1);
  LEAGUEPASSYDSText.Text.Caption = Str(era.EraYardsPerCompletion[1][year]).substr(1);
  LEAGUESACKText.Text.Caption = Str(era.EraSacksPer100[1][year]).substr(1);
}

// Takes one snapshot of the ten boxes as numbers. Nothing is range-checked here; the caller does
// that, and only for the ratings that depend on the figures.
DefaultRatingsForm::Figures DefaultRatingsForm::Typed() const {
  Figures f;
  f.TeamRushing = Val(TEAMRUSHINGText.Text.Caption);
  f.TeamSacked = Val(TEAMSACKText.Text.Caption);
  f.OppRushing = Val(OPPRUSHTEXT.Text.Caption);
  f.OppCompletion = Val(OPPCOMPTEXT.Text.Caption);
  f.OppYardsPerCompletion = Val(OPPPASSYDSTEXT.Text.Caption);
  f.OppSacks = Val(OPPSACKTEXT.Text.Caption);
  f.LeagueRushing = Val(LEAGUERUSHText.Text.Caption);
  f.LeagueCompletion = Val(LEAGUECOMPText.Text.Caption);
  f.LeagueYardsPerCompletion = Val(LEAGUEPASSYDSText.Text.Caption);
  f.LeagueSacks = Val(LEAGUESACKText.Text.Caption);
  return f;
}

void DefaultRatingsForm::CalculateCommand_Click() {
  World& world = w;
  Scratch& s = world.scratch;
  Prompter& prompt = *world.services.Prompt;
  // 1.
  if (prompt.Ask(kDefaultRatingsQuestion, "", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  Side& side = world.sides[s.LoopSide];
  const int team = s.TeamNumber;
  const auto ticked = [&](Choice c) { return RatingChecks[static_cast<std::size_t>(c)].Checked; };
  const Figures f = Typed();
  // 2. The team's real-life passes.
  side.TeamPassAttempts = 0;
  // Only players who belong to the current team number count, so others held on the same side do
  // not swell the total.
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    if (side.Players[p].PlayerTeam == team) side.TeamPassAttempts += side.StatLines[1][p].PassAttempts;
  // 3. The checks, before any change.
  const auto filled = [](const Arr<int, 1, 11>& lineup, int last) {
    // A zero in a lineup slot means nobody is assigned. The defensive step later uses lineup
    // entries as player indexes, so all eleven must be filled before it runs.
    for (int k = 1; k <= last; ++k)
      if (lineup[k] == 0) return false;
    return true;
  };
  // Each ticked rating has its own requirements, and one failure stops the whole calculation
  // before any player's rating is touched, including ratings that need none of these figures.
  if (ticked(kLinemen) &&
      !(filled(side.OffenseLineups[1], 5) && InRange(f.TeamRushing, 1, 9) && InRange(f.TeamSacked, 0, 20) &&
        InRange(f.LeagueRushing, 1, 9) && InRange(f.LeagueSacks, 0, 20))) {
    prompt.Tell(kCannotRateLinemen, "");
    return;
  }
  if (ticked(kDefensive) &&
      !(filled(side.DefenseLineups[1], 11) && InRange(f.OppRushing, 0, 9) && InRange(f.OppCompletion, 10, 90) &&
        InRange(f.OppYardsPerCompletion, 4, 29) && InRange(f.OppSacks, 1, 29) && InRange(f.LeagueRushing, 1, 9) &&
        InRange(f.LeagueCompletion, 20, 69) && InRange(f.LeagueYardsPerCompletion, 4, 29) &&
        InRange(f.LeagueSacks, 0, 29))) {
    prompt.Tell(kCannotRateDefence, "");
    return;
  }
  const auto offenceOf = [&](int p) { return Trim(side.Players[p].OffPosition.Get()); };
  const auto defenceOf = [&](int p) { return Trim(side.Players[p].DefPosition.Get()); };
  // An unset season length counts as 12 games. The value is read once here, so the durability
  // step's later change to SideSeasonGames does not affect the penalties worked out in this run.
  const double seasonGames = side.SideSeasonGames < 1 ? 12 : side.SideSeasonGames;
  // Games missed, a game played at least.
  const auto missed = [&](int p) { return seasonGames - std::max<double>(side.StatLines[1][p].Games, 1); };
  // Steps for linemen: under 2 games missed costs nothing, 2 or 3 cost 0.5, 4 or 5 cost 1, and 6
  // or more cost 1.5.
  const auto missedPenalty = [](double m) { return m >= 6 ? 1.5 : m >= 4 ? 1 : m >= 2 ? 0.5 : 0; };
  const int keepSlot = s.PlayerIndex;

  // 4. Receivers.
  if (ticked(kReceiver)) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // RateReceiver is given only the world, so the player to rate is passed through PlayerIndex.
      // The earlier value was saved above and is put back at the end.
      s.PlayerIndex = p;
      RateReceiver(world);
    }
  }
  // 5. Linemen's blocking from the team's rushing and sacks against the league's.
  if (ticked(kLinemen)) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!IsLineman(offenceOf(p))) continue;
      PlayerExtraRecord& x = side.PlayerExtras[p];
      const bool starter = x.OffenseSlots[1] != 0;
      const double v = (starter ? 0 : 2) + missedPenalty(missed(p));
      // An average lineman is a 6, moved by the team's difference from the league. A starter who
      // missed nothing, with 4.5 team yards against 4.0, gets 6.5, stored as 7. A reserve who
      // missed 4 games loses 2 + 1 and gets 3.5, stored as 4.
      double run = std::clamp(6 + f.TeamRushing - f.LeagueRushing - v, 3.0, 10.0);
      // Being sacked less often than the league raises the rating, four sacks per 100 attempts
      // being worth one point.
      double pass = std::clamp(6 + (f.LeagueSacks - f.TeamSacked) / 4 - v, 3.0, 10.0);
      if (starter) {
        // Starters never fall below 4, while reserves may drop to the clamp's 3.
        run = std::max(run, 4.0);
        pass = std::max(pass, 4.0);
      }
      x.RunBlock = static_cast<std::uint8_t>(Int(run + 0.5));
      x.PassBlock = static_cast<std::uint8_t>(Int(pass + 0.5));
    }
  }
  // 6. Defenders from the team's defence against the league's.
  if (ticked(kDefensive)) {
    const auto& lineup = side.DefenseLineups[1];
    double S = 0;
    for (int k = 1; k <= 11; ++k) S += side.StatLines[1][lineup[k]].Sacks;
    // The floor of 5 keeps a defence with few sacks from giving one player an inflated share, and
    // keeps the later division away from zero.
    S = std::max(S, 5.0);
    // A league typed without sacks leaves nothing to measure the defence's sacks against:
    // the multiplier keeps its floor (a division by 0 gave every sacker the top rating).
    const double k8 = f.LeagueSacks > 0 ? std::max(f.OppSacks / f.LeagueSacks * 8, 2.0) : 2.0;
    // Equal rushing averages give 25; each yard the defence allows below the league's average adds
    // 10.
    const double r = 10 * (f.LeagueRushing - f.OppRushing) + 25;
    // Compares yards per pass attempt, which is yards per completion times completion percentage.
    // A league at 12 and 60 gives 7.2, opponents at 11 and 55 give 6.05, so the base is 30 + 11.5
    // = 41.5, inside the limits of 12 and 45.
    const double pBase = std::clamp(
        30 + 10 * (f.LeagueYardsPerCompletion * f.LeagueCompletion / 100 - f.OppYardsPerCompletion * f.OppCompletion / 100), 12.0,
        45.0);
    // The fourth lineup slot decides the front: DL, DE or DT there means four linemen, anything
    // else three. Slots 1 to n are then the line, n + 1 to 7 the linebackers and 8 to 11 the
    // backs, so 7 - n is 4 or 3 and never zero.
    const int n = IsDefensiveLine(defenceOf(lineup[4])) ? 4 : 3;
    const auto line = [&](int p) -> const StatLine& { return side.StatLines[1][p]; };
    const auto coverScore = [&](int p, double perTackles) {
      // Tackles weigh less for linebackers: 75 tackles add 3 points at 25 per point, but 5 for a
      // back at 15.
      return 2.0 * line(p).Interceptions + line(p).PassesDefensed + line(p).Tackles / perTackles;
    };
    double backerCover = 0, backCover = 0, backerRun = 1, lineRun = 1;
    for (int k = n + 1; k <= 7; ++k) backerCover += coverScore(lineup[k], 25) - line(lineup[k]).Sacks;
    for (int k = 8; k <= 11; ++k) backCover += coverScore(lineup[k], 15);
    for (int k = n + 1; k <= 7; ++k) backerRun += line(lineup[k]).Stuffs + line(lineup[k]).Tackles / 5.0 - line(lineup[k]).Sacks;
    for (int k = 1; k <= n; ++k) lineRun += 3.0 * line(lineup[k]).Stuffs + line(lineup[k]).Tackles / 5.0;
    double backerCoverAverage = backerCover / (7 - n);
    // This average is a divisor below. Sacks are subtracted from it, so it can reach zero or less
    // and is then replaced by 1.
    if (backerCoverAverage <= 0) backerCoverAverage = 1;
    const double backCoverAverage = std::max(backCover / 4, 1.0);
    const double backerRunAverage = backerRun / (7 - n);
    const double lineRunAverage = lineRun / n;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      const std::string def = defenceOf(p);
      PlayerExtraRecord& x = side.PlayerExtras[p];
      const StatLine& l = line(p);
      // Players without a defensive position have all three ratings cleared and skip the rest,
      // including the minimum total applied at the end of the loop.
      if (!IsOneOf(def, {"DL", "DE", "DT", "LB", "OLB", "ILB", "DB", "S", "CB", "DE-LB"})) {
        x.RunDefense = x.PassDefense = x.PassRush = 0;
        continue;
      }
      const double m = missed(p);
      const int formationSlot = x.DefenseSlots[1];
      const bool starter = formationSlot != 0;
      // Pass rush.
      double rush = Int(l.Sacks / S * k8 + 0.5);
      // Linemen and DE-LB get at least 1 even without a sack; other linebackers need more than 2
      // sacks for that.
      if (IsOneOf(def, {"DL", "DE", "DT", "DE-LB"})) rush = std::max(rush, 1.0);
      if (IsOneOf(def, {"LB", "OLB", "ILB"}) && l.Sacks > 2) rush = std::max(rush, 1.0);
      x.PassRush = static_cast<std::uint8_t>(std::clamp(rush, 0.0, 255.0));
      // Pass defence.
      if (IsLinebacker(def)) {
        double c = 0;
        // Linebackers take a smaller part of the team's pass base behind a three-man line, where
        // four of them share the work instead of three.
        if (n == 3) c = def == "ILB" ? 0.07 : def == "LB" ? 0.055 : 0.045;
        else c = def == "ILB" ? 0.09 : def == "LB" ? 0.08 : 0.07;
        double base = c * pBase;
        // Measured against the starting linebackers' average: matching it adds nothing, twice the
        // average adds 1, and each missed game takes off 0.07. The clamp holds linebackers to 1 to
        // 5.
        base += (coverScore(p, 25) - l.Sacks) / backerCoverAverage - 1 - 0.07 * m;
        x.PassDefense = static_cast<std::uint8_t>(Int(std::clamp(base, 1.0, 5.0) + 0.5));
      } else if (IsBack(def)) {
        // With a pass base of 30, a starter who matches the backs' average gets 0.2 * 30 = 6, or
        // 5.1 from formation slot 10. Reserves lose 1.5.
        double base = (formationSlot == 10 ? 0.17 : 0.2) * pBase - (starter ? 0 : 1.5);
        base += coverScore(p, 15) / backCoverAverage - 1 - 0.15 * m;
        if (def == "S") base -= 1;
        // Players listed as S have a lower floor than the other backs, after losing a point above.
        base = std::max(base, def == "S" ? 2.0 : 3.0);
        base = std::min(base, 10.0);
        x.PassDefense = static_cast<std::uint8_t>(Int(base + 0.5));
      } else {
        x.PassDefense = 0;
      }
      // Run defence.
      if (def == "S") {
        x.RunDefense = 1;
      } else if (IsOneOf(def, {"LB", "ILB", "OLB"})) {
        // An even team gives 0.122 * 25 = 3.05 before the player's own record against the starting
        // linebackers is added. DE-LB is not handled here: it is rated against the run with the
        // linemen, though against the pass with the linebackers.
        double base = 0.122 * r - (starter ? 0 : 1);
        base += (l.Stuffs + l.Tackles / 5.0 - l.Sacks) / backerRunAverage - 1 - 0.07 * m;
        x.RunDefense = static_cast<std::uint8_t>(Int(std::max(base, 1.0) + 0.5));
      } else if (IsOneOf(def, {"DE-LB", "DL", "DT", "DE"})) {
        double base = 0.163 * r - (starter ? 0 : 1);
        base += (3.0 * l.Stuffs + l.Tackles / 5.0 + 1) / lineRunAverage - 1 - 0.07 * m;
        x.RunDefense = static_cast<std::uint8_t>(Int(std::max(base, 2.0) + 0.5));
      }
      // Tackle bonus.
      const int t = x.RunDefense + x.PassDefense + x.PassRush;
      const bool lineman = IsDefensiveLine(def);
      const bool backer = IsLinebacker(def);
      // Rewards low-rated players who make many tackles. The test uses the total taken before any
      // bonus, so a player raised from 3 to 4 here cannot collect the next line's bonus as well.
      if ((lineman && t == 3 && l.Tackles > 15) || (backer && t == 3 && l.Tackles > 25)) ++x.RunDefense;
      if ((lineman && t == 4 && l.Tackles >= 36) || (backer && t == 4 && l.Tackles >= 51)) ++x.RunDefense;
      if (IsBack(def) && t == 3 && l.Tackles >= 16) ++x.PassDefense;
      // Scaling.
      const int total = x.RunDefense + x.PassDefense + x.PassRush;
      if (total >= 11) {
        // Brings a total of 11 or more down to at most 10, keeping the proportions. Fractions are
        // dropped, so it may end lower: 6, 1 and 5 total 12 and become 5, 0 and 4.
        x.RunDefense = static_cast<std::uint8_t>(Int(10.0 * x.RunDefense / total));
        x.PassDefense = static_cast<std::uint8_t>(Int(10.0 * x.PassDefense / total));
        x.PassRush = static_cast<std::uint8_t>(Int(10.0 * x.PassRush / total));
      } else if (total <= 2) {
        // Lifts the total to exactly 3 by raising run defence alone: 1, 0 and 0 become 3, 0 and 0.
        x.RunDefense = static_cast<std::uint8_t>(x.RunDefense + 3 - total);
      }
    }
  }
  // 7. Blocking of the others.
  if (ticked(kSkillBlocking)) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      const std::string off = offenceOf(p);
      if (IsLineman(off)) continue;
      PlayerExtraRecord& x = side.PlayerExtras[p];
      PlayerRecord& pr = side.Players[p];
      // Position and age alone decide here. Linemen were skipped above so that their own step's
      // ratings stand, and tight ends get only a new run block, keeping their pass block.
      if (off == "RB") {
        x.RunBlock = 1;
        pr.BasePassBlock = 1;
      } else if (off == "TE" || off == "TE-WR") {
        x.RunBlock = pr.Age > 29 ? 3 : 2;
      } else {
        x.RunBlock = 0;
        pr.BasePassBlock = 0;
      }
    }
  }
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    PlayerRecord& pr = side.Players[p];
    PlayerRatingsRecord& rt = side.PlayerRatings[p];
    const StatLine& l = side.StatLines[1][p];
    const std::string off = offenceOf(p);
    const double carries = l.RushAttempts, tds = l.RushTouchdowns;
    // Players without a carry get 0 for both figures, which avoids dividing by zero and earns no
    // bonus below.
    const double rate = carries > 0 ? tds / carries : 0;
    const double average = carries > 0 ? l.RushYards / carries : 0;
    // 8. Short yardage.
    if (ticked(kShortYardage)) {
      // A back with 200 carries, 12 touchdowns and a 3.8 average starts at 6, gains a point for a
      // rate of 0.06 and another for scoring often on a low average, and ends at 8.
      double v = off == "RB" ? 6 : off == "QB" ? 3 : 1;
      if (tds > 2 && carries > 29) {
        if (rate > 0.05 && tds > 3) ++v;
        if (rate > 0.04 && tds > 3 && average < 4) ++v;
      }
      if (carries < 30 && tds < 4) v = std::min(v, 4.0);
      if (carries < 10 && tds < 4) v = std::min(v, 3.0);
      v = std::clamp(v, 1.0, 10.0);
      if (carries < 30) v = std::min(v, 9.0);
      if (carries < 10) v = std::min(v, 8.0);
      // The position limits come after the carry limits on purpose: a back with few carries is
      // first cut to 3 or 4 and still ends no lower than 3, a QB ends at 5 at most, and other
      // positions at 1.
      if (off != "RB" && off != "QB-RB") v = off == "QB" ? std::min(v, 5.0) : 1;
      if (off == "RB" || off == "QB-RB") v = std::max(v, 3.0);
      rt.ShortYardage = static_cast<std::uint8_t>(v);
      // The five-point copy is half the rating with halves rounded up, so 7 and 8 both give 4.
      pr.ShortYardageScale5 = static_cast<std::uint8_t>(Int(v / 2 + 0.5));
    }
    // 9. Breakaway.
    if (ticked(kBreakaway)) {
      double b = off == "RB" ? 6 : 1;
      const long longest = l.RushLong;
      if (off == "RB") {
        // The three tests add up: 5.2 yards on 120 carries with a long run of 60 passes them all
        // and lifts a back from 6 to 9.
        if (average > 5 && carries > 100 && longest > 49) ++b;
        if (average > 4.6 && carries > 50 && longest > 49) ++b;
        if (average > 4.2 && carries > 50 && longest > 29) ++b;
      }
      if (tds >= 1 && carries > 29) {
        if (rate < 0.02) --b;
        if (rate > 0.06) ++b;
      }
      // A long run sets a floor at any position: a receiver with a longest run of 25 gets at least
      // 3. Fewer than 30 carries with a run of 50 or more lifts the floor to 9.
      if (longest > 49) b = std::max(b, 6.0);
      if (longest > 39) b = std::max(b, 5.0);
      if (longest > 29) b = std::max(b, 4.0);
      if (longest > 19) b = std::max(b, 3.0);
      if (carries < 30 && longest > 49) b = std::max(b, 9.0);
      b = std::clamp(b, 1.0, 10.0);
      rt.Breakaway = static_cast<std::uint8_t>(b);
      pr.BreakawayScale5 = static_cast<std::uint8_t>(Int(b / 2 + 0.5));
    }
    // 10. Quarterbacks' audibles and play under pressure.
    const auto grade = [&]() {
      // Quarterbacks end between 1 and 5, and everyone else gets 0. Age 34 with 400 attempts gives
      // 4 + 1 = 5, stored as 5 on the short scale and doubled to 10 on the full one. An age
      // outside 15 to 44 keeps the middle value 3.
      if (off != "QB") return 0;
      int g = 3;
      if (pr.Age >= 15 && pr.Age <= 24) g = 2;
      if (pr.Age >= 32 && pr.Age <= 44) g = 4;
      if (l.PassAttempts < 20) --g;
      if (l.PassAttempts > 350) ++g;
      return g;
    };
    if (ticked(kAudible)) {
      pr.AudibleScale5 = static_cast<std::uint8_t>(std::max(grade(), 0));
      rt.Audible = static_cast<std::uint8_t>(2 * std::max(grade(), 0));
    }
    if (ticked(kPressure)) {
      pr.PressureScale5 = static_cast<std::uint8_t>(std::max(grade(), 0));
      rt.Pressure = static_cast<std::uint8_t>(2 * std::max(grade(), 0));
    }
    // 11. Running style.
    if (ticked(kStyle)) {
      // Position alone sets the style; any position not matched below keeps O.
      std::string style = "O";
      if (IsOneOf(off, {"RB", "RB-WR", "QB-RB"})) style = "B";
      else if (off == "QB") style = "Q";
      else if (IsOneOf(off, {"WR", "TE", "TE-WR"})) style = "E";
      pr.RushingStyle.Set(style);
    }
    // 12. Durability from the games he played of his season's.
    if (ticked(kDurability)) {
      int year = side.SideTeamHeader.SeasonYear;
      if (year < 1919 || year > 2100) year = 2006;
      // The season's length from the era table replaces the side's own value, so this step also
      // changes the side and not just its players.
      side.SideSeasonGames = static_cast<int>(world.era.SeasonGames[1][year]);
      const double games = std::max<double>(l.Games, 1);
      // Share of the season played, on a ten-point scale: 12 of 16 games give 7.5, rounded to 8. A
      // season length of zero gives 10 instead of a division by zero, and more games than the
      // season holds still gives 10.
      const double durability = side.SideSeasonGames > 0 ? std::min(Int(10 * games / side.SideSeasonGames + 0.5), 10.0) : 10;
      rt.Durability = static_cast<std::uint8_t>(durability);
      pr.DurabilityScale5 = static_cast<std::uint8_t>(Int(durability / 2 + 0.5));
    }
  }
  s.PlayerIndex = keepSlot;
  // 13. The league figures typed in.
  std::string text = PlainNumber(f.LeagueRushing) + "," + PlainNumber(f.LeagueCompletion) + "," +
                     PlainNumber(f.LeagueYardsPerCompletion) + "," + PlainNumber(f.LeagueSacks) + "\r\n";
  // One line holds rushing, completion, yards per completion and sacks, in that order. It is
  // written after every completed run, whichever ratings were ticked.
  ReplaceFile(InLeagueFolder(world, "LEAGUE.DAT"), std::string_view(text));
  world.program.CurrentFolder = world.program.ProgramFolder;
  Visible = false;
}

}  // namespace tf
