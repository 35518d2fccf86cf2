// Drawing a fragment of an atlas of any bytes, read as a TGA by its name.
//
// Input: X, Y, W, H (2 bytes each, signed), Left Top Right Bottom, method,
// alpha, target width, target height, flags, then the atlas file.
#include "fuzz/fuzzsupport.h"

#include "render/renderelement.h"

#include <array>

namespace {

constexpr std::size_t HeaderSize = 17;

const std::array<const char16_t *, 5> Methods = {u"StretchBoth", u"TileBoth", u"TileHorz", u"TileVert", u"StrechBoth"};

int signed16(const std::uint8_t *at)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] << 8 | at[1]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    if (size < HeaderSize)
        return 0;
    const std::uint8_t flags = data[16];
    const QString stored = QStringLiteral("atlas.tga");
    fuzz::writeScratchFile(stored, fuzz::asBytes(data + HeaderSize, size - HeaderSize));

    TElement element;
    element.Fragment = true;
    // Now and then a rectangle near the ends of an int, where sums overflow.
    const int scale = (flags & 4) ? 65536 : 1;
    element.Part = {signed16(data) * scale, signed16(data + 2) * scale, signed16(data + 4) * scale,
                    signed16(data + 6) * scale};
    element.Left = data[8];
    element.Top = data[9];
    element.Right = data[10];
    element.Bottom = data[11];
    element.Method = QString::fromUtf16(Methods[data[12] % Methods.size()]);
    element.Alpha = data[13];
    // A name with "%" is the host's own picture, never read.
    element.FileName = (flags & 1) ? QStringLiteral("ATLAS.TGA") : (flags & 2) ? QStringLiteral("at%las.tga") : stored;
    const QSize target(data[14], data[15]);

    const RenderOutcome outcome = RenderElement(element, target, fuzz::scratchFolder());
    if (outcome.kind == RenderOutcome::Kind::Image &&
        (outcome.image.size() != target || outcome.image.format() != QImage::Format_ARGB32))
        __builtin_trap();
    const QRect part = fragmentSource(element.Part, QSize(data[14], data[15]));
    if (!part.isEmpty() && !QRect(0, 0, data[14], data[15]).contains(part))
        __builtin_trap();
    return 0;
}
