#pragma once

#include <QIcon>

namespace velmora {

constexpr int kToolImageSize = 16;

// The picture on tool-bar button n (1 to 11), drawn here in code.
QIcon toolBarImage(int button);

}  // namespace velmora
