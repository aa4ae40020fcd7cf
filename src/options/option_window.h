#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

namespace velmora {

// Layouts of the option windows are drawn up in 1/1440 inch, 15 to the pixel.
constexpr QPoint twipsPoint(int left, int top) { return {left / 15, top / 15}; }
constexpr QRect twipsRect(int left, int top, int width, int height) {
  return {twipsPoint(left, top), QSize(width / 15, height / 15)};
}

// A modeless options window. Opening it copies the settings into its controls; OK writes them
// back and closes it; closing it any other way (title bar, Escape) applies nothing, so the next
// opening shows the stored settings again.
class OptionWindow : public QDialog {
  Q_OBJECT

 public:
  // Shows the window with the stored settings, or brings it forward, as it is, when it is open.
  void showOptions();

 protected:
  OptionWindow(const QString& name, const QString& caption, QSize clientSize, Qt::WindowFlags kind,
               QWidget* parent);

  // The OK button, Command1, which accepts the window.
  void addOkButton(const QRect& place);
  virtual void showSettings() = 0;
  virtual void applySettings() = 0;

 private:
  void accept() override;
  // Grows the window beyond its drawn-up size where a control was widened for its caption or
  // the title would not fit the title bar, so that every caption and the title show whole.
  void growToFitContents();
};

}  // namespace velmora
