/*
 * Builds the leader panels and the team panel by filling a fixed pool of labels, borders and
 * images from player and team grids. DisplayByCaption picks a panel, which describes its tables
 * and hands them to PlayerSection or TeamTable; these sort a grid, walk its rows and append labels
 * from left to right. The shared state carries the label count, the rank and the place of the next
 * row, so the order of calls is the layout. Reset has to prepare the pool before the builder is
 * constructed.
 */
#include "mainwindow/LeaderPanels.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "data/PasserRating.h"
#include "support/FileOps.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

// Twips by which a label is pulled back over its left neighbour, and a row up over the row before
// it.
constexpr double kOverlap = 7;

// Nearest whole twip, halves to the even neighbour.
double Nearest(double v) { return std::nearbyint(v); }

// The comparison is exact, case and blanks included, so callers trim a stored position before
// asking.
bool IsAnyOf(const std::string& s, std::initializer_list<const char*> set) {
  return std::any_of(set.begin(), set.end(), [&](const char* x) { return s == x; });
}

// The name is compared in capitals, so "face.jpg" passes. The length test comes first because the
// subtraction of the two unsigned sizes would wrap for a name shorter than the extension.
bool EndsWithPictureExtension(const std::string& name) {
  const std::string upper = UpperAscii(name);
  auto ends = [&](const char* ext) {
    const std::string e(ext);
    return upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0;
  };
  return ends(".JPG") || ends(".BMP") || ends(".GIF") || ends(".WMF") || ends(".JPEG");
}

