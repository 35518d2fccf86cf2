/*
 * Draws elements from end to end: a TElement, a target size and a folder of picture files go into
 * RenderElement(), and the returned RenderOutcome is compared with an image built by hand. init()
 * supplies an empty temporary folder, the test saves its pictures there, and draw() passes that
 * folder on. Pictures are made of nine flat regions, whose colours survive scaling unchanged, so
 * expected images can be assembled from plain rectangles. Further tests call chooseDrawing(),
 * RenderSolidSwatch() and renderCurrentObject() directly.
 */
#include "render/alphamask.h"
#include "render/renderelement.h"

#include "firstdifference.h"
#include "tests/shared/tgawriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using namespace ql;

using ql::testing::firstDifference;

namespace {

// Region i of a nine-region picture (0 top-left, row by row) is flat
// regionColour(i); its first row and/or first column may carry
// markerColour(i), so that unscaled copies show where each one starts.
QRgb regionColour(int i)
{
    // For i from 0 to 8 red runs from 20 to 220, green from 230 down to 70 and alpha from 255 down
    // to 159, so no channel overflows and no region is transparent. Region 4, the centre, is (120,
    // 150, 52, 207), its blue being (40 + 268) % 256.
    return qRgba(20 + 25 * i, 230 - 20 * i, (40 + 67 * i) % 256, 255 - 12 * i);
}

QRgb markerColour(int i)
{
    // Alpha stays between 60 and 116 for i from 0 to 8, below the 159 to 255 of the region
    // colours, so a marker cannot be mistaken for a region.
    return qRgba(5 + 3 * i, 17 * i, 250 - 9 * i, 60 + 7 * i);
}

// Bit flags, combined with | and tested with & in put(). The data tables hold them as int, which
// is why they are cast there.
enum Markers { NoMarkers = 0, FirstRow = 1, FirstColumn = 2 };

void fill(QImage &image, const QRect &rect, QRgb colour)
{
    // Placements may reach past the image, such as a tile at x = 65 in a 70-wide target, so they
    // are cut to it first. QRect's right() and bottom() are inclusive, hence <=; a band of width 0
    // has right() one below left() and fills nothing.
    const QRect clipped = rect & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            image.setPixel(x, y, colour);
}

// Paints region `i` at `rect` the way an unscaled or edge-preserving copy
// of the picture's region looks.
void put(QImage &image, const QRect &rect, int i, int markers)
{
    // The region colour goes first, as the markers overwrite its first row or column.
    fill(image, rect, regionColour(i));
    if (markers & FirstRow)
        fill(image, QRect(rect.x(), rect.y(), rect.width(), 1), markerColour(i));
    if (markers & FirstColumn)
        fill(image, QRect(rect.x(), rect.y(), 1, rect.height()), markerColour(i));
}

// The bands are cut as the element's margins cut them: each exactly as wide
// as its margin.
QImage nineRegionPicture(QSize size, const QMargins &m, int markers)
{
    // The cut lines between the bands: a 30 x 20 picture with margins 5, 4, 5, 3 gives 0, 5, 25,
    // 30 across and 0, 4, 17, 20 down. QRect's two-point constructor takes an inclusive lower
    // right corner, so each region ends one pixel before the next line.
    const int xs[] = {0, m.left(), size.width() - m.right(), size.width()};
    const int ys[] = {0, m.top(), size.height() - m.bottom(), size.height()};
    // The new image is uninitialised and is not filled, because the nine regions cover it
    // completely. This needs margins that add up to no more than the size in either direction.
    QImage picture(size, QImage::Format_ARGB32);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            put(picture, QRect(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1)),
                row * 3 + column, markers);
    return picture;
}

// One flat rectangle of an expected image. The order in a list counts: where rectangles overlap,
// the later one wins.
struct Placement {
    QRect rect;
    int region;
};

QImage expected(QSize size, const QList<Placement> &placements, int markers)
{
    QImage image(size, QImage::Format_ARGB32);
    // A pixel that no placement covers must come out as transparent black.
    image.fill(0);
    for (const Placement &p : placements)
        put(image, p.rect, p.region, markers);
    return image;
}

// Solid and Fragment are left at TElement's defaults. The margins and the opacity are narrowed to
// 16 bits, so 65535 is the largest margin a test can ask for, and opacities above 255, such as
// 300, reach the renderer unchanged.
TElement pictureElement(const QString &file, const QString &method, const QMargins &m, int alpha = 255)
{
    TElement e;
    e.FileName = file;
    e.Method = method;
    e.Left = std::uint16_t(m.left());
    e.Top = std::uint16_t(m.top());
    e.Right = std::uint16_t(m.right());
    e.Bottom = std::uint16_t(m.bottom());
    e.Alpha = std::uint16_t(alpha);
    return e;
}

// It also serves elements that are not solid: choosesDrawingInRuleOrder() passes solid 0 to see
// what the method and the file name decide.
TElement solidElement(std::uint8_t solid, const QString &method, const QString &file, std::uint32_t colour, int alpha)
{
    TElement e;
    e.Solid = solid;
    e.Method = method;
    e.FileName = file;
    e.Color = colour;
    e.Alpha = std::uint16_t(alpha);
    return e;
}

