/*
 * Answers questions about the machine by asking Qt or the system afresh at each call, so a new
 * screen, font or mounted volume shows up the next time. Font lookup and font creation share one
 * name mapping, so the family tested for is the family used. Font names go through ToQt, while
 * file paths and shell targets are read as UTF-8.
 */
#include "platform/QtDesktop.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QStorageInfo>
#include <QUrl>

#include "platform/QtText.h"
#include "support/Paths.h"

namespace tf {

ScreenSize QtScreenMeasures::Primary() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {0, 0, 0, 0};
  const QSize size = screen->size();
  return {size.width(), size.height(), 15, 15};
}

// Takes the first screen in Qt's list that is not the primary. Its left or top can be negative
// when it lies left of or above the primary.
std::optional<ScreenMeasures::Place> QtScreenMeasures::Second() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen == primary) continue;
    const QRect r = screen->geometry();
    return Place{r.left(), r.top(), r.width(), r.height()};
  }
  return std::nullopt;
}

QString DesktopFontFamily(const std::string& family) {
  if (EqualsNoCase(family, "Arial")) return QStringLiteral("Liberation Sans");
  if (EqualsNoCase(family, "Courier New")) return QStringLiteral("Liberation Mono");
  if (EqualsNoCase(family, "Times New Roman")) return QStringLiteral("Liberation Serif");
  return ToQt(family);
}

QFont DesktopFont(const std::string& family, double points, bool bold) {
  QFont font(DesktopFontFamily(family));
  // Qt refuses a point size of zero or less, so such a size becomes 1.
  font.setPointSizeF(points > 0 ? points : 1);
  font.setBold(bold);
  return font;
}

bool QtFontCatalog::IsInstalled(const std::string& name) const {
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  // The mapped name is looked up: "arial" counts as installed only if Liberation Sans is.
  const QString family = DesktopFontFamily(name);
  for (const QString& installed : QFontDatabase::families()) {
    if (installed.compare(family, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

std::vector<std::string> QtMountedDrives::Roots() {
  const auto readableFolder = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), R_OK | X_OK) == 0;
  };
  std::vector<std::string> roots{"/"};
  std::vector<std::string> others;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const std::string root = volume.rootPath().toStdString();
    if (root.empty() || root == "/" || !readableFolder(root)) continue;
    // A path mounted more than once is listed once. The root is already in its own list, so the
    // sort below cannot move it from first place.
    if (std::find(others.begin(), others.end(), root) == others.end()) others.push_back(root);
  }
  std::sort(others.begin(), others.end());
  roots.insert(roots.end(), others.begin(), others.end());
  return roots;
}

bool QtPictureFiles::CanShow(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  QImageReader reader(QString::fromStdString(path));
  if (!reader.canRead()) return false;
  const QByteArray format = reader.format().toLower();
  return format != "wmf" && format != "emf";
}

long QtShellOpen::Open(const std::string& target) {
  const QString text = QString::fromStdString(target);
  // A leading slash marks a local path, where "#" and "?" are ordinary characters; parsed as a
  // URL, "/a#1.txt" would lose "#1.txt" to the fragment.
  const QUrl url = text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
  if (!url.isValid()) return 0;
  return QDesktopServices::openUrl(url) ? 42 : 0;
}

std::string QtShellOpen::LocalAddress() {
  std::string address = "127.0.0.1";
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return address;
  for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test must come first.
    if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr) continue;
    if (std::string(text).starts_with("127.")) continue;
    address = text;
    break;
  }
  ::freeifaddrs(list);
  return address;
}

}  // namespace tf
