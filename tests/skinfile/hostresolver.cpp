/*
 * Works out, from a skin's text lines alone, what the host draws for a request. The [ModernSkin]
 * keys are sorted by their first character into glyphs, selectors, buttons, texts and fonts, and
 * the selectors are put in order of number. A request then takes the first selector whose class
 * and conditions it meets, and the answer is the line of the glyph that selector names, or
 * HostNothing. hostDraws answers one request; hostDrawing asks a whole set and maps a readable key
 * to each answer. Requests that depend on no skin are built once and shared by later calls.
 */
#include "hostresolver.h"

#include "model/catalogue.h"
#include "model/element.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qltest {

namespace {

// For section, type and class names. Glyph names and INI keys are looked up by exact case instead.
bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Narrower than QString::trimmed: only spaces and tabs go, other white space stays in the key or
// value. The second loop stops at begin, so a text of blanks alone gives an empty string.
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
    // Where each key stands in keys, so that a repeat is found without a search. Keys differing
    // only in case are two keys here.
    QHash<QString, qsizetype> at;
    bool inModernSkin = false;
    for (const QString &raw : lines) {
        const QString line = trimmedBlanks(raw);
        // Checked after trimming, so an indented ";" is a comment too. A ";" further along the
        // line stays part of the value.
        if (line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // For "[ModernSkin]" close is 11, so the ten characters from 1 on are compared.
            // Without a "]" the length is -1, which takes the rest of the line. Any other header
            // turns reading off again, and a section opened twice is read both times.
            inModernSkin = same(QStringView(line).mid(1, close < 0 ? -1 : close - 1), u"ModernSkin");
            continue;
        }
        // The first "=" splits the line, so those in the value survive: "@10=s$Row:CL,ID=Row"
        // gives the key "@10" and a value that still holds "ID=Row". At 0 there is no key, at -1
        // no "=", and both lines are dropped.
        const qsizetype eq = line.indexOf(u'=');
        if (!inModernSkin || eq <= 0)
            continue;
        const QString key = trimmedBlanks(QStringView(line).left(eq));
        const QString value = trimmedBlanks(QStringView(line).mid(eq + 1));
        // The place matters as well as the value: selectors with equal numbers are tried in the
        // order of this list.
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
    // The range from tab to carriage return, with the space, is the white space that C skips
    // before a number.
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    // The index moves past either sign, but only "-" makes the number negative.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 n = 0;
    // Low enough that one more step, n * 10 + 9, still fits in 64 bits. Longer numbers stop at the
    // limit instead of overflowing, so two huge ones count as equal and keep their file order.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 10 - 10;
    // Stops at the first character that is no digit: "12abc" gives 12, and a text without digits
    // gives 0.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        n = std::min(kLimit, n * 10 + (text[i].unicode() - u'0'));
    return negative ? -n : n;
}

// A key the request lacks reads as empty text: "Key=x" fails and "Key^x"
// holds for it. That, and a field with neither "=" nor "^" asking nothing,
// are rules of this library. Blanks around a condition's key and value do
// not count: the host's own default skin writes "Open = False".
HostCondition readCondition(const QString &field)
{
    // The first of either sign divides the field, so "Type^Group" asks that Type is not Group, and
    // any later "=" or "^" belongs to the value.
    const auto op = std::find_if(field.cbegin(), field.cend(), [](QChar c) { return c == u'=' || c == u'^'; });
    if (op == field.cend())
        return HostCondition{{}, {}, true, true, {}, {}};
    const qsizetype at = op - field.cbegin();
    HostCondition c{trimmedBlanks(QStringView(field).left(at)),
                    trimmedBlanks(QStringView(field).mid(at + 1)),
                    *op == u'=',
                    false,
                    {},
                    {}};
    // The folded copies are what matching uses; key and value keep the skin's spelling, which
    // barButtonId hands on.
    c.foldedKey = c.key.toCaseFolded();
    c.foldedValue = c.value.toCaseFolded();
    return c;
}

// "s$Name:Class,ID=X,cond,...": the name runs to the last ":" before the
// first ","; a head without ":" names no class and never matches.
std::optional<HostSelector> readSelector(const QString &key, const QString &value)
{
    // split gives at least one field even for an empty value, so takeFirst has something to take.
    QStringList fields = value.split(u',');
    const QString head = fields.takeFirst();
    const qsizetype colon = head.lastIndexOf(u':');
    // Covers both no ":" (-1) and one in front of everything (0), which would leave a negative
    // length for the name below.
    if (colon < 1)
        return std::nullopt;
    QList<HostCondition> conditions;
    for (const QString &field : fields)
        conditions << readCondition(field);
    // The name loses its leading letter but keeps the "$", since glyphs are stored under keys with
    // it: "s$Row:CL" has its colon at 5 and gives "$Row" and "CL". The class is not trimmed, so a
    // blank beside it counts in the match.
    return HostSelector{
        selectorNumber(QStringView(key).mid(1)), head.mid(1, colon - 1), head.mid(colon + 1), fields, conditions,
        head.mid(colon + 1).toCaseFolded()};
}

// "*" stands for any run of characters; both sides are case-folded.
bool wildcardMatch(QStringView pattern, QStringView text)
{
    if (!pattern.contains(u'*'))
        return pattern == text;
    qsizetype p = 0;
    qsizetype t = 0;
    // star is the place of the last "*" passed, or -1; resume is where in the text its run
    // currently ends.
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        // Tried before the plain comparison, so a "*" in the pattern is a wildcard even where the
        // text holds a "*" itself. It starts by standing for nothing.
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star >= 0) {
            // On a mismatch the last "*" takes one more character and the rest of the pattern
            // starts again. For "*b" and "abb" it first takes "a", then "ab", and the final "b"
            // matches the end. Going back to an earlier "*" is never needed.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over stand for nothing. Anything else left means the text ended too soon.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// A request with its class and values case-folded, once for every selector.
struct FoldedRequest {
    QString className;
    QList<std::pair<QString, QString>> values;

    // Conditions are folded when the skin is read, so both sides must be folded the same way for
    // the plain == in matching to ignore case.
    explicit FoldedRequest(const HostRequest &request) : className(request.className.toCaseFolded())
    {
        for (const auto &[key, value] : request.values)
            values.append({key.toCaseFolded(), value.toCaseFolded()});
    }
};

bool conditionHolds(const HostCondition &condition, const FoldedRequest &request)
{
    if (condition.asksNothing)
        return true;
    // Stays empty when the request lacks the key. "Key=*" therefore holds even then, since "*"
    // also matches empty text. If a key came twice, the later value would count.
    QStringView asked;
    for (const auto &[key, value] : request.values)
        if (key == condition.foldedKey)
            asked = value;
    // One comparison serves both signs: "=" needs a match, "^" needs none.
    return wildcardMatch(condition.foldedValue, asked) == condition.equal;
}

bool selects(const HostSelector &selector, const FoldedRequest &request)
{
    if (selector.foldedClass != request.className)
        return false;
    // A selector without conditions holds for each request of its class, so it hides those with
    // higher numbers.
    return std::all_of(selector.conditions.cbegin(), selector.conditions.cend(),
                       [&request](const HostCondition &c) { return conditionHolds(c, request); });
}

// "sGlyph,TYPE,...": Image (unless its file is the program's "no picture",
// which the host cannot find either), Solid and Fragment draw.
QString drawnGlyph(const HostSkin &skin, const QString &name)
{
    const auto glyph = skin.glyphs.constFind(name);
    if (glyph == skin.glyphs.cend())
        return HostNothing;
    // value() gives empty text for a field that is not there, so a short line falls through to
    // HostNothing instead of failing.
    const QStringList f = glyph->split(u',');
    const QString type = f.value(1);
    // The whole line is returned, not just the file, so a change in any later field of the glyph
    // shows in the result.
    if (same(type, u"Image"))
        return same(f.value(2), ql::NoPicture) ? HostNothing : *glyph;
    if (same(type, u"Solid") || same(type, u"Fragment"))
        return *glyph;
    return HostNothing;
}

using Requests = QList<std::pair<QString, HostRequest>>;

void addParts(Requests &requests)
{
    // part is null for an element asked for by ID alone; otherwise it adds a Part value and a
    // third piece to the key, as in "part Main/ScrollBar/Thumb".
    struct Part {
        const char *className, *id, *part;
    };
    static constexpr Part kParts[] = {
        {"Main", "Background", nullptr}, {"Main", "StatusBar", nullptr},        {"Main", "FrameCaption", nullptr},
        {"Main", "EventArea", nullptr},  {"CL", "Background", nullptr},         {"CL", "Selection", nullptr},
        {"Main", "ScrollBar", "Back"},   {"Main", "ScrollBar", "UpLineButton"}, {"Main", "ScrollBar", "DownLineButton"},
        {"Main", "ScrollBar", "Thumb"},  {"ViewMode", "Background", nullptr},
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
    // A subgroup differs from a group only by Indent 1. These requests carry no GroupPos, Odd or
    // Index, so a selector asking for "Odd=True" fails here; addListRows asks with those values.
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

// Adds three requests for a push button and six for a switch. The keys read "button X Normal" or
// "button X On Normal"; the blank after On and Off is part of the prefix.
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
            // Left out, not sent empty, for a push button. Off passes this test, because "0" is
            // not empty text.
            if (!value.isEmpty())
                r.values.append({QStringLiteral("Value"), value});
            requests.append({QStringLiteral("button %1 %2%3").arg(id, prefix, QLatin1String(state.name)), r});
        }
    }
}

// The list's rows as its painter asks for them: every type of row, in every
// place of its group, selected, under the mouse and odd or not, at three
// depths and three places in the list; a group also open or closed. After
// each row the painter asks for its overlay, with the same values.
void addListRows(Requests &requests)
{
    const QStringList types = {"Contact", "SubContact", "MetaContact", "Group", "Divider", "Info"};
    const QStringList places = {"First", "Mid", "Last", "First-Single"};
    const QStringList truth = {"True", "False"};
    const QStringList small = {"0", "1", "2"};
    for (const QString &type : types) {
        // Other types get one empty entry, so the loop below still runs once for them and adds no
        // Open value.
        const QStringList opens = type == u"Group" ? truth : QStringList{QString()};
        for (const QString &open : opens)
            for (const QString &place : places)
                for (const QString &selected : truth)
                    for (const QString &hot : truth)
                        for (const QString &odd : truth)
                            for (const QString &indent : small)
                                for (const QString &index : small) {
                                    // Seven cases of type and open, four places, eight of
                                    // selected, hot and odd, and nine of indent and index make
                                    // 2016 rows, or 4032 requests with the overlays.
                                    QList<std::pair<QString, QString>> values = {{"Type", type}};
                                    if (!open.isEmpty())
                                        values.append({"Open", open});
                                    values += QList<std::pair<QString, QString>>{
                                        {"GroupPos", place}, {"Selected", selected}, {"Hot", hot},
                                        {"Odd", odd},        {"Indent", indent},     {"Index", index}};
                                    QStringList words = {type};
                                    // Starts at 1 because the type already leads as a bare word:
                                    // "Contact GroupPos=First Selected=True ...". Each value is in
                                    // the key, so no two rows share one.
                                    for (qsizetype k = 1; k < values.size(); ++k)
                                        words << values[k].first + u'=' + values[k].second;
                                    const QString what = words.join(u' ');
                                    for (const auto &[word, id] :
                                         {std::pair{"list-row ", "Row"}, std::pair{"overlay ", "Ovl"}}) {
                                        // ID comes first and is the only difference between the
                                        // row's request and its overlay's.
                                        HostRequest r{QStringLiteral("CL"),
                                                      {{QStringLiteral("ID"), QLatin1String(id)}}};
                                        r.values += values;
                                        requests.append({QLatin1String(word) + what, r});
                                    }
                                }
    }
}

// A toolbar or view-mode button: under the mouse or not, pressed or not.
void addBarButton(Requests &requests, const QString &id)
{
    for (const char *hovered : {"False", "True"})
        for (const char *pressed : {"False", "True"})
            requests.append({QStringLiteral("bar-button %1 Hovered=%2 Pressed=%3")
                                 .arg(id, QLatin1String(hovered), QLatin1String(pressed)),
                             HostRequest{QStringLiteral("Button"),
                                         {{QStringLiteral("ID"), id},
                                          {QStringLiteral("Hovered"), QLatin1String(hovered)},
                                          {QStringLiteral("Pressed"), QLatin1String(pressed)}}}});
}

// The ID a "Button" selector asks for by name; empty for none or a pattern.
QString barButtonId(const HostSelector &selector)
{
    if (!same(selector.className, u"Button"))
        return QString();
    // "ID^X" is passed over as well, since it says which button is not meant. The first fitting
    // condition decides, in the spelling of the skin.
    for (const HostCondition &c : selector.conditions)
        if (!c.asksNothing && c.equal && same(c.key, u"ID") && !c.value.contains(u'*'))
            return c.value;
    return QString();
}

// A "t" line is drawn on the object of the glyph its first field names.
QString drawnText(const HostSkin &skin, const QString &value)
{
    // For "s$Back,5" the first field is "s$Back", and dropping its letter gives the glyph key
    // "$Back". Without a comma left(-1) takes the whole value.
    const QString glyph = trimmedBlanks(QStringView(value).left(value.indexOf(u','))).mid(1);
    return value + QStringLiteral(" on ") + skin.glyphs.value(glyph, HostNothing);
}

} // namespace

