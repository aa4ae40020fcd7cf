// Drives the main window through opening a 4000 x 3000 BMP file, zoom X6, a tool click with a
// stroke, and zoom back to X1, and reports the process's resident size (VmHWM, VmRSS) after
// each step and the time each step took. Not a benchmark: run it on its own, the figures are
// read by eye.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/qt_services.h"
#include "commands/open_picture.h"
#include "mainwindow/canvas_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/tool_bar.h"

namespace velmora {
namespace {

// The value of one "Vm...:  N kB" line of /proc/self/status, in megabytes.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return -1;
}

void report(const char* step, double seconds) {
  std::printf("%-34s %8.2f s   VmHWM %8.0f MB   VmRSS %8.0f MB\n", step, seconds, statusMegabytes("VmHWM"),
              statusMegabytes("VmRSS"));
  std::fflush(stdout);
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

// A white 24-bit BMP written a row at a time, so that making it does not raise the peak.
void writeWhiteBmp(const std::string& path, int width, int height) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t rowBytes = std::uint32_t(width) * 3;  // a multiple of 4 for the sizes used
  out.put('B');
  out.put('M');
  putLittleEndian(out, 54 + rowBytes * std::uint32_t(height), 4);
  putLittleEndian(out, 0, 4);
  putLittleEndian(out, 54, 4);
  putLittleEndian(out, 40, 4);
  putLittleEndian(out, std::uint32_t(width), 4);
  putLittleEndian(out, std::uint32_t(height), 4);
  putLittleEndian(out, 1, 2);
  putLittleEndian(out, 24, 2);
  for (int field = 0; field < 6; ++field) putLittleEndian(out, 0, 4);
  const std::string row(rowBytes, char(0xff));
  for (int y = 0; y < height; ++y) out.write(row.data(), std::streamsize(row.size()));
}

template <typename Step>
void timed(const char* name, Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  report(name, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void run() {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("probe.bmp")).toStdString();
  writeWhiteBmp(path, 4000, 3000);
  EditorState state;
  QtServices services;
  Form1 form(state, services.services());
  services.attach(&form, form.canvas());
  QImage viewport(kViewportWidth, kViewportHeight, QImage::Format_RGB32);
  const auto repaint = [&] { form.canvas()->render(&viewport); };
  const auto zoom = [&](int factor) { form.findChild<QAction*>(QStringLiteral("mnux%1").arg(factor))->trigger(); };
  report("blank start", 0);

  timed("open a 4000 x 3000 BMP", [&] {
    openPictureFile(form.context(), QString::fromStdString(path));
    form.refresh();
    repaint();
  });
  timed("zoom X6", [&] {
    zoom(6);
    repaint();
  });
  timed("tool click and a stroke at X6", [&] {
    form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(1)->click();
    form.canvas()->onPress({1, 0, 100, 100});
    for (int x = 101; x <= 300; ++x) form.canvas()->onMove({1, 0, double(x), 100 + x / 4.0});
    form.canvas()->onRelease({1, 0, 300, 175});
    repaint();
  });
  timed("zoom X1", [&] {
    zoom(1);
    repaint();
  });
  timed("3 s later", [] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
  timed("tool click (a new undo snapshot)", [&] {
    form.findChild<ToolBar*>(QStringLiteral("Toolbar1"))->button(1)->click();
  });
  timed("3 s later", [] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  velmora::run();
  return 0;
}
