#pragma once

#include "model/element.h"
#include "render/picturecache.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace ql {

// What drawing an element asks of its target.
struct RenderOutcome {
    enum class Kind {
        Keep,  // leave the target's picture as it is
        Clear, // remove the target's picture
        Image, // show `image` instead
        Error, // leave the picture and tell the user its file cannot be read
    };

    Kind kind = Kind::Keep;
    QImage image; // Image: the target's size, in the layout asked for
};

// How an element is drawn, decided by its fields alone.
enum class Drawing { Clear, Solid, Picture };

Drawing chooseDrawing(const TElement &element);

// The element's colour as an ARGB pixel with its opacity as alpha: byte 0 of
// Color is red, and only the low byte of Alpha counts.
QRgb elementArgb(const TElement &element);

// The rectangle of a picture of size `picture` that a fragment draws from:
// the skin's rectangle cut at the picture's right and bottom edges, as the
// host cuts it; empty when nothing of it lies in the picture, or when it
// starts before the picture or has no extent.
QRect fragmentSource(const FragmentRect &part, QSize picture);

// How the image of an outcome holds its pixels: Format_ARGB32, or
// Format_ARGB32_Premultiplied, which a control paints without converting.
enum class PixelLayout { Straight, Premultiplied };

// Draws `element` at `size` (the target's own), reading its picture from
// `workFolder`, which ends with a separator. A fragment draws the part of
// its picture its rectangle names as if that part were the whole picture.
// A picture built into the host (isBuiltInPicture) is not read: the target
// shows a hatched outline in its place. Pictures come from
// PictureCache::shared(), so an unchanged file is decoded once. A missing
// picture file, or a size that is empty or too large for an image, keeps the
// target's picture.
RenderOutcome RenderElement(const TElement &element, QSize size, const QString &workFolder,
                            PixelLayout layout = PixelLayout::Straight);

// Decodes a picture file as 32-bit ARGB by Qt alone, checking every checksum,
// and keeps nothing. Unreadable also covers a file or a picture too large
// for the decoder's allocation limit.
PictureRead readPictureFile(const QString &path, QImage &picture);

// The 50 x 50 swatch a picture slot shows for a solid element: its colour at
// its opacity, whatever its method and file.
QImage RenderSolidSwatch(const TElement &element);

// The design page draws only into its current object; any other target, or
// none, keeps its picture. `Target` is anything with size().
template <typename Target>
RenderOutcome renderCurrentObject(const Target *target, const Target *current, const TElement &element,
                                  const QString &workFolder, PixelLayout layout = PixelLayout::Straight)
{
    if (target == nullptr || target != current)
        return {};
    return RenderElement(element, target->size(), workFolder, layout);
}

} // namespace ql
