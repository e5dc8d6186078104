// The roster window's "Lineups" page lists (the eleven slots of the chosen offensive or
// defensive lineup, or the special-teams roles, each with a figure that helps judge the
// choice) and the "Depth" page's three depth charts.

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PasserRating.h"
#include "game/rosters/Lineups.h"
#include "rosterwindow/RosterForm.h"
#include "rosterwindow/RosterPlaces.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// A rating above 10 reads "10+".
std::string CappedText(double value, const std::string& text) { return value > 10 ? "10+" : text; }

// numerator / denominator through the pattern, 0 without a denominator.
std::string PerText(double numerator, double denominator, std::string_view pattern) {
  // The zero test comes before the division, so a player without attempts shows a formatted 0 and
  // not an infinite or undefined value.
  return Format(denominator == 0 ? 0.0 : numerator / denominator, pattern);
}

// The passer rating of player p of the side from the statistics line `line`; StatLineMode and
// PlayerIndex are as they were afterwards.
double RatingOf(World& w, int p, int line) {
  // PasserRating takes its player and statistics line from the shared scratch fields and leaves
  // its result in CalcValue. The two inputs are put back because the callers are in the middle of
  // their own work with them; CalcValue keeps the new rating.
  const int savedMode = w.scratch.StatLineMode, savedPlayer = w.scratch.PlayerIndex;
  w.scratch.StatLineMode = line;
  w.scratch.PlayerIndex = p;
  PasserRating(w);
  const double rating = w.scratch.CalcValue;
  w.scratch.StatLineMode = savedMode;
  w.scratch.PlayerIndex = savedPlayer;
  return rating;
}

// The offensive slot's label: the position, the quarterback's "Q/B", the line's sides, the
// wide receivers' sides.
std::string OffenseSlotLabel(const World& w, const GamePlanRecord& plan, int formation, int slot) {
  // The raw position is kept apart from the label, so the receiver test at the end still sees "WR"
  // after a side letter has been added. Slots 7 and 8 get L, 10 and 11 get R, and 9 between them
  // stays plain: a "G" in slot 8 reads "LG".
  const FormationTables& tables = w.program.Formations;
  std::string position = tables.OffenseSlotPositions[formation][slot].Str();
  std::string label = position;
  if (slot == 6 && plan.DirectSnapOffense == 1) label = "Q/B";
  if (slot == 7 || slot == 8) label = "L" + label;
  if (slot == 10 || slot == 11) label = "R" + label;
  // Receivers are sided only when the formation has more than one. They alternate from the first
  // slot after the backs: with two backs, a receiver in slot 3 or 5 is "LWR" and one in slot 4 is
  // "RWR".
  const int backs = tables.FormationRunningBacks[formation];
  if (tables.FormationWideReceivers[formation] > 1 && position == "WR")
    label = (slot == backs + 1 || slot == backs + 3 || slot == backs + 5) ? "LWR" : "RWR";
  return RightAlign(label, 3);
}

