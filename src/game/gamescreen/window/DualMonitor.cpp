/*
 * Fills a second window with both clubs' lineups, records and logos around a compact box score.
 * GameForm::ShowDualMonitor drives it: it reads the setup switch, shows or hides the window and
 * calls DualDisplay, which places, scales and refills everything from the sides and the current
 * play. While the lineup grids are filled, the player number behind each row is stored, and a
 * later click looks it up there, puts it in the shared state and opens the player window. The
 * window's size and its switch live in the setup record, and closing the window clears the switch
 * and saves the setup.
 */
#include "game/gamescreen/window/DualMonitor.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/InGameReports.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The design size of the window, twips.
constexpr double kDesignWidth = 15975;
constexpr double kDesignHeight = 11235;
constexpr int kDefaultWidth = 16000;
constexpr int kDefaultHeight = 11000;
// Marks a setup record whose window size has been filled in; with any other value Form_Load writes
// the default size first.
constexpr int kSizeMarker = 99;
// The program's texture, the background of its windows.
constexpr const char* kTexture = "FootballTexture.jpg";

// The clamp keeps an unset or too large team number inside the table.
const TeamMiscRecord& Misc(const World& w, int side) {
  return w.league.TeamMisc[std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
}

bool IsPlayer(int player) { return player >= 1 && player <= kPlayersPerTeam; }

// A rating as the grids show it: "10+" above 10.
std::string Rating(double rating) { return rating > 10 ? std::string("10+") : TrimStr(rating); }

// Compares the last four characters without regard to case, which is why JPEG stands without its
// dot while the three-letter endings include it.
bool LogoKind(const std::string& name) {
  const std::string tail = UCase(Right(name, 4));
  return tail == ".BMP" || tail == ".JPG" || tail == "JPEG" || tail == ".GIF";
}

// The kicking and return phases list formation 1 for both teams.
bool FirstFormationOnly(const LongCode& situation) {
  return situation == "KICKOFF" || situation == "KICKRETURN" || situation == "PUNTRETURN" || situation == "FIELDGOAL" ||
         situation == "FIELDGOALDEFENSE";
}

void Place(Control& c, double left, double top, double width, double height, double fontSize = 0) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  // A size of 0, the default, leaves the control's font as it was.
  if (fontSize > 0) c.FontSize = fontSize;
}

}  // namespace

void DualMonitorForm::Form_Load() {
  SetupRecord& r = w_.program.BBsetup;
  if (r.DualMonitorSizeMarker.Get() != kSizeMarker) {
    r.DualMonitorWidth = kDefaultWidth;
    r.DualMonitorHeight = kDefaultHeight;
    r.DualMonitorSizeMarker = kSizeMarker;
  }
  // If either measure is under 1000 twips both are replaced, so the factors in LayOut never come
  // from a window too small to use.
  if (r.DualMonitorWidth.Get() < 1000 || r.DualMonitorHeight.Get() < 1000) {
    r.DualMonitorWidth = kDefaultWidth;
    r.DualMonitorHeight = kDefaultHeight;
  }
  Width = r.DualMonitorWidth.Get();
  Height = r.DualMonitorHeight.Get();
  // The background: errors while loading it are ignored (a missing file shows none).
  const std::string texture = InCurrentFolder(w_, kTexture);
  Picture = FileLengthOrZero(texture) > 0 ? texture : std::string();
  PlaceWindow();
  Loaded = true;
}

void DualMonitorForm::Show() {
  if (!Loaded) Form_Load();
  Visible = true;
}

// Just right of the primary screen: on the second screen when there is one; a desktop of one
// screen shows the window on that screen.
void DualMonitorForm::PlaceWindow() {
  ScreenMeasures& screen = *w_.services.Screen;
  if (const auto second = screen.Second()) {
    // Screen positions come in pixels and are taken at 15 twips each: a second screen starting at
    // pixel 1920 puts the window at 28801.
    Left = second->LeftPixels * 15.0 + 1;
    Top = second->TopPixels * 15.0 + 1;
  } else {
    Left = 1;
    Top = 1;
  }
}

void DualMonitorForm::LayOut() {
  // Positions below are design twips times these factors. At the default 16000 x 11000 they are
  // about 1.002 and 0.979, so the record label's top of 10423 becomes about 10205.
  const double W = Width / kDesignWidth;
  const double H = Height / kDesignHeight;
  FormWidthFactor = W;
  FormHeightFactor = H;
  for (int s = 1; s <= 2; ++s) {
    const double left = s == 1 ? 90 : 12691;
    GridControl& o = OffenseLineupGrid[s];
    // The visitors' offence stays at its design place; every other control follows the window.
    if (s == 1) Place(o, 90, 46, 3278 * W, 3754 * H, 11.25 * H);
    else Place(o, left * W, 46 * H, 3278 * W, 3754 * H, 11.25 * H);
    Place(DefenseLineupGrid[s], left * W, 3879 * H, 3278 * W, 3754 * H, 11.25 * H);
    Place(RecordLabel[s], (s == 1 ? 498 : 13008) * W, 10423 * H, 2462 * W, 342 * H, 16 * H);
    Place(TeamImage[s], (s == 1 ? 453 : 13008) * W, 8039 * H, 2508 * W, 2165 * H);
  }
  // Fills the middle between the lineup columns: in design twips it runs from 3444 to 12614, while
  // the left grids end at 3368 and the right ones start at 12691.
  Place(BoxPicture, 3444 * W, 0, 9170 * W, 11233 * H, 8 * H);
}

