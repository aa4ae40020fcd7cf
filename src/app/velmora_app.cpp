#include "app/velmora_app.h"

#include "core/canvas_view.h"

namespace velmora {

VelmoraApp::VelmoraApp(const QStringList& arguments)
    : dialog_(nullptr, printer_), messageBox_(nullptr), inputBox_(nullptr) {
  const Services services{dialog_, messageBox_, inputBox_, clipboard_, printer_, pointers_, random_};
  form1_ = std::make_unique<Form1>(state_, services);
  pointers_.setCanvas(form1_->canvas());
  dialog_.setParentWidget(form1_.get());
  messageBox_.setParentWidget(form1_.get());
  inputBox_.setParentWidget(form1_.get());
  form1_->startUp(arguments.join(QLatin1Char(' ')));
  form1_->showMaximized();
}

}  // namespace velmora
