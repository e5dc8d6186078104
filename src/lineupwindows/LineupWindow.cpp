/*
 * Runs the lineup window: it draws eleven slots for the chosen formation with starters and ranked
 * substitutes, shows details of one slot's substitutes below, and stores the change when a cell is
 * double-clicked. Activation takes a snapshot of who is eligible, and the page drawing then fills
 * the grid, the player behind each cell and the substitute lists that the click handlers read.
 * Much of the data passes through w_.scratch: the side and team come in there, and the current
 * player, slot and stat mode are set there before helpers are called. The order of those
 * assignments therefore matters.
 */
#include "lineupwindows/LineupWindow.h"

#include <algorithm>
#include <cmath>

#include "data/PasserRating.h"
#include "game/rosters/Lineups.h"
#include "lineupwindows/RosterListing.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

constexpr int kSlots = 11;
// The number of formations the platoon list offers for each side of the ball. A list index is the
// formation number less one.
constexpr int kOffenseListed = 13;
constexpr int kDefenseListed = 15;

// x padded with blanks on the left and cut to its last n characters.
std::string Rn(const std::string& x, long n) { return RightAlign(x, n); }

// A rating above 10 reads "10+".
std::string Capped(double value, const std::string& text) { return value > 10 ? "10+" : text; }

// A plain number as the runtime writes it: 7 or 7.5.
std::string Plain(double value) { return TrimStr(value); }

bool OneOf(const std::string& label, std::initializer_list<const char*> labels) {
  for (const char* l : labels)
    if (label == l) return true;
  return false;
}

}  // namespace

// Positions and sizes are given for the design size; Form_Load scales them to the screen.
// TeamLogoImage is not placed here, as it takes its place from TeamLogoPicture on activation.
LineupWindowForm::LineupWindowForm(World& w) : w_(w) {
  SSTab1 = {"", "", 4500, 120, 6000, 420, 9};
  static_cast<Control&>(PlatoonList) = Control{"", "", 4800, 660, 5400, 300, 9, false};
  GridArea = {"", "", 120, 1080, 14760, 4400, 8};
  SubGridArea = {"", "", 120, 5700, 9000, 3000, 8};
  TeamLabel = {"", "", 120, 120, 4500, 420, 12, true};
  TeamLabel.Alignment = TextAlign::Center;
  OkCommand = {"Done", "", 12900, 8700, 1800, 450, 9, true};
  TeamLogoPicture = {"", "", 9300, 6800, 1800, 1800, 9, true};
  DoubleClickLabel = {"Double-click to enter player into lineup.", "", 9300, 5700, 5500, 285, 9, true};
  DoubleClickLabel.ForeColor = kWhite;
  UsageLabel = {"! - Player will be removed in some down and distance situations (see usage tab on the player form).",
                "", 9300, 6100, 5500, 600, 8, false};
  UsageLabel.ForeColor = kWhite;
}

// The side is looked up at each call, so scratch.LoopSide has to be set before the window is
// activated and must stay put while it is in use.
Side& LineupWindowForm::TheSide() { return w_.sides[w_.scratch.LoopSide]; }
bool LineupWindowForm::InGame() const { return w_.game.GameInProgress == "Y"; }

// The number of the game about to be played: a team at 4-3-1 is on game 9.
int LineupWindowForm::NextGame() {
  const TeamRecord& t = TheSide().SideTeamHeader;
  return t.Wins + t.Losses + t.Ties + 1;
}

// Reads scratch.StatLineMode, which is 2 when the league hides real stats and 1 otherwise.
// ClearPage and DisplaySubGrid set it before any figures are drawn.
const StatLine& LineupWindowForm::Line(int p) { return TheSide().StatLines[w_.scratch.StatLineMode][p]; }

void LineupWindowForm::Form_Load() {
  const FormScale scale = ScaleToScreen(w_, kDesignWidth, kDesignHeight, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&SSTab1, &PlatoonList, &GridArea, &SubGridArea, &TeamLabel, &OkCommand, &DoubleClickLabel,
                        &UsageLabel, &TeamLogoPicture});
}

