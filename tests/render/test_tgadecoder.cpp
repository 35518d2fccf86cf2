/*
 * Builds TGA files in memory and checks which ones the decoder accepts and what picture comes out.
 * Helpers make a picture, list its pixels in file order, encode them plain or as run-length
 * packets and wrap them in a header; most tests then pass the bytes through decodeExact and
 * compare with the expected image. Refused files must also leave the picture null. The last tests
 * go through decodePictureBytes and PictureCache instead, where the file name decides which reader
 * gets the bytes.
 */
#include "render/picturecache.h"
#include "render/tgadecoder.h"

#include "firstdifference.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ql;

using ql::testing::firstDifference;

namespace {

// Set in a packet's first byte, this marks one pixel to be repeated; clear, it marks a list of raw
// pixels. The other seven bits hold the count less one.
constexpr unsigned char RepeatBit = 0x80;
// Belongs to the last header byte, at offset 17, and says that the first stored row is the top
// one.
constexpr unsigned char TopLeftBit = 0x20;

// The header values a test may vary; tgaFile writes them out without checking them, so impossible
// combinations can be built on purpose. The with... methods return changed copies, which lets
// calls be chained on a temporary. Fields keep this order because one test names them in a
// designated initializer, where C++ demands declaration order.
struct Header {
    int type = 2;
    int width = 0;
    int height = 0;
    int depth = 32;
    bool topLeft = false;
    QByteArray id;
    int mapEntries = 0;
    int mapBits = 0;

