// RenderElement against what Qt itself offers for the same job: decoding the
// picture and drawing it as a smooth 9-slice with qDrawBorderPixmap; and a
// preview pass over unchanged pictures against the first one.
//
// The ratio lines are measured interleaved: every round times a batch of one
// side, then a batch of the other (in turn first), so that a burst of load
// on the shared machine hits both; the line is the median of the per-round
// ratios. Times are the CPU time of the one thread that runs both sides, so
// that being put off the processor by other work does not count. The
// per-benchmark tables before them are for reading only.

#include "model/catalogue.h"
#include "render/picturecache.h"
#include "render/pngdecoder.h"
#include "render/renderelement.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QSize Sizes[] = {{250, 500}, {226, 23}, {25, 25}};
const char *const Methods[] = {"StretchBoth", "TileHorz", "TileVert", "TileBoth"};

// Margins 5, 4, 5, 3 as the element stores them; Qt counts the right and
// bottom bands one wider, as the renderer does.
const QMargins QtBorders(5, 4, 6, 4);

// The objects a preview pass redraws, as the design page does.
const std::array<QStringView, 9> PreviewObjects = {
    u"OpenGroup", u"CloseGroup",     u"OpenSubGroup", u"CloseSubGroup", u"SelectedObject",
    u"FrameImg",  u"StatusBarPanel", u"EventAreaImg", u"Background",
};

std::string sizeName(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// Noise with varied alpha, which compresses poorly, so decoding costs what
// a real picture with detail costs.
QImage noise(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random());
    return image;
}

// A 64 x 64 picture for the renderer against Qt, and one picture per
// preview object at its mock-up size, as a skin author draws it for its place. The picture cache keeps only files
// that have been still for a while, as a skin's pictures are: the pictures
// are written, then left alone for that long.
struct Pictures {
    QTemporaryDir dir;
    QString folder;
    QString path;

    Pictures()
    {
        folder = dir.path() + u'/';
        path = folder + "noise.png";
        noise(QSize(64, 64), 1).save(path, "PNG");
        unsigned seed = 2;
        for (QStringView key : PreviewObjects) {
            const QSize size = ql::catalogueAt(ql::indexOfKey(key)).bounds.size();
            noise(size, seed++).save(folder + key.toString() + ".png", "PNG");
        }
        QThread::msleep(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::nanoseconds(ql::PictureCache::DefaultSettleNanoseconds))
                            .count() +
                        100);
    }
};

const Pictures &pictures()
{
    static const Pictures p;
    return p;
}

ql::TElement element(const char *method, const QString &file = QStringLiteral("noise.png"))
{
    ql::TElement e;
    e.FileName = file;
    e.Method = method;
    e.Solid = std::string(method) == "Solid" ? 1 : 0;
    e.Color = 0x336699;
    e.Alpha = 200; // so that the opacity step runs
    e.Left = 5;
    e.Top = 4;
    e.Right = 5;
    e.Bottom = 3;
    return e;
}

// The renderer with the picture decoded afresh: its own pixels, or
// premultiplied as the design page asks for them.
void renderDecoding(const ql::TElement &e, QSize size, ql::PixelLayout layout = ql::PixelLayout::Straight)
{
    ql::PictureCache::shared().clear();
    ql::RenderOutcome out = ql::RenderElement(e, size, pictures().folder, layout);
    benchmark::DoNotOptimize(out.image.constBits());
}

void qtPeer(QSize size)
{
    const QPixmap pixmap = QPixmap::fromImage(QImage(pictures().path));
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, target.rect(), QtBorders, pixmap);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
}

// Every object of the contact list drawn at its mock-up size.
void previewPass()
{
    for (QStringView key : PreviewObjects) {
        const ql::CatalogueEntry &entry = ql::catalogueAt(ql::indexOfKey(key));
        const ql::TElement e = element("StretchBoth", key.toString() + ".png");
        ql::RenderOutcome out =
            ql::RenderElement(e, entry.bounds.size(), pictures().folder, ql::PixelLayout::Premultiplied);
        benchmark::DoNotOptimize(out.image.constBits());
    }
}

// ---- Tables for reading -------------------------------------------------

void render(benchmark::State &state, const char *method, QSize size)
{
    const ql::TElement e = element(method);
    for (auto _ : state)
        renderDecoding(e, size);
}

void renderPremultiplied(benchmark::State &state, QSize size)
{
    const ql::TElement e = element("StretchBoth");
    for (auto _ : state)
        renderDecoding(e, size, ql::PixelLayout::Premultiplied);
}

void renderCached(benchmark::State &state, QSize size)
{
    const ql::TElement e = element("StretchBoth");
    for (auto _ : state) {
        ql::RenderOutcome out = ql::RenderElement(e, size, pictures().folder);
        benchmark::DoNotOptimize(out.image.constBits());
    }
}

