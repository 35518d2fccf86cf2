#include "render/regionpainter.h"

#include "render/rowkernels.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace ql {

namespace {

constexpr int NoRow = INT_MIN;

// The part [begin, end) of a span starting at `start` with `size` pixels that
// lies inside 0..limit; false when nothing does.
bool clipSpan(int start, int size, int limit, int &begin, int &end)
{
    const qint64 from = std::max<qint64>(start, 0);
    const qint64 to = std::min<qint64>(qint64(start) + size, limit);
    begin = int(from);
    end = int(to);
    return from < to;
}

// Walks the target pixels k, k + 1, ... of a run of `toSize` pixels and
// gives for each the picture position it samples: the matching pixel centre
// of a run of `fromSize` pixels starting at `from`, held inside that run.
// Positions are in 1/65536 of a pixel, and found by exact integer steps
// rather than one division per pixel.
class AxisWalk {
public:
    AxisWalk(int from, int fromSize, int toSize, int limit, qint64 k)
        : m_from(from), m_limit(limit), m_last(qint64(fromSize - 1) << 16), m_denominator(2 * qint64(toSize))
    {
        const qint64 numerator = (2 * k + 1) * fromSize * 65536;
        const qint64 step = 2 * qint64(fromSize) * 65536;
        m_quotient = numerator / m_denominator;
        m_remainder = numerator % m_denominator;
        m_stepQuotient = step / m_denominator;
        m_stepRemainder = step % m_denominator;
    }

    // The two picture pixels around the position (-1 outside the picture)
    // and the weight of the second, 0 to 255.
    void sample(int &first, int &second, std::uint32_t &weight) const
    {
        const qint64 pos = std::clamp<qint64>(m_quotient - 32768, 0, m_last);
        const int i = int(pos >> 16);
        const bool atEnd = pos == m_last;
        weight = atEnd ? 0 : std::uint32_t(pos >> 8) & 0xFF;
        first = inside(m_from + qint64(i));
        second = atEnd ? first : inside(m_from + qint64(i) + 1);
    }

    void next()
    {
        m_quotient += m_stepQuotient;
        m_remainder += m_stepRemainder;
        if (m_remainder >= m_denominator) {
            ++m_quotient;
            m_remainder -= m_denominator;
        }
    }

private:
    int inside(qint64 index) const { return index >= 0 && index < m_limit ? int(index) : -1; }

    qint64 m_from;
    qint64 m_limit;
    qint64 m_last;
    qint64 m_denominator;
    qint64 m_quotient = 0;
    qint64 m_remainder = 0;
    qint64 m_stepQuotient = 0;
    qint64 m_stepRemainder = 0;
};

} // namespace

Opacity::Opacity(int opacity)
{
    if (opacity < 255)
        m_drop = std::uint8_t(255 - opacity);
    else
        m_raise = std::uint8_t(opacity - 255);
}

std::uint32_t Opacity::apply(std::uint32_t pixel) const
{
    std::uint32_t faded = 0;
    fadeCopy(&pixel, &faded, 1, m_drop, m_raise);
    return faded;
}

RegionPainter::RegionPainter(const QImage &source, QImage &target, Opacity opacity, bool premultiply)
    : m_source(reinterpret_cast<const std::uint32_t *>(source.constBits())), m_sourceStride(source.bytesPerLine() / 4),
      m_sourceWidth(source.width()), m_sourceHeight(source.height()),
      m_target(reinterpret_cast<std::uint32_t *>(target.bits())), m_targetStride(target.bytesPerLine() / 4),
      m_targetWidth(target.width()), m_targetHeight(target.height()), m_opacity(opacity), m_premultiply(premultiply),
      m_dropLanes(std::size_t(std::max(m_targetWidth, 0)) * 4), m_raiseLanes(m_dropLanes.size())
{
    for (std::size_t i = laneOfShift(24); i < m_dropLanes.size(); i += 4) {
        m_dropLanes[i] = opacity.drop();
        m_raiseLanes[i] = opacity.raise();
    }
}

void RegionPainter::paint(const Region &region)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    if (to.width() <= 0 || to.height() <= 0 || from.width() <= 0 || from.height() <= 0)
        return;
    Clip columns{};
    Clip rows{};
    if (!clipSpan(to.x(), to.width(), m_targetWidth, columns.begin, columns.end) ||
        !clipSpan(to.y(), to.height(), m_targetHeight, rows.begin, rows.end))
        return;
    const bool scaled = to.size() != from.size();
    if (!scaled)
        copy(region, columns, rows);
    else if (!repeat(region, columns, rows))
        scale(region, columns, rows);
    const QRect painted(QPoint(columns.begin, rows.begin), QPoint(columns.end - 1, rows.end - 1));
    remember(region, painted, scaled);
}

