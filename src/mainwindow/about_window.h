#pragma once

#include <QDialog>

namespace velmora {

// About, "About": the program's picture across the top, OK at the bottom left, which closes the
// window, and the program's version beside it. Shown without blocking the main window.
class AboutWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent);

  // Shows the window, or brings it forward when it is open.
  void showAbout();
};

}  // namespace velmora
