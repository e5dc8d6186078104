// The "Line" page of the information tab: the eleven players of each side's unit on the
// field with position, rating, marks and energy (the special-teams roles in kick phases),
// and the letter grades of both lineups.

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// Paints the "Line" page in two passes. The first loads each slot's player into the shared
// Scratch, runs the rating procedures and copies the results into oRows and dRows, since the next
// slot overwrites the scratch. The sums of those rows become the graded labels, and the second
// pass prints single ratings and stars from the same rows. Ratings are kept by offence and defence
// but grids and labels are indexed by side, so the painting loop compares `s` with `offence`. Kick
// phases list the special roles instead of the lineup, and before the opening kickoff the texts
// are cleared again at the end.
bool IsLineCode(const std::string& code) { return InSet(code, {"C", "T", "G", "C-G", "G-T", "OL", "C-T"}); }

// An overall sum of 101 has the value 101 / 11 = 9.18 and reads "Overall: 101 A+".
std::string Grade(const char* title, const std::string& figures, double value) {
  return std::string(title) + figures + " " + LetterGrade(value);
}

// A rating as the grid shows it: "10+" above 10.
std::string RatingText(double value) {
  // Whole values print without a decimal and others with one: 7 gives "7", 7.5 gives "7.5", and
  // 10.5 already gives "10+".
  if (value > 10) return "10+";
  return value == std::floor(value) ? fmt::format("{}", static_cast<long>(value)) : fmt::format("{:.1f}", value);
}

}  // namespace

