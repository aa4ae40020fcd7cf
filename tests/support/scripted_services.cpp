/*
 * Plays back scripted answers and records what the code under test did. A dialog or box first
 * records how it was called, then takes the front answer from its queue; with none left it fails
 * the test and returns what a cancel or closing would, so the test runs on to its end. Printer and
 * pointer calls go into lists in call order, and the clipboard keeps its content in memory and
 * tells its handler of changes.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include "platform/raster/picture_image.h"

namespace velmora::testing {
namespace {

const char* nameOf(DialogKind kind) {
  switch (kind) {
    case DialogKind::Open:
      return "Open";
    case DialogKind::Save:
      return "Save";
    case DialogKind::Colour:
      return "Colour";
    case DialogKind::Font:
      return "Font";
    case DialogKind::Printer:
      return "Print";
  }
  return "?";
}

// Stores the answer's choice when it is one this kind of dialog offers.
bool takeChoice(const DialogAnswer& answer, DialogKind kind, CommonDialog& values) {
  // The answer must match in both type and kind: a file answer serves Open and Save, but a colour
  // answer given to the Font dialog falls through to the failure at the end.
  if (const auto* file = std::get_if<DialogAnswer::File>(&answer.choice);
      file && (kind == DialogKind::Open || kind == DialogKind::Save)) {
    values.fileName = file->fileName;
    // Without a scripted index the value set by the caller stays, as when a user leaves the filter
    // alone.
    if (file->filterIndex) values.filterIndex = *file->filterIndex;
    return true;
  }
  if (const auto* colour = std::get_if<Colour>(&answer.choice);
      colour && kind == DialogKind::Colour) {
    values.colour = *colour;
    return true;
  }
  if (const auto* font = std::get_if<FontAttributes>(&answer.choice); font && kind == DialogKind::Font) {
    values.font = *font;
    return true;
  }
  if (const auto* copies = std::get_if<DialogAnswer::Copies>(&answer.choice);
      copies && kind == DialogKind::Printer) {
    values.copies = copies->count;
    return true;
  }
  ADD_FAILURE() << "the scripted answer does not fit the " << nameOf(kind) << " dialog";
  // Reported to the caller as a cancel, with the dialog's values untouched.
  return false;
}

}  // namespace

ScriptedCommonDialog::~ScriptedCommonDialog() {
  // Checked on destruction, so the double has to go away while its test is still running for the
  // failure to count against that test.
  EXPECT_TRUE(answers.empty()) << answers.size() << " scripted dialog answers were not used";
}

bool ScriptedCommonDialog::show(DialogKind kind) {
  // Recorded before an answer is taken, since takeChoice overwrites fileName and filterIndex and
  // the record must show what the caller had set.
  shown.push_back({kind, filter, filterIndex, flags, fileName});
  if (answers.empty()) {
    ADD_FAILURE() << "the " << nameOf(kind) << " dialog was shown with no answer scripted";
    return false;
  }
  const DialogAnswer answer = std::move(answers.front());
  answers.pop_front();
  if (std::holds_alternative<std::monostate>(answer.choice)) return false;
  return takeChoice(answer, kind, *this);
}

ScriptedMessageBox::~ScriptedMessageBox() {
  EXPECT_TRUE(answers.empty()) << answers.size() << " scripted message box answers were not used";
}

MessageAnswer ScriptedMessageBox::ask(const QString& text, MessageButtons buttons) {
  questions.push_back({text, buttons});
  // With no Cancel button, closing the box answers No.
  const MessageAnswer closed =
      buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  if (answers.empty()) {
    ADD_FAILURE() << "a message box asked \"" << text.toStdString() << "\" with no answer scripted";
    return closed;
  }
  const MessageAnswer answer = answers.front();
  answers.pop_front();
  // This fails the test but still returns Cancel, so the caller receives an answer its box does
  // not offer.
  if (answer == MessageAnswer::Cancel && buttons == MessageButtons::YesNo) {
    ADD_FAILURE() << "Cancel scripted for a Yes/No message box: \"" << text.toStdString() << "\"";
  }
  return answer;
}

ScriptedInputBox::~ScriptedInputBox() {
  EXPECT_TRUE(answers.empty()) << answers.size() << " scripted input box answers were not used";
}

QString ScriptedInputBox::ask(const QString& prompt) {
  prompts.push_back(prompt);
  if (answers.empty()) {
    ADD_FAILURE() << "an input box asked \"" << prompt.toStdString()
                  << "\" with no answer scripted";
    return {};
  }
  QString answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

void FakeClipboard::clear() {
  // Both contents are settled before the notice goes out, because the handler may query the
  // clipboard at once. Picture and text exclude each other, so each setter empties the other one
  // too.
  picture_ = {};
  text_.reset();
  tellChanged();
}

// Like the desktop's clipboard, one change and one notice for the whole replacement.
void FakeClipboard::setPicture(const Picture& picture) {
  picture_ = picture;
  text_.reset();
  tellChanged();
}

void FakeClipboard::setText(const QString& text) {
  picture_ = {};
  text_ = text;
  tellChanged();
}

void FakeClipboard::tellChanged() const {
  // A clipboard without a handler is valid; calling an empty std::function would throw.
  if (changed_) changed_();
}

PictureLoad FakeClipboard::picture() const {
  // An icon is converted on reading, not on storing; any other picture is handed back as it was
  // set, an empty one included.
  return {picture_.isIcon() ? bitmapFromImage(imageView(picture_)) : picture_, {}};
}

void RecordingPrinter::paintPicture(const Picture& picture, int x, int y) {
  events.push_back({Event::Kind::Paint, picture, x, y});
}

void RecordingPrinter::newPage() { events.push_back({Event::Kind::NewPage, {}}); }

FileResult RecordingPrinter::endDocument() {
  // The end is recorded even when failEndWith makes it fail, so a test can see that it was
  // attempted.
  events.push_back({Event::Kind::End, {}});
  return failEndWith.isEmpty() ? FileResult::success() : FileResult::failure(failEndWith);
}

void RecordingPointers::setApplicationPointer(PointerShape shape) {
  calls.push_back({Call::Target::Application, shape, {}});
}

void RecordingPointers::setCanvasPointer(PointerShape shape) {
  calls.push_back({Call::Target::Canvas, shape, {}});
}

void RecordingPointers::setCanvasPointerIcon(const Picture& icon) {
  // The shape is only a filler here; the target tells a reader to look at the icon instead.
  calls.push_back({Call::Target::CanvasIcon, PointerShape::Default, icon});
}

double ScriptedRandom::next() {
  // The empty list is refused even when cycling, as the remainder below would divide by zero.
  if (values.empty() || (!cycle && drawn_ >= values.size())) {
    ADD_FAILURE() << "random number " << drawn_ + 1 << " drawn, only " << values.size()
                  << " scripted";
    // A failed draw counts too, so drawCount gives the numbers asked for, and with two scripted
    // the next failures name number 3, then 4.
    ++drawn_;
    return 0.0;
  }
  // With two values and cycle set, the third draw has drawn_ at 2 and 2 % 2 is 0, so the first
  // value comes again.
  return values[drawn_++ % values.size()];
}

}  // namespace velmora::testing
