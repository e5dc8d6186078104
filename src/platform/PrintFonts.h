#pragma once
// The fonts the program names, as the desktop has them: Arial, Courier New and Times New Roman
// are the metric-compatible Liberation faces (Sans, Mono, Serif); any other name is asked for
// as it stands. Shared by the printer and the windows that draw report text.

#include <QFont>
#include <QString>

#include <string_view>

namespace tf {

QString DesktopFontFamily(std::string_view name);

// The font of that name and size in points, bold and underlined as asked.
QFont DesktopFont(std::string_view name, double points, bool bold = false, bool underline = false);

}  // namespace tf
