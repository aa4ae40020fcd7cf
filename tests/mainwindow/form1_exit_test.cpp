/*
 * Drives the real main window through closing, with scripted message-box answers in place of a
 * user. Each test starts the window on settings paths in an empty temporary directory, queues the
 * answers, then closes by the title bar or the exit action. What happened is read from three
 * places: the flag set by the program-end callback, the log of questions asked, and whether the
 * settings files exist. The answers must be queued before the close that uses them.
 */
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "iconedit/icon_editor_window.h"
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
  // Replaces the real end of the program, so an agreed exit only sets a flag and the test can go
  // on checking.
  form.setProgramEnd([&] { ended = true; });
  form.startUp(QString(), paths);
  form.show();

  scripted.messageBox.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(ended);
  EXPECT_FALSE(QFile::exists(paths.settingsFile));

  // Answering No still ends the program and writes both files; only Cancel stops the exit.
  scripted.messageBox.answers = {MessageAnswer::No};
  form.findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(QFile::exists(paths.settingsFile));
  EXPECT_TRUE(QFile::exists(paths.stampFile));
  // The log was not cleared in between, so two means one question for each of the two attempts.
  EXPECT_EQ(scripted.messageBox.questions.size(), 2u);
}

// Every question comes before anything is written or closed: the icon editor's once, after the
// main one. A cancel at either leaves both windows open and no settings files, and the next close
// asks again; when both agree, every window closes and the files are written.
TEST(Form1Exit, AnIconEditorWithChangesIsAskedOnceAfterTheMainQuestionAndItsCancelKeepsEverything) {
  QTemporaryDir dir;
  const SettingsPaths paths{dir.filePath("velmora.ini"), dir.filePath("stamp.dat")};
  testing::ScriptedServices scripted;
  EditorState state;
  Form1 form(state, scripted.services());
  bool ended = false;
  form.setProgramEnd([&] {
    ended = true;
    // Sends a close to every window while the exit is under way. The exact question list checked
    // after the last exit would show a second round of questions here.
    QApplication::closeAllWindows();
  });
  form.startUp(QString(), paths);
  form.show();
  form.findChild<QAction*>(QStringLiteral("mnuicon"))->trigger();
  // QPointer turns null if the window is destroyed, so later checks can tell a deleted editor from
  // a hidden one without touching freed memory.
  QPointer<IconEditorWindow> iconEditor = form.findChild<IconEditorWindow*>();
  ASSERT_TRUE(iconEditor);
  // This click is the change that gives the icon editor something to ask about.
  QTest::mouseClick(iconEditor->findChild<QWidget*>(QStringLiteral("edit")), Qt::LeftButton, {}, QPoint(20, 20));
  QAction* exit = form.findChild<QAction*>(QStringLiteral("mnuexit"));
  // Returns the texts logged since the last call and empties the log, so call it just once for
  // each attempt to close.
  const auto questionsAsked = [&] {
    std::vector<std::string> texts;
    for (const auto& question : scripted.messageBox.questions) texts.push_back(question.text.toStdString());
    scripted.messageBox.questions.clear();
    return texts;
  };
  using Questions = std::vector<std::string>;
  const std::string mainQuestion = "SAVE CHANGES?";
  const std::string iconQuestion = "Save changes to the icon?";

  scripted.messageBox.answers = {MessageAnswer::No, MessageAnswer::Cancel};
  exit->trigger();
  EXPECT_EQ(questionsAsked(), Questions({mainQuestion, iconQuestion}));
  EXPECT_FALSE(ended);
  EXPECT_FALSE(QFile::exists(paths.settingsFile));
  EXPECT_FALSE(QFile::exists(paths.stampFile));
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(iconEditor);
  EXPECT_TRUE(iconEditor->isVisible());

  // With the main question cancelled, the icon question must not appear at all.
  scripted.messageBox.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(form.close());
  EXPECT_EQ(questionsAsked(), Questions({mainQuestion}));
  EXPECT_TRUE(iconEditor);

  scripted.messageBox.answers = {MessageAnswer::No, MessageAnswer::No};
  exit->trigger();
  EXPECT_EQ(questionsAsked(), Questions({mainQuestion, iconQuestion}));
  EXPECT_TRUE(ended);
  EXPECT_TRUE(QFile::exists(paths.settingsFile));
  EXPECT_TRUE(QFile::exists(paths.stampFile));
  EXPECT_FALSE(form.isVisible());
  // Either outcome counts as closed: the editor deleted, or still there but hidden.
  EXPECT_TRUE(!iconEditor || !iconEditor->isVisible());
}

}  // namespace
}  // namespace velmora
