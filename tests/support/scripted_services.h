#pragma once

#include <QString>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "model/services.h"

namespace velmora::testing {

// Test doubles for the platform services. The dialogs and boxes answer from a queue that the
// test fills, like a user who knows what to click; they record how they were shown. A dialog or
// box shown with nothing left in its queue, or answers left over when the double goes away,
// fail the test: either means the code under test asked the user something other than expected.

enum class DialogKind { Open, Save, Colour, Font, Printer };

// What the user does with the next common dialog.
struct DialogAnswer {
  struct File {
    QString fileName;
    std::optional<int> filterIndex;  // none: the user left the entry shown
  };
  struct Copies {
    int count;
  };
  // monostate is a cancel.
  std::variant<std::monostate, File, Colour, FontAttributes, Copies> choice;

  static DialogAnswer cancel() { return {}; }
  static DialogAnswer file(QString fileName, std::optional<int> filterIndex = std::nullopt) {
    return {File{std::move(fileName), filterIndex}};
  }
  static DialogAnswer colour(Colour colour) { return {colour}; }
  static DialogAnswer font(FontAttributes font) { return {std::move(font)}; }
  static DialogAnswer print(int copies) { return {Copies{copies}}; }
};

// The values a common dialog held when it was shown.
struct ShownDialog {
  DialogKind kind;
  QString filter;
  int filterIndex;
  int flags;
  QString fileName;
};

class ScriptedCommonDialog final : public CommonDialog {
 public:
  ~ScriptedCommonDialog() override;

  std::deque<DialogAnswer> answers;
  std::vector<ShownDialog> shown;

  bool showOpen() override { return show(DialogKind::Open); }
  bool showSave() override { return show(DialogKind::Save); }
  bool showColour() override { return show(DialogKind::Colour); }
  bool showFont() override { return show(DialogKind::Font); }
  bool showPrinter() override { return show(DialogKind::Printer); }

 private:
  bool show(DialogKind kind);
};

class ScriptedMessageBox final : public MessageBox {
 public:
  struct Question {
    QString text;
    MessageButtons buttons;
  };

  ~ScriptedMessageBox() override;

  std::deque<MessageAnswer> answers;
  std::vector<Question> questions;
  std::vector<QString> warnings;

  MessageAnswer ask(const QString& text, MessageButtons buttons) override;
  void warn(const QString& text) override { warnings.push_back(text); }
};

class ScriptedInputBox final : public InputBox {
 public:
  ~ScriptedInputBox() override;

  std::deque<QString> answers;  // an empty text is a cancel
  std::vector<QString> prompts;

  QString ask(const QString& prompt) override;
};

// An in-memory clipboard. setText stands for another program putting text on it.
class FakeClipboard final : public Clipboard {
 public:
  void clear() override;
  void setPicture(const Picture& picture) override;
  void setText(const QString& text);
  bool hasText() const override { return text_.has_value(); }
  bool hasBitmap() const override { return !picture_.isEmpty(); }
  // As from the desktop's clipboard: always a bitmap, an icon's transparency dropped.
  PictureLoad picture() const override;
  QString text() const override { return text_.value_or(QString()); }
  void setChangeHandler(std::function<void()> changed) override { changed_ = std::move(changed); }

 private:
  void tellChanged() const;

  Picture picture_;
  std::optional<QString> text_;
  std::function<void()> changed_;
};

class RecordingPrinter final : public Printer {
 public:
  struct Event {
    enum class Kind { Paint, NewPage, End };
    Kind kind;
    Picture picture;  // for Paint
    int x = 0;
    int y = 0;
  };

  std::vector<Event> events;
  QString failEndWith;  // when set, endDocument fails with this reason

  void paintPicture(const Picture& picture, int x, int y) override;
  void newPage() override;
  FileResult endDocument() override;
};

class RecordingPointers final : public Pointers {
 public:
  struct Call {
    enum class Target { Application, Canvas, CanvasIcon };
    Target target;
    PointerShape shape = PointerShape::Default;  // for Application and Canvas
    Picture icon;                                // for CanvasIcon
  };

  std::vector<Call> calls;

  void setApplicationPointer(PointerShape shape) override;
  void setCanvasPointer(PointerShape shape) override;
  void setCanvasPointerIcon(const Picture& icon) override;
};

// Hands out the scripted numbers in order; with cycle set it starts again after the last one,
// otherwise running out fails the test.
class ScriptedRandom final : public RandomSource {
 public:
  std::vector<double> values;
  bool cycle = false;

  double next() override;
  std::size_t drawCount() const { return drawn_; }

 private:
  std::size_t drawn_ = 0;
};

// One of each double, handed to the code under test as a Services bundle.
struct ScriptedServices {
  ScriptedCommonDialog dialog;
  ScriptedMessageBox messageBox;
  ScriptedInputBox inputBox;
  FakeClipboard clipboard;
  RecordingPrinter printer;
  RecordingPointers pointers;
  ScriptedRandom random;

  Services services() {
    return {dialog, messageBox, inputBox, clipboard, printer, pointers, random};
  }
};

}  // namespace velmora::testing
