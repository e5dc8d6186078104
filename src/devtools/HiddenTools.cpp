#include "devtools/HiddenTools.h"

#include "game/loading/LoadLeague.h"
#include "leaguetools/TeamLoop.h"
#include "support/Numbers.h"

namespace tf {

void CleanBestOfNames(World& w) {
  LoadLeague(w);
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side& side) {
    TeamRecord& team = side.SideTeamHeader;
    if (Val(team.City.Raw()) <= 1000) return;
    const std::string city = Trim(team.City.Raw());
    const std::string shorter = city.size() > 2 ? city.substr(2) : std::string();
    team.City = shorter;
    team.Nickname = shorter;
    w.league.CityNames[side.SideTeamNumber] = shorter;
  });
  SaveCityNames(w);
  LoadLeague(w);
  w.services.Prompt->Tell("DONE!", kWorkbenchTitle, MsgIcon::None);
}

}  // namespace tf
