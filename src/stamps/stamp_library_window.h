#pragma once

#include <functional>

#include <QDialog>

class QScrollBar;

namespace velmora {

class PictureBox;
class StampOptionsWindow;

// loadstamp, "Load new stamp": the 51 library stamps in one row on a strip wider than the
// window, moved by a scroll bar under it. A click on a stamp puts it in the options window's
// preview and closes the library. Made afresh at each opening and gone when closed.
class StampLibraryWindow final : public QDialog {
  Q_OBJECT

 public:
  // showHelp puts a text on the main window's help line.
  StampLibraryWindow(StampOptionsWindow& options, std::function<void(const QString&)> showHelp, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildStrip();
  void stampClicked(const PictureBox& holder);

  StampOptionsWindow& options_;
  std::function<void(const QString&)> showHelp_;
  QWidget* strip_;        // Picture1
  QScrollBar* scrollBar_;  // HScroll1
};

}  // namespace velmora
