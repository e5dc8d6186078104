#pragma once
// The expanded field of the play animation: just before a play is animated the game window's
// field becomes a horizontal field as wide as the window, whatever layout the window shows,
// and afterwards the window is put back. The flags, the layout preference and the situation
// change here, headless as with a window, so a watched game and a headless one with the
// display on read the same state; the game view paints the field (GameView's hooks of the
// same names).

namespace tf {

struct World;

// The field expanded for the coming animation; nothing when the preferences or the league's
// rules do not ask for it, during the return phases, or while it is expanded already (unless
// a penalty flag is up on the play).
void ExpandFieldForVideo(World& w);
// The window's own layout back after the animation.
void RestoreFieldAfterExpand(World& w);

// The expanded field's height for a window `width` twips wide (its width is the window's).
double ExpandedFieldHeight(double width);

}  // namespace tf
