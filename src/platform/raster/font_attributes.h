#pragma once

#include <QString>

namespace velmora {

// The font attribute of a surface and the values the font dialog reports.
struct FontAttributes {
  QString name = QStringLiteral("Sans Serif");
  double sizePoints = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  friend bool operator==(const FontAttributes&, const FontAttributes&) = default;
};

}  // namespace velmora
