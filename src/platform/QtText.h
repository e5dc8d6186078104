#pragma once
// The desktop's text edge: the game's texts are Windows-1252, Qt's are Unicode; a lone
// carriage return (a line break in the game's texts) becomes a line feed.

#include <QString>
#include <string>
#include <string_view>

namespace tf {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

}  // namespace tf
