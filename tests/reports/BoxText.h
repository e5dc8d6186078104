#pragma once
// Box-score text for the interactive box score's tests: lines laid out by column as the
// box-score printer lays them out, padded to 100 characters as the viewer reads them.

#include <string>
#include <utility>
#include <vector>

#include "reports/ReportWorld.h"

namespace tf::test {

// The interactive box score's measures in the test world (a 12-point box viewer on a 1920 x
// 1080 screen): the canvas's width (the header band's, 22320 - 255 + 15), its margin, a label's
// height 1.1 x (0.96 W / 14000 x 9) x 23.75 and the row step 30 more, the first content row
// (2 x 100 + the headline's 16 points x 30), and the two teams' colours.
namespace boxgeom {
inline constexpr double kW = 22080;
inline constexpr double kMargin = 1104;
inline constexpr double kGap = 45;
inline constexpr double kContentTop = 680;
inline constexpr double kLabelHeight = 355.99268571428;
inline constexpr double kRow = 385.99268571428;
inline constexpr long kStoneFore = 0x0000FF, kStoneBack = 0xFFFF00, kHarborFore = 0x00FF00, kHarborBack = 0x800000;
}  // namespace boxgeom

// A 100-character line with each text placed from its 1-based column.
inline std::string Columns(std::initializer_list<std::pair<long, std::string>> parts) {
  std::string line(100, ' ');
  for (const auto& [column, text] : parts) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
  }
  return line;
}

// A line holding the visitor's entry from column 1 and the home team's from column 45.
inline std::string Halves(const std::string& visitor, const std::string& home) {
  return Columns({{1, visitor}, {45, home}});
}

// The side-by-side passing heading that puts the viewer into box mode.
inline std::string PassingHeading() {
  return Halves("Passing    Att Cmp Yds 25 In Td Sk  Rate", "Passing    Att Cmp Yds 25 In Td Sk  Rate");
}

// The text padded with lines that hold only a mark at column 100 (a blank first column, no
// section's words) to 110 lines: the viewer starts the interactive box only once the first
// page's rows are drawn whole, which four blank rows in a row would stop.
inline std::vector<std::string> Padded(std::vector<std::string> lines) {
  while (lines.size() < 110) lines.push_back(Columns({{100, "."}}));
  return lines;
}

// A box viewer over the report world's two teams (5 "Stone Ridge" STO and 9 "Harbor City"
// HAR), opened on one section.
struct BoxViewerWorld : ViewerWorld {
  BoxViewerWorld() { w.program.BBsetup.BoxViewerSection = 7; }
  // Opens the box text on section `index` (1..11).
  void OpenOn(int index, std::vector<std::string> lines) {
    w.program.BBsetup.BoxViewerSection = static_cast<std::uint8_t>(index);
    Open("BOXSCORE", Padded(std::move(lines)));
  }
  BoxScoreViewer& Box() { return form.Box; }
  // The captions of the labels placed, from label `from` to `to`.
  std::vector<std::string> Captions(long from, long to) {
    std::vector<std::string> out;
    for (long i = from; i <= to; ++i) out.push_back(form.Box.BoxLabel[i].Caption);
    return out;
  }
  double W() { return form.Box.BoxPicture.Width; }
};

}  // namespace tf::test