// A failed lookup and a directory both give -1, which falls below the minimum sizes the callers
// ask for, so they need no separate test for existence.
long FileBytes(const std::string& path) {
  struct stat st {};
  if (!fileops::StatEntry(path, st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long>(st.st_size);
}

// The grid's cells are text, so a number, even the player or team number in column 0, is read back
// through Val.
double CellNumber(const Table& grid, long row, long col) { return Val(grid.Cell(row, col)); }

// Zero means the team has not played; code that divides by this count raises it to at least 1
// first.
int GamesOf(const TeamRecord& h) { return h.Wins + h.Losses + h.Ties; }

// A count as number text: a blank in the sign's place when not negative.
std::string Count(double v) { return Str(static_cast<long>(v)); }
// The same truncated whole number as Count, but without the blank in the sign's place.
std::string Plain(double v) { return TrimStr(static_cast<long>(v)); }

// A ratio whose divisor is 0 is 0.
double Quotient(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// Pass attempts a team game that a passer needs to be listed, by his season year.
double PasserMinimum(int seasonYear) {
  // The limits are tested in rising order, so the first match decides: 1975 gives 10, 1976 and
  // 1977 give 12, 1978 gives 14. Over 14 team games a passer of 1976 needs 12 * 14 = 168 attempts.
  if (seasonYear <= 1975) return 10;
  if (seasonYear <= 1977) return 12;
  return 14;
}

}  // namespace

// Brings the pool back to an empty panel. It must run before a LeaderPanels is constructed,
// because the constructor takes its row height from label 1, and again before another panel,
// because the builders append to the counts cleared here.
void LeaderPanelState::Reset(double fontSize, double labelHeight) {
  LeaderLabelKind = {};
  LeaderLabelNumber = {};
  LeaderLabelCount = 0;
  LeaderRowLabelCount = 0;
  LeaderRank = 0;
  LeaderImageIndex = 0;
  LeaderBorderCount = 0;
  // Labels and borders count from 1 and their entry 0 is left alone, while the images below are
  // cleared from 0. The table builders raise the image index before using it, so the first table
  // after a reset draws into image 1.
  for (int i = 1; i <= kLeaderPoolLabels; ++i) {
    Control& l = Llab[i];
    l = Control{};
    // The builders in this file leave this flag as it is on pool labels; LeaderLabelCount says how
    // many of them are filled.
    l.Visible = false;
    l.BackColor = kWhite;
    l.ForeColor = kBlack;
    l.FontSize = fontSize;
    // A whole height keeps the row steps computed from it close to whole twips. This becomes the
    // row height of the panel.
    l.Height = std::floor(labelHeight);
  }
  for (int i = 1; i <= kLeaderBorders; ++i) {
    Control& b = LeaderBorder[i];
    b = Control{};
    b.Visible = false;
    // An unused border waits hidden and outside the panel until SetLeaderBorderSTART gives it a
    // corner.
    b.Left = b.Top = -99;
    b.Width = b.Height = 5;
  }
  // An image keeps its old place and size here; both are written again when a leader takes the
  // image.
  for (int i = 0; i <= kLeaderImages; ++i) {
    LeaderImage[i].Visible = false;
    LeaderImage[i].ToolTip.clear();
    LeaderImage[i].Picture.clear();
    LeaderImage[i].Caption.clear();
  }
  // These controls are hidden but keep their geometry, which matters for the width of
  // PlayoffModuleLabel: the team panel takes the larger of the old and the new one.
  for (Control* c : {&TeamLabel, &TeamImage, &QbImage, &TeamAccentLine, &PlayoffModuleLabel}) c->Visible = false;
}

// Checks the form of the name first and the disk last, and answers with the resolved path, or with
// an empty string as soon as one check fails. Callers treat empty as no picture.
std::string UsablePictureFile(const std::string& folder, const std::string& storedName, long minBytes) {
  // A leading blank has to be tested before Trim, which would hide it.
  if (!storedName.empty() && storedName.front() == ' ') return {};
  const std::string name = Trim(storedName);
  // Six characters is the shortest name taken: "A.JPG" has five and is refused, "AB.JPG" passes.
  if (!EndsWithPictureExtension(name) || name.size() < 6) return {};
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which a
  // letter outside ASCII can be.
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  // The first character is a letter or a digit from 1 to 9, so "07.JPG" is refused and "7A.JPG"
  // passes.
  if (!(first >= 'A' && first <= 'Z') && !(first >= '1' && first <= '9')) return {};
  if (name.find('/') != std::string::npos) return {};
  // A name from the league's data stays a bare name inside its folder.
  const std::optional<std::string> path = BareNameInside(folder, name);
  if (!path) return {};
  const std::string resolved = ResolveNoCase(*path);
  // A missing file comes back as -1 and is refused here together with one that is too small.
  if (FileBytes(resolved) < minBytes) return {};
  return resolved;
}

// Picks the code of a generic picture from the three listed positions, using the statistics line
// to settle a player with more than one role. Offence is looked at first, then defence, then
// special teams, and "GENERIC" is left for a player with no position at all or a special teams
// position not known here.
std::string PlayerPictureGroup(const PlayerRecord& master, const StatLine& l) {
  std::string o = Trim(master.OffPosition.Get());
  const std::string d = Trim(master.DefPosition.Get());
  const std::string s = Trim(master.StPosition.Get());
  const bool skill = IsAnyOf(o, {"QB", "RB", "WR", "TE", "QB-RB", "TE-WR"});
  const int defence = l.Tackles + l.Interceptions;
  if (!o.empty() && !d.empty()) {
    // A player listed on both sides counts as a defender when his line says so. Outside the skill
    // positions that takes 5 tackles and interceptions; a skill player needs at least 3 of them
    // and fewer than 5 touches. A receiver with 3 catches and 3 tackles is drawn as a defender,
    // with 5 catches he stays a receiver.
    if ((!skill && defence > 4) || (skill && l.RushAttempts + l.Receptions + l.PassAttempts < 5 && defence > 2))
      o.clear();
  }
  if (o.empty()) {
    if (d.empty()) {
      if (s == "P") return "P";
      if (s == "K") return "K";
      // Kicks count double against punts, and a tie goes to the kicker: 10 kicks and 21 punts give
      // 20 < 21 and so "P", while 20 punts give "K".
      if (s == "K-P") return 2 * (l.ExtraPointsAttempted + l.FieldGoalsAttempted) < l.Punts ? "P" : "K";
      return "GENERIC";
    }
    if (IsAnyOf(d, {"DE", "DL", "DT"})) return "DL";
    if (IsAnyOf(d, {"DE-LB", "LB", "OLB", "ILB"})) return "LB";
    // Whatever defensive position is not on the line or among the linebackers ends up here.
    return "DB";
  }
  const double rushes = l.RushAttempts;
  const double passes = l.PassAttempts;
  // Both conditions must hold. With 300 passes a quarterback needs 31 rushes to pass the tenth,
  // and with 50 passes the floor of 20 rushes decides.
  if (o == "QB") return rushes > 0.1 * passes && rushes >= 20 ? "QB-RUN" : "QB";
  if (o == "QB-RB") {
    // The higher share is tested first, as it also satisfies the lower one. With 100 passes, 45
    // rushes give "RB", 25 give "QB-RUN" and 20 give "QB".
    if (rushes > 0.4 * passes) return "RB";
    if (rushes > 0.2 * passes) return "QB-RUN";
    return "QB";
  }
  if (o == "RB") return "RB";
  if (o == "WR") return "WR";
  // Equal rushes and catches leave him a runner.
  if (o == "RB-WR") return l.RushAttempts < l.Receptions ? "WR" : "RB";
  if (IsAnyOf(o, {"TE-WR", "TE", "HB"})) return "WR";
  // Any offensive position not named above is drawn as a lineman.
  return "OL";
}

// ---- The panel machinery ---------------------------------------------------------------

// A section of a player panel: its title and place, the table it ranks and the cells of
// its rows. A cell's text is computed from n and the sorted row.
struct LeaderPanels::Section {
  using Test = std::function<bool(long n, long row)>;
  using Text = std::function<std::string(long n, long row)>;
  // One value column. Its width also decides where the next column starts, since labels are placed
  // from the right edge of the one before.
  struct Cell {
    Text Caption;
    double Width = 0;
    double Overlap = kOverlap;
  };
  std::string Title;
  double Left = 0;
  double Top = 0;
  double TitleWidth = 0;
  // Points at a shared grid that the section does not own; drawing the section leaves that grid
  // sorted its way.
  Table* Grid = nullptr;
  // The column the grid is sorted on, which need not be the figure shown in the cells.
  long Column = 0;
  GridSort Order = GridSort::GenericDescending;
  // May be empty, in which case the table has a title and no column captions.
  std::vector<std::pair<std::string, double>> Headings{};
  // Ends the table at the first row for which it holds. This works because of the sort: once the
  // leaders run out, the rows after them are not looked at.
  Test Stop{};
  // Skips a row and goes on, unlike Stop. Either test may be left empty, and an empty Qualifies
  // accepts each row.
  Test Qualifies{};
  std::vector<Cell> Cells{};
  // The table ends when the rank reaches this number. The rank is at least 1 when compared, so a 0
  // here would set no limit.
  int Rows = 0;
};

// A table of teams: its title, headings, the column it ranks on and the values of a row.
struct LeaderPanels::TeamSection {
  using Text = std::function<std::string(int team, long row)>;
  std::string Title;
  double Left = 0;
  double Top = 0;
  double TitleWidth = 0;
  std::vector<std::pair<std::string, double>> Headings{};
  // Starts the border at the last heading instead of the title, so that the frame encloses the
  // last column alone.
  bool BorderFromLastHeading = false;
  long Column = 0;
  GridSort Order = GridSort::GenericDescending;
  // The text of a value and its width, in the order of the columns.
  std::vector<std::pair<Text, double>> Values{};
  int Rows = 0;
  bool NarrowName = false;  // the name label 0.01 W narrower (every table of the team leader panels)
};

// What every player panel starts from: the box's size and the hidden table it ranks, with the
// statistics line of a league player and the cells of a sorted row.
struct LeaderPanels::PlayerPanel {
  double W = 0;
  double H = 0;
  Table* Grid = nullptr;
  const DashboardTables* Tables = nullptr;

  // n is the league player's number and stays his through every sort. The row taken by Key is his
  // place in the grid and holds good just until the grid is sorted again.
  const StatLine& Line(long n) const { return Tables->Line(n); }
  double Key(long row, long col) const { return CellNumber(*Grid, row, col); }
  // The team games of the row's player.
  double Games(long row) const { return Key(row, kGridTeamGames); }
  // A section that ends at the first row whose cell of the column is 0.
  Section::Test KeyZero(long col) const {
    // The closure carries its own copy of this small struct, so it does not depend on the panel
    // object it was made from; the grid and the tables behind the pointers still have to outlive
    // it.
    return [p = *this, col](long, long row) { return p.Key(row, col) == 0; };
  }
  // A section that ends at the first player for whom the test holds of his line.
  template <typename Ends>
  Section::Test StopWhen(Ends ends) const {
    return [p = *this, ends](long n, long) { return ends(p.Line(n)); };
  }
  // A section that ends at the first player whose statistic is 0.
  template <typename Field>
  Section::Test StatisticZero(Field field) const {
    return StopWhen([field](const StatLine& l) { return field(l) == 0; });
  }
  // A count of the player's line as number text, followed by `after`.
  template <typename Field>
  Section::Text CountOf(Field field, const char* after = "") const {
    // Count leaves a blank in the sign's place, and the text in after keeps the digits off the
    // label's right edge. after is held as a pointer, so it has to be a literal or something else
    // that outlives the closure.
    return [p = *this, field, after](long n, long) { return Count(field(p.Line(n))) + after; };
  }
};

// The values are given in the order of the fields of PlayerPanel, so a field added there has to be
// added at the same place here.
LeaderPanels::PlayerPanel LeaderPanels::Panel(Table& grid) const { return {f_.W, f_.H, &grid, &t_}; }

LeaderPanels::LeaderPanels(World& w, DashboardTables& tables, LeaderPanelState& state, const LeaderPanelFrame& frame)
    : w_(w), t_(tables), s_(state), f_(frame) {
  // The row height is read once from label 1, so the pool must already have been reset. A later
  // Reset with another height is not noticed by this object.
  h1_ = s_.Llab[1].Height;
}

// Clamped at both ends: before the first label it gives label 1, and past the pool's end the last
// one, so the index is valid whatever the count.
Control& LeaderPanels::Current() { return s_.Llab[std::clamp(s_.LeaderLabelCount, 1, kLeaderPoolLabels)]; }

// The next label of the pool; past the pool's end the last label is written again (the
// paint cuts the count to the pool's size).
Control& LeaderPanels::Next() {
  ++s_.LeaderLabelCount;
  return Current();
}

// Sets a label against the right edge of the label before it. It expects the label just returned
// by Next, and a neighbour whose left, top and width are final. After a label at 100 with a width
// of 500 the next one starts at 100 + 500 - 7 = 593.
void LeaderPanels::PlaceRight(Control& label, double overlap) {
  const int k = std::min(s_.LeaderLabelCount, kLeaderPoolLabels);
  // The first label of the pool has no neighbour and keeps its place.
  if (k <= 1) return;
  const Control& prev = s_.Llab[k - 1];
  label.Left = prev.Left + prev.Width - overlap;
  label.Top = prev.Top;
}

// Takes its place from ScratchLeft and LayoutTop, which the caller sets beforehand, and starts the
// row on which Heading continues.
void LeaderPanels::Title(const std::string& caption, double width, bool centred) {
  Control& t = Next();
  t.Caption = caption;
  t.Alignment = centred ? TextAlign::Center : TextAlign::Left;
  t.BackColor = w_.windows.PanelHeaderBackColor;
  t.ForeColor = w_.windows.PanelHeaderForeColor;
  t.FontBold = centred;
  t.Width = width;
  t.Left = s_.ScratchLeft;
  t.Top = s_.LayoutTop;
}

void LeaderPanels::Heading(const std::string& caption, double width) {
  Control& h = Next();
  h.Caption = caption;
  h.Alignment = TextAlign::Right;
  h.BackColor = w_.windows.PanelHeaderBackColor;
  h.ForeColor = w_.windows.PanelHeaderForeColor;
  h.FontBold = true;
  h.Width = width;
  // The width is set before the next heading is made, because that heading starts from this one's
  // right edge.
  PlaceRight(h);
}

// Opens a border at the corner of the current label, so it has to follow directly on the label
// meant as the top left one. When the borders are used up no new one is opened.
void LeaderPanels::SetLeaderBorderSTART() {
  if (s_.LeaderBorderCount >= kLeaderBorders) return;
  ++s_.LeaderBorderCount;
  const Control& l = Current();
  Control& b = s_.LeaderBorder[s_.LeaderBorderCount];
  b.Left = std::floor(l.Left);
  b.Top = std::floor(l.Top);
}

// Closes the border at the lower right corner of the current label, which has to be the last cell
// of the last row. A corner at 40, 60 and a last label at 900, 500 of 100 by 200 give a width of
// 960 and a height of 640. If a table has no rows, the frame closes around its title line.
void LeaderPanels::SetLeaderBorderSTOP() {
  if (s_.LeaderBorderCount < 1) return;
  const Control& l = Current();
  Control& b = s_.LeaderBorder[s_.LeaderBorderCount];
  b.Width = l.Left + l.Width - b.Left;
  b.Height = l.Top + l.Height - b.Top;
  b.Visible = true;
}

// Makes the first three labels of a player's row: rank, name and team. PlayerIndex and LeaderRank
// must be set, and the caller adds the values behind them. The name is placed from the rank and
// the team from the name, so their order is fixed.
void LeaderPanels::DisplayOpeningSnapShotPlayerAndTeam() {
  const long n = w_.scratch.PlayerIndex;
  const auto i = static_cast<std::size_t>(n);
  // Taken before Next moves on, since the new row hangs under the last label of the row above.
  const Control& prev = Current();
  Control& rank = Next();
  rank.Caption = TrimStr(s_.LeaderRank);
  rank.Width = Int(0.025 * f_.W);
  rank.Alignment = TextAlign::Right;
  // The row starts at the bottom edge of the label above, less the overlap: a label at 300 with a
  // height of 200 gives 493. The first row gets a tenth of a label height more, here 20 and so
  // 513, to stand clear of the title.
  s_.LayoutTop = Nearest(prev.Top + prev.Height - kOverlap);
  if (s_.LeaderRank == 1) s_.LayoutTop += Nearest(h1_ * 0.1);
  rank.Left = s_.ScratchLeft;
  rank.Top = s_.LayoutTop;

  Control& name = Next();
  // Cut to 14 characters; a shorter name is taken whole.
  name.Caption = t_.Players.LeaguePlayerLastNames[i].substr(0, 14) + "     ";
  name.Width = Int(0.187 * f_.W);
  PlaceRight(name);

  Control& team = Next();
  const int pt = t_.Players.LeaguePlayerMasters[i].PlayerTeam;
  // A team number outside the league's range marks a player without a team, and the test also
  // keeps the header lookup in bounds.
  team.Caption = pt >= 1 && pt <= kMaxTeams ? " " + w_.league.TeamHeaders[pt].Abbreviation.Get() : " FA ";
  team.Width = Int(0.044 * f_.W);
  PlaceRight(team);
}

// Makes the rank and name labels of a team's row in the way of the player version. LoopTeam is
// used as an index without a test, so the caller has to check it first.
void LeaderPanels::DisplayOpeningSnapshotTeamOnly() {
  const int team = w_.scratch.LoopTeam;
  const Control& prev = Current();
  Control& rank = Next();
  // Str leaves a blank in the sign's place, where the player's rank is trimmed.
  rank.Caption = Str(s_.LeaderRank);
  rank.Width = Int(0.033 * f_.W);
  rank.Alignment = TextAlign::Right;
  s_.LayoutTop = Nearest(prev.Top + prev.Height - kOverlap);
  if (s_.LeaderRank == 1) s_.LayoutTop += Nearest(h1_ * 0.1);
  rank.Left = s_.ScratchLeft;
  rank.Top = s_.LayoutTop;

  Control& name = Next();
  name.Caption = " " + Trim(w_.league.CityNames[team]) + "      ";
  name.Width = Int(0.217 * f_.W);
  PlaceRight(name);
}

// The colours of the row just built: the team's own for a favourite team, or for the leader
// while leaders are highlighted; white and black otherwise.
void LeaderPanels::RowColours(int team) {
  // A player without a team has no colours to take, so his row keeps the ones it has.
  if (team < 1 || team > kMaxTeams) return;
  const TeamMiscRecord& m = w_.league.TeamMisc[team];
  const bool own = w_.league.LeagueRules.FavoriteTeams[team] != 0 ||
                   (w_.program.BBsetup.HighlightPlayerLeaders == 1 && s_.LeaderRank == 1);
  const int last = std::min(s_.LeaderLabelCount, kLeaderPoolLabels);
  // Counts back from the last label over the row: with 20 labels filled and 4 in the row these are
  // 17 to 20. LeaderRowLabelCount must therefore equal the labels the row really made, or a
  // neighbouring row is coloured too.
  for (int k = last - s_.LeaderRowLabelCount + 1; k <= last; ++k) {
    Control& l = s_.Llab[std::max(k, 1)];
    l.BackColor = own ? static_cast<long>(m.HomeBackColor) : kWhite;
    l.ForeColor = own ? static_cast<long>(m.HomeForeColor) : kBlack;
    l.FontBold = own;
  }
}

// Finishes a player's row after its last label is made: ties the labels to the player for clicks,
// colours them and, for the leader of the table, sets up his picture. It works backward from
// LeaderRowLabelCount and leaves that at 4 on both ways out.
void LeaderPanels::DisplaySnapShotImageAndColor() {
  const long n = w_.scratch.PlayerIndex;
  const auto i = static_cast<std::size_t>(n);
  // With no count given the row is taken as rank, name, team and one value.
  if (s_.LeaderRowLabelCount == 0) s_.LeaderRowLabelCount = 4;
  const int last = std::min(s_.LeaderLabelCount, kLeaderPoolLabels);
  for (int k = std::max(1, last - s_.LeaderRowLabelCount + 1); k <= last; ++k) {
    s_.LeaderLabelKind[k] = 2;
    s_.LeaderLabelNumber[k] = n;
  }
  const int team = t_.Players.LeaguePlayerMasters[i].PlayerTeam;
  // LoopTeam is left on this player's team, or on his number outside the range if he has none.
  w_.scratch.LoopTeam = team;
  RowColours(team);
  // One picture a table, for its leader. A table beyond the image pool is drawn without one, and
  // the test keeps the index in bounds.
  if (s_.LeaderRank != 1 || s_.LeaderImageIndex < 0 || s_.LeaderImageIndex > kLeaderImages) {
    s_.LeaderRowLabelCount = 4;
    return;
  }
  Control& picture = s_.LeaderImage[s_.LeaderImageIndex];
  // The image may still hold an earlier leader, so its state is cleared before the new one is
  // decided.
  picture.Visible = false;
  picture.Picture.clear();
  picture.Caption.clear();
  picture.ToolTip = " " + Trim(t_.Players.LeaguePlayerFirstNames[i]) + " " + Trim(t_.Players.LeaguePlayerLastNames[i]) + " ";
  picture.Height = 2.45 * h1_;
  // The factor is height over width, so it must not be 0: with 1.25 a picture 500 high is 400
  // wide.
  picture.Width = picture.Height / w_.league.PhotoHeightFactor;
  const Control& first = s_.Llab[std::max(1, last - s_.LeaderRowLabelCount + 1)];
  picture.Left = first.Left - Int(0.008 * f_.W);
  // The lower edge lines up with that of the leader's row and the picture rises over the title.
  // With a label height of 200 and the row at 513 the picture is 490 high and starts at 223.
  picture.Top = first.Top + h1_ - picture.Height;
  const std::string photo =
      UsablePictureFile(w_.program.PlayerPhotoFolder, t_.Players.LeaguePlayerProfiles[i].PhotoFile.GetRightTrimmed(), 20);
  if (!photo.empty()) {
    picture.Picture = photo;
    picture.Visible = true;
  } else {
    // The generic picture of the player's group; the skin draws the group's stand-in.
    s_.PlayerImageGroup = PlayerPictureGroup(t_.Players.LeaguePlayerMasters[i], t_.Players.LeaguePlayerStatLines[i]);
    // In this mode a fresh line replaces the player's own, so the listed positions decide the
    // group and not his play so far.
    if (w_.scratch.StatLineMode == 2)
      s_.PlayerImageGroup = PlayerPictureGroup(t_.Players.LeaguePlayerMasters[i], StatLine{});
    // The group's code travels in the caption, while Picture stays empty. The caption is set even
    // when the setting below keeps the picture hidden.
    picture.Caption = s_.PlayerImageGroup;
    picture.Visible = w_.program.BBsetup.DisplayGenericPhoto == 1;
  }
  s_.LeaderRowLabelCount = 4;
}

// The team counterpart for a finished row: the labels open the team, take its colours and, for the
// leader, get the logo. LeaderRowLabelCount has to be set before the call and is left as it is.
void LeaderPanels::DisplayOpeningTeamLogo() {
  const int team = w_.scratch.LoopTeam;
  const int last = std::min(s_.LeaderLabelCount, kLeaderPoolLabels);
  for (int k = std::max(1, last - s_.LeaderRowLabelCount + 1); k <= last; ++k) {
    s_.LeaderLabelKind[k] = 1;
    s_.LeaderLabelNumber[k] = team;
  }
  RowColours(team);
  if (s_.LeaderRank != 1 || s_.LeaderImageIndex < 0 || s_.LeaderImageIndex > kLeaderImages) return;
  Control& picture = s_.LeaderImage[s_.LeaderImageIndex];
  picture.Visible = false;
  picture.ToolTip.clear();
  picture.Caption.clear();
  picture.Picture.clear();
  picture.Height = picture.Width = 2.2 * h1_;
  const Control& first = s_.Llab[std::max(1, last - s_.LeaderRowLabelCount + 1)];
  picture.Left = first.Left - Int(0.005 * f_.W);
  picture.Top = first.Top + h1_ - picture.Height;
  const std::string logo =
      UsablePictureFile(w_.program.TeamLogoFolder, w_.league.TeamMisc[team].LogoFile.GetRightTrimmed(), 20);
  if (!logo.empty()) {
    picture.Picture = logo;
    picture.Visible = true;
  }
}

// Draws one player table from its description: title, border, headings, sorted rows and the
// closing of the border. A row passes the range test, then Stop, then Qualifies, and just the rows
// that pass take a rank, so ranks run without gaps and equal figures still get successive numbers.
void LeaderPanels::PlayerSection(const Section& s) {
  s_.ScratchLeft = s.Left;
  s_.LayoutTop = s.Top;
  Title(s.Title, s.TitleWidth);
  // Has to come between the title and the headings, because it takes its corner from the label
  // made last.
  SetLeaderBorderSTART();
  for (const auto& [caption, width] : s.Headings) Heading(caption, width);
  // Sorts the shared grid itself, so row numbers from an earlier table mean nothing from here on.
  s.Grid->Sort(s.Column, s.Order);
  // Raised even if no row follows, so the image number keeps step with the tables of the panel.
  ++s_.LeaderImageIndex;
  s_.LeaderRank = 0;
  // Row 0 is passed over; the ranking is read from row 1 on.
  for (long row = 1; row < s.Grid->Rows(); ++row) {
    const long n = static_cast<long>(CellNumber(*s.Grid, row, 0));
    w_.scratch.PlayerIndex = static_cast<int>(n);
    // An empty row reads as number 0 and is skipped here, before Stop and Qualifies can use the
    // number as an index.
    if (n < 1 || n > t_.Players.LeaguePlayerCount) continue;
    if (s.Stop && s.Stop(n, row)) break;
    if (s.Qualifies && !s.Qualifies(n, row)) continue;
    ++s_.LeaderRank;
    DisplayOpeningSnapShotPlayerAndTeam();
    for (const Section::Cell& cell : s.Cells) {
      Control& v = Next();
      v.Caption = cell.Caption(n, row);
      v.Alignment = TextAlign::Right;
      v.Width = cell.Width;
      // Each cell is placed from the one before it, whose width was set one step earlier.
      PlaceRight(v, cell.Overlap);
    }
    // Rank, name and team plus the value cells, blank ones included: a table with two cells has
    // five labels in a row.
    s_.LeaderRowLabelCount = 3 + static_cast<int>(s.Cells.size());
    DisplaySnapShotImageAndColor();
    // Tested after the row is drawn, so the row that reaches the limit is still shown.
    if (s_.LeaderRank == s.Rows) break;
  }
  SetLeaderBorderSTOP();
}

// Draws one team table from the shared team grid in the same steps as PlayerSection. There is no
// Stop or Qualifies: teams without games are skipped, and the table ends at its row limit or at
// the end of the grid.
void LeaderPanels::TeamTable(const TeamSection& s) {
  s_.ScratchLeft = s.Left;
  s_.LayoutTop = s.Top;
  Title(s.Title, s.TitleWidth);
  if (!s.BorderFromLastHeading) SetLeaderBorderSTART();
  for (const auto& [caption, width] : s.Headings) Heading(caption, width);
  // The current label is now the last heading, so the frame starts above the last column.
  if (s.BorderFromLastHeading) SetLeaderBorderSTART();
  Table& grid = w_.windows.TeamGrid;
  grid.Sort(s.Column, s.Order);
  ++s_.LeaderImageIndex;
  s_.LeaderRank = 0;
  for (long row = 1; row < grid.Rows(); ++row) {
    const int team = static_cast<int>(CellNumber(grid, row, 0));
    w_.scratch.LoopTeam = team;
    // The range is tested before the header is read, since the number from the grid is used as an
    // index.
    if (team < 1 || team > kMaxTeams || GamesOf(w_.league.TeamHeaders[team]) == 0) continue;
    ++s_.LeaderRank;
    DisplayOpeningSnapshotTeamOnly();
    // The current label is the name just made. It has to shrink before the first value is placed,
    // because the values start from its right edge. Rank and name then take 0.033 + 0.217 - 0.01 =
    // 0.24 of the width.
    if (s.NarrowName) Current().Width -= Nearest(0.01 * f_.W);
    w_.scratch.ScratchLong = std::max(1, GamesOf(w_.league.TeamHeaders[team]));
    for (const auto& [text, width] : s.Values) {
      Control& v = Next();
      v.Caption = text(team, row);
      v.Alignment = TextAlign::Right;
      v.Width = width;
      PlaceRight(v);
    }
    // Rank and name plus the values; DisplayOpeningTeamLogo counts back over the row by this
    // number.
    s_.LeaderRowLabelCount = 2 + static_cast<int>(s.Values.size());
    DisplayOpeningTeamLogo();
    if (s_.LeaderRank == s.Rows) break;
  }
  SetLeaderBorderSTOP();
}

// ---- "Snapshot" ------------------------------------------------------------------------

void LeaderPanels::DisplayOpeningSnapshot() {
  const PlayerPanel p = Panel(t_.PlayerOffGrid);
  // Three columns and four bands. The upper three bands hold the player lists and the last one the
  // team tables.
  const double lefts[3] = {f_.X0, Int(0.347 * p.W), Int(0.68 * p.W)};
  const double tops[4] = {f_.Y0, Int(0.36 * p.H), Int(0.56 * p.H), Int(0.775 * p.H)};
  const double wide = Int(0.315 * p.W) - 14;
  const double narrow = Int(0.315 * p.W) - 21;
  const double value = Nearest(0.06 * p.W);
  // Two blanks after a figure move its digits away from the right edge.
  auto count = [p](auto field) { return p.CountOf(field, "  "); };
  using Cell = Section::Cell;

  // Collected first and drawn in one pass below, so the order of the pushes decides which labels,
  // borders and images a list gets.
  std::vector<Section> players;
  {
    Section s{"Passing", lefts[0], tops[0], wide, &t_.PlayerOffGrid, 5};
    s.Stop = p.StatisticZero([](const StatLine& l) { return l.PassAttempts.Get(); });
    // The rating is printed from the ranked column itself, while the other lists of this panel
    // work their figure out from the player's line. The blank second cell pads the row on the
    // right.
    s.Cells = {Cell{[this](long, long row) { return Format(CellNumber(t_.PlayerOffGrid, row, 5), "##0.0"); }, Int(0.05 * p.W)},
               Cell{[](long, long) { return std::string(); }, Int(0.01 * p.W)}};
    s.Rows = 10;
    players.push_back(s);
  }
  {
    Section s{"Rushing", lefts[1], tops[0], narrow, &t_.PlayerOffGrid, 16};
    s.Stop = p.StatisticZero([](const StatLine& l) { return l.RushAttempts.Get(); });
    s.Cells = {Cell{count([](const StatLine& l) { return l.RushYards.Get(); }), value}};
    s.Rows = 10;
    players.push_back(s);
  }
  {
    Section s{"Receiving", lefts[2], tops[0], narrow, &t_.PlayerOffGrid, 20};
    s.Stop = p.StatisticZero([](const StatLine& l) { return l.Receptions.Get(); });
    // An overlap of 14 instead of 7 moves this column another 7 twips to the left.
    s.Cells = {Cell{count([](const StatLine& l) { return l.Receptions.Get(); }), value, 14}};
    s.Rows = 10;
    players.push_back(s);
  }
  {
    Section s{"Scoring Non-Kickers", lefts[0], tops[1], wide, &t_.PlayerOffGrid, 28};
    s.Stop = p.StatisticZero([](const StatLine& l) {
      return l.RushTouchdowns + l.ReceivingTouchdowns + l.InterceptionTouchdowns + l.FumbleTouchdowns +
             l.KickReturnTouchdowns + l.PuntReturnTouchdowns + l.Safeties + l.TwoPointConversionsMade;
    });
    s.Cells = {Cell{count([](const StatLine& l) {
                      // Six points a touchdown and two a conversion: three touchdowns and one
                      // conversion make 20.
                      return 6 * (l.RushTouchdowns + l.ReceivingTouchdowns + l.InterceptionTouchdowns +
                                  l.FumbleTouchdowns + l.KickReturnTouchdowns + l.PuntReturnTouchdowns) +
                             2 * l.TwoPointConversionsMade;
                    }),
                    value}};
    s.Rows = 5;
    players.push_back(s);
  }
  {
    Section s{"Scoring Kickers", lefts[1], tops[1], narrow, &t_.PlayerSpeGrid, 19};
    s.Stop = p.StatisticZero([](const StatLine& l) { return l.FieldGoalsMade + l.ExtraPointsMade; });
    // Three points a field goal and one an extra point: 20 and 30 of them make 90.
    s.Cells = {Cell{count([](const StatLine& l) { return 3 * l.FieldGoalsMade + l.ExtraPointsMade; }), value}};
    s.Rows = 5;
    players.push_back(s);
  }
  // A five-line list of one count, shown while the count is not zero.
  auto listOf = [&](const char* caption, double left, double top, double width, Table* grid, int column, auto stat) {
    Section s{caption, left, top, width, grid, column};
    // The same statistic ends the list and fills its cells, so a zero is not printed.
    s.Stop = p.StatisticZero(stat);
    s.Cells = {Cell{count(stat), value}};
    s.Rows = 5;
    players.push_back(s);
  };
  listOf("Receiving Yards", lefts[2], tops[1], wide, &t_.PlayerOffGrid, 22,
         [](const StatLine& l) { return l.ReceivingYards.Get(); });
  listOf("Sacks", lefts[0], tops[2], wide, &t_.PlayerDefGrid, 7, [](const StatLine& l) { return l.Sacks.Get(); });
  listOf("Interceptions", lefts[1], tops[2], narrow, &t_.PlayerDefGrid, 8,
         [](const StatLine& l) { return l.Interceptions.Get(); });
  listOf("Tackles", lefts[2], tops[2], narrow, &t_.PlayerDefGrid, 9, [](const StatLine& l) { return l.Tackles.Get(); });
  for (const Section& s : players) PlayerSection(s);

  auto gridValue = [this](long col) {
    return [this, col](int, long row) {
      const std::string& cell = w_.windows.TeamGrid.Cell(row, col);
      // An empty cell stays blank, where running it through Val and Format would print a figure
      // for a team that has none.
      return (cell.empty() ? std::string() : Format(Val(cell), "##0.0")) + " ";
    };
  };
  const double teamTitle = Int(0.31 * p.W) - 7;
  // Defense is sorted ascending, as the smallest figure leads there; the other two put the largest
  // first. The column ranked is also the column printed.
  const struct {
    const char* Title;
    double Left;
    long Column;
    GridSort Order;
  } teams[] = {{"Offense", lefts[0], 11, GridSort::GenericDescending},
               {"Defense", lefts[1], 12, GridSort::GenericAscending},
               {"Power", lefts[2], 15, GridSort::GenericDescending}};
  for (const auto& t : teams) {
    TeamSection s{t.Title, t.Left, tops[3], teamTitle};
    s.Column = t.Column;
    s.Order = t.Order;
    s.Values = {{gridValue(t.Column), value}};
    s.Rows = 5;
    TeamTable(s);
  }
}

// ---- The player leader panels ----------------------------------------------------------

void LeaderPanels::DisplayOpeningPassing() {
  const PlayerPanel p = Panel(t_.PlayerOffGrid);
  // The season year is the stored code plus 1850, so code 130 is 1980 and asks for 14 attempts a
  // game: 224 over 16 team games. The games are those of the team, so a passer who missed weeks
  // still has to reach the full number.
  auto qualifies = [p](long n, long row) {
    const StatLine& l = p.Line(n);
    return l.PassAttempts >= PasserMinimum(l.SeasonYearCode + 1850) * p.Games(row);
  };
  using Cell = Section::Cell;
  auto cell = [](Section::Text text, double width) { return Cell{std::move(text), width}; };
  // Shares are taken of the pass attempts, and a line without attempts gives 0 through Quotient.
  auto percent = [p](auto part) {
    return [p, part](long n, long) {
      const StatLine& l = p.Line(n);
      return Format(100 * Quotient(part(l), l.PassAttempts), "##0.0");
    };
  };
  Section main{"Passing", f_.X0, f_.Y0, Int(0.265 * p.W) - 21, p.Grid, 5};
  // Headings and cells carry separate widths and line up because their sums nearly agree: title
  // and "Att" take 0.265 + 0.05 = 0.315 of the width, rank, name, team and the first cell 0.025 +
  // 0.187 + 0.044 + 0.06 = 0.316. Changing one means checking the other.
  main.Headings = {{"Att", Int(0.05 * p.W)}, {"Cmp", Int(0.05 * p.W)}, {"C%", Int(0.055 * p.W)}, {"Yds", Int(0.06 * p.W)},
                   {"Avg", Int(0.055 * p.W)}, {"Lg", Int(0.04 * p.W)},  {"Bad", Int(0.05 * p.W)}, {"25+", Int(0.04 * p.W)},
                   {"In", Int(0.04 * p.W)},   {"I%", Int(0.055 * p.W)}, {"TD", Int(0.04 * p.W)},  {"TD%", Int(0.055 * p.W)},
                   {"Sk", Int(0.05 * p.W)},   {"Rate", Int(0.062 * p.W)}, {"  ", Int(0.01 * p.W)}};
  // Ends at the first row whose team games are 0; passers below the minimum are skipped by
  // Qualifies and do not end the table.
  main.Stop = [p](long, long row) { return p.Games(row) == 0; };
  main.Qualifies = qualifies;
  // One cell for each heading, in the same order. The average is yards a completion, not yards an
  // attempt: 3000 yards on 200 completions print 15.0.
  main.Cells = {
      cell(p.CountOf([](const StatLine& l) { return l.PassAttempts.Get(); }), Nearest(0.06 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.Completions.Get(); }), Nearest(0.05 * p.W)),
      cell(percent([](const StatLine& l) { return static_cast<double>(l.Completions); }), Nearest(0.055 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.PassingYards.Get(); }), Nearest(0.06 * p.W)),
      cell([p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.PassingYards, l.Completions), "##0.0"); },
           Nearest(0.055 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.PassLong.Get(); }), Nearest(0.04 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.BadPasses.Get(); }), Nearest(0.05 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.Passes25Plus.Get(); }), Nearest(0.04 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.InterceptionsThrown.Get(); }), Nearest(0.04 * p.W)),
      cell(percent([](const StatLine& l) { return static_cast<double>(l.InterceptionsThrown); }), Nearest(0.055 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.PassingTouchdowns.Get(); }), Nearest(0.04 * p.W)),
      cell(percent([](const StatLine& l) { return static_cast<double>(l.PassingTouchdowns); }), Nearest(0.055 * p.W)),
      cell(p.CountOf([](const StatLine& l) { return l.TimesSacked.Get(); }), Nearest(0.05 * p.W)),
      cell([p](long, long row) { return Format(p.Key(row, 5), "##0.0"); }, Nearest(0.06 * p.W)),
      cell([](long, long) { return std::string("  "); }, Nearest(0.01 * p.W))};
  main.Rows = 25;
  PlayerSection(main);

  Section yards{"Yards", f_.X0, Nearest(0.77 * p.H), Int(0.315 * p.W) - 7, p.Grid, 10};
  yards.Stop = p.KeyZero(10);
  yards.Cells = {cell([p](long n, long) { return Count(p.Line(n).PassingYards) + " "; }, Nearest(0.06 * p.W))};
  yards.Rows = 5;
  PlayerSection(yards);
  Section touchdowns{"Touchdowns", Nearest(0.345 * p.W), Nearest(0.77 * p.H), Int(0.315 * p.W) - 7, p.Grid, 9};
  touchdowns.Stop = p.KeyZero(10);
  touchdowns.Cells = {cell([p](long n, long) { return Count(p.Line(n).PassingTouchdowns) + " "; }, Nearest(0.06 * p.W))};
  touchdowns.Rows = 5;
  PlayerSection(touchdowns);
  Section interceptions{"Interception%", Nearest(0.68 * p.W), Nearest(0.77 * p.H), Int(0.31 * p.W) - 14, p.Grid, 12,
                        GridSort::GenericAscending};
  // The lowest share leads this table, so without the minimum a player who hardly threw would
  // stand on top. There is no Stop, since a share of 0 is the best figure here and not the end of
  // the list.
  interceptions.Qualifies = qualifies;
  interceptions.Cells = {
      cell(percent([](const StatLine& l) { return static_cast<double>(l.InterceptionsThrown); }), Nearest(0.05 * p.W)),
      cell([](long, long) { return std::string(); }, Nearest(0.01 * p.W))};
  interceptions.Rows = 5;
  PlayerSection(interceptions);
}

