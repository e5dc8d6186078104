// The "Use" page of the information tab.

#include "game/gamescreen/window/UsagePage.h"

#include <algorithm>
#include <cmath>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "model/World.h"
#include "reference/UsageLevels.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// Lays out the two usage grids and fills them with a heading and up to six players for either
// side. DisplayUsageGrid takes the players from the called formation's lineup and asks
// PlayerUsageCells for their texts. That runs ComputeUsageLevels on the live world inside a
// UsageScratch, turns penalty levels and uses left into text through Cell and UsageCell, and lets
// league settings override the result. LayoutUsagePage has to run before DisplayUsageGrid, which
// derives row heights and column widths from the sizes it sets.
constexpr long kNoLimit = 999;
constexpr double kUsageTabStrip = 520;  // the tab strip above a page, twips

struct Category {
  int Level = 0;                 // the penalty level
  // Points into the world's scratch and owns nothing, so it must be read before the surrounding
  // UsageScratch restores that scratch.
  const Arr<long, 1, 3>* Left;   // uses left before levels 1..3
  bool NoRealFigure = false;
  bool SeasonExempt = false;     // the season level is set and his real figure reaches it
};

std::string Cell(const Category& c) {
  std::string text = UsageCell(c.Level, *c.Left);
  // Without a real figure the text becomes Ok-1 whatever the limits say, so a player with 999 at
  // every level still shows it; a penalty level keeps its asterisks.
  if (c.Level <= 0 && c.NoRealFigure) text = "Ok-1";
  return text;
}

}  // namespace

struct UsageScratch::Kept {
  Scratch Values;
  decltype(LeagueRulesRecord::RegularSeasonGames) Regular;
  Arr<decltype(TeamRecord::SeasonYear), 1, 2> Years{};
  Arr<int, 1, 2> Games{};
  Arr<int, 1, 2> Played{};
  Arr<double, 1, 2> Factors{};
  Arr<decltype(Side::RushingPenaltyLevel), 1, 2> Rushing{};
  Arr<decltype(Side::ReceivingPenaltyLevel), 1, 2> Receiving{};
  Arr<decltype(Side::PassingPenaltyLevel), 1, 2> Passing{};
};

UsageScratch::UsageScratch(World& w) : w_(w), kept_(std::make_unique<Kept>(Kept{w.scratch, w.league.LeagueRules.RegularSeasonGames})) {
  for (int s = 1; s <= 2; ++s) {
    const Side& d = w.sides[s];
    kept_->Years[s] = d.SideTeamHeader.SeasonYear;
    kept_->Games[s] = d.SideSeasonGames;
    kept_->Played[s] = d.TeamGamesPlayed;
    kept_->Factors[s] = d.SeasonLengthFactor;
    kept_->Rushing[s] = d.RushingPenaltyLevel;
    kept_->Receiving[s] = d.ReceivingPenaltyLevel;
    kept_->Passing[s] = d.PassingPenaltyLevel;
  }
}

// Runs on any way out of the scope, an exception included. It overwrites w.scratch and both sides'
// levels, so results have to be copied out first, and the world must outlive the object.
UsageScratch::~UsageScratch() {
  w_.scratch = kept_->Values;
  w_.league.LeagueRules.RegularSeasonGames = kept_->Regular;
  for (int s = 1; s <= 2; ++s) {
    Side& d = w_.sides[s];
    d.SideTeamHeader.SeasonYear = kept_->Years[s];
    d.SideSeasonGames = kept_->Games[s];
    d.TeamGamesPlayed = kept_->Played[s];
    d.SeasonLengthFactor = kept_->Factors[s];
    d.RushingPenaltyLevel = kept_->Rushing[s];
    d.ReceivingPenaltyLevel = kept_->Receiving[s];
    d.PassingPenaltyLevel = kept_->Passing[s];
  }
}

std::string UsageCell(int penaltyLevel, const Arr<long, 1, 3>& usesLeft) {
  if (penaltyLevel > 0) return std::string(static_cast<std::size_t>(std::min(penaltyLevel, 3)), '*');
  std::string text = "Ok";
  // The highest level already passed decides: with -1, 4 and 9 left, reached is 1 and the text is
  // Ok-4; with all three below 0 the text stays Ok.
  int reached = 0;
  for (int k = 1; k <= 3; ++k) {
    if (usesLeft[k] < 0) reached = k;
  }
  if (reached < 3) {
    const long left = usesLeft[reached + 1];
    if (left <= 1) text = "Ok-1";
    if (left > 1 && left != kNoLimit) text = "Ok-" + std::to_string(left);
  }
  return text;
}

void LayoutUsagePage(UsagePageView& v, double tabWidth, double tabHeight, double heightFactor) {
  // The 180 twips below are three gaps of 60: above, between and under the grids. At the floor of
  // 600 the grid height is 210, the tops are 60 and 330, and the second grid ends at 540.
  const double pageHeight = std::max(600.0, tabHeight - kUsageTabStrip);
  for (int s = 1; s <= 2; ++s) {
    GridControl& g = v.UsageGrid[s];
    g.Left = 120;
    g.Width = tabWidth - 240;
    g.Height = std::floor((pageHeight - 180) / 2);
    g.Top = s == 1 ? 60 : 120 + g.Height;
    g.FontSize = 7.5 * heightFactor;
  }
}

