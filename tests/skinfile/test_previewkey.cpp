/*
 * Checks how a skin gets its preview picture: ql::applyPreview() copies a chosen picture into the
 * skin folder where needed and sets the Preview key of the skin file. The tests start from the
 * same layout, made anew by init(): Test.msf holding the bytes of kSkin, and the folder Test/
 * holding old.png. They compare the whole skin file byte for byte with kSkin or an edited copy and
 * mostly list the folder too, so a stray file or an altered line ending also shows. The question
 * asked on closing is tested apart, as a plain choice from a few values.
 */
#include "../platform/filehelpers.h"

#include "skinfile/previewkey.h"
#include "skinfile/savequestion.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qltest;

// Test data columns carry their values in a QVariant, which needs these types declared as
// metatypes.
Q_DECLARE_METATYPE(ql::ClosingOffer)
Q_DECLARE_METATYPE(ql::PreviewPlace)
Q_DECLARE_METATYPE(ql::PreviewResult)

namespace {

// A saved skin whose description runs over two lines and that already has a preview.
const QByteArray kSkin = "[Skin_Description_Section]\r\n"
                         "Name=\xD2\xE5\xF1\xF2\r\n" // "Тест"
                         "Preview=old.png\r\n"
                         "Description=First\r\n"
                         "second line\r\n"
                         "SkinFolder=Test\r\n"
                         "\r\n"
                         "[ModernSkin]\r\n"
                         "$window=sGlyph,Image,back.png,StretchBoth,0,0,0,0,255\r\n"
                         "\r\n"
                         ";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9\r\n";

// Gives the bytes expected after a change of the key alone: withPreview("New.png") is kSkin with
// that one value exchanged, its CRLF line ends and the two-line description untouched.
QByteArray withPreview(const QByteArray &value)
{
    QByteArray skin = kSkin;
    skin.replace("Preview=old.png", "Preview=" + value);
    return skin;
}

// Encodes a real picture in memory, because jpegPreview() decodes the copy and checks its size of
// 200 by 300.
QByteArray jpegBytes()
{
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

class TestPreviewKey : public QObject {
    Q_OBJECT

private slots:
    void init();

    void previewName();
    void applyWithoutChoosing();
    void chosenPictureAlreadyInSkinFolder();
    void jpegPreview();
    void takenName_data();
    void takenName();
    void newSkinWithoutPreview();
    void keyAddedToSection();
    void refusedPreviewName();
    void failedWriteCopiesNothing_data();
    void failedWriteCopiesNothing();
    void failedCopyWritesNothing_data();
    void failedCopyWritesNothing();
    void closingQuestion_data();
    void closingQuestion();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    // Held by pointer so that init() can put a new folder in its place; the former one is deleted
    // from disk when its object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_skinFile;
    // Ends with "/", so tests append a file name to it directly.
    QString m_skinFolder;
};

// QtTest runs this before each test function and each data row, so a test may change the files
// without affecting the next one. If a check in here fails, the test function is not run.
void TestPreviewKey::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_skinFile = path(QStringLiteral("Test.msf"));
    m_skinFolder = path(QStringLiteral("Test/"));
    QVERIFY(QDir().mkpath(m_skinFolder));
    QVERIFY(writeBytes(m_skinFile, kSkin));
    QVERIFY(writeBytes(m_skinFolder + "old.png", "old picture"));
}

// The name keeps its blanks and letter case, and the destination has exactly one "/" between
// folder and name whether or not the folder ends with one. These are plain path operations; none
// of the paths exists.
void TestPreviewKey::previewName()
{
    QCOMPARE(ql::previewNameOf(QStringLiteral("/home/me/Pictures/shot 1.JPEG")), QStringLiteral("shot 1.JPEG"));
    QCOMPARE(ql::previewDestination(QStringLiteral("/skins/Test"), QStringLiteral("a.png")),
             QStringLiteral("/skins/Test/a.png"));
    QCOMPARE(ql::previewDestination(QStringLiteral("/skins/Test/"), QStringLiteral("a.png")),
             QStringLiteral("/skins/Test/a.png"));
}

// Source and destination are one file here, so nothing is copied and the result is Recorded. The
// key already says old.png, so the rewritten file must equal kSkin to the byte.
void TestPreviewKey::applyWithoutChoosing()
{
    // The save flow points the preview path at the kept picture in the skin folder.
    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, QStringLiteral("old.png"), m_skinFolder + "old.png"),
             ql::PreviewResult::Recorded);
    QCOMPARE(readBytes(m_skinFile), kSkin);
    QCOMPARE(readBytes(m_skinFolder + "old.png"), QByteArray("old picture"));
    QCOMPARE(entryNames(m_skinFolder), QStringList{"old.png"});
}

