/*
 * Reads the access-key marks in menu captions, and sizes a window to the screen, giving the
 * factors that ScaleControls applies to its controls.
 */
#include "model/FormControls.h"

#include <algorithm>

#include <cctype>

namespace tf {

char MenuItem::AccessKey() const {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      // Steps over both marks, so "A&&B &Cut" yields 'C', not '&' or 'B'.
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[i + 1])));
  }
  return 0;
}

std::string MenuItem::PlainCaption() const {
  std::string out;
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] != '&') {
      out += Caption[i];
    } else if (i + 1 < Caption.size() && Caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

FormScale ScaleForm(double screenWidthTwips, double screenAspectRatio, double designWidth, double designHeight,
                    double factor, double cap) {
  FormScale s;
  const double ratio = designWidth / designHeight;
  // With factor 0.8, ratio 1.5 and aspect 1.6 the share is 0.75, under a cap of 0.95.
  s.Width = screenWidthTwips * std::min(cap, factor * ratio / screenAspectRatio);
  s.Height = s.Width / ratio;
  s.Wf = s.Width / designWidth;
  s.H = s.Height / designHeight;
  return s;
}

// Multiplies in place, so a second call on the same controls compounds the scale.
void ScaleControls(const FormScale& scale, std::initializer_list<Control*> controls) {
  for (Control* c : controls) {
    c->Left *= scale.Wf;
    c->Width *= scale.Wf;
    c->Top *= scale.H;
    c->Height *= scale.H;
    c->FontSize *= scale.H;
  }
}

}  // namespace tf
