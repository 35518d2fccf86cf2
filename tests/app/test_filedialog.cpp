/*
 * Opens the desktop's file dialog on a temporary folder holding one subfolder and one file, and
 * reads the list's cells to see that type, size and date follow the program's language. openFile
 * returns only after the dialog closes, so a timer started beforehand does the reading and then
 * rejects the dialog. The cells travel through shown and seen to the checks after the call.
 */
#include "app/errorhandler.h"
#include "app/translations.h"
#include "platform/desktop/qtdesktop.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace ql;

// Qt's own file dialog words a folder's type, sizes and dates in the
// system's locale; the program's dialogs speak the program's language.
class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, so the English row leaves no language behind.
    void cleanup() { applyLanguage(RussianLanguage); }
    void listSpeaksTheProgramsLanguage_data();
    void listSpeaksTheProgramsLanguage();
};

void TestFileDialog::listSpeaksTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folderType");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("russian") << RussianLanguage << QStringLiteral("Папка") << QLocale(QLocale::Russian);
    QTest::newRow("english") << EnglishLanguage << QStringLiteral("Folder") << QLocale(QLocale::English);
}

void TestFileDialog::listSpeaksTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, folderType);
    QFETCH(QLocale, locale);
    applyLanguage(language);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Skins")));
    QFile file(dir.filePath(QStringLiteral("big.msf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(300 * 1024, 'x')) > 0);
    file.close();
    // A date whose month is spelt out in the short format of neither language alike.
    const QDateTime when(QDate(2026, 5, 7), QTime(14, 30));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The time is set after the writing is done and closed, since a later write would move it
    // again.
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();

    QStringList shown;
    bool seen = false;
    // Fires inside the dialog's own event loop, which is already running when openFile has the
    // dialog up.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setViewMode(QFileDialog::Detail);
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        QAbstractItemModel *model = tree->model();
        // The file system model fills in the background, so the two rows are waited for.
        QTRY_COMPARE(model->rowCount(tree->rootIndex()), 2);
        for (int row = 0; row < 2; ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << model->index(row, column, tree->rootIndex()).data().toString();
            shown << cells.join(u'|');
        }
        // A failed check above returns from the lambda alone; the flag tells the test that the
        // reading got this far.
        seen = true;
        dialog->reject();
    });
    QtDesktop desktop;
    QCOMPARE(desktop.openFile(nullptr, QStringLiteral("title"), dir.path(), {QStringLiteral("*.msf")}), QString());
    QVERIFY(seen);
    // Capital S sorts before small b, which puts the folder at 0 and the file at 1.
    shown.sort();
    QCOMPARE(shown.size(), 2);
    // The two bars enclose the size cell, empty for a folder.
    QVERIFY2(shown[0].startsWith(QStringLiteral("Skins||") + folderType + u'|'), qPrintable(shown[0]));
    const QString expectedFile = QStringLiteral("big.msf|%1|").arg(locale.formattedDataSize(300 * 1024));
    QVERIFY2(shown[1].startsWith(expectedFile), qPrintable(shown[1]));
    QVERIFY2(shown[1].endsWith(u'|' + locale.toString(when, QLocale::ShortFormat)), qPrintable(shown[1]));
}

int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestFileDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_filedialog.moc"
