// The information tab's pages: "Box", "Stat", "Out", "YTD" and "Sct" (the "Line" page is in
// LineupGrid.cpp).

#include "game/gamescreen/window/InfoTabs.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/Scoreboard.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// The page's tab strip takes this much of the tab's height.
constexpr double kTabStrip = 520;

// Sides are numbered 1 and 2; anything else must not be used to index the side tables.
bool ValidSide(int side) { return side == 1 || side == 2; }

// Prints `value` so that it ends in print column `endColumn` (1-based); a line already past
// the value's start gets it after one blank.
void PrintEndingAt(std::string& line, const std::string& value, long endColumn) {
  // "24" ending in column 22 starts in column 21, so a line of 11 characters is first padded to
  // 20. Sizes are compared as signed numbers because the start can fall to zero or below for a
  // value wider than its column.
  const long start = endColumn + 1 - static_cast<long>(value.size());
  // A line that reaches exactly to the start also takes this second way: if it ends in a non-blank
  // it gets one blank, and the value then ends one column late rather than touching the text
  // before it.
  if (static_cast<long>(line.size()) < start - 1) line.append(static_cast<std::size_t>(start - 1) - line.size(), ' ');
  else if (!line.empty() && line.back() != ' ') line += ' ';
  line += value;
}

std::string N(long v) { return std::to_string(v); }

// The team's first four colours: text and back of the home pair, then of the road pair.
long Colour(const World& w, int side, int which) {
  // Numbers other than 1 to 3 all give the road back colour. The pages below ask for 1 and 2, the
  // home pair.
  const TeamMiscRecord& m = Misc(w, side);
  switch (which) {
    case 1: return m.HomeForeColor.Get();
    case 2: return m.HomeBackColor.Get();
    case 3: return m.RoadForeColor.Get();
    default: return m.RoadBackColor.Get();
  }
}

// A slot belongs to the side only while its team number matches; the game totals and the "Out"
// list pass over the others.
bool OnTeam(const World& w, int side, int player) {
  return w.sides[side].Players[player].PlayerTeam == w.sides[side].SideTeamNumber;
}

}  // namespace

std::string LetterGrade(double v) {
  static const std::pair<double, const char*> scale[] = {{9, "A+"}, {8, "A"},  {7.5, "A-"}, {7, "B+"}, {6.5, "B"},
                                                         {6, "B-"}, {5.5, "C+"}, {5, "C"},   {4.5, "C-"}, {4, "D+"},
                                                         {3.5, "D"}, {3, "D-"}};
  // The first threshold reached wins, so the table must stay in falling order: 7.4 misses 7.5 and
  // takes "B+" at 7. Below 3 nothing matches and the grade is "F".
  for (const auto& [least, grade] : scale) {
    if (v >= least) return grade;
  }
  return "F";
}

std::string PageTeamName(const World& w, int side, bool dropYear) {
  std::string name = Trim(w.sides[side].SideTeamHeader.City.Get());
  // A leading number above 1000 is taken for a year: "1985 Chicago" becomes "Chicago", as the text
  // from the sixth character on is kept. A name that begins with a small number stays whole.
  if (dropYear && Val(name) > 1000) name = Trim(Mid(name, 6));
  return name;
}

