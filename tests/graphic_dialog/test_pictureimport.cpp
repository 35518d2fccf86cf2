/*
 * Drives picture import in the graphic dialog from the pick or drop to the element it yields. A
 * test makes files in a work folder and in a second folder outside it, queues the path the fake
 * file dialog will return, clicks the import button, and then checks the form, the messages and
 * the files on disk. The rename dialog runs modally inside that click, so its answer has to be set
 * up beforehand. Tests of refused input check that the element, the work folder and the shown name
 * stay as they were. The first tests cover the path, size and shell helpers and the rename dialog
 * on its own.
 */
#include "dialogdriver.h"

#include "graphic_dialog/pictureimport.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "tests/shared/dropfiles.h"
#include "tests/shared/filetree.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ql;
using namespace testing;

namespace {

// Counts showings of a dialog and closes it at once, so that a test that
// expects none does not hang when one comes.
class ShowCounter : public QObject {
public:
    // Qt drops an event filter when the filter object dies, so the counting and closing last
    // exactly as long as the counter does.
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            // The zero timer closes the dialog after the show event has been handled, from the
            // dialog's own event loop. The watched widget is the timer's context, so nothing fires
            // if it is gone by then.
            QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        // The event goes on to the dialog, which must still be shown normally for the close to end
        // it.
        return false;
    }
};

// A TGA header the host refuses, with pixel bytes enough for its size.
QByteArray refusedTga(int type, int bits)
{
    // A TGA header is 18 bytes. Byte 2 holds the image type, bytes 12 and 14 the low bytes of
    // width and height, and byte 16 the bits per pixel; the rest stay zero.
    QByteArray out(18, '\0');
    out[2] = char(type);
    out[12] = 8;
    out[14] = 8;
    out[16] = char(bits);
    // An 8 x 8 picture at 24 bits gets 192 bytes and at 8 bits 64, so a refusal of these files
    // comes from the header and not from missing pixels.
    return out + QByteArray(8 * 8 * qMax(1, bits / 8), '\x40');
}

// Reads the picture back from disk, independently of what the form shows; a file that cannot be
// read gives a null image.
QImage Picture(const QString &path)
{
    return QImage(path);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a test that
// needs the file to exist checks that separately.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Never returns null: a wrong name ends the whole test program through qFatal and prints the name,
// so callers use the result directly.
template <typename T = QWidget> T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (w == nullptr)
        qFatal("no control %s", name);
    return w;
}

// Types text of any alphabet; QTest::keyClicks knows only ASCII.
void typeText(QWidget *field, const QString &text)
{
    // Sends one key event per UTF-16 unit with the character as its text; the key code is left
    // unknown because the text is what matters to the field.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The rename dialog's answer: what to type, and how to leave it.
void answerRename(const QString &typed, bool tickDontShow = false, bool closeBox = false)
{
    // Set this up before starting the import, since the import click does not return while the
    // dialog is open. The arguments are captured by value because the handler runs after this
    // function has returned.
    whenModal<RenamePictureDialog>([=](RenamePictureDialog *dialog) {
        // Clicks near the left edge, where the tick box is. The default point is the middle of the
        // widget, which in a wide check box can lie beyond its label and do nothing.
        if (tickDontShow)
            QTest::mouseClick(child(dialog, "ShowThisDialogCheckBox"), Qt::LeftButton, {}, QPoint(8, 8));
        auto *edit = child<QLineEdit>(dialog, "NewElementNameEdit");
        QTest::keyClicks(edit, typed);
        if (closeBox)
            dialog->close();
        else
            QTest::mouseClick(child(dialog, "OkButton"), Qt::LeftButton);
    });
}

// A dialog already open on an element, with a PNG waiting outside the work folder. Tests that need
// files in the work folder before the form opens use Dialog directly or call open again.
struct Import : Dialog {
    QString picked;

    explicit Import(int width = 48, int height = 32, const TElement &start = pictureElement("none.png"),
                    const QStringList &namesInUse = {})
    {
        // Written outside the work folder, so that taking it requires a copy.
        picked = writePng(outside.path(), "pic.png", width, height);
        open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25), namesInUse);
        // Entry 2 is the type that a dropped picture selects as well; the import button is used
        // with this type chosen.
        chooseItem(list("GraphType"), 2);
    }

    void run(const QString &path)
    {
        // The path has to be queued before the click, because the fake file dialog takes its
        // answer during it. With no answer queued the pick counts as cancelled.
        desktop.fileAnswers << path;
        QTest::mouseClick(find("ChangeAllButton"), Qt::LeftButton);
    }
    void run() { run(picked); }

    QString caption() { return find<QLabel>("FileName")->text(); }
    // The size of the picture held by the view, in picture pixels and so independent of the zoom.
    QSize area() { return find<PictureView>("Image1")->picture().size(); }
};

} // namespace

class TestPictureImport : public QObject {
    Q_OBJECT
private slots:
    void fileUrlToPath_data();
    void fileUrlToPath();
    void readPngSize();
    void fileSizes_data();
    void fileSizes();
    void showFileInShell();
    void renameDialogShowsTheFile();
    void openWorkDirButton();
    void importCopiesAndRenames_data();
    void importCopiesAndRenames();
    void renameRefusesUnfitNames_data();
    void renameRefusesUnfitNames();
    void importRefusesNamesTheSkinFileCannotHold_data();
    void importRefusesNamesTheSkinFileCannotHold();
    void dontShowAgain_data();
    void dontShowAgain();
    void guidesAndMaximaFollowThePicture();
    void pickingThePictureInUseKeepsIt();
    void previousPictureDeletedOnlyWhenUnused_data();
    void previousPictureDeletedOnlyWhenUnused();
    void sameNameReplacesTheWorkFile();
    void renameOntoTakenNameUsesThatPicture();
    void renameCopiesAPictureStillNamed_data();
    void renameCopiesAPictureStillNamed();
    void cancelChangesNothing();
    void unreadablePickChangesNothing();
    void failedCopyIsReported();
    void droppedPictureIsTakenAsPicked_data();
    void droppedPictureIsTakenAsPicked();
    void refusedDropChangesNothing_data();
    void refusedDropChangesNothing();
    void importOverAFragmentGivesAnImage_data();
    void importOverAFragmentGivesAnImage();
    void refusedTgaChangesNothing_data();
    void refusedTgaChangesNothing();
};

