// The roster window's playoff label: the shown team's place in its division with its seed or
// wild-card rank, or "Playoffs" in a playoff module.

#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"

namespace tf {

std::string DivisionStandingText(const World& w, int team) {
  const StandingsState& st = w.standings;
  const int place = st.DivisionPlace[team];
  std::string text = (place >= 1 && place <= 99 ? w.program.OrdinalTexts[place] : std::string()) + " Place";
  const int conference = st.TeamConference[team];
  if (w.league.LeagueRules.LeagueType.View() == "C" || conference < 1 || conference > kSeededConferences) return text;
  // The last seed or wild-card rank that holds the team.
  int found = 0;
  for (int k = 1; k <= kSeedRows; ++k)
    if ((place == 1 ? st.DivisionWinnerSeeds[k][conference] : st.WildCardOrder[k][conference]) == team) found = k;
  if (found != 0) text += (place == 1 ? "   Seed #" : "   Wild Card #") + TrimStr(found);
  return text;
}

void RosterForm::ShowPlayoffLabel() {
  const Side& s = w.sides[w.scratch.LoopSide];
  const int team = s.SideTeamNumber;
  Control& label = PlayoffModuleLabel;
  label.Visible = false;
  if (team < 1 || team > kMaxTeams) return;
  const TeamRecord& head = s.SideTeamHeader;
  if (w.league.LeagueRules.IsPlayoffLeague == 1) {
    label.Caption = "Playoffs";
    label.ForeColor = kWhite;
    label.BackColor = Rgb(255, 0, 0);
    label.Visible = true;
  } else if (head.Wins + head.Losses + head.Ties >= 1) {
    label.Caption = DivisionStandingText(w, team);
    label.ForeColor = TeamButton.ForeColor;
    label.BackColor = TeamButton.BackColor;
    label.Visible = true;
  }
}

}  // namespace tf
