// The interactive box score beyond its text: the "Film" section listing the game film's plays as
// small cards, one column a quarter, filtered by the viewer's search box; a click on a scoring,
// highlight or play row opening the film at its play; and the photos of each team's three best
// players of the game beside the logos.

#include <algorithm>

#include "data/DataFolders.h"
#include "data/PictureChoice.h"
#include "data/TeamFiles.h"
#include "game/gamescreen/films/GameFilms.h"
#include "game/gamescreen/window/HoverBox.h"
#include "reports/BoxViewer.h"
#include "reports/ReportViewer.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// A photo file of this size or smaller is treated as if there were no photo.
constexpr std::uint64_t kMinBoxPhotoBytes = 50;
// Caps both the lines searched and the lines shown, so a match in a later line does not list the
// play.
constexpr int kMostFilmCardLines = 20;

// The film the box names, read into the play log; a film that is missing or unnamed has no plays.
int LoadBoxScoreFilm(World& w) {
  const std::string name = Trim(w.completion.BoxInfo.FilmFileName.Get());
  w.completion.FilmFileName = name;
  // Zeroed before the checks, so that a failed load does not leave the count of a film read
  // earlier.
  w.game.FilmRecordCount = 0;
  if (name.empty() || !FileExists(JoinPath(w.program.LeagueFolder, name))) return 0;
  if (!LoadGameFilm(w, name)) return 0;
  return w.game.FilmRecordCount;
}

// Gives an empty text for a down outside 1 to 4 instead of reading past the table.
const char* FilmDownName(int down) {
  static const char* const kNames[] = {"", "1st", "2nd", "3rd", "4th"};
  return down >= 1 && down <= 4 ? kNames[down] : "";
}

}  // namespace

// ---- the film list ------------------------------------------------------------------------

void BoxScoreViewer::FilmMessage(const std::string& message) {
  // Takes over the first label and sets the label count to 1, so the message stands in place of a
  // list. It is centred on the score grid, which is why the width is set before Left is worked
  // out.
  const ViewerScoreGrid& grid = form_.ScoreGrid;
  BoxCanvasLabel& label = BoxLabel[1];
  label.Caption = message;
  label.Alignment = TextAlign::Center;
  label.Width = 0.5 * W();
  label.BackColor = kBlack;
  label.ForeColor = kWhite;
  label.Left = grid.Left + grid.Width / 2.0 - label.Width / 2;
  label.Top = 100;
  BoxLabelCount = 1;
}

