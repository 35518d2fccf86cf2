/*
 * Judges skins by what the host would draw instead of by their text. hostDrawing turns a skin's
 * lines into a map from request to drawn glyph, and the first test pins the rules of that resolver
 * on tiny skins with known answers. The other tests rely on those rules: they build a new skin,
 * save a loaded one unchanged, or save it after an edit, and look up or compare the drawings.
 * Since only the drawing is compared, the writer is free to rename glyphs and renumber selectors
 * as long as the same requests end at the same values.
 */
#include "hostresolver.h"
#include "skinfixtures.h"

#include "model/catalogue.h"
#include "model/objectline.h"
#include "platform/filegate.h"
#include "platform/textfile.h"
#include "skinfile/skinload.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qltest;

namespace {

// Glyph names by the keys that draw them.
using GlyphsByKey = QMap<QString, QString>;

// The header is needed because the host reads glyphs and selectors only inside this section; the
// row "outside-modernskin" shows what happens to a line before it.
QStringList modernSkin(const QStringList &lines)
{
    return QStringList{QStringLiteral("[ModernSkin]")} + lines;
}

// A whole skin file around its [ModernSkin] lines, its pictures in "Pics".
QStringList skinFile(const QStringList &modernSkinLines)
{
    // The folder name "Pics" is repeated in editedLoadedSkinDrawsTheEdit, which creates that
    // folder by name; the round trip reads it from the file instead. Change the two together.
    return QStringList{"[Skin_Description_Section]", "Name=Case", "SkinFolder=Pics", ""} + modernSkin(modernSkinLines) +
           QStringList{"",
                       "[CLUI]",
                       "TopClientMargin=b30",
                       "LeftClientMargin=b5",
                       "RightClientMargin=b5",
                       "BottomClientMargin=b10"};
}

// A solid colour told apart by the object's catalogue index and the state's place.
QString stateElement(int index, int state)
{
    // One element is seven comma-separated fields. Index 23 with state 2 gives
    // "Solid,none.png,0,23,2,200,255". As each pair of index and state has its own colour, a state
    // drawn with another's element shows up at once.
    return QStringLiteral("Solid,none.png,0,%1,%2,200,255").arg(index).arg(state);
}

// The glyph value the writer must make of stateElement for the same numbers: 23 and 2 give
// "sGlyph,Solid,23,2,200,255". The two functions belong together; a colour changed in one has to
// change in the other.
QString stateGlyph(int index, int state)
{
    return QStringLiteral("sGlyph,Solid,%1,%2,200,255").arg(index).arg(state);
}

// hostDrawing's keys for the states of catalogue object `index`, in the
// order of its elements in the definition line.
QStringList stateKeys(int index)
{
    // The place in the list is the catalogue index, so the order matters. An object of kind LC
    // must have an index from 0 to 9 to find its entry.
    static const QStringList parts = {"part Main/Background",
                                      "part Main/StatusBar",
                                      "part Main/FrameCaption",
                                      "part Main/EventArea",
                                      "part CL/Background",
                                      "part CL/Selection",
                                      "part Main/ScrollBar/Back",
                                      "part Main/ScrollBar/UpLineButton",
                                      "part Main/ScrollBar/DownLineButton",
                                      "part Main/ScrollBar/Thumb"};
    static const QStringList rows = {"group-open", "group-closed", "subgroup-open", "subgroup-closed"};
    const QStringList push = {"Normal", "Focused", "Pressed"};
    QStringList keys;
    switch (ql::kindOf(index)) {
    case ql::ObjectKind::LC:
        return {parts[index]};
    case ql::ObjectKind::BC:
        for (const QString &state : push)
            keys << QStringLiteral("button %1 %2").arg(ql::buttonId(index), state);
        return keys;
    // "On" is the outer loop, so the six keys run On Normal, On Focused, On Pressed, then the same
    // for Off. That puts Off Normal at place 3, just as the elements lie in the definition line.
    case ql::ObjectKind::DBC:
        for (const QString &value : {QStringLiteral("On"), QStringLiteral("Off")})
            for (const QString &state : push)
                keys << QStringLiteral("button %1 %2 %3").arg(ql::buttonId(index), value, state);
        return keys;
    // The four row objects follow each other from index 23, so 23 is taken off to reach the table:
    // 25 gives rows[2] and the keys "row subgroup-open Normal", "... Focused" and "... Selected".
    case ql::ObjectKind::CLC:
        for (const char *state : {"Normal", "Focused", "Selected"})
            keys << QStringLiteral("row %1 %2").arg(rows[index - 23], QLatin1String(state));
        return keys;
    }
    return keys;
}

// Every object ticked, every state a colour of its own.
ql::SkinWriterInput everyStateDistinct()
{
    ql::SkinWriterInput input = emptyNewSkin();
    input.description.name = QStringLiteral("Every State");
    input.description.skinFolder = QStringLiteral("EveryState");
    for (int i = 0; i < ql::ObjectCount; ++i) {
        // A definition line is the catalogue's head followed by seven fields for each state. The
        // head comes from the catalogue, so a button keeps its default command and position, which
        // the test on button lines compares later.
        QString line = ql::catalogueAt(i).defaultHead.toString();
        for (int state = 0; state < ql::elementCount(i); ++state)
            line += u',' + stateElement(i, state);
        input.tableLines[i] = line;
        input.included[static_cast<size_t>(i)] = true;
    }
    return input;
}

// "key: before -> after" for every key the two drawings disagree on.
QStringList differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Takes the keys of both drawings, so that a request found on one side only is noticed too. It
    // then appears as "(not asked)", which differs from any glyph value and from the word for
    // drawing nothing.
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    keys.sort();
    QStringList out;
    for (const QString &key : keys) {
        const QString was = before.value(key, QStringLiteral("(not asked)"));
        const QString now = after.value(key, QStringLiteral("(not asked)"));
        if (was != now)
            out << QStringLiteral("%1: %2 -> %3").arg(key, was, now);
    }
    return out;
}

// Sorted by name, so the rows built from these paths come in the same order on each run.
QStringList msfFiles(const QString &folder)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.msf")}, QDir::Files, QDir::Name))
        paths << QDir(folder).filePath(name);
    return paths;
}

