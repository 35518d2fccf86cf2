// What the program hands the Windows shell: the picture editor and the
// calculator with the verb "open", and Explorer with a file selected.

#include "platform/desktop/qtdesktop.h"

#include <QDir>
#include <QtTest>

using namespace ql;

class TestShellCalls : public QObject {
    Q_OBJECT
private slots:
    void start_data();
    void start();
    void select_data();
    void select();
};

namespace {

// Paths of the rows are written with "/" from the system's root.
QString rooted(const QString &path)
{
    // The root path already ends in a separator, so path must not begin with one. On Unix
    // "Tools/editor.exe" becomes "/Tools/editor.exe"; on Windows the separators become
    // backslashes.
    return QDir::toNativeSeparators(QDir::rootPath() + path);
}

} // namespace

void TestShellCalls::start_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("parameters");

    // The argument is expected in quotes, which keep a path with blanks together as one parameter;
    // the program path stays unquoted.
    QTest::newRow("path-with-blanks") << "Windows/system32/mspaint.exe"
                                      << "Skins/My skin/a b.png" << '"' + rooted("Skins/My skin/a b.png") + '"';
    QTest::newRow("cyrillic-path") << "Tools/editor.exe" << QStringLiteral("Скины/Зима/кнопка.png")
                                   << '"' + rooted(QStringLiteral("Скины/Зима/кнопка.png")) + '"';
    // Without an argument the parameters must be empty, not a pair of quotes around nothing.
    QTest::newRow("no-argument") << "Windows/system32/calc.exe"
                                 << ""
                                 << "";
}

void TestShellCalls::start()
{
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QString, parameters);
    const QString from = QDir::rootPath();
    // An empty argument has to be passed on as an empty string: from + "" would be the root folder
    // itself. The paths go in with "/" and are expected back in native spelling.
    const ShellCall call = shellStart(from + program, argument.isEmpty() ? QString() : from + argument);
    QCOMPARE(call, (ShellCall{rooted(program), parameters, QString()}));
}

void TestShellCalls::select_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("folder");

    QTest::newRow("skin-file") << "Skins/Skin.msf"
                               << "/select, Skin.msf" << rooted("Skins/");
    // The bare file name follows the "/select, " part without quotes, even with blanks in it. Its
    // folder goes in the third field and keeps the closing separator.
    QTest::newRow("blanks-in-both") << "My skins/Winter skin.msf"
                                    << "/select, Winter skin.msf" << rooted("My skins/");
    QTest::newRow("picture-in-work-folder")
        << QStringLiteral("Quiverleaf/WorkDir/Зима/кнопка.png") << QStringLiteral("/select, кнопка.png")
        << rooted(QStringLiteral("Quiverleaf/WorkDir/Зима/"));
}

void TestShellCalls::select()
{
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QFETCH(QString, folder);
    QCOMPARE(shellSelect(QDir::rootPath() + file), (ShellCall{"explorer.exe", parameters, folder}));
    // A path in the system's own spelling gives the same call.
    QCOMPARE(shellSelect(rooted(file)), (ShellCall{"explorer.exe", parameters, folder}));
}

QTEST_GUILESS_MAIN(TestShellCalls)
#include "test_shellcalls.moc"
