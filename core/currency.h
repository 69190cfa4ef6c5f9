// Money as the system keeps it: a 64-bit count of ten-thousandths (four decimals), never a double.
#pragma once
#include <QString>
#include <compare>
#include <cstdint>

namespace qel {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole won.
  static constexpr Currency FromWon(int64_t won) { return Currency(won * kScale); }
  // The raw count of ten-thousandths.
  static constexpr Currency FromRaw(int64_t raw) { return Currency(raw); }
  // A real rounded to four decimals, halves to even (the conversion to currency).
  static Currency FromDouble(double v);

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  // Whole part toward zero (the integer part of an amount).
  constexpr int64_t WholeWon() const { return raw_ / kScale; }
  QString ToString() const;  // shortest form: "1234", "-12.5"

  constexpr Currency operator-() const { return Currency(-raw_); }
  constexpr Currency operator+(Currency o) const { return Currency(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return Currency(raw_ - o.raw_); }
  Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
  // Products are exact to the raw count, then rounded to four decimals, halves to even.
  Currency operator*(Currency o) const;
  Currency operator*(int64_t n) const { return Currency(raw_ * n); }
  Currency operator*(double f) const;
  // Quotients are reals, as the system's division gives them.
  double operator/(Currency o) const { return static_cast<double>(raw_) / static_cast<double>(o.raw_); }
  double operator/(double d) const { return ToDouble() / d; }

  constexpr auto operator<=>(const Currency&) const = default;
  constexpr bool operator==(const Currency&) const = default;

 private:
  constexpr explicit Currency(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

}  // namespace qel
