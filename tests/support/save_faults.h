#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

namespace velmora::test {

// The ways a save can find its place unwritable.
enum class SaveFault { ReadOnlyFolder, PathThroughAFile, NameTooLong, FullDisk };
std::vector<SaveFault> allSaveFaults();
std::string saveFaultName(SaveFault fault);

struct SaveUnderFault {
  QString report;                 // what the save handed back, e.g. the message the user saw
  QString expectedReason;         // the system's reason the report must name
  bool oldFileIntact = false;     // the file that was there before, byte for byte
  bool nothingLeftBehind = false; // no temporary or partial file beside it
};

// Runs `save` in a child process against a path where `fault` makes writing fail, with an
// existing file there (or, for a path through a file, that file) to be kept as it was. The
// child may mount a tiny file system (or else limit its file size) and drop the rights that
// let root write anywhere, without touching the test process.
SaveUnderFault saveUnderFault(SaveFault fault, const std::function<QString(const QString& path)>& save);

// What a save through the Save dialog told the user, for the report: its one warning when that
// names the file, otherwise what went wrong instead.
QString warningReport(bool saved, const std::vector<QString>& warnings, const QString& path);

// A save that failed as it should: the system's reason in the report, the old file kept byte for
// byte, nothing left beside it.
void expectToldAndKept(const SaveUnderFault& outcome);

}  // namespace velmora::test
