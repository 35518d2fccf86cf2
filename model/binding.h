#pragma once

#include <QString>

namespace ql {

// The mock-up the designer places buttons on.
constexpr int MockupWidth = 250;
constexpr int MockupHeight = 500;

struct ButtonEdges {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The four numbers a button line stores for a control at x, y with size
// w x h under a binding code ("----", "R-R-", "-B-B", "RBRB", "C-C-", "CBCB").
// "R" and "B" measure back from the right and bottom edges (negative inside),
// "C" from the horizontal centre; "-", "L" and "T" from the left and top.
ButtonEdges StoreEdges(const QString &code, int x, int y, int w, int h);

} // namespace ql