// The old logo is cleared first, so each early return leaves the window without one.
void LineupWindowForm::DisplayTeamLogo() {
  TeamLogoImage.Picture.clear();
  TeamLogoImage.Visible = false;
  const int team = w_.scratch.TeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  const std::string name = Trim(w_.league.TeamMisc[team].LogoFile.Get());
  const std::string upper = UCase(name);
  bool pictureName = false;
  for (const char* end : {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}) pictureName = pictureName || upper.ends_with(end);
  // The seven characters include the extension: ABC.JPG is long enough, AB.JPG is not.
  if (!pictureName || Trim(TheSide().SideTeamHeader.City.Get()).empty() || name.size() < 7 || !IsBareName(name)) return;
  // Probed by its length only: a missing file reads as empty and is never created.
  const std::string path = ResolveIn(w_.program.TeamLogoFolder, name);
  if (FileLengthOrZero(path) < 50 || !w_.services.Pictures->CanShow(path)) return;
  TeamLogoImage.Picture = path;
  TeamLogoImage.Visible = true;
}

// Decides who may appear as a starter or candidate. Outside a game, and in games of kind "E", only
// the team, status 99 and the preset inactive mark count. Otherwise a player must also have no
// injury games, and must not be sitting out plays unless RestOverride is set.
bool LineupWindowForm::Eligible(int p) {
  Side& side = TheSide();
  const PlayerRecord& pr = side.Players[p];
  if (pr.PlayerTeam != w_.scratch.TeamNumber || pr.InjuryStatus == 99 || side.PresetInactive[p] == 1) return false;
  if (!InGame() || w_.game.GameKind == "E") return true;
  const int s = w_.scratch.LoopSide;
  if (pr.InjuryGames != 0) return false;
  if (!(w_.play.PlaysOut[s][p] < 1 || side.RestOverride[p] != 0)) return false;
  const PlayerUsageRecord& u = side.PlayerUsage[p];
  const int league = w_.league.LeagueRules.IsPlayoffLeague;
  // League value 0 checks the next game against the player's own range: with FirstGame 3 and
  // LastGame 8, a team at 4-3-1 cannot use him in game 9. Value 1 asks instead that LastGame reach
  // the full length of the season his stats come from. Other values set no limit.
  if (league == 0) {
    const int g = NextGame();
    return g >= u.FirstGame && g <= u.LastGame;
  }
  if (league == 1) {
    // The season code counts from 1850, so 135 stands for 1985.
    const int year = side.StatLines[1][p].SeasonYearCode + 1850;
    return u.LastGame >= w_.era.SeasonGames[1][year];
  }
  return true;
}

void LineupWindowForm::Form_Activate() {
  // The activation that follows the player card is skipped once, so the page, formation and chosen
  // slot stay as the user left them.
  if (ReturningFromPlayerCard == 1) {
    ReturningFromPlayerCard = 0;
    return;
  }
  // Outside a game the window starts over at formation 1; during a game the last formation stays
  // in view unless the roster window is shown.
  if (!InGame() || RosterWindowShown) {
    ShownOffenseFormation = 1;
    ShownDefenseFormation = 1;
  }
  ShownOffenseFormation = std::max(ShownOffenseFormation, 1);
  ShownDefenseFormation = std::max(ShownDefenseFormation, 1);
  // Scaling can leave the box out of square, so its width is set from its height before the image
  // takes over its frame.
  TeamLogoPicture.Width = TeamLogoPicture.Height;
  TeamLogoImage.Left = TeamLogoPicture.Left;
  TeamLogoImage.Top = TeamLogoPicture.Top;
  TeamLogoImage.Width = TeamLogoPicture.Width;
  TeamLogoImage.Height = TeamLogoPicture.Height;
  DisplayTeamLogo();
  // Must come before the pages are drawn, as they read only this snapshot. A change in injuries or
  // rest shows up at the next full activation, not at a redraw.
  for (int p = 1; p <= kPlayersPerTeam; ++p) EligiblePlayers[static_cast<std::size_t>(p)] = Eligible(p) ? 1 : 0;
  const int team = w_.scratch.TeamNumber;
  TeamLabel.Caption = Trim(TheSide().SideTeamHeader.City.Get());
  if (team >= 1 && team <= kTransferSlot) {
    TeamLabel.BackColor = w_.league.TeamMisc[team].HomeBackColor;
    TeamLabel.ForeColor = w_.league.TeamMisc[team].HomeForeColor;
  }
  SSTab1.Left = (Width - SSTab1.Width) / 2;
  FixedBackColor = TeamLabel.BackColor;
  FixedForeColor = TeamLabel.ForeColor;
  DisplayPlatoonList();
  ShowOpenPage();
}

