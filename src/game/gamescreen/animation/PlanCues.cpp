// The commentary of the play animation: pop-ups, the narrator's lines and remarks, and the
// sounds of contact, of the crowd and of the referee's whistle.
//
// A sound's code is set whenever its moment comes; the request goes out only while the
// preferences let that kind of sound play (a volume of 0 or the action sounds off skip it), so
// the draws are the same whatever the sound settings. The home team is side 2: the crowd cheers
// what favours it and groans at what hurts it.

#include "game/gamescreen/animation/PlanCues.h"

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

constexpr WinColor kPopUpRed = 255;

enum PopUpChoice { kBallcarrier = 0, kPasser = 1, kReceiver = 2, kDefence = 3, kSpecialTeams = 4 };

bool CueChosen(const World& w, PopUpChoice c) { return w.program.BBsetup.PopUpResults[c] != 0; }

bool CueInternet(const World& w) { return w.net.InternetHostSide + w.net.InternetClientSide >= 1; }

// Speech is allowed unless an internet game's rules keep the narrator quiet.
bool CueSpeechAllowed(const World& w) { return !CueInternet(w) || w.league.LeagueRules.AllowNarratorFullPbp.Get() != 0; }

bool CueVideoNarrator(const World& w) {
  const SetupRecord& s = w.program.BBsetup;
  return s.NarratorFullPbp.Get() != 0 || s.CommentsDuringVideo.Get() == 1;
}

bool CueCommentsOn(const World& w) { return w.program.BBsetup.CommentsDuringVideo.Get() == 1; }

// The pause after a pop-up: the chosen half seconds; a shortened one vanishes while the
// narrator comments during the video.
int CuePopUpPause(const World& w, bool shortened) {
  if (shortened && CueCommentsOn(w)) return 0;
  return 500 * w.program.BBsetup.PopUpResultsPause.Get();
}

void CuePause(World& w, int ms) {
  w.services.Pace->Pause(ms);
  w.services.Pace->Pump();
}

// Sets the sound's code and level and requests it where the preferences let it play.
void CueSound(World& w, int code, double level) {
  NarrationState& n = w.narration;
  const SetupRecord& s = w.program.BBsetup;
  n.SoundCode = code;
  n.SoundLevel = level;
  if (s.GameActionSound.Get() != 1) return;
  const bool contact = code >= 1 && code <= 3;
  const bool whistle = code == 8;
  const int volume = contact ? s.GameActionVolume.Get() : whistle ? s.RefereeWhistleVolume.Get() : s.CrowdReactionVolume.Get();
  if (volume == 0) return;
  PlaySoundEffect(w);
}

void CueSay(World& w, std::string text, int flags) {
  w.narration.SpeechFlags = flags;
  SpeakText(w, text);
}

std::string CueLastName(const World& w, int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > kPlayersPerTeam) return {};
  return w.sides[side].PlayerLastName[player];
}

// Speaks the narration's lines up to the kick that are not yet spoken.
void CueSpeakKickLines(World& w, bool provisos) {
  NarrationState& n = w.narration;
  CueState& c = AnimationOf(w).Cues;
  if (provisos && (n.KickLineIndex <= 0 || w.game.SkipGameDisplay == "Y")) return;
  const int last = provisos ? std::min(n.KickLineIndex, kNarrationLines) : 1;
  for (int k = 1; k <= last; ++k) {
    if (n.SpokenLineFlags[k] != 0) continue;
    const std::string line = Trim(n.PlayTextLines[k]);
    if (provisos && line == "..") continue;
    CueSay(w, n.PlayTextLines[k], 2);
    ++c.SpokenLineCount;
    n.SpokenLineFlags[k] = 1;
  }
}

// Places and shows a pop-up, then pauses.
enum class PopUpPlace { BesideBall, CentredOnBall, Kept };

void CueShowPopUp(World& w, CueView& v, const std::string& caption, WinColor back, WinColor fore, PopUpPlace place, int pauseMs) {
  PopUpBox& box = v.Now.PopUp;
  box.Text = caption;
  box.Back = back;
  box.Fore = fore;
  SizePopUp(box, v.BoxFontPoints);
  if (place != PopUpPlace::Kept) {
    double left = place == PopUpPlace::CentredOnBall ? v.Now.BallLeft - box.Width / 2.0
                  : w.play.OffenseSide == 1 ? v.Now.BallLeft + v.BallWidth - static_cast<double>(box.Width)
                                            : static_cast<double>(v.Now.BallLeft);
    double top = v.Now.BallTop - 2.2 * static_cast<double>(box.Height);
    if (top < v.OBoxH) top = v.Now.BallTop + v.Now.BallHeight + 1.2 * static_cast<double>(box.Height);
    left = std::min(std::max(left, 40.0), v.FieldWidth - static_cast<double>(box.Width) - 40);
    box.Left = std::lround(left);
    box.Top = std::lround(top);
  }
  box.Shown = true;
  AnimationState& st = AnimationOf(w);
  st.Cues.PopUpStep = true;
  if (st.Canvas != nullptr) st.Canvas->PaintStep(v.Now);
  CuePause(w, pauseMs);
}

