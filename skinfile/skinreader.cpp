#include "skinfile/skinreader.h"

#include "model/catalogue.h"
#include "model/element.h"
#include "model/fields.h"
#include "model/number.h"
#include "model/objecttable.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "skinfile/substringindex.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace ql {

namespace {

const QString kDescriptionSection = QStringLiteral("Skin_Description_Section");

bool same(const QString &a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A margin value loses its type letter, whatever it is: "b30" is 30, "30" is 0.
// One that is then no number counts as none read, so that one odd key does
// not cost the author the whole skin; it is listed for the load message.
std::optional<int> pendingMargin(const IniFile &ini, const QString &key, QList<BadMargin> &bad)
{
    if (!ini.hasKey(QStringLiteral("CLUI"), key))
        return std::nullopt;
    const QString text = ini.readString(QStringLiteral("CLUI"), key, QString());
    int value = 0;
    if (tryParseInt(QStringView(text).mid(1), value))
        return value;
    bad.append({key, text});
    return std::nullopt;
}

// fields[first..last] joined with ",".
QString joinFields(const Fields &fields, int first, int last)
{
    QStringList parts;
    for (int k = first; k <= last; ++k)
        parts << fields[static_cast<size_t>(k)];
    return parts.join(u',');
}

// What a glyph line can give: an element of the Image or Solid form, or
// nothing for the reasons the report tells apart.
enum class GlyphKind { Element, Fragment, Unsafe, Empty, Other };

struct Glyph {
    GlyphKind kind = GlyphKind::Other;
    QString element; // in the definition line's order
};

// A picture is looked up in the skin's own folder: a path would reach
// outside it. "|" cannot be in a Windows file name, and inside a definition
// line it starts a fragment's rectangle.
bool safePictureName(const QString &name)
{
    return name.isEmpty() || (isBareName(name) && !name.contains(FragmentSeparator));
}

Glyph readGlyph(const QString &glyphLine)
{
    const Fields f = SplitFields(glyphLine);
    if (same(f[1], u"Image")) {
        if (!safePictureName(f[2]))
            return {GlyphKind::Unsafe, {}};
        return {GlyphKind::Element, f[3] + u',' + f[2] + u',' + joinFields(f, 4, 8)};
    }
    if (same(f[1], u"Solid"))
        return {GlyphKind::Element, QStringLiteral("Solid,%1,0,").arg(NoPicture) + joinFields(f, 2, 5)};
    if (same(f[1], u"Fragment")) {
        // FILE,X,Y,W,H,METHOD,L,T,R,B,ALPHA
        if (f[2].isEmpty() || !safePictureName(f[2]))
            return {GlyphKind::Unsafe, {}};
        TElement e;
        e.FileName = f[2];
        e.Fragment = true;
        setFragmentNumbers(e, {f[3], f[4], f[5], f[6]});
        // The host would read before the picture's first pixel or row.
        if (e.Part.x < 0 || e.Part.y < 0 || e.Part.width < 0 || e.Part.height < 0)
            return {GlyphKind::Fragment, {}};
        return {GlyphKind::Element, f[7] + u',' + pictureField(e) + u',' + joinFields(f, 8, 12)};
    }
    // "Skip", "None" and any other type: the host draws nothing for it.
    if (same(f[0].mid(f[0].indexOf(u'=') + 1), u"sGlyph"))
        return {GlyphKind::Empty, {}};
    return {GlyphKind::Other, {}};
}

// A selector's fields, only as many as it has: past them a field reads as
// empty, as in the splitter's full array. Ten thousand full arrays would
// not fit the processor's caches.
class SelectorFields {
public:
    explicit SelectorFields(const QString &line)
    {
        const Fields all = SplitFields(line);
        const int count = qMin(CountSeparators(line) + 1, MaxFields);
        m_fields.reserve(count);
        for (int k = 0; k < count; ++k)
            m_fields << all[static_cast<size_t>(k)];
    }
    const QString &operator[](size_t k) const
    {
        static const QString none;
        return k < static_cast<size_t>(m_fields.size()) ? m_fields[static_cast<qsizetype>(k)] : none;
    }

private:
    QStringList m_fields;
};

// The class a selector line's head ends with: "Main", "CL" or the text after
// the colon of a button class; empty for any other.
QString selectorClass(const QString &head)
{
    const QString ending = head.right(2).toUpper();
    if (ending == u"ON")
        return head.mid(head.indexOf(u':') + 1);
    if (ending == u"CL")
        return QStringLiteral("CL");
    if (ending == u"IN")
        return head.right(4);
    return QString();
}

// The part of a definition line before its elements, for the window parts,
// the contact-list background, the selection bar and the scroll bar.
std::optional<QString> objectPrefix(const SelectorFields &f, const QString &glyph, const QString &cls)
{
    const QString id = f[1].mid(3);
    if (same(cls, u"Main") &&
        (same(id, u"Background") || same(id, u"StatusBar") || same(id, u"FrameCaption") || same(id, u"EventArea")))
        return glyph + u':' + cls + u',' + f[1] + u',';
    if (same(cls, u"CL") && (same(id, u"Background") || same(id, u"Selection")))
        return glyph + u':' + cls + u',' + f[1] + u',' + f[2];
    if (same(id, u"ScrollBar") && (same(f[2], u"Part=UpLineButton") || same(f[2], u"Part=DownLineButton") ||
                                   same(f[2], u"Part=Thumb") || same(f[2], u"Part=Back")))
        return glyph + u':' + cls + u',' + f[1] + u',' + f[2] + u',';
    return std::nullopt;
}

constexpr int kStates = 3; // Normal, Focused, Selected

// Row (0-3) and state (0-2) of a group-row selector; none for other rows.
std::optional<std::pair<int, int>> rowState(const SelectorFields &f, const QString &line)
{
    if (!same(f[1].mid(3), u"Row") || !same(f[2], u"Type=Group"))
        return std::nullopt;
    // As it stands, like field 3 when that is the last: a line keeps its tabs.
    const QString last = LastField(line);
    const bool open = same(f[3], u"Open=True");
    if (!open && !same(f[3], u"Open=False"))
        return std::nullopt;
    if (same(last, u"Indent^0")) {
        const int row = open ? 2 : 3;
        if (same(f[4], u"Indent^0"))
            return std::pair{row, 0};
        if (same(f[4], u"Hot=True"))
            return std::pair{row, 1};
        if (same(f[4], u"Selected=True"))
            return std::pair{row, 2};
        return std::nullopt;
    }
    const int row = open ? 0 : 1;
    if (same(last, open ? u"Open=True" : u"Open=False"))
        return std::pair{row, 0};
    if (same(last, u"Hot=True"))
        return std::pair{row, 1};
    if (same(last, u"Selected=True"))
        return std::pair{row, 2};
    return std::nullopt;
}

constexpr std::array<QStringView, LoadedRowCount> kRowHeads = {
    u"$GroupOpen:CL,ID=Row,", u"$GroupClosed:CL,ID=Row,", u"$SubGroupOpen:CL,ID=Row,", u"$SubGroupClosed:CL,ID=Row,"};
constexpr std::array<int, LoadedRowCount> kRowLines = {23, 24, 25, 26};

void reportStep(const PhaseStep &step, int i, int n)
{
    if (step)
        step(i, n);
}

// Place of a switch state in the definition line (On Normal, Focused,
// Pressed, then Off), from its selector's conditions; -1 when they say no
// single state.
int switchPlace(const SelectorFields &f)
{
    int on = -1;
    int state = 0;
    for (int k = 2; k < MaxFields && !f[static_cast<size_t>(k)].isEmpty(); ++k) {
        const QString &c = f[static_cast<size_t>(k)];
        if (same(c, u"Value=1"))
            on = 1;
        else if (same(c, u"Value=0"))
            on = 0;
        else if (same(c, u"Down=1"))
            state = 2;
        else if (same(c, u"Hovered=1"))
            state = 1;
    }
    return on < 0 ? -1 : (on == 1 ? 0 : 3) + state;
}

// Place of a push button's state in the definition line (Normal, Focused,
// Pressed) from its selector's conditions.
int pushPlace(const SelectorFields &f)
{
    int state = 0;
    for (int k = 2; k < MaxFields && !f[static_cast<size_t>(k)].isEmpty(); ++k) {
        const QString &c = f[static_cast<size_t>(k)];
        if (same(c, u"Down=1"))
            state = 2;
        else if (same(c, u"Hovered=1") && state == 0)
            state = 1;
    }
    return state;
}

} // namespace

LoadedDescription readSkinDescription(const QString &skinPath)
{
    if (!QFileInfo(skinPath).isFile())
        throw Error(ErrorCode::SkinFileNotFound, {skinPath});
    const IniFile ini = IniFile::snapshot(skinPath);
    const auto read = [&ini](const char *key) {
        return ini.readString(kDescriptionSection, QString::fromLatin1(key), QString());
    };
    LoadedDescription loaded;
    SkinDescription &d = loaded.description;
    d.name = read("Name");
    d.subStyle = read("SubStyle");
    d.author = read("Author");
    d.contact = read("Contact");
    d.url = read("URL");
    loaded.previewName = read("Preview");
    d.skinFolder = read("SkinFolder");
    // The writer puts the description's later lines after its key.
    const QStringList fileLines = readLines(skinPath);
    const DescriptionLines text = locateDescription(fileLines);
    if (text.keyLine >= 0) {
        QStringList lines = {read("Description")};
        for (qsizetype at = text.keyLine + 1; at < text.end; ++at)
            lines << fileLines[at];
        d.description = lines.join(u'\n');
    }

    PendingMargins &m = loaded.pendingMargins;
    QList<BadMargin> &bad = loaded.badMargins;
    m.top = pendingMargin(ini, QStringLiteral("TopClientMargin"), bad);
    m.left = pendingMargin(ini, QStringLiteral("LeftClientMargin"), bad);
    m.right = pendingMargin(ini, QStringLiteral("RightClientMargin"), bad);
    m.bottom = pendingMargin(ini, QStringLiteral("BottomClientMargin"), bad);
    return loaded;
}

QString descriptionKey(QStringView key)
{
    static constexpr std::array<QStringView, 8> kKeys = {u"Name", u"SubStyle", u"Author",      u"Contact",
                                                         u"URL",  u"Preview",  u"Description", u"SkinFolder"};
    for (const QStringView k : kKeys)
        if (key.compare(k, Qt::CaseInsensitive) == 0)
            return k.toString();
    return QString();
}

namespace {

// The host trims blanks and tabs from a line, no other white space.
QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

bool opensSection(const QString &line)
{
    return withoutBlanks(line).startsWith(u'[');
}

// A section's header: a "[" without "]" starts none, for the INI reader
// that reads the section's keys.
bool isSectionHeader(const QString &line)
{
    return opensSection(line) && line.contains(u']');
}

// The key of a line as the host takes it; empty for comments and lines
// without "=".
QString lineKey(const QString &line)
{
    const QStringView trimmed = withoutBlanks(line);
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return QString();
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : withoutBlanks(QStringView(line).left(eq)).toString();
}

} // namespace

DescriptionLines locateDescription(const QStringList &fileLines)
{
    DescriptionLines found;
    qsizetype at = 0;
    // Only the section's first occurrence counts, as for its other keys.
    while (at < fileLines.size() &&
           !(isSectionHeader(fileLines[at]) &&
             same(fileLines[at].trimmed().mid(1).section(u']', 0, 0).trimmed(), kDescriptionSection)))
        ++at;
    for (++at; at < fileLines.size() && !isSectionHeader(fileLines[at]); ++at) {
        if (lineKey(fileLines[at]).compare(u"Description", Qt::CaseInsensitive) == 0) {
            found.keyLine = at;
            break;
        }
    }
    if (found.keyLine < 0)
        return found;
    found.end = found.keyLine + 1;
    for (at = found.keyLine + 1; at < fileLines.size(); ++at) {
        if (!descriptionKey(lineKey(fileLines[at])).isEmpty())
            return found;
        if (opensSection(fileLines[at]))
            break;
        found.end = at + 1;
    }
    const auto spacing = [](const QString &line) {
        const QStringView trimmed = withoutBlanks(line);
        return trimmed.isEmpty() || trimmed.startsWith(u';');
    };
    while (found.end > found.keyLine + 1 && spacing(fileLines[found.end - 1]))
        --found.end;
    return found;
}

QString pictureFolderNameOf(QString skinFolderValue)
{
    while (skinFolderValue.endsWith(u'\\') || skinFolderValue.endsWith(u'/'))
        skinFolderValue.chop(1);
    return skinFolderValue;
}

QString sourceSkinFolder(const QString &skinPath, const QString &skinFolderName)
{
    const QFileInfo file(skinPath);
    const QString name = skinFolderName.isEmpty() ? file.completeBaseName() : skinFolderName;
    return withTrailingSlash(file.absolutePath() + u'/' + name);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The host drops blanks and tabs around the first "=" of a line, and around
// the "=" of each selector condition.
QString withoutBlanksAroundEquals(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return line;
    qsizetype headEnd = eq;
    while (headEnd > 0 && isBlank(line[headEnd - 1]))
        --headEnd;
    qsizetype restStart = eq + 1;
    while (restStart < line.size() && isBlank(line[restStart]))
        ++restStart;
    if (headEnd == eq && restStart == eq + 1 && !line.startsWith(u'@'))
        return line;
    QString rest = line.mid(restStart);
    if (line.startsWith(u'@')) {
        static const QRegularExpression condition(QStringLiteral("[ \\t]*=[ \\t]*"));
        if (rest.contains(u'='))
            rest.replace(condition, QStringLiteral("="));
    }
    return line.left(headEnd) + u'=' + rest;
}

QString trimmedSkinLine(const QString &raw)
{
    qsizetype begin = 0;
    qsizetype end = raw.size();
    const auto strip = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
    while (begin < end && strip(raw[begin]))
        ++begin;
    while (end > begin && strip(raw[end - 1]))
        --end;
    return withoutBlanksAroundEquals(raw.mid(begin, end - begin));
}

} // namespace

// Every selector split once, selectors by their ID field, and for every name
// a selector can give, the glyph lines that contain it.
struct SkinLineIndex {
    std::vector<SelectorFields> selectorFields;
    QStringList selectorGlyphs;
    QHash<QString, QList<int>> selectorsById; // case-folded field 1 -> selectors, in file order
    std::vector<Glyph> glyphs;
    // The host binds a glyph by its exact name, and of two lines with the
    // same name it keeps the later one.
    QHash<QString, int> exact;
    SubstringIndex names;
    std::vector<std::vector<int>> glyphsContaining; // per name id, in file order