// QVERIFY in a helper marks the test as failed but returns from the helper alone, so the calling
// test still runs on.
void savePng(const QImage &image, const QString &path)
{
    QVERIFY(image.save(path, "PNG"));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file is flushed and closed when it goes out of scope, before the caller draws from it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The checksum that PNG stores behind a chunk, computed bit by bit. 0u - (crc & 1u) is a mask of
// ones when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // The cast to quint8 keeps a byte of 0x80 or more from being sign-extended into the upper
        // bits.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid 1 x 1 PNG whose header claims 30000 x 30000 pixels.
QByteArray oversizedPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_ARGB32).save(&buffer, "PNG");
    // 0x7530 is 30000, in the big-endian order PNG uses. Width and height are the four-byte fields
    // at offsets 16 and 20, behind the 8-byte signature and the header chunk's length and type.
    const QByteArray side = QByteArray::fromHex("00007530");
    png.replace(16, 4, side);
    png.replace(20, 4, side);
    // The changed header needs a new checksum, or the picture would count as damaged instead of
    // too large. It covers the 4 type bytes and 13 data bytes from offset 12, and is stored at 12
    // + 17 = 29.
    const quint32 crc = crc32(png.mid(12, 17));
    const char crcBytes[] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    png.replace(29, 4, QByteArray(crcBytes, 4));
    return png;
}

// Stands in for a control in renderCurrentObject(); its 3 x 2 size must come back as the size of
// the drawn image.
struct FakeControl {
    QSize size() const { return {3, 2}; }
};

} // namespace

// QtTest runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. folder() and draw() are in a plain private section so that they are not
// run as tests.
class TestRenderElement : public QObject {
    Q_OBJECT

private slots:
    void init();

    void choosesDrawingInRuleOrder_data();
    void choosesDrawingInRuleOrder();
    void unknownMethodWordStretches();
    void pictureMethodsPlaceEveryRegion_data();
    void pictureMethodsPlaceEveryRegion();
    void opacityTakesLevelsAway_data();
    void opacityTakesLevelsAway();
    void solidFill_data();
    void solidFill();
    void outcomesThatLeaveNoImage_data();
    void outcomesThatLeaveNoImage();
    void extremeSizesAndMarginsGiveAResult_data();
    void extremeSizesAndMarginsGiveAResult();
    void otherPictureFormatsAreRead_data();
    void otherPictureFormatsAreRead();
    void pictureNamedInAnotherCaseIsDrawn();
    void onePixelTilesCoverTheTarget();
    void uncoveredPixelsAreTransparent();
    void onePixelCentreFillsTheSpaceBetweenTheMargins_data();
    void onePixelCentreFillsTheSpaceBetweenTheMargins();
    void fragmentDrawsItsRectangleAsAWholePicture_data();
    void fragmentDrawsItsRectangleAsAWholePicture();
    void builtInPictureIsHatchedNotRead();
    void swatchIsAlways50x50();
    void drawsOnlyTheCurrentObject();

private:
    // Ends in a slash, so a file name can be appended directly; RenderElement() gets the same
    // string.
    QString folder() const { return m_dir->path() + u'/'; }
    RenderOutcome draw(const TElement &e, QSize size) const { return RenderElement(e, size, folder()); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test function and again for each data row. Replacing the pointer
// deletes the previous folder with its files, so no picture of one row can be found by the next.
void TestRenderElement::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The rows follow the order of the decisions. A non-zero Solid wins over method and file;
// otherwise "none.png" clears under StretchBoth and fills solid under TileBoth; any other file
// name in the table leads to a picture, whatever the method word.
void TestRenderElement::choosesDrawingInRuleOrder_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("drawing");

    const int clear = int(Drawing::Clear);
    const int solid = int(Drawing::Solid);
    const int picture = int(Drawing::Picture);
    QTest::newRow("default-clears") << 0 << "none.png"
                                    << "StretchBoth" << clear;
    // The same file and method as the row above, which clears; Solid = 1 alone turns it into a
    // fill.
    QTest::newRow("solid-flag-clears-nothing") << 1 << "none.png"
                                               << "StretchBoth" << solid;
    QTest::newRow("solid-flag-beats-picture") << 1 << "a.png"
                                              << "TileBoth" << solid;
    QTest::newRow("solid-flag-any-value") << 7 << "a.png"
                                          << "Solid" << solid;
    QTest::newRow("StretchBoth") << 0 << "a.png"
                                 << "StretchBoth" << picture;
    QTest::newRow("TileHorz") << 0 << "a.png"
                              << "TileHorz" << picture;
    QTest::newRow("TileVert") << 0 << "a.png"
                              << "TileVert" << picture;
    QTest::newRow("TileBoth") << 0 << "a.png"
                              << "TileBoth" << picture;
    // Clearing needs both the name and StretchBoth; with TileBoth the same name gives a solid
    // fill.
    QTest::newRow("none-png-other-method") << 0 << "none.png"
                                           << "TileBoth" << solid;
    // The host stretches a picture under any method word it does not know.
    QTest::newRow("unknown-method") << 0 << "a.png"
                                    << "StrechBoth" << picture;
    QTest::newRow("method-in-other-case") << 0 << "a.png"
                                          << "stretchboth" << picture;
    QTest::newRow("method-in-other-case-clears") << 0 << "none.png"
                                                 << "stretchBOTH" << clear;
    // "Solid" marks a solid glyph; in another case it is a word the host
    // does not know, and the picture is stretched.
    QTest::newRow("solid-in-other-case") << 0 << "a.png"
                                         << "solid" << picture;
    // "none.png" is compared exactly, although method words and the names of picture files on disk
    // are matched without case.
    QTest::newRow("file-case-matters") << 0 << "None.png"
                                       << "StretchBoth" << picture;
}

void TestRenderElement::choosesDrawingInRuleOrder()
{
    QFETCH(int, solid);
    QFETCH(QString, file);
    QFETCH(QString, method);
    QFETCH(int, drawing);
    TElement e = solidElement(std::uint8_t(solid), method, file, 0x0000FF, 255);
    QCOMPARE(int(chooseDrawing(e)), drawing);
}

void TestRenderElement::pictureMethodsPlaceEveryRegion_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("markers");
    QTest::addColumn<QList<Placement>>("placements");

