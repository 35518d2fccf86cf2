#pragma once

#include "model/usertext.h"

#include <QRect>
#include <QString>
#include <QStringView>

#include <array>

namespace ql {

// The fixed catalogue of the 27 skin objects. Its index is how all code
// addresses an object; every list of objects in the program is read from here.
constexpr int ObjectCount = 27;

enum class ObjectKind { LC, BC, DBC, CLC };

// Where an object's include check box sits in the element list.
enum class Band { None, Buttons, Panels, ListElements, ScrollBar };

struct CatalogueEntry {
    QStringView key;         // "Get"/"Set" suffix of the object commands
    QStringView control;     // mock-up control name
    UserText caption;        // include check box caption; empty: no box
    QStringView defaultHead; // head part of the default definition line
    QRect bounds;            // built-in place and size on the 250 x 500 mock-up
    bool movable;
    UserText tooltip; // the mock-up control's own hint; may be empty
    int commandEntry; // index into commandEntries(); -1 for non-buttons
    Band band;
};

const std::array<CatalogueEntry, ObjectCount> &catalogue();
const CatalogueEntry &catalogueAt(int index);

ObjectKind kindOf(int index);
bool isScrollBarPart(int index);
bool isButton(int index);
int elementCount(int index);

// "LC", "BC", "DBC", "CLC"; the store commands use "S" + that.
QString kindCode(int index);
QString storeKindCode(int index);

// "CheckBox_" + control; empty for the window background, which has no box.
QString checkBoxName(int index);
// The control name a check box stands for: its name less "CheckBox_".
QString controlFromCheckBox(const QString &checkBoxName);

// Index of an object by control name, object key or check box name; -1 if none.
int indexOfControl(QStringView control);
int indexOfKey(QStringView key);

QString loadCommand(int index);  // "Get" + key
QString storeCommand(int index); // "Set" + key

// The object a definition line stands for, known by the fields the default
// lines tell apart: the ID of window parts and list elements (with the class
// or part where several share an ID), the kind and command of a button
// whatever its ID. -1 when none; group rows (all "ID=Row") are not found.
int indexOfDefinitionLine(const QString &line);

// The default definition line: head plus its default descriptors.
QString defaultLine(int index);

// What a store writes after "$" and the object name: the line's fixed fields
// up to and including the last one the catalogue fixes, then ",".
QString storeSuffix(int index);

// Host ID, service and state setting of buttons, from the default line.
QString buttonId(int index);
QString buttonService(int index);
QString buttonStateSetting(int index);

// The 13 items of the read-only command list, in entry-index order.
const std::array<UserText, 13> &commandEntries();

// The object type names, as the source texts: "Кнопка" for push buttons,
// "Кнопка переключатель" for switch buttons; empty for other objects.
QString typeName(int index);
QString typeNameEntry(int entry); // 0 or 1
UserText typeNameText(int entry); // the same, for showing it translated

extern const QStringView DefaultDescriptor; // "StretchBoth,none.png,0,0,0,0,255"

} // namespace ql