// The three small tables one above the other beside the main table of the rushing and
// receiving panels.
struct LeaderPanels::SmallTable {
  const char* Title;
  double Top;
  long Column;
  std::function<bool(long n, long row)> Stop;
  // May be null, and then no player is passed over.
  std::function<bool(long n, long row)> Qualifies;
  std::function<std::string(long n, long row)> Value;
  int Rows;
};

// Turns each short description into a Section in the right-hand column. The grid passed has to be
// the one the Stop and Value closures read, since they look up the row that PlayerSection finds
// after sorting it.
void LeaderPanels::SideTables(const SmallTable* tables, int count, Table& grid) {
  for (int k = 0; k < count; ++k) {
    const SmallTable& t = tables[k];
    Section s{t.Title, Nearest(0.68 * f_.W), t.Top, Int(0.315 * f_.W) - 7, &grid, t.Column};
    s.Stop = t.Stop;
    s.Qualifies = t.Qualifies;
    s.Cells = {{t.Value, Nearest(0.06 * f_.W)}};
    s.Rows = t.Rows;
    PlayerSection(s);
  }
}

void LeaderPanels::DisplayOpeningRushing() {
  const PlayerPanel p = Panel(t_.PlayerOffGrid);
  Section main{"Rushing", f_.X0, f_.Y0, Int(0.265 * p.W) - 14, p.Grid, 16};
  // "Att" is narrower than its cell, 0.05 against 0.06 of the width; the title is wider than rank,
  // name and team together and makes up for most of it.
  main.Headings = {{"Att", Int(0.05 * p.W)}, {"Yds", Int(0.06 * p.W)}, {"Avg", Int(0.05 * p.W)}, {"10+", Int(0.05 * p.W)},
                   {"FD", Int(0.05 * p.W)},  {"Lg", Int(0.04 * p.W)},  {"TD ", Int(0.05 * p.W)}};
  main.Stop = p.KeyZero(16);
  main.Cells = {
      {p.CountOf([](const StatLine& l) { return l.RushAttempts.Get(); }, ""), Nearest(0.06 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.RushYards.Get(); }, ""), Nearest(0.06 * p.W)},
      {[p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.RushYards, l.RushAttempts), "#0.0"); },
       Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.Rushes10Plus.Get(); }, ""), Nearest(0.04 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.RushFirstDowns.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.RushLong.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.RushTouchdowns.Get(); }, " "), Nearest(0.05 * p.W)}};
  main.Rows = 30;
  PlayerSection(main);
  // All three lists sort the grid of the main table again, so they have to be drawn after it. The
  // average alone sets a minimum, as a player with one long run would lead it otherwise.
  const SmallTable small[] = {
      {"Attempts", f_.Y0, 15, p.KeyZero(16), nullptr, p.CountOf([](const StatLine& l) { return l.RushAttempts.Get(); }, " "), 10},
      {"Average", Nearest(0.37 * p.H), 14, p.KeyZero(16),
       [p](long n, long row) {
         // At least 6.25 rushes a team game, which is 100 over 16 games. The divisor is raised to
         // 1 so that a row without games cannot divide by 0.
         return p.Line(n).RushAttempts / std::max(1.0, p.Games(row)) >= 6.25;
       },
       [p](long, long row) { return Format(p.Key(row, 14), "#0.0") + " "; }, 10},
      {"Touchdowns", Nearest(0.72 * p.H), 17, p.KeyZero(17), nullptr,
       p.CountOf([](const StatLine& l) { return l.RushTouchdowns.Get(); }, " "), 5}};
  SideTables(small, 3, *p.Grid);
}

