#pragma once

#include "render/regions.h"
#include "render/rowkernels.h"

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace ql {

// The element's opacity takes levels away from every pixel's alpha instead
// of scaling it: alpha becomes alpha + opacity - 255, at least 0, of which
// only the low byte is kept. Colour is untouched.
class Opacity {
public:
    explicit Opacity(int opacity);

    std::uint32_t apply(std::uint32_t pixel) const;

    std::uint8_t drop() const { return m_drop; }   // below 255: levels taken away
    std::uint8_t raise() const { return m_raise; } // above 255: levels added, wrapping

private:
    std::uint8_t m_drop = 0;
    std::uint8_t m_raise = 0;
};

// Draws regions of one picture into one target, the picture 32-bit ARGB not
// premultiplied, the target the same or premultiplied. Each region replaces what is under it. Where a region is
// scaled, the four channels are interpolated bilinearly and independently,
// so colour is not weighted by alpha; samples come only from inside the
// region's source rectangle, so neighbouring regions never bleed into each
// other. Parts outside the target are clipped, source pixels outside the
// picture count as transparent black, and a region with a zero or negative
// extent draws nothing. The opacity is applied to every pixel as it is
// computed, so the target is written once and never read back.
class RegionPainter {
public:
    // The source must be Format_ARGB32, the target Format_ARGB32 or (given
    // as such) Format_ARGB32_Premultiplied; both outlive the painter.
    RegionPainter(const QImage &source, QImage &target, Opacity opacity = Opacity(255), bool premultiply = false);

    void paint(const Region &region);
    // The regions in turn, as paint() each would draw them.
    void paint(std::span<const Region> regions);

private:
    // Where one target column samples the picture: two neighbouring columns
    // (-1 when outside the picture) and the weight of the second, 0 to 255.
    struct Sample {
        int first;
        int second;
        std::uint32_t weight;
    };

    struct Clip {
        int begin;
        int end;
    };

    void copy(const Region &region, Clip columns, Clip rows);
    void scale(const Region &region, Clip columns, Clip rows);
    void clearColumns();
    void sampleColumns(const Region &region, Clip columns);
    void scaleSampled(const Region &region, Clip columns, Clip rows);
    static bool sideBySide(const Region &left, const Region &right);
    void paintBand(std::span<const Region> band);
    bool repeatable(const Region &region) const;
    void scaleDown(const Region &region, Clip columns, Clip rows, int firstColumn);
    void scaleAcross(const Region &region, Clip columns, Clip rows);
    const std::uint16_t *scaledRow(int sourceRow, int &slot);
    bool repeat(const Region &region, Clip columns, Clip rows);
    void remember(const Region &region, const QRect &painted, bool scaled);
    Fade fade() const { return {m_dropLanes.data(), m_raiseLanes.data()}; }
    // Premultiplies a run already faded, if the target asks for it.
    void finish(std::uint32_t *run, int count) const
    {
        if (m_premultiply)
            finishRun(run, count, 0, 0, true);
    }

    const std::uint32_t *m_source;
    qsizetype m_sourceStride;
    int m_sourceWidth;
    int m_sourceHeight;
    std::uint32_t *m_target;
    qsizetype m_targetStride;
    int m_targetWidth;
    int m_targetHeight;
    Opacity m_opacity;
    bool m_premultiply;

    // The opacity per lane of a target row: non-zero on alpha lanes only.
    std::vector<std::uint8_t> m_dropLanes;
    std::vector<std::uint8_t> m_raiseLanes;

    // Scaled regions drawn whole and not painted over since: a tiling method
    // draws the same region again and again at other places, and a later
    // copy is then taken from the target instead of being scaled again.
    std::vector<Region> m_intact;

    // Scratch reused by every scaled region: the column samples with their
    // weights per lane, the two pixels each column reads from one picture
    // row, and two picture rows scaled across with the row each one holds.
    std::vector<Sample> m_columns;
    std::vector<int> m_firstColumns; // the samples' columns again, for gathering
    std::vector<int> m_secondColumns;
    bool m_allInside = true; // every column sample lies inside the picture
    std::vector<std::uint16_t> m_weightLanes;
    std::vector<std::uint32_t> m_firstPixels;
    std::vector<std::uint32_t> m_secondPixels;
    std::vector<std::uint16_t> m_rows[2];
    int m_rowHeld[2] = {};
};

} // namespace ql