// The defensive slot's label: the position with its side letters, the free safety.
std::string DefenseSlotLabel(const World& w, int lineup, int formation, int slot) {
  // The label is built in layers: line sides, cornerback sides, the lineup's own sides, then the
  // free safety, which replaces whatever was built.
  const FormationTables& tables = w.program.Formations;
  std::string label = tables.DefenseSlotPositions[formation][slot].Str();
  const std::string position = label;
  const int n = tables.FormationLinemen[formation];
  const int b = tables.FormationLinebackers[formation];
  // Puts R or L before the current label if the slot is in a list. Calls add up, so a slot named
  // by two calls that both run gets two letters.
  auto side = [&](std::initializer_list<int> right, std::initializer_list<int> left) {
    for (int s : right)
      if (slot == s) label = "R" + label;
    for (int s : left)
      if (slot == s) label = "L" + label;
  };
  // With four to seven linemen the outer pair 1 and 4 is split right and right, and 2 and 3 are
  // left. With three, slot 3 keeps its plain position.
  if (n == 4 || n == 6 || n == 5 || n == 7) side({1, 4}, {2, 3});
  if (n == 3) side({1}, {2});
  // Tests the untouched position and counts from the end of the front: with 4 linemen and 3
  // linebackers, slot 8 is "RCB" and slot 9 "LCB".
  if (position == "CB") side({n + b + 1}, {n + b + 2});
  // These sides depend on the lineup number and not on the counts. Lineup 1 marks slot 5 right and
  // slot 7 left and leaves slot 6 plain; lineups without a case get no letters here.
  switch (lineup) {
    case 1: side({5}, {7}); break;
    case 2: side({4, 6}, {5, 7}); break;
    case 4: side({4}, {6}); break;
    case 7: side({3, 5}, {4, 6}); break;
    case 11: side({5, 7}, {6, 8}); break;
    case 12: side({6}, {8}); break;
    case 13: side({6, 8}, {7, 9}); break;
    default: break;
  }
  // With 4 linemen and 3 linebackers this is slot 11. With eight men in front the sum is 12,
  // beyond the last slot, so no slot is renamed.
  if (lineup >= 1 && lineup <= 10 && slot == n + b + 4) label = "FS";
  return RightAlign(label, 4);
}

// A blocking average as the shortest decimal ("7", "6.5"), "10+" above 10.
std::string BlockText(double x) {
  std::string text = Format(x, "#0.#");
  // The pattern writes its decimal point even when no digit follows, so 7 arrives as "7." and
  // loses the point here, while 6.5 is left as it is.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return CappedText(x, text);
}

// The coverage figure of a special-teams coverage player.
std::string CoverageFigure(const World& w, const Side& side, int p) {
  // A stored level other than 0 is shown as it stands when the coverage option is on. A level of 0
  // is refined by the player's positions and his tackles on the real-life line.
  const int rating = side.PlayerUsage[p].SpecialTeamsLevel;
  const std::string off = Trim(side.Players[p].OffPosition.Get());
  const std::string def = Trim(side.Players[p].DefPosition.Get());
  const std::string st = Trim(side.Players[p].StPosition.Get());
  std::string figure;
  if (w.league.LeagueRules.STCoverageOption != 0) {
    int shown = rating;
    // Only a player with no tackles and neither a skill nor a linebacker or back position drops
    // below 0. He gets -1, or -2 if he is a quarterback, an offensive lineman, a kicker or a
    // punter.
    if (rating == 0) {
      const bool skill = Left(off, 2) == "RB" || Left(off, 2) == "WR" || Left(off, 2) == "TE";
      const bool defender = Right(def, 2) == "LB" || Left(def, 2) == "DB" || Left(def, 2) == "CB" || Left(def, 1) == "S";
      if (side.StatLines[1][p].Tackles == 0 && !skill && !defender) {
        shown = -1;
        if (Left(off, 2) == "QB" || CodeIn(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || Left(st, 1) == "K" ||
            Left(st, 1) == "P")
          shown = -2;
      }
    }
    figure = TrimStr(shown);
  }
  // This test comes last and overrides the figure above, and it applies even with the coverage
  // option off. A defensive end at level 0 whose offensive code is none of those listed reads
  // "-2!" even if he has tackles.
  if (rating == 0 && !CodeIn(off, {"RB", "RB-WR", "WR", "TE", "TE-WR"}) && CodeIn(def, {"", "DL", "DE", "DT"}))
    figure = "-2!";
  return figure;
}

}  // namespace