void LeaderPanels::DisplayOpeningReceiving() {
  const PlayerPanel p = Panel(t_.PlayerOffGrid);
  Section main{"Receiving", f_.X0, f_.Y0, Int(0.255 * p.W) - 7, p.Grid, 20};
  main.Headings = {{"No", Int(0.05 * p.W)}, {"Dp", Int(0.04 * p.W)}, {"Yds", Int(0.06 * p.W)}, {"Avg", Int(0.05 * p.W)},
                   {"25+", Int(0.05 * p.W)}, {"FD", Int(0.05 * p.W)}, {"Lg", Int(0.05 * p.W)}, {"TD ", Int(0.05 * p.W)}};
  main.Stop = p.KeyZero(20);
  main.Cells = {
      {p.CountOf([](const StatLine& l) { return l.Receptions.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.Drops.Get(); }, ""), Nearest(0.04 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.ReceivingYards.Get(); }, ""), Nearest(0.06 * p.W)},
      {[p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.ReceivingYards, l.Receptions), "#0.0"); },
       Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.Receptions25Plus.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.ReceivingFirstDowns.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.ReceivingLong.Get(); }, ""), Nearest(0.05 * p.W)},
      {p.CountOf([](const StatLine& l) { return l.ReceivingTouchdowns.Get(); }, "  "), Nearest(0.05 * p.W)}};
  main.Rows = 30;
  PlayerSection(main);
  // Drawn after the main table, from the same grid, with a minimum for the average alone.
  const SmallTable small[] = {
      {"Yards", f_.Y0, 22, p.KeyZero(20), nullptr, p.CountOf([](const StatLine& l) { return l.ReceivingYards.Get(); }, " "), 10},
      {"Average", Nearest(0.37 * p.H), 25, p.KeyZero(20),
       [p](long n, long) {
         const StatLine& l = p.Line(n);
         // This minimum counts the games of the player himself, unlike the rushing one: 30 catches
         // are enough for 16 games, 15 for 8. A player without games is left out.
         return l.Games > 0 && l.Receptions >= 1.875 * l.Games;
       },
       [p](long, long row) { return Format(p.Key(row, 25), "#0.0") + " "; }, 10},
      {"Touchdowns", Nearest(0.72 * p.H), 24, p.KeyZero(24), nullptr,
       p.CountOf([](const StatLine& l) { return l.ReceivingTouchdowns.Get(); }, " "), 5}};
  SideTables(small, 3, *p.Grid);
}

