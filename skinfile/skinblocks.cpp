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

void appendBackground(const Fields &f, SkinBlocks &blocks)
{
    blocks.glyphs.append(glyphLine(objectName(at(f, 0)), f, 2));
    blocks.selectors.append(u's' + at(f, 0) + u',' + at(f, 1));
}

void appendScrollBarPart(const Fields &f, SkinBlocks &blocks)
{
    blocks.glyphs.append(glyphLine(objectName(at(f, 0)), f, 3));
    blocks.selectors.append(u's' + at(f, 0) + u',' + at(f, 1) + u',' + at(f, 2));
}

struct RowState {
    const char *suffix;
    int first;
    const char *condition; // inserted after "Open=True" or "Open=False"
};

void appendGroupRow(int index, const Fields &f, SkinBlocks &blocks)
{
    static constexpr std::array<RowState, 3> kStates = {{
        {"Normal", 2, ""},
        {"Focused", 9, ",Hot=True"},
        {"Selected", 16, ",Selected=True"},
    }};
    // The row's conditions follow its catalogue entry, not the name the user gave it.
    const QStringView key = catalogueAt(index).key;
    const bool open = key.startsWith(u"Open");
    const bool subGroup = key.contains(u"SubGroup");
    const QString name = objectName(at(f, 0));
    QStringList selectors;
    for (const RowState &state : kStates) {
        if (!hasPictureOrColour(f, state.first))
            continue;
        const QString glyph = name + QLatin1String(state.suffix);
        blocks.glyphs.append(glyphLine(glyph, f, state.first));
        selectors.prepend(u's' + glyph + QStringLiteral(":CL,ID=Row,Type=Group,Open=") +
                          (open ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1String(state.condition) +
                          (subGroup ? QStringLiteral(",Indent^0") : QString()));
    }
    // The host takes the first selector that matches: "Open=True" alone
    // matches a hovered or selected row too, so it has to come last.
    blocks.selectors.append(selectors);
}

struct ButtonState {
    const char *suffix;
    int first;
};

struct ButtonSelector {
    const char *suffix;
    const char *condition;
};

void appendButton(const QString &form, int lastButtonField, const std::initializer_list<ButtonState> &glyphs,
                  const std::initializer_list<ButtonSelector> &selectors, const Fields &f, SkinBlocks &blocks)
{
    const QString name = objectName(at(f, 0));
    for (const ButtonState &state : glyphs)
        blocks.glyphs.append(glyphLine(name + QLatin1String(state.suffix), f, state.first));
    for (const ButtonSelector &selector : selectors)
        blocks.selectors.append(u's' + name + QLatin1String(selector.suffix) + QStringLiteral(":MButton,") + at(f, 1) +
                                QLatin1String(selector.condition));
    blocks.buttons.append(u'#' + at(f, 1).mid(3) + u'=' + form + u',' + join(f, 3, lastButtonField));
}

void appendPushButton(const Fields &f, SkinBlocks &blocks)
{
    appendButton(QStringLiteral("sPush"), 11, {{"Normal", 12}, {"Focused", 19}, {"Pressed", 26}},
                 {{"Pressed", ",Down=1"}, {"Focused", ",Hovered=1"}, {"Normal", ""}}, f, blocks);
}

void appendSwitchButton(const Fields &f, SkinBlocks &blocks)
{
    appendButton(QStringLiteral("sSwitch"), 13,
                 {{"OnNormal", 14},
                  {"OnFocused", 21},
                  {"OnPressed", 28},
                  {"OffNormal", 35},
                  {"OffFocused", 42},
                  {"OffPressed", 49}},
                 {{"OnPressed", ",Down=1,Value=1"},
                  {"OnFocused", ",Hovered=1,Value=1"},
                  {"OnNormal", ",Value=1"},
                  {"OffPressed", ",Down=1,Value=0"},
                  {"OffFocused", ",Hovered=1,Value=0"},
                  {"OffNormal", ",Value=0"}},
                 f, blocks);
}

} // namespace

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

void appendObjectBlocks(int index, const QString &line, SkinBlocks &blocks)
{
    const Fields f = SplitFields(line);
    switch (kindOf(index)) {
    case ObjectKind::LC:
        if (isScrollBarPart(index))
            appendScrollBarPart(f, blocks);
        else
            appendBackground(f, blocks);
        break;
    case ObjectKind::BC:
        appendPushButton(f, blocks);
        break;
    case ObjectKind::DBC:
        appendSwitchButton(f, blocks);
        break;
    case ObjectKind::CLC:
        appendGroupRow(index, f, blocks);
        break;
    }
}

} // namespace ql
