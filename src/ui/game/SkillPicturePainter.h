#pragma once
// Paints the skill players' pictures over the field, in the field scene's scale: a picture
// file keeps its proportions inside its place; a stand-in is its group's name on a dark box.

#include <QSize>

class QPainter;

namespace tf {

struct FieldScene;
struct SkillPictureView;

void PaintSkillPictures(const FieldScene& scene, const SkillPictureView& pictures, QPainter& p, QSize size);

}  // namespace tf
