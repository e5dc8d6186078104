// The narration names of a described play: coaches, kickers, snapper, backs, passer, ball
// carrier and a blocker of the line, taken from the loaded sides and the called formation.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// The side's coach by name, or "the <nickname> coach", written into the kept name.
void SetCoachName(std::string& out, const World& w, int side) {
  if (!ValidSide(side)) {
    out.clear();
    return;
  }
  const TeamRecord& t = w.sides[side].SideTeamHeader;
  const std::string_view coach = t.CoachName.View();
  if (coach.empty()) AssignPieces(out, "the ", t.Nickname.View(), " coach");
  else out.assign(coach);
}

int SideSlot(const World& w, int (Side::*field)) {
  const int side = w.play.OffenseSide;
  return ValidSide(side) ? w.sides[side].*field : 0;
}

// "QB" for the snap taker's slot, else the group of the carrier's position code.
ShortCode PositionGroup(const World& w) {
  const int carrier = w.play.BallCarrier;
  if (carrier != 0 && OffenseSlotPlayer(w, 6) == carrier) return "QB";
  const std::string_view code = PlayerOf(w, w.play.OffenseSide, carrier).OffPosition.View();
  const bool tightEndSlot = carrier != 0 && OffenseSlotPlayer(w, 5) == carrier;
  if (code == "RB" || code == "QB" || code == "QB-WR" || code == "QB-RB" || code == "RB-WR") return "RB";
  if (code == "TE") return "TE";
  if (code == "WR") return "WR";
  if (code == "TE-WR") return tightEndSlot ? "TE" : "WR";
  return tightEndSlot ? "TE" : "RB";
}

// A lineman drawn for the play: the play-side or centre slot, and the edge on runs outside.
std::string_view DrawBlockerName(World& w) {
  int slot = 6 + static_cast<int>(Draw(w, 5));
  const long r = Draw(w, 7);
  const ShortCode& dir = w.play.PlayDirection;
  if (r == 5 || r == 7) {
    if (dir == "L") slot = 8;
    if (dir == "R") slot = 10;
  }
  if (r == 6) slot = 9;
  const LongCode& call = w.play.OffensivePlayCall;
  if (call == "TRAP" || call == "OFFTACKLE" || call == "PITCH" || call == "SWEEP") slot = dir == "L" ? 7 : 11;
  w.narration.BlockerSlot = slot;
  return SurnameView(w, w.play.OffenseSide, OffenseSlotPlayer(w, slot));
}

}  // namespace

int SnapTakerSlot(const World& w) {
  switch (w.play.SpecialFormation) {
    case 5:
    case 7: return 1;
    case 6: return FormationBacks(w) + 1;
    default: return 6;
  }
}

void SetNarrationNames(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int off = p.OffenseSide;
  SetCoachName(n.OffenseCoachName, w, off);
  SetCoachName(n.DefenseCoachName, w, p.DefenseSide);
  // The names are copied (and trimmed) straight into the kept ones.
  auto name = [&w, off](int player) { return SurnameView(w, off, player); };
  n.HolderName.assign(name(SideSlot(w, &Side::Holder)));
  n.SnapperName.assign(TrimView(name(SideSlot(w, &Side::LongSnapper))));
  n.PunterName.assign(RTrimView(name(SideSlot(w, &Side::Punter))));
  const LongCode& call = p.OffensivePlayCall;
  if (w.kick.PuntKindCalled == "PUNTQUICK" && (call == "FUMBLEPUNT-RUN" || call == "FUMBLEPUNT"))
    n.PunterName.assign(name(OffenseSlotPlayer(w, 6)));
  n.LeadBackName.assign(RTrimView(name(OffenseSlotPlayer(w, 1))));
  const bool carrierInSlot4 = p.BallCarrier != 0 && OffenseSlotPlayer(w, 4) == p.BallCarrier;
  n.ReverseRunnerName.assign(name(OffenseSlotPlayer(w, carrierInSlot4 ? 5 : 4)));
  n.PasserName.assign(name(call == "FAKEPASS" ? SideSlot(w, &Side::Punter) : p.QuarterbackIndex));
  n.KickerName.assign(RTrimView(name(SideSlot(w, &Side::FieldGoalKicker))));
  int qbSlot = 6;
  if (p.SpecialFormation == 5) qbSlot = 1;
  if (p.SpecialFormation == 6) qbSlot = FormationBacks(w) + 1;
  n.QuarterbackName.assign(name(OffenseSlotPlayer(w, qbSlot)));
  n.BallCarrierName.assign(TrimView(name(p.BallCarrier)));
  n.BallCarrierAlias = n.BallCarrierName;
  if (off == 2) {
    const std::string_view nick = ValidPlayer(p.BallCarrier) ? TrimView(w.sides[off].PlayerNicknames[p.BallCarrier]) : std::string_view();
    if (nick.size() >= 4 && nick.size() <= 19) n.BallCarrierAlias.assign(nick);
  }
  w.scratch.OffensePosition = PositionGroup(w);
  n.BlockerName.assign(DrawBlockerName(w));
}

}  // namespace tf
