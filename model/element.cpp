#include "model/element.h"

#include "model/number.h"

#include <QStringList>

namespace ql {

namespace {

// The record's fields are narrow; wider numbers wrap as they are stored.
std::uint16_t toU16(const QString &text)
{
    return static_cast<std::uint16_t>(strToInt(text));
}

} // namespace

std::uint32_t solidColour(QStringView red, QStringView green, QStringView blue)
{
    const auto channel = [](QStringView text) { return static_cast<std::uint32_t>(strToInt(text)) & 0xFFu; };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

TElement DecodeElement(const Descriptor &fields)
{
    TElement e;
    e.Method = fields[0];
    e.FileName = fields[1];
    e.Alpha = toU16(fields[6]);
    if (e.Method == u"Solid") {
        e.Solid = 1;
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
        return {e.Method,
                e.FileName,
                QStringLiteral("0"),
                n(e.Color & 0xFFu),
                n((e.Color >> 8) & 0xFFu),
                n((e.Color >> 16) & 0xFFu),
                n(e.Alpha)};
    }
    return {e.Method, e.FileName, n(e.Left), n(e.Top), n(e.Right), n(e.Bottom), n(e.Alpha)};
}

QString EncodeElement(const TElement &element)
{
    const Descriptor d = encodeElementFields(element);
    return QStringList(d.begin(), d.end()).join(u',');
}

} // namespace ql
