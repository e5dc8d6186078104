// The frame of the main window's dashboard: the reload of the active league (SetNews) and the
// paint (PaintNews) of what the window shows around its panels: the recent leagues, the
// league's title, the season mode with the menus that follow it, the standings panel (the
// division standings, or the played bracket games of a playoff league), and, on the first
// paint, the opening screen. The league-wide player tables, the leader panels, the games lists
// and the logos are the dashboard's own and are drawn by it.

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/FolderList.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainMenu.h"
#include "season/Standings.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

constexpr double kLabelOverlap = 7;

// The width a label that sizes itself to its caption takes: Arial's average character is
// about six tenths of the font's size, and a point is 20 twips.
double CaptionWidth(const std::string& caption, double fontSize) {
  return static_cast<double>(caption.size()) * fontSize * 20 * 0.62;
}

bool HasPlayed(const TeamRecord& t) { return t.Wins != 0 || t.Losses != 0 || t.Ties != 0; }

// The leagues of a seasons folder: its sub-folders in name order, without the hidden work
// folders of the season installer. A missing folder has none; nothing when the folder is
// there but cannot be listed.
std::optional<std::vector<std::string>> InstalledSeasons(const std::string& seasons) {
  struct stat st {};
  if (::stat(WithoutTrailingSep(seasons).c_str(), &st) != 0) return std::vector<std::string>{};
  FolderListControl list;
  if (!S_ISDIR(st.st_mode) || ::access(seasons.c_str(), R_OK | X_OK) != 0 || !list.SetPath(seasons)) return std::nullopt;
  return list.SubFolders();
}

bool Busy(const World& w) {
  return w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y" || w.game.GameInProgress == "Y";
}

}  // namespace

// How a recent league shows in the list: its drive ("~/" for the user's home, "/" for any
// other), "...", and the folder's own name with its trailing separator.
std::string RecentEntryText(const World& w, const std::string& path) {
  const std::string home = WithTrailingSep(w.program.DefaultDrive.empty() ? HomeFolder() : w.program.DefaultDrive);
  const std::string drive = path.rfind(home, 0) == 0 ? "~/" : "/";
  const std::string name = LastComponent(path);
  if (name.empty()) return drive;
  return drive + "..." + name + "/";
}

