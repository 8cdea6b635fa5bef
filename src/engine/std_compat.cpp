#include "engine/std_compat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The float that `text` reads as (round to nearest, as std::from_chars and strtof do).
float readBack(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Scientific text of the digits (no sign) times 10^exponent, as "d.ddde+XX".
std::string scientific(const std::string& digits, int exponent) {
  std::string s(1, digits[0]);
  if (digits.size() > 1) s += "." + digits.substr(1);
  s += exponent < 0 ? "e-" : "e+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) s += '0';
  s += std::to_string(magnitude);
  return s;
}

// Fixed text of the digits times 10^exponent (exponent of the first digit).
std::string fixed(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent + 1 >= count) return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  const int wholeDigits = exponent + 1;
  const auto point = static_cast<std::size_t>(wholeDigits);
  return digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace

void appendShortestFloatFallback(std::string& out, float value) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    out += negative ? "-nan" : "nan";
    return;
  }
  if (negative) out += '-';
  const float magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    out += "inf";
    return;
  }
  if (magnitude == 0.0f) {
    out += '0';
    return;
  }
  // For each digit count, the correctly rounded decimal (printf rounds a tie to even, as the
  // standard's shortest form does); when it does not read back, its two neighbours in the last
  // digit: near a power of two the round-trip interval is lopsided, so a neighbour can read
  // back where the nearest one does not. Of those that read back, the nearest wins.
  for (int precision = 1; precision <= 9; ++precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
    std::string mantissa;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
      if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);
    const long long middle = std::atoll(mantissa.c_str());
    std::string bestDigits;
    int bestExponent = 0;
    double bestDistance = 0;
    for (long long candidate : {middle, middle - 1, middle + 1}) {
      std::string digits = std::to_string(candidate);
      int e = exponent;
      if (static_cast<int>(digits.size()) > precision) ++e;  // 99 + 1 = 100: one more digit
      if (static_cast<int>(digits.size()) < precision) {     // 10 - 1 = 9: one digit fewer
        if (precision == 1 || candidate <= 0) continue;
        --e;
        digits += '9';
        if (static_cast<int>(digits.size()) != precision) continue;
      }
      if (candidate <= 0) continue;
      const std::string text = scientific(digits, e);
      if (readBack(text) != magnitude) continue;
      const double distance = std::fabs(std::strtod(text.c_str(), nullptr) - static_cast<double>(magnitude));
      if (bestDigits.empty() || distance < bestDistance) {
        bestDigits = digits;
        bestExponent = e;
        bestDistance = distance;
      }
      if (candidate == middle) break;  // the nearest reads back: no neighbour can beat it
    }
    if (bestDigits.empty()) continue;
    while (bestDigits.size() > 1 && bestDigits.back() == '0') bestDigits.pop_back();
    const std::string sci = scientific(bestDigits, bestExponent);
    std::string fix = fixed(bestDigits, bestExponent);
    if (bestExponent + 1 > static_cast<int>(bestDigits.size())) {
      // A whole number wider than its shortest digits: the standard writes its exact value,
      // which has as many characters (67108872, not 67108870).
      std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
      fix = text;
    }
    out += fix.size() <= sci.size() ? fix : sci;
    return;
  }
  // Nine significant digits always read back; not reached.
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(magnitude));
  out += text;
}

std::from_chars_result fromCharsFloatFallback(const char* first, const char* last, float& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  auto word = [&](const char* text) {
    const char* q = p;
    for (; *text; ++text, ++q)
      if (q >= last || lower(*q) != *text) return static_cast<const char*>(nullptr);
    return q;
  };
  if (const char* end = word("infinity") ? word("infinity") : word("inf")) {
    value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return {end, std::errc()};
  }
  if (const char* end = word("nan")) {
    // "nan(chars)" takes the parenthesised part too when it is well formed.
    if (end < last && *end == '(') {
      const char* q = end + 1;
      while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q < last && *q == ')') end = q + 1;
    }
    value = negative ? -std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::quiet_NaN();
    return {end, std::errc()};
  }
  const char* digitsStart = p;
  auto digit = [&](const char* q) { return q < last && *q >= '0' && *q <= '9'; };
  while (digit(p)) ++p;
  bool any = p > digitsStart;
  if (p < last && *p == '.') {
    const char* q = p + 1;
    while (digit(q)) ++q;
    if (any || q > p + 1) {
      any = true;
      p = q;
    }
  }
  if (!any) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (digit(q)) {
      while (digit(q)) ++q;
      p = q;
    }
  }
  const std::string text(first, p);
  errno = 0;
  const float parsed = std::strtof(text.c_str(), nullptr);
  // strtof flags a subnormal result too; the standard only refuses overflow and a result
  // that underflows to zero.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) return {p, std::errc::result_out_of_range};
  value = parsed;
  return {p, std::errc()};
}

}  // namespace engine
