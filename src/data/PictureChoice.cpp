/*
 * Turns position codes, statistics, park surface, team abbreviation and season year into generic
 * picture names, and probes the disk to see whether a named picture is usable. The three void
 * functions take their subject from World, through scratch.LoopSide or the display fields, and
 * leave their answer there, so those fields must be set before the call. Field names are built in
 * layers, first surface, then team, then early season: a later layer overwrites an earlier one,
 * and an empty name lets the earlier one stand. The disk probe resolves and compares folders
 * before it deletes a tiny file.
 */
#include "data/PictureChoice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "data/Folders.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

// ---------------------------------------------------------------------------------------
// Player picture groups.

bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (code == c) return true;
  return false;
}

// A two-way player is pictured on defence when his line is a defender's.
std::string OffenceOfTwoWayPlayer(std::string offence, const StatLine& line) {
  // An empty result is the signal for defence: GetPlayerImageGroup then falls through to the
  // defensive group.
  const long defensivePlays = line.Tackles + line.Interceptions;
  if (IsOneOf(offence, {"QB", "RB", "WR", "TE", "QB-RB", "TE-WR"})) {
    // Both conditions are needed. With 4 touches and 3 defensive plays he counts as a defender;
    // with 5 touches he keeps his offensive code however many tackles he has.
    if (line.RushAttempts + line.Receptions + line.PassAttempts <= 4 && defensivePlays >= 3) offence.clear();
  } else if (offence != "QB-WR") {
    // Codes outside the list, RB-WR and HB included, are judged on defence alone: 5 plays switch
    // him, 4 do not. QB-WR matches neither branch and so stays on offence.
    if (defensivePlays >= 5) offence.clear();
  }
  return offence;
}

std::string KickerOrPunterGroup(std::string_view special, const StatLine& line) {
  if (special == "P") return "P";
  if (special == "K") return "K";
  // A kick counts double against a punt, and a tie goes to the kicker: 10 kicks and 20 punts give
  // "K", 10 and 21 give "P". A player with no kicks and no punts also becomes "K", since 0 >= 0.
  if (special == "K-P") return (line.ExtraPointsAttempted + line.FieldGoalsAttempted) * 2 >= line.Punts ? "K" : "P";
  return "GENERIC";
}

std::string DefensiveGroup(std::string_view defence) {
  if (IsOneOf(defence, {"DE", "DL", "DT"})) return "DL";
  if (IsOneOf(defence, {"DE-LB", "LB", "OLB", "ILB"})) return "LB";
  // Every code not listed above lands here, so a new line or linebacker code must be added to a
  // list or it is pictured as a back.
  return "DB";
}

std::string OffensiveGroup(std::string_view offence, const StatLine& line) {
  const double rushes = line.RushAttempts;
  const double passes = line.PassAttempts;
  // Both tests must hold. With 300 passes, 31 rushes give "QB-RUN" and 30 do not; with 100 passes,
  // 19 rushes stay "QB" because of the floor of 20.
  if (offence == "QB") return rushes > 0.1 * passes && rushes >= 20 ? "QB-RUN" : "QB";
  if (offence == "QB-RB") {
    // The larger share is tested first, as it also passes the smaller test. With 100 passes, 41
    // rushes give "RB", 21 to 40 give "QB-RUN" and 20 give "QB".
    if (rushes > 0.4 * passes) return "RB";
    return rushes > 0.2 * passes ? "QB-RUN" : "QB";
  }
  if (offence == "QB-WR") return "QB-RUN";
  if (offence == "RB") return "RB";
  if (IsOneOf(offence, {"WR", "TE", "TE-WR"})) return "WR";
  // RB-WR and HB settle ties in opposite ways: equal rushes and receptions, including none at all,
  // make an RB-WR a runner here and an HB a receiver on the next line.
  if (offence == "RB-WR") return line.RushAttempts >= line.Receptions ? "RB" : "WR";
  if (offence == "HB") return line.Receptions >= line.RushAttempts ? "WR" : "RB";
  return "OL";
}

// ---------------------------------------------------------------------------------------
// Placeholder pictures.

constexpr std::uint64_t kPlaceholderMaxBytes = 9;

