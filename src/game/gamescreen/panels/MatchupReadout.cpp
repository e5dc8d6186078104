/*
 * Turns the current coverage assignment into the match-up display and writes the choices made
 * there back into the play and the defence's game plan. The setters and the read-out meet in that
 * shared state: a setter stores a value and redraws nothing, so its effect appears at the next
 * ShowMatchupReadout. MatchupReceiver and TableOf do the lookups and answer an out-of-range
 * formation with 0 or an invalid table, which has to be tested before indexing further. Showing is
 * not read-only, since it can have receivers graded and can switch run support off.
 */
#include "game/gamescreen/panels/MatchupReadout.h"

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
using namespace panel;
namespace matchup_readout {

// The last n characters of n blanks followed by the text: right-aligned by cutting.
std::string RightAligned(const std::string& text, std::size_t n) {
  // The n blanks in front make the string at least n long, so the subtraction cannot wrap below
  // zero. With n = 2, "S" becomes "  S" and is cut to " S"; a text longer than n loses its front.
  const std::string padded = std::string(n, ' ') + text;
  return padded.substr(padded.size() - n);
}

bool IsBack(const std::string& position) { return position == "CB" || position == "S" || position == "DB"; }

// The defensive formation's table and its counts (all 0 outside the tables).
struct DefenseTable {
  int Index = 0;
  int Linemen = 0;
  int Linebackers = 0;
  int Backs = 0;
  bool Valid = false;
};

// Index is the mapped table number, while the called formation keys the lineups and the game plan,
// so Valid demands that both lie in 1..16. Index is filled in even when Valid is false; test Valid
// before using it as a subscript.
DefenseTable TableOf(const World& w) {
  const PlayState& p = w.play;
  DefenseTable t;
  t.Index = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  t.Valid = t.Index >= 1 && t.Index <= 16 && p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16;
  if (t.Valid) {
    const FormationTables& tables = w.program.Formations;
    t.Linemen = tables.FormationLinemen[t.Index];
    t.Linebackers = tables.FormationLinebackers[t.Index];
    t.Backs = tables.FormationDefensiveBacks[t.Index];
  }
  return t;
}

}  // namespace matchup_readout


// The slot may hold no player, so callers put the result through IsRosterIndex before using it as
// a subscript.
int MatchupReceiver(const World& w, int slot) {
  const PlayState& p = w.play;
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13 || slot < 1 || slot > 11) return 0;
  return w.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][slot];
}

// Row 0 is stored as 1 and row 7 as 8; the read-out takes the 1 off again. The grade is kept by
// side and roster index, so it stays with the player when he changes slot.
void SetCoverPreference(World& w, int slot, int row) {
  PlayState& p = w.play;
  const int receiver = MatchupReceiver(w, slot);
  if (IsRosterIndex(receiver)) p.CoverageGrades[p.OffenseSide][receiver] = row + 1;
}

void SetCustomCoverageDepth(World& w, int slot, int depth) {
  const int receiver = MatchupReceiver(w, slot);
  if (IsRosterIndex(receiver)) w.play.CustomCoverageDepth[receiver] = depth;
}

bool StoreFreeSafetyEntry(World& w, int entry) {
  const PlayState& p = w.play;
  const int team = w.sides[p.DefenseSide].SideTeamNumber;
  const matchup_readout::DefenseTable t = matchup_readout::TableOf(w);
  if (entry < 0 || team < 1 || team > kTransferSlot || !t.Valid) return false;
  // With 4 linemen and 3 linebackers, entry 0 becomes slot 8, the first defensive back. The
  // read-out's list starts at the same sum, so the two must change together.
  w.league.GamePlans[team].FreeSafetySlots[p.DefensiveFormation] = entry + t.Linemen + t.Linebackers + 1;
  return true;
}

void ResetFreeSafetySlot(World& w) {
  const PlayState& p = w.play;
  const int team = w.sides[p.DefenseSide].SideTeamNumber;
  const matchup_readout::DefenseTable t = matchup_readout::TableOf(w);
  if (team < 1 || team > kTransferSlot || !t.Valid) return;
  // With 4 linemen, 3 linebackers and 4 backs this gives slot 11.
  w.league.GamePlans[team].FreeSafetySlots[p.DefensiveFormation] = t.Backs > 3 ? t.Linemen + t.Linebackers + 4 : 0;
}

