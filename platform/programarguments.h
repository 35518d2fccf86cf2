#pragma once

#include <QStringList>

namespace ql {

// The arguments after the program's name, as the user typed them: none is
// taken away as an option of Qt's own ("-reverse", "-platform", ...), and
// each is decoded as the platform hands it over (the wide command line on
// Windows, the locale's encoding elsewhere).
QStringList programArguments(int argc, char *argv[]);

} // namespace ql
