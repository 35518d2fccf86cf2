// Loading a large skin in the program against checking it on the command
// line: from "Загрузить!" on the skin to its design page drawn, in a real
// main window over the scripted desktop, and the work of
// `quiverleaf-cli check` on the same skin, in-process.
//
// Every round times one side, then the other (in turn first); the line is
// the median of the per-round ratios. Times are the CPU time of the whole
// process: Qt hands large picture work to its thread pool, and a window
// cannot leave the GUI thread, so the time of one thread would miss it.
// Being put off the processor by other work still does not count.

#include "app/errorhandler.h"
#include "app/errortexts.h"
#include "app/mainwindow.h"
#include "cli/commandline.h"
#include "designer/designpage.h"
#include "model/catalogue.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/filegate.h"
#include "platform/textfile.h"
#include "render/picturecache.h"
#include "skinfile/skinwriter.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 21;
// The check side runs this long per round at least, so that one run's
// noise does not decide the round.
constexpr double CheckBatchSeconds = 0.05;

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

[[noreturn]] void die(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// Noise with varied alpha compresses poorly, so decoding costs what a
// picture with detail costs.
QByteArray noisePng(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every object of the catalogue ticked and every state of every object
// with a picture of its own, sized for the object's place but never under
// 64 x 64; written by the program's own writer, the picture folder beside it.
struct LargeSkin {
    QTemporaryDir dir;
    QString path;

    LargeSkin()
    {
        if (!dir.isValid())
            die(QStringLiteral("no temporary folder"));
        const QString folderName = QStringLiteral("LargeSkin");
        const QString pictures = dir.path() + u'/' + folderName + u'/';
        const ql::FileGate gate(dir.path());
        if (!gate.makeFolder(pictures))
            die(ql::errorText(ql::Error(ql::ErrorCode::WriteFailed, {pictures}, gate.lastError())));

        ql::SkinWriterInput input;
        input.newSkin = true;
        input.clock = QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9));
        input.description.name = QStringLiteral("Large Skin");
        input.description.author = QStringLiteral("Bench");
        input.description.skinFolder = folderName;
        input.tableLines = ql::ObjectTable().lines();
        unsigned seed = 1;
        for (int i = 0; i < ql::ObjectCount; ++i) {
            const QSize size = ql::catalogueAt(i).bounds.size().expandedTo(QSize(64, 64));
            QString line = ql::catalogueAt(i).defaultHead.toString();
            for (int state = 0; state < ql::elementCount(i); ++state) {
                const QString name = QStringLiteral("o%1s%2.png").arg(i).arg(state);
                if (!gate.writeFile(pictures + name, noisePng(size, seed++)))
                    die(ql::errorText(ql::Error(ql::ErrorCode::WriteFailed, {pictures + name}, gate.lastError())));
                line += QStringLiteral(",StretchBoth,%1,2,2,2,2,255").arg(name);
            }
            input.tableLines[i] = line;
            input.included[static_cast<std::size_t>(i)] = true;
        }
        path = dir.path() + QStringLiteral("/Large Skin.msf");
        ql::writeLines(path, ql::buildSkinFile(input).lines);
    }
};

// What `quiverleaf-cli check` does, its output kept in memory.
double timeCheck(const QString &skin, int batch)
{
    QString out;
    QString err;
    const double start = cpuNow();
    for (int i = 0; i < batch; ++i) {
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        if (ql::runCommandLine({QStringLiteral("check"), skin}, outStream, errStream) != ql::ExitOk)
            die(QStringLiteral("check failed: ") + err + out);
    }
    return (cpuNow() - start) / batch;
}

// A fresh main window in a program folder of its own; the clock runs from
// the load to the design page drawn.
double timeLoad(const QString &skin)
{
    ql::PictureCache::shared().clear();
    QTemporaryDir programDir;
    const QString programFolder = programDir.path() + QStringLiteral("/E/");
    const ql::FileGate gate(programDir.path());
    if (!gate.makeFolder(programFolder))
        die(ql::errorText(ql::Error(ql::ErrorCode::WriteFailed, {programFolder}, gate.lastError())));
    QStringList shown;
    static_cast<ql::QuiverleafApplication *>(qApp)->setErrorSink([&shown](const QString &m) { shown << m; });
    ql::FakeDesktop desktop;
    double took = 0;
    {
        ql::MainWindow window(ql::Environment{programFolder, QStringLiteral("/usr/bin")}, desktop);
        window.show();
        QCoreApplication::processEvents();

        const double start = cpuNow();
        window.openSkin(skin);
        QCoreApplication::processEvents();
        for (int step = 0; step < 3 && window.activePageName() != u"DevPage"; ++step) {
            window.goNext();
            QCoreApplication::processEvents();
        }
        if (window.activePageName() != u"DevPage")
            die(QStringLiteral("the design page was not reached"));
        ql::DesignPage *page = window.designPage();
        while (page->previewPassPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        window.repaint();
        took = cpuNow() - start;
    }
    static_cast<ql::QuiverleafApplication *>(qApp)->setErrorSink({});
    const auto messages = desktop.callsOf(QStringLiteral("Message"));
    for (const auto &call : messages)
        shown << call.args.join(u' ');
    // A skin that loads with complaints would not time the whole load.
    if (!shown.isEmpty())
        die(QStringLiteral("the load told: ") + shown.join(u'\n'));
    return took;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ql::QuiverleafApplication app(argc, argv);
    try {
        const LargeSkin skin;
        // The first window pays for fonts, styles and icons once.
        timeLoad(skin.path);
        const double check = timeCheck(skin.path, 1);
        const int batch = std::max(1, int(CheckBatchSeconds / std::max(check, 1e-9)));

        std::vector<double> ratios, loads, checks;
        for (int round = 0; round < Rounds; ++round) {
            double tl = 0;
            double tc = 0;
            if (round % 2 == 0) {
                tl = timeLoad(skin.path);
                tc = timeCheck(skin.path, batch);
            } else {
                tc = timeCheck(skin.path, batch);
                tl = timeLoad(skin.path);
            }
            ratios.push_back(tl / tc);
            loads.push_back(tl);
            checks.push_back(tc);
        }
        std::printf("load to design page %.1f ms, check %.1f ms\n", median(loads) * 1e3, median(checks) * 1e3);
        std::printf("ratio load-to-design-page/check: %.2f\n", median(ratios));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_load: %s\n", e.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
