// The playoff brackets, in the current layout and the older packed one, through the loader
// (with its re-seeding), the bracket window's display of every bracket, the printed
// brackets' text and the saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Playoffs.h"
#include "season/Brackets.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::LoadPlayoffs(w);
  tf::PlayoffBracketForm form(w);
  form.Form_Load();
  for (int b = 1; b <= tf::kPlayoffBrackets; ++b) {
    form.BracketList_Click(b);
    tf::BracketReportText(w, w.league.PlayoffBrackets[b]);
  }
  tf::SavePlayoffs(w);
}

const tf::fuzz::Target kPlayoffs{
    .Name = "playoffs",
    .Files = {{.Name = "PLAYOFFS"}, {.League = LeagueKind::Older, .Name = "PLAYOFFS"}},
    .Run = Run,
};

}  // namespace

TF_FUZZ_TARGET(kPlayoffs)
