#pragma once
// The language row of a stored code, for tests that name a language by the code the game keeps.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/language.h"

namespace test_language {

/// The row of `code`; a failure of the calling test (and the first row) for a code no row has.
inline const text::LanguageInfo& row(std::string_view code) {
  const text::LanguageInfo* language = text::languageFromCode(code);
  if (language == nullptr) {
    ADD_FAILURE() << "no language has the code \"" << std::string(code) << '"';
    return text::kLanguages.front();
  }
  return *language;
}

}  // namespace test_language
