#include "skinfile/skinblocks.h"

#include "model/catalogue.h"
#include "model/element.h"
#include "model/fields.h"

#include <algorithm>
#include <array>

namespace ql {

namespace {

const QString kSolid = QStringLiteral("Solid");

// Offsets inside an element descriptor: Method, File, Left, Top, Right, Bottom, Alpha.
enum Offset { Method, File, Left, Top, Right, Bottom, Alpha };

QString join(const Fields &f, int first, int last)
{
    QStringList parts;
    for (int k = first; k <= last; ++k)
        parts.append(f[static_cast<size_t>(k)]);
    return parts.join(u',');
}

const QString &at(const Fields &f, int k)
{
    return f[static_cast<size_t>(k)];
}

// A solid colour keeps red, green and blue in the Top, Right and Bottom fields.
QString glyphLine(const QString &glyphName, const Fields &f, int first)
{
    if (at(f, first + Method) == kSolid)
        return glyphName + QStringLiteral("=sGlyph,Solid,") + join(f, first + Top, first + Alpha);
    TElement picture;
    setPictureField(picture, at(f, first + File));
    if (picture.Fragment) {
        const std::array<QString, 4> numbers = fragmentNumbers(picture);
        return glyphName +
               QStringLiteral("=sGlyph,Fragment,%1,%2,%3,%4,%5,")
                   .arg(picture.FileName, numbers[0], numbers[1], numbers[2], numbers[3]) +
               at(f, first + Method) + u',' + join(f, first + Left, first + Alpha);
    }
    return glyphName + QStringLiteral("=sGlyph,Image,") + at(f, first + File) + u',' + at(f, first + Method) + u',' +
           join(f, first + Left, first + Alpha);
}

bool hasPictureOrColour(const Fields &f, int first)
{
    return at(f, first + Method) == kSolid || at(f, first + File) != NoPicture;
}

// One state of an object as the program writes it.
struct StateOut {
    QString suffix; // after the object name, in the glyph's name
    int first;      // field of its element
    QString tail;   // the selector after the glyph's name
    bool optional;  // written only with a picture or colour (group rows)
};

// An object's states in the order of its elements (and glyph lines), the
// order of their selectors (places in `states`), and its "#" line.
struct ObjectOut {
    QList<StateOut> states;
    QList<int> selectorOrder;
    QString button;
};

struct Condition {
    const char *suffix;
    int first;
    const char *condition;
};

// The host takes the first selector that matches: a plain state matches a
// hovered, pressed or selected object too, so it comes after them.
ObjectOut buttonOut(const QString &form, int lastButtonField, const std::initializer_list<Condition> &states,
                    const QList<int> &selectorOrder, const Fields &f)
{
    ObjectOut out;
    for (const Condition &state : states)
        out.states.append({QLatin1String(state.suffix), state.first,
                           QStringLiteral(":MButton,") + at(f, 1) + QLatin1String(state.condition), false});
    out.selectorOrder = selectorOrder;
    out.button = u'#' + at(f, 1).mid(3) + u'=' + form + u',' + join(f, 3, lastButtonField);
    return out;
}

ObjectOut objectOut(int index, const Fields &f)
{
    // Field 0 is the object's name and its class.
    const QString classPart = at(f, 0).mid(objectName(at(f, 0)).size());
    switch (kindOf(index)) {
    case ObjectKind::LC:
        if (isScrollBarPart(index))
            return {{{QString(), 3, classPart + u',' + at(f, 1) + u',' + at(f, 2), false}}, {0}, QString()};
        return {{{QString(), 2, classPart + u',' + at(f, 1), false}}, {0}, QString()};
    case ObjectKind::BC:
        return buttonOut(QStringLiteral("sPush"), 11,
                         {{"Normal", 12, ""}, {"Focused", 19, ",Hovered=1"}, {"Pressed", 26, ",Down=1"}}, {2, 1, 0}, f);
    case ObjectKind::DBC:
        return buttonOut(QStringLiteral("sSwitch"), 13,
                         {{"OnNormal", 14, ",Value=1"},
                          {"OnFocused", 21, ",Hovered=1,Value=1"},
                          {"OnPressed", 28, ",Down=1,Value=1"},
                          {"OffNormal", 35, ",Value=0"},
                          {"OffFocused", 42, ",Hovered=1,Value=0"},
                          {"OffPressed", 49, ",Down=1,Value=0"}},
                         {2, 1, 0, 5, 4, 3}, f);
    case ObjectKind::CLC: {
        // The row's conditions follow its catalogue entry, not the name the user gave it.
        const QStringView key = catalogueAt(index).key;
        const QString open = key.startsWith(u"Open") ? QStringLiteral("True") : QStringLiteral("False");
        const QString indent = key.contains(u"SubGroup") ? QStringLiteral(",Indent^0") : QString();
        ObjectOut out;
        for (const Condition &state : {Condition{"Normal", 2, ""}, Condition{"Focused", 9, ",Hot=True"},
                                       Condition{"Selected", 16, ",Selected=True"}})
            out.states.append(
                {QLatin1String(state.suffix), state.first,
                 QStringLiteral(":CL,ID=Row,Type=Group,Open=") + open + QLatin1String(state.condition) + indent, true});
        out.selectorOrder = {2, 1, 0};
        return out;
    }
    }
    return {};
}

bool sameElement(const Fields &a, const Fields &b, int first)
{
    for (int k = first; k <= first + Alpha; ++k)
        if (at(a, k) != at(b, k))
            return false;
    return true;
}

// The glyph line of that name the blocks already hold, or -1.
qsizetype glyphNamed(const SkinBlocks &blocks, const QString &name)
{
    for (qsizetype k = 0; k < blocks.glyphs.size(); ++k)
        if (blocks.glyphs[k].startsWith(name) && blocks.glyphs[k].mid(name.size()).startsWith(u'='))
            return k;
    return -1;
}

// `base`, or it with the first number that makes it a name neither the
// file nor the blocks use.
QString freeName(const QString &base, const QSet<QString> &fileNames, const SkinBlocks &blocks)
{
    QString name = base;
    for (int n = 2; fileNames.contains(name) || glyphNamed(blocks, name) >= 0; ++n)
        name = base + QString::number(n);
    return name;
}

} // namespace

void appendObjectBlocks(int index, const QString &line, SkinBlocks &blocks)
{
    const Fields f = SplitFields(line);
    const ObjectOut out = objectOut(index, f);
    const QString name = objectName(at(f, 0));
    for (const StateOut &state : out.states)
        if (!state.optional || hasPictureOrColour(f, state.first))
            blocks.glyphs.append(glyphLine(name + state.suffix, f, state.first));
    for (const int k : out.selectorOrder) {
        const StateOut &state = out.states[k];
        if (state.optional && !hasPictureOrColour(f, state.first))
            continue;
        blocks.selectors.append(u's' + name + state.suffix + state.tail);
        blocks.selectorFrom.append(-1);
    }
    if (!out.button.isEmpty())
        blocks.buttons.append(out.button);
}

void appendLoadedObjectBlocks(int index, const QString &line, const AuthorObject &author,
                              const QSet<QString> &fileNames, SkinBlocks &blocks)
{
    const Fields f = SplitFields(line);
    const Fields loaded = SplitFields(author.line);
    const ObjectOut out = objectOut(index, f);
    const QString name = objectName(at(f, 0));
    const bool renamed = name != objectName(at(loaded, 0));
    const bool fromFile = std::any_of(author.selectors.cbegin(), author.selectors.cend(),
                                      [](const QString &selector) { return !selector.isEmpty(); });

    QStringList selectors(out.states.size());
    for (qsizetype k = 0; k < out.states.size(); ++k) {
        const StateOut &state = out.states[k];
        const QString &written = author.selectors.value(k);
        const bool drawn = hasPictureOrColour(f, state.first);
        // The host falls through a state the file does not have to the
        // next selector: writing one without a picture would change that.
        if (written.isEmpty() ? !drawn && (fromFile || state.optional)
                              : state.optional && !drawn && !sameElement(f, loaded, state.first))
            continue;
        const QString authorName =
            written.isEmpty() ? QString() : SelectorGlyphName(QStringLiteral("@0=") + written, 0);
        QString glyph = authorName.isEmpty() || renamed ? freeName(name + state.suffix, fileNames, blocks) : authorName;
        QString glyphText = glyphLine(glyph, f, state.first);
        if (const qsizetype same = glyphNamed(blocks, glyph); same >= 0 && blocks.glyphs[same] != glyphText) {
            // States that shared a glyph in the file and no longer look alike.
            glyph = freeName(name + state.suffix, fileNames, blocks);
            glyphText = glyphLine(glyph, f, state.first);
        }
        if (glyphNamed(blocks, glyph) < 0)
            blocks.glyphs.append(glyphText);
        if (renamed && !authorName.isEmpty() && !blocks.renamed.contains(authorName))
            blocks.renamed.insert(authorName, glyph);
        const QString authorHead = u's' + authorName;
        if (written.isEmpty() || !written.startsWith(authorHead))
            selectors[k] = u's' + glyph + state.tail;
        else
            selectors[k] = u's' + glyph + written.mid(authorHead.size());
    }
    for (const int k : out.selectorOrder) {
        if (selectors[k].isEmpty())
            continue;
        blocks.selectors.append(selectors[k]);
        blocks.selectorFrom.append(author.selectors.value(k).isEmpty() ? -1 : author.fileLines.value(k, -1));
    }
    if (!out.button.isEmpty())
        blocks.buttons.append(out.button);
}

QString objectName(const QString &head)
{
    const QString tail = head.right(2).toLower();
    const qsizetype suffix = tail == u"in" ? 5 : tail == u"on" ? 8 : tail == u"cl" ? 3 : 0;
    return head.left(std::max<qsizetype>(0, head.size() - suffix));
}

bool windowBackgroundIncluded(const QString &line)
{
    return hasPictureOrColour(SplitFields(line), 2);
}

} // namespace ql