void LayoutInfoTab(InfoTabView& v, double tabWidth, double tabHeight, double heightFactor) {
  v.TabWidth = tabWidth;
  // The lower limit of 600 keeps heights such as pageHeight - 120 positive when the tab is very
  // small. A tab 5520 high leaves a page of 5000.
  const double pageHeight = std::max(600.0, tabHeight - kTabStrip);
  // "Man": the picture fills the page as the "Box" page's does; its caption heads it and the
  // five lines stand under it, 60 twips apart.
  v.OffenseMatchUpPicture.Left = 120;
  v.OffenseMatchUpPicture.Top = 60;
  v.OffenseMatchUpPicture.Width = tabWidth - 240;
  v.OffenseMatchUpPicture.Height = pageHeight - 120;
  v.OffenseMatchUpPicture.FontSize = 9 * heightFactor;
  v.OffenseMatchUpPicture.FontBold = true;
  for (int k = 1; k <= 5; ++k) {
    Control& line = v.OffenseMatchUpLabel[k];
    line.Left = 240;
    line.Width = std::min(3480.0, tabWidth - 480);
    line.Height = 260 * heightFactor;
    // Needs the line's height, so that is set first. At factor 1 the five tops are 460, 780, 1100,
    // 1420 and 1740.
    line.Top = 60 + 400 * heightFactor + (k - 1) * (line.Height + 60);
    line.FontSize = 9 * heightFactor;
  }
  // Two grids and three gaps of 120 fill the width: a tab of 6360 gives grids of 3000 at 120 and
  // 3240, with 120 left over on the right.
  const double gridWidth = std::floor((tabWidth - 3 * 120) / 2);
  for (int s = 1; s <= 2; ++s) {
    GridControl& line = v.LineupGrid[s];
    line.Width = std::floor((tabWidth - 120 - 160 - 120) / 2);
    line.Height = std::floor(pageHeight * 0.74);
    line.FontSize = 7.5 * heightFactor;
    for (Control* label : {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s], &v.TeamOverallDefenseLabel[s]}) {
      label->Width = line.Width;
      // The four labels share what the grid leaves. On a page of 5000 the grid takes about 3700
      // and each label about 295.
      label->Height = std::floor((pageHeight - line.Height - 120) / 4);
      label->FontSize = 7.5 * heightFactor;
      label->FontBold = true;
    }
    // Each label hangs from the bottom of the one above, so the heights from the loop before must
    // be in place and this order kept.
    v.TeamRunLabel[s].Top = 60 + line.Height + 30;
    v.TeamPassLabel[s].Top = v.TeamRunLabel[s].Bottom();
    v.TeamSackLabel[s].Top = v.TeamPassLabel[s].Bottom();
    v.TeamOverallDefenseLabel[s].Top = v.TeamSackLabel[s].Bottom();
    for (GridControl* g : {&v.OutGrid[s], &v.YtdGrid[s]}) {
      g->Width = gridWidth;
      g->Height = pageHeight - 120;
      g->Top = 60;
      g->Left = s == 1 ? 120 : 240 + gridWidth;
      g->FontSize = 7.5 * heightFactor;
    }
  }
  // "Stat": a side's logo at the page's left edge with the team's name to its right and the
  // player lines under both; the home side's logo 250 twips under the visitors' lines. The two
  // pictures of lines share what the page leaves below the logos.
  const double logoHeight = 495 * heightFactor;
  // Both sides take a logo and a gap of 50, with 30 above, 250 between and 60 below. A page of
  // 5000 at factor 1 leaves 3570, or 1785 for each picture. A page too small for the logos gives
  // 0, not a negative height.
  const double statsHeight = std::max(0.0, (pageHeight - 30 - 2 * (logoHeight + 50) - 250 - 60) / 2);
  for (int s = 1; s <= 2; ++s) {
    Control& logo = v.SmallLogoImage[s];
    logo.Height = logoHeight;
    logo.Width = 1.2 * logo.Height;
    logo.Left = 60;
    // The second logo depends on the bottom of the first side's picture, so side 1 has to be laid
    // out completely before side 2.
    logo.Top = s == 1 ? 30 : v.ScreenTabStatsPicture[1].Bottom() + 250;
    Control& name = v.ScreenTabTeamLabel[s];
    name.Left = logo.Right() + 50;
    name.Top = logo.Top;
    // The name runs from the logo to 60 short of the tab's right edge, so its left must be known
    // first.
    name.Width = tabWidth - 60 - name.Left;
    name.Height = 260 * heightFactor;
    name.FontSize = 8 * heightFactor;
    name.FontBold = true;
    name.Alignment = TextAlign::Center;
    PrintedPicture& stats = v.ScreenTabStatsPicture[s];
    stats.Left = 60;
    stats.Width = tabWidth - 120;
    stats.Top = logo.Bottom() + 50;
    stats.Height = statsHeight;
    stats.FontSize = 7.5 * heightFactor;
  }
  v.GameStatsPicture.Left = 60;
  v.GameStatsPicture.Top = 30;
  v.GameStatsPicture.Width = tabWidth - 120;
  v.GameStatsPicture.Height = pageHeight - 60;
  v.GameStatsPicture.LeftMargin = 250;
  v.GameStatsPicture.TopMargin = 10;
  v.ScoutDownAndDistanceLabel.Left = 120;
  v.ScoutDownAndDistanceLabel.Top = 30;
  v.ScoutDownAndDistanceLabel.Width = tabWidth - 240;
  v.ScoutDownAndDistanceLabel.Height = 260 * heightFactor;
  v.ScoutDownAndDistanceLabel.FontSize = 8 * heightFactor;
  v.ScoutDownAndDistanceLabel.FontBold = true;
  v.ScoutGrid.Left = 120;
  v.ScoutGrid.Top = v.ScoutDownAndDistanceLabel.Bottom() + 30;
  v.ScoutGrid.Width = tabWidth - 240;
  v.ScoutGrid.FontSize = 7 * heightFactor;
  // Only row 0 gets its height here; DisplayScoutingTendencies copies it to the other 14 and sizes
  // the grid from it. At a page of 5000 and factor 1 the grid's top is 320, and a row is 306 high.
  v.ScoutGrid.RowHeight(0) = std::floor((pageHeight - v.ScoutGrid.Top - 90) / 15);
}

// --- "Box" -----------------------------------------------------------------------------------

BoxPageFigures BoxFigures(const World& w, int side) {
  const Side& s = w.sides[side];
  const TeamMiscRecord& m = Misc(w, side);
  BoxPageFigures f;
  // The rounding is done by nearbyint, which by default takes a half to the even number: 2.5 gives
  // 2, where lround alone would give 3.
  f.PossessionSeconds = std::lround(std::nearbyint(m.PossessionSeconds[3].Get()));
  // Keeps the page from showing more conversions than attempts.
  f.FourthDownConversions = std::min(s.FourthDownConversions, s.FourthDownAttempts);
  // Passing yards still hold the yards lost to sacks, which come off here: 120 rushing, 250
  // passing and 20 lost make 350.
  f.NetOffense = s.TeamRushYards + s.PassYardsToday - s.GameSackYardsLost;
  return f;
}

