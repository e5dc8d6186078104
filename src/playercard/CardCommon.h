#pragma once
// What the player card's pages share: the team a side holds and its colours, the season of a
// statistics line, the dash cell and the grids' heading colours. Internal to the card.

#include <string>
#include <string_view>

#include "model/World.h"
#include "playercard/PlayerCard.h"

namespace tf::card {

inline constexpr int kSeasonBase = 1850;

inline bool IsTeamNumber(int team) { return team >= 1 && team <= kMaxTeams; }
inline bool IsTeamSlot(int slot) { return slot >= 1 && slot <= kPlayersPerTeam; }

// The team loaded in a side, 0 for none.
inline int SideTeam(const World& w, int side) { return w.sides[side].SideTeamNumber; }

// A team's text and background colours; white on black for no team.
struct TeamColours {
  long Fore = kWhite;
  long Back = kBlack;
  long Third = kBlack;
};
TeamColours ColoursOf(const World& w, int team);

// The season of a statistics line.
inline int SeasonOf(const StatLine& line) { return line.SeasonYearCode + kSeasonBase; }

// Colours a grid's headings and the area beyond its cells: the team's background with the given
// text colour, or white on black for no team.
void TintGrid(CardGrid& grid, bool team, long back, long fore);

// The design places of the card's controls (before the window is sized to the screen).
void PlaceDesign(PlayerCardForm& f);

// Resets a grid to rows x cols with no text.
void ResetGrid(CardGrid& grid, long rows, long cols, long fixedRows = 1);

// All the characters of a text field as stored (bytes never written read as blanks).
template <std::size_t N>
std::string AllCharacters(const Text<N>& field) {
  std::string s = field.Raw();
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

// A whole number's text as the runtime writes it unformatted: a blank in place of the sign when
// it is not negative.
std::string NumberText(long v);

// A rating value shown on the card: "10+" above 10.
std::string RatingText(long v);

// A control's design place and font size, in twips and points.
void PlaceControl(Control& c, double left, double top, double width, double height, double font = 8.25);

// A label's width as the label sizes itself to its caption.
void FitToCaption(Control& label);

// The running style's text: "Inside", "Outside", "End Runs", "QB Runs" or "Balanced".
std::string RunningStyleText(const std::string& style);

// a / b, 0 without a divisor.
inline double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }
// A figure to one decimal ("##0.0").
std::string OneDecimal(double v);

}  // namespace tf::card
