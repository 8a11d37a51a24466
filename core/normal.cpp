// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/normal.h"

#include "core/portable_math.h"

namespace core {
namespace {

// The tail's start and each layer's area for 128 layers (Marsaglia and
// Tsang's constants).
constexpr double kTailStart = 3.442619855899;
constexpr double kLayerArea = 9.91256303526217e-3;

double Density(double x) { return portable::Exp(-0.5 * x * x); }

NormalDraws::Table MakeTable() {
  NormalDraws::Table t{};
  double f = Density(kTailStart);
  t.x[0] = kLayerArea / f;  // the bottom layer with the tail, as a rectangle of the same area
  t.x[1] = kTailStart;
  t.x[NormalDraws::kLayers] = 0;
  for (unsigned i = 2; i < NormalDraws::kLayers; ++i) {
    t.x[i] = std::sqrt(-2 * portable::Log(kLayerArea / t.x[i - 1] + f));
    f = Density(t.x[i]);
  }
  for (unsigned i = 0; i < NormalDraws::kLayers; ++i) t.ratio[i] = t.x[i + 1] / t.x[i];
  return t;
}

const NormalDraws::Table& TheTable() {
  static const NormalDraws::Table table = MakeTable();
  return table;
}

// SplitMix64's step: a 64-bit mix whose outputs for neighbouring inputs
// share nothing.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

pcg64 EngineOf(std::uint64_t seed, std::uint64_t path) {
  const std::uint64_t high = Mix(seed ^ Mix(path));
  const std::uint64_t low = Mix(high ^ path);
  return pcg64((static_cast<pcg_extras::pcg128_t>(high) << 64) | low, path);
}

}  // namespace

NormalDraws::NormalDraws(std::uint64_t seed, std::uint64_t path)
    : engine_(EngineOf(seed, path)), table_(TheTable()) {}

double NormalDraws::Uniform() { return (static_cast<double>(engine_() >> 11) + 0.5) * 0x1p-53; }

double NormalDraws::Edge(unsigned layer, double u) {
  while (true) {
    if (layer == 0) {
      // Beyond R: Marsaglia's tail method.
      double x = 0, y = 0;
      do {
        x = portable::Log(Uniform()) / kTailStart;
        y = portable::Log(Uniform());
      } while (-2 * y < x * x);
      return u < 0 ? x - kTailStart : kTailStart - x;
    }
    // In the wedge between the layer's rectangle and the curve: under the
    // curve with the probability the density gives.
    const double x = u * table_.x[layer];
    const double outer = portable::Exp(-0.5 * (table_.x[layer] * table_.x[layer] - x * x));
    const double inner = portable::Exp(-0.5 * (table_.x[layer + 1] * table_.x[layer + 1] - x * x));
    if (inner + Uniform() * (outer - inner) < 1.0) return x;
    // Rejected: a new draw from the top.
    const std::uint64_t bits = engine_();
    layer = bits & (kLayers - 1);
    u = (static_cast<double>(bits >> 12) + 0.5) * 0x1p-51 - 1.0;
    if (std::fabs(u) < table_.ratio[layer]) return u * table_.x[layer];
  }
}

}  // namespace core
