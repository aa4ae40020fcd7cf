#pragma once

#include <QImage>

namespace velmora {

// The program's picture for the About window: a palette, a brush and a stroke of paint on a
// canvas under an evening sky, with the program's name.
QImage aboutPicture();

}  // namespace velmora
