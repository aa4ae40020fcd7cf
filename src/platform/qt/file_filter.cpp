/*
 * Turns each description and pattern pair of a "|"-separated filter into one Qt name filter, with
 * the patterns joined by spaces in closing parentheses. Patterns shown in a description and the
 * pair's own go through the same splitter, so separators and "*.*" don't affect their comparison.
 */
#include "platform/qt/file_filter.h"

#include <QRegularExpression>

namespace velmora {
namespace {

QStringList patternsOf(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
  QStringList patterns = text.split(separators, Qt::SkipEmptyParts);
  for (QString& pattern : patterns) {
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  }
  return patterns;
}

// The description without a trailing "(patterns)" that lists the pair's own patterns.
QString descriptionWithoutPatterns(const QString& description, const QString& patternText) {
  const QString trimmed = description.trimmed();
  const qsizetype open = trimmed.lastIndexOf(QLatin1Char('('));
  if (open < 0 || !trimmed.endsWith(QLatin1Char(')'))) return trimmed;
  // For "Text (*.TXT)" with "*.txt", open is 5 and the size 12, so this takes 5 characters from 6:
  // "*.TXT". Lower-cased, the two match and "Text" remains. Parentheses holding anything else are
  // part of the description and stay.
  const QString shown = trimmed.mid(open + 1, trimmed.size() - open - 2);
  if (patternsOf(shown.toLower()) != patternsOf(patternText.toLower())) return trimmed;
  return trimmed.left(open).trimmed();
}

}  // namespace

QStringList nameFiltersFromFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList nameFilters;
  // An empty filter splits into one empty part, which makes no pair, so the result is an empty
  // list.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = patternsOf(parts[i + 1]);
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    const QString description = descriptionWithoutPatterns(parts[i], parts[i + 1]);
    const QString shownPatterns =
        QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    nameFilters.append(description.isEmpty() ? shownPatterns
                                             : description + QLatin1Char(' ') + shownPatterns);
  }
  return nameFilters;
}

}  // namespace velmora
