#pragma once

namespace ql {

// The four picture guides: thin lines over the picture that stand for the
// four margins. Positions are the guide's left edge (left, right) or top
// edge (top, bottom) in picture coordinates; `extent` is the picture area's
// width for the left and right guides and its height for the other two.
enum class PictureGuideSide { Left, Top, Right, Bottom };

constexpr int PictureGuideThickness = 2;

bool isVertical(PictureGuideSide side); // left and right guides: they move along x
bool isFarSide(PictureGuideSide side);  // right and bottom: measured from the far edge
PictureGuideSide partnerOf(PictureGuideSide side);

int guideFromMargin(PictureGuideSide side, int margin, int extent);
int marginFromGuide(PictureGuideSide side, int position, int extent);

// `near` is the left (top) guide's position, `far` the right (bottom) one's.
bool guidesAdjacent(int near, int far);
bool guidesAdjacentOrCrossed(int near, int far);

// Where a drag step puts a guide at `position` whose partner stands at
// `partner`, for a pointer that moved `delta` pixels along the guide's axis
// since the press. A move towards the partner of a pair that touches or has
// crossed snaps next to it; any other move is taken only inside 0 ... extent.
int dragGuide(PictureGuideSide side, int position, int partner, int delta, int extent);

} // namespace ql