// Four group rows with all three states, each row's Hot and Selected
// selectors before its plain one, subgroups before groups.
QStringList rowsPlainStateLast()
{
    struct Row {
        const char *name, *open, *indent;
    };
    // The subgroups have to come first. The group selectors say nothing about Indent and so match
    // subgroup rows as well; placed in front they would win there, and the subgroup glyphs would
    // not be drawn.
    const Row rows[] = {{"SubGroupOpen", "True", ",Indent^0"},
                        {"SubGroupClosed", "False", ",Indent^0"},
                        {"GroupOpen", "True", ""},
                        {"GroupClosed", "False", ""}};
    QStringList glyphs;
    QStringList selectors;
    int n = 0;
    for (const Row &row : rows) {
        // The plain state comes last for the same reason: without a condition on Hot or Selected
        // it matches in all three states and would hide whatever followed it.
        for (const auto &[state, condition] :
             {std::pair{"Focused", ",Hot=True"}, std::pair{"Selected", ",Selected=True"}, std::pair{"Normal", ""}}) {
            const QString glyph = QStringLiteral("$%1%2").arg(QLatin1String(row.name), QLatin1String(state));
            glyphs << QStringLiteral("%1=sGlyph,Solid,%2,%3,%4,255").arg(glyph).arg(n).arg(n + 1).arg(n + 2);
            // The first pass through both loops gives
            // "@0=s$SubGroupOpenFocused:CL,ID=Row,Type=Group,Open=True,Hot=True,Indent^0". The
            // number is set first; the four texts then fill the remaining places in one call.
            selectors << QStringLiteral("@%1=s%2:CL,ID=Row,Type=Group,Open=%3%4%5")
                             .arg(n)
                             .arg(glyph, QLatin1String(row.open), QLatin1String(condition), QLatin1String(row.indent));
            // Counts on across the rows, so the selectors are numbered 0 to 11 in the order they
            // were made. The same number goes into the colour, which keeps all twelve glyphs
            // apart.
            ++n;
        }
    }
    return glyphs + selectors;
}

} // namespace

// The rules test comes first in the class because the other tests trust hostDrawing: if a rule
// fails there, later failures may come from the resolver and not from the writer.
class TestHostResolver : public QObject {
    Q_OBJECT

private slots:
    void init();

    void resolverRules_data();
    void resolverRules();
    void newSkinDrawsEachStateItsOwnElement();
    void roundTripKeepsTheDrawing_data();
    void roundTripKeepsTheDrawing();
    void editedLoadedSkinDrawsTheEdit_data();
    void editedLoadedSkinDrawsTheEdit();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test and each data row. The new folder replaces and deletes the former one, so
// the file name "Skin.msf" can be used again and again.
void TestHostResolver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHostResolver::resolverRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("drawn");

    // Two values that differ in all their colour numbers: the drawn text alone tells which of the
    // glyphs $A and $B was chosen.
    const QString a = QStringLiteral("sGlyph,Solid,1,2,3,255");
    const QString b = QStringLiteral("sGlyph,Solid,4,5,6,255");
    const QString glyphA = "$A=" + a;
    const QString glyphB = "$B=" + b;
    const QString bar = QStringLiteral("part Main/StatusBar");

    QTest::newRow("first-by-number-not-file-order")
        << modernSkin({glyphA, glyphB, "@5=s$A:Main,ID=StatusBar", "@2=s$B:Main,ID=StatusBar"}) << bar << b;
    // "@3" and "@03" are different keys with the same number, so neither replaces the other and
    // the first in the file wins. Compare "later-selector-wins", where the key "@0" itself is
    // repeated and the later line replaces the earlier.
    QTest::newRow("equal-numbers-keep-file-order")
        << modernSkin({glyphA, glyphB, "@3=s$A:Main,ID=StatusBar", "@03=s$B:Main,ID=StatusBar"}) << bar << a;
    // "2x" counts as 2, the leading digits being read and the rest ignored, so it comes before 10.
    QTest::newRow("number-read-like-atoi")
        << modernSkin({glyphA, glyphB, "@10=s$A:Main,ID=StatusBar", "@2x=s$B:Main,ID=StatusBar"}) << bar << b;
    QTest::newRow("negative-number-first")
        << modernSkin({glyphA, glyphB, "@0=s$A:Main,ID=StatusBar", "@-1=s$B:Main,ID=StatusBar"}) << bar << b;
    QTest::newRow("no-selector") << modernSkin({glyphA}) << bar << HostNothing;
    QTest::newRow("other-class") << modernSkin({glyphA, "@0=s$A:CL,ID=StatusBar"}) << bar << HostNothing;
    // Class, key and value are compared without regard to case. Glyph names are not, as
    // "glyph-name-case-sensitive" shows.
    QTest::newRow("class-id-and-condition-any-case") << modernSkin({glyphA, "@0=s$A:main,id=statusbar"}) << bar << a;
    QTest::newRow("condition-any-case") << modernSkin({glyphA, "@0=s$A:cl,id=row,TYPE=group,open=TRUE,indent^0"})
                                        << "row subgroup-open Focused" << a;

    // With Hot^False the first selector fits a row under the mouse. In the Normal state it must
    // fail, which also shows that the request says Hot=False outright: were Hot left out, "^"
    // would hold.
    const QStringList hotOrPlain = {glyphA, glyphB, "@0=s$A:CL,ID=Row,Type=Group,Hot^False",
                                    "@1=s$B:CL,ID=Row,Type=Group"};
    QTest::newRow("not-equal-holds") << modernSkin(hotOrPlain) << "row group-open Focused" << a;
    QTest::newRow("not-equal-fails") << modernSkin(hotOrPlain) << "row group-open Normal" << b;
    // The status bar's request has no Part. An "=" on a key that was not asked fails, so the
    // second selector draws; in the next row "^" on the same key holds, and the first one does.
    QTest::newRow("missing-key-equal-fails")
        << modernSkin({glyphA, glyphB, "@0=s$A:Main,ID=StatusBar,Part=Back", "@1=s$B:Main,ID=StatusBar"}) << bar << b;
    QTest::newRow("missing-key-not-equal-holds")
        << modernSkin({glyphA, glyphB, "@0=s$A:Main,ID=StatusBar,Part^Back", "@1=s$B:Main,ID=StatusBar"}) << bar << a;

