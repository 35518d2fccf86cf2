// The mouse on the mock-up and the position boxes of the design page.

#include "designer/designpage.h"
#include "document/skindocument.h"

#include "designer/editorpanel.h"
#include "designer/mockup.h"
#include "designer/picturecontrol.h"
#include "designer/placementpanel.h"
#include "platform/errorroute.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <QKeyEvent>
#include <QKeySequence>

namespace ql {

void DesignPage::connectMockup()
{
    for (int index = 0; index < ObjectCount; ++index) {
        PictureControl *control = m_mockup->control(index);
        if (isButton(index)) {
            auto *button = static_cast<HoverPictureControl *>(control);
            connect(button, &HoverPictureControl::mouseEntered, this, guarded(this, &DesignPage::buttonEntered));
            connect(button, &HoverPictureControl::mouseLeft, this, guarded(this, &DesignPage::buttonLeft));
            connect(button, &PictureControl::mousePressed, this, guarded(this, &DesignPage::buttonPressed));
            connect(button, &PictureControl::mouseMoved, this, guarded(this, &DesignPage::buttonMoved));
            connect(button, &PictureControl::mouseReleased, this, guarded(this, &DesignPage::buttonReleased));
        } else if (Mockup::isFixed(index) && kindOf(index) == ObjectKind::LC &&
                   catalogueAt(index).key != u"SelectedObject") {
            // The selection bar and the group rows answer the mouse as rows.
            connect(control, &PictureControl::mousePressed, this,
                    guarded([this](PictureControl *c) { fixedObjectPressed(c); }));
        }
    }
}

void DesignPage::connectPositionBoxes()
{
    connect(m_placement->left, &QSpinBox::valueChanged, this, guarded(this, &DesignPage::leftPosChanged));
    connect(m_placement->top, &QSpinBox::valueChanged, this, guarded(this, &DesignPage::topPosChanged));
    connect(m_placement->width, &QSpinBox::valueChanged, this, guarded(this, &DesignPage::widthSizeChanged));
    connect(m_placement->height, &QSpinBox::valueChanged, this, guarded(this, &DesignPage::heightSizeChanged));
}

// Releasing the mouse over a position box is one of the moments a changed
// place reaches the definition line.
bool DesignPage::eventFilter(QObject *watched, QEvent *event)
{
    // A number box keeps no typing worth undoing: undo and redo are the
    // window's, as everywhere on the page outside a text field.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
            pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && !m_state.dragging && m_state.editorReady && !m_state.building) {
        RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
    }
    return QWidget::eventFilter(watched, event);
}

void DesignPage::selectByMouse(PictureControl *control)
{
    selectControl(control);
    ShowElementInfo(slotElement(1));
    fillPositionFrom(control);
    m_state.editorReady = true;
}

void DesignPage::buttonEntered(PictureControl *button)
{
    m_mockup->bringToFront(button);
    drawSlot(button, 2);
}

void DesignPage::buttonLeft(PictureControl *button)
{
    m_state.dragging = false;
    drawSlot(button, 1);
}

void DesignPage::buttonPressed(PictureControl *button, Qt::MouseButton which, QPoint pos)
{
    m_state.dragging = which == Qt::LeftButton;
    m_document.endMerging();
    if (m_state.dragging) {
        m_state.dragOrigin = pos;
        m_state.pressPlace = button->pos();
    }
    if (button != m_state.current)
        selectByMouse(button);
    drawSlot(button, 3);
}

// Only Ctrl+drag moves a button; the boxes follow without acting on it.
void DesignPage::buttonMoved(PictureControl *button, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    if (!m_state.dragging || !(modifiers & Qt::ControlModifier))
        return;
    button->move(button->x() + pos.x() - m_state.dragOrigin.x(), button->y() + pos.y() - m_state.dragOrigin.y());
    m_placement->left->setValue(button->x());
    m_placement->top->setValue(button->y());
}

void DesignPage::buttonReleased(PictureControl *button)
{
    const bool moved = m_state.dragging && button->pos() != m_state.pressPlace;
    m_state.dragging = false;
    drawSlot(button, 2);
    // One command per drag.
    if (moved && button == m_state.current)
        commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "перемещение %1")).arg(button->objectName()));
}

void DesignPage::fixedObjectPressed(PictureControl *control)
{
    if (control != m_state.current)
        selectByMouse(control);
    drawSlot(control, 1);
}

bool DesignPage::positionHandlersIdle() const
{
    return m_state.dragging || !m_state.editorReady || m_state.current == nullptr;
}

void DesignPage::leftPosChanged(int value)
{
    if (positionHandlersIdle())
        return;
    m_state.current->move(value, m_state.current->y());
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "перемещение %1")).arg(currentObjectName()), 3);
}

void DesignPage::topPosChanged(int value)
{
    if (positionHandlersIdle())
        return;
    m_state.current->move(m_state.current->x(), value);
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "перемещение %1")).arg(currentObjectName()), 3);
}

// A control is never less than one pixel wide or high. Boxes refilled with
// the size the control already has draw nothing again: the picture would be
// the same, and a picture that cannot be read would be reported once more.
void DesignPage::widthSizeChanged(int value)
{
    if (positionHandlersIdle())
        return;
    if (value == 0) {
        m_placement->width->setValue(1);
        return;
    }
    if (value == m_state.current->width())
        return;
    m_state.current->resize(value, m_state.current->height());
    drawSlot(m_state.current, 1);
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "изменение размера %1")).arg(currentObjectName()),
               4);
}

void DesignPage::heightSizeChanged(int value)
{
    if (positionHandlersIdle())
        return;
    if (value == 0) {
        m_placement->height->setValue(1);
        return;
    }
    if (value == m_state.current->height())
        return;
    m_state.current->resize(m_state.current->width(), value);
    drawSlot(m_state.current, 1);
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "изменение размера %1")).arg(currentObjectName()),
               4);
}

} // namespace ql
