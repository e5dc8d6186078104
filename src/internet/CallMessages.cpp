/*
 * Converts play calls between the client's World and framed byte records in which each field has a
 * fixed offset. The Build functions read the World without changing it, fill a RecordWriter and
 * frame its bytes under the call's kind. The Decode functions see only the message: they read it
 * through a RecordReader that is given the allowed range or letters for most fields, and return a
 * plain struct. The offsets are written as numbers on both sides, so a layout change has to be
 * made in the builder and in its decoder.
 */
#include "internet/CallMessages.h"

#include <algorithm>

#include "internet/MessageKinds.h"

namespace tf::net {

namespace {

// The defence layout has 100 places for each per-player list, for example bytes 80 to 179 and 437
// to 536. A larger roster would run into the fields that follow or past the end of the record.
constexpr int kPlayers = kPlayersPerTeam;

// An empty string travels as a blank, since a byte must hold something. The cast to unsigned char
// keeps characters above 127 from turning negative.
int Flag(std::string_view s) { return s.empty() ? ' ' : static_cast<unsigned char>(s[0]); }
int Flag(const ShortCode& s) { return Flag(s.Text()); }
// The reverse of Flag for a decoded letter: a blank becomes an empty string again, while 'Y'
// becomes "Y".
std::string Letter(char c) { return c == ' ' ? std::string() : std::string(1, c); }

// The team whose game plan a call carries: the side's own team, when it is one.
GamePlanRecord* PlanOf(World& w, int side) {
  // The side is checked before it is used as an index, and the team after it, so callers may pass
  // a side that is not set and need only test for null.
  if (side < 1 || side > 2) return nullptr;
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return nullptr;
  return &w.league.GamePlans[team];
}
// The cast lets both overloads share one set of checks; the result is const again, so the plan
// cannot be changed through it.
const GamePlanRecord* PlanOf(const World& w, int side) { return PlanOf(const_cast<World&>(w), side); }

}  // namespace

// The comparison is exact and case-sensitive. DecodeSpecialTeamsCall accepts no other kinds, so a
// new special-teams situation has to be added here before the host will take it.
bool IsSpecialTeamsKind(std::string_view kind) {
  for (std::string_view k : {"KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2",
                             "FIELDGOAL", "FIELDGOALRETURN", "EXTRAPOINT"}) {
    if (k == kind) return true;
  }
  return false;
}

// ---- OFFENSE ------------------------------------------------------------------------------

std::string BuildOffenseCall(const World& w) {
  const PlayState& p = w.play;
  const std::string kind = w.kick.TryForTwo == "TRYTWO" ? "EXTRAPOINTOFFENSE" : "OFFENSE";
  // Offsets run from 0 to 128; the last field written, at 128, sets the length.
  RecordWriter r(129);
  r.Text(0, 20, kind);
  // The number takes bytes 20 and 21, which is why the play call starts at 22.
  r.Int16(20, w.game.SpecialTeamsChoice);
  r.Text(22, 15, p.OffensivePlayCall.Text());
  r.Byte(37, p.PlayCategory);
  r.Text(38, 10, p.PassRoute.Text());
  // The yes/no and left/right settings go as letters through Flag, the others as plain numbers.
  // The pass note at 61 is never sent blank: anything but "Y" goes out as 'N'.
  r.Bytes({{48, p.BallCarrier}, {49, p.QuarterbackIndex}, {50, p.OffensiveFormation}, {51, Flag(p.PlayDirection)},
           {52, Flag(p.MotionOn)}, {53, Flag(p.PlayActionFlag)}, {54, Flag(p.ShotgunFlag)}, {55, p.PistolFlag},
           {56, Flag(p.QbRollout)}, {57, Flag(p.RunCounterFlag)}, {58, Flag(p.StrongSide)},
           {59, Flag(p.HeadOutOfBounds)}, {60, p.StayIn}, {61, p.NdPassOption == "Y" ? 'Y' : 'N'},
           {62, p.HardCount}});
  r.Text(63, 4, "");
  r.Text(67, 7, w.game.GameSituation == "EXTRAPOINTOFFENSE" ? "TRYTWO" : "");
  r.Text(74, 2, "");
  r.Byte(76, Flag(p.QbMustPass));
  for (int i = 1; i <= 3; ++i) {
    r.Byte(76 + i, p.RbWideFlags[i]);
    r.Byte(88 + i, p.TeWideFlags[i]);
    r.Byte(82 + i, p.RbWidePlayers[i]);
    r.Byte(91 + i, p.TeWidePlayers[i]);
  }
  r.Byte(80, p.WideBackSlot);
  r.Byte(89, p.WideTightEndSlot);
  r.Byte(96, p.OffenseTempo);
  r.Byte(97, p.SpecialFormation);
  for (int i = 1; i <= 5; ++i) {
    // The blockers fill bytes 98 to 102 and the combination-pass values 112 to 116; the decoder
    // returns the latter as ComboReceivers.
    r.Byte(97 + i, p.ExtraBlockerFlags[i]);
    r.Byte(111 + i, p.ComboPassDepths[i]);
  }
  r.Byte(107, p.AudibleTriggered);
  r.Byte(108, p.AudibleCalled);
  r.Byte(109, p.ReadOption);
  r.Byte(110, p.RunPassOption);
  r.Byte(111, p.TripleOption);
  r.Byte(117, p.ComboPassOn);
  r.Byte(118, p.PlaySafe);
  r.Byte(119, p.AudibleOptionOn);
  r.Byte(120, Flag(p.NoHuddle));
  // Clamped because the field is a single byte: a choice of 300 is sent as 255 and a negative one
  // as 0.
  r.Byte(121, std::clamp(w.game.TimeoutRunoffChoice, 0, 255));
  r.Byte(122, p.RoutePlusFlag);
  // Without a team of its own on offence there is no game plan to send, and bytes 123 to 126 are
  // not set here.
  if (const GamePlanRecord* plan = PlanOf(w, p.OffenseSide)) {
    for (int i = 1; i <= 3; ++i) r.Byte(122 + i, plan->OffFormationBase[i]);
    r.Byte(126, plan->RotateFlexOffenses);
  }
  r.Byte(127, p.GenericPlayCall);
  r.Byte(128, p.HardCountTakeDelay);
  return FrameRecord(kind, r.Bytes());
}

OffenseCall DecodeOffenseCall(std::string_view message) {
  RecordReader r("OFFENSE", message);
  OffenseCall c;
  c.Kind = r.Text(0, 20, "kind");
  // The kind inside the record is checked as well, so a record of another sort is refused before
  // its other bytes are read as an offensive call.
  if (c.Kind != "OFFENSE" && c.Kind != "EXTRAPOINTOFFENSE") r.Refuse("kind");
  // Range checks matter because these values come from another machine; a value outside its range
  // refuses the whole message, and no partly filled call is returned.
  c.SpecialTeamsChoice = r.Int16(20, 0, 7, "special-teams choice");
  c.OffensivePlayCall = r.Text(22, 15, "play call");
  c.PlayCategory = r.Byte(37, 0, 99, "play category");
  c.PassRoute = r.Code(38, 10, "pass route").Str();
  c.BallCarrier = r.Byte(48, 0, kPlayers, "ball carrier");
  c.QuarterbackIndex = r.Byte(49, 0, kPlayers, "quarterback");
  // A formation past the last one is played from formation 1 (the sender's panel had none).
  c.OffensiveFormation = r.Byte(50, 1, 255, "offensive formation");
  // The string lists the letters allowed; the blank in it stands for a setting that was empty on
  // the sender's side.
  c.PlayDirection = Letter(r.Letter(51, "LR ", "play direction"));
  c.MotionOn = Letter(r.Letter(52, "YN ", "motion"));
  c.PlayActionFlag = Letter(r.Letter(53, "YN ", "play action"));
  c.ShotgunFlag = Letter(r.Letter(54, "YN ", "shotgun"));
  c.PistolFlag = r.Byte(55, 0, 1, "pistol");
  c.QbRollout = Letter(r.Letter(56, "YN ", "rollout"));
  c.RunCounterFlag = Letter(r.Letter(57, "YN ", "counter"));
  c.StrongSide = Letter(r.Letter(58, "LR ", "strong side"));
  c.HeadOutOfBounds = Letter(r.Letter(59, "YN ", "out of bounds"));
  c.StayIn = r.Byte(60, 0, 1, "stay in");
  c.PassNote = Letter(r.Letter(61, "YN ", "pass note"));
  c.HardCount = r.Byte(62, 0, 1, "hard count");
  c.TryForTwo = r.Text(67, 7, "try");
  // Any text other than "TRYTWO" or nothing is refused, so later code can tell a two-point try by
  // testing for empty.
  if (!c.TryForTwo.empty() && c.TryForTwo != "TRYTWO") r.Refuse("try");
  c.QbMustPass = Letter(r.Letter(76, "YN ", "must pass"));
  for (int i = 1; i <= 3; ++i) {
    c.RbWideFlags[i] = r.Byte(76 + i, 0, 1, "back wide");
    c.RbWidePlayers[i] = r.Byte(82 + i, 0, kPlayers, "wide back");
    c.TeWideFlags[i] = r.Byte(85 + i, 0, 1, "tight end wide");
    c.TeWidePlayers[i] = r.Byte(91 + i, 0, kPlayers, "wide tight end");
  }
  c.WideBackSlot = r.Byte(80, 0, 11, "wide back slot");
  // Bytes 81 and 82 are read only for their range check; their values are dropped.
  for (int i = 2; i <= 3; ++i) r.Byte(79 + i, 0, 11, "wide back slot");
  c.TeWideSlot = r.Byte(89, 0, 11, "wide tight end slot");
  for (int i = 2; i <= 3; ++i) r.Byte(88 + i, 0, 11, "wide tight end slot");
  c.OffenseTempo = r.Byte(96, 0, 3, "tempo");
  c.SpecialFormation = r.Byte(97, 0, 7, "special formation");
  for (int i = 1; i <= 5; ++i) {
    c.ExtraBlockerFlags[i] = r.Byte(97 + i, 0, 1, "extra blocker");
    c.ComboReceivers[i] = r.Byte(111 + i, 0, 4, "combination receiver");
  }
  c.AudibleTriggered = r.Byte(107, 0, 1, "audible");
  c.AudibleCalled = r.Byte(108, 0, 1, "audible called");
  c.ReadOption = r.Byte(109, 0, 1, "read option");
  c.RunPassOption = r.Byte(110, 0, 1, "run-pass option");
  c.TripleOption = r.Byte(111, 0, 1, "triple option");
  c.ComboPassOn = r.Byte(117, 0, 1, "combination pass");
  c.PlaySafe = r.Byte(118, 0, 1, "play safe");
  c.AudibleOption = r.Byte(119, 0, 1, "audible option");
  c.NoHuddle = Letter(r.Letter(120, "YN ", "no huddle"));
  // No range is given, as the builder's clamp can produce any value from 0 to 255.
  c.TimeoutRunoffChoice = r.Byte(121);
  c.RoutePlusFlag = r.Byte(122, 0, 1, "route plus");
  for (int i = 1; i <= 3; ++i) c.FlexFormations[i] = r.Byte(122 + i, 0, 13, "flex formation");
  c.FlexRotate = r.Byte(126, 0, 1, "flex rotation");
  c.GenericPlayCall = r.Byte(127, 0, 1, "generic call");
  c.HardCountTakeDelay = r.Byte(128, 0, 1, "hard count delay");
  return c;
}

// ---- DEFENSE ------------------------------------------------------------------------------

std::string BuildDefenseCall(const World& w) {
  const PlayState& p = w.play;
  const std::string kind = w.game.GameSituation == "EXTRAPOINTDEFENSE" ? "EXTRAPOINTDEFENSE" : "DEFENSE";
  // The length follows from the last list: its entry for player 100 is at 436 + 100 = 536.
  RecordWriter r(537);
  r.Text(0, 20, kind);
  r.Text(20, 15, w.game.DefensiveCall.Text());
  r.Text(35, 10, p.CoverageType.Text());
  r.Text(45, 10, p.CoverageDepth.Text());
  r.Byte(55, p.KeyedRunner);
  for (int i = 1; i <= 5; ++i) r.Byte(55 + i, p.DoubleCoveredReceivers[i]);
  r.Byte(61, p.BlitzerCount);
  r.Text(62, 7, p.LinePlay.Text());
  r.Byte(69, p.DefensiveFormation);
  r.Text(70, 3, "");
  r.Text(73, 7, w.kick.TryForTwo.Text());
  // Player 1 is at byte 80, directly after the seven characters that begin at 73.
  for (int i = 1; i <= kPlayers; ++i) r.Byte(79 + i, p.Blitzing[i]);
  r.Text(180, 2, "");
  for (int s = 1; s <= 2; ++s) r.Byte(181 + s, p.CornerbacksSwapped[s]);
  r.Text(184, 12, p.DefensiveStyle.Text());
  r.Text(196, 10, p.CoverSpread.Text());
  // The sides are used as array indexes below, so they are forced into 1 to 2 even when none is
  // set. PlanOf further down gets the unclamped side and does its own check.
  const int defense = std::clamp(p.DefenseSide, 1, 2);
  const int offense = std::clamp(p.OffenseSide, 1, 2);
  r.Byte(207, p.QbSpyPlayer[defense]);
  // These are the grades of the offence's players, as set by the defence. Each takes two bytes, so
  // player 1 is at 209 and player 100 at 407.
  for (int i = 1; i <= kPlayers; ++i) r.Int16(207 + 2 * i, p.CoverageGrades[offense][i]);
  r.Byte(409, p.RotateCoverage[defense]);
  r.Byte(410, p.RunSupportOn);
  r.Byte(411, p.CoverageTightness);
  r.Byte(412, p.BlitzOption);
  r.Int16(413, p.SpareManDefenders);
  if (const GamePlanRecord* plan = PlanOf(w, p.DefenseSide)) {
    // Formations 1 to 16 use bytes 415 to 430, between the two-byte number at 413 and the
    // auto-blitz byte at 431.
    for (int f = 1; f <= 16; ++f) r.Byte(414 + f, plan->FreeSafetySlots[f]);
    for (int i = 1; i <= 2; ++i) r.Byte(431 + i, plan->DefFormationBase[i]);
    r.Byte(434, plan->RotateFlexDefense);
    r.Byte(435, plan->RankCover);
  }
  // Any non-zero setting is sent as 1, because the decoder refuses anything above 1. It stands
  // outside the plan block since it comes from the setup and is sent even without a plan.
  r.Byte(431, w.program.BBsetup.AutoBlitz != 0 ? 1 : 0);
  for (int i = 1; i <= kPlayers; ++i) r.Byte(436 + i, p.CustomCoverageDepth[i]);
  return FrameRecord(kind, r.Bytes());
}

DefenseCall DecodeDefenseCall(std::string_view message) {
  RecordReader r("DEFENSE", message);
  DefenseCall c;
  c.Kind = r.Text(0, 20, "kind");
  if (c.Kind != "DEFENSE" && c.Kind != "EXTRAPOINTDEFENSE") r.Refuse("kind");
  c.DefensiveCall = r.Text(20, 15, "defensive call");
  c.CoverageType = r.Code(35, 10, "coverage").Str();
  c.CoverageDepth = r.Code(45, 10, "coverage depth").Str();
  c.KeyedRunner = r.Byte(55, 0, kPlayers, "keyed runner");
  // The builder fills these five bytes from DoubleCoveredReceivers, so they hold player numbers,
  // which explains the upper limit.
  for (int i = 1; i <= 5; ++i) c.BlitzSettings[i] = r.Byte(55 + i, 0, kPlayers, "blitz setting");
  c.BlitzerCount = r.Byte(61, 0, 8, "blitzer count");
  c.LinePlay = r.Text(62, 7, "line play");
  c.DefensiveFormation = r.Byte(69, 1, 16, "defensive formation");
  for (int i = 1; i <= kPlayers; ++i) c.Blitzing[i] = r.Byte(79 + i, 0, 1, "blitzing player");
  for (int s = 1; s <= 2; ++s) c.CornerbacksSwapped[s] = r.Byte(181 + s, 0, 1, "cornerbacks swapped");
  c.DefensiveStyle = r.Text(184, 12, "defensive style");
  c.CoverSpread = r.Code(196, 10, "cover spread").Str();
  c.QbSpyPlayer = r.Byte(207, 0, kPlayers, "spy");
  // The builder's CoverageGrades arrive under this name. The lower limit of -1 needs a signed
  // field, hence two bytes for such small numbers.
  for (int i = 1; i <= kPlayers; ++i) c.PlayCallCounts[i] = r.Int16(207 + 2 * i, -1, 8, "receiver cover grade");
  c.RunSupportOn = r.Byte(410, 0, 1, "run support");
  c.CoverageTightness = r.Byte(411, 0, 3, "coverage tightness");
  c.BlitzOption = r.Byte(412, 0, 2, "blitz option");
  c.SpareManDefenders = r.Int16(413, 0, 11, "spare defenders");
  for (int f = 1; f <= 16; ++f) c.FreeSafetySlots[f] = r.Byte(414 + f, 0, 11, "free-safety slot");
  c.AutoBlitz = r.Byte(431, 0, 1, "auto blitz");
  for (int i = 1; i <= 2; ++i) c.FlexFormations[i] = r.Byte(431 + i, 0, 16, "flex defence");
  c.FlexRotate = r.Byte(434, 0, 1, "flex rotation");
  c.CoverageRanking = r.Byte(435);
  for (int i = 1; i <= kPlayers; ++i) c.CustomCoverageDepth[i] = r.Byte(436 + i, 0, 2, "coverage depth of a receiver");
  return c;
}

// ---- special teams ------------------------------------------------------------------------

std::string BuildSpecialTeamsCall(const World& w) {
  // The situation itself serves as the kind and is not checked here; one that IsSpecialTeamsKind
  // does not know is refused when decoded. The view points into the World, which must stay
  // unchanged until the message is built.
  const std::string_view kind = w.game.GameSituation.Text();
  RecordWriter r(98);
  r.Text(0, 20, kind);
  r.Text(20, 20, w.play.OffensivePlayCall.Text());
  r.Text(40, 15, w.kick.PuntReturnCall.Text());
  r.Byte(55, Flag(w.kick.WatchFake));
  r.Byte(56, Flag(w.kick.WatchOnside));
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    // The two sides alternate within each returner number: returner 1 is at 57 and 58, returner 2
    // at 59 and 60, returner 3 at 61 and 62. For returner 3 of side 2 the sum is 57 + 4 + 1 = 62.
    for (int n = 1; n <= 3; ++n) r.Byte(57 + 2 * (n - 1) + (s - 1), side.KickReturners[n]);
    r.Byte(62 + s, side.PuntReturner1);
    r.Byte(66 + s, side.FieldGoalKicker);
    r.Byte(68 + s, side.Punter);
    r.Byte(70 + s, side.KickoffKicker);
  }
  // The situation is written a second time because the decoder compares the two copies.
  r.Text(75, 20, kind);
  r.Byte(95, Flag(w.kick.ReturnerChoice));
  r.Byte(96, w.kick.ReturnSafe);
  r.Byte(97, w.kick.KickToGoalLine);
  return FrameRecord(kind, r.Bytes());
}

