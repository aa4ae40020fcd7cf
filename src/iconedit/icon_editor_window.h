#pragma once

#include <QMainWindow>

#include "iconedit/icon_editor_context.h"
#include "widgets/menu_table.h"

class QFrame;

namespace velmora {

class IconPreviewBox;
class IconToolBar;
class PointerSurfaceView;
class SurfaceView;

// frmicon, the icon editor: a 32 x 32 picture edited one enlarged cell at a time. It keeps its
// own record and surfaces; only the palette reaches the main window's state (leftColor).
class IconEditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  IconEditorWindow(EditorState& state, const IconEditorServices& services, QWidget* parent = nullptr);
  ~IconEditorWindow() override;

  IconEditorContext& context() { return context_; }

  // Asks what closing the window asks (the icon's unsaved changes); once the user lets it close,
  // the close that follows asks nothing more.
  bool mayClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  template <typename Handler>
  void handle(Handler&& handler) {
    handler();
    refresh();
  }
  void buildControls();
  // The menu tree, top to bottom (icon_editor_menus.cpp).
  std::vector<MenuRow> menuRows();
  // Shows what the record and the surfaces hold now.
  void refresh();

  IconEditorSession session_;
  IconSurfaces surfaces_;
  IconEditorServices services_;
  IconEditorContext context_;
  MenuTable menus_;
  bool closeAgreed_ = false;

  IconToolBar* toolBar_ = nullptr;           // Toolbar1
  PointerSurfaceView* gridView_ = nullptr;   // edit
  IconPreviewBox* preview_ = nullptr;        // mini
  PointerSurfaceView* swatchView_ = nullptr;  // Picture1, the palette
  SurfaceView* actualSizeView_ = nullptr;    // temp
};

}  // namespace velmora
