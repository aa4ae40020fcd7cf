// Form1's drawing controls: the tool bar, the canvas's mouse events, and the Edit (Undo, Redo),
// Tools and Zoom menus.
#include <QMenuBar>

#include "commands/canvas_wheel.h"
#include "commands/undo_redo.h"
#include "commands/zoom.h"
#include "core/canvas_input.h"
#include "core/canvas_view.h"
#include "core/form1.h"
#include "core/tool_bar.h"
#include "tools/line_tools.h"

namespace velmora {
namespace {

// The Edit menu goes right after File, whatever menus were made before it.
void insertAfterFileMenu(QMenuBar* bar, QMenu* fileMenu, QMenu* menu) {
  // With File, Tools and Zoom in the bar, File is at 0 and the new menu goes in before entry 1,
  // Tools.
  const QList<QAction*> entries = bar->actions();
  const qsizetype file = entries.indexOf(fileMenu->menuAction());
  // indexOf gives -1 when File is not in the bar; then, or when File is the last entry, there is
  // nothing to insert before and the menu is appended.
  if (file >= 0 && file + 1 < entries.size()) {
    bar->insertMenu(entries[file + 1], menu);
  } else {
    bar->addMenu(menu);
  }
}

QMenu* makeMenu(const QString& name, const QString& caption, QWidget* parent) {
  auto* menu = new QMenu(caption, parent);
  // The object name is also a lookup key: the Options menu finds its place in the bar by searching
  // for mnutools.
  menu->setObjectName(name);
  return menu;
}

}  // namespace

// Needs the central widget, the canvas and the File menu to exist already. The callbacks capture
// the form and use its context when they run, so each event works on the current state.
void Form1::buildDrawingControls() {
  toolbar1_ = new ToolBar(centralWidget());
  toolbar1_->move(0, 0);
  toolbar1_->onClick = [this](int button) { handle([&] { toolBarClick(context_, button); }); };

  canvas_->onPress = [this](const CanvasMouse& mouse) { handle([&] { canvasPress(context_, mouse); }); };
  canvas_->onMove = [this](const CanvasMouse& mouse) { handle([&] { canvasMove(context_, mouse); }); };
  canvas_->onRelease = [this](const CanvasMouse& mouse) { handle([&] { canvasRelease(context_, mouse); }); };
  canvas_->onWheel = [this](int angleDelta, bool horizontal) {
    handle([&] { canvasWheel(context_, angleDelta, horizontal); });
  };
  canvas_->setCursor(Qt::CrossCursor);

  // Edit is placed relative to File, while Tools and Zoom are appended. Their order therefore
  // holds even if Options is already in the bar.
  mnuedit_ = makeMenu(QStringLiteral("mnuedit"), QStringLiteral("&Edit"), this);
  insertAfterFileMenu(menuBar(), fileMenu_, mnuedit_);
  mnuundo_ = addMenuItem(mnuedit_, QStringLiteral("mnuundo"), QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                         [this] { undo(context_); });
  // The empty braces leave Redo without a keyboard shortcut.
  mnuredo_ = addMenuItem(mnuedit_, QStringLiteral("mnuredo"), QStringLiteral("&Redo"), {}, [this] { redo(context_); });

  mnutools_ = makeMenu(QStringLiteral("mnutools"), QStringLiteral("&Tools"), this);
  menuBar()->addMenu(mnutools_);
  addMenuItem(mnutools_, QStringLiteral("mnuselect"), QStringLiteral("Select Point"), {}, [this] { selectPoint(context_); });

  mnuzoom_ = makeMenu(QStringLiteral("mnuzoom"), QStringLiteral("&Zoom"), this);
  menuBar()->addMenu(mnuzoom_);
  // Both limits are included, and factor 2, for instance, makes the item mnux2 with the caption
  // X2. Each handler copies its factor, since it runs long after the loop variable has gone.
  for (int factor = kMinZoom; factor <= kMaxZoom; ++factor) {
    addMenuItem(mnuzoom_, QStringLiteral("mnux%1").arg(factor), QStringLiteral("X%1").arg(factor), {},
                [this, factor] { zoom(context_, factor); });
  }
}

// Copies the pressed tool and the Undo and Redo availability from controls_ to the widgets. It may
// run only after buildDrawingControls, which sets the pointers used here.
void Form1::refreshDrawingControls() {
  toolbar1_->showPressed(controls_.toolButtonDown);
  mnuundo_->setEnabled(controls_.undoEnabled);
  mnuredo_->setEnabled(controls_.redoEnabled);
}

}  // namespace velmora
