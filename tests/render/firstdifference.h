/*
 * Scans two pictures row by row and stops at the first unequal pixel, reporting its place and both
 * colours.
 */
#pragma once

#include <QImage>
#include <QString>

namespace ql::testing {

// Where two pictures first differ, for a failure message; empty when equal.
inline QString firstDifference(const QImage &actual, const QImage &expected)
{
    // Equal sizes keep x and y inside both pictures; pixel() converts to ARGB, so it would not
    // reveal differing formats.
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return QStringLiteral("size or format differs");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): got %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar(u'0'));
    return {};
}

} // namespace ql::testing
