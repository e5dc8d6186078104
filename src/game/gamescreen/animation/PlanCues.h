#pragma once
// The commentary of the play animation: the name pop-ups over the ball, the narrator's lines
// and remarks, the contact and crowd sounds and the referee's whistle, each at the moment the
// driver names. Sounds and speech are requests to the narration's services; a pop-up is part
// of the drawing step it shows in. Every draw is made whether or not a window paints.

#include <string>

#include "game/gamescreen/window/FieldScene.h"

namespace tf {

struct World;
struct AnimationStep;

// The box over the ball (Olab 0): a player's name or the play's result as a pop-up, or a pass's
// result caption. Its text, place and colours, with the border shape's colour; a pop-up may
// instead take the colours its side's box 1 shows on the field.
struct PopUpBox {
  bool Shown = false;
  std::string Text;
  long Left = 0;
  long Top = 0;
  long Width = 0;
  long Height = 0;
  WinColor Back = kWhite;
  WinColor Fore = kBlack;
  WinColor Border = kBlack;
  int ColoursOf = 0;  // 1 the offence's box 1, 2 the defence's box 1, as the field shows them; 0 Back and Fore
};

// What the cues see of the drawing: the step on the field, the field's and boxes' sizes, the
// sides' box colours, and the frame's drawing steps.
struct CueView {
  AnimationStep& Now;
  double FieldWidth = 0;
  double FieldHeight = 0;
  double OBoxW = 0, OBoxH = 0, DBoxW = 0, DBoxH = 0;
  double BallWidth = 0;
  int BoxFontPoints = 8;
  WinColor OffenceBack = kWhite, OffenceFore = kBlack, DefenceBack = kWhite, DefenceFore = kBlack;
  double FrameSubSteps = 0;
};

// The guards and counters of one animation, cleared at its start.
struct CueState {
  int SpokenLineCount = 0;
  bool PopUpStep = false;   // a pop-up stands in the current drawing step
};

// The pop-up's size for its caption: bold, two points above the boxes' font.
void SizePopUp(PopUpBox& box, int boxFontPoints);

// The moments of the play (the driver calls them in this order).
void CuesBegin(World& w);                        // the guards of a new animation
void CueKickNarration(World& w);                 // before the field is prepared
void CuePreKickNarration(World& w);              // before the snap
void CueCallLines(World& w);                     // after the snap
void CueFrameStart(World& w, int f);             // before a frame's flight is set up
void CueStepBefore(World& w, CueView& v, int f, int s);  // the boxes moved, before the pause
void CueStepAfter(World& w, CueView& v, int f, int s);   // after the pause and the ball's flight
void CueFrameEnd(World& w, CueView& v, int f);
void CueEndOfPlay(World& w, CueView& v);         // after the frames, before the lines
void CueClosingSound(World& w);                  // after the closing moves

}  // namespace tf
