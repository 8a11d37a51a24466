// SPDX-License-Identifier: GPL-3.0-or-later
// FormatPattern of any text under every pattern against the reference: the
// figure the text reads as, rounded and laid out; any other text unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/format.h"
#include "fuzz/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;  // keeps the reference's regex shallow
  const struct {
    core::Pattern pattern;
    reference::Layout layout;
  } kPatterns[] = {{core::kTermPattern, reference::kTerm},
                   {core::kPrincipalFieldPattern, reference::kPrincipalField},
                   {core::kTotalFieldPattern, reference::kTotalField},
                   {core::kAmountPattern, reference::kAmount},
                   {core::kYieldPattern, reference::kYield},
                   {core::kPlanAmountPattern, reference::kPlanAmount}};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& [pattern, layout] : kPatterns) {
    const std::string shown = core::FormatPattern(text, pattern);
    const std::string expected = reference::FormatText(text, layout);
    if (shown == expected) continue;
    std::fprintf(stderr, "\"%.*s\" under %s: \"%s\", not \"%s\"\n", static_cast<int>(size),
                 text.data(), std::string(pattern.text()).c_str(), shown.c_str(), expected.c_str());
    std::abort();
  }
  return 0;
}