// Lays the plays out as cards from top to bottom, moving one column to the right when the quarter
// changes. Each card is a heading row of time, score and down, followed by the play's text lines
// in the colours of the side on offense.
void BoxScoreViewer::DisplayBoxGameFilm() {
  const double cw = CLng(0.24 * W());
  const double m = CLng(0.008 * W());
  BoxHeadlineLabel.Visible = false;
  double x = m;
  BoxRowTop = 100;
  // Must come before the load, which resets the film count and reads into the play log held in the
  // game's own state.
  if (w_.game.GameInProgress == "Y") return FilmMessage("Not available during a game.");
  const int plays = LoadBoxScoreFilm(w_);
  if (plays == 0) {
    NotAvailableLabel.Visible = true;
    return FilmMessage("Not available. Check league rules to verify game films are saved.");
  }
  TeamRecord teams[3];
  TeamMiscRecord misc[3];
  for (int side = 1; side <= 2; ++side) {
    const int team = w_.sides[side].SideTeamNumber;
    // A side without a valid team keeps its blank records, so its abbreviation and colours are
    // simply the defaults.
    if (team < 1 || team > kMaxTeams) continue;
    teams[side] = ReadTeamRecord(w_, team);
    misc[side] = ReadTeamMiscRecord(w_, team);
  }
  NotAvailableLabel.Visible = false;
  // Search text and play lines are both put in upper case, so the match ignores case. An empty
  // search lists plays without filtering.
  const std::string search = UCase(Trim(form_.SearchText));
  int previousQuarter = 1;
  bool firstListed = true;
  for (int p = 1; p <= plays; ++p) {
    const PlayLogRecord& r = w_.game.PlayLog[p];
    const int lines = std::min<int>(r.LogLineCount, kMostFilmCardLines);
    if (!search.empty()) {
      bool found = false;
      for (int l = 1; l <= lines && !found; ++l) {
        const std::string text = UCase(Trim(r.LogLines[l].Get()));
        found = text.size() >= search.size() && text.find(search) != std::string::npos;
      }
      if (!found) continue;
    }
    // Entries with down 0 get no card, even when their text matches the search.
    if (r.LogDown == 0) continue;
    const int quarter = r.LogQuarter;
    // The first card listed stays in the left column whatever its quarter, so a search whose first
    // match is in the third quarter leaves no empty columns. Overtime, quarter 5 and up, continues
    // below the fourth quarter.
    if (!firstListed && quarter < 5 && quarter != previousQuarter) {
      BoxRowTop = 100;
      // One card width plus a margin further right: on a canvas 1000 wide, x goes from 8 to 8 + 8
      // + 240 = 256.
      x = CLng(m + x + 0.24 * W());
    }
    firstListed = false;
    previousQuarter = quarter;
    if (BoxRowTop > 300) BoxRowTop += 150;
    // The list ends here once the labels run out; later plays are not shown.
    if (BoxLabelCount + 1 >= kFilmListLabelLimit) break;

    const long clock = r.LogClock;
    // The clock is in seconds: 725 is shown as 12:05, with the zero added to a single digit.
    const std::string seconds = std::to_string(clock % 60);
    const std::string time = " " + std::to_string(quarter) + " " + Str(clock / 60) + ":" +
                             (seconds.size() < 2 ? "0" + seconds : seconds);
    const std::string score = teams[1].Abbreviation.Get() + Str(r.LogScore[1].Get()) + " " +
                              teams[2].Abbreviation.Get() + Str(r.LogScore[2].Get());
    std::string down;
    // Stays empty unless the play has an offense, a real down and less than 100 yards to go. Third
    // down with 0 to go reads "3rd-inches", second with 7 reads "2nd-7".
    if ((r.LogOffenseSide == 1 || r.LogOffenseSide == 2) && r.LogDown >= 1 && r.LogDown <= 4 && r.LogYardsToGo < 100)
      down = std::string(FilmDownName(r.LogDown)) + "-" + (r.LogYardsToGo == 0 ? "inches" : std::to_string(r.LogYardsToGo));
    const auto cardHeading = [&](const std::string& caption, double share, double left) -> BoxCanvasLabel& {
      BoxCanvasLabel& l = Place(caption, 0, left, TextAlign::Center);
      l.Width = share * cw;
      l.BackColor = kBlack;
      l.ForeColor = kWhite;
      return l;
    };
    // The three shares and two gaps, 0.26 + 0.46 + 0.26 + 0.02, add up to the width of the card.
    // Each later heading is placed from the label before it, so the order of the calls matters.
    cardHeading(time, 0.26, x);
    cardHeading(score, 0.46, Last().Left + Last().Width + 0.01 * cw);
    cardHeading(down, 0.26, Last().Left + Last().Width + 0.01 * cw);
    BoxRowTop += BoxLabelHeight - 7;
    for (int l = 1; l <= lines; ++l) {
      BoxCanvasLabel& text = Place(" " + Trim(r.LogLines[l].Get()), 0, x, TextAlign::Left);
      text.Width = cw;
      // The visitor, side 1, wears its road colours and the home team its home colours; a line
      // without an offense keeps the label's own.
      if (r.LogOffenseSide == 1) {
        text.ForeColor = misc[1].RoadForeColor;
        text.BackColor = misc[1].RoadBackColor;
      } else if (r.LogOffenseSide == 2) {
        text.ForeColor = misc[2].HomeForeColor;
        text.BackColor = misc[2].HomeBackColor;
      }
      BoxRowTop += BoxLabelHeight - 7;
    }
  }
}

// ---- opening the film ---------------------------------------------------------------------

void BoxScoreViewer::BoxLabel_Click(int index) {
  if (w_.game.GameInProgress == "Y" || w_.services.Windows.IsShowing(FormId::GAMEDONEFORM)) return;
  if (index < 1 || index > kBoxLabelPool) return;
  const int play = BoxLabelPlay[index];
  // A label that belongs to no play holds 0 here, so clicking it does nothing.
  if (play <= 0) return;
  // The starting play and the open flag are stored first, so that they are in place when the film
  // window is shown.
  w_.windows.FilmStartPlay = play;
  w_.report.ReportFilmOpen = 1;
  if (links_.Available(ReportViewerLinks::Window::GameFilm)) links_.Show(w_, ReportViewerLinks::Window::GameFilm);
}

// ---- the photos ---------------------------------------------------------------------------

namespace {

// The photo block's entry (1..6, the visitor's best three then the home team's) a frame shows:
// the best player of each trio sits in its middle.
constexpr int kPhotoEntryOfFrame[7] = {0, 2, 1, 3, 5, 4, 6};

}  // namespace

// All six photos or none: a single missing or out-of-range player number leaves the frames
// untouched.
void BoxScoreViewer::DisplayBoxPhotos() {
  const BoxInfoBlock& b = w_.completion.BoxInfo;
  if (b.TopRatedMarker != kBoxBlockPresent) return;
  for (int k = 1; k <= 6; ++k)
    if (b.TopRatedPlayers[k] == 0 || b.TopRatedPlayers[k] > kPlayersPerTeam) return;
  // This order of frames takes the entries as 1 to 6, the best player of each team first.
  for (int frame : {2, 1, 3, 5, 4, 6}) {
    const int entry = kPhotoEntryOfFrame[frame];
    DisplayOneBoxPhoto(frame, entry <= 3 ? 1 : 2, b.TopRatedPlayers[entry]);
  }
}

