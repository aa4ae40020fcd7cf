#include "iconedit/icon_editor_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>

#include "iconedit/icon_close_question.h"
#include "iconedit/icon_grid_tools.h"
#include "iconedit/icon_palette.h"
#include "iconedit/icon_preview_box.h"
#include "iconedit/icon_tool_bar.h"
#include "widgets/pointer_surface_view.h"

namespace velmora {
namespace {

constexpr int kClientWidth = 446;
constexpr int kClientHeight = 289;  // the grid with a margin below
constexpr int kSunkenBorder = 2;

// A sunken border around a surface, as the grid and temp have; the view sits inside it.
QFrame* makeSunkenFrame(const QString& name, const QRect& outside, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name + QStringLiteral("_frame"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(kSunkenBorder);
  frame->setGeometry(outside);
  return frame;
}

template <typename View>
void placeInside(View* view, const QString& name, const DrawingSurface& surface) {
  view->setObjectName(name);
  view->setGeometry(kSunkenBorder, kSunkenBorder, surface.width(), surface.height());
}

}  // namespace

IconEditorWindow::IconEditorWindow(EditorState& state, const IconEditorServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), context_{state, session_, surfaces_, services_} {
  setObjectName(QStringLiteral("frmicon"));
  setWindowTitle(QStringLiteral("Icon Editor"));
  // A window kept above the main window that made it (its parent). On X11 only a dialog or tool
  // window is marked as transient for its parent, and a window manager hands the focus back to a
  // dialog, not to a tool window, when one of its own dialogs closes.
  setWindowFlags(Qt::Dialog);
  setAttribute(Qt::WA_DeleteOnClose);
  if (services_.showOver) services_.showOver(this);
  buildControls();
  menus_.build(menuBar(), menuRows(), [this](const std::function<void()>& handler) { handle(handler); });
  handle([this] { refreshPreview(surfaces_); });
}

IconEditorWindow::~IconEditorWindow() = default;

void IconEditorWindow::buildControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  toolBar_ = new IconToolBar(kClientHeight, client);
  toolBar_->move(0, 0);
  toolBar_->onClick = [this](int number) { handle([this, number] { chooseIconTool(session_, number); }); };

  QFrame* gridFrame = makeSunkenFrame(QStringLiteral("edit"), QRect(40, 8, 273, 273), client);
  gridView_ = new PointerSurfaceView(surfaces_.grid, double(kIconGridPixels) / kIconCells, gridFrame);
  placeInside(gridView_, QStringLiteral("edit"), surfaces_.grid);
  gridView_->setCursor(Qt::CrossCursor);
  gridView_->onPress = [this](double x, double y) { handle([&] { gridPress(context_, x, y); }); };
  gridView_->onMove = [this](double x, double y) { handle([&] { gridMove(context_, x, y); }); };
  gridView_->onRelease = [this](double x, double y) { handle([&] { gridRelease(context_, x, y); }); };

  preview_ = new IconPreviewBox(client);
  preview_->setGeometry(320, 8, 36, 36);

  swatchView_ = new PointerSurfaceView(surfaces_.swatch, 1, client);
  swatchView_->setObjectName(QStringLiteral("Picture1"));
  swatchView_->setGeometry(320, 56, surfaces_.swatch.width(), surfaces_.swatch.height());
  swatchView_->onPress = [this](double, double) { handle([this] { choosePaletteColour(context_); }); };

  QFrame* actualSizeFrame = makeSunkenFrame(QStringLiteral("temp"), QRect(320, 120, 36, 36), client);
  actualSizeView_ = new SurfaceView(surfaces_.actualSize, actualSizeFrame);
  placeInside(actualSizeView_, QStringLiteral("temp"), surfaces_.actualSize);
}

void IconEditorWindow::refresh() {
  gridView_->showDamage(surfaces_.grid);
  swatchView_->showDamage(surfaces_.swatch);
  actualSizeView_->showDamage(surfaces_.actualSize);
  surfaces_.scratch.takeDamage();  // hidden
  preview_->setPicture(surfaces_.preview);
  toolBar_->showPressed(session_.iconTool);
}

bool IconEditorWindow::mayClose() {
  closeAgreed_ = closeAgreed_ || mayCloseIconEditor(context_);
  refresh();
  return closeAgreed_;
}

void IconEditorWindow::closeEvent(QCloseEvent* event) {
  if (closeAgreed_ || mayCloseIconEditor(context_)) {
    event->accept();
  } else {
    event->ignore();
  }
  refresh();
}

}  // namespace velmora
