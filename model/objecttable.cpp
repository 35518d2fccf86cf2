/*
 * Keeps the skin's definition lines and reads the first element out of one by object name. The
 * table starts from the catalogue defaults, and the index check runs before each single-line
 * access, so replacing lines leaves their number unchanged. ReadFirstElement finds the line
 * through firstElementLine and splits it with a Tokenizer.
 */
#include "model/objecttable.h"

#include "model/catalogue.h"
#include "model/number.h"
#include "model/tokenizer.h"
#include "platform/errors.h"

namespace ql {

namespace {

void checkIndex(int index)
{
    if (index < 0 || index >= ObjectCount)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace

void ObjectTable::FillDefaultTable()
{
    m_lines.clear();
    for (int i = 0; i < ObjectCount; ++i)
        m_lines.append(defaultLine(i));
}

const QString &ObjectTable::LineAt(int index) const
{
    checkIndex(index);
    return m_lines[index];
}

void ObjectTable::PutLine(int index, const QString &line)
{
    checkIndex(index);
    m_lines[index] = line;
}

int firstElementLine(const QString &objectName)
{
    // Window parts and list elements whose first element follows their ID.
    for (int i = 0; i < ObjectCount; ++i) {
        if (isButton(i) || isScrollBarPart(i))
            continue;
        const QStringView head = catalogueAt(i).defaultHead;
        // In a head starting "$GroupOpen:" the colon is at 10, so 9 characters are taken. The
        // default head is searched, not the current line, so a renamed object is still found by
        // its catalogue name.
        const QStringView name = head.mid(1, head.indexOf(u':') - 1);
        if (name == objectName)
            return i;
    }
    return 0;
}

TElement ReadFirstElement(const ObjectTable &table, const QString &objectName)
{
    Tokenizer parser;
    parser.Delimiter = u',';
    parser.Parse(table.LineAt(firstElementLine(objectName)) + u',');

    TElement e;
    // Tokens count from 1, so Item(3) is field 2 in layoutOf's numbering.
    setPictureField(e, parser.Item(4));
    e.Method = parser.Item(3);
    e.Alpha = static_cast<std::uint16_t>(strToInt(parser.Item(9)));
    // The method decides what the tokens mean: 5 to 8 are edges, but for "Solid" 6 to 8 make the
    // colour.
    if (e.Method != u"Solid") {
        e.Solid = 0;
        e.Color = 0;
        e.Left = static_cast<std::uint16_t>(strToInt(parser.Item(5)));
        e.Top = static_cast<std::uint16_t>(strToInt(parser.Item(6)));
        e.Right = static_cast<std::uint16_t>(strToInt(parser.Item(7)));
        e.Bottom = static_cast<std::uint16_t>(strToInt(parser.Item(8)));
    } else {
        e.Solid = 1;
        e.Color = solidColour(parser.Item(6), parser.Item(7), parser.Item(8));
        e.Left = e.Top = e.Right = e.Bottom = 0;
    }
    return e;
}

} // namespace ql