    explicit SkinLineIndex(const SkinLines &lines);

    const std::vector<int> &containing(const QString &name) const;
    // The glyph line the host binds to `name`, or else every line containing it.
    std::vector<int> bound(const QString &name) const;
    // Why no glyph line gave `name` an element.
    DropReason whyNothing(const QString &name) const;
};

namespace {

QStringList selectorGlyphNames(const QStringList &selectors)
{
    QStringList names;
    names.reserve(selectors.size());
    for (const QString &line : selectors)
        names << SelectorGlyphName(line, 0);
    return names;
}

} // namespace

SkinLineIndex::SkinLineIndex(const SkinLines &lines)
    : selectorGlyphs(selectorGlyphNames(lines.selectors)), names(selectorGlyphs)
{
    selectorFields.reserve(static_cast<size_t>(lines.selectors.size()));
    for (qsizetype i = 0; i < lines.selectors.size(); ++i) {
        selectorFields.emplace_back(lines.selectors[i]);
        selectorsById[selectorFields.back()[1].toCaseFolded()] << static_cast<int>(i);
    }
    glyphs.reserve(static_cast<size_t>(lines.glyphs.size()));
    glyphsContaining.resize(static_cast<size_t>(names.count()));
    std::vector<int> found;
    for (qsizetype g = 0; g < lines.glyphs.size(); ++g) {
        glyphs.push_back(readGlyph(lines.glyphs[g]));
        if (const qsizetype eq = lines.glyphs[g].indexOf(u'='); eq > 0)
            exact.insert(lines.glyphs[g].left(eq), static_cast<int>(g));
        names.scan(lines.glyphs[g], found);
        for (const int id : found)
            glyphsContaining[static_cast<size_t>(id)].push_back(static_cast<int>(g));
    }
}

const std::vector<int> &SkinLineIndex::containing(const QString &name) const
{
    static const std::vector<int> none;
    const int id = names.idOf(name);
    return id < 0 ? none : glyphsContaining[static_cast<size_t>(id)];
}

std::vector<int> SkinLineIndex::bound(const QString &name) const
{
    if (const auto it = exact.constFind(name); it != exact.constEnd())
        return {*it};
    return containing(name);
}

DropReason SkinLineIndex::whyNothing(const QString &name) const
{
    DropReason reason = DropReason::MissingGlyph;
    for (const int g : bound(name)) {
        const GlyphKind kind = glyphs[static_cast<size_t>(g)].kind;
        if (kind == GlyphKind::Fragment)
            return DropReason::Fragment;
        if (kind == GlyphKind::Unsafe)
            reason = DropReason::UnsafeName;
        else if (kind == GlyphKind::Empty && reason == DropReason::MissingGlyph)
            reason = DropReason::DrawsNothing;
    }
    return reason;
}

namespace {

// Which glyph lines a name picks: every line containing it (those that give
// an element), the last element such a line gives, or the first line
// containing it (nothing when that line gives no element). Each pick is the
// element and the glyph line's place in the list.
enum class GlyphRule { Every, LastElement, FirstLine };

QList<std::pair<QString, int>> glyphElements(const SkinLineIndex &index, const QString &name, GlyphRule rule)
{
    QList<std::pair<QString, int>> out;
    for (const int g : index.bound(name)) {
        const Glyph &glyph = index.glyphs[static_cast<size_t>(g)];
        const bool element = glyph.kind == GlyphKind::Element;
        if (rule == GlyphRule::FirstLine)
            return element ? QList<std::pair<QString, int>>{{glyph.element, g}} : QList<std::pair<QString, int>>{};
        if (!element)
            continue;
        if (rule == GlyphRule::LastElement)
            out.clear();
        out.append({glyph.element, g});
    }
    return out;
}

// Lines put together by hand have no index yet.
std::shared_ptr<const SkinLineIndex> indexOf(const SkinLines &lines)
{
    return lines.index ? lines.index : std::make_shared<const SkinLineIndex>(lines);
}

void fail(ReadRecord &record, int fileLine, DropReason reason)
{
    if (!record.failed.contains(fileLine))
        record.failed.insert(fileLine, reason);
}

} // namespace

// "@12=..." is 12, read like C's atoi: digits after the "@", none being 0.
long long selectorNumber(const QString &line)
{
    qsizetype k = 1;
    while (k < line.size() && isBlank(line[k]))
        ++k;
    const bool negative = k < line.size() && line[k] == u'-';
    if (k < line.size() && (line[k] == u'-' || line[k] == u'+'))
        ++k;
    long long n = 0;
    for (; k < line.size() && line[k].isDigit() && line[k].unicode() < 128 && n < (1LL << 40); ++k)
        n = n * 10 + (line[k].unicode() - u'0');
    return negative ? -n : n;
}

namespace {

// The host walks the selectors by their numbers, not their places in the file.
void sortByNumber(QStringList &selectors, QList<int> &at)
{
    std::vector<std::pair<long long, qsizetype>> order;
    order.reserve(static_cast<size_t>(selectors.size()));
    for (qsizetype k = 0; k < selectors.size(); ++k)
        order.emplace_back(selectorNumber(selectors[k]), k);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList sortedLines;
    QList<int> sortedAt;
    sortedLines.reserve(selectors.size());
    sortedAt.reserve(at.size());
    for (const auto &[number, k] : order) {
        sortedLines << selectors[k];
        sortedAt << at[k];
    }
    selectors = std::move(sortedLines);
    at = std::move(sortedAt);
}

} // namespace

QString skinLineAsRead(const QString &fileLine)
{
    return trimmedSkinLine(fileLine);
}

SkinLines sortSkinLines(const QStringList &fileLines)
{
    SkinLines sorted;
    // The description's own lines are text, whatever they start with.
    const DescriptionLines text = locateDescription(fileLines);
    QHash<QString, qsizetype> selectorKeys; // "@5" -> its place in sorted.selectors
    for (qsizetype at = 0; at < fileLines.size(); ++at) {
        const QString line = trimmedSkinLine(fileLines[at]);
        if (line.isEmpty() || text.continues(at))
            continue;
        switch (line[0].unicode()) {
        case u'$':
            sorted.glyphs << line;
            sorted.glyphAt << static_cast<int>(at);
            break;
        case u'@':
            // The host keeps one value per key: a later line of the key
            // takes the earlier one's place.
            if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
                const QString key = line.left(eq);
                if (const auto it = selectorKeys.constFind(key); it != selectorKeys.cend()) {
                    sorted.repeatedSelectors << sorted.selectors[*it];
                    sorted.repeatedSelectorAt << sorted.selectorAt[*it];
                    sorted.selectors[*it] = line;
                    sorted.selectorAt[*it] = static_cast<int>(at);
                    break;
                }
                selectorKeys.insert(key, sorted.selectors.size());
            }
            sorted.selectors << line;
            sorted.selectorAt << static_cast<int>(at);
            break;
        case u'#':
            sorted.buttons << line;
            sorted.buttonAt << static_cast<int>(at);
            break;
        default:
            break; // section headers, keys and ";" comments
        }
    }
    sortByNumber(sorted.selectors, sorted.selectorAt);
    sorted.index = std::make_shared<const SkinLineIndex>(sorted);
    return sorted;
}

