/*
 * Reads the "Name=Value" settings file into the program's settings and, separately, the internet
 * game port. Both public functions go through SettingLines, which returns the pairs in file order,
 * so the later usable line wins when a name occurs twice. They look in different places:
 * LoadInstallationSettings in the current folder, InternetGamePortSetting in ProgramFolder.
 */
#include "mainwindow/Installation.h"

#include <charconv>
#include <map>
#include <system_error>
#include <utility>
#include <vector>
#include <string>

#include "data/Folders.h"
#include "mainwindow/MainUtilities.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {

namespace {

// The file's "Name=Value" lines in their order, names and values trimmed; nothing when the
// file is missing or unreadable.
std::vector<std::pair<std::string, std::string>> SettingLines(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const std::exception&) {
    return pairs;
  }
  const std::string text(bytes.begin(), bytes.end());
  for (const std::string& raw : TextLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Only the first '=' splits the line, so a page address ending in "?q=" keeps its own '='.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    pairs.emplace_back(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
  }
  return pairs;
}

}  // namespace

void LoadInstallationSettings(World& w) {
  InstallationSettings& s = w.program.Installation;
  // The map points at the fields of w itself, so a match writes straight through; "ShopPage=" with
  // nothing after it stores an empty text.
  const std::map<std::string, std::string*> texts = {
      {"MakerAddress", &s.MakerAddress},     {"MakerHomePage", &s.MakerHomePage},
      {"SocialPage", &s.SocialPage},         {"ShopPage", &s.ShopPage},
      {"ServicePage", &s.ServicePage},       {"DeluxeStadiumPage", &s.DeluxeStadiumPage},
      {"InternetHelpPage", &s.InternetHelpPage}, {"FindAddressPage", &s.FindAddressPage},
      {"PortForwardPage", &s.PortForwardPage},   {"PlayerSearchPage", &s.PlayerSearchPage},
      {"ImageSearchHost", &s.ImageSearchHost}};
  for (const auto& [name, value] : SettingLines(InCurrentFolder(w, kInstallationSettingsFileName))) {
    if (name == "DeveloperTools") {
      // Exactly "1" switches this on; "0", "true" or an empty value switches it off.
      s.DeveloperTools = value == "1";
    } else if (const auto it = texts.find(name); it != texts.end()) {
      *it->second = value;
    }
  }
}

int InternetGamePortSetting(const World& w) {
  int port = kInternetPort;
  for (const auto& [name, value] : SettingLines(w.program.ProgramFolder + kInstallationSettingsFileName)) {
    if (name != "InternetGamePort") continue;
    int read = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, read);
    // The whole value must parse: "32019x" stops short of end, and "70000" parses but is out of
    // range. A rejected line leaves port as it was, which may be an earlier line's value.
    if (result.ec == std::errc() && result.ptr == end && read >= 1 && read <= 65535) port = read;
  }
  return port;
}

}  // namespace tf
