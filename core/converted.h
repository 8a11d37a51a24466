// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace core {

enum class ConversionError {
  NotANumber,  // the text or double holds no number we read
  Overflow,    // a number, but outside the target type's range
};

// The outcome of a conversion: a value, or the reason there is none.
template <typename T>
class Converted {
 public:
  constexpr Converted(T value) : value_(value) {}
  constexpr Converted(ConversionError error) : error_(error) {}

  constexpr bool has_value() const { return value_.has_value(); }
  constexpr explicit operator bool() const { return has_value(); }
  constexpr const T& operator*() const { return *value_; }
  constexpr const T* operator->() const { return &*value_; }
  // Meaningful only when there is no value.
  constexpr ConversionError error() const { return error_; }

 private:
  std::optional<T> value_;
  ConversionError error_ = ConversionError::NotANumber;
};

}  // namespace core
