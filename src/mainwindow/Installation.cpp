#include "mainwindow/Installation.h"

#include <map>
#include <string>

#include "data/Folders.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {

void LoadInstallationSettings(World& w) {
  InstallationSettings& s = w.program.Installation;
  const std::map<std::string, std::string*> texts = {
      {"MakerAddress", &s.MakerAddress},     {"MakerHomePage", &s.MakerHomePage},
      {"SocialPage", &s.SocialPage},         {"ShopPage", &s.ShopPage},
      {"ServicePage", &s.ServicePage},       {"DeluxeStadiumPage", &s.DeluxeStadiumPage},
      {"InternetHelpPage", &s.InternetHelpPage}, {"FindAddressPage", &s.FindAddressPage},
      {"PortForwardPage", &s.PortForwardPage},   {"PlayerSearchPage", &s.PlayerSearchPage},
      {"ImageSearchHost", &s.ImageSearchHost}};
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(InCurrentFolder(w, kInstallationSettingsFileName));
  } catch (const std::exception&) {
    return;
  }
  const std::string text(bytes.begin(), bytes.end());
  for (const std::string& raw : TextLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = Trim(line.substr(0, eq));
    const std::string value = Trim(line.substr(eq + 1));
    if (name == "DeveloperTools") {
      s.DeveloperTools = value == "1";
    } else if (const auto it = texts.find(name); it != texts.end()) {
      *it->second = value;
    }
  }
}

}  // namespace tf
