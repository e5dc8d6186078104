// The penalty decision window: the reveal of a penalty with the referee's announcement, the
// enforcement options of a foul on a punt or a good field goal, and the decision to accept or
// decline. Between two computer coaches it decides by itself.

#include <cstdlib>
#include <string>

#include "data/Setup.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Numbers.h"
#include "model/MediaPlayer.h"

namespace tf {
namespace {

// In a game on one machine neither internet flag is "Y", so the answer is always true. Over the
// internet it is true only on the machine whose side is the chooser.
bool DecisionIsHere(const World& w) {
  const int chooser = w.penalty.PenaltyChooserSide;
  if (w.net.InternetHosting == "Y" && chooser != w.net.InternetHostSide) return false;
  if (w.net.InternetClientConnected == "Y" && w.net.InternetClientSide != chooser) return false;
  return true;
}

bool NeitherSideHuman(const World& w) { return !IsHumanCoached(w, 1) && !IsHumanCoached(w, 2); }

// The reveal pauses for a person to read it.
bool Pauses(const World& w) {
  // Fouls before the snap and internet games run without pauses. Otherwise the setup must ask for
  // them, and a game between two computer coaches pauses only at "REGULAR" speed.
  const ShortCode& phase = w.penalty.PenaltyPhase;
  if (phase == "OFFPRE" || phase == "DEFPRE" || IsInternetGame(w)) return false;
  return w.program.BBsetup.PenaltyDisplayPause != 0 &&
         (IsHumanCoached(w, 1) || IsHumanCoached(w, 2) || CompVsCompSpeed(w) == "REGULAR");
}

bool IsOffsetting(const World& w) { return UCase(w.penalty.PenaltyName) == "OFFSETTING PENALTIES"; }

void SetEnforcementOptions(World& w) {
  PenaltyState& f = w.penalty;
  GameScreenState& s = w.screen;
  // Both fields are cleared before the early return, so a choice shown for an earlier penalty
  // cannot linger, also on the machine that does not decide.
  s.RefereeOptionFrameVisible = 0;
  s.RefereeAcceptOption = 0;
  if (!DecisionIsHere(w)) return;
  if (w.play.PlayCategory == 3 && f.PenaltyDeclineAdvised != "Y" && f.KickPenaltyOption > 0 &&
      f.PenaltyMustAccept != "Y") {
    s.RefereeOptionFrameVisible = 1;
    s.RefereeAcceptOption = 2;
  }
  if (w.play.PlayCategory == 4) {
    // Zero means there is no choice to make, and Accept leaves a zero alone. A 15-yard foul on a
    // good kick, with the league rule on, starts at option 2; a 10-yard foul stays at 0.
    f.FieldGoalPenaltyOption = 0;
    if (f.PenaltyYards == 15 && w.kick.FieldGoalResult == "G" && w.league.LeagueRules.FgFoulOption != 0) {
      s.RefereeOptionFrameVisible = 1;
      s.RefereeAcceptOption = 2;
      f.FieldGoalPenaltyOption = 2;
    }
  }
}

// One phrase of the referee: played on the referee's player and awaited until it has played.
void Phrase(World& w, const std::string& file, bool wait = true) {
  PlaySoundsFolderFile(w, SoundPlayer::Referee, w.program.BBsetup.RefereeAnnouncementsVolume, file);
  if (wait) WaitForMediaEnd(w, SoundPlayer::Referee);
}

// Each call draws anew from the game's one random source, so adding or dropping a phrase also
// changes the draws that follow it.
std::string Variant(World& w) { return TrimStr(Draw(w, 2)); }

struct Stem {
  const char* Name;
  const char* File;
  int Variants;  // 2: 1 or 2, 3: 1..3, 1: always 1, 0: no digit
};

// The match is exact and expects upper case, which NameWithoutTeam supplies. Several names may
// share one recording. The table is static, so the returned pointer stays valid; an unknown name
// gives null.
const Stem* FindStem(const std::string& name) {
  static const Stem kStems[] = {
      {"HOLDING", "Holding", 3}, {"FALSE START", "FalseStart", 2}, {"PASS INTERFERENCE", "PassInterference", 2},
      {"ILLEGAL BLOCK", "IllegalBlock", 2}, {"ILLEGAL MOTION", "IllegalMotion", 2},
      {"ILLEGAL CONTACT", "IllegalContact", 2}, {"ILLEGAL FORMATION", "IllegalFormation", 2},
      {"ILLEGAL SHIFT", "IllegalShift", 2}, {"12 MEN ON THE FIELD", "12Men", 2}, {"13 MEN ON THE FIELD", "13Men", 2},
      {"14 MEN ON THE FIELD", "14Men", 2}, {"TRIPPING", "Tripping", 2}, {"OFFSIDE", "Offsides", 2},
      {"OFFSIDES", "Offsides", 2}, {"ENCROACHMENT", "Encroachment", 2},
      {"NEUTRAL ZONE INFRACTION", "NeutralZoneInfraction", 2}, {"UNABATED TO THE QUARTERBACK", "UnabatedToQb", 2},
      {"INELIGIBLE MAN DOWNFIELD", "IneligibleDownfield", 2}, {"TWISTING THE FACEMASK", "TwistingFacemask", 2},
      {"GRASPING THE FACEMASK", "GraspingFacemask", 2}, {"GRABBING THE FACEMASK", "GrabbingFacemask", 2},
      {"DELAY OF GAME", "DelayOfGame", 2}, {"DELAY", "DelayOfGame", 2}, {"PASSER OVER THE LINE", "PasserOverLine", 2},
      {"PASSER OVER THE LINE OF SCRIMMAGE", "PasserOverLine", 2}, {"INTENTIONAL GROUNDING", "IntentionalGrounding", 2},
      {"UNSPORTSMANLIKE", "PersonalFoul", 2}, {"UNSPORTSMANLIKE CONDUCT", "PersonalFoul", 2},
      {"PERSONAL FOUL", "PersonalFoul", 2}, {"UNNECESSARY ROUGHNESS", "UnnecessaryRoughness", 2},
      {"HORSE COLLAR TACKLE", "HorseCollar", 1}, {"ILLEGAL CRACK BACK", "CrackBackBlock", 0},
      {"ILLEGAL CHOP BLOCK", "ChopBlock", 1}, {"ROUGHING THE PASSER", "RoughingPasser", 2},
      {"ROUGHING KICKER", "RoughingKicker", 2}, {"ROUGHING THE KICKER", "RoughingKicker", 2},
      {"RUNNING INTO KICKER", "RunningIntoKicker", 2}, {"RUNNING INTO THE KICKER", "RunningIntoKicker", 2},
      {"LATE HIT", "LateHit", 2}, {"PILING ON", "PilingOn", 2},
  };
  for (const Stem& stem : kStems) {
    if (name == stem.Name) return &stem;
  }
  return nullptr;
}

// The foul's name without its team suffix, or empty when it has none to cut.
std::string NameWithoutTeam(const World& w) {
  const PenaltyState& f = w.penalty;
  const std::string& text = f.PenaltyCallText;
  // Text that passes has at least 15 characters, and the longest cut is 15, so the length left
  // over cannot go below zero.
  if (text.size() <= 14) return {};
  const ShortCode& phase = f.PenaltyPhase;
  long cut = 0;
  if (phase == "OFF" || phase == "OFFPRE" || phase == "DEF" || phase == "DEFPRE") cut = 8;
  if (phase == "KICKOB") cut = 13;
  if (phase == "CLIP") cut = 15;
  // In the "KICK" phase the side held as offence is the receiving team, as in TeamPhrase, so the
  // length of the suffix depends on which side was penalized.
  if (phase == "KICK" && f.PenalizedSide == w.play.OffenseSide) cut = 15;
  if (phase == "KICK" && f.PenalizedSide == w.play.DefenseSide) cut = 13;
  if (cut == 0) return {};
  // For example, a text of 20 characters in phase "OFF" loses 8 and keeps its first 12.
  return UCase(Left(text, static_cast<long>(text.size()) - cut));
}

void NamePhrase(World& w) {
  if (IsOffsetting(w)) return;
  const Stem* stem = FindStem(NameWithoutTeam(w));
  // A foul without a recording is passed over silently, and the rest of the announcement goes on.
  if (stem == nullptr) return;
  std::string digit;
  // A name with three variants and a draw of 3 plays "FBRef-Holding3.mp3"; with 0 variants the
  // digit stays empty and the file name has none.
  if (stem->Variants == 3) digit = TrimStr(Draw(w, 3));
  if (stem->Variants == 2) digit = Variant(w);
  if (stem->Variants == 1) digit = "1";
  // Waited for in two steps: its start, then its end (the window shows the signal between).
  Phrase(w, std::string("FBRef-") + stem->File + digit + ".mp3", false);
  WaitForMediaStart(w, SoundPlayer::Referee);
  WaitForMediaEnd(w, SoundPlayer::Referee);
}

// Gives the file name without its variant digit and extension, which Announce adds. Phases not
// listed give an empty string, and then both the team phrase and the crowd's response are left
// out.
std::string TeamPhrase(const World& w) {
  const PenaltyState& f = w.penalty;
  const ShortCode& phase = f.PenaltyPhase;
  if (IsOffsetting(w)) return "FBRef-OffsettingPenalties";
  if (phase == "OFF" || phase == "OFFPRE") return "FBRef-Offense";
  if (phase == "DEF" || phase == "DEFPRE") return "FBRef-Defense";
  if (phase == "KICKOB") return "FBRef-KickingTeam";
  if (phase == "CLIP") return "FBRef-ReceivingTeam";
  if (phase == "KICK" && f.PenalizedSide == w.play.OffenseSide) return "FBRef-ReceivingTeam";
  if (phase == "KICK" && f.PenalizedSide == w.play.DefenseSide) return "FBRef-KickingTeam";
  return {};
}

void CrowdResponse(World& w) {
  const SetupRecord& setup = w.program.BBsetup;
  if (setup.CrowdReactionVolume == 0 || setup.GameActionSound != 1) return;
  const PenaltyState& f = w.penalty;
  w.services.Sound->Stop(SoundPlayer::Crowd);
  const long yards = std::abs(f.PenaltyYards);
  double level = yards < 10 ? 0.1 : 0.2;
  if (yards > 14) level += 0.1;
  // The threshold lies between 21 and 30, so shorter penalties never reach it and 30 yards always
  // does. A 15-yard foul with an automatic first down gives 0.2 + 0.1 + 0.1 = 0.4, which turns a
  // volume setting of 100 into 40.
  if (yards >= Draw(w, 10) + 20) level += 0.1;
  if (f.PenaltyAutoFirstDown == "Y") level += 0.1;
  if (level > 0.5) level = 0.5;
  w.services.Sound->SetVolume(SoundPlayer::Crowd, CInt(setup.CrowdReactionVolume * level));
  std::string file;
  // The crowd belongs to side 2, the home team: it groans when the visitors hold the choice and
  // cheers when its own side does. Str, unlike TrimStr, puts a blank before the digit, and the
  // file names rely on it.
  if (f.PenaltyChooserSide == 1) file = "Kvx Ohh" + Str(Draw(w, 2)) + ".mp3";
  if (f.PenaltyChooserSide == 2) file = "Kvx cheer" + Str(Draw(w, 5)) + ".mp3";
  if (!file.empty()) w.services.Sound->Play(SoundPlayer::Crowd, w.program.SoundsFolder + file);
}

void Announce(World& w) {
  const PenaltyState& f = w.penalty;
  NamePhrase(w);
  const std::string team = TeamPhrase(w);
  if (!team.empty()) {
    Phrase(w, team + Variant(w) + ".mp3");
    CrowdResponse(w);
  }
  if (w.play.PlayCategory <= 2 && f.PenalizedPlayer != 0 && !IsOffsetting(w)) {
    const int side = f.PenalizedSide;
    const int player = f.PenalizedPlayer;
    // Side and player are checked before they index the arrays; a value out of range becomes 0,
    // like a missing uniform number, and no number is spoken.
    const int number = side >= 1 && side <= 2 && player >= 1 && player <= kPlayersPerTeam
                           ? w.sides[side].Players[player].UniformNumber
                           : 0;
    if (number != 0) Phrase(w, TrimStr(number) + ".mp3");
  }
  const long yards = std::abs(f.PenaltyYards);
  // Only these three distances are announced; a penalty of 7 yards, say, is passed over.
  if (yards == 5 || yards == 10 || yards == 15) Phrase(w, "FBRef-" + TrimStr(yards) + "yards" + Variant(w) + ".mp3");
  if (f.PenaltyAutoFirstDown == "Y") Phrase(w, "FBRef-Automatic1stDown" + Variant(w) + ".mp3", false);
  if (f.PenaltyLossOfDown == "Y") Phrase(w, "FBRef-LossOfDown" + Variant(w) + ".mp3", false);
  const ShortCode& phase = f.PenaltyPhase;
  const int down = w.play.Down;
  // The range test on the down also protects the table index below, where third down reads entry
  // 2. The down is announced as repeated only when the yards fall short of the distance to go: 5
  // yards with 10 to go qualifies, 5 with 5 to go does not.
  if ((phase == "OFFPRE" || phase == "DEFPRE" || f.PenaltyCallText == "DELAY" || IsOffsetting(w)) && down >= 1 &&
      down <= 4 && f.PenaltyYards < w.play.YardsToGo) {
    static const char* const kRepeat[] = {"Repeat1stDown", "Repeat2ndDown", "Repeat3rdDown", "Repeat4thDown"};
    Phrase(w, std::string("FBRef-") + kRepeat[down - 1] + Variant(w) + ".mp3");
  }
  w.narration.SoundFileName.clear();
}

void CloseReferee(World& w, bool saveSetup) {
  if (saveSetup) SaveSetup(w);
  w.services.View->HideWindow(w, EngineWindow::Referee);
}

// The message is the decision letter followed by the field-goal option and then the kick option:
// an accepted punt penalty with option 2 goes out as "A02". The decision and both options must
// therefore be final before this call.
void SendDecision(World& w) {
  if (!IsInternetGame(w)) return;
  const PenaltyState& f = w.penalty;
  w.services.Peer->SendMessage(w, "PENALTY", f.PenaltyDecision + TrimStr(f.FieldGoalPenaltyOption) +
                                                 TrimStr(f.KickPenaltyOption));
}

}  // namespace

void PreparePenaltyReveal(World& w) {
  w.screen.PlayBoxOpen = 0;
  SetEnforcementOptions(w);
}

void RevealPenalty(World& w) {
  PreparePenaltyReveal(w);
  AnnouncePenalty(w);
}

// At volume 1 the opening pause is skipped; at volume 0 a second pause stands in for the missing
// announcement. With pauses on and no sound, a game between computer coaches waits 500 + 500 +
// 1500 milliseconds before it decides.
void AnnouncePenalty(World& w) {
  const bool pauses = Pauses(w);
  const SetupRecord& setup = w.program.BBsetup;
  if (pauses && setup.RefereeAnnouncementsVolume != 1) w.services.Pace->Pause(500);
  // Two internet sides that add up to 0 mean a game on one machine, where the league's sound rule
  // is not consulted.
  const bool soundsAllowed =
      w.net.InternetHostSide + w.net.InternetClientSide == 0 || w.league.LeagueRules.AllowSoundEffects != 0;
  if (setup.RefereeAnnouncementsVolume != 0 && setup.RefereeAnnouncements != 0 && soundsAllowed) Announce(w);
  if (pauses && setup.RefereeAnnouncementsVolume == 0) w.services.Pace->Pause(500);
  if (NeitherSideHuman(w)) {
    if (pauses) w.services.Pace->Pause(1500);
    RefereeAccept(w);
  }
}

void ShowRefereeWindow(World& w) {
  // Without a person the window is not opened: the reveal runs directly and ends in the decision,
  // which AnnouncePenalty makes through RefereeAccept.
  if (NeitherSideHuman(w)) {
    RevealPenalty(w);
    return;
  }
  // The window's activation makes the reveal.
  w.services.View->ShowWindow(w, EngineWindow::Referee);
}

bool RefereeDecisionIsHere(const World& w) { return DecisionIsHere(w); }

namespace {

void Accept(World& w) {
  PenaltyState& f = w.penalty;
  // Accepting means following the advice: when declining is advised, this path records "D".
  f.PenaltyDecision = f.PenaltyDeclineAdvised == "Y" ? "D" : "A";
  const int option = w.screen.RefereeAcceptOption == 2 ? 2 : 1;
  // Only an option that is already in play is overwritten; a zero stays zero, so the message and
  // the enforcement do not gain a choice that was never offered. Anything but 2 counts as option
  // 1.
  if (f.KickPenaltyOption != 0) f.KickPenaltyOption = option;
  if (f.FieldGoalPenaltyOption != 0) f.FieldGoalPenaltyOption = option;
  // Sent before the pause, so the opponent does not wait for this machine's delay.
  SendDecision(w);
  if (IsInternetGame(w) || (BothComputerCoached(w) && CompVsCompSpeed(w) == "REGULAR")) PauseWithHourglass(w, 1250);
  CloseReferee(w, !BothComputerCoached(w));
}

}  // namespace

// Does nothing on a machine whose side does not choose. The opponent's decision therefore comes in
// through RefereeDecidedByOpponent, which calls Accept without this test.
void RefereeAccept(World& w) {
  if (DecisionIsHere(w)) Accept(w);
}

void RefereeDecidedByOpponent(World& w, bool accept) {
  PenaltyState& f = w.penalty;
  // The option the opponent chose stands for this window's option buttons.
  const int option = w.play.PlayCategory == 3 ? f.KickPenaltyOption : w.play.PlayCategory == 4 ? f.FieldGoalPenaltyOption : 0;
  // Accept writes the options again from RefereeAcceptOption, so the opponent's choice must be
  // placed there first or it would be replaced by this window's own. A value of 0 carries no
  // choice and changes nothing.
  if (option == 1 || option == 2) w.screen.RefereeAcceptOption = option;
  if (accept) {
    Accept(w);
    return;
  }
  // A penalty that must be accepted is recorded as "A" even when the opponent declined.
  f.PenaltyDecision = f.PenaltyMustAccept == "Y" ? "A" : "D";
  SendDecision(w);
  CloseReferee(w, true);
}

void RefereeDecline(World& w) {
  PenaltyState& f = w.penalty;
  if (!DecisionIsHere(w)) return;
  // The question is asked only when enforcement options are on show and declining is not advised,
  // for then a real choice would be given up. Any answer but Yes leaves the window open with
  // nothing recorded.
  if (f.PenaltyDeclineAdvised != "Y" && w.screen.RefereeOptionFrameVisible == 1 &&
      w.services.Prompt->Ask("Decline This Penalty?", "Decline This Penalty?", MsgButtons::YesNo, MsgIcon::Critical) !=
          MsgYes) {
    return;
  }
  f.PenaltyDecision = f.PenaltyMustAccept == "Y" ? "A" : "D";
  SendDecision(w);
  if (BothComputerCoached(w) && CompVsCompSpeed(w) == "REGULAR") PauseWithHourglass(w, 1250);
  CloseReferee(w, true);
}

}  // namespace tf
