#include "render/rowkernels.h"

#include <algorithm>
#include <cstring>

// Built once for the baseline and once for AVX2, picked when the program
// loads: twice the lanes per instruction where the processor has them.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define QL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define QL_AVX2_KERNEL
#include <immintrin.h>
#else
#define QL_VECTOR_CLONES
#endif

namespace ql {

namespace {

inline std::uint8_t fadeLane(const Fade &fade, int i, std::uint8_t value)
{
    return std::uint8_t(std::max(value, fade.drop[i]) - fade.drop[i] + fade.raise[i]);
}

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));

} // namespace

QL_VECTOR_CLONES
void gatherPairs(const std::uint32_t *__restrict row, const int *__restrict first, const int *__restrict second,
                 std::uint32_t *__restrict firsts, std::uint32_t *__restrict seconds, int count)
{
    for (int c = 0; c < count; ++c) {
        firsts[c] = row[first[c]];
        seconds[c] = row[second[c]];
    }
}

// lerpAcross over the two pixels each column samples, gathered on the way.
QL_VECTOR_CLONES
static void lerpGatheredPlain(const std::uint32_t *__restrict row, const int *__restrict first,
                              const int *__restrict second, const std::uint16_t *__restrict weight,
                              std::uint16_t *__restrict out, int count)
{
    for (int c = 0; c < count; ++c) {
        std::uint8_t a[4];
        std::uint8_t b[4];
        std::memcpy(a, row + first[c], 4);
        std::memcpy(b, row + second[c], 4);
        for (int k = 0; k < 4; ++k)
            out[4 * c + k] = std::uint16_t((a[k] << 8) + (b[k] - a[k]) * weight[4 * c + k]);
    }
}

#ifdef QL_AVX2_KERNEL
// Eight columns a step, the pixels gathered straight into registers rather
// than stored for lerpAcross to read back.
__attribute__((target("avx2"))) static void lerpGatheredAvx2(const std::uint32_t *row, const int *first,
                                                             const int *second, const std::uint16_t *weight,
                                                             std::uint16_t *out, int count)
{
    if (count < 8) {
        lerpGatheredPlain(row, first, second, weight, out, count);
        return;
    }
    const auto *base = reinterpret_cast<const int *>(row);
    // As in blendRowsAvx2, the last step overlaps the one before.
    for (int c = 0;; c += 8) {
        c = std::min(c, count - 8);
        const __m256i a =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(first + c)), 4);
        const __m256i b =
            _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(second + c)), 4);
        const auto *w = reinterpret_cast<const __m256i *>(weight + 4 * c);
        auto *o = reinterpret_cast<__m256i *>(out + 4 * c);
        const __m256i a0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(a));
        const __m256i a1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1));
        const __m256i b0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b));
        const __m256i b1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1));
        _mm256_storeu_si256(o, _mm256_add_epi16(_mm256_slli_epi16(a0, 8),
                                                _mm256_mullo_epi16(_mm256_sub_epi16(b0, a0), _mm256_loadu_si256(w))));
        _mm256_storeu_si256(o + 1,
                            _mm256_add_epi16(_mm256_slli_epi16(a1, 8),
                                             _mm256_mullo_epi16(_mm256_sub_epi16(b1, a1), _mm256_loadu_si256(w + 1))));
        if (c + 8 == count)
            break;
    }
}
#endif

void lerpGathered(const std::uint32_t *row, const int *first, const int *second, const std::uint16_t *weight,
                  std::uint16_t *out, int count)
{
#ifdef QL_AVX2_KERNEL
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        lerpGatheredAvx2(row, first, second, weight, out, count);
        return;
    }
#endif
    lerpGatheredPlain(row, first, second, weight, out, count);
}

QL_VECTOR_CLONES
void lerpAcross(const std::uint8_t *__restrict a, const std::uint8_t *__restrict b,
                const std::uint16_t *__restrict weight, std::uint16_t *__restrict out, int lanes)
{
    // Computed as a * 256 + (b - a) * weight: the true value fits in 16 bits,
    // so wrapping 16-bit arithmetic gives it exactly, with one multiply.
    for (int i = 0; i < lanes; ++i)
        out[i] = std::uint16_t((a[i] << 8) + (b[i] - a[i]) * weight[i]);
}

// Weights scaled to 16 bits so that each product keeps only its high half:
// 16-bit lanes throughout. Each half is rounded down, so a flat colour
// stays exact.
QL_VECTOR_CLONES
static void blendRowsPlain(const std::uint16_t *__restrict upper, const std::uint16_t *__restrict lower,
                           std::uint32_t weight, Fade fade, std::uint8_t *__restrict out, int lanes)
{
    const std::uint16_t keep = std::uint16_t((256 - weight) << 8);
    const std::uint16_t take = std::uint16_t(weight << 8);
    for (int i = 0; i < lanes; ++i) {
        const std::uint16_t sum = std::uint16_t((std::uint32_t(upper[i]) * keep) >> 16) +
                                  std::uint16_t((std::uint32_t(lower[i]) * take) >> 16);
        out[i] = fadeLane(fade, i, std::uint8_t(std::uint16_t(sum + 128u) >> 8));
    }
}

