// The result captions of a pass play over the ball: " Sack - ", " Interception - " and
// " Complete - " with the player's last name, each once a play, in the colours of the side
// whose man made the play, held for the pause chosen in the preferences.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"
#include "model/EngineServices.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

// The pop-up kinds of the preferences' list: "Receiver" and "Defense".
constexpr int kReceiverPopUps = 2;
constexpr int kDefensePopUps = 3;
constexpr int kSpecialTeamsPopUps = 4;
// The caption box keeps this far inside the field's left and right edges.
constexpr long kEdgeMargin = 40;
constexpr int kPauseUnitMs = 500;

// The caption's label sizes itself to its text in a bold font two points above the boxes':
// about six tenths of the font's size a character (a point is 20 twips), and a line and a
// fifth high.
void SizeToText(PopUpBox& c, int boxPoints) {
  const double points = boxPoints + 2;
  c.Width = static_cast<long>(std::ceil(static_cast<double>(c.Text.size()) * points * 20 * 0.6));
  c.Height = static_cast<long>(std::ceil(points * 20 * 1.2));
}

// Above the ball, or below it where the box would leave the field at the top; inside the
// field's margins left and right. A result's box is centred on the ball; a kicker's stands on
// the ball's side away from the line (`kickerSide` 1 or 2, the side with the ball; 0 a result).
void PlaceOverBall(PopUpBox& c, const AnimationStep& now, long fieldWidth, long offenceBoxHeight, int kickerSide,
                   long ballWidth) {
  const double width = static_cast<double>(c.Width);
  const double height = static_cast<double>(c.Height);
  long left = std::lround(static_cast<double>(now.BallLeft) - width / 2);
  if (kickerSide == 1) left = now.BallLeft + ballWidth - c.Width;
  if (kickerSide == 2) left = now.BallLeft;
  long top = std::lround(static_cast<double>(now.BallTop) - 2.2 * height);
  if (offenceBoxHeight > top) top = std::lround(static_cast<double>(now.BallTop + now.BallHeight) + 1.2 * height);
  left = std::max(left, kEdgeMargin);
  if (left + c.Width > fieldWidth - kEdgeMargin) left = fieldWidth - c.Width - kEdgeMargin;
  c.Left = left;
  c.Top = top;
}

std::string CaptionName(const World& w, int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > kPlayersPerTeam) return {};
  return Trim(w.sides[side].PlayerLastName[player]);
}

void ShowResultCaption(World& w, const FieldScene& start, AnimationStep& now, bool& shown, const std::string& text, bool defenceColours,
             int pauseMs, int kickerSide = 0, long ballWidth = 0) {
  if (shown) return;
  shown = true;
  const SceneItem* source = start.Find(defenceColours ? "dlab" : "olab", 1);
  const SceneItem* offenceBox = start.Find("olab", 1);
  PopUpBox& c = now.Caption;
  c.Text = text;
  // The player boxes of this field are bordered in black; the caption's border is theirs.
  c.Back = source != nullptr ? source->Back : kWhite;
  c.Fore = source != nullptr ? source->Fore : kBlack;
  c.Border = kBlack;
  SizeToText(c, offenceBox != nullptr ? offenceBox->FontPoints : 8);
  PlaceOverBall(c, now, start.Width, offenceBox != nullptr ? offenceBox->Height : 0, kickerSide, ballWidth);
  c.Shown = true;
  AnimationState& st = AnimationOf(w);
  if (st.Canvas != nullptr) st.Canvas->PaintStep(now);
  w.services.Pace->Pause(pauseMs);
  w.services.Pace->Pump();
  c.Shown = false;
  if (st.Canvas != nullptr) st.Canvas->PaintStep(now);
}

bool PopUpChosen(const World& w, int kind) { return w.program.BBsetup.PopUpResults[kind] != 0; }

int ChosenPauseMs(const World& w) { return w.program.BBsetup.PopUpResultsPause.Get() * kPauseUnitMs; }

}  // namespace

void ShowSackCaption(World& w, const FieldScene& start, AnimationStep& now) {
  if (!PopUpChosen(w, kDefensePopUps)) return;
  const PlayState& p = w.play;
  ShowResultCaption(w, start, now, AnimationOf(w).SackCaptionShown, " Sack - " + CaptionName(w, p.DefenseSide, p.Sacker) + " ", true,
          ChosenPauseMs(w));
}

void ShowInterceptionCaption(World& w, const FieldScene& start, AnimationStep& now) {
  if (!PopUpChosen(w, kDefensePopUps)) return;
  const PlayState& p = w.play;
  ShowResultCaption(w, start, now, AnimationOf(w).InterceptionCaptionShown,
          " Interception - " + CaptionName(w, p.DefenseSide, p.CoveringDefender) + " ", true, ChosenPauseMs(w));
}

void ShowCompletionCaption(World& w, const FieldScene& start, AnimationStep& now) {
  if (!PopUpChosen(w, kReceiverPopUps)) return;
  const PlayState& p = w.play;
  // While the narrator comments on the video the completion only flashes.
  const int pause = w.program.BBsetup.CommentsDuringVideo.Get() == 1 ? 0 : ChosenPauseMs(w);
  ShowResultCaption(w, start, now, AnimationOf(w).CompletionCaptionShown, " Complete - " + CaptionName(w, p.OffenseSide, p.BallCarrier) + " ",
          false, pause);
}

void ShowKickerCaption(World& w, const FieldScene& start, AnimationStep& now, long ballWidth) {
  const PlayState& p = w.play;
  const bool punt = p.PlayCategory == 3;
  if ((!punt && p.PlayCategory != 4) || !PopUpChosen(w, kSpecialTeamsPopUps)) return;
  const int side = p.OffenseSide;
  if (side < 1 || side > 2) return;
  const Side& kicking = w.sides[side];
  std::string name;
  if (punt && p.OffensivePlayCall == "PUNTQUICK") {
    const int formation = std::clamp(p.OffensiveFormation, 1, 13);
    const int passer = kicking.OffenseLineups[formation][6];
    if (passer >= 1 && passer <= kPlayersPerTeam) name = Trim(kicking.Players[passer].FullName.Get());
  } else {
    name = CaptionName(w, side, punt ? kicking.Punter : kicking.FieldGoalKicker);
  }
  bool once = false;  // the snap shows it once a play by itself
  ShowResultCaption(w, start, now, once, " " + name + " ", false, ChosenPauseMs(w), side, ballWidth);
}

}  // namespace tf