void DisplayGameStatsPage(const World& w, InfoTabView& v, double heightFactor) {
  PrintedPicture& pic = v.GameStatsPicture;
  pic.FontSize = 8.5 * heightFactor;
  pic.Lines.clear();
  // Adds one figure over the side's roster slots, leaving out those whose team number is not the
  // side's. The callers turn each figure into a long so that the total does not depend on the
  // field's type.
  auto sum = [&](int side, auto value) {
    long total = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (OnTeam(w, side, p)) total += value(w.sides[side], p);
    }
    return total;
  };
  // Prints a label and both sides' values, the visitors ending in column 22 and the home side in
  // column 33. The callback is given the side number.
  auto line = [&](const std::string& label, auto value) {
    std::string text = label;
    PrintEndingAt(text, value(1), 22);
    PrintEndingAt(text, value(2), 33);
    pic.Lines.push_back(text);
  };
  // Element 0 is a filler, so that the side number can index the array directly.
  const std::array<BoxPageFigures, 3> fig = {BoxPageFigures{}, BoxFigures(w, 1), BoxFigures(w, 2)};
  // The empty label makes this the heading line, with the abbreviations over the two value
  // columns.
  line("", [&](int s) { return Trim(w.sides[s].SideTeamHeader.Abbreviation.Get()); });
  line("First Downs", [&](int s) { return N(w.sides[s].FirstDownsToday); });
  line("Rushes", [&](int s) { return N(w.sides[s].RushAttemptsToday) + "-" + N(w.sides[s].TeamRushYards); });
  line("Passes", [&](int s) {
    const Side& x = w.sides[s];
    // The order is attempts, completions, yards.
    return N(x.PassAttemptsToday) + "-" + N(x.PassCompletionsToday) + "-" + N(x.PassYardsToday);
  });
  line("Sacked", [&](int s) { return N(w.sides[s].SackedToday) + "-" + N(w.sides[s].GameSackYardsLost); });
  line("Fumble", [&](int s) { return N(w.sides[s].FumblesToday); });
  line("Penalties", [&](int s) { return N(w.sides[s].PenaltiesToday) + "-" + N(w.sides[s].PenaltyYardsToday); });
  line("Turnovers", [&](int s) { return N(w.sides[s].FumblesLostToday); });
  line("Missed Tackles", [&](int s) {
    return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.PlayerRatings[p].MissedTackles[3].Get()); }));
  });
  line("Dropped Passes",
       [&](int s) { return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.StatLines[3][p].Drops.Get()); })); });
  line("Bad Passes", [&](int s) {
    return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.StatLines[3][p].BadPasses.Get()); }));
  });
  line("Passes 25+", [&](int s) {
    return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.StatLines[3][p].Passes25Plus.Get()); }));
  });
  line("Runs 10+", [&](int s) {
    return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.StatLines[3][p].Rushes10Plus.Get()); }));
  });
  line("Blitzes", [&](int s) {
    return N(sum(s, [](const Side& x, int p) { return static_cast<long>(x.PlayerRatings[p].Blitzes[3].Get()); }));
  });
  // The line appears for both sides as soon as one of them has made a challenge, so the page's
  // number of lines is not fixed.
  if (Misc(w, 1).ChallengesMade[3].Get() > 0 || Misc(w, 2).ChallengesMade[3].Get() > 0) {
    line("Challenges", [&](int s) {
      return N(Misc(w, s).ChallengesMade[3].Get()) + "-" + N(Misc(w, s).ChallengesWon[3].Get());
    });
  }
  line("Time", [&](int s) {
    const long seconds = fig[static_cast<std::size_t>(s)].PossessionSeconds;
    // Seconds are padded to two digits: 1805 shows as 30:05.
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
  });
  line("Third Down", [&](int s) { return N(w.sides[s].ThirdDownConversions) + "-" + N(w.sides[s].ThirdDownAttempts); });
  line("Fourth Down", [&](int s) {
    return N(fig[static_cast<std::size_t>(s)].FourthDownConversions) + "-" + N(w.sides[s].FourthDownAttempts);
  });
  line("Red Att/Td/Fg", [&](int s) {
    const TeamMiscRecord& m = Misc(w, s);
    return N(m.RedZoneTrips[3].Get()) + "/" + N(m.RedZoneTouchdowns[3].Get()) + "/" + N(m.RedZoneFieldGoals[3].Get());
  });
  line("Net Offense", [&](int s) { return N(fig[static_cast<std::size_t>(s)].NetOffense); });
}

// --- "Stat" ----------------------------------------------------------------------------------