// Sorts each key by its first character, which is case-sensitive for "t" and "f"; keys that begin
// otherwise are ignored. Glyphs keep their "$", while a button's "#" is cut off to leave the bare
// ID.
HostSkin readHostSkin(const QStringList &skinLines)
{
    HostSkin skin;
    for (const auto &[key, value] : modernSkinKeys(skinLines)) {
        if (key.startsWith(u'$')) {
            skin.glyphs.insert(key, value);
        } else if (key.startsWith(u'@')) {
            // A line that readSelector turns down is left out altogether, so it cannot stop the
            // search for a later match.
            if (auto selector = readSelector(key, value))
                skin.selectors.append(std::move(*selector));
        } else if (key.startsWith(u'#')) {
            skin.buttons.append({key.mid(1), value});
        } else if (key.startsWith(u't')) {
            skin.texts.append({key, value});
        } else if (key.startsWith(u'f')) {
            skin.fonts.append({key, value});
        }
    }
    // drawnFor takes the first match, so the order decides what is drawn: "@2" goes before "@10"
    // even if written after it. The sort must be stable because "@10" and "@010" are different
    // keys with the same number, and the earlier line has to win.
    std::stable_sort(skin.selectors.begin(), skin.selectors.end(),
                     [](const HostSelector &a, const HostSelector &b) { return a.number < b.number; });
    return skin;
}

