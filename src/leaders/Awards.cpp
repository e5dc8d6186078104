// The season awards: each included team's coach and players scored from the replayed season
// into the award lists, and the lists written as the awards report.

#include "leaders/Awards.h"

#include "leaders/LeaderBoardData.h"

#include "data/PasserRating.h"
#include "data/Setup.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

long AwardRound(double v) { return static_cast<long>(Round(v)); }

// The position lists and their places, then the three lists of twenty.
constexpr std::pair<const char*, int> kListPlaces[] = {
    {"QB", 3}, {"RB", 6}, {"WR", 6}, {"TE", 3},  {"C", 3},  {"G", 6},  {"T", 6},  {"DT", 6},  {"DE", 6},
    {"ILB", 3}, {"OLB", 6}, {"CB", 6}, {"S", 6}, {"K", 3}, {"P", 3}, {"KR", 3}, {"PR", 3},
    {"OffensiveMVP", 20}, {"DefensiveMVP", 20}, {"Coach", 20}};

// The share of a season's games a player's plays a game earn: below the four limits a fifth,
// two fifths, three fifths or four fifths of them.
long ScaledCredit(long credit, double playsPerGame, const double (&limits)[4]) {
  // The limits must ascend, because the first one above the figure decides; a figure equal to a
  // limit falls in the next share. With limits 20, 30, 40, 50, a credit of 16 at 35 plays a game
  // earns 0.6 * 16 = 9.6, rounded to 10.
  if (playsPerGame < limits[0]) return AwardRound(0.2 * credit);
  if (playsPerGame < limits[1]) return AwardRound(0.4 * credit);
  if (playsPerGame < limits[2]) return AwardRound(0.6 * credit);
  if (playsPerGame < limits[3]) return AwardRound(0.8 * credit);
  return credit;
}

// Scores one player of side 1 from a base of 1000 and enters him under his position, if it has a
// list, and among the offensive MVPs. The position code chooses the formula: C, G and T are scored
// on blocking, other codes on yards and touchdowns.
void ScoreOffense(World& w, AwardLists& lists, int slot, const std::string& code, const std::string& name) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[2][slot];
  const long awards = side.PassingSplits[2][slot].GameBalls;
  long s = 1000;
  // Game balls add 10 each only while the count is plausible: under 17 and no more than the games
  // played. Otherwise the base stays 1000.
  if (awards < 17 && awards <= l.Games) s = 1000 + 10 * awards;
  if (code == "QB") {
    // PasserRating takes its player, side and statistics line from scratch, so these three are set
    // before the call; the rating is then read from CalcValue. A rating of 100 on 400 attempts
    // weighs 3.25 and adds 325.
    w.scratch.LoopSide = 1;
    w.scratch.PlayerIndex = slot;
    w.scratch.StatLineMode = 2;
    PasserRating(w);
    s = AwardRound(static_cast<double>(s) + w.scratch.CalcValue * MvpPassingWeight(l.PassAttempts));
  }
  if (code != "C" && code != "G" && code != "T") {
    s = AwardRound(static_cast<double>(s) + l.ReceivingYards / 5.0 + 2.0 * l.ReceivingTouchdowns);
    // For a player other than a quarterback, 1400 rushing yards and 10 touchdowns add 200 + 40. A
    // quarterback's yards count at 15 percent and his touchdowns at one point, so 700 yards add
    // 15.
    if (code != "QB") s = AwardRound(static_cast<double>(s) + l.RushYards / 7.0 + 4.0 * l.RushTouchdowns);
    else s = AwardRound(static_cast<double>(s) + 0.15 * l.RushYards / 7.0 + l.RushTouchdowns);
    s -= 5L * l.Fumbles;
    if (code == "QB") s += 2L * side.SideTeamHeader.Wins;
  } else {
    long credit = l.Games;
    // The check avoids dividing by zero games; the credit is then 0 and blocking adds nothing.
    if (l.Games > 0) {
      static constexpr double kLimits[4] = {20, 30, 40, 50};
      credit = ScaledCredit(l.Games, static_cast<double>(side.PlayerRatings[slot].OffensiveSnaps[2]) / l.Games, kLimits);
    }
    s += credit * (long{side.PlayerExtras[slot].RunBlock} + side.PlayerExtras[slot].PassBlock);
  }
  std::string list = code;
  // A combined code is settled by a random draw, so the same player can appear in a different
  // position list when the report is built again.
  if (code == "G-T") list = RandomUpTo(*w.program.Random, 2) == 1 ? "T" : "G";
  else if (code == "C-T") list = RandomUpTo(*w.program.Random, 2) == 1 ? "T" : "C";
  else if (code == "C-G") list = RandomUpTo(*w.program.Random, 2) == 1 ? "C" : "G";
  else if (code == "HB") list = "TE";
  // The lists are fetched with map::at, which throws for an unknown code. A code without a list
  // therefore skips this entry and competes only for the MVP places.
  if (list == "QB" || list == "RB" || list == "WR" || list == "TE" || list == "C" || list == "G" || list == "T")
    lists[list].Enter(s, name);
  lists["OffensiveMVP"].Enter(s, name);
}

