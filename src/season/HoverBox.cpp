/*
 * Fills the hover box for one scheduled game and switches its two text pages. A mouse move stores
 * the game in HoverGame and runs MouseBoxDisplay, which fills both team headings through FillTeam,
 * then the text labels from the game's companion record. The page lives in the setup record, so a
 * tab click changes it there, saves the setup and fills the box again for the same HoverGame. Both
 * pages share one array of text labels, which is why it is reset on every fill.
 */
#include "season/HoverBox.h"

#include <algorithm>

#include "data/Setup.h"
#include "model/FormControls.h"
#include "season/ScheduledGamesWeek.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kCompanionWritten = 99;
constexpr std::uint64_t kSmallestHoverLogo = 50;
constexpr std::size_t kShortestHoverLogoName = 7;
constexpr double kHeadingShare = 0.15;
constexpr double kLabelMargin = 100;

// The statistics page: each heading label, its text, and the two statistics lines (from 1)
// its two text labels below it show.
struct StatsSection {
  int Heading;
  const char* Title;
  int FirstLine;
};
constexpr StatsSection kSections[] = {{1, " Passing ", 5},  {4, " Rushing ", 1}, {7, " Receiving ", 3},
                                      {10, " Defense ", 7}, {13, " Injuries ", 9}, {16, " Misc ", 11}};

bool IsHoverLogoName(const std::string& name) {
  const std::string upper = UpperAscii(name);
  for (const char* tail : {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}) {
    const std::string t(tail);
    // The size test must come first: the sizes are unsigned, so for a name shorter than the ending
    // the subtraction would wrap and compare would throw.
    if (upper.size() >= t.size() && upper.compare(upper.size() - t.size(), t.size(), t) == 0) return true;
  }
  return false;
}

void Heading(HoverLabel& label, const char* title, double width) {
  label.Caption = title;
  label.Centred = true;
  label.ForeColor = kWhite;
  label.BackColor = kBlack;
  label.Width = width;
  label.Visible = true;
}

}  // namespace

void ScheduledGamesHoverBox::GameLabel_MouseMove(long game, bool autoButtonVisible) {
  // Both early returns leave HoverGame and a box already open as they were.
  if (autoButtonVisible) return;
  // Under the ten-minute ticker rule scores and records stay hidden, and so does this box.
  if (w_.league.LeagueRules.TenMinuteTicker.View() == "Y") return;
  HoverGame = game;
  MouseBoxDisplay();
}

void ScheduledGamesHoverBox::FillTeam(int team, int points, int wins, int losses, int ties, HoverLabel& name,
                                      HoverLabel& record, int image) {
  const League& l = w_.league;
  const bool known = team >= 1 && team <= kMaxTeams;
  name = {};
  record = {};
  name.Caption = (known ? Trim(l.TeamTitles[team]) : std::string()) + " " + " " + std::to_string(points);
  if (known) {
    name.BackColor = l.TeamMisc[team].HomeBackColor;
    name.ForeColor = l.TeamMisc[team].HomeForeColor;
  }
  name.Visible = true;
  record.Caption = WonLostText(wins, losses, ties);
  record.Visible = true;
  // The logo: a picture name of its own, of a used slot, in the logo folder and big enough.
  Logo[image].clear();
  // A team number out of range still shows its points and record, with a blank name and no logo.
  if (!known) return;
  const std::string file = Trim(l.TeamMisc[team].LogoFile.Get());
  if (!IsHoverLogoName(file) || !IsBareName(file) || Trim(l.CityNames[team]).empty()) return;
  const std::string path = w_.program.TeamLogoFolder + file;
  // "ab.jpg" with 6 characters is refused and "abc.jpg" with 7 passes; a file of exactly 50 bytes
  // is big enough.
  if (FileLengthOrZero(path) < kSmallestHoverLogo || file.size() < kShortestHoverLogoName) return;
  Logo[image] = path;
}

void ScheduledGamesHoverBox::MouseBoxDisplay() {
  const League& l = w_.league;
  const long g = HoverGame;
  if (g < 1 || g > l.SkedGameCount) return;
  const ScheduleGameRecord& game = l.Schedule[g];
  const std::string score = Trim(game.ScoreText.Get());
  FillTeam(game.VisitorTeam, VisitorPoints(score), game.WinsAfter[1], game.LossesAfter[1], game.TiesAfter[1],
           VisitorLabel, VisitorRecord, 1);
  FillTeam(game.HomeTeam, HomePoints(score), game.WinsAfter[2], game.LossesAfter[2], game.TiesAfter[2], HomeLabel,
           HomeRecord, 2);
  const double width = BoxWidth - kLabelMargin * WidthFactor;
  // Clears what the previous game or the other page left, since the code below sets only the
  // labels it needs.
  for (int k = 1; k <= kHoverTextLabels; ++k) {
    Text[k] = {};
    Text[k].Width = width;
  }
  const ScheduleExtraRecord& companion = l.ScheduleCompanions[g];
  // Without the marker the text labels stay hidden, but the teams, logos and tabs still show.
  if (companion.CompanionMarker == kCompanionWritten) {
    const double headingWidth = kHeadingShare * Text[2].Width;
    if (w_.program.BBsetup.HoverBoxPage != 1) {
      for (const StatsSection& s : kSections) {
        Heading(Text[s.Heading], s.Title, headingWidth);
        for (int k = 0; k < 2; ++k) {
          HoverLabel& label = Text[s.Heading + 1 + k];
          label.Caption = RTrim(companion.StatisticsLines[s.FirstLine - 1 + k].Get());
          label.Visible = true;
        }
      }
    } else {
      const int n = std::min<int>(companion.ScoringLineCount, kHoverScoringLines);
      Heading(Text[1], " Scoring Plays ", headingWidth);
      Text[1].Bold = true;
      // Line 1 opens the scoring list and is not shown.
      for (int k = 2; k <= n; ++k) {
        Text[k].Caption = " " + RTrim(companion.ScoringLines[k].Get());
        Text[k].Visible = true;
      }
    }
  }
  ShowPageTabs();
  Visible = true;
}

void ScheduledGamesHoverBox::ShowPageTabs() {
  // Any value but 1 means the statistics page, the same test MouseBoxDisplay makes; the two must
  // agree or the wrong tab is lit.
  const bool scoring = w_.program.BBsetup.HoverBoxPage == 1;
  HoverLabel& on = scoring ? ScoringTab : StatsTab;
  HoverLabel& off = scoring ? StatsTab : ScoringTab;
  on.ForeColor = kWhite;
  on.BackColor = kBlack;
  off.ForeColor = kBlack;
  off.BackColor = kWhite;
  on.Visible = off.Visible = true;
}

void ScheduledGamesHoverBox::MouseBoxStats_Click() {
  w_.program.BBsetup.HoverBoxPage = 0;
  SaveSetup(w_);
  // Set here as well because MouseBoxDisplay returns before its own call when HoverGame is not on
  // the schedule.
  ShowPageTabs();
  MouseBoxDisplay();
}

void ScheduledGamesHoverBox::MouseBoxScoring_Click() {
  w_.program.BBsetup.HoverBoxPage = 1;
  SaveSetup(w_);
  ShowPageTabs();
  MouseBoxDisplay();
}

void ScheduledGamesHoverBox::MouseBoxX_Click() { Visible = false; }

}  // namespace tf
