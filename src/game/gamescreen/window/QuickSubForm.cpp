// The quick-substitution window: its layout, the list of players who may fill the slot, and
// the substitution a double click makes.

#include "game/gamescreen/window/QuickSubForm.h"

#include <algorithm>
#include <string_view>

#include "data/PasserRating.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/HoverBox.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

// Lets the user replace the man in one lineup slot or return spot during a game, from a ranked
// list of candidates. DisplayQuickSubPlayers works out the slot's kind, filters and scores the
// team's players, and has AddPlayerRow write their figures with a hidden player number and sort
// key. Grid_DblClick reads those hidden columns back, asks about doubtful picks, calls
// ChangeLineup and redraws. DraftOrderTeam, SubstitutionSlot and windows.SelectedPlayer name the
// target and must be set before the list is filled. Several called procedures take their input
// from w.scratch, so its fields are set just before the call.
U8& QuickSubGlobal(SetupRecord& setup) { return setup.PreferencesCheck995; }
U8& QuickSubGlobalMarker(SetupRecord& setup) { return setup.Marker994; }
U8& QuickSubHintShown(SetupRecord& setup) { return setup.GameRosterMenuChoice; }

namespace {

// Columns 0 and 1 have no width and hold the player number and the sort key; 2 to 5 identify the
// player, 6 to 28 hold figures that depend on the slot's kind, and 29 holds this game's summary.
// HeaderGrid and Grid share the numbering, so a column moved in HeadersOf must also move in
// AddPlayerRow.
constexpr int kColumns = 30;
constexpr int kTodayColumn = 29;
// Added to the sort key of a player who fits the slot. It dwarfs the counts and ratings in the
// rest of the key, so a fitting player with 3 returns (100003) still ranks above a misfit with
// 250.
constexpr double kFits = 100000;

std::string Num(long v) { return std::to_string(v); }

// A rating column: "   10+" above 10, else `blanks` blanks and the number.
std::string RatingColumn(long v, long blanks) { return v > 10 ? std::string("   10+") : Space(blanks) + Num(v); }

// Any rating other than "+" or "-", a blank one included, reads as average.
std::string PenaltyColumn(const std::string& rating) {
  if (rating == "+") return "  Fewer(+)";
  if (rating == "-") return "  More(-)";
  return "  Average";
}

// Extra-point situations count as ordinary offence or defence here and below, so they use the same
// lineups, columns and checks.
bool IsOffence(const LongCode& s) { return IsOneOf(s, "OFFENSE", "EXTRAPOINTOFFENSE"); }
bool IsDefence(const LongCode& s) { return IsOneOf(s, "DEFENSE", "EXTRAPOINTDEFENSE"); }

struct Header {
  int Column;
  const char* Text;
};

// The statistics headers of columns 6..28 by the slot's kind.
std::vector<Header> HeadersOf(QuickSubKind kind) {
  // Numbers left out of a kind's list, such as 20 and 25 for a quarterback, get no header and stay
  // as thin gaps between groups of figures.
  switch (kind) {
    case QuickSubKind::KickReturn:
      return {{6, "  KR"}, {7, "Yards"}, {8, "  Avg"}, {9, "Lg"}, {10, "Td"}, {11, "  F%"}};
    case QuickSubKind::PuntReturn:
      return {{6, "  PR"}, {7, "  FC"}, {8, "Yards"}, {9, "  Avg"}, {10, "Lg"}, {11, "Td"}, {12, "  F%"}};
    case QuickSubKind::Defender:
      return {{7, "   Def"}, {8, "  Run"}, {9, "   Pass"}, {10, "   Rush"}, {11, "  Pen"},
              {12, "  Tkl"}, {13, "    Sk"}, {14, "   Int"}, {15, "    FF"}};
    case QuickSubKind::Lineman: return {{7, "   Blk"}, {8, "  Run"}, {9, "   Pass"}, {10, "  Pen"}};
    case QuickSubKind::Quarterback:
      return {{6, "   Att"}, {7, " Comp"}, {8, "   C%"}, {9, "Yards"},  {10, "  Y/A"}, {11, "  Y/C"},
              {12, "Lg"},    {13, "Td"},    {14, "TD%"},   {15, "Int"},   {16, "Int%"},  {17, "Sack"},
              {18, "  Sk%"}, {19, "   Rate"}, {21, " Run"}, {22, "Yards"}, {23, "  Avg"}, {24, "  F%"},
              {26, "Aud"},   {27, "Press"}};
    case QuickSubKind::BackOrReceiver:
      return {{6, "Rush"},   {7, "Yards"},   {8, "  Avg"},   {9, "Lg"},     {10, "Td"},     {12, "Rec"},
              {13, "Yards"}, {14, "  Avg"},  {15, "Lg"},     {16, "Td"},    {17, "  F%"},   {19, "Run"},
              {20, "Sho"},   {21, "Bwy"},    {22, "  Key"},  {23, " Work"}, {24, " Catch"}, {25, "Route"},
              {26, "  Dbl"}, {27, "   Blk"}};
    case QuickSubKind::None: break;
  }
  return {};
}

bool OneOf(const std::string& s, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), s) != set.end();
}