    const QMargins cut(5, 4, 5, 3); // bands 5 | 20 | 5 across, 4 | 13 | 3 down

    // Without margins the whole picture is the centre.
    QTest::newRow("StretchBoth-margins-0") << "StretchBoth" << QMargins() << QSize(100, 40) << int(NoMarkers)
                                           << QList<Placement>{{QRect(0, 0, 100, 40), 4}};

    // The corners keep their size, the edges stretch along one axis and the centre along both, to
    // 100 - 10 = 90 by 40 - 7 = 33.
    QTest::newRow("StretchBoth-5-4-5-3") << "StretchBoth" << cut << QSize(100, 40) << int(NoMarkers)
                                         << QList<Placement>{{QRect(0, 0, 5, 4), 0},   {QRect(5, 0, 90, 4), 1},
                                                             {QRect(95, 0, 5, 4), 2},  {QRect(0, 4, 5, 33), 3},
                                                             {QRect(5, 4, 90, 33), 4}, {QRect(95, 4, 5, 33), 5},
                                                             {QRect(0, 37, 5, 3), 6},  {QRect(5, 37, 90, 3), 7},
                                                             {QRect(95, 37, 5, 3), 8}};

    // Placements are grouped by band here and need not follow the order of regions(). What matters
    // is that the bottom band comes after the copies, since the one at 43 runs past row 47 where
    // the band starts.
    QList<Placement> horz = {{QRect(0, 0, 5, 4), 0}, {QRect(5, 0, 90, 4), 1}, {QRect(95, 0, 5, 4), 2}};
    for (int y : {4, 17, 30, 43})
        horz << Placement{QRect(0, y, 5, 13), 3} << Placement{QRect(5, y, 90, 13), 4}
             << Placement{QRect(95, y, 5, 13), 5};
    horz << Placement{QRect(0, 47, 5, 3), 6} << Placement{QRect(5, 47, 90, 3), 7} << Placement{QRect(95, 47, 5, 3), 8};
    // The copies keep their height but are stretched across, so a marked first row stays sharp and
    // shows each start at 4, 17, 30 and 43. A marked first column would be blended with its
    // neighbours by the stretching.
    QTest::newRow("TileHorz") << "TileHorz" << cut << QSize(100, 50) << int(FirstRow) << horz;

    QList<Placement> vert = {{QRect(0, 0, 5, 4), 0}, {QRect(0, 4, 5, 33), 3}, {QRect(0, 37, 5, 3), 6}};
    for (int x : {5, 25, 45, 65})
        vert << Placement{QRect(x, 0, 20, 4), 1} << Placement{QRect(x, 4, 20, 33), 4}
             << Placement{QRect(x, 37, 20, 3), 7};
    // The last copy starts at 65, exactly where the right band does; the band has to follow it to
    // hide its marked column.
    vert << Placement{QRect(65, 0, 5, 4), 2} << Placement{QRect(65, 4, 5, 33), 5} << Placement{QRect(65, 37, 5, 3), 8};
    QTest::newRow("TileVert") << "TileVert" << cut << QSize(70, 40) << int(FirstColumn) << vert;

    QList<Placement> both = {{QRect(0, 0, 5, 4), 0}};
    for (int y : {4, 17, 30, 43})
        both << Placement{QRect(0, y, 5, 13), 3};
    for (int x : {5, 25, 45, 65}) {
        both << Placement{QRect(x, 0, 20, 4), 1};
        for (int y : {4, 17, 30, 43})
            both << Placement{QRect(x, y, 20, 13), 4};
    }
    // The rest overlaps tiles already placed, so the order counts: the bottom band covers the rows
    // from 47, then the right band covers the column from 65, and the bottom right corner goes
    // over both.
    both << Placement{QRect(0, 47, 5, 3), 6};
    for (int x : {5, 25, 45, 65})
        both << Placement{QRect(x, 47, 20, 3), 7};
    both << Placement{QRect(65, 0, 5, 4), 2};
    for (int y : {4, 17, 30, 43})
        both << Placement{QRect(65, y, 5, 13), 5};
    both << Placement{QRect(65, 47, 5, 3), 8};
    // Nothing is scaled here, so both markers stay sharp and every tile shows its upper left
    // corner.
    QTest::newRow("TileBoth") << "TileBoth" << cut << QSize(70, 50) << int(FirstRow | FirstColumn) << both;

    // The host reads method words without case.
    QTest::newRow("tilehorz") << "tilehorz" << cut << QSize(100, 50) << int(FirstRow) << horz;
    QTest::newRow("TILEVERT") << "TILEVERT" << cut << QSize(70, 40) << int(FirstColumn) << vert;
    QTest::newRow("tileBoth") << "tileBoth" << cut << QSize(70, 50) << int(FirstRow | FirstColumn) << both;
}

