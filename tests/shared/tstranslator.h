#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace qltest {

// The English of one .ts file, compiled with lrelease
// into a temporary .qm; empty when that fails.
inline std::unique_ptr<QTranslator> tsTranslator(const QString &lrelease, const QString &ts)
{
    // The program's own English, built from the same file, where the test
    // carries it: the only way on Windows, where no Linux lrelease runs.
    if (ts.endsWith(QStringLiteral("quiverleaf_en.ts"))) {
        auto builtIn = std::make_unique<QTranslator>();
        if (builtIn->load(QStringLiteral(":/i18n/quiverleaf_en.qm")))
            return builtIn;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return nullptr;
    const QString qm = dir.filePath(QStringLiteral("english.qm"));
    QProcess tool;
    tool.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qm))
        return nullptr;
    return translator;
}

inline bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

} // namespace qltest
