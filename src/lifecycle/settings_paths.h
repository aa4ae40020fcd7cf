#pragma once

#include <QString>

namespace velmora {

// The two files that carry the user's settings and stamp from one run to the next. They live
// in the current directory under fixed names; tests point them elsewhere.
struct SettingsPaths {
  QString settingsFile = QStringLiteral("velmora.ini");
  QString stampFile = QStringLiteral("stamp.dat");
};

}  // namespace velmora