void DisplayPlayerStatsPage(const World& w, InfoTabView& v, const ScoreboardView& board) {
  const PlayState& p = w.play;
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    // The scoreboard's logo again; a side whose logo the scoreboard cannot show has none here.
    Control& logo = v.SmallLogoImage[s];
    logo.Picture = board.TeamImage[s].Picture;
    // The logos show on page 3 alone, so the page number must be up to date before this runs.
    logo.Visible = v.Page == 3 && board.TeamImage[s].Visible;
    Control& label = v.ScreenTabTeamLabel[s];
    label.Caption = PageTeamName(w, s, true);
    label.ForeColor = Colour(w, s, 1);
    label.BackColor = Colour(w, s, 2);
    PrintedPicture& pic = v.ScreenTabStatsPicture[s];
    pic.Lines = {"                  Rush   Rec"};
    // Keeps the called formation within the lineup table, whose row it picks below.
    const int called = std::clamp(p.OffensiveFormation, 1, 13);
    // The outer clamp holds the result within the rows of the slot position table.
    const int f = std::clamp(OffenseFormationFor(w, side.SideTeamNumber, s == p.OffenseSide ? called : 1), 1, 16);
    for (int slot = 1; slot <= 6; ++slot) {
      const int player = side.OffenseLineups[called][slot];
      // Position, blank, name and blank take 3 + 1 + 12 + 1 = 17 characters, which puts the
      // figures under the heading's "Rush" and "Rec".
      std::string text = RightAlign(w.program.Formations.OffenseSlotPositions[f][slot].Str(), 3) + " ";
      // A slot without a roster player keeps its position and gets a blank name and no figures.
      const std::string name = IsRoster(player) ? Trim(side.PlayerLastName[player]) : std::string();
      text += LeftAlign(name, 12) + " ";
      if (IsRoster(player)) {
        const StatLine& g = side.StatLines[3][player];
        // Slots 1 to 5 show rushes/yards and catches/yards; slot 6 shows
        // completions/attempts/yards, with interceptions added only when there are some.
        if (slot <= 5) {
          text += RightAlign(N(g.RushAttempts.Get()), 2) + "/" + LeftAlign(N(g.RushYards.Get()), 3) + " " +
                  RightAlign(N(g.Receptions.Get()), 2) + "/" + LeftAlign(N(g.ReceivingYards.Get()), 3);
        } else {
          text += " " + RightAlign(N(g.Completions.Get()), 2) + "/" + N(g.PassAttempts.Get()) + "/" +
                  N(g.PassingYards.Get()) + "  ";
          if (g.InterceptionsThrown.Get() > 0) text += Str(static_cast<long>(g.InterceptionsThrown.Get())) + " Int";
        }
      }
      pic.Lines.push_back(text);
    }
  }
}

// --- "Out" -----------------------------------------------------------------------------------

void DisplayOutGrid(const World& w, InfoTabView& v) {
  const bool inGame = w.game.GameInProgress == "Y";
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    GridControl& g = v.OutGrid[s];
    g.SetCols(1);
    // The grid shrinks to its heading row and then grows by a row for each listed player, so
    // nothing remains from the last display.
    g.SetRows(1);
    g.Clear();
    g.ColWidth(0) = std::nearbyint(1.1 * g.Width);
    g.ForeColorFixed = Colour(w, s, 1);
    g.BackColorFixed = Colour(w, s, 2);
    g.SetText(0, 0, "    " + PageTeamName(w, s, false));
    std::vector<int>& rows = v.OutGridPlayers[s];
    // Runs parallel to the grid's rows: entry r is the player shown in row r, and row 0, the
    // heading, has 0. A row added to one must be added to the other.
    rows.assign(1, 0);
    // Counts only while a game is in progress, and only for a player with a game on his stat line.
    auto markedOut = [&](int p) {
      const StatLine& line = side.StatLines[3][p];
      return inGame && line.InjuryMark.Get() != 0 && line.Games.Get() > 0;
    };
    // Games still to miss come first; a player marked out today without such a count is treated as
    // missing 1.
    auto gamesOut = [&](int p) {
      const int games = side.Players[p].InjuryGames.Get();
      return games > 0 ? games : markedOut(p) ? 1 : 0;
    };
    // The passes set the order of the list: pass 0 takes tired players, 1 to 100 those out for
    // that many plays, 101 to 151 those out for 1 to 51 games. The conditions exclude each other,
    // so a player is listed at most once; within a pass the slot order holds.
    for (int k = 0; k <= 152; ++k) {
      for (int p = 1; p <= kPlayersPerTeam; ++p) {
        if (!OnTeam(w, s, p)) continue;
        const double energy = w.play.Energy[s][p];
        const int playsOut = w.play.PlaysOut[s][p];
        const int out = gamesOut(p);
        bool listed = false;
        if (k == 0) {
          // The limit agrees with the rounding of the status below: 79.4 shows as 79% and is
          // listed, while 79.5 would round to 80% and is not. The league's fatigue meter must be
          // on.
          listed = w.league.LeagueRules.GameFatigueMeter != 0 && energy < 79.5 && out == 0 && playsOut == 0;
        } else if (k <= 100) {
          listed = playsOut == k && out == 0;
        } else if (k <= 151) {
          // Pass 103 lists the players who miss 3 games.
          listed = out == k - 100;
        }
        if (!listed) continue;
        std::string status = fmt::format("{}%", std::lround(std::floor(energy + 0.5)));
        const bool injured = out > 0;
        // Applies to players out for plays, not games. The letters are case-sensitive, and an
        // unknown one leaves the status empty.
        if (!injured && playsOut > 0) {
          const std::string code = side.PlayerRatings[p].InjuryReportLetter.Get();
          status = code == "P" ? "Inj-P" : code == "D" ? "Inj-D" : code == "Q" ? "Inj-Q" : code == "o" ? "Out"
                   : code == "R"                                                        ? "Temp"
                                                                                        : "";
        }
        if (injured) status = "Inj-" + N(out);
        // These come last so that they override what was set before, and "Out" in turn overrides
        // "Eject".
        if (inGame) {
          if (side.PlayerEjected[p] == 1) status = "Eject";
          if (markedOut(p)) status = "Out";
        }
        std::string position = Trim(side.Players[p].OffPosition.Get());
        // The first position that is not blank is shown: offence, then defence, then special
        // teams.
        if (position.empty()) position = Trim(side.Players[p].DefPosition.Get());
        if (position.empty()) position = Trim(side.Players[p].StPosition.Get());
        // The left trim matters for an empty status, whose padding would otherwise push the
        // position to the right.
        const std::string text =
            LTrim(LeftAlign(status, 5) + " " + position + " " + Trim(side.PlayerDisplayName[p]));
        const long row = g.Cells.AddRow();
        // The new row takes the height of the heading row.
        g.RowHeights.resize(static_cast<std::size_t>(g.Rows()), g.RowHeights.front());
        // The "X" marks players who miss games, among them those marked out today; players out for
        // some plays get blanks of the same width.
        g.SetText(row, 0, (injured ? "X " : "  ") + text);
        rows.push_back(p);
      }
    }
  }
}