    QTest::newRow("wildcard-start") << modernSkin({glyphA, "@0=s$A:CL,ID=Row,Type=*roup"})
                                    << "row subgroup-closed Selected" << a;
    QTest::newRow("wildcard-middle") << modernSkin({glyphA, "@0=s$A:Main,ID=Stat*Bar"}) << bar << a;
    // A lone star matches even where the request has no such key, unlike "Part=Back" above, which
    // fails for want of one.
    QTest::newRow("wildcard-alone-matches-missing-key")
        << modernSkin({glyphA, "@0=s$A:Main,ID=StatusBar,Part=*"}) << bar << a;
    QTest::newRow("wildcard-contact-is-no-group")
        << modernSkin({glyphA, glyphB, "@0=s$A:CL,ID=Row,Type=*Contact", "@1=s$B:CL,ID=Row"}) << "row group-open Normal"
        << b;
    // The star has its meaning only in a value. As a key it is an ordinary name that the request
    // does not hold, so the condition fails and nothing is drawn.
    QTest::newRow("star-is-no-wildcard-in-the-key")
        << modernSkin({glyphA, "@0=s$A:Main,ID=StatusBar,*=x"}) << bar << HostNothing;

    // Names must agree as a whole. The selector asks for $StatusBarPanel and only
    // $StatusBarPanelOld is defined, so the match draws nothing instead of taking the similar
    // name.
    QTest::newRow("glyph-name-exact") << modernSkin(
                                             {"$StatusBarPanelOld=" + a, "@0=s$StatusBarPanel:Main,ID=StatusBar"})
                                      << bar << HostNothing;
    QTest::newRow("glyph-name-not-a-substring")
        << modernSkin({"$StatusBarPanel=" + a, "$StatusBarPanelOld=" + b, "@0=s$StatusBarPanel:Main,ID=StatusBar"})
        << bar << a;
    QTest::newRow("glyph-name-case-sensitive")
        << modernSkin({"$statusbar=" + a, "@0=s$StatusBar:Main,ID=StatusBar"}) << bar << HostNothing;
    // A glyph name may hold a colon itself: "s$a:b:Main" is split at the last one, into "$a:b" and
    // "Main".
    QTest::newRow("glyph-name-to-last-colon") << modernSkin({"$a:b=" + a, "@0=s$a:b:Main,ID=StatusBar"}) << bar << a;

    QTest::newRow("later-glyph-wins") << modernSkin({"$A=" + a, "$A=" + b, "@0=s$A:Main,ID=StatusBar"}) << bar << b;
    QTest::newRow("later-selector-wins") << modernSkin({glyphA, glyphB, "@0=s$A:Main,ID=StatusBar",
                                                        "@0=s$B:Main,ID=StatusBar"})
                                         << bar << b;
    QTest::newRow("later-selector-wins-across-repeated-section") << QStringList{"[ModernSkin]",
                                                                                glyphA,
                                                                                glyphB,
                                                                                "@0=s$A:Main,ID=StatusBar",
                                                                                "[CLUI]",
                                                                                "[ModernSkin]",
                                                                                "@0=s$B:Main,ID=StatusBar"}
                                                                 << bar << b;

    QTest::newRow("blanks-and-tabs-trimmed")
        << modernSkin({" \t$A \t= \t" + a + " \t", "\t @0\t=\ts$A:Main,ID=StatusBar \t"}) << bar << a;
    QTest::newRow("comment-line") << modernSkin({glyphA, " \t;@0=s$A:Main,ID=StatusBar"}) << bar << HostNothing;
    // The "=" is the first character after the blanks, so the key is empty and the line is not
    // read as a selector, although one follows behind it.
    QTest::newRow("no-key-before-equals") << modernSkin({glyphA, " =@0=s$A:Main,ID=StatusBar"}) << bar << HostNothing;
    QTest::newRow("line-without-equals-leaves-the-rest")
        << modernSkin({glyphA, "garbage line", "@0=s$A:Main,ID=StatusBar"}) << bar << a;
    // The selector is read, but its glyph stands before any section and is not kept, so the match
    // has nothing to draw.
    QTest::newRow("outside-modernskin") << QStringList{glyphA, "[CLUI]", "[ModernSkin]", "@0=s$A:Main,ID=StatusBar"}
                                        << bar << HostNothing;
    // The section name has to match in full: [ModernSkinExtra] begins with the right word and is
    // still another section.
    QTest::newRow("other-section") << QStringList{"[ModernSkin]", glyphA, "[ModernSkinExtra]",
                                                  "@0=s$A:Main,ID=StatusBar"}
                                   << bar << HostNothing;
    QTest::newRow("section-name-any-case")
        << QStringList{"[modernSKIN]", glyphA, "@0=s$A:Main,ID=StatusBar"} << bar << a;
    QTest::newRow("repeated-section-continues")
        << QStringList{"[ModernSkin]", glyphA, "[CLUI]", "Top=b1", "[ModernSkin]", "@0=s$A:Main,ID=StatusBar"} << bar
        << a;

    QTest::newRow("type-skip") << modernSkin({"$A=sGlyph,Skip", "@0=s$A:Main,ID=StatusBar"}) << bar << HostNothing;
    // The type is recognised in any case, but the value comes back as the file spells it, so
    // comparisons of drawings see the author's spelling.
    QTest::newRow("type-any-case") << modernSkin({"$A=sGlyph,sOLID,1,2,3,255", "@0=s$A:Main,ID=StatusBar"}) << bar
                                   << "sGlyph,sOLID,1,2,3,255";
    QTest::newRow("type-fragment") << modernSkin({"$A=sGlyph,Fragment,back.tga,0,0,4,4,StretchBoth,0,0,0,0,255",
                                                  "@0=s$A:Main,ID=StatusBar"})
                                   << bar << "sGlyph,Fragment,back.tga,0,0,4,4,StretchBoth,0,0,0,0,255";
    QTest::newRow("image") << modernSkin(
                                  {"$A=sGlyph,Image,bar.png,StretchBoth,1,1,1,1,255", "@0=s$A:Main,ID=StatusBar"})
                           << bar << "sGlyph,Image,bar.png,StretchBoth,1,1,1,1,255";
    // The name none.png, in any case, stands for no picture: the glyph is found and yet draws
    // nothing.
    QTest::newRow("image-none-png") << modernSkin({"$A=sGlyph,Image,None.PNG,StretchBoth,1,1,1,1,255",
                                                   "@0=s$A:Main,ID=StatusBar"})
                                    << bar << HostNothing;
    // The first match settles the request even if its glyph draws nothing; the host does not go on
    // to the next selector. A saved file must therefore not leave out a selector merely because
    // its glyph is empty.
    QTest::newRow("first-match-draws-nothing")
        << modernSkin({"$A=sGlyph,Skip", glyphB, "@0=s$A:Main,ID=StatusBar", "@1=s$B:Main,ID=StatusBar"}) << bar
        << HostNothing;

