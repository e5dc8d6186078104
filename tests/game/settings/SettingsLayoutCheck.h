#pragma once
// What the settings windows' layouts must hold on any screen: every control of a page lies
// inside its page frame, so nothing is cut, and no two controls of a page lie over each other.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/settings/SettingsForm.h"

namespace tf::test {

inline void ExpectPagesLaidOut(const SettingsForm& form, const std::string& screen) {
  for (std::size_t a = 0; a < form.Controls.size(); ++a) {
    const SettingControl& one = form.Controls[a];
    if (one.Page < 0 || !one.Visible) continue;
    const Control& frame = form.PageFrames[static_cast<std::size_t>(one.Page)];
    EXPECT_TRUE(one.Left >= 0 && one.Top >= 0 && one.Right() <= frame.Width + 1e-6 && one.Bottom() <= frame.Height + 1e-6)
        << screen << ": " << one.Name << " leaves page " << one.Page;
    for (std::size_t b = a + 1; b < form.Controls.size(); ++b) {
      const SettingControl& two = form.Controls[b];
      if (two.Page != one.Page || !two.Visible) continue;
      // Within a thousandth of a twip: controls placed edge to edge stay apart once scaled.
      constexpr double e = 1e-3;
      const bool apart = one.Right() <= two.Left + e || two.Right() <= one.Left + e || one.Bottom() <= two.Top + e ||
                         two.Bottom() <= one.Top + e;
      EXPECT_TRUE(apart) << screen << ": " << one.Name << " and " << two.Name << " on page " << one.Page;
    }
  }
}

}  // namespace tf::test
