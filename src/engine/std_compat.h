#pragma once
// Stand-ins for standard-library pieces that an older libc++ (the browser build's) lacks:
// std::bit_cast, and std::to_chars and std::from_chars for floats. Where the library has them,
// `bitCast`, `appendShortestFloat` and `fromCharsFloat` are the standard ones; the stand-ins
// are compiled everywhere, so the desktop tests check them against the standard.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include <bit>
#include <charconv>
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define TANKWAVES_OLD_LIBCXX 1
#endif

namespace engine {

/// The bits of `from` as a `To` of the same size (memcpy: defined for trivially copyable types).
template <typename To, typename From>
To bitCastFallback(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

template <typename To, typename From>
To bitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return bitCastFallback<To>(from);
#endif
}

/// Appends `value` as std::to_chars(first, last, value) writes it: the fewest significant
/// digits that read back as the same float, in fixed or scientific notation, whichever is
/// shorter (fixed on a tie); "inf", "-inf", "nan", "-nan", "0", "-0" for the special values.
void appendShortestFloatFallback(std::string& out, float value);

inline void appendShortestFloat(std::string& out, float value) {
#if defined(TANKWAVES_OLD_LIBCXX)
  appendShortestFloatFallback(out, value);
#else
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
#endif
}

/// std::from_chars(first, last, value, std::chars_format::general) for a float: reads the
/// longest decimal number at `first` ("-12", "0.5", ".5", "1e-2"; no "+", no spaces, no hex;
/// "inf" and "nan" in any case, as the standard does). `ptr` points after it; on no number
/// (invalid_argument) or one beyond float's range (result_out_of_range) `value` is unchanged.
std::from_chars_result fromCharsFloatFallback(const char* first, const char* last, float& value);

inline std::from_chars_result fromCharsFloat(const char* first, const char* last, float& value) {
#if defined(TANKWAVES_OLD_LIBCXX)
  return fromCharsFloatFallback(first, last, value);
#else
  return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

}  // namespace engine