// Draws the page of the current tab. Slot 0 then reduces the lower grid to its header until a row
// is clicked.
void LineupWindowForm::ShowOpenPage() {
  if (CurrentTab == OffensePage) DisplayOffense();
  else if (CurrentTab == DefensePage) DisplayDefense();
  else DisplaySpecial();
  w_.scratch.LineupSlot = 0;
  DisplaySubGrid();
}

// Expects CurrentTab to hold the new tab already, since the platoon list and the page are both
// chosen by it.
void LineupWindowForm::SSTab1_Click() {
  DisplayPlatoonList();
  for (auto& row : SubstituteList) row.fill(0);
  ShowOpenPage();
}

// Fills the list for the current tab and selects the formation last shown there. The special teams
// page has no formations, so the list is hidden and nothing more is done.
void LineupWindowForm::DisplayPlatoonList() {
  PlatoonList.Visible = CurrentTab != SpecialTeamsPage;
  PlatoonList.Items.clear();
  PlatoonList.ListIndex = -1;
  if (!PlatoonList.Visible) return;
  const bool offense = CurrentTab == OffensePage;
  const FormationTables& tables = w_.program.Formations;
  const int count = offense ? kOffenseListed : kDefenseListed;
  for (int n = 1; n <= count; ++n) {
    std::string name = offense ? tables.OffenseFormationNames[n] : tables.DefenseFormationNames[n];
    // The first two entries are flexible: each shows the name of the formation the team has
    // assigned to it, followed by the FLEX mark.
    if (n <= 2) {
      const int team = w_.scratch.TeamNumber;
      const int flex = offense ? OffenseFormationFor(w_, team, n) : DefenseFormationFor(w_, team, n);
      name = LeftAlign(offense ? tables.OffenseFormationNames[flex] : tables.DefenseFormationNames[flex], 13) +
             "   *FLEX" + Str(n);
    }
    PlatoonList.Items.push_back(RightAlign(std::to_string(n), 2) + "> " + name);
  }
  const int shown = (offense ? ShownOffenseFormation : ShownDefenseFormation) - 1;
  // A remembered number beyond the list leaves it without a selection. Otherwise the click handler
  // is called directly and draws the page.
  if (shown >= 0 && shown < count && PlatoonList.ListIndex != shown) {
    PlatoonList.ListIndex = shown;
    PlatoonList_Click();
  }
}

void LineupWindowForm::PlatoonList_Click() {
  if (PlatoonList.ListIndex < 0) return;
  if (CurrentTab == OffensePage) {
    ShownOffenseFormation = PlatoonList.ListIndex + 1;
    DisplayOffense();
  } else if (CurrentTab == DefensePage) {
    ShownDefenseFormation = PlatoonList.ListIndex + 1;
    DisplayDefense();
  }
}

void LineupWindowForm::Grid_Click(int row, int /*column*/) {
  // Grid rows count from 0 and lineup slots from 1.
  w_.scratch.LineupSlot = row + 1;
  DisplaySubGrid();
}