SpecialTeamsCall DecodeSpecialTeamsCall(std::string_view message) {
  RecordReader r("special-teams", message);
  SpecialTeamsCall c;
  c.Kind = r.Text(0, 20, "kind");
  if (!IsSpecialTeamsKind(c.Kind)) r.Refuse("kind");
  c.OffensivePlayCall = r.Text(20, 20, "play call");
  c.PuntReturnCall = r.Text(40, 15, "return call");
  c.WatchFake = Letter(r.Letter(55, "YN ", "watch fake"));
  c.WatchOnside = Letter(r.Letter(56, "YN ", "watch onside"));
  // Both sides' kickers and returners are sent, whichever side is calling. The struct is indexed
  // by returner and then side, the reverse of the World's order.
  for (int s = 1; s <= 2; ++s) {
    for (int n = 1; n <= 3; ++n) c.KickReturners[n][s] = r.Byte(57 + 2 * (n - 1) + (s - 1), 0, kPlayers, "kick returner");
    c.PuntReturner1[s] = r.Byte(62 + s, 0, kPlayers, "punt returner");
    c.FieldGoalKicker[s] = r.Byte(66 + s, 0, kPlayers, "field-goal kicker");
    c.Punter[s] = r.Byte(68 + s, 0, kPlayers, "punter");
    c.KickoffKicker[s] = r.Byte(70 + s, 0, kPlayers, "kickoff kicker");
  }
  // Two copies that differ mean a damaged or inconsistent record, so the call is refused even if
  // each copy is a known situation.
  if (r.Text(75, 20, "situation") != c.Kind) r.Refuse("the situation differs from the kind");
  c.KickReturnChoice = Letter(r.Letter(95, "RD ", "return choice"));
  c.ReturnSafe = r.Byte(96, 0, 1, "safe return");
  c.KickToGoalLine = r.Byte(97, 0, 1, "kick to the goal line");
  return c;
}

}  // namespace tf::net