// The width factor of a statistics column, looked up by its header trimmed and upper-cased.
double WidthFactor(QuickSubKind kind, const std::string& header) {
  // Header texts carry leading blanks for alignment, so "  KR" is looked up as "KR". An empty
  // header yields the factor of the thin gap columns: 0.002 of a 16620-wide grid is 33 units.
  const std::string h = UCase(Trim(header));
  if (h.empty()) return 0.002;
  switch (kind) {
    case QuickSubKind::KickReturn:
    case QuickSubKind::PuntReturn:
      if (OneOf(h, {"TD", "LG"})) return 0.02;
      if (OneOf(h, {"KR", "PR", "FC"})) return 0.025;
      if (OneOf(h, {"AVG", "F%"})) return 0.03;
      if (OneOf(h, {"YDS", "YARDS"})) return 0.035;
      return 0.04;
    case QuickSubKind::Defender:
      if (OneOf(h, {"TKL", "SK", "INT", "FF"})) return 0.03;
      if (h == "PEN") return 0.07;
      return 0.04;
    case QuickSubKind::Lineman: return h == "PEN" ? 0.07 : 0.04;
    case QuickSubKind::Quarterback:
      if (OneOf(h, {"INT", "TD", "LG"})) return 0.02;
      if (OneOf(h, {"AUD", "REC", "PASS", "SHO", "BWY"})) return 0.025;
      if (OneOf(h, {"SACK", "RUN", "INT%", "TD%", "ATT", "Y/C", "Y/A", "AVG", "F%", "DBL", "BLK", "KEY"})) return 0.03;
      if (OneOf(h, {"C%", "SK%", "PRESS", "RUSH", "YDS", "YARDS", "WORK"})) return 0.035;
      if (h == "PEN") return 0.07;
      return 0.04;
    case QuickSubKind::BackOrReceiver:
      if (OneOf(h, {"TD", "LG"})) return 0.02;
      if (OneOf(h, {"REC", "RUN", "PASS", "SHO", "BWY"})) return 0.025;
      if (OneOf(h, {"AVG", "F%", "DBL", "BLK", "KEY"})) return 0.03;
      if (OneOf(h, {"RUSH", "YDS", "YARDS", "WORK"})) return 0.035;
      if (h == "PEN") return 0.07;
      return 0.04;
    case QuickSubKind::None: break;
  }
  return 0.04;
}

// Fumbles per hundred touches ("0.0" below one touch).
std::string FumblePct(const StatLine& s, bool withSacks) {
  // Touches here are rushes, receptions, interceptions and both kinds of return. Three fumbles on
  // 200 touches give "1.5".
  long touches = s.RushAttempts + s.Receptions + s.Interceptions + s.KickReturns + s.PuntReturns;
  if (withSacks) touches += s.Sacks;
  if (touches < 1) return "0.0";
  return Format(static_cast<double>(s.Fumbles) * 100 / static_cast<double>(touches), "##0.0");
}

// A returner's figures: returns, fair catches (-1 where the kind has none), yards, longest and
// touchdowns.
struct ReturnLine {
  long Returns, FairCatches, Yards, Longest, Touchdowns;
};

// The returner's columns from 6 on (the fair catches after the returns where the kind has them),
// his fumbles per touch after them, and this game's returns in the summary.
template <typename Set>
void ReturnColumns(const Set& set, std::string& todayText, const ReturnLine& line, const ReturnLine& today,
                   const std::string& fumblePct) {
  int col = 6;
  const bool fairCatches = line.FairCatches >= 0;
  // A player without returns keeps blank columns, which also keeps the average from dividing by
  // zero.
  if (line.Returns > 0) {
    set(col, Num(line.Returns));
    if (fairCatches) set(col + 1, Num(line.FairCatches));
    // Yards start in column 8 when fair catches take column 7, otherwise in 7. This keeps the
    // figures under the headers HeadersOf gives for punt and kick returns, and leaves 12 or 11 for
    // the fumble rate.
    const int c = fairCatches ? col + 2 : col + 1;
    set(c, Num(line.Yards));
    set(c + 1, Format(static_cast<double>(line.Yards) / static_cast<double>(line.Returns), "##0.0"));
    set(c + 2, Num(line.Longest));
    set(c + 3, Num(line.Touchdowns));
  }
  set(fairCatches ? 12 : 11, fumblePct);
  if (today.Returns > 0) {
    // Three returns for 41 yards and one touchdown read "3/41 1 Td".
    todayText += Num(today.Returns) + "/" + Num(today.Yards) + " ";
    if (today.Touchdowns > 0) todayText += Num(today.Touchdowns) + " Td";
  }
}

std::string PlayerName(const Side& s, int p) { return Trim(s.PlayerFirstName[p]) + " " + Trim(s.PlayerLastName[p]); }

}  // namespace

// Places every control and then selects the saved stat line. That selection comes last because it
// goes through QuickSubZlist_Click, which already fills the list and reads sizes set here, such as
// HeaderGrid.Width and Label1.Height.
void QuickSubForm::Form_Load() {
  Loaded = true;
  PlaceDialogControl(Label1, 120, 120, 5400, 900, 12, true);
  PlaceDialogControl(TeamImage, 5640, 120, 900, 900);
  PlaceDialogControl(PlayerImage, 6660, 120, 900, 900);
  PlaceDialogControl(Label4, 8400, 120, 1500, 285, 9, true);
  Label4.Caption = "Stats";
  PlaceDialogControl(QuickSubZlist, 8400, 420, 1500, 315, 9);
  QuickSubZlist.Items = {"Real", "Replay", "Game"};
  PlaceDialogControl(GlobalCheck, 10200, 420, 2700, 315, 9, true);
  GlobalCheck.Caption = "Global Substitutions";
  GlobalCheck.ToolTip = "Apply substitutions to all appropriate lineups.";
  PlaceDialogControl(RatingsLabel, 13200, 120, 1200, 285, 9, true);
  RatingsLabel.Caption = " Ratings? ";
  RatingsLabel.ForeColor = Rgb(0, 0, 192);
  PlaceDialogControl(EditAllLineups, 14640, 120, 2100, 615, 9, true);
  EditAllLineups.Caption = "Edit All Lineups";
  // The narrowest statistics columns (0.025 of the grid) hold a three-letter header at 7.5 points.
  PlaceDialogControl(HeaderGrid, 120, 1140, 16620, 285, 7.5);
  PlaceDialogControl(Grid, 120, 1420, 16620, 6120, 7.5);
  Grid.VerticalScrollBar = true;
  PlaceDialogControl(Label2, 120, 7680, 5400, 285, 9, true);
  Label2.Caption = "Double-Click To Select Sub.";
  PlaceDialogControl(Label3, 120, 7980, 7200, 285, 9);
  Label3.Caption = "Players below 80% may be used at reduced effectiveness.";
  PlaceDialogControl(Label5, 7500, 7680, 4200, 285, 9);
  Label5.Caption = "* Out Of Position ";
  PlaceDialogControl(Label6, 7500, 7980, 6000, 285, 9);
  Label6.Caption = "# Pulled When Out Of Position (see player usage tab)";
  PlaceDialogControl(Command1, 14640, 7680, 2100, 615, 9, true);
  Command1.Caption = "&Ok";
  SetupRecord& setup = w_.program.BBsetup;
  // The list has only entries 0 to 2, so a larger saved value falls back to the real statistics.
  if (setup.QuickSubStatLine > 2) setup.QuickSubStatLine = 0;
  QuickSubZlist_Click(setup.QuickSubStatLine);
}

