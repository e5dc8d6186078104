#pragma once
// A control of a report window put at its design place (twips) with its caption.

#include <string_view>

#include "model/FormControls.h"

namespace tf {

inline void PlaceControl(Control& c, std::string_view caption, double left, double top, double width, double height,
                         double fontSize = 9) {
  c.Caption = std::string(caption);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = fontSize;
}

}  // namespace tf
