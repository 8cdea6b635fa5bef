#include "scenes/class_wide_fields.h"

#include <memory>
#include <tuple>

#include "scenes/class_wide_list.h"

namespace scenes {

namespace {

template <typename Refs>
struct ValuesOf;
template <typename... T>
struct ValuesOf<std::tuple<T&...>> {
  using type = std::tuple<T...>;
};

}  // namespace

struct ClassWideSnapshot::Values {
  ValuesOf<decltype(classWideFields())>::type fields;
};

ClassWideSnapshot ClassWideSnapshot::take() {
  ClassWideSnapshot s;
  s.values_ = std::make_shared<const Values>(Values{classWideFields()});
  return s;
}

void ClassWideSnapshot::restore() const {
  if (values_) classWideFields() = values_->fields;
}

bool operator==(const ClassWideSnapshot& a, const ClassWideSnapshot& b) {
  if (!a.values_ || !b.values_) return a.values_ == b.values_;
  return a.values_->fields == b.values_->fields;
}

namespace {

// Taken before main() runs. Every field is defined above (in the list's headers), and an inline
// variable defined earlier in a file is initialised before a later variable of that file, so each
// field holds the value its definition gives when this copy is made.
const ClassWideSnapshot kStartValues = ClassWideSnapshot::take();

}  // namespace

void resetClassWideFields() { kStartValues.restore(); }

}  // namespace scenes
