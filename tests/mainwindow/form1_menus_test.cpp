/*
 * Compares the main window's complete menu tree with a table written out by hand. The actions are
 * flattened into a list, each menu followed directly by its contents, which is the order the table
 * uses. The keys of both lists are compared first; once they agree, entries and rows are paired by
 * index and checked for parent, caption, shortcut and starting state. A menu item added, moved or
 * renamed in the window therefore needs the same change at the same place in the table.
 */
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

// Separate bits, so a row could combine them with |. Zero stands for an item that starts enabled
// and without a check mark.
enum Flags {
  kPlain = 0,
  kDisabled = 1,   // starts disabled
  kChecked = 2,    // starts with a check mark
};

// One expected menu entry. Rows are filled by position, so a row that sets flags has to give its
// shortcut first, even an empty one.
struct MenuRowExpectation {
  const char* parent;  // "" for the menu bar
  const char* key;     // object name; submenu items by place, "mnufillstyle[n]"
  const char* caption; // "-" for a separator
  // An empty sequence equals the shortcut of an action that has none, so rows without a shortcut
  // go through the same comparison as the others.
  QKeySequence shortcut = {};
  int flags = kPlain;
};

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }
QKeySequence plain(Qt::Key key) { return QKeySequence(key); }
QKeySequence shift(Qt::Key key) { return QKeySequence(Qt::SHIFT | key); }

// The whole menu tree, top to bottom and left to right.
const std::vector<MenuRowExpectation>& expectedMenus() {
  // Built on the first call and kept, so the returned reference stays valid. Row order is part of
  // the expectation: a submenu's rows come straight after the row that opens it, as the fill
  // styles do after mnufillstyle.
  static const std::vector<MenuRowExpectation> rows = {
      {"", "mnufile", "&File"},
      {"mnufile", "mnusave", "&Save", ctrl(Qt::Key_S)},
      {"mnufile", "mnuload", "&Open", ctrl(Qt::Key_O)},
      {"mnufile", "mnuline8", "-"},
      {"mnufile", "mnuprint", "&Print"},
      {"mnufile", "mnuline9", "-"},
      {"mnufile", "mnuicon", "&Icon Editor", ctrl(Qt::Key_I)},
      {"mnufile", "line1", "-"},
      {"mnufile", "mnuexit", "Exit", ctrl(Qt::Key_Q)},
      {"", "mnuedit", "&Edit"},
      {"mnuedit", "mnucopy", "&Copy", ctrl(Qt::Key_C), kDisabled},
      {"mnuedit", "mnucut", "&Cut", ctrl(Qt::Key_X), kDisabled},
      {"mnuedit", "mnupaste", "&Paste", ctrl(Qt::Key_V), kDisabled},
      {"mnuedit", "mnuline4", "-"},
      {"mnuedit", "mnuundo", "&Undo", ctrl(Qt::Key_Z), kDisabled},
      {"mnuedit", "mnuredo", "&Redo", ctrl(Qt::Key_Y), kDisabled},
      {"mnuedit", "mnuline6", "-"},
      {"mnuedit", "mnuclear", "C&lear", {}},
      {"", "mnuoptions", "&Options"},
      {"mnuoptions", "mnufillcolor", "&Fill Color", plain(Qt::Key_F5)},
      {"mnuoptions", "mnuleft", "&Left click color", plain(Qt::Key_F1)},
      {"mnuoptions", "mnuright", "&Right click color", plain(Qt::Key_F2)},
      {"mnuoptions", "mnushiftleft", "&Shift and Left click color", plain(Qt::Key_F3)},
      {"mnuoptions", "mnushiftright", "Shift  &and Right click color", plain(Qt::Key_F4)},
      {"mnuoptions", "mnuline5", "-"},
      {"mnuoptions", "mnuspraytool", "S&pray Tool options", ctrl(Qt::Key_P)},
      {"mnuoptions", "mnuboxtool", "&Box Tool options", ctrl(Qt::Key_B)},
      {"mnuoptions", "mnutexttool", "&Text Tool options", ctrl(Qt::Key_T)},
      {"mnuoptions", "mnufilltool", "Fill &Tool Options", ctrl(Qt::Key_F)},
      {"mnuoptions", "mnustamptool", "&Stamp Tool options", ctrl(Qt::Key_M)},
      {"mnuoptions", "mnuline7", "-"},
      {"mnuoptions", "mnufillstyle", "Fill &Style", {}},
      {"mnufillstyle", "mnufillstyle[0]", "Solid", ctrl(Qt::Key_F1), kChecked},
      {"mnufillstyle", "mnufillstyle[1]", "Transparent", ctrl(Qt::Key_F2)},
      {"mnufillstyle", "mnufillstyle[2]", "Horisontal line", ctrl(Qt::Key_F3)},
      {"mnufillstyle", "mnufillstyle[3]", "Vertical line", ctrl(Qt::Key_F4)},
      {"mnufillstyle", "mnufillstyle[4]", "Upward diaganal", ctrl(Qt::Key_F5)},
      {"mnufillstyle", "mnufillstyle[5]", "Downward diagonal", ctrl(Qt::Key_F6)},
      {"mnufillstyle", "mnufillstyle[6]", "Cross", ctrl(Qt::Key_F7)},
      {"mnufillstyle", "mnufillstyle[7]", "Diagonal cross", ctrl(Qt::Key_F8)},
      {"", "mnutools", "&Tools"},
      {"mnutools", "mnuselect", "Select Point"},
      {"", "mnuzoom", "&Zoom"},
      {"mnuzoom", "mnux1", "X1"},
      {"mnuzoom", "mnux2", "X2"},
      {"mnuzoom", "mnux3", "X3"},
      {"mnuzoom", "mnux4", "X4"},
      {"mnuzoom", "mnux5", "X5"},
      {"mnuzoom", "mnux6", "X6"},
      {"", "mnuimage", "&Image"},
      {"mnuimage", "mnuattributes", "&Attibutes", ctrl(Qt::Key_A)},
      {"mnuimage", "mnuresize", "&Resize", ctrl(Qt::Key_R)},
      {"mnuimage", "mnuhflip", "Flip &Horizontal", {}},
      {"mnuimage", "mnuvflip", "Flip &Vertical", {}},
      {"mnuimage", "mnuinvert", "&Invert Image", shift(Qt::Key_F1)},
      {"", "mnusep4", ""},
      {"", "mnuhelp", "&Help"},
      {"mnuhelp", "mnuabout", "&About"},
  };
  return rows;
}

