#pragma once

#include "model/bindingcode.h"
#include "model/element.h"

#include <QPoint>
#include <QString>

#include <array>

namespace ql {

class PictureControl;

// The object as its last load showed it. A store writes only what differs
// from this, so that looking at an object changes none of its line.
struct ShownObject {
    int index = -1; // -1: none loaded
    QString line;   // the line as loaded
    QString name;
    QString hint;
    QString code; // the binding letters as the load read them
    int bindingRow = -1;
    bool service = false;
    BoxPosition boxes;     // the control's place after the load
    bool unplaced = false; // edges "0,0,0,0": the line holds no place yet
    std::array<TElement, SlotCount> elements;
};

// What the design page holds for the object being edited. The name, hint,
// position and binding live in the page's own fields; this is the rest.
struct EditorState {
    // Slot k (1 to 6) is slotElements[k - 1]: normal, under the pointer, pressed,
    // and for switch buttons the same three again for "off".
    std::array<TElement, SlotCount> slotElements;
    QString loadedKey;                 // empty until the first load
    PictureControl *current = nullptr; // the only control drawing reaches
    bool editorReady = false;          // clear while an object command runs
    bool building = false;             // a loaded skin is being laid out
    bool dragging = false;             // left button held on a button or row
    bool guideDragging = false;        // left button held on a margin guide
    QPoint dragOrigin;                 // pointer within the control or guide at the press
    QPoint pressPlace;                 // where the pressed button stood
    ShownObject shown;

    void resetSlots() { slotElements.fill(TElement()); }
};

} // namespace ql