void TestPictureImport::fileUrlToPath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::newRow("drive-and-space") << "file:///C:/My%20Skins/work"
                                     << "C:\\My Skins\\work\\";
    // A trailing slash becomes the trailing backslash; no second one is added.
    QTest::newRow("already-ends") << "file:///D:/a/"
                                  << "D:\\a\\";
    // Only the escaped space is decoded, so %C3%A9 stays as it is written.
    QTest::newRow("other-escapes-stay") << "file:///C:/caf%C3%A9"
                                        << "C:\\caf%C3%A9\\";
    QTest::newRow("not-file-url") << "http://example.org/a"
                                  << "http://example.org/a";
    // With two slashes and a host this is not the local form, so it comes back unchanged, like the
    // http address.
    QTest::newRow("host-file-url") << "file://server/share"
                                   << "file://server/share";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPictureImport::fileUrlToPath()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(FileUrlToPath(url), path);
}

void TestPictureImport::readPngSize()
{
    QTemporaryDir dir;
    QCOMPARE(ReadPngSize(writePng(dir.path(), "a.png", 48, 32)), QSize(48, 32));
    // Long enough for a header but without the PNG signature. A bad or missing file gives 0 x 0
    // and not an invalid QSize, which would be -1 x -1.
    QCOMPARE(ReadPngSize(writeBytes(dir.path(), "b.png", "GIF89a plus enough bytes for a header")), QSize(0, 0));
    // The signature alone is not enough: the file ends before the width and height.
    QCOMPARE(ReadPngSize(writeBytes(dir.path(), "c.png", QByteArray("\x89PNG\r\n\x1a\n", 8))), QSize(0, 0));
    QCOMPARE(ReadPngSize(dir.path() + "/missing.png"), QSize(0, 0));
    // Only the low 16 bits of the header's width and height count.
    QByteArray header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x11\x70\0\0\0\x05", 24);
    // The width field is 0x00011170, of which 0x1170 = 4464 remains. The array ends right after
    // the height, so 24 bytes are enough to read a size; the explicit length is needed because the
    // literal contains zero bytes.
    QCOMPARE(ReadPngSize(writeBytes(dir.path(), "d.png", header)), QSize(0x1170, 5));
}

void TestPictureImport::fileSizes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("text");
    // Whole kilobytes of 1024 bytes, rounded down: 5000 / 1024 = 4.88 shows as 4, and 1023 shows
    // as 0.
    QTest::newRow("5000") << 5000 << "~4 kb";
    QTest::newRow("1023") << 1023 << "~0 kb";
    QTest::newRow("1024") << 1024 << "~1 kb";
    QTest::newRow("empty") << 0 << "~0 kb";
}

void TestPictureImport::fileSizes()
{
    QFETCH(int, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = writeBytes(dir.path(), "f.bin", QByteArray(bytes, 'x'));
    QCOMPARE(QueryFileSize(path), qint64(bytes));
    QCOMPARE(fileSizeText(QueryFileSize(path)), text);
    // -1 stands for no such file and for a folder, which keeps both apart from an empty file with
    // size 0. As text, both -1 and 0 show as 0 kb.
    QCOMPARE(QueryFileSize(dir.path() + "/none"), qint64(-1));
    QCOMPARE(QueryFileSize(dir.path()), qint64(-1));
    QCOMPARE(fileSizeText(-1), QStringLiteral("~0 kb"));
}

void TestPictureImport::showFileInShell()
{
    QTemporaryDir dir;
    FakeDesktop desktop;
    // A missing file and a folder are refused before the desktop is asked, hence the empty call
    // list below.
    QVERIFY(!ShowFileInShell(desktop, dir.path() + "/missing.png"));
    QVERIFY(!ShowFileInShell(desktop, dir.path()));
    QVERIFY(desktop.calls.isEmpty());
    const QString path = writePng(dir.path(), "a.png", 2, 2);
    QVERIFY(ShowFileInShell(desktop, path));
    QCOMPARE(desktop.callsOf("ShowFileInFileManager").size(), 1);
    QCOMPARE(desktop.callsOf("ShowFileInFileManager").first().args, QStringList{path});
}

void TestPictureImport::renameDialogShowsTheFile()
{
    QTemporaryDir dir;
    FakeDesktop desktop;
    RenamePictureDialog form(desktop);
    // The folder is handed over with its closing slash, in the form to which a file name can be
    // appended directly.
    const QString folder = dir.path() + u'/';
    writeBytes(dir.path(), "data.bin", QByteArray(5000, 'x'));
    writePng(dir.path(), "pic.png", 48, 32);

    form.setWorkFolder(folder);
    form.setFileName("data.bin");
    form.show();
    QCOMPARE(child<QLabel>(&form, "FileNameLabel")->text(), QStringLiteral("data.bin"));
    QCOMPARE(child<QLabel>(&form, "FileSizeLabel")->text(), QStringLiteral("~4 kb"));
    // The file is no PNG, so its picture size reads as 0 x 0 while its byte size is still shown.
    QCOMPARE(child<QLabel>(&form, "SizeLabel")->text(), QStringLiteral("0 x 0"));
    QCOMPARE(form.focusWidget(), child(&form, "NewElementNameEdit"));
    auto *workDir = child<QLabel>(&form, "WorkDirLabel");
    // The tool tip carries the full path in native notation, while the label's own text must fit
    // its width, however long the temporary folder's path is.
    QCOMPARE(workDir->toolTip(), QDir::toNativeSeparators(folder));
    QVERIFY(workDir->fontMetrics().horizontalAdvance(workDir->text()) <= workDir->width());
    form.close();

    // The same form is shown a second time with another file: its labels must follow the new name
    // and keep nothing from the first showing.
    form.setFileName("pic.png");
    form.show();
    QCOMPARE(child<QLabel>(&form, "SizeLabel")->text(), QStringLiteral("48 x 32"));
    // The expected text is computed from the file on disk, because the byte size of a written PNG
    // depends on the encoder.
    QCOMPARE(child<QLabel>(&form, "FileSizeLabel")->text(), fileSizeText(QFileInfo(folder + "pic.png").size()));
    form.close();
    QCOMPARE(form.windowTitle(), QStringLiteral("Переименовать..."));
}

void TestPictureImport::openWorkDirButton()
{
    QTemporaryDir dir;
    FakeDesktop desktop;
    RenamePictureDialog form(desktop);
    writePng(dir.path(), "pic.png", 4, 4);
    form.setWorkFolder(dir.path() + u'/');
    form.setFileName("pic.png");
    form.show();
    QTest::mouseClick(child(&form, "OpenWorkDirButton"), Qt::LeftButton);
    QCOMPARE(desktop.callsOf("ShowFileInFileManager").first().args, QStringList{dir.path() + "/pic.png"});
    QVERIFY(desktop.callsOf("Message").isEmpty());

    // Removed while the dialog is open: the button must look for the file at each click and cannot
    // rely on the earlier success.
    QFile::remove(dir.path() + "/pic.png");
    QTest::mouseClick(child(&form, "OpenWorkDirButton"), Qt::LeftButton);
    QCOMPARE(desktop.callsOf("Message").size(), 1);
    // Compares only the first two arguments, the title and the text.
    QCOMPARE(desktop.callsOf("Message").first().args.mid(0, 2),
             QStringList({QStringLiteral("Ошибка!"), QStringLiteral("Файл не найден!")}));
    // The failed lookup only reports; the user can still finish the rename.
    QVERIFY(form.isVisible());
}

void TestPictureImport::importCopiesAndRenames_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // A typed name without an extension gets the one of the picked file.
    QTest::newRow("no-extension") << "pic.png"
                                  << "logo"
                                  << "logo.png";
    // A typed extension is kept even when it does not match the contents: the file is still the
    // same PNG, byte for byte.
    QTest::newRow("other-extension") << "pic.png"
                                     << "logo.gif"
                                     << "logo.gif";
    QTest::newRow("empty-keeps-name") << "pic.png"
                                      << ""
                                      << "pic.png";
    QTest::newRow("tga-no-extension-stays-tga") << "pic.tga"
                                                << "logo"
                                                << "logo.tga";
    // The extension is taken over in its original case, giving logo.TGA and not logo.tga.
    QTest::newRow("tga-upper-case") << "PIC.TGA"
                                    << "logo"
                                    << "logo.TGA";
    QTest::newRow("tga-empty-keeps-name") << "pic.tga"
                                          << ""
                                          << "pic.tga";
}