// Redraws the lineup page for the side in LoopSide. It first sets which controls the page and
// platoon show, then rebuilds the list from nothing. The scratch fields it sets along the way,
// such as StatLineMode and LineupNo, keep their last values afterwards.
void RosterForm::DisplayLineupGrids() {
  World& world = w;
  const int sideNo = world.scratch.LoopSide;
  const LeagueRulesRecord& rules = world.league.LeagueRules;
  const bool hide = rules.HideRealStats != 0;
  world.scratch.StatLineMode = hide ? 2 : 1;
  // An unusable team number is set to 1 and the call ends there, leaving the lists and captions as
  // they were.
  if (world.scratch.TeamNumber < 1 || world.scratch.TeamNumber > kMaxTeams) {
    world.scratch.TeamNumber = 1;
    return;
  }
  Side& side = world.sides[sideNo];
  // The clamp keeps the index within the game plans even when the side has no valid team number.
  const GamePlanRecord& plan = world.league.GamePlans[std::clamp(side.SideTeamNumber, 1, kTransferSlot)];
  // Used as an index into the name and picture tables below, hence the clamp to their three
  // entries.
  const int platoon = std::clamp(SSTab1.Tab, 0, 2);
  static constexpr const char* kPlatoonNames[] = {"Offense", "Defense", "Special Teams"};
  Command3.Caption = std::string("Autofill Lineups\r") + kPlatoonNames[platoon];
  Command4.Caption = std::string("Clear Lineups\r") + kPlatoonNames[platoon];
  SpecialList.Visible = platoon == 2;

  // Tab 0 of the master strip is the lineup page; the depth charts and the lineup lists are never
  // switched on together here.
  const bool depthPage = MasterTab.Tab != 0;
  for (Control* c : {&Command1, &Command2, static_cast<Control*>(&SkillDepthTab), static_cast<Control*>(&LineDepthTab),
                     static_cast<Control*>(&DefenseDepthTab), static_cast<Control*>(&SkillDepthGrid),
                     static_cast<Control*>(&LineDepthGrid), static_cast<Control*>(&DefenseDepthGrid)})
    c->Visible = depthPage;
  for (Control* c : {static_cast<Control*>(&List9), &Command3, &Command4}) c->Visible = !depthPage;
  // The role list takes the slot list's place on the special-teams page.
  if (platoon == 2) List9.Visible = false;

  // At most one of the three help texts shows; on special teams it also depends on the coverage
  // option.
  OffHelpLabel.Visible = platoon == 0;
  DefHelpLabel.Visible = platoon == 1;
  StCoverageHelpLabel.Visible = platoon == 2 && rules.STCoverageOption != 0;
  for (Control* c : {static_cast<Control*>(&OffenseList), static_cast<Control*>(&BasicOffenseList), &OffenseBaseLabel,
                     &Label32, static_cast<Control*>(&DefaultRbsetList)})
    c->Visible = platoon == 0;
  for (Control* c : {static_cast<Control*>(&DefenseList), static_cast<Control*>(&BasicDefenseList), &DefenseBaseLabel})
    c->Visible = platoon == 1;
  FlexCommand.Visible = GameplanCommand.Visible = platoon != 2;
  // Explains the star that is added to the PR2 entry further down; both depend on the same game
  // plan setting.
  SecondPuntReturnerAsterisk.Visible = platoon == 2 && plan.DeepPuntReturners == 1;
  static constexpr const char* kPlatoonPictures[] = {"RbImage", "LbImage", "KickerImage"};
  PlatoonImage.Picture = kPlatoonPictures[platoon];
  // The heading repeats the chosen lineup's name. Without a valid selection the old caption stays,
  // which also avoids indexing the items with -1.
  if (platoon == 0 && OffenseList.ListIndex >= 0 && OffenseList.ListIndex < static_cast<int>(OffenseList.Items.size()))
    LineupLabel.Caption = Trim(OffenseList.Items[static_cast<std::size_t>(OffenseList.ListIndex)]);
  if (platoon == 1 && DefenseList.ListIndex >= 0 && DefenseList.ListIndex < static_cast<int>(DefenseList.Items.size()))
    LineupLabel.Caption = Trim(DefenseList.Items[static_cast<std::size_t>(DefenseList.ListIndex)]);
  if (platoon == 2) LineupLabel.Caption = "Special Teams";

  List9.Items.clear();
  SpecialList.Items.clear();
  // Must be cleared on each redraw, because addSlot below only ever sets the tip when it meets a
  // marked player.
  List9.ToolTip.clear();
  SpecialList.ToolTip.clear();
  const std::string usageTip = "  ! Indicates player may be removed from lineup based on usage settings.  ";
  const int lineMode = world.scratch.StatLineMode;
  // A slot's entry, marked when any of the player's five usage settings pulls him.
  auto addSlot = [this, &usageTip](std::string entry, const auto& usage) {
    // One setting of 0 among the five is enough for the mark. The tip belongs to the whole list,
    // so a single marked player brings it up.
    if (usage[1] == 0 || usage[2] == 0 || usage[3] == 0 || usage[4] == 0 || usage[5] == 0) {
      entry += " !";
      List9.ToolTip = usageTip;
    }
    List9.Items.push_back(entry);
  };

  if (platoon == 0) {
    // List entries count from 0 and lineups from 1. With nothing selected the index is -1, the sum
    // is 0, and the page falls back to lineup 1.
    int lineup = OffenseList.ListIndex + 1;
    if (lineup < 1 || lineup > 13) lineup = 1;
    world.scratch.LineupNo = lineup;
    const int formation = OffenseFormationFor(world, side.SideTeamNumber, lineup);
    world.play.CurrentFormationIndex = formation;
    for (int slot = 1; slot <= 11; ++slot) {
      const int p = side.OffenseLineups[lineup][slot];
      world.scratch.PlayerIndex = p;
      const std::string label = OffenseSlotLabel(world, plan, formation, slot);
      // An empty slot still adds a row with its label alone, so the list keeps eleven rows and row
      // k stands for slot k + 1.
      if (!IsRosterSlot(p)) {
        List9.Items.push_back(label);
        continue;
      }
      const StatLine& line = side.StatLines[lineMode][p];
      const std::string position = world.program.Formations.OffenseSlotPositions[formation][slot].Str();
      std::string figure;
      // The figure depends on the slot: catching rating and yards per catch for receivers, yards
      // per rush for running backs, the passer rating in slot 6 and blocking for slots 7 to 11.
      // For example 620 yards on 50 catches shows 12.4.
      if (slot <= 5 && position != "RB") {
        const int catching = side.PlayerExtras[p].Receiving;
        figure = RightAlign(CappedText(catching, TrimStr(catching)), 3) + " " +
                 RightAlign(PerText(line.ReceivingYards, line.Receptions, "#0.0"), 4);
      } else if (slot <= 5) {
        figure = PerText(line.RushYards, line.RushAttempts, "#0.0");
      } else if (slot == 6) {
        figure = Format(RatingOf(world, p, lineMode), "##0.0");
      } else {
        // ComputeBlockerRatings is given only the world, so the lineup, player and slot must stand
        // in the shared fields before the call, and its results are read from there straight after
        // it. Effective ratings of 6 and 7 average to "6.5".
        world.scratch.LineupSlot = slot;
        ComputeBlockerRatings(world);
        const double x = (world.scratch.EffectiveRunRating + world.scratch.EffectivePassRating) / 2.0;
        figure = BlockText(x);
        // A star marks a player whose SlotFits came back as "N". The padding is trimmed first so
        // that the star touches the figure.
        if (world.scratch.SlotFits == "N") figure = "*" + Trim(figure);
      }
      // The figure is dropped only after it was worked out, so the shared fields are filled the
      // same way whether or not the rules hide it.
      figure = hide ? std::string() : RightAlign(figure, 10);
      addSlot(label + " " + LeftAlign(side.PlayerDisplayName[p], 12) + " " + figure, side.PlayerUsage[p].OffensiveUsage);
    }
  } else if (platoon == 1) {
    // Same fallback as on offense, but with sixteen lineups.
    int lineup = DefenseList.ListIndex + 1;
    if (lineup < 1 || lineup > 16) lineup = 1;
    world.scratch.LineupNo = lineup;
    const int formation = DefenseFormationFor(world, side.SideTeamNumber, lineup);
    world.play.CurrentFormationIndex = formation;
    for (int slot = 1; slot <= 11; ++slot) {
      const int p = side.DefenseLineups[lineup][slot];
      world.scratch.PlayerIndex = p;
      const std::string label = DefenseSlotLabel(world, lineup, formation, slot);
      if (!IsRosterSlot(p)) {
        List9.Items.push_back(label);
        continue;
      }
      // The slot must be set before ComputeDefenderRatings, whose results are read from
      // EffectiveRating and SlotFits. A rating of 12 shows as "10+".
      world.scratch.LineupSlot = slot;
      ComputeDefenderRatings(world);
      const long rating = world.scratch.EffectiveRating;
      std::string figure = RightAlign(CappedText(static_cast<double>(rating), TrimStr(rating)), 3);
      if (world.scratch.SlotFits == "N") figure = "*" + Trim(figure);
      // The fields add up to the same row width as on offense: 4 + 1 + 10 + 1 + 11 = 27 here
      // against 3 + 1 + 12 + 1 + 10 there.
      figure = hide ? std::string() : RightAlign(figure, 11);
      addSlot(label + " " + LeftAlign(side.PlayerDisplayName[p], 10) + " " + figure, side.PlayerUsage[p].DefensiveUsage);
    }
  } else {
    // Figures from the real-life line whatever the rules hide.
    auto name = [&](int p) { return LeftAlign(IsRosterSlot(p) ? side.PlayerDisplayName[p] : std::string(), 15); };
    // One helper for percentages and averages: the two accessors pick the counters and the scale
    // is 100 or 1. A kicker with 18 of 24 field goals gives 100 * 18 / 24 = "75.0". It returns
    // before dividing when the slot is empty or there were no attempts.
    auto figure = [&](int p, auto made, auto tried, double scale) -> std::string {
      if (!IsRosterSlot(p)) return "";
      const StatLine& real = side.StatLines[1][p];
      const double attempts = tried(real);
      if (attempts == 0) return "";
      return RightAlign(Format(scale * made(real) / attempts, "##0.0"), 5);
    };
    auto fg = [](const StatLine& l) { return static_cast<double>(l.FieldGoalsMade); };
    auto fga = [](const StatLine& l) { return static_cast<double>(l.FieldGoalsAttempted); };
    auto xp = [](const StatLine& l) { return static_cast<double>(l.ExtraPointsMade); };
    auto xpa = [](const StatLine& l) { return static_cast<double>(l.ExtraPointsAttempted); };
    auto puntYards = [](const StatLine& l) { return static_cast<double>(l.PuntYardage); };
    auto punts = [](const StatLine& l) { return static_cast<double>(l.Punts); };
    auto prYards = [](const StatLine& l) { return static_cast<double>(l.PuntReturnYards); };
    auto prs = [](const StatLine& l) { return static_cast<double>(l.PuntReturns); };
    auto krYards = [](const StatLine& l) { return static_cast<double>(l.KickReturnYardage); };
    auto krs = [](const StatLine& l) { return static_cast<double>(l.KickReturns); };
    auto entry = [&](const std::string& head, int p, std::string fig) { return head + name(p) + "  " + fig; };

    // The kickoff man's figure is a stored distance from his player record and not an average from
    // the statistics lines.
    const int ko = side.KickoffKicker;
    std::string distance;
    if (IsRosterSlot(ko)) distance = RightAlign(Format(side.Players[ko].KickoffDistance.Get(), "##0.0"), 5);
    // Each role adds its row even when nobody fills it, so the list has fourteen rows in a fixed
    // order, from FG at index 0 to the three coverage men at 11 to 13.
    SpecialList.Items.push_back(entry("  FG ", side.FieldGoalKicker, figure(side.FieldGoalKicker, fg, fga, 100)));
    SpecialList.Items.push_back(entry("  KO ", ko, distance));
    SpecialList.Items.push_back(entry("  XP ", side.ExtraPointKicker, figure(side.ExtraPointKicker, xp, xpa, 100)));
    SpecialList.Items.push_back(entry("   P ", side.Punter, figure(side.Punter, puntYards, punts, 1)));
    SpecialList.Items.push_back(entry(" PR1 ", side.PuntReturner1, figure(side.PuntReturner1, prYards, prs, 1)));
    std::string second = entry(" PR2 ", side.PuntReturner2, figure(side.PuntReturner2, prYards, prs, 1));
    // The star needs a player in the slot, whereas the note it refers to shows on the setting
    // alone.
    if (IsRosterSlot(side.PuntReturner2) && plan.DeepPuntReturners == 1) second += "*";
    SpecialList.Items.push_back(second);
    for (int k = 1; k <= 3; ++k) {
      const int p = side.KickReturners[k];
      SpecialList.Items.push_back(entry(" KR" + std::to_string(k) + " ", p, figure(p, krYards, krs, 1)));
    }
    // Snapper and holder have no figure, so their names are not padded to a column.
    SpecialList.Items.push_back("  LS " + (IsRosterSlot(side.LongSnapper) ? RTrim(side.PlayerDisplayName[side.LongSnapper]) : ""));
    SpecialList.Items.push_back(" HLD " + (IsRosterSlot(side.Holder) ? RTrim(side.PlayerDisplayName[side.Holder]) : ""));
    for (int k = 1; k <= 3; ++k) {
      const int p = side.StCoveragePlayers[k];
      if (!IsRosterSlot(p)) {
        SpecialList.Items.push_back("  ST ");
        continue;
      }
      SpecialList.Items.push_back("  ST " + name(p) + " " + RightAlign(CoverageFigure(world, side, p), 5));
    }
  }
  RedoToolTips();
}