// Works on scratch.PlayerIndex and leaves its results in StatusText and UsageMark, so callers set
// the index first and use both texts before the next call. The tests run from weak to strong and
// later ones overwrite earlier ones: a preset inactive player reads "Off" even if he is injured.
void LineupWindowForm::BuildStatusText() {
  Side& side = TheSide();
  const int p = w_.scratch.PlayerIndex;
  const int s = w_.scratch.LoopSide;
  const PlayerRecord& pr = side.Players[p];
  const PlayerRatingsRecord& r = side.PlayerRatings[p];
  const PlayerUsageRecord& u = side.PlayerUsage[p];
  const bool inGame = InGame();
  // PlaysOut and Energy are read only for sides 1 and 2; for any other side the player counts as
  // not sitting out.
  const int playsOut = s <= 2 ? w_.play.PlaysOut[s][p] : 0;
  std::string t;
  if (playsOut > 0) t = "  Inj-?";
  if (pr.InjuryStatus == 99) t = "  I/A";
  if (pr.InjuryGames != 0) {
    t = inGame ? "  Out" : "  Inj-" + std::to_string(pr.InjuryGames);
    if (pr.InjuryGames == 1) t += r.InjuryReportLetter.Raw();
  }
  const int g = NextGame();
  if (g >= 1 && g <= 20 && r.GameDayList[g] == 13) t = "  Off";
  const std::string letter = r.InjuryReportLetter.Get();
  if (inGame && pr.InjuryGames == 0 && playsOut > 0 && !letter.empty()) {
    t = "  Inj";
    if (letter == "P") t = "  Inj-P";
    if (letter == "Q") t = "  Inj-Q";
    if (letter == "D") t = "  Inj-D";
    if (letter == "R") t = "Temp-" + std::to_string(playsOut);
  }
  if (side.PresetInactive[p] == 1) t = "  Off";
  // Energy appears only when no other status has been set. It is rounded half up, and the limit of
  // 99.5 means that 100% is never shown: 87.5 reads 88%, 99.4 reads 99%.
  if (t.empty() && s <= 2 && w_.play.Energy[s][p] < 99.5) t = std::to_string(static_cast<long>(std::floor(w_.play.Energy[s][p] + 0.5))) + "%";
  if (inGame && side.PlayerEjected[p] == 1) t = "Eject";
  t = Trim(t);
  if (inGame) {
    const int league = w_.league.LeagueRules.IsPlayoffLeague;
    // The game range is added to the status already found, while the "NA" below replaces all of
    // it.
    if (league == 0 && (g < u.FirstGame || g > u.LastGame))
      t += " Gm:" + std::to_string(u.FirstGame) + "-" + std::to_string(u.LastGame);
    if (league == 1 && u.LastGame < w_.era.SeasonGames[1][side.StatLines[1][p].SeasonYearCode + 1850]) t = "NA";
  }
  StatusText = t;
  UsageMark.clear();
  // One entry other than 1 among the five is enough for the mark, and only the usage table of the
  // open page counts.
  for (int i = 1; i <= 5; ++i) {
    if (CurrentTab == OffensePage && u.OffensiveUsage[i] != 1) UsageMark = "!";
    if (CurrentTab == DefensePage && u.DefensiveUsage[i] != 1) UsageMark = "!";
  }
}

// The shown number is first turned into the team's actual formation, because entries 1 and 2 stand
// for whatever the team has assigned there. The lineups themselves are stored under the shown
// number.
std::string LineupWindowForm::SlotLabel(bool offense, int slot) {
  const FormationTables& tables = w_.program.Formations;
  const int team = w_.scratch.TeamNumber;
  if (offense) return tables.OffenseSlotPositions[OffenseFormationFor(w_, team, ShownOffenseFormation)][slot].Str();
  return tables.DefenseSlotPositions[DefenseFormationFor(w_, team, ShownDefenseFormation)][slot].Str();
}

// Ranks a candidate for a slot. Each depth point is worth 3000, so the stat or block figure only
// orders players of equal depth while it stays below that: depth 2 with 400 attempts gives 6401,
// depth 1 with 500 gives 3501. The leading 1 keeps a fitting player without depth or stats above
// the starting best of 0, so he can still be listed.
long LineupWindowForm::OffenseScore(const std::string& label, int p) {
  const Side& side = TheSide();
  const PlayerRatingsRecord& r = side.PlayerRatings[p];
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  const StatLine& line = Line(p);
  const long block = x.RunBlock + x.PassBlock;
  if (label == "QB") return 1 + 3000L * r.DepthQB + line.PassAttempts;
  // One point of DepthRB outweighs three of DepthRB2: 12001 against 9001 before carries are added.
  if (label == "RB") return 1 + 3000L * (4 * r.DepthRB + r.DepthRB2) + line.RushAttempts;
  if (label == "WR") return 1 + 3000L * r.DepthWR + line.Receptions;
  if (label == "TE") return 1 + 3000L * r.DepthTE + line.Receptions;
  if (label == "T/W") return 1 + line.Receptions;
  if (label == "G") return 1 + 3000L * r.DepthG + block;
  if (label == "C") return 1 + 3000L * r.DepthC + block;
  if (label == "T") return 1 + 3000L * r.DepthT + block;
  return 1;
}

