#include "skinfile/skinwriter.h"

#include "model/fields.h"
#include "skinfile/skinblocks.h"
#include "skinfile/skinreader.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace ql {

namespace {

// A memo may hold CR LF, LF or CR; each break starts a new file line.
QStringList memoLines(const QString &text)
{
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(kBreak);
}

QStringList descriptionSection(const SkinWriterInput &input)
{
    const SkinDescription &d = input.description;
    QStringList lines = {
        QStringLiteral("[Skin_Description_Section]"), QStringLiteral("Name=") + d.name,
        QStringLiteral("SubStyle=") + d.subStyle,     QStringLiteral("Author=") + d.author,
        QStringLiteral("Contact=") + d.contact,       QStringLiteral("URL=") + d.url,
    };
    const QString preview = input.previewName.isEmpty() ? d.keptPreview : input.previewName;
    if (!preview.isEmpty())
        lines.append(QStringLiteral("Preview=") + preview);
    QStringList description = memoLines(d.description);
    description.first().prepend(QStringLiteral("Description="));
    lines.append(description);
    lines.append(QStringLiteral("SkinFolder=") + d.skinFolder);
    return lines;
}

// Table order, but subgroup rows before group rows: a subgroup's request
// also matches the group's selectors, and the host takes the first match.
const std::array<int, ObjectCount> &writingOrder()
{
    static const std::array<int, ObjectCount> order = [] {
        std::array<int, ObjectCount> o{};
        for (int i = 0; i < ObjectCount; ++i)
            o[static_cast<size_t>(i)] = i;
        static_assert(ObjectCount == 27, "the group rows are the last four objects, subgroups last");
        std::rotate(o.begin() + 23, o.begin() + 25, o.end());
        return o;
    }();
    return order;
}

// A selector line as the reader holds it, without its "@" + number + "=".
QString selectorText(const QStringList &lines, int at)
{
    if (at < 0 || at >= lines.size())
        return QString();
    const QString read = skinLineAsRead(lines[at]);
    return read.startsWith(u'@') ? read.mid(read.indexOf(u'=') + 1) : QString();
}

// Every glyph name the file's glyph and selector lines use.
QSet<QString> namesIn(const QStringList &lines)
{
    QSet<QString> names;
    for (const QString &line : lines) {
        const QString read = skinLineAsRead(line);
        if (read.startsWith(u'$'))
            names.insert(read.left(read.indexOf(u'=')));
        else if (read.startsWith(u'@'))
            names.insert(SelectorGlyphName(read, 0));
    }
    return names;
}

SkinBlocks objectBlocks(const SkinWriterInput &input)
{
    std::array<bool, ObjectCount> included = input.included;
    included[0] = windowBackgroundIncluded(input.tableLines.value(0));
    const QSet<QString> fileNames = input.newSkin ? QSet<QString>{} : namesIn(input.loaded.lines);
    SkinBlocks blocks;
    for (const int i : writingOrder()) {
        if (!included[static_cast<size_t>(i)])
            continue;
        if (input.newSkin) {
            appendObjectBlocks(i, input.tableLines.value(i), blocks);
            continue;
        }
        AuthorObject author;
        if (const auto loaded = input.loaded.objects.constFind(i); loaded != input.loaded.objects.cend()) {
            author.line = loaded->line;
            author.fileLines = loaded->selectorLines;
            for (const int at : loaded->selectorLines)
                author.selectors << selectorText(input.loaded.lines, at);
        }
        appendLoadedObjectBlocks(i, input.tableLines.value(i), author, fileNames, blocks);
    }
    return blocks;
}

QStringList clientSection(const ClientMargins &m)
{
    return {
        QStringLiteral("[CLUI]"),
        QStringLiteral("TopClientMargin=b%1").arg(m.top),
        QStringLiteral("LeftClientMargin=b%1").arg(m.left),
        QStringLiteral("RightClientMargin=b%1").arg(m.right),
        QStringLiteral("BottomClientMargin=b%1").arg(m.bottom),
    };
}

} // namespace

std::optional<MisreadDescriptionLine> misreadDescriptionLine(const QString &memo)
{
    const QStringList lines = memoLines(memo);
    // The first line follows "Description=" and is its value whatever it holds.
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QString &line = lines[at];
        // Any white space: the program's own profile reader trims it all, so
        // such a line would end the section for it even where the host reads on.
        if (line.trimmed().startsWith(u'['))
            return MisreadDescriptionLine{line, QString()};
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        if (const QString key = descriptionKey(line.left(equals).trimmed()); !key.isEmpty())
            return MisreadDescriptionLine{line, key};
    }
    return std::nullopt;
}

QString saveTimeStamp(const QDateTime &clock)
{
    const QDate date = clock.date();
    const QTime time = clock.time();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

SkinFileText buildSkinFile(const SkinWriterInput &input)
{
    SkinFileText text;
    QStringList &lines = text.lines;
    const SkinBlocks blocks = objectBlocks(input);
    const CarriedLines carried = input.newSkin ? CarriedLines{} : carriedLines(input.loaded, blocks);
    text.keptLines = carried.fromFile;
    text.carried = carried.description + carried.lines;
    lines = descriptionSection(input);
    lines.append(carried.description);
    lines.append(QString());

    lines.append(QStringLiteral("[ModernSkin]"));
    lines.append(blocks.glyphs);
    lines.append(QString());
    // A new skin numbers its selectors as written; a loaded one where they
    // fall among the file's.
    std::vector<std::pair<qsizetype, qsizetype>> numbered; // number, selector
    for (qsizetype k = 0; k < blocks.selectors.size(); ++k)
        numbered.emplace_back(carried.writtenNumbers.value(k, k), k);
    std::stable_sort(numbered.begin(), numbered.end());
    for (const auto &[number, k] : numbered)
        lines.append(u'@' + QString::number(number) + u'=' + blocks.selectors[k]);
    lines.append(QString());
    lines.append(blocks.buttons);
    lines.append(QString());

    lines.append(clientSection(input.margins));
    lines.append(QString());
    lines.append((input.newSkin ? QStringLiteral(";Created by Quiverleaf 0.7.1 at ")
                                : QStringLiteral(";Mod by Quiverleaf 0.7.1 at ")) +
                 saveTimeStamp(input.clock));
    if (!carried.lines.isEmpty()) {
        lines.append(QString());
        lines.append(carried.lines);
    }
    return text;
}

} // namespace ql
