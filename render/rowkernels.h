#pragma once

#include <bit>
#include <cstdint>

namespace ql {

// The inner loops of the region painter, one target row at a time. A row of
// pixels is handled as a row of byte lanes, four per pixel, all alike, so
// the loops vectorise. Interpolated lanes carry 8 fraction bits (256 times
// the channel value). Premultiplying follows per pixel, on the finished run
// while it is still in the cache.

// The lane within a pixel that holds the bits of a 32-bit ARGB value
// starting at `shift` (0 blue, 8 green, 16 red, 24 alpha).
constexpr int laneOfShift(int shift)
{
    return std::endian::native == std::endian::little ? shift / 8 : 3 - shift / 8;
}

// The opacity per lane of a row: `drop` levels taken away (saturating),
// `raise` added (wrapping), both zero on colour lanes.
struct Fade {
    const std::uint8_t *drop;
    const std::uint8_t *raise;
};

// The two pixels each column samples from one picture row.
void gatherPairs(const std::uint32_t *row, const int *first, const int *second, std::uint32_t *firsts,
                 std::uint32_t *seconds, int count);

// out = a * (256 - weight) + b * weight, per lane: a row scaled across.
void lerpAcross(const std::uint8_t *a, const std::uint8_t *b, const std::uint16_t *weight, std::uint16_t *out,
                int lanes);

// lerpAcross over the pixels gatherPairs reads; out overlaps none of the
// inputs.
void lerpGathered(const std::uint32_t *row, const int *first, const int *second, const std::uint16_t *weight,
                  std::uint16_t *out, int count);

// out = upper * (1 - weight / 256) + lower * weight / 256, rounded, faded;
// out overlaps none of the inputs.
void blendRows(const std::uint16_t *upper, const std::uint16_t *lower, std::uint32_t weight, Fade fade,
               std::uint8_t *out, int lanes);

// out = upper * (1 - weight / 256) + lower * weight / 256, rounded, from
// picture rows as they are: the same as blendRows over rows that lerpAcross
// left unscaled; faded.
void blendSourceRows(const std::uint8_t *upper, const std::uint8_t *lower, std::uint32_t weight, Fade fade,
                     std::uint8_t *out, int lanes);

// out = lerpAcross(a, b, weight), rounded, faded: roundRow after it.
void lerpRound(const std::uint8_t *a, const std::uint8_t *b, const std::uint16_t *weight, Fade fade,
               std::uint8_t *out, int lanes);

// out = row, rounded, faded.
void roundRow(const std::uint16_t *row, Fade fade, std::uint8_t *out, int lanes);

// The run's alpha faded (as fadeCopy) and then, if asked, its colour
// premultiplied by it exactly as qPremultiply does.
void finishRun(std::uint32_t *run, int count, std::uint8_t drop, std::uint8_t raise, bool premultiply);

// to = from with its alpha faded; the two runs do not overlap.
void fadeCopy(const std::uint32_t *from, std::uint32_t *to, int count, std::uint8_t drop, std::uint8_t raise);

} // namespace ql