// ---- the depth charts -------------------------------------------------------------------------

namespace {

// Pairs a chart's heading with the member that holds a player's place on it, so one loop can read
// any depth field.
struct ChartRow {
  const char* Header;
  U8 PlayerRatingsRecord::*Place;
};

// The order is that of the strip's tabs, since the tab number indexes this table. ChartRowText
// also relies on it: 0 is the passer, 1 and 2 the backs, 3 and 4 the receivers. A new order here
// needs the same change there.
constexpr ChartRow kSkillCharts[] = {{"Quarterback", &PlayerRatingsRecord::DepthQB},
                                     {"Running Back", &PlayerRatingsRecord::DepthRB},
                                     {"Blocking Back", &PlayerRatingsRecord::DepthRB2},
                                     {"Wide Receiver", &PlayerRatingsRecord::DepthWR},
                                     {"Tight End", &PlayerRatingsRecord::DepthTE}};
constexpr ChartRow kLineCharts[] = {{"Guard", &PlayerRatingsRecord::DepthG},
                                    {"Center", &PlayerRatingsRecord::DepthC},
                                    {"Tackle", &PlayerRatingsRecord::DepthT}};
// The number of rows is repeated by hand in the targets of DisplayPositionGrids and must be kept
// equal to it.
constexpr ChartRow kDefenseCharts[] = {{"Defensive End", &PlayerRatingsRecord::DepthDE},
                                       {"Defensive Tackle", &PlayerRatingsRecord::DepthDT},
                                       {"Inside Linebacker", &PlayerRatingsRecord::DepthILB},
                                       {"Outside Linebacker", &PlayerRatingsRecord::DepthOLB},
                                       {"Cornerback", &PlayerRatingsRecord::DepthCB},
                                       {"Safety", &PlayerRatingsRecord::DepthS}};

enum class Chart { Skill, Line, Defense };

// The row text of player p on a chart (`tab` the chart's position).
std::string ChartRowText(World& w, const Side& side, int p, Chart chart, int tab) {
  const std::string name = Trim(side.Players[p].FullName.Get());
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  const StatLine& real = side.StatLines[1][p];
  if (chart == Chart::Skill) {
    std::string figure;
    if (tab == 0) {
      const int line = w.league.LeagueRules.HideRealStats != 0 ? 2 : 1;
      figure = RightAlign(Format(RatingOf(w, p, line), "##0.0"), 5);
    } else if (tab <= 2) {
      // Running and blocking backs share yards per rush; a back without an attempt reads 0.0
      // through PerText.
      figure = RightAlign(PerText(real.RushYards, real.RushAttempts, "#0.0"), 4);
    } else {
      const int catching = x.Receiving;
      figure = RightAlign(CappedText(catching, TrimStr(catching)), 3) + " " +
               RightAlign(PerText(real.ReceivingYards, real.Receptions, "#0.0"), 4);
    }
    return LeftAlign(name, 16) + "  " + figure;
  }
  if (chart == Chart::Line) {
    // Uses the stored blocking ratings directly, as a chart has no slot to judge the player in.
    // Dividing by 2.0 keeps the half: 7 and 6 give "6.5".
    const double blk = (x.RunBlock + x.PassBlock) / 2.0;
    const std::string figure = w.league.LeagueRules.HideRealStats != 0 ? std::string() : RightAlign(BlockText(blk), 3);
    return LeftAlign(name, 17) + " " + figure;
  }
  // The stored overall rating, unlike the lineup page, which rates a defender for the slot he
  // fills.
  const int rating = x.TotalDefense;
  return LeftAlign(name, 17) + " " + RightAlign(CappedText(rating, TrimStr(rating)), 3);
}

}  // namespace