// Resolves a folder to one comparable form, with links and ".." removed; weakly_canonical accepts
// a path whose last parts do not exist. An empty setting gives no folder, which matters because
// IsWithin would find everything inside an empty outer path.
std::optional<std::filesystem::path> CanonicalFolder(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(ResolveNoCase(WithTrailingSep(folder)), ec);
  if (ec) return std::nullopt;
  return p;
}

// Compares whole path components rather than characters, so "/data/Photos2" is not inside
// "/data/Photos" although the text begins alike. A folder counts as being within itself.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the trailing separator's empty component
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Placeholders are deleted only from the data tree's picture folders (or folders inside them).
bool IsPictureFolder(const World& w, const std::string& folder) {
  // Target and allowed folders go through the same resolution, so a link or ".." that leads out of
  // the data tree is judged by where it ends up. If the target cannot be resolved, nothing is
  // deleted.
  const std::optional<std::filesystem::path> target = CanonicalFolder(folder);
  if (!target) return false;
  const Program& p = w.program;
  for (const std::string* pictures : {&p.PlayerPhotoFolder, &p.TeamLogoFolder, &p.UniformsFolder, &p.StadiumsFolder}) {
    const std::optional<std::filesystem::path> allowed = CanonicalFolder(*pictures);
    if (allowed && IsWithin(*target, *allowed)) return true;
  }
  return false;
}

// Returns true without touching the file when it is large enough; the small-file case is the one
// that may delete. The order of the steps matters: the name is checked before the disk is probed,
// and size and file type before anything is removed.
bool PictureUsable(const World& w, const std::string& folder, const std::string& name) {
  const std::optional<std::string> path = BareNameInside(folder, name);
  if (!path) return false;
  struct stat st {};
  // Directories and other non-regular files stop here, so they never reach the unlink below.
  if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<std::uint64_t>(st.st_size) > kPlaceholderMaxBytes) return true;
  // The result of unlink is not needed: the picture is unusable whether or not the placeholder
  // could be removed.
  if (IsPictureFolder(w, folder)) ::unlink(path->c_str());
  return false;
}

// ---------------------------------------------------------------------------------------
// Field pictures.

struct SurfacePictures {
  std::string_view Dry, Rain, Snow;  // empty: unchanged
};
struct SurfaceDefaults {
  SurfacePictures Vertical, Horizontal;
};

constexpr int kDome = 1;
constexpr int kTurf = 2;
constexpr int kLastOldSurfaceYear = 2002;
constexpr int kLastNoHashmarkYear = 1931;

