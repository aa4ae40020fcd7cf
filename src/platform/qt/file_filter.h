#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// Qt name filters for a file dialog filter written as "description|pattern|description|pattern"
// (patterns within a pair separated by ";"), one name filter per pair. Qt reads the patterns
// from the parentheses at the end of each name filter, so a description that already shows its
// pattern there gets it rewritten in Qt's form, and one that doesn't gets it appended. "*.*"
// means every file, as users of such filters expect; Qt's "*.*" would hide names without a dot.
// A trailing description without a pattern is dropped.
QStringList nameFiltersFromFilter(const QString& filter);

}  // namespace velmora