void TestPictureImport::importCopiesAndRenames()
{
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Import d;
    // The fixture has made a PNG; the TGA rows replace it with a TGA of the same 48 x 32 size, so
    // the size checks below hold for both formats.
    if (picked != u"pic.png")
        d.picked = writeBytes(d.outside.path(), picked, qltest::tgaBytes(atlasPicture(QSize(48, 32))));
    QStringList shown;
    // Capturing by reference works here because the handler runs inside d.run(), while these
    // locals are alive.
    whenModal<RenamePictureDialog>([&](RenamePictureDialog *dialog) {
        shown << child<QLabel>(dialog, "FileNameLabel")->text() << child<QLabel>(dialog, "SizeLabel")->text();
        QTest::keyClicks(child(dialog, "NewElementNameEdit"), typed);
        QTest::mouseClick(child(dialog, "OkButton"), Qt::LeftButton);
        // Read after the click on OK: the field then holds the completed name, "logo" having
        // become "logo.png". Nothing typed leaves it empty.
        shown << child<QLineEdit>(dialog, "NewElementNameEdit")->text();
    });
    d.run();

    const QStringList call = d.desktop.callsOf("OpenPicture").first().args;
    // The first two arguments are skipped; the rest are the file filters, with the combined one
    // first.
    QCOMPARE(call.mid(2), QStringList({QStringLiteral("Рисунки PNG и TGA (*.png *.tga)"),
                                       QStringLiteral("Portable Network Graphics (*.png)"),
                                       QStringLiteral("Truevision TGA (*.tga)")}));
    QCOMPARE(shown.mid(0, 2), QStringList({picked, "48 x 32"}));
    QCOMPARE(shown.last(), typed.isEmpty() ? QString() : name);
    QCOMPARE(d.caption(), name);
    QVERIFY(QFile::exists(d.workFolder() + name));
    // The rename moves the copy in the work folder, so the picked name survives there only when it
    // is also the final name.
    QCOMPARE(QFile::exists(d.workFolder() + picked), name == picked);
    QCOMPARE(bytesOf(d.workFolder() + name), bytesOf(d.picked));
    // The import copies: the file the user picked outside stays where it was.
    QVERIFY(QFile::exists(d.picked));
    QCOMPARE(d.area(), QSize(48, 32));
    QVERIFY(!d.find<PictureView>("Image2")->picture().isNull());
    // Leaving with OK and no tick keeps the rename dialog switched on for the next import.
    QVERIFY(d.form.showPropertiesDialog());
    d.apply();
    QCOMPARE(d.form.element().FileName, name);
    QCOMPARE(*d.form.objectSize(), QSize(48, 32));
}

