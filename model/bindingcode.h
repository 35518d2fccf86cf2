#pragma once

#include "model/usertext.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace ql {

// The four position boxes: a button's place and size on the mock-up.
struct BoxPosition {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const BoxPosition &, const BoxPosition &) = default;
};

// The six anchoring choices, in the order of the binding list.
const std::array<UserText, 6> &bindingItems();

// The row whose codes contain the four letters `code`, compared as given;
// -1 when no row has them.
int bindingRowOf(QStringView code);

// The code a store writes for a row ("----", "R-R-", ...).
QString bindingCodeOf(int row);

// Reads a button's stored edges into the boxes. A letter the code does not
// know, or a code too short to have it, leaves that box as it was.
void loadEdges(QStringView code, int left, int top, int right, int bottom, BoxPosition &boxes);

// The four edge fields a store writes for `code` (one of the store codes).
// A right- or bottom-anchored edge inside the window is written as "-" and
// its distance from that edge, so that the edge itself is "-0".
std::array<QString, 4> storeEdgeFields(QStringView code, const BoxPosition &boxes);

} // namespace ql
