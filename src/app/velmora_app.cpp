#include "app/velmora_app.h"

#include <QGuiApplication>

#include "desktop/app_icon.h"
#include "mainwindow/canvas_view.h"

namespace velmora {

VelmoraApp::VelmoraApp(const QStringList& arguments) {
  // Every window shows the installed icon, and the desktop ties them to the installed entry.
  QGuiApplication::setWindowIcon(appIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  form1_ = std::make_unique<Form1>(state_, services_.services());
  services_.attach(form1_.get(), form1_->canvas());
  form1_->setIconEditorServices(services_.iconEditorServices());
  form1_->startUp(arguments.join(QLatin1Char(' ')));
  form1_->showMaximized();
}

}  // namespace velmora
