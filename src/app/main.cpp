#include <QApplication>

#include "app/command_line.h"
#include "app/velmora_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // After QApplication has taken its own options (-style, -platform...) out of argv.
  velmora::VelmoraApp velmora(velmora::commandLineArguments(argc, argv));
  return QApplication::exec();
}
