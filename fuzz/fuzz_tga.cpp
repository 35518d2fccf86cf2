// Decoding any bytes as a TGA picture, straight and by its file name.
//
// Input: the file itself.
#include "fuzz/fuzzsupport.h"

#include "render/picturecache.h"
#include "render/tgadecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    const QByteArray bytes = fuzz::asBytes(data, size);
    QImage picture;
    const bool decoded = decodeTga(bytes, picture);
    if (decoded != !picture.isNull())
        __builtin_trap();
    if (decoded) {
        const QSize told(data[12] | data[13] << 8, data[14] | data[15] << 8);
        if (picture.size() != told || picture.format() != QImage::Format_ARGB32)
            __builtin_trap();
    }
    // By its name the same bytes reach the same decoder and nothing else.
    QImage byName;
    if (decodePictureBytes(bytes, byName, u"Pic.TGA") != decoded || byName != picture)
        __builtin_trap();
    return 0;
}
