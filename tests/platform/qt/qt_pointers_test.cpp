/*
 * Checks which cursors Qt ends up with after pointer changes, for the whole application and for
 * one canvas widget. The application pointer is Qt's global override cursor, while the canvas
 * pointer is set on the widget given to setCanvas.
 */
#include "platform/qt/qt_pointers.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include "platform/raster/pixel_buffer.h"

namespace velmora {
namespace {

TEST(QtPointersTest, ApplicationPointerIsOneOverrideThatDefaultRemoves) {
  QtPointers pointers;
  pointers.setApplicationPointer(PointerShape::Hourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

  // Qt stacks override cursors, so this change must replace the hourglass. If it were pushed on
  // top, the single Default below would uncover the hourglass instead of leaving none.
  pointers.setApplicationPointer(PointerShape::Cross);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

  pointers.setApplicationPointer(PointerShape::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtPointersTest, CanvasPointerFollowsShapesAndIcons) {
  QWidget window;
  QWidget& canvas = *new QWidget(&window);  // as in the program: a child of its window
  QtPointers pointers;
  pointers.setCanvasPointer(PointerShape::Cross);  // no canvas yet: nothing to change
  pointers.setCanvas(&canvas);

  pointers.setCanvasPointer(PointerShape::Hourglass);
  EXPECT_EQ(canvas.cursor().shape(), Qt::WaitCursor);

  pointers.setCanvasPointerIcon(Picture::icon(PixelBuffer::filled(5, 3, 0xFF00FF00u)));
  EXPECT_EQ(canvas.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(canvas.cursor().pixmap().size(), QSize(5, 3));
  EXPECT_EQ(canvas.cursor().hotSpot(), QPoint(0, 0)) << "where the stamp's top-left corner lands";

  pointers.setCanvasPointer(PointerShape::Default);
  // The cursor must be unset, not set to an arrow: the canvas then inherits its window's cursor.
  EXPECT_FALSE(canvas.testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace velmora