// Scores a defender from his share of the team's games times TotalDefense, plus points for his
// plays, team wins and game balls. There is no base of 1000 as on offense.
void ScoreDefense(World& w, AwardLists& lists, int slot, const std::string& code, const std::string& name) {
  const Side& side = w.sides[1];
  const TeamRecord& team = side.SideTeamHeader;
  const StatLine& l = side.StatLines[2][slot];
  // The extra game keeps the divisor above zero for a team that has not played. A 9-7 team counts
  // 17: 595 snaps make 35 a game, the credit is 0.8 * 17 = 13.6, rounded to 14, and a TotalDefense
  // of 60 gives 840.
  const long games = long{team.Wins} + team.Losses + team.Ties + 1;
  static constexpr double kLimits[4] = {10, 20, 30, 40};
  const long credit = ScaledCredit(games, static_cast<double>(side.PlayerRatings[slot].DefensiveSnaps[2]) / games, kLimits);
  long s = credit * side.PlayerExtras[slot].TotalDefense;
  s = AwardRound(static_cast<double>(s) + 1.5 * l.Sacks);
  s = AwardRound(static_cast<double>(s) + l.Tackles / 7.0);
  s = AwardRound(static_cast<double>(s) + 3.5 * l.Interceptions);
  s += 2L * l.ForcedFumbles + 5L * (l.InterceptionTouchdowns + l.FumbleTouchdowns) + 2L * team.Wins +
       5L * side.PassingSplits[2][slot].GameBalls;
  // DL, LB and DB are settled by a draw, but DE-LB follows the player's first defense slot: up to
  // 3 makes him a DE, above that an OLB.
  std::string list = code;
  if (code == "DL") list = RandomUpTo(*w.program.Random, 2) == 1 ? "DE" : "DT";
  else if (code == "LB") list = RandomUpTo(*w.program.Random, 2) == 1 ? "ILB" : "OLB";
  else if (code == "DB") list = RandomUpTo(*w.program.Random, 2) == 1 ? "S" : "CB";
  else if (code == "DE-LB") list = side.PlayerExtras[slot].DefenseSlots[1] <= 3 ? "DE" : "OLB";
  if (list == "DT" || list == "DE" || list == "ILB" || list == "OLB" || list == "CB" || list == "S")
    lists[list].Enter(s, name);
  lists["DefensiveMVP"].Enter(s, name);
}

