#pragma once
// The installation's settings file in the program folder, "Trevalon-football-Settings.txt":
// one "Name=Value" a line, blank lines and lines starting with '#' ignored; a name it does
// not know and a line without '=' are ignored, so an older or a newer file still loads.
//
//   DeveloperTools=1                  the hidden developer buttons answer (off by default)
//   MakerAddress=www.example.com      shown in the "Visit ..." menu item
//   MakerHomePage=https://...         and the other pages the menus open: SocialPage,
//                                     ShopPage, ServicePage, DeluxeStadiumPage,
//                                     InternetHelpPage, FindAddressPage, PortForwardPage
//   PlayerSearchPage=https://...?q=   the player card's web search; the player's season and
//                                     name follow it, escaped
//   ImageSearchHost=https://...       the web search the player photo window's image
//                                     search opens (its "/search?q=" page)
//   InternetGamePort=32019            the port internet games listen on and call (1-65535;
//                                     anything else keeps 32019): a second copy of the
//                                     program on one machine, as in the tests, takes another
//   InternetGamePort=32019            the port internet games listen on and call (1-65535;
//                                     another value keeps 32019)
//
// Reading never creates the file.

#include "model/World.h"

namespace tf {

inline constexpr const char* kInstallationSettingsFileName = "Trevalon-football-Settings.txt";

// Reads the settings file of the current folder into Program::Installation; a missing or
// unreadable file leaves the defaults.
void LoadInstallationSettings(World& w);

// The internet game port of the program folder's settings file (read anew each time).
int InternetGamePortSetting(const World& w);

}  // namespace tf
