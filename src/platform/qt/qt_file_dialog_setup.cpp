/*
 * Carries values between CommonDialog and a QFileDialog: one function fills the dialog before it
 * is shown, the other reads it after a confirm.
 */
#include "platform/qt/qt_file_dialog_setup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/file_filter.h"
#include "platform/services/common_dialog.h"

namespace velmora {

void setUpFileDialog(QFileDialog& dialog, const CommonDialog& values) {
  const QStringList nameFilters = nameFiltersFromFilter(values.filter);
  if (!nameFilters.isEmpty()) {
    dialog.setNameFilters(nameFilters);
    // filterIndex counts from 1, the list from 0: 2 selects nameFilters[1], while 0 looks up -1
    // and falls back to the first entry.
    dialog.selectNameFilter(nameFilters.value(values.filterIndex - 1, nameFilters.first()));
  }
  if (values.fileName.isEmpty()) {
    dialog.setDirectory(QDir::currentPath());
    return;
  }
  // A name without a folder resolves against the current directory.
  const QFileInfo start(values.fileName);
  dialog.setDirectory(start.absolutePath());
  dialog.selectFile(start.fileName());
}

void takeFileDialogChoice(const QFileDialog& dialog, CommonDialog& values) {
  const QStringList chosen = dialog.selectedFiles();
  if (!chosen.isEmpty()) values.fileName = QFileInfo(chosen.first()).absoluteFilePath();
  const qsizetype entry = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  // If the selected filter is not in the list, the previous filterIndex stays.
  if (entry >= 0) values.filterIndex = int(entry) + 1;
}

}  // namespace velmora