void TestPictureImport::renameRefusesUnfitNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named"); // what the message points at; empty: the name alone
    // The first five rows would lead out of the work folder or into another one; slash, backslash,
    // drive colon and ".." are all refused.
    QTest::newRow("parent-folder") << "../escape.png"
                                   << "";
    QTest::newRow("sub-folder") << "sub/x"
                                << "";
    QTest::newRow("backslash") << "a\\b.png"
                               << "";
    QTest::newRow("drive") << "C:x.png"
                           << "";
    QTest::newRow("dot-dot") << ".."
                             << "";
    // "none" is refused too, although it would be a valid file name.
    QTest::newRow("no-picture-name") << "none"
                                     << "";
    // The remaining rows are names the skin file cannot hold, and there the message must also
    // point at the offending character or blank.
    QTest::newRow("comma") << "a,b"
                           << "«,»";
    // The Cyrillic letters are in Windows-1251 and pass; only the star is named.
    QTest::newRow("not-in-windows-1251") << "лого★"
                                         << "«★»";
    QTest::newRow("leading-blank") << " logo"
                                   << "пробел";
    QTest::newRow("trailing-blank") << "logo.png "
                                    << "пробел";
}

void TestPictureImport::renameRefusesUnfitNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    Import d;
    bool stayedOpen = false;
    whenModal<RenamePictureDialog>([&](RenamePictureDialog *dialog) {
        // Typed through typeText because some rows contain letters outside ASCII.
        typeText(child(dialog, "NewElementNameEdit"), typed);
        QTest::mouseClick(child(dialog, "OkButton"), Qt::LeftButton);
        // Taken before the close below, since that would hide the dialog in either case.
        stayedOpen = dialog->isVisible();
        dialog->close();
    });
    d.run();
    QVERIFY(stayedOpen);
    QCOMPARE(d.messages().size(), 1);
    const QString message = d.messages().first().args.at(1);
    QVERIFY2(message.contains(u"не переименован"), qPrintable(message));
    QVERIFY2(message.contains(named), qPrintable(message));
    // Closing after the refusal keeps the import under the picked name: the copy was made before
    // the rename dialog came up.
    QCOMPARE(d.caption(), QStringLiteral("pic.png"));
    // Exactly one file may remain; a second would be left over from a refused rename.
    QCOMPARE(QDir(d.work.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"pic.png"});
    // The "../escape.png" row would have put its file here, one level above the work folder.
    QCOMPARE(QDir(d.work.path() + "/..").entryList({"escape.png"}), QStringList());
    QCOMPARE(d.area(), QSize(48, 32));
}

void TestPictureImport::importRefusesNamesTheSkinFileCannotHold_data()
{
    QTest::addColumn<QString>("pickedName");
    QTest::addColumn<QString>("named"); // what the message points at
    QTest::newRow("comma") << "a,b.png"
                           << "«,»";
    // It would make the element a fragment in its line.
    QTest::newRow("bar") << "a|1|2|3|4.png"
                         << "«|»";
    QTest::newRow("not-in-windows-1251") << "лого★.png"
                                         << "«★»";
    QTest::newRow("leading-blank") << " logo.png"
                                   << "пробел";
    QTest::newRow("trailing-blank") << "logo.png "
                                    << "пробел";
}