void RegionPainter::paint(std::span<const Region> regions)
{
    for (std::size_t i = 0; i < regions.size();) {
        std::size_t end = i + 1;
        while (end < regions.size() && sideBySide(regions[end - 1], regions[end]))
            ++end;
        paintBand(regions.subspan(i, end - i));
        i = end;
    }
}

// Whether `right` continues the band of `left`: the same target and picture
// rows, next to it on the right.
bool RegionPainter::sideBySide(const Region &left, const Region &right)
{
    const QRect &a = left.destination;
    const QRect &b = right.destination;
    return a.y() == b.y() && a.height() == b.height() && left.source.y() == right.source.y() &&
           left.source.height() == right.source.height() && qint64(a.x()) + a.width() == b.x();
}

// Regions side by side in one band, stretched down, are drawn as one run
// of columns: each target row is blended once across the band rather than
// in short pieces, which for the narrow edge bands cost more per pixel than
// the centre. Shrunk, a band has few rows and each needs picture rows of
// its own, which the edge bands blend faster as they are. The sums are the
// ones each region gets alone: a column that is not scaled samples one
// picture column with weight 0.
void RegionPainter::paintBand(std::span<const Region> band)
{
    const QRect target(0, 0, m_targetWidth, m_targetHeight);
    const auto joinable = [&] {
        if (band.size() < 2 || band.front().destination.height() <= band.front().source.height())
            return false;
        for (const Region &region : band) {
            const QRect &to = region.destination;
            if (to.isEmpty() || region.source.isEmpty() || !target.contains(to) || repeatable(region))
                return false;
        }
        return true;
    };
    if (!joinable()) {
        for (const Region &region : band)
            paint(region);
        return;
    }
    const Clip columns{band.front().destination.left(), band.back().destination.right() + 1};
    const Clip rows{band.front().destination.top(), band.front().destination.bottom() + 1};
    clearColumns();
    for (const Region &region : band)
        sampleColumns(region, {region.destination.left(), region.destination.right() + 1});
    scaleSampled(band.front(), columns, rows);
    for (const Region &region : band)
        remember(region, region.destination, region.destination.size() != region.source.size());
}

bool RegionPainter::repeatable(const Region &region) const
{
    const QRect &to = region.destination;
    return std::any_of(m_intact.begin(), m_intact.end(), [&](const Region &earlier) {
        return earlier.source == region.source && earlier.destination.size() == to.size() &&
               !earlier.destination.intersects(to);
    });
}

// Draws `region` as a copy of an identical one still intact on the target,
// if there is one that it does not overlap.
bool RegionPainter::repeat(const Region &region, Clip columns, Clip rows)
{
    const QRect &to = region.destination;
    for (const Region &earlier : m_intact) {
        const QRect &at = earlier.destination;
        if (earlier.source != region.source || at.size() != to.size() || at.intersects(to))
            continue;
        const int count = columns.end - columns.begin;
        for (int y = rows.begin; y < rows.end; ++y) {
            const std::uint32_t *in =
                m_target + qsizetype(at.y() + (y - to.y())) * m_targetStride + at.x() + (columns.begin - to.x());
            std::copy_n(in, count, m_target + y * m_targetStride + columns.begin);
        }
        return true;
    }
    return false;
}

// Forgets the regions that `painted` covers and keeps a scaled region drawn
// whole. A few suffice: the methods repeat at most three regions in turn.
void RegionPainter::remember(const Region &region, const QRect &painted, bool scaled)
{
    std::erase_if(m_intact, [&](const Region &r) { return r.destination.intersects(painted); });
    const QRect target(0, 0, m_targetWidth, m_targetHeight);
    if (!scaled || !target.contains(region.destination))
        return;
    if (m_intact.size() == 4)
        m_intact.erase(m_intact.begin());
    m_intact.push_back(region);
}

