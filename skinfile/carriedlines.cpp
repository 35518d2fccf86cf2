#include "skinfile/carriedlines.h"

#include "model/fields.h"
#include "skinfile/skinreader.h"

#include <QSet>

#include <algorithm>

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

    // A selector naming a glyph the writer writes names the author's own
    // glyph, whose name the writer kept: it is no clash.
    bool clash(const QString &trimmed) const
    {
        switch (trimmed[0].unicode()) {
        case u'$':
            return glyphs.contains(headOf(trimmed));
        case u'@':
            return false;
        default:
            return buttonIds.contains(ButtonLineId(trimmed).toCaseFolded());
        }
    }
};

// One condition of a selector, case-folded.
struct Condition {
    QString key;
    QString value;
    bool equal = true; // "=", else "^"
};

struct SelectorMatch {
    QString className;
    QList<Condition> conditions;

    explicit SelectorMatch(const QString &text)
    {
        const QStringList fields = text.split(u',');
        const QString &head = fields.first();
        className = head.mid(head.lastIndexOf(u':') + 1).trimmed().toCaseFolded();
        for (qsizetype k = 1; k < fields.size(); ++k) {
            const QString &field = fields[k];
            const auto found =
                std::find_if(field.cbegin(), field.cend(), [](QChar c) { return c == u'=' || c == u'^'; });
            if (found == field.cend())
                continue;
            const qsizetype op = found - field.cbegin();
            conditions.append({field.left(op).trimmed().toCaseFolded(), field.mid(op + 1).trimmed().toCaseFolded(),
                               field[op] == u'='});
        }
    }
};

