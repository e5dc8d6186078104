/*
 * Builds the QFont for a program font name, with DesktopFont taking the family from
 * DesktopFontFamily.
 */
#include "platform/PrintFonts.h"

#include "support/Paths.h"

namespace tf {

QString DesktopFontFamily(std::string_view name) {
  if (EqualsNoCase(name, "Courier New")) return QStringLiteral("Liberation Mono");
  if (EqualsNoCase(name, "Arial")) return QStringLiteral("Liberation Sans");
  if (EqualsNoCase(name, "Times New Roman")) return QStringLiteral("Liberation Serif");
  // The length is passed because a string_view need not end in a null.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QFont DesktopFont(std::string_view name, double points, bool bold, bool underline) {
  QFont font(DesktopFontFamily(name));
  // Qt rejects sizes of zero or less, so those become 10 points.
  font.setPointSizeF(points > 0 ? points : 10);
  font.setBold(bold);
  font.setUnderline(underline);
  // A fixed-pitch face keeps report columns under every hinting setting.
  if (EqualsNoCase(name, "Courier New")) font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace tf