void DualMonitorForm::DualDisplay() {
  // Loads the window itself if Show has not done so. LayOut has to come before FillGrids and the
  // row heights, since both are computed from the grids' new width and height.
  if (!Loaded) Form_Load();
  PlaceWindow();
  LayOut();
  const auto city = [this](int side) { return Trim(tf::Left(w_.sides[side].SideTeamHeader.City.Get(), 15)); };
  Caption = city(1) + " @ " + city(2);
  FillBoxScore();
  for (int s = 1; s <= 2; ++s) FillGrids(s);
  for (int s = 1; s <= 2; ++s) {
    for (GridControl* g : {&OffenseLineupGrid[s], &DefenseLineupGrid[s]}) {
      // A grid has 12 rows and each player row gets a 12.5th of its height, 300 twips for a height
      // of 3754, which leaves a little slack at the bottom. The header row is not set here.
      for (long row = 1; row <= 11; ++row) g->RowHeight(row) = std::nearbyint(g->Height / 12.5);
    }
  }
  for (int s = 1; s <= 2; ++s) ShowRecord(s);
  for (int s = 1; s <= 2; ++s) ShowLogo(s);
}

void DualMonitorForm::FillBoxScore() {
  BoxLines.clear();
  try {
    for (const std::string& line : CompactBoxScoreLines(w_)) BoxLines.push_back(line + " ");
  } catch (const std::exception&) {
    // A box score that cannot be written or read back leaves the picture empty.
    BoxLines.clear();
  }
}

// Writes one club's two grids and the player numbers behind their rows, which GridClick depends
// on. The club in possession shows the lineup of the formation in play and the other club its
// lineup 1; for the defence it is the same the other way round.
void DualMonitorForm::FillGrids(int s) {
  const Side& side = w_.sides[s];
  const PlayState& p = w_.play;
  const TeamMiscRecord& m = Misc(w_, s);
  const bool firstOnly = FirstFormationOnly(w_.game.GameSituation);
  const FormationTables& t = w_.program.Formations;
  const std::string nickname = Trim(side.SideTeamHeader.Nickname.Get());
  // Clears what the last play left and sets the colours, the header row in the reverse of the
  // player rows. The columns split the grid's width 20 to 80.
  auto prepare = [&](GridControl& g, const std::string& header) {
    g.SetCols(2);
    g.SetRows(12);
    g.Clear();
    g.SetText(0, 1, header);
    g.ForeColorFixed = m.HomeBackColor.Get();
    g.BackColorFixed = m.HomeForeColor.Get();
    g.BackColorBkg = m.HomeForeColor.Get();
    g.ForeColor = m.HomeForeColor.Get();
    g.BackColor = m.HomeBackColor.Get();
    g.ColAlignment[0] = TextAlign::Left;
    g.ColWidth(0) = std::nearbyint(g.Width * 0.2);
    g.ColWidth(1) = std::nearbyint(g.Width * 0.8);
  };
  auto name = [&](int player) {
    return Trim(side.PlayerFirstName[player]) + " " + Trim(side.PlayerLastName[player]) + " ";
  };
  // The offence.
  GridControl& o = OffenseLineupGrid[s];
  prepare(o, nickname + " Offense");
  // The clamp holds the formation to the 13 offensive ones, so a play with none chosen yet uses
  // number 1.
  const int offence = firstOnly || s != p.OffenseSide ? 1 : std::clamp(p.OffensiveFormation, 1, 13);
  const int offenceLabels = std::clamp(p.OffensiveFormation, 1, 13);
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = side.OffenseLineups[offence][slot];
    // Stored before the check below, so that clicking an empty slot finds its own number and not
    // the player of an earlier play.
    OffenseGridPlayers[slot][s] = player;
    o.SetText(slot, 0, t.OffenseSlotPositions[offenceLabels][slot].Str());
    if (!IsPlayer(player)) continue;
    const PlayerExtraRecord& x = side.PlayerExtras[player];
    std::string rating;
    // Slots 1 to 5 show receiving, slots 7 to 11 the mean of run and pass blocking, and slot 6
    // only a name. Dividing by 2.0 keeps the half: 7 and 8 give 7.5.
    if (slot <= 5) rating = Rating(x.Receiving.Get());
    else if (slot >= 7) rating = Rating((x.RunBlock.Get() + x.PassBlock.Get()) / 2.0);
    o.SetText(slot, 1, name(player) + rating);
  }
  // The defence.
  GridControl& d = DefenseLineupGrid[s];
  prepare(d, nickname + " Defense");
  const int defence = firstOnly || s != p.DefenseSide ? 1 : std::clamp(p.DefensiveFormation, 1, 16);
  const int defenceLabels = std::clamp(p.DefensiveFormation, 1, 16);
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = side.DefenseLineups[defence][slot];
    DefenseGridPlayers[slot][s] = player;
    d.SetText(slot, 0, t.DefenseSlotPositions[defenceLabels][slot].Str());
    if (!IsPlayer(player)) continue;
    d.SetText(slot, 1, name(player) + Rating(side.PlayerExtras[player].TotalDefense.Get()));
  }
}

