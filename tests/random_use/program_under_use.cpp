/*
 * Drives a real main window with synthetic input and checks it after each event. play() reseeds
 * the random answers, sends the event to the canvas, the tool bar, a menu or another open window,
 * drains what was posted and measures the time. check() then takes that time and compares canvas,
 * mirror and widget, so it belongs directly after the play() it judges. The button held on the
 * canvas links the events of a drag and shuts out events elsewhere while it is down. When the
 * program asks to end, only a flag is set, and play() builds a new window afterwards.
 */
#include "random_use/program_under_use.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "mainwindow/canvas_view.h"
#include "mainwindow/tool_bar.h"
#include "platform/pictures/named_picture_save.h"
#include "platform/raster/pixel_format.h"
#include "support/canvas_pictures.h"
#include "support/pixel_compare.h"

namespace velmora::random_use {
namespace {

// An event may take a second of the processor's time on a 1000 x 1000 canvas. The wall clock
// counts every other job on the machine too, so it gets far more before an event counts as
// hanging. A zoomed canvas holds up to 36 times the pixels, and a command over the whole of it
// (a fill of a hatched area, a flip) may take that much longer.
constexpr double kLongestEventSeconds = 1.0;
constexpr double kLongestEventWallSeconds = 10.0;
constexpr double kPixelsForThoseTimes = 1000.0 * 1000.0;

double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

QString startPicturePath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("start.bmp")); }

// An icon with a clear border, so that pasting and stamping it leave the picture under it.
Picture smallIcon() {
  auto pixels = PixelBuffer::create(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Columns and rows 4 to 27 are coloured, a 24 x 24 middle; the four pixels along each edge
      // stay 0.
      const bool border = x < 4 || y < 4 || x >= 28 || y >= 28;
      pixels->writableRow(y)[x] = border ? 0 : pixelFromColour(testing::patternColour(x, y));
    }
  return Picture::icon(std::move(pixels));
}

// The pictures the run starts from and the Open dialog can name, written into the folder.
testing::RandomFileChoices writeFiles(const QTemporaryDir& folder) {
  const auto path = [&](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
  savePictureUnderName(testing::patternPicture(1000, 1000), startPicturePath(folder));
  savePictureUnderName(testing::patternPicture(40, 30), path("small.bmp"));
  savePictureUnderName(testing::plainPicture(1, 1, kBlue), path("dot.bmp"));
  savePictureUnderName(testing::patternPicture(600, 20), path("strip.bmp"));
  savePictureUnderName(smallIcon(), path("icon.ico"));
  QFile damaged(path("damaged.bmp"));
  if (damaged.open(QIODevice::WriteOnly)) damaged.write("BM\x36\x00\x00\x00 not really a picture");
  // missing.bmp is not written here, and saved.bmp and saved.ico exist only once the run has saved
  // under those names, so a name picked to open may have no file behind it.
  return {
      {startPicturePath(folder), path("small.bmp"), path("dot.bmp"), path("strip.bmp"), path("icon.ico"),
       path("damaged.bmp"), path("missing.bmp"), path("saved.bmp"), path("saved.ico")},
      {path("saved.bmp"), path("saved.ico"), path("saved"), path("no such folder/saved.bmp")},
  };
}

Qt::MouseButton mouseButton(int button) { return Qt::MouseButton(button); }

void sendMouseMove(QWidget* widget, QPoint pos, int buttons, int modifiers) {
  // A move changes no button, so the button argument is none and the held ones go in the mask; a
  // mask of 0 makes it a hover.
  QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::MouseButtons(buttons),
                   Qt::KeyboardModifiers(modifiers));
  QApplication::sendEvent(widget, &move);
}

// The menus an item sits in, outermost first, each told it is opening as the user opens it.
void openMenusOf(QAction* action) {
  // The walk goes from the item outwards and stops at the first parent that is no menu; putting
  // each menu in front turns the order round, since an outer menu opens before the one inside it.
  QList<QMenu*> menus;
  for (QObject* parent = action->parent(); auto* menu = qobject_cast<QMenu*>(parent); parent = menu->parent())
    menus.prepend(menu);
  for (QMenu* menu : menus) emit menu->aboutToShow();
}

void chooseMenuCommand(QWidget* window, const QString& name) {
  auto* bar = window->findChild<QMenuBar*>();
  QAction* action = bar ? bar->findChild<QAction*>(name) : nullptr;
  if (!action) return;
  openMenusOf(action);
  // Asked only after the menus were told they open, because a handler of aboutToShow may enable or
  // disable the item. A disabled item does nothing, as under the mouse.
  if (action->isEnabled()) action->trigger();
}

