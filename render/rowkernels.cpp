#include "render/rowkernels.h"

#include <algorithm>
#include <cstring>

// Built once for the baseline and once for AVX2, picked when the program
// loads: twice the lanes per instruction where the processor has them.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define QL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QL_VECTOR_CLONES
#endif

namespace ql {

namespace {

// Opacity as a saturating subtraction or a wrapping addition per lane.
inline std::uint8_t fade(std::uint8_t value, std::uint8_t drop, std::uint8_t raise)
{
    return std::uint8_t(std::max(value, drop) - drop + raise);
}

} // namespace

QL_VECTOR_CLONES
void lerpAcross(const std::uint8_t *__restrict a, const std::uint8_t *__restrict b,
                const std::uint16_t *__restrict weight, std::uint16_t *__restrict out, int lanes)
{
    // Computed as a * 256 + (b - a) * weight: the true value fits in 16 bits,
    // so wrapping 16-bit arithmetic gives it exactly, with one multiply.
    for (int i = 0; i < lanes; ++i)
        out[i] = std::uint16_t((a[i] << 8) + (b[i] - a[i]) * weight[i]);
}

QL_VECTOR_CLONES
void blendRows(const std::uint16_t *__restrict upper, const std::uint16_t *__restrict lower, std::uint32_t weight,
               const std::uint8_t *__restrict drop, const std::uint8_t *__restrict raise, std::uint8_t *__restrict out,
               int lanes)
{
    // Weights scaled to 16 bits so that each product keeps only its high
    // half: 16-bit lanes throughout. Each half is rounded down, so a flat
    // colour stays exact.
    const std::uint16_t keep = std::uint16_t((256 - weight) << 8);
    const std::uint16_t take = std::uint16_t(weight << 8);
    for (int i = 0; i < lanes; ++i) {
        const std::uint16_t sum = std::uint16_t((std::uint32_t(upper[i]) * keep) >> 16) +
                                  std::uint16_t((std::uint32_t(lower[i]) * take) >> 16);
        out[i] = fade(std::uint8_t(std::uint16_t(sum + 128u) >> 8), drop[i], raise[i]);
    }
}

QL_VECTOR_CLONES
void roundRow(const std::uint16_t *__restrict row, const std::uint8_t *__restrict drop,
              const std::uint8_t *__restrict raise, std::uint8_t *__restrict out, int lanes)
{
    for (int i = 0; i < lanes; ++i)
        out[i] = fade(std::uint8_t(std::uint16_t(row[i] + 128u) >> 8), drop[i], raise[i]);
}

QL_VECTOR_CLONES
void fadeCopy(const std::uint32_t *__restrict from, std::uint32_t *__restrict to, int count, std::uint8_t drop,
              std::uint8_t raise)
{
    if (drop == 0 && raise == 0) {
        std::memcpy(to, from, sizeof(std::uint32_t) * std::size_t(std::max(count, 0)));
        return;
    }
    // At most one of the two is non-zero; the carry of the raise leaves the
    // top byte.
    const std::uint32_t levels = drop;
    const std::uint32_t added = std::uint32_t(raise) << 24;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t alpha = from[i] >> 24;
        to[i] = ((from[i] & 0xFFFFFFu) | (alpha > levels ? alpha - levels : 0u) << 24) + added;
    }
}

} // namespace ql
