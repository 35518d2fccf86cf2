// The mock-up as a picture: a real skin loaded as the program loads it,
// drawn with and without the page on screen, and against what the page shows.

#include "designpagefixture.h"

#include "cli/commandline.h"

#include "designer/loadedlayout.h"
#include "designer/marginspanel.h"
#include "designer/mockup.h"
#include "designer/previewcontrols.h"
#include "platform/textfile.h"
#include "skinfile/skinload.h"
#include "skinfile/skinreader.h"

#include <QRegularExpression>

#include <memory>

using namespace ql;
using namespace ql::testing;

namespace {

const QString kSkin = QStringLiteral(QL_TEST_FIXTURES "/Freize.msf");

// The fixture has no pictures: each name it uses gets a framed picture of
// its own colour, large enough for every 9-slice margin in the file.
void writePictures(const QString &folder)
{
    const QRegularExpression named(QStringLiteral(R"(,Image,([^,]+),)"));
    auto it = named.globalMatch(readLines(kSkin).join(u'\n'));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QImage picture(64, 64, QImage::Format_ARGB32);
        const QColor colour = QColor::fromHsv(static_cast<int>(qHash(name) % 360), 160, 220);
        picture.fill(colour.darker(150));
        for (int y = 3; y < 61; ++y)
            for (int x = 3; x < 61; ++x)
                picture.setPixelColor(x, y, colour);
        QVERIFY(picture.save(folder + name));
    }
}

// The load sequence of the main window, without its progress window.
void loadSkin(DesignPage &page, ObjectTable &table)
{
    const LoadedDescription description = readSkinDescription(kSkin);
    const SkinLines lines = sortSkinLines(readLines(kSkin));
    QStringList rebuilt;
    RowFlags rows{};
    RebuildObjects(lines, table, rebuilt, rows);
    RebuildButtons(lines, rebuilt);
    page.setMargins(withPendingMargins(page.margins(), description.pendingMargins));

    page.collectProblems();
    page.setBuilding(true);
    placeLoadedLines(page, table, rebuilt);
    page.finishLoadedSkin(loadedRowControls(rows));
    const QStringList problems = page.takeProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QImage grabbed(Page &p)
{
    return p.page.mockup()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<MarginGuide *> guides(Page &p)
{
    return {p.page.mockup()->guide(GuideSide::Left), p.page.mockup()->guide(GuideSide::Right),
            p.page.mockup()->guide(GuideSide::Top), p.page.mockup()->guide(GuideSide::Bottom)};
}

} // namespace

class TestMockupImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void equalsWhatThePageShows();
    void selectionAndGuidesNeitherShowNorChange();
    void scaledToThePreviewSize();
    void pageNeverShownDrawsTheSame();
    void commandLineRenderDrawsTheSame();

private:
    std::unique_ptr<Page> m_page;
    QImage m_shown; // the page's mock-up on screen, nothing selected, no guides
};

void TestMockupImage::initTestCase()
{
    m_page = std::make_unique<Page>();
    writePictures(m_page->dir.path() + u'/');
    loadSkin(m_page->page, m_page->table);
    QTRY_VERIFY(!m_page->page.previewPassPending());
    m_page->page.runLabelsManager();
    for (MarginGuide *guide : guides(*m_page))
        QVERIFY(guide->isHidden());
    m_shown = grabbed(*m_page);
    QCOMPARE(m_shown.size(), QSize(250, 500));
}

void TestMockupImage::equalsWhatThePageShows()
{
    Page &p = *m_page;
    const QImage image = p.page.renderMockup();
    QCOMPARE(image.size(), QSize(250, 500));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), m_shown);

    // The skin is in it: the status bar's picture, the group rows' captions.
    const PictureControl *bar = p.control("StatusBarPanel");
    QVERIFY(bar->isVisible() && !bar->picture().isNull());
    QCOMPARE(image.pixel(bar->geometry().topLeft() + QPoint(5, 5)), bar->picture().pixel(5, 5));
    QVERIFY(p.find("OpenLabel")->isVisible());
}

// An object being edited and the guides on screen change nothing in the
// picture, and are as they were afterwards.
void TestMockupImage::selectionAndGuidesNeitherShowNorChange()
{
    Page &p = *m_page;
    auto *grid = p.find<QCheckBox>("ShowGrid");
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(8, grid->height() / 2));
    const int item = p.selector()->findText(QStringLiteral("BTNSound"));
    QVERIFY(item > 0);
    p.selector()->setCurrentIndex(item);
    p.page.SelectCurrentObject();
    PictureControl *const current = p.page.state().current;
    QCOMPARE(current, p.control("BTNSound"));
    // With the guides up, the page itself shows more than the picture.
    QVERIFY(grabbed(p) != m_shown);

    const QImage image = p.page.renderMockup();
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), m_shown);
    QCOMPARE(p.page.state().current, current);
    QCOMPARE(p.selector()->currentText(), QStringLiteral("BTNSound"));
    QVERIFY(grid->isChecked());
    for (MarginGuide *guide : guides(p))
        QVERIFY(guide->isVisible());

    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(8, grid->height() / 2));
    p.selector()->setCurrentIndex(0);
    p.page.SelectCurrentObject();
}

void TestMockupImage::scaledToThePreviewSize()
{
    const QImage preview = m_page->page.renderMockup(QSize(148, 270));
    QCOMPARE(preview.size(), QSize(148, 270));
    QCOMPARE(preview.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             m_shown.scaled(148, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// quiverleaf-cli's render, on the skin beside its picture folder, gives
// what the page shows, pixel for pixel, at both sizes.
void TestMockupImage::commandLineRenderDrawsTheSame()
{
    QTemporaryDir skinDir;
    const QString skin = skinDir.path() + QStringLiteral("/Freize.msf");
    QVERIFY(QFile::copy(kSkin, skin));
    QVERIFY(QDir(skinDir.path()).mkdir(QStringLiteral("Freize")));
    for (const QString &name : QDir(m_page->dir.path()).entryList(QDir::Files))
        QVERIFY(QFile::copy(m_page->dir.filePath(name), skinDir.path() + QStringLiteral("/Freize/") + name));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const QString full = skinDir.filePath(QStringLiteral("full.png"));
    const QString small = skinDir.filePath(QStringLiteral("small.png"));
    QCOMPARE(runCommandLine({QStringLiteral("render"), skin, full}, outStream, errStream), int(ExitOk));
    QCOMPARE(runCommandLine({QStringLiteral("render"), skin, small, QStringLiteral("--size"), QStringLiteral("148x270")},
                            outStream, errStream),
             int(ExitOk));
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(QImage(full).convertToFormat(QImage::Format_ARGB32_Premultiplied), m_shown);
    QCOMPARE(QImage(small).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             m_shown.scaled(148, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// How a program without a window draws a skin.
void TestMockupImage::pageNeverShownDrawsTheSame()
{
    SkinDocument document;
    ObjectTable &table = document.table();
    FakeDesktop desktop;
    const QString folder = m_page->dir.path() + u'/';
    DesignPageInputs inputs;
    inputs.workFolder = [folder] { return folder; };
    DesignPage page(document, inputs, desktop);
    loadSkin(page, table);
    QVERIFY(!page.isVisible());
    QCOMPARE(page.renderMockup().convertToFormat(QImage::Format_ARGB32_Premultiplied), m_shown);
}

QTEST_MAIN(TestMockupImage)
#include "test_mockupimage.moc"