void LeaderPanels::DisplayOpeningDefense() {
  const PlayerPanel p = Panel(t_.PlayerDefGrid);
  using Field = long (*)(const StatLine&);
  // Each entry names the column that ranks the list and the statistic that ends and fills it.
  // Column and statistic must belong together, or the list stops in the wrong place.
  const struct {
    const char* Title;
    double Left;
    double Top;
    long Column;
    Field Statistic;
    int Rows;
  } sections[] = {
      {"Interceptions", f_.X0, f_.Y0, 8, [](const StatLine& l) -> long { return l.Interceptions; }, 10},
      {"Sacks", Int(0.347 * p.W), f_.Y0, 7, [](const StatLine& l) -> long { return l.Sacks; }, 10},
      {"Tackles", Int(0.68 * p.W), f_.Y0, 9, [](const StatLine& l) -> long { return l.Tackles; }, 10},
      {"Hurries", f_.X0, Nearest(0.36 * p.H), 12, [](const StatLine& l) -> long { return l.Hurries; }, 10},
      {"Deflections", Nearest(0.345 * p.W), Nearest(0.36 * p.H), 11, [](const StatLine& l) -> long { return l.PassesDefensed; }, 10},
      {"Stuffs", Nearest(0.68 * p.W), Nearest(0.36 * p.H), 10, [](const StatLine& l) -> long { return l.Stuffs; }, 10},
      {"Fumble Recoveries", f_.X0, Nearest(0.7 * p.H), 13, [](const StatLine& l) -> long { return l.FumblesRecovered; }, 7},
      {"Forced Fumbles", Nearest(0.345 * p.W), Nearest(0.7 * p.H), 14, [](const StatLine& l) -> long { return l.ForcedFumbles; }, 7},
  };
  bool first = true;
  for (const auto& d : sections) {
    Section s{d.Title, d.Left, d.Top, Int(0.315 * p.W) - (first ? 14 : 21), p.Grid, d.Column};
    // Copied out of the entry so that the closures hold the function pointer itself.
    const Field statistic = d.Statistic;
    s.Stop = p.StatisticZero(statistic);
    auto value = [p, statistic](long n, long) { return Count(static_cast<double>(statistic(p.Line(n)))) + "  "; };
    // The first list splits the width of its value into a figure and a blank cell, so its rows
    // have five labels where the others have four.
    if (first)
      s.Cells = {{value, Int(0.05 * p.W)}, {[](long, long) { return std::string(); }, Int(0.01 * p.W)}};
    else
      s.Cells = {{value, Nearest(0.06 * p.W)}};
    s.Rows = d.Rows;
    PlayerSection(s);
    first = false;
  }
  Section comp{"Opponent Comp%", Nearest(0.68 * p.W), Nearest(0.7 * p.H), Int(0.315 * p.W) - 21, p.Grid, 15,
               GridSort::GenericAscending};
  const int mode = w_.scratch.StatLineMode;
  // Being the Stop of the table, this closes it at the first row that fails, even if a later row
  // would pass. The player needs two targets a team game, 32 over 16 games, and a position in the
  // secondary.
  comp.Stop = [this, p, mode](long n, long row) {
    // Ends the table at its first valid row, before mode is used as an index, and leaves the title
    // standing alone.
    if (mode == 1) return true;
    const PlayerRatingsRecord& r = t_.Players.LeaguePlayerRatings[static_cast<std::size_t>(n)];
    const std::string position = Trim(t_.Players.LeaguePlayerMasters[static_cast<std::size_t>(n)].DefPosition.Get());
    return r.CoverageTargets[mode] < 2 * p.Games(row) || !IsAnyOf(position, {"DB", "S", "CB"});
  };
  comp.Cells = {{[this, mode](long n, long) {
                   const PlayerRatingsRecord& r = t_.Players.LeaguePlayerRatings[static_cast<std::size_t>(n)];
                   // The index is held at 2 or above, whatever the mode.
                   const double targets = r.CoverageTargets[std::max(2, mode)];
                   return Format(100 * Quotient(r.CoverageCompletions[std::max(2, mode)], targets), "##0.0");
                 },
                 Nearest(0.06 * p.W)}};
  comp.Rows = 7;
  PlayerSection(comp);
}

void LeaderPanels::DisplayOpeningSpecial() {
  const PlayerPanel p = Panel(t_.PlayerSpeGrid);
  const int mode = w_.scratch.StatLineMode;
  using Text = Section::Text;
  using Test = Section::Test;
  // The nine tables stand in a three by three square; each entry below picks its place by column
  // and row.
  const double lefts[3] = {f_.X0, Nearest(0.345 * p.W), Nearest(0.68 * p.W)};
  const double tops[3] = {f_.Y0, Nearest(0.36 * p.H), Nearest(0.7 * p.H)};
  // The averages and shares have a minimum a team game: one return, two punts or one field goal
  // attempt. The tables that show plain counts have none, since a small count sinks in the ranking
  // by itself.
  const struct {
    const char* Title;
    int Column;
    int Row;
    long Key;
    Test Stop;
    Test Qualifies;
    Text Value;
    int Rows;
  } sections[] = {
      {"Kick Returns", 0, 0, 5, p.StopWhen([](const StatLine& l) { return l.KickReturns == 0; }),
       [p](long n, long row) { return p.Line(n).KickReturns >= p.Games(row); },
       [p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.KickReturnYardage, l.KickReturns), "##0.0"); }, 10},
      {"Punt Returns", 0, 1, 6, p.StopWhen([](const StatLine& l) { return l.PuntReturns == 0; }),
       [p](long n, long row) { return p.Line(n).PuntReturns >= p.Games(row); },
       [p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.PuntReturnYards, l.PuntReturns), "##0.0"); }, 10},
      {"Return Yardage", 0, 2, 7, p.StopWhen([](const StatLine& l) { return l.KickReturnYardage + l.PuntReturnYards == 0; }),
       nullptr, [p](long n, long) { const StatLine& l = p.Line(n); return Count(l.KickReturnYardage + l.PuntReturnYards); }, 7},
      {"Punting Gross", 1, 0, 9, p.StopWhen([](const StatLine& l) { return l.Punts == 0; }),
       [p](long n, long row) { return p.Line(n).Punts >= 2 * p.Games(row); },
       [p](long n, long) { const StatLine& l = p.Line(n); return Format(Quotient(l.PuntYardage, l.Punts), "##0.0"); }, 10},
      {"Scoring Kickers", 1, 1, 19, p.StopWhen([](const StatLine& l) { return l.FieldGoalsMade + l.ExtraPointsMade == 0; }),
       nullptr, [p](long n, long) { const StatLine& l = p.Line(n); return Count(3 * l.FieldGoalsMade + l.ExtraPointsMade); }, 10},
      {"Field Goals Made", 1, 2, 11, p.StopWhen([](const StatLine& l) { return l.FieldGoalsMade == 0; }), nullptr,
       [p](long n, long) { return Count(p.Line(n).FieldGoalsMade); }, 7},
      {"Punting Net", 2, 0, 10, p.StopWhen([](const StatLine& l) { return l.Punts == 0; }),
       [p](long n, long row) { return p.Line(n).Punts >= 2 * p.Games(row); },
       [p](long n, long) {
         const StatLine& l = p.Line(n);
         // A negative return total is taken as 0, so it cannot add to the punter's figure.
         const double allowed = std::max<double>(0, l.PuntReturnYardsAllowed);
         // Each touchback costs 20 yards: 2100 yards on 50 punts, less 300 returned and 5
         // touchbacks, give (2100 - 300 - 100) / 50 = 34.0.
         return Format(Quotient(l.PuntYardage - allowed - 20.0 * l.PuntTouchbacks, l.Punts), "##0.0");
       },
       10},
      {"Field Goal%", 2, 1, 13, p.StopWhen([](const StatLine& l) { return l.FieldGoalsAttempted == 0; }),
       [p](long n, long row) { return p.Line(n).FieldGoalsAttempted >= p.Games(row); },
       [p](long n, long) {
         const StatLine& l = p.Line(n);
         return Format(100 * Quotient(l.FieldGoalsMade, l.FieldGoalsAttempted), "##0.0");
       },
       10},
      {"Field Goals 50+", 2, 2, 12,
       [p, mode](long n, long) { return mode == 1 || p.Line(n).FieldGoalsMade50Plus == 0; }, nullptr,
       [p](long n, long) { return Count(p.Line(n).FieldGoalsMade50Plus); }, 7},
  };
  for (const auto& d : sections) {
    Section s{d.Title, lefts[d.Column], tops[d.Row], Int(0.315 * p.W) - 14, p.Grid, d.Key};
    // An empty Stop or Qualifies stays empty when it is handed over, and PlayerSection tests for
    // that before calling it.
    s.Stop = d.Stop;
    s.Qualifies = d.Qualifies;
    // The blank second cell pads the row, so a row has five labels.
    s.Cells = {{d.Value, Int(0.05 * p.W)}, {[](long, long) { return std::string(); }, Int(0.01 * p.W)}};
    s.Rows = d.Rows;
    PlayerSection(s);
  }
}

// ---- The team leader panels ------------------------------------------------------------

// "No Games Played" alone while no team of the league has played.
void LeaderPanels::TeamNotice() {
  // Sets the place that Title reads. No border is opened, and the calling panel returns straight
  // after this.
  s_.ScratchLeft = f_.X0;
  s_.LayoutTop = f_.Y0;
  Title("No Games Played", std::floor(0.31 * f_.W) - 14);
}

namespace {

// The blank at the end keeps the digits off the right edge of the label.
std::string Figure(double v, const char* pattern) { return Format(v, pattern) + " "; }

}  // namespace

void LeaderPanels::DisplayOpeningTeamStatistics() {
  if (w_.scratch.StatLineMode == 1) return TeamNotice();
  const double W = f_.W;
  // Makes a cell that divides a season total by the team's games. It reads the team's record and
  // not the grid; the grid gives just the order of the rows.
  auto per = [this](auto total) {
    return [this, total](int team, long) {
      const TeamRecord& h = w_.league.TeamHeaders[team];
      const double g = std::max(1, GamesOf(h));
      return Figure(total(h) / g, "##0.0");
    };
  };
  const double value = Nearest(0.06 * W);
  const double heading = std::floor(0.06 * W);
  TeamSection offense{"Offense", f_.X0, f_.Y0, std::floor(0.24 * W) - 14};
  offense.Headings = {{"Run ", heading}, {"Pass ", heading}, {"Tot ", heading}, {"Pts ", heading}};
  offense.Column = 11;
  // Passing is net of the yards lost to sacks: 3200 yards less 200 over 16 games print 187.5. The
  // total uses the same net figure, so it agrees with the two columns before it.
  offense.Values = {{per([](const TeamRecord& h) { return static_cast<double>(h.RushYds); }), value},
                    {per([](const TeamRecord& h) { return static_cast<double>(h.PassYds - h.SackYdsLost); }), value},
                    {per([](const TeamRecord& h) { return static_cast<double>(h.RushYds + h.PassYds - h.SackYdsLost); }), value},
                    {per([](const TeamRecord& h) { return static_cast<double>(h.PointsFor); }), value}};
  // A limit of 32 rows; teams without games are left out, so the table can be shorter.
  offense.Rows = 32;
  offense.NarrowName = true;
  TeamTable(offense);
  TeamSection defense{"Defense", Nearest(0.51 * W), f_.Y0, std::floor(0.24 * W) - 7};
  defense.Headings = offense.Headings;
  defense.Column = 12;
  // Fewest first, as the column ranks what the team gave up.
  defense.Order = GridSort::GenericAscending;
  defense.Values = {{per([](const TeamRecord& h) { return static_cast<double>(h.OppRushYds); }), value},
                    {per([](const TeamRecord& h) { return static_cast<double>(h.OppPassYds - h.OppSackYdsLost); }), value},
                    {per([](const TeamRecord& h) {
                       return static_cast<double>(h.OppRushYds + h.OppPassYds - h.OppSackYdsLost);
                     }),
                     value},
                    {per([](const TeamRecord& h) { return static_cast<double>(h.PointsAgainst); }), value}};
  defense.Rows = 32;
  defense.NarrowName = true;
  TeamTable(defense);
}