QString dropReasonWord(DropReason reason)
{
    switch (reason) {
    case DropReason::NoRule:
        return QStringLiteral("no-rule");
    case DropReason::MissingGlyph:
        return QStringLiteral("missing-glyph");
    case DropReason::IncompleteButton:
        return QStringLiteral("incomplete-button");
    case DropReason::NotInCatalogue:
        return QStringLiteral("not-in-catalogue");
    case DropReason::UnsafeName:
        return QStringLiteral("unsafe-name");
    case DropReason::Fragment:
        return QStringLiteral("fragment");
    case DropReason::DrawsNothing:
        return QStringLiteral("draws-nothing");
    case DropReason::Shadowed:
        return QStringLiteral("shadowed");
    case DropReason::Replaced:
        return QStringLiteral("replaced");
    case DropReason::Repeated:
        return QStringLiteral("repeated");
    }
    return QString();
}

int loadedRowLine(int row)
{
    return kRowLines.at(static_cast<size_t>(row));
}

void RebuildObjects(const SkinLines &lines, ObjectTable &table, QStringList &rebuilt, RowFlags &rows,
                    const PhaseStep &step, ReadRecord *record)
{
    const auto shared = indexOf(lines);
    const SkinLineIndex &index = *shared;
    ReadRecord scratch;
    ReadRecord &rec = record ? *record : scratch;
    // The first selector of each row state names its glyph.
    std::array<std::array<int, kStates>, LoadedRowCount> rowSelectors{};
    for (auto &states : rowSelectors)
        states.fill(-1);
    // The host draws an object by the first selector that asks for it.
    QSet<int> claimed;

    const int n = static_cast<int>(lines.selectors.size());
    for (int i = 0; i < n; ++i) {
        reportStep(step, i, n);
        const QString &line = lines.selectors[i];
        const SelectorFields &f = index.selectorFields[static_cast<size_t>(i)];
        const QString &glyph = index.selectorGlyphs[i];
        const QString cls = selectorClass(f[0]);
        const int at = lines.selectorAt[i];
        if (glyph.isEmpty()) {
            fail(rec, at, DropReason::NoRule); // it would match every glyph line
            continue;
        }
        if (const std::optional<QString> prefix = objectPrefix(f, glyph, cls)) {
            if (const int object = loadedLineIndex(*prefix + DefaultDescriptor.toString()); object >= 0) {
                if (claimed.contains(object)) {
                    fail(rec, at, DropReason::Shadowed);
                    continue;
                }
                claimed.insert(object);
            }
            const auto picks = glyphElements(index, glyph, GlyphRule::Every);
            if (picks.isEmpty())
                fail(rec, at, index.whyNothing(glyph));
            for (const auto &[element, g] : picks) {
                rebuilt << *prefix + element;
                rec.sources.resize(rebuilt.size() - 1);
                rec.sources << QList<int>{at, lines.glyphAt[g]};
                rec.elementSelectors.resize(rebuilt.size() - 1);
                rec.elementSelectors << QList<int>{at};
            }
            continue;
        }
        if (!same(cls, u"CL"))
            continue; // buttons are rebuilt from their button lines
        if (const auto state = rowState(f, line)) {
            int &slot = rowSelectors[static_cast<size_t>(state->first)][static_cast<size_t>(state->second)];
            if (slot < 0)
                slot = i;
        }
    }

    for (int row = 0; row < LoadedRowCount; ++row) {
        const auto &states = rowSelectors[static_cast<size_t>(row)];
        if (states[0] < 0 && states[1] < 0 && states[2] < 0)
            continue;
        QStringList elements;
        QList<int> used;
        for (const int s : states) {
            if (s < 0) {
                elements << DefaultDescriptor.toString();
                continue;
            }
            const QString &glyph = index.selectorGlyphs[s];
            const auto picks = glyphElements(index, glyph, GlyphRule::LastElement);
            used << lines.selectorAt[s];
            if (picks.isEmpty()) {
                fail(rec, lines.selectorAt[s], index.whyNothing(glyph));
                elements << QString();
                continue;
            }
            elements << picks.front().first;
            used << lines.glyphAt[picks.front().second];
        }
        const QString rowLine = kRowHeads[static_cast<size_t>(row)].toString() + elements.join(u',');
        if (CountSeparators(rowLine) + 1 == 23) {
            table.PutLine(loadedRowLine(row), rowLine);
            rows[static_cast<size_t>(row)] = true;
            rec.rowSources += used;
            QList<int> &from = rec.rowElementSelectors[loadedRowLine(row)];
            for (const int s : states)
                from << (s < 0 ? -1 : lines.selectorAt[s]);
        } else {
            for (const int at : used)
                fail(rec, at, DropReason::MissingGlyph);
        }
    }
}

