// SPDX-License-Identifier: GPL-3.0-or-later
// Both calculations on any three texts (split at the first two line feeds),
// held text for text against the plain model of them, and each amount
// against the text it stands beside; and both after tax.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/calc.h"
#include "fuzz/fields.h"
#include "fuzz/model.h"
#include "fuzz/plan_model.h"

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

[[noreturn]] void Fail(const char* what, const core::Row& row) {
  std::fprintf(stderr, "%s, %.*s: %s %s\n", what, static_cast<int>(row.scheme->key.size()), row.scheme->key.data(),
               row.afterTax ? row.afterTax->amountText.c_str() : "(none)",
               row.afterTax ? row.afterTax->yieldText.c_str() : "");
  std::abort();
}

// The first page after tax: each row's total less the tax, as the model has it.
void CompareAfterTax(const core::Outcome& shown, const std::optional<model::Texts>& expected,
                     std::string_view principal, std::string_view years) {
  const auto* results = std::get_if<core::Results>(&shown);
  if ((results != nullptr) != expected.has_value()) std::abort();
  if (!results) return;
  const std::int64_t p = *reference::ParseCount(principal).value;
  const std::int32_t n = *reference::ParseWhole(years).value;
  for (std::size_t i = 0; i < expected->size(); ++i) {
    const core::Row& row = results->rows[i];
    const model::RowTexts want = model::AfterTaxOfTotal(p, n, (*expected)[i], row.scheme->compounded());
    if (!row.afterTax || row.afterTax->amountText != want.amount || row.afterTax->yieldText != want.yield ||
        row.afterTax->amount.count() != reference::ParseCount(want.amount).value.value_or(0) ||
        row.afterTax->tax.count() != row.amount.count() - row.afterTax->amount.count())
      Fail("CalcSiyourai after tax", row);
  }
}

// The second page after tax: each principal reaches the target after tax and
// one yen less does not; its yield is the page's from it.
void CheckAfterTaxTarget(const core::Outcome& shown, bool expected, std::string_view total,
                         std::string_view years, std::string_view rate) {
  const auto* results = std::get_if<core::Results>(&shown);
  if ((results != nullptr) != expected) std::abort();
  if (!results) return;
  const std::int64_t target = *reference::ParseCount(total).value;
  const std::int32_t n = *reference::ParseWhole(years).value;
  const double r = model::ToDouble(*reference::ParseCount(rate).value) / 100;
  for (const core::Row& row : results->rows) {
    if (!row.afterTax || row.afterTax->amount.count() % model::kYen != 0) Fail("CalcGenzai after tax", row);
    const std::int64_t yen = row.afterTax->amount.WholeUnits();
    const int perYear = row.scheme->periodsPerYear;
    if (yen < 1 || !model::ReachesAfterTax(yen, target, n, r, perYear) ||
        (yen > 1 && model::ReachesAfterTax(yen - 1, target, n, r, perYear)))
      Fail("CalcGenzai after tax is not the smallest principal", row);
    const std::string yield = row.scheme->compounded() ? model::PrincipalYield(target, n, yen * model::kYen) : "";
    if (row.afterTax->yieldText != yield) Fail("CalcGenzai after-tax yield", row);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Longer than any field holds; also keeps the model's regex shallow.
  if (size > 256) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto next = [&rest] { return fuzz::NextField(rest); };
  const std::string_view amount = next();
  const std::string_view years = next();
  const std::string_view rate = rest;

  const auto totals = model::Siyourai(amount, years, rate);
  const auto principals = model::Genzai(amount, years, rate);
  Compare("CalcSiyourai", core::CalcSiyourai(amount, years, rate), totals);
  Compare("CalcGenzai", core::CalcGenzai(amount, years, rate), principals);

  using core::Page;
  using core::Taxation;
  CompareAfterTax(core::Calculate(Page::PrincipalToTotal, amount, years, rate, Taxation::AfterTax), totals,
                  amount, years);
  CheckAfterTaxTarget(core::Calculate(Page::TotalToPrincipal, amount, years, rate, Taxation::AfterTax),
                      principals.has_value(), amount, years, rate);
  return 0;
}
