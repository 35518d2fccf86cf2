/*
 * Turns a control's place and size into edges measured from the sides its binding code names.
 */
#include "model/binding.h"

namespace ql {

namespace {

QChar Letter(const QString &code, int i)
{
    return i < code.size() ? code[i].toUpper() : QChar(u'-');
}

} // namespace

ButtonEdges StoreEdges(const QString &code, int x, int y, int w, int h)
{
    ButtonEdges e;
    const QChar horizontal = Letter(code, 0);
    const QChar vertical = Letter(code, 1);

    // With "RBRB", x 224 and w 25 give Left 224 - 250 = -26 and Right -26 + 25 = -1.
    if (horizontal == u'R') {
        e.Left = x - MockupWidth;
        e.Right = e.Left + w;
    } else if (horizontal == u'C') {
        e.Left = x - MockupWidth / 2;
        e.Right = e.Left + w;
    } else {
        e.Left = x;
        e.Right = x + w;
    }

    if (vertical == u'B') {
        e.Top = y - MockupHeight;
        e.Bottom = e.Top + h;
    } else {
        e.Top = y;
        e.Bottom = y + h;
    }
    return e;
}

} // namespace ql