// --- "YTD" -----------------------------------------------------------------------------------

namespace {

// The passer rating of a set of passing totals.
double PasserRate(double att, double cmp, double yds, double td, double ints) {
  // Without attempts the rating is 0, which also avoids dividing by zero.
  if (att <= 0) return 0;
  // Four parts for completions, touchdowns, interceptions and yards, each at most 2.375. 20 of 30
  // for 250 yards with 2 touchdowns and 1 interception gives about 1.83, 1.33, 1.54 and 1.33, a
  // sum of 6.04.
  const double a = std::min((100 * cmp / att - 30) / 47.5 * 2.375, 2.375);
  const double b = std::min(0.2 * 100 * td / att, 2.375);
  const double c = std::max(9.5 - 100 * ints / att, 0.0) / 9.5 * 2.375;
  const double d = std::clamp((yds / att - 3) / 9.5 * 2.375, 0.0, 2.375);
  // Scales the sum and rounds to one decimal, halves upwards: 6.04 from the example above comes
  // out as 100.7. A negative total becomes 0.
  return std::max(0.0, std::floor((a + b + c + d) * 16.666 * 10 + 0.5) / 10);
}

// A ratio with a chosen scale, 1 for averages and 100 for percentages. A whole of zero gives 0
// instead of a division by zero.
double Per(double part, double whole, double scale) { return whole > 0 ? part / whole * scale : 0; }

}  // namespace

void DisplayYtdGrid(const World& w, InfoTabView& v, double windowWidth, double windowHeight) {
  static const char* labels[13] = {"",     "Pts", "Yards", "Run", "Ave", "Pass",  "Rate",
                                   "Comp%", "TD%", "Int%",  "To",  "Third%", "Play"};
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& t = w.sides[s].SideTeamHeader;
    GridControl& g = v.YtdGrid[s];
    // Games played so far; the per-game figures below divide by it.
    const double G = t.Wins + t.Losses + t.Ties;
    g.SetCols(3);
    g.SetRows(13);
    for (long r = 0; r <= 12; ++r) g.RowHeight(r) = std::nearbyint(g.Height / 14.5);
    // A team without games gets no figures below, so old ones must be wiped here. It comes before
    // the headings, which are written again either way.
    if (G == 0) g.Clear();
    g.ForeColorFixed = Colour(w, s, 1);
    g.BackColorFixed = Colour(w, s, 2);
    g.BackColorBkg = Colour(w, s, 2);
    g.ColWidth(0) = std::nearbyint(0.4 * g.Width);
    g.ColWidth(1) = std::nearbyint(0.3 * g.Width);
    g.ColWidth(2) = std::nearbyint(0.31 * g.Width);
    // All three limits must hold: at least 16500 wide, at least 15000 high and a ratio above 1.4.
    // At a height of 15000 the width has to exceed 21000.
    const bool wide = windowWidth / windowHeight > 1.4 && !(windowWidth < 16500 || windowHeight < 15000);
    const std::string pad = wide ? "     " : "";
    g.SetText(0, 0, Trim(t.Abbreviation.Get()));
    g.SetText(0, 1, pad + "  Off");
    g.SetText(0, 2, pad + "  Def");
    for (int r = 1; r <= 12; ++r) g.SetText(r, 0, labels[r]);
    if (G > 0) {
      // One shape for a team's own totals and its opponents', so that a single loop fills both
      // columns. The two lists below are matched by position and must follow this order of
      // members.
      struct Totals {
        long pts, rushYds, rushAtt, passYds, sackYds, att, cmp, td, ints, to, thirdConv, thirdAtt, sacked;
      };
      const Totals off{t.PointsFor.Get(), t.RushYds.Get(), t.RushAtt.Get(), t.PassYds.Get(), t.SackYdsLost.Get(),
                       t.PassAtt.Get(),   t.PassCmp.Get(), t.PassTD.Get(),  t.PassInt.Get(), t.Turnovers.Get(),
                       t.ThirdDownConv.Get(), t.ThirdDownAtt.Get(), t.Sacked.Get()};
      const Totals def{t.PointsAgainst.Get(), t.OppRushYds.Get(), t.OppRushAtt.Get(), t.OppPassYds.Get(),
                       t.OppSackYdsLost.Get(), t.OppPassAtt.Get(), t.OppPassCmp.Get(), t.OppPassTD.Get(),
                       t.OppPassInt.Get(), t.OppTurnovers.Get(), t.OppThirdDownConv.Get(), t.OppThirdDownAtt.Get(),
                       t.OppSacked.Get()};
      for (int col = 1; col <= 2; ++col) {
        const Totals& x = col == 1 ? off : def;
        // Net yards: sack losses come off the passing yards. Row 5 does the same, while the rating
        // in row 6 uses the passing yards as they stand.
        const double yards = static_cast<double>(x.rushYds + x.passYds - x.sackYds);
        g.SetText(1, col, Format(static_cast<double>(x.pts) / G, "#0.0"));
        g.SetText(2, col, Format(yards / G, "###0.0"));
        g.SetText(3, col, Format(static_cast<double>(x.rushYds) / G, "###0.0"));
        g.SetText(4, col, Format(Per(static_cast<double>(x.rushYds), static_cast<double>(x.rushAtt), 1), "#0.0"));
        g.SetText(5, col, Format(static_cast<double>(x.passYds - x.sackYds) / G, "###0.0"));
        g.SetText(6, col, Format(PasserRate(static_cast<double>(x.att), static_cast<double>(x.cmp), static_cast<double>(x.passYds), static_cast<double>(x.td), static_cast<double>(x.ints)), "##0.0"));
        g.SetText(7, col, Format(Per(static_cast<double>(x.cmp), static_cast<double>(x.att), 100), "##0.0"));
        g.SetText(8, col, Format(Per(static_cast<double>(x.td), static_cast<double>(x.att), 100), "##0.0"));
        g.SetText(9, col, Format(Per(static_cast<double>(x.ints), static_cast<double>(x.att), 100), "##0.0"));
        g.SetText(10, col, Format(static_cast<double>(x.to) / G, "#0.0"));
        g.SetText(11, col, Format(Per(static_cast<double>(x.thirdConv), static_cast<double>(x.thirdAtt), 100), "##0.0"));
        // A play is a rush, a pass attempt or a sack: 350 net yards on 30 rushes, 37 attempts and
        // 3 sacks are 5.0 a play.
        g.SetText(12, col, Format(Per(yards, static_cast<double>(x.rushAtt + x.att + x.sacked), 1), "##0.0"));
      }
    }
    g.Visible = true;
  }
}

