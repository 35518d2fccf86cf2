#include "hostresolver.h"

#include "model/catalogue.h"
#include "model/element.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qltest {

namespace {

bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString trimmedBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

using Keys = QList<std::pair<QString, QString>>;

// The [ModernSkin] keys as the host's INI reader streams them. Lines the
// writer carries in other sections are not drawn, so they are not read.
// A key written again keeps its place and takes the later value.
Keys modernSkinKeys(const QStringList &lines)
{
    Keys keys;
    QHash<QString, qsizetype> at;
    bool inModernSkin = false;
    for (const QString &raw : lines) {
        const QString line = trimmedBlanks(raw);
        if (line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            inModernSkin = same(QStringView(line).mid(1, close < 0 ? -1 : close - 1), u"ModernSkin");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inModernSkin || eq <= 0)
            continue;
        const QString key = trimmedBlanks(QStringView(line).left(eq));
        const QString value = trimmedBlanks(QStringView(line).mid(eq + 1));
        if (const auto found = at.constFind(key); found != at.cend()) {
            keys[*found].second = value;
            continue;
        }
        at.insert(key, keys.size());
        keys.append({key, value});
    }
    return keys;
}

// The number after "@" as C's atoi reads it: blanks, a sign, then digits.
qint64 selectorNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 n = 0;
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 10 - 10;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        n = std::min(kLimit, n * 10 + (text[i].unicode() - u'0'));
    return negative ? -n : n;
}

// "s$Name:Class,ID=X,cond,...": the name runs to the last ":" before the
// first ","; a head without ":" names no class and never matches.
std::optional<HostSelector> readSelector(const QString &key, const QString &value)
{
    QStringList fields = value.split(u',');
    const QString head = fields.takeFirst();
    const qsizetype colon = head.lastIndexOf(u':');
    if (colon < 1)
        return std::nullopt;
    return HostSelector{selectorNumber(QStringView(key).mid(1)), head.mid(1, colon - 1), head.mid(colon + 1), fields};
}

// "*" stands for any run of characters; case does not count.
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
        } else if (p < pattern.size() && pattern[p].toCaseFolded() == text[t].toCaseFolded()) {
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

// A key the request lacks reads as empty text: "Key=x" fails and "Key^x"
// holds for it. That, and a field with neither "=" nor "^" asking nothing,
// are rules of this library. Blanks around a condition's key and value do
// not count: the host's own default skin writes "Open = False".
bool conditionHolds(const QString &condition, const HostRequest &request)
{
    const auto op = std::find_if(condition.cbegin(), condition.cend(), [](QChar c) { return c == u'=' || c == u'^'; });
    if (op == condition.cend())
        return true;
    const qsizetype at = op - condition.cbegin();
    const QString key = trimmedBlanks(QStringView(condition).left(at));
    QString asked;
    for (const auto &[name, value] : request.values)
        if (same(name, key))
            asked = value;
    const bool equal = wildcardMatch(trimmedBlanks(QStringView(condition).mid(at + 1)), asked);
    return *op == u'=' ? equal : !equal;
}

bool selects(const HostSelector &selector, const HostRequest &request)
{
    if (!same(selector.className, request.className))
        return false;
    return std::all_of(selector.fields.cbegin(), selector.fields.cend(),
                       [&request](const QString &field) { return conditionHolds(field, request); });
}

// "sGlyph,TYPE,...": Image (unless its file is the program's "no picture",
// which the host cannot find either), Solid and Fragment draw.
QString drawnGlyph(const HostSkin &skin, const QString &name)
{
    const auto glyph = skin.glyphs.constFind(name);
    if (glyph == skin.glyphs.cend())
        return HostNothing;
    const QStringList f = glyph->split(u',');
    const QString type = f.value(1);
    if (same(type, u"Image"))
        return same(f.value(2), ql::NoPicture) ? HostNothing : *glyph;
    if (same(type, u"Solid") || same(type, u"Fragment"))
        return *glyph;
    return HostNothing;
}

using Requests = QList<std::pair<QString, HostRequest>>;

void addParts(Requests &requests)
{
    struct Part {
        const char *className, *id, *part;
    };
    static constexpr Part kParts[] = {
        {"Main", "Background", nullptr}, {"Main", "StatusBar", nullptr},        {"Main", "FrameCaption", nullptr},
        {"Main", "EventArea", nullptr},  {"CL", "Background", nullptr},         {"CL", "Selection", nullptr},
        {"Main", "ScrollBar", "Back"},   {"Main", "ScrollBar", "UpLineButton"}, {"Main", "ScrollBar", "DownLineButton"},
        {"Main", "ScrollBar", "Thumb"},
    };
    for (const Part &p : kParts) {
        HostRequest r{QString::fromLatin1(p.className), {{QStringLiteral("ID"), QString::fromLatin1(p.id)}}};
        QString key = QStringLiteral("part %1/%2").arg(r.className, QLatin1String(p.id));
        if (p.part) {
            r.values.append({QStringLiteral("Part"), QString::fromLatin1(p.part)});
            key += u'/' + QLatin1String(p.part);
        }
        requests.append({key, r});
    }
}

void addRows(Requests &requests)
{
    struct Row {
        const char *name, *open, *indent;
    };
    static constexpr Row kRows[] = {
        {"group-open", "True", "0"},
        {"group-closed", "False", "0"},
        {"subgroup-open", "True", "1"},
        {"subgroup-closed", "False", "1"},
    };
    struct State {
        const char *name, *hot, *selected;
    };
    static constexpr State kStates[] = {
        {"Normal", "False", "False"}, {"Focused", "True", "False"}, {"Selected", "False", "True"}};
    for (const Row &row : kRows)
        for (const State &state : kStates)
            requests.append({QStringLiteral("row %1 %2").arg(QLatin1String(row.name), QLatin1String(state.name)),
                             HostRequest{QStringLiteral("CL"),
                                         {{QStringLiteral("ID"), QStringLiteral("Row")},
                                          {QStringLiteral("Type"), QStringLiteral("Group")},
                                          {QStringLiteral("Open"), QString::fromLatin1(row.open)},
                                          {QStringLiteral("Hot"), QString::fromLatin1(state.hot)},
                                          {QStringLiteral("Selected"), QString::fromLatin1(state.selected)},
                                          {QStringLiteral("Indent"), QString::fromLatin1(row.indent)}}}});
}

void addButton(Requests &requests, const QString &id, bool isSwitch)
{
    struct State {
        const char *name, *down, *hovered;
    };
    static constexpr State kStates[] = {{"Normal", "0", "0"}, {"Focused", "0", "1"}, {"Pressed", "1", "1"}};
    // A push button has no Value; a switch is asked On (1) and Off (0).
    const QList<std::pair<QString, QString>> values =
        isSwitch ? QList<std::pair<QString, QString>>{{QStringLiteral("On "), QStringLiteral("1")},
                                                      {QStringLiteral("Off "), QStringLiteral("0")}}
                 : QList<std::pair<QString, QString>>{{QString(), QString()}};
    for (const auto &[prefix, value] : values) {
        for (const State &state : kStates) {
            HostRequest r{QStringLiteral("MButton"),
                          {{QStringLiteral("ID"), id},
                           {QStringLiteral("Down"), QString::fromLatin1(state.down)},
                           {QStringLiteral("Hovered"), QString::fromLatin1(state.hovered)}}};
            if (!value.isEmpty())
                r.values.append({QStringLiteral("Value"), value});
            requests.append({QStringLiteral("button %1 %2%3").arg(id, prefix, QLatin1String(state.name)), r});
        }
    }
}

} // namespace

