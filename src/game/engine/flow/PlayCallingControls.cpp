// The play-calling panels back in their neutral state for a new call: the offence's split-wide
// choices cleared, the defence's coverage reset and its quarterback-spy list rebuilt.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "support/Numbers.h"

namespace tf {
namespace {

bool IsLinemanPosition(ShortCode position) { return position == "DE" || position == "DT" || position == "DL"; }

void OffenseControls(World& w) {
  PlayState& p = w.play;
  p.CurrentFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  if (p.NoHuddle == "Y" && w.game.DrivePlays > 0 && w.game.ClockStopped != "Y") {
    const TeamMiscRecord& team = w.league.TeamMisc[w.sides[p.OffenseSide].SideTeamNumber];
    w.screen.OptionHighlightBack = team.HomeForeColor;
    w.screen.OptionHighlightFore = team.HomeBackColor;
  }
  p.TeWidePlayers.Clear();
  p.WideTightEndSlot = 0;
  p.TeWideFlags.Clear();
  p.RbWidePlayers.Clear();
  p.WideBackSlot = 0;
  p.RbWideFlags.Clear();
}

// The first slot behind the down linemen: from slot 11 down to 4 the lowest that is not a
// lineman's, 4 when all of them are.
int FirstBlitzerSlot(const World& w, int formation) {
  if (formation < 1 || formation > 16) return 4;
  int first = 4;
  for (int slot = 11; slot >= 4; --slot) {
    if (!IsLinemanPosition(w.program.Formations.DefenseSlotPositions[formation][slot])) first = slot;
  }
  return first;
}

// The linebackers (and other front players) of the called formation, one per row of the
// quarterback-spy list after "None".
void BuildQbSpyList(World& w) {
  PlayState& p = w.play;
  const int side = p.DefenseSide;
  auto& rows = w.screen.QbSpyListPlayer[side];
  rows.Clear();
  if (p.DefensiveFormation < 1 || p.DefensiveFormation > 16) return;
  const Side& defense = w.sides[side];
  int count = 0;
  for (int slot = p.FirstBlitzerSlot; slot <= 11 && count < 11; ++slot) {
    const int player = defense.DefenseLineups[p.DefensiveFormation][slot];
    if (player < 1 || player > kPlayersPerTeam) continue;
    const ShortCode position = PositionCode(defense.Players[player].DefPosition);
    if (IsLinemanPosition(position) || position == "CB" || position == "S" || position == "DB") continue;
    rows[++count] = player;
  }
}

void DefenseControls(World& w) {
  PlayState& p = w.play;
  if (p.CoverageType == "ZONE" || p.CoverageType == "MAN") {
    p.CoverageDepth = "NORMAL";
    AssignCoverage(w);
  }
  p.LinePlay = "NORMAL";
  p.CoverageDepth = "NORMAL";
  p.CoverSpread = "NORMAL";
  if (w.game.DrivePlays == 0) p.DefensiveStyle = "NORMAL";
  p.CurrentFormationIndex = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  p.FirstBlitzerSlot = FirstBlitzerSlot(w, p.CurrentFormationIndex);
  BuildQbSpyList(w);
}

}  // namespace

void SetPlayCallingControls(World& w) {
  const LongCode& situation = w.game.GameSituation;
  if (situation == "OFFENSE" || situation == "EXTRAPOINTOFFENSE") {
    OffenseControls(w);
  } else if (situation == "DEFENSE" || situation == "EXTRAPOINTDEFENSE") {
    DefenseControls(w);
  }
}

}  // namespace tf