void CueShowSidePopUp(World& w, CueView& v, const std::string& caption, bool defence, PopUpPlace place, int pauseMs) {
  v.Now.PopUp.ColoursOf = defence ? 2 : 1;
  CueShowPopUp(w, v, caption, defence ? v.DefenceBack : v.OffenceBack, defence ? v.DefenceFore : v.OffenceFore, place, pauseMs);
}

int CueHolder(World& w, int f) {
  const AnimationPlan& a = AnimationOf(w).Plan;
  return f >= 0 && f <= kPathFrames ? a.BallHolderByFrame[f] : 0;
}

bool CueFlight(World& w, int f) {
  const AnimationPlan& a = AnimationOf(w).Plan;
  return f >= 0 && f <= kPathFrames && a.BallFlightFrame[f] == 1;
}

}  // namespace

void SizePopUp(PopUpBox& box, int boxFontPoints) {
  // A bold face two points above the boxes': a character about three fifths of the point size
  // wide, the line half as high again as the size (20 twips a point).
  const int points = boxFontPoints + 2;
  box.Width = std::lround(static_cast<double>(box.Text.size()) * points * 12 + 60);
  box.Height = std::lround(points * 30.0);
}

void CuesBegin(World& w) {
  NarrationState& n = w.narration;
  AnimationOf(w).Cues = CueState{};
  n.PassResultSpoken = 0;
  n.RunCallSpoken = 0;
  n.VideoLineSpoken = 0;
  n.SpokenLineFlags = {};
}

void CueKickNarration(World& w) {
  if (!CueVideoNarrator(w) || !CueSpeechAllowed(w)) return;
  const int cat = w.play.PlayCategory;
  if (cat == 3 || cat == 4 || cat == 5) CueSpeakKickLines(w, true);
  else if (cat == 6) CueSpeakKickLines(w, false);
}

void CuePreKickNarration(World& w) {
  const SetupRecord& s = w.program.BBsetup;
  if (CueSpeechAllowed(w) && (s.NarratorFullPbp.Get() != 0 || s.PreSnapComments.Get() != 0)) CueSpeakKickLines(w, true);
}

void CueCallLines(World& w) {
  const PlayState& p = w.play;
  const bool scramble = p.OffensivePlayCall == "SCRAMBLE";
  if (p.PlayCategory == 1 && w.narration.RunSpeechLine <= 2 && !scramble) SpeakRunCall(w);
  else if (p.PlayCategory == 2 || (p.PlayCategory == 1 && scramble)) SpeakVideoLine(w);
}

void CueFrameStart(World& w, int f) {
  const PlayState& p = w.play;
  const AnimationPlan& a = AnimationOf(w).Plan;
  NarrationState& n = w.narration;
  const bool run = p.PlayCategory == 1;
  if (run && f == a.HandoffFrame) SpeakRunCall(w);
  n.SoundCode = 0;
  // The ball changes sides: the visitors' turnover cheers, the home side's groans.
  if ((a.InterceptionFrame > 0 && f == a.InterceptionFrame) || (a.FumbleFrame > 0 && f == a.FumbleFrame)) {
    if (p.OffenseSide == 1) CueSound(w, p.PassResultCode == "I" && p.FumbleFlag == "N" ? 61 : 60, 1);
    else CueSound(w, 70, 0.3 + Uni(w) * 0.2);
  }
  for (int j = 1; j <= 3; ++j) {
    if (a.CrowdCheerFrames[j] != f) continue;
    const bool loud = j >= Rnd(w, 2) + 1;
    CueSound(w, loud ? 61 : 60, 0.3 * j);
  }
  // Contact at the line, and on runs now and then a little later.
  const auto contact = [&w] {
    long code = Rnd(w, 2) + 1;
    if (Rnd(w, 5) == 1) code = 1;
    CueSound(w, static_cast<int>(code), 0.3);
  };
  if (n.SoundCode == 0 && f == 3) contact();
  if (n.SoundCode == 0 && run && f >= 4 && f <= 6) {
    const long soon = Rnd(w, 3);
    const long often = Rnd(w, 3);
    if (f < soon + 5 && often < 3) contact();
  }
  if (f == a.AnimationFrameCount && p.TouchdownFlag != "Y" && p.FumbleFlag == "N") CueSound(w, 1, 0.3);
  if (CueVideoNarrator(w) && p.PlayCategory == 2 && CueFlight(w, f)) SpeakPassThrow(w);
}

