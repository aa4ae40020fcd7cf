#pragma once

#include <functional>

#include <QDialog>
#include <QPointer>

#include "model/main_context.h"
#include "platform/services/window_dialog.h"

class QCheckBox;

namespace velmora {

class PictureBox;
class StampLibraryWindow;

// stamper, "Stamp Tool Options": a preview of the candidate stamp, which the library or a
// picture file replaces, and whether a drag keeps stamping. Nothing reaches the main window
// before OK; closing it any other way drops the candidate.
//
// The window is loaded (preview and check box taken from the current values) at the first show
// after it was closed, or hidden, when a library stamp is clicked while it is closed: the next
// show then keeps what that click left.
class StampOptionsWindow final : public QDialog {
  Q_OBJECT

 public:
  // showHelp puts a text on the main window's help line.
  StampOptionsWindow(MainContext& main, std::function<void(const QString&)> showHelp, QWidget* parent);

  // Shows the window, loading it if it is not loaded; an open window only comes to the front.
  void showOptions();
  // A click in the library: the preview takes the stamp, the window loaded first if need be.
  void takeLibraryStamp(const Picture& stamp);
  // The library is shown and the busy pointer can go.
  void libraryLoaded();

  const Picture& candidate() const;
  // The library window opened from here, while it is there.
  StampLibraryWindow* library() const;

 private:
  void load();
  void widenColumnToFitCaptions();
  void openLibrary();         // Command1
  void loadFromPictureFile();  // Command3
  void accept() override;     // Command2, OK
  void done(int result) override;

  MainContext& main_;
  std::function<void(const QString&)> showHelp_;
  WindowDialog dialog_;  // CommonDialog1
  bool loaded_ = false;
  PictureBox* preview_;  // Picture1
  QCheckBox* keepStamping_;  // Check1
  QPointer<StampLibraryWindow> library_;
};

}  // namespace velmora
