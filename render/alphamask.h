#pragma once

#include <QImage>
#include <QString>

namespace ql {

// A picture taken apart into its colour and its alpha.
struct ColourAndMask {
    QImage colour; // Format_RGB32: the red, green and blue of every pixel
    QImage mask;   // Format_Indexed8 on the grey ramp: index = the pixel's alpha
};

// Splits `source` read as unpremultiplied ARGB. A null source raises
// ql::Error PictureUnreadable.
ColourAndMask SplitAlphaMask(const QImage &source);

// A Format_ARGB32 image of the colour image's size: the colour's red, green
// and blue, and as alpha the mean of the mask pixel's red, green and blue
// (rounded down). Colour pixels the mask does not reach get alpha 0.
// A null colour image raises ql::Error "No Bitmap assigned", a null mask
// "No Mask assigned".
QImage MergeAlphaMask(const QImage &colour, const QImage &mask);

} // namespace ql