// Refused before anything is copied: the element keeps its picture.
void TestPictureImport::importRefusesNamesTheSkinFileCannotHold()
{
    QFETCH(QString, pickedName);
    QFETCH(QString, named);
#ifdef Q_OS_WIN
    // Windows file names cannot contain a bar, and a trailing blank is stripped there, so these
    // two rows cannot be set up.
    if (pickedName.contains(u'|') || pickedName.endsWith(u' '))
        QSKIP("no file of this name can be made on Windows to be picked");
#endif
    Dialog d;
    writePng(d.work.path(), "a.png", 30, 20);
    d.open(pictureElement("a.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // The refusal must come before the rename dialog. If the dialog did appear, the counter would
    // close it, and the test would fail on the count instead of hanging.
    ShowCounter renames(d.form.renameDialog());
    d.desktop.fileAnswers << writePng(d.outside.path(), pickedName, 12, 6);
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QCOMPARE(d.messages().size(), 1);
    const QString message = d.messages().first().args.at(1);
    // The message names the whole file and the part of the name that is not allowed.
    QVERIFY2(message.contains(pickedName) && message.contains(named), qPrintable(message));
    QCOMPARE(renames.shows, 0);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("a.png"));
    QCOMPARE(d.find<PictureView>("Image1")->picture().size(), QSize(30, 20));
    QCOMPARE(QDir(d.work.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"a.png"});
    // Applying afterwards shows that the element itself kept its name, not just the label.
    d.apply();
    QCOMPARE(d.form.element().FileName, QStringLiteral("a.png"));
}

void TestPictureImport::dontShowAgain_data()
{
    QTest::addColumn<bool>("closeBox");
    // Both ways of leaving the dialog must honour the tick.
    QTest::newRow("ok") << false;
    QTest::newRow("close-box") << true;
}

void TestPictureImport::dontShowAgain()
{
    QFETCH(bool, closeBox);
    Import d;
    answerRename(QStringLiteral("typed"), true, closeBox);
    d.run();
    QVERIFY(!d.form.showPropertiesDialog());
    // The typed name counts only with OK; closing the box drops it, while the tick made in the
    // same dialog still holds.
    QCOMPARE(d.caption(), closeBox ? QStringLiteral("pic.png") : QStringLiteral("typed.png"));

    const QString second = writePng(d.outside.path(), "second.png", 8, 8);
    {
        // The block ends the counter before the dialog is wanted again; left alive, it would close
        // the dialog expected further down before it is answered.
        ShowCounter counter(d.form.renameDialog());
        d.run(second);
        QCOMPARE(counter.shows, 0);
    }
    // With the dialog off, the picture goes in under its own name.
    QCOMPARE(d.caption(), QStringLiteral("second.png"));
    QVERIFY(QFile::exists(d.workFolder() + "second.png"));

    // Switched on again by the settings, the box starts unticked.
    d.form.setShowPropertiesDialog(true);
    // Starts as true, so the check below also fails if the dialog never comes and the handler does
    // not run.
    bool ticked = true;
    whenModal<RenamePictureDialog>([&](RenamePictureDialog *dialog) {
        ticked = child<QCheckBox>(dialog, "ShowThisDialogCheckBox")->isChecked();
        QTest::mouseClick(child(dialog, "OkButton"), Qt::LeftButton);
    });
    d.run(second);
    QVERIFY(!ticked);
    QVERIFY(d.form.showPropertiesDialog());
}

void TestPictureImport::guidesAndMaximaFollowThePicture()
{
    TElement start = pictureElement("none.png");
    Import d(100, 60, start);
    d.form.setShowPropertiesDialog(false);
    // A margin set before the import, to show that a new picture starts again from zero.
    typeInto(d.field("RightFreeSpace"), QStringLiteral("7"));
    d.run();
    QCOMPARE(d.area(), QSize(100, 60));
    QCOMPARE(d.zoom(), 2); // the largest zoom at which the new picture fits
    // Left and right margins may reach the picture's width of 100, top and bottom its height of
    // 60.
    QCOMPARE(d.field("LeftFreeSpace")->maximum(), 100);
    QCOMPARE(d.field("RightFreeSpace")->maximum(), 100);
    QCOMPARE(d.field("TopFreeSpace")->maximum(), 60);
    QCOMPARE(d.field("BottomFreeSpace")->maximum(), 60);
    QCOMPARE(d.field("RightFreeSpace")->value(), 0);
    // With margins at zero the guides run along the picture's edges: two pixels thick, the left
    // and top ones starting at 0, the other two on the last column, 99, and the last row, 59, so
    // that they reach one pixel past it.
    QCOMPARE(d.inPicture("Image6"), QRect(0, 0, 2, 60));
    QCOMPARE(d.inPicture("Image4"), QRect(0, 0, 100, 2));
    QCOMPARE(d.inPicture("Image5"), QRect(99, 0, 2, 60));
    QCOMPARE(d.inPicture("Image3"), QRect(0, 59, 100, 2));
    QCOMPARE(d.field("sSpinEdit2")->value(), 25);
    d.apply();

    // They were that picture's: another element opens with its own margins.
    TElement next = pictureElement("gone.png");
    // 200 is more than the 100 and 60 allowed by the imported picture, so maxima left over from it
    // would cut these values down when the form opens again.
    next.Left = 200;
    next.Top = 200;
    d.open(next, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // No file of this name was written, so there is no picture to take the limits from and the
    // general maxima 255 and 500 apply.
    QCOMPARE(d.field("LeftFreeSpace")->maximum(), 255);
    QCOMPARE(d.field("TopFreeSpace")->maximum(), 500);
    QCOMPARE(d.field("LeftFreeSpace")->value(), 200);
    QCOMPARE(d.field("TopFreeSpace")->value(), 200);
}

void TestPictureImport::pickingThePictureInUseKeepsIt()
{
    Dialog d;
    const QString inUse = writePng(d.work.path(), "mine.png", 30, 20);
    // The contents are kept because copying a file onto itself, or clearing the target first,
    // would lose it.
    const QByteArray before = [&] {
        QFile f(inUse);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    d.open(pictureElement("mine.png"), 2, QStringLiteral("BTNClose"), QSize(25, 25));
    d.form.setShowPropertiesDialog(false);
    // The answer is the very file in the work folder that the element already uses, so source and
    // target are the same.
    d.desktop.fileAnswers << inUse;
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QFile after(inUse);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Comparing bytes also catches a file that was written again, which a check of existence or
    // size could miss.
    QCOMPARE(after.readAll(), before);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("mine.png"));
    QCOMPARE(d.find<PictureView>("Image1")->picture().size(), QSize(30, 20));
    QVERIFY(d.messages().isEmpty());
}

void TestPictureImport::previousPictureDeletedOnlyWhenUnused_data()
{
    QTest::addColumn<QStringList>("namesInUse");
    QTest::addColumn<QString>("onDisk"); // the element names "old.png"
    QTest::addColumn<bool>("kept");
    QTest::newRow("only-this-element") << QStringList() << "old.png" << false;
    // A name held by another element protects the file; the edited element's own use does not
    // count.
    QTest::newRow("another-element-names-it") << QStringList{"old.png"} << "old.png" << true;
    // The element says "old.png" and the disk "Old.PNG": the file has to be found, and deleted or
    // kept, without regard to case.
    QTest::newRow("only-this-element-other-case-on-disk") << QStringList() << "Old.PNG" << false;
    QTest::newRow("another-element-names-it-other-case-on-disk") << QStringList{"old.png"} << "Old.PNG" << true;
}

void TestPictureImport::previousPictureDeletedOnlyWhenUnused()
{
    QFETCH(QStringList, namesInUse);
    QFETCH(QString, onDisk);
    QFETCH(bool, kept);
    QTemporaryDir scratch;
    Import d(48, 32, pictureElement("none.png"));
    writePng(d.work.path(), onDisk, 5, 5);
    // Opened a second time because the old picture can be written only once the fixture has made
    // its work folder, and it must be there when the element opens.
    d.open(pictureElement("old.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25), namesInUse);
    d.form.setShowPropertiesDialog(false);
    d.run();
    // Asks for the name as it was written to disk, which matters on file systems that tell case
    // apart.
    QCOMPARE(QFile::exists(d.workFolder() + onDisk), kept);
    QCOMPARE(d.caption(), QStringLiteral("pic.png"));
}

void TestPictureImport::sameNameReplacesTheWorkFile()
{
    Import d(20, 10);
    // A smaller picture under the same name: the sizes, 4 x 4 against 20 x 10, tell which of the
    // two is there afterwards.
    writePng(d.work.path(), "pic.png", 4, 4, qRgba(0, 0, 255, 255));
    d.form.setShowPropertiesDialog(false);
    // The replacement goes ahead even though another element names the file; that element then
    // draws the new picture too.
    d.form.setNamesInUse({"pic.png"});
    d.run();
    QCOMPARE(Picture(d.workFolder() + "pic.png").size(), QSize(20, 10));
    QCOMPARE(d.area(), QSize(20, 10));
}

void TestPictureImport::renameOntoTakenNameUsesThatPicture()
{
    Import d;
    writePng(d.work.path(), "taken.png", 10, 10);
    // "taken" becomes "taken.png", which exists already. The rename must not overwrite it.
    answerRename(QStringLiteral("taken"));
    d.run();
    QCOMPARE(d.caption(), QStringLiteral("taken.png"));
    QCOMPARE(Picture(d.workFolder() + "taken.png").size(), QSize(10, 10));
    // The copy made by the import stays under its own name, because nothing was moved onto the
    // taken one.
    QVERIFY(QFile::exists(d.workFolder() + "pic.png"));
    // The form shows the existing 10 x 10 picture, not the 48 x 32 one that was picked.
    QCOMPARE(d.area(), QSize(10, 10));
}

void TestPictureImport::renameCopiesAPictureStillNamed_data()
{
    QTest::addColumn<QString>("start");          // the edited element's picture
    QTest::addColumn<QStringList>("namesInUse"); // the other elements' pictures
    QTest::addColumn<bool>("pickedInWork");      // else a file of the same name from outside
    QTest::addColumn<bool>("kept");              // whether "mine.png" stays beside the new name

    QTest::newRow("work-file-named-elsewhere") << "none.png" << QStringList{"mine.png"} << true << true;
    // Names in use are compared without regard to case.
    QTest::newRow("work-file-named-elsewhere-other-case") << "none.png" << QStringList{"MINE.PNG"} << true << true;
    QTest::newRow("work-file-named-by-this-element-and-another")
        << "mine.png" << QStringList{"mine.png"} << true << true;
    QTest::newRow("work-file-named-by-nothing") << "none.png" << QStringList{"other.png"} << true << false;
    // The edited element's own reference does not keep the file, since that element moves on to
    // the new name.
    QTest::newRow("work-file-named-by-this-element-only") << "mine.png" << QStringList() << true << false;
    // The outside file first replaces "mine.png" in the work folder, and because another element
    // names it, the rename copies it and leaves both.
    QTest::newRow("outside-file-replacing-a-name-in-use") << "none.png" << QStringList{"mine.png"} << false << true;
}

// Renaming moves the file only when no other element names it; otherwise
// those elements would lose their picture.
void TestPictureImport::renameCopiesAPictureStillNamed()
{
    QFETCH(QString, start);
    QFETCH(QStringList, namesInUse);
    QFETCH(bool, pickedInWork);
    QFETCH(bool, kept);
    Dialog d;
    const QString old = writePng(d.work.path(), "mine.png", 30, 20, qRgba(0, 0, 255, 255));
    // The outside file has another size and colour, so its bytes differ from those of the file it
    // replaces.
    const QString picked = pickedInWork ? old : writePng(d.outside.path(), "mine.png", 12, 6);
    // Read before the import, because in the work folder rows the rename may move this file away.
    const QByteArray bytes = bytesOf(picked);
    d.open(pictureElement(start), 1, QStringLiteral("BTNClose"), QSize(25, 25), namesInUse);
    chooseItem(d.list("GraphType"), 2);
    answerRename(QStringLiteral("renamed"));
    d.desktop.fileAnswers << picked;
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("renamed.png"));
    QCOMPARE(bytesOf(d.workFolder() + "renamed.png"), bytes);
    QCOMPARE(QFile::exists(old), kept);
    // In the outside row the old name now holds the picked bytes; in the other kept rows the file
    // was picked itself and has not changed.
    if (kept)
        QCOMPARE(bytesOf(old), bytes);
    QVERIFY(d.messages().isEmpty());
}

void TestPictureImport::cancelChangesNothing()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 30, 20);
    TElement e = pictureElement("a.png");
    // A margin other than zero: a finished import would reset it, so finding it unchanged shows
    // that the import stopped in time.
    e.Left = 4;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // No answer is queued, so the file dialog comes back as cancelled.
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);
    // Confirms that the file dialog did open; without it the checks below would also pass if the
    // click did nothing.
    QCOMPARE(d.desktop.callsOf("OpenPicture").size(), 1);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("a.png"));
    QCOMPARE(d.field("LeftFreeSpace")->value(), 4);
    QCOMPARE(d.find<PictureView>("Image1")->picture().size(), QSize(30, 20));
    QVERIFY(QFile::exists(d.workFolder() + "a.png"));
}