    const QString push = QStringLiteral("@0=s$A:MButton,ID=close");
    // The plain selector has no condition on Down and comes first, so it also answers for the
    // pressed button, and the more exact one behind it is not reached.
    QTest::newRow("push-normal-first-hides-pressed")
        << modernSkin({glyphA, glyphB, push, "@1=s$B:MButton,ID=close,Down=1"}) << "button close Pressed" << a;
    // Focused means Hovered=1 without Down=1: the first selector, which asks for Down, has to fail
    // for the second to draw.
    QTest::newRow("push-focused-is-hovered-not-down")
        << modernSkin({glyphA, glyphB, "@0=s$A:MButton,ID=close,Down=1", "@1=s$B:MButton,ID=close,Hovered=1"})
        << "button close Focused" << b;
    // The button is not in the catalogue; its "#mine" line makes it known, and the type sSwitch
    // gives it On and Off. The request for On Pressed carries both Value=1 and Down=1, as the
    // first selector needs.
    QTest::newRow("file-switch-asks-value")
        << modernSkin({glyphA, glyphB, "@0=s$A:MButton,ID=mine,Value=1,Down=1", "@1=s$B:MButton,ID=mine",
                       "#mine=sSwitch,Some/Service,Some/Setting,b1,0,0,0,0,-----,0,0,Mine"})
        << "button mine On Pressed" << a;
    QTest::newRow("file-push-button-asked")
        << modernSkin({glyphA, "@0=s$A:MButton,ID=mine,Hovered=1", "#mine=sPush,Some/Service,0,0,0,0,-----,0,0,M"})
        << "button mine Focused" << a;
    // A catalogue button is asked about even if the file has no "#popup" line, so its selectors
    // still show up in a drawing.
    QTest::newRow("catalogue-switch-asked-without-line")
        << modernSkin({glyphA, "@0=s$A:MButton,ID=popup,Value=0"}) << "button popup Off Normal" << a;
    // The same key counts once whatever the blanks around "=", and the later line holds. The value
    // starts after the "=", trimmed.
    QTest::newRow("button-line") << modernSkin({"#close = sPush,CList/ShowHide,0,0,0,0,-----,0,0,X", "#close=sPush,Y"})
                                 << "button-line close"
                                 << "sPush,Y";
    // Even an empty section gives the key: the request is made and answered with the word for
    // nothing, so it is not missing from the map.
    QTest::newRow("button-line-missing") << modernSkin({}) << "button-line close" << HostNothing;

    // The list's own requests.
    const QString hotSelectedGroup =
        "list-row Group Open=False GroupPos=Mid Selected=True Hot=True Odd=False Indent=0 Index=2";
    // Both selectors fit a row that is hot and selected at once. The number decides, 0 before 1,
    // although the other line stands first in the file.
    QTest::newRow("row-hot-and-selected-first-match")
        << modernSkin({glyphA, glyphB, "@1=s$A:CL,ID=Row,Type=Group,Open=False,Selected=True",
                       "@0=s$B:CL,ID=Row,Type=Group,Open=False,Hot=True"})
        << hotSelectedGroup << b;
    // "*Contact" covers MetaContact as well as Contact, and Index=0 narrows the first selector to
    // the row at index 0.
    QTest::newRow("contact-row-index-and-place")
        << modernSkin({glyphA, glyphB, "@0=s$A:CL,ID=Row,Type=*Contact,Index=0", "@1=s$B:CL,ID=Row,Type=*Contact"})
        << "list-row MetaContact GroupPos=Last Selected=False Hot=False Odd=True Indent=1 Index=0" << a;
    QTest::newRow("contact-row-odd")
        << modernSkin({glyphA, glyphB, "@0=s$A:CL,ID=Row,Odd=True", "@1=s$B:CL,ID=Row"})
        << "list-row Divider GroupPos=First-Single Selected=False Hot=False Odd=False Indent=2 Index=1" << b;
    // The overlay is asked with ID=Ovl, so a selector for ID=Row with no further condition does
    // not catch it despite its lower number.
    QTest::newRow("overlay-after-each-row")
        << modernSkin({glyphA, glyphB, "@0=s$A:CL,ID=Row", "@1=s$B:CL,ID=Ovl,Type=Info"})
        << "overlay Info GroupPos=First Selected=True Hot=False Odd=False Indent=0 Index=0" << b;
    QTest::newRow("view-mode-button") << modernSkin({glyphA, glyphB, "@0=s$A:Button,ID=ViewMode.Setup,Pressed=True",
                                                     "@1=s$B:Button"})
                                      << "bar-button ViewMode.Setup Hovered=True Pressed=True" << a;
    // This button comes into the drawing because a selector of the file names its ID.
    QTest::newRow("toolbar-button-named-by-a-selector")
        << modernSkin({glyphA, "@0=s$A:Button,ID=Status.Menu,Hovered=True"})
        << "bar-button Status.Menu Hovered=True Pressed=False" << a;
    QTest::newRow("view-mode-background")
        << modernSkin({glyphA, "@0=s$A:ViewMode,ID=Background"}) << "part ViewMode/Background" << a;
    // A text's entry is its own line followed by " on " and the value of the glyph it names, so a
    // renamed or lost glyph changes the drawing too. In the next row the glyph is missing and the
    // entry ends in the word for nothing.
    QTest::newRow("text-on-its-glyph") << modernSkin({glyphA, "tName = s$A,1,2,3,4,LTRTCC,fFont,0x80535666,0,Miranda"})
                                       << "text tName"
                                       << "s$A,1,2,3,4,LTRTCC,fFont,0x80535666,0,Miranda on " + a;
    QTest::newRow("text-glyph-missing") << modernSkin({"tName=s$Gone,1,2,3,4,LTRTCC,fFont,0,0,X"}) << "text tName"
                                        << "s$Gone,1,2,3,4,LTRTCC,fFont,0,0,X on " + HostNothing;
    QTest::newRow("font-line") << modernSkin({"fFont = sVerdana,12,---"}) << "font fFont"
                               << "sVerdana,12,---";
}

