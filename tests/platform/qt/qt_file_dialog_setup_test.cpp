/*
 * Checks how file dialog values are carried into a QFileDialog and back. setUpFileDialog applies
 * the filter, index and file name; the test then changes the dialog as a user would, and
 * takeFileDialogChoice writes the result into the same values object.
 */
#include "platform/qt/qt_file_dialog_setup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "support/scripted_services.h"

namespace velmora {
namespace {

constexpr const char* kMainFilter = "BITMAPS (*.bmp)|*.bmp|ICONS (*.ico)|*.ico|all files (*.*)|*.*";

// The dialog is never shown: what the user would pick is set on it directly.
class FileDialogSetupTest : public ::testing::Test {
 protected:
  // Qt's own dialog holds its selection in its widgets, so it can be set and read without being
  // shown.
  FileDialogSetupTest() { dialog.setOption(QFileDialog::DontUseNativeDialog); }

  QFileDialog dialog;
  testing::ScriptedCommonDialog values;  // any CommonDialog will do; this one shows nothing
};

TEST_F(FileDialogSetupTest, SelectsTheEntryOfTheFilterIndex) {
  values.filter = QString::fromUtf8(kMainFilter);
  for (const auto& [filterIndex, selected] :
       {std::pair{1, "BITMAPS (*.bmp)"}, std::pair{2, "ICONS (*.ico)"},
        std::pair{3, "all files (*)"}, std::pair{0, "BITMAPS (*.bmp)"},
        std::pair{4, "BITMAPS (*.bmp)"}}) {
    values.filterIndex = filterIndex;
    setUpFileDialog(dialog, values);
    EXPECT_EQ(dialog.selectedNameFilter(), QString::fromUtf8(selected)) << "index " << filterIndex;
  }
}

TEST_F(FileDialogSetupTest, StartsAtTheFileNameAndReadsBackTheChoice) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  values.filter = QString::fromUtf8(kMainFilter);
  values.filterIndex = 1;
  values.fileName = folder.filePath(QStringLiteral("drawing.bmp"));
  setUpFileDialog(dialog, values);
  // Canonical paths are compared because the temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
  EXPECT_EQ(dialog.selectedFiles().value(0), values.fileName);

  dialog.selectNameFilter(QStringLiteral("ICONS (*.ico)"));
  // A bare name is resolved against the dialog's directory, so the full path read back lies in the
  // temporary folder.
  dialog.selectFile(QStringLiteral("other.ico"));
  takeFileDialogChoice(dialog, values);
  EXPECT_EQ(values.filterIndex, 2);
  EXPECT_EQ(values.fileName, folder.filePath(QStringLiteral("other.ico")));
}

TEST_F(FileDialogSetupTest, AnEmptyFileNameStartsInTheCurrentFolder) {
  // Nothing is set on values here, so the fixture's initial state is what gets applied.
  setUpFileDialog(dialog, values);
  EXPECT_EQ(dialog.directory().absolutePath(), QDir::currentPath());
}

}  // namespace
}  // namespace velmora