void TestPictureImport::unreadablePickChangesNothing()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 30, 20);
    TElement e = pictureElement("a.png");
    e.Top = 3;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // It begins with the PNG signature but holds no picture, so it has to be decoded, not just
    // recognised, to be refused.
    d.desktop.fileAnswers << writeBytes(d.outside.path(), "broken.png", "\x89PNG\r\n\x1a\n broken");
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QCOMPARE(d.messages().size(), 1);
    QCOMPARE(d.messages().first().args.at(1), QStringLiteral("Ошибка чтения изображения!"));
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("a.png"));
    QCOMPARE(d.field("TopFreeSpace")->value(), 3);
    QVERIFY(QFile::exists(d.workFolder() + "a.png"));
    // The picture is read before it is copied, so a refused file leaves nothing in the work
    // folder.
    QVERIFY(!QFile::exists(d.workFolder() + "broken.png"));
    QVERIFY(d.form.isVisible());
}

void TestPictureImport::failedCopyIsReported()
{
    Import d;
    d.form.setShowPropertiesDialog(false);
    // Changed after the form is open: the picked file can still be read, and it is the copy into
    // the missing folder that fails.
    d.form.setWorkFolder(d.work.path() + "/no such folder/");
    d.run();
    QCOMPARE(d.messages().size(), 1);
    QVERIFY(d.messages().first().args.at(1).contains(u"pic.png"));
    // With no copy in place the form shows no picture at all, although the picked file itself was
    // readable.
    QVERIFY(d.area().isNull());
    QVERIFY(d.form.isVisible());
}

