/*
 * Fills the File menu, builds the Options menu with its two option windows, and wires the colour
 * swatches. Menu items and swatches lead to the same commands on the shared context, so a colour
 * can be chosen either way with the same effect. The File menu, its Exit item and the swatches
 * must exist before any of this runs, because the code inserts around them or sets callbacks on
 * them.
 */
#include "core/form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "commands/open_picture.h"
#include "commands/print_picture.h"
#include "commands/save_picture.h"
#include "core/colour_box.h"
#include "options/box_options_window.h"
#include "options/colour_slots.h"
#include "options/fill_options_window.h"

namespace velmora {
namespace {

// Searches by object name, so captions can change freely. An entry without a submenu has a null
// menu() and is passed over; null comes back when no name matches.
QAction* menuBarEntry(QMenuBar* bar, const QString& menuName) {
  for (QAction* entry : bar->actions()) {
    if (entry->menu() && entry->menu()->objectName() == menuName) return entry;
  }
  return nullptr;
}

}  // namespace

void Form1::buildFileAndOptionCommands() {
  // File: Save, Open, -, Print, -, (Icon Editor), -, Exit.
  const auto addFileItem = [this](const QString& name, const QString& caption, const QKeySequence& shortcut,
                                  std::function<void()> handler) {
    // Each item goes directly before Exit, so the order of the calls is the order on screen: Save,
    // then Open, gives Save, Open, Exit. Qt moves an action that is already in the menu instead of
    // listing it twice.
    fileMenu_->insertAction(mnuexit_, addMenuItem(fileMenu_, name, caption, shortcut, std::move(handler)));
  };
  const auto addFileSeparator = [this](const QString& name) { fileMenu_->insertSeparator(mnuexit_)->setObjectName(name); };
  addFileItem(QStringLiteral("mnusave"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
              [this] { savePictureAs(context_); });
  addFileItem(QStringLiteral("mnuload"), QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
              [this] { openPicture(context_); });
  addFileSeparator(QStringLiteral("mnuline8"));
  addFileItem(QStringLiteral("mnuprint"), QStringLiteral("&Print"), {}, [this] { printPicture(context_); });
  addFileSeparator(QStringLiteral("mnuline9"));
  // This separator directly follows mnuline9. Qt menus by default draw neighbouring separators as
  // one line until an item is put between them.
  addFileSeparator(QStringLiteral("line1"));

  // Options comes after Edit and before Tools in the menu bar.
  auto* options = new QMenu(QStringLiteral("&Options"), menuBar());
  options->setObjectName(QStringLiteral("mnuoptions"));
  // If the Tools menu has not been made yet, Options goes to the end of the bar, and a Tools menu
  // appended later still follows it.
  if (QAction* tools = menuBarEntry(menuBar(), QStringLiteral("mnutools"))) {
    menuBar()->insertMenu(tools, options);
  } else {
    menuBar()->addMenu(options);
  }
  // The helper may use the local options pointer by reference because it is called only within
  // this method. The stored handler outlives the method, so it copies the slot.
  const auto addColourItem = [&](const QString& name, const QString& caption, Qt::Key key, ColourSlot slot) {
    addMenuItem(options, name, caption, QKeySequence(key), [this, slot] { chooseColour(context_, slot); });
  };
  addColourItem(QStringLiteral("mnufillcolor"), QStringLiteral("&Fill Color"), Qt::Key_F5, ColourSlot::Fill);
  addColourItem(QStringLiteral("mnuleft"), QStringLiteral("&Left click color"), Qt::Key_F1, ColourSlot::Left);
  addColourItem(QStringLiteral("mnuright"), QStringLiteral("&Right click color"), Qt::Key_F2, ColourSlot::Right);
  addColourItem(QStringLiteral("mnushiftleft"), QStringLiteral("&Shift and Left click color"), Qt::Key_F3,
                ColourSlot::ShiftLeft);
  addColourItem(QStringLiteral("mnushiftright"), QStringLiteral("Shift  &and Right click color"), Qt::Key_F4,
                ColourSlot::ShiftRight);
  options->addSeparator()->setObjectName(QStringLiteral("mnuline5"));

  // Both windows are made once with the form as parent, which also deletes them, and the menu
  // items show these same windows each time. They work on the shared state_ by their constructor
  // argument.
  form2_ = new BoxOptionsWindow(state_, this);
  filltyp_ = new FillOptionsWindow(state_, this);
  addMenuItem(options, QStringLiteral("mnuboxtool"), QStringLiteral("&Box Tool options"),
              QKeySequence(Qt::CTRL | Qt::Key_B), [this] { form2_->showOptions(); });
  addMenuItem(options, QStringLiteral("mnufilltool"), QStringLiteral("Fill &Tool Options"),
              QKeySequence(Qt::CTRL | Qt::Key_F), [this] { filltyp_->showOptions(); });

  connectSwatches();
}

void Form1::connectSwatches() {
  // Clicking a swatch runs the same chooseColour as the menu item for its slot: picture4_ and F5
  // both set Fill. The lambdas copy the slot, because the parameters are gone when the mouse event
  // arrives.
  const auto connectSwatch = [this](ColourBox* swatch, ColourSlot slot) {
    swatch->onClick = [this, slot] { handle([this, slot] { chooseColour(context_, slot); }); };
    swatch->onHover = [this, slot] { handle([this, slot] { showSwatchHelp(controls_, slot); }); };
  };
  // The swatch numbers do not follow the slot order, so these pairs are the one place that ties
  // each box to its colour.
  connectSwatch(picture4_, ColourSlot::Fill);
  connectSwatch(picture3_, ColourSlot::Left);
  connectSwatch(picture8_, ColourSlot::Right);
  connectSwatch(picture11_, ColourSlot::ShiftLeft);
  connectSwatch(picture12_, ColourSlot::ShiftRight);
}

}  // namespace velmora
