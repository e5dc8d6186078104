#pragma once
// The desktop's measures and resources behind the windows' interfaces: the primary screen,
// the installed fonts (Arial, Courier New and Times New Roman are the Liberation faces), the
// picture readers and the shell's open verb.

#include <QFont>
#include <string>

#include "model/Services.h"
#include "model/Windows.h"

namespace tf {

// The primary screen in logical pixels, 15 twips each; no screen measures 0 twips a pixel.
class QtScreenMeasures final : public ScreenMeasures {
 public:
  ScreenSize Primary() override;
  std::optional<Place> Second() override;
};

// A font family as the program names it, on the desktop: the three standard families map to
// their Liberation faces; any other name is used as it stands.
QString DesktopFontFamily(const std::string& family);
QFont DesktopFont(const std::string& family, double points, bool bold = false);

class QtFontCatalog final : public FontCatalog {
 public:
  bool IsInstalled(const std::string& name) const override;
};

// A picture the desktop's readers can decode; a missing file, a link to nowhere, a file that
// is not a picture and a Windows metafile count as missing. Only reads.
class QtPictureFiles final : public PictureFiles {
 public:
  bool CanShow(const std::string& path) override;
};

// The root folder and every mounted file system (Qt's list of mounted volumes, which leaves out
// the kernel's pseudo file systems) that is a folder a person can read and enter: disks,
// removable media, network shares. The root first, the others by path.
class QtMountedDrives final : public MountedDrives {
 public:
  std::vector<std::string> Roots() override;
};

// Opens web addresses and documents with the desktop's own programs; never downloads or runs
// anything itself.
class QtShellOpen final : public ShellOpen {
 public:
  long Open(const std::string& target) override;
  std::string LocalAddress() override;
};

}  // namespace tf
