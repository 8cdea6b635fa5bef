#pragma once
// Vibration and the system language. The real forms talk to SDL (a controller's rumble, the
// preferred locales); the headless forms record and answer what a test sets.

#include <memory>
#include <string>

namespace engine {

class Vibration {
 public:
  virtual ~Vibration() = default;
  /// A short buzz; does nothing where nothing can vibrate.
  virtual void vibrate() = 0;
  /// How many times vibrate() was called (for tests and diagnostics).
  int count() const { return count_; }

 protected:
  int count_ = 0;
};

/// Counts calls and vibrates nothing.
class HeadlessVibration : public Vibration {
 public:
  void vibrate() override { ++count_; }
};

/// The language of the device as an English name ("English", "German", "Polish", "Japanese",
/// "Ukrainian", "Russian", "French", …), or "Unknown".
class SystemLanguage {
 public:
  virtual ~SystemLanguage() = default;
  virtual std::string name() const = 0;
};

/// Answers a fixed name.
class FixedSystemLanguage : public SystemLanguage {
 public:
  explicit FixedSystemLanguage(std::string name = "English") : name_(std::move(name)) {}
  std::string name() const override { return name_; }
  void set(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

/// Reads SDL's preferred locales (on desktop these follow LANG / LC_ALL).
class SdlSystemLanguage : public SystemLanguage {
 public:
  std::string name() const override;
};

/// The English name of an ISO 639-1 language code ("pl", "pl_PL", "uk-UA" …), or "Unknown" for a
/// code the platform has no name for.
std::string languageNameFromLocale(const std::string& iso);

}  // namespace engine
