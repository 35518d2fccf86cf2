#pragma once

#include "model/catalogue.h"
#include "model/element.h"
#include "model/fields.h"
#include "platform/errors.h"

#include <QString>

#include <array>
#include <optional>

namespace ql {

// Where a loaded line keeps each part, by object kind (field numbers from 0).
struct LineLayout {
    int firstElement; // field of element 1; the others follow every 7 fields
    int edges = -1;   // Left; Top, Right, Bottom follow; -1 when none
    int binding = -1; // the five-letter binding field; -1 when none
    int hint = -1;    // the tooltip; -1 when none
};

LineLayout layoutOf(int index);

// The name the editor shows for field 0 of a loaded line: LC lines up to the
// ":", buttons less "$" and ":MButton", rows less "$" and ":CL".
QString objectNameFromHead(const QString &head, int index);

// The text of the parts a store writes that the caller holds in its fields.
struct StoreInput {
    QString name;
    QString hint;
    QString bindingField;         // code and service flag, five letters
    std::array<QString, 4> edges; // Left, Top, Right, Bottom as written
};

// The whole new definition line for object `index`.
QString buildStoreLine(int index, const StoreInput &input, const std::array<TElement, SlotCount> &elements);

// The parts of a line an edit gave new values; every part left empty keeps
// the line's own text, byte for byte.
struct LineEdits {
    std::optional<QString> name;
    std::optional<QString> hint;
    std::optional<QString> bindingCode; // the binding field's first four letters
    std::optional<QString> serviceFlag; // the rest of the binding field
    std::optional<std::array<QString, 4>> edges;
    std::array<std::optional<TElement>, SlotCount> elements;
};

// `line` of object `index` with the edited parts written over it. What no
// part names (class, ID, service, the numbers after the binding, fields the
// program does not read) stays as the line has it.
QString editLine(int index, const QString &line, const LineEdits &edits);

// Element `slotIndex` (0-based) of a loaded line.
TElement readSlotElement(const Fields &fields, int index, int slotIndex);

// Why a name written into the skin file would not read back as spelled; no
// fault when it would. The file is written in
// windows-1251 (a character it lacks becomes "?"), and its readers drop
// blanks at either end of a value or a field.
NameFault skinFileNameFault(const QString &name);

// The same for a picture name, which must hold no "," either: that would
// split its definition line and the glyph line written from it; nor "|",
// which no Windows file name has and which starts a fragment's rectangle.
NameFault pictureNameFault(const QString &name);

} // namespace ql