// "*" stands for any run of characters.
bool wildcardMatch(QStringView pattern, QStringView text)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// Whether some request of the host could match both selectors: they ask
// for one class, and no key must have a value one of them refuses.
bool mayOverlap(const SelectorMatch &a, const SelectorMatch &b)
{
    if (a.className != b.className)
        return false;
    for (const Condition &x : a.conditions) {
        for (const Condition &y : b.conditions) {
            if (x.key != y.key)
                continue;
            // A plain "Key=value" fixes what the request holds.
            for (const auto &[fixed, other] : {std::pair{&x, &y}, std::pair{&y, &x}}) {
                if (!fixed->equal || fixed->value.contains(u'*'))
                    continue;
                if (wildcardMatch(other->value, fixed->value) != other->equal)
                    return false;
            }
        }
    }
    return true;
}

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

    // A glyph the user renamed is named anew by the lines that draw with it.
    const auto renamedGlyph = [&](const QString &name) {
        return names.glyphs.contains(name) ? QString() : written.renamed.value(name);
    };
    // "tName = s$Glyph,...": a text is drawn on the object of its glyph.
    const auto withTextGlyphRenamed = [&](const QString &raw) {
        const qsizetype eq = raw.indexOf(u'=');
        if (!raw.trimmed().startsWith(u't') || eq < 0)
            return raw;
        const qsizetype start = raw.indexOf(u's', eq);
        const qsizetype end = raw.indexOf(u',', eq);
        if (start < 0 || end < start || !raw.mid(eq + 1, start - eq - 1).trimmed().isEmpty())
            return raw;
        const QString now = renamedGlyph(raw.mid(start + 1, end - start - 1).trimmed());
        return now.isEmpty() ? raw : raw.left(start + 1) + now + raw.mid(end);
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
    // The host keeps one value per key, in the place of the key's first line.
    QHash<QString, qsizetype> lastOfKey;
    QList<qsizetype> firstOfKey;
    for (qsizetype at = 0; at < file.lines.size(); ++at) {
        if (!isSelector(at))
            continue;
        if (!lastOfKey.contains(keyOf(at)))
            firstOfKey << at;
        lastOfKey.insert(keyOf(at), at);
    }
    // The host keeps the later line of a key: an earlier one goes only with
    // it, as a number of its own would have the host draw it.
    const auto carriedSelector = [&](qsizetype at) {
        return isSelector(at) && !file.taken.value(at) && !file.taken.value(lastOfKey.value(keyOf(at)));
    };
    // The keys in the order the host walks them: by number, then by place.
    QHash<qsizetype, long long> numberAt;
    for (const qsizetype first : firstOfKey)
        numberAt.insert(first, selectorNumber(file.lines[first].trimmed()));
    std::stable_sort(firstOfKey.begin(), firstOfKey.end(),
                     [&](qsizetype a, qsizetype b) { return numberAt.value(a) < numberAt.value(b); });

    // The written selectors the file gave stay where the file had them, and
    // so do the carried ones: the host's choice among them stays the same.
    struct Entry {
        qsizetype written = -1; // place in written.selectors
        QString key;            // a carried key otherwise
    };
    QHash<qsizetype, QList<qsizetype>> writtenFrom; // file line -> written selectors
    for (qsizetype k = 0; k < written.selectors.size(); ++k)
        if (const int at = written.selectorFrom.value(k, -1); at >= 0)
            writtenFrom[at] << k;
    QList<Entry> walk;
    QList<bool> fromFile(written.selectors.size(), false);
    for (const qsizetype first : firstOfKey) {
        const QString key = keyOf(first);
        const qsizetype last = lastOfKey.value(key);
        if (const auto from = writtenFrom.constFind(last); from != writtenFrom.cend()) {
            for (const qsizetype k : *from) {
                walk.append(Entry{k, {}});
                fromFile[k] = true;
            }
        } else if (carriedSelector(last)) {
            walk.append(Entry{-1, key});
        }
    }
    // The program's own go, in the writer's order among themselves, before
    // the first written selector the writer puts after them that a request
    // could match as well, else after the last it puts before them that
    // could: the more specific state first, as in a new skin.
    QList<SelectorMatch> matches;
    for (const QString &text : written.selectors)
        matches.append(SelectorMatch(text));
    for (qsizetype k = 0; k < written.selectors.size(); ++k) {
        if (fromFile[k])
            continue;
        qsizetype after = 0;
        qsizetype before = -1;
        for (qsizetype p = 0; p < walk.size(); ++p) {
            const qsizetype other = walk[p].written;
            if (other < 0)
                continue;
            const bool overlaps = mayOverlap(matches[k], matches[other]);
            if (other < k && (overlaps || !fromFile[other]))
                after = p + 1;
            else if (other > k && overlaps && before < 0)
                before = p;
        }
        walk.insert(before >= 0 ? before : after, Entry{k, {}});
    }

    out.writtenNumbers = QList<qsizetype>(written.selectors.size(), 0);
    QHash<QString, qsizetype> keyNumber;
    for (qsizetype n = 0; n < walk.size(); ++n) {
        if (walk[n].written >= 0)
            out.writtenNumbers[walk[n].written] = n;
        else
            keyNumber.insert(walk[n].key, n);
    }
    QHash<qsizetype, qsizetype> newNumber;
    for (qsizetype at = 0; at < file.lines.size(); ++at)
        if (carriedSelector(at) && keyNumber.contains(keyOf(at)))
            newNumber.insert(at, keyNumber.value(keyOf(at)));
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
            if (trimmed[0] != u'@') {
                carry(raw);
            } else if (newNumber.contains(at)) {
                const QString number = u'@' + QString::number(newNumber.value(at));
                const QString read = skinLineAsRead(raw);
                const QString glyph = SelectorGlyphName(read, 0);
                const QString body = read.mid(read.indexOf(u'=') + 1);
                if (const QString now = renamedGlyph(glyph); !now.isEmpty() && body.startsWith(u's' + glyph))
                    carry(number + QStringLiteral("=s") + now + body.mid(1 + glyph.size()));
                else
                    carry(number + trimmed.mid(trimmed.indexOf(u'=')));
            }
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
        carry(section == Section::Client ? raw : withTextGlyphRenamed(raw));
    }
    closePart();
    return out;
}

} // namespace ql
