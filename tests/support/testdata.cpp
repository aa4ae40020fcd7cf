/*
 * Turns names into paths under the folder compiled in as VELMORA_TESTDATA_DIR and tells whether
 * that folder exists on disk.
 */
#include "support/testdata.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::test {

QString testdataFolder() { return QDir::cleanPath(QStringLiteral(VELMORA_TESTDATA_DIR)); }

bool testdataPresent() { return QFileInfo(testdataFolder()).isDir(); }

QString testdataPath(const QString& relative) { return QDir(testdataFolder()).filePath(relative); }

}  // namespace velmora::test