void DisplayLineupGrid(World& w, InfoTabView& v) {
  // With another page open nothing is worked out, and the grids and labels keep their last
  // contents.
  if (std::string(v.Caption()) != "Line") return;
  const PlayState& p = w.play;
  if (p.OffenseSide != 1 && p.OffenseSide != 2) return;
  const int offence = p.OffenseSide;
  const int defence = 3 - offence;
  const LongCode situation = w.game.GameSituation;
  const bool hide = w.league.LeagueRules.HideRealStats != 0;
  // Both numbers index the lineup arrays, so a formation outside the range is drawn as the nearest
  // valid one; 0 shows formation 1.
  const int oFormation = std::clamp(p.OffensiveFormation, 1, 13);
  const int dFormation = std::clamp(p.DefensiveFormation, 1, 16);
  const FormationTables& tables = w.program.Formations;

  // Steps 1 and 2: the grids and their labels.
  for (int s = 1; s <= 2; ++s) {
    v.LineupGrid[s].Visible = true;
    for (Control* c : {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s], &v.TeamOverallDefenseLabel[s]}) {
      c->Visible = true;
    }
  }
  v.LineupGrid[1].Left = 120;
  v.LineupGrid[1].Top = 60;
  // Set against the tab's right edge: a tab of 4100 and a grid of 1800 give 2140.
  v.LineupGrid[2].Left = v.TabWidth - v.LineupGrid[2].Width - 160;
  v.LineupGrid[2].Top = 60;
  for (int s = 1; s <= 2; ++s) {
    for (Control* c : {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s], &v.TeamOverallDefenseLabel[s]}) {
      c->Left = v.LineupGrid[s].Left;
    }
  }
  // The offence uses only two of its four labels. The others are emptied as well as hidden, so
  // nothing from its last turn on defence is left in them.
  v.TeamSackLabel[offence].Visible = false;
  v.TeamSackLabel[offence].Caption.clear();
  v.TeamOverallDefenseLabel[offence].Visible = false;
  v.TeamOverallDefenseLabel[offence].Caption.clear();

  // Every rating is worked out on scratch values that are put back afterwards.
  RatingScratch keep(w);
  // `keep` lives to the end of the method, so all writes through `sc` must stay within its scope.
  Scratch& sc = w.scratch;
  const Side& o = w.sides[offence];
  const Side& d = w.sides[defence];
  // The defaults serve slots without a player: they add nothing to the sums and, with fits "Y",
  // earn no star.
  struct OffenceRow {
    double run = 0, pass = 0;
    std::string fits = "Y";
  };
  Arr<OffenceRow, 1, 11> oRows;
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = o.OffenseLineups[oFormation][slot];
    sc.LoopSide = offence;
    sc.LineupSlot = slot;
    sc.LineupNo = oFormation;
    sc.LineupLoopIndex = oFormation;
    sc.PlayerIndex = player;
    sc.OffensePosition = PositionCodeOf(OffCode(w, offence, player));
    sc.TeamNumber = o.SideTeamNumber;
    // The scratch already holds this slot's values here, but no procedure runs on an invalid
    // player and the next slot sets every one of them again.
    if (!IsRoster(player)) continue;
    CheckOffensiveSlotFit(w);
    ComputeBlockerRatings(w);
    oRows[slot] = {static_cast<double>(sc.EffectiveRunRating), static_cast<double>(sc.EffectivePassRating), sc.SlotFits};
  }
  double runAll = 0, runLine = 0, passAll = 0, passLine = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    runAll += oRows[slot].run;
    passAll += oRows[slot].pass;
    // Slots 7 to 11 are summed a second time on their own, giving the first figure of each label.
    if (slot >= 7) {
      runLine += oRows[slot].run;
      passLine += oRows[slot].pass;
    }
  }
  // Both sums are printed but only the line's run blocking is graded: 36 gives 36 / 6.5 = 5.54.
  // The pass grade uses both, so 30 and 45 give 75 * 3 / 35 = 6.43.
  v.TeamRunLabel[offence].Caption = Grade("Run: ", fmt::format("{}-{}", runLine, runAll), runLine / 6.5);
  v.TeamPassLabel[offence].Caption =
      Grade("Pass: ", fmt::format("{}-{}", passLine, passAll), (passLine + passAll) * 3 / 35);

  const int g = DefenseIndex(w);
  // The slots run in order: linemen first, then linebackers, then the backs. The sums below rely
  // on that order.
  const int linemen = tables.FormationLinemen[g];
  const int backers = tables.FormationLinebackers[g];
  struct DefenceRow {
    double run = 0, pass = 0, rush = 0, rating = 0;
    std::string fits = "Y";
  };
  Arr<DefenceRow, 1, 11> dRows;
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = d.DefenseLineups[dFormation][slot];
    sc.LoopSide = defence;
    sc.LineupSlot = slot;
    sc.LineupNo = dFormation;
    sc.LineupLoopIndex = dFormation;
    sc.PlayerIndex = player;
    sc.DefensePosition = PositionCodeOf(DefCode(w, defence, player));
    sc.TeamNumber = d.SideTeamNumber;
    if (!IsRoster(player)) continue;
    ComputeDefenderRatings(w);
    dRows[slot] = {static_cast<double>(sc.EffectiveRunRating), static_cast<double>(sc.EffectivePassRating),
                   static_cast<double>(sc.EffectivePassRush), static_cast<double>(sc.EffectiveRating), sc.SlotFits};
  }
  double runSum = 0, rushLine = 0, rushAll = 0, passCover = 0, passBacks = 0, overall = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    const DefenceRow& r = dRows[slot];
    const int player = d.DefenseLineups[dFormation][slot];
    runSum += r.run;
    rushAll += r.rush;
    if (slot <= linemen) rushLine += r.rush;
    // Pass coverage counts the backs in any case, but linemen and linebackers only if their
    // PassRush is 0. With four linemen and three linebackers, slots 8 to 11 always count. An empty
    // slot must be ruled out before PlayerExtras is indexed.
    const bool nonRusher = IsRoster(player) && d.PlayerExtras[player].PassRush == 0;
    if (nonRusher || slot > linemen + backers) passCover += r.pass;
    // Each rating is rounded before it is added here and in `overall`, while the other sums keep
    // their fractions until the end.
    if (slot > linemen) passBacks += std::nearbyint(r.pass);
    overall += std::nearbyint(r.rating);
  }
  // Rounded down once, after adding, so fractions build up: 4.6 and 4.6 count as 9, not 8.
  const double S = std::floor(runSum);
  const double D = std::floor(rushLine);
  const double A = std::floor(rushAll);
  const double C = std::floor(passCover);
  const double B = std::floor(passBacks);
  v.TeamRunLabel[defence].Caption = Grade("Run: ", fmt::format("{}", S), S / 6.5);
  // The whole unit's rush weighs twice as much as the line's: D 10 and A 12 give 34 * 2 / 11 =
  // 6.18.
  v.TeamPassLabel[defence].Caption = Grade("Sack: ", fmt::format("{}-{}", D, A), (D + 2 * A) * 2 / 11);
  // Here B weighs six times as much as C: C 20 and B 30 give 200 / 35 = 5.71.
  v.TeamSackLabel[defence].Caption = Grade("Pass: ", fmt::format("{}-{}", C, B), (C + 6 * B) / 35);
  v.TeamOverallDefenseLabel[defence].Caption = Grade("Overall: ", fmt::format("{}", overall), overall / 11);

  // Step 10: the grids.
  const bool kickPhase = IsOneOf(situation, "KICKOFF", "KICKRETURN", "PUNTRETURN", "FIELDGOAL", "FIELDGOALDEFENSE");
  const bool meter = w.league.LeagueRules.GameFatigueMeter != 0;
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    const TeamMiscRecord& misc = Misc(w, s);
    GridControl& grid = v.LineupGrid[s];
    grid.BackColorFixed = misc.HomeForeColor.Get();
    grid.ForeColorFixed = misc.HomeBackColor.Get();
    grid.BackColor = misc.HomeBackColor.Get();
    grid.ForeColor = misc.HomeForeColor.Get();
    grid.BackColorBkg = misc.HomeForeColor.Get();
    if (!kickPhase) {
      grid.SetRows(12);
      grid.SetCols(3);
      grid.Clear();
      grid.ColAlignment[0] = TextAlign::Left;
      grid.ColWidth(0) = std::nearbyint(0.22 * grid.Width);
      grid.ColWidth(1) = std::nearbyint(0.55 * grid.Width);
      grid.ColWidth(2) = std::nearbyint(0.24 * grid.Width);
      for (int slot = 1; slot <= 11; ++slot) {
        std::string code, rating, mark;
        int player = 0;
        if (s == offence) {
          player = side.OffenseLineups[oFormation][slot];
          // The position table has its own formation number, looked up for the team; the lineup
          // itself is still read with oFormation.
          const int f = std::clamp(OffenseFormationFor(w, side.SideTeamNumber, oFormation), 1, 16);
          code = tables.OffenseSlotPositions[f][slot].Str();
          if (slot == 6 && Plan(w, s).DirectSnapOffense == 1) code = "Q/B";
          if (IsRoster(player)) {
            const PlayerExtraRecord& x = side.PlayerExtras[player];
            const bool resting = w.play.PlaysOut[s][player] > 0;
            if (slot <= 5) {
              // A lineman at TE is rated from his raw blocking figures at three quarters, and at
              // 0.8 of that while sitting out. Run 8 and pass 7 become 6 and 5 and show "5-Bk";
              // sitting out they become 5 and 4 and show "4-Bk".
              if (code == "TE" && IsLineCode(OffCode(w, s, player))) {
                const double tired = resting ? 0.8 : 1.0;
                const double run = std::floor(0.75 * x.RunBlock * tired + 0.5);
                const double pass = std::floor(0.75 * x.PassBlock * tired + 0.5);
                rating = fmt::format("{}-Bk", static_cast<long>(std::min(10.0, std::floor((run + pass) / 2))));
              } else {
                rating = x.Receiving > 10 ? "10+" : std::to_string(x.Receiving.Get());
              }
            } else if (slot >= 7) {
              // Nothing is rounded before RatingText, so a lineman can show a half, such as "6.5".
              rating = RatingText((oRows[slot].run + oRows[slot].pass) / 2);
            }
            if (resting || oRows[slot].fits == "N") mark = "*";
          }
        } else {
          player = side.DefenseLineups[dFormation][slot];
          const int f = std::clamp(DefenseFormationFor(w, side.SideTeamNumber, dFormation), 1, 16);
          code = tables.DefenseSlotPositions[f][slot].Str();
          if (IsRoster(player)) {
            // Compared before the decimals are cut off: 7.9 shows "7", but 10.4 shows "10+".
            rating = dRows[slot].rating > 10 ? "10+" : fmt::format("{}", static_cast<long>(dRows[slot].rating));
            if (w.play.PlaysOut[s][player] > 0 || dRows[slot].fits == "N") mark = "*";
          }
        }
        // Only the rating goes; the star and the energy are still shown.
        if (hide) rating.clear();
        grid.SetText(slot, 0, code);
        // A slot without a player keeps its position code and nothing else.
        if (IsRoster(player)) {
          grid.SetText(slot, 1, Trim(side.PlayerLastName[player]) + " " + rating + mark);
          const double energy = w.play.Energy[s][player];
          // From 99.5 the figure would round to 100%, so a rested player's cell stays empty.
          if (meter && energy < 99.5) grid.SetText(slot, 2, fmt::format("{}%", static_cast<long>(std::floor(energy + 0.5))));
        }
      }
    } else {
      grid.SetRows(12);
      grid.Clear();
      grid.SetCols(5);
      // The first column takes the whole width, as name and role are printed there as one text.
      grid.ColWidth(0) = grid.Width;
      struct Role {
        int row;
        int player;
        const char* text;
      };
      // Row 10 is given to no role, which leaves a blank line above the holder.
      const Role roles[] = {{1, side.FieldGoalKicker, " FG"},   {2, side.KickoffKicker, " KO"},
                            {3, side.ExtraPointKicker, " XP"},  {4, side.Punter, " P"},
                            {5, side.PuntReturner1, " PR"},     {6, side.KickReturners[1], " KR 1"},
                            {7, side.KickReturners[2], " KR 2"}, {8, side.KickReturners[3], " KR 3"},
                            {9, side.LongSnapper, " LS"},       {11, side.Holder, " HLD"}};
      for (const Role& r : roles) {
        // A role nobody fills prints its code alone, without reading the player array.
        const std::string name = IsRoster(r.player) ? RTrim(side.Players[r.player].ShortName.Get()) : std::string();
        grid.SetText(r.row, 0, name + r.text);
      }
    }
    grid.SetText(0, 1, PageTeamName(w, s, true));
    // Twelve rows share 97 percent of the grid's height: 2400 twips give 194 a row.
    for (long r = 0; r < grid.Rows(); ++r) grid.RowHeight(r) = std::nearbyint(grid.Height / 12 * 0.97);
  }

  // Step 11: before the opening kickoff only the headers show.
  if (IsOneOf(situation, "GAMESTART-1", "GAMESTART-2", "COINTOSS")) {
    for (int s = 1; s <= 2; ++s) {
      for (Control* c : {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s], &v.TeamOverallDefenseLabel[s]}) {
        c->Caption.clear();
      }
      for (long r = 1; r <= 11; ++r) {
        v.LineupGrid[s].SetText(r, 0, "");
        v.LineupGrid[s].SetText(r, 1, "");
      }
    }
  }
}

}  // namespace tf