void TestPictureImport::droppedPictureIsTakenAsPicked_data()
{
    QTest::addColumn<QString>("way");   // "drop" on the open form, or "edit" opened with the dropped file
    QTest::addColumn<bool>("nothing");  // the element had no graphics: the drop makes it a picture
    QTest::addColumn<QString>("typed"); // the rename dialog's answer; empty: the dialog is off
    QTest::newRow("drop") << "drop" << false << "";
    // An element without graphics takes the drop directly, with no need to choose the picture type
    // first.
    QTest::newRow("drop-on-no-graphics") << "drop" << true << "";
    QTest::newRow("drop-renamed") << "drop" << false << "new";
    // In the "edit" rows the form is opened with the file, and the import runs as part of opening.
    QTest::newRow("edit") << "edit" << true << "";
    QTest::newRow("edit-renamed") << "edit" << false << "new";
}

void TestPictureImport::droppedPictureIsTakenAsPicked()
{
    QFETCH(QString, way);
    QFETCH(bool, nothing);
    QFETCH(QString, typed);

    // The file dialog's way first: the result the drop must give.
    // Without graphics the element names no picture: none is in the folder.
    const TElement start = nothing ? TElement() : pictureElement("old.png");
    // The reference run. What it leaves in the form and in its work folder is compared with the
    // result of the drop at the end.
    Import picked(48, 32, start);
    // Both work folders get the same old picture, so that its removal by the import shows up alike
    // in the two snapshots.
    if (!nothing)
        writePng(picked.work.path(), "old.png", 10, 10);
    picked.form.setShowPropertiesDialog(!typed.isEmpty());
    if (!typed.isEmpty())
        answerRename(typed);
    picked.run();
    picked.apply();

    Dialog d;
    if (!nothing)
        writePng(d.work.path(), "old.png", 10, 10);
    const QString file = writePng(d.outside.path(), "pic.png", 48, 32);
    const auto outsideBefore = droptest::folderSnapshot(d.outside.path());
    d.form.setShowPropertiesDialog(!typed.isEmpty());
    // A new answer is needed here: the one set up earlier was for the reference run's rename
    // dialog.
    if (!typed.isEmpty())
        answerRename(typed);
    if (way == u"drop") {
        d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
        // Onto the picture area, which passes it to the form.
        const droptest::Dropped result = droptest::dropUrls(d.find("Image1"), droptest::localUrls({file}));
        QVERIFY(result.entered);
        QVERIFY(result.dropped);
        QCOMPARE(d.list("GraphType")->currentIndex(), 2);
        d.apply();
    } else {
        // edit() returns only when the form is closed, so the checks and the closing have to be
        // done by a timer that runs meanwhile.
        d.form.setWorkFolder(d.workFolder());
        // Closed once the form shows the picture, or after ten seconds anyway.
        QString shown;
        int tries = 0;
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, [&] {
            // While the rename dialog is up it is the active modal widget, so the form does not
            // count as running and the timer keeps waiting.
            const bool running = QApplication::activeModalWidget() == &d.form;
            // tries grows only while the wait goes on; 2000 rounds of 5 ms make the ten seconds.
            // After that the form is applied as it is, and the comparison of shown fails instead
            // of the test hanging.
            if ((!running || d.find<QLabel>("FileName")->text() != picked.caption()) && ++tries < 2000)
                return;
            // Stopped before applying, so that no later tick can apply a second time.
            closer.stop();
            shown = d.find<QLabel>("FileName")->text();
            d.apply();
        });
        closer.start();
        d.form.edit(start, 1, indexOfControl(QStringLiteral("BTNClose")), QSize(25, 25), file);
        QCOMPARE(shown, picked.caption());
    }

    QVERIFY(d.messages().isEmpty());
    // Element, object size, slot picture and folder contents must all match: the two ways may
    // differ in nothing that is kept.
    QCOMPARE(d.form.element(), picked.form.element());
    QCOMPARE(d.form.objectSize(), picked.form.objectSize());
    QCOMPARE(d.form.slotPicture(), picked.form.slotPicture());
    QCOMPARE(droptest::folderSnapshot(d.work.path()), droptest::folderSnapshot(picked.work.path()));
    // The dropped file is copied, not moved.
    QCOMPARE(droptest::folderSnapshot(d.outside.path()), outsideBefore);
}

void TestPictureImport::refusedDropChangesNothing_data()
{
    QTest::addColumn<QStringList>("names"); // files made outside the work folder, dropped by their local URLs
    QTest::addColumn<QString>("remote");    // or this URL
    QTest::addColumn<bool>("entered");      // the drop is offered at all
    QTest::addColumn<QString>("message");   // what the import says; empty: nothing
    QTest::newRow("two-pictures") << QStringList{"a.png", "b.png"} << "" << false << "";
    QTest::newRow("text-file") << QStringList{"notes.txt"} << "" << false << "";
    // A name ending in a slash makes a folder. This one is called like a picture, so judging the
    // drop by its extension alone would let it in.
    QTest::newRow("folder") << QStringList{"pics.png/"} << "" << false << "";
    QTest::newRow("remote-url") << QStringList{} << "http://example.org/pic.png" << false << "";
    QTest::newRow("no-such-file") << QStringList{} << "file:///no/such/pic.png" << false << "";
    // One local file with a picture's extension is let in; its contents are judged only by the
    // import, which then reports.
    QTest::newRow("png-name-no-picture") << QStringList{"fake.png"} << "" << true << "Ошибка чтения изображения!";
    QTest::newRow("tga-24-bit")
        << QStringList{"flat.tga"} << "" << true
        << "Рисунок «flat.tga» не взят: в нём 24 бит на точку, а Miranda читает только 32-битные TGA с "
           "прозрачностью.\nСохраните его как 32-битный TGA и выберите снова.";
}