// The four blocks are independent: K-P enters both the K and P lists, RET both the PR and KR
// lists, and a code not named here enters none.
void ScoreSpecial(World& w, AwardLists& lists, int slot, const std::string& code, const std::string& name) {
  const StatLine& l = w.sides[1].StatLines[2][slot];
  if (code == "K" || code == "K-P") {
    long s = 1000 + 15L * l.FieldGoalsMade + 2L * l.ExtraPointsMade;
    // The accuracy bonus needs at least ten field goals. With 20 made of 25 it is 150 * 20 / 27,
    // about 111 points; the added 2 lowers the rate more for kickers with few attempts.
    if (l.FieldGoalsMade > 9) s = AwardRound(static_cast<double>(s) + 150.0 * l.FieldGoalsMade / (l.FieldGoalsAttempted + 2.0));
    s += 7L * l.FieldGoalsMade40Plus + 15L * l.FieldGoalsMade50Plus;
    lists["K"].Enter(s, name);
  }
  if (code == "P" || code == "K-P") {
    const double net = static_cast<double>(l.PuntYardage) - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks;
    // The net average is multiplied by ten here and again below, so a 40-yard net scores 4000.
    // Without punts the score is 0, which cannot beat even an empty place.
    const double a = l.Punts == 0 ? 0.0 : 10 * net / l.Punts;
    long s = AwardRound(10 * a);
    // The 0.1 guards against zero games and also halves exactly two punts a game: 32 in 16 games
    // is 32 / 16.1, just under 2.
    if (l.Punts / (l.Games + 0.1) < 2) s = AwardRound(s / 2.0);
    // One blocked punt halves the score; two or more pass both tests and quarter it.
    if (l.PuntsBlocked >= 1) s = AwardRound(s / 2.0);
    if (l.PuntsBlocked > 1) s = AwardRound(s / 2.0);
    lists["P"].Enter(s, name);
  }
  if (code == "PR" || code == "RET") {
    const double n = static_cast<double>(l.PuntReturns) + l.FairCatches;
    // Fair catches count as chances, and volume raises the average. With 20 returns, 10 fair
    // catches and 310 yards: 310 / 31 = 10, times 30 / 15 + 1 = 3, times 10, is 300.
    long s = AwardRound(l.PuntReturnYards / (n + 1) * (n / 15 + 1) * 10);
    s += 50L * l.PuntReturnTouchdowns - 5L * l.Fumbles;
    lists["PR"].Enter(s, name);
  }
  if (code == "KR" || code == "RET") {
    const double n = l.KickReturns;
    // The same shape with a divisor of 25: 25 returns for 650 yards give 25 * 2 * 10 = 500.
    long s = AwardRound(l.KickReturnYardage / (n + 1) * (n / 25 + 1) * 10);
    s += 50L * l.KickReturnTouchdowns - 5L * l.Fumbles;
    lists["KR"].Enter(s, name);
  }
}

}  // namespace

// Empty places hold 0, so a score of 0 or less never enters. In a list of 500, 400, 0, a score of
// 450 leaves 500, 450, 400.
void AwardList::Enter(long score, const std::string& name) {
  for (std::size_t place = 0; place < Places.size(); ++place) {
    if (score <= Places[place].Score) continue;
    Places.insert(Places.begin() + static_cast<long>(place), AwardPlace{score, name});
    // Dropping the last place keeps the length fixed, and the report indexes the places on that
    // basis.
    Places.pop_back();
    return;
  }
}

AwardLists::AwardLists() {
  // A list exists only if its code stands in kListPlaces; looking up another code throws.
  for (const auto& [code, places] : kListPlaces) Lists.emplace(code, AwardList(places));
}

