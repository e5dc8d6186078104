// The league's big games: one record appended to BIGGAME for every qualifying performance of
// a player or a team in the game just played.

#include <string>

#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

inline constexpr std::string_view kBigGameFile = "BIGGAME";
inline constexpr std::size_t kBigGameRecordLength = 80;

// The next record number comes from the file's length, which is read afresh on each call and so
// counts the record appended before. An empty file gives Int(0.5) + 1 = 1, and 240 bytes give
// Int(3.5) + 1 = 4. The 80 here must stay equal to kBigGameRecordLength.
void Append(World& w, const BigGameRecord& rec) {
  RecordFile file(InLeagueFolder(w, kBigGameFile), kBigGameRecordLength, RecordFile::Mode::ReadWrite);
  const double size = static_cast<double>(file.LengthBytes());
  file.Write(static_cast<long>(Int(size / 80 + 0.5)) + 1, rec);
}

// The caller fills in name, team and opponent first; this adds the rest and writes the record at
// once, so rec can be used again straight away.
void Put(World& w, BigGameRecord& rec, long value, const std::string& text, const char* kind) {
  rec.BigGameValue = value;
  rec.BigGameText = text;
  rec.BigGameKind = kind;
  rec.BigGameZero = 0;
  rec.BigGameDate = w.completion.BoxGameDate;
  Append(w, rec);
}

// A side's offence as the big-games list shows it.
std::string OffenceText(const Side& s) {
  const long net = s.PassYardsToday - s.GameSackYardsLost;
  return std::string(s.TeamRushYards < 100 ? " " : "") + Str(s.TeamRushYards) + " Rushing " + " " +
         (s.PassYardsToday < 100 ? " " : "") + Str(net) + " Passing";
}

// Sack losses come off the passing yards: 150 rushing and 270 passing with 20 lost to sacks make
// 400, just enough for OFFENSE400.
long NetYards(const Side& s) { return s.TeamRushYards + s.PassYardsToday - s.GameSackYardsLost; }

}  // namespace

// Goes through the players of both sides, then the two teams. Call it once per game: nothing looks
// for records already in the file, so a second call would append them again.
void RecordBigGames(World& w) {
  // One record image for the whole call: fields a code does not name keep what the record
  // before it held.
  BigGameRecord rec{};
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    const std::string own = s.SideTeamHeader.Abbreviation.Get();
    const std::string opp = w.sides[3 - side].SideTeamHeader.Abbreviation.Get();
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.scratch.LoopSide = side;
      w.scratch.PlayerIndex = slot;
      // Index 3 is the game just played.
      const StatLine& g = s.StatLines[3][slot];
      // An imported box's players need not be on this league's rosters.
      const bool ofTheGame = PlaysForSide(w, side, slot) || w.completion.ImportingGame == "Y";
      if (!ofTheGame || g.Games <= 0) continue;
      if (!(g.Sacks > 0 || g.Interceptions > 0 || g.Tackles > 0 || g.PassAttempts > 0 || g.RushAttempts > 0 ||
            g.Receptions > 0))
        continue;
      rec.BigGameName = s.Players[slot].ShortName.Get();
      rec.BigGameTeam = own;
      rec.BigGameOpponent = opp;
      // The tests are independent, so one player can get several records. 22 rushes for 131 yards
      // and 2 touchdowns read "22-131  2 Td", after the blank that Str puts before a positive
      // number.
      if (g.RushYards > 99)
        Put(w, rec, g.RushYards, Str(g.RushAttempts) + "-" + TrimStr(g.RushYards) + " " + Str(g.RushTouchdowns) + " Td",
            "RUSH100");
      // The extra blank for fewer than 10 catches keeps one-digit and two-digit counts in line.
      if (g.ReceivingYards > 99)
        Put(w, rec, g.ReceivingYards,
            std::string(g.Receptions < 10 ? " " : "") + Str(g.Receptions) + "-" + TrimStr(g.ReceivingYards) + " " +
                Str(g.ReceivingTouchdowns) + " Td",
            "REC100");
      if (g.PassingYards > 299)
        Put(w, rec, g.PassingYards,
            Str(g.PassAttempts) + "-" + TrimStr(g.Completions) + "-" + TrimStr(g.PassingYards) + " " +
                Str(g.PassingTouchdowns) + " Td",
            "PASS300");
      if (g.Tackles > 9) Put(w, rec, g.Tackles, Str(g.Sacks) + " Sacks " + Str(g.Stuffs) + " Stuffs", "TACKLE10");
      if (g.Interceptions > 1)
        Put(w, rec, g.Interceptions,
            Str(g.Interceptions) + "-" + TrimStr(g.InterceptionYards) + " " + Str(g.InterceptionTouchdowns) + " Td",
            "INT2");
      if (g.Sacks > 1) Put(w, rec, g.Sacks, Str(g.Sacks) + "-" + TrimStr(g.SackYards), "SACK2");
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    const Side& o = w.sides[3 - side];
    rec.BigGameName = Left(s.SideTeamHeader.City.Get(), 10);
    // Emptied because rec still holds the team of the last player written into it.
    rec.BigGameTeam = "";
    rec.BigGameOpponent = o.SideTeamHeader.Abbreviation.Get();
    if (NetYards(s) > 399) Put(w, rec, NetYards(s), OffenceText(s), "OFFENSE400");
    // A defence is measured by what the other side gained: if o has 80 rushing and 130 passing
    // yards with 15 lost to sacks, s gets a DEFENSE200 record with the value 195. The same side
    // can have an OFFENSE400 record as well.
    if (NetYards(o) < 200) Put(w, rec, NetYards(o), OffenceText(o), "DEFENSE200");
  }
}

}  // namespace tf