    Header withOrigin(bool fromTop) const
    {
        Header h = *this;
        h.topLeft = fromTop;
        return h;
    }
    Header withId(const QByteArray &text) const
    {
        Header h = *this;
        h.id = text;
        return h;
    }
    Header withMap(int entries, int bits) const
    {
        Header h = *this;
        h.mapEntries = entries;
        h.mapBits = bits;
        return h;
    }
};

Header header(int type, int width, int height, int depth = 32)
{
    Header h;
    h.type = type;
    h.width = width;
    h.height = height;
    h.depth = depth;
    return h;
}

// Low byte first, as TGA stores its numbers: 300 becomes 0x2C 0x01. Only the low 16 bits are kept.
void addU16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Pixels are stored blue, green, red, alpha. sampleFile relies on alpha coming last when it cuts a
// pixel down to 24 bits.
void addPixel(QByteArray &out, QRgb p)
{
    out.append(char(qBlue(p)));
    out.append(char(qGreen(p)));
    out.append(char(qRed(p)));
    out.append(char(qAlpha(p)));
}

// A TGA file as any writer would lay it out: header, id field, colour map
// (filled with bytes that would show if they were taken for pixels), then
// the pixel data as given.
QByteArray tgaFile(const Header &h, const QByteArray &pixelData)
{
    QByteArray out;
    // The length field is one byte, so an id of more than 255 bytes would no longer match it.
    out.append(char(h.id.size()));
    out.append(char(h.mapEntries > 0 ? 1 : 0));
    out.append(char(h.type));
    addU16(out, 0);
    addU16(out, h.mapEntries);
    out.append(char(h.mapBits));
    addU16(out, 0);
    addU16(out, 0);
    addU16(out, h.width);
    addU16(out, h.height);
    out.append(char(h.depth));
    // The low bits of this byte give the number of alpha bits, 8 for a 32-bit file. With it the
    // header is 18 bytes long, and the id starts at offset 18.
    out.append(char((h.topLeft ? TopLeftBit : 0) | (h.depth == 32 ? 8 : 0)));
    out.append(h.id);
    // Each map entry takes whole bytes: 15 bits round up to 2, so 3 entries fill 6 bytes.
    out.append(QByteArray(h.mapEntries * ((h.mapBits + 7) / 8), char(0xEE)));
    out.append(pixelData);
    return out;
}

// One repeat packet of five bytes: repeat(4, p) starts with 0x83. The count must be 1 to 128,
// since it has to fit in seven bits after 1 is taken off.
QByteArray repeat(int count, QRgb p)
{
    QByteArray out(1, char(RepeatBit | (count - 1)));
    addPixel(out, p);
    return out;
}

// One raw packet: the count less one, then each pixel in full. The list must hold 1 to 128 pixels;
// with 129 the first byte would be 0x80 and read as a repeat packet.
QByteArray raw(const QList<QRgb> &pixels)
{
    QByteArray out(1, char(pixels.size() - 1));
    for (QRgb p : pixels)
        addPixel(out, p);
    return out;
}

// Run-length form over the whole pixel sequence, not row by row, so packets
// cross row ends wherever the pixels allow.
QByteArray runLength(const QList<QRgb> &pixels)
{
    QByteArray out;
    qsizetype i = 0;
    // Counts equal pixels from the given place, stopping at 128, the most a packet can hold. A run
    // of 129 therefore becomes a repeat of 128 and a raw packet of one.
    const auto runAt = [&](qsizetype at) {
        qsizetype n = 1;
        while (at + n < pixels.size() && n < 128 && pixels[at + n] == pixels[at])
            ++n;
        return n;
    };
    while (i < pixels.size()) {
        if (const qsizetype n = runAt(i); n > 1) {
            out += repeat(int(n), pixels[i]);
            i += n;
            continue;
        }
        QList<QRgb> literal;
        // Collects pixels until a run of two or more begins. The first pass always takes a pixel,
        // because runAt(i) was just found to be 1, so the outer loop moves on. For a a a a b c the
        // result is repeat(4, a) and raw({b, c}).
        while (i < pixels.size() && literal.size() < 128 && runAt(i) == 1)
            literal.append(pixels[i++]);
        out += raw(literal);
    }
    return out;
}

// Pixels in the order a writer stores them: bottom row first for a
// bottom-left origin, top row first for a top-left one.
QList<QRgb> storedOrder(const QImage &image, bool topLeft)
{
    QList<QRgb> out;
    for (int i = 0; i < image.height(); ++i) {
        const int y = topLeft ? i : image.height() - 1 - i;
        for (int x = 0; x < image.width(); ++x)
            out.append(image.pixel(x, y));
    }
    return out;
}

// What the host shows for pixels read in file order: the first row read is
// the bottom one.
QImage shownFrom(const QList<QRgb> &filePixels, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Expects exactly width * height pixels, as the image is not filled beforehand. At 3x2, index
    // 4 lands on x = 1 and y = 2 - 1 - 1 = 0, the top row.
    for (qsizetype i = 0; i < filePixels.size(); ++i)
        image.setPixel(int(i % width), height - 1 - int(i / width), filePixels[i]);
    return image;
}

// Channels that differ, alpha anywhere from 0 to 255 with any colour beside it
// (never premultiplied), and runs of one colour that cross row ends.
QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Numbering the pixels through the whole picture lets runs ignore row ends. Indexes 3
            // to 5, 15 to 17 and so on share one colour; at width 5, the first of these runs ends
            // row 0 and starts row 1. Its alpha of 7 lies below its red of 250, which
            // premultiplied pixels could not hold.
            const int i = y * width + x;
            image.setPixel(x, y,
                           (i / 3) % 4 == 1 ? qRgba(250, 3, 129, 7)
                                            : qRgba((i * 37) & 0xFF, (i * 91 + 5) & 0xFF, (i * 13 + 200) & 0xFF,
                                                    (i * 59 + 1) & 0xFF));
        }
    return image;
}

QByteArray pixelBytes(const QList<QRgb> &pixels)
{
    QByteArray out;
    for (QRgb p : pixels)
        addPixel(out, p);
    return out;
}