void CueStepBefore(World& w, CueView& v, int f, int s) {
  const PlayState& p = w.play;
  const AnimationPlan& a = AnimationOf(w).Plan;
  const double closing = v.FrameSubSteps;
  // The blocked punt, in its flight's next-to-last step.
  if (p.PlayCategory == 3 && f == 3 && w.kick.KickResult == "BK" && s == closing - 1) {
    v.Now.PopUp.ColoursOf = 0;
    if (CueChosen(w, kSpecialTeams)) CueShowPopUp(w, v, "  BLOCKED!  ", kPopUpRed, kWhite, PopUpPlace::Kept, CuePopUpPause(w, true));
    if (CueCommentsOn(w)) CueSay(w, "blocked!", 1);
  }
  // The ball carrier's name as the ball changes hands on a run.
  if (p.PlayCategory == 1 && !p.OffensivePlayCall.Text().ends_with("PITCH") && s == 1 && f >= 2 &&
      (CueHolder(w, f) != CueHolder(w, f - 1) || (f == 3 && CueHolder(w, 3) == 6)) && CueChosen(w, kBallcarrier))
    CueShowSidePopUp(w, v, " " + CueLastName(w, p.OffenseSide, p.BallCarrier) + " ", false, PopUpPlace::BesideBall, CuePopUpPause(w, false));
  // The fumble, in its frame's closing step.
  if (p.FumbleFlag != "N" && a.FumbleFrame > 0 && f == a.FumbleFrame && s == closing) {
    const bool blockedKick = p.PlayCategory == 4 && w.kick.FieldGoalResult == "BK";
    const std::string caption = blockedKick ? " BLOCKED!" : " FUMBLE! ";
    if (CueChosen(w, kDefence)) {
      PopUpBox& box = v.Now.PopUp;
      box.Text = caption;
      box.Back = v.OffenceBack;
      box.Fore = v.OffenceFore;
      box.ColoursOf = 1;
      if (p.PlayCategory >= 3 || p.PassResultCode == "I" || blockedKick) box.Back = kPopUpRed, box.Fore = kWhite, box.ColoursOf = 0;
      SizePopUp(box, v.BoxFontPoints);
      const int c = std::clamp(a.BallCarrierSlot, 1, 11);
      const AnimatedBox& carrier = v.Now.Offense[c];
      box.Left = std::lround(carrier.Left - v.OBoxW / 2 - box.Width / 2.0);
      box.Top = std::lround(carrier.Top - 2.2 * static_cast<double>(box.Height));
      box.Shown = true;
      AnimationState& st = AnimationOf(w);
      st.Cues.PopUpStep = true;
      if (st.Canvas != nullptr) st.Canvas->PaintStep(v.Now);
    }
    if (CueVideoNarrator(w) && CueSpeechAllowed(w)) {
      CueSay(w, caption, 1);
      CuePause(w, CuePopUpPause(w, false));
      v.Now.PopUp.Shown = false;
    }
  }
}

void CueStepAfter(World& w, CueView& v, int f, int s) {
  const PlayState& p = w.play;
  const double closing = v.FrameSubSteps;
  const bool lateStep = s >= closing - 1;
  if (CueFlight(w, f) && p.PlayCategory == 2 && lateStep) {
    const double air = p.PassAirYardsExact;
    const ShortCode& result = p.PassResultCode;
    if (result == "C" && p.OffenseSide == 2) {
      const bool loud = air > static_cast<double>(Rnd(w, 10) + 25);
      double level = air > p.YardsToGo ? 0.5 : 0.2;
      if (air > static_cast<double>(Rnd(w, 10) + 10)) level += 0.2;
      if (air > static_cast<double>(Rnd(w, 10) + 20)) level += 0.2;
      if (air > static_cast<double>(Rnd(w, 10) + 30)) level = 1;
      CueSound(w, loud ? 61 : 60, std::min(level, 1.0));
    } else if (result == "I" && p.DefenseSide == 2) {
      CueSound(w, 61, 1);
    } else if (result == "X" && p.OffenseSide == 2) {
      double level = air > p.YardsToGo ? 0.3 : 0.2;
      if (air > static_cast<double>(Rnd(w, 10) + 10)) level += 0.1;
      if (air > static_cast<double>(Rnd(w, 10) + 20)) level += 0.1;
      CueSound(w, 70, std::min(level, 1.0));
    }
  }
  // The pitch's runner, and a pass broken up.
  if (CueFlight(w, f) && p.PlayCategory == 1 && p.OffensivePlayCall.Text().ends_with("PITCH") && lateStep && CueChosen(w, kBallcarrier))
    CueShowSidePopUp(w, v, " " + CueLastName(w, p.OffenseSide, p.BallCarrier) + " ", false, PopUpPlace::BesideBall, CuePopUpPause(w, true));
  if (CueFlight(w, f) && p.PlayCategory == 2 && s == closing && p.TightCoverage == 1 && p.PassResultCode != "I" &&
      p.PassResultCode != "C" && CueChosen(w, kDefence))
    CueShowSidePopUp(w, v, " Deflected - " + CueLastName(w, p.DefenseSide, p.PassDefender) + " ", true, PopUpPlace::CentredOnBall, CuePopUpPause(w, true));
  if (p.PlayCategory == 2 && CueCommentsOn(w)) {
    const bool flight = CueFlight(w, f);
    if (p.PassResultCode == "I" && s == closing && (flight || CueFlight(w, f - 1))) SpeakPassResult(w);
    if (p.PassResultCode == "C" && flight && lateStep) SpeakPassResult(w);
  }
  if (p.PlayCategory == 2 && p.PassResultCode == "X" && CueFlight(w, f) && lateStep) {
    CuePause(w, 250);
    if (CueCommentsOn(w)) SpeakPassResult(w);
  }
  // The kick is fielded.
  if (s == 1 && CueFlight(w, f - 1)) {
    if (p.PlayCategory == 3) SpeakPuntReturn(w);
    if (p.PlayCategory == 5) SpeakKickoffReturn(w);
  }
}

