// The main window's layout pass, the enabling of its game-sensitive commands and the button
// bar's hover highlight.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"

namespace tf {
namespace {

struct ButtonSpec {
  const char* Caption;
  const char* ToolTip;
};
// Entry order is button order: ResizeMainMenu copies entry i to MainCommand[i], so the index
// MainCommand_MouseMove receives counts the same way. Caption length also sets a button's share of
// the bar, so rewording one caption shifts and resizes the others. An entry left out at the end
// would leave null pointers to be copied as captions.
constexpr ButtonSpec kButtons[kMainButtons] = {
    {"Play", " Play Scheduled Games "},
    {"Exhibition", " Play An Exhibition Game "},
    {"Rosters", " View Teams And Rosters "},
    {"Standings", ""},
    {"Team Stats", ""},
    {"Compare", " View Charts Comparing All Teams "},
    {"Leaders", ""},
    {"Database", ""},
    {"Encyclopedia", ""},
    {"Rules", ""},
    {"Tools", ""},
    {"Setup", ""},
    {"Season", " Change Seasons "},
    {"Exit", ""},
};

double AtLeast(double value, double floor) { return std::max(value, floor); }
// Rounds down to a whole size, so text does not outgrow the height computed from it: 8 * 0.95 =
// 7.6 gives 7.
int FontAtLeast2(double size) { return std::max(2, static_cast<int>(std::floor(size))); }

}  // namespace

// Places everything anew from the window's Width and Height, so it can run repeatedly; PaintNews
// runs it twice. An early return leaves the previous layout in place. Visibility set here is
// provisional where PaintNews or SetNews decides it afterwards.
void MainMenuForm::ResizeMainMenu() {
  World& w = w_;
  Program& p = w.program;
  // 1. During a game and on the internet client the window keeps its last layout.
  if (w.game.GameInProgress == "Y" || w.net.InternetClientConnected == "Y") return;

  // 2. The screen measures every window sizes itself by.
  const ScreenSize screen = w.services.Screen->Primary();
  if (screen.TwipsPerPixelX == 0 || screen.TwipsPerPixelY == 0) return;
  int heightPixels = screen.HeightPixels;
  int widthPixels = screen.WidthPixels;
  // A maximized window is measured by itself, not by the screen, at 15 twips a pixel: 28800 by
  // 16200 twips gives 1920 by 1080.
  if (State == WindowState::Maximized) {
    heightPixels = static_cast<int>(Height / 15);
    widthPixels = static_cast<int>(Width / 15);
  }
  // Guards the division below; a maximized window less than 15 twips high truncates to 0 here.
  if (heightPixels == 0) return;
  const double aspect = static_cast<double>(widthPixels) / heightPixels;
  if (aspect == 0) return;
  // Stored only after all the checks, so the three values change together and always describe the
  // same measurement.
  p.ScreenHeightPixels = heightPixels;
  p.ScreenWidthPixels = widthPixels;
  p.ScreenAspectRatio = aspect;

  // 3. The inner area measures the window's outer size.
  if (Height > 100 && InnerHeight > 0 && State != WindowState::Minimized) {
    // PaintNews stretches the background over this area and centres the league's title in it. A
    // minimized window keeps the last usable size.
    ScaleWidth = Width;
    ScaleHeight = Height;
  }

  // 4.
  for (int i = 0; i < kMainButtons; ++i) {
    // Captions have to be in place before the widths below, which are computed from their lengths.
    MainCommand[static_cast<std::size_t>(i)].Caption = kButtons[i].Caption;
    MainCommand[static_cast<std::size_t>(i)].ToolTip = kButtons[i].ToolTip;
  }

  // 5.
  const double H = AtLeast(Height / kMainReferenceHeight, 0.3);
  // Both factors are 1 at the reference size and stop shrinking at 0.3: half the reference width
  // gives 0.5, a fifth still gives 0.3. Width itself has no such floor, so sizes taken straight
  // from it go on shrinking.
  const double Wf = AtLeast(Width / kMainReferenceWidth, 0.3);
  p.FormHeightFactor = H;
  p.FormWidthFactor = Wf;
  UnitGap = 0.0015 * Width;
  const double U = UnitGap;

  // 6, 7. The buttons share the width by their captions' lengths, with 15 gaps of U.
  double weights = 0;
  // A button weighs its caption's length plus 2, and "Play" 4 more. Play therefore weighs 10 and
  // Exit 6, out of 131 for the whole table. The loop below must use the same formula, or the
  // shares no longer add up to the bar.
  for (const Control& b : MainCommand) weights += static_cast<double>(b.Caption.size()) + 2 + (b.Caption == "Play" ? 4 : 0);
  MainButtonFontSize = FontAtLeast2(10 * H);
  for (std::size_t i = 0; i < MainCommand.size(); ++i) {
    Control& b = MainCommand[i];
    const double weight = static_cast<double>(b.Caption.size()) + 2 + (b.Caption == "Play" ? 4 : 0);
    // Each of the 14 buttons gives up 15/14 of U, together the 15 gaps: one before the first, 13
    // between and one after the last. Widths and gaps then add up to exactly Width.
    b.Width = weight / weights * Width - 15.0 / 14.0 * U;
    b.FontSize = MainButtonFontSize;
    b.Height = 30.0 * MainButtonFontSize;
    b.Top = 1.5 * U;
    // Builds on the button before, so the loop has to run from left to right.
    b.Left = i == 0 ? U : MainCommand[i - 1].Left + MainCommand[i - 1].Width + U;
  }

  // 8.
  CurrentLabel.FontSize = FontAtLeast2(11 * H);
  CurrentLabel.Height = 28 * CurrentLabel.FontSize;
  CurrentLabel.Top = MainCommand[0].Top + MainCommand[0].Height + 50 * H;

  // 9. The rest, in order: later controls use the sizes set above them.
  Picture1.Height = AtLeast(Height * 0.808, 100);
  // The 230 is the sum of the margins: 100 left of Picture1, 50 between the panels and 80 right of
  // Picture2, each times Wf. Changing one of these offsets means changing the 230 as well.
  Picture1.Width = AtLeast((Width - 230 * Wf) / 2, 100);
  Picture1.Left = 100 * Wf;
  Picture1.Top = CurrentLabel.Top + CurrentLabel.Height + 50 * Wf;

  Picture2.Height = Picture1.Height;
  Picture2.Width = Picture1.Width;
  Picture2.Left = Width - Picture2.Width - Picture1.Left + 20 * Wf;
  Picture2.Top = Picture1.Top;

  RecentGamesGrid.FontSize = FontAtLeast2(8 * H);
  UpcomingGamesGrid.FontSize = RecentGamesGrid.FontSize;

  StandingsScroll.Height = 264 * H;
  StandingsScroll.Width = Picture1.Width * 0.7;
  // Measured from the panel's own corner, which is why Picture1.Left is not added. PaintStandings
  // places the bar again and decides whether it shows.
  StandingsScroll.Left = Picture1.Width * 0.5 - StandingsScroll.Width * 0.5;
  StandingsScroll.Top = Picture1.Height - StandingsScroll.Height - 50;

  LeaderPictureList.FontSize = RecentGamesGrid.FontSize;
  LeaderPictureList.Width = 1600 * Wf;
  // Also relative to its panel: 50 twips in from the right and bottom edges of Picture2.
  LeaderPictureList.Left = Picture2.Width - LeaderPictureList.Width - 50;
  LeaderPictureList.Top = Picture2.Height - LeaderPictureList.Height - 50;

  AlternateRealityModeLabel.Height = SeasonModeLabel.Height;
  AlternateRealityModeLabel.Width = 2200 * Wf;
  AlternateRealityModeLabel.FontSize = SeasonModeLabel.FontSize;
  AlternateRealityModeLabel.Left = SeasonModeLabel.Left;
  AlternateRealityModeLabel.Top = SeasonModeLabel.Top - AlternateRealityModeLabel.Height - 80 * H;

  OpeningPicture.Width = 2800 * Wf;
  OpeningPicture.Height = 470 * H;
  Label5.Width = 764 * Wf;
  Label5.Height = 208 * H;
  Label5.FontSize = 9 * H;
  Label5.Left = 90 * Wf;
  Label5.Top = 104 * H;
  OpeningSeasonList.Width = OpeningPicture.Width * 0.75;
  OpeningSeasonList.FontSize = 9 * H;
  OpeningSeasonList.Left = Label5.Left + Label5.Width + 30 * Wf;
  OpeningSeasonList.Top = 45 * H;
  OpeningPicture.Left = Picture2.Left + Picture2.Width - OpeningPicture.Width;
  OpeningPicture.Top = Picture2.Top + Picture2.Height + 100;
  // Hidden, yet its place still matters: SetNews sets the league folder label to the left of it
  // and centres the label on its height.
  OpeningPicture.Visible = false;

  YearLabel.Width = 1773 * Wf;
  YearLabel.Height = 320 * H;
  YearLabel.FontSize = 11 * H;
  // The factor 1.05 fits the shape below, which is 1.1 times as wide and centred on the label. It
  // reaches 0.05 of the width past each side, so its right edge meets that of Picture2.
  YearLabel.Left = Picture2.Left + Picture2.Width - YearLabel.Width * 1.05;
  YearLabel.Top = Height - YearLabel.Height * 1.2;
  YearLabel.Visible = true;
  YearLabelShape.Width = YearLabel.Width * 1.1;
  YearLabelShape.Height = YearLabel.Height * 1.07;
  YearLabelShape.CentreOn(YearLabel);
  YearLabelShape.Visible = true;

  SeasonModeLabel.FontSize = YearLabel.FontSize;
  SeasonModeLabel.Height = YearLabel.Height;
  SeasonModeLabel.Width = YearLabel.Width;
  SeasonModeLabel.Visible = true;
  SeasonModeLabelShape.Width = YearLabelShape.Width;
  SeasonModeLabelShape.Height = YearLabelShape.Height;
  SeasonModeLabelShape.BackColor = kBlack;
  SeasonModeLabelShape.Left = Picture1.Left;
  SeasonModeLabelShape.Top = YearLabelShape.Top;
  SeasonModeLabelShape.Visible = true;
  // Here the shape is placed first and the label centred in it, the reverse of the year label,
  // because the shape has to line up with the left edge of Picture1.
  SeasonModeLabel.Left = SeasonModeLabelShape.Left + SeasonModeLabelShape.Width / 2 - SeasonModeLabel.Width / 2;
  SeasonModeLabel.Top = YearLabel.Top;

  HideRealStatsLabel.Left = SeasonModeLabelShape.Left + SeasonModeLabelShape.Width * 1.1;
  HideRealStatsLabel.Top = SeasonModeLabel.Top + SeasonModeLabel.Height / 2 - HideRealStatsLabel.Height / 2;

  // Only the look is set here. Width and position depend on the caption, so SetNews computes them
  // once it knows the folder.
  LeagueFolderLabel.FontSize = YearLabel.FontSize * 0.8;
  LeagueFolderLabel.FontBold = false;
  LeagueFolderLabel.Height = YearLabel.Height;
  LeagueFolderLabel.BackColor = kNoColor;
  LeagueFolderLabel.Border = false;
  LeagueFolderLabel.ForeColor = kWhite;
  LeagueFolderLabel.Visible = false;

  KavrelImage.Height = std::floor(800 * H);
  KavrelImage.Width = std::floor(KavrelImage.Height * 3.7);
  KavrelImage.Left = Width / 2 - KavrelImage.Width / 2;
  KavrelImage.Top = Height - KavrelImage.Height - 60 * H;
  KavrelImageShape.Width = KavrelImage.Width * 1.1;
  KavrelImageShape.Height = KavrelImage.Height * 1.1;
  KavrelImageShape.CentreOn(KavrelImage);

  MessageLabel.Height = 312 * H;
  MessageLabel.Width = SeasonModeLabel.Width;
  // Rounds to the nearest size where FontAtLeast2 rounds down: 9 * 0.95 = 8.55 gives 9, not 8.
  MessageLabel.FontSize = std::max(2.0, std::round(9 * H));
  MessageLabel.Left = Picture1.Left;
  MessageLabel.Top = CurrentLabel.Top;

  PlayoffBracketsCommand.Height = 759 * H;
  PlayoffBracketsCommand.Width = 1895 * Wf;
  PlayoffBracketsCommand.FontSize = 10 * H;
  PlayoffBracketsCommand.Left = Picture1.Width - PlayoffBracketsCommand.Width - 100 * H;
  PlayoffBracketsCommand.Top = 100 * H;

  RecentLeaguesLabel.Width = YearLabelShape.Width;
  RecentLeaguesLabel.Height = 220 * H;
  RecentLeaguesLabel.FontSize = 8 * H;
  RecentLeaguesLabel.Left = Picture2.Left + Picture2.Width - RecentLeaguesLabel.Width;
  RecentLeaguesLabel.Top = Picture2.Top + Picture2.Height + 20;
  RecentList.Width = RecentLeaguesLabel.Width;
  RecentList.FontSize = 8 * H;
  RecentList.Left = RecentLeaguesLabel.Left;
  RecentList.Top = RecentLeaguesLabel.Top + RecentLeaguesLabel.Height + 10;
  // The label's first Top served to place the list; now the label moves down to touch it. With H
  // at 1 and the panel's bottom at B, the label starts at B + 20, the list lands at B + 250 and
  // the label ends at B + 30.
  RecentLeaguesLabel.Top = RecentList.Top - RecentLeaguesLabel.Height;

  // The developer's tools below the standings, side by side.
  for (Control* tool : {&ProjectionCommand, &CleanBestOfNamesCommand}) {
    tool->Width = 2600 * Wf;
    tool->Height = 330 * H;
    tool->FontSize = FontAtLeast2(8 * H);
    tool->Top = Picture1.Top + Picture1.Height + 30 * H;
  }
  ProjectionCommand.Left = Picture1.Left;
  // Needs the width from the loop and the Left just set, as it starts from the first tool's right
  // edge.
  CleanBestOfNamesCommand.Left = ProjectionCommand.Right() + 100 * Wf;
}

// One flag switches the whole list, and only a running game turns it off; hosting or a client
// connection does not. PaintNews sets "League", "AUTOPLAYGAME" and "GAMEBOARDANAL" by the league's
// rules, so for those the later of the two calls decides.
void MainMenuForm::EnableMainMenu() {
  const bool enabled = w_.game.GameInProgress != "Y";
  SetMenusEnabled({// Play.
                   "EXHIBITION", "SCENARIOGAME", "RESUMEmenu", "PLAYOFFMENU", "League", "AUTOPLAYGAME",
                   // Organize.
                   "TeamInformationMenu", "TeamLogosMenu", "TEAMS", "LEAGUETOOLS", "SCHEDULELEAGUE",
                   "RULESformdisplay", "ENCYCLOPEDIA", "PLAYERSEARCH", "EDITRECORDS", "LeagueAddressBookMenu",
                   "LEAGUENOTEBOOK",
                   // Whole menus.
                   "MainDraftMenu", "MainSetupMenu", "ExportMenu", "MainImportMenu",
                   // Reports.
                   "LEAGUESTATS", "TEAMSTATS", "TeamChartsMenu", "LeagueRecordsReportMenu", "WEEKREPORTS",
                   "TEAMRATINGPOINTS", "GAMEBOARDANAL", "PlayerResearch", "GAMEFILMS", "QuickLeagueReport",
                   // Internet.
                   "CreateWebsite", "InternetSetup", "HostGameSession", "JoinGameSession", "InternetDisconnect",
                   "InternetChat", "InternetHelpmenu", "OpenPort32019", "ForwardPort32019",
                   "DownloadDeluxeStadiumPackageMenu", "CheckForGameUpdates",
                   // Utilities.
                   "BACKUPLEAGUE", "ModelLeagueMenu", "CREATEBLANKLEAGUE", "COPYDATABASEMENU", "ZIPLEAGUEFILES",
                   "EditNarratorTranslationsMenu"},
                  enabled);
}

void MainMenuForm::MainCommand_MouseMove(int index) {
  const World& w = w_;
  if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y" || w.game.GameInProgress == "Y") return;
  if (index < 0 || index >= kMainButtons) return;
  // White marks the highlighted button, so further moves over it change nothing.
  if (MainCommand[static_cast<std::size_t>(index)].BackColor == kWhite) return;
  // The reset comes before the colouring, so that the button left behind loses its highlight and
  // the new one keeps its own.
  ResetButtons();
  MainCommand[static_cast<std::size_t>(index)].BackColor = kWhite;
  MainCommand[static_cast<std::size_t>(index)].ForeColor = kBlack;
}

// Clears the highlight once the pointer is over the form instead of a button. One reset covers the
// whole bar, so the search ends at the first white button; with none white, nothing is touched.
void MainMenuForm::Form_MouseMove() {
  for (const Control& b : MainCommand) {
    if (b.BackColor == kWhite) {
      ResetButtons();
      return;
    }
  }
}

}  // namespace tf

namespace tf {

// During a game or on a connected client the layout pass returns at once, and PaintNews stops at
// its Busy check. While hosting, the layout still follows the window but the league's content is
// not repainted. A repaint from here also uses up a pending SkipNextSetNews.
void MainMenuForm::Form_Resize() {
  Event([this] {
    ResizeMainMenu();
    PaintNews();
  });
}

}  // namespace tf
