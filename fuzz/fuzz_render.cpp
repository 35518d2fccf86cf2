// Decoding a picture of any bytes and drawing it as an element.
//
// Input: Left Top Right Bottom, method, alpha, width (2 bytes), height
// (2 bytes), flags, then the picture file.
#include "fuzz/fuzzsupport.h"

#include "render/renderelement.h"

#include <array>

namespace {

constexpr std::size_t HeaderSize = 11;
constexpr int MaxSide = 512;

const std::array<const char16_t *, 6> Methods = {u"StretchBoth", u"TileBoth", u"TileHorz",
                                                 u"TileVert",    u"Solid",    u"StrechBoth"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    if (size < HeaderSize)
        return 0;
    const std::uint8_t flags = data[10];
    const QString stored = QStringLiteral("pic.png");
    fuzz::writeScratchFile(stored, fuzz::asBytes(data + HeaderSize, size - HeaderSize));

    TElement element;
    element.Left = data[0];
    element.Top = data[1];
    element.Right = data[2];
    element.Bottom = data[3];
    element.Method = QString::fromUtf16(Methods[data[4] % Methods.size()]);
    element.Alpha = data[5];
    // Skins made where case does not count name their pictures in any case.
    element.FileName = (flags & 1) ? QStringLiteral("PIC.png") : stored;
    element.Solid = (flags & 2) ? 1 : 0;
    element.Color = 0x00336699u * flags;
    const QSize target(((data[6] << 8) | data[7]) % (MaxSide + 1), ((data[8] << 8) | data[9]) % (MaxSide + 1));

    const RenderOutcome outcome = RenderElement(element, target, fuzz::scratchFolder());
    if (outcome.kind == RenderOutcome::Kind::Image &&
        (outcome.image.size() != target || outcome.image.format() != QImage::Format_ARGB32))
        __builtin_trap();
    (void)RenderSolidSwatch(element);
    return 0;
}
