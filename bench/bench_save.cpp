// What a picture folder's depth costs a save: 1000 pictures in folders 1000
// deep (one in each) against 1000 pictures in one folder. A save whose cost
// grows with the number and depth of entries gives about 1; walking every
// path again from the root gives hundreds.
//
// Both are saved in every round, in turns, and the line is the median of
// the per-round ratios, so a burst of load on the machine hits both.

#include "model/objecttable.h"
#include "platform/filegate.h"
#include "skinfile/savetransaction.h"
#include "skinfile/skinsave.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Pictures = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A work folder of `Pictures` files, each in a folder one deeper than the last, or all in one.
QString makeWork(const QString &root, bool deep)
{
    const QString work = root + QStringLiteral("/work/");
    const ql::FileGate gate(root);
    QString folder = work;
    for (int k = 0; k < Pictures; ++k) {
        if (deep && k > 0)
            folder += QStringLiteral("d/");
        gate.makeFolder(folder);
        gate.writeFile(folder + QStringLiteral("p%1.png").arg(k), QByteArray(64, char('a' + k % 26)),
                       ql::FileGate::Write::Scratch);
    }
    return work;
}

double secondsToSave(const QString &work, const QString &target)
{
    ql::SkinWriterInput input;
    input.tableLines = ql::ObjectTable().lines();
    input.newSkin = true;
    input.description.skinFolder = QStringLiteral("Pictures");
    QDir().mkpath(target);
    QElapsedTimer timer;
    timer.start();
    ql::WriteSkinFile(target, QStringLiteral("Bench"), work, input);
    return double(timer.nsecsElapsed()) * 1e-9;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    ql::setSaveRecordFolder(dir.path() + QStringLiteral("/records"));
    QDir().mkpath(dir.path() + QStringLiteral("/deep"));
    QDir().mkpath(dir.path() + QStringLiteral("/flat"));
    const QString deep = makeWork(dir.path() + QStringLiteral("/deep"), true);
    const QString flat = makeWork(dir.path() + QStringLiteral("/flat"), false);
    std::vector<double> ratios;
    double deepSeconds = 0;
    for (int round = 0; round < 5; ++round) {
        double t[2] = {0, 0};
        // Which side goes first changes every round; each saves into a fresh folder.
        for (int side = 0; side < 2; ++side) {
            const bool deepSide = (side + round) % 2 == 0;
            const QString target = dir.path() + QStringLiteral("/saved-%1-%2").arg(round).arg(deepSide);
            t[deepSide ? 0 : 1] = secondsToSave(deepSide ? deep : flat, target);
        }
        deepSeconds = std::max(deepSeconds, t[0]);
        ratios.push_back(t[0] / t[1]);
    }
    std::printf("ratio save 1000-deep/flat 1000 pictures: %.2f (deep save at most %.2f s)\n", median(ratios),
                deepSeconds);
    return 0;
}