void activate(QWidget* window) {
  window->activateWindow();
  // Keys and focus go to the active window. The wait ends after 200 ms at most, and the event is
  // played even if the window system has not activated the window by then.
  if (QApplication::activeWindow() != window) (void)QTest::qWaitForWindowActive(window, 200);
}

QString describeState(MainContext& context) {
  const DrawingSurface& canvas = context.surfaces.canvas;
  return QStringLiteral("tool %1, canvas %2 x %3, button held %4, selection %5, text pending %6, paste pending %7")
      .arg(int(context.state.currentTool))
      .arg(canvas.width())
      .arg(canvas.height())
      .arg(context.state.buttonHeld)
      .arg(context.session.selectionActive)
      .arg(context.session.textPending)
      .arg(context.session.pastePending);
}

// Needs two buffers of the same size, which check() makes sure of first. Values print as eight
// hexadecimal digits, so 255 reads 000000ff.
std::string differingPixels(const PixelBuffer& canvas, const PixelBuffer& mirror) {
  long count = 0;
  QString first;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.row(y)[x] == mirror.row(y)[x]) continue;
      if (count++ == 0)
        first = QStringLiteral("first at (%1, %2): canvas %3, mirror %4")
                    .arg(x)
                    .arg(y)
                    .arg(canvas.row(y)[x], 8, 16, QLatin1Char('0'))
                    .arg(mirror.row(y)[x], 8, 16, QLatin1Char('0'));
    }
  return QStringLiteral("%1 pixels differ, %2").arg(count).arg(first).toStdString();
}

}  // namespace

// folder_ is declared before services_, so the directory exists when writeFiles() fills it.
ProgramUnderUse::ProgramUnderUse() : services_(writeFiles(folder_)) { start(); }

ProgramUnderUse::~ProgramUnderUse() = default;

void ProgramUnderUse::start() {
  // The old window was built on *state_, so it goes before that state is replaced.
  form_.reset();
  state_ = std::make_unique<EditorState>();
  form_ = std::make_unique<Form1>(*state_, services_.services());
  ended_ = false;
  heldButton_ = 0;
  // The test library keeps the buttons it pressed across windows; a shortened list may end with
  // one down, and a scroll bar ignores a click while another button seems held.
  QTestPrivate::qtestMouseButtons = Qt::NoButton;
  sprayDotsMayShow_ = false;
  // The callback may run inside the window's own code, so it only sets the flag; destroying the
  // window there would pull it from under its caller.
  form_->setProgramEnd([this] { ended_ = true; });
  form_->startUp(startPicturePath(folder_),
                 {folder_.filePath(QStringLiteral("velmora.ini")), folder_.filePath(QStringLiteral("stamp.dat"))});
  form_->show();
  activate(form_.get());
}

QList<QAction*> ProgramUnderUse::menuCommands(QWidget* window) const {
  QList<QAction*> commands;
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar) return commands;
  for (QAction* action : bar->findChildren<QAction*>())
    if (!action->objectName().isEmpty() && !action->isSeparator() && !action->menu()) commands << action;
  return commands;
}

QList<QWidget*> ProgramUnderUse::otherWindows() const {
  QList<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window != form_.get() && window->windowType() != Qt::Popup &&
        window->windowType() != Qt::ToolTip)
      windows << window;
  // The application keeps its windows in no fixed order; a run must pick from the same list.
  std::sort(windows.begin(), windows.end(),
            [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
  return windows;
}

QList<QWidget*> ProgramUnderUse::reachableChildren(QWidget* window) {
  QList<QWidget*> children;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // findChildren() goes through all levels, so nested widgets are listed too. A child that is a
    // window of its own is left to otherWindows(), and menus to the events that name their
    // commands.
    if (!child->isVisibleTo(window) || !child->isEnabled() || child->isWindow()) continue;
    if (qobject_cast<QMenuBar*>(child) || qobject_cast<QMenu*>(child)) continue;
    children << child;
  }
  return children;
}

