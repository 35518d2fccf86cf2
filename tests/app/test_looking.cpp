// Looking at a loaded skin is no edit: selecting its objects and opening
// their dialogs without a change leaves no command and changes no byte of
// the next save, and an edit of one value keeps every other value of the
// line as the author wrote it. Driven through the real main window.

#include "../graphic_dialog/dialogdriver.h"
#include "app/mainwindow.h"
#include "designer/designpage.h"
#include "designer/slotspanel.h"
#include "document/skindocument.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "mainwindowtest.h"
#include "platform/textfile.h"
#include "tests/shared/filetree.h"
#include "tests/shared/tgawriter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ql;
using namespace qltest;

namespace {

QStringList fixtureNames()
{
    return QDir(QStringLiteral(QL_TEST_FIXTURES)).entryList({QStringLiteral("*.msf")}, QDir::Files, QDir::Name);
}

// A skin with one button and no group rows; its line holds values no control shows.
const QStringList kButtonOnly = {
    "[Skin_Description_Section]",
    "Name=Lone",
    "SkinFolder=Lone",
    "[ModernSkin]",
    "$BTNaboutnorm=sGlyph,Image,about.png,StretchBoth,0,0,0,0,255",
    "$BTNabouthov=sGlyph,Image,about.png,StretchBoth,0,0,0,0,255",
    "$BTNaboutDn=sGlyph,Image,about.png,StretchBoth,0,0,0,0,255",
    "@0=s$BTNaboutDn:MButton,ID=freize,Down=1",
    "@1=s$BTNabouthov:MButton,ID=freize,Hovered=1",
    "@2=s$BTNaboutnorm:MButton,ID=freize",
    "#freize=sPush,Help/AboutCommand,-20,17,20,26,C-C--,7,3,About",
};

} // namespace

class TestLooking : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lookingChangesNoByte_data();
    void lookingChangesNoByte();
    void editKeepsTheRest_data();
    void editKeepsTheRest();

public:
    using Step = std::function<void(TestLooking *)>;
    enum class Leave { Cancel, Escape, Close };

private:
    QString files() const { return m_files->path() + u'/'; }
    DesignPage *page() const { return m_form->designPage(); }
    SkinDocument &document() const { return *m_form->state().document; }
    template <typename T> T *designChild(const QString &name) const
    {
        auto *child = page()->findChild<T *>(name);
        if (child == nullptr)
            qFatal("no %s on the design page", qPrintable(name));
        return child;
    }
    // Writes `lines` as skins/<name>.msf with a picture for every picture
    // name its lines give, except those in `missing`; returns the file.
    QString writeSkin(const QString &name, const QStringList &lines, const QStringList &missing = {});
    // A program of its own loads `skin`, runs `look` on its design page and
    // saves into `target`. Gives the saved file's bytes.
    QByteArray loadLookAndSave(const QString &skin, const QString &target, const Step &look);
    void selectObject(const QString &control);
    // A picture outside the skin, to be imported.
    QString outsidePicture();
    // Opens the graphic dialog of slot `slot` with clicks, as a user does;
    // `act` then works it and leaves it.
    void openSlot(int slot, const std::function<void(GraphicDialog *)> &act);
    void leaveSlot(int slot, Leave way);
    void lookAtEverything(Leave way);

    std::unique_ptr<QTemporaryDir> m_files; // skins and saves; each program has a folder of its own
};

void TestLooking::init()
{
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
}

void TestLooking::cleanup()
{
    stopMainWindow();
}

QString TestLooking::writeSkin(const QString &name, const QStringList &lines, const QStringList &missing)
{
    const QString path = files() + QStringLiteral("skins/") + name + QStringLiteral(".msf");
    QDir().mkpath(files() + QStringLiteral("skins"));
    writeLines(path, lines);
    QString folder;
    for (const QString &line : lines)
        if (line.trimmed().startsWith(QStringLiteral("SkinFolder"), Qt::CaseInsensitive))
            folder = line.section(u'=', 1).trimmed();
    const QString pictures = files() + QStringLiteral("skins/") + (folder.isEmpty() ? name : folder) + u'/';
    QDir().mkpath(pictures);
    static const QRegularExpression picture(QStringLiteral("sGlyph,\\s*(?:Image|Fragment),\\s*([^,|]+)"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch found = picture.match(line);
        const QString file = found.captured(1).trimmed();
        if (!found.hasMatch() || file.contains(u'%') || missing.contains(file) || QFileInfo::exists(pictures + file))
            continue;
        QImage image(20, 14, QImage::Format_ARGB32);
        image.fill(qRgba(40 + int(qHash(file) % 200), 90, 160, 255));
        if (file.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive))
            writeBytes(pictures + file, tgaBytes(image));
        else
            image.save(pictures + file, "PNG");
    }
    return path;
}

QByteArray TestLooking::loadLookAndSave(const QString &skin, const QString &target, const Step &look)
{
    makeProgramFolder();
    startMainWindow();
    m_form->setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)); });
    designLoadedSkin(skin);
    look(this);
    QDir().mkpath(target);
    saveInto(target, QStringLiteral("Looked"));
    const QByteArray saved = readBytes(QDir(target).filePath(QStringLiteral("Looked.msf")));
    stopMainWindow();
    return saved;
}

