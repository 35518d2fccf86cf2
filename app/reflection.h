#pragma once

#include <QImage>

class QColor;
class QFont;
class QString;

namespace ql {

// `picture` standing on its mirror image: the picture's lowest
// `reflectionHeight` rows, flipped, fading from `startOpacity` at the top to
// nothing at the bottom.
QImage withReflection(const QImage &picture, int reflectionHeight, qreal startOpacity = 0.35);

// `text` in one line on a transparent image just large enough for it.
QImage textPicture(const QString &text, const QFont &font, const QColor &color);

} // namespace ql
