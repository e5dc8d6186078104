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
// field's margins left and right.
void PlaceOverBall(PopUpBox& c, const AnimationStep& now, long fieldWidth, long offenceBoxHeight) {
  const double width = static_cast<double>(c.Width);
  const double height = static_cast<double>(c.Height);
  long left = std::lround(static_cast<double>(now.BallLeft) - width / 2);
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
             int pauseMs) {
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
  PlaceOverBall(c, now, start.Width, offenceBox != nullptr ? offenceBox->Height : 0);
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

}  // namespace tf