namespace {

// The six places of a switch's states, from the selectors' conditions, when
// each names one state and no two the same; empty otherwise.
std::optional<std::array<int, 6>> switchPlaces(const SkinLineIndex &index, const QList<int> &found)
{
    std::array<int, 6> byPlace{};
    byPlace.fill(-1);
    for (const int s : found) {
        const int place = switchPlace(index.selectorFields[static_cast<size_t>(s)]);
        if (place < 0 || byPlace[static_cast<size_t>(place)] >= 0)
            return std::nullopt;
        byPlace[static_cast<size_t>(place)] = s;
    }
    return byPlace;
}

// The three places of a push button's states by their conditions, when no
// two say the same state: a file may list Normal first.
std::optional<std::array<int, 3>> pushPlaces(const SkinLineIndex &index, const QList<int> &found)
{
    std::array<int, 3> byPlace{-1, -1, -1};
    for (const int s : found) {
        int &slot = byPlace[static_cast<size_t>(pushPlace(index.selectorFields[static_cast<size_t>(s)]))];
        if (slot >= 0)
            return std::nullopt;
        slot = s;
    }
    return byPlace;
}

bool isPushLine(const QString &buttonLine)
{
    const QString head = GetField(buttonLine, 0);
    const qsizetype n = head.size();
    return n >= 2 && (head[n - 2] == u's' || head[n - 2] == u'S');
}

} // namespace