void ScoreAwardCandidates(World& w, AwardLists& lists) {
  const Side& side = w.sides[1];
  const TeamRecord& team = side.SideTeamHeader;
  const std::string abbreviation = team.Abbreviation.Get();
  const long games = std::max(1L, long{team.Wins} + team.Losses + team.Ties);
  // A tie is half a win, and the floor of one game above keeps a team without games from dividing
  // by zero.
  const double p = (team.Wins + team.Ties / 2.0) / static_cast<double>(games);
  long coach = AwardRound(1000 + 1000 * p);
  // Rewards winning more than the point margin predicts. At 12-4 with 64 more points scored than
  // allowed, p is 0.75 and the prediction 0.5 + 0.025 * 4 = 0.6, so 1750 gains 15 and becomes
  // 1765.
  coach = AwardRound(static_cast<double>(coach) +
            100 * (p - (0.5 + 0.025 * (static_cast<double>(team.PointsFor) - team.PointsAgainst) / games)));
  lists["Coach"].Enter(coach, RTrim(team.CoachName.Get()) + " " + abbreviation);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PlayerRecord& player = side.Players[slot];
    // Slots whose player does not belong to TeamNumber are passed over, so that field must match
    // the team loaded in side 1.
    if (player.PlayerTeam != w.scratch.TeamNumber) continue;
    const std::string name = RTrim(player.ShortName.Get()) + " " + abbreviation;
    const std::string off = RTrim(player.OffPosition.Get());
    const std::string def = RTrim(player.DefPosition.Get());
    const std::string st = RTrim(player.StPosition.Get());
    // The position fields are tested separately, so one player can be scored on offense, defense
    // and special teams.
    if (!Trim(off).empty()) ScoreOffense(w, lists, slot, off, name);
    if (!Trim(def).empty()) ScoreDefense(w, lists, slot, def, name);
    ScoreSpecial(w, lists, slot, st, name);
  }
}

void WriteAwardsText(const AwardLists& lists, ReportWriter& out) {
  const auto cell = [&lists](const char* label, const std::string& code, int place) {
    const AwardList& list = lists[code];
    return std::string(label) + list.Places[static_cast<std::size_t>(place)].Name;
  };
  // A row of three cells from columns 1, 25 and 50, filled to 74 characters.
  const auto row = [&out](const std::string& a, const std::string& b, const std::string& c) {
    std::string line = PadRight(a, 24);
    line = PadRight(line + b, 49);
    out.Print({PadRight(line + c, 74)});
  };
  // Three places in one row, or six in two rows (1, 3, 5 and 2, 4, 6).
  const auto position = [&](const char* label, const std::string& code) {
    // With six places each column holds two names, so the best two both stand under "1st Team".
    // Any length other than three is read as six.
    if (lists[code].Places.size() == 3) {
      row(cell(label, code, 0), cell(label, code, 1), cell(label, code, 2));
    } else {
      row(cell(label, code, 0), cell(label, code, 2), cell(label, code, 4));
      row(cell(label, code, 1), cell(label, code, 3), cell(label, code, 5));
    }
  };
  out.Print({" League Awards"});
  out.EndLine();
  out.Print({" Offense-1st Team", Tab{25}, " Offense-2nd Team", Tab{50}, " Offense-3rd Team"});
  for (const auto& [label, code] : {std::pair{" RB ", "RB"}, std::pair{" WR ", "WR"}, std::pair{" QB ", "QB"},
                                    std::pair{" TE ", "TE"}, std::pair{"  C ", "C"}, std::pair{"  G ", "G"},
                                    std::pair{"  T ", "T"}})
    position(label, code);
  out.EndLine();
  out.Print({" Defense-1st Team", Tab{25}, " Defense-2nd Team", Tab{50}, " Defense-3rd Team"});
  for (const auto& [label, code] : {std::pair{" DT ", "DT"}, std::pair{" DE ", "DE"}, std::pair{"ILB ", "ILB"},
                                    std::pair{"OLB ", "OLB"}, std::pair{" CB ", "CB"}, std::pair{"  S ", "S"}})
    position(label, code);
  out.EndLine();
  out.Print({" Special-1st Team", Tab{25}, " Special-2nd Team", Tab{50}, " Special-3rd Team"});
  for (const auto& [label, code] :
       {std::pair{"  K ", "K"}, std::pair{"  P ", "P"}, std::pair{" KR ", "KR"}, std::pair{" PR ", "PR"}})
    position(label, code);
  out.EndLine();
  out.Print({"  Offensive MVP", Tab{25}, " Defensive MVP", Tab{50}, " Coach of the Year"});
  for (int r = 1; r <= 20; ++r) {
    const std::string number = RightAlign(std::to_string(r), 3) + " ";
    const auto place = [&lists, r](const char* code) { return lists[code].Places[static_cast<std::size_t>(r - 1)].Name; };
    std::string line = PadRight(number + place("OffensiveMVP"), 24) + number + place("DefensiveMVP");
    // A team enters one coach, so with fewer than twenty teams places stay empty; their rank
    // numbers are left out, while the MVP columns keep theirs.
    if (!Trim(place("Coach")).empty()) line = PadRight(line, 49) + number + place("Coach");
    out.Print({line});
  }
}

