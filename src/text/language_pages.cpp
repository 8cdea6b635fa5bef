/*
 * Wraps a stepped page number at both ends: with five pages, 6 becomes 1 and 0 becomes 5.
 */
#include "text/language_pages.h"

namespace text {

int wrapLanguagePage(int page) {
  if (page > kMaxLanguages) page = 1;
  if (page <= 0) page = kMaxLanguages;
  return page;
}

}  // namespace text
