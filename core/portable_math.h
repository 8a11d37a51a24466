// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// e^x and ln x from IEEE 754 additions, multiplications and divisions alone,
// in a fixed order, so that they give the same bits on every machine: the
// C library's exp and log may differ between libraries in the last bit, and
// a path of returns multiplies hundreds of them. Exp is within 2 ulp of
// the exact value, Log within 3. Built with floating-point contraction off (core/CMakeLists.txt), as a
// fused multiply-add would round differently.

namespace core::portable {

double Exp(double x);
// NaN for x < 0 or NaN, −∞ for 0.
double Log(double x);

}  // namespace core::portable
