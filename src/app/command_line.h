#pragma once

#include <QStringList>

namespace velmora {

// The program's arguments after its own name, each the very bytes it was given: a file name
// need not be UTF-8, and Qt's own list of arguments loses the bytes that are not.
QStringList commandLineArguments(int argc, const char* const* argv);

}  // namespace velmora