void MainMenuForm::SetNews() {
  World& w = w_;
  Program& p = w.program;
  if (Busy(w)) return;
  if (w.scratch.SkipNextSetNews == 1) {
    w.scratch.SkipNextSetNews = 0;
    return;
  }
  try {
    w.game.CallingContext.clear();
    if (Trim(p.LeagueFolder).size() < 5) p.LeagueFolder = p.CurrentFolder;
    if (Trim(p.LeagueFolder).size() < 5) p.LeagueFolder = p.ProgramFolder;
    NormalizeLeagueFolder(w);
    // The folder label: a league of the data tree's seasons folder by its own name, any other
    // by its whole path, without the outer separators.
    {
      const std::string seasons = WithTrailingSep(JoinPath(p.FootballDataFolder, "Seasons"));
      std::string caption = p.LeagueFolder;
      if (!p.FootballDataFolder.empty() && caption.size() > seasons.size() &&
          EqualsNoCase(caption.substr(0, seasons.size()), seasons))
        caption = caption.substr(seasons.size());
      if (!caption.empty() && caption.front() == '/') caption.erase(0, 1);
      if (!caption.empty() && caption.back() == '/') caption.pop_back();
      LeagueFolderLabel.Caption = caption;
      LeagueFolderLabel.ToolTip = "  League Folder: " + p.LeagueFolder + "  ";
      LeagueFolderLabel.Width = CaptionWidth(caption, LeagueFolderLabel.FontSize);
      LeagueFolderLabel.Left = OpeningPicture.Left - LeagueFolderLabel.Width - 100;
      LeagueFolderLabel.Top = OpeningPicture.Top + OpeningPicture.Height / 2 - LeagueFolderLabel.Height / 2;
      LeagueFolderLabel.Visible = true;
    }
    if (w.game.SkipGameDisplay == "Y") return;
    SetOpeningSeasonList();
    LeaderPictureList.Items = {"Snapshot", "Passing", "Rushing", "Receiving", "Defense", "Special Teams",
                               "Team Statistics"};
    LeaderPictureList.Visible = true;
  } catch (const std::exception&) {
    // The folder label or the list failing ends the reload; the tables stay as they were.
    return;
  }
  // The panel list: the seven fixed panels, then the teams by city.
  LoadLeague(w);
  News.TeamsByCity = SortTeamsByCity(w);
  for (std::size_t k = 1; k < News.TeamsByCity.size(); ++k)
    LeaderPictureList.Items.push_back(Trim(w.league.CityNames[News.TeamsByCity[k]]));
  for (int i = 1; i <= kStandingsLabels; ++i) Slab[i].Visible = false;
  for (int i = 1; i <= kLeaderLabels; ++i) Leader.Llab[i].Visible = false;
  for (int i = 1; i <= kLeaderImages; ++i) Leader.LeaderImage[i].Visible = false;
  for (int d = 1; d <= kDivisionCount; ++d) DivisionLeaderImage[d].Visible = false;
  // The team pass and the player pass; a team record of more than 40 games counts, in memory
  // only, as none played. Nothing has written the league since the opening above, so it is
  // not opened again before the passes.
  BusyPointer = true;
  BuildDashboardTables(w, News);
  BusyPointer = false;
  PaintNews();
  w.windows.NewsNeedsRefresh = "N";
}

void MainMenuForm::SetOpeningSeasonList() {
  World& w = w_;
  const std::string seasons = SeasonsFolderOn(DriveOf(w, w.program.CurrentFolder));
  OpeningSeasonList.Items.clear();
  OpeningSeasonList.Text.clear();
  OpeningSeasonList.ListIndex = -1;
  const std::optional<std::vector<std::string>> names = InstalledSeasons(seasons);
  if (!names) {
    // The setup record is written and read again (which takes the active league from the
    // recent list) and the window reloads; once only, should the list fail again.
    if (openingListFallback_) return;
    openingListFallback_ = true;
    SaveSetup(w);
    LoadSetup(w);
    w.scratch.SkipNextSetNews = 0;
    w.windows.NewsNeedsRefresh = "Y";
    SetNews();
    openingListFallback_ = false;
    return;
  }
  for (const std::string& name : *names) {
    OpeningSeasonList.Items.push_back(name);
    const int n = static_cast<int>(OpeningSeasonList.Items.size());
    if (n <= kSeasonFolderNames) SeasonFolderNames[n] = name;
  }
  // The text names the active league when it is one of the seasons folder's.
  const std::string& league = w.program.LeagueFolder;
  if (OpeningSeasonList.Text.empty() && league.size() > seasons.size() &&
      EqualsNoCase(std::string_view(league).substr(0, seasons.size()), seasons))
    OpeningSeasonList.Text = league.substr(seasons.size());
}

void MainMenuForm::OpeningSeasonList_Click() {
  World& w = w_;
  if (w.game.GameInProgress == "Y") return;
  const int i = OpeningSeasonList.ListIndex;
  if (i < 0 || i >= static_cast<int>(OpeningSeasonList.Items.size())) return;
  const std::string seasons = SeasonsFolderOn(DriveOf(w, w.program.CurrentFolder));
  const std::optional<std::string> folder =
      NewLeagueFolderIn(seasons, OpeningSeasonList.Items[static_cast<std::size_t>(i)]);
  if (!folder) return;
  // The list takes no second click while its switch runs.
  OpeningSeasonList.Enabled = false;
  BusyPointer = true;
  const std::string chosen = WithTrailingSep(*folder);
  w.program.BBsetup.LastLeagueFolder = chosen;
  w.windows.AgentsLoaded = "N";
  PromoteLeagueFolder(w, chosen);
  SaveRecentLeagues(w);
  SaveSetup(w);
  LoadSetup(w);
  ReloadLeague(w);
  LoadDivisionNames(w);
  w.windows.NewsNeedsRefresh = "Y";
  SetNews();
  BusyPointer = false;
  OpeningSeasonList.Enabled = true;
}

