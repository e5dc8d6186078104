// A click on a text row of the report viewer: a box-score line that carries a film play opens
// the game's film at that play while no game is going on; any other click closes the viewer.

#include <gtest/gtest.h>

#include "reports/ReportWorld.h"

namespace tf {
namespace {

using FilmLinkViewer = test::ViewerWorld;

struct RowClickCase {
  const char* What;
  const char* Kind = "BOXSCORE";
  long Scroll = 1;            // the first line the page shows
  long Row = 3;               // the row clicked
  const char* InProgress = "N";
  bool GameOverShowing = false;
  int Opens = 0;              // the film play the viewer opens at; 0 none
  bool Closes = false;
};

// Box lines 1..60 of which line 10 is play 12, line 11 a wrapped line before line 12 (play 8),
// line 20 a wrapped line before a line with no play, line 30 a wrapped line before play 1.
const RowClickCase kRowClickCases[] = {
    {.What = "a line with its play", .Row = 10, .Opens = 12},
    {.What = "scrolled: row 3 shows line 10", .Scroll = 8, .Row = 3, .Opens = 12},
    {.What = "a wrapped line takes the next line's play less one", .Row = 11, .Opens = 7},
    {.What = "no play on the line or the next", .Row = 20},
    {.What = "the next line is the first play", .Row = 30},
    {.What = "team report of a box", .Kind = "BOXSCORE--MET", .Row = 10, .Opens = 12},
    {.What = "a box kept as a file", .Kind = ".BOXSCORE", .Row = 10, .Closes = true},
    {.What = "both teams' boxes", .Kind = "BOXSCORE-BOTH", .Row = 10, .Closes = true},
    {.What = "another report", .Kind = "DATA", .Row = 10, .Closes = true},
    {.What = "during a game", .Row = 10, .InProgress = "Y", .Closes = true},
    {.What = "the game-over dialog is up", .Row = 10, .GameOverShowing = true, .Closes = true},
};

TEST(BoxFilmLink, RowClickOpensTheFilmAtItsPlay) {
  for (const RowClickCase& c : kRowClickCases) {
    FilmLinkViewer v;
    v.w.game.GameInProgress = c.InProgress;
    v.w.services.Windows.SetShowing(FormId::GAMEDONEFORM, c.GameOverShowing);
    Arr<int, 0, 450>& plays = v.w.completion.BoxLinePlayNumbers;
    plays[10] = 12;
    plays[12] = 8;
    plays[31] = 1;
    v.Open(c.Kind, test::NumberedLines(60));
    if (c.Scroll != 1) v.form.SetScrollValue(c.Scroll);
    v.w.windows.FilmStartPlay = 0;
    v.form.STATLABEL_Click(c.Row);
    using W = ReportViewerLinks::Window;
    EXPECT_EQ(v.links.Shown, c.Opens != 0 ? std::vector<W>{W::GameFilm} : std::vector<W>{}) << c.What;
    EXPECT_EQ(v.w.windows.FilmStartPlay, c.Opens) << c.What;
    EXPECT_EQ(v.w.report.ReportFilmOpen, c.Opens != 0 ? 1 : 0) << c.What;
    EXPECT_EQ(v.form.Visible, !c.Closes) << c.What;
    EXPECT_EQ(v.w.screen.ReportViewerOpen, c.Closes ? 0 : 1) << c.What;
  }
}

}  // namespace
}  // namespace tf
