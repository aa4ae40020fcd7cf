// Form1's menu tree as one table: a new command is a new row in its place.
#include <QAction>
#include <QMenuBar>

#include "commands/busy_pointer.h"
#include "commands/clear_picture.h"
#include "commands/clipboard_commands.h"
#include "commands/colour_slots.h"
#include "commands/edit_menu.h"
#include "commands/flip_invert.h"
#include "commands/new_picture_size.h"
#include "commands/open_picture.h"
#include "commands/print_picture.h"
#include "commands/save_picture.h"
#include "commands/select_point.h"
#include "commands/text_options.h"
#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "mainwindow/about_window.h"
#include "mainwindow/attributes_dialog.h"
#include "mainwindow/form1.h"
#include "mainwindow/resize_dialog.h"
#include "options/box_options_window.h"
#include "options/fill_options_window.h"
#include "options/spray_options_window.h"

namespace velmora {

// A row holds a name, a caption, a shortcut and a handler, then optionally the MainControls flag
// for its enabled state, a test for its check mark and its own sub-rows. The name is more than a
// label: runMenuItem() looks actions up by it, so a name changed here must also change wherever it
// is passed to that method.
std::vector<MenuRow> Form1::menuRows() {
  // These helpers return handlers that outlive this call, so the inner lambdas copy the function,
  // slot, factor or style. A reference to a local would dangle by the time the item is chosen.
  const auto command = [this](void (*run)(MainContext&)) { return [this, run] { run(context_); }; };
  const auto colour = [this](ColourSlot slot) { return [this, slot] { chooseColour(context_, slot); }; };
  const auto zoomTo = [this](int factor) { return [this, factor] { zoom(context_, factor); }; };
  // Ctrl is added to the key here, which keeps these items apart from the colour items on the bare
  // function keys: Key_F3 gives Ctrl+F3 for the horizontal lines, while F3 alone chooses the Shift
  // and left click colour. The check mark is derived from checkedFillStyle and not stored in the
  // row, so at most one style of the group matches at a time.
  const auto fillStyle = [this](const char* name, const char* caption, Qt::Key key, FillStyle style) {
    return MenuItemRow{name, caption, QKeySequence(Qt::CTRL | key), [this, style] { chooseFillStyle(context_, style); },
                       nullptr, [style](const MainControls& controls) { return controls.checkedFillStyle == int(style); }};
  };
  // Goes through openSizeDialog() and not straight to the dialog, so that the snapshot for Undo is
  // taken first. The pointer is copied now, so the dialog must already exist.
  const auto sizeDialog = [this](SizeDialog* dialog) { return [this, dialog] { openSizeDialog(dialog); }; };
  // An empty key sequence, which gives an item no shortcut.
  const QKeySequence none;
  // The order of the rows is the order on screen. Edit is the one menu with a handler of its own,
  // editMenuOpening, beside those of its items. Fill Style has an empty handler because it only
  // holds sub-rows. The option windows are reached through this when an item is chosen, unlike the
  // two size dialogs, whose pointers are copied while the table is built.
  return {
      {"mnufile", "&File", {
           {"mnusave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePictureAs(context_); }},
           {"mnuload", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), command(openPicture)},
           separatorRow("mnuline8"),
           {"mnuprint", "&Print", none, command(printPicture)},
           separatorRow("mnuline9"),
           {"mnuicon", "&Icon Editor", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { showIconEditor(); }},
           separatorRow("line1"),
           {"mnuexit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { exitProgram(); }},
       }},
      {"mnuedit", "&Edit", {
           {"mnucopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), command(copySelection), &MainControls::copyEnabled},
           {"mnucut", "&Cut", QKeySequence(Qt::CTRL | Qt::Key_X), command(cutSelection), &MainControls::cutEnabled},
           {"mnupaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), command(paste), &MainControls::pasteEnabled},
           separatorRow("mnuline4"),
           {"mnuundo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), command(undo), &MainControls::undoEnabled},
           {"mnuredo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), command(redo), &MainControls::redoEnabled},
           separatorRow("mnuline6"),
           {"mnuclear", "C&lear", none, command(clearPicture)},
       }, command(editMenuOpening)},
      {"mnuoptions", "&Options", {
           {"mnufillcolor", "&Fill Color", QKeySequence(Qt::Key_F5), colour(ColourSlot::Fill)},
           {"mnuleft", "&Left click color", QKeySequence(Qt::Key_F1), colour(ColourSlot::Left)},
           {"mnuright", "&Right click color", QKeySequence(Qt::Key_F2), colour(ColourSlot::Right)},
           {"mnushiftleft", "&Shift and Left click color", QKeySequence(Qt::Key_F3), colour(ColourSlot::ShiftLeft)},
           {"mnushiftright", "Shift  &and Right click color", QKeySequence(Qt::Key_F4), colour(ColourSlot::ShiftRight)},
           separatorRow("mnuline5"),
           {"mnuspraytool", "S&pray Tool options", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { sprayOptions_->showOptions(); }},
           {"mnuboxtool", "&Box Tool options", QKeySequence(Qt::CTRL | Qt::Key_B), [this] { boxOptions_->showOptions(); }},
           {"mnutexttool", "&Text Tool options", QKeySequence(Qt::CTRL | Qt::Key_T), command(chooseTextFont)},
           {"mnufilltool", "Fill &Tool Options", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { fillOptions_->showOptions(); }},
           {"mnustamptool", "&Stamp Tool options", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { showStampOptions(); }},
           separatorRow("mnuline7"),
           {"mnufillstyle", "Fill &Style", none, {}, nullptr, {}, {
                fillStyle("mnufill_0", "Solid", Qt::Key_F1, FillStyle::Solid),
                fillStyle("mnufill_1", "Transparent", Qt::Key_F2, FillStyle::Transparent),
                fillStyle("mnufill_2", "Horisontal line", Qt::Key_F3, FillStyle::HorizontalLine),
                fillStyle("mnufill_3", "Vertical line", Qt::Key_F4, FillStyle::VerticalLine),
                fillStyle("mnufill_4", "Upward diaganal", Qt::Key_F5, FillStyle::UpwardDiagonal),
                fillStyle("mnufill_5", "Downward diagonal", Qt::Key_F6, FillStyle::DownwardDiagonal),
                fillStyle("mnufill_6", "Cross", Qt::Key_F7, FillStyle::Cross),
                fillStyle("mnufill_7", "Diagonal cross", Qt::Key_F8, FillStyle::DiagonalCross),
            }},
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
           {"mnuhflip", "Flip &Horizontal", none, command(flipHorizontal)},
           {"mnuvflip", "Flip &Vertical", none, command(flipVertical)},
           {"mnuinvert", "&Invert Image", QKeySequence(Qt::SHIFT | Qt::Key_F1), command(invertImage)},
       }},
      {"mnusep4", "", {}},
      {"mnuhelp", "&Help", {
           {"mnuabout", "&About", none, [this] { about_->showAbout(); }},
       }},
  };
}

void Form1::openSizeDialog(SizeDialog* dialog) {
  // Lives until the method returns, so it covers both the snapshot and the opening of the dialog.
  const BusyPointer busy(services_.pointers);
  // Must come before the dialog is shown: afterwards the canvas may already have its new size, and
  // Undo would have nothing older to return to.
  takeSizeDialogSnapshot(context_);
  dialog->showDialog();
}

// Going through the action keeps one path for the menu, its shortcut and the tool bar's right
// click. A disabled action ignores trigger(), so this cannot run a command that the menu has
// greyed out.
void Form1::runMenuItem(const char* name) {
  if (auto* item = menuBar()->findChild<QAction*>(QString::fromLatin1(name))) item->trigger();
}

}  // namespace velmora
