/*
 * Builds the main window at fixed pixel places and runs it as a round of event, handler and
 * refresh. A signal or callback goes through handle(), which runs a command on context_, updates
 * Copy and Cut and then calls refresh() to copy the records and surfaces into the widgets. A new
 * handler should therefore change the records and leave the widgets to refresh(). The constructor
 * has to build the controls and the tool bar before its first refresh(), which uses their pointers
 * unchecked. Closing goes through exitProgram(), and ending_ tells closeEvent() whether the
 * closing has been agreed.
 */
#include "mainwindow/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QLabel>
#include <QScrollBar>

#include "commands/pen_width.h"
#include "commands/unsaved_changes.h"
#include "commands/zoom.h"
#include "iconedit/icon_editor_window.h"
#include "lifecycle/exit_sequence.h"
#include "lifecycle/startup.h"
#include "mainwindow/about_window.h"
#include "mainwindow/attributes_dialog.h"
#include "mainwindow/canvas_view.h"
#include "mainwindow/colour_box.h"
#include "mainwindow/resize_dialog.h"
#include "mainwindow/tool_bar.h"
#include "model/canvas_size.h"
#include "options/box_options_window.h"
#include "options/fill_options_window.h"
#include "options/spray_options_window.h"
#include "platform/raster/pixel_format.h"
#include "stamps/stamp_options_window.h"
#include "widgets/surface_view.h"

