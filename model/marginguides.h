#pragma once

namespace ql {

// A margin guide of the mock-up is a line this thick; a pair touches when
// one lies right beside the other.
constexpr int GuideThickness = 2;

// Where a guide lies for a margin, and the margin a guide's place gives.
int guideXForRight(int right);
int guideYForBottom(int bottom);
int rightForGuideX(int x);
int bottomForGuideY(int y);

// One guide of a pair (left and right, or top and bottom) being dragged.
struct GuideDrag {
    int place = 0;      // the dragged guide's place now
    int otherPlace = 0; // the other guide of its pair
    bool isFirst = true; // the left or top guide of the pair
    int delta = 0;      // pointer movement along the guide's axis
    int last = 0;       // the largest place inside the mock-up
};

// Where the dragged guide goes: it follows the pointer within the mock-up
// and never passes the other guide of its pair; a move towards that guide
// stops against it, and a move that would leave the mock-up is ignored.
int draggedGuidePlace(const GuideDrag &drag);

} // namespace ql