void RebuildButtons(const SkinLines &lines, QStringList &rebuilt, const PhaseStep &step, ReadRecord *record)
{
    const auto shared = indexOf(lines);
    const SkinLineIndex &index = *shared;
    ReadRecord scratch;
    ReadRecord &rec = record ? *record : scratch;
    const int n = static_cast<int>(lines.buttons.size());
    for (int i = 0; i < n; ++i) {
        reportStep(step, i, n);
        const QString &buttonLine = lines.buttons[i];
        const int at = lines.buttonAt[i];
        const QString id = ButtonLineId(buttonLine);
        const QList<int> withId = index.selectorsById.value((QStringLiteral("ID=") + id).toCaseFolded());

        // The last selectors first: the writer puts the normal state last.
        QList<int> found;
        for (qsizetype s = withId.size() - 1; s >= 0 && found.size() < 6; --s)
            found << withId[s];
        QStringList names(6);
        QList<int> placeSelector(6, -1); // the selector of each place
        const auto place = [&](int at, int s) {
            names[at] = index.selectorGlyphs[s];
            placeSelector[at] = s;
        };
        // A switch whose selectors say which states they are, but not all six.
        bool partSwitch = false;
        const bool maybeSwitch = found.size() == 6 || (!found.isEmpty() && !isPushLine(buttonLine));
        if (const auto places = maybeSwitch ? switchPlaces(index, found) : std::nullopt) {
            for (int k = 0; k < 6; ++k)
                if (const int s = (*places)[static_cast<size_t>(k)]; s >= 0)
                    place(k, s);
            partSwitch = found.size() < 6;
        } else if (found.size() == 6) {
            // By their order in the file, which the writer keeps as
            // pressed, focused, normal for on and then for off.
            QList<int> forward = found;
            std::sort(forward.begin(), forward.end());
            const std::array<int, 6> order = {2, 1, 0, 5, 4, 3};
            for (int k = 0; k < 6; ++k)
                place(k, forward[order[static_cast<size_t>(k)]]);
        } else if (const auto places = found.size() == 3 ? pushPlaces(index, found) : std::nullopt) {
            for (int k = 0; k < 3; ++k)
                place(k, (*places)[static_cast<size_t>(k)]);
        } else {
            for (qsizetype k = 0; k < found.size(); ++k)
                place(static_cast<int>(k), found[k]);
        }

        int count = partSwitch ? 6 : static_cast<int>(found.size());
        for (int a = 0; a < 3; ++a)
            for (int b = 3; b < 6; ++b)
                if (names[a] == names[b] && !(partSwitch && names[a].isEmpty()))
                    count = 3;
        const bool isSwitch = count == 6;

        QStringList named;
        for (const QString &name : names.mid(0, count == 3 ? 3 : 6))
            if (!partSwitch || !name.isEmpty())
                named << name;
        const Fields f = SplitFields(buttonLine);
        QString line = CommonGlyphName(named) + QStringLiteral(":MButton,ID=") + id +
                       (isSwitch ? QStringLiteral(",sSwitch,") : QStringLiteral(",sPush,"));
        for (int k = 1; k <= (isSwitch ? 11 : 9); ++k)
            line += f[static_cast<size_t>(k)] + u',';

        QList<int> used = {at};
        for (const int s : found)
            used << lines.selectorAt[s];
        QList<int> defaulted;
        QList<int> from;
        std::optional<DropReason> missing;
        int elements = 0;
        for (int k = 0; k < count; ++k) {
            QString element;
            int selector = placeSelector[k];
            if (names[k].isEmpty()) {
                element = DefaultDescriptor.toString();
                if (partSwitch)
                    defaulted << k;
            } else if (const auto picks = glyphElements(index, names[k], GlyphRule::FirstLine); !picks.isEmpty()) {
                element = picks.front().first;
                used << lines.glyphAt[picks.front().second];
            } else if (const DropReason why = index.whyNothing(names[k]);
                       isSwitch && (why == DropReason::MissingGlyph || why == DropReason::DrawsNothing)) {
                // The host shows a switch with a state it has no picture for.
                element = DefaultDescriptor.toString();
                defaulted << k;
            } else {
                // A glyph the host draws and the program cannot take: the
                // button's lines are carried as they are, not emptied.
                missing = why;
                break;
            }
            from << (selector < 0 ? -1 : lines.selectorAt[selector]);
            line += element;
            if (k < count - 1)
                line += u',';
            ++elements;
        }
        // A switch needs all six elements; a shorter line would shift its fields.
        if (line.startsWith(u'$') && CountSeparators(line) > 31 && (!isSwitch || elements == 6)) {
            rebuilt << line;
            rec.sources.resize(rebuilt.size() - 1);
            rec.sources << used;
            rec.elementSelectors.resize(rebuilt.size() - 1);
            rec.elementSelectors << from;
            if (!defaulted.isEmpty())
                rec.notes << LoadNote{LoadNote::Kind::SwitchStatesEmpty, id, defaulted};
            continue;
        }
        const DropReason reason = missing                                                 ? *missing
                                  : (found.size() < 3 || (found.size() > 3 && !isSwitch)) ? DropReason::IncompleteButton
                                                                                          : DropReason::NoRule;
        fail(rec, at, reason);
        for (const int s : found)
            fail(rec, lines.selectorAt[s], reason);
    }
}

