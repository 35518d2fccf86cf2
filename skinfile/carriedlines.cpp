#include "skinfile/carriedlines.h"

#include "model/fields.h"
#include "skinfile/skinreader.h"

#include <QSet>

namespace ql {

namespace {

enum class Section { Before, Description, ModernSkin, Client, Other };

Section sectionOf(const QString &trimmed)
{
    const QString name = trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
    const auto is = [&name](QStringView s) { return name.compare(s, Qt::CaseInsensitive) == 0; };
    if (is(u"Skin_Description_Section"))
        return Section::Description;
    if (is(u"ModernSkin"))
        return Section::ModernSkin;
    if (is(u"CLUI"))
        return Section::Client;
    return Section::Other;
}

bool isHeader(const QString &trimmed)
{
    return trimmed.startsWith(u'[') && trimmed.contains(u']');
}

// The program's own stamp: a later save writes a new one.
bool isOwnStamp(const QString &trimmed)
{
    return trimmed.startsWith(QStringLiteral(";Created by Quiverleaf ")) ||
           trimmed.startsWith(QStringLiteral(";Mod by Quiverleaf "));
}

bool isMarginKey(const QString &trimmed)
{
    const QString key = trimmed.left(trimmed.indexOf(u'=')).trimmed();
    for (const QStringView margin :
         {u"TopClientMargin", u"LeftClientMargin", u"RightClientMargin", u"BottomClientMargin"})
        if (key.compare(margin, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString headOf(const QString &line)
{
    return line.left(line.indexOf(u'=')).trimmed();
}

struct WrittenNames {
    QSet<QString> glyphs;
    QSet<QString> buttonIds; // case-folded: the reader matches IDs in any case

    explicit WrittenNames(const SkinBlocks &blocks)
    {
        for (const QString &line : blocks.glyphs)
            glyphs.insert(headOf(line));
        for (const QString &line : blocks.buttons)
            buttonIds.insert(ButtonLineId(line).toCaseFolded());
    }

    bool clash(const QString &trimmed) const
    {
        switch (trimmed[0].unicode()) {
        case u'$':
            return glyphs.contains(headOf(trimmed));
        case u'@':
            return glyphs.contains(SelectorGlyphName(trimmed, 0));
        default:
            return buttonIds.contains(ButtonLineId(trimmed).toCaseFolded());
        }
    }
};

} // namespace

CarriedLines carriedLines(const LoadedFile &file, const SkinBlocks &written)
{
    const WrittenNames names(written);
    CarriedLines out;
    Section section = Section::Before;
    // [ModernSkin] and [CLUI] are partly written by the program: their
    // header goes out before their first carried line, and a blank after.
    bool headerOut = false;
    const auto closePart = [&] {
        if (headerOut)
            out.lines << QString();
        headerOut = false;
    };
    const auto carry = [&](const QString &line) {
        if (section == Section::Description) {
            out.description << line;
            ++out.fromFile;
            return;
        }
        if ((section == Section::Before || section == Section::ModernSkin || section == Section::Client) &&
            !headerOut) {
            out.lines << (section == Section::Client ? QStringLiteral("[CLUI]") : QStringLiteral("[ModernSkin]"));
            headerOut = true;
        }
        out.lines << line;
        ++out.fromFile;
    };

    const DescriptionLines description = locateDescription(file.lines);
    // A selector as the host reads it: trimmed of blanks and tabs, keyed by
    // what stands before its "=".
    const auto isSelector = [&](qsizetype at) {
        return file.lines[at].trimmed().startsWith(u'@') && !description.continues(at);
    };
    const auto keyOf = [&](qsizetype at) {
        const QString trimmed = file.lines[at].trimmed();
        return trimmed.left(trimmed.indexOf(u'=')).trimmed();
    };
    QHash<QString, qsizetype> lastOfKey;
    for (qsizetype at = 0; at < file.lines.size(); ++at)
        if (isSelector(at))
            lastOfKey.insert(keyOf(at), at);
    const auto free = [&](qsizetype at) {
        return isSelector(at) && !file.taken.value(at) && !names.clash(skinLineAsRead(file.lines[at]));
    };
    // The host keeps the later line of a key: an earlier one goes only with
    // it, as a number of its own would have the host draw it.
    const auto carriedSelector = [&](qsizetype at) { return free(at) && free(lastOfKey.value(keyOf(at))); };
    // Carried selectors keep their order by number, the order the host
    // walks them in, wherever they stand in the file; the lines of one key
    // keep sharing one.
    std::vector<std::pair<long long, qsizetype>> byNumber;
    for (qsizetype at = 0; at < file.lines.size(); ++at)
        if (carriedSelector(at))
            byNumber.emplace_back(selectorNumber(file.lines[at].trimmed()), at);
    std::stable_sort(byNumber.begin(), byNumber.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QHash<QString, qsizetype> keyNumber;
    QHash<qsizetype, qsizetype> newNumber;
    for (const auto &[number, at] : byNumber) {
        const QString key = keyOf(at);
        if (!keyNumber.contains(key))
            keyNumber.insert(key, written.selectors.size() + keyNumber.size());
        newNumber.insert(at, keyNumber.value(key));
    }
    for (qsizetype at = 0; at < file.lines.size(); ++at) {
        const QString &raw = file.lines[at];
        const QString trimmed = raw.trimmed();
        if (!description.continues(at) && isHeader(trimmed)) {
            closePart();
            section = sectionOf(trimmed);
            if (section == Section::Other) {
                out.lines << raw;
                ++out.fromFile;
            }
            continue;
        }
        if (!trimmed.isEmpty() && (trimmed[0] == u'$' || trimmed[0] == u'@' || trimmed[0] == u'#') &&
            !description.continues(at)) {
            // Names are compared as the reader reads them: "@5 = s$bar:Main" names "$bar".
            if (file.taken.value(at) || names.clash(skinLineAsRead(raw)))
                continue;
            if (trimmed[0] != u'@')
                carry(raw);
            else if (newNumber.contains(at))
                carry(u'@' + QString::number(newNumber.value(at)) + trimmed.mid(trimmed.indexOf(u'=')));
            continue;
        }
        if (section == Section::Description) {
            // The writer writes the keys it knows and the description itself.
            if (!trimmed.isEmpty() && descriptionKey(headOf(trimmed)).isEmpty() && !description.continues(at))
                carry(raw);
            continue;
        }
        if (section == Section::Other) {
            out.lines << raw;
            ++out.fromFile;
            continue;
        }
        // Blank lines of the partly written sections only spaced them out.
        if (trimmed.isEmpty() || isOwnStamp(trimmed) || (section == Section::Client && isMarginKey(trimmed)))
            continue;
        carry(raw);
    }
    closePart();
    return out;
}

} // namespace ql