// Built like OffenseScore, with the general labels DL, LB and DB adding the depths of both
// positions they cover. An end with depth 1, TotalDefense 6, 8 sacks and 1 interception gets 3000
// + 300 + 80 + 1 = 3381. There is no leading 1, so a player with nothing to his name scores 0 and
// is not listed.
long LineupWindowForm::DefenseScore(const std::string& label, int p) {
  const Side& side = TheSide();
  const PlayerRatingsRecord& r = side.PlayerRatings[p];
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  const StatLine& line = Line(p);
  long depth = 0;
  if (label == "DE") depth = r.DepthDE;
  else if (label == "DT") depth = r.DepthDT;
  else if (label == "OLB") depth = r.DepthOLB;
  else if (label == "ILB") depth = r.DepthILB;
  else if (label == "CB") depth = r.DepthCB;
  else if (label == "S") depth = r.DepthS;
  else if (label == "DL") depth = r.DepthDE + r.DepthDT;
  else if (label == "LB") depth = r.DepthILB + r.DepthOLB;
  else if (label == "DB") depth = r.DepthCB + r.DepthS;
  const bool front = OneOf(label, {"DE", "DT", "DL", "OLB", "ILB", "LB"});
  return 3000 * depth + 50L * x.TotalDefense + (front ? 10L * line.Sacks : 5L * x.PassDefense) + line.Interceptions;
}

// PasserRating takes its player from scratch and leaves the result in CalcValue. This overwrites
// PlayerIndex, so the caller has to put it back.
std::string LineupWindowForm::Rate(int p) {
  w_.scratch.PlayerIndex = p;
  PasserRating(w_);
  return Format(w_.scratch.CalcValue, "##0.0");
}

// With starter set the text carries a name such as "Rush" or "Blk"; without it, it is a bare
// figure for the narrow candidate cells. Block ratings are left out when real stats are hidden,
// while counted stats stay because Line then supplies the other stat line.
std::string LineupWindowForm::OffenseFigures(const std::string& label, int p, bool starter) {
  const PlayerExtraRecord& x = TheSide().PlayerExtras[p];
  const StatLine& line = Line(p);
  const bool hide = w_.league.LeagueRules.HideRealStats != 0;
  // The mean of both block ratings: 7 and 6 give 6.5.
  const double blk = (x.RunBlock + x.PassBlock) / 2.0;
  auto per = [](double num, double den) { return Format(den == 0 ? 0.0 : num / den, "#0.0"); };
  if (OneOf(label, {"G", "T", "C"})) return hide ? "" : (starter ? "Blk " : "") + Capped(blk, Rn(Plain(blk), 3));
  if (label == "RB") {
    // A back without a carry has no average to show, so his block rating stands in.
    if (line.RushAttempts != 0) {
      const std::string att = Rn(std::to_string(line.RushAttempts), 3);
      const std::string ypc = Rn(per(line.RushYards, line.RushAttempts), 3);
      return starter ? "Rush " + att + " " + ypc : att + "   " + ypc;
    }
    return hide ? "" : (starter ? "Blk " : "") + Plain(blk);
  }
  // Rate changes PlayerIndex, and callers go on working with the player they had set.
  const int saved = w_.scratch.PlayerIndex;
  if (label == "QB") {
    const std::string rating = Rn(Rate(p), 5);
    w_.scratch.PlayerIndex = saved;
    return (starter ? "Pass " : "") + Rn(std::to_string(line.PassAttempts), 3) + " " + rating;
  }
  const bool receiver = OneOf(label, {"WR", "TE", "T/W"});
  if (!starter && !receiver) return "";
  const std::string ypr = per(line.ReceivingYards, line.Receptions);
  if (starter) return "Rec  " + Rn(std::to_string(line.Receptions), 3) + " " + Rn(ypr, 5);
  return Rn(std::to_string(line.Receptions), 3) + "  " + LeftAlign(ypr, 4);
}

