#pragma once

#include <functional>

#include <QIcon>
#include <QImage>

class QPainter;

namespace velmora {

// A transparent square picture of `size` pixels, painted smoothly by `paint`: the frame of every
// picture the program draws for itself (its icon, the tool-bar buttons).
QImage paintedImage(int size, const std::function<void(QPainter&)>& paint);

// The same, as a button's icon.
QIcon paintedIcon(int size, const std::function<void(QPainter&)>& paint);

}  // namespace velmora