void QuickSubForm::Form_Activate() {
  Visible = true;
  Grid.Left = HeaderGrid.Left;
  Grid.Top = HeaderGrid.Top + HeaderGrid.Height - 10;
  Grid.Width = HeaderGrid.Width;
  // ChangeLineup sets this flag around its question about the starter. If the window is activated
  // again meanwhile, the list is not rebuilt in the middle of the change.
  if (SkipActivateRefresh == 1) return;
  w_.screen.QuickSubMade = 1;
  SetupRecord& setup = w_.program.BBsetup;
  // The marker shows whether the global choice has been given its starting value. Any value but 99
  // switches global substitutions on and sets the marker, so a later choice to turn them off is
  // kept.
  if (QuickSubGlobalMarker(setup) != 99) {
    QuickSubGlobalMarker(setup) = 99;
    QuickSubGlobal(setup) = 1;
  }
  GlobalCheckValue = QuickSubGlobal(setup) == 1;
  DisplayQuickSubPlayers();
}

void QuickSubForm::QuickSubZlist_Click(int listIndex) {
  QuickSubZlist.ListIndex = std::clamp(listIndex, 0, 2);
  w_.program.BBsetup.QuickSubStatLine = static_cast<std::uint8_t>(QuickSubZlist.ListIndex);
  SaveSetup(w_);
  DisplayQuickSubPlayers();
}

// Substitutions have already been made by the double clicks; Ok stores the global choice and
// recomputes the lineup strengths. The choice is stored nowhere else, so a window closed another
// way takes the old setting again at its next full activation.
void QuickSubForm::Command1_Click() {
  QuickSubGlobal(w_.program.BBsetup) = GlobalCheckValue ? 1 : 0;
  SaveSetup(w_);
  // ComputeLineupStrengths gets no side as an argument, so LoopSide must be set before the call.
  w_.scratch.LoopSide = std::clamp(DraftOrderTeam, 1, 2);
  ComputeLineupStrengths(w_);
  Hide();
}

void QuickSubForm::Hide() {
  w_.screen.QuickSubWindowOpen = 0;
  Visible = false;
  // The callback is optional and runs last, so its handler already finds the window marked as
  // closed.
  if (Closed) Closed();
}

void QuickSubForm::EditAllLineups_Click() {
  WindowRegistry& windows = w_.services.Windows;
  // Without a registered lineup window the click only beeps, and the shared TeamNumber is left as
  // it was.
  if (!windows.Has(FormId::FBLineup)) {
    w_.services.Prompt->Beep();
    return;
  }
  w_.scratch.TeamNumber = w_.sides[std::clamp(DraftOrderTeam, 1, 2)].SideTeamNumber;
  windows.Open(w_, FormId::FBLineup);
}

// The ratings label explains the ratings.
void QuickSubForm::RatingsLabel_Click() { w_.services.Windows.Open(w_, FormId::FbRatingsHelpForm); }

// Shows the team's picture, then the selected player's photo or a stock picture for his group. The
// earlier picture, caption and stock picture are cleared first, so an invalid SelectedPlayer
// leaves the player image hidden rather than showing the previous man.
void QuickSubForm::DisplayPlayerImage() {
  World& w = w_;
  const int side = std::clamp(DraftOrderTeam, 1, 2);
  const int p = w.windows.SelectedPlayer;
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = p;
  TeamImage.Height = Label1.Height;
  TeamImage.Width = TeamImage.Height;
  TeamImage.Visible = GameTeamImage[side].Visible;
  TeamImage.Picture = GameTeamImage[side].Picture;
  PlayerImage.Visible = false;
  PlayerImage.Picture.clear();
  PlayerImage.Caption.clear();
  StockPicture.clear();
  if (p < 1 || p > kPlayersPerTeam) return;
  const std::string photo = RTrim(tf::Left(w.sides[side].PlayerExtras[p].PhotoFile.Get(), 30));
  const std::string last4 = UCase(Right(photo, 4));
  // The four-character comparison covers the short extensions; ".JPEG" has five characters and
  // needs its own test. Upper-casing makes "smith.jpg" count as well.
  const bool kind = last4 == ".JPG" || last4 == ".BMP" || last4 == ".GIF" || last4 == ".WMF" ||
                    UCase(Right(photo, 5)) == ".JPEG";
  PlayerImage.Height = Label1.Height;
  // Only a bare file name is accepted. One with a slash or backslash falls through to the stock
  // picture, as does a file the picture service cannot show.
  if (kind && photo.find('/') == std::string::npos && photo.find('\\') == std::string::npos) {
    const std::string path = w.program.PlayerPhotoFolder + photo;
    if (w.services.Pictures->CanShow(path)) {
      // The height is fixed by the name label and the width follows from the league's factor: at
      // 900 high, a factor of 1.25 gives 720.
      PlayerImage.Width = PlayerImage.Height / w.league.PhotoHeightFactor;
      PlayerImage.Picture = path;
      PlayerImage.Visible = true;
      return;
    }
  }
  // No photo: the stock picture of his group, whose name stands in until the image store has
  // pictures.
  const std::string keep = w.display.PlayerImageGroup;
  // The group comes back through the shared display field, not as a return value. It is copied out
  // and the field's former value put back, so drawing this window does not disturb other users of
  // it. The player is the one set in LoopSide and PlayerIndex above.
  GetPlayerImageGroup(w);
  const std::string group = w.display.PlayerImageGroup;
  w.display.PlayerImageGroup = keep;
  StockPicture = GenericPictureFor(group);
  PlayerImage.Width = PlayerImage.Height;
  PlayerImage.Caption = group.empty() ? std::string("GENERIC") : group;
  PlayerImage.Visible = true;
}

