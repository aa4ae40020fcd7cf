/*
 * Passes each argument after argv[0] through fileNameFromBytes; an argc of 0 or 1 gives an empty
 * list.
 */
#include "app/command_line.h"

#include "platform/pictures/file_name_bytes.h"

namespace velmora {

QStringList commandLineArguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments += fileNameFromBytes(QByteArrayView(argv[i]));
  return arguments;
}

}  // namespace velmora