// Years up to 2002 take the older "2" pictures for domes and turf, 2003 and later the plain ones.
// Any surface other than dome or turf counts as grass, which has one set for all years.
SurfaceDefaults SurfaceDefaultsFor(int parkKind, int year) {
  const bool modern = year > kLastOldSurfaceYear;
  if (parkKind == kDome) {
    // A dome names a dry picture only; through SetUnlessEmpty the rain and snow fields keep
    // whatever the record held.
    return modern ? SurfaceDefaults{{"VerticalDome.jpg", "", ""}, {"hDome", "", ""}}
                  : SurfaceDefaults{{"VerticalDome2.jpg", "", ""}, {"hDome2", "", ""}};
  }
  if (parkKind == kTurf) {
    return modern ? SurfaceDefaults{{"VerticalTurf.jpg", "VerticalTurf.jpg", "VerticalTurf-snow.jpg"},
                                    {"hTurf", "hTurf", "hTurf-snow"}}
                  : SurfaceDefaults{{"VerticalTurf2.jpg", "VerticalTurf2.jpg", "VerticalTurf2-snow.jpg"},
                                    {"hTurf2", "hTurf2", "hTurf2-snow"}};
  }
  return {{"VerticalGrass.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
          {"hGrass.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}};
}

template <std::size_t N>
void SetUnlessEmpty(Text<N>& field, std::string_view name) {
  if (!name.empty()) field = name;
}

// The team's own pictures by abbreviation and season; an empty logo is the base name.
constexpr int kEarliest = std::numeric_limits<int>::min();
constexpr int kLatest = std::numeric_limits<int>::max();
// One row covers a span of seasons for up to four spellings of an abbreviation. Unused spellings
// stay empty and are skipped in matching, and the two integer limits serve as open ends because
// both bounds are inclusive.
struct TeamPictures {
  std::array<std::string_view, 4> Abbreviations;
  int From, To;  // seasons, both inclusive
  std::string_view Base, Rain, Snow, Logo;
};

// Rows are tried in order; the first whose abbreviation and seasons match is taken.
constexpr TeamPictures kTeamPictures[] = {
    {{"Ari"}, kEarliest, kLatest, "Arizona", "Arizona-rain", "Arizona-snow", ""},
    {{"Atl"}, kEarliest, 1991, "Atlanta3", "Atlanta3-rain", "Atlanta3-snow", "Atlanta"},
    {{"Atl"}, 1992, 2002, "Atlanta2", "Atlanta2", "Atlanta2", "Atlanta"},
    {{"Atl"}, 2003, kLatest, "Atlanta", "Atlanta", "Atlanta", "Atlanta"},
    {{"Bal", "BAL"}, kEarliest, 1984, "Baltimore3", "Baltimore3-rain", "Baltimore3-snow", "Baltimore2"},
    {{"Bal", "BAL"}, 1985, 2002, "Baltimore2", "Baltimore2-rain", "Baltimore2-snow", ""},
    {{"Bal", "BAL"}, 2003, kLatest, "Baltimore", "Baltimore", "Baltimore-snow", "Baltimore1"},
    {{"Bos"}, kEarliest, kLatest, "Boston", "Boston-rain", "Boston-snow", ""},
    {{"Buf"}, kEarliest, 1971, "Buffalo3", "Buffalo3-rain", "Buffalo3-snow", "Buffalo"},
    {{"Buf"}, 1972, 2002, "Buffalo2", "Buffalo2", "Buffalo2-snow", "Buffalo"},
    {{"Buf"}, 2003, kLatest, "Buffalo", "Buffalo", "Buffalo-snow", "Buffalo"},
    {{"Car"}, kEarliest, kLatest, "Carolina", "Carolina-rain", "Carolina-snow", "Carolina"},
    {{"Chi", "ChB"}, kEarliest, kLatest, "Chicago", "Chicago-rain", "Chicago-snow", "Chicago1"},
    {{"ChC"}, kEarliest, kLatest, "ChicagoC", "ChicagoC-rain", "ChicagoC-snow", "ChicagoC"},
    {{"Cin"}, kEarliest, 2002, "Cincinnati2", "Cincinnati2", "Cincinnati2-snow", "Cincinnati"},
    {{"Cin"}, 2003, kLatest, "Cincinnati", "Cincinnati", "Cincinnati-snow", "Cincinnati"},
    {{"Cle"}, kEarliest, kLatest, "Cleveland", "Cleveland-rain", "Cleveland-snow", ""},
    {{"Dal"}, kEarliest, 1969, "Dallas3", "Dallas3-rain", "Dallas3-snow", "Dallas"},
    {{"Dal"}, 1970, 2002, "Dallas2", "Dallas2", "Dallas2-snow", "Dallas"},
    {{"Dal"}, 2003, kLatest, "Dallas", "Dallas", "Dallas-snow", ""},
    {{"Den"}, kEarliest, kLatest, "Denver", "Denver-rain", "Denver-snow", "Denver1"},
    {{"Det"}, kEarliest, 1974, "Detroit3", "Detroit3-rain", "Detroit3-snow", "Detroit"},
    {{"Det"}, 1975, 2002, "Detroit2", "Detroit2", "Detroit2", "Detroit"},
    {{"Det"}, 2003, kLatest, "Detroit", "Detroit", "Detroit", "Detroit"},
    {{"GB"}, kEarliest, kLatest, "Green Bay", "Green Bay-rain", "Green Bay-snow", "GreenBay"},
    {{"Hou"}, kEarliest, 1998, "HoustonO", "HoustonO", "HoustonO", ""},
    {{"Hou"}, 1999, kLatest, "Houston", "Houston-rain", "Houston-snow", ""},
    {{"Ind"}, kEarliest, 2002, "Indianapolis2", "Indianapolis2", "Indianapolis2", "Indianapolis"},
    {{"Ind"}, 2003, kLatest, "Indianapolis", "Indianapolis", "Indianapolis", "Indianapolis"},
    {{"Jax", "Jac"}, kEarliest, kLatest, "Jacksonville", "Jacksonville-rain", "Jacksonville-snow", ""},
    {{"KC"}, 1972, 1993, "Kansas City2", "Kansas City2", "Kansas City2-snow", "Kansas City"},
    {{"KC"}, kEarliest, kLatest, "Kansas City", "Kansas City-rain", "Kansas City-snow", ""},
    {{"LAA"}, kEarliest, kLatest, "LosAngelesA", "LosAngelesA-rain", "LosAngelesA-snow", ""},
    {{"LAN", "LA"}, kEarliest, kLatest, "LosAngelesN", "LosAngelesN-rain", "LosAngelesN-snow", ""},
    {{"Mia"}, kEarliest, kLatest, "Miami", "Miami-rain", "Miami-snow", ""},
    {{"Min"}, kEarliest, 1981, "Minnesota3", "Minnesota3-rain", "Minnesota3-snow", "Minnesota"},
    {{"Min"}, 1982, 2002, "Minnesota2", "Minnesota2", "Minnesota2", "Minnesota"},
    {{"Min"}, 2003, kLatest, "Minnesota", "Minnesota", "Minnesota", "Minnesota"},
    {{"NE"}, kEarliest, 1999, "NewEngland2", "NewEngland2-rain", "NewEngland2-snow", "NewEngland1"},
    {{"NE"}, 2000, kLatest, "NewEngland", "NewEngland-rain", "NewEngland-snow", "NewEngland1"},
    {{"NO"}, kEarliest, 1974, "NewOrleans3", "NewOrleans3-rain", "NewOrleans3-snow", "NewOrleans"},
    {{"NO"}, 1975, 2002, "NewOrleans2", "NewOrleans2", "NewOrleans2", "NewOrleans"},
    {{"NO"}, 2003, kLatest, "NewOrleans", "NewOrleans", "NewOrleans", "NewOrleans"},
    {{"NYG", "NY", "NYN", "NYT"}, kEarliest, 1975, "NewYorkG3", "NewYorkG3-rain", "NewYorkG3-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 2000, 2002, "NewYorkG3", "NewYorkG3-rain", "NewYorkG3-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 1976, 1999, "NewYorkG2", "NewYorkG2", "NewYorkG2-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 2003, kLatest, "NewYorkG", "NewYorkG2", "NewYorkG2-snow", "NewYorkG"},
    {{"NYJ", "NYA"}, kEarliest, 1983, "NewYorkJ3", "NewYorkJ3-rain", "NewYorkJ3-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 2000, 2002, "NewYorkJ3", "NewYorkJ3-rain", "NewYorkJ3-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 1984, 1999, "NewYorkJ2", "NewYorkJ2", "NewYorkJ2-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 2003, kLatest, "NewYorkJ", "NewYorkJ", "NewYorkJ-snow", "NewYorkJ"},
    {{"Oak"}, kEarliest, kLatest, "Oakland", "Oakland-rain", "Oakland-snow", ""},
    {{"Phi"}, kEarliest, 1970, "Philadelphia4", "Philadelphia4-rain", "Philadelphia4-snow", "Philadelphia2"},
    {{"Phi"}, 1971, 1995, "Philadelphia3", "Philadelphia3", "Philadelphia3-snow", "Philadelphia2"},
    {{"Phi"}, 1996, 2002, "Philadelphia2", "Philadelphia2", "Philadelphia2-snow", ""},
    {{"Phi"}, 2003, kLatest, "Philadelphia", "Philadelphia-rain", "Philadelphia-snow", "Philadelphia2"},
    {{"Pho", "PHO"}, kEarliest, kLatest, "Phoenix", "Phoenix-rain", "Phoenix-snow", ""},
    {{"Pit"}, kEarliest, 1970, "Pittsburgh3", "Pittsburgh3-rain", "Pittsburgh3-snow", "Pittsburgh"},
    {{"Pit"}, 1971, 2000, "Pittsburgh2", "Pittsburgh2", "Pittsburgh2-snow", "Pittsburgh"},
    {{"Pit"}, 2001, kLatest, "Pittsburgh", "Pittsburgh-rain", "Pittsburgh-snow", "Pittsburgh"},
    {{"SD"}, kEarliest, kLatest, "SanDiego", "SanDiego-rain", "SanDiego-snow", "San Diego"},
    {{"SF"}, kEarliest, kLatest, "SanFrancisco", "SanFrancisco-rain", "SanFrancisco-snow", "San Francisco1"},
    {{"Sea"}, kEarliest, 2001, "Seattle2", "Seattle2", "Seattle2", ""},
    {{"Sea"}, 2002, kLatest, "Seattle", "Seattle", "Seattle-snow", "Seattle1"},
    {{"StL"}, kEarliest, 1969, "St.LouisC", "St.LouisC-rain", "St.LouisC-snow", "StLouisC"},
    {{"StL"}, 1970, 1987, "St.LouisC2", "St.LouisC2", "St.LouisC2-snow", "StLouisC"},
    {{"StL"}, 1988, 1999, "StLouis4", "StLouis4", "StLouis4", "StLouis1"},
    {{"StL"}, 2000, 2002, "StLouis2", "StLouis2", "StLouis2", "StLouis1"},
    {{"StL"}, 2003, kLatest, "StLouis", "StLouis", "StLouis", "StLouis2"},
    {{"TB"}, kEarliest, 1996, "TampaBay2", "TampaBay2-rain", "TampaBay2-rain", ""},
    {{"TB"}, 1997, kLatest, "TampaBay", "TampaBay-rain", "TampaBay-rain", "TampaBay1"},
    {{"Ten"}, kEarliest, kLatest, "Tennessee", "Tennessee-rain", "Tennessee-snow", ""},
    {{"Was"}, kEarliest, kLatest, "Washington", "Washington-rain", "Washington-snow", ""},
};

struct ChosenPictures {
  std::string Base, Rain, Snow, Logo;
};

// A team not in the table is pictured by its city, which is league data: a city that cannot
// be a file name gives no picture name.
ChosenPictures TeamPicturesFor(const TeamRecord& header) {
  const std::string abbreviation = header.Abbreviation.Get();
  const int year = header.SeasonYear;
  // Row order carries meaning where spans overlap: KC in 1980 takes the 1972..1993 row, while KC
  // in 1994 passes it over and reaches the open-ended row below it. A narrower row must therefore
  // stand before a wider one.
  for (const TeamPictures& row : kTeamPictures) {
    bool named = false;
    // The empty test keeps a team with a blank abbreviation from matching the unused places of the
    // first row.
    for (std::string_view a : row.Abbreviations) named = named || (!a.empty() && a == abbreviation);
    if (!named || year < row.From || year > row.To) continue;
    const std::string_view logo = row.Logo.empty() ? row.Base : row.Logo;
    return {std::string(row.Base), std::string(row.Rain), std::string(row.Snow), std::string(logo)};
  }
  std::string city = header.City.Get();
  if (!IsBareName(city + ".jpg")) city.clear();
  // Empty rain and snow names leave the surface pictures in place for those versions. When the
  // city was cleared, base and logo are empty too, and the caller changes nothing for them.
  return {city, "", "", city};
}

// Drops one trailing 3 and then one trailing 4, in that order: "X43" becomes "X", but "X34"
// becomes "X3". Other digits stay, so "Baltimore2" gives "Baltimore2.jpg".
std::string RepairedLogoName(std::string logo) {
  if (!logo.empty() && logo.back() == '3') logo.pop_back();
  if (!logo.empty() && logo.back() == '4') logo.pop_back();
  return logo + ".jpg";
}

constexpr std::array<std::string_view, 3> kNoHashmarkVertical = {"v-NoHashmarks-Dry.jpg", "v-NoHashmarks-Rain.jpg",
                                                                  "v-NoHashmarks-Snow.jpg"};
constexpr std::array<std::string_view, 3> kNoHashmarkHorizontal = {"h-NoHashmarks-Dry.jpg", "h-NoHashmarks-Rain.jpg",
                                                                    "h-NoHashmarks-Snow.jpg"};

}  // namespace

void GetPlayerImageGroup(World& w) {
  const Side& side = w.sides[w.scratch.LoopSide];
  const PlayerRecord& player = side.Players[w.scratch.PlayerIndex];
  const StatLine& line = side.StatLines[1][w.scratch.PlayerIndex];
  std::string offence = player.OffPosition.Get();
  const std::string defence = player.DefPosition.Get();
  const std::string special = player.StPosition.Get();

  // Must run before the test for an empty offence below. A player without a defensive code is left
  // out, since clearing his offence would send him to the kicker and punter group.
  if (!offence.empty() && !defence.empty()) offence = OffenceOfTwoWayPlayer(offence, line);
  std::string& group = w.display.PlayerImageGroup;
  if (offence.empty()) {
    // The special-teams code counts only for a player with neither an offensive nor a defensive
    // code; a two-way player whose offence was cleared still has his defence here.
    group = defence.empty() ? KickerOrPunterGroup(special, line) : DefensiveGroup(defence);
  } else {
    group = OffensiveGroup(offence, line);
  }
}

void CheckPictureFile(World& w) {
  DisplayState& d = w.display;
  // Path handling and string building can throw; the catch turns such a failure into "not found",
  // so callers need to look at PictureFound alone.
  try {
    d.PictureFound = PictureUsable(w, d.PictureFolder, d.PictureFileName) ? 1 : 0;
  } catch (...) {
    d.PictureFound = 0;
  }
}

// Works in both modes through the same surface and team steps; logo repair then puts the field
// names back. LoopSide and SideTeamNumber index the tables directly and must be set beforehand.
// The park correction is made in both modes and is not undone.
void ChooseFieldPicture(World& w) {
  Side& side = w.sides[w.scratch.LoopSide];
  TeamRecord& header = side.SideTeamHeader;
  GamePlanRecord& plan = w.league.GamePlans[side.SideTeamNumber];
  TeamMiscRecord& misc = w.league.TeamMisc[side.SideTeamNumber];
  auto& vertical = plan.VerticalFieldFiles;
  auto& horizontal = misc.HorizontalFieldFiles;

  // Copies, not references: the surface defaults below write straight into the records, and logo
  // repair needs the earlier names to restore them.
  std::array<std::string, 3> keptVertical, keptHorizontal;
  for (long v = 1; v <= 3; ++v) {
    keptVertical[v - 1] = vertical[v].Get();
    keptHorizontal[v - 1] = horizontal[v].Get();
  }

  // Done before the park is looked up, because HomePark is the index into Parks.
  if (header.HomePark > kMaxParks || header.HomePark < 1) header.HomePark = 1;
  const int year = header.SeasonYear;
  const SurfaceDefaults surface = SurfaceDefaultsFor(w.program.Parks[header.HomePark].ParkSurface, year);
  SetUnlessEmpty(vertical[1], surface.Vertical.Dry);
  SetUnlessEmpty(vertical[2], surface.Vertical.Rain);
  SetUnlessEmpty(vertical[3], surface.Vertical.Snow);
  SetUnlessEmpty(horizontal[1], surface.Horizontal.Dry);
  SetUnlessEmpty(horizontal[2], surface.Horizontal.Rain);
  SetUnlessEmpty(horizontal[3], surface.Horizontal.Snow);

  const ChosenPictures team = TeamPicturesFor(header);
  // An empty logo name leaves LogoFile as it was, but the mode is still reset and the field names
  // are still restored. The return keeps the uniform names from being blanked.
  if (w.scratch.LogoRepairMode == 1) {
    if (!team.Logo.empty()) misc.LogoFile = RepairedLogoName(team.Logo);
    w.scratch.LogoRepairMode = 0;
    for (long v = 1; v <= 3; ++v) {
      vertical[v] = keptVertical[v - 1];
      horizontal[v] = keptHorizontal[v - 1];
    }
    return;
  }

  const std::array<const std::string*, 3> versions = {&team.Base, &team.Rain, &team.Snow};
  for (long v = 1; v <= 3; ++v) {
    const std::string& name = *versions[v - 1];
    // A team pictured by its city, say "Portland" on grass, gets "Portland.jpg" and
    // "hPortland.jpg" for dry weather and keeps "VerticalGrass-rain.jpg" and
    // "VerticalGrass-snow.jpg" from the surface step.
    if (name.empty()) continue;
    vertical[v] = name + ".jpg";
    horizontal[v] = "h" + name + ".jpg";
  }
  // Comes last so that seasons up to 1931 override both surface and team pictures in all three
  // versions; 1932 keeps the names chosen above.
  if (year <= kLastNoHashmarkYear) {
    for (long v = 1; v <= 3; ++v) {
      vertical[v] = kNoHashmarkVertical[v - 1];
      horizontal[v] = kNoHashmarkHorizontal[v - 1];
    }
  }
  for (auto& uniform : misc.UniformFiles) uniform = "";
}

std::string MainWindowPicture(World& w) {
  const std::string picture = InCurrentFolder(w, kTexturePicture);
  // The null test must come first: without a picture service the answer is "" and CanShow is not
  // called.
  return w.services.Pictures != nullptr && w.services.Pictures->CanShow(picture) ? picture : std::string();
}

}  // namespace tf
