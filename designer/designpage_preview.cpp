// The contact-list preview of the design page: laying the list area out,
// redrawing it from the stored lines, the rows' mouse handling and the task
// that shows the captions and icons.

#include "designer/designpage.h"

#include "designer/editorpanel.h"
#include "designer/elementlist.h"
#include "designer/marginspanel.h"
#include "designer/mockup.h"
#include "designer/picturecontrol.h"
#include "model/objectline.h"
#include "model/objecttable.h"
#include "platform/errorroute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QTimer>

namespace ql {

namespace {

// The objects a pass redraws, in the order it redraws them.
constexpr std::array<QStringView, 9> kRedrawOrder = {
    u"OpenGroup", u"CloseGroup",     u"OpenSubGroup", u"CloseSubGroup", u"SelectedObject",
    u"FrameImg",  u"StatusBarPanel", u"EventAreaImg", u"Background",
};

// The bottom panels by their place in the stack.
constexpr std::array<QStringView, BottomPanelCount> kPanelKeys = {u"EventAreaImg", u"StatusBarPanel", u"FrameImg"};

// The name the table reader picks an object's line by: its default line's
// object name ("GroupOpen" for the open group row).
QString firstElementName(int index)
{
    // The cut is at the first comma; a head without one is passed on whole.
    const QString head = catalogueAt(index).defaultHead.toString().section(u',', 0, 0);
    return objectNameFromHead(head, index);
}

} // namespace

// A row can be hit on its control or on its caption, so both are wired to the same four handlers;
// caption signals are first translated to the row's control.
void DesignPage::connectRows()
{
    for (int row = 0; row < RowCount; ++row) {
        // The cast is unchecked: each row control has to be a HoverPictureControl, or the hover
        // connections below work on the wrong type.
        auto *control = static_cast<HoverPictureControl *>(m_mockup->rowControl(row));
        connect(control, &HoverPictureControl::mouseEntered, this, guarded(this, &DesignPage::rowEntered));
        connect(control, &HoverPictureControl::mouseLeft, this, guarded(this, &DesignPage::rowLeft));
        connect(control, &PictureControl::mousePressed, this, guarded(this, &DesignPage::rowPressed));
        connect(control, &PictureControl::mouseReleased, this, guarded([this](PictureControl *c) { rowReleased(c); }));

        CaptionLabel *label = m_mockup->caption(row);
        if (rows()[static_cast<size_t>(row)].control == u"SelectedObject") {
            // The selection bar's caption only selects it.
            connect(label, &CaptionLabel::mousePressed, this, guarded([this] { selectedObjectLabelPressed(); }));
            // Skips only the caption's hover and release wiring; the row control of this object
            // already got its four handlers above.
            continue;
        }
        connect(label, &CaptionLabel::mouseEntered, this,
                guarded([this](CaptionLabel *l) { rowEntered(rowOfCaption(l)); }));
        connect(label, &CaptionLabel::mouseLeft, this, guarded([this](CaptionLabel *l) { rowLeft(rowOfCaption(l)); }));
        connect(label, &CaptionLabel::mousePressed, this,
                guarded([this](CaptionLabel *l, Qt::MouseButton b, QPoint p) { rowPressed(rowOfCaption(l), b, p); }));
        connect(label, &CaptionLabel::mouseReleased, this,
                guarded([this](CaptionLabel *l) { rowReleased(rowOfCaption(l)); }));
    }
}

// The label is matched to its row by object name, so renaming a caption widget breaks the way back
// to its row.
PictureControl *DesignPage::rowOfCaption(const CaptionLabel *label) const
{
    return m_mockup->rowControl(rowOfLabel(label->objectName()));
}

// Requests are gathered: while the timer runs, another one neither adds a pass nor restarts the
// interval, so a steady stream of changes cannot keep pushing the pass back.
void DesignPage::RequestPreviewPass()
{
    if (!m_passTimer->isActive())
        m_passTimer->start();
}

bool DesignPage::previewPassPending() const
{
    return m_passTimer->isActive();
}

// The order matters: the layout is computed from the present state, the geometry is set, the
// pictures are drawn at the new sizes, and the icons go last because they are placed from the
// captions' new geometry.
void DesignPage::RunPreviewPass()
{
    {
        // redrawFromTable uses the current object and the first slot element as working space.
        // Both are kept here and put back by the guard on every way out, so a pass does not change
        // what is being edited.
        PictureControl *const current = m_state.current;
        const TElement first = m_state.slotElements[0];
        const auto giveBack = qScopeGuard([this, current, first] {
            m_state.current = current;
            m_state.slotElements[0] = first;
        });
        const PreviewLayout layout = computePreviewLayout(previewInputNow());
        placeLaidOut(layout);
        redrawFromTable();
        placeIconsAndScrollBar(layout);
    }
    // Sent after the inner block has closed, so listeners already see the restored selection and
    // element.
    emit previewPassRun();
}

PreviewInput DesignPage::previewInputNow() const
{
    // isHidden asks for the control's own flag, not whether its window is on screen, so the answer
    // also holds while the page is not shown.
    const auto shown = [this](int index) { return !m_mockup->control(index)->isHidden(); };
    PreviewInput in;
    in.margins = margins();
    // One shown part is enough for the scroll bar to count as shown.
    for (int index = 0; index < ObjectCount; ++index)
        in.scrollBarShown = in.scrollBarShown || (isScrollBarPart(index) && shown(index));
    in.scrollDownShown = shown(indexOfKey(u"ScrollBarBTNdown"));
    for (int p = 0; p < BottomPanelCount; ++p)
        in.panels[static_cast<size_t>(p)] = shown(indexOfKey(kPanelKeys[static_cast<size_t>(p)]));
    // Rows count by being included in the skin, panels by the visibility of their controls.
    for (int row = 0; row < RowCount; ++row)
        in.rows[static_cast<size_t>(row)] = isIncluded(indexOfControl(rows()[static_cast<size_t>(row)].control));
    return in;
}

void DesignPage::placeLaidOut(const PreviewLayout &layout)
{
    m_mockup->controlNamed(u"CLBackground")->setGeometry(layout.background);
    m_mockup->guide(GuideSide::Top)->setPlace(layout.guideTop);
    m_mockup->guide(GuideSide::Left)->setPlace(layout.guideLeft);
    m_mockup->guide(GuideSide::Right)->setPlace(layout.guideRight);
    m_mockup->guide(GuideSide::Bottom)->setPlace(layout.guideBottom);

    for (int row = 0; row < RowCount; ++row) {
        const int top = layout.rowTops[static_cast<size_t>(row)];
        // A row and its caption share left, top and width, but each keeps its own height.
        for (QWidget *w :
             {static_cast<QWidget *>(m_mockup->rowControl(row)), static_cast<QWidget *>(m_mockup->caption(row))})
            w->setGeometry(layout.listLeft, top, layout.rowWidth, w->height());
    }
    for (int p = 0; p < BottomPanelCount; ++p) {
        PictureControl *panel = m_mockup->control(indexOfKey(kPanelKeys[static_cast<size_t>(p)]));
        // Without panel tops in the layout a panel stays at its present height on the mock-up, yet
        // still takes the new left edge and width.
        const int top = layout.panelTops ? (*layout.panelTops)[static_cast<size_t>(p)] : panel->y();
        panel->setGeometry(layout.listLeft, top, layout.panelWidth, panel->height());
    }
    for (int index = 0; index < ObjectCount; ++index) {
        PictureControl *part = m_mockup->control(index);
        // Only the horizontal place is set here; placeIconsAndScrollBar sets the vertical ones
        // later and leaves x alone.
        if (isScrollBarPart(index))
            part->move(layout.scrollLeft, part->y());
    }
}

void DesignPage::placeIconsAndScrollBar(const PreviewLayout &layout)
{
    for (int i = 0; i < IconCount; ++i) {
        const IconEntry &entry = icons()[static_cast<size_t>(i)];
        const QRect label = m_mockup->caption(entry.row)->geometry();
        // With a caption at x 10, y 40 and 200 wide, a right-end icon goes to 10 + 200 - 24 = 186
        // and any other to 18, both at y 43.
        m_mockup->icon(i)->move(entry.atRightEnd ? label.x() + label.width() - 24 : label.x() + 8, label.y() + 3);
    }
    // The thumb keeps its top.
    PictureControl *up = m_mockup->controlNamed(u"ScrollBarBTNup");
    PictureControl *back = m_mockup->controlNamed(u"ScrollBarBG");
    PictureControl *down = m_mockup->controlNamed(u"ScrollBarBTNdown");
    up->move(up->x(), layout.scrollUpTop);
    back->setGeometry(back->x(), layout.scrollBackTop, back->width(), layout.scrollBackHeight);
    down->move(down->x(), layout.scrollDownTop);
}

// Each included object shows its normal state as stored, not as being edited.
// Passes follow every margin step and guide move: a picture that cannot be
// drawn is reported when its object is selected, not by every pass.
void DesignPage::redrawFromTable()
{
    for (QStringView key : kRedrawOrder) {
        const int index = indexOfKey(key);
        if (!isIncluded(index))
            continue;
        // Slots count from 1, so entry 0 is the element of slot 1, the one drawn below. It is
        // overwritten for each object, which is why RunPreviewPass saves it first.
        m_state.slotElements[0] = ReadFirstElement(m_table, firstElementName(index));
        m_state.current = m_mockup->control(index);
        drawSlot(m_state.current, 1, true);
    }
}

void DesignPage::runLabelsManager()
{
    std::array<bool, RowCount> captions{};
    for (int row = 0; row < RowCount; ++row) {
        captions[static_cast<size_t>(row)] = isIncluded(indexOfControl(rows()[static_cast<size_t>(row)].control));
        m_mockup->caption(row)->setVisible(captions[static_cast<size_t>(row)]);
    }
    // A callback that was not supplied counts as the setting being off.
    const bool groupIcons = m_inputs.groupIcons && m_inputs.groupIcons();
    const bool selectionIcons = m_inputs.selectionIcons && m_inputs.selectionIcons();
    for (int i = 0; i < IconCount; ++i) {
        const IconEntry &entry = icons()[static_cast<size_t>(i)];
        const bool setting = entry.selectionIcon ? selectionIcons : groupIcons;
        // An icon needs both its setting and its row: with group icons on but the row not
        // included, it stays hidden.
        m_mockup->icon(i)->setVisible(setting && captions[static_cast<size_t>(entry.row)]);
    }
}

// The rows draw slot 2 under the mouse, slot 1 once it has left, slot 3 while pressed and slot 2
// again on release.
void DesignPage::rowEntered(PictureControl *row)
{
    drawSlot(row, 2);
}

void DesignPage::rowLeft(PictureControl *row)
{
    m_state.dragging = false;
    drawSlot(row, 1);
}

// Selecting comes first, since the element information and the position boxes are filled from the
// newly selected row. Unlike buttonPressed, it selects again even when the row is already current.
void DesignPage::rowPressed(PictureControl *row, Qt::MouseButton which, QPoint pos)
{
    selectControl(row);
    // Set before the position boxes are filled: during a left press their handlers return at once,
    // so the fill is not taken for an edit.
    m_state.dragging = which == Qt::LeftButton;
    if (m_state.dragging)
        m_state.dragOrigin = pos;
    ShowElementInfo(slotElement(1));
    fillPositionFrom(row);
    // From here on, once no drag is under way, changes in the position boxes act on the selected
    // object.
    m_state.editorReady = true;
    drawSlot(row, 3);
}

void DesignPage::rowReleased(PictureControl *row)
{
    m_state.dragging = false;
    drawSlot(row, 2);
}

// Takes the same steps as a row press but starts no drag and draws no pressed state.
void DesignPage::selectedObjectLabelPressed()
{
    PictureControl *bar = m_mockup->controlNamed(u"SelectedObject");
    selectControl(bar);
    ShowElementInfo(slotElement(1));
    fillPositionFrom(bar);
    m_state.editorReady = true;
}

} // namespace ql