// Rebuilds the whole window: picture, name, headers, then one row for each eligible player, sorted
// by key. A player's key is a usage count or rating for the slot, plus kFits if he suits it; a key
// of zero or less leaves him out. It also settles DraftOrderTeam on the side that is listed, which
// the later double click and lineup change rely on.
void QuickSubForm::DisplayQuickSubPlayers() {
  World& w = w_;
  const PlayState& play = w.play;
  const LongCode situation = w.game.GameSituation;
  w.scratch.StatLineMode = QuickSubZlist.ListIndex + 1;
  DisplayPlayerImage();
  const int shownSide = std::clamp(DraftOrderTeam, 1, 2);
  const int selected = w.windows.SelectedPlayer;
  const int k = std::clamp(SubstitutionSlot, 1, 11);

  // The name label and the caption, in the team's colours.
  const TeamMiscRecord& misc = field::Misc(w, shownSide);
  Label1.ForeColor = misc.HomeForeColor.Get();
  Label1.BackColor = misc.HomeBackColor.Get();
  const Side& named = w.sides[shownSide];
  if (selected >= 1 && selected <= kPlayersPerTeam) {
    const PlayerRecord& r = named.Players[selected];
    const std::string position = IsOffence(situation)   ? r.OffPosition.Get()
                                 : IsDefence(situation) ? r.DefPosition.Get()
                                                        : r.StPosition.Get();
    Label1.Caption = Trim(position) + " " + Trim(named.PlayerFirstName[selected]) + " " +
                     Trim(named.PlayerLastName[selected]) + "\r" + Trim(named.SideTeamHeader.City.Get());
    Caption = "Quick sub for " + Trim(named.PlayerLastName[selected]);
  }
  HeaderGrid.BackColorFixed = Label1.BackColor;
  HeaderGrid.ForeColorFixed = Label1.ForeColor;

  // The header and the empty list.
  HeaderGrid.Cells = Table(2, kColumns, 1);
  HeaderGrid.ColWidths.assign(kColumns, 0);
  HeaderGrid.ColAlignment.assign(kColumns, TextAlign::Left);
  HeaderGrid.RowHeights = {285, 0};
  HeaderGrid.Height = HeaderGrid.RowHeights[0];
  Grid.Cells = Table(1, kColumns, 1);
  Grid.ColWidths.assign(kColumns, 0);
  Grid.ColAlignment.assign(kColumns, TextAlign::Left);
  Grid.RowHeights = {0};
  const double gridWidth = HeaderGrid.Width;
  // Factors become whole units, so 0.04 of 16620, which is 664.8, gives a column of 665.
  auto width = [gridWidth](double factor) { return static_cast<double>(CLng(gridWidth * factor)); };
  HeaderGrid.ColWidth(2) = width(0.04);
  HeaderGrid.ColWidth(3) = width(0.03);
  HeaderGrid.ColWidth(4) = width(0.12);
  HeaderGrid.ColWidth(5) = width(0.05);
  HeaderGrid.ColWidth(kTodayColumn) = width(1);
  HeaderGrid.SetText(0, kTodayColumn, "  Today");

  // The slot's kind.
  const int team = named.SideTeamNumber;
  Kind = QuickSubKind::None;
  if (situation == "KICKRETURN") {
    Kind = QuickSubKind::KickReturn;
  } else if (situation == "PUNTRETURN") {
    Kind = QuickSubKind::PuntReturn;
  } else if (IsDefence(situation)) {
    Kind = QuickSubKind::Defender;
  } else if (IsOffence(situation)) {
    // The offence's slot kind depends on which position the team's formation puts at slot k.
    // Anything that is not a back, receiver, tight end or quarterback is treated as a lineman.
    const int formation = OffenseFormationFor(w, team, std::clamp(play.OffensiveFormation, 1, 13));
    const std::string position = w.program.Formations.OffenseSlotPositions[std::clamp(formation, 1, 16)][k].Str();
    if (position == "RB" || position == "WR" || position == "TE") Kind = QuickSubKind::BackOrReceiver;
    else if (position == "QB") Kind = QuickSubKind::Quarterback;
    else Kind = QuickSubKind::Lineman;
  }
  // First every statistics column becomes a thin gap, then the loop below widens those with a
  // header. A situation without a kind hides them all.
  for (int c = 6; c <= 28; ++c) HeaderGrid.ColWidth(c) = width(WidthFactor(Kind, ""));
  if (Kind == QuickSubKind::None) {
    for (int c = 6; c <= 28; ++c) HeaderGrid.ColWidth(c) = 0;
  }
  for (const Header& h : HeadersOf(Kind)) {
    HeaderGrid.SetText(0, h.Column, h.Text);
    HeaderGrid.ColWidth(h.Column) = width(WidthFactor(Kind, h.Text));
  }

  // The listed side and its players.
  w.scratch.TeamNumber = team;
  // Offensive situations and kick returns list the side in OffenseSide; defensive ones and
  // kickoffs list DefenseSide. Any other situation, a punt return included, keeps the side already
  // shown.
  int listed = shownSide;
  if (situation == "KICKRETURN" || IsOffence(situation)) listed = play.OffenseSide;
  else if (situation == "KICKOFF" || IsDefence(situation)) listed = play.DefenseSide;
  listed = std::clamp(listed, 1, 2);
  w.scratch.LoopSide = listed;
  // AddPlayerRow, Grid_DblClick and ChangeLineup all take their side from this field, so it must
  // match the listed players before the first row is added.
  DraftOrderTeam = listed;
  const int teamNumber = w.sides[listed].SideTeamNumber;
  w.scratch.TeamNumber = teamNumber;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // The rating procedures write the play's formation indexes and the shared scratch values:
    // they are put back after each player, so the list never changes the game.
    double key = 0;
    // Declared outside the inner block because the row is added only after `keep` has ended and
    // the scratch values are back.
    bool listedPlayer = false;
    {
      field::RatingScratch keep(w);
      w.scratch.LoopSide = listed;
      w.scratch.TeamNumber = teamNumber;
      w.scratch.PlayerIndex = p;
      const Side& s = w.sides[listed];
      const PlayerRecord& r = s.Players[p];
      if (r.PlayerTeam != teamNumber) continue;
      w.scratch.OffensePosition = PositionCode(r.OffPosition);
      w.scratch.DefensePosition = PositionCode(r.DefPosition);
      w.scratch.SpecialPosition = PositionCode(r.StPosition);
      std::string fits = "N";
      // A man already in another slot of the current lineup is left out, so one pick cannot put
      // him there twice. Slot k itself is skipped, which keeps its present occupant in the list.
      // Return men are exempt, since they may also hold a lineup slot.
      if (situation != "KICKRETURN" && situation != "PUNTRETURN") {
        bool elsewhere = false;
        for (int slot = 1; slot <= 11; ++slot) {
          if (slot == k) continue;
          const int there = listed == play.OffenseSide
                                ? s.OffenseLineups[std::clamp(play.OffensiveFormation, 1, 13)][slot]
                                : s.DefenseLineups[std::clamp(play.DefensiveFormation, 1, 16)][slot];
          if (there == p) elsewhere = true;
        }
        if (elsewhere) continue;
      }
      // Injured, ejected, inactive or temporarily sidelined players are never offered, however
      // well they fit.
      if (r.InjuryGames != 0 || s.PlayerEjected[p] == 1 || r.InjuryStatus == lineups::kInactive ||
          w.play.PlaysOut[listed][p] != 0) {
        continue;
      }
      const PlayerUsageRecord& u = s.PlayerUsage[p];
      if (w.game.GameKind != "E") {
        const int g = lineups::SideGameNumber(s);
        const int year = s.StatLines[1][p].SeasonYearCode + lineups::kSeasonYearBase;
        // A player is available only within his span of games, both ends included: with a span of
        // 3 to 10 he is listed in game 10 but not in game 11.
        if (g < u.FirstGame || g > u.LastGame) continue;
        // In a playoff league his span must also reach the end of his season. With a 16-game
        // season, a last game of 14 leaves him out.
        if (w.league.LeagueRules.IsPlayoffLeague == 1 && u.LastGame < lineups::SeasonGamesOfYear(w, year)) continue;
      }
      const StatLine& real = s.StatLines[1][p];
      const std::string off = Trim(r.OffPosition.Get());
      if (IsOffence(situation)) {
        if (off.empty()) continue;
        w.scratch.LineupNo = play.OffensiveFormation;
        w.scratch.LineupSlot = k;
        // Slots 1 to 5 rank by usage, with yards as a fraction that mostly separates equal counts:
        // 250 rushes for 1100 yards give 251.1. Slot 6 ranks by pass attempts and the remaining
        // slots by blocking ratings.
        if (k <= 5) {
          const int formation = OffenseFormationFor(w, teamNumber, std::clamp(play.OffensiveFormation, 1, 13));
          if (w.program.Formations.OffenseSlotPositions[std::clamp(formation, 1, 16)][k] == "RB") {
            key += real.RushAttempts + real.RushYards / 1000.0;
          } else {
            key += real.Receptions + real.ReceivingYards / 1000.0;
          }
        } else if (k == 6) {
          // The position may begin or end with QB, so a combined code qualifies. Anyone who threw
          // a pass in the real season qualifies too, and the fit check below decides whether he
          // gets the bonus.
          if (tf::Left(off, 2) != "QB" && Right(off, 2) != "QB" && real.PassAttempts == 0) continue;
          key += real.PassAttempts;
        } else {
          const PlayerExtraRecord& x = s.PlayerExtras[p];
          // A lineman needs both a run and a pass blocking rating; pure backs and quarterbacks are
          // dropped even if they have them.
          if (x.RunBlock == 0 || x.PassBlock == 0 || off == "RB" || off == "RB-WR" || off == "QB") continue;
          ComputeBlockerRatings(w);
          key += static_cast<double>(w.scratch.EffectivePassRating + w.scratch.EffectiveRunRating);
        }
        // Set again because the rating procedure may have changed these shared values, and the fit
        // check must judge the current formation, slot and position.
        w.scratch.LineupNo = play.OffensiveFormation;
        w.scratch.LineupSlot = k;
        w.scratch.OffensePosition = PositionCode(r.OffPosition);
        CheckOffensiveSlotFit(w);
        fits = w.scratch.SlotFits;
      } else if (IsDefence(situation)) {
        if (Trim(r.DefPosition.Get()).empty() || s.PlayerExtras[p].TotalDefense == 0) continue;
        w.scratch.LineupNo = play.DefensiveFormation;
        w.scratch.LineupSlot = k;
        CheckDefensiveSlotFit(w);
        fits = w.scratch.SlotFits;
        // The position code is put back after the fit check, before the rating procedure that
        // depends on the same shared values.
        w.scratch.DefensePosition = PositionCode(r.DefPosition);
        ComputeDefenderRatings(w);
        key += static_cast<double>(w.scratch.EffectiveRating);
      } else if (situation == "PUNTRETURN") {
        const std::string st = Trim(r.StPosition.Get());
        // A returner fits through his listed position or a single real-season return. A player
        // with neither ends with a key of 0 and is not listed.
        if (real.PuntReturns > 0 || st == "PR" || st == "RET") fits = "Y";
        key += real.PuntReturns;
      } else if (situation == "KICKRETURN") {
        const std::string st = Trim(r.StPosition.Get());
        if (real.KickReturns > 0 || st == "KR" || st == "RET") fits = "Y";
        key += real.KickReturns;
      }
      if (fits == "Y") key += kFits;
      listedPlayer = key > 0;
    }
    if (listedPlayer) AddPlayerRow(p, key);
  }
  // AddPlayerRow writes these fields for quarterbacks, outside the protected block, so they are
  // set once more for whatever runs next.
  w.scratch.StatLineMode = QuickSubZlist.ListIndex + 1;
  w.scratch.LoopSide = listed;
  w.scratch.TeamNumber = teamNumber;

  // The list takes the header's columns and is sorted, the best who fit on top.
  Grid.ColWidths = HeaderGrid.ColWidths;
  // The sort goes by the current column, so the hidden key column is selected first.
  Grid.Col = 1;
  Grid.Sort(GridSort::GenericDescending);
}

