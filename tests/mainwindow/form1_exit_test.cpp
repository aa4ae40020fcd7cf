#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "support/scripted_services.h"

namespace velmora {
namespace {

TEST(Form1Exit, TitleBarCloseAsksLikeFileExitAndCancelKeepsTheProgramRunning) {
  QTemporaryDir dir;
  const SettingsPaths paths{dir.filePath("velmora.ini"), dir.filePath("stamp.dat")};
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form(state, scripted.services());
  bool ended = false;
  form.setProgramEnd([&] { ended = true; });
  form.startUp(QString(), paths);
  form.show();

  scripted.messageBox.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(ended);
  EXPECT_FALSE(QFile::exists(paths.settingsFile));

  scripted.messageBox.answers = {MessageAnswer::No};
  form.findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(QFile::exists(paths.settingsFile));
  EXPECT_TRUE(QFile::exists(paths.stampFile));
  EXPECT_EQ(scripted.messageBox.questions.size(), 2u);
}

}  // namespace
}  // namespace velmora