// The picture needs no copy, but the key must change from old.png to New.png. The path goes
// through "./Test/../Test", so comparing the path texts alone would take the source for a file
// elsewhere.
void TestPreviewKey::chosenPictureAlreadyInSkinFolder()
{
    QVERIFY(writeBytes(m_skinFolder + "New.png", "new picture"));
    // Reached through another spelling of the same folder.
    const QString chosen = path(QStringLiteral("./Test/../Test/New.png"));
    QCOMPARE(ql::previewNameOf(chosen), QStringLiteral("New.png"));

    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, QStringLiteral("New.png"), chosen),
             ql::PreviewResult::Recorded);
    QCOMPARE(readBytes(m_skinFile), withPreview("New.png"));
    QCOMPARE(readBytes(m_skinFolder + "New.png"), QByteArray("new picture"));
    QCOMPARE(entryNames(m_skinFolder), (QStringList{"New.png", "old.png"}));
}

void TestPreviewKey::jpegPreview()
{
    const QByteArray jpeg = jpegBytes();
    // JPEG data starts with FF D8. Should the encoder have produced nothing, the test stops here
    // and not at a puzzling comparison later.
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    const QString chosen = path(QStringLiteral("Pictures/preview.jpg"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Pictures"))));
    QVERIFY(writeBytes(chosen, jpeg));

    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, ql::previewNameOf(chosen), chosen), ql::PreviewResult::Copied);
    QCOMPARE(readBytes(m_skinFile), withPreview("preview.jpg"));
    QCOMPARE(readBytes(m_skinFolder + "preview.jpg"), jpeg);
    // Decoding the copy shows that it is still a usable picture, beyond having equal bytes.
    QCOMPARE(QImage(m_skinFolder + "preview.jpg").size(), QSize(200, 300));
    QCOMPARE(readBytes(m_skinFolder + "old.png"), QByteArray("old picture")); // a replaced preview stays
    QCOMPARE(readBytes(chosen), jpeg);
}

// A name an entry of the skin folder holds is replaced only when the author
// agreed, and never when a line of the skin names that picture.
void TestPreviewKey::takenName_data()
{
    QTest::addColumn<QString>("name"); // chosen from outside the skin folder
    QTest::addColumn<bool>("replace");
    QTest::addColumn<ql::PreviewPlace>("place");
    QTest::addColumn<ql::PreviewResult>("result");

    using P = ql::PreviewPlace;
    using R = ql::PreviewResult;
    QTest::newRow("free") << "shot.png" << false << P::Free << R::Copied;
    QTest::newRow("old-preview-kept-without-yes") << "old.png" << false << P::Taken << R::Refused;
    QTest::newRow("old-preview-replaced-when-told") << "old.png" << true << P::Taken << R::Copied;
    // Letter case plays no part in whether a name is taken, so OLD.png collides with old.png also
    // where the file system tells them apart.
    QTest::newRow("other-letter-case-is-taken") << "OLD.png" << false << P::Taken << R::Refused;
    // The $window line of kSkin draws back.png, so even replace = true does not let the preview
    // overwrite it.
    QTest::newRow("skin-picture-never") << "back.png" << true << P::SkinPicture << R::Refused;
    QTest::newRow("skin-picture-in-other-case") << "Back.PNG" << true << P::SkinPicture << R::Refused;
}

