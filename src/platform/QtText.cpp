/*
 * Converts text between the game's encoding and Qt's strings, settling line ends on the way in.
 */
#include "platform/QtText.h"

#include "support/Cp1252.h"

namespace tf {

QString ToQt(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // The line feed that follows is copied next: "a\r\nb\rc" becomes "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      lines += '\n';
    } else {
      lines += text[i];
    }
  }
  return QString::fromStdString(TextToUtf8(lines));
}

std::string FromQt(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace tf