void TestLooking::selectObject(const QString &control)
{
    auto *selector = designChild<QComboBox>(QStringLiteral("ObjectSelector"));
    const int item = selector->findText(control);
    QVERIFY2(item >= 0, qPrintable(control));
    testing::chooseItem(selector, item);
    QCOMPARE(selector->currentText(), control);
}

QString TestLooking::outsidePicture()
{
    QDir().mkpath(files() + QStringLiteral("outside"));
    const QString path = files() + QStringLiteral("outside/pick.png");
    savePng(path, Qt::blue, QSize(20, 14));
    return path;
}

void TestLooking::openSlot(int slot, const std::function<void(GraphicDialog *)> &act)
{
    bool acted = false;
    testing::whenModal<GraphicDialog>([&acted, act](GraphicDialog *dialog) {
        acted = true;
        act(dialog);
    });
    auto *picture = designChild<SlotPicture>(QStringLiteral("Picture%1").arg(slot));
    // The first click selects a slot that is not selected yet, the next opens it.
    QTest::mouseClick(picture, Qt::LeftButton);
    if (!acted)
        QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY2(acted, qPrintable(QStringLiteral("slot %1 opened no graphic dialog").arg(slot)));
    QVERIFY(!m_form->graphicDialog()->isVisible());
}

void TestLooking::leaveSlot(int slot, Leave way)
{
    openSlot(slot, [way](GraphicDialog *dialog) {
        switch (way) {
        case Leave::Cancel:
            clickIn(dialog, "CancelButton");
            break;
        case Leave::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Leave::Close:
            dialog->close();
            break;
        }
    });
}

// Every object in turn, by the selector and by the mouse, and every slot's
// dialog of each, left without a change.
void TestLooking::lookAtEverything(Leave way)
{
    auto *selector = designChild<QComboBox>(QStringLiteral("ObjectSelector"));
    QVERIFY(selector->count() > 1);
    for (int item = 0; item < selector->count(); ++item) {
        const QString control = selector->itemText(item);
        selectObject(control);
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (designChild<SlotPicture>(QStringLiteral("Picture%1").arg(slot))->isEnabled())
                leaveSlot(slot, way);
        QTest::mouseClick(designChild<QWidget>(control), Qt::LeftButton, {}, QPoint(1, 1));
    }
    QCOMPARE(document().undoStack()->count(), 0);
    QVERIFY(!document().isModified());
}

void TestLooking::lookingChangesNoByte_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Leave>("way");
    for (const QString &fixture : fixtureNames()) {
        const QByteArray name = QFileInfo(fixture).completeBaseName().toUtf8();
        QTest::newRow(name + "-cancel") << fixture << Leave::Cancel;
        QTest::newRow(name + "-escape") << fixture << Leave::Escape;
        QTest::newRow(name + "-close-button") << fixture << Leave::Close;
    }
}

void TestLooking::lookingChangesNoByte()
{
    QFETCH(QString, fixture);
    QFETCH(Leave, way);
    const QString skin =
        writeSkin(QFileInfo(fixture).completeBaseName(), readLines(QStringLiteral(QL_TEST_FIXTURES "/") + fixture));
    const QByteArray plain = loadLookAndSave(skin, files() + QStringLiteral("plain"), [](TestLooking *) {});
    QVERIFY(!plain.isEmpty());
    const QByteArray looked =
        loadLookAndSave(skin, files() + QStringLiteral("looked"), [way](TestLooking *t) { t->lookAtEverything(way); });
    QCOMPARE(QString::fromLatin1(looked), QString::fromLatin1(plain));
    QCOMPARE(snapshot(files() + QStringLiteral("looked")).keys(), snapshot(files() + QStringLiteral("plain")).keys());
}