void TestPreviewKey::takenName()
{
    QFETCH(QString, name);
    QFETCH(bool, replace);
    QFETCH(ql::PreviewPlace, place);
    QFETCH(ql::PreviewResult, result);
    QVERIFY(writeBytes(m_skinFolder + "back.png", "skin picture"));
    QVERIFY(QDir().mkpath(path("Pictures")));
    const QString chosen = path("Pictures/" + name);
    QVERIFY(writeBytes(chosen, "chosen picture"));
    // Listed after back.png is laid down, so this is exactly what a refusal has to leave behind.
    const QStringList before = entryNames(m_skinFolder);

    // Asked before applyPreview(), because a copy changes the answer: shot.png is Free only until
    // it has been copied in.
    QCOMPARE(ql::previewPlace(m_skinFile, m_skinFolder, name, chosen), place);
    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, name, chosen, replace), result);
    const bool copied = result == ql::PreviewResult::Copied;
    QCOMPARE(readBytes(m_skinFile), copied ? withPreview(name.toUtf8()) : kSkin);
    QCOMPARE(readBytes(m_skinFolder + "back.png"), QByteArray("skin picture"));
    // For old.png the key reads the same before and after, since withPreview("old.png") equals
    // kSkin. Only the picture's bytes tell a replacement from a refusal.
    QCOMPARE(readBytes(m_skinFolder + "old.png"),
             copied && name == u"old.png" ? QByteArray("chosen picture") : QByteArray("old picture"));
    if (!copied)
        QCOMPARE(entryNames(m_skinFolder), before);
}

// With no picture chosen the key is still written, with an empty value. It goes after SkinFolder,
// the section's last key, and before the blank line that ends the section.
void TestPreviewKey::newSkinWithoutPreview()
{
    QByteArray skin = kSkin;
    skin.replace("Preview=old.png\r\n", "");
    QVERIFY(writeBytes(m_skinFile, skin));

    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, QString(), QString()), ql::PreviewResult::Recorded);
    QByteArray expected = skin;
    expected.replace("SkinFolder=Test\r\n", "SkinFolder=Test\r\nPreview=\r\n");
    QCOMPARE(readBytes(m_skinFile), expected);
    QCOMPARE(entryNames(m_skinFolder), QStringList{"old.png"});
}

// The missing key is added at the same place as for an empty name. The chosen picture lies beside
// Test.msf, outside the skin folder, so it is copied as well.
void TestPreviewKey::keyAddedToSection()
{
    QByteArray skin = kSkin;
    skin.replace("Preview=old.png\r\n", "");
    QVERIFY(writeBytes(m_skinFile, skin));
    const QString chosen = path(QStringLiteral("shot.png"));
    QVERIFY(writeBytes(chosen, "shot"));

    QCOMPARE(ql::applyPreview(m_skinFile, m_skinFolder, QStringLiteral("shot.png"), chosen), ql::PreviewResult::Copied);
    QByteArray expected = skin;
    expected.replace("SkinFolder=Test\r\n", "SkinFolder=Test\r\nPreview=shot.png\r\n");
    QCOMPARE(readBytes(m_skinFile), expected);
    QCOMPARE(readBytes(m_skinFolder + "shot.png"), QByteArray("shot"));
}

// A name that is a path would leave the skin folder: "Test/" plus "../evil.png" is the file beside
// Test.msf. This is thrown as BadPreviewName, not returned as Refused, and neither the file nor
// the folder changes.
void TestPreviewKey::refusedPreviewName()
{
    QVERIFY(writeBytes(path("evil.png"), "evil"));
    const auto error =
        errorOf([&] { ql::applyPreview(m_skinFile, m_skinFolder, QStringLiteral("../evil.png"), path("evil.png")); });
    QCOMPARE(factsOf(error), factsOf(ql::Error(ql::ErrorCode::BadPreviewName, {QStringLiteral("../evil.png")})));
    QCOMPARE(readBytes(m_skinFile), kSkin);
    QCOMPARE(entryNames(m_skinFolder), QStringList{"old.png"});
}

// The key is written after the copy; when it cannot be, the copy is undone.
void TestPreviewKey::failedWriteCopiesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replace");

    QTest::newRow("new-file-goes") << "shot.png" << false;
    QTest::newRow("replaced-file-comes-back") << "old.png" << true;
}