void BuildAwardsReport(World& w) {
  AwardLists lists;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (w.windows.TeamIncludeFlags[t] == 0 || Trim(w.league.CityNames[t]).empty()) continue;
    // LoadTeam receives only the world, so the side and team number are set before the call.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = t;
    w.sides[1].SideTeamNumber = t;
    LoadTeam(w);
    ScoreAwardCandidates(w, lists);
  }
  w.scratch.StatLineMode = 2;
  ReportWriter out;
  WriteAwardsText(lists, out);
  // The work file is saved and its path and kind are stored before the report service is called,
  // since that call is given only the world.
  w.report.WorkFilePath = JoinPath(w.program.LeagueFolder, kReportWorkFileName);
  out.SaveTo(w.report.WorkFilePath);
  w.report.ReportKind = "AWARDS";
  w.services.Reports->StatReportXXX(w);
}

// ---- The division choice ----------------------------------------------------------------

void ValidAwardsForm::Form_Load() {
  Frame1 = {.Left = 120, .Top = 120, .Width = 4900, .Height = 6100};
  DivisionCheck[1].Caption.clear();
  for (int d = 1; d <= 18; ++d) {
    CheckControl& box = DivisionCheck[d];
    box.Left = 300;
    // Each box stands 30 below the one before, whose height must already be set, so the loop runs
    // upward: tops are 360, 660, 960 and so on to 5460.
    box.Top = d == 1 ? 360 : DivisionCheck[d - 1].Top + DivisionCheck[d - 1].Height + 30;
    box.Width = 3200;
    box.Height = 270;
  }
  SelectAllCommand = {.Caption = "Select All", .Left = 3600, .Top = 360, .Width = 1300, .Height = 400};
  ClearCommand = {.Caption = "Clear All", .Left = 3600, .Top = 860, .Width = 1300, .Height = 400};
  ContinueCommand = {.Caption = "Continue", .Left = 1800, .Top = 6400, .Width = 1600, .Height = 450};
}

void ValidAwardsForm::Form_Activate() {
  Visible = true;
  auto& choices = w_.program.BBsetup.AwardChoices;
  for (int d = 1; d <= 18; ++d) {
    // A stored choice other than 0 or 1 is reset before the box reads it. Choices count from 0,
    // divisions from 1.
    if (choices[d - 1] > 1) choices[d - 1] = 0;
    DivisionCheck[d].Caption = RightAlign(std::to_string(d), 2) + " " + w_.league.DivisionNames[d];
    DivisionCheck[d].Checked = choices[d - 1] == 1;
  }
}

// Saves at once, so the choice lasts even if the dialog is closed without Continue.
void ValidAwardsForm::SelectAllCommand_Click() {
  for (int d = 1; d <= 18; ++d) {
    w_.program.BBsetup.AwardChoices[d - 1] = 1;
    DivisionCheck[d].Checked = true;
  }
  SaveSetup(w_);
}

// Like Select All, this is saved immediately.
void ValidAwardsForm::ClearCommand_Click() {
  for (int d = 1; d <= 18; ++d) {
    w_.program.BBsetup.AwardChoices[d - 1] = 0;
    DivisionCheck[d].Checked = false;
  }
  SaveSetup(w_);
}

void ValidAwardsForm::ContinueCommand_Click() {
  // Boxes ticked one by one reach the setup only here; closing the dialog another way drops them.
  for (int d = 1; d <= 18; ++d) w_.program.BBsetup.AwardChoices[d - 1] = DivisionCheck[d].Checked ? 1 : 0;
  w_.scratch.MsgAnswer = 6;
  SaveSetup(w_);
  Visible = false;
}

}  // namespace tf