void ShowMatchupReadout(World& w, MatchupReader reader, const MatchupReadoutControls& c) {
  const bool board = reader == MatchupReader::AnalysisBoard;
  PlayState& p = w.play;
  const FormationTables& tables = w.program.Formations;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  bool classify = false;
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = MatchupReceiver(w, slot);
    if (!IsRosterIndex(receiver)) continue;
    const int grade = p.CoverageGrades[p.OffenseSide][receiver];
    if (grade > 6 || grade < 1) classify = true;
  }
  // The grades must be in place before the rows below read them. One receiver with a grade outside
  // 1 to 6 is enough to ask for the classification.
  if (classify) ClassifyReceiverThreats(w);
  const matchup_readout::DefenseTable t = matchup_readout::TableOf(w);
  // The clamp keeps the subscript legal when no formation is called: formation 0 reads lineup 1,
  // and as the table is then invalid the defenders' positions come out blank.
  const auto& lineup = def.DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)];
  auto slotOf = [&](int player) {
    for (int slot = 1; slot <= 11; ++slot) {
      if (lineup[slot] == player) return slot;
    }
    return 0;
  };
  auto positionOfSlot = [&](int slot) {
    return t.Valid && slot >= 1 ? tables.DefenseSlotPositions[t.Index][slot].Str() : std::string();
  };
  auto offensePosition = [&](int slot) {
    const int table = p.OffenseFormationIndex;
    if (table < 1 || table > 16 || slot < 1 || slot > 11) return std::string();
    return tables.OffenseSlotPositions[table][slot].Str();
  };
  // True when the man is assigned to one of the five receivers. Such a man is not a deep back, and
  // in the game window he is not offered for run support.
  auto covers = [&](int player) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int receiver = MatchupReceiver(w, slot);
      if (IsRosterIndex(receiver) && IsRosterIndex(player) && p.CoveredBy[receiver] == player) return true;
    }
    return false;
  };
  auto nameOf = [&](const Side& side, int player) {
    if (!IsRosterIndex(player)) return std::string();
    return board ? SurnameOf(side, player) : Trim(side.PlayerFirstName[player]) + " " + SurnameOf(side, player);
  };
  const std::string gap = board ? "  " : "   ";
  const std::string lineBreak = board ? "\r" : "\n";
  const TeamMiscRecord& offColours = w.league.TeamMisc[std::clamp(off.SideTeamNumber, 1, (int)kTransferSlot)];
  const TeamMiscRecord& defColours = w.league.TeamMisc[std::clamp(def.SideTeamNumber, 1, (int)kTransferSlot)];
  for (int i = 1; i <= 5; ++i) {
    const int receiver = MatchupReceiver(w, i);
    c.MatchUpLabel[i].ForeColor = offColours.HomeForeColor.Get();
    c.MatchUpLabel[i].BackColor = offColours.HomeBackColor.Get();
    c.MatchUpLabel[i + 10].ForeColor = defColours.HomeForeColor.Get();
    c.MatchUpLabel[i + 10].BackColor = defColours.HomeBackColor.Get();
    const int grade = IsRosterIndex(receiver) ? p.CoverageGrades[p.OffenseSide][receiver] : 0;
    // Undoes the row + 1 of SetCoverPreference. Without a receiver the grade is 0 and the index
    // -1, which is no row of the list.
    c.CoverPrefList[i].ListIndex = grade - 1;
    const int depth = IsRosterIndex(receiver) ? p.CustomCoverageDepth[receiver] : 0;
    c.CustomDepthList[i].ListIndex = depth;
    c.CustomDepthList[i].BackColor = depth != 0 ? Rgb(255, 255, 192) : kWhite;
    const int rating = ExtrasOf(off, receiver).Receiving;
    const StatLine& real = LineOf(off, 1, receiver);
    // The test avoids a division by zero and the cast an integer division: 125 yards on 10 catches
    // show as 12.5.
    const double perCatch = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    const long doubled = IsRosterIndex(receiver) ? off.DoubleCoveredPct[receiver] : 0;
    c.MatchUpLabel[i].Caption = offensePosition(i) + "   " + nameOf(off, receiver) + "   " +
                                (rating > 10 ? std::string("10+") : std::to_string(rating)) + lineBreak +
                                "Avg " + Format(perCatch, "#0.0") + "  Dbl " + Format(static_cast<double>(doubled), "##0") + "%";
    const bool zone = p.CoverageType == "ZONE";
    c.FreeSafetyLabel.Visible = !zone;
    c.ZoneDbLabel.Visible = !zone;
    c.FreeSafetySlotList.Visible = !zone;
    const int defender = CoveredByOf(w, receiver);
    Control& label = c.MatchUpLabel[i + 10];
    const std::string position = positionOfSlot(slotOf(defender));
    const std::string name = nameOf(def, defender);
    // The order of the cases matters: a blitzing defender gets no rating and no mismatch note,
    // because both belong to the last branch.
    if (defender == 0) {
      label.Caption = "*** UNCOVERED ***";
    } else if (BlitzingOf(w, defender) == 1) {
      label.Caption = position + "  " + name + lineBreak + "*** BLITZING ***";
    } else {
      const int cover = ExtrasOf(def, defender).PassDefense;
      label.Caption = position + gap + name + gap + (cover > 10 ? std::string("10+") : std::to_string(cover));
      const std::string receiverPosition = OffPositionOf(off, receiver).Str();
      const std::string defenderPosition = DefPositionOf(def, defender).Str();
      bool poor = false;
      // A receiver rated 9 is a mismatch for a cover man rated 3 (9 > 8) but not for one rated 4
      // (9 > 9 fails). The positions compared here are looked up by player, whereas the caption
      // shows the position of his formation slot.
      if (board) {
        poor = rating > cover + 5 ||
               (receiverPosition == "WR" && defenderPosition != "DB" && defenderPosition != "CB");
      } else {
        poor = receiverPosition == "WR" ? !matchup_readout::IsBack(defenderPosition) : rating > cover + 5;
      }
      if (poor) label.Caption += lineBreak + "*** MISMATCH ***";
    }
  }
  // The backs left in a deep zone.
  std::string zone = "Zone DB(s): ";
  bool anyone = false;
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = lineup[slot];
    if (!IsRosterIndex(player) || !matchup_readout::IsBack(positionOfSlot(slot))) continue;
    if (BlitzingOf(w, player) == 1 || covers(player)) continue;
    // A free safety sent to support the run is no longer deep, so he leaves the list.
    if (slot == p.FreeSafetyLineupSlot && p.RunSupportOn == 1) continue;
    zone += SurnameOf(def, player) + ", ";
    anyone = true;
  }
  if (anyone) {
    zone = RTrim(zone);
    if (!zone.empty() && zone.back() == ',') zone.pop_back();
  } else {
    zone += "NONE";
  }
  c.ZoneDbLabel.Caption = zone;
  // Run support by the free safety.
  const int safety = p.FreeSafetyLineupSlot >= 1 && p.FreeSafetyLineupSlot <= 11 ? lineup[p.FreeSafetyLineupSlot] : 0;
  if (p.FreeSafetyLineupSlot != 0 && IsRosterIndex(safety) && BlitzingOf(w, safety) == 0 && (board || !covers(safety))) {
    c.RunSupportCheck.Caption = " " + SurnameOf(def, safety) + " ";
    c.RunSupportCheck.Visible = true;
  } else {
    // Clearing the flag along with the box keeps run support from staying on where the user can no
    // longer see or undo it.
    p.RunSupportOn = 0;
    c.RunSupportCheck.Visible = false;
  }
  // The free-safety list.
  c.FreeSafetySlotList.Enabled = t.Valid && t.Backs > 3;
  c.FreeSafetySlotList.Items.clear();
  c.FreeSafetySlotList.Text = "None";
  // Row 0 is the first slot behind the linebackers, as StoreFreeSafetyEntry expects. A slot
  // without a player still gets a row, since skipping it would shift the later rows against their
  // slots.
  for (int slot = t.Linemen + t.Linebackers + 1; slot <= 11; ++slot) {
    const int player = lineup[slot];
    const std::string position = positionOfSlot(slot);
    const std::string tail = position.size() > 2 ? position.substr(position.size() - 2) : position;
    const std::string entry = matchup_readout::RightAligned(tail, 2) + " " +
                              (IsRosterIndex(player) ? Trim(def.PlayerFirstName[player]) + " " + SurnameOf(def, player)
                                                     : std::string(" "));
    c.FreeSafetySlotList.Items.push_back(entry);
    if (slot == p.FreeSafetyLineupSlot) c.FreeSafetySlotList.Text = entry;
  }
}

}  // namespace tf