// Test.msf is a regular file, so nothing can be written below it, while the skin folder is intact
// and takes the copy. A new shot.png must then be gone again, and a replaced old.png must have its
// old bytes back.
void TestPreviewKey::failedWriteCopiesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, replace);
    const QString skinFile = path(QStringLiteral("Test.msf/inside.msf")); // its parent is a file
    QVERIFY(QDir().mkpath(path("Pictures")));
    const QString chosen = path("Pictures/" + name);
    QVERIFY(writeBytes(chosen, "shot"));

    const auto error = errorOf([&] { ql::applyPreview(skinFile, m_skinFolder, name, chosen, replace); });
    QCOMPARE(factsOf(error), unableToWrite(skinFile, true));
    QCOMPARE(entryNames(m_skinFolder), QStringList{"old.png"});
    QCOMPARE(readBytes(m_skinFolder + "old.png"), QByteArray("old picture"));
    QCOMPARE(readBytes(m_skinFile), kSkin);
}

// A copy that fails is reported, and the key stays as it was.
void TestPreviewKey::failedCopyWritesNothing_data()
{
    QTest::addColumn<QString>("blocker"); // what is made in the way of the copy
    QTest::addColumn<bool>("replace");

    QTest::newRow("skin-folder-gone") << "" << false;
    // The trailing "/" makes a folder called shot.png. With replace = true the taken name is not
    // simply refused, so the copy itself is tried and fails.
    QTest::newRow("name-held-by-a-folder") << "shot.png/" << true;
}

// An empty blocker points the call at the folder Gone/, which does not exist; otherwise the
// blocker is made inside the skin folder. A failed copy is a return value, CopyFailed, and not an
// exception.
void TestPreviewKey::failedCopyWritesNothing()
{
    QFETCH(QString, blocker);
    QFETCH(bool, replace);
    QString folder = m_skinFolder;
    if (blocker.isEmpty())
        folder = path(QStringLiteral("Gone/"));
    else
        QVERIFY(QDir().mkpath(m_skinFolder + blocker));
    const QString chosen = path(QStringLiteral("shot.png"));
    QVERIFY(writeBytes(chosen, "shot"));

    QCOMPARE(ql::applyPreview(m_skinFile, folder, QStringLiteral("shot.png"), chosen, replace),
             ql::PreviewResult::CopyFailed);
    QCOMPARE(readBytes(m_skinFile), kSkin);
    // The missing skin folder must not be created on the way to the failed copy.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Gone"))));
}

void TestPreviewKey::closingQuestion_data()
{
    QTest::addColumn<bool>("newSkin");
    QTest::addColumn<QString>("previewName");
    QTest::addColumn<bool>("pictureExists");
    QTest::addColumn<ql::ClosingOffer>("offer");

    using ql::ClosingOffer;
    // A new skin gets the same offer with or without a preview. For a modified skin ChangePreview
    // needs both a recorded name and an existing picture; lacking either gives AddToModifiedSkin.
    QTest::newRow("new-skin") << true << QString() << false << ClosingOffer::AddToNewSkin;
    QTest::newRow("new-skin-with-preview") << true << QStringLiteral("old.png") << true << ClosingOffer::AddToNewSkin;
    QTest::newRow("modified-with-preview") << false << QStringLiteral("old.png") << true << ClosingOffer::ChangePreview;
    QTest::newRow("modified-preview-missing")
        << false << QStringLiteral("old.png") << false << ClosingOffer::AddToModifiedSkin;
    QTest::newRow("modified-no-preview-name") << false << QString() << true << ClosingOffer::AddToModifiedSkin;
}

void TestPreviewKey::closingQuestion()
{
    QFETCH(bool, newSkin);
    QFETCH(QString, previewName);
    QFETCH(bool, pictureExists);
    QFETCH(ql::ClosingOffer, offer);

    // init() made old.png but no gone.png, so the choice of name decides whether the path exists.
    const QString previewPath = m_skinFolder + (pictureExists ? "old.png" : "gone.png");
    QCOMPARE(ql::chooseClosingOffer(newSkin, previewName, previewPath), offer);
}

// QImage works without a GUI application, so a core application is enough to run these tests.
QTEST_GUILESS_MAIN(TestPreviewKey)
#include "test_previewkey.moc"