void QuickSubForm::AddPlayerRow(int p, double key) {
  World& w = w_;
  const LongCode situation = w.game.GameSituation;
  const int side = std::clamp(DraftOrderTeam, 1, 2);
  const Side& s = w.sides[side];
  const PlayerRecord& r = s.Players[p];
  const int line = QuickSubZlist.ListIndex + 1;
  const StatLine& st = s.StatLines[std::clamp(line, 1, 3)][p];
  const StatLine& today = s.StatLines[3][p];
  // The list starts with a single row of zero height, so the first player lands in row 1 and the
  // old row count is the new row's index.
  const long row = Grid.Rows();
  Grid.SetRows(row + 1);
  Grid.RowHeight(row) = 255;
  auto set = [&](int col, const std::string& text) { Grid.SetText(row, col, text); };
  set(0, Num(p));
  set(1, Trim(Str(key)));
  // The mark column names the selected player and flags misfits. A selected player who does not
  // fit and is pulled when out of position shows "*#Lineup "; Grid_DblClick searches for the "#",
  // so that sign must stay in the text.
  std::string mark = p == w.windows.SelectedPlayer ? "Lineup" : "";
  if (key < kFits) {
    if (s.PlayerUsage[p].PullWhenOutOfPosition == 1) mark = "#" + mark;
    mark = "*" + mark + " ";
  }
  if (mark.size() < 5) mark = Space(4) + mark;
  set(2, mark);
  set(3, Str(static_cast<long>(w.play.Energy[side][p] + 0.5)));
  set(4, PadRight(r.FullName.GetRightTrimmed(), 20));
  const std::string position = IsOffence(situation)   ? r.OffPosition.Get()
                               : IsDefence(situation) ? r.DefPosition.Get()
                                                      : r.StPosition.Get();
  set(5, Trim(position));
  const PlayerExtraRecord& x = s.PlayerExtras[p];
  std::string todayText = "  ";
  switch (Kind) {
    case QuickSubKind::KickReturn:
      ReturnColumns(set, todayText, {st.KickReturns, -1, st.KickReturnYardage, st.KickReturnLong, st.KickReturnTouchdowns},
                    {today.KickReturns, -1, today.KickReturnYardage, 0, today.KickReturnTouchdowns}, FumblePct(st, false));
      break;
    case QuickSubKind::PuntReturn:
      ReturnColumns(set, todayText, {st.PuntReturns, st.FairCatches, st.PuntReturnYards, st.PuntReturnLong, st.PuntReturnTouchdowns},
                    {today.PuntReturns, -1, today.PuntReturnYards, 0, today.PuntReturnTouchdowns}, FumblePct(st, false));
      break;
    case QuickSubKind::Defender:
      set(7, RatingColumn(x.TotalDefense, 5));
      set(8, RatingColumn(x.RunDefense, 5));
      set(9, RatingColumn(x.PassDefense, 5));
      set(10, RatingColumn(x.PassRush, 5));
      set(11, PenaltyColumn(r.PenaltyRating.Get()));
      set(12, Num(st.Tackles));
      set(13, Num(st.Sacks));
      set(14, Num(st.Interceptions));
      set(15, Num(st.ForcedFumbles));
      if (today.Interceptions != 0) todayText += "Int" + Str(static_cast<long>(today.Interceptions)) + "  ";
      if (today.Sacks != 0) todayText += "Sacks" + Str(static_cast<long>(today.Sacks)) + "  ";
      if (today.Tackles != 0) todayText += "Tackles" + Str(static_cast<long>(today.Tackles)) + "  ";
      break;
    // The first rating is the mean of both blocking ratings, so 7 and 8 show 7.5. A sum above 20
    // is a mean above 10 and shows as "10+", like the single ratings.
    case QuickSubKind::Lineman:
      set(7, x.RunBlock + x.PassBlock > 20 ? std::string("   10+")
                                           : Space(3) + Format((x.RunBlock + x.PassBlock) / 2.0, "#0.0"));
      set(8, RatingColumn(x.RunBlock, 5));
      set(9, RatingColumn(x.PassBlock, 4));
      set(10, PenaltyColumn(r.PenaltyRating.Get()));
      // A lineman's day: the fumbles he recovered.
      if (today.FumblesRecovered != 0) todayText += "FRec " + Num(today.FumblesRecovered);
      break;
    case QuickSubKind::Quarterback: {
      // Held as a double so the percentages keep their fractions: 300 completions on 480 attempts
      // give 62.5. With no attempts the ratio columns stay blank.
      const double att = st.PassAttempts;
      set(6, Num(st.PassAttempts));
      set(7, Num(st.Completions));
      set(9, Num(st.PassingYards));
      set(12, Num(st.PassLong));
      set(13, Num(st.PassingTouchdowns));
      set(15, Num(st.InterceptionsThrown));
      set(17, Num(st.TimesSacked));
      if (att > 0) {
        set(8, Format(st.Completions * 100 / att, "##0.0"));
        set(10, Format(st.PassingYards / att, "#0.0"));
        set(14, Format(st.PassingTouchdowns * 100 / att, "#0.0"));
        set(16, Format(st.InterceptionsThrown * 100 / att, "#0.0"));
        set(18, Format(st.TimesSacked * 100 / att, "#0.0"));
      }
      if (st.Completions > 0) set(11, Format(static_cast<double>(st.PassingYards) / st.Completions, "#0.0"));
      // PasserRating receives only the world, so the side, player and stat line go in through the
      // scratch fields, and the result is read from CalcValue straight after.
      w.scratch.LoopSide = side;
      w.scratch.PlayerIndex = p;
      w.scratch.StatLineMode = line;
      PasserRating(w);
      set(19, Format(w.scratch.CalcValue, "##0.0"));
      set(21, Num(st.RushAttempts));
      set(22, Num(st.RushYards));
      if (st.RushAttempts > 0) set(23, Format(static_cast<double>(st.RushYards) / st.RushAttempts, "#0.0"));
      set(24, FumblePct(st, false));
      set(26, Num(s.PlayerRatings[p].Audible));
      set(27, Num(s.PlayerRatings[p].Pressure));
      if (today.PassAttempts > 0) {
        todayText += Num(today.PassAttempts) + "/" + Num(today.Completions) + "  " + Num(today.PassingYards) + " Yds ";
        if (today.PassingTouchdowns != 0) todayText += " " + Num(today.PassingTouchdowns) + " Td";
        if (today.InterceptionsThrown != 0) todayText += " " + Num(today.InterceptionsThrown) + " Int";
      }
      break;
    }
    case QuickSubKind::BackOrReceiver: {
      // Rushing and receiving are filled separately, so a back without a catch leaves the whole
      // receiving group blank instead of showing zeros.
      if (st.RushAttempts > 0) {
        set(6, Num(st.RushAttempts));
        set(7, Num(st.RushYards));
        set(8, Format(static_cast<double>(st.RushYards) / st.RushAttempts, "0.0"));
        set(9, Num(st.RushLong));
        set(10, Num(st.RushTouchdowns));
      }
      if (st.Receptions > 0) {
        set(12, Num(st.Receptions));
        set(13, Num(st.ReceivingYards));
        set(14, Format(static_cast<double>(st.ReceivingYards) / st.Receptions, "0.0"));
        set(15, Num(st.ReceivingLong));
        set(16, Num(st.ReceivingTouchdowns));
      }
      set(17, FumblePct(st, true));
      const std::string style = r.RushingStyle.Get();
      set(19, (style == "I" ? Space(4) : Space(3)) + style);
      set(20, Num(s.PlayerRatings[p].ShortYardage));
      set(21, Num(s.PlayerRatings[p].Breakaway));
      set(22, Format(s.KeyedCorrectly[p], "#0.0"));
      if (s.WorkhorseBonus[p] != 0) set(23, Format(s.WorkhorseBonus[p], "#.0"));
      set(24, RatingColumn(x.Receiving, 4));
      set(25, " " + w.program.RouteRangeCodes[std::clamp(s.ReceiverDepthClass[p], 1, 5)]);
      set(26, Format(static_cast<double>(s.DoubleCoveredPct[p]), "#0"));
      set(27, Num(x.RunBlock) + "/" + Num(x.PassBlock));
      if (today.RushAttempts > 0) {
        // Twelve rushes for 57 yards and a touchdown read "Run 12/57  1 Td"; receptions follow in
        // the same form.
        todayText += "Run " + Num(today.RushAttempts) + "/" + Num(today.RushYards) + " ";
        if (today.RushTouchdowns > 0) todayText += " " + Num(today.RushTouchdowns) + " Td";
      }
      if (today.Receptions > 0) {
        todayText += "Rec " + Num(today.Receptions) + "/" + Num(today.ReceivingYards) + " ";
        if (today.ReceivingTouchdowns > 0) todayText += " " + Num(today.ReceivingTouchdowns) + " Td";
      }
      if (today.Fumbles > 0) todayText += "  F " + Num(today.Fumbles);
      break;
    }
    case QuickSubKind::None: break;
  }
  set(kTodayColumn, todayText);
}

