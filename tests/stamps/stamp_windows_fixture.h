/*
 * Gives the stamp window tests a running main window and short ways to its stamp windows. The
 * constructor starts the form on settings paths in a temporary folder; the helpers then trigger
 * the menu action, click the buttons and find widgets by object name. The order matters:
 * openOptions comes before openLibrary, which clicks a button of the options window, and
 * clickStamp needs the library that openLibrary returns.
 */
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "stamps/picture_box.h"
#include "stamps/stamp_library_window.h"
#include "stamps/stamp_options_window.h"
#include "support/scripted_services.h"

namespace velmora::testing {

// The real main window, started without settings files, with the stamp windows reached the
// way the user reaches them.
class StampWindows : public ::testing::Test {
 protected:
  StampWindows() {
    // Set before the start, so that leaving the program from a test does nothing more than call
    // this empty function.
    form.setProgramEnd([] {});
    form.startUp(QString(), paths());
    form.show();
  }

  // Gives the same two files at each call, so a second form can be started on what the first one
  // saved.
  SettingsPaths paths() const { return {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")}; }
  MainContext& context() { return form.context(); }
  QAction* action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

  StampOptionsWindow* options() { return form.findChild<StampOptionsWindow*>(QStringLiteral("stamper")); }
  void openOptions() { action("mnustamptool")->trigger(); }
  template <typename Widget = QPushButton>
  Widget* optionsControl(const char* name) { return options()->findChild<Widget*>(QString::fromLatin1(name)); }
  void click(const char* name) { QTest::mouseClick(optionsControl(name), Qt::LeftButton); }
  PictureBox* preview() { return optionsControl<PictureBox>("Picture1"); }

  // Opens the library from the options window, which must be open.
  StampLibraryWindow* openLibrary() {
    click("Command1");
    return options()->library();
  }
  static QScrollBar* scrollBar(StampLibraryWindow* library) {
    return library->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
  }
  static QWidget* strip(StampLibraryWindow* library) { return library->findChild<QWidget*>(QStringLiteral("Picture1")); }
  // The holders all carry the same object name, so a stamp is told by its position: place 20 is
  // the one at x 800. Gives null if no holder stands there.
  static PictureBox* holderAt(StampLibraryWindow* library, int place) {
    for (PictureBox* holder : library->findChildren<PictureBox*>(QStringLiteral("stamp")))
      if (holder->x() == 40 * place) return holder;
    return nullptr;
  }
  // The place must be one that has a holder, 0 to 50 in the library.
  static void clickStamp(StampLibraryWindow* library, int place) {
    QTest::mouseClick(holderAt(library, place), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }

  // Members are built in this order and destroyed in reverse: the form comes last because it uses
  // the state and the scripted services, and goes first while they still exist.
  QTemporaryDir dir;
  ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

}  // namespace velmora::testing