void TestRenderElement::pictureMethodsPlaceEveryRegion()
{
    QFETCH(QString, method);
    QFETCH(QMargins, margins);
    QFETCH(QSize, target);
    QFETCH(int, markers);
    QFETCH(QList<Placement>, placements);

    savePng(nineRegionPicture(QSize(30, 20), margins, markers), folder() + "nine.png");
    const RenderOutcome out = draw(pictureElement("nine.png", method, margins), target);
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    // The pixel format is part of the result: ARGB32, with colours not premultiplied by alpha.
    QCOMPARE(out.image.format(), QImage::Format_ARGB32);
    const QString difference = firstDifference(out.image, expected(target, placements, markers));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Opacity is subtracted, not multiplied: the stored alpha is 200 + opacity - 255, with negative
// results held at 0. So 100 gives 45, where multiplying would give 78; 56 gives 1, and 55 is the
// first to give 0.
void TestRenderElement::opacityTakesLevelsAway_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("alpha");

    QTest::newRow("255-keeps-200") << 255 << 200;
    QTest::newRow("100-gives-45") << 100 << 45;
    QTest::newRow("56-gives-1") << 56 << 1;
    QTest::newRow("55-gives-0") << 55 << 0;
    QTest::newRow("50-gives-0") << 50 << 0;
    QTest::newRow("0-gives-0") << 0 << 0;
    // Out of range: only the low byte of alpha + opacity - 255 is stored.
    QTest::newRow("300-gives-245") << 300 << 245;
    // 200 + 311 - 255 is 256, whose low byte is 0: too large a sum wraps instead of being held at
    // 255.
    QTest::newRow("311-wraps-to-0") << 311 << 0;
}

void TestRenderElement::opacityTakesLevelsAway()
{
    QFETCH(int, opacity);
    QFETCH(int, alpha);
    QImage picture(6, 5, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 200));
    savePng(picture, folder() + "a200.png");

    // One stretching and one tiling method, so that both ways of placing the centre go through the
    // opacity step.
    for (const char *method : {"StretchBoth", "TileBoth"}) {
        const RenderOutcome out = draw(pictureElement("a200.png", method, QMargins(1, 1, 1, 1), opacity), QSize(13, 7));
        QCOMPARE(out.kind, RenderOutcome::Kind::Image);
        QImage expected(13, 7, QImage::Format_ARGB32);
        // The colour channels must remain 10, 20, 30 even where alpha drops to 0, because the
        // image comparison covers them too.
        expected.fill(qRgba(10, 20, 30, alpha));
        QCOMPARE(out.image, expected);
    }
}

void TestRenderElement::solidFill_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<uint>("pixel");

    const QString none = "none.png";
    QTest::newRow("red-at-128") << 1 << "Solid" << none << 255u << 128 << 0x80FF0000u;
    // Color holds red in its lowest byte and QRgb holds it in the third, so 0x336699 becomes red
    // 0x99, green 0x66, blue 0x33.
    QTest::newRow("low-byte-is-red") << 1 << "Solid" << none << 0x336699u << 255 << 0xFF996633u;
    QTest::newRow("top-byte-ignored") << 1 << "Solid" << none << 0xAA112233u << 255 << 0xFF332211u;
    // A fill at opacity 0 is still an image that carries its colour, not a cleared one.
    QTest::newRow("opacity-0-transparent") << 1 << "Solid" << none << 0x0000FFu << 0 << 0x00FF0000u;
    QTest::newRow("solid-flag-beats-StretchBoth") << 1 << "StretchBoth"
                                                  << "pic.png" << 0x00FF00u << 90 << 0x5A00FF00u;
    QTest::newRow("none-png-with-TileBoth") << 0 << "TileBoth" << none << 0x010203u << 77 << 0x4D030201u;
    // An unknown method word with a picture draws the picture: unknownMethodWordStretches.
}

void TestRenderElement::solidFill()
{
    QFETCH(int, solid);
    QFETCH(QString, method);
    QFETCH(QString, file);
    QFETCH(uint, colour);
    QFETCH(int, opacity);
    QFETCH(uint, pixel);

    // A real picture is there, so drawing it instead would show.
    savePng(nineRegionPicture(QSize(30, 20), QMargins(), NoMarkers), folder() + "pic.png");
    const TElement element = solidElement(std::uint8_t(solid), method, file, colour, opacity);
    const RenderOutcome out = draw(element, QSize(32, 20));
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    QImage expected(32, 20, QImage::Format_ARGB32);
    expected.fill(pixel);
    QCOMPARE(out.image, expected);
}

