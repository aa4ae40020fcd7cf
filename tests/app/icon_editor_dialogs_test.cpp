#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/velmora_app.h"
#include "iconedit/icon_editor_window.h"

namespace velmora {
namespace {

// The program as it runs, with Qt's own dialogs and message boxes.
class IconEditorDialogs : public ::testing::Test {
 protected:
  IconEditorDialogs() {
    // The settings files live in the current directory; keep the test's away from the tree.
    QDir::setCurrent(dir.path());
    app = std::make_unique<VelmoraApp>(QStringList());
    QDir::setCurrent(previous);
    app->mainWindow().setProgramEnd([] {});
    app->mainWindow().findChild<QAction*>(QStringLiteral("mnuicon"))->trigger();
    iconEditor = app->mainWindow().findChild<IconEditorWindow*>();
  }
  ~IconEditorDialogs() override {
    if (iconEditor) iconEditor->context().session.unsavedChanges = false;
  }

  // Runs what opens a modal dialog, and cancels the dialog once it shows; returns the window
  // the dialog was shown over.
  QWidget* parentOfTheDialogOpenedBy(const std::function<void()>& open) {
    QPointer<QWidget> parent;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        parent = dialog->parentWidget();
        dialog->reject();
      }
    });
    closer.start();
    open();
    return parent;
  }

  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  std::unique_ptr<VelmoraApp> app;
  QPointer<IconEditorWindow> iconEditor;
};

// The colour dialog and the close question are the icon editor's own: they are shown over it,
// not over the main window, which would come up over the icon editor when they close.
TEST_F(IconEditorDialogs, ItsColourDialogAndCloseQuestionAreShownOverIt) {
  ASSERT_TRUE(iconEditor);
  EXPECT_EQ(parentOfTheDialogOpenedBy([&] {
              QTest::mouseClick(iconEditor->findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
            }),
            iconEditor.data());

  iconEditor->context().session.unsavedChanges = true;
  EXPECT_EQ(parentOfTheDialogOpenedBy([&] { iconEditor->close(); }), iconEditor.data());
  ASSERT_TRUE(iconEditor) << "the question was cancelled";
}

// A window of the main window's, kept above it, at the top right of the screen: away from the
// main window's tool bar on the left and the top left of its canvas.
TEST_F(IconEditorDialogs, ItOpensAboveTheMainWindowAtTheRightEdgeOfTheScreen) {
  ASSERT_TRUE(iconEditor);
  ASSERT_TRUE(iconEditor->windowHandle());
  // On X11 only a dialog or tool window is marked as transient for its parent.
  EXPECT_EQ(iconEditor->windowType(), Qt::Dialog);
  EXPECT_EQ(iconEditor->windowHandle()->transientParent(), app->mainWindow().windowHandle());
  const QRect screenArea = app->mainWindow().screen()->availableGeometry();
  EXPECT_EQ(iconEditor->frameGeometry().topRight(), screenArea.topRight());
}

}  // namespace
}  // namespace velmora
