/*
 * Makes a save fail for a real system reason and reports how it behaved. saveUnderFault forks; the
 * child arranges the fault, runs the save, compares the folder and the old file with their state
 * before, and sends its findings through a pipe as text that the parent takes apart. The fork
 * matters because the faults change the rights, mounts or limits of the whole process, and these
 * must end with the child. expectToldAndKept then checks the outcome.
 */
#include "support/save_faults.h"

#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QByteArray kOldContents = "the file as it was before the save\n";

void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(contents);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Root writes into read-only folders; without these rights the folder's mode holds for it too.
void dropRootFileRights() {
  // Version 3 of this interface carries 64 capability bits in two 32-bit words, hence the array of
  // two; pid 0 means the caller.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return;
  // The capability number selects a word and a bit: CAP_FOWNER is 3, so bit 3 of word 0. Only the
  // effective set is cleared, which is the one the kernel checks.
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) data[cap / 32].effective &= ~(1u << (cap % 32));
  syscall(SYS_capset, &header, data);
}

bool fillUp(const QString& folder) {
  QFile filler(folder + QStringLiteral("/filler"));
  // Unbuffered, so that each write reaches the file system and its failure ends the loop below; a
  // buffer would accept blocks that no longer fit.
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray block(4096, 'f');
  while (filler.write(block) > 0) {
  }
  return true;
}

// Fills a file system of a few kilobytes mounted over `folder`, in a mount namespace of this
// process alone, after `prepare` has put its files there; where mounting is not allowed, a
// file-size limit of one byte stands in for the full disk.
QString makeDiskFull(const QString& folder, const std::function<void()>& prepare) {
  const QByteArray where = QFile::encodeName(folder);
  // The order matters: the process gets its own mount namespace, then its mounts are made private
  // so that nothing propagates back to the parent's, and only then is the small file system
  // mounted. It disappears when the child exits. A failure at any step leads to the size limit
  // below.
  if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
      mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0) {
    // The mount hides whatever the folder held, so the files go in after it, and before the filler
    // takes the remaining space.
    prepare();
    if (fillUp(folder)) return QStringLiteral("No space left on device");
  }
  // The old file is longer than one byte, so it has to be written before the limit applies.
  prepare();
  // By default SIGXFSZ kills a process that exceeds the limit; when it is ignored, the write fails
  // with an error the save can report.
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{1, 1};
  setrlimit(RLIMIT_FSIZE, &limit);
  return QStringLiteral("File too large");
}

struct Setting {
  QString path;      // where the save goes
  QString oldFile;   // what must stay as it was
  QString reason;
};

// Meant for the child: it may change the rights, mounts or limits of the calling process for good.
// The old file is put in place before the fault takes hold.
Setting arrange(SaveFault fault, const QString& root) {
  const QString folder = root + QStringLiteral("/place");
  QDir().mkpath(folder);
  switch (fault) {
    case SaveFault::ReadOnlyFolder: {
      const QString path = folder + QStringLiteral("/picture.bmp");
      writeFile(path, kOldContents);
      // Read and execute rights remain, so the folder can still be listed and the old file read
      // for the later checks.
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      dropRootFileRights();
      return {path, path, QStringLiteral("Permission denied")};
    }
    case SaveFault::PathThroughAFile: {
      const QString file = folder + QStringLiteral("/plain-file");
      writeFile(file, kOldContents);
      return {file + QStringLiteral("/picture.bmp"), file, QStringLiteral("Not a directory")};
    }
    case SaveFault::NameTooLong: {
      const QString old = folder + QStringLiteral("/picture.bmp");
      writeFile(old, kOldContents);
      // The name comes to 304 bytes with its extension, over the 255 that common Linux file
      // systems allow for one component.
      return {folder + QLatin1Char('/') + QString(300, QLatin1Char('n')) + QStringLiteral(".bmp"), old,
              QStringLiteral("File name too long")};
    }
    case SaveFault::FullDisk: {
      const QString path = folder + QStringLiteral("/picture.bmp");
      return {path, path, makeDiskFull(folder, [&path] { writeFile(path, kOldContents); })};
    }
  }
  return {};
}