EventTime ProgramUnderUse::play(const UseEvent& event) {
  using Kind = UseEvent::Kind;
  // The dice start from this event's own seed, not from wherever the earlier events left them, so
  // the event draws the same answers after others are cut from the list.
  services_.user.dice.reseed(event.answerSeed);
  services_.user.answers.clear();
  const double pixelsAtStart = canvasPixels();
  const auto started = std::chrono::steady_clock::now();
  const double processorAtStart = processorSeconds();
  const bool onCanvas = event.kind == Kind::CanvasPress || event.kind == Kind::CanvasMove ||
                        event.kind == Kind::CanvasRelease;
  // While a button is held on the canvas the pointer belongs to it: nothing else is reached.
  if (onCanvas) {
    playOnCanvas(event);
  } else if (heldButton_ == 0) {
    playElsewhere(event);
  }
  QCoreApplication::processEvents();
  // processEvents() leaves deletions asked for with deleteLater() waiting here; sending them now
  // takes closed windows away before the next event looks for them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const EventTime time{std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                       processorSeconds() - processorAtStart, std::max(pixelsAtStart, canvasPixels())};
  // The new window comes after the canvas was measured, so check() looks at the fresh window with
  // the time of the event that ended the old one.
  if (ended_) start();
  return time;
}

void ProgramUnderUse::playOnCanvas(const UseEvent& event) {
  CanvasView* canvas = form_->canvas();
  const QPoint pos(event.x, event.y);
  const auto modifiers = Qt::KeyboardModifiers(event.modifiers);
  switch (event.kind) {
    case UseEvent::Kind::CanvasPress:
      if (heldButton_ != 0) return;
      QTest::mousePress(canvas, mouseButton(event.button), modifiers, pos);
      heldButton_ = event.button;
      break;
    case UseEvent::Kind::CanvasMove:
      // The spray's centre dots stay on the canvas alone until it is repainted.
      if (heldButton_ != 0 && form_->context().state.currentTool == ToolCode::Spray) sprayDotsMayShow_ = true;
      // The held button is taken from here and not from the event, so a move whose press was cut
      // from the list becomes a hover.
      sendMouseMove(canvas, pos, heldButton_, event.modifiers);
      break;
    case UseEvent::Kind::CanvasRelease:
      // With nothing held this compares 0 with the event's button, so a release without its press
      // does nothing.
      if (heldButton_ != event.button) return;
      QTest::mouseRelease(canvas, mouseButton(event.button), modifiers, pos);
      heldButton_ = 0;
      break;
    default:
      break;
  }
}

void ProgramUnderUse::playElsewhere(const UseEvent& event) {
  using Kind = UseEvent::Kind;
  const QPoint pos(event.x, event.y);
  switch (event.kind) {
    case Kind::ToolButton: {
      auto* toolBar = form_->findChild<ToolBar*>(QStringLiteral("Toolbar1"));
      QTest::mouseClick(toolBar->button(event.index), mouseButton(event.button), {}, pos);
      break;
    }
    case Kind::CanvasWheel: {
      // event.index is the vertical wheel angle in eighths of a degree, so 120 is one notch of a
      // common mouse and a negative value turns the other way.
      QWheelEvent wheel(pos, form_->canvas()->mapToGlobal(pos), QPoint(), QPoint(0, event.index), Qt::NoButton,
                        Qt::KeyboardModifiers(event.modifiers), Qt::NoScrollPhase, false);
      QApplication::sendEvent(form_->canvas(), &wheel);
      break;
    }
    case Kind::ToolBarHover: {
      auto* toolBar = form_->findChild<ToolBar*>(QStringLiteral("Toolbar1"));
      QWidget* target = toolBar->childAt(pos);
      if (!target) target = toolBar;
      // The point is given in the tool bar's coordinates: (50, 10) on the bar reaches a child
      // placed at (40, 4) as (10, 6).
      sendMouseMove(target, target->mapFrom(toolBar, pos), 0, 0);
      break;
    }
    case Kind::MenuCommand:
      chooseMenuCommand(form_.get(), event.name);
      break;
    case Kind::Shortcut:
      activate(form_.get());
      QTest::keySequence(form_.get(), QKeySequence::fromString(event.name));
      break;
    case Kind::ScrollBarClick:
      if (auto* bar = form_->findChild<QScrollBar*>(event.name); bar && bar->isEnabled())
        QTest::mouseClick(bar, Qt::LeftButton, {}, pos);
      break;
    case Kind::OtherProgramText:
      services_.clipboard.setText(event.name);
      break;
    case Kind::HideAndShow:
      form_->hide();
      form_->show();
      activate(form_.get());
      break;
    default:
      playInWindow(event);
      break;
  }
}

