// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Standard normal draws by the ziggurat method of Marsaglia and Tsang
// (2000) in Doornik's form (2005): 128 layers, the layer and the value taken
// from separate bits of one 64-bit word, the tail by Marsaglia's method. Its
// tables and every step are worked out by core/portable_math.h, so a seed
// gives the same draws on every machine; std::normal_distribution's
// algorithm differs between standard libraries.
//
// The words come from PCG64 (pcg-cpp's pcg64: a 128-bit LCG with an
// xorshift-and-rotate output). Each path draws from a stream of its own (its
// own increment), from a state that SplitMix64 makes of the seed and the
// path: paths one jump of a power of two apart on one stream would share the
// low half of their states, and their draws would go together.

#include <array>
#include <cmath>
#include <cstdint>

#include <pcg_random.hpp>

namespace core {

class NormalDraws {
 public:
  // The draws of path `path` under `seed`.
  NormalDraws(std::uint64_t seed, std::uint64_t path);

  double Next() {
    const std::uint64_t bits = engine_();
    const unsigned layer = bits & (kLayers - 1);
    // In (−1, 1), symmetric, from the top 52 bits.
    const double u = (static_cast<double>(bits >> 12) + 0.5) * 0x1p-51 - 1.0;
    // Most draws fall inside a layer's rectangle.
    if (std::fabs(u) < table_.ratio[layer]) return u * table_.x[layer];
    return Edge(layer, u);
  }

  static constexpr unsigned kLayers = 128;
  struct Table {
    std::array<double, kLayers + 1> x;  // the layers' right edges, x[1] = R the tail's start, x[128] = 0
    std::array<double, kLayers> ratio;  // x[i + 1] / x[i]
  };

 private:
  double Edge(unsigned layer, double u);  // a wedge or the tail
  double Uniform();                       // in (0, 1)

  pcg64 engine_;
  const Table& table_;
};

}  // namespace core