void TestPictureImport::refusedDropChangesNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, remote);
    QFETCH(bool, entered);
    QFETCH(QString, message);

    Dialog d;
    writePng(d.work.path(), "old.png", 30, 20);
    TElement start = pictureElement("old.png");
    start.Top = 3;
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QList<QUrl> urls;
    for (const QString &name : names) {
        if (name.endsWith(u'/')) {
            QVERIFY(QDir(d.outside.path()).mkdir(name.chopped(1)));
            // The slash is cut off again, so that the URL looks like that of a file.
            urls << QUrl::fromLocalFile(d.outside.filePath(name.chopped(1)));
        } else if (name.endsWith(u".tga")) {
            urls << QUrl::fromLocalFile(writeBytes(d.outside.path(), name, refusedTga(2, 24)));
        } else if (name.endsWith(u".png") && name != u"fake.png") {
            urls << QUrl::fromLocalFile(writePng(d.outside.path(), name, 12, 12));
        } else {
            urls << QUrl::fromLocalFile(writeBytes(d.outside.path(), name, "plain text, no picture"));
        }
    }
    if (!remote.isEmpty())
        urls << QUrl(remote);
    // Taken after the test files are made and before the drop, so any difference later comes from
    // the drop.
    const auto workBefore = droptest::folderSnapshot(d.work.path());
    const auto outsideBefore = droptest::folderSnapshot(d.outside.path());

    const droptest::Dropped result = droptest::dropUrls(d.find("Image1"), urls);
    QCOMPARE(result.entered, entered);
    // A drop let in at the start is also accepted at the end, even when the import then refuses
    // the file.
    QCOMPARE(result.dropped, entered);
    QCOMPARE(d.messages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(d.messages().first().args.at(1), message);
    QCOMPARE(droptest::folderSnapshot(d.work.path()), workBefore);
    QCOMPARE(droptest::folderSnapshot(d.outside.path()), outsideBefore);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("old.png"));
    d.apply();
    // The whole element is compared, including the top margin of 3 that a finished import would
    // have reset.
    QCOMPARE(d.form.element(), start);
}

void TestPictureImport::importOverAFragmentGivesAnImage_data()
{
    QTest::addColumn<QString>("picked");
    QTest::newRow("png") << "pic.png";
    QTest::newRow("tga") << "pic.tga";
}

void TestPictureImport::importOverAFragmentGivesAnImage()
{
    QFETCH(QString, picked);
    Dialog d;
    writeAtlas(d.work.path(), "atlas.png", QSize(60, 40));
    TElement start = fragmentElement("atlas.png", {10, 8, 20, 12});
    // A margin on the fragment, so that the guide found at 0 further down shows it was cleared.
    start.Left = 2;
    d.form.setShowPropertiesDialog(false);
    // Other elements draw from the atlas too: it stays.
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25), {QStringLiteral("atlas.png")});
    // The picture expected from the written file: the helper draws the same pixels for the same
    // size, so whole images can be compared, not just sizes.
    const QImage picture = atlasPicture(QSize(48, 32));
    d.desktop.fileAnswers << writeAtlas(d.outside.path(), picked, picture.size());
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QVERIFY(d.messages().isEmpty());
    QVERIFY(!d.find("FragmentGroup")->isVisible());
    QVERIFY(!d.find("FragmentFrame")->isVisible());
    // The complete picture, not a cut-out at the old fragment's position.
    QCOMPARE(d.find<PictureView>("Image1")->picture(), picture);
    QCOMPARE(d.inPicture("Image6"), QRect(0, 0, 2, 32)); // the guides cross the whole picture again
    QCOMPARE(d.inPicture("Image4"), QRect(0, 0, 48, 2));
    d.apply();
    QCOMPARE(d.form.element().FileName, picked);
    // The flag and the rectangle must both be cleared, or the element would keep a part that
    // belongs to the atlas.
    QCOMPARE(d.form.element().Fragment, false);
    QCOMPARE(d.form.element().Part, FragmentRect());
    // The object takes the size of the whole picture, 48 x 32, in place of the fragment's 20 x 12.
    QCOMPARE(*d.form.objectSize(), picture.size());
    QCOMPARE(d.form.slotPicture(), picture);
    QVERIFY(QFile::exists(d.workFolder() + "atlas.png"));
}

void TestPictureImport::refusedTgaChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("24-bit") << refusedTga(2, 24) << "в нём 24 бит на точку";
    // Type 10 is the run-length form of type 2; the depth is what is reported for both.
    QTest::newRow("24-bit-run-length") << refusedTga(10, 24) << "в нём 24 бит на точку";
    QTest::newRow("grey") << refusedTga(3, 8) << "TGA типа 3";
    // 32 bits deep like an accepted file, so here it must be the type that leads to the refusal.
    QTest::newRow("colour-mapped") << refusedTga(1, 32) << "TGA типа 1";
    // Ten bytes do not reach the 18 of the header, so neither type nor depth may be read from
    // them.
    QTest::newRow("shorter-than-a-header") << QByteArray(10, '\0') << "файл короче заголовка TGA";
}

void TestPictureImport::refusedTgaChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    Dialog d;
    writeAtlas(d.work.path(), "atlas.png", QSize(60, 40));
    // The element starts as a fragment, which has more to lose: a refusal must leave its group
    // visible and its rectangle in place.
    const TElement start = fragmentElement("atlas.png", {10, 8, 20, 12});
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    const qltest::Snapshot before = qltest::snapshot(d.work.path());
    d.desktop.fileAnswers << writeBytes(d.outside.path(), "flat.tga", bytes);
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);

    QCOMPARE(d.messages().size(), 1);
    const QString text = d.messages().first().args.at(1);
    // The message opens with the file name and the exact reason; the advice to save as a 32-bit
    // TGA follows for each row.
    QVERIFY2(text.startsWith(QStringLiteral("Рисунок «flat.tga» не взят: ") + why), qPrintable(text));
    QVERIFY(text.contains(u"32-битный TGA"));
    QCOMPARE(qltest::snapshot(d.work.path()), before);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("atlas.png"));
    QVERIFY(d.find("FragmentGroup")->isVisible());
    d.apply();
    // Applied after the refusal, the element equals the one the form was opened with, rectangle
    // included.
    QCOMPARE(d.form.element(), start);
}

QTEST_MAIN(TestPictureImport)
#include "test_pictureimport.moc"