// Decodes from a heap block of exactly the file's size, so that the
// sanitizer sees any read past its end.
bool decodeExact(const QByteArray &file, QImage &picture)
{
    // An empty file still gets a block of one byte, so there is a real address to pass on, while
    // the length given to the decoder stays 0.
    const auto block = std::make_unique<char[]>(std::size_t(std::max<qsizetype>(file.size(), 1)));
    std::memcpy(block.get(), file.constData(), std::size_t(file.size()));
    // fromRawData does not copy, so the decoder reads the block itself. The block is freed on
    // return, yet callers go on to use the picture, which must therefore hold its own pixels.
    return decodeTga(QByteArray::fromRawData(block.get(), file.size()), picture);
}

// A picture that is not null to begin with. If it is null after a refusal, the decoder must have
// cleared it.
QImage placeholder()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(0xFF123456u);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data is called first to fill the
// table, and its test then runs once for each row.
class TestTgaDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodesAsTheHostShows_data();
    void decodesAsTheHostShows();
    void runLengthPackets_data();
    void runLengthPackets();
    void refused_data();
    void refused();
    void followsQtsAllocationLimit();
    void cutAnywhereIsRefused();
    void damagedFilesNeverCrash();
    void chosenByFileName_data();
    void chosenByFileName();
    void readFromSkinFolder();
};

void TestTgaDecoder::decodesAsTheHostShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("topLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("mapEntries");
    QTest::addColumn<int>("mapBits");
    QTest::addColumn<QByteArray>("trailer");

    // Width and height differ, so swapping them would show.
    const QSize small(7, 5);
    for (int type : {2, 10}) {
        const QByteArray kind = type == 2 ? "uncompressed-" : "run-length-";
        QTest::newRow(kind + "bottom-left") << type << false << small << QByteArray() << 0 << 0 << QByteArray();
        QTest::newRow(kind + "top-left") << type << true << small << QByteArray() << 0 << 0 << QByteArray();
        QTest::newRow(kind + "id-and-colour-map")
            << type << false << small << QByteArray("made by hand") << 16 << 24 << QByteArray();
        QTest::newRow(kind + "colour-map-of-15-bits")
            << type << true << small << QByteArray("x") << 3 << 15 << QByteArray();
        QTest::newRow(kind + "one-pixel") << type << false << QSize(1, 1) << QByteArray() << 0 << 0 << QByteArray();
        QTest::newRow(kind + "one-column") << type << false << QSize(1, 9) << QByteArray() << 0 << 0 << QByteArray();
        // A width of 300 needs both bytes of its header field, and each row is longer than the 128
        // pixels a single packet can hold.
        QTest::newRow(kind + "wide") << type << true << QSize(300, 3) << QByteArray() << 0 << 0 << QByteArray();
        // A TGA 2.0 footer after the pixels is not looked at.
        QTest::newRow(kind + "footer") << type << false << small << QByteArray() << 0 << 0
                                       << QByteArray("\0\0\0\0\0\0\0\0TRUEVISION-XFILE.\0", 26);
    }
}