// --- "Sct" -----------------------------------------------------------------------------------

namespace {

// The result indexes kBucketLabels and is compared with the bucket stored in scouting entries, so
// the limits must agree with both. 8 yards fall in bucket 3 and 9 in bucket 4; a negative distance
// goes to 5.
int ToGoBucket(int toGo) {
  if (toGo < 0) return 5;
  if (toGo <= 1) return 1;
  if (toGo <= 4) return 2;
  if (toGo <= 8) return 3;
  if (toGo <= 11) return 4;
  return 5;
}

constexpr const char* kBucketLabels[6] = {"", "0-1", "2-4", "5-8", "9-11", "12+"};

// The entries of a game log (its first `count`) and then of a stored history up to its first
// free entry.
template <typename F>
void ForEachEntry(const Arr<ScoutingEntry, 1, kGameCallEntries>& log, int count, const OffenseScoutingRecord* history,
                  const DefenseScoutingRecord* defHistory, F f) {
  // The count is held to the log's capacity, so a larger one cannot read past its end.
  for (int i = 1; i <= std::min(count, static_cast<int>(kGameCallEntries)); ++i) f(log[i]);
  // The offence's history is used when given, otherwise the defence's, so at least one of the two
  // pointers must not be null.
  const auto& entries = history != nullptr ? history->Entries : defHistory->Entries;
  for (int i = 1; i <= kScoutingEntries; ++i) {
    // The history is filled from the front; entries behind the first free one are not visited.
    if (entries[i].IsFree()) break;
    f(entries[i]);
  }
}

}  // namespace