// An empty text means ratings are hidden, and ShowPage relies on that to leave out the "Def"
// prefix.
std::string LineupWindowForm::DefenseRatingText(int p) {
  if (w_.league.LeagueRules.HideRealStats != 0) return "";
  const int rating = TheSide().PlayerExtras[p].TotalDefense;
  return Capped(rating, Rn(std::to_string(rating), 3));
}

// Resets what a page shares with the lower grid, before either kind of page is drawn. The slot
// goes to 0 ahead of DisplaySubGrid, so only the header is drawn while the substitute lists are
// empty.
void LineupWindowForm::ClearPage() {
  w_.scratch.StatLineMode = w_.league.LeagueRules.HideRealStats != 0 ? 2 : 1;
  for (int& n : SubstituteCount) n = 0;
  for (auto& row : SubstituteList) row.fill(0);
  w_.scratch.LineupSlot = 0;
  DisplaySubGrid();
  Grid.assign(kSlots, {});
  GridCellPlayer.assign(kSlots, {});
}

void LineupWindowForm::DisplayOffense() { ShowPage(true); }
void LineupWindowForm::DisplayDefense() { ShowPage(false); }

// Draws an offense or defense page in two passes. The starters of all eleven slots are marked
// first, so that a starter is not offered as a substitute in any slot, even one drawn before his
// own.
void LineupWindowForm::ShowPage(bool offense) {
  ClearPage();
  ShownOffenseFormation = std::max(ShownOffenseFormation, 1);
  ShownDefenseFormation = std::max(ShownDefenseFormation, 1);
  Side& side = TheSide();
  const int formation = offense ? ShownOffenseFormation : ShownDefenseFormation;
  const Arr<int, 1, 11>& lineup = offense ? side.OffenseLineups[formation] : side.DefenseLineups[formation];
  GridColumnWidths = {550, offense ? 1400.0 : 2100.0, offense ? 2300.0 : 1900.0, 0};
  for (int c = 4; c < kColumns; ++c) GridColumnWidths[static_cast<std::size_t>(c)] = offense ? 3300 : 2730;
  std::array<bool, kPlayersPerTeam + 1> starter{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto& row = Grid[static_cast<std::size_t>(slot - 1)];
    const std::string label = SlotLabel(offense, slot);
    row[0] = label;
    const int p = lineup[slot];
    // An empty slot or an ineligible starter leaves the name cell blank; the stored lineup is not
    // changed.
    if (p < 1 || p > kPlayersPerTeam || EligiblePlayers[static_cast<std::size_t>(p)] != 1) continue;
    starter[static_cast<std::size_t>(p)] = true;
    GridCellPlayer[static_cast<std::size_t>(slot - 1)][1] = p;
    // BuildStatusText reads this index, and its two results go into the cell right below.
    w_.scratch.PlayerIndex = p;
    BuildStatusText();
    row[1] = LeftAlign(UsageMark + side.PlayerLastName[p], 17) + " " + StatusText;
    row[2] = offense ? OffenseFigures(label, p, true) : (DefenseRatingText(p).empty() ? "" : "Def " + DefenseRatingText(p));
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string label = SlotLabel(offense, slot);
    w_.scratch.LineupNo = formation;
    w_.scratch.LineupSlot = slot;
    // Each pass finds the best remaining player for the slot. Equal scores go to the lower player
    // number because the comparison is strict.
    for (int pick = 1; pick <= kPicks; ++pick) {
      int best = 0;
      long bestScore = offense ? 0 : 0;
      for (int p = 1; p <= kPlayersPerTeam; ++p) {
        if (side.Players[p].PlayerTeam != w_.scratch.TeamNumber || EligiblePlayers[static_cast<std::size_t>(p)] != 1 ||
            starter[static_cast<std::size_t>(p)])
          continue;
        bool listed = false;
        // Only this slot's earlier picks are excluded, so one player can be listed under several
        // slots.
        for (int n = 1; n < pick; ++n) listed = listed || SubstituteList[static_cast<std::size_t>(n)][static_cast<std::size_t>(slot)] == p;
        if (listed) continue;
        if (offense) {
          // The fit check gets the position through scratch and answers in SlotFits, so the code
          // must be set again for each player.
          w_.scratch.OffensePosition = PositionCode(side.Players[p].OffPosition);
          CheckOffensiveSlotFit(w_);
        } else {
          w_.scratch.DefensePosition = PositionCode(side.Players[p].DefPosition);
          CheckDefensiveSlotFit(w_);
        }
        if (w_.scratch.SlotFits != "Y") continue;
        const long score = offense ? OffenseScore(label, p) : DefenseScore(label, p);
        if (score > bestScore) {
          best = p;
          bestScore = score;
        }
      }
      if (best == 0) continue;
      // Once a pass finds nobody the later ones find nobody either, so the list has no gaps and
      // the last successful pick is the count.
      SubstituteCount[static_cast<std::size_t>(slot)] = pick;
      SubstituteList[static_cast<std::size_t>(pick)][static_cast<std::size_t>(slot)] = best;
      // Candidates start in column 4; column 1 holds the starter, and column 3 has no width.
      GridCellPlayer[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(pick + 3)] = best;
      w_.scratch.PlayerIndex = best;
      BuildStatusText();
      std::string cell;
      if (offense) {
        cell = Rn(label, 2) + " " + LeftAlign(UsageMark + side.PlayerLastName[best], 13) + " " +
               LeftAlign(OffenseFigures(label, best, false), 9) + " " + StatusText;
      } else {
        cell = Rn(label, 3) + " " + LeftAlign(UsageMark + side.PlayerLastName[best], 14) + " " +
               LeftAlign(DefenseRatingText(best), 3) + " " + StatusText;
      }
      Grid[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(pick + 3)] = cell;
    }
  }
  // No slot is selected after a redraw, so the lower grid stays empty until a click.
  w_.scratch.LineupSlot = 0;
}