void BoxScoreViewer::PlayerImage_Click(int frame) {
  if (frame >= 1 && frame <= 6 && form_.PlayerImage[frame].Visible) OpenPhotoPlayersCard(frame);
}

// Checked apart from the image, because a caption can be visible while its photo is hidden; it
// then still opens the card.
void BoxScoreViewer::PlayerImageLabel_Click(int frame) {
  if (frame >= 1 && frame <= 6 && form_.PlayerImageLabel[frame].Visible) OpenPhotoPlayersCard(frame);
}

// The card of one player shown from outside a roster, over the viewer; the scratch side and
// team the viewer works with come back when the card closes.
void BoxScoreViewer::OpenPhotoPlayersCard(int frame) {
  const BoxInfoBlock& b = w_.completion.BoxInfo;
  const int entry = kPhotoEntryOfFrame[frame];
  const int side = entry <= 3 ? 1 : 2;
  const int player = b.TopRatedPlayers[entry];
  // Checked again here, since a click can come without DisplayBoxPhotos having accepted the block.
  if (b.TopRatedMarker != kBoxBlockPresent || player < 1 || player > kPlayersPerTeam) return;
  if (!w_.services.Windows.Has(FormId::PLAYERFORM)) return;
  Scratch& s = w_.scratch;
  const int keptSide = s.LoopSide;
  const int keptTeam = s.TeamNumber;
  s.LoopSide = side;
  s.TeamNumber = w_.sides[side].SideTeamNumber;
  s.PlayerIndex = player;
  w_.windows.SelectedPlayer = player;
  // Set only while the card is open, and reset as soon as Open returns.
  w_.windows.PlayerCardSinglePlayer = 1;
  w_.services.Windows.Open(w_, FormId::PLAYERFORM);
  w_.windows.PlayerCardSinglePlayer = 0;
  s.LoopSide = keptSide;
  s.TeamNumber = keptTeam;
}

// Fills the caption in any case, then tries the player's own photo file, and falls back on a
// generic picture if the frame is still hidden and the setup allows it.
void BoxScoreViewer::DisplayOneBoxPhoto(int frameIndex, int side, int player) {
  if (frameIndex < 1 || frameIndex > 6 || player < 1 || player > kPlayersPerTeam || side < 1 || side > 2) return;
  ViewerPhoto& frame = form_.PlayerImage[frameIndex];
  ViewerLabel& caption = form_.PlayerImageLabel[frameIndex];
  const Side& s = w_.sides[side];
  const PlayerRecord& rec = s.Players[player];
  const std::string positions =
      Trim(Trim(rec.OffPosition.Get()) + " " + Trim(rec.DefPosition.Get()) + " " + Trim(rec.StPosition.Get()));
  caption.Caption = s.PlayerLastName[player] + "\r" + positions;
  const int team = s.SideTeamNumber;
  // Guards the index into TeamMisc; without a valid team the caption keeps its colours.
  if (team >= 1 && team <= kTransferSlot) {
    caption.ForeColor = w_.league.TeamMisc[team].HomeForeColor;
    caption.BackColor = w_.league.TeamMisc[team].HomeBackColor;
  }
  caption.Visible = true;

  const std::string name = Trim(s.PlayerExtras[player].PhotoFile.Get());
  // A name with an underscore right before its extension, such as "x_.jpg" or "x_.jpeg", does not
  // count as the player's own photo, and no file is looked up for it.
  const bool ownPhoto = !(name.size() >= 5 && Right(name, 5).starts_with("_.")) && !(name.size() >= 6 && Right(name, 6).starts_with("_."));
  if (ownPhoto) {
    // Four characters cover ".JPG" as well as the end of ".JPEG", hence "JPEG" without a dot in
    // the test. An empty name fails the test too and so can reach the generic picture.
    const std::string last = UCase(Right(name, 4));
    if (last != ".BMP" && last != ".GIF" && last != ".JPG" && last != "JPEG") {
      frame.Visible = false;
      frame.Path.clear();
    } else {
      frame.Path.clear();
      frame.StockPicture.clear();
      // The name comes from league data: only a bare name inside the photo folder is read.
      const std::optional<std::string> inside = BareNameInside(w_.program.PlayerPhotoFolder, name);
      if (inside) {
        const std::string path = ResolveNoCase(*inside);
        if (FileLengthOrZero(path) > kMinBoxPhotoBytes) {
          frame.Path = path;
          frame.Visible = true;
        }
      }
    }
  }
  if (frame.Visible || w_.program.BBsetup.DisplayGenericPhoto == 0) return;
  // The side and player are set for GetPlayerImageGroup, whose result is then taken from
  // PlayerImageGroup.
  w_.scratch.LoopSide = side;
  w_.scratch.PlayerIndex = player;
  GetPlayerImageGroup(w_);
  // A frame shows either a file or a stock picture, so the path is emptied when the stock picture
  // is set.
  frame.Path.clear();
  frame.StockPicture = GenericPictureFor(w_.display.PlayerImageGroup);
  frame.Visible = true;
}

}  // namespace tf