void DisplayScoutingTendencies(const World& w, InfoTabView& v) {
  const PlayState& p = w.play;
  // Without a side on offence the page stays as it was last filled.
  if (!ValidSide(p.OffenseSide)) return;
  const int offence = p.OffenseSide;
  // With sides 1 and 2, 3 minus one of them is the other.
  const int defence = ValidSide(p.DefenseSide) ? p.DefenseSide : 3 - offence;
  const int bucket = ToGoBucket(p.YardsToGo);
  v.ScoutDownAndDistanceLabel.Caption =
      Trim("Down:" + Str(static_cast<long>(p.Down)) + "        To Go: " + kBucketLabels[bucket]);
  GridControl& g = v.ScoutGrid;
  g.BackColorFixed = kWhite;  // the offensive formation list's colour
  g.SetCols(4);
  g.SetRows(15);
  g.Clear();
  g.FixedCols = 0;
  const double shares[4] = {0.36, 0.14, 0.36, 0.14};
  for (long c = 0; c < 4; ++c) g.ColWidth(c) = std::nearbyint(shares[c] * g.Width);
  // Row 0 has its height from LayoutInfoTab, which must therefore have run before this.
  for (long r = 1; r < 15; ++r) g.RowHeight(r) = g.RowHeight(0);
  g.Height = 15 * g.RowHeight(0) + 30;
  const FormationTables& tables = w.program.Formations;
  const int oIndex = std::clamp(OffenseFormationFor(w, w.sides[offence].SideTeamNumber, std::clamp(p.OffensiveFormation, 1, 13)), 1, 16);
  const int dIndex = std::clamp(DefenseFormationFor(w, w.sides[defence].SideTeamNumber, std::clamp(p.DefensiveFormation, 1, 16)), 1, 16);
  // While the offence is being called, the defence's formation is kept out of the page: its
  // heading reads "Situation", and the count below takes entries of every formation.
  const bool offenceCalling = w.game.GameSituation == "OFFENSE";
  g.SetText(0, 0, " " + Trim(w.sides[offence].SideTeamHeader.Abbreviation.Get()) + ": " + tables.OffenseFormationNames[oIndex]);
  g.SetText(0, 2, " " + Trim(w.sides[defence].SideTeamHeader.Abbreviation.Get()) + ": " +
                      (offenceCalling ? std::string("Situation") : tables.DefenseFormationNames[dIndex]));
  static const char* oLabels[15] = {"", " Pass", "", " Screen", " Short", " Medium", " Long", " Bomb", " Misc-Pass",
                                    " Draw", " Inside", " Outside", " Misc-Run", "", " Plays"};
  static const char* dLabels[15] = {"", " Basic", " Run", " Pass", " Prevent", " Goal Line", "", " Blitz", " Keyed",
                                    " Doubled", " Cover Short", " Cover Deep", " Avg DB Tot", "", " Plays"};
  for (int r = 1; r < 15; ++r) {
    g.SetText(r, 0, oLabels[r]);
    g.SetText(r, 2, dLabels[r]);
  }
  // The offence.
  std::array<long, 13> oCount{};
  long oPlays = 0;
  // Formations 1 to 3 are counted as one group: if the current one is among them, entries of all
  // three match. Any other formation matches only itself.
  const bool pooled = oIndex >= 1 && oIndex <= 3;
  ForEachEntry(w.game.OffensivePlayLog[offence], w.game.OffensivePlayCount[offence],
               &w.league.OffenseScouting[std::clamp(w.sides[offence].SideTeamNumber, 1, static_cast<int>(kTransferSlot))],
               nullptr, [&](const ScoutingEntry& e) {
                 if (e.CallCodes[7] != 0 || e.Down != p.Down || e.ToGoBucket != bucket) return;
                 const int formation = e.EntryFormation;
                 if (pooled ? !(formation >= 1 && formation <= 3) : formation != oIndex) return;
                 ++oPlays;
                 const int kind = e.CallCodes[4];
                 // A pass counts in row 1 and, for most kinds, in a second row too: 21 to 25 go to
                 // rows 3 to 7, 26 and 29 to row 8. Kinds 27 and 28 count in row 1 alone, so the
                 // detail rows need not add up to it.
                 if (kind >= 21 && kind <= 29) ++oCount[1];
                 if (kind >= 21 && kind <= 25) ++oCount[static_cast<std::size_t>(kind - 18)];
                 if (kind == 26 || kind == 29) ++oCount[8];
                 // The runs have no total row of their own; a kind that fits none of these rows
                 // still counts as a play and so lowers the other shares.
                 if (kind == 1) ++oCount[9];
                 if (kind >= 2 && kind <= 4) ++oCount[10];
                 if (kind == 5 || kind == 6) ++oCount[11];
                 if (kind == 7 || kind == 9) ++oCount[12];
               });
  for (int r = 1; r <= 12; ++r) {
    // A count of zero leaves its cell blank; 12 of 40 plays show as 30.0.
    if (oCount[static_cast<std::size_t>(r)] > 0 && oPlays > 0)
      g.SetText(r, 1, Format(100.0 * static_cast<double>(oCount[static_cast<std::size_t>(r)]) / static_cast<double>(oPlays), "###.0") + " ");
  }
  if (oPlays > 0) g.SetText(14, 1, N(oPlays));
  // The defence.
  std::array<long, 13> dCount{};
  long dPlays = 0;
  ForEachEntry(w.game.GameDefenseCalls[defence], w.game.GameDefenseCallCount[defence], nullptr,
               &w.league.DefenseScouting[std::clamp(w.sides[defence].SideTeamNumber, 1, static_cast<int>(kTransferSlot))],
               [&](const ScoutingEntry& e) {
                 if (e.CallCodes[9] != 0 || e.Down != p.Down || e.ToGoBucket != bucket) return;
                 if (!offenceCalling && e.EntryFormation != p.DefensiveFormation) return;
                 ++dPlays;
                 // Calls 1 to 5 are their own row numbers. The blitz, the coverage codes and the
                 // depth are counted separately, so one entry can add to several rows.
                 const int call = e.CallCodes[4];
                 if (call >= 1 && call <= 5) ++dCount[static_cast<std::size_t>(call)];
                 if (e.CallCodes[6] != 0) ++dCount[7];
                 if (e.CallCodes[7] == 1) ++dCount[8];
                 if (e.CallCodes[7] == 2) ++dCount[9];
                 const int depth = e.CallCodes[5];
                 if (depth == 2 || depth == 5) ++dCount[10];
                 if (depth == 3 || depth == 6) ++dCount[11];
                 const int formation = std::clamp(static_cast<int>(e.EntryFormation), 1, 16);
                 // Row 12 gathers a sum of defensive backs rather than a number of plays, and the
                 // clamp keeps the formation inside the table.
                 dCount[12] += tables.FormationDefensiveBacks[formation];
               });
  for (int r = 1; r <= 12; ++r) {
    // Row 12 is an average, the others percentages: three plays with 4, 4 and 5 backs show as 4.3.
    const double scale = r == 12 ? 1.0 : 100.0;
    if (dCount[static_cast<std::size_t>(r)] > 0 && dPlays > 0)
      g.SetText(r, 3, Format(scale * static_cast<double>(dCount[static_cast<std::size_t>(r)]) / static_cast<double>(dPlays), "###.0") + " ");
  }
  if (dPlays > 0) g.SetText(14, 3, N(dPlays));
  // The one-line summary of the play-calling panels.
  v.ScoutingSummaryText.clear();
  if (dPlays == 0) return;
  static const char* downs[5] = {"", "1st", "2nd", "3rd", "4th"};
  // The down is clamped because it indexes the list of names, which ends at the fourth.
  const std::string situation =
      std::string("(") + downs[std::clamp(p.Down, 1, 4)] + ", " + kBucketLabels[bucket] + ")";
  // The summary reads the figures back from the grid, so it rests on the rounded values shown
  // there. A blank cell reads as 0 and its part is left out.
  auto cell = [&](int row, int col) { return Val(g.TextMatrix(row, col)); };
  auto pct = [&](double value) { return Format(value, "##0"); };
  // The summary describes the opponent: the offence's habits when the defence is being called, and
  // the defence's when the offence is. In any other situation only the down and distance are
  // given.
  if (w.game.GameSituation == "DEFENSE") {
    std::string text = PageTeamName(w, offence, false) + " Offense " + situation + "    Pass " + pct(cell(1, 1)) + "%  ";
    if (cell(3, 1) > 0) text += "   Scr " + pct(cell(3, 1)) + "%";
    if (cell(4, 1) > 0) text += "   Sho " + pct(cell(4, 1)) + "%";
    if (cell(5, 1) > 0) text += "   Med " + pct(cell(5, 1)) + "%";
    // Long passes and bombs share one figure, the sum of rows 6 and 7.
    if (cell(6, 1) + cell(7, 1) > 0) text += "   Lg/Bmb " + pct(cell(6, 1) + cell(7, 1)) + "%";
    if (cell(9, 1) > 0) text += "    Draw " + pct(cell(9, 1)) + "%";
    v.ScoutingSummaryText = text;
  } else if (offenceCalling) {
    std::string text = PageTeamName(w, defence, false) + " Defense " + situation + "    DB Avg " + Format(cell(12, 3), "##0.0");
    if (cell(2, 3) > 0) text += "     Run " + pct(cell(2, 3)) + "%";
    if (cell(3, 3) > 0) text += "     Pass " + pct(cell(3, 3)) + "%";
    if (cell(7, 3) > 0) text += "     Blitz " + pct(cell(7, 3)) + "%";
    v.ScoutingSummaryText = text;
  } else {
    v.ScoutingSummaryText = situation;
  }
}

