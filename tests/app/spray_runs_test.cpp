#include <QToolButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/velmora_app.h"
#include "mainwindow/canvas_view.h"
#include "mainwindow/tool_bar.h"
#include "support/canvas_pictures.h"

namespace velmora {
namespace {

// A run of the program, from its own empty folder, that sprays the same strokes at the largest
// settings and ends; what it leaves is its committed picture.
Picture sprayedPictureOfOneRun() {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  VelmoraApp app({});
  QDir::setCurrent(previous);
  Form1& window = app.mainWindow();
  window.setProgramEnd([] {});
  window.context().state.sprayThickness = 15;
  window.context().state.sprayDensity = 20;
  QTest::mouseClick(window.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(4), Qt::LeftButton);
  QWidget* canvas = window.canvas();
  for (const int y : {60, 150}) {
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(50, y));
    for (int x = 60; x <= 300; x += 40) QTest::mouseMove(canvas, QPoint(x, y));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, y));
  }
  return window.context().surfaces.mirror.image();
}

TEST(SprayRuns, TwoRunsWithTheSameStrokesLeaveTheSamePixels) {
  const Picture first = sprayedPictureOfOneRun();
  const Picture second = sprayedPictureOfOneRun();
  EXPECT_FALSE(testing::samePixels(first, testing::plainPicture(first.width(), first.height(), kWhite)));
  EXPECT_TRUE(testing::samePixels(first, second));
}

}  // namespace
}  // namespace velmora