void TestHostResolver::resolverRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, drawn);

    const QMap<QString, QString> drawing = hostDrawing(lines);
    // Checked before the value, because a key the drawing does not hold would just give an empty
    // string; this way the message names the request that was not made.
    QVERIFY2(drawing.contains(key), qPrintable(key));
    QCOMPARE(drawing.value(key), drawn);
}

// Builds a new skin with all objects ticked and compares it with the known colours. The skin is
// made in memory, so no file or picture is needed. Faults are collected and shown together at the
// end, which makes a swapped pair of states easy to recognise.
void TestHostResolver::newSkinDrawsEachStateItsOwnElement()
{
    const QMap<QString, QString> drawing = hostDrawing(ql::buildSkinFile(everyStateDistinct()).lines);
    QStringList wrong;
    for (int i = 0; i < ql::ObjectCount; ++i) {
        const QStringList keys = stateKeys(i);
        // Keeps stateKeys in step with the catalogue: an object that gained or lost a state would
        // otherwise go partly unchecked.
        QCOMPARE(keys.size(), ql::elementCount(i));
        for (int state = 0; state < keys.size(); ++state) {
            const QString drawn = drawing.value(keys[state], QStringLiteral("(not asked)"));
            if (drawn != stateGlyph(i, state))
                wrong << QStringLiteral("%1: %2, want %3").arg(keys[state], drawn, stateGlyph(i, state));
        }
        if (ql::isButton(i)) {
            // The button line is the definition line's fields after the ID.
            const QString key = QStringLiteral("button-line ") + ql::buttonId(i);
            // Drops the first two comma-separated fields of the head, the name with its class and
            // the ID. What remains is what has to stand behind "#id=" in the file.
            const QString want = ql::catalogueAt(i).defaultHead.toString().section(u',', 2);
            if (drawing.value(key) != want)
                wrong << QStringLiteral("%1: %2, want %3").arg(key, drawing.value(key), want);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\n") + wrong.join(u'\n')));
}

void TestHostResolver::roundTripKeepsTheDrawing_data()
{
    // A real skin to copy, or the lines of a skin made here.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("lines");
    // Keys the original draws with the glyph of this name, to show the case
    // is one where the host already draws each state its own glyph.
    QTest::addColumn<GlyphsByKey>("drawsGlyph");

    // Each skin in the two fixture folders becomes a row named after its file. These rows name no
    // glyphs beforehand; for them the test only asks that the save leaves the drawing as it was.
    for (const QString &folder : {QStringLiteral(QL_TEST_FIXTURES), QStringLiteral(QL_SKINFILE_FIXTURES)})
        for (const QString &path : msfFiles(folder))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << QStringList{} << GlyphsByKey{};

    // Twelve entries, four rows with three states each: "row group-open Normal" must be drawn with
    // $GroupOpenNormal. They hold because rowsPlainStateLast puts the subgroups and the
    // conditioned states first.
    GlyphsByKey rowGlyphs;
    for (const auto &[row, name] :
         {std::pair{"group-open", "GroupOpen"}, std::pair{"group-closed", "GroupClosed"},
          std::pair{"subgroup-open", "SubGroupOpen"}, std::pair{"subgroup-closed", "SubGroupClosed"}})
        for (const char *state : {"Normal", "Focused", "Selected"})
            rowGlyphs.insert(QStringLiteral("row %1 %2").arg(QLatin1String(row), QLatin1String(state)),
                             QStringLiteral("$%1%2").arg(QLatin1String(name), QLatin1String(state)));
    QTest::newRow("rows-plain-state-last") << QString() << skinFile(rowsPlainStateLast()) << rowGlyphs;

    // Two selectors ask for exactly the same thing. Number 1 wins, so a save that kept the second
    // glyph for the object would change the window's background.
    QTest::newRow("background-first-by-number-wins")
        << QString()
        << skinFile({"$BackFirst=sGlyph,Solid,1,2,3,255", "$BackSecond=sGlyph,Solid,4,5,6,255",
                     "@1=s$BackFirst:Main,ID=Background", "@2=s$BackSecond:Main,ID=Background"})
        << GlyphsByKey{{"part Main/Background", "$BackFirst"}};

    // Sorted by number the button's selectors run pressed 3, hovered 5, plain 9, so each state
    // gets its own glyph, though in file order the plain one would come first. For the list
    // background, 4 comes before 8 and $ListEarly wins.
    QTest::newRow("numbers-out-of-file-order")
        << QString()
        << skinFile({"$BTNCloseNormal=sGlyph,Solid,10,0,0,255", "$BTNCloseFocused=sGlyph,Solid,10,1,0,255",
                     "$BTNClosePressed=sGlyph,Solid,10,2,0,255", "$ListLate=sGlyph,Solid,20,0,0,255",
                     "$ListEarly=sGlyph,Solid,20,1,0,255", "@9=s$BTNCloseNormal:MButton,ID=close",
                     "@3=s$BTNClosePressed:MButton,ID=close,Down=1", "@5=s$BTNCloseFocused:MButton,ID=close,Hovered=1",
                     "@8=s$ListLate:CL,ID=Background", "@4=s$ListEarly:CL,ID=Background",
                     "#close=sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda"})
        << GlyphsByKey{{"button close Normal", "$BTNCloseNormal"},
                       {"button close Focused", "$BTNCloseFocused"},
                       {"button close Pressed", "$BTNClosePressed"},
                       {"part CL/Background", "$ListEarly"}};

    // $StatusBarPanel is also the beginning of the other name. A save that changed one name by
    // plain text replacement would damage the other, and the frame caption would lose its glyph.
    QTest::newRow("glyph-name-inside-another")
        << QString()
        << skinFile({"$StatusBarPanel=sGlyph,Solid,20,30,40,255", "$StatusBarPanelOld=sGlyph,Solid,50,60,70,255",
                     "@0=s$StatusBarPanel:Main,ID=StatusBar", "@1=s$StatusBarPanelOld:Main,ID=FrameCaption"})
        << GlyphsByKey{{"part Main/StatusBar", "$StatusBarPanel"}, {"part Main/FrameCaption", "$StatusBarPanelOld"}};

    // The open group's selector has no Indent condition, so it draws open subgroups as well.
    // Closed rows have no selector of their own and fall through to the carried $AnyRow, which
    // must stay last.
    QTest::newRow("carried-unknown-selectors")
        << QString()
        << skinFile({"$GroupOpen=sGlyph,Solid,1,1,1,255", "$hotcontact=sGlyph,Solid,2,2,2,255",
                     "$contact=sGlyph,Solid,3,3,3,255", "$AnyRow=sGlyph,Solid,4,4,4,255",
                     "$ViewModeBack=sGlyph,Solid,5,5,5,255", "@0=s$GroupOpen:CL,ID=Row,Type=Group,Open=True",
                     "@1=s$hotcontact:CL,ID=Row,Type=*Contact,Hot=True", "@2=s$contact:CL,ID=Row,Type=Contact",
                     "@3=s$ViewModeBack:ViewMode,ID=Background", "@4=s$AnyRow:CL,ID=Row"})
        << GlyphsByKey{{"row group-open Focused", "$GroupOpen"},
                       {"row subgroup-open Selected", "$GroupOpen"},
                       {"row group-closed Focused", "$AnyRow"},
                       {"row subgroup-closed Normal", "$AnyRow"}};

    // A button the program does not know keeps its selectors, in the order
    // of their numbers, not of their lines.
    QTest::newRow("carried-selectors-numbered-out-of-file-order")
        << QString()
        << skinFile({"$fzA=sGlyph,Solid,1,1,1,255", "$fzB=sGlyph,Solid,2,2,2,255", "@9=s$fzA:MButton,ID=fz",
                     "@3=s$fzB:MButton,ID=fz", "#fz=sPush,Foo/NoSuchCommand,0,3,26,17,L-L--,0,0,Foreign"})
        << GlyphsByKey{{"button fz Normal", "$fzB"}, {"button fz Pressed", "$fzB"}};

    // The host keeps the later line of a selector key: the earlier one
    // stays unread after the save, whatever object it names.
    QTest::newRow("selector-key-written-again")
        << QString()
        << skinFile({"$BarFirst=sGlyph,Solid,1,2,3,255", "$BarSecond=sGlyph,Solid,4,5,6,255",
                     "$Event=sGlyph,Solid,7,8,9,255", "$fzA=sGlyph,Solid,1,1,1,255", "$fzB=sGlyph,Solid,2,2,2,255",
                     "@1=s$BarFirst:Main,ID=StatusBar", "@1=s$BarSecond:Main,ID=StatusBar",
                     "@2=s$Event:Main,ID=EventArea", "@2=s$BarFirst:Main,ID=FrameCaption", "@3=s$fzA:MButton,ID=fz",
                     "@3=s$fzB:MButton,ID=fz", "#fz=sPush,Foo/NoSuchCommand,0,3,26,17,L-L--,0,0,Foreign"})
        << GlyphsByKey{{"part Main/StatusBar", "$BarSecond"},
                       {"part Main/FrameCaption", "$BarFirst"},
                       {"button fz Normal", "$fzB"}};

    // The author's Hot before Selected: a group row both selected and under
    // the mouse shows the Hot glyph, and keeps showing it.
    QTest::newRow("hot-before-selected")
        << QString()
        << skinFile({"$grpHot=sGlyph,Solid,1,1,1,255", "$grpSel=sGlyph,Solid,2,2,2,150", "$grp=sGlyph,Solid,3,3,3,255",
                     "@20=s$grpHot:CL,ID=Row,Type=Group,Open=False,Hot=True",
                     "@21=s$grpSel:CL,ID=Row,Type=Group,Open=False,Selected=True",
                     "@22=s$grp:CL,ID=Row,Type=Group,Open=False"})
        << GlyphsByKey{{"list-row Group Open=False GroupPos=First Selected=True Hot=True Odd=False Indent=0 Index=0",
                        "$grpHot"},
                       {"row group-closed Selected", "$grpSel"}};

    // A selector the program does not model names a group row's glyph: the
    // first contact of the list is drawn with the open group's picture.
    QTest::newRow("carried-selector-names-a-written-glyph")
        << QString()
        << skinFile({"$$Group/Open=sGlyph,Solid,1,1,1,255", "$$Group/Open/Hot=sGlyph,Solid,2,2,2,255",
                     "$$Contact=sGlyph,Solid,3,3,3,255",
                     "@23=s$$Group/Open/Hot:CL,ID=Row,Type=Group,Open=True,Hot=True",
                     "@25=s$$Group/Open:CL,ID=Row,Type=Group,Open=True",
                     "@75=s$$Group/Open:CL,ID=Row,Type=*Contact,Index=0", "@78=s$$Contact:CL,ID=Row,Type=*Contact"})
        << GlyphsByKey{
               {"list-row Contact GroupPos=First Selected=False Hot=False Odd=False Indent=1 Index=0", "$$Group/Open"},
               {"list-row Contact GroupPos=First Selected=False Hot=False Odd=False Indent=1 Index=1", "$$Contact"}};

    // An odd row the program does not model comes before the group rows it
    // does: written again, the group rows must not move in front of it.
    QTest::newRow("carried-selector-before-written-ones")
        << QString()
        << skinFile({"$odd=sGlyph,Solid,1,1,1,255", "$grp=sGlyph,Solid,2,2,2,255", "$bar=sGlyph,Solid,3,3,3,255",
                     "@0=s$odd:CL,ID=Row,Odd=True", "@1=s$grp:CL,ID=Row,Type=Group,Open=True",
                     "@2=s$bar:Main,ID=StatusBar"})
        << GlyphsByKey{
               {"list-row Group Open=True GroupPos=Last Selected=False Hot=False Odd=True Indent=0 Index=1", "$odd"},
               {"list-row Group Open=True GroupPos=Last Selected=False Hot=False Odd=False Indent=0 Index=1", "$grp"}};

    // A text drawn on the window's glyph, and a button whose states share
    // one glyph: written again, the names the text and the selectors use stay.
    QTest::newRow("text-on-a-written-glyph")
        << QString()
        << skinFile({"$$Window=sGlyph,Solid,1,1,1,255", "$$Close=sGlyph,Solid,2,2,2,255",
                     "@0=s$$Window:Main,ID=Background", "@1=s$$Close:MButton,ID=close,Down=1",
                     "@2=s$$Close:MButton,ID=close,Hovered=1", "@3=s$$Close:MButton,ID=close",
                     "#close=sPush,CLIST/HK/CloseMiranda,-20,2,-4,16,R-R--,0,0,Close", "fProfFont = sVerdana,12,---",
                     "tProfile = s$$Window,26,4,-32,19,LTRTCC,fProfFont,0x80535666,0,Name",
                     "tPress = s$$Close,0,0,10,10,LTRTCC,fProfFont,0x80535666,0,X"})
        << GlyphsByKey{{"part Main/Background", "$$Window"}, {"button close Pressed", "$$Close"}};

    // A switch whose file gives four of its six states: the host falls back
    // to the next selector for the others, and must go on doing so.
    QTest::newRow("switch-with-states-missing")
        << QString()
        << skinFile({"$snOnN=sGlyph,Solid,1,1,1,255", "$snOnF=sGlyph,Solid,2,2,2,255", "$snOffN=sGlyph,Solid,3,3,3,255",
                     "$snOffF=sGlyph,Solid,4,4,4,255", "@30=s$snOnF:MButton,ID=soundonoff,Hovered=1,Value=1",
                     "@31=s$snOnN:MButton,ID=soundonoff,Value=1",
                     "@32=s$snOffF:MButton,ID=soundonoff,Hovered=1,Value=0",
                     "@33=s$snOffN:MButton,ID=soundonoff,Value=0",
                     "#soundonoff=sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,0,Sounds"})
        << GlyphsByKey{{"button soundonoff On Pressed", "$snOnF"}, {"button soundonoff Off Pressed", "$snOffF"}};

    // A row state whose picture the host cannot find draws nothing: the
    // host does not fall back to the plain row.
    QTest::newRow("row-state-without-picture")
        << QString()
        << skinFile({"$grpHot=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255", "$grp=sGlyph,Solid,3,3,3,255",
                     "@0=s$grpHot:CL,ID=Row,Type=Group,Open=True,Hot=True", "@1=s$grp:CL,ID=Row,Type=Group,Open=True"})
        << GlyphsByKey{{"row group-open Normal", "$grp"}};

    // The host trims tabs as blanks: an indented selector keeps its number.
    QTest::newRow("carried-selector-indented-with-a-tab")
        << QString()
        << skinFile({"$fzA=sGlyph,Solid,1,1,1,255", "$fzB=sGlyph,Solid,2,2,2,255", "@3=s$fzA:MButton,ID=fz",
                     "\t@9=s$fzB:MButton,ID=fz", "#fz=sPush,Foo/NoSuchCommand,0,3,26,17,L-L--,0,0,Foreign"})
        << GlyphsByKey{{"button fz Normal", "$fzA"}, {"button fz Pressed", "$fzA"}};
}

// Draws the file as it is, loads and rebuilds it without any change, and draws the result. First
// it makes sure that the original behaves as the row claims, so that a badly made case fails there
// and not as a fault of the save.
void TestHostResolver::roundTripKeepsTheDrawing()
{
    QFETCH(QString, source);
    QFETCH(QStringList, lines);
    QFETCH(GlyphsByKey, drawsGlyph);

    const ql::FileGate gate(m_dir->path());
    const QString path = m_dir->filePath(source.isEmpty() ? QStringLiteral("Skin.msf") : QFileInfo(source).fileName());
    if (source.isEmpty())
        ql::writeLines(path, lines);
    else
        QVERIFY(gate.copyFile(source, path));
    // The picture folder is made empty before the load, under the name the file's own description
    // gives. No pictures are copied into it, not even for the fixture skins.
    const QString folder = ql::pictureFolderNameOf(ql::readSkinDescription(path).description.skinFolder);
    QVERIFY(gate.makeFolder(ql::sourceSkinFolder(path, folder)));

    const QStringList original = ql::readLines(path);
    const QMap<QString, QString> before = hostDrawing(original);
    const HostSkin host = readHostSkin(original);
    for (auto it = drawsGlyph.cbegin(); it != drawsGlyph.cend(); ++it) {
        // Comes first because a name the skin does not hold would give an empty value in the
        // comparison after it, and the message would not tell which glyph is missing.
        QVERIFY2(host.glyphs.contains(it.value()), qPrintable(it.value()));
        // The drawing holds values, not names, so glyphs within one row need different values for
        // this to tell them apart.
        QCOMPARE(before.value(it.key()), host.glyphs.value(it.value()));
    }

    const ql::LoadedSkin loaded = ql::loadSkinFile(path);
    const QStringList saved = ql::buildSkinFile(ql::writerInputFor(loaded, exampleClock())).lines;
    // Each side is also asked for the buttons, texts and fonts of the other. One that the save
    // lost then appears as drawn before and nothing after, and both maps cover the same requests.
    const QStringList changed = differences(hostDrawing(original, {saved}), hostDrawing(saved, {original}));
    // Shows the full number of differences but lists at most twelve, since one wrong selector can
    // change a great many row requests.
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 requests drawn otherwise, among them:\n%2")
                                               .arg(changed.size())
                                               .arg(changed.mid(0, 12).join(u'\n'))));
}

