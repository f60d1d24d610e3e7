#pragma once

#include <QLocale>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// A fixed-point decimal with four decimal places, held as a count of ten-thousandths, so that
// currents, power loss, lengths and prices add and subtract without loss.
class Amount {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Amount() = default;
  static constexpr Amount fromRaw(std::int64_t raw) { return Amount(raw); }
  static constexpr Amount fromInt(std::int64_t whole) { return Amount(whole * kScale); }
  // Rounds to four decimals, halves away from zero.
  static Amount fromDouble(double value);
  // Parses "12", "-0.25", "0.0125" ("." as separator, surrounding blanks allowed). Digits
  // past the fourth decimal are rounded, halves away from zero. Empty or malformed text: nullopt.
  static std::optional<Amount> parse(const QString& text);

  constexpr std::int64_t raw() const { return raw_; }
  // The nearest whole number, a half to the even neighbour.
  std::int64_t roundedToInt() const;

  // The shortest written form: no trailing zeros, no thousands separator, no exponent, and the
  // decimal separator of the given locale (2, 0.035, 48.5, -0.25; 0,035 with a decimal comma).
  QString toString(const QLocale& locale = QLocale::system()) const;

  constexpr Amount operator+(Amount o) const { return Amount(raw_ + o.raw_); }
  constexpr Amount operator-(Amount o) const { return Amount(raw_ - o.raw_); }
  constexpr Amount operator*(std::int64_t k) const { return Amount(raw_ * k); }
  constexpr Amount& operator+=(Amount o) {
    raw_ += o.raw_;
    return *this;
  }
  constexpr Amount& operator-=(Amount o) {
    raw_ -= o.raw_;
    return *this;
  }
  constexpr auto operator<=>(const Amount&) const = default;

 private:
  constexpr explicit Amount(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};