namespace velmora {
namespace {

constexpr int kScrollBarThickness = 17;
constexpr int kClientWidth = 660;
constexpr int kClientHeight = 425;
const QColor kFormBackground(0xC0, 0xC0, 0xC0);

QScrollBar* makeScrollBar(const QString& name, Qt::Orientation orientation, const QRect& place, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  bar->setGeometry(place);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

// The signals are blocked because a changed value would emit valueChanged and start handle() again
// from inside refresh(). The range comes first, since setValue clamps to the range in force. A
// maximum below the minimum is raised to it: 0 and -5 give the range 0 to 0.
void showScrollBar(QScrollBar* bar, const ScrollBarState& state) {
  const QSignalBlocker blocker(bar);
  bar->setRange(state.minimum, std::max(state.minimum, state.maximum));
  bar->setValue(state.value);
  bar->setEnabled(state.enabled);
}

ColourBox* makeSwatch(const QString& name, const QRect& place, QWidget* parent) {
  auto* box = new ColourBox(name, parent);
  box->setGeometry(place);
  return box;
}

QLabel* makeLabel(const QString& name, const QPoint& place, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->move(place);
  return label;
}

// "name.bmp – Velmora", or "Untitled – Velmora" for a picture that has no file yet; [*] is where
// the window shows that there are changes not yet saved.
QString windowTitleFor(const QString& pictureFile) {
  QString name = pictureFile.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(pictureFile).fileName();
  // A "[*]" of the file's own name stays as it is written.
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  // A file named a[*].bmp gives "a[*][*].bmp[*]" before the dash: Qt shows the doubled mark as a
  // literal [*] and uses the single one for the modified state.
  return name + QStringLiteral("[*] \u2013 Velmora");
}

// makeLabel sets no size, so the label is fitted to each new text, or a longer one would be cut
// off. Unchanged text returns early because refresh() calls this after every event.
void setLabelText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// Members are initialised in the order the class declares them, so context_ must stay declared
// after the five members it is made from.
Form1::Form1(EditorState& state, const Services& services, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      services_(services),
      context_{state_, session_, surfaces_, controls_, services_},
      programEnd_([] {
        // A close event that this sends to the main window finds ending_ already set by
        // exitProgram(), so closeEvent() accepts it and does not ask again.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
      }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(windowTitleFor(QString()));
  setAcceptDrops(true);
  buildControls();
  buildDrawingControls();
  connectSwatches();
  boxOptions_ = new BoxOptionsWindow(state_, this);
  fillOptions_ = new FillOptionsWindow(state_, this);
  sprayOptions_ = new SprayOptionsWindow(state_, services_.random, this);
  // Help text from the stamp window goes through handle() as well, so it appears at once in the
  // main window's help line.
  const auto showHelp = [this](const QString& text) { handle([&] { controls_.help = text; }); };
  stampOptions_ = new StampOptionsWindow(context_, showHelp, this);
  resizeDialog_ = new ResizeDialog(context_, this);
  attributesDialog_ = new AttributesDialog(context_, this);
  for (SizeDialog* dialog : {static_cast<SizeDialog*>(resizeDialog_), static_cast<SizeDialog*>(attributesDialog_)})
    dialog->onChange = [this] { refresh(); };
  about_ = new AboutWindow(this);
  // The menus come after the dialogs: menuRows() copies the values of resizeDialog_ and
  // attributesDialog_ into its handlers, and built earlier it would copy null pointers for good.
  menus_.build(menuBar(), menuRows(), [this](const std::function<void()>& handler) { handle(handler); });
  services_.clipboard.setChangeHandler([this] { handle([this] { showPasteCommand(context_); }); });
  // What another program left on the clipboard before we started sends no change notice.
  showPasteCommand(context_);
  refresh();
}

// The handler holds this window's address. Left in place, a later clipboard change would call into
// a destroyed window.
Form1::~Form1() { services_.clipboard.setChangeHandler({}); }

void Form1::buildControls() {
  auto* client = new QWidget(this);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, kFormBackground);
  client->setPalette(palette);
  setCentralWidget(client);
  // Moves over the window's own background, outside every control, empty the help line.
  client->setMouseTracking(true);
  client->installEventFilter(this);
  // Everything is placed at fixed spots; the window is never smaller than what they need.
  client->setMinimumSize(kClientWidth, kClientHeight);

  viewport_ = new QWidget(client);
  viewport_->setObjectName(QStringLiteral("Picture6"));
  viewport_->setGeometry(88, 32, kViewportWidth, kViewportHeight);
  viewport_->setAutoFillBackground(true);

  // As a child of viewport_ the canvas is clipped to that box; refresh() scrolls the picture by
  // moving the whole canvas inside it.
  canvas_ = new CanvasView(surfaces_.canvas, controls_, viewport_);
  canvas_->onRepaintNeeded = [this] { handle([this] { repaintCanvas(context_); }); };

  // The bars lie to the left of the viewport and above it, clear of the canvas: this one starts at
  // x = 88 - 17 = 71, the other at y = 32 - 17 = 15.
  verticalBar_ = makeScrollBar(QStringLiteral("VScroll1"), Qt::Vertical,
                            QRect(88 - kScrollBarThickness, 32, kScrollBarThickness, kViewportHeight), client);
  horizontalBar_ = makeScrollBar(QStringLiteral("HScroll2"), Qt::Horizontal,
                            QRect(88, 32 - kScrollBarThickness, kViewportWidth, kScrollBarThickness), client);
  for (QScrollBar* bar : {verticalBar_, horizontalBar_}) {
    // Like any control a click can give the keyboard focus to.
    bar->setFocusPolicy(Qt::StrongFocus);
    // Qt has no signal for a bar gaining the focus, so eventFilter() watches for it and calls
    // scrollBarFocused.
    bar->installEventFilter(this);
  }
  connect(verticalBar_, &QScrollBar::valueChanged, this,
          [this](int value) { handle([&] { verticalScrollChanged(context_, value); }); });
  connect(horizontalBar_, &QScrollBar::valueChanged, this,
          [this](int value) { handle([&] { horizontalScrollChanged(context_, value); }); });

  penWidthBar_ = makeScrollBar(QStringLiteral("HScroll1"), Qt::Horizontal, QRect(424, 376, 169, kScrollBarThickness), client);
  // The range is set before the signal is connected. If it moves the bar's starting value,
  // valueChanged is emitted, and handle() would then reach refresh() while the controls made
  // further down are still null.
  penWidthBar_->setRange(kMinPenWidth, kMaxPenWidth);
  connect(penWidthBar_, &QScrollBar::valueChanged, this, [this](int value) {
    handle([&] {
      // Stored before the call, because penWidthChanged receives only the context. The record must
      // hold the new value in any case, or refresh() would set the bar back to the old one.
      controls_.penWidthValue = value;
      penWidthChanged(context_);
    });
  });

  // The preview uses the desktop's window and text colours, like any other text box would.
  surfaces_.penWidthPreview.setBackColour(colourFromPixel(client->palette().color(QPalette::Base).rgb()));
  surfaces_.penWidthPreview.setPenColour(colourFromPixel(client->palette().color(QPalette::Text).rgb()));
  penWidthPreview_ = new SurfaceView(surfaces_.penWidthPreview, client);
  penWidthPreview_->setObjectName(QStringLiteral("Picture34"));
  penWidthPreview_->setGeometry(600, 336, surfaces_.penWidthPreview.width(), surfaces_.penWidthPreview.height());

  pointerX_ = makeLabel(QStringLiteral("Label1"), QPoint(88, 384), client);
  pointerY_ = makeLabel(QStringLiteral("Label2"), QPoint(128, 384), client);
  helpLine_ = makeLabel(QStringLiteral("help"), QPoint(40, 400), client);
  // The size is fixed, so refresh() can set this text directly, without the fitting that
  // setLabelText does for the pointer labels.
  helpLine_->setFixedSize(601, 17);
  helpLine_->setAutoFillBackground(true);
  QPalette helpPalette = helpLine_->palette();
  helpPalette.setColor(QPalette::Window, Qt::black);
  helpPalette.setColor(QPalette::WindowText, Qt::white);
  helpLine_->setPalette(helpPalette);

  fillSwatch_ = makeSwatch(QStringLiteral("Picture4"), QRect(600, 160, 41, 25), client);
  leftSwatch_ = makeSwatch(QStringLiteral("Picture3"), QRect(600, 216, 41, 25), client);
  rightSwatch_ = makeSwatch(QStringLiteral("Picture8"), QRect(600, 240, 49, 25), client);
  shiftLeftSwatch_ = makeSwatch(QStringLiteral("Picture11"), QRect(600, 264, 49, 25), client);
  shiftRightSwatch_ = makeSwatch(QStringLiteral("Picture12"), QRect(600, 288, 49, 25), client);
}

void Form1::startUp(const QString& commandLine, const SettingsPaths& paths) {
  // Kept beyond the start, since exitProgram() hands the same paths to runExit.
  paths_ = paths;
  // The namespace has to be written out: inside the class, plain startUp means this member
  // function, which hides the free one.
  handle([&] { velmora::startUp(context_, commandLine, paths_); });
}

// Runs after every handled event, so it must be cheap to repeat and must not set off handlers
// itself. Size, position and title are compared before they are set, and values are put into the
// bars with their signals blocked.
void Form1::refresh() {
  const DrawingSurface& canvasSurface = surfaces_.canvas;
  if (canvas_->size() != QSize(canvasSurface.width(), canvasSurface.height()))
    canvas_->resize(canvasSurface.width(), canvasSurface.height());
  if (canvas_->pos() != QPoint(controls_.canvasLeft, controls_.canvasTop))
    canvas_->move(controls_.canvasLeft, controls_.canvasTop);
  canvas_->showDamage(surfaces_.canvas);
  canvas_->updateMarker();
  noteMirrorChanges(context_);
  const QString title = windowTitleFor(session_.pictureFile);
  if (windowTitle() != title) setWindowTitle(title);
  // Turns the single [*] that windowTitleFor put in the title on or off, so the title text need
  // not change when the picture is modified or saved.
  setWindowModified(session_.unsavedChanges);
  penWidthPreview_->showDamage(surfaces_.penWidthPreview);

  showScrollBar(horizontalBar_, controls_.horizontalBar);
  showScrollBar(verticalBar_, controls_.verticalBar);
  {
    // Only the value is shown here, as the range was fixed in buildControls(). The blocker ends
    // with this block.
    const QSignalBlocker blocker(penWidthBar_);
    penWidthBar_->setValue(controls_.penWidthValue);
  }
  setLabelText(pointerX_, controls_.pointerXText);
  setLabelText(pointerY_, controls_.pointerYText);
  helpLine_->setText(controls_.help);

  fillSwatch_->setColour(controls_.fillSwatch);
  leftSwatch_->setColour(controls_.leftSwatch);
  rightSwatch_->setColour(controls_.rightSwatch);
  shiftLeftSwatch_->setColour(controls_.shiftLeftSwatch);
  shiftRightSwatch_->setColour(controls_.shiftRightSwatch);
  toolBar_->showPressed(controls_.toolButtonDown);
  menus_.refresh(controls_);
}

void Form1::showStampOptions() { stampOptions_->showOptions(); }

// Every question is asked before anything is written or closed: the icon editor's own after the
// main one, once; a cancel anywhere leaves both windows as they were. Once all agree, nothing
// may refuse the closing, or the program would go on without its windows.
void Form1::exitProgram() {
  // iconEditor_ is a QPointer and becomes null when its window is deleted, so a closed icon editor
  // counts as agreeing.
  const auto iconEditorMayClose = [this] { return !iconEditor_ || iconEditor_->mayClose(); };
  if (runExit(context_, paths_, iconEditorMayClose) == ExitOutcome::Stay) return;
  ending_ = true;
  programEnd_();
}

// Only observes: whatever it handles still goes on to the base class, so the scroll bars and the
// background get their events as usual.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == verticalBar_ || watched == horizontalBar_))
    handle([this] { scrollBarFocused(context_); });
  // Moves that a control leaves reach the background too; only the background's own empty it.
  if (event->type() == QEvent::MouseMove && watched == centralWidget() &&
      !centralWidget()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
    handle([this] { controls_.help.clear(); });
  return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  // Closing from the title bar is the same as File > Exit, question included.
  exitProgram();
  // exitProgram() returns in both cases, and ending_ tells them apart. After a cancel it is still
  // false, and ignoring the event keeps the window open.
  if (ending_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace velmora