void MainMenuForm::SwitchRecentLeague(const std::string& shown) {
  const std::optional<std::string> choice = RecentLeagueChoice(w_, shown);
  if (!choice) return;
  BusyPointer = true;
  SwitchToRecentLeague(w_, *choice);
  SetNews();
  BusyPointer = false;
}

void MainMenuForm::PaintNews() {
  World& w = w_;
  if (Ended) return;
  try {
    // 1, 2.
    ResizeMainMenu();
    SetPlayerPhotoFolder(w);
    YearLabel.Visible = true;
    for (int i = 1; i <= 20; ++i) StandingsBorder[i].Visible = false;
    for (Control& b : MainCommand) b.Visible = true;
    MainMenuTextureImage.Left = MainMenuTextureImage.Top = 0;
    MainMenuTextureImage.Width = ScaleWidth;
    MainMenuTextureImage.Height = ScaleHeight;
    // 3, 4.
    if (Busy(w)) return;
    if (w.scratch.SkipNextSetNews == 1) {
      w.scratch.SkipNextSetNews = 0;
      return;
    }
    const LeagueRulesRecord& rules = w.league.LeagueRules;
    // 5. The recent leagues.
    RecentList.Items.clear();
    for (const std::string& entry : RecentLeagueEntries(w)) RecentList.Items.push_back(RecentEntryText(w, entry));
    RecentList.Text = RecentList.Items.empty() ? std::string() : RecentList.Items.front();
    RecentList.ListIndex = RecentList.Items.empty() ? -1 : 0;
    RecentLeaguesLabel.Visible = RecentList.Visible = true;
    // 6. Real-life records stand in while no team has played; records out of range are
    // cleared and written back.
    bool anyPlayed = false;
    for (int t = 1; t <= kMaxTeams; ++t)
      if (!Trim(w.league.CityNames[t]).empty() && HasPlayed(w.league.TeamHeaders[t])) anyPlayed = true;
    w.windows.StandingsSource = anyPlayed ? 2 : 1;
    if (w.windows.StandingsSource == 1) CleanRealRecords(w, 3);
    // 7.
    const bool playoffLeague = rules.IsPlayoffLeague == 1;
    HideRealStatsLabel.Visible = rules.HideRealStats != 0;
    Picture1.Visible = Picture2.Visible = true;
    if (playoffLeague) LoadPlayoffs(w);
    SetEnabled("PlyoffPictureMenu", !playoffLeague);
    ResizeMainMenu();
    DisplayLeagueLogo();
    SetEnabled("PlayoffPictureMenu", rules.LeagueType.View() != "C");
    PlayoffBracketsCommand.Visible = playoffLeague;
    // 8. Whatever a game left.
    w.game.GameWindowClosed = 0;
    w.game.BlowoutFlag = "N";
    w.game.CloseLateGame = 0;
    w.game.GameInProgress = "N";
    for (int side = 1; side <= 4; ++side) {
      w.sides[side].OffenseSlotByPlayer = {};
      w.sides[side].DefenseSlotByPlayer = {};
      w.sides[side].OffenseLineups = {};
      w.sides[side].DefenseLineups = {};
    }
    // 9.
    LoadRules(w);
    w.program.TeamLogoFolder = WithTrailingSep(w.program.TeamLogoFolder);
    LoadSchedule(w);
    // 10. The league's title.
    {
      // The name as the rules file holds it, shown as the desktop shows it.
      const std::string folderName = LastComponent(w.program.LeagueFolder);
      CurrentLabel.ToolTip = "  " + folderName + "  ";
      const std::string name = Trim(w.league.LeagueRules.LeagueName.Get());
      CurrentLabel.Caption = "  " + LeagueNameShown(w) + "  ";
      if (name.size() < 5) {
        w.league.LeagueRules.LeagueName.Set(LeagueNameFromFolder(folderName));
        CurrentLabel.Caption = " " + folderName + " ";
        SaveRules(w);
      }
      CurrentLabel.Width = CaptionWidth(CurrentLabel.Caption, CurrentLabel.FontSize);
      CurrentLabel.Left = ScaleWidth / 2 - CurrentLabel.Width / 2;
      CurrentLabelShape.Width = CurrentLabel.Width * 1.1;
      CurrentLabelShape.Height = CurrentLabel.Height * 1.07;
      CurrentLabelShape.CentreOn(CurrentLabel);
      CurrentLabelShape.Visible = true;
      CurrentLabel.Visible = true;
      w.windows.CurrentLeagueLabel = CurrentLabel.Caption;
    }
    // 11.
    PanelFontSize = std::max(7.0, w.program.BBsetup.OpeningFontSize * (Width / 11433 / 2));
    MessageLabel.Visible = false;
    // 12.
    ResetPanelLabels();
    // 13. The season mode.
    {
      MenuItem* toggle = FindMenu("PlayoffRegularSeasonToggleMenu");
      if (playoffLeague) {
        SeasonModeLabel.Caption = "Playoffs";
        SeasonModeLabel.BackColor = kPlayoffsRed;
        toggle->Caption = "Switch To Regular Season";
      } else {
        SeasonModeLabel.Caption = "Regular Season";
        SeasonModeLabel.BackColor = kBlack;
        toggle->Caption = "Switch To Playoffs";
      }
      w.windows.SeasonModeLabel = SeasonModeLabel.Caption;
      SetEnabled("GAMEBOARDANAL", rules.AlternateReality == 0 && rules.HideRealStats == 0);
      AlternateRealityModeLabel.Visible = rules.AlternateReality != 0;
    }
    // 14.
    if (w.game.SkipGameDisplay != "Y" && w.net.InternetClientConnected != "Y") {
      SetMenusEnabled({"ScheduledPlayoffGamesChartMenu", "UnscheduledPlayoffGamesMenu", "ScheduledPlayoffGamesMenu"},
                      playoffLeague);
      SetMenusEnabled({"League", "AUTOPLAYGAME"}, !playoffLeague);
      SetEnabled("CreatePlayoffFolderMenu", rules.HasPlayoffModule != 1 && rules.IsPlayoffLeague != 1);
      SeasonModeLabel.FontSize = YearLabel.FontSize;
      SeasonModeLabel.Height = YearLabel.Height;
      SeasonModeLabel.Width = YearLabel.Width;
      SeasonModeLabel.Visible = true;
      RankTeamStandings(w);
      if (w.windows.TeamGrid.Cols() < 5 && w.windows.StandingsSource == 1) return;
      w.windows.TeamGrid.Sort(5, GridSort::GenericDescending);
      if (playoffLeague)
        PaintPlayoffResults();
      else
        PaintStandings();
      w.scratch.StatLineMode = anyPlayed ? 2 : 1;
      w.scratch.LoopSide = 1;
      PaintLeaderPanel();
      for (int i = 1; i <= SlabCount; ++i) Slab[i].Visible = true;
      // The games lists are the regular season's: in the playoffs they go (they kept the last
      // week of the regular season painted under the playoff results).
      if (!playoffLeague)
        PaintGamesLists();
      else
        RecentGamesGrid.Visible = UpcomingGamesGrid.Visible = false;
      BuildScenes();
      OpeningScreen();
      Caption = kMainWindowCaption;
    }
  } catch (const std::exception&) {
    // A paint that fails is abandoned; the opening screen and the caption still come.
    BuildScenes();
    OpeningScreen();
    Caption = kMainWindowCaption;
  }
}