HostSkin readHostSkin(const QStringList &skinLines)
{
    HostSkin skin;
    for (const auto &[key, value] : modernSkinKeys(skinLines)) {
        if (key.startsWith(u'$')) {
            skin.glyphs.insert(key, value);
        } else if (key.startsWith(u'@')) {
            if (auto selector = readSelector(key, value))
                skin.selectors.append(std::move(*selector));
        } else if (key.startsWith(u'#')) {
            skin.buttons.append({key.mid(1), value});
        }
    }
    std::stable_sort(skin.selectors.begin(), skin.selectors.end(),
                     [](const HostSelector &a, const HostSelector &b) { return a.number < b.number; });
    return skin;
}

QString hostDraws(const HostSkin &skin, const HostRequest &request)
{
    for (const HostSelector &selector : skin.selectors)
        if (selects(selector, request))
            return drawnGlyph(skin, selector.glyph);
    return HostNothing;
}

QMap<QString, QString> hostDrawing(const QStringList &skinLines)
{
    const HostSkin skin = readHostSkin(skinLines);
    Requests requests;
    addParts(requests);
    addRows(requests);

    // The catalogue's buttons, then the file's own; a switch by either.
    QList<std::pair<QString, bool>> buttons;
    for (int i = 0; i < ql::ObjectCount; ++i)
        if (ql::isButton(i))
            buttons.append({ql::buttonId(i), ql::kindOf(i) == ql::ObjectKind::DBC});
    for (const auto &[id, value] : skin.buttons) {
        const bool isSwitch = same(value.section(u',', 0, 0), u"sSwitch");
        const auto known = std::find_if(buttons.begin(), buttons.end(), [&id](const auto &b) { return b.first == id; });
        if (known == buttons.end())
            buttons.append({id, isSwitch});
        else
            known->second = known->second || isSwitch;
    }

    QMap<QString, QString> drawing;
    for (const auto &[id, isSwitch] : buttons) {
        addButton(requests, id, isSwitch);
        QString line = HostNothing;
        for (const auto &[lineId, value] : skin.buttons)
            if (lineId == id)
                line = value;
        drawing.insert(QStringLiteral("button-line ") + id, line);
    }
    for (const auto &[key, request] : requests)
        drawing.insert(key, hostDraws(skin, request));
    return drawing;
}

} // namespace qltest
