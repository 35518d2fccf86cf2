/*
 * Converts between an object's table line and the values the editor holds. LayoutOf() says at
 * which field the parts of a line start for each kind of object, and ReadSlotElement() uses it to
 * find a slot's seven fields. BuildStoreLine() goes the other way and joins the head, the button
 * fields and one descriptor per element. A change to the field order must be made on both sides.
 */
#include "designer/objectline.h"

#include "model/number.h"

#include <QStringList>

namespace ql {

LineLayout LayoutOf(int index)
{
    switch (KindOf(index)) {
    case ObjectKind::LC:
        return {IsScrollBarPart(index) ? 3 : 2};
    // The numbers match what BuildStoreLine() writes: binding field 8, two zeros at 9 and 10, hint
    // 11, first element 12. For DBC each lies two further on.
    case ObjectKind::BC:
        return {12, 4, 8, 11};
    case ObjectKind::DBC:
        return {14, 6, 10, 13};
    case ObjectKind::CLC:
        return {2};
    }
    return {2};
}

QString ObjectNameFromHead(const QString &head, int index)
{
    const auto dropped = [&head](qsizetype classLength) {
        // Drops the first character and a suffix of fixed length without comparing its text. A
        // head too short for the suffix gives an empty name; a negative length would make mid()
        // return the rest of the head.
        return head.mid(1, qMax<qsizetype>(0, head.size() - 1 - classLength));
    };
    switch (KindOf(index)) {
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

QString EncodeDescriptor(const TElement &e)
{
    QStringList f;
    if (e.Method == u"Solid") {
        // Both branches write seven fields, the width of a slot. The colour goes out lowest byte
        // first: 0x336699 gives 153,102,51.
        f << e.Method << e.FileName << QStringLiteral("0") << QString::number(e.Color & 0xFFu)
          << QString::number((e.Color >> 8) & 0xFFu) << QString::number((e.Color >> 16) & 0xFFu)
          << QString::number(e.Alpha);
    } else {
        f << e.Method << e.FileName << QString::number(e.Left) << QString::number(e.Top) << QString::number(e.Right)
          << QString::number(e.Bottom) << QString::number(e.Alpha);
    }
    return f.join(u',');
}

QString BuildStoreLine(int index, const StoreInput &in, const std::array<TElement, SlotCount> &elements)
{
    QStringList descriptors;
    for (int k = 0; k < ElementCount(index); ++k)
        descriptors << EncodeDescriptor(elements[static_cast<size_t>(k)]);
    const QString joined = descriptors.join(u',');
    const QString head = u'$' + in.name + StoreSuffix(index);

    switch (KindOf(index)) {
    case ObjectKind::LC:
    case ObjectKind::CLC:
        return head + joined;
    case ObjectKind::BC:
    case ObjectKind::DBC:
        return head + QStringList(in.edges.begin(), in.edges.end()).join(u',') + u',' + in.bindingField +
               QStringLiteral(",0,0,") + in.hint + u',' + joined;
    }
    return head + joined;
}

TElement ReadSlotElement(const Fields &fields, int index, int slotIndex)
{
    // Slots count from 0: slot 2 of a BC line starts at 12 + 7 * 2 = field 26.
    const int first = LayoutOf(index).firstElement + 7 * slotIndex;
    TElement e = DecodeElementAt(fields, first);
    if (e.Solid == 1) {
        const auto byte = [&fields](int k) {
            // The mask keeps a number within its byte, so that it cannot spill into the next
            // colour part: 256 becomes 0.
            return static_cast<std::uint32_t>(StrToInt(fields[static_cast<size_t>(k)])) & 0xFFu;
        };
        e.Color = byte(first + 3) | byte(first + 4) << 8 | byte(first + 5) << 16;
    }
    return e;
}

} // namespace ql
