#pragma once

class QFileDialog;

namespace velmora {

class CommonDialog;

// Between the common dialog's values and Qt's file dialog, kept apart from showing the dialog
// so that both directions can be checked on a dialog nobody sees.

// Lists the filter's entries with entry number filterIndex selected (the first entry when the
// index is out of range) and starts at fileName: its folder, with its name filled in.
void setUpFileDialog(QFileDialog& dialog, const CommonDialog& values);

// After a confirm: the chosen file as an absolute path and the number of the chosen entry.
void takeFileDialogChoice(const QFileDialog& dialog, CommonDialog& values);

}  // namespace velmora