// One entry of the menu tree as the window has it.
struct MenuEntry {
  QString parent;
  QString key;
  // Owned by the window's menus, so an entry is usable only while the form lives.
  QAction* action;
};

// Walks the menus depth first and appends to entries, which is never cleared here. An entry is
// added before its submenu is entered, and its key is passed down as the parent of everything
// inside.
void collectEntries(const QList<QAction*>& actions, const QString& parent, std::vector<MenuEntry>& entries) {
  // Counts every action at this level, separators included. The third action under mnufillstyle
  // has place 2 and so gets the key "mnufillstyle[2]", whatever its own object name is.
  int place = 0;
  for (QAction* action : actions) {
    QString key = action->objectName();
    // An action that opens a submenu may carry no name itself; the name is then taken from the
    // menu it opens.
    if (key.isEmpty() && action->menu()) key = action->menu()->objectName();
    // The fill styles are one indexed group; they are told apart by their place.
    if (parent == QLatin1String("mnufillstyle")) key = QStringLiteral("mnufillstyle[%1]").arg(place);
    entries.push_back({parent, key, action});
    if (action->menu()) collectEntries(action->menu()->actions(), key, entries);
    ++place;
  }
}

// Starts the window but does not show it: captions, shortcuts and states can be read from the
// actions of a hidden window.
class Form1Menus : public ::testing::Test {
 protected:
  Form1Menus() {
    form.setProgramEnd([] {});
    form.startUp(QString(), {dir.filePath("velmora.ini"), dir.filePath("stamp.dat")});
  }

  QTemporaryDir dir;
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form{state, scripted.services()};
};

TEST_F(Form1Menus, TheWholeTreeHasItsCaptionsShortcutsSeparatorsAndStartingStates) {
  std::vector<MenuEntry> entries;
  collectEntries(form.menuBar()->actions(), QString(), entries);
  const std::vector<MenuRowExpectation>& expected = expectedMenus();
  QStringList expectedKeys;
  for (const MenuRowExpectation& row : expected) expectedKeys << QString::fromLatin1(row.key);
  QStringList actualKeys;
  for (const MenuEntry& entry : entries) actualKeys << entry.key;
  // Joined into one string, so a failure prints both complete orders side by side. It must stop
  // the test, because the loop below pairs the lists by index and would run past the table if the
  // window had extra entries.
  ASSERT_EQ(actualKeys.join(u' ').toStdString(), expectedKeys.join(u' ').toStdString());

  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuRowExpectation& row = expected[i];
    const QAction* action = entries[i].action;
    SCOPED_TRACE(row.key);
    EXPECT_EQ(entries[i].parent, QString::fromLatin1(row.parent));
    const bool separator = QLatin1String(row.caption) == QLatin1String("-");
    EXPECT_EQ(action->isSeparator(), separator);
    // The "-" in a row only marks a separator and is not a caption to expect, so the text is left
    // unchecked there.
    if (!separator) {
      EXPECT_EQ(action->text(), QString::fromLatin1(row.caption));
    }
    EXPECT_EQ(action->shortcut(), row.shortcut);
    // For mnucopy the flags are 1, and 1 & 1 is set, so it must be disabled. For "mnufillstyle[0]"
    // they are 2: 2 & 1 is zero, so it is enabled, and 2 & 2 on the next line means checked.
    EXPECT_EQ(action->isEnabled(), !(row.flags & kDisabled));
    EXPECT_EQ(action->isChecked(), bool(row.flags & kChecked));
    // These keys were made from the place, so the key comparison said nothing about the actions'
    // real object names; their prefix is checked here instead.
    if (QLatin1String(row.parent) == QLatin1String("mnufillstyle")) {
      EXPECT_TRUE(action->objectName().startsWith(QLatin1String("mnufill"))) << action->objectName().toStdString();
    }
  }
  // The empty entry between Image and Help is a menu of its own with nothing in it.
  const auto* empty = form.findChild<QMenu*>(QStringLiteral("mnusep4"));
  // The menu's row has an empty caption rather than "-", so the loop already required it not to be
  // a separator. A null result has to end the test before the pointer is used.
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->actions().isEmpty());
}

}  // namespace
}  // namespace velmora
