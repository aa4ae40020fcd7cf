#pragma once

#include <QString>

namespace velmora {

// The outcome of a file operation: empty error on success, otherwise a reason fit to show the
// user after the file's name.
struct FileResult {
  QString error;
  bool ok() const { return error.isEmpty(); }
  static FileResult success() { return {}; }
  static FileResult failure(QString reason) { return {std::move(reason)}; }
};

}  // namespace velmora
