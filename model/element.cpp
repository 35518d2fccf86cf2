/*
 * Converts an element between its seven text fields and a TElement, in both directions. Decoding
 * reads the File field through setPictureField, which splits off a fragment's rectangle and keeps
 * odd spellings of its numbers in PartWritten. Encoding goes back through pictureField and
 * fragmentNumbers, which reuse a spelling only while it still matches Part. Code may therefore
 * change Part alone, and stale spellings drop out when the line is written.
 */
#include "model/element.h"

#include "model/number.h"

#include <QRegularExpression>
#include <QStringList>

namespace ql {

namespace {

// The record's fields are narrow; wider numbers wrap as they are stored.
std::uint16_t toU16(const QString &text)
{
    // The conversion is modulo 65536: 65536 is stored as 0 and -1 as 65535.
    return static_cast<std::uint16_t>(strToInt(text));
}

} // namespace

bool isBuiltInPicture(QStringView fileName)
{
    return fileName.contains(u'%');
}

namespace {

// A sign and digits, as many as the author wrote: what a line keeps as written.
bool isWrittenNumber(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^[-+]?[0-9]+$"));
    return integer.match(text).hasMatch();
}

std::array<int, 4> partValues(const FragmentRect &r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace

QString pictureField(const TElement &element)
{
    if (!element.Fragment)
        return element.FileName;
    const std::array<QString, 4> numbers = fragmentNumbers(element);
    return QStringList{element.FileName, numbers[0], numbers[1], numbers[2], numbers[3]}.join(FragmentSeparator);
}

void setPictureField(TElement &element, const QString &field)
{
    // The whole field is stored first as a plain name and the old fragment cleared, so each early
    // return below leaves a complete, non-fragment element.
    element.FileName = field;
    element.Fragment = false;
    element.Part = {};
    element.PartWritten = {};
    const QStringList parts = field.split(FragmentSeparator);
    if (parts.size() != 5 || parts[0].isEmpty())
        return;
    std::array<QString, 4> texts;
    for (size_t k = 0; k < texts.size(); ++k) {
        texts[k] = parts[static_cast<qsizetype>(k) + 1];
        if (!isWrittenNumber(texts[k]))
            return;
    }
    element.FileName = parts[0];
    element.Fragment = true;
    setFragmentNumbers(element, texts);
}

void setFragmentNumbers(TElement &element, const std::array<QString, 4> &texts)
{
    std::array<int, 4> values{};
    for (size_t k = 0; k < texts.size(); ++k) {
        values[k] = atoiValue(texts[k]);
        // Only a spelling that plain digits would not reproduce is kept: "007" reads as 7, which
        // prints as "7", so it is stored; "7" leaves the entry empty.
        const bool kept = isWrittenNumber(texts[k]) && texts[k] != QString::number(values[k]);
        element.PartWritten[k] = kept ? texts[k] : QString();
    }
    element.Part = {values[0], values[1], values[2], values[3]};
}

std::array<QString, 4> fragmentNumbers(const TElement &element)
{
    const std::array<int, 4> values = partValues(element.Part);
    std::array<QString, 4> texts;
    for (size_t k = 0; k < texts.size(); ++k) {
        const QString &written = element.PartWritten[k];
        // If "007" was kept and Part's number is now 8, the two no longer match and "8" is
        // written.
        const bool stillReads = !written.isEmpty() && atoiValue(written) == values[k];
        texts[k] = stillReads ? written : QString::number(values[k]);
    }
    return texts;
}

std::uint32_t solidColour(QStringView red, QStringView green, QStringView blue)
{
    // Masking comes before shifting: 300 becomes 44, and a negative value cannot set bits of the
    // higher channels.
    const auto channel = [](QStringView text) { return static_cast<std::uint32_t>(strToInt(text)) & 0xFFu; };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

TElement DecodeElement(const Descriptor &fields)
{
    TElement e;
    e.Method = fields[0];
    setPictureField(e, fields[1]);
    e.Alpha = toU16(fields[6]);
    if (e.Method == u"Solid") {
        e.Solid = 1;
        // In the solid form fields 3 to 5 hold the colour; field 2 is not read, and
        // encodeElementFields writes it back as "0".
        e.Color = solidColour(fields[3], fields[4], fields[5]);
        e.Left = e.Top = e.Right = e.Bottom = 0;
    } else {
        e.Solid = 0;
        e.Color = 0;
        e.Left = toU16(fields[2]);
        e.Top = toU16(fields[3]);
        e.Right = toU16(fields[4]);
        e.Bottom = toU16(fields[5]);
    }
    return e;
}

TElement decodeElementAt(const Fields &fields, int first)
{
    Descriptor d;
    for (int i = 0; i < 7; ++i) {
        // An index outside 0 to MaxFields - 1 gives an empty text instead of an access outside the
        // array.
        const int k = first + i;
        d[static_cast<size_t>(i)] = (k >= 0 && k < MaxFields) ? fields[static_cast<size_t>(k)] : QString();
    }
    return DecodeElement(d);
}

Descriptor encodeElementFields(const TElement &e)
{
    const auto n = [](unsigned v) { return QString::number(v); };
    // Whether an element is solid is decided by its method alone.
    if (e.Method == u"Solid") {
        return {e.Method,           pictureField(e),           QStringLiteral("0"),
                n(e.Color & 0xFFu), n((e.Color >> 8) & 0xFFu), n((e.Color >> 16) & 0xFFu),
                n(e.Alpha)};
    }
    return {e.Method, pictureField(e), n(e.Left), n(e.Top), n(e.Right), n(e.Bottom), n(e.Alpha)};
}

QString EncodeElement(const TElement &element)
{
    const Descriptor d = encodeElementFields(element);
    return QStringList(d.begin(), d.end()).join(u',');
}

} // namespace ql