// Every standings and leader label emptied and hidden, in the panel's font.
void MainMenuForm::ResetPanelLabels() {
  SlabKind = {};
  SlabNumber = {};
  SlabCount = 0;
  const double height = std::floor(Picture1.Height / 35);
  for (int i = 1; i <= kStandingsLabels; ++i) {
    Control& s = Slab[i];
    s = Control{};
    s.Visible = false;
    s.BackColor = kWhite;
    s.ForeColor = kBlack;
    s.Height = height;
    s.FontSize = height / 29;
  }
  for (int d = 1; d <= kDivisionCount; ++d) DivisionLeaderImage[d].Visible = false;
  Leader.Reset(Slab[1].FontSize, Slab[1].Height);
}

// The division standings, eight divisions a page from the scroll position, in two columns.
void MainMenuForm::PaintStandings() {
  World& w = w_;
  const double W1 = Picture1.Width;
  const double H1 = Picture1.Height;
  const double lineHeight = Slab[1].Height;
  const long headerBack = w.windows.PanelHeaderBackColor;
  const long headerFore = w.windows.PanelHeaderForeColor;
  const double leftMargin = 0.015 * W1;
  const double topMargin = 0.017 * W1;
  const auto& counts = w.standings.DivisionTeamCount;
  int divisionsInUse = 0;
  for (int d = 1; d <= kDivisionCount; ++d)
    if (counts[d] > 0) ++divisionsInUse;

  auto label = [&](const std::string& caption, double left, double top, double width, bool header, TextAlign align) {
    if (SlabCount >= kStandingsLabels) return static_cast<Control*>(nullptr);
    Control& s = Slab[++SlabCount];
    s.Caption = caption;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Alignment = align;
    if (header) {
      s.BackColor = headerBack;
      s.ForeColor = headerFore;
      s.FontBold = true;
    }
    return &s;
  };
  const double nameWidth = std::floor(0.24 * W1);
  const double countWidth = std::floor(0.04 * W1);
  const double pointsWidth = std::floor(0.06 * W1);
  const double widths[6] = {nameWidth, countWidth, countWidth, countWidth, pointsWidth, pointsWidth};

  // One line of six labels side by side, each starting 7 twips inside the one before.
  auto line = [&](const std::array<std::string, 6>& captions, double left, double top, bool header, int team) {
    double x = left;
    const Control* last = nullptr;
    for (int i = 0; i < 6; ++i) {
      Control* s = label(captions[static_cast<std::size_t>(i)], x, top, widths[i], header,
                         i == 0 ? TextAlign::Left : TextAlign::Right);
      if (s == nullptr) break;
      if (team != 0) {
        SlabKind[SlabCount] = 1;
        SlabNumber[SlabCount] = team;
      }
      x = s->Left + s->Width - kLabelOverlap;
      last = s;
    }
    return last;
  };

  int shown = 0;
  bool secondColumn = false;
  double left = leftMargin;
  double lastBottom = 0;
  const int first = std::max<int>(1, w.league.LeagueRules.StandingsScrollPos);
  for (int p = first; p <= kDivisionCount && shown < 8; ++p) {
    const int d = p == 4 ? 7 : p == 5 ? 4 : p == 6 ? 5 : p == 7 ? 6 : p;
    if (counts[d] <= 0) continue;
    ++shown;
    double top = shown == 1 ? topMargin : lastBottom + 332;
    const int nextCount = d < kDivisionCount ? counts[d + 1] : 0;
    const bool move = (counts[d] + 1) * lineHeight + top > 0.72 * H1 || (nextCount + 1) * lineHeight + top > 0.72 * H1 ||
                      (divisionsInUse == 2 && shown == 2) || (divisionsInUse == 4 && shown == 3) ||
                      (divisionsInUse == 6 && shown == 4) || (divisionsInUse == 5 && d == 4 && shown == 3) ||
                      (divisionsInUse == 8 && shown == 5);
    if (move && shown > 1) {
      if (secondColumn) {
        --shown;
        break;
      }
      secondColumn = true;
      left = 0.51 * W1;
      top = topMargin;
    }
    const std::string name = "          " + w.league.DivisionNames[d];
    const Control* header = line({name, "  W ", "  L ", "  T ", "  Pts ", "  Opp  "}, left, top, true, 0);
    if (header == nullptr) break;
    Control& border = StandingsBorder[std::min(d, 20)];
    border.Left = left;
    border.Top = top;
    double y = top + lineHeight - kLabelOverlap + lineHeight / 10;
    const Control* lastLabel = header;
    DivisionLeaderTeam = 0;
    CurrentDivision = d;
    for (int place = 1; place <= std::min(counts[d], kDivisionPlaces); ++place) {
      const int team = w.standings.DivisionOrder[place][d];
      if (team < 1 || team > kMaxTeams) continue;
      const TeamRecord& h = w.league.TeamHeaders[team];
      const TeamMiscRecord& m = w.league.TeamMisc[team];
      const bool real = w.windows.StandingsSource == 1;
      const long won = real ? m.RealWins : h.Wins;
      const long lost = real ? m.RealLosses : h.Losses;
      const long tied = real ? m.RealTies : h.Ties;
      const long pointsFor = real ? m.RealPointsFor : h.PointsFor;
      const long pointsAgainst = real ? m.RealPointsAgainst : h.PointsAgainst;
      const Control* last =
          line({"          " + fmt::format("{:<15}", h.City.GetRightTrimmed()), fmt::format("{} ", won), fmt::format("{} ", lost),
                fmt::format("{} ", tied), fmt::format("{} ", pointsFor), fmt::format("{}  ", pointsAgainst)},
               left, y, false, team);
      if (last == nullptr) break;
      lastLabel = last;
      y += lineHeight - kLabelOverlap;
      // The first team of the division that has won or tied a game leads it.
      const bool leads = DivisionLeaderTeam == 0 && (h.Wins != 0 || h.Ties != 0);
      if (leads) {
        LoopTeam = team;
        DisplayDivisionLeaderImage();
      }
      const TeamMiscRecord& colours = w.league.TeamMisc[team];
      const bool ownColours = w.league.LeagueRules.FavoriteTeams[team] != 0 || w.league.LeagueRules.HighlightAllTeams != 0 ||
                              (leads && HasPlayed(h) && w.program.BBsetup.HighlightDivisionLeaders != 0);
      if (ownColours && colours.HomeBackColor < 333333333) {
        for (int k = SlabCount - 5; k <= SlabCount; ++k) {
          Slab[k].BackColor = colours.HomeBackColor;
          Slab[k].ForeColor = colours.HomeForeColor;
          Slab[k].FontBold = true;
        }
      }
    }
    border.Width = lastLabel->Left + lastLabel->Width - border.Left;
    border.Height = lastLabel->Top + lastLabel->Height - border.Top;
    border.Visible = true;
    lastBottom = lastLabel->Top + lastLabel->Height;
  }
  StandingsScroll.Visible = false;
  StandingsScroll.Left = W1 / 2 - StandingsScroll.Width / 2;
  StandingsScroll.Top = H1 - 1.5 * StandingsScroll.Height;
  if (shown < divisionsInUse) {
    StandingsScrollMax = divisionsInUse - 1;
    StandingsScroll.Visible = true;
  }
}

