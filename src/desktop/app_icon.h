#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace velmora {

// The sizes the icon is installed at in the desktop's icon theme, smallest first.
constexpr std::array<int, 6> kAppIconSizes = {16, 32, 48, 64, 128, 256};

// Velmora's application icon, painted in code at any size: a sheet of paper with a small
// painting on it and a brush on a violet tile. The installed icon files and the windows' icon
// are both painted here, so they are the same picture.
QImage appIconImage(int size);
QIcon appIcon();

}  // namespace velmora
