#pragma once

#include <QIcon>

namespace velmora {

// The picture on the icon editor's tool-bar button n (1 to 4): a curve, binoculars, a paint
// bucket and a rectangle, drawn here in code.
QIcon iconToolImage(int button);

}  // namespace velmora
