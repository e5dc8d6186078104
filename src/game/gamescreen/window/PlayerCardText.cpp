// The player's lines shown in the report viewer in the player card's place.

#include "game/gamescreen/window/PlayerCardText.h"

#include "model/World.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"

namespace tf {

// Builds a short plain-text report on one player, for callers that need his card as text. The
// first line joins his full name with his three trimmed position codes. Then come three printed
// rows for each of two stat lines, set in columns by tab stops. Both side and slot are used
// directly as indexes, so the caller must pass a valid side and roster slot.
std::string PlayerStandInText(const World& w, int side, int slot) {
  const Side& s = w.sides[side];
  const PlayerRecord& p = s.Players[slot];
  ReportWriter out;
  out.Print({RTrim(p.FullName.Get()) + "  " + Trim(Trim(p.OffPosition.Get()) + " " + Trim(p.DefPosition.Get()) + " " +
                                                  Trim(p.StPosition.Get()))});
  out.EndLine();
  static const char* const kLines[] = {"Real", "Replay"};
  for (int line = 1; line <= 2; ++line) {
    const StatLine& l = s.StatLines[line][slot];
    out.Print({std::string(kLines[line - 1]) + ":", Tab{10}, "G " + TrimStr(l.Games),
               Tab{18}, "Pass " + TrimStr(l.Completions) + "/" + TrimStr(l.PassAttempts) + " " + TrimStr(l.PassingYards) +
                            " yds " + TrimStr(l.PassingTouchdowns) + " td " + TrimStr(l.InterceptionsThrown) + " int",
               Tab{56}, "Rush " + TrimStr(l.RushAttempts) + "-" + TrimStr(l.RushYards) + " " + TrimStr(l.RushTouchdowns) + " td"});
    out.Print({Tab{18}, "Rec " + TrimStr(l.Receptions) + "-" + TrimStr(l.ReceivingYards) + " " +
                            TrimStr(l.ReceivingTouchdowns) + " td",
               Tab{56}, "Tkl " + TrimStr(l.Tackles) + " Sck " + TrimStr(l.Sacks) + " Int " + TrimStr(l.Interceptions)});
    out.Print({Tab{18}, "FG " + TrimStr(l.FieldGoalsMade) + "/" + TrimStr(l.FieldGoalsAttempted) + " XP " +
                            TrimStr(l.ExtraPointsMade) + "/" + TrimStr(l.ExtraPointsAttempted),
               Tab{56}, "Punts " + TrimStr(l.Punts) + "-" + TrimStr(l.PuntYardage)});
  }
  return out.Text();
}

}  // namespace tf