// A playoff league: the bracket games with a score, under a header line.
void MainMenuForm::PaintPlayoffResults() {
  World& w = w_;
  const double W1 = Picture1.Width;
  const int keptBracket = w.league.PlayoffBracketIndex;
  SlabCount = 1;
  Control& head = Slab[1];
  head.Caption = "  Playoffs";
  head.BackColor = w.windows.PanelHeaderBackColor;
  head.ForeColor = w.windows.PanelHeaderForeColor;
  head.Left = 100;
  head.Top = 100;
  head.Width = W1 * 0.49 - head.Left + 10;
  // The first game line stands half a line lower than the others would.
  double nextTop = head.Top + 1.2 * head.Height + 0.5 * head.Height;
  for (int b = 1; b <= kPlayoffBrackets && SlabCount < kStandingsLabels; ++b) {
    const PlayoffBracketRecord& r = w.league.PlayoffBrackets[b];
    for (int g = 1; g <= 15 && SlabCount < kStandingsLabels; ++g) {
      const int visitor = r.GameVisitor[g];
      const int home = r.GameHome[g];
      if (visitor < 1 || visitor > kMaxTeams || home < 1 || home > kMaxTeams) continue;
      if (r.GameVisitorScore[g] == 0 && r.GameHomeScore[g] == 0) continue;
      Control& s = Slab[++SlabCount];
      s.Caption = fmt::format(" {} {}  {} {}", w.league.CityNames[visitor], Str(r.GameVisitorScore[g].Get()),
                              w.league.CityNames[home], Str(r.GameHomeScore[g].Get()));
      s.BackColor = kWhite;
      s.ForeColor = kBlack;
      s.Width = head.Width;
      s.Left = head.Left;
      s.Top = nextTop;
      nextTop = s.Top + 1.2 * s.Height;
      SlabKind[SlabCount] = 3;
      SlabNumber[SlabCount] = r.GameBoxNumber[g];
    }
  }
  w.league.PlayoffBracketIndex = keptBracket;
}