void RegionPainter::copy(const Region &region, Clip columns, Clip rows)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    const int count = columns.end - columns.begin;
    // The picture columns this run of target columns reads: how many lie
    // left of the picture, inside it and right of it.
    const qint64 firstColumn = qint64(from.x()) + (columns.begin - to.x());
    const int before = int(std::clamp<qint64>(-firstColumn, 0, count));
    const int inside = int(std::clamp<qint64>(m_sourceWidth - firstColumn, 0, count)) - before;
    const int insideCount = std::max(inside, 0);
    const int after = count - before - insideCount;
    // Transparent black stays so when premultiplied.
    const std::uint32_t transparent = m_opacity.apply(0);

    for (int y = rows.begin; y < rows.end; ++y) {
        std::uint32_t *out = m_target + y * m_targetStride + columns.begin;
        const qint64 sourceRow = qint64(from.y()) + (y - to.y());
        if (sourceRow < 0 || sourceRow >= m_sourceHeight) {
            std::fill_n(out, count, transparent);
            continue;
        }
        std::fill_n(out, before, transparent);
        if (insideCount > 0) {
            fadeCopy(m_source + sourceRow * m_sourceStride + firstColumn + before, out + before, insideCount,
                     m_opacity.drop(), m_opacity.raise());
            finish(out + before, insideCount);
        }
        std::fill_n(out + before + insideCount, after, transparent);
    }
}

// Separable: each picture row the region needs is scaled across once, then
// every target row blends the two scaled rows around it.
void RegionPainter::scale(const Region &region, Clip columns, Clip rows)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    const int count = columns.end - columns.begin;
    const qint64 firstColumn = qint64(from.x()) + (columns.begin - to.x());
    if (from.width() == to.width() && firstColumn >= 0 && firstColumn + count <= m_sourceWidth) {
        scaleDown(region, columns, rows, int(firstColumn));
        return;
    }

    clearColumns();
    sampleColumns(region, columns);
    scaleSampled(region, columns, rows);
}

void RegionPainter::clearColumns()
{
    m_columns.clear();
    m_firstColumns.clear();
    m_secondColumns.clear();
    m_weightLanes.clear();
    m_allInside = true;
}

// Appends the samples of target columns `columns` of `region`.
void RegionPainter::sampleColumns(const Region &region, Clip columns)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    AxisWalk across(from.x(), from.width(), to.width(), m_sourceWidth, columns.begin - to.x());
    const std::size_t start = m_columns.size();
    const std::size_t end = start + std::size_t(columns.end - columns.begin);
    m_columns.resize(end);
    m_firstColumns.resize(end);
    m_secondColumns.resize(end);
    m_weightLanes.resize(end * 4);
    // Plain pointers: through the vectors, every store would make the
    // compiler reload their data pointers.
    Sample *samples = m_columns.data();
    int *firsts = m_firstColumns.data();
    int *seconds = m_secondColumns.data();
    std::uint16_t *weights = m_weightLanes.data();
    bool allInside = m_allInside;
    for (std::size_t c = start; c < end; ++c, across.next()) {
        Sample &s = samples[c];
        across.sample(s.first, s.second, s.weight);
        firsts[c] = s.first;
        seconds[c] = s.second;
        std::fill_n(weights + 4 * c, 4, std::uint16_t(s.weight));
        allInside = allInside && s.first >= 0 && s.second >= 0;
    }
    m_allInside = allInside;
}

// Rows `rows` of target columns `columns`, whose samples are taken, from the
// picture rows of `region`.
void RegionPainter::scaleSampled(const Region &region, Clip columns, Clip rows)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    const int count = columns.end - columns.begin;
    m_firstPixels.resize(count);
    m_secondPixels.resize(count);
    if (from.height() == to.height()) {
        scaleAcross(region, columns, rows);
        return;
    }
    for (auto &row : m_rows)
        row.resize(std::size_t(count) * 4);
    m_rowHeld[0] = m_rowHeld[1] = NoRow;

    AxisWalk down(from.y(), from.height(), to.height(), m_sourceHeight, rows.begin - to.y());
    for (int y = rows.begin; y < rows.end; ++y, down.next()) {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;
        down.sample(first, second, weight);

        auto *out = reinterpret_cast<std::uint8_t *>(m_target + y * m_targetStride + columns.begin);
        int slot = -1;
        const std::uint16_t *upper = scaledRow(first, slot);
        if (weight == 0) {
            roundRow(upper, fade(), out, count * 4);
        } else {
            const std::uint16_t *lower = scaledRow(second, slot);
            blendRows(upper, lower, weight, fade(), out, count * 4);
        }
        finish(reinterpret_cast<std::uint32_t *>(out), count);
    }
}

