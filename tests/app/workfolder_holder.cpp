// A second program for the work-folder tests: it enters a work folder the
// way the program does and keeps it until its input ends.
//
//   workfolder_holder PROGRAM_FOLDER PICTURE_FOLDER [SKIN_FILE]
//
// With a skin file it works on that skin as loaded, its pictures taken from
// PICTURE_FOLDER beside it. It prints the work folder and the work copy of
// the skin file (an empty line for a new skin), then reads lines:
//   save FOLDER  copies the work folder into FOLDER as a save does
// At the end of its input it ends as the program does: the work folder is
// cleared of what the last save holds, and then let go.

#include "app/appstate.h"
#include "app/workfolder.h"
#include "platform/filegate.h"
#include "platform/foldercopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    ql::AppState state;
    state.env.programFolder = args[1];
    ql::initWorkFolder(state);
    if (args.size() > 3) {
        state.loadedSkinPath = args[3];
        state.sourceSkinFolder = QFileInfo(args[3]).absolutePath() + u'/' + args[2] + u'/';
        ql::enterLoadedSkinWorkFolder(state, args[2]);
    } else {
        ql::EnterDesignPageWorkFolder(state, args[2]);
    }

    QTextStream out(stdout);
    out << state.workFolder << '\n' << state.loadedSkinWorkCopy << '\n';
    out.flush();
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.startsWith(QStringLiteral("save "))) {
            state.savedSkinFolder = line.mid(5) + u'/';
            // The copy goes through a gate of the nearest folder that exists.
            QString existing = state.savedSkinFolder;
            while (!QFileInfo(existing).isDir())
                existing = QFileInfo(QDir::cleanPath(existing)).absolutePath();
            ql::CopyFolderTree(ql::FileGate(state.workFolder), state.workFolder, ql::FileGate(existing),
                               state.savedSkinFolder);
        }
        out << "done\n";
        out.flush();
    }
    ql::ClearWorkFolderAfterSave(state, state.savedSkinFolder);
    return 0;
}