// Sets the same page visibility as DisplayLineupGrids, so the two can run in either order. All
// three charts are rebuilt even while their page is hidden, and are therefore current when it is
// opened.
void RosterForm::DisplayPositionGrids() {
  World& world = w;
  const bool depthPage = MasterTab.Tab != 0;
  for (Control* c : {&Command1, &Command2, static_cast<Control*>(&SkillDepthTab), static_cast<Control*>(&LineDepthTab),
                     static_cast<Control*>(&DefenseDepthTab), static_cast<Control*>(&SkillDepthGrid),
                     static_cast<Control*>(&LineDepthGrid), static_cast<Control*>(&DefenseDepthGrid)})
    c->Visible = depthPage;
  for (Control* c : {static_cast<Control*>(&List9), &Command3, &Command4}) c->Visible = !depthPage;
  const Side& side = world.sides[world.scratch.LoopSide];
  // The grid and strip are references, so the loop works on the window's own controls and not on
  // copies.
  struct Target {
    FormGrid& Grid;
    const TabStrip& Tabs;
    Chart Kind;
    const ChartRow* Rows;
    int Count;
    double FirstWidth;
  };
  const Target targets[] = {{SkillDepthGrid, SkillDepthTab, Chart::Skill, kSkillCharts, 5, 300},
                            {LineDepthGrid, LineDepthTab, Chart::Line, kLineCharts, 3, 350},
                            {DefenseDepthGrid, DefenseDepthTab, Chart::Defense, kDefenseCharts, 6, 350}};
  for (const Target& t : targets) {
    FormGrid& grid = t.Grid;
    // Eleven rows are the heading and ten places. Only the first two columns are used below.
    grid.Reset(11, 6);
    grid.ColWidth[0] = t.FirstWidth;
    // The name column takes what the number column leaves, so the grid must have its final width
    // by now: 3500 - 300 = 3200 at factor 1 for the skill chart.
    grid.ColWidth[1] = std::nearbyint(grid.Width - t.FirstWidth);
    grid.BackColorFixed = TeamButton.BackColor;
    grid.ForeColorFixed = TeamButton.ForeColor;
    for (int r = 1; r <= 10; ++r) grid.Cells.SetCell(r, 0, std::to_string(r));
    const int tab = t.Tabs.Tab;
    // Guards the lookup in the chart table. A chart skipped here still shows its numbered, empty
    // rows.
    if (tab < 0 || tab >= t.Count) continue;
    grid.Cells.SetCell(0, 1, t.Rows[tab].Header);
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // Only players whose team matches the side's current team are listed.
      if (side.Players[p].PlayerTeam != side.SideTeamNumber) continue;
      const int place = side.PlayerRatings[p].*(t.Rows[tab].Place);
      // Values outside 1 to 10, such as 0, mean the player is not on this chart; the test also
      // keeps the row number below within the grid.
      if (place < 1 || place > 10) continue;
      // The stored place counts upward in rank: 10 goes to row 1 at the top and 1 to row 10. If
      // two players hold the same place, the one with the higher roster slot overwrites the other.
      grid.Cells.SetCell(11 - place, 1, ChartRowText(world, side, p, t.Kind, tab));
    }
  }
  SkillDepthGrid.Visible = depthPage;
}