// The child's findings, one field a line (the report last, since it may hold line ends).
QByteArray runInChild(SaveFault fault, const QString& root, const std::function<QString(const QString&)>& save) {
  const Setting setting = arrange(fault, root);
  // Listed after arrange, so the filler of a full disk counts on both sides. Hidden files are
  // included because a temporary file may start with a dot.
  const QStringList before = QDir(QFileInfo(setting.oldFile).absolutePath()).entryList(QDir::Files | QDir::Hidden);
  const QString report = save(setting.path);
  const QStringList after = QDir(QFileInfo(setting.oldFile).absolutePath()).entryList(QDir::Files | QDir::Hidden);
  const bool intact = readFile(setting.oldFile) == kOldContents;
  // Two digits make up the middle line, intact and then nothing left behind: "Permission denied",
  // "10", then the report means the old file survived but the folder's listing changed.
  return (setting.reason + QLatin1Char('\n') + QString::number(intact) + QString::number(before == after) +
          QLatin1Char('\n') + report)
      .toUtf8();
}

}  // namespace

std::vector<SaveFault> allSaveFaults() {
  return {SaveFault::ReadOnlyFolder, SaveFault::PathThroughAFile, SaveFault::NameTooLong, SaveFault::FullDisk};
}

std::string saveFaultName(SaveFault fault) {
  switch (fault) {
    case SaveFault::ReadOnlyFolder: return "ReadOnlyFolder";
    case SaveFault::PathThroughAFile: return "PathThroughAFile";
    case SaveFault::NameTooLong: return "NameTooLong";
    case SaveFault::FullDisk: return "FullDisk";
  }
  return {};
}

SaveUnderFault saveUnderFault(SaveFault fault, const std::function<QString(const QString& path)>& save) {
  QTemporaryDir root;
  int channel[2];
  // The default result has both flags false, so a set-up that fails cannot pass expectToldAndKept.
  if (!root.isValid() || pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const QByteArray findings = runInChild(fault, root.path(), save);
    // A pipe may take only part of a long report at once, so the rest is sent in further rounds.
    for (qsizetype sent = 0; sent < findings.size();) {
      const ssize_t n = write(channel[1], findings.constData() + sent, std::size_t(findings.size() - sent));
      if (n <= 0) break;
      sent += n;
    }
    // _exit skips destructors, so the child's copy of `root` does not delete the folder the parent
    // still owns.
    _exit(0);
  }
  // While the parent held this end open, the read loop would never see the end of the data.
  close(channel[1]);
  QByteArray findings;
  char buffer[4096];
  // Reading to the end comes before waitpid: a child with more to send than the pipe holds would
  // block, and waiting for it first would hang both.
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) findings.append(buffer, n);
  close(channel[0]);
  waitpid(child, nullptr, 0);
  // The read-only folder must be writable again for the temporary folder to go.
  QFile::setPermissions(root.path() + QStringLiteral("/place"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  const QString text = QString::fromUtf8(findings);
  const qsizetype first = text.indexOf(QLatin1Char('\n'));
  const qsizetype second = text.indexOf(QLatin1Char('\n'), first + 1);
  // A child that died before sending its findings leaves fewer than two line ends, and the default
  // result stands for that.
  if (first < 0 || second < 0) return {};
  // With "Permission denied" the first line end is at 17, the flags at 18 and 19, the second line
  // end at 20, and the report starts at 21.
  return {text.mid(second + 1), text.left(first), text.mid(first + 1, 1) == QLatin1String("1"),
          text.mid(first + 2, 1) == QLatin1String("1")};
}

QString warningReport(bool saved, const std::vector<QString>& warnings, const QString& path) {
  // The count is checked before warnings[0] is read. The texts returned for a wrong outcome lack
  // the system's reason, so expectToldAndKept fails on them and prints them.
  if (saved || warnings.size() != 1) return QStringLiteral("saved, or not one warning");
  return warnings[0].contains(path) ? warnings[0] : QStringLiteral("the warning does not name the file");
}

void expectToldAndKept(const SaveUnderFault& outcome) {
  EXPECT_TRUE(outcome.report.contains(outcome.expectedReason)) << outcome.report.toStdString();
  EXPECT_TRUE(outcome.oldFileIntact);
  EXPECT_TRUE(outcome.nothingLeftBehind);
}

}  // namespace velmora::test
