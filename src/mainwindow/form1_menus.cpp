// Form1's menu tree as one table: a new command is a new row in its place.
#include <QAction>
#include <QMenuBar>

#include "commands/busy_pointer.h"
#include "commands/colour_slots.h"
#include "commands/new_picture_size.h"
#include "commands/open_picture.h"
#include "commands/print_picture.h"
#include "commands/save_picture.h"
#include "commands/select_point.h"
#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "mainwindow/about_window.h"
#include "mainwindow/attributes_dialog.h"
#include "mainwindow/form1.h"
#include "mainwindow/resize_dialog.h"
#include "options/box_options_window.h"
#include "options/fill_options_window.h"

namespace velmora {

std::vector<MenuRow> Form1::menuRows() {
  const auto command = [this](void (*run)(MainContext&)) { return [this, run] { run(context_); }; };
  const auto colour = [this](ColourSlot slot) { return [this, slot] { chooseColour(context_, slot); }; };
  const auto zoomTo = [this](int factor) { return [this, factor] { zoom(context_, factor); }; };
  const auto sizeDialog = [this](SizeDialog* dialog) { return [this, dialog] { openSizeDialog(dialog); }; };
  const QKeySequence none;
  return {
      {"mnufile", "&File", {
           {"mnusave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePictureAs(context_); }},
           {"mnuload", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), command(openPicture)},
           separatorRow("mnuline8"),
           {"mnuprint", "&Print", none, command(printPicture)},
           separatorRow("mnuline9"),
           separatorRow("line1"),  // the Icon Editor item will stand between these two
           {"mnuexit", "Exit", none, [this] { exitProgram(); }},
       }},
      {"mnuedit", "&Edit", {
           separatorRow("mnuline4"),
           {"mnuundo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), command(undo), &MainControls::undoEnabled},
           {"mnuredo", "&Redo", none, command(redo), &MainControls::redoEnabled},
           separatorRow("mnuline6"),
       }},
      {"mnuoptions", "&Options", {
           {"mnufillcolor", "&Fill Color", QKeySequence(Qt::Key_F5), colour(ColourSlot::Fill)},
           {"mnuleft", "&Left click color", QKeySequence(Qt::Key_F1), colour(ColourSlot::Left)},
           {"mnuright", "&Right click color", QKeySequence(Qt::Key_F2), colour(ColourSlot::Right)},
           {"mnushiftleft", "&Shift and Left click color", QKeySequence(Qt::Key_F3), colour(ColourSlot::ShiftLeft)},
           {"mnushiftright", "Shift  &and Right click color", QKeySequence(Qt::Key_F4), colour(ColourSlot::ShiftRight)},
           separatorRow("mnuline5"),
           {"mnuboxtool", "&Box Tool options", QKeySequence(Qt::CTRL | Qt::Key_B), [this] { boxOptions_->showOptions(); }},
           {"mnufilltool", "Fill &Tool Options", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { fillOptions_->showOptions(); }},
           separatorRow("mnuline7"),
       }},
      {"mnutools", "&Tools", {
           {"mnuselect", "Select Point", none, command(selectPoint)},
       }},
      {"mnuzoom", "&Zoom", {
           {"mnux1", "X1", none, zoomTo(1)},
           {"mnux2", "X2", none, zoomTo(2)},
           {"mnux3", "X3", none, zoomTo(3)},
           {"mnux4", "X4", none, zoomTo(4)},
           {"mnux5", "X5", none, zoomTo(5)},
           {"mnux6", "X6", none, zoomTo(6)},
       }},
      {"mnuimage", "&Image", {
           {"mnuattributes", "&Attibutes", QKeySequence(Qt::CTRL | Qt::Key_A), sizeDialog(attributesDialog_)},
           {"mnuresize", "&Resize", QKeySequence(Qt::CTRL | Qt::Key_R), sizeDialog(resizeDialog_)},
       }},
      {"mnusep4", "", {}},
      {"mnuhelp", "&Help", {
           {"mnuabout", "&About", none, [this] { about_->showAbout(); }},
       }},
  };
}

void Form1::openSizeDialog(SizeDialog* dialog) {
  const BusyPointer busy(services_.pointers);
  takeSizeDialogSnapshot(context_);
  dialog->showDialog();
}

void Form1::runMenuItem(const char* name) {
  if (auto* item = menuBar()->findChild<QAction*>(QString::fromLatin1(name))) item->trigger();
}

}  // namespace velmora
