// SPDX-License-Identifier: GPL-3.0-or-later
// Both calculations on any three texts (split at the first two line feeds),
// held text for text against the plain model of them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/calc.h"
#include "fuzz/model.h"

namespace {

void Compare(const char* name, const core::Outcome& shown, const std::optional<model::Texts>& expected) {
  const bool agree = shown.has_value() == expected.has_value() && (!shown || *shown == *expected);
  if (agree) return;
  std::fprintf(stderr, "%s: the core %s, the model %s\n", name, shown ? "shows" : "rejects",
               expected ? "shows" : "rejects");
  for (std::size_t i = 0; i < 7; ++i)
    std::fprintf(stderr, "  %zu: %s | %s\n", i + 1, shown ? (*shown)[i].c_str() : "",
                 expected ? (*expected)[i].c_str() : "");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Longer than any field holds; also keeps the model's regex shallow.
  if (size > 256) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto next = [&rest] {
    const auto end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
  };
  const std::string_view amount = next();
  const std::string_view years = next();
  const std::string_view rate = rest;

  const core::Outcome siyourai = core::CalcSiyourai(amount, years, rate);
  const core::Outcome genzai = core::CalcGenzai(amount, years, rate);
  Compare("CalcSiyourai", siyourai, model::Siyourai(amount, years, rate));
  Compare("CalcGenzai", genzai, model::Genzai(amount, years, rate));
  // A refusal is explained exactly when there is one.
  if (core::WhySiyouraiRefuses(amount, years, rate).has_value() == siyourai.has_value() ||
      core::WhyGenzaiRefuses(amount, years, rate).has_value() == genzai.has_value())
    std::abort();
  return 0;
}