// Turns a double click into a substitution. Up to two questions come first, and a No to either
// leaves the lineup alone. SelectedPlayer is set before the redraw, so the list then marks the new
// man as the one in the lineup.
void QuickSubForm::Grid_DblClick(long row) {
  World& w = w_;
  if (row < 1 || row >= Grid.Rows()) return;
  // The player number is read from the hidden first column, because sorting has separated row
  // order from roster order.
  const int player = static_cast<int>(Val(Grid.TextMatrix(row, 0)));
  if (player < 1 || player > kPlayersPerTeam) return;
  const int side = std::clamp(DraftOrderTeam, 1, 2);
  const Side& s = w.sides[side];
  w.scratch.PlayerIndex = player;
  w.windows.SelectedPlayer = player;
  const std::string name = PlayerName(s, player);
  Prompter& prompt = *w.services.Prompt;
  // The energy column adds 0.5 and cuts off the fraction, so 79.5 shows as 80. The limit therefore
  // asks about exactly those players whose shown energy is below 80.
  if (w.play.PlaysOut[side][player] > 0 || w.play.Energy[side][player] < 79.5) {
    const std::string q = "Play " + name + " at reduced effectiveness?";
    if (prompt.Ask(q, q, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  }
  // A fitting player's key includes 100000, so a value under this limit means the fit bonus was
  // not given.
  if (Val(Grid.TextMatrix(row, 1)) < 10000) {
    const std::string q = "Play " + name + " out of position?";
    if (prompt.Ask(q, q, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  }
  // This is only a notice: its answer is ignored and the substitution goes on.
  if (Grid.TextMatrix(row, 2).find('#') != std::string::npos) {
    const std::string note = name + " is set to be removed in some game situations.";
    prompt.Ask(note, note, MsgButtons::Ok, MsgIcon::None);
  }
  Caption = "Quick sub for " + name;
  Label1.Caption = name;
  ChangeLineup(player);
  DisplayQuickSubPlayers();
}

// Writes the player into the return spot or lineup slot. Kick and punt returners are single fields
// and return early, without any question; lineups go through the shared `change` step with the
// tables of the side that has or defends the ball.
void QuickSubForm::ChangeLineup(int player) {
  World& w = w_;
  PlayState& play = w.play;
  const LongCode situation = w.game.GameSituation;
  const int side = std::clamp(DraftOrderTeam, 1, 2);
  Side& s = w.sides[side];
  const int k = std::clamp(SubstitutionSlot, 1, 11);
  const bool offence = side == play.OffenseSide;
  if (offence && situation == "KICKRETURN") {
    s.KickReturners[std::clamp(ReturnerSlot, 1, 3)] = player;
    return;
  }
  if (!offence && situation == "PUNTRETURN") {
    s.PuntReturner1 = player;
    return;
  }
  if (!offence && situation == "KICK") return;
  const FormationTables& tables = w.program.Formations;
  // The lineup change, the same on both sides of the ball with their own tables.
  auto change = [&](auto& lineups, auto& permanent, const auto& positions, int formation, int first, int last) {
    const int F = formation;
    int starter = 0;
    // Looks for the man recorded for this slot in the by-player table who also has a game counted
    // on this game's line. If several match, the highest roster number is taken.
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (permanent[F][p] == k && s.StatLines[3][p].Games != 0) starter = p;
    }
    int answer = MsgYes;
    SkipActivateRefresh = 1;
    const int now = lineups[F][k];
    // The question comes up only when the recorded starter is neither the man being replaced nor
    // the one coming in. With 12 recorded, 30 in the slot and 44 chosen it is asked; in the other
    // cases the answer stays Yes and the change is permanent.
    if (starter != 0 && starter != now && starter != player) {
      answer = w.services.Prompt->Ask("Also replace the orignal starter (" + PlayerName(s, starter) +
                                          ") in this lineup for the remainder of the game?",
                                      "Make This Change Permanent?", MsgButtons::YesNo, MsgIcon::Question);
    }
    SkipActivateRefresh = 0;
    w.scratch.MsgAnswer = answer;
    const bool permanentChange = answer == MsgYes;
    if (permanentChange) {
      // The outgoing man loses his recorded slot before the new one gets it. After a No both
      // records stay as they are and only the lineup itself changes.
      if (now >= 1 && now <= kPlayersPerTeam) permanent[F][now] = 0;
      permanent[F][player] = k;
    }
    lineups[F][k] = player;
    if (!GlobalCheckValue) return;
    for (int f = first; f <= last; ++f) {
      // A global change reaches only formations whose slot k has the same position as the current
      // one. If slot 2 is "RB" in formations 4 and 7 but "WR" in 9, a change made in 4 also
      // reaches 7 and leaves 9 alone.
      if (f == F || positions[f][k] != positions[F][k]) continue;
      bool there = false;
      // A formation that already uses the player in some slot is passed over, so he never fills
      // two slots of one lineup through this loop.
      for (int slot = 1; slot <= 11; ++slot) there = there || lineups[f][slot] == player;
      if (there) continue;
      const int before = lineups[f][k];
      lineups[f][k] = player;
      // The one answer given above holds for every formation, so the user is not asked again for
      // each.
      if (permanentChange) {
        if (before >= 1 && before <= kPlayersPerTeam) permanent[f][before] = 0;
        permanent[f][player] = k;
      }
    }
  };
  if (offence) {
    change(s.OffenseLineups, s.OffenseSlotByPlayer, tables.OffenseSlotPositions,
           std::clamp(play.OffensiveFormation, 1, 13), 1, 13);
  } else {
    // The current defensive formation may be 1 to 16, but the global loop covers only 3 to 16;
    // formations 1 and 2 change only when one of them is current.
    change(s.DefenseLineups, s.DefenseSlotByPlayer, tables.DefenseSlotPositions,
           std::clamp(play.DefensiveFormation, 1, 16), 3, 16);
  }
}

}  // namespace tf