void CueFrameEnd(World& w, CueView& v, int f) {
  (void)v;
  const PlayState& p = w.play;
  const AnimationPlan& a = AnimationOf(w).Plan;
  if (w.program.BBsetup.NarratorFullPbp.Get() != 0 && f > a.HandoffFrame) SpeakRunningRoom(w, CueFlight(w, f - 1));
  if (p.PlayCategory == 2 && p.PassResultCode == "K" && f == a.AnimationFrameCount && CueCommentsOn(w)) SpeakPassResult(w);
}

void CueEndOfPlay(World& w, CueView& v) {
  const PlayState& p = w.play;
  NarrationState& n = w.narration;
  CueState& c = AnimationOf(w).Cues;
  const bool scrimmage = p.PlayCategory == 1 || p.PlayCategory == 2;
  if (scrimmage && p.TouchdownFlag != "Y" && p.FumbleFlag == "N" && p.PassResultCode != "K" && p.Tackler != 0) {
    const std::string name = CueLastName(w, p.DefenseSide, p.Tackler);
    if (CueChosen(w, kDefence)) CueShowSidePopUp(w, v, " Tackle - " + name + " ", true, PopUpPlace::CentredOnBall, CuePopUpPause(w, true));
    if (CueCommentsOn(w)) {
      std::string text = Trim(n.SpeechParts[1]);
      if (text.size() <= 3) text = "tackled by " + name;
      CueSay(w, text, 2);
    }
    v.Now.PopUp.Shown = false;
  }
  // The narrator catches up with the lines after the snap.
  const SetupRecord& s = w.program.BBsetup;
  if (s.NarratorFullPbp.Get() != 0 && s.PostPlayComments.Get() != 0 && w.game.SkipGameDisplay != "Y" && n.PbpLineCount > 2 &&
      n.PbpLineCount > c.SpokenLineCount && CueSpeechAllowed(w)) {
    const bool lastIsSnap = n.PbpLineCount == n.SnapLineIndex && p.PassResultCode == "X";
    if (!lastIsSnap && n.SnapLineIndex != 0) {
      for (int k = std::max(n.SnapLineIndex, 1); k <= std::min(n.PbpLineCount, kNarrationLines); ++k) {
        if (n.SpokenLineFlags[k] != 0) continue;
        CueSay(w, n.PlayTextLines[k], 2);
        n.SpokenLineFlags[k] = 1;
        ++c.SpokenLineCount;
      }
    }
  }
}

void CueClosingSound(World& w) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const int cat = p.PlayCategory;
  bool big = false;
  if (cat == 1 || cat == 2) {
    const bool lost = p.FumbleFlag == "D";
    const bool picked = p.PassResultCode == "I";
    if (p.OffenseSide == 2) {
      const long far = Rnd(w, 20);
      big = !lost && !picked && (p.TouchdownFlag == "Y" || p.YardsGained > far + 20);
    }
    else if (p.DefenseSide == 2)
      big = picked || lost || p.PassResultCode == "K" || p.YardsGained < -3;
  } else if (cat == 3) {
    big = p.DefenseSide == 2 && (k.KickResult == "BK" || k.KickReturnYards > 30 || (p.TouchdownFlag == "Y" && p.FumbleFlag != "O"));
  } else if (cat == 4) {
    big = p.OffenseSide == 2 && k.FieldGoalResult == "G";
  }
  // A big home play: the crowd roars instead of the whistle.
  if (big) CueSound(w, 61, 1);
  else CueSound(w, 8, 0.3 + Uni(w) * 0.3);
}

}  // namespace tf