// Builds both the offence and the defence panel; the flag chooses whose totals are read, which
// columns rank the tables and in which direction.
void LeaderPanels::TeamOffenseDefense(bool offense) {
  if (w_.scratch.StatLineMode == 1) return TeamNotice();
  const double W = f_.W;
  const double H = f_.H;
  // The offence's figures, or the same figures of its opponents.
  struct Totals {
    double RushYds, RushAtt, PassYds, SackYds, PassAtt, PassCmp, PassTD, PassInt, Sacked, ThirdConv, ThirdAtt, Turnovers;
  };
  // One place decides between the team's totals and those of its opponents, so the formulas below
  // are written once. The fields are all doubles filled by position: a value out of order would
  // compile and show up as a wrong figure.
  auto figures = [offense](const TeamRecord& h) {
    if (offense)
      return Totals{double(h.RushYds), double(h.RushAtt), double(h.PassYds), double(h.SackYdsLost), double(h.PassAtt),
                  double(h.PassCmp), double(h.PassTD), double(h.PassInt), double(h.Sacked), double(h.ThirdDownConv),
                  double(h.ThirdDownAtt), double(h.Turnovers)};
    return Totals{double(h.OppRushYds), double(h.OppRushAtt), double(h.OppPassYds), double(h.OppSackYdsLost),
                double(h.OppPassAtt), double(h.OppPassCmp), double(h.OppPassTD), double(h.OppPassInt),
                double(h.OppSacked), double(h.OppThirdDownConv), double(h.OppThirdDownAtt), double(h.OppTurnovers)};
  };
  // Wraps a formula into a cell. The formula gets the totals and the games, which are at least 1
  // and so can be divided by directly.
  auto value = [this, figures](auto compute, const char* pattern) {
    return [this, figures, compute, pattern](int team, long) {
      const TeamRecord& h = w_.league.TeamHeaders[team];
      return Figure(compute(figures(h), std::max(1, GamesOf(h))), pattern);
    };
  };
  const double heading = std::floor(0.06 * W);
  const double cell = Nearest(0.06 * W);
  TeamSection big{offense ? "Offense" : "Defense", f_.X0, f_.Y0, std::floor(0.24 * W) - 14};
  big.Headings = {{"Run ", heading}, {"Avg ", heading}, {"Pass ", heading}, {"C% ", heading},
                  {"Avg ", heading}, {"TD% ", heading}, {"I% ", heading},  {"Sk% ", heading},
                  {"Rate ", heading}, {"3rd% ", heading}, {"To ", heading}, {"Yds ", std::floor(0.07 * W)}};
  // Only the yards column, the one this table is ranked on, gets the frame.
  big.BorderFromLastHeading = true;
  big.Column = offense ? 13 : 14;
  big.Order = offense ? GridSort::GenericDescending : GridSort::GenericAscending;
  const long yardsColumn = big.Column;
  // Shares and averages go through Quotient, so a team without attempts prints zero. The sack
  // share is taken of attempts and sacks together: 30 sacks beside 470 attempts are 6.0 percent.
  big.Values = {
      {value([](const Totals& s, double g) { return s.RushYds / g; }, "###0.0"), cell},
      {value([](const Totals& s, double) { return Quotient(s.RushYds, s.RushAtt); }, "###0.0"), cell},
      {value([](const Totals& s, double g) { return (s.PassYds - s.SackYds) / g; }, "##0.0"), cell},
      {value([](const Totals& s, double) { return 100 * Quotient(s.PassCmp, s.PassAtt); }, "###0.0"), cell},
      {value([](const Totals& s, double) { return Quotient(s.PassYds, s.PassCmp); }, "###0.0"), cell},
      {value([](const Totals& s, double) { return 100 * Quotient(s.PassTD, s.PassAtt); }, "###0.0"), cell},
      {value([](const Totals& s, double) { return 100 * Quotient(s.PassInt, s.PassAtt); }, "###0.0"), cell},
      {value([](const Totals& s, double) { return 100 * Quotient(s.Sacked, s.PassAtt + s.Sacked); }, "###0.0"), cell},
      {[this, figures](int team, long) {
         const Totals s = figures(w_.league.TeamHeaders[team]);
         // TeamRatingOf takes interceptions and touchdowns before the yards, whereas
         // PasserRatingOf takes the yards third. All are numbers, so a swap would go unnoticed.
         return Figure(TeamRatingOf(w_, s.PassAtt, s.PassCmp, s.PassInt, s.PassTD, s.PassYds), "###0.0");
       },
       cell},
      {value([](const Totals& s, double) { return 100 * Quotient(s.ThirdConv, s.ThirdAtt); }, "###0.0"), cell},
      {value([](const Totals& s, double g) { return s.Turnovers / g; }, "###0.0"), cell},
      {[this, yardsColumn, offense](int, long row) {
         // Printed from the ranked column itself, so the order of the rows can be read off this
         // figure.
         return Figure(CellNumber(w_.windows.TeamGrid, row, yardsColumn), offense ? "###0.0" : "##0.0");
       },
       Nearest(0.07 * W)}};
  big.Rows = 15;
  big.NarrowName = true;
  TeamTable(big);

  auto gridCell = [this](long col, const char* pattern) {
    return [this, col, pattern](int, long row) { return Figure(CellNumber(w_.windows.TeamGrid, row, col), pattern); };
  };
  auto thirdDown = [this](long col) {
    return [this, col](int, long row) {
      // The grid holds the share as a fraction: 0.425 prints as 42.5. Zero and anything below it
      // print as 0.0.
      const double v = 100 * CellNumber(w_.windows.TeamGrid, row, col);
      return v <= 0 ? std::string("0.0 ") : Figure(v, "###0.0");
    };
  };
  const double lefts[3] = {f_.X0, Nearest(0.345 * W), Nearest(0.68 * W)};
  const double tops[3] = {Nearest(0.50 * H), Nearest(0.64 * H), Nearest(0.78 * H)};
  const GridSort down = GridSort::GenericDescending;
  const GridSort up = GridSort::GenericAscending;
  // Each table has one column and direction for offence and another for defence. Turnovers run
  // against the rest: an offence leads with the fewest, a defence with the most forced on its
  // opponents.
  const struct {
    const char* Title;
    int Column;
    int Row;
    long OffenseKey;
    GridSort OffenseOrder;
    long DefenseKey;
    GridSort DefenseOrder;
    int Rows;
  } small[] = {
      {"Rushing", 0, 0, 21, down, 31, up, 3},          {"Passing", 0, 1, 22, down, 32, up, 3},
      {"Yards/Play", 0, 2, 16, down, 17, up, 5},       {"Rushing Avg", 1, 0, 23, down, 33, up, 3},
      {"Pass Rating", 1, 1, 24, down, 34, up, 3},      {"Touchdowns", 1, 2, 25, down, 35, up, 5},
      {"Turnovers", 2, 0, 26, up, 36, down, 3},        {"Third Down%", 2, 1, 27, down, 37, up, 3},
      {"Points", 2, 2, 11, down, 12, up, 5},
  };
  for (const auto& d : small) {
    TeamSection s{d.Title, lefts[d.Column], tops[d.Row], std::floor(0.30 * W)};
    s.NarrowName = true;
    s.Column = offense ? d.OffenseKey : d.DefenseKey;
    s.Order = offense ? d.OffenseOrder : d.DefenseOrder;
    // The title also selects the number pattern below, so a changed caption has to be changed in
    // these comparisons too. The std::string makes them compare text and not pointers.
    const std::string title = d.Title;
    if (title == "Third Down%")
      s.Values = {{thirdDown(s.Column), cell}};
    else if (title == "Touchdowns")
      s.Values = {{gridCell(s.Column, "###0"), cell}};
    else if (title == "Points")
      s.Values = {{gridCell(s.Column, offense ? "###00.0" : "###0.0"), cell}};
    else
      s.Values = {{gridCell(s.Column, "###0.0"), cell}};
    s.Rows = d.Rows;
    TeamTable(s);
  }
}

void LeaderPanels::DisplayOpeningTeamOffense() { TeamOffenseDefense(true); }
void LeaderPanels::DisplayOpeningTeamDefense() { TeamOffenseDefense(false); }

void LeaderPanels::DisplayOpeningTeamSpecial() {
  if (w_.scratch.StatLineMode == 1) return TeamNotice();
  const double W = f_.W;
  const double H = f_.H;
  const double cell = Nearest(0.06 * W);
  // Scale turns the stored value into the printed one: field goals are held as a fraction, so 0.8
  // prints as 80.0, and the other columns are printed as they stand. No order is set, so the sort
  // is descending in all four.
  const struct {
    const char* Title;
    double Left;
    double Top;
    long Column;
    int Rows;
    double Scale;
  } tables[] = {{"Kick Return", f_.X0, f_.Y0, 41, 32, 1},
                {"Punt Returns", Nearest(0.345 * W), f_.Y0, 42, 32, 1},
                {"Field Goal%", Nearest(0.68 * W), f_.Y0, 43, 15, 100},
                {"Punting", Nearest(0.68 * W), Nearest(0.495 * H), 44, 15, 1}};
  for (const auto& d : tables) {
    TeamSection s{d.Title, d.Left, d.Top, std::floor(0.30 * W)};
    s.NarrowName = true;
    s.Column = d.Column;
    // Copied for the closure, which then does not refer to the loop's entry.
    const long col = d.Column;
    const double scale = d.Scale;
    s.Values = {{[this, col, scale](int, long row) {
                   return Figure(scale * CellNumber(w_.windows.TeamGrid, row, col), "###0.0");
                 },
                 cell}};
    s.Rows = d.Rows;
    TeamTable(s);
  }
}

// ---- The team panel --------------------------------------------------------------------

void LeaderPanels::DisplayLogo() {
  Control& image = s_.TeamImage;
  image.Width = image.Height = 0.13133498145859085 * f_.W;
  image.Visible = false;
  image.Picture.clear();
  const int team = w_.scratch.TeamNumber;
  if (team >= 1 && team <= kMaxTeams) {
    const std::string name = w_.league.TeamMisc[team].LogoFile.GetRightTrimmed();
    const std::string upper = UpperAscii(name);
    // Four characters are compared, so the longer extension shows up as "JPEG" without its dot. A
    // name shorter than four is compared whole and matches none of them.
    const std::string last4 = upper.size() >= 4 ? upper.substr(upper.size() - 4) : upper;
    if (last4 == ".BMP" || last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF") {
      if (const std::optional<std::string> path = BareNameInside(w_.program.TeamLogoFolder, name)) {
        const std::string resolved = ResolveNoCase(*path);
        // Also turns down a missing file, whose size reads as -1.
        if (FileBytes(resolved) > 10) {
          image.Picture = resolved;
          image.Visible = true;
        }
      }
    }
  }
  // Place and size are set whether or not a logo was found, since DisplaySnapShotQuarterback
  // builds on them.
  image.Left = f_.W - image.Width - 40;
  image.Top = s_.TeamLabel.Top + s_.TeamLabel.Height + 50;
}