namespace {

QString drawnFor(const HostSkin &skin, const FoldedRequest &request)
{
    // The first match ends the search even if its glyph is missing or draws nothing; later
    // selectors are not tried in its place.
    for (const HostSelector &selector : skin.selectors)
        if (selects(selector, request))
            return drawnGlyph(skin, selector.glyph);
    return HostNothing;
}

// The requests that do not depend on a skin's lines, made once.
const QList<std::pair<QString, FoldedRequest>> &fixedRequests()
{
    // Over four thousand requests, folded once at the first call. They must stay free of anything
    // taken from a skin, because later calls for other skins get the same list.
    static const QList<std::pair<QString, FoldedRequest>> requests = [] {
        Requests made;
        addParts(made);
        addRows(made);
        addListRows(made);
        QList<std::pair<QString, FoldedRequest>> folded;
        for (const auto &[key, request] : made)
            folded.append({key, FoldedRequest(request)});
        return folded;
    }();
    return requests;
}

} // namespace

QString hostDraws(const HostSkin &skin, const HostRequest &request)
{
    return drawnFor(skin, FoldedRequest(request));
}

// The other skins only widen what is asked; every answer comes from skinLines. A text, font or
// button line found only in another skin is thus present as HostNothing instead of missing from
// the map.
QMap<QString, QString> hostDrawing(const QStringList &skinLines, const QList<QStringList> &alsoAskedBy)
{
    const HostSkin skin = readHostSkin(skinLines);
    QList<HostSkin> asking = {skin};
    for (const QStringList &other : alsoAskedBy)
        asking << readHostSkin(other);
    Requests requests;

    // The catalogue's buttons, then the files' own; a switch by either.
    QList<std::pair<QString, bool>> buttons;
    for (int i = 0; i < ql::ObjectCount; ++i)
        if (ql::isButton(i))
            buttons.append({ql::buttonId(i), ql::kindOf(i) == ql::ObjectKind::DBC});
    for (const HostSkin &s : asking) {
        for (const auto &[id, value] : s.buttons) {
            const bool isSwitch = same(value.section(u',', 0, 0), u"sSwitch");
            // IDs are compared by exact case. A button already listed is not added again, but
            // becomes a switch if any skin says so, and then stays one.
            const auto known =
                std::find_if(buttons.begin(), buttons.end(), [&id](const auto &b) { return b.first == id; });
            if (known == buttons.end())
                buttons.append({id, isSwitch});
            else
                known->second = known->second || isSwitch;
        }
    }

    // The view-mode frame's three buttons, a toolbar button no selector
    // names, and every button a selector names.
    QStringList barButtons = {"ViewMode.Select", "ViewMode.Setup", "ViewMode.Clear", "Toolbar"};
    QStringList texts;
    QStringList fonts;
    for (const HostSkin &s : asking) {
        // Compared without case because matching ignores it too; the first spelling met is the one
        // used in the key.
        for (const HostSelector &selector : s.selectors)
            if (const QString id = barButtonId(selector);
                !id.isEmpty() && !barButtons.contains(id, Qt::CaseInsensitive))
                barButtons << id;
        for (const auto &[key, value] : s.texts)
            texts << key;
        for (const auto &[key, value] : s.fonts)
            fonts << key;
    }
    for (const QString &id : barButtons)
        addBarButton(requests, id);

    QMap<QString, QString> drawing;
    for (const auto &[id, isSwitch] : buttons) {
        addButton(requests, id, isSwitch);
        QString line = HostNothing;
        // Only the skin being drawn is searched here, while buttons also holds the IDs from the
        // catalogue and the other skins.
        for (const auto &[lineId, value] : skin.buttons)
            if (lineId == id)
                line = value;
        drawing.insert(QStringLiteral("button-line ") + id, line);
    }
    // A key that several skins share is listed more than once, but each round inserts the same
    // text under it.
    for (const QString &key : texts) {
        QString text = HostNothing;
        for (const auto &[name, value] : skin.texts)
            if (name == key)
                text = drawnText(skin, value);
        drawing.insert(QStringLiteral("text ") + key, text);
    }
    for (const QString &key : fonts) {
        QString font = HostNothing;
        for (const auto &[name, value] : skin.fonts)
            if (name == key)
                font = value;
        drawing.insert(QStringLiteral("font ") + key, font);
    }
    // Already folded, so these go straight to drawnFor; the requests gathered above are folded one
    // by one in hostDraws.
    for (const auto &[key, request] : fixedRequests())
        drawing.insert(key, drawnFor(skin, request));
    for (const auto &[key, request] : requests)
        drawing.insert(key, hostDraws(skin, request));
    return drawing;
}

} // namespace qltest
