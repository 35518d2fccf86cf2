#include "skinfile/skinreader.h"

#include "model/catalogue.h"
#include "model/fields.h"
#include "model/number.h"
#include "model/objecttable.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace ql {

namespace {

const QString kDescriptionSection = QStringLiteral("Skin_Description_Section");

bool same(const QString &a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A margin value loses its type letter, whatever it is: "b30" is 30, "30" is 0.
int pendingMargin(const IniFile &ini, const QString &key)
{
    return strToInt(ini.readString(QStringLiteral("CLUI"), key, QStringLiteral("00")).mid(1));
}

// fields[first..last] joined with ",".
QString joinFields(const Fields &fields, int first, int last)
{
    QStringList parts;
    for (int k = first; k <= last; ++k)
        parts << fields[static_cast<size_t>(k)];
    return parts.join(u',');
}

// The element a glyph line describes, in the definition line's order; none
// for glyph types the contact list cannot draw as one element.
std::optional<QString> glyphElement(const QString &glyphLine)
{
    const Fields f = SplitFields(glyphLine);
    if (same(f[1], u"Image"))
        return f[3] + u',' + f[2] + u',' + joinFields(f, 4, 8);
    if (same(f[1], u"Solid"))
        return QStringLiteral("Solid,%1,0,").arg(NoPicture) + joinFields(f, 2, 5);
    return std::nullopt;
}

// Which glyph lines a name picks: every line containing it (those that give
// an element), the last element such a line gives, or the first line
// containing it (nothing when that line gives no element).
enum class GlyphRule { Every, LastElement, FirstLine };

QStringList glyphElements(const QStringList &glyphLines, const QString &name, GlyphRule rule)
{
    QStringList out;
    for (const QString &glyphLine : glyphLines) {
        if (!glyphLine.contains(name))
            continue;
        const std::optional<QString> element = glyphElement(glyphLine);
        if (rule == GlyphRule::FirstLine)
            return element ? QStringList{*element} : QStringList{};
        if (!element)
            continue;
        if (rule == GlyphRule::LastElement)
            out = QStringList{*element};
        else
            out << *element;
    }
    return out;
}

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
std::optional<QString> objectPrefix(const Fields &f, const QString &glyph, const QString &cls)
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
std::optional<std::pair<int, int>> rowState(const Fields &f, const QString &line)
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
int switchPlace(const Fields &f)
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

// The glyph names of a button's six states in definition-line order. By
// their conditions when they name the six states once each; otherwise by
// their order in the file, which the writer keeps as pressed, focused,
// normal for on and then for off.
QStringList switchNames(const QStringList &selectors, const QStringList &found)
{
    QStringList byState(6);
    bool complete = true;
    for (const QString &line : found) {
        const int place = switchPlace(SplitFields(line));
        if (place < 0 || !byState[place].isEmpty()) {
            complete = false;
            break;
        }
        byState[place] = SelectorGlyphName(line, 0);
    }
    if (complete)
        return byState;
    QStringList forward;
    for (const QString &line : selectors)
        if (found.contains(line))
            forward << SelectorGlyphName(line, 0);
    forward.resize(6);
    return {forward[2], forward[1], forward[0], forward[5], forward[4], forward[3]};
}

} // namespace

LoadedDescription readSkinDescription(const QString &skinPath)
{
    if (!QFileInfo(skinPath).isFile())
        throw Error(QStringLiteral("Файл скина не найден: %1").arg(skinPath));
    const IniFile ini(skinPath);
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
    d.description = ini.readContinuedString(kDescriptionSection, QStringLiteral("Description"), QString());

    ClientMargins &m = loaded.pendingMargins;
    m.top = pendingMargin(ini, QStringLiteral("TopClientMargin"));
    m.left = pendingMargin(ini, QStringLiteral("LeftClientMargin"));
    m.right = pendingMargin(ini, QStringLiteral("RightClientMargin"));
    m.bottom = pendingMargin(ini, QStringLiteral("BottomClientMargin"));
    return loaded;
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
    QString rest = line.mid(restStart);
    if (line.startsWith(u'@')) {
        static const QRegularExpression condition(QStringLiteral("[ \t]*=[ \t]*"));
        rest.replace(condition, QStringLiteral("="));
    }
    return line.left(headEnd) + u'=' + rest;
}

} // namespace

