#include "render/renderelement.h"

#include "platform/folders.h"
#include "render/alphamask.h"
#include "render/regionpainter.h"
#include "render/regions.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QVarLengthArray>

#include <algorithm>

namespace ql {

namespace {

// Far above any picture a skin uses, and above what the decoder accepts.
constexpr qint64 MaxPictureFileBytes = qint64(256) << 20;

RenderOutcome failed()
{
    return {RenderOutcome::Kind::Error, QImage()};
}

RenderOutcome shown(QImage image)
{
    if (image.isNull()) // too large to allocate: nothing to show
        return {};
    return {RenderOutcome::Kind::Image, std::move(image)};
}

QImage solidImage(QSize size, QRgb argb, PixelLayout layout = PixelLayout::Straight)
{
    const bool premultiplied = layout == PixelLayout::Premultiplied;
    QImage image(size, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (!image.isNull())
        image.fill(premultiplied ? qPremultiply(argb) : argb);
    return image;
}

// The area a region paints: nothing when either rectangle is empty, as the
// painter skips it, and only what lies inside the target.
QRect paintedArea(const Region &region, QSize target)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    if (to.width() <= 0 || to.height() <= 0 || from.width() <= 0 || from.height() <= 0)
        return {};
    const qint64 left = std::max<qint64>(to.x(), 0);
    const qint64 top = std::max<qint64>(to.y(), 0);
    const qint64 right = std::min<qint64>(qint64(to.x()) + to.width(), target.width());
    const qint64 bottom = std::min<qint64>(qint64(to.y()) + to.height(), target.height());
    if (left >= right || top >= bottom)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Whether the regions paint every target pixel: their areas add up to the
// target's and no two overlap.
bool coverTarget(const QVarLengthArray<Region, 16> &regions, QSize target)
{
    QVarLengthArray<QRect, 16> areas;
    qint64 total = 0;
    for (const Region &region : regions)
        if (const QRect area = paintedArea(region, target); !area.isEmpty()) {
            areas.push_back(area);
            total += qint64(area.width()) * area.height();
        }
    if (total != qint64(target.width()) * target.height())
        return false;
    for (qsizetype i = 0; i < areas.size(); ++i)
        for (qsizetype j = i + 1; j < areas.size(); ++j)
            if (areas[i].intersects(areas[j]))
                return false;
    return true;
}

// More regions than this come from tiling in small steps: the target is
// then cleared first rather than checked.
constexpr qsizetype MaxCheckedRegions = 64;

RenderOutcome renderPicture(const TElement &element, FitMethod method, QSize size, const QString &workFolder,
                            PixelLayout layout)
{
    const QString path = pictureFileIn(workFolder, element.FileName);
    if (path.isEmpty())
        return {}; // no such file in the work folder: keep the picture
    QImage picture;
    switch (PictureCache::shared().read(path, picture)) {
    case PictureRead::Ok:
        break;
    case PictureRead::Missing:
        return {};
    case PictureRead::Unreadable:
        return failed();
    }
    QImage source = picture;
    if (element.Fragment) {
        const QRect part = fragmentSource(element.Part, picture.size());
        if (part.isEmpty()) // nothing to draw: transparent black, faded like an uncovered pixel
            return shown(solidImage(size, Opacity(element.Alpha).apply(0), layout));
        // A view into the atlas's rows, which `picture` keeps alive, not a copy.
        source = QImage(picture.constScanLine(part.y()) + qsizetype(part.x()) * 4, part.width(), part.height(),
                        picture.bytesPerLine(), QImage::Format_ARGB32);
    }

    const bool premultiply = layout == PixelLayout::Premultiplied;
    QImage result(size, premultiply ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (result.isNull())
        return {};
    const Opacity opacity(element.Alpha);
    RegionPainter painter(source, result, opacity, premultiply);
    const QMargins margins(element.Left, element.Top, element.Right, element.Bottom);

    QVarLengthArray<Region, 16> regions;
    bool many = false;
    forEachRegion(method, source.size(), margins, size, [&](const Region &region) {
        if (regions.size() < MaxCheckedRegions)
            regions.push_back(region);
        else
            many = true;
    });
    // What no region covers is transparent black, faded like the rest.
    if (many || !coverTarget(regions, size))
        result.fill(opacity.apply(0));
    if (many)
        forEachRegion(method, source.size(), margins, size, [&](const Region &region) { painter.paint(region); });
    else
        painter.paint(std::span<const Region>(regions.data(), std::size_t(regions.size())));
    return {RenderOutcome::Kind::Image, std::move(result)};
}

// A light hatch inside a darker outline: the object's place shows, and the
// captions the mock-up draws over it stay legible.
QImage builtInPictureImage(QSize size, PixelLayout layout)
{
    QImage image = solidImage(size, qRgba(0x70, 0x78, 0x90, 0x60), layout);
    if (image.isNull())
        return image;
    const bool premultiplied = layout == PixelLayout::Premultiplied;
    const auto pixel = [premultiplied](QRgb argb) { return premultiplied ? qPremultiply(argb) : argb; };
    const QRgb outline = pixel(qRgba(0x50, 0x50, 0x60, 0xC0));
    const QRgb hatch = pixel(qRgba(0x60, 0x60, 0x70, 0x50));
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                row[x] = outline;
            else if ((x + y) % 6 == 0)
                row[x] = hatch;
        }
    }
    return image;
}

} // namespace

QRect fragmentSource(const FragmentRect &part, QSize picture)
{
    if (part.x < 0 || part.y < 0 || part.width <= 0 || part.height <= 0)
        return {};
    const qint64 right = std::min<qint64>(qint64(part.x) + part.width, picture.width());
    const qint64 bottom = std::min<qint64>(qint64(part.y) + part.height, picture.height());
    if (right <= part.x || bottom <= part.y)
        return {};
    return QRect(part.x, part.y, int(right - part.x), int(bottom - part.y));
}

Drawing chooseDrawing(const TElement &element)
{
    const bool noPicture = element.FileName == NoPicture;
    if (element.Solid == 0 && noPicture && fitMethodFromName(element.Method) == FitMethod::StretchBoth)
        return Drawing::Clear;
    if (element.Solid != 0)
        return Drawing::Solid;
    // The host stretches a picture whose method word it does not know
    // ("StrechBoth" is common in real skins); the mock-up shows the same.
    // "Solid" in exact case is the line's mark of a solid glyph, no method
    // word: "solid" on an Image glyph is one the host does not know.
    if (!noPicture && element.Method != u"Solid")
        return Drawing::Picture;
    return Drawing::Solid;
}

QRgb elementArgb(const TElement &element)
{
    const std::uint32_t c = element.Color;
    return QRgb(element.Alpha & 0xFFu) << 24 | (c & 0xFFu) << 16 | ((c >> 8) & 0xFFu) << 8 | ((c >> 16) & 0xFFu);
}

PictureRead readPictureFile(const QString &path, QImage &picture)
{
    picture = QImage();
    // Read here in one go rather than by the decoder from the name: by name
    // it would look for other files with the same stem when the name has
    // no suffix, and its many small reads and seeks cost more than decoding
    // a small picture. At most the size the file has now, so that neither a
    // huge file nor a device is read without end; a FIFO is never opened,
    // as opening one blocks until a writer comes.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return PictureRead::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).isFile() ? PictureRead::Unreadable : PictureRead::Missing;
    const qint64 fileSize = file.size();
    if (fileSize > MaxPictureFileBytes)
        return PictureRead::Unreadable;
    QByteArray bytes = file.read(fileSize);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader(&buffer).read(&picture) || picture.isNull()) {
        picture = QImage();
        return PictureRead::Unreadable;
    }
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    return PictureRead::Ok;
}

RenderOutcome RenderElement(const TElement &element, QSize size, const QString &workFolder, PixelLayout layout)
{
    const Drawing drawing = chooseDrawing(element);
    if (drawing == Drawing::Clear)
        return {RenderOutcome::Kind::Clear, QImage()};
    if (size.isEmpty())
        return {};
    if (drawing == Drawing::Solid)
        return shown(solidImage(size, elementArgb(element), layout));
    if (isBuiltInPicture(element.FileName))
        return shown(builtInPictureImage(size, layout));
    return renderPicture(element, fitMethodFromName(element.Method).value_or(FitMethod::StretchBoth), size, workFolder,
                         layout);
}

QImage RenderSolidSwatch(const TElement &element)
{
    return solidImage(QSize(50, 50), elementArgb(element));
}

} // namespace ql
