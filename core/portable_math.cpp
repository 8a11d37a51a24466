// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core::portable {
namespace {

// ln 2 in two parts, the first with its low bits zero so that k × kLn2High
// is exact for every |k| below 2^11 (as fdlibm splits it).
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;

// 2^(j / 64), each the double nearest it.
constexpr double kPowersOfTwo[64] = {
    0x1.0000000000000p+0, 0x1.02c9a3e778061p+0, 0x1.059b0d3158574p+0, 0x1.0874518759bc8p+0,
    0x1.0b5586cf9890fp+0, 0x1.0e3ec32d3d1a2p+0, 0x1.11301d0125b51p+0, 0x1.1429aaea92de0p+0,
    0x1.172b83c7d517bp+0, 0x1.1a35beb6fcb75p+0, 0x1.1d4873168b9aap+0, 0x1.2063b88628cd6p+0,
    0x1.2387a6e756238p+0, 0x1.26b4565e27cddp+0, 0x1.29e9df51fdee1p+0, 0x1.2d285a6e4030bp+0,
    0x1.306fe0a31b715p+0, 0x1.33c08b26416ffp+0, 0x1.371a7373aa9cbp+0, 0x1.3a7db34e59ff7p+0,
    0x1.3dea64c123422p+0, 0x1.4160a21f72e2ap+0, 0x1.44e086061892dp+0, 0x1.486a2b5c13cd0p+0,
    0x1.4bfdad5362a27p+0, 0x1.4f9b2769d2ca7p+0, 0x1.5342b569d4f82p+0, 0x1.56f4736b527dap+0,
    0x1.5ab07dd485429p+0, 0x1.5e76f15ad2148p+0, 0x1.6247eb03a5585p+0, 0x1.6623882552225p+0,
    0x1.6a09e667f3bcdp+0, 0x1.6dfb23c651a2fp+0, 0x1.71f75e8ec5f74p+0, 0x1.75feb564267c9p+0,
    0x1.7a11473eb0187p+0, 0x1.7e2f336cf4e62p+0, 0x1.82589994cce13p+0, 0x1.868d99b4492edp+0,
    0x1.8ace5422aa0dbp+0, 0x1.8f1ae99157736p+0, 0x1.93737b0cdc5e5p+0, 0x1.97d829fde4e50p+0,
    0x1.9c49182a3f090p+0, 0x1.a0c667b5de565p+0, 0x1.a5503b23e255dp+0, 0x1.a9e6b5579fdbfp+0,
    0x1.ae89f995ad3adp+0, 0x1.b33a2b84f15fbp+0, 0x1.b7f76f2fb5e47p+0, 0x1.bcc1e904bc1d2p+0,
    0x1.c199bdd85529cp+0, 0x1.c67f12e57d14bp+0, 0x1.cb720dcef9069p+0, 0x1.d072d4a07897cp+0,
    0x1.d5818dcfba487p+0, 0x1.da9e603db3285p+0, 0x1.dfc97337b9b5fp+0, 0x1.e502ee78b3ff6p+0,
    0x1.ea4afa2a490dap+0, 0x1.efa1bee615a27p+0, 0x1.f50765b6e4540p+0, 0x1.fa7c1819e90d8p+0,
};
// ln 2 / 64 in two parts, the first of 32 bits so that n × kStepHigh is
// exact for every |n| below 2^21; and 64 / ln 2.
constexpr double kStepHigh = 0x1.62e42fee00000p-7;
constexpr double kStepLow = 0x1.a39ef35793c76p-39;
constexpr double kStepsPerUnit = 0x1.71547652b82fep+6;

// 2^k for −1022 ≤ k ≤ 1023, from its bits.
double PowerOfTwo(int k) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

}  // namespace

double Exp(double x) {
  if (std::isnan(x)) return x;
  if (x > 709.782712893384) return std::numeric_limits<double>::infinity();
  if (x < -745.2) return 0;
  // x = (64 k + j) ln 2 / 64 + r, |r| ≤ ln 2 / 128. Adding 1.5 × 2^52
  // rounds to a whole number, as IEEE rounds (to nearest, ties to even), with
  // no branch for the sign to mispredict.
  constexpr double kRounder = 0x1.8p52;
  const double n = (x * kStepsPerUnit + kRounder) - kRounder;
  const int steps = static_cast<int>(n);
  const int j = steps & 63;
  const int k = (steps - j) / 64;
  const double r = (x - n * kStepHigh) - n * kStepLow;
  // e^r − 1 by its Taylor series to r^5 / 5!, the rest below 4e-17.
  const double r2 = r * r;
  const double q = r + r2 * (0.5 + r * (1.0 / 6)) + r2 * r2 * (1.0 / 24 + r * (1.0 / 120));
  const double p = kPowersOfTwo[j] + kPowersOfTwo[j] * q;
  // Scaled in two steps where 2^k alone would leave the normal range.
  if (k > 1023) return p * PowerOfTwo(1023) * PowerOfTwo(k - 1023);
  if (k < -1022) return p * PowerOfTwo(k + 1022) * PowerOfTwo(-1022);
  return p * PowerOfTwo(k);
}

double Log(double x) {
  if (std::isnan(x) || x < 0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  // x = f × 2^e with √½ ≤ f < √2; frexp is exact.
  int e = 0;
  double f = std::frexp(x, &e);
  if (f < 0.70710678118654752440) {
    f *= 2;
    --e;
  }
  // ln f = 2 atanh(u) = 2 (u + u³/3 + u⁵/5 + …), u = (f − 1) / (f + 1),
  // |u| ≤ 0.1716: to u²³ the rest is below an ulp.
  const double u = (f - 1.0) / (f + 1.0);
  const double u2 = u * u;
  double s = 1.0 / 23;
  for (int n = 21; n >= 1; n -= 2) s = s * u2 + 1.0 / n;
  return e * kLn2High + (e * kLn2Low + 2.0 * u * s);
}

}  // namespace core::portable
