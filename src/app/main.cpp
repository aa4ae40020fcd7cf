#include <QApplication>

#include "app/velmora_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::VelmoraApp velmora(QCoreApplication::arguments().mid(1));
  return QApplication::exec();
}
