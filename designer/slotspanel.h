#pragma once

#include "designer/editorstate.h"
#include "model/catalogue.h"

#include <QGroupBox>
#include <QImage>

#include <array>

class QAction;
class QMenu;
class QToolButton;

namespace ql {

// One picture slot: shows a state's picture centred and, when larger than
// the slot, scaled down keeping its proportions.
class SlotPicture : public QWidget {
    Q_OBJECT
public:
    SlotPicture(int slot, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    void setPicture(const QImage &picture);
    void clearPicture() { setPicture(QImage()); }
    const QImage &picture() const { return m_picture; }

signals:
    void clicked(int slot);
    void rightPressed(int slot);
    // A picture file dropped from a file manager, by its full path.
    void pictureDropped(int slot, const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_slot;
    QImage m_picture;
};

// The bevel around a slot: an outline, or filled while its slot is the
// selected one.
class SlotFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setBoxLook(bool box);
    bool boxLook() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_box = false;
};

// "Графика:": the six picture slots of the object being edited, their frames,
// their right-click menus and the two help buttons under them. Slot k is 1-6.
class SlotsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SlotsPanel(QWidget *parent = nullptr);

    SlotPicture *picture(int slot) const { return m_pictures[static_cast<size_t>(slot - 1)]; }
    SlotFrame *frame(int slot) const { return m_frames[static_cast<size_t>(slot - 1)]; }
    QMenu *menu(int slot) const { return m_menus[static_cast<size_t>(slot - 1)]; }
    QAction *editAction(int slot) const { return m_edit[static_cast<size_t>(slot - 1)]; }
    QAction *resetAction(int slot) const { return m_reset[static_cast<size_t>(slot - 1)]; }
    QToolButton *infoButton7 = nullptr;
    QToolButton *information8 = nullptr;

    // Slots past `inUse` collapse to a thin line and take no clicks; slot 1
    // is always in use.
    void setSlotsInUse(int inUse);
    // What each slot stands for, in slot order, as its hint and accessible
    // name, translated when shown; slots past the list are out of use.
    // `names` are source texts, as slotStateNames() gives them.
    void setStateNames(const QStringList &names);
    // Gives exactly `slot`'s frame the box look.
    void markSelected(int slot);
    void clearPictures();
    // Opens the slot's menu under its bottom-left corner.
    void popUpMenu(int slot);
    // The least width that shows the six frames side by side inside the group's border.
    int narrowestWidth() const;

    // Sets every text in the current language, the slots' state names too.
    void retranslate();

signals:
    void slotClicked(int slot);
    void slotRightPressed(int slot);
    void editTriggered(int slot);
    void resetTriggered(int slot);
    void pictureDropped(int slot, const QString &path);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addMenu(int slot, const char *editName, const char *resetName);
    // Slots, frames and help buttons placed across the group's width.
    void placeSlots();
    void showStateNames();

    std::array<SlotPicture *, SlotCount> m_pictures{};
    std::array<SlotFrame *, SlotCount> m_frames{};
    std::array<QMenu *, SlotCount> m_menus{};
    std::array<QAction *, SlotCount> m_edit{};
    std::array<QAction *, SlotCount> m_reset{};
    QStringList m_stateNames; // source texts
};

// The states a slot stands for, slot 1 first, for an object of `kind`: the
// source texts, which SlotsPanel translates.
QStringList slotStateNames(ObjectKind kind);

} // namespace ql
