#pragma once

#include <QStringList>
#include <QTextStream>

namespace ql {

// Exit statuses of quiverleaf-cli.
enum ExitStatus {
    ExitOk = 0,
    ExitMissingPicture = 1, // read, but an object names a picture its folder lacks
    ExitUnreadable = 2,     // the skin file could not be read
    ExitNotWritten = 3,     // the output could not be written
    ExitUsage = 4,          // unknown command or wrong arguments
};

// Runs one command ("check", "roundtrip", "render", with their arguments);
// what it finds goes to `out`, each error to `err` in one line. Rendering
// needs a QApplication.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace ql
