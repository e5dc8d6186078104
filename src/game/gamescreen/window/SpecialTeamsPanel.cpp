// The special-teams panel of the game window: its caption, its seven buttons and the lines at
// their right (the receiving side's kick returners at a kickoff), the punt return's timeout,
// and what a click on one of its buttons does before the choice is handed on.

#include <algorithm>
#include <string>

#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

// The caption over the buttons, the buttons in a column below it, the four lines at their
// right, each 20 twips below the one before.
void GameForm::LayoutSpecialTeamsPanel() {
  const double H = FormHeightFactor;
  const double W = FormWidthFactor;
  Control& caption = SpecialTeamPlayCallLabel;
  caption.Left = 91 * W;
  caption.Top = 97 * H;
  caption.Width = 3077 * W;
  caption.Height = 310 * H;
  caption.FontSize = 10 * H;
  for (int i = 1; i <= 7; ++i) {
    Control& b = SpecialCommand[i];
    b.Width = 3077 * W;
    b.Height = 506 * H;
    b.FontSize = 11 * H;
    b.Left = caption.Left;
    b.Top = caption.Top + 1.5 * caption.Height + (i - 1) * 1.1 * b.Height;
  }
  for (int i = 0; i <= 3; ++i) {
    Control& l = SpecialTeamsLabel[i];
    l.Width = 4037 * W;
    l.Height = 310 * H;
    l.FontSize = 9 * H;
    l.Left = 3931 * W;
    l.Top = i == 0 ? 489 * H : SpecialTeamsLabel[i - 1].Bottom() + 20;
  }
  // The timeout stands at the lines' left, level with the fourth button.
  SpecialCommand[7].Left = SpecialTeamsLabel[0].Left;
  SpecialCommand[7].Top = SpecialCommand[4].Top;
}

namespace {

// A kick returner's line: where he stands, his surname, his real season's average and longest
// return, or his touchdowns.
std::string ReturnManLine(const World& w, int side, int rank) {
  const Side& team = w.sides[side];
  const int man = team.KickReturners[rank];
  if (man < 1 || man > kSideSlots) return rank == 1 ? "  Deep - " : " Short - ";
  const StatLine& real = team.StatLines[1][man];
  const int returns = real.KickReturns.Get();
  const double average = returns == 0 ? 0.0 : static_cast<double>(real.KickReturnYardage.Get()) / returns;
  std::string line = rank == 1 ? "  Deep - " : " Short - ";
  line += LeftAlign(team.PlayerLastName[man], 12) + " " + RightAlign(Format(average, "#0.0"), 5);
  if (real.KickReturnTouchdowns.Get() == 0) {
    line += "  Lg" + Str(static_cast<long>(real.KickReturnLong.Get()));
  } else {
    line += "   " + std::to_string(static_cast<int>(real.KickReturnTouchdowns.Get())) + " Td";
  }
  return line;
}

}  // namespace

// The lines at the buttons' right: hidden, then, at a kickoff, the receiving side's return team
// in its colours; the punt return's timeout while the defence may take one.
void GameForm::ShowSpecialTeamsLines(const LongCode& s) {
  for (int i = 0; i <= 3; ++i) {
    SpecialTeamsLabel[i].Visible = false;
    SpecialTeamsLabel[i].Left = SpecialCommand[1].Right() + 200;
  }
  const PlayState& p = w_.play;
  if (s == "PUNTRETURN") {
    Control& timeout = SpecialCommand[7];
    timeout.Caption = "Timeout";
    timeout.Left = SpecialTeamsLabel[0].Left;
    timeout.Top = SpecialCommand[1].Top;
    const int defence = std::clamp(p.DefenseSide, 1, 2);
    timeout.Visible = w_.game.TimeoutsLeft[defence] > 0 && w_.game.ClockStopped != "Y" && p.SafetyFlag != "Y";
  }
  if (s != "KICKOFF" && s != "KICKRETURN" && s != "KICKRETURN-2") return;
  SpecialCommand[7].Visible = false;
  const int side = std::clamp(p.OffenseSide, 1, 2);
  const TeamMiscRecord& misc = w_.league.TeamMisc[std::clamp(w_.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  SpecialTeamsLabel[0].Caption = "  " + SideCity(side) + " Return Team";
  for (int rank = 1; rank <= 3; ++rank) SpecialTeamsLabel[rank].Caption = ReturnManLine(w_, side, rank);
  for (int i = 0; i <= 3; ++i) {
    SpecialTeamsLabel[i].ForeColor = misc.HomeForeColor.Get();
    SpecialTeamsLabel[i].BackColor = misc.HomeBackColor.Get();
    SpecialTeamsLabel[i].Visible = true;
  }
}

}  // namespace tf
