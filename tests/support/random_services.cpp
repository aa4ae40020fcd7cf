/*
 * Answers dialogs, message boxes and input boxes at random and logs each answer as text. The draws
 * come from one shared generator, so their number and order are part of the result: adding,
 * dropping or swapping a draw changes what a given seed replays. The dialogs share one helper that
 * settles cancelling first and fills in values only afterwards.
 */
#include "support/random_services.h"

#include <array>

namespace velmora::testing {
namespace {

// Equal colours next to each other matter to fills, so half the colours come from a few.
constexpr std::array<Colour, 6> kCommonColours = {kBlack, kWhite, kRed, kBlue, kLightGrey, 0x00FF00};

}  // namespace

template <typename Answer>
bool RandomCommonDialog::answerOrCancel(const char* dialog, Answer&& answer) {
  const QString name = QString::fromLatin1(dialog);
  // This draw comes before any of the dialog's own, and a cancel returns without running `answer`,
  // so the dialog's values stay as they were.
  if (user_.dice.chance(0.2)) {
    user_.answers << name + QStringLiteral(" dialog: Cancel");
    return false;
  }
  user_.answers << name + QStringLiteral(" dialog: ") + answer();
  return true;
}

bool RandomCommonDialog::showOpen() {
  // The assignment's value is the chosen name, so one expression both sets fileName and supplies
  // the log text. The list must not be empty, since pick takes a remainder by its size.
  return answerOrCancel("Open", [&] { return fileName = user_.dice.pick(files_.open); });
}

bool RandomCommonDialog::showSave() {
  return answerOrCancel("Save", [&] { return fileName = user_.dice.pick(files_.save); });
}

bool RandomCommonDialog::showColour() {
  return answerOrCancel("Colour", [&] {
    Dice& dice = user_.dice;
    // The mask keeps the low 24 bits, a colour without alpha. Either branch costs one draw after
    // the coin toss.
    colour = dice.chance(0.5) ? dice.pick(kCommonColours) : Colour(dice.next() & 0xFFFFFF);
    // Padded to six hexadecimal digits, so 255 is logged as 0x0000ff.
    return QStringLiteral("0x%1").arg(colour, 6, 16, QLatin1Char('0'));
  });
}

bool RandomCommonDialog::showFont() {
  return answerOrCancel("Font", [&] {
    static const std::array<const char*, 4> kNames = {"Sans Serif", "Serif", "Monospace", "No Such Font"};
    static const std::array<double, 7> kSizes = {1, 6, 8.25, 10, 14, 24, 48};
    Dice& dice = user_.dice;
    // One draw a statement keeps the order fixed; as arguments of a single call they could be
    // evaluated in any order.
    font.name = QString::fromLatin1(dice.pick(kNames));
    font.sizePoints = dice.pick(kSizes);
    font.bold = dice.chance(0.3);
    font.italic = dice.chance(0.3);
    font.underline = dice.chance(0.2);
    font.strikethrough = dice.chance(0.2);
    return QStringLiteral("%1 %2%3%4%5%6")
        .arg(font.name)
        .arg(font.sizePoints)
        .arg(font.bold ? " bold" : "", font.italic ? " italic" : "", font.underline ? " underline" : "",
             font.strikethrough ? " strikethrough" : "");
  });
}

bool RandomCommonDialog::showPrinter() {
  return answerOrCancel("Print", [&] {
    copies = user_.dice.between(1, 3);
    return QStringLiteral("%1 copies").arg(copies);
  });
}

MessageAnswer RandomMessageBox::ask(const QString& text, MessageButtons buttons) {
  static const std::array<MessageAnswer, 3> kAnswers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
  static const std::array<const char*, 3> kNames = {"Yes", "No", "Cancel"};
  // Cancel stands last in both arrays, so drawing below 2 leaves it out for a Yes/No box.
  const int answer = user_.dice.below(buttons == MessageButtons::YesNo ? 2 : 3);
  user_.answers << QString::fromLatin1(kNames[std::size_t(answer)]) + QStringLiteral(" to: ") + text;
  return kAnswers[std::size_t(answer)];
}

QString RandomInputBox::ask(const QString& prompt) {
  // An empty text means a cancel, and randomText gives at least one character, so the two cannot
  // be confused.
  const QString text = user_.dice.chance(0.25) ? QString() : randomText(user_.dice, 12);
  user_.answers << (text.isEmpty() ? QStringLiteral("Cancel") : QStringLiteral("\"%1\"").arg(text)) +
                       QStringLiteral(" to: ") + prompt;
  return text;
}

QString randomText(Dice& dice, int longest) {
  static const QString kCharacters = QStringLiteral("abcXYZ019 .-_éßΩ日");
  QString text;
  const int length = dice.between(1, longest);
  // Each of these characters fits in one QChar, so picking by index cannot split a surrogate pair.
  for (int i = 0; i < length; ++i) text += kCharacters[dice.below(int(kCharacters.size()))];
  return text;
}

}  // namespace velmora::testing
