/*
 * Lays out and fills the preview shown before a game, with a mirrored column for each team and the
 * stadium, weather, point spread and Play button between them. Form_Load places every control in
 * design units and scales them to the screen, so it has to run before Form_Activate, which starts
 * the music and fills the texts, grids and pictures side by side. The slot checks and the passer
 * rating take their inputs and leave their answers in World's scratch values, which
 * OpeningTextSetup saves and restores around the filling. The grids, the quarterback's picture and
 * the row clicks pick the formation through the same two helpers, so a clicked row opens the
 * player it shows.
 */
#include "season/GamePreview.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "game/settings/GamePreferences.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "model/MediaPlayer.h"

namespace tf {
namespace {

constexpr double kShare = 0.85;  // of the screen's width, at the design shape
constexpr double kSideWidth = 5400;
constexpr double kMargin = 120;
constexpr double kRowHeight = 240;
constexpr double kGridTop[] = {2280, 5400};
// A heading row and eleven slots: 12 * 240 + 60 = 2940, so the offense grid ends at 5220, above
// the defense grid's top at 5400.
constexpr double kGridHeight = 12 * kRowHeight + 60;
constexpr double kPictureHeight = 1320;
constexpr std::uint64_t kSmallestLogo = 50;   // a logo must be longer than 49 bytes
constexpr std::uint64_t kSmallestPhoto = 51;  // a photo shorter than 51 bytes keeps the generic one

double SideLeft(int side) { return side == 1 ? kMargin : GamePreviewForm::kDesignWidth - kMargin - kSideWidth; }

// One decimal unless it is zero ("#0.#"), as the preview prints a halved blocking sum.
std::string HalfText(int total) {
  // A sum of 14 prints "7", one of 15 prints "7.5".
  if (total % 2 == 0) return std::to_string(total / 2);
  return Format(total / 2.0, "#0.#");
}

std::string RecordText(const TeamRecord& t) {
  const int won = t.Wins.Get();
  const int lost = t.Losses.Get();
  const int tied = t.Ties.Get();
  if (won + lost + tied == 0) return {};
  std::string text = " " + std::to_string(won) + "-" + std::to_string(lost);
  if (tied != 0) text += "-" + std::to_string(tied);
  return text;
}

// Expects upper case. Only four characters are compared, so "JPEG" is tested without its dot.
bool IsPictureName(const std::string& upper) {
  const std::string tail = Right(upper, 4);
  return tail == ".BMP" || tail == ".GIF" || tail == ".JPG" || tail == "JPEG";
}

// The formations the preview shows: the team's default ones (the first when unset).
int ShownOffense(const World& w, int side) {
  // A team number out of range, or a stored formation outside the lineup table, falls back to
  // formation 1, so the result can always index the lineups.
  const int team = w.sides[side].SideTeamNumber;
  const int f = team >= 1 && team <= kTransferSlot ? w.league.GamePlans[team].BaseOffenseFormation.Get() : 1;
  return f >= 1 && f <= lineups::kOffenseLineups ? f : 1;
}
int ShownDefense(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  const int f = team >= 1 && team <= kTransferSlot ? w.league.GamePlans[team].BaseDefenseFormation.Get() : 1;
  return f >= 1 && f <= lineups::kDefenseLineups ? f : 1;
}

// A picture file in `folder` by its bare name, when it is at least `smallest` bytes long;
// probed by its length only, so a missing file is never created.
std::string PictureIfLongEnough(const std::string& folder, const std::string& name, std::uint64_t smallest) {
  if (name.empty() || !IsBareName(name)) return {};
  const std::string path = folder + name;
  // An empty result means no picture: ShowLogo then hides its control and ShowQuarterback keeps
  // the generic picture.
  return FileLengthOrZero(path) >= smallest ? path : std::string();
}

}  // namespace

// Half the sum of both blocking ratings, marked "*" for a player out of position. Run 8 and pass 7
// that fit give 15 and "7.5". Without a fit they become Int(6.5) = 6 and Int(5.75) = 5, so "5.5*".
// At centre the extra 0.9 comes first: 7.2 and 6.3 both end at 5, so "5*".
std::string PreviewBlockingCell(int runBlock, int passBlock, bool fits, bool centre) {
  double r = runBlock;
  double p = passBlock;
  if (!fits) {
    if (centre) {
      r *= 0.9;
      p *= 0.9;
    }
    r = Int(0.75 * r + 0.5);
    p = Int(0.75 * p + 0.5);
  }
  const int total = static_cast<int>(Int(r + 0.5) + Int(p + 0.5));
  // The limit applies to the sum before halving: 20 prints "10", 21 prints "10+".
  std::string cell = total > 20 ? "10+" : HalfText(total);
  if (!fits) cell += "*";
  return cell;
}

// Joins run defense, coverage and rush into one number. For a fitting player with run 6, cover 4
// and rush 8, coverage is max(4, 3.6) = 4 and the rating Int(4 + 5.1 + 0.5) = 9. A player who does
// not fit is first marked down by where his slot lies, and his cell gets a "*".
std::string PreviewDefenderCell(const PreviewDefender& d) {
  double run = d.RunDefense;
  double cover = d.PassDefense;
  double rush = d.PassRush;
  const int s = d.Slot;
  const int front = d.Linemen;
  // Slots count from the line backwards: up to front are linemen, up to box linebackers, and above
  // box the backs.
  const int box = d.Linemen + d.Linebackers;
  if (!d.Fits) {
    run *= 0.75;
    cover *= 0.75;
    // A misfit in a line slot gets nothing for pass defense; his rush can still count as coverage
    // further down.
    if (d.SlotLabel == "DE" || d.SlotLabel == "DT" || d.SlotLabel == "DL") cover = 0;
    const std::string& pos = d.Position;
    if (pos == "DL" || pos == "DE" || pos == "DT") {
      // Beyond the box both cuts apply. With 4 linemen and 3 linebackers, a misfit DL at slot 9
      // with run 6, cover 2 and rush 8 goes to run 4.5, 3.375, then the cap of 2; rush to 6, then
      // 2; cover to 1.5, rounded to 2. The rating is Int(2 + 1.7 + 0.5) = 4, shown as "4*".
      if (s > front) {
        run *= 0.75;
        rush *= 0.75;
      }
      if (s > box) {
        run = std::min(run * 0.75, 2.0);
        rush = std::min(rush * 0.75, 2.0);
      }
    } else if (pos == "DE-LB" || pos == "ILB" || pos == "OLB" || pos == "LB") {
      // Linebackers lose in both directions: behind the box run and rush are capped at 3 and
      // coverage is cut, on the line only the run is cut again.
      if (s > box) {
        run = std::min(run * 0.75, 3.0);
        rush = std::min(rush * 0.75, 3.0);
        cover *= 0.75;
      }
      if (s <= front) run *= 0.75;
    } else if (pos == "S" || pos == "CB" || pos == "DB") {
      // A back moved up loses coverage once more; his run and rush get no further cut.
      if (s <= box) cover *= 0.75;
    }
  }
  run = Int(run + 0.5);
  cover = Int(cover + 0.5);
  rush = Int(rush + 0.5);
  // A strong rush stands in for weak coverage at 0.45 of its value, so rush 8 counts as at least
  // 3.6.
  const double coverage = std::max(cover, 0.45 * rush);
  // The sum weighs run at 0.85, so a pure run defender would come out below his own rating: run 10
  // with no cover or rush sums to 9, and the maximum restores 10.
  const double rating = std::max({Int(coverage + 0.85 * run + 0.5), run, cover});
  std::string cell = rating > 10 ? "10+" : std::to_string(static_cast<int>(rating));
  if (!d.Fits) cell += "*";
  return cell;
}

// Every control is reset and placed in design units before the scaling at the end, so a second
// load starts from the design again and does not scale scaled values.
void GamePreviewForm::Form_Load() {
  const World& w = w_;
  for (int side = 1; side <= 2; ++side) {
    const double left = SideLeft(side);
    Control& team = TeamLabel[side];
    team = {};
    team.Left = left;
    team.Top = kMargin;
    team.Width = kSideWidth;
    team.Height = 600;
    team.FontSize = 14;
    team.FontBold = true;
    team.Alignment = TextAlign::Center;
    for (Control* c : {&CoachLabel[side], &QBLabel[side]}) {
      *c = {};
      c->Left = left + 1200;
      c->Width = kSideWidth - 2 * 1320;
      c->Height = 420;
      c->FontSize = 10;
      c->Alignment = TextAlign::Center;
      c->ForeColor = kWhite;
    }
    CoachLabel[side].Top = 960;
    QBLabel[side].Top = 1560;
    QBLabel[side].FontBold = true;
    QbImage[side] = {};
    QbImage[side].Top = 840;
    QbImage[side].Height = kPictureHeight;
    QbImage[side].Width = kPictureHeight;
    // The quarterback stands at the outer edge of each column and the logo at the inner edge,
    // mirrored between the sides.
    QbImage[side].Left = side == 1 ? left : left + kSideWidth - kPictureHeight;
    OpenTeamImage[side] = {};
    OpenTeamImage[side].Top = 840;
    OpenTeamImage[side].Height = kPictureHeight;
    OpenTeamImage[side].Width = kPictureHeight;
    OpenTeamImage[side].Left = side == 1 ? left + kSideWidth - kPictureHeight : left;
    // Stays hidden until ShowLogo finds a usable file.
    OpenTeamImage[side].Visible = false;
    for (int k = 0; k < 2; ++k) {
      GridControl& grid = k == 0 ? OffenseGrid[side] : DefenseGrid[side];
      grid = {};
      grid.Left = left;
      grid.Top = kGridTop[k];
      grid.Width = kSideWidth;
      grid.Height = kGridHeight;
      grid.SetCols(4);
      // Row 0 is the heading and rows 1 to 11 are the lineup slots; the filling and the click
      // handlers rely on row and slot being equal.
      grid.SetRows(12);
      grid.FixedCols = 0;
    }
  }
  // The centre column starts at 120 + 5400 + 120 = 5640 and leaves the same space on the right for
  // the home column.
  const double centre = kMargin + kSideWidth + kMargin;
  const double centreWidth = kDesignWidth - 2 * centre;
  for (Control* c : {&StadiumLabel, &WeatherLabel, &PointSpreadLabel}) {
    *c = {};
    c->Left = centre;
    c->Width = centreWidth;
    c->FontSize = 10;
    c->FontBold = true;
    c->Alignment = TextAlign::Center;
    c->ForeColor = kWhite;
  }
  StadiumLabel.Top = 2280;
  StadiumLabel.Height = 720;
  WeatherImage = {};
  WeatherImage.Left = centre + centreWidth / 2 - 800;
  WeatherImage.Width = 1600;
  WeatherImage.Top = 3120;
  WeatherImage.Height = 1080;
  WeatherImage.Border = true;
  WeatherImage.Alignment = TextAlign::Center;
  WeatherLabel.Top = 4320;
  WeatherLabel.Height = 720;
  PointSpreadLabel.Top = 5400;
  PointSpreadLabel.Height = 480;
  HideOpeningScreen = {};
  HideOpeningScreen.Caption = "Play";
  HideOpeningScreen.Left = centre + centreWidth / 2 - 720;
  HideOpeningScreen.Width = 1440;
  // Puts the button's lower edge level with the defense grids': 5400 + 2940 - 480 = 7860, ending
  // at 8340.
  HideOpeningScreen.Top = kGridTop[1] + kGridHeight - 480;
  HideOpeningScreen.Height = 480;
  HideOpeningScreen.FontSize = 10;
  HideOpeningScreen.FontBold = true;

  // The shared layout: the design shape at its share of the screen, every control scaled.
  const ScreenSize screen = w.services.Screen->Primary();
  // The form's sizes are in twips, so the screen's pixels are converted first.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, kShare);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&StadiumLabel, &WeatherLabel, &WeatherImage, &PointSpreadLabel, &HideOpeningScreen});
  for (int side = 1; side <= 2; ++side) {
    ScaleControls(scale, {&TeamLabel[side], &CoachLabel[side], &QBLabel[side], &QbImage[side], &OpenTeamImage[side],
                          &OffenseGrid[side], &DefenseGrid[side]});
    // The row heights are set from the design height with the same vertical scale as the controls,
    // so that twelve rows still fill the grid.
    for (GridControl* grid : {&OffenseGrid[side], &DefenseGrid[side]})
      for (double& height : grid->RowHeights) height = kRowHeight * scale.H;
  }
  for (int side = 1; side <= 2; ++side) {
    TeamLabel[side].Caption.clear();
    CoachLabel[side].Caption.clear();
    QBLabel[side].Caption.clear();
  }
  StadiumLabel.Caption.clear();
  PointSpreadLabel.Caption.clear();
}

void GamePreviewForm::Form_Activate() {
  const World& w = w_;
  Visible = true;
  WeatherImage.Caption = WeatherPictureText(w.game.WeatherIconIndex);
  // A closed stadium shows no sky while its game is on.
  WeatherImage.Visible = !(w.game.GameInProgress == "Y" && w.game.GamePark.ParkSurface == 1);
  PlayPregameMusic();
  OpeningTextSetup();
}

void GamePreviewForm::PlayPregameMusic() {
  World& w = w_;
  const SetupRecord& setup = w.program.BBsetup;
  // With the option off or no sound service the preview stays silent; a file that is neither WAV
  // nor MP3, in upper or lower case, is skipped below.
  if (setup.PregameMusic == 0 || w.services.Sound == nullptr) return;
  const std::string file = Trim(setup.PregameMusicFile.Get());
  const std::string kind = UCase(Right(file, 3));
  if (kind != "WAV" && kind != "MP3") return;
  PlaySoundsFolderFile(w, SoundPlayer::Crowd, 100, file);
}

void GamePreviewForm::OpeningTextSetup() {
  World& w = w_;
  // The slot checks and the passer rating work through the shared working values; the game
  // goes on with the values it had.
  const Scratch kept = w.scratch;
  const int keptFormation = w.play.OffenseFormationIndex;

  Caption = Trim(w.sides[1].SideTeamHeader.City.Get()) + " @ " + Trim(w.sides[2].SideTeamHeader.City.Get()) + " Preview";
  const int park = w.game.GameParkNumber;
  // A park number out of range shows a blank stadium name and does not index the park table.
  const std::string stadium = park >= 1 && park <= kMaxParks ? Trim(w.program.Parks[park].ParkName.Get()) : "";
  StadiumLabel.Caption = "  " + stadium + "  ";
  PointSpreadLabel.Caption = PointSpreadCaption(w, PointSpreadLabel.Caption);
  for (int side = 1; side <= 2; ++side) FillSide(side);
  // Both quarterbacks' pictures keep a photo's shape; the home one stands at the right edge.
  QbImage[1].Width = QbImage[1].Height / (w.league.PhotoHeightFactor > 0 ? w.league.PhotoHeightFactor : 1);
  // The width just worked out serves both sides: a factor of 1.5 makes a picture 1200 high 800
  // wide. A factor of 0 or less counts as 1, which keeps the divisor above zero and the picture
  // square.
  QbImage[2].Width = QbImage[1].Width;
  QbImage[1].Left = TeamLabel[1].Left;
  QbImage[2].Left = TeamLabel[2].Left + TeamLabel[2].Width - QbImage[2].Width;

  // Put back only after both sides are filled, because each FillSide overwrites the side, slot and
  // player values again.
  w.scratch = kept;
  w.play.OffenseFormationIndex = keptFormation;
  // StartGameAfterSetup sets this back to 0 once the set-up is over.
  w.game.PreGameShown = 1;
}

// The team label gets its colours first, because both grids copy their heading colours from it. A
// team number out of range leaves the label's colours and font as they were.
void GamePreviewForm::FillSide(int side) {
  World& w = w_;
  const Side& s = w.sides[side];
  const TeamRecord& header = s.SideTeamHeader;
  const int team = s.SideTeamNumber;
  const bool known = team >= 1 && team <= kTransferSlot;
  Control& label = TeamLabel[side];
  if (known) {
    const TeamMiscRecord& misc = w.league.TeamMisc[team];
    label.ForeColor = misc.HomeForeColor.Get();
    label.BackColor = misc.HomeBackColor.Get();
    TeamFontName[side] = Trim(w.league.GamePlans[team].TeamFontName.Get());
  }
  label.Caption = Trim(header.City.Get()) + " " + RecordText(header);
  CoachLabel[side].Caption = Trim(header.CoachName.Get());

  // A domed stadium has neither wind nor sky for the rest of the game.
  GameState& g = w.game;
  // Clears the game's own values, not just the text shown; the second side then finds them already
  // empty, so running it twice changes nothing.
  if (Trim(g.GameWindText) == "Dome") g.GameWindText.clear();
  if (Trim(g.GamePrecipitation) == "Dome") g.GamePrecipitation.clear();
  std::string sky = g.GamePrecipitation;
  // Only the local copy becomes "Clear"; the game keeps its "NONE".
  if (UCase(Trim(sky)) == "NONE") sky = "Clear";
  // Str puts a space before a positive number, hence the LTrim. Temperature 72, sky "NONE" and
  // wind "10" read as 72 with the degree mark, then "Clear Wind: 10 mph".
  std::string weather = LTrim(Str(w.play.GameTemperature)) + kDegreeMark + " " + sky;
  const std::string wind = Trim(g.GameWindText);
  if (wind != "Calm" && wind != "None" && wind != "Dome" && !wind.empty()) {
    weather += " Wind: " + g.GameWindText + " mph";
  } else {
    weather += "   No Wind";
  }
  WeatherLabel.Caption = " " + weather + " ";

  const bool played = header.Wins.Get() + header.Losses.Get() + header.Ties.Get() > 0;
  const int statLine = g.GameKind == "E" || !played ? 1 : 2;
  FillOffenseGrid(side, statLine);
  FillDefenseGrid(side, statLine);
  ShowLogo(side);
  ShowQuarterback(side);
}

namespace {

// The grid's header colours are the team's (as its team label shows them), its body the
// grid's own.
void StartGrid(GridControl& grid, const std::string& heading, std::initializer_list<double> shares,
               const Control& teamLabel) {
  grid.Clear();
  std::size_t col = 0;
  // The shares are taken of the grid's scaled width, so the columns follow the size Form_Load gave
  // it.
  for (double share : shares) grid.ColWidths[col++] = share * grid.Width;
  grid.ForeColorFixed = teamLabel.ForeColor;
  grid.BackColorFixed = teamLabel.BackColor;
  grid.BackColorBkg = teamLabel.BackColor;
  grid.SetText(0, 1, heading);
}

}  // namespace

// The last filled column depends on the slot: receiving for slots 1 to 5, or rushing when the slot
// is labelled "RB", the passer rating for slot 6, and the blocking cell for 7 to 11.
void GamePreviewForm::FillOffenseGrid(int side, int statLine) {
  World& w = w_;
  const Side& s = w.sides[side];
  GridControl& grid = OffenseGrid[side];
  StartGrid(grid, "Offense", {0.11, 0.36, 0.51, 0.01}, TeamLabel[side]);
  const int formation = ShownOffense(w, side);
  for (int slot = 1; slot <= 11; ++slot) {
    const std::string label = w.program.Formations.OffenseSlotPositions[formation][slot].Str();
    grid.SetText(slot, 0, label);
    const int player = s.OffenseLineups[formation][slot];
    // An empty slot keeps its position label and shows no player.
    if (player < 1 || player > kPlayersPerTeam) continue;
    grid.SetText(slot, 1, s.PlayerDisplayName[player]);
    const StatLine& line = s.StatLines[statLine][player];
    std::string cell;
    // 4 catches for 50 yards print "4-50  12.5". Without a catch the cell stays empty, which also
    // avoids dividing by zero.
    if (slot <= 5 && label != "RB") {
      const int catches = line.Receptions.Get();
      const int yards = line.ReceivingYards.Get();
      if (catches > 0)
        cell = std::to_string(catches) + "-" + std::to_string(yards) + "  " + Format(yards / double(catches), "#0.0");
    } else if (slot <= 5) {
      const int carries = line.RushAttempts.Get();
      const int yards = line.RushYards.Get();
      if (carries > 0) {
        // 20 carries for 90 yards and one touchdown print "20-90  4.5  1 Td".
        cell = std::to_string(carries) + "-" + std::to_string(yards) + "  " + Format(yards / double(carries), "#0.0");
        if (line.RushTouchdowns.Get() > 0) cell += "  " + std::to_string(line.RushTouchdowns.Get()) + " Td";
      }
    } else if (slot == 6) {
      Scratch& sc = w.scratch;
      // PasserRating finds side, player and stat line in the scratch values and leaves its result
      // in CalcValue, so all three are set before the call.
      sc.LoopSide = side;
      sc.PlayerIndex = player;
      sc.StatLineMode = statLine;
      PasserRating(w);
      cell = Format(sc.CalcValue, "##0.0");
    } else {
      Scratch& sc = w.scratch;
      sc.LoopSide = side;
      sc.LineupNo = formation;
      sc.LineupSlot = slot;
      sc.TeamNumber = s.SideTeamNumber;
      // The check reads the position as a code from scratch, together with the side, formation and
      // slot above, and answers in SlotFits; anything but "N" counts as a fit.
      sc.OffensePosition = PositionCode(s.Players[player].OffPosition);
      CheckOffensiveSlotFit(w);
      const PlayerExtraRecord& x = s.PlayerExtras[player];
      cell = PreviewBlockingCell(x.RunBlock.Get(), x.PassBlock.Get(), sc.SlotFits != "N", label == "C");
    }
    grid.SetText(slot, 2, cell);
  }
}

// The labels, players and counts of linemen and linebackers come from the formation shown; the fit
// check alone works with lineup 1.
void GamePreviewForm::FillDefenseGrid(int side, int statLine) {
  World& w = w_;
  const Side& s = w.sides[side];
  GridControl& grid = DefenseGrid[side];
  StartGrid(grid, "Defense", {0.15, 0.33, 0.12, 0.40}, TeamLabel[side]);
  const int formation = ShownDefense(w, side);
  const FormationTables& f = w.program.Formations;
  for (int slot = 1; slot <= 11; ++slot) {
    const std::string label = f.DefenseSlotPositions[formation][slot].Str();
    grid.SetText(slot, 0, label);
    const int player = s.DefenseLineups[formation][slot];
    if (player < 1 || player > kPlayersPerTeam) continue;
    grid.SetText(slot, 1, s.PlayerDisplayName[player]);
    // The fit is asked of the team's first defensive lineup whatever formation is shown.
    Scratch& sc = w.scratch;
    sc.LoopSide = side;
    sc.LineupNo = 1;
    sc.LineupSlot = slot;
    sc.TeamNumber = s.SideTeamNumber;
    sc.DefensePosition = PositionCode(s.Players[player].DefPosition);
    CheckDefensiveSlotFit(w);
    const PlayerExtraRecord& x = s.PlayerExtras[player];
    PreviewDefender d;
    d.RunDefense = x.RunDefense.Get();
    d.PassDefense = x.PassDefense.Get();
    d.PassRush = x.PassRush.Get();
    d.Position = sc.DefensePosition.Str();
    d.SlotLabel = label;
    d.Slot = slot;
    // These two counts tell PreviewDefenderCell where the line and the box end: with 4 and 3,
    // slots 1 to 4 are the line, 5 to 7 the linebackers and 8 to 11 the backs.
    d.Linemen = static_cast<int>(f.FormationLinemen[formation]);
    d.Linebackers = static_cast<int>(f.FormationLinebackers[formation]);
    d.Fits = sc.SlotFits != "N";
    grid.SetText(slot, 2, PreviewDefenderCell(d));
    const StatLine& line = s.StatLines[statLine][player];
    std::string note;
    if (line.Interceptions.Get() > 0) note += "Int-" + std::to_string(line.Interceptions.Get());
    if (line.Sacks.Get() > 0) note += "   Sk-" + std::to_string(line.Sacks.Get());
    // Trim drops the gap before "Sk-" when there are no interceptions: sacks alone give " Sk-3",
    // both give " Int-2   Sk-3".
    grid.SetText(slot, 3, " " + Trim(note));
  }
}

void GamePreviewForm::ShowLogo(int side) {
  World& w = w_;
  Control& logo = OpenTeamImage[side];
  // Makes the logo's frame square again at its scaled height, since width and height may have been
  // scaled differently.
  logo.Width = logo.Height;
  const int team = w.sides[side].SideTeamNumber;
  const std::string name =
      team >= 1 && team <= kTransferSlot ? Trim(w.league.TeamMisc[team].LogoFile.Get()) : std::string();
  logo.Picture = PictureIfLongEnough(w.program.TeamLogoFolder, name, kSmallestLogo);
  logo.Visible = !logo.Picture.empty();
  // Looking for the logo ends in the program folder, as the photo's look after it does.
  ReturnToProgramFolder(w);
}

void GamePreviewForm::ShowQuarterback(int side) {
  const World& w = w_;
  const Side& s = w.sides[side];
  // Slot 6 of the formation shown, the same player whose passer rating the offense grid prints.
  const int qb = s.OffenseLineups[ShownOffense(w, side)][6];
  QbImage[side].Picture.clear();  // the generic quarterback
  QbImage[side].Visible = true;
  // Without a valid player the generic picture stays visible and only the name is emptied.
  if (qb < 1 || qb > kPlayersPerTeam) {
    QBLabel[side].Caption.clear();
    return;
  }
  QBLabel[side].Caption = s.PlayerFirstName[qb] + " " + s.PlayerLastName[qb];
  const std::string photo = Trim(s.PlayerExtras[qb].PhotoFile.Get());
  // A file name without a known picture ending, an empty one included, keeps the generic picture.
  if (IsPictureName(UCase(photo)))
    QbImage[side].Picture = PictureIfLongEnough(w.program.PlayerPhotoFolder, photo, kSmallestPhoto);
}

// Row 0 is the heading and opens nothing; the other rows equal the lineup slots.
void GamePreviewForm::OffenseGrid_Click(int side, int row) {
  if (side < 1 || side > 2 || row < 1 || row > 11) return;
  OpenPlayer(side, w_.sides[side].OffenseLineups[ShownOffense(w_, side)][row]);
}

void GamePreviewForm::DefenseGrid_Click(int side, int row) {
  if (side < 1 || side > 2 || row < 1 || row > 11) return;
  // Uses the formation shown, not the lineup 1 of the fit check, so the player opened is the one
  // in the row.
  OpenPlayer(side, w_.sides[side].DefenseLineups[ShownDefense(w_, side)][row]);
}

void GamePreviewForm::OpenPlayer(int side, int player) {
  World& w = w_;
  // Clicking an empty slot does nothing and leaves the selection as it was.
  if (player < 1 || player > kPlayersPerTeam) return;
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = player;
  // The player window is opened by its id alone, so side, player and team have to stand in World
  // before the call.
  w.windows.SelectedPlayer = player;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  w.services.Windows.Open(w, FormId::PLAYERFORM);
}

// Only hides the preview; starting the game is left to the code that showed it.
void GamePreviewForm::HideOpeningScreen_Click() { Visible = false; }

}  // namespace tf
