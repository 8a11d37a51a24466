// SPDX-License-Identifier: GPL-3.0-or-later
// Both calculations on any three texts (split at the first two line feeds),
// held text for text against the plain model of them, and each amount
// against the text it stands beside.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/calc.h"
#include "fuzz/model.h"

namespace {

// The number a shown text reads back as, by the reference; nothing for the empty text.
std::optional<std::int64_t> ReadBack(const std::string& text) {
  return text.empty() ? std::optional<std::int64_t>() : reference::ParseCount(text).value;
}

bool Agrees(const core::Results& results, const model::Texts& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const core::Row& row = results.rows[i];
    if (row.scheme != &core::kSchemes[i] || row.amountText != expected[i].amount ||
        row.yieldText != expected[i].yield)
      return false;
    if (row.amount.count() != ReadBack(row.amountText).value_or(0)) return false;
  }
  return true;
}

void Compare(const char* name, const core::Outcome& shown, const std::optional<model::Texts>& expected) {
  const auto* results = std::get_if<core::Results>(&shown);
  const bool agree = (results != nullptr) == expected.has_value() && (!results || Agrees(*results, *expected));
  if (agree) return;
  std::fprintf(stderr, "%s: the core %s, the model %s\n", name, results ? "shows" : "rejects",
               expected ? "shows" : "rejects");
  for (std::size_t i = 0; i < core::kSchemes.size(); ++i) {
    std::fprintf(stderr, "  %.*s: %s %s | %s %s\n", static_cast<int>(core::kSchemes[i].key.size()),
                 core::kSchemes[i].key.data(), results ? results->rows[i].amountText.c_str() : "",
                 results ? results->rows[i].yieldText.c_str() : "",
                 expected ? (*expected)[i].amount.c_str() : "", expected ? (*expected)[i].yield.c_str() : "");
  }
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

  Compare("CalcSiyourai", core::CalcSiyourai(amount, years, rate), model::Siyourai(amount, years, rate));
  Compare("CalcGenzai", core::CalcGenzai(amount, years, rate), model::Genzai(amount, years, rate));
  return 0;
}