// One change on the design page: an object's element, or its name.
struct Edit {
    // The catalogue index, used for tableLines and for `included` alike.
    int object = 0;
    int slot = -1; // the element replaced; -1 for the name
    QString value; // the new element's seven fields, or the new name
};
using Edits = QList<Edit>;
// Keys and what the host must draw for them after the edit.
using Drawn = QMap<QString, QString>;

void TestHostResolver::editedLoadedSkinDrawsTheEdit_data()
{
    QTest::addColumn<QStringList>("lines");
    // An edit names object, slot and value: {23, 2, red} recolours the Selected state of the open
    // group, {24, 0, red} the Normal state of the closed one, {12, 2, red} the pressed close
    // button. Slots are counted as in stateKeys.
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<Drawn>("drawn");

    // The same colour in two spellings, the seven fields put into the definition line and the
    // glyph value expected in the saved file. No test skin uses it, so finding it drawn proves
    // that the edit arrived.
    const QString red = QStringLiteral("Solid,none.png,0,200,0,0,255");
    const QString redGlyph = QStringLiteral("sGlyph,Solid,200,0,0,255");
    // The four places are Open, Selected, Hot and Odd, in this order: arg("True", "False", "True",
    // "False") asks for an open group under the mouse in an even row. The position and index stay
    // fixed.
    const QString list =
        QStringLiteral("list-row Group Open=%1 GroupPos=Mid Selected=%2 Hot=%3 Odd=%4 Indent=0 Index=1");

    // The state goes before the row's plain selector, after the odd rows
    // the author put first.
    QTest::newRow("new-row-state-is-reached")
        << skinFile({"$odd=sGlyph,Solid,1,1,1,255", "$grpHot=sGlyph,Solid,2,2,2,255", "$grp=sGlyph,Solid,3,3,3,255",
                     "@0=s$odd:CL,ID=Row,Type=Group,Odd=True", "@1=s$grpHot:CL,ID=Row,Type=Group,Open=True,Hot=True",
                     "@2=s$grp:CL,ID=Row,Type=Group,Open=True"})
        << Edits{{23, 2, red}}
        << Drawn{{list.arg("True", "True", "False", "False"), redGlyph},
                 {list.arg("True", "True", "False", "True"), "sGlyph,Solid,1,1,1,255"},
                 {list.arg("True", "False", "True", "False"), "sGlyph,Solid,2,2,2,255"},
                 {list.arg("True", "False", "False", "False"), "sGlyph,Solid,3,3,3,255"}};

    // An object the file did not have is drawn before a row the program
    // does not model that would match it too.
    QTest::newRow("new-object-before-a-carried-catch-all")
        << skinFile({"$any=sGlyph,Solid,1,1,1,255", "$bar=sGlyph,Solid,2,2,2,255", "@0=s$any:CL,ID=Row",
                     "@1=s$bar:Main,ID=StatusBar"})
        << Edits{{24, 0, red}}
        << Drawn{{list.arg("False", "False", "False", "False"), redGlyph},
                 {list.arg("True", "False", "False", "False"), "sGlyph,Solid,1,1,1,255"},
                 {"part Main/StatusBar", "sGlyph,Solid,2,2,2,255"}};

    // Three states drew one glyph; one of them changes alone.
    QTest::newRow("shared-glyph-changed-in-one-state")
        << skinFile({"$$Close=sGlyph,Solid,2,2,2,255", "@1=s$$Close:MButton,ID=close,Down=1",
                     "@2=s$$Close:MButton,ID=close,Hovered=1", "@3=s$$Close:MButton,ID=close",
                     "#close=sPush,CLIST/HK/CloseMiranda,-20,2,-4,16,R-R--,0,0,Close"})
        << Edits{{12, 2, red}}
        << Drawn{{"button close Pressed", redGlyph},
                 {"button close Focused", "sGlyph,Solid,2,2,2,255"},
                 {"button close Normal", "sGlyph,Solid,2,2,2,255"}};

    // A renamed object keeps its place behind the odd rows, and what the
    // file drew with its glyph (contacts, a text) follows the new name.
    QTest::newRow("renamed-object")
        << skinFile({"$odd=sGlyph,Solid,1,1,1,255", "$grp=sGlyph,Solid,3,3,3,255", "@0=s$odd:CL,ID=Row,Odd=True",
                     "@1=s$grp:CL,ID=Row,Type=Group,Open=True", "@2=s$grp:CL,ID=Row,Type=Contact",
                     "tName = s$grp,1,1,9,9,LTRTCC,fFont,0,0,X"})
        << Edits{{23, -1, "Mine"}}
        << Drawn{{list.arg("True", "False", "False", "False"), "sGlyph,Solid,3,3,3,255"},
                 {list.arg("True", "False", "False", "True"), "sGlyph,Solid,1,1,1,255"},
                 {"list-row Contact GroupPos=Mid Selected=False Hot=False Odd=False Indent=0 Index=1",
                  "sGlyph,Solid,3,3,3,255"},
                 {"text tName", "s$MineNormal,1,1,9,9,LTRTCC,fFont,0,0,X on sGlyph,Solid,3,3,3,255"}};
}

