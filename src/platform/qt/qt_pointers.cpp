#include "platform/qt/qt_pointers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

Qt::CursorShape cursorShapeOf(PointerShape shape) {
  switch (shape) {
    case PointerShape::Cross:
      return Qt::CrossCursor;
    case PointerShape::Hourglass:
      return Qt::WaitCursor;
    case PointerShape::Default:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

void QtPointers::setApplicationPointer(PointerShape shape) {
  if (shape == PointerShape::Default) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  // One setting replaces the last, as the pointer is a setting and not a stack of them.
  const QCursor cursor(cursorShapeOf(shape));
  if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
  }
}

void QtPointers::setCanvasPointer(PointerShape shape) {
  if (!canvas_) return;
  if (shape == PointerShape::Default) {
    canvas_->unsetCursor();
  } else {
    canvas_->setCursor(cursorShapeOf(shape));
  }
}

void QtPointers::setCanvasPointerIcon(const Picture& icon) {
  if (!canvas_) return;
  if (icon.isEmpty()) {
    canvas_->unsetCursor();
    return;
  }
  // The pixmap gets its own pixels: the cursor outlives the picture. The hot spot is the top-left
  // corner, where a stamp lands at a press.
  const QPixmap pixmap = QPixmap::fromImage(imageView(icon).copy());
  canvas_->setCursor(QCursor(pixmap, 0, 0));
}

}  // namespace velmora
