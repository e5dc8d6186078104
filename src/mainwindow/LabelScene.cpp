/*
 * Finds the label under a point and writes a scene out as lines of text, reading the scene in both
 * cases without changing it.
 */
#include "mainwindow/LabelScene.h"

#include <fmt/format.h>

#include "support/Paths.h"

namespace tf {
namespace {

const char* AlignName(TextAlign a) {
  switch (a) {
    case TextAlign::Right: return "R";
    case TextAlign::Center: return "C";
    default: return "L";
  }
}

std::string Rect(const Control& c) { return fmt::format("{:g},{:g} {:g}x{:g}", c.Left, c.Top, c.Width, c.Height); }

}  // namespace

int LabelScene::HitTest(double x, double y) const {
  // Labels stand in paint order, so the walk runs backward and the topmost label wins where two
  // overlap. The test comes before the decrement, so an empty scene skips the loop.
  for (std::size_t k = Labels.size(); k-- > 0;) {
    const Control& c = Labels[k].Look;
    if (c.Visible && x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height) return static_cast<int>(k);
  }
  return -1;
}

std::string SceneText(const LabelScene& scene) {
  std::string out = fmt::format("scene {:g}x{:g}\n", scene.Width, scene.Height);
  for (const SceneLabel& l : scene.Labels) {
    const Control& c = l.Look;
    // The mask keeps the low 24 bits of a colour, so it prints as six hex digits.
    out += fmt::format("{}({}) k{} n{} | {} | {:06X}/{:06X} {:g}{} {} | \"{}\"\n", l.Name, l.Index, l.Kind, l.Number,
                       Rect(c), c.BackColor & 0xFFFFFF, c.ForeColor & 0xFFFFFF, c.FontSize, c.FontBold ? "b" : "",
                       AlignName(c.Alignment), c.Caption);
  }
  for (const Control& f : scene.Frames) out += fmt::format("frame | {}\n", Rect(f));
  for (const Control& p : scene.Pictures)
    out += fmt::format("picture | {} | {} \"{}\" \"{}\"\n", Rect(p), p.Picture.empty() ? "-" : LastComponent(p.Picture),
                      p.Caption, p.ToolTip);
  return out;
}

}  // namespace tf
