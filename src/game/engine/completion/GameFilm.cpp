// The game film: one 900-byte record per logged play, named after the two teams.

#include <string>

#include "data/Folders.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The city with the characters a file name may not hold dropped. Control characters go as
// well, so the name stays a bare name of the league folder whatever the team record holds.
std::string CleanCity(const TeamRecord& team) {
  static constexpr std::string_view kDropped = "/\\*-@#!&%$";
  std::string out;
  for (const char c : Trim(Left(team.City.Get(), 15))) {
    const auto u = static_cast<unsigned char>(c);
    if (kDropped.find(c) != std::string_view::npos || u < 32 || u == 127) continue;
    out += c;
  }
  return out;
}

}  // namespace

FilmName DistinctFilmName(const World& w, const std::string& stem) {
  FilmName film{stem + ".flm", {}};
  film.path = InLeagueFolder(w, film.name);
  for (int n = 2; FileExists(film.path) && n < 1000; ++n) {
    film.name = stem + " (" + std::to_string(n) + ").flm";
    film.path = InLeagueFolder(w, film.name);
  }
  return film;
}

std::string FilmTeamName(const TeamRecord& team) { return CleanCity(team); }

std::string MakeFilmFileName(const World& w, long gamesAdded) {
  const TeamRecord& visitor = w.sides[1].SideTeamHeader;
  const TeamRecord& home = w.sides[2].SideTeamHeader;
  const std::string teams = CleanCity(visitor) + " at " + CleanCity(home);
  if (w.game.PlayoffGame == "Y") return "Playoff  " + teams;
  const long number = long{home.Wins} + home.Losses + home.Ties + gamesAdded;
  const std::string digits = TrimStr(number);
  return (number <= 9 ? "0" + digits : digits) + " " + teams;
}

void WriteGameFilm(World& w) {
  if (w.game.GameKind == "E") return;
  const std::string stem = MakeFilmFileName(w);
  w.completion.FilmFileName = stem + ".flm";
  if (w.game.SuppressGameOutput == "Y") return;
  const FilmName name = DistinctFilmName(w, stem);
  w.completion.FilmFileName = name.name;
  RecordImageBuilder film(kFilmRecordLength);
  film.Reserve(w.game.FilmRecordCount);
  for (long n = 1; n <= w.game.FilmRecordCount; ++n) film.Put(n, w.game.PlayLog[n]);
  ReplaceFile(name.path, film.Bytes());
}

}  // namespace tf
