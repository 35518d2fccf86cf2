/*
 * Works out where each part of the preview goes from the margins and the visibility flags, as
 * plain arithmetic that touches no widget. The row order of kRows is shared by the input's row
 * flags, the resulting row tops and the row numbers in kIcons, so a change of order must be made
 * in all of them.
 */
#include "designer/previewlayout.h"

#include "model/mockupsize.h"

#include <algorithm>

namespace ql {

namespace {

constexpr int PanelHeight = 20;
constexpr int ScrollWidth = 15;
constexpr int ScrollButtonHeight = 15;

// clang-format off
const std::array<RowEntry, RowCount> kRows = {{
    {u"CloseGroup",     u"CloseLabel",          QT_TRANSLATE_NOOP("ql::Mockup", "Закрытая Группа")},
    {u"OpenGroup",      u"OpenLabel",           QT_TRANSLATE_NOOP("ql::Mockup", "Открытая группа")},
    {u"OpenSubGroup",   u"SubOpenLabel",        QT_TRANSLATE_NOOP("ql::Mockup", "Открытая подгруппа")},
    {u"SelectedObject", u"SelectedObjectLabel", QT_TRANSLATE_NOOP("ql::Mockup", "Выделенный объект")},
    {u"CloseSubGroup",  u"SubCloseLabel",       QT_TRANSLATE_NOOP("ql::Mockup", "Закрытая подгруппа")},
}};

// Row numbers count from 0 in kRows. Row 3 has two icons, one at each end of its label.
const std::array<IconEntry, IconCount> kIcons = {{
    {u"GroupIcon1",        0, IconArt::ClosedGroup,    false, false},
    {u"GroupIcon2",        1, IconArt::OpenGroup,      false, false},
    {u"GroupIcon3",        2, IconArt::OpenGroup,      false, false},
    {u"GroupIcon4",        4, IconArt::ClosedGroup,    false, false},
    {u"SelectObjectIcon1", 3, IconArt::ContactOnline,  false, true},
    {u"SelectObjectIcon2", 3, IconArt::ContactMessage, true,  true},
}};
// clang-format on

} // namespace

const std::array<RowEntry, RowCount> &rows()
{
    return kRows;
}

int rowOfControl(QStringView control)
{
    for (int i = 0; i < RowCount; ++i)
        if (kRows[static_cast<size_t>(i)].control == control)
            return i;
    return -1;
}

int rowOfLabel(QStringView label)
{
    for (int i = 0; i < RowCount; ++i)
        if (kRows[static_cast<size_t>(i)].label == label)
            return i;
    return -1;
}

const std::array<IconEntry, IconCount> &icons()
{
    return kIcons;
}

PreviewLayout computePreviewLayout(const PreviewInput &in)
{
    const ClientMargins &m = in.margins;
    // The scroll bar's strip narrows the background and the rows, but not the bottom panels, which
    // run beneath it.
    const int g = in.scrollBarShown ? ScrollWidth : 0;
    const int shownPanels = static_cast<int>(std::count(in.panels.begin(), in.panels.end(), true));
    const int listHeight = MockupHeight - m.top - m.bottom - PanelHeight * shownPanels;

    PreviewLayout out;
    out.background = QRect(m.left, m.top, MockupWidth - m.left - m.right - g, listHeight);
    out.guideTop = m.top;
    out.guideLeft = m.left;
    out.guideRight = guideXForRight(m.right);
    out.guideBottom = guideYForBottom(m.bottom);

    out.listLeft = m.left;
    out.rowWidth = MockupWidth - m.right - m.left - g;
    // A row that is not included takes no room.
    int offset = 0;
    for (int r = 0; r < RowCount; ++r) {
        // A row left out still gets a top, the same as the next row's. With a top margin of 10 and
        // only rows 0 and 2 included, the tops are 10, 33, 33, 56, 56.
        out.rowTops[static_cast<size_t>(r)] = m.top + offset;
        if (in.rows[static_cast<size_t>(r)])
            offset += RowHeight;
    }

    out.panelWidth = MockupWidth - m.right - m.left;
    if (shownPanels > 0) {
        // The event area is lowest, the status bar above it, the frame caption
        // above both. Hidden panels get a place too, ready for when they show.
        const int base = MockupHeight - PanelHeight - m.bottom;
        // The status bar moves up only when the event area is really below it. With all three
        // panels shown and no bottom margin, a 500 high mock-up puts them at 480, 460 and 440.
        const bool statusOverEvent = in.panels[StatusBar] && in.panels[EventArea];
        std::array<int, BottomPanelCount> tops{};
        tops[EventArea] = base;
        tops[StatusBar] = statusOverEvent ? base - PanelHeight : base;
        tops[FrameCaption] = MockupHeight - m.bottom - PanelHeight * shownPanels;
        out.panelTops = tops;
    }

    out.scrollLeft = MockupWidth - ScrollWidth - m.right;
    out.scrollUpTop = m.top;
    out.scrollBackTop = m.top + ScrollButtonHeight;
    // The track starts below the upper button, so with the lower button shown it ends level with
    // the list. For a top margin of 10 and a list height of 440 it runs from 25 to 450, and the
    // lower button covers its last 15 from 435.
    out.scrollBackHeight = listHeight - (in.scrollDownShown ? ScrollButtonHeight : 0);
    out.scrollDownTop = out.scrollBackTop + out.scrollBackHeight - ScrollButtonHeight;
    return out;
}

} // namespace ql