ReadReport reportReading(const SkinLines &lines, int fileLineCount, const QStringList &rebuilt,
                         const ReadRecord &record)
{
    ReadReport report;
    report.taken = QList<bool>(fileLineCount, false);
    const auto take = [&report](int at) {
        if (at >= 0 && at < report.taken.size())
            report.taken[at] = true;
    };
    QHash<int, DropReason> reasons = record.failed;
    // Of the lines that land on one object the last one stays; what only
    // the others were made from is carried over, not lost.
    QHash<int, qsizetype> stays;
    for (qsizetype k = 0; k < rebuilt.size(); ++k)
        if (const int object = loadedLineIndex(rebuilt[k]); object >= 0)
            stays.insert(object, k);
    for (qsizetype k = 0; k < rebuilt.size(); ++k) {
        const int object = loadedLineIndex(rebuilt[k]);
        const DropReason reason = object < 0 ? DropReason::NotInCatalogue : DropReason::Replaced;
        for (const int at : record.sources.value(k)) {
            if (object >= 0 && stays.value(object) == k)
                take(at);
            else if (!reasons.contains(at))
                reasons.insert(at, reason);
        }
    }
    for (const int at : record.rowSources)
        take(at);

    const auto shared = indexOf(lines);
    const SkinLineIndex &index = *shared;
    const auto drop = [&](const QStringList &texts, const QList<int> &at, bool glyphs) {
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const int line = at[k];
            if (line < report.taken.size() && report.taken[line])
                continue;
            DropReason reason = reasons.value(line, DropReason::NoRule);
            if (glyphs) {
                const GlyphKind kind = index.glyphs[static_cast<size_t>(k)].kind;
                if (kind == GlyphKind::Fragment)
                    reason = DropReason::Fragment;
                else if (kind == GlyphKind::Unsafe)
                    reason = DropReason::UnsafeName;
                else if (kind == GlyphKind::Empty)
                    reason = DropReason::DrawsNothing;
                else if (const qsizetype eq = texts[k].indexOf(u'=');
                         !reasons.contains(line) && eq > 0 && index.exact.value(texts[k].left(eq), -1) != k)
                    reason = DropReason::Replaced; // a later line of the same name is the glyph
            }
            report.dropped.append({line, texts[k], reason});
        }
    };
    drop(lines.glyphs, lines.glyphAt, true);
    drop(lines.selectors, lines.selectorAt, false);
    for (qsizetype k = 0; k < lines.repeatedSelectors.size(); ++k)
        report.dropped.append({lines.repeatedSelectorAt[k], lines.repeatedSelectors[k], DropReason::Repeated});
    drop(lines.buttons, lines.buttonAt, false);
    std::sort(report.dropped.begin(), report.dropped.end(),
              [](const DroppedLine &a, const DroppedLine &b) { return a.fileLine < b.fileLine; });
    report.notes = record.notes;
    return report;
}

QString CommonGlyphName(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    qsizetype shortest = names.front().size();
    for (const QString &name : names)
        shortest = qMin(shortest, name.size());
    QString common;
    for (qsizetype k = 0; k < shortest; ++k) {
        const QChar c = names.front()[k];
        bool shared = true;
        for (const QString &name : names)
            shared = shared && name[k] == c;
        if (shared)
            common += c;
    }
    if (common.endsWith(u'O') || common.endsWith(u'o'))
        common.chop(1);
    return common;
}

int loadedLineIndex(const QString &line)
{
    return indexOfDefinitionLine(line);
}

} // namespace ql