void TestLooking::editKeepsTheRest_data()
{
    QTest::addColumn<QStringList>("skin");
    QTest::addColumn<QStringList>("missing"); // pictures not beside the skin
    QTest::addColumn<Step>("edit");
    QTest::addColumn<int>("commands");      // on the undo stack before the save
    QTest::addColumn<QStringList>("saved"); // lines the saved file holds as written

    const QStringList freize = readLines(QStringLiteral(QL_TEST_FIXTURES "/Freize.msf"));
    const QString minimize = QStringLiteral("#minimize=sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,Minimize Miranda");
    using T = TestLooking;

    QTest::newRow("cancelled-dialog-keeps-the-numbers-after-the-anchors") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNMinimize"));
        t->leaveSlot(1, Leave::Cancel);
    }) << 0 << QStringList{minimize};
    QTest::newRow("hint-keeps-id-service-numbers") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNMinimize"));
        auto *hint = t->designChild<QLineEdit>(QStringLiteral("ObjectHint"));
        hint->setFocus();
        QTest::keyClicks(hint, QStringLiteral("!"));
        t->selectObject(QStringLiteral("BTNAbout"));
    }) << 1 << QStringList{minimize + u'!', "#freize=sPush,Help/AboutCommand,-20,17,20,26,C-C--,0,0,About Miranda IM"};
    QTest::newRow("move-keeps-an-anchor-the-rows-cannot-show") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNMainMenu"));
        testing::typeInto(t->designChild<QSpinBox>(QStringLiteral("LeftPos")), QStringLiteral("5"));
        t->selectObject(QStringLiteral("MainBG"));
    }) << 1 << QStringList{"#mainmenu=sPush,CList/ShowMainMenu,5,3,31,17,L-L--,0,0,Main Menu"};
    QTest::newRow("binding-keeps-the-numbers-after-it") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNMinimize"));
        testing::chooseItem(t->designChild<QComboBox>(QStringLiteral("BindingSelector")), 0);
        t->selectObject(QStringLiteral("MainBG"));
    }) << 1 << QStringList{"#minimize=sPush,CList/ShowHide,222,3,245,17,-----,64,0,Minimize Miranda"};
    QTest::newRow("apply-keeps-a-method-the-list-lacks") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNContactSerch"));
        // The list's last method is another one when slot 1 opens.
        t->openSlot(2, [](GraphicDialog *dialog) {
            testing::chooseItem(dialog->findChild<QComboBox *>(QStringLiteral("StretchMethod")), 3);
            clickIn(dialog, "sButton1");
        });
        t->openSlot(1, [](GraphicDialog *dialog) { clickIn(dialog, "sButton1"); });
    }) << 1 << QStringList{"Image,add.png,StetchBoth,0,0,0,0,255", "Image,add-h.png,TileBoth,0,0,0,0,255"};
    QTest::newRow("apply-on-a-missing-picture-keeps-the-size")
        << freize << QStringList{"minimize.png"} << Step([](T *t) {
               t->selectObject(QStringLiteral("BTNMinimize"));
               t->openSlot(1, [](GraphicDialog *dialog) { clickIn(dialog, "sButton1"); });
               // Found again before the save, which wants every picture.
               savePng(t->m_form->state().workFolder + QStringLiteral("minimize.png"), Qt::red);
           })
        << 0 << QStringList{minimize};
    QTest::newRow("imported-picture-does-not-clamp-another-elements-margins")
        << freize << QStringList() << Step([](T *t) {
               t->m_form->state().settings.showPropertiesDialog = false;
               t->selectObject(QStringLiteral("BTNMinimize"));
               t->openSlot(1, [t](GraphicDialog *dialog) {
                   t->m_desktop.fileAnswers = {t->outsidePicture()};
                   clickIn(dialog, "ChangeAllButton");
                   clickIn(dialog, "sButton1");
               });
               t->selectObject(QStringLiteral("MainBG"));
               t->openSlot(1, [](GraphicDialog *dialog) { clickIn(dialog, "sButton1"); });
           })
        << 1 << QStringList{"Image,Back.png,StretchBoth,20,30,20,20,250"};
    QTest::newRow("escape-after-a-change-cancels") << freize << QStringList() << Step([](T *t) {
        t->selectObject(QStringLiteral("BTNMinimize"));
        t->openSlot(1, [](GraphicDialog *dialog) {
            testing::typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("Alpha")), QStringLiteral("9"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }) << 0 << QStringList{minimize, "Image,minimize.png,StretchBoth,0,0,0,0,250"};
    QTest::newRow("close-button-after-an-import-and-rename-cancels") << freize << QStringList() << Step([](T *t) {
        t->m_form->state().settings.showPropertiesDialog = true;
        t->selectObject(QStringLiteral("BTNMinimize"));
        t->openSlot(1, [t](GraphicDialog *dialog) {
            testing::whenModal<RenamePictureDialog>(
                [](RenamePictureDialog *rename) { QTest::keyClick(rename, Qt::Key_Escape); });
            t->m_desktop.fileAnswers = {t->outsidePicture()};
            clickIn(dialog, "ChangeAllButton");
            dialog->close();
        });
    }) << 0 << QStringList{minimize, "Image,minimize.png,StretchBoth,0,0,0,0,250"};
    QTest::newRow("button-without-rows-is-not-stored-by-the-load")
        << kButtonOnly << QStringList() << Step([](T *) {}) << 0
        << QStringList{"#freize=sPush,Help/AboutCommand,-20,17,20,26,C-C--,7,3,About"};
}

void TestLooking::editKeepsTheRest()
{
    QFETCH(QStringList, skin);
    QFETCH(QStringList, missing);
    QFETCH(Step, edit);
    QFETCH(int, commands);
    QFETCH(QStringList, saved);
    const QString file = writeSkin(QStringLiteral("Skin"), skin, missing);
    const QByteArray bytes = loadLookAndSave(file, files() + QStringLiteral("out"), [&](TestLooking *t) {
        edit(t);
        QCOMPARE(t->document().undoStack()->count(), commands);
    });
    const QString text = QString::fromLatin1(bytes);
    for (const QString &line : saved)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
}

int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestLooking test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_looking.moc"
