#pragma once

namespace velmora {

// A saved setting that may never have been set: it reads as its value (0 until set) and is
// written to the settings file as an empty line while unset.
template <typename T>
class Settable {
 public:
  Settable() = default;
  Settable(T value) : value_(value), set_(true) {}  // NOLINT: assigning a value sets it
  operator T() const { return value_; }              // NOLINT: reads like the plain value
  bool isSet() const { return set_; }
  void unset() { *this = Settable(); }

 private:
  T value_{};
  bool set_ = false;
};

}  // namespace velmora
