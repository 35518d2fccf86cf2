// RenderElement against what Qt itself offers for the same job: decoding the
// picture and drawing it as a smooth 9-slice with qDrawBorderPixmap.

#include "render/renderelement.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <qdrawutil.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const QSize Sizes[] = {{250, 500}, {226, 23}, {25, 25}};
const char *const Methods[] = {"StretchBoth", "TileHorz", "TileVert", "TileBoth"};

// Margins 5, 4, 5, 3 as the element stores them; Qt counts the right and
// bottom bands one wider, as the renderer does.
const QMargins QtBorders(5, 4, 6, 4);

std::string sizeName(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// A 64 x 64 picture of noise with varied alpha, which compresses poorly, so
// decoding costs what a real picture with detail costs.
struct Picture {
    QTemporaryDir dir;
    QString folder;
    QString path;

    Picture()
    {
        folder = dir.path() + u'/';
        path = folder + "noise.png";
        QImage image(64, 64, QImage::Format_ARGB32);
        std::mt19937 random(1);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, random());
        image.save(path, "PNG");
    }
};

const Picture &sharedPicture()
{
    static const Picture picture;
    return picture;
}

ql::TElement element(const char *method)
{
    ql::TElement e;
    e.FileName = "noise.png";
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

void render(benchmark::State &state, const char *method, QSize size)
{
    const ql::TElement element = element(method);
    const QString folder = sharedPicture().folder;
    for (auto _ : state) {
        ql::RenderOutcome out = ql::RenderElement(element, size, folder);
        benchmark::DoNotOptimize(out.image.constBits());
    }
}

QImage qtPeer(const QString &path, QSize size)
{
    const QPixmap pixmap = QPixmap::fromImage(QImage(path));
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, target.rect(), QtBorders, pixmap);
    painter.end();
    return target;
}

void peerDefault(benchmark::State &state, QSize size)
{
    const QString path = sharedPicture().path;
    for (auto _ : state) {
        QImage out = qtPeer(path, size);
        benchmark::DoNotOptimize(out.constBits());
    }
}

// Qt hands large draws to its global thread pool unless the caller is one
// of the pool's own threads; run there, the whole call stays on one thread.
void peerOneThread(benchmark::State &state, QSize size)
{
    const QString path = sharedPicture().path;
    QSemaphore done;
    for (auto _ : state) {
        double seconds = 0;
        QThreadPool::globalInstance()->start([&] {
            const auto start = std::chrono::steady_clock::now();
            QImage out = qtPeer(path, size);
            benchmark::DoNotOptimize(out.constBits());
            const auto elapsed = std::chrono::steady_clock::now() - start;
            seconds = std::chrono::duration<double>(elapsed).count();
            done.release();
        });
        done.acquire();
        state.SetIterationTime(seconds);
    }
}

void decode(benchmark::State &state)
{
    const QString path = sharedPicture().path;
    for (auto _ : state) {
        QImage image(path);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The floor: no renderer can hand over W x H pixels faster than this.
void fill(benchmark::State &state, QSize size)
{
    std::vector<std::uint32_t> buffer(std::size_t(size.width()) * size.height());
    std::uint32_t value = 0;
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), ++value);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

// Keeps the median of every benchmark, by name, for the closing ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void reportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::reportRuns(runs);
    }

    double median(const std::string &name) const
    {
        const auto found = medians.find(name);
        return found == medians.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians;
};

template <typename... Args> void registerBenchmark(const std::string &name, Args &&...args)
{
    auto *b = benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...);
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.1);
    if (name.rfind("peer/one-thread", 0) == 0)
        b->UseManualTime();
}

void registerAll()
{
    registerBenchmark("decode", decode);
    for (QSize size : Sizes) {
        const std::string s = sizeName(size);
        for (const char *method : Methods)
            registerBenchmark("render/" + std::string(method) + "/" + s, render, method, size);
        registerBenchmark("render/Solid/" + s, render, "Solid", size);
        registerBenchmark("peer/default/" + s, peerDefault, size);
        registerBenchmark("peer/one-thread/" + s, peerOneThread, size);
        registerBenchmark("fill/" + s, fill, size);
    }
}

double ratio(double numerator, double denominator)
{
    return denominator > 0 ? numerator / denominator : 0.0;
}

void printRatios(const MedianReporter &r)
{
    std::vector<std::string> lines;
    for (QSize size : Sizes) {
        const std::string s = sizeName(size);
        const double one = r.median("peer/one-thread/" + s);
        const double all = r.median("peer/default/" + s);
        const double peer = one > 0 && (all <= 0 || one < all) ? one : all;
        std::printf("peer %s: default %.1f us, one thread %.1f us; fill %.1f us\n", s.c_str(), all, one,
                    r.median("fill/" + s));
        char line[160];
        std::snprintf(line, sizeof line, "ratio render/qt-peer StretchBoth %s: %.2f", s.c_str(),
                      ratio(r.median("render/StretchBoth/" + s), peer));
        lines.push_back(line);
    }
    std::printf("decode: %.1f us\n", r.median("decode"));
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    std::printf("ratio render TileBoth/StretchBoth 250x500: %.2f\n",
                ratio(r.median("render/TileBoth/250x500"), r.median("render/StretchBoth/250x500")));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    registerAll();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.flush();
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
