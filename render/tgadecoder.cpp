#include "render/tgadecoder.h"

#include <QImageReader>

#include <cstdint>

namespace ql {

namespace {

constexpr qsizetype HeaderSize = 18;
constexpr int Uncompressed = 2;
constexpr int RunLength = 10;
constexpr int MaxSide = 32767; // as the PNG decoder

std::uint32_t u16(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

QRgb pixelAt(const unsigned char *p)
{
    return qRgba(p[2], p[1], p[0], p[3]);
}

// Fills the picture in file order: left to right, bottom row first. Packets
// of the run-length form run on across row ends, as the host's reader lets
// them.
class PixelSink {
public:
    explicit PixelSink(QImage &image)
        : m_image(image), m_width(image.width()), m_y(image.height() - 1), m_row(rowAt(m_y)),
          m_left(qint64(image.width()) * image.height())
    {
    }

    qint64 left() const { return m_left; }

    void put(QRgb pixel)
    {
        m_row[m_x] = pixel;
        --m_left;
        if (++m_x == m_width && m_y > 0) {
            m_x = 0;
            m_row = rowAt(--m_y);
        }
    }

private:
    QRgb *rowAt(int y) { return reinterpret_cast<QRgb *>(m_image.scanLine(y)); }

    QImage &m_image;
    const int m_width;
    int m_x = 0;
    int m_y;
    QRgb *m_row;
    qint64 m_left;
};

void readUncompressed(const unsigned char *in, PixelSink &sink)
{
    while (sink.left() > 0) {
        sink.put(pixelAt(in));
        in += 4;
    }
}

bool readRunLength(const unsigned char *in, qint64 available, PixelSink &sink)
{
    const unsigned char *const end = in + available;
    while (sink.left() > 0) {
        if (in == end)
            return false;
        const unsigned char packet = *in++;
        const int count = (packet & 0x7F) + 1;
        // A packet past the last pixel means the sizes lie: refused, never
        // cut short, so nothing is written past the picture.
        if (count > sink.left())
            return false;
        if (packet & 0x80) {
            if (end - in < 4)
                return false;
            const QRgb pixel = pixelAt(in);
            in += 4;
            for (int i = 0; i < count; ++i)
                sink.put(pixel);
        } else {
            if ((end - in) / 4 < count)
                return false;
            for (int i = 0; i < count; ++i, in += 4)
                sink.put(pixelAt(in));
        }
    }
    return true;
}

} // namespace

bool decodeTga(const QByteArray &bytes, QImage &picture)
{
    picture = QImage();
    if (bytes.size() < HeaderSize)
        return false;
    const auto *header = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int type = header[2];
    const int width = int(u16(header + 12));
    const int height = int(u16(header + 14));
    if (header[16] != 32 || (type != Uncompressed && type != RunLength))
        return false;
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return false;
    const qint64 pixels = qint64(width) * height;
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes > 0 && pixels * 8 > (qint64(limitMegabytes) << 20))
        return false;

    const qint64 mapBytes = qint64(u16(header + 5)) * ((header[7] + 7) / 8);
    const qint64 start = HeaderSize + header[0] + mapBytes;
    if (start > bytes.size())
        return false;

    // No picture is made that the bytes could not fill: a tiny file that
    // claims a huge size costs nothing. A run-length packet gives at most
    // 128 pixels for its 5 bytes.
    const qint64 available = bytes.size() - start;
    if (type == Uncompressed ? available / 4 < pixels : available / 5 * 128 < pixels)
        return false;

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    PixelSink sink(image);
    const unsigned char *in = header + start;
    if (type == Uncompressed)
        readUncompressed(in, sink);
    else if (!readRunLength(in, available, sink))
        return false;
    picture = std::move(image);
    return true;
}

} // namespace ql