// Sets just the place and size of the picture, a little taller than the logo and below it, and
// leaves it hidden. It must follow DisplayLogo, whose geometry it reads.
void LeaderPanels::DisplaySnapShotQuarterback() {
  Control& qb = s_.QbImage;
  qb.Visible = false;
  qb.Width = s_.TeamImage.Width;
  qb.Height = 1.1 * s_.TeamImage.Height;
  qb.Left = s_.TeamImage.Left;
  qb.Top = s_.TeamImage.Top + s_.TeamImage.Height + 100;
}

namespace {

// A table of the team panel: its title and headings, the player table and column that rank
// it, when it ends, which players it passes over and the values of a row.
struct OwnTable {
  const char* Title;
  // Widths are shares of the panel's width here, and not twips as in the leader panels. Values
  // take their width from the heading at the same position.
  std::vector<std::pair<const char*, double>> Headings;
  Table* Grid;
  long Column;
  // Ends the table at the first of the team's players for whom it holds.
  std::function<bool(const StatLine&)> Ends;
  // True means the player is left out. It may be null.
  std::function<bool(const PlayerRecord&, const StatLine&)> Passes;
  // Each text comes without a blank at the end; the builder adds one.
  std::vector<std::function<std::string(const StatLine&)>> Values;
  int Rows;
};

std::string Tenths(double v, const char* pattern) { return Format(v, pattern); }

}  // namespace