SkinLines sortSkinLines(const QStringList &fileLines)
{
    SkinLines sorted;
    for (const QString &raw : fileLines) {
        qsizetype begin = 0;
        qsizetype end = raw.size();
        const auto strip = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
        while (begin < end && strip(raw[begin]))
            ++begin;
        while (end > begin && strip(raw[end - 1]))
            --end;
        const QString line = withoutBlanksAroundEquals(raw.mid(begin, end - begin));
        if (line.isEmpty())
            continue;
        switch (line[0].unicode()) {
        case u'$':
            sorted.glyphs << line;
            break;
        case u'@':
            sorted.selectors << line;
            break;
        case u'#':
            sorted.buttons << line;
            break;
        default:
            break; // section headers, keys and ";" comments
        }
    }
    return sorted;
}

int loadedRowLine(int row)
{
    return kRowLines.at(static_cast<size_t>(row));
}

void RebuildObjects(const SkinLines &lines, ObjectTable &table, QStringList &rebuilt, RowFlags &rows,
                    const PhaseStep &step)
{
    // The first selector of each row state names its glyph.
    std::array<std::array<std::optional<QString>, kStates>, LoadedRowCount> rowGlyphs{};

    const int n = static_cast<int>(lines.selectors.size());
    for (int i = 0; i < n; ++i) {
        reportStep(step, i, n);
        const QString &line = lines.selectors[i];
        const Fields f = SplitFields(line);
        const QString glyph = SelectorGlyphName(line, 0);
        const QString cls = selectorClass(f[0]);
        if (glyph.isEmpty())
            continue; // it would match every glyph line
        if (const std::optional<QString> prefix = objectPrefix(f, glyph, cls)) {
            for (const QString &element : glyphElements(lines.glyphs, glyph, GlyphRule::Every))
                rebuilt << *prefix + element;
            continue;
        }
        if (!same(cls, u"CL"))
            continue; // buttons are rebuilt from their button lines
        if (const auto state = rowState(f, line)) {
            auto &slot = rowGlyphs[static_cast<size_t>(state->first)][static_cast<size_t>(state->second)];
            if (!slot)
                slot = glyph;
        }
    }

    for (int row = 0; row < LoadedRowCount; ++row) {
        const auto &states = rowGlyphs[static_cast<size_t>(row)];
        if (!states[0] && !states[1] && !states[2])
            continue;
        QStringList elements;
        for (const std::optional<QString> &glyph : states) {
            elements << (glyph ? glyphElements(lines.glyphs, *glyph, GlyphRule::LastElement).value(0)
                               : DefaultDescriptor.toString());
        }
        const QString rowLine = kRowHeads[static_cast<size_t>(row)].toString() + elements.join(u',');
        if (CountSeparators(rowLine) + 1 == 23) {
            table.PutLine(loadedRowLine(row), rowLine);
            rows[static_cast<size_t>(row)] = true;
        }
    }
}

void RebuildButtons(const SkinLines &lines, QStringList &rebuilt, const PhaseStep &step)
{
    const int n = static_cast<int>(lines.buttons.size());
    for (int i = 0; i < n; ++i) {
        reportStep(step, i, n);
        const QString &buttonLine = lines.buttons[i];
        const QString id = ButtonLineId(buttonLine);
        const QString idField = QStringLiteral("ID=") + id;

        // The last selectors first: the writer puts the normal state last.
        QStringList found;
        for (qsizetype s = lines.selectors.size() - 1; s >= 0 && found.size() < 6; --s)
            if (same(GetField(lines.selectors[s], 1), idField))
                found << lines.selectors[s];
        QStringList names;
        if (found.size() == 6) {
            names = switchNames(lines.selectors, found);
        } else {
            for (const QString &line : found)
                names << SelectorGlyphName(line, 0);
            names.resize(6);
        }

        int count = static_cast<int>(found.size());
        for (int a = 0; a < 3; ++a)
            for (int b = 3; b < 6; ++b)
                if (names[a] == names[b])
                    count = 3;
        const bool isSwitch = count == 6;

        const Fields f = SplitFields(buttonLine);
        QString line = CommonGlyphName(count == 3 ? names.mid(0, 3) : names) + QStringLiteral(":MButton,ID=") + id +
                       (isSwitch ? QStringLiteral(",sSwitch,") : QStringLiteral(",sPush,"));
        for (int k = 1; k <= (isSwitch ? 11 : 9); ++k)
            line += f[static_cast<size_t>(k)] + u',';

        int elements = 0;
        for (int place = 0; place < count; ++place) {
            const QStringList element = names[place].isEmpty()
                                            ? QStringList{DefaultDescriptor.toString()}
                                            : glyphElements(lines.glyphs, names[place], GlyphRule::FirstLine);
            if (element.isEmpty())
                break;
            line += element.front();
            if (place < count - 1)
                line += u',';
            ++elements;
        }
        // A switch needs all six elements; a shorter line would shift its fields.
        if (line.startsWith(u'$') && CountSeparators(line) > 31 && (!isSwitch || elements == 6))
            rebuilt << line;
    }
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