#ifdef QL_AVX2_KERNEL
// The same sums in fewer steps than the compiler finds: the rounded lanes
// are below 256, so they pack without masking, and the fade is one
// saturating subtraction and one addition. This loop is most of the time
// of a stretched element.
__attribute__((target("avx2"))) static void blendRowsAvx2(const std::uint16_t *upper, const std::uint16_t *lower,
                                                          std::uint32_t weight, Fade fade, std::uint8_t *out, int lanes)
{
    const __m256i keep = _mm256_set1_epi16(short((256 - weight) << 8));
    const __m256i take = _mm256_set1_epi16(short(weight << 8));
    const __m256i half = _mm256_set1_epi16(128);
    if (lanes < 32) {
        blendRowsPlain(upper, lower, weight, fade, out, lanes);
        return;
    }
    // The last step ends at the row's end, overlapping the one before: the
    // lanes it computes again come out the same.
    for (int i = 0;; i += 32) {
        i = std::min(i, lanes - 32);
        const auto *u = reinterpret_cast<const __m256i *>(upper + i);
        const auto *l = reinterpret_cast<const __m256i *>(lower + i);
        __m256i a = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_loadu_si256(u), keep),
                                     _mm256_mulhi_epu16(_mm256_loadu_si256(l), take));
        __m256i b = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_loadu_si256(u + 1), keep),
                                     _mm256_mulhi_epu16(_mm256_loadu_si256(l + 1), take));
        a = _mm256_srli_epi16(_mm256_add_epi16(a, half), 8);
        b = _mm256_srli_epi16(_mm256_add_epi16(b, half), 8);
        __m256i v = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        v = _mm256_subs_epu8(v, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(fade.drop + i)));
        v = _mm256_add_epi8(v, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(fade.raise + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), v);
        if (i + 32 == lanes)
            break;
    }
}
#endif

void blendRows(const std::uint16_t *upper, const std::uint16_t *lower, std::uint32_t weight, Fade fade,
               std::uint8_t *out, int lanes)
{
#ifdef QL_AVX2_KERNEL
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        blendRowsAvx2(upper, lower, weight, fade, out, lanes);
        return;
    }
#endif
    blendRowsPlain(upper, lower, weight, fade, out, lanes);
}

QL_VECTOR_CLONES
void blendSourceRows(const std::uint8_t *__restrict upper, const std::uint8_t *__restrict lower, std::uint32_t weight,
                     Fade fade, std::uint8_t *__restrict out, int lanes)
{
    // blendRows' halves are exact here: (a << 8) * ((256 - w) << 8) >> 16
    // is a * (256 - w).
    const std::uint16_t keep = std::uint16_t(256 - weight);
    const std::uint16_t take = std::uint16_t(weight);
    for (int i = 0; i < lanes; ++i)
        out[i] = fadeLane(fade, i, std::uint8_t(std::uint16_t(upper[i] * keep + lower[i] * take + 128u) >> 8));
}

QL_VECTOR_CLONES
void lerpRound(const std::uint8_t *__restrict a, const std::uint8_t *__restrict b,
               const std::uint16_t *__restrict weight, Fade fade, std::uint8_t *__restrict out, int lanes)
{
    for (int i = 0; i < lanes; ++i)
        out[i] = fadeLane(
            fade, i, std::uint8_t(std::uint16_t(std::uint16_t((a[i] << 8) + (b[i] - a[i]) * weight[i]) + 128u) >> 8));
}

QL_VECTOR_CLONES
void roundRow(const std::uint16_t *__restrict row, Fade fade, std::uint8_t *__restrict out, int lanes)
{
    for (int i = 0; i < lanes; ++i)
        out[i] = fadeLane(fade, i, std::uint8_t(std::uint16_t(row[i] + 128u) >> 8));
}

QL_VECTOR_CLONES
void finishRun(std::uint32_t *run, int count, std::uint8_t drop, std::uint8_t raise, bool premultiply)
{
    const std::uint32_t levels = drop;
    const std::uint32_t added = std::uint32_t(raise) << 24;
    if (!premultiply) {
        if (drop == 0 && raise == 0)
            return;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t alpha = run[i] >> 24;
            run[i] = ((run[i] & 0xFFFFFFu) | (alpha > levels ? alpha - levels : 0u) << 24) + added;
        }
        return;
    }
    // Four pixels at a time in 16-bit lanes: the alpha lane faded, then each
    // lane times its pixel's alpha (the alpha lane times 255, which keeps
    // it) and divided by 255 with qPremultiply's rounding.
    const Lanes16 index = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Lanes16 isAlpha = (Lanes16)((index & 3) == laneOfShift(24));
    const Lanes16 dropLanes = isAlpha & drop;
    const Lanes16 raiseLanes = isAlpha & raise;
    constexpr int A = laneOfShift(24);
    auto *bytes = reinterpret_cast<std::uint8_t *>(run);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes16 in;
        std::memcpy(&in, bytes + 4 * i, sizeof in);
        Lanes16 v = __builtin_convertvector(in, Lanes16);
        v = (((v > dropLanes ? v : dropLanes) - dropLanes + raiseLanes) & 0xFF);
        Lanes16 a = __builtin_shufflevector(v, v, A, A, A, A, 4 + A, 4 + A, 4 + A, 4 + A, 8 + A, 8 + A, 8 + A, 8 + A,
                                            12 + A, 12 + A, 12 + A, 12 + A);
        a = (a & ~isAlpha) | (isAlpha & 255);
        Lanes16 t = v * a;
        t = (t + (t >> 8) + 0x80) >> 8;
        const Bytes16 out = __builtin_convertvector(t, Bytes16);
        std::memcpy(bytes + 4 * i, &out, sizeof out);
    }
    for (; i < count; ++i) {
        std::uint32_t x = run[i];
        const std::uint32_t alpha = x >> 24;
        x = ((x & 0xFFFFFFu) | (alpha > levels ? alpha - levels : 0u) << 24) + added;
        const std::uint32_t a = x >> 24;
        std::uint32_t t = (x & 0xFF00FFu) * a;
        t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
        std::uint32_t g = ((x >> 8) & 0xFFu) * a;
        g = (g + ((g >> 8) & 0xFFu) + 0x80u) & 0xFF00u;
        run[i] = g | t | (a << 24);
    }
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
