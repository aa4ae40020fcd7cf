/*
 * Turns drag data into a path; null data and an empty URL list give nullopt, just as a web address
 * does.
 */
#include "mainwindow/dropped_file.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace velmora {

std::optional<QString> droppedLocalFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

}  // namespace velmora
