// Drives the main window through opening a 4000 x 3000 BMP file, zoom X6, a tool click with a
// stroke, and zoom back to X1, and reports the process's resident size (VmHWM, VmRSS) after
// each step and the time each step took. Then opens, each in a fresh process of its own, a
// 6000 x 4000 photo-like JPEG (quality 90) and PNG and a 24000 x 18000 PNG of one colour, and
// sets each peak beside what it may be: the blank start plus 1.3 times the picture. Not a
// benchmark: run it on its own, the figures are read by eye.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
#include "support/photo_files.h"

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

void walkThroughBmp() {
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

// Opens the file in a main window of a process that has done nothing else.
void openOnly(const std::string& path, int width, int height) {
  EditorState state;
  QtServices services;
  Form1 form(state, services.services());
  services.attach(&form, form.canvas());
  QImage viewport(kViewportWidth, kViewportHeight, QImage::Format_RGB32);
  const double blank = statusMegabytes("VmHWM");
  report("blank start", 0);
  const std::string step = "open " + path.substr(path.rfind('/') + 1);
  timed(step.c_str(), [&] {
    openPictureFile(form.context(), QString::fromStdString(path));
    form.refresh();
    form.canvas()->render(&viewport);
  });
  const double picture = double(width) * height * 4 / (1024.0 * 1024.0);
  const double peak = statusMegabytes("VmHWM");
  std::printf("%-34s picture %.0f MB, peak beyond the blank start %.0f MB = %.2fx the picture (at most %.0f MB: %s)\n\n",
              "", picture, peak - blank, (peak - blank) / picture, blank + 1.3 * picture,
              peak <= blank + 1.3 * picture ? "within" : "OVER");
  std::fflush(stdout);
}

struct Opening {
  const char* file;
  int width;
  int height;
  bool (*write)(const std::string& path, int width, int height);
};

const Opening kOpenings[] = {
    {"photo.jpg", 6000, 4000, [](const std::string& path, int w, int h) { return bench::writePhotoJpeg(path, w, h, 90); }},
    {"photo.png", 6000, 4000, bench::writePhotoPng},
    {"one_colour.png", 24000, 18000, bench::writePlainPng},
};

// Runs this program again as `program open <file> <width> <height>` and waits for it.
void openInChild(const char* program, const std::string& path, const Opening& opening) {
  const std::string width = std::to_string(opening.width);
  const std::string height = std::to_string(opening.height);
  char* arguments[] = {const_cast<char*>(program), const_cast<char*>("open"), const_cast<char*>(path.c_str()),
                       const_cast<char*>(width.c_str()), const_cast<char*>(height.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0) return;
  int status = 0;
  waitpid(child, &status, 0);
}

int probeAll(const char* program) {
  QTemporaryDir folder;
  for (const Opening& opening : kOpenings) {
    const std::string path = folder.filePath(QString::fromLatin1(opening.file)).toStdString();
    if (!opening.write(path, opening.width, opening.height)) {
      std::printf("%s could not be made\n", opening.file);
      continue;
    }
    openInChild(program, path, opening);
    std::remove(path.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 5 && std::string(argv[1]) == "open") {
    QApplication application(argc, argv);
    velmora::openOnly(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
    return 0;
  }
  {
    QApplication application(argc, argv);
    velmora::walkThroughBmp();
    std::printf("\n");
  }
  return velmora::probeAll(argv[0]);
}
