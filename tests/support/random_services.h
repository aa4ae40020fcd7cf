#pragma once

#include <cstdint>
#include <random>

#include <QString>
#include <QStringList>

#include "model/services.h"
#include "support/scripted_services.h"

namespace velmora::testing {

// Test doubles for the platform services that answer like a user clicking at random: every
// dialog and box takes its answer from one generator, cancels included. A long run reseeds the
// generator before each of its events, so an event gets the same answers whatever ran before it.

// The dice every random double throws. mt19937_64's output is fixed by the standard; the
// standard distributions are not, so the numbers are made from it here.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 1) : engine_(seed) {}
  void reseed(std::uint64_t seed) { engine_.seed(seed); }
  std::uint64_t next() { return engine_(); }
  // 0 to count - 1.
  int below(int count) { return int(engine_() % std::uint64_t(count)); }
  // low to high, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  double unit() { return double(engine_() >> 11) * 0x1.0p-53; }
  bool chance(double probability) { return unit() < probability; }
  template <typename List>
  const auto& pick(const List& list) {
    return list[std::size_t(below(int(std::size(list))))];
  }

 private:
  std::mt19937_64 engine_;
};

// The user behind the random doubles: the dice they answer from, and what they answered since
// the log was last emptied, so that a shortened run can say what each box was told.
struct RandomUser {
  Dice dice;
  QStringList answers;
};

// The files the Open and Save dialogs can name.
struct RandomFileChoices {
  QStringList open;  // pictures, a damaged file and one that is not there
  QStringList save;  // good names and one in a folder that is not there
};

class RandomCommonDialog final : public CommonDialog {
 public:
  RandomCommonDialog(RandomUser& user, RandomFileChoices files) : user_(user), files_(std::move(files)) {}

  bool showOpen() override;
  bool showSave() override;
  bool showColour() override;
  bool showFont() override;
  bool showPrinter() override;

 private:
  // A cancel one time in five; otherwise `answer` runs and its text goes to the log.
  template <typename Answer>
  bool answerOrCancel(const char* dialog, Answer&& answer);

  RandomUser& user_;
  RandomFileChoices files_;
};

// Any answer the box offers.
class RandomMessageBox final : public MessageBox {
 public:
  explicit RandomMessageBox(RandomUser& user) : user_(user) {}
  MessageAnswer ask(const QString& text, MessageButtons buttons) override;
  void warn(const QString& text) override { user_.answers << QStringLiteral("OK to: ") + text; }

 private:
  RandomUser& user_;
};

// A short random text, or a cancel.
class RandomInputBox final : public InputBox {
 public:
  explicit RandomInputBox(RandomUser& user) : user_(user) {}
  QString ask(const QString& prompt) override;

 private:
  RandomUser& user_;
};

// A text of one to `longest` characters, letters, digits, spaces and a few beyond ASCII.
QString randomText(Dice& dice, int longest);

// The spray's numbers, from the same dice; they go to no log.
class DiceRandomSource final : public RandomSource {
 public:
  explicit DiceRandomSource(Dice& dice) : dice_(dice) {}
  double next() override { return dice_.unit(); }

 private:
  Dice& dice_;
};

// Prints nowhere and keeps only a count, so a long run does not hold every printed page.
class CountingPrinter final : public Printer {
 public:
  void paintPicture(const Picture&, int, int) override { ++paints; }
  void newPage() override {}
  FileResult endDocument() override { return FileResult::success(); }

  long paints = 0;
};

class IgnoredPointers final : public Pointers {
 public:
  void setApplicationPointer(PointerShape) override {}
  void setCanvasPointer(PointerShape) override {}
  void setCanvasPointerIcon(const Picture&) override {}
};

// One of each, handed to the program as a Services bundle.
struct RandomServices {
  explicit RandomServices(RandomFileChoices files)
      : dialog(user, std::move(files)), messageBox(user), inputBox(user), random(user.dice) {}

  RandomUser user;
  RandomCommonDialog dialog;
  RandomMessageBox messageBox;
  RandomInputBox inputBox;
  FakeClipboard clipboard;
  CountingPrinter printer;
  IgnoredPointers pointers;
  DiceRandomSource random;

  Services services() { return {dialog, messageBox, inputBox, clipboard, printer, pointers, random}; }
};

}  // namespace velmora::testing
