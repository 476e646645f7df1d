#include "frontend/art.h"

namespace frontend {

void DrawPicture(const Painter& p, const ArtContext& art) {
    if (DrawCreaturePicture(p, art) || DrawPlayfieldPicture(p, art) || DrawUiPicture(p, art)) return;
    // Unknown names and the plain image: the flat rounded rectangle.
    p.BoxPx(0, 0, 1, 1, {1, 1, 1, 1}, art.cornerRadiusPx);
}

}  // namespace frontend
