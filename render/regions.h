#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace ql {

// How the nine regions of a picture are fitted to the target.
enum class FitMethod { StretchBoth, TileHorz, TileVert, TileBoth };

// "StretchBoth", "TileHorz", "TileVert" or "TileBoth" in any case; nothing
// for any other name.
std::optional<FitMethod> fitMethodFromName(const QString &name);

// One drawing step: the `source` rectangle of the picture drawn into the
// `destination` rectangle of the target, scaled where the sizes differ.
// Rectangles are kept exactly as computed: extents may be zero or negative
// and either rectangle may reach outside its image; the painter decides
// what such a region draws.
struct Region {
    QRect destination;
    QRect source;

    friend bool operator==(const Region &, const Region &) = default;
};

using RegionVisitor = std::function<void(const Region &)>;

// Visits the regions of `method` in drawing order. `margins` are the
// element's stored margins, each band exactly its margin wide. A tiling step
// below one pixel stops the repetition after the first copy.
void forEachRegion(FitMethod method, QSize source, const QMargins &margins, QSize target, const RegionVisitor &visit);

// The same regions as a list. Painting walks them with forEachRegion instead:
// a one-pixel tiling step makes about one region per target pixel.
QList<Region> regions(FitMethod method, QSize source, const QMargins &margins, QSize target);

} // namespace ql
