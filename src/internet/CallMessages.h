#pragma once
// The client's play calls as they travel to the host: OFFENSE (EXTRAPOINTOFFENSE on a
// two-point try), DEFENSE (EXTRAPOINTDEFENSE), the special-teams calls (the kind is the
// situation being called) and TIMEOUT. Each is built from the client's play-call state,
// decoded on the host into a record whose every field is checked, and only then copied into
// the host's state.

#include <string>
#include <string_view>

#include "internet/RecordBytes.h"
#include "model/World.h"

namespace tf::net {

struct OffenseCall {
  std::string Kind;            // "OFFENSE" or "EXTRAPOINTOFFENSE"
  int SpecialTeamsChoice = 0;
  std::string OffensivePlayCall;
  int PlayCategory = 0;
  std::string PassRoute;
  int BallCarrier = 0;
  int QuarterbackIndex = 0;
  int OffensiveFormation = 1;
  std::string PlayDirection, MotionOn, PlayActionFlag, ShotgunFlag;
  int PistolFlag = 0;
  std::string QbRollout, RunCounterFlag, StrongSide, HeadOutOfBounds;
  int StayIn = 0;
  std::string PassNote;
  int HardCount = 0;
  std::string TryForTwo;       // "TRYTWO" or empty
  std::string QbMustPass;
  Arr<int, 1, 3> RbWideFlags{}, RbWidePlayers{}, TeWideFlags{}, TeWidePlayers{};
  int WideBackSlot = 0, TeWideSlot = 0;
  int OffenseTempo = 0;
  int SpecialFormation = 0;
  Arr<int, 1, 5> ExtraBlockerFlags{};
  int AudibleTriggered = 0, AudibleCalled = 0, ReadOption = 0, RunPassOption = 0, TripleOption = 0;
  Arr<int, 1, 5> ComboReceivers{};
  int ComboPassOn = 0, PlaySafe = 0, AudibleOption = 0;
  std::string NoHuddle;
  int TimeoutRunoffChoice = 0, RoutePlusFlag = 0;
  Arr<int, 1, 3> FlexFormations{};
  int FlexRotate = 0;
  int GenericPlayCall = 0, HardCountTakeDelay = 0;
};

struct DefenseCall {
  std::string Kind;            // "DEFENSE" or "EXTRAPOINTDEFENSE"
  std::string DefensiveCall, CoverageType, CoverageDepth;
  int KeyedRunner = 0;
  Arr<int, 1, 5> BlitzSettings{};
  int BlitzerCount = 0;
  std::string LinePlay;
  int DefensiveFormation = 1;
  Arr<int, 1, kPlayersPerTeam> Blitzing{};
  BySide<int> CornerbacksSwapped{};
  std::string DefensiveStyle, CoverSpread;
  int QbSpyPlayer = 0;
  Arr<int, 1, kPlayersPerTeam> PlayCallCounts{};  // the receivers' cover grades of the offence
  int RunSupportOn = 0, CoverageTightness = 0, BlitzOption = 0, SpareManDefenders = 0;
  Arr<int, 1, 16> FreeSafetySlots{};
  int AutoBlitz = 0;
  Arr<int, 1, 2> FlexFormations{};
  int FlexRotate = 0, CoverageRanking = 0;
  Arr<int, 1, kPlayersPerTeam> CustomCoverageDepth{};
};

struct SpecialTeamsCall {
  std::string Kind;            // the situation being called
  std::string OffensivePlayCall, PuntReturnCall, WatchFake, WatchOnside;
  Arr<BySide<int>, 1, 3> KickReturners{};
  BySide<int> PuntReturner1{}, FieldGoalKicker{}, Punter{}, KickoffKicker{};
  std::string KickReturnChoice;  // "R", "D" or blank
  int ReturnSafe = 0, KickToGoalLine = 0;
};

bool IsSpecialTeamsKind(std::string_view kind);

// The whole messages, built from the client's state.
std::string BuildOffenseCall(const World& w);
std::string BuildDefenseCall(const World& w);
std::string BuildSpecialTeamsCall(const World& w);

// Decoded and checked; throws MessageRefused.
OffenseCall DecodeOffenseCall(std::string_view message);
DefenseCall DecodeDefenseCall(std::string_view message);
SpecialTeamsCall DecodeSpecialTeamsCall(std::string_view message);

}  // namespace tf::net