void decodeQt(benchmark::State &state)
{
    for (auto _ : state) {
        QImage image(pictures().path);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void decodeFast(benchmark::State &state)
{
    QFile file(pictures().path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QImage image;
        ql::decodePng(bytes, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void peer(benchmark::State &state, QSize size)
{
    for (auto _ : state)
        qtPeer(size);
}

template <typename... Args> void registerBenchmark(const std::string &name, Args &&...args)
{
    auto *b = benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...);
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.05);
}

void registerAll()
{
    registerBenchmark("decode/qt", decodeQt);
    registerBenchmark("decode/png-for-drawing", decodeFast);
    for (QSize size : Sizes) {
        const std::string s = sizeName(size);
        for (const char *method : Methods)
            registerBenchmark("render/" + std::string(method) + "/" + s, render, method, size);
        registerBenchmark("render/Solid/" + s, render, "Solid", size);
        registerBenchmark("render/StretchBoth-premultiplied/" + s, renderPremultiplied, size);
        registerBenchmark("render/StretchBoth-cached/" + s, renderCached, size);
        registerBenchmark("peer/" + s, peer, size);
    }
}

// ---- Interleaved ratios -------------------------------------------------

// This thread's CPU time in seconds.
double cpuNow()
{
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
#else
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
#endif
}

// Times `batch` runs of `side`.
double timeBatch(const std::function<void()> &side, int batch)
{
    const double start = cpuNow();
    for (int i = 0; i < batch; ++i)
        side();
    return cpuNow() - start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Interleaved {
    double ratio;
    double first;  // seconds per run of each side, medians
    double second;
};

// Rounds of a batch of `a` and a batch of `b`, in turn first; batches last
// about `batchSeconds` each.
Interleaved interleave(const std::function<void()> &a, const std::function<void()> &b, int rounds = 41,
                       double batchSeconds = 0.004)
{
    a();
    b();
    const double one = std::max(timeBatch(a, 3), timeBatch(b, 3)) / 3;
    const int batch = std::max(1, int(batchSeconds / std::max(one, 1e-9)));
    std::vector<double> ratios, firsts, seconds;
    for (int round = 0; round < rounds; ++round) {
        double ta = 0;
        double tb = 0;
        if (round % 2 == 0) {
            ta = timeBatch(a, batch);
            tb = timeBatch(b, batch);
        } else {
            tb = timeBatch(b, batch);
            ta = timeBatch(a, batch);
        }
        ratios.push_back(ta / tb);
        firsts.push_back(ta / batch);
        seconds.push_back(tb / batch);
    }
    return {median(ratios), median(firsts), median(seconds)};
}

// A first pass from an empty cache and a second one over the same,
// unchanged pictures, round by round.
Interleaved secondAgainstFirstPass(int rounds = 41, int passes = 8)
{
    std::vector<double> ratios, firsts, seconds;
    for (int round = 0; round < rounds; ++round) {
        double first = 0;
        double second = 0;
        for (int i = 0; i < passes; ++i) {
            ql::PictureCache::shared().clear();
            double start = cpuNow();
            previewPass();
            first += cpuNow() - start;
            start = cpuNow();
            previewPass();
            second += cpuNow() - start;
        }
        ratios.push_back(second / first);
        firsts.push_back(first / passes);
        seconds.push_back(second / passes);
    }
    return {median(ratios), median(firsts), median(seconds)};
}

void printRatios()
{
    std::vector<std::string> lines;
    char line[200];
    for (QSize size : Sizes) {
        const ql::TElement e = element("StretchBoth");
        const Interleaved r = interleave([&] { renderDecoding(e, size); }, [&] { qtPeer(size); });
        std::printf("render %.1f us, qt peer %.1f us at %s\n", r.first * 1e6, r.second * 1e6,
                    sizeName(size).c_str());
        std::snprintf(line, sizeof line, "ratio render/qt-peer StretchBoth %s: %.2f", sizeName(size).c_str(),
                      r.ratio);
        lines.push_back(line);
    }
    {
        const QSize size(250, 500);
        const ql::TElement tile = element("TileBoth");
        const ql::TElement stretch = element("StretchBoth");
        const Interleaved r = interleave([&] { renderDecoding(tile, size); }, [&] { renderDecoding(stretch, size); });
        std::printf("render TileBoth %.1f us, StretchBoth %.1f us at 250x500\n", r.first * 1e6, r.second * 1e6);
        std::snprintf(line, sizeof line, "ratio render TileBoth/StretchBoth 250x500: %.2f", r.ratio);
        lines.push_back(line);
    }
    {
        const Interleaved r = secondAgainstFirstPass();
        std::printf("preview pass: first %.1f us, second %.1f us\n", r.first * 1e6, r.second * 1e6);
        std::snprintf(line, sizeof line, "ratio render second-pass/first-pass preview: %.2f", r.ratio);
        lines.push_back(line);
    }
    for (const std::string &l : lines)
        std::printf("%s\n", l.c_str());
}

// Qt hands large draws to its global thread pool unless the caller is one of
// the pool's own threads: run there, every measurement stays on one thread.
void onOneThread(const std::function<void()> &work)
{
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

} // namespace

int main(int argc, char **argv)
{
    // With a filter, only the chosen tables: for profiling one of them.
    bool filtered = false;
    for (int i = 1; i < argc; ++i)
        filtered = filtered || std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pictures();

    registerAll();
    onOneThread([] { benchmark::RunSpecifiedBenchmarks(); });
    std::cout.flush();
    if (!filtered)
        onOneThread(printRatios);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