// ---- places -------------------------------------------------------------------------------

namespace {

// Takes design twips and multiplies them itself, so unlike a scaling in place it can be repeated
// without compounding.
void Put(Control& c, double left, double top, double width, double height, double font, double s) {
  c.Left = left * s;
  c.Top = top * s;
  c.Width = width * s;
  c.Height = height * s;
  c.FontSize = font * s;
}

}  // namespace

// The lineup page's lists and buttons lie on the lineup panel (its coordinates), under the
// formation and base lists; the depth page's tab strips, charts and buttons take the panel's
// place in the window while it is hidden.
void RosterForm::PlaceLineupControls(double s) {
  // The list above is already scaled, so its bottom is divided by the factor to get design twips,
  // which Put multiplies again. At factor 1 this is 4340 + 120 = 4460. It must run after
  // ResizeRoster2012 has placed that list. A constant would not do, because some gaps above it are
  // not scaled.
  const double listsTop = DefaultRbsetList.Bottom() / s + 120;
  Put(List9, 0, listsTop, 3500, 2350, 8, s);
  Put(SpecialList, 0, 800, 3500, 3300, 8, s);
  // The note on one deep punt returner, centred across the panel under the role list.
  Put(SecondPuntReturnerAsterisk, (3500 - 3300) / 2.0, 5310, 3300, 450, 8, s);
  SecondPuntReturnerAsterisk.Alignment = TextAlign::Center;
  // Shares the top edge of DefaultRbsetList, the list it stands beside.
  Put(Label32, 0, DefaultRbsetList.Top / s, 1000, 260, 8, s);
  // The buttons follow List9 with a gap of 50, and the next pair follows them with 40. At factor 1
  // the last row ends at 7420 + 330 = 7750, inside the panel's height of 7900.
  Put(Command3, 0, listsTop + 2400, 1700, 520, 8, s);
  Put(Command4, 1800, listsTop + 2400, 1700, 520, 8, s);
  Put(FlexCommand, 0, listsTop + 2960, 1700, 330, 8, s);
  Put(GameplanCommand, 1800, listsTop + 2960, 1700, 330, 8, s);
  Put(PlatoonImage, 0, 0, 0, 0, 8, s);
  // The panel's own left edge in the window, because the depth controls stand in the window's
  // coordinates and not in the panel's.
  const double left = 316;
  // The three charts repeat every 2530 twips: a strip of 270, a grid of 2200 and a gap of 60. The
  // last grid ends at 8230, just above the two buttons.
  Put(SkillDepthTab, left, 700, 3500, 270, 8, s);
  Put(SkillDepthGrid, left, 970, 3500, 2200, 8, s);
  Put(LineDepthTab, left, 3230, 3500, 270, 8, s);
  Put(LineDepthGrid, left, 3500, 3500, 2200, 8, s);
  Put(DefenseDepthTab, left, 5760, 3500, 270, 8, s);
  Put(DefenseDepthGrid, left, 6030, 3500, 2200, 8, s);
  Put(Command1, left, 8280, 1700, 340, 8, s);
  Put(Command2, left + 1800, 8280, 1700, 340, 8, s);
  // The depth strips grow with the window; their captions keep the design's font.
  for (TabStrip* tabs : {&SkillDepthTab, &LineDepthTab, &DefenseDepthTab}) {
    // The tab height equals the strip's full height, so it consists of captions only. The font has
    // to be set after Put, which has just scaled it.
    tabs->TabHeight = 270 * s;
    tabs->FontSize = 8;
  }
}

}  // namespace tf
