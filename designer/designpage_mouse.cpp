// The mouse on the mock-up and the position boxes of the design page.

#include "designer/designpage.h"

#include "designer/editorpanel.h"
#include "designer/mockup.h"
#include "designer/placementpanel.h"
#include "designer/picturecontrol.h"
#include "platform/errorroute.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace ql {

void DesignPage::connectMockup()
{
    for (int index = 0; index < ObjectCount; ++index) {
        PictureControl *control = m_mockup->control(index);
        if (IsButton(index)) {
            auto *button = static_cast<HoverPictureControl *>(control);
            connect(button, &HoverPictureControl::mouseEntered, this, Guarded(this, &DesignPage::ButtonEntered));
            connect(button, &HoverPictureControl::mouseLeft, this, Guarded(this, &DesignPage::ButtonLeft));
            connect(button, &PictureControl::mousePressed, this, Guarded(this, &DesignPage::ButtonPressed));
            connect(button, &PictureControl::mouseMoved, this, Guarded(this, &DesignPage::ButtonMoved));
            connect(button, &PictureControl::mouseReleased, this, Guarded(this, &DesignPage::ButtonReleased));
        } else if (Mockup::IsFixed(index) && KindOf(index) == ObjectKind::LC &&
                   CatalogueAt(index).key != u"SelectedObject") {
            // The selection bar and the group rows answer the mouse as rows.
            connect(control, &PictureControl::mousePressed, this,
                    Guarded([this](PictureControl *c) { FixedObjectPressed(c); }));
        }
    }
}

void DesignPage::connectPositionBoxes()
{
    connect(m_placement->left, &QSpinBox::valueChanged, this, Guarded(this, &DesignPage::LeftPosChanged));
    connect(m_placement->top, &QSpinBox::valueChanged, this, Guarded(this, &DesignPage::TopPosChanged));
    connect(m_placement->width, &QSpinBox::valueChanged, this, Guarded(this, &DesignPage::WidthSizeChanged));
    connect(m_placement->height, &QSpinBox::valueChanged, this, Guarded(this, &DesignPage::HeightSizeChanged));
    for (QSpinBox *box : {m_placement->left, m_placement->top, m_placement->width, m_placement->height}) {
        box->installEventFilter(this);
        if (QLineEdit *edit = box->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }
}

// Releasing the mouse over a position box is one of the moments a changed
// place reaches the definition line.
bool DesignPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && !m_state.dragging && m_state.editorReady && !m_state.building) {
        RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
    }
    return QWidget::eventFilter(watched, event);
}

void DesignPage::SelectByMouse(PictureControl *control)
{
    SelectControl(control);
    ShowElementInfo(SlotElement(1));
    FillPositionFrom(control);
    m_state.editorReady = true;
}

void DesignPage::ButtonEntered(PictureControl *button)
{
    m_mockup->bringToFront(button);
    DrawSlot(button, 2);
}

void DesignPage::ButtonLeft(PictureControl *button)
{
    m_state.dragging = false;
    DrawSlot(button, 1);
}

void DesignPage::ButtonPressed(PictureControl *button, Qt::MouseButton which, QPoint pos)
{
    m_state.dragging = which == Qt::LeftButton;
    if (m_state.dragging)
        m_state.dragOrigin = pos;
    if (button != m_state.current)
        SelectByMouse(button);
    DrawSlot(button, 3);
}

// Only Ctrl+drag moves a button; the boxes follow without acting on it.
void DesignPage::ButtonMoved(PictureControl *button, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    if (!m_state.dragging || !(modifiers & Qt::ControlModifier))
        return;
    button->move(button->x() + pos.x() - m_state.dragOrigin.x(), button->y() + pos.y() - m_state.dragOrigin.y());
    m_placement->left->setValue(button->x());
    m_placement->top->setValue(button->y());
}

void DesignPage::ButtonReleased(PictureControl *button)
{
    m_state.dragging = false;
    DrawSlot(button, 2);
}

void DesignPage::FixedObjectPressed(PictureControl *control)
{
    if (control != m_state.current)
        SelectByMouse(control);
    DrawSlot(control, 1);
}

bool DesignPage::PositionHandlersIdle() const
{
    return m_state.dragging || !m_state.editorReady || m_state.current == nullptr;
}

void DesignPage::LeftPosChanged(int value)
{
    if (PositionHandlersIdle())
        return;
    m_state.current->move(value, m_state.current->y());
}

void DesignPage::TopPosChanged(int value)
{
    if (PositionHandlersIdle())
        return;
    m_state.current->move(m_state.current->x(), value);
}

// A control is never less than one pixel wide or high. Boxes refilled with
// the size the control already has draw nothing again: the picture would be
// the same, and a picture that cannot be read would be reported once more.
void DesignPage::WidthSizeChanged(int value)
{
    if (PositionHandlersIdle())
        return;
    if (value == 0) {
        m_placement->width->setValue(1);
        return;
    }
    if (value == m_state.current->width())
        return;
    m_state.current->resize(value, m_state.current->height());
    DrawSlot(m_state.current, 1);
}

void DesignPage::HeightSizeChanged(int value)
{
    if (PositionHandlersIdle())
        return;
    if (value == 0) {
        m_placement->height->setValue(1);
        return;
    }
    if (value == m_state.current->height())
        return;
    m_state.current->resize(m_state.current->width(), value);
    DrawSlot(m_state.current, 1);
}

} // namespace ql