// The rows separate three outcomes without an image. Clear belongs to the "none.png" default, Keep
// to a file that cannot be found or used as a path, or to an empty target, and Error to a file
// that is there but cannot be decoded.
void TestRenderElement::outcomesThatLeaveNoImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<RenderOutcome::Kind>("kind");

    using Kind = RenderOutcome::Kind;
    const QSize size(20, 10);
    QTest::newRow("default-clears-even-with-none-png-present") << "none.png"
                                                               << "StretchBoth" << size << Kind::Clear;
    QTest::newRow("missing-file-keeps") << "absent.png"
                                        << "TileVert" << size << Kind::Keep;
    // The test creates both "sub" and good.png, so this path does lead to a picture; Keep comes
    // from refusing such a name and not from a failed search.
    QTest::newRow("outside-the-work-folder-keeps") << "sub/../good.png"
                                                   << "StretchBoth" << size << Kind::Keep;
    QTest::newRow("folder-is-no-picture") << "folder.png"
                                          << "StretchBoth" << size << Kind::Keep;
    QTest::newRow("empty-size-keeps") << "good.png"
                                      << "StretchBoth" << QSize(0, 10) << Kind::Keep;
    QTest::newRow("garbage") << "garbage.png"
                             << "TileBoth" << size << Kind::Error;
    QTest::newRow("empty-file") << "empty.png"
                                << "StretchBoth" << size << Kind::Error;
    QTest::newRow("refused-for-size") << "huge.png"
                                      << "StretchBoth" << size << Kind::Error;
}

void TestRenderElement::outcomesThatLeaveNoImage()
{
    QFETCH(QString, file);
    QFETCH(QString, method);
    QFETCH(QSize, size);
    QFETCH(RenderOutcome::Kind, kind);

    // A real picture under this name shows that the Clear row does not depend on the file being
    // absent.
    savePng(nineRegionPicture(QSize(30, 20), QMargins(), NoMarkers), folder() + "none.png");
    savePng(nineRegionPicture(QSize(30, 20), QMargins(), NoMarkers), folder() + "good.png");
    // A folder with a picture's name: the path exists, yet there is no file to read.
    QVERIFY(QDir(folder()).mkdir("folder.png"));
    QVERIFY(QDir(folder()).mkdir("sub"));
    // The bytes start with the PNG signature, so the content is recognised as a PNG and fails in
    // what follows.
    writeBytes(folder() + "garbage.png", "\x89PNG\r\n\x1a\nthis is not a picture");
    writeBytes(folder() + "empty.png", {});
    writeBytes(folder() + "huge.png", oversizedPng());

    // QtTest fails a test when an announced message does not arrive, so the warning is announced
    // for this row alone.
    if (file == u"huge.png") // refused before any pixel is decoded
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("allocation limit"));
    const RenderOutcome out = draw(pictureElement(file, method, QMargins()), size);
    QCOMPARE(out.kind, kind);
    QVERIFY(out.image.isNull());
}

// Each method meets the ends of the ranges: margins of 65535 on a 30 x 20 picture, which leave a
// centre of 30 - 131070 = -131040 columns, and targets up to 4096 pixels long.
void TestRenderElement::extremeSizesAndMarginsGiveAResult_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QSize>("target");

    for (const char *method : {"StretchBoth", "TileHorz", "TileVert", "TileBoth"}) {
        QTest::addRow("%s-largest-margins-largest-target", method)
            << method << QSize(30, 20) << 65535 << QSize(4096, 4096);
        QTest::addRow("%s-largest-margins-1x1", method) << method << QSize(30, 20) << 65535 << QSize(1, 1);
        // With no margins and a single pixel, TileBoth advances by 1 in both directions and needs
        // 4096 * 3 = 12288 copies.
        QTest::addRow("%s-1x1-picture-wide-target", method) << method << QSize(1, 1) << 0 << QSize(4096, 3);
        QTest::addRow("%s-tall-target", method) << method << QSize(3, 2) << 0 << QSize(2, 4096);
    }
}

void TestRenderElement::extremeSizesAndMarginsGiveAResult()
{
    QFETCH(QString, method);
    QFETCH(QSize, picture);
    QFETCH(int, margin);
    QFETCH(QSize, target);
    savePng(nineRegionPicture(picture, QMargins(), NoMarkers), folder() + "p.png");
    const QMargins m(margin, margin, margin, margin);
    const RenderOutcome out = draw(pictureElement("p.png", method, m), target);
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    // Just the kind and the size are checked; which pixels are covered at such margins is left
    // open.
    QCOMPARE(out.image.size(), target);
}

void TestRenderElement::otherPictureFormatsAreRead_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("pixel");

    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(0xFF102030u);
    QImage palette(4, 4, QImage::Format_Indexed8);
    // The colour table has one entry with alpha 0x80, and fill(0) sets the index 0 that refers to
    // it, not the colour 0. The picture is thus half transparent without having an alpha channel
    // of its own.
    palette.setColorTable({0x80102030u});
    palette.fill(0);

    // Without an alpha channel a picture is opaque; the content decides the
    // format, not the file name.
    QTest::newRow("png-without-alpha") << opaque << "PNG" << 0xFF102030u;
    QTest::newRow("png-palette-with-alpha") << palette << "PNG" << 0x80102030u;
    QTest::newRow("bmp-named-png") << opaque << "BMP" << 0xFF102030u;
}

void TestRenderElement::otherPictureFormatsAreRead()
{
    QFETCH(QImage, picture);
    QFETCH(QString, format);
    QFETCH(uint, pixel);
    // The file is named other.png in each row, while the format argument decides what is written
    // into it.
    QVERIFY(picture.save(folder() + "other.png", qPrintable(format)));
    const RenderOutcome out = draw(pictureElement("other.png", "StretchBoth", {}), QSize(9, 5));
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    QImage expected(9, 5, QImage::Format_ARGB32);
    expected.fill(pixel);
    QCOMPARE(out.image, expected);
}

