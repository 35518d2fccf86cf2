#pragma once

#include "model/marginguides.h"
#include "model/margins.h"

#include <QRect>
#include <QStringView>

#include <array>
#include <optional>

namespace ql {

// The list rows, in the order they stack downwards from the top margin. Each
// row control lies under a caption label of the same place and size.
constexpr int RowCount = 5;
constexpr int RowHeight = 23;

struct RowEntry {
    QStringView control;
    QStringView label;
    const char *caption; // source text in the "ql::Mockup" context
};

const std::array<RowEntry, RowCount> &rows();
// The row whose control or caption label has this name; -1 for none.
int rowOfControl(QStringView control);
int rowOfLabel(QStringView label);

// The small pictures drawn on the rows' captions.
enum class IconArt { ClosedGroup, OpenGroup, ContactOnline, ContactMessage };

struct IconEntry {
    QStringView name;
    int row; // index into rows()
    IconArt art;
    bool atRightEnd;    // at the label's right end rather than its left
    bool selectionIcon; // follows the selection-icon setting, not the group one
};

constexpr int IconCount = 6;
const std::array<IconEntry, IconCount> &icons();

// The bottom panels, from the lowest up.
enum BottomPanel { EventArea, StatusBar, FrameCaption, BottomPanelCount };

// Everything the preview lays out, from the margins and what is shown.
struct PreviewInput {
    ClientMargins margins;
    bool scrollBarShown = false;  // any of the four scroll-bar parts
    bool scrollDownShown = false; // the lower scroll button
    std::array<bool, BottomPanelCount> panels{};
    std::array<bool, RowCount> rows{}; // included, in rows() order
};

struct PreviewLayout {
    QRect background;
    int guideTop = 0;
    int guideLeft = 0;
    int guideRight = 0;
    int guideBottom = 0;

    int listLeft = 0;
    int rowWidth = 0;
    std::array<int, RowCount> rowTops{};

    int panelWidth = 0;
    // Empty when no panel is shown: the panels keep their tops.
    std::optional<std::array<int, BottomPanelCount>> panelTops;

    int scrollLeft = 0;
    int scrollUpTop = 0;
    int scrollBackTop = 0;
    int scrollBackHeight = 0;
    int scrollDownTop = 0;
};

PreviewLayout computePreviewLayout(const PreviewInput &input);

} // namespace ql