void DualMonitorForm::ShowRecord(int s) {
  const TeamRecord& t = w_.sides[s].SideTeamHeader;
  Control& label = RecordLabel[s];
  // Hidden first, so a club that has played no game shows no label instead of 0-0.
  label.Visible = false;
  const int wins = t.Wins.Get();
  const int losses = t.Losses.Get();
  const int ties = t.Ties.Get();
  if (wins + losses + ties == 0) return;
  // Ties appear only when there are some: 9-3, but 9-3-1 with one.
  label.Caption = TrimStr(wins) + "-" + TrimStr(losses) + (ties > 0 ? "-" + TrimStr(ties) : std::string());
  label.ToolTip = Trim(tf::Left(t.City.Get(), 15)) + " record: " + label.Caption;
  label.Visible = true;
}

// The logo is a bare name of the logo folder; its length is taken without creating the file.
void DualMonitorForm::ShowLogo(int s) {
  const std::string name = Trim(Misc(w_, s).LogoFile.Get());
  if (name.empty() || name.size() < 8 || !LogoKind(name)) return;
  TeamImage[s].Picture.clear();
  const std::optional<std::string> path = BareNameInside(w_.program.TeamLogoFolder, name);
  // A file of 250 bytes or less, or a missing one, is not taken as a picture, and the logo stays
  // empty.
  if (path && FileLengthOrZero(*path) > 250) TeamImage[s].Picture = *path;
}

// Clears the setup switch as well as the running flag; with the switch still on, the next
// ShowDualMonitor would bring the window back. It is only hidden and stays loaded.
bool DualMonitorForm::Form_QueryUnload() {
  w_.game.DualMonitorShown = 0;
  w_.program.BBsetup.DualMonitor = 0;
  SaveSetup(w_);
  Visible = false;
  return true;
}

// Opens the player behind the clicked row. In an internet game the turn status is shown first and
// a click out of turn goes no further; with the play clock on display, clicks at 9 seconds or less
// are ignored.
void DualMonitorForm::GridClick(int side, const GridControl& grid, const Arr<Arr<int, 1, 2>, 1, 11>& players) {
  World& w = w_;
  const bool internet = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
  if (internet) {
    w.services.Peer->ShowInternetTurnStatus(w);
    if (w.net.InternetMyTurn == 0) return;  // "N": not this machine's turn
  }
  if (w.screen.PlayClockShown == "Y" && w.screen.PlayClockSeconds <= 9) return;
  w.game.GameInProgress = "Y";
  w.scratch.LoopSide = side;
  if (grid.Row < 1 || grid.Row > 11) return;
  // The row is the first index and the side the second, as FillGrids stores them. Row 0, the
  // header, has been turned away above.
  const int player = players[static_cast<int>(grid.Row)][side];
  w.scratch.PlayerIndex = player;
  w.windows.SelectedPlayer = player;
  if (IsPlayer(player)) w.services.Windows.Open(w, FormId::PLAYERFORM);
}

void DualMonitorForm::OffenseLineupGrid_Click(int side) {
  // The side indexes arrays that run from 1 to 2, so any other value is dropped here.
  if (side == 1 || side == 2) GridClick(side, OffenseLineupGrid[side], OffenseGridPlayers);
}

void DualMonitorForm::DefenseLineupGrid_Click(int side) {
  if (side == 1 || side == 2) GridClick(side, DefenseLineupGrid[side], DefenseGridPlayers);
}

// Brings the window in line with the setup switch and refreshes it on each call while the switch
// is on. DualMonitorShown remembers that it was up, so switching it off hides it once. Nothing
// happens when the display is skipped or the game is over.
void GameForm::ShowDualMonitor() {
  GameState& g = w_.game;
  if (g.SkipGameDisplay == "Y" || g.GameOverFlag == "Y") return;
  if (w_.program.BBsetup.DualMonitor.Get() != 0) {
    if (!DualMonitor.Visible) DualMonitor.Show();
    g.DualMonitorShown = 1;
    DualMonitor.DualDisplay();
  } else if (g.DualMonitorShown == 1) {
    DualMonitor.Hide();
    g.DualMonitorShown = 0;
  }
}

}  // namespace tf
