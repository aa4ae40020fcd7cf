// A picture file dropped anywhere on Form1 opens as File > Open opens the file chosen in its
// dialog, after the same question over changes not yet saved.
#include <QDragEnterEvent>
#include <QDropEvent>

#include "commands/open_picture.h"
#include "commands/unsaved_changes.h"
#include "mainwindow/dropped_file.h"
#include "mainwindow/form1.h"

namespace velmora {
namespace {

// The file is opened, never taken: a copy whatever the source proposes, since a file manager
// deletes the file it gave away in a move. A source that offers no copy is refused.
bool acceptAsCopy(QDropEvent* event) {
  if (!(event->possibleActions() & Qt::CopyAction)) return false;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (droppedLocalFile(event->mimeData())) acceptAsCopy(event);
}

void Form1::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = droppedLocalFile(event->mimeData());
  if (!path || !acceptAsCopy(event)) return;
  // Opened once the drop is over: a failure's message box must not keep the program the file
  // came from waiting for the drop to finish.
  QMetaObject::invokeMethod(
      this, [this, file = *path] { handle([&] {
          if (mayReplacePicture(context_)) openPictureFile(context_, file);
        }); }, Qt::QueuedConnection);
}

}  // namespace velmora
