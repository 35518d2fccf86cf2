/*
 * Builds, edits and reads the comma-separated definition lines of skin objects. layoutOf tells at
 * which field each part starts for a kind of object, and editLine and readSlotElement take their
 * positions from it. buildStoreLine composes a line from nothing without asking layoutOf, so a
 * change to the field order has to be made in both. The name checks at the end look for text that
 * would not survive being written and read back.
 */
#include "model/objectline.h"

#include "model/number.h"
#include "platform/ansicodepage.h"

#include <QStringList>

namespace ql {

LineLayout layoutOf(int index)
{
    switch (kindOf(index)) {
    case ObjectKind::LC:
        return {isScrollBarPart(index) ? 3 : 2};
    case ObjectKind::BC:
        return {12, 4, 8, 11};
    case ObjectKind::DBC:
        return {14, 6, 10, 13};
    case ObjectKind::CLC:
        return {2};
    }
    return {2};
}

QString objectNameFromHead(const QString &head, int index)
{
    const auto dropped = [&head](qsizetype classLength) {
        // "$Play:MButton" has 13 characters, so 13 - 1 - 8 = 4 are kept: "Play". A head shorter
        // than its class part gives an empty name; without the lower bound a count of -1 would
        // make mid return the whole rest.
        return head.mid(1, qMax<qsizetype>(0, head.size() - 1 - classLength));
    };
    switch (kindOf(index)) {
    case ObjectKind::LC: {
        const QString name = head.mid(1);
        const qsizetype colon = name.indexOf(u':');
        return colon < 0 ? name : name.left(colon);
    }
    case ObjectKind::BC:
    case ObjectKind::DBC:
        return dropped(8); // ":MButton"
    case ObjectKind::CLC:
        return dropped(3); // ":CL"
    }
    return QString();
}

QString buildStoreLine(int index, const StoreInput &in, const std::array<TElement, SlotCount> &elements)
{
    QStringList descriptors;
    for (int k = 0; k < elementCount(index); ++k)
        descriptors << EncodeElement(elements[static_cast<size_t>(k)]);
    const QString joined = descriptors.join(u',');
    const QString head = u'$' + in.name + storeSuffix(index);

    switch (kindOf(index)) {
    case ObjectKind::LC:
    case ObjectKind::CLC:
        return head + joined;
    case ObjectKind::BC:
    case ObjectKind::DBC:
        // The two zeros fill the fields between binding and hint, which is why layoutOf puts the
        // hint three fields after the binding.
        return head + QStringList(in.edges.begin(), in.edges.end()).join(u',') + u',' + in.bindingField +
               QStringLiteral(",0,0,") + in.hint + u',' + joined;
    }
    return head + joined;
}

QString editLine(int index, const QString &line, const LineEdits &edits)
{
    const LineLayout layout = layoutOf(index);
    QStringList parts = line.split(u',');
    // A short line gets the fields an edit writes: what it never had stays empty.
    const qsizetype needed = layout.firstElement + 7 * elementCount(index);
    while (parts.size() < needed)
        parts << QString();
    // A part this kind lacks has field -1, so a hint edit on an LC or CLC line changes nothing.
    // Edges, binding and hint all come before firstElement, so the padding above keeps these
    // writes in range too.
    const auto set = [&parts](int field, const QString &text) {
        if (field >= 0)
            parts[field] = text;
    };

    if (edits.name) {
        const QString head = parts[0];
        // What follows the old name is kept as the class: "$Play:MButton" leaves ":MButton". A
        // head with nothing there takes the class from the first field of the store suffix.
        const QString className = head.mid(1 + objectNameFromHead(head, index).size());
        set(0, u'$' + *edits.name + (className.isEmpty() ? storeSuffix(index).section(u',', 0, 0) : className));
    }
    if (edits.hint)
        set(layout.hint, *edits.hint);
    if (layout.binding >= 0 && (edits.bindingCode || edits.serviceFlag)) {
        // Either half can change alone: "abcde" with only the flag set to "x" becomes "abcdx".
        const QString field = parts[layout.binding];
        set(layout.binding, edits.bindingCode.value_or(field.left(4)) + edits.serviceFlag.value_or(field.mid(4)));
    }
    if (edits.edges && layout.edges >= 0)
        for (int k = 0; k < 4; ++k)
            set(layout.edges + k, (*edits.edges)[static_cast<size_t>(k)]);
    for (int k = 0; k < elementCount(index); ++k) {
        const std::optional<TElement> &element = edits.elements[static_cast<size_t>(k)];
        if (!element)
            continue;
        const Descriptor fields = encodeElementFields(*element);
        // On a DBC line the second element (k = 1) fills fields 21 to 27.
        for (int i = 0; i < 7; ++i)
            set(layout.firstElement + 7 * k + i, fields[static_cast<size_t>(i)]);
    }
    return parts.join(u',');
}

TElement readSlotElement(const Fields &fields, int index, int slotIndex)
{
    return decodeElementAt(fields, layoutOf(index).firstElement + 7 * slotIndex);
}

namespace {

bool isBlank(QChar c)
{
    // Control characters count as blanks, and so do Unicode spaces above 32, such as the no-break
    // space.
    return c.unicode() <= 32 || c.isSpace();
}

} // namespace

NameFault skinFileNameFault(const QString &name)
{
    // An empty name has no front or back to look at, and it passes as faultless.
    if (!name.isEmpty() && (isBlank(name.front()) || isBlank(name.back())))
        return {NameFault::Kind::EdgeBlank, {}};
    if (const QString lacking = firstCharacterAnsiLacks(name); !lacking.isEmpty())
        return {NameFault::Kind::NotInAnsi, lacking};
    return {};
}

NameFault pictureNameFault(const QString &name)
{
    if (name.contains(u','))
        return {NameFault::Kind::Comma, {}};
    if (name.contains(FragmentSeparator))
        return {NameFault::Kind::Bar, {}};
    return skinFileNameFault(name);
}

} // namespace ql
