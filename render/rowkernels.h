#pragma once

#include <bit>
#include <cstdint>

namespace ql {

// The inner loops of the region painter, one target row at a time. A row of
// pixels is handled as a row of byte lanes, four per pixel, all alike, so
// the loops vectorise. Interpolated lanes carry 8 fraction bits (256 times
// the channel value). `drop` and `raise` give the opacity per lane: zero on
// colour lanes, the opacity's levels on alpha lanes.

// The lane within a pixel that holds the bits of a 32-bit ARGB value
// starting at `shift` (0 blue, 8 green, 16 red, 24 alpha).
constexpr int laneOfShift(int shift)
{
    return std::endian::native == std::endian::little ? shift / 8 : 3 - shift / 8;
}

// out = a * (256 - weight) + b * weight, per lane: a row scaled across.
void lerpAcross(const std::uint8_t *a, const std::uint8_t *b, const std::uint16_t *weight, std::uint16_t *out,
                int lanes);

// out = upper * (1 - weight / 256) + lower * weight / 256, rounded, faded.
void blendRows(const std::uint16_t *upper, const std::uint16_t *lower, std::uint32_t weight, const std::uint8_t *drop,
               const std::uint8_t *raise, std::uint8_t *out, int lanes);

// out = row, rounded, faded.
void roundRow(const std::uint16_t *row, const std::uint8_t *drop, const std::uint8_t *raise, std::uint8_t *out,
              int lanes);

// to = from with its alpha faded; the two runs do not overlap.
void fadeCopy(const std::uint32_t *from, std::uint32_t *to, int count, std::uint8_t drop, std::uint8_t raise);

} // namespace ql
