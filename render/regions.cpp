#include "render/regions.h"

namespace ql {

namespace {

// One band along one axis: where it lands in the target and where it comes
// from in the picture.
struct Span {
    int to;
    int toSize;
    int from;
    int fromSize;
};

// The quantities the method tables are written in. Every band is exactly
// as wide as its margin, as the host cuts them, so a centre of one pixel
// is drawn like any other.
struct Slice {
    int w, h, sw, sh, l, t, r, b;

    int cw() const { return w - l - r; }
    int ch() const { return h - t - b; }
    int scw() const { return sw - l - r; }
    int sch() const { return sh - t - b; }

    // The stretched layout: edges keep their size, the centre fills the rest.
    Span leftBand() const { return {0, l, 0, l}; }
    Span centreColumn() const { return {l, cw(), l, scw()}; }
    Span rightBand() const { return {w - r, r, sw - r, r}; }
    Span topBand() const { return {0, t, 0, t}; }
    Span middleRow() const { return {t, ch(), t, sch()}; }
    Span bottomBand() const { return {h - b, b, sh - b, b}; }

    // Unscaled copies of the centre at a given place.
    Span centreColumnAt(int x) const { return {x, scw(), l, scw()}; }
    Span middleRowAt(int y) const { return {y, sch(), t, sch()}; }
};

void emitRegion(const RegionVisitor &visit, const Span &column, const Span &row)
{
    visit({QRect(column.to, row.to, column.toSize, row.toSize),
           QRect(column.from, row.from, column.fromSize, row.fromSize)});
}

// Calls draw(first + k * step) for k = 1, 2, ... while the value is below
// `limit`. A step below one pixel would never advance: nothing is repeated.
template <typename Draw> void repeatAfter(int first, int step, int limit, Draw draw)
{
    if (step < 1)
        return;
    for (qint64 v = qint64(first) + step; v < limit; v += step)
        draw(int(v));
}

void StretchBoth(const Slice &s, const RegionVisitor &visit)
{
    for (const Span &row : {s.topBand(), s.middleRow(), s.bottomBand()})
        for (const Span &column : {s.leftBand(), s.centreColumn(), s.rightBand()})
            emitRegion(visit, column, row);
}

void TileHorz(const Slice &s, const RegionVisitor &visit)
{
    const auto band = [&](const Span &row) {
        for (const Span &column : {s.leftBand(), s.centreColumn(), s.rightBand()})
            emitRegion(visit, column, row);
    };
    band(s.topBand());
    band(s.middleRowAt(s.t));
    repeatAfter(s.t, s.sch(), s.h, [&](int y) { band(s.middleRowAt(y)); });
    band(s.bottomBand());
}

void TileVert(const Slice &s, const RegionVisitor &visit)
{
    const Span rows[] = {s.topBand(), s.middleRow(), s.bottomBand()};
    for (const Span &row : rows) {
        emitRegion(visit, s.leftBand(), row);
        emitRegion(visit, s.centreColumnAt(s.l), row);
    }
    repeatAfter(s.l, s.scw(), s.w, [&](int x) {
        for (const Span &row : rows)
            emitRegion(visit, s.centreColumnAt(x), row);
    });
    for (const Span &row : rows)
        emitRegion(visit, s.rightBand(), row);
}

// One column of centre tiles, led in column 0 by the left band.
void tileBothColumn(const Slice &s, int x, bool first, const RegionVisitor &visit)
{
    const auto tileRow = [&](int y) {
        if (first) {
            if (y == 0)
                emitRegion(visit, s.leftBand(), s.topBand());
            emitRegion(visit, s.leftBand(), s.middleRowAt(y + s.t));
        }
        if (y == 0)
            emitRegion(visit, s.centreColumnAt(x), s.topBand());
        emitRegion(visit, s.centreColumnAt(x), s.middleRowAt(y + s.t));
    };
    if (s.h <= 0)
        return;
    tileRow(0);
    repeatAfter(0, s.sch(), s.h, tileRow);
}

void TileBoth(const Slice &s, const RegionVisitor &visit)
{
    if (s.w > 0)
        tileBothColumn(s, s.l, true, visit);
    repeatAfter(s.l, s.scw(), s.w, [&](int x) { tileBothColumn(s, x, false, visit); });

    emitRegion(visit, s.leftBand(), s.bottomBand());
    emitRegion(visit, s.centreColumnAt(s.l), s.bottomBand());
    repeatAfter(s.l, s.scw(), s.w, [&](int x) { emitRegion(visit, s.centreColumnAt(x), s.bottomBand()); });

    emitRegion(visit, s.rightBand(), s.topBand());
    emitRegion(visit, s.rightBand(), s.middleRowAt(s.t));
    repeatAfter(s.t, s.sch(), s.h, [&](int y) { emitRegion(visit, s.rightBand(), s.middleRowAt(y)); });

    emitRegion(visit, s.rightBand(), s.bottomBand());
}

} // namespace

std::optional<FitMethod> fitMethodFromName(const QString &name)
{
    // The host ignores case: "tilehorz" tiles there.
    const auto is = [&name](QStringView known) { return name.compare(known, Qt::CaseInsensitive) == 0; };
    if (is(u"StretchBoth"))
        return FitMethod::StretchBoth;
    if (is(u"TileHorz"))
        return FitMethod::TileHorz;
    if (is(u"TileVert"))
        return FitMethod::TileVert;
    if (is(u"TileBoth"))
        return FitMethod::TileBoth;
    return std::nullopt;
}

void forEachRegion(FitMethod method, QSize source, const QMargins &margins, QSize target, const RegionVisitor &visit)
{
    const Slice s{target.width(), target.height(), source.width(),  source.height(),
                  margins.left(), margins.top(),   margins.right(), margins.bottom()};
    switch (method) {
    case FitMethod::StretchBoth:
        return StretchBoth(s, visit);
    case FitMethod::TileHorz:
        return TileHorz(s, visit);
    case FitMethod::TileVert:
        return TileVert(s, visit);
    case FitMethod::TileBoth:
        return TileBoth(s, visit);
    }
}

QList<Region> regions(FitMethod method, QSize source, const QMargins &margins, QSize target)
{
    QList<Region> regions;
    forEachRegion(method, source, margins, target, [&](const Region &region) { regions.append(region); });
    return regions;
}

} // namespace ql