// Does to the writer's input what an edit does, on the text of the definition line, then builds
// the file and looks up the requests the row names. Requests listed with their old glyph matter as
// much as the changed ones: they show that the edit did not spread.
void TestHostResolver::editedLoadedSkinDrawsTheEdit()
{
    QFETCH(QStringList, lines);
    QFETCH(Edits, edits);
    QFETCH(Drawn, drawn);

    const QString path = m_dir->filePath(QStringLiteral("Skin.msf"));
    ql::writeLines(path, lines);
    const ql::FileGate gate(m_dir->path());
    // The name has to be the SkinFolder that skinFile writes, so that the load finds the folder it
    // looks for.
    QVERIFY(gate.makeFolder(ql::sourceSkinFolder(path, QStringLiteral("Pics"))));
    ql::SkinWriterInput input = ql::writerInputFor(ql::loadSkinFile(path), exampleClock());
    for (const Edit &edit : edits) {
        QStringList fields = input.tableLines[edit.object].split(u',');
        if (edit.slot < 0) {
            QString &head = fields[0];
            // Replaces the name and keeps everything from the colon on: "$GroupOpen:CL" becomes
            // "$Mine:CL". `head` refers into `fields`, so the change goes into the joined line
            // below.
            head = u'$' + edit.value + head.mid(head.indexOf(u':'));
        } else {
            // Elements lie one after the other, seven fields each. Where the first begins at field
            // 2, slot 2 begins at 2 + 14 = 16 and covers fields 16 to 22. The new value must have
            // all seven fields, since the loop reads that many.
            const int first = ql::layoutOf(edit.object).firstElement + 7 * edit.slot;
            const QStringList element = edit.value.split(u',');
            for (int k = 0; k < 7; ++k)
                fields[first + k] = element[k];
        }
        input.tableLines[edit.object] = fields.join(u',');
        // An object the file did not have is not ticked after the load, so its new line has to be
        // ticked here to reach the output; for objects already present this changes nothing.
        input.included[static_cast<size_t>(edit.object)] = true;
    }
    const QStringList saved = ql::buildSkinFile(input).lines;
    const QMap<QString, QString> drawing = hostDrawing(saved);
    // Only the requests listed in the row are checked. On failure the whole saved file is printed,
    // because a wrong answer usually comes from the order of its selectors.
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        QVERIFY2(drawing.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2, want %3\n%4")
                                .arg(it.key(), drawing.value(it.key()), it.value(), saved.join(u'\n'))));
}

// Runs the tests without a GUI application. The .moc file has to follow in this source file, as
// the class with Q_OBJECT is defined here.
QTEST_GUILESS_MAIN(TestHostResolver)
#include "test_hostresolver.moc"
