#include "app/velmora_app.h"

#include <QGuiApplication>

#include "desktop/app_icon.h"
#include "lifecycle/desktop_settings_folder.h"
#include "mainwindow/canvas_view.h"

namespace velmora {

VelmoraApp::VelmoraApp(const QStringList& arguments) {
  // Every window shows the installed icon, and the desktop ties them to the installed entry.
  QGuiApplication::setWindowIcon(appIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  form1_ = std::make_unique<Form1>(state_, services_.services());
  services_.attach(form1_.get(), form1_->canvas());
  form1_->setIconEditorServices(services_.iconEditorServices());
  // Without the menu entry's option, the settings stay in the current folder, where scripts and
  // users who start the program from a terminal keep them.
  QStringList picture = arguments;
  SettingsPaths paths;
  QString folderError;
  if (!picture.isEmpty() && picture.first() == kDesktopSettingsOption) {
    picture.removeFirst();
    DesktopSettingsFolder folder = desktopSettingsFolder();
    paths = folder.paths;
    folderError = folder.error;
  }
  form1_->startUp(picture.join(QLatin1Char(' ')), paths);
  form1_->showMaximized();
  if (!folderError.isEmpty())
    QMetaObject::invokeMethod(
        form1_.get(), [this, folderError] { services_.messageBox.warn(folderError); }, Qt::QueuedConnection);
}

}  // namespace velmora