// Lists the substitutes of scratch.LineupSlot. SubGrid and SubGridPlayer grow together and share
// row numbers, with row 0 as the header, so SubGrid_Click can find the player by row. Slot 0 and
// the special teams page leave just the header.
void LineupWindowForm::DisplaySubGrid() {
  w_.scratch.StatLineMode = w_.league.LeagueRules.HideRealStats != 0 ? 2 : 1;
  SubGrid.assign(1, {"Subs", "Double Click To View", ""});
  SubGridPlayer.assign(1, 0);
  const int slot = w_.scratch.LineupSlot;
  if (slot < 1 || slot > kSlots || CurrentTab == SpecialTeamsPage || Grid.empty()) return;
  // The label is read back from the drawn grid, so the page must be drawn before its slot is shown
  // here.
  const std::string label = Grid[static_cast<std::size_t>(slot - 1)][0];
  const Side& side = TheSide();
  const bool hide = w_.league.LeagueRules.HideRealStats != 0;
  for (int n = 1; n <= SubstituteCount[static_cast<std::size_t>(slot)]; ++n) {
    const int p = SubstituteList[static_cast<std::size_t>(n)][static_cast<std::size_t>(slot)];
    if (p == 0) continue;
    w_.scratch.PlayerIndex = p;
    BuildStatusText();
    std::string figures;
    if (OneOf(label, {"DE", "DT", "OLB", "ILB", "LB", "DL", "S", "DB", "CB"})) {
      if (!hide) {
        figures = "Def " + DefenseRatingText(p) + "   ";
        const StatLine& line = Line(p);
        const std::pair<const char*, int> counts[] = {
            {" Sk:", line.Sacks}, {"Int:", line.Interceptions}, {" FF:", line.ForcedFumbles}};
        // Counts of zero are left out, so a player without sacks has no Sk entry.
        for (const auto& [name, count] : counts)
          if (count != 0) figures += std::string(name) + Rn(std::to_string(count), 3) + "  ";
      }
    } else if (OneOf(label, {"G", "C", "T", "RB", "QB", "WR", "TE", "T/W"})) {
      figures = OffenseFigures(label, p, true);
    }
    SubGrid.push_back({UsageMark + side.PlayerFirstName[p] + " " + side.PlayerLastName[p], figures, StatusText});
    SubGridPlayer.push_back(p);
  }
}