// The same rows as scale() when the region keeps its width and its columns
// lie inside the picture: picture rows blended as they are.
void RegionPainter::scaleDown(const Region &region, Clip columns, Clip rows, int firstColumn)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    const int count = columns.end - columns.begin;
    m_firstPixels.assign(std::size_t(count), 0u); // a row outside the picture
    const auto row = [&](int sourceRow) {
        return reinterpret_cast<const std::uint8_t *>(
            sourceRow < 0 ? m_firstPixels.data() : m_source + sourceRow * m_sourceStride + firstColumn);
    };
    AxisWalk down(from.y(), from.height(), to.height(), m_sourceHeight, rows.begin - to.y());
    for (int y = rows.begin; y < rows.end; ++y, down.next()) {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;
        down.sample(first, second, weight);
        auto *out = reinterpret_cast<std::uint8_t *>(m_target + y * m_targetStride + columns.begin);
        if (weight == 0)
            fadeCopy(reinterpret_cast<const std::uint32_t *>(row(first)), reinterpret_cast<std::uint32_t *>(out), count,
                     m_opacity.drop(), m_opacity.raise());
        else
            blendSourceRows(row(first), row(second), weight, fade(), out, count * 4);
        finish(reinterpret_cast<std::uint32_t *>(out), count);
    }
}

// The same rows as scale() when the region keeps its height: each target
// row is one picture row scaled across, never used twice.
void RegionPainter::scaleAcross(const Region &region, Clip columns, Clip rows)
{
    const QRect &to = region.destination;
    const QRect &from = region.source;
    const int count = columns.end - columns.begin;
    const Sample *samples = m_columns.data();
    std::uint32_t *firsts = m_firstPixels.data();
    std::uint32_t *seconds = m_secondPixels.data();
    for (int y = rows.begin; y < rows.end; ++y) {
        const qint64 sourceRow = qint64(from.y()) + (y - to.y());
        auto *out = m_target + y * m_targetStride + columns.begin;
        if (sourceRow < 0 || sourceRow >= m_sourceHeight) {
            std::fill_n(out, count, m_opacity.apply(0));
        } else {
            const std::uint32_t *in = m_source + sourceRow * m_sourceStride;
            if (m_allInside) {
                gatherPairs(in, m_firstColumns.data(), m_secondColumns.data(), firsts, seconds, count);
            } else {
                for (int c = 0; c < count; ++c) {
                    const Sample s = samples[c];
                    firsts[c] = s.first >= 0 ? in[s.first] : 0;
                    seconds[c] = s.second >= 0 ? in[s.second] : 0;
                }
            }
            lerpRound(reinterpret_cast<const std::uint8_t *>(firsts), reinterpret_cast<const std::uint8_t *>(seconds),
                      m_weightLanes.data(), fade(), reinterpret_cast<std::uint8_t *>(out), count * 4);
        }
        finish(out, count);
    }
}

// Picture row `sourceRow` (-1: outside the picture) scaled across into one of
// the two row slots. Rows are asked for top to bottom: a row already held is
// reused; otherwise the slot not named by `slot` is filled, or with no slot
// named the one holding the upper row.
const std::uint16_t *RegionPainter::scaledRow(int sourceRow, int &slot)
{
    for (int s = 0; s < 2; ++s)
        if (m_rowHeld[s] == sourceRow) {
            slot = s;
            return m_rows[s].data();
        }
    slot = slot < 0 ? (m_rowHeld[0] <= m_rowHeld[1] ? 0 : 1) : 1 - slot;
    m_rowHeld[slot] = sourceRow;

    std::uint16_t *out = m_rows[slot].data();
    const std::uint32_t *in = sourceRow < 0 ? nullptr : m_source + sourceRow * m_sourceStride;
    const std::size_t count = m_columns.size();
    if (in == nullptr) {
        std::fill_n(out, count * 4, std::uint16_t(0));
        return out;
    }
    if (m_allInside) {
        lerpGathered(in, m_firstColumns.data(), m_secondColumns.data(), m_weightLanes.data(), out, int(count));
        return out;
    }
    // Plain pointers: through the vectors, every store would make the
    // compiler reload the samples.
    const Sample *samples = m_columns.data();
    std::uint32_t *firsts = m_firstPixels.data();
    std::uint32_t *seconds = m_secondPixels.data();
    for (std::size_t c = 0; c < count; ++c) {
        const Sample s = samples[c];
        firsts[c] = s.first >= 0 ? in[s.first] : 0;
        seconds[c] = s.second >= 0 ? in[s.second] : 0;
    }
    lerpAcross(reinterpret_cast<const std::uint8_t *>(firsts), reinterpret_cast<const std::uint8_t *>(seconds),
               m_weightLanes.data(), out, int(count * 4));
    return out;
}

} // namespace ql