void ProgramUnderUse::playInWindow(const UseEvent& event) {
  QWidget* window = nullptr;
  for (QWidget* open : otherWindows())
    if (open->objectName() == event.name) window = open;
  if (!window) return;
  const QList<QWidget*> children = reachableChildren(window);
  // An index past the end gives no child. Only clicks and typing need one, so those cases test for
  // it themselves.
  QWidget* child = event.index < children.size() ? children[event.index] : nullptr;
  switch (event.kind) {
    case UseEvent::Kind::WindowClick: {
      if (!child) return;
      // The press can delete the widget, for instance by closing its window; the pointer then
      // turns null and the move and release are left out.
      QPointer<QWidget> target(child);
      const auto button = mouseButton(event.button);
      QTest::mousePress(target, button, {}, QPoint(event.x, event.y));
      if (target && QPoint(event.x, event.y) != QPoint(event.x2, event.y2))
        sendMouseMove(target, QPoint(event.x2, event.y2), event.button, 0);
      if (target) {
        QTest::mouseRelease(target, button, {}, QPoint(event.x2, event.y2));
      } else {
        // What the press opened or closed took the widget away; the button still comes up.
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
      }
      break;
    }
    case UseEvent::Kind::WindowTyping: {
      auto* box = qobject_cast<QLineEdit*>(child);
      if (!box) return;
      activate(window);
      box->setFocus(Qt::MouseFocusReason);
      box->selectAll();
      QTest::keyClicks(box, event.text);
      break;
    }
    case UseEvent::Kind::WindowAction:
      chooseMenuCommand(window, event.text);
      break;
    case UseEvent::Kind::WindowKey: {
      activate(window);
      QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
      QTest::keyClick(focus, event.index == 0 ? Qt::Key_Return : Qt::Key_Escape);
      break;
    }
    case UseEvent::Kind::WindowClose:
      window->close();
      break;
    default:
      break;
  }
}

double ProgramUnderUse::canvasPixels() const {
  const DrawingSurface& canvas = form_->context().surfaces.canvas;
  return double(canvas.width()) * double(canvas.height());
}

// True while the canvas may rightly show something the mirror lacks: pending text or paste, a
// selection, or a Line, Circle or Box being dragged. check() then leaves the pixels uncompared.
bool ProgramUnderUse::transientMarkMayShow() const {
  const MainContext& context = form_->context();
  const ToolCode tool = context.state.currentTool;
  const bool held = context.state.buttonHeld != 0;
  if (context.session.textPending || context.session.pastePending) return true;
  if (tool == ToolCode::Select) return held || context.session.selectionActive;
  return held && (tool == ToolCode::Line || tool == ToolCode::Circle || tool == ToolCode::Box);
}

std::optional<Fault> ProgramUnderUse::check(const EventTime& time) {
  MainContext& context = form_->context();
  // The allowance grows with the canvas but never falls below that for a million pixels: 3000 x
  // 2000 gives 6, so 6 s of processor time and 60 s in all; 40 x 30 gives 0.0012, raised to 1.
  const double scale = std::max(1.0, time.canvasPixels / kPixelsForThoseTimes);
  if (time.processorSeconds > kLongestEventSeconds * scale || time.wallSeconds > kLongestEventWallSeconds * scale)
    return Fault{Fault::Kind::Slow, "the event took " + std::to_string(time.processorSeconds) +
                                        " s of processor time, " + std::to_string(time.wallSeconds) + " s in all (" +
                                        describeState(context).toStdString() + ")"};
  const DrawingSurface& canvas = context.surfaces.canvas;
  const DrawingSurface& mirror = context.surfaces.mirror;
  const QSize surfaceSize(canvas.width(), canvas.height());
  // Sizes are compared before pixels because differingPixels() reads both surfaces with the
  // canvas's bounds. They must agree even while a mark is showing.
  if (QSize(mirror.width(), mirror.height()) != surfaceSize || form_->canvas()->size() != surfaceSize)
    return Fault{Fault::Kind::CanvasSize,
                 QStringLiteral("canvas %1 x %2, mirror %3 x %4, canvas widget %5 x %6")
                     .arg(canvas.width())
                     .arg(canvas.height())
                     .arg(mirror.width())
                     .arg(mirror.height())
                     .arg(form_->canvas()->width())
                     .arg(form_->canvas()->height())
                     .toStdString()};
  if (transientMarkMayShow()) return std::nullopt;
  if (sprayDotsMayShow_) {
    // What uncovering the window does: the canvas is painted again from the mirror.
    form_->canvas()->onRepaintNeeded();
    sprayDotsMayShow_ = false;
  }
  if (testing::samePixels(canvas.pixels(), mirror.pixels())) return std::nullopt;
  return Fault{Fault::Kind::Pixels, "the canvas differs from the mirror: " +
                                        differingPixels(canvas.pixels(), mirror.pixels()) + " (" +
                                        describeState(context).toStdString() + ")"};
}

}  // namespace velmora::random_use
