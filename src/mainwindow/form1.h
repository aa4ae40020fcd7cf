#pragma once

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QPointer>

#include "commands/edit_menu.h"
#include "iconedit/icon_editor_services.h"
#include "lifecycle/settings_paths.h"
#include "model/main_context.h"
#include "widgets/menu_table.h"

class QLabel;
class QScrollBar;

namespace velmora {

class CanvasView;
class ColourBox;
class IconEditorWindow;
class SurfaceView;
class ToolBar;

// The main window. It owns the canvas session, the surfaces and the state of its controls;
// every Qt event becomes a call of its handler, after which the window shows what the records
// and surfaces hold.
class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  Form1(EditorState& state, const Services& services, QWidget* parent = nullptr);
  ~Form1() override;

  MainContext& context() { return context_; }
  CanvasView* canvas() const { return canvas_; }

  void startUp(const QString& commandLine, const SettingsPaths& paths = {});
  // What ending the program means; tests replace it.
  void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

  // The icon editor's own dialog and message boxes; without them it shares the main window's.
  void setIconEditorServices(const IconEditorServices& services) { iconEditorServices_.emplace(services); }

  // Shows the state of the records and the damaged parts of the surfaces.
  void refresh();

  // Opens the Stamp Tool Options window, or brings it forward when it is open.
  void showStampOptions();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A picture file dropped on the window (form1_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Every event ends by bringing Copy and Cut up to date, so that their shortcuts follow the
  // selection at once.
  template <typename Handler>
  void handle(Handler&& handler) {
    handler();
    showSelectionCommands(context_);
    refresh();
  }
  void buildControls();
  void exitProgram();

  // The tool bar and the canvas's mouse events (form1_canvas.cpp).
  void buildDrawingControls();
  // The colour swatches' clicks and help (form1_swatches.cpp).
  void connectSwatches();
  // File > Icon Editor: opens a fresh icon editor, or brings the open one forward
  // (form1_icon_editor.cpp).
  void showIconEditor();
  // The menu tree, top to bottom (form1_menus.cpp).
  std::vector<MenuRow> menuRows();
  // Resize and Attributes: Undo will go back to the picture from before the dialog.
  void openSizeDialog(class SizeDialog* dialog);
  // Runs a menu item as choosing it would; nothing when the item is not there.
  void runMenuItem(const char* name);

  ToolBar* toolBar_ = nullptr;  // Toolbar1
  MenuTable menus_;
  class BoxOptionsWindow* boxOptions_ = nullptr;   // Form2
  class FillOptionsWindow* fillOptions_ = nullptr;  // filltyp
  class SprayOptionsWindow* sprayOptions_ = nullptr;  // sprayop
  class StampOptionsWindow* stampOptions_ = nullptr;  // stamper
  QPointer<IconEditorWindow> iconEditor_;           // frmicon, gone once closed
  std::optional<IconEditorServices> iconEditorServices_;
  class ResizeDialog* resizeDialog_ = nullptr;       // resize
  class AttributesDialog* attributesDialog_ = nullptr;  // Attributes
  class AboutWindow* about_ = nullptr;               // About

  EditorState& state_;
  CanvasSession session_;
  MainSurfaces surfaces_;
  MainControls controls_;
  Services services_;
  MainContext context_;
  SettingsPaths paths_;
  std::function<void()> programEnd_;
  bool ending_ = false;

  QWidget* viewport_ = nullptr;              // Picture6
  CanvasView* canvas_ = nullptr;             // Picture1
  QScrollBar* penWidthBar_ = nullptr;        // HScroll1
  QScrollBar* horizontalBar_ = nullptr;      // HScroll2
  QScrollBar* verticalBar_ = nullptr;        // VScroll1
  SurfaceView* penWidthPreview_ = nullptr;   // Picture34
  QLabel* pointerX_ = nullptr;               // Label1
  QLabel* pointerY_ = nullptr;               // Label2
  QLabel* helpLine_ = nullptr;               // help
  ColourBox* fillSwatch_ = nullptr;          // Picture4
  ColourBox* leftSwatch_ = nullptr;          // Picture3
  ColourBox* rightSwatch_ = nullptr;         // Picture8
  ColourBox* shiftLeftSwatch_ = nullptr;     // Picture11
  ColourBox* shiftRightSwatch_ = nullptr;    // Picture12
};

}  // namespace velmora