// Builds the panel of one team from top to bottom: the band, the standing, the logo, the tables of
// its leaders and the injured list. Each part is placed from what was drawn before it, so the
// steps cannot change places.
void LeaderPanels::DisplaySnapShotFavoriteTeam() {
  const double W = f_.W;
  const int team = w_.scratch.TeamNumber;
  if (team < 1 || team > kMaxTeams) return;
  w_.scratch.LoopTeam = team;
  // The record, the name and the injured list come from side 1, which therefore has to hold the
  // same team as TeamNumber.
  const Side& side = w_.sides[1];
  const TeamRecord& header = side.SideTeamHeader;
  const TeamMiscRecord& misc = w_.league.TeamMisc[team];
  const int g = GamesOf(header);

  // 1, 2. The band: the team's name and record in its colours.
  std::string name = Trim(w_.league.CityNames[team]);
  // A nickname equal to the city would just repeat it, so it is left off.
  if (Trim(header.Nickname.Get()) != Trim(header.City.Get())) name += " " + Trim(header.Nickname.Get());
  // A name that already begins with a number, such as a year, is not given the season a second
  // time.
  if (Val(name) == 0) name = TrimStr(header.SeasonYear.Get()) + " " + name;
  Control& band = s_.TeamLabel;
  const bool real = w_.windows.StandingsSource == 1;
  band.Caption = name + " " + TrimStr(real ? misc.RealWins.Get() : header.Wins.Get()) + "-" +
                 TrimStr(real ? misc.RealLosses.Get() : header.Losses.Get());
  // Ties are added for the league's own record and not for the real one, and just when there are
  // some.
  if (!real && header.Ties != 0) band.Caption += "-" + TrimStr(header.Ties.Get());
  band.BackColor = misc.HomeBackColor;
  band.ForeColor = misc.HomeForeColor;
  // Taken from label 1 of the pool, so the pool must have been reset with the panel's font.
  band.FontSize = s_.Llab[1].FontSize;
  band.FontBold = true;
  band.Height = h1_;
  band.Width = W - 80;
  band.Left = 40;
  band.Top = 40;
  band.Visible = true;

  // 3. The accent line under the band's colour, along the list's foot.
  Control& line = s_.TeamAccentLine;
  const Control& list = f_.LeaderPictureList;
  // Starts 80 twips in and ends 120 short of the list: with the list at 5000 the width is 5000 -
  // 120 - 80 = 4800 and the right end 4880.
  line.Left = 2 * band.Left;
  line.Width = list.Left - 3 * band.Left - line.Left;
  // This height is also the lower limit for the tables at the foot of the panel.
  line.Top = list.Top + 0.8 * list.Height - 1;
  line.Height = 1;
  line.BackColor = band.BackColor;
  line.Visible = true;
  Control& standing = s_.PlayoffModuleLabel;
  standing.Height = h1_;
  standing.FontSize = s_.Llab[1].FontSize;
  standing.Left = line.Left;
  // Hangs half a label height clear above the line, so the line has to be placed first.
  standing.Top = line.Top - 1.5 * standing.Height;

  // 4. The place in the division, with the seed or the wild-card rank.
  standing.Visible = false;
  // A playoff league shows a fixed text instead of a place. A team without games in any other
  // league gets neither, and the label stays hidden.
  if (w_.league.LeagueRules.IsPlayoffLeague == 1) {
    standing.Caption = "Playoffs";
    standing.BackColor = kPlayoffsRed;
    standing.ForeColor = kWhite;
    standing.Visible = true;
  } else if (g >= 1) {
    const StandingsState& st = w_.standings;
    const int place = st.DivisionPlace[team];
    // A place outside 1 to 99 has no ordinal text to look up and leaves the word alone.
    standing.Caption = (place >= 1 && place <= 99 ? w_.program.OrdinalTexts[place] : std::string()) + " Place";
    const int conference = st.TeamConference[team];
    if (w_.league.LeagueRules.LeagueType.View() != "C" && conference >= 1 && conference <= kSeededConferences) {
      int found = 0;
      for (int k = 1; k <= kSeedRows; ++k) {
        // A division winner is looked for among the seeds, another team in the wild-card order.
        // The row in which it stands is its number; a team in none of the rows keeps found at 0
        // and gets no addition.
        const int seeded = place == 1 ? st.DivisionWinnerSeeds[k][conference] : st.WildCardOrder[k][conference];
        if (seeded == team) found = k;
      }
      if (found != 0) standing.Caption += (place == 1 ? "   Seed #" : "   Wild Card #") + TrimStr(found);
    }
    standing.ForeColor = misc.HomeForeColor;
    standing.BackColor = misc.HomeBackColor;
    standing.Visible = true;
  }
  // The width can grow but not shrink, as Reset hides this label without clearing its size.
  standing.Width = std::max(standing.Width, Nearest(0.3 * W));

  // 5.
  w_.scratch.StatLineMode = g > 0 ? 2 : 1;
  // The logo comes first, because the quarterback's picture is placed from it.
  DisplayLogo();
  DisplaySnapShotQuarterback();

  // 6. A team without games while others have played.
  if (g == 0 && t_.NewsStatLineMode == 2) {
    Control& notice = s_.Llab[1];
    notice.Caption = "No Games Played";
    notice.Alignment = TextAlign::Center;
    notice.Width = Nearest(0.19 * W);
    notice.BackColor = kBlack;
    notice.ForeColor = kWhite;
    notice.Left = band.Left;
    notice.Top = band.Top + band.Height + 50;
    // The notice is written straight into label 1 without Next, so the count has to be set by
    // hand.
    s_.LeaderLabelCount = 1;
    return;
  }

  // 7, 8. The team's own leaders.
  const LeaguePlayerTables& p = t_.Players;
  // Starts a table and stores its left edge, to which nameLabel returns for each row.
  auto titleAt = [&](const char* caption, double left, double top) {
    s_.ScratchLeft = left;
    s_.LayoutTop = top;
    Control& t = Next();
    t.Caption = caption;
    t.Alignment = TextAlign::Left;
    t.Width = Nearest(0.19 * W);
    t.BackColor = kBlack;
    t.ForeColor = kWhite;
    t.Left = left;
    t.Top = top;
  };
  // The caption gets a blank at the end like the values, so both stand the same distance from the
  // right edge.
  auto heading = [&](const char* caption, double width) {
    Control& h = Next();
    h.Caption = std::string(caption) + " ";
    h.Alignment = TextAlign::Right;
    h.BackColor = kBlack;
    h.ForeColor = kWhite;
    h.Width = Nearest(width * W);
    PlaceRight(h);
  };
  auto nameLabel = [&](const std::string& caption) {
    // Read before Next moves on; the row goes under the last label of the row above, 5 twips up
    // into it.
    const Control& prev = Current();
    Control& l = Next();
    l.Caption = caption;
    l.Width = Nearest(0.19 * W);
    l.Top = Nearest(prev.Top + prev.Height - 5);
    l.Left = s_.ScratchLeft;
    l.Alignment = TextAlign::Left;
  };
  // The last label of the table built latest, kept for placing the next table to the right of it.
  int lastOfTable = 0;
  // Draws one table of the team's players: the title line, then the sorted grid filtered down to
  // this team. It does the work of PlayerSection without rank, border or picture, and leaves
  // lastOfTable for the layout helpers.
  auto build = [&](const OwnTable& t, double left, double top) {
    titleAt(t.Title, left, top);
    for (const auto& [caption, width] : t.Headings) heading(caption, width);
    s_.LeaderRank = 0;
    t.Grid->Sort(t.Column, GridSort::GenericDescending);
    for (long row = 1; row < t.Grid->Rows(); ++row) {
      const long n = static_cast<long>(CellNumber(*t.Grid, row, 0));
      if (n < 1 || n > p.LeaguePlayerCount) continue;
      const auto i = static_cast<std::size_t>(n);
      // The grid ranks the whole league, so players of other teams are passed over before Ends is
      // asked; another team's zero must not close this table.
      if (p.LeaguePlayerMasters[i].PlayerTeam != team) continue;
      const StatLine& l = p.LeaguePlayerStatLines[i];
      if (t.Ends(l)) break;
      if (t.Passes && t.Passes(p.LeaguePlayerMasters[i], l)) continue;
      ++s_.LeaderRank;
      nameLabel(" " + p.LeaguePlayerLastNames[i]);
      // The number of the name label, from which the row's click marks start. Past the pool's end
      // it lies beyond the loop's limit below, and nothing is marked.
      const int first = s_.LeaderLabelCount;
      for (std::size_t k = 0; k < t.Values.size(); ++k) {
        Control& v = Next();
        v.Caption = t.Values[k](l) + " ";
        v.Alignment = TextAlign::Right;
        // A value beyond the last heading takes that heading's width, so the index stays in range.
        // The table needs at least one heading for this.
        v.Width = Nearest(t.Headings[std::min(k, t.Headings.size() - 1)].second * W);
        PlaceRight(v);
      }
      for (int k = first; k <= std::min(s_.LeaderLabelCount, kLeaderPoolLabels); ++k) {
        s_.LeaderLabelKind[k] = 2;
        s_.LeaderLabelNumber[k] = n;
      }
      if (s_.LeaderRank == t.Rows) break;
    }
    lastOfTable = std::min(s_.LeaderLabelCount, kLeaderPoolLabels);
  };
  // A gap of 200 twips after the right edge of the last table.
  auto rightOfLast = [&] {
    const Control& l = s_.Llab[lastOfTable];
    return Nearest(l.Left + l.Width + 200);
  };
  // Two label heights below the top of the last label, which leaves about one empty line.
  auto belowLast = [&] {
    const Control& l = Current();
    return l.Top + 2 * l.Height;
  };
  // Looks at the whole pool, because tables side by side can differ in length and the last label
  // need not be the lowest. A lowest top of 2000 with labels 200 high gives 2400.
  auto lowest = [&] {
    double top = 0;
    for (int k = 1; k <= std::min(s_.LeaderLabelCount, kLeaderPoolLabels); ++k) top = std::max(top, s_.Llab[k].Top);
    return Nearest(top) + 2 * Current().Height;
  };
  // Uses Plain and not Count, so there is no blank in front.
  auto count = [](auto field) { return [field](const StatLine& l) { return Plain(field(l)); }; };
  auto average = [](auto part, auto whole) {
    return [part, whole](const StatLine& l) { return Tenths(Quotient(part(l), whole(l)), "0.0"); };
  };
  auto percent = [](auto part, auto whole) {
    return [part, whole](const StatLine& l) { return Tenths(100 * Quotient(part(l), whole(l)), "##0.0"); };
  };
  using F = long (*)(const StatLine&);
  // Plain function pointers, named because the same statistic ends a table, fills a cell and takes
  // part in an average, and because they can be copied into the closures.
  const F rushAtt = [](const StatLine& l) -> long { return l.RushAttempts; };
  const F rushYds = [](const StatLine& l) -> long { return l.RushYards; };
  const F rec = [](const StatLine& l) -> long { return l.Receptions; };
  const F recYds = [](const StatLine& l) -> long { return l.ReceivingYards; };
  const F passAtt = [](const StatLine& l) -> long { return l.PassAttempts; };
  const F passCmp = [](const StatLine& l) -> long { return l.Completions; };
  const F passTd = [](const StatLine& l) -> long { return l.PassingTouchdowns; };
  const F passInt = [](const StatLine& l) -> long { return l.InterceptionsThrown; };
  const F kr = [](const StatLine& l) -> long { return l.KickReturns; };
  const F krYds = [](const StatLine& l) -> long { return l.KickReturnYardage; };
  const F pr = [](const StatLine& l) -> long { return l.PuntReturns; };
  const F prYds = [](const StatLine& l) -> long { return l.PuntReturnYards; };
  const F fgm = [](const StatLine& l) -> long { return l.FieldGoalsMade; };
  const F fga = [](const StatLine& l) -> long { return l.FieldGoalsAttempted; };
  const F xpm = [](const StatLine& l) -> long { return l.ExtraPointsMade; };
  const F xpa = [](const StatLine& l) -> long { return l.ExtraPointsAttempted; };
  const F punts = [](const StatLine& l) -> long { return l.Punts; };
  const F puntYds = [](const StatLine& l) -> long { return l.PuntYardage; };
  auto zero = [](F f) { return [f](const StatLine& l) { return f(l) == 0; }; };
  const std::vector<std::pair<const char*, double>> returns = {{"No", 0.04}, {"Yards", 0.06}, {"Avg", 0.04}, {"Lg", 0.04}, {"TD", 0.04}};

  const OwnTable rushing{" Rushing", {{"Att", 0.04}, {"Yards", 0.06}, {"Avg", 0.04}, {"Lg", 0.04}, {"TD", 0.04}},
                         &t_.PlayerOffGrid, 16, zero(rushAtt), nullptr,
                         {count(rushAtt), count(rushYds), average(rushYds, rushAtt),
                          count([](const StatLine& l) -> long { return l.RushLong; }),
                          count([](const StatLine& l) -> long { return l.RushTouchdowns; })},
                         7};
  const OwnTable receiving{" Receiving", {{"No", 0.04}, {"Yards", 0.06}, {"Avg", 0.04}, {"Lg", 0.04}, {"TD", 0.04}},
                           &t_.PlayerOffGrid, 20, zero(rec), nullptr,
                           {count(rec), count(recYds), average(recYds, rec),
                            count([](const StatLine& l) -> long { return l.ReceivingLong; }),
                            count([](const StatLine& l) -> long { return l.ReceivingTouchdowns; })},
                           7};
  const OwnTable passing{
      " Passing",
      {{"Att", 0.04}, {"Cmp", 0.04}, {"C%", 0.06}, {"Yards", 0.06}, {"Lg", 0.04}, {"Td", 0.04}, {"Td%", 0.06},
       {"Int", 0.04}, {"Int%", 0.06}, {"Rate", 0.06}},
      &t_.PlayerOffGrid, 5, zero(passAtt),
      [](const PlayerRecord& m, const StatLine& l) {
        // Leaves out occasional passers with fewer than 10 attempts, unless the position starts
        // with "QB". Searching backward from position 0 tests the beginning alone, so "QB-RB"
        // counts and "RB-QB" would not.
        return l.PassAttempts < 10 && Trim(m.OffPosition.Get()).rfind("QB", 0) != 0;
      },
      {count(passAtt), count(passCmp), percent(passCmp, passAtt),
       count([](const StatLine& l) -> long { return l.PassingYards; }),
       count([](const StatLine& l) -> long { return l.PassLong; }), count(passTd), percent(passTd, passAtt),
       count(passInt), percent(passInt, passAtt),
       [](const StatLine& l) {
         // Worked out from the line with attempts, completions, yards, touchdowns and
         // interceptions in that order, and not read from the ranked column.
         return Tenths(PasserRatingOf(l.PassAttempts, l.Completions, l.PassingYards, l.PassingTouchdowns,
                                      l.InterceptionsThrown),
                       "##0.0");
       }},
      5};
  const OwnTable kickReturns{" Kick Returns", returns, &t_.PlayerSpeGrid, 5, zero(kr), nullptr,
                             {count(kr), count(krYds), average(krYds, kr),
                              count([](const StatLine& l) -> long { return l.KickReturnLong; }),
                              count([](const StatLine& l) -> long { return l.KickReturnTouchdowns; })},
                             3};
  const OwnTable puntReturns{" Punt Returns", returns, &t_.PlayerSpeGrid, 6, zero(pr), nullptr,
                             {count(pr), count(prYds), average(prYds, pr),
                              count([](const StatLine& l) -> long { return l.PuntReturnLong; }),
                              count([](const StatLine& l) -> long { return l.PuntReturnTouchdowns; })},
                             3};
  const F ints = [](const StatLine& l) -> long { return l.Interceptions; };
  const F sacks = [](const StatLine& l) -> long { return l.Sacks; };
  const F tackles = [](const StatLine& l) -> long { return l.Tackles; };
  // The heading has no caption, but it is still needed: it carries the title bar across the value
  // column and gives the value its width.
  const OwnTable interceptions{" Interceptions", {{"", 0.04}}, &t_.PlayerDefGrid, 8, zero(ints), nullptr, {count(ints)}, 5};
  const OwnTable sackTable{" Sacks", {{"", 0.04}}, &t_.PlayerDefGrid, 7, zero(sacks), nullptr, {count(sacks)}, 5};
  const OwnTable tackleTable{" Tackles", {{"", 0.04}}, &t_.PlayerDefGrid, 9, zero(tackles), nullptr, {count(tackles)}, 5};
  const OwnTable punting{" Punting", {{"No", 0.04}, {"Yards", 0.06}, {"Lg", 0.04}, {"Bk", 0.04}, {"Avg", 0.06}},
                         &t_.PlayerSpeGrid, 9, zero(punts), nullptr,
                         {count(punts), count(puntYds), count([](const StatLine& l) -> long { return l.PuntLong; }),
                          count([](const StatLine& l) -> long { return l.PuntsBlocked; }), average(puntYds, punts)},
                         3};
  const OwnTable kicking{" Kicking",
                         {{"FGM", 0.06}, {"FGA", 0.06}, {"FG%", 0.06}, {"Lg", 0.06}, {"XPM", 0.06}, {"XPA", 0.06},
                          {"XP%", 0.06}, {"Pts", 0.06}},
                         &t_.PlayerSpeGrid, 19,
                         [](const StatLine& l) { return l.FieldGoalsAttempted == 0 && l.ExtraPointsAttempted == 0; },
                         nullptr,
                         {count(fgm), count(fga), percent(fgm, fga),
                          count([](const StatLine& l) -> long { return l.FieldGoalLong; }), count(xpm), count(xpa),
                          percent(xpm, xpa), [](const StatLine& l) { return Plain(l.ExtraPointsMade + 3 * l.FieldGoalsMade); }},
                         3};

  const double bandBottom = band.Top + band.Height + 50;
  // The order of these calls is the layout: rightOfLast and belowLast look at the table just
  // built, so moving a call moves the tables after it too.
  build(rushing, band.Left, bandBottom);
  build(receiving, rightOfLast(), bandBottom);
  build(passing, band.Left, belowLast());
  const double r2 = Nearest(belowLast());
  build(kickReturns, band.Left, r2);
  build(puntReturns, rightOfLast(), r2);
  // Kick and punt returns stand side by side, so the next line starts below the longer of them.
  const double r3 = lowest();
  build(interceptions, band.Left, r3);
  build(sackTable, rightOfLast(), r3);
  build(tackleTable, rightOfLast(), r3);
  // Taken before the injured list is drawn, so that list does not push the tables at the foot
  // further down.
  const double r4 = lowest();

  // 10. The injured players, longest out first; these rows open nothing.
  double layoutTop = r4;
  if (g > 0) {
    titleAt(" Injured", rightOfLast(), r3);
    // From here on this follows the list down and ends at the top of its last row, which the fit
    // test below uses.
    layoutTop = Current().Top;
    heading("Out", 0.04);
    s_.LeaderRank = 0;
    bool full = false;
    // One pass over the roster for each number of weeks, from 99 down, gives the order without a
    // sort; players out equally long stay in roster order. The flag ends both loops at once.
    for (int weeks = 99; weeks >= 1 && !full; --weeks) {
      for (int slot = 1; slot <= kPlayersPerTeam && !full; ++slot) {
        const PlayerRecord& player = side.Players[slot];
        if (player.PlayerTeam != team || player.InjuryGames != weeks) continue;
        ++s_.LeaderRank;
        nameLabel(" " + side.PlayerLastName[slot]);
        layoutTop = Current().Top;
        Control& status = Next();
        // Right-aligned to three characters, so 3 weeks give two blanks and the digit. The report
        // letter is added for a single week alone.
        status.Caption = fmt::format("{:>3}", TrimStr(weeks));
        if (weeks == 1) status.Caption += side.PlayerRatings[slot].InjuryReportLetter.Get();
        status.Caption += " ";
        status.Width = Nearest(0.04 * W);
        status.Alignment = TextAlign::Right;
        PlaceRight(status);
        // Stops at ten players, or when another row would come too near the picture list: with
        // labels 200 high the last row may start no lower than 500 twips above it.
        full = status.Top + 2.5 * status.Height > list.Top || s_.LeaderRank == 10;
      }
    }
  }
  // 11. The bottom tables only where they fit above the accent line.
  s_.LayoutTop = layoutTop;
  // Two label heights and 40 twips must be left above the line, 440 with labels 200 high. If
  // punting does not fit, kicking is left out with it.
  if (s_.LayoutTop + 2 * h1_ + 40 > line.Top) return;
  build(punting, band.Left, r4);
  s_.LayoutTop = Nearest(belowLast());
  // Measured again from the end of the punting table, now asking for three label heights and 40
  // twips.
  if (s_.LayoutTop + 3 * h1_ + 40 > line.Top) return;
  build(kicking, band.Left, s_.LayoutTop);
}

// Draws the panel whose caption matches exactly, case included, and returns true. An unknown
// caption returns false with the state untouched, so the caller can tell that nothing was drawn.
bool LeaderPanels::DisplayByCaption(const std::string& caption) {
  // Built once and shared by the calls. A new panel needs an entry here to be reached by its
  // caption; the team panel has none and is called directly.
  static const std::pair<const char*, void (LeaderPanels::*)()> kPanels[] = {
      {"Snapshot", &LeaderPanels::DisplayOpeningSnapshot},
      {"Passing", &LeaderPanels::DisplayOpeningPassing},
      {"Rushing", &LeaderPanels::DisplayOpeningRushing},
      {"Receiving", &LeaderPanels::DisplayOpeningReceiving},
      {"Defense", &LeaderPanels::DisplayOpeningDefense},
      {"Special Teams", &LeaderPanels::DisplayOpeningSpecial},
      {"Team Statistics", &LeaderPanels::DisplayOpeningTeamStatistics},
      {"Team Offense", &LeaderPanels::DisplayOpeningTeamOffense},
      {"Team Defense", &LeaderPanels::DisplayOpeningTeamDefense},
      {"Team Special", &LeaderPanels::DisplayOpeningTeamSpecial}};
  for (const auto& [name, panel] : kPanels) {
    if (caption == name) {
      (this->*panel)();
      return true;
    }
  }
  return false;
}

}  // namespace tf