// The window chosen to open with the program, once per run; windows this program does not
// have open nothing.
void MainMenuForm::OpeningScreen() {
  World& w = w_;
  SplashPicture.Visible = false;
  if (w.windows.OpeningScreenShown == 1) return;
  // The first start shows the season installer before anything else (the README's promise):
  // while that step is due, the opening screen waits for the paint after it, which shows the
  // league installed (it opened over an empty league, with its tips, before the installer).
  if (w.program.BBsetup.FirstRunSeasonMarker != 27 && w.services.Windows.Has(FormId::FBInstallSeasonFromZip)) return;
  w.windows.OpeningScreenShown = 1;
  // The opening screens run the commands of the same windows; one whose window this program
  // does not have opens nothing.
  const char* command = nullptr;
  switch (w.program.BBsetup.OpeningScreen) {
    case 1: command = "button:Play"; break;
    case 2: command = "TEAMS"; break;
    case 3: command = "button:Database"; break;
    case 5: command = "DraftSubMenu(1)"; break;
    case 6: command = "ENCYCLOPEDIA"; break;
    case 7: command = "button:Season"; break;
    default: return;
  }
  if (!CommandAvailable(commands_.at(command))) return;
  // The window opens over the dashboard just painted: the skin shows it first. Otherwise the
  // window stood over what the skin last drew, after the first installation the empty league
  // of the program folder ("program") until the opening window closed.
  Refresh();
  switch (w.program.BBsetup.OpeningScreen) {
    case 1:
      if (w.league.LeagueRules.IsPlayoffLeague == 1)
        PlayoffLaunch();
      else
        ScheduledLeagueGames();
      break;
    case 2:
      TeamsAndRosters();
      break;
    case 3:
      w.windows.DatabaseStartCategory = 0;
      Run(ProcId::LoadDataForDatabaseReports);
      Open(FormId::FBDATABASE);
      break;
    case 5:
      DraftPlayers();
      break;
    case 6:
      Open(FormId::FBENCYCLOPEDIA);
      ReturnToProgramFolder(w);
      break;
    case 7:
      Open(FormId::SETUPFORM);
      break;
    default:
      break;
  }
}

}  // namespace tf