// Skins made where case does not count name "Back.png" for back.png.
void TestRenderElement::pictureNamedInAnotherCaseIsDrawn()
{
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(qRgb(0, 200, 0));
    savePng(green, folder() + "back.png");
    // Both the stem and the suffix differ in case from the saved name, so on a file system that
    // tells cases apart the name has to be searched for.
    const RenderOutcome out = draw(pictureElement("Back.PNG", "StretchBoth", QMargins()), QSize(8, 8));
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    QCOMPARE(out.image.pixel(3, 3), qRgb(0, 200, 0));
}

void TestRenderElement::onePixelTilesCoverTheTarget()
{
    // A 3 x 3 picture with margins 1 tiles its centre pixel, and its edge
    // pixels along the edges, across the target in steps of one pixel.
    const QMargins ones(1, 1, 1, 1);
    savePng(nineRegionPicture(QSize(3, 3), ones, NoMarkers), folder() + "three.png");
    // Centre copies start at 1 to 299 across and 1 to 199 down, which makes 299 * 199 = 59501
    // tiles. As each region is flat, the expected image needs one rectangle for a whole run of
    // tiles.
    const QSize target(300, 200);
    const RenderOutcome out = draw(pictureElement("three.png", "TileBoth", ones), target);
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    // The :: reaches the helper function, which the variable of the same name hides from its own
    // initialiser.
    const QImage expected = ::expected(target,
                                       {{QRect(0, 0, 1, 1), 0},
                                        {QRect(1, 0, 298, 1), 1},
                                        {QRect(299, 0, 1, 1), 2},
                                        {QRect(0, 1, 1, 198), 3},
                                        {QRect(1, 1, 298, 198), 4},
                                        {QRect(299, 1, 1, 198), 5},
                                        {QRect(0, 199, 1, 1), 6},
                                        {QRect(1, 199, 298, 1), 7},
                                        {QRect(299, 199, 1, 1), 8}},
                                       NoMarkers);
    const QString difference = firstDifference(out.image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRenderElement::uncoveredPixelsAreTransparent()
{
    // An 8 pixels wide picture leaves TileVert's centre column -2 wide:
    // nothing is drawn between the left and the right band.
    const QMargins cut(5, 4, 5, 3);
    // Built without margins, the picture is one flat colour with alpha 207, so any pixel that is
    // drawn at all has a non-zero alpha.
    savePng(nineRegionPicture(QSize(8, 20), QMargins(), NoMarkers), folder() + "narrow.png");
    const RenderOutcome out = draw(pictureElement("narrow.png", "TileVert", cut), QSize(100, 40));
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    // The pairs 4 and 5, 94 and 95 lie on either side of a band's edge. Row 20 is in the middle
    // band, which covers rows 4 to 36.
    for (int x : {0, 4, 5, 50, 94, 95, 99}) {
        const bool band = x < 5 || x >= 95;
        QCOMPARE(qAlpha(out.image.pixel(x, 20)) != 0, band);
        if (!band)
            QCOMPARE(out.image.pixel(x, 20), 0u);
    }
}

// A centre one pixel wide or high is stretched or tiled like any other:
// it fills all between the bands, and every band is exactly its margin.
// Each region of the picture is flat, so every method draws the same.
void TestRenderElement::onePixelCentreFillsTheSpaceBetweenTheMargins_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("fragment");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QMargins>("margins");

    // Each size is the sum of its margins plus one pixel where the centre is thin: 5 + 1 + 5 = 11
    // across, 4 + 1 + 4 = 9 or 4 + 1 + 3 = 8 down.
    const struct {
        const char *name;
        QSize picture;
        QMargins margins;
    } centres[] = {
        {"1x1", QSize(11, 9), QMargins(5, 4, 5, 4)},
        {"1-wide", QSize(11, 20), QMargins(5, 4, 5, 3)},
        {"1-high", QSize(30, 8), QMargins(5, 4, 5, 3)},
    };
    // Nine method words, three centres and two ways of supplying the picture give 54 rows. The
    // words include a misspelt one and other cases, which have to treat a thin centre alike.
    for (const char *method : {"StretchBoth", "TileHorz", "TileVert", "TileBoth", "StrechBoth", "stretchboth",
                               "tilehorz", "tilevert", "tileboth"})
        for (const auto &centre : centres)
            for (const bool fragment : {false, true})
                QTest::addRow("%s-%s-%s", method, centre.name, fragment ? "fragment" : "image")
                    << method << fragment << centre.picture << centre.margins;
}

void TestRenderElement::onePixelCentreFillsTheSpaceBetweenTheMargins()
{
    QFETCH(QString, method);
    QFETCH(bool, fragment);
    QFETCH(QSize, picture);
    QFETCH(QMargins, margins);

    const QImage nine = nineRegionPicture(picture, margins, NoMarkers);
    TElement e = pictureElement("nine.png", method, margins);
    if (fragment) {
        // Ringed in the atlas by a colour the picture never has.
        const QPoint at(7, 9);
        // The added 15 x 12 pixels leave a ring of 7 columns left, 8 right, 9 rows above and 3
        // below. A sample taken one pixel outside the fragment would bring in the ring's colour.
        QImage atlas(picture + QSize(15, 12), QImage::Format_ARGB32);
        atlas.fill(qRgba(255, 0, 255, 255));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                atlas.setPixel(at + QPoint(x, y), nine.pixel(x, y));
        savePng(atlas, folder() + "atlas.png");
        e.FileName = QStringLiteral("atlas.png");
        e.Fragment = true;
        // The rectangle is x, y, width and height in atlas pixels, while the element's margins are
        // still counted from the rectangle's own edges.
        e.Part = {at.x(), at.y(), picture.width(), picture.height()};
    } else {
        savePng(nine, folder() + "nine.png");
    }

    // Large enough to make the centre grow in both directions: with margins 5, 4, 5, 4 one pixel
    // has to fill 30 x 22.
    const QSize target(40, 30);
    const RenderOutcome out = draw(e, target);
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    // The target cut by the same margins, each region in its picture colour.
    const QString difference = firstDifference(out.image, nineRegionPicture(target, margins, NoMarkers));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The nine-region picture sits in a larger TGA atlas whose other pixels are
// a colour the picture never has. Its fragment must draw exactly what the
// picture alone draws as an Image element: margins counted inside the
// rectangle, the rectangle cut at the atlas's right and bottom edges only,
// no atlas pixel outside it sampled.
void TestRenderElement::fragmentDrawsItsRectangleAsAWholePicture_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QPoint>("at");         // where the 30 x 20 picture sits in the 50 x 40 atlas
    QTest::addColumn<FragmentRect>("part"); // the rectangle the skin names
    QTest::addColumn<bool>("drawsPicture"); // else nothing: every pixel transparent

    for (const char *method : {"StretchBoth", "TileBoth", "TileHorz", "TileVert"}) {
        const QString m = QString::fromLatin1(method);
        QTest::addRow("%s-inside", method) << m << QPoint(7, 9) << FragmentRect{7, 9, 30, 20} << true;
        QTest::addRow("%s-touching-right-and-bottom", method)
            << m << QPoint(20, 20) << FragmentRect{20, 20, 30, 20} << true;
    }
    // 20 + 45 = 65 passes the atlas width of 50, so the width is cut to 30, the picture's own.
    QTest::newRow("crossing-right") << "TileBoth" << QPoint(20, 5) << FragmentRect{20, 5, 45, 20} << true;
    // The same downwards: 20 + 99 passes 40 and leaves 20 rows.
    QTest::newRow("crossing-bottom") << "StretchBoth" << QPoint(3, 20) << FragmentRect{3, 20, 30, 99} << true;
    QTest::newRow("crossing-both") << "TileVert" << QPoint(20, 20) << FragmentRect{20, 20, 1000, 1000} << true;
    // A skin's number past int's range, as the host holds it.
    QTest::newRow("largest-int-extent") << "TileBoth" << QPoint(20, 20) << FragmentRect{20, 20, INT_MAX, INT_MAX}
                                        << true;
    // A start beyond the right edge leaves nothing to cut, however valid the width and height are.
    QTest::newRow("largest-int-place") << "TileBoth" << QPoint(7, 9) << FragmentRect{INT_MAX, 9, 30, 20} << false;
    QTest::newRow("at-the-origin") << "TileHorz" << QPoint(0, 0) << FragmentRect{0, 0, 30, 20} << true;
    QTest::newRow("width-zero") << "StretchBoth" << QPoint(7, 9) << FragmentRect{7, 9, 0, 20} << false;
    QTest::newRow("height-zero") << "TileBoth" << QPoint(7, 9) << FragmentRect{7, 9, 30, 0} << false;
    // The atlas columns are 0 to 49, so x = 50 is the first start that finds no pixel.
    QTest::newRow("past-the-right-edge") << "StretchBoth" << QPoint(7, 9) << FragmentRect{50, 0, 10, 10} << false;
    QTest::newRow("past-the-bottom-edge") << "StretchBoth" << QPoint(7, 9) << FragmentRect{0, 40, 10, 10} << false;
    // Unlike the right and bottom edges, a start before the picture is not cut back: x = -1 draws
    // nothing, although 29 columns would overlap.
    QTest::newRow("before-the-picture") << "StretchBoth" << QPoint(7, 9) << FragmentRect{-1, 9, 30, 20} << false;
    // The sum 4294966000 does not fit an int and would wrap to -1296, which could pass for a right
    // edge inside the atlas. The row must draw nothing.
    QTest::newRow("overflowing-sum") << "StretchBoth" << QPoint(7, 9) << FragmentRect{2147483000, 0, 2147483000, 10}
                                     << false;
}

void TestRenderElement::fragmentDrawsItsRectangleAsAWholePicture()
{
    QFETCH(QString, method);
    QFETCH(QPoint, at);
    QFETCH(FragmentRect, part);
    QFETCH(bool, drawsPicture);

    const QMargins cut(5, 4, 5, 3);
    // Both markers are set, so a fragment read one pixel off, or margins counted from the atlas's
    // corner, would move visible lines.
    const QImage picture = nineRegionPicture(QSize(30, 20), cut, FirstRow | FirstColumn);
    QImage atlas(50, 40, QImage::Format_ARGB32);
    atlas.fill(qRgba(255, 0, 255, 255));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            atlas.setPixel(at.x() + x, at.y() + y, picture.pixel(x, y));
    writeBytes(folder() + "atlas.tga", qltest::tgaBytes(atlas));
    savePng(picture, folder() + "alone.png");

    // The file is saved as atlas.tga, so atlases are found without regard to case too. Opacity 200
    // makes the fragment and the picture alone both go through the alpha step.
    TElement fragment = pictureElement("ATLAS.TGA", method, cut, 200);
    fragment.Fragment = true;
    fragment.Part = part;
    const QSize target(70, 50);
    const RenderOutcome out = draw(fragment, target);
    // A rectangle that selects nothing still yields an image of the full target size with
    // transparent pixels, whereas a missing file yields Keep.
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    QCOMPARE(out.image.size(), target);

    QImage expected(target, QImage::Format_ARGB32);
    expected.fill(0);
    // The expected image comes from the renderer itself, so this test shows that fragment and
    // whole picture agree. Where the regions belong in a 70 x 50 target is checked by
    // pictureMethodsPlaceEveryRegion().
    if (drawsPicture)
        expected = draw(pictureElement("alone.png", method, cut, 200), target).image;
    const QString difference = firstDifference(out.image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRenderElement::builtInPictureIsHatchedNotRead()
{
    // A file of that name in the folder is not what the host draws.
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    // The file really exists and is flat red, so reading it would put red into the result.
    writeBytes(folder() + "back%.tga", qltest::tgaBytes(red));
    TElement e = pictureElement("back%.tga", "StretchBoth", QMargins());
    e.Fragment = true;
    e.Part = {0, 0, 10, 10};
    const RenderOutcome out = draw(e, QSize(20, 12));
    QCOMPARE(out.kind, RenderOutcome::Kind::Image);
    QCOMPARE(out.image.size(), QSize(20, 12));
    // Collecting the distinct colours lets the test check the pattern's structure without fixing
    // its colours.
    QSet<QRgb> colours;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            colours.insert(out.image.pixel(x, y));
    QVERIFY(!colours.contains(qRgba(255, 0, 0, 255)));
    // An outline on every edge pixel around a hatch of two other colours.
    QCOMPARE(colours.size(), 3);
    const QRgb outline = out.image.pixel(0, 0);
    // The other three corners and a point on the top and left edges stand for the whole outline.
    for (const QPoint p : {QPoint(19, 0), QPoint(0, 11), QPoint(19, 11), QPoint(10, 0), QPoint(0, 6)})
        QCOMPARE(out.image.pixel(p), outline);
    // Row 5 without its first and last pixel lies within the outline, so just the two hatch
    // colours may occur.
    QSet<QRgb> inside;
    for (int x = 1; x < 19; ++x)
        inside.insert(out.image.pixel(x, 5));
    QCOMPARE(inside.size(), 2);
    QVERIFY(!inside.contains(outline));
}

void TestRenderElement::swatchIsAlways50x50()
{
    // Method, file and margins do not matter; only colour and opacity do.
    TElement e = pictureElement("pic.png", "TileBoth", QMargins(1, 2, 3, 4), 64);
    // The low byte 0x40 is red, 0x80 green and 0xC0 blue; with opacity 64, which is 0x40, the
    // pixel becomes 0x404080C0.
    e.Color = 0x00C08040;
    QImage expected(50, 50, QImage::Format_ARGB32);
    expected.fill(0x404080C0u);
    QCOMPARE(RenderSolidSwatch(e), expected);
    // The second round turns the element into a solid one, which must not change the swatch.
    e.Solid = 1;
    e.Method = "Solid";
    QCOMPARE(RenderSolidSwatch(e), expected);
}

void TestRenderElement::drawsOnlyTheCurrentObject()
{
    const TElement red = solidElement(1, "Solid", "none.png", 0xFF, 255);
    // Two controls with equal contents, so that it is their addresses that tell them apart.
    const FakeControl current;
    const FakeControl other;
    // The template argument is spelt out because nullptr gives the compiler no control type to
    // deduce.
    QCOMPARE(renderCurrentObject<FakeControl>(nullptr, &current, red, folder()).kind, RenderOutcome::Kind::Keep);
    QCOMPARE(renderCurrentObject(&other, &current, red, folder()).kind, RenderOutcome::Kind::Keep);
    // Two null pointers compare equal, so equality alone is not enough: without an object there is
    // nothing to draw.
    QCOMPARE(renderCurrentObject<FakeControl>(nullptr, nullptr, red, folder()).kind, RenderOutcome::Kind::Keep);
    const RenderOutcome drawn = renderCurrentObject(&current, &current, red, folder());
    QCOMPARE(drawn.kind, RenderOutcome::Kind::Image);
    QCOMPARE(drawn.image.size(), QSize(3, 2));
}

void TestRenderElement::unknownMethodWordStretches()
{
    savePng(nineRegionPicture(QSize(30, 20), QMargins(4, 3, 5, 2), NoMarkers), folder() + "nine.png");
    const QSize target(97, 41);
    // The picture drawn under the known word is the reference, so the test states that unknown
    // words draw the same, not where the regions go. Unequal margins 4, 3, 5, 2 make a swapped or
    // ignored margin visible.
    const RenderOutcome stretched = draw(pictureElement("nine.png", "StretchBoth", QMargins(4, 3, 5, 2)), target);
    QCOMPARE(stretched.kind, RenderOutcome::Kind::Image);
    for (const char *word : {"StrechBoth", "StetchBoth", "stretch"}) {
        const RenderOutcome out = draw(pictureElement("nine.png", word, QMargins(4, 3, 5, 2)), target);
        QCOMPARE(out.kind, RenderOutcome::Kind::Image);
        // The word is passed as the message, so a failure tells which of the three it was.
        QVERIFY2(out.image == stretched.image, word);
    }
}

QTEST_GUILESS_MAIN(TestRenderElement)
#include "test_renderelement.moc"