void TestTgaDecoder::decodesAsTheHostShows()
{
    QFETCH(int, type);
    QFETCH(bool, topLeft);
    QFETCH(QSize, size);
    QFETCH(QByteArray, id);
    QFETCH(int, mapEntries);
    QFETCH(int, mapBits);
    QFETCH(QByteArray, trailer);

    const QImage upright = testPicture(size.width(), size.height());
    // The file is written the way its origin bit claims, so a decoder that obeyed the bit would
    // produce the upright picture and fail the top-left rows.
    const QList<QRgb> stored = storedOrder(upright, topLeft);
    const QByteArray data = type == 2 ? pixelBytes(stored) : runLength(stored);
    const QByteArray file =
        tgaFile(header(type, size.width(), size.height()).withOrigin(topLeft).withId(id).withMap(mapEntries, mapBits),
                data) +
        trailer;

    QImage picture = placeholder();
    QVERIFY(decodeExact(file, picture));
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    // The origin bit is not looked at: a top-left file shows upside down.
    const QImage expected = topLeft ? upright.mirrored(false, true) : upright;
    const QString difference = firstDifference(picture, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// These packets are put together by hand instead of by runLength, which fixes where each one
// starts and ends. That allows forms the encoder does not produce, such as a repeat of one pixel
// or equal pixels inside a raw packet.
void TestTgaDecoder::runLengthPackets_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("packets");
    QTest::addColumn<QList<QRgb>>("filePixels");

    const QRgb a = qRgba(1, 2, 3, 4);
    // Fully transparent but with colour, which has to survive decoding.
    const QRgb b = qRgba(255, 0, 128, 0);
    const QRgb c = qRgba(10, 200, 30, 255);
    const QRgb d = qRgba(0, 0, 0, 99);

    QTest::newRow("repeat-across-rows") << QSize(3, 2) << repeat(4, a) + raw({b, c}) << QList<QRgb>{a, a, a, a, b, c};
    QTest::newRow("raw-across-rows") << QSize(3, 2) << raw({a, b, c, d}) + repeat(2, b)
                                     << QList<QRgb>{a, b, c, d, b, b};
    QTest::newRow("repeat-over-three-rows")
        << QSize(2, 4) << raw({c}) + repeat(6, d) + raw({a}) << QList<QRgb>{c, d, d, d, d, d, d, a};
    QTest::newRow("one-packet-for-all") << QSize(4, 2) << repeat(8, b) << QList<QRgb>(8, b);
    QTest::newRow("one-pixel-packets") << QSize(2, 2) << raw({a}) + repeat(1, b) + raw({c}) + repeat(1, d)
                                       << QList<QRgb>{a, b, c, d};

    QList<QRgb> longest(128, c);
    QList<QRgb> mixed;
    // All 128 pixels differ, so a pixel skipped or read twice in the longest raw packet would
    // shift the rest and show.
    for (int i = 0; i < 128; ++i)
        mixed.append(qRgba(i, 255 - i, i * 2 & 0xFF, i ^ 0x55));
    // 10 x 13 is 130 pixels: the full repeat of 128 and two raw ones after it.
    QTest::newRow("longest-repeat") << QSize(10, 13) << repeat(128, c) + raw({a, b}) << longest + QList<QRgb>{a, b};
    // The most pixels so few bytes can hold.
    QTest::newRow("longest-repeats-only")
        << QSize(64, 4) << repeat(128, a) + repeat(128, d) << QList<QRgb>(128, a) + QList<QRgb>(128, d);
    QTest::newRow("longest-raw") << QSize(16, 9) << raw(mixed) + repeat(16, a) << mixed + QList<QRgb>(16, a);
}

void TestTgaDecoder::runLengthPackets()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, packets);
    QFETCH(QList<QRgb>, filePixels);
    // Guards the table itself: shownFrom needs one pixel for every place in the picture.
    QCOMPARE(filePixels.size(), qsizetype(size.width()) * size.height());

    QImage picture;
    QVERIFY(decodeExact(tgaFile(header(10, size.width(), size.height()), packets), picture));
    const QString difference = firstDifference(picture, shownFrom(filePixels, size.width(), size.height()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTgaDecoder::refused_data()
{
    QTest::addColumn<QByteArray>("file");

    const QImage image = testPicture(4, 3);
    const QList<QRgb> stored = storedOrder(image, false);
    const QByteArray plain = pixelBytes(stored);
    const QByteArray packed = runLength(stored);
    // The file is 18 bytes of header and 4 * 3 * 4 = 48 bytes of pixels, with no id or map
    // between. Keeping 17 bytes thus cuts the header, and keeping 18 leaves a whole header with
    // nothing after it.
    const QByteArray good = tgaFile(header(2, 4, 3), plain);
    const QRgb p = qRgba(9, 8, 7, 6);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header-cut-short") << good.left(17);
    QTest::newRow("no-pixels") << good.left(18);
    QTest::newRow("pixels-cut-short") << good.chopped(1);
    QByteArray longId = tgaFile(header(2, 1, 1), pixelBytes({p}));
    // Claims an id of 255 bytes in a file of only 22.
    longId[0] = char(0xFF);
    QTest::newRow("id-past-the-end") << longId;
    QByteArray longMap = tgaFile(header(2, 1, 1), plain);
    // Byte 1, which says whether there is a map, stays 0 here. The row thus also expects the map's
    // length to count without that flag; skipping no bytes would leave more than enough pixels for
    // 1x1.
    longMap.replace(5, 3, QByteArray("\xFF\xFF\x20", 3)); // 65535 entries of 32 bits, none there
    QTest::newRow("colour-map-past-the-end") << longMap;
    QTest::newRow("run-length-cut-short") << tgaFile(header(10, 4, 3), packed.chopped(1));
    // The packets are whole but cover three of the four pixels, so running out of input between
    // packets must be refused too.
    QTest::newRow("run-length-packet-missing") << tgaFile(header(10, 2, 2), repeat(3, p));
    QTest::newRow("run-length-repeat-pixel-cut") << tgaFile(header(10, 2, 2), repeat(4, p).chopped(1));
    QTest::newRow("run-length-raw-pixels-cut") << tgaFile(header(10, 2, 2), raw({p, p, p, p}).chopped(4));
    QTest::newRow("run-length-repeat-past-last-pixel") << tgaFile(header(10, 2, 2), repeat(5, p));
    QTest::newRow("run-length-raw-past-last-pixel") << tgaFile(header(10, 2, 2), raw({p, p, p, p, p}));
    // The first packet fits and the second runs over by one, so the check has to use the pixels
    // still missing and not the size of the whole picture.
    QTest::newRow("run-length-repeat-past-last-pixel-later") << tgaFile(header(10, 2, 2), repeat(3, p) + repeat(2, p));
    QTest::newRow("zero-width") << tgaFile(header(2, 0, 3), plain);
    QTest::newRow("zero-height") << tgaFile(header(2, 4, 0), plain);
    QTest::newRow("zero-width-run-length") << tgaFile(header(10, 0, 3), packed);
    // Pixels enough for it; only the limits refuse these.
    QTest::newRow("wider-than-the-limit") << tgaFile(header(2, 32768, 1), QByteArray(32768 * 4, char(0x40)));
    QTest::newRow("taller-than-the-limit")
        << tgaFile(header(10, 1, 40000), repeat(128, p).repeated(312) + repeat(64, p));
    // Far more than Qt lets a reader allocate: refused before the pixels.
    QTest::newRow("over-the-allocation-limit") << tgaFile(header(10, 32767, 32767), repeat(128, p));

    for (int depth : {8, 15, 16, 24, 31, 33, 0}) {
        // Twelve pixels at the given depth, rounded up to whole bytes, are followed by a full set
        // of 32-bit ones. There is enough data under either reading, so these files cannot be
        // refused for being too short.
        QByteArray data;
        for (int i = 0; i < 12 * ((depth + 7) / 8); ++i)
            data.append(char(i * 17));
        QTest::newRow(qPrintable(QStringLiteral("depth-%1").arg(depth)))
            << tgaFile(header(2, 4, 3, depth), data + plain);
    }
    // Colour-mapped, grey and their run-length forms, and kinds no one made;
    // each with pixels that would do for either form.
    for (int type : {0, 1, 3, 9, 11, 32, 33, 130}) {
        QTest::newRow(qPrintable(QStringLiteral("type-%1").arg(type))) << tgaFile(header(type, 4, 3), plain);
        QTest::newRow(qPrintable(QStringLiteral("type-%1-packed").arg(type))) << tgaFile(header(type, 4, 3), packed);
        QTest::newRow(qPrintable(QStringLiteral("type-%1-with-map").arg(type)))
            << tgaFile(header(type, 4, 3).withMap(256, 32), plain);
    }
}

void TestTgaDecoder::refused()
{
    QFETCH(QByteArray, file);
    QImage picture = placeholder();
    QVERIFY(!decodeExact(file, picture));
    QVERIFY(picture.isNull());
}

// A picture Qt's readers may not allocate is refused, though all its pixels
// are there; the limit is counted as the PNG decoder counts it.
void TestTgaDecoder::followsQtsAllocationLimit()
{
    const int oldLimit = QImageReader::allocationLimit();
    // The limit holds for the whole process, and a failed QVERIFY returns at once. The guard puts
    // the old value back on every way out, so later tests are not affected.
    const auto restore = qScopeGuard([oldLimit] { QImageReader::setAllocationLimit(oldLimit); });
    QImageReader::setAllocationLimit(1);
    // At half width, 256 * 512 * 8 bytes is exactly one megabyte and still accepted. The full
    // square needs two; counted at 4 bytes a pixel it would just fit, so the second check tells
    // the two ways of counting apart.
    const int side = 512; // 8 bytes a pixel: twice the megabyte
    for (int type : {2, 10}) {
        const QList<QRgb> stored(qsizetype(side) * side / 2, qRgba(1, 2, 3, 4));
        const QByteArray data = type == 2 ? pixelBytes(stored) : runLength(stored);
        QImage picture;
        QVERIFY(decodeExact(tgaFile(header(type, side / 2, side), data), picture));
        // Two copies of the half picture's data give all the pixels of the full one. This works
        // for packets too, since each copy ends on a whole packet.
        QVERIFY(!decodeExact(tgaFile(header(type, side, side), data + data), picture));
        QVERIFY(picture.isNull());
    }
}

// A file cut anywhere before its last pixel byte is refused, whether the
// cut falls in the header, the id, the colour map or the pixels.
void TestTgaDecoder::cutAnywhereIsRefused()
{
    const QImage image = testPicture(5, 4);
    for (int type : {2, 10}) {
        const QList<QRgb> stored = storedOrder(image, false);
        const QByteArray file =
            tgaFile(header(type, 5, 4).withId("id").withMap(2, 16), type == 2 ? pixelBytes(stored) : runLength(stored));
        QImage picture;
        // The uncut file has to decode first, or the refusals below would prove nothing. Nothing
        // follows the pixels in this file, so every shorter length lacks at least one needed byte.
        QVERIFY(decodeExact(file, picture));
        for (qsizetype cut = 0; cut < file.size(); ++cut)
            QVERIFY2(!decodeExact(file.left(cut), picture),
                     qPrintable(QStringLiteral("type %1 cut at %2").arg(type).arg(cut)));
    }
}

// Any byte changed anywhere: refused or some picture of the size the header
// gives; under the sanitizers nothing is read or written out of bounds.
void TestTgaDecoder::damagedFilesNeverCrash()
{
    const QImage image = testPicture(6, 5);
    for (int type : {2, 10}) {
        const QList<QRgb> stored = storedOrder(image, true);
        const QByteArray good = tgaFile(
            {.type = type, .width = 6, .height = 5, .topLeft = true, .id = "id", .mapEntries = 3, .mapBits = 24},
            type == 2 ? pixelBytes(stored) : runLength(stored));
        for (qsizetype at = 0; at < good.size(); ++at) {
            // Changes the lowest bit, the highest bit, then all bits, each time in a fresh copy so
            // that only one byte is wrong. In the width, the first turns 6 into 7.
            for (unsigned char flip : {0x01, 0x80, 0xFF}) {
                QByteArray bad = good;
                bad[at] = char(bad[at] ^ flip);
                QImage picture;
                const auto *h = reinterpret_cast<const unsigned char *>(bad.constData());
                // The expected size comes from the damaged header, not the good one, because the
                // damaged byte may be part of the width or height.
                if (decodeExact(bad, picture))
                    QCOMPARE(picture.size(), QSize(h[12] | h[13] << 8, h[14] | h[15] << 8));
                else
                    QVERIFY(picture.isNull());
            }
        }
    }
}

// Only the end of the name counts, in upper or lower case: a folder called x.tga or a name like
// pic.tga.png does not select the TGA reader. A name that does select it leaves no second try, so
// a PNG called pic.tga is refused.
void TestTgaDecoder::chosenByFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("decodes");

    QTest::newRow("tga") << "pic.tga"
                         << "tga" << true;
    QTest::newRow("tga-upper-case") << "PIC.TGA"
                                    << "tga" << true;
    QTest::newRow("tga-mixed-case-in-a-path") << "/skins/Glyphs.Tga"
                                              << "tga" << true;
    // What the host's TGA reader refuses stays refused, whoever else reads it.
    QTest::newRow("tga-of-24-bits") << "pic.tga"
                                    << "tga24" << false;
    QTest::newRow("png-named-tga") << "pic.tga"
                                   << "png" << false;
    QTest::newRow("png-in-a-tga-folder") << "/x.tga/pic.png"
                                         << "png" << true;
    QTest::newRow("png-named-tga-png") << "pic.tga.png"
                                       << "png" << true;
    QTest::newRow("png-without-a-name") << ""
                                        << "png" << true;
}

namespace {

// A top-left file, which the host shows upside down and any other reader
// upright, so the pixels tell who read it.
const QImage &sample()
{
    static const QImage image = testPicture(5, 3);
    return image;
}

QByteArray sampleFile(const QString &content)
{
    if (content == u"png") {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        sample().save(&buffer, "PNG");
        return bytes;
    }
    const QList<QRgb> stored = storedOrder(sample(), true);
    if (content == u"tga24") {
        QByteArray data;
        // Dropping the last of the four bytes removes alpha. The result is a complete 24-bit file,
        // so its depth is the reason for refusing it.
        for (QRgb p : stored)
            data += pixelBytes({p}).left(3);
        return tgaFile(header(2, 5, 3, 24).withOrigin(true), data);
    }
    return tgaFile(header(10, 5, 3).withOrigin(true), runLength(stored));
}

} // namespace

void TestTgaDecoder::chosenByFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, decodes);

    const QByteArray bytes = sampleFile(content);
    QVERIFY(!bytes.isEmpty());
    QImage picture = placeholder();
    QCOMPARE(decodePictureBytes(bytes, picture, name), decodes);
    if (!decodes) {
        QVERIFY(picture.isNull());
        return;
    }
    // Only the TGA reader turns the sample over; a PNG has to come back upright.
    const QImage expected = content == u"tga" ? sample().mirrored(false, true) : sample();
    const QString difference = firstDifference(picture, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The renderer's reads go through the cache, which knows the file's name.
void TestTgaDecoder::readFromSkinFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // True only if the file opened and all bytes were accepted. The QFile is closed when the
    // lambda returns, so the data is on disk before the cache reads it.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("Frame.TGA"), sampleFile(QStringLiteral("tga"))));
    QVERIFY(write(QStringLiteral("old.tga"), sampleFile(QStringLiteral("tga24"))));

    PictureCache cache;
    QImage picture;
    QCOMPARE(cache.read(dir.filePath(QStringLiteral("Frame.TGA")), picture), PictureRead::Ok);
    const QString difference = firstDifference(picture, sample().mirrored(false, true));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The picture still holds the first file's pixels here, so the null check below shows that a
    // failed read clears it. The file exists, and is reported as unreadable.
    QCOMPARE(cache.read(dir.filePath(QStringLiteral("old.tga")), picture), PictureRead::Unreadable);
    QVERIFY(picture.isNull());
}

// QImage needs no window system, so the tests run with a plain core application.
QTEST_GUILESS_MAIN(TestTgaDecoder)
#include "test_tgadecoder.moc"