void LineupWindowForm::SubGrid_Click(int row) {
  if (row < 1 || row >= static_cast<int>(SubGridPlayer.size())) return;
  const int p = SubGridPlayer[static_cast<std::size_t>(row)];
  if (p == 0) return;
  // Set before the card opens, since the activation that follows its closing uses up this mark. If
  // it stayed set after a failed open, the next real activation would be skipped.
  ReturningFromPlayerCard = 1;
  w_.scratch.PlayerIndex = p;
  w_.windows.SelectedPlayer = p;
  // A program without the card opens nothing, and no activation follows.
  if (!w_.services.Windows.Open(w_, FormId::PLAYERFORM)) ReturningFromPlayerCard = 0;
}

// Puts the player of the clicked cell into that row's slot. Two tables are involved: the slot by
// player table holds the standing assignment, and the lineup holds who plays now. During a game
// they can differ, which is why the user may be asked which of them to change.
void LineupWindowForm::Grid_DblClick(int row, int column) {
  if (CurrentTab == SpecialTeamsPage) {
    AssignSpecial(row, column);
    return;
  }
  if (row < 0 || row >= static_cast<int>(GridCellPlayer.size()) || column < 0 || column >= kColumns) return;
  const int p = GridCellPlayer[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (p == 0) return;
  const bool offense = CurrentTab == OffensePage;
  Side& side = TheSide();
  w_.scratch.PlayerIndex = p;
  const int slot = row + 1;
  w_.scratch.LineupSlot = slot;
  const int formation = offense ? ShownOffenseFormation : ShownDefenseFormation;
  auto& stored = offense ? side.OffenseSlotByPlayer[formation] : side.DefenseSlotByPlayer[formation];
  auto& lineup = offense ? side.OffenseLineups[formation] : side.DefenseLineups[formation];
  // The standing starter is found by searching for the slot; 0 means that nobody is assigned to
  // it.
  int starter = 0;
  for (int q = 1; q <= kPlayersPerTeam; ++q)
    if (stored[q] == slot) starter = q;
  Prompter& prompt = *w_.services.Prompt;
  if (offense && InGame() && slot == 6 && w_.play.SnapQuarterback != 0 && w_.play.Down > 1 &&
      lineup[6] != w_.play.SnapQuarterback && starter != w_.play.SnapQuarterback) {
    const std::string q =
        "Quarterbacks replaced after 1st down will pass at reduced effectiveness their first play. Not applicable "
        "when replacing an injured player. Continue?";
    // Any answer but Yes leaves before either table is touched.
    if (prompt.Ask(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  }
  // Yes is the default, so outside a game, or while the standing starter is still in the lineup,
  // the change is permanent without a question. If A is assigned and B has already replaced him,
  // choosing C asks about A.
  int answer = MsgYes;
  if (InGame() && starter != 0 && lineup[slot] != starter)
    answer = prompt.Ask("Also replace the original starter (" + side.PlayerLastName[starter] +
                            ") in this lineup for the remainder of the game?",
                        "Make This Change Permanent?", MsgButtons::YesNo, MsgIcon::Question);
  if (answer != MsgYes) {
    // Only the current lineup changes; the standing assignment still names the original starter.
    lineup[slot] = p;
  } else {
    const int leaving = starter != 0 ? starter : lineup[slot];
    // Clearing comes before setting: if the starter himself was double-clicked, he is both the
    // leaving and the new player, and the other order would wipe out his slot.
    if (leaving >= 1 && leaving <= kPlayersPerTeam) stored[leaving] = 0;
    stored[p] = slot;
    // The lineup is not written in this branch; it is left to this call to follow the changed
    // assignment before the page is redrawn.
    LoadSideLineups(w_);
  }
  if (offense) DisplayOffense();
  else DisplayDefense();
}

}  // namespace tf
