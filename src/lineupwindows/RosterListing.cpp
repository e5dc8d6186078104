/*
 * Builds the roster listing the other windows read and sizes those windows to the screen.
 */
#include "lineupwindows/RosterListing.h"

namespace tf {

RosterListing WholeTeamListing(const World& w, const std::string& pageCaption) {
  RosterListing listing;
  listing.PageCaption = pageCaption;
  const int team = w.scratch.TeamNumber;
  // A team number out of range leaves the listing's colours at their defaults. LoopSide is not
  // checked below and must be a valid side.
  if (team >= 1 && team <= kTransferSlot) {
    listing.TeamBackColor = w.league.TeamMisc[team].HomeBackColor;
    listing.TeamForeColor = w.league.TeamMisc[team].HomeForeColor;
  }
  const Side& side = w.sides[w.scratch.LoopSide];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    const PlayerRecord& pr = side.Players[p];
    if (pr.PlayerTeam != team) continue;
    const std::string off = pr.OffPosition.Get();
    listing.Rows.push_back({p, off.empty() ? pr.DefPosition.Get() : off});
  }
  return listing;
}

FormScale ScaleToScreen(const World& w, double designWidth, double designHeight, double factor) {
  // Pixels become twips first: 1920 pixels at 15 twips each give a width of 28800.
  const ScreenSize screen = w.services.Screen->Primary();
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, factor);
}

}  // namespace tf
