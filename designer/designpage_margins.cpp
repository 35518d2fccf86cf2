// The client-area margins of the design page: the four boxes, their arrow
// steps and the red guides that can be dragged on the mock-up.

#include "designer/designpage.h"
#include "document/skindocument.h"

#include "designer/editorpanel.h"
#include "designer/marginspanel.h"
#include "designer/mockup.h"
#include "designer/picturecontrol.h"
#include "model/mockupsize.h"
#include "platform/errorroute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>

#include <algorithm>

#include <QScopedValueRollback>

namespace ql {

namespace {

constexpr std::array<GuideSide, 4> kSides = {GuideSide::Left, GuideSide::Right, GuideSide::Top, GuideSide::Bottom};
constexpr std::array<QStringView, 3> kPanelsToRedraw = {u"FrameImg", u"StatusBarPanel", u"EventAreaImg"};

bool horizontal(GuideSide side)
{
    return side == GuideSide::Left || side == GuideSide::Right;
}

} // namespace

void DesignPage::connectMargins()
{
    for (GuideSide side : kSides) {
        MarginBox *box = boxOf(side);
        connect(box, &QSpinBox::valueChanged, this, guarded([this] { marginChanged(); }));
        connect(box, &MarginBox::stepRequested, this, guarded([this, side](int d) { stepMargin(side, d); }));

        GuideGrip *grip = m_mockup->guide(side)->grip();
        connect(grip, &GuideGrip::mousePressed, this,
                guarded([this, side](Qt::MouseButton b, QPoint p) { guidePressed(side, b, p); }));
        connect(grip, &GuideGrip::mouseMoved, this, guarded([this, side](QPoint p) { guideMoved(side, p); }));
        connect(grip, &GuideGrip::mouseReleased, this, guarded([this] { m_state.guideDragging = false; }));
    }
    connect(m_margins->showGrid, &QCheckBox::toggled, this, guarded(this, &DesignPage::showGridToggled));
}

ClientMargins DesignPage::margins() const
{
    return m_margins->margins();
}

void DesignPage::setMargins(const ClientMargins &margins)
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    m_margins->setMargins(margins);
}

MarginBox *DesignPage::boxOf(GuideSide side) const
{
    switch (side) {
    case GuideSide::Left:
        return m_margins->left;
    case GuideSide::Right:
        return m_margins->right;
    case GuideSide::Top:
        return m_margins->top;
    case GuideSide::Bottom:
        return m_margins->bottom;
    }
    return nullptr;
}

bool DesignPage::leftRightTouch() const
{
    return m_mockup->guide(GuideSide::Left)->x() + GuideThickness == m_mockup->guide(GuideSide::Right)->x();
}

bool DesignPage::topBottomTouch() const
{
    return m_mockup->guide(GuideSide::Top)->y() + GuideThickness == m_mockup->guide(GuideSide::Bottom)->y();
}

// The guides always show the boxes' values, typed ones too, so that the
// touching rules below never work on stale places. While a pair of guides
// touches, the area is not laid out again.
void DesignPage::marginChanged()
{
    placeGuides(margins());
    if (!topBottomTouch() && !leftRightTouch())
        RequestPreviewPass();
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "изменение отступов")), 5);
}

void DesignPage::placeGuides(const ClientMargins &m)
{
    m_mockup->guide(GuideSide::Top)->setPlace(m.top);
    m_mockup->guide(GuideSide::Left)->setPlace(m.left);
    m_mockup->guide(GuideSide::Right)->setPlace(guideXForRight(m.right));
    m_mockup->guide(GuideSide::Bottom)->setPlace(guideYForBottom(m.bottom));
}

// Arrows never step a pair of touching guides towards each other; every
// step towards the other guide is an increase of the margin. The guide
// follows the box.
void DesignPage::stepMargin(GuideSide side, int direction)
{
    MarginBox *box = boxOf(side);
    const int value = box->value();
    if (direction < 0) {
        if (value == box->minimum())
            return;
    } else if ((horizontal(side) ? leftRightTouch() : topBottomTouch()) || value == box->maximum()) {
        return;
    }
    box->setValue(value + direction);
    if (horizontal(side))
        redrawBottomPanels();
}

// As if each shown bottom panel were clicked, then the object being edited
// chosen again: it is stored, the panels redrawn, and it is loaded anew.
void DesignPage::redrawBottomPanels()
{
    QComboBox *selector = m_editor->selector;
    selector->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([selector] {
        selector->setUpdatesEnabled(true);
        selector->update();
    });
    PictureControl *const remembered = m_state.current;
    for (QStringView name : kPanelsToRedraw) {
        PictureControl *panel = m_mockup->controlNamed(name);
        if (!panel->isHidden())
            fixedObjectPressed(panel);
    }
    m_state.current = remembered;
    if (remembered != nullptr)
        selectControl(remembered);
}

void DesignPage::guidePressed(GuideSide, Qt::MouseButton which, QPoint pos)
{
    m_document.endMerging(); // one command per drag
    m_state.guideDragging = which == Qt::LeftButton;
    if (m_state.guideDragging)
        m_state.dragOrigin = pos;
}

void DesignPage::guideMoved(GuideSide side, QPoint pos)
{
    if (!m_state.guideDragging)
        return;
    const bool isHorizontal = horizontal(side);
    MarginGuide *guide = m_mockup->guide(side);
    MarginGuide *first = m_mockup->guide(isHorizontal ? GuideSide::Left : GuideSide::Top);
    MarginGuide *second = m_mockup->guide(isHorizontal ? GuideSide::Right : GuideSide::Bottom);
    const int delta = isHorizontal ? pos.x() - m_state.dragOrigin.x() : pos.y() - m_state.dragOrigin.y();
    const bool isFirst = guide == first;
    guide->setPlace(draggedGuidePlace({guide->place(), (isFirst ? second : first)->place(), isFirst, delta,
                                       (isHorizontal ? MockupWidth : MockupHeight) - GuideThickness}));
    setMarginFromGuide(side);
}

void DesignPage::setMarginFromGuide(GuideSide side)
{
    const int place = m_mockup->guide(side)->place();
    switch (side) {
    case GuideSide::Left:
    case GuideSide::Top:
        boxOf(side)->setValue(place);
        break;
    case GuideSide::Right:
        boxOf(side)->setValue(rightForGuideX(place));
        break;
    case GuideSide::Bottom:
        boxOf(side)->setValue(bottomForGuideY(place));
        break;
    }
}

void DesignPage::showGridToggled(bool on)
{
    for (GuideSide side : kSides)
        m_mockup->guide(side)->setVisible(on);
}

} // namespace ql
