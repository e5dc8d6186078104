// The game's weather, drawn from the stadium and the month and shown in the pre-game window's
// controls, whose change handling adds its own effects when a shown value changes.

#include <algorithm>
#include <array>
#include <string>

#include "game/coach/ComputerCoach.h"
#include "game/settings/GameSetup.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {
namespace {

constexpr std::array<const char*, 9> kWindTexts = {"Calm", "0-5", "0-10", "5-15", "10-20", "15-25", "20-30", "30-40", "40+"};
// Runs parallel to kWindTexts. A drawn sum s from 3 to 10 has its text at s - 2 and the same
// number as its level there, so the two tables and that offset must change together.
constexpr std::array<int, 9> kWindLevels = {0, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<const char*, 7> kPrecipitationTexts = {"None",       "Light Rain", "Rain",      "Heavy Rain",
                                                            "Light Snow", "Snow",       "Heavy Snow"};
constexpr int kDome = 1;

// Draws come from the program's one generator, so adding, dropping or reordering a draw changes
// the results of those after it.
long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

bool Indoor(const World& w) { return w.game.GamePark.ParkSurface == kDome; }

// Which of the stadium's six temperatures a month uses.
int MonthColumn(int month) {
  // January to April use column 6, May to August column 1, and September to December columns 2 to
  // 5. An index outside the year also gives 6.
  static constexpr int kColumns[12] = {6, 6, 6, 6, 1, 1, 1, 1, 2, 3, 4, 5};
  return month >= 0 && month <= 11 ? kColumns[month] : 6;
}

void TemperatureChanged(World& w) {
  const double v = Val(w.game.WeatherTempText);
  // Text outside -30 to 100 is replaced by the temperature in force: "120" typed over 55 shows
  // "55" again. The text is assigned directly, so the change handling does not run a second time.
  if (v >= -30 && v <= 100) w.play.GameTemperature = CLng(v);
  else w.game.WeatherTempText = TrimStr(w.play.GameTemperature);
  w.game.WeatherSet = 1;
  SetWeatherIcons(w);
}

void WindChanged(World& w) {
  const int entry = w.game.WeatherWindEntry;
  w.game.WeatherSet = 1;
  // The level comes from the table, replacing whatever SetWeather had stored before it selected
  // the entry.
  w.game.GameWindLevel = entry >= 0 && entry <= 8 ? kWindLevels[entry] : 0;
  w.game.GameWindText = entry >= 0 && entry <= 8 ? kWindTexts[entry] : "";
  SetWeatherIcons(w);
}

void PrecipitationChanged(World& w) {
  GameState& g = w.game;
  const int entry = g.WeatherPrecipEntry;
  g.WeatherSet = 1;
  g.RainLevel = 0;
  g.SnowLevel = 0;
  g.GamePrecipitation = entry >= 0 && entry <= 6 ? kPrecipitationTexts[entry] : "";
  // Light, normal and heavy give 2, 3 and 5 for rain and snow alike. Both levels were cleared
  // above, so at most one of them is set.
  static constexpr int kLevels[7] = {0, 2, 3, 5, 2, 3, 5};
  if (entry >= 1 && entry <= 3) g.RainLevel = kLevels[entry];
  if (entry >= 4 && entry <= 6) g.SnowLevel = kLevels[entry];
  // Keeps temperature and precipitation believable together: choosing snow at 50 degrees lowers it
  // to 35, and choosing rain at 20 raises it to 28. The levels are set first because the
  // temperature's handler picks an icon from them.
  if (entry >= 4 && entry <= 6 && Val(g.WeatherTempText) > 35) SetWeatherTemperatureText(w, "35");
  if (entry >= 1 && entry <= 3 && Val(g.WeatherTempText) < 28) SetWeatherTemperatureText(w, "28");
  SetWeatherIcons(w);
}

// The stadium of the game: a number below 1 or beyond the stadium table (a stadium with no
// figures to draw from) takes the first, neutral one.
void ReadGamePark(World& w) {
  GameState& g = w.game;
  const long count = w.program.ParkCount;
  if (count < 2) g.GameParkNumber = 1;
  // The corrected number is stored back in the game, and it keeps the lookup below inside the
  // table. With no stadiums loaded the park is a blank record.
  if (g.GameParkNumber < 1 || g.GameParkNumber > count || g.GameParkNumber > kMaxParks) g.GameParkNumber = 1;
  g.GamePark = count >= 1 ? w.program.Parks[g.GameParkNumber] : ParkRecord{};
}

void HomeFieldCaption(World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  std::string caption = "Home Field Advantage: OFF";
  if (rules.HomeFieldAdvantage == 1) {
    caption = "Home Field Advantage: ON(";
    // A level in the league rules takes precedence over the stadium's own advantage.
    if (rules.HomeFieldLevel != 0) caption += TrimStr(rules.HomeFieldLevel.Get());
    else if (w.game.GameParkNumber >= 1 && w.game.GameParkNumber <= 2999)
      caption += TrimStr(w.game.GamePark.ParkHomeAdvantage.Get());
    caption += ")";
  }
  w.game.HomeFieldCaption = caption;
}

}  // namespace

int WindEntryOf(const std::string& text) {
  if (text == "Calm" || text == "Dome") return 0;
  for (int i = 1; i <= 8; ++i)
    if (text == kWindTexts[i]) return i;
  return 0;
}

int PrecipitationEntryOf(const std::string& text) {
  if (text == "None" || text == "Dome") return 0;
  for (int i = 1; i <= 6; ++i)
    if (text == kPrecipitationTexts[i]) return i;
  return 0;
}

void SelectWeatherMonth(World& w, int monthIndex) {
  // No selection selects January.
  if (monthIndex < 0 || monthIndex > 11) monthIndex = 0;
  if (monthIndex == w.game.GameMonthIndex) return;
  w.game.GameMonthIndex = monthIndex;
  // Without this SetWeather would return at once and keep the previous month's weather. A started
  // game or a chosen weather still stops it.
  w.game.WeatherSet = 0;
  w.game.WeatherMonthColumn = MonthColumn(monthIndex);
  SetWeather(w);
}

void SetWeatherTemperatureText(World& w, const std::string& text) {
  if (text == w.game.WeatherTempText) return;
  // Stored before the handler runs, because TemperatureChanged parses the stored text.
  w.game.WeatherTempText = text;
  TemperatureChanged(w);
}

void SelectWeatherWind(World& w, int entry) {
  if (entry == w.game.WeatherWindEntry) return;
  // The entry must be stored first: WindChanged calls SetWeatherIcons, which may select entry 0
  // again, and the equality test above then ends the loop.
  w.game.WeatherWindEntry = entry;
  WindChanged(w);
}

void SelectWeatherPrecipitation(World& w, int entry) {
  if (entry == w.game.WeatherPrecipEntry) return;
  w.game.WeatherPrecipEntry = entry;
  PrecipitationChanged(w);
}

int WeatherMonthForGame(const World& w) {
  constexpr int kSeptember = 8;
  if (w.game.PlayoffGame == "Y") return 0;
  if (w.game.GameInProgress != "Y" || w.game.GameKind != "L") return kSeptember;
  const TeamRecord& home = w.sides[2].SideTeamHeader;
  // A game of the schedule is in its own week's month, not in that of the week a window shows.
  const long game = w.scratch.SkedGameIndex;
  const bool scheduled = game > 0 && game <= w.league.SkedGameCount;
  // Outside the schedule the home team's games played stand in for the week: 5 wins and 4 losses
  // make 9, which is November. A scheduled week 17 is January.
  const long g = scheduled ? static_cast<long>(w.league.Schedule[game].Week) : home.Wins + home.Losses + home.Ties;
  if (g >= 0 && g <= 3) return 8;
  if (g >= 4 && g <= 7) return 9;
  if (g >= 8 && g <= 11) return 10;
  if (g >= 12 && g <= 16) return 11;
  if (g >= 17 && g <= 20) return 0;
  if (g >= 21) return 1;
  return kSeptember;
}

void DrawLaunchWeather(World& w) {
  // Assigned directly, so SetWeather runs even if this month was already selected. Weather that is
  // already set stays.
  w.game.GameMonthIndex = WeatherMonthForGame(w);
  SetWeather(w);
}

void SetWeather(World& w) {
  GameState& g = w.game;
  if (g.WeatherSet == 1 || g.GameStarted == "Y" || g.WeatherChosen == 1) return;
  g.WeatherSet = 1;
  g.RainLevel = 0;
  g.SnowLevel = 0;
  ReadGamePark(w);
  HomeFieldCaption(w);
  g.WeatherMonthColumn = MonthColumn(g.GameMonthIndex);
  if (g.PlayoffGame == "Y") {
    // If another month was selected, this runs SetWeather once more inside this call; the nested
    // run finds January selected and goes no deeper.
    SelectWeatherMonth(w, 0);
    g.WeatherMonthColumn = 6;
  }
  const ParkRecord& park = g.GamePark;
  int temperature = park.ParkTemperatures[1];
  if (!Indoor(w)) {
    // The two draws pull against each other, so the result lies within 14 degrees of the stadium's
    // figure and most often near it. Indoors the first figure is used without a draw.
    temperature = park.ParkTemperatures[g.WeatherMonthColumn] + static_cast<int>(Draw(w, 15));
    temperature -= static_cast<int>(Draw(w, 15));
  }
  // Must precede the text, whose handler falls back to this value when the text is out of range.
  w.play.GameTemperature = temperature;
  SetWeatherTemperatureText(w, TrimStr(temperature));

  const int wind = park.ParkWind;
  if (wind == 0) {
    g.GameWindText = "Calm";
    g.GameWindLevel = 0;
  } else {
    const long sum = Draw(w, wind) + Draw(w, wind);
    g.GameWindLevel = static_cast<double>(sum);
    if (sum <= 2) {
      g.GameWindLevel = 0;
      g.GameWindText = "Calm";
    } else {
      // Draws of 3 and 4 make 7, index 5, "15-25". Sums above 10 share the last text, "40+".
      g.GameWindText = kWindTexts[std::min<long>(sum, 10) - 2];
    }
  }
  if (Indoor(w)) g.GameWindText = "Dome";
  SelectWeatherWind(w, WindEntryOf(g.GameWindText));

  g.WeatherFactor = 0;
  g.GamePrecipitation = "None";
  // The stadium's draw is made only when the first one gives 9 or 10. A stadium figure of 3 then
  // passes three times in five.
  if (Draw(w, 10) >= 9 && park.ParkPrecipitation >= Draw(w, 5)) {
    // The limit varies from 33 to 35: 32 degrees is always snow, 35 always rain, and 33 or 34 can
    // be either.
    const bool snow = w.play.GameTemperature < Draw(w, 3) + 32;
    const long f = Draw(w, 10);
    int level = 0;
    std::string text;
    // A draw of 1 or 2 matches none of these cases and leaves the game dry.
    if (f >= 3 && f <= 5) level = 1, text = snow ? "Light Snow" : "Light Rain";
    if (f >= 6 && f <= 9) level = 3, text = snow ? "Snow" : "Rain";
    if (f == 10) level = static_cast<int>(Draw(w, 3)) + 4, text = snow ? "Heavy Snow" : "Heavy Rain";
    if (level > 0) {
      g.GamePrecipitation = text;
      (snow ? g.SnowLevel : g.RainLevel) = level;
    }
    SetWeatherIcons(w);
  }
  if (Indoor(w)) g.GamePrecipitation = "Dome";
  // If this changes the selected entry, the handler replaces the drawn level with the entry's own:
  // heavy snow drawn at 7 becomes 5. With the entry already selected, the drawn level stays.
  SelectWeatherPrecipitation(w, PrecipitationEntryOf(g.GamePrecipitation));
  if (w.net.InternetHosting == "Y") w.services.Peer->SendWeather(w);
}

void SetWeatherIcons(World& w) {
  GameState& g = w.game;
  const int precipitation = g.GamePark.ParkPrecipitation;
  g.WeatherIconIndex = 0;
  if (g.RainLevel == 0 && g.SnowLevel == 0) {
    const long a = Draw(w, 3), b = Draw(w, 5);
    // Both numbers are drawn before the test, whatever the first one is. Passing a second, equal
    // test raises the icon from 1 to 2.
    if (a == 1 && precipitation >= b) {
      g.WeatherIconIndex = 1;
      const long c = Draw(w, 3), d = Draw(w, 5);
      if (c == 1 && precipitation >= d) g.WeatherIconIndex = 2;
    }
  }
  // One time in four the icon may move a step up or down, and the clamp keeps it among its own
  // kind: rain level 5 gives 8 and is held at 6, snow level 2 gives 6 and is raised to 7.
  auto shift = [&](int index, int lo, int hi) {
    if (Draw(w, 4) == 1) {
      const long up = Draw(w, 2);
      index += static_cast<int>(up - Draw(w, 2));
    }
    return std::clamp(index, lo, hi);
  };
  if (g.RainLevel > 0) g.WeatherIconIndex = shift(g.RainLevel + 3, 4, 6);
  if (g.SnowLevel > 0) g.WeatherIconIndex = shift(g.SnowLevel + 4, 7, 9);
  if (g.GameWindText == "Calm" || g.GameWindText == "Dome") SelectWeatherWind(w, 0);
}

}  // namespace tf