// --- The text form ----------------------------------------------------------------------------

std::string GridText(const GridControl& g) {
  std::string out;
  for (long r = 0; r < g.Rows(); ++r) {
    for (long c = 0; c < g.Cols(); ++c) {
      if (c > 0) out += "|";
      out += g.TextMatrix(r, c);
    }
    out += "\n";
  }
  return out;
}

// Reads only what the display methods have put into the view, so they must have run first. The
// pages come in a fixed order, and the coverage match-ups are not part of the text.
std::string InfoTabText(const InfoTabView& v) {
  std::string out;
  for (int s = 1; s <= 2; ++s) {
    out += fmt::format("Line {}\n", s) + GridText(v.LineupGrid[s]);
    for (const Control* c : {&v.TeamRunLabel[s], &v.TeamPassLabel[s], &v.TeamSackLabel[s], &v.TeamOverallDefenseLabel[s]}) {
      out += "label \"" + c->Caption + "\"\n";
    }
  }
  out += "Box\n";
  for (const std::string& line : v.GameStatsPicture.Lines) out += line + "\n";
  for (int s = 1; s <= 2; ++s) {
    out += fmt::format("Stat {} \"{}\"\n", s, v.ScreenTabTeamLabel[s].Caption);
    for (const std::string& line : v.ScreenTabStatsPicture[s].Lines) out += line + "\n";
  }
  for (int s = 1; s <= 2; ++s) out += fmt::format("Out {}\n", s) + GridText(v.OutGrid[s]);
  for (int s = 1; s <= 2; ++s) out += fmt::format("YTD {}\n", s) + GridText(v.YtdGrid[s]);
  out += "Sct \"" + v.ScoutDownAndDistanceLabel.Caption + "\"\n" + GridText(v.ScoutGrid);
  out += "summary \"" + v.ScoutingSummaryText + "\"\n";
  return out;
}

// --- The open page ---------------------------------------------------------------------------

void DisplayInfoTab(World& w, InfoTabView& v, const ScoreboardView& board, double heightFactor, double windowWidth,
                    double windowHeight, bool formationChange) {
  if (w.game.SkipGameDisplay == "Y") return;
  // The box score, the "Out" list and the season figures do not depend on the formation, so a mere
  // change of formation skips them. The pages below are filled in either case.
  if (!formationChange) {
    DisplayGameStatsPage(w, v, heightFactor);
    DisplayOutGrid(w, v);
    DisplayYtdGrid(w, v, windowWidth, windowHeight);
  }
  DisplayPlayerStatsPage(w, v, board);
  DisplayScoutingTendencies(w, v);
  DisplayCoverageMatchups(w, v);
  DisplayLineupGrid(w, v);
}

void DisplayCoverageMatchups(const World& w, InfoTabView& v) {
  v.OffenseMatchUpPicture.Caption = "Coverage Match-Ups (Previous Play)";
  for (int k = 1; k <= 5; ++k) {
    // Before the first play of a drive the lines are blanked, so the match-ups of the drive before
    // do not stay on the page.
    v.OffenseMatchUpLabel[k].Caption = w.game.DrivePlays == 0 ? std::string() : w.play.CoverageMatchupText[k];
  }
}

}  // namespace tf
