#pragma once

#include "model/fields.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ql {

// An object has up to six slot elements: normal, under the pointer, pressed,
// and for switch buttons the same three again for "off".
constexpr int SlotCount = 6;

// The file name that stands for "no picture" in an element.
constexpr QStringView NoPicture = u"none.png";

// The part of an atlas picture a fragment element draws from. Kept as the
// skin names it: the renderer clips it to the picture.
struct FragmentRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const FragmentRect &, const FragmentRect &) = default;
};

// One decoded element descriptor: how one visual state of an object is drawn.
struct TElement {
    QString FileName = NoPicture.toString();
    QString Method = QStringLiteral("StretchBoth");
    std::uint8_t Solid = 0;
    std::uint32_t Color = 0; // red in bits 0-7, green 8-15, blue 16-23
    std::uint16_t Alpha = 255;
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    std::uint16_t Right = 0;
    std::uint16_t Bottom = 0;
    // A fragment draws from a rectangle of FileName rather than all of it.
    bool Fragment = false;
    FragmentRect Part;
    // Each number of Part as the skin wrote it, where that differs from its
    // value in digits ("+7", "007", or digits past int's range, which the
    // host holds at the range's end); empty otherwise. A skin then saves as
    // its author wrote it.
    std::array<QString, 4> PartWritten;

    friend bool operator==(const TElement &, const TElement &) = default;
};

// Inside a definition line a fragment's rectangle rides in the File field,
// after the file name: "back.tga|0|50|7|20". "|" cannot stand in a Windows
// file name, so no picture the host reads is taken for a fragment.
constexpr QChar FragmentSeparator = u'|';

// A fragment's file named with "%" ("back%.tga") is never read from disk:
// the host draws it from a picture built into itself.
bool isBuiltInPicture(QStringView fileName);

// The File field of `element` as a line holds it.
QString pictureField(const TElement &element);

// Sets FileName, and the fragment when the field carries one, from a File
// field. A field with "|" that is no fragment stays a plain (unreadable) name.
void setPictureField(TElement &element, const QString &field);

// Sets Part and PartWritten from the four numbers of a fragment's rectangle
// (x, y, width, height) read as the host reads them, like C's atoi. Only a
// text of a sign and digits is kept as written; any other reads as its value.
void setFragmentNumbers(TElement &element, const std::array<QString, 4> &texts);

// The four numbers of Part as a skin writes them: as the author wrote each
// while it still reads as Part's value, otherwise in digits.
std::array<QString, 4> fragmentNumbers(const TElement &element);

// A solid colour from its red, green and blue fields. Each channel keeps its
// low byte, as a descriptor is written back and as Windows' RGB macro takes
// it, so a value over 255 cannot spill into the next channel. A field that is
// no integer raises ConversionError.
std::uint32_t solidColour(QStringView red, QStringView green, QStringView blue);

// Seven descriptor fields: Method, File, Left, Top, Right, Bottom, Alpha.
using Descriptor = std::array<QString, 7>;

// "Solid" (exact case) is the solid form; every other method a picture form.
// Each colour channel keeps its low byte. A numeric field that is no integer
// raises ConversionError.
TElement DecodeElement(const Descriptor &fields);

// The seven fields starting at field `first` of split line fields.
TElement decodeElementAt(const Fields &fields, int first);

Descriptor encodeElementFields(const TElement &element);

// The seven fields joined by ",".
QString EncodeElement(const TElement &element);

} // namespace ql