UsageCells PlayerUsageCells(World& w, int side, int player) {
  UsageCells cells;
  if ((side != 1 && side != 2) || !IsRoster(player)) return cells;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.AlternateReality != 0) {
    cells.Run = cells.Rec = cells.Pass = "n\\a";
    return cells;
  }
  // Must exist before the next two writes, since it puts back the scratch as it stood at this
  // line.
  UsageScratch keep(w);
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = player;
  ComputeUsageLevels(w);
  const Side& d = w.sides[side];
  const StatLine& real = d.StatLines[1][player];
  const StatLine& replay = d.StatLines[2][player];
  const StatLine& game = d.StatLines[3][player];
  const Scratch& sc = w.scratch;
  // A season level of 0 exempts nobody; level 2 asks for a real figure of at least 100.
  auto exempt = [](int level, double figure) { return level > 0 && figure >= 50.0 * level; };
  // Carries in the replay or in this game also clear NoRealFigure for a runner, unlike the other
  // two categories, because that case gets its own text below.
  Category run{d.RushingPenaltyLevel[player], &sc.RushTriggerLevels,
               real.RushAttempts == 0 && replay.RushAttempts == 0 && game.RushAttempts == 0,
               exempt(rules.SeasonUsageRushing, real.RushAttempts)};
  Category rec{d.ReceivingPenaltyLevel[player], &sc.ReceivingTriggerLevels, real.Receptions == 0,
               exempt(rules.SeasonUsageReceiving, real.Receptions)};
  Category pass{d.PassingPenaltyLevel[player], &sc.PassTriggerLevels, real.PassAttempts == 0,
                exempt(rules.SeasonUsagePassing, real.PassAttempts)};
  const bool noRules = rules.SeasonUsageRules == 0 && rules.GameUsageRules == 0;
  cells.Run = Cell(run);
  cells.Rec = Cell(rec);
  cells.Pass = Cell(pass);
  if (run.Level <= 0) {
    // A runner with no carry in his real season who has carried since is over every limit.
    if (real.RushAttempts == 0 && (replay.RushAttempts > 0 || game.RushAttempts > 0)) cells.Run = "***";
    // Comes last so that an exemption, or a league without usage rules, also overrides the three
    // asterisks just given.
    if (run.SeasonExempt || noRules) cells.Run = "Ok";
  }
  if (rec.Level <= 0 && (rec.SeasonExempt || noRules)) cells.Rec = "Ok";
  if (pass.Level <= 0 && (pass.SeasonExempt || noRules)) cells.Pass = "Ok";
  return cells;
}

void DisplayUsageGrid(World& w, UsagePageView& v) {
  if (w.game.GameStarted != "Y") return;
  const PlayState& p = w.play;
  const int called = std::clamp(p.OffensiveFormation, 1, 13);
  const int ball = p.OffenseSide == 1 || p.OffenseSide == 2 ? p.OffenseSide : 1;
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    const TeamMiscRecord& misc = Misc(w, s);
    GridControl& g = v.UsageGrid[s];
    g.BackColorFixed = misc.HomeBackColor.Get();
    g.ForeColorFixed = misc.HomeForeColor.Get();
    g.BackColorBkg = misc.HomeBackColor.Get();
    g.FixedCols = 0;
    g.SetCols(4);
    g.SetRows(7);
    const double rowHeight = std::nearbyint(g.Height / 7);
    for (long r = 0; r < 7; ++r) g.RowHeight(r) = rowHeight;
    g.Clear();
    g.ColWidth(0) = std::nearbyint(0.48 * g.Width);
    for (long c = 1; c <= 3; ++c) g.ColWidth(c) = std::nearbyint(0.18 * g.Width);
    g.SetText(0, 0, PageTeamName(w, s, false));
    g.SetText(0, 1, "Run");
    g.SetText(0, 2, "Rec");
    g.SetText(0, 3, "Pass");
    // The position labels: the called formation for the side with the ball, formation 1 for the
    // other, each mapped by the formation map of the team with the ball.
    const int f = std::clamp(OffenseFormationFor(w, w.sides[ball].SideTeamNumber, s == p.OffenseSide ? called : 1), 1, 16);
    for (int slot = 1; slot <= 6; ++slot) {
      // Both teams list their lineup for the called formation, even the one without the ball. Slot
      // and grid row share a number because row 0 is the heading; an empty slot leaves its row
      // blank after Clear.
      const int player = side.OffenseLineups[called][slot];
      if (!IsRoster(player)) continue;
      g.SetText(slot, 0, Trim(side.PlayerLastName[player]) + " " + w.program.Formations.OffenseSlotPositions[f][slot].Str());
      const UsageCells cells = PlayerUsageCells(w, s, player);
      g.SetText(slot, 1, cells.Run);
      g.SetText(slot, 2, cells.Rec);
      g.SetText(slot, 3, cells.Pass);
    }
    g.Visible = true;
  }
}

}  // namespace tf
