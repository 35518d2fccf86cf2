#include "render/pngdecoder.h"

#include <QImageReader>

#include <spng.h>

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace ql {

namespace {

constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Ancillary chunks are never used here; the limits only keep a hostile file
// from making the decoder hold much memory for them.
constexpr std::size_t ChunkLimit = std::size_t(16) << 20;
constexpr std::size_t ChunkCacheLimit = std::size_t(64) << 20;

struct ContextFree {
    void operator()(spng_ctx *ctx) const { spng_ctx_free(ctx); }
};

// 16 bits to 8 as Qt rounds them (QRgba64::toArgb32).
inline std::uint32_t eightBits(std::uint32_t v)
{
    v += 0x80;
    return (v - (v >> 8)) >> 8;
}

// Red and blue trade places: R G B A bytes become a QRgb.
void rgbaBytesToArgb(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        const int width = image.width();
        if constexpr (std::endian::native == std::endian::little) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = row[x];
                row[x] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | ((v >> 16) & 0xFFu);
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const auto *b = reinterpret_cast<const unsigned char *>(row + x);
                row[x] = qRgba(b[0], b[1], b[2], b[3]);
            }
        }
    }
}

} // namespace

bool decodePng(const QByteArray &bytes, QImage &picture)
{
    picture = QImage();
    if (bytes.size() < qsizetype(sizeof Signature) || std::memcmp(bytes.constData(), Signature, sizeof Signature) != 0)
        return false;
    const std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!ctx)
        return false;
    spng_ctx *c = ctx.get();
    if (spng_set_crc_action(c, SPNG_CRC_USE, SPNG_CRC_USE) != 0 || spng_set_chunk_limits(c, ChunkLimit, ChunkCacheLimit) != 0 ||
        spng_set_png_buffer(c, bytes.constData(), std::size_t(bytes.size())) != 0)
        return false;
    spng_ihdr ihdr{};
    if (spng_get_ihdr(c, &ihdr) != 0 || ihdr.width == 0 || ihdr.height == 0)
        return false;

    // Qt refuses what is over its limit, with a warning; that stays its call.
    // Counted at 8 bytes a pixel, the most Qt's reader asks for.
    const qint64 pixels = qint64(ihdr.width) * ihdr.height;
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes > 0 && pixels * 8 > (qint64(limitMegabytes) << 20))
        return false;
    if (ihdr.width > 32767 || ihdr.height > 32767)
        return false;
    // Two rare kinds with a transparent colour come out of Qt's reader with
    // pixels of their own (grey up to 8 bits: transparent black; 16-bit
    // colour: an alpha of its own making); Qt decodes those.
    spng_trns trns{};
    const bool transparentColour = spng_get_trns(c, &trns) == 0;
    if (transparentColour && ((ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE && ihdr.bit_depth <= 8) ||
                              (ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR && ihdr.bit_depth == 16)))
        return false;

    QImage image(int(ihdr.width), int(ihdr.height), QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    if (ihdr.bit_depth != 16) {
        std::size_t size = 0;
        if (spng_decoded_image_size(c, SPNG_FMT_RGBA8, &size) != 0 || size != std::size_t(image.sizeInBytes()) ||
            image.bytesPerLine() != qsizetype(ihdr.width) * 4)
            return false;
        if (spng_decode_image(c, image.bits(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
            return false;
        rgbaBytesToArgb(image);
    } else {
        std::size_t size = 0;
        if (spng_decoded_image_size(c, SPNG_FMT_RGBA16, &size) != 0 || size != std::size_t(pixels) * 8)
            return false;
        std::vector<std::uint16_t> wide(size / 2);
        if (spng_decode_image(c, wide.data(), size, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS) != 0)
            return false;
        const std::uint16_t *in = wide.data();
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x, in += 4)
                row[x] = qRgba(int(eightBits(in[0])), int(eightBits(in[1])), int(eightBits(in[2])),
                               int(eightBits(in[3])));
        }
    }
    picture = std::move(image);
    return true;
}

} // namespace ql
