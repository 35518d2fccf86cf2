/*
 * Checks what happens to the lines of a skin file that the program does not turn into objects: a
 * load and a save must carry them over, and the load report must give a reason for the ones it
 * passes over. Each test writes or copies a skin into a fresh temporary folder and loads it; the
 * save tests then save it to a second folder and compare the two texts. A saved file is cut at the
 * writer's stamp line: what stands up to it is the writer's own, what follows is carried. The free
 * helpers decide when two lines count as the same. The clock is fixed, so that saves can be
 * compared byte for byte.
 */
#include "../platform/filehelpers.h"

#include "platform/folders.h"
#include "platform/textfile.h"
#include "skinfile/skinload.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinsave.h"
#include "skinfile/skinwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace qltest;

namespace {

// The save helper and the input for a new skin both take this one time, so two saves of one skin
// cannot differ through the clock. The byte comparisons in the tests depend on that.
const QDateTime kClock(QDate(2026, 12, 15), QTime(10, 20, 30));

// SkinFolder=Keep has to agree with the folder "source/Keep/" that the carry test fills with
// pictures. The empty last line parts the description from the [ModernSkin] header that skinFile
// puts after it.
const QStringList kDescription = {
    "[Skin_Description_Section]",
    "Name=Keep",
    "SubStyle=Normal",
    "Author=Tester",
    "Contact=t@example.org",
    "URL=http://example.org/",
    "Description=Kept lines",
    "SkinFolder=Keep",
    "",
};

// Objects the program takes: a picture, a solid colour and a push button.
const QStringList kTaken = {
    "$bar=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
    "$list=sGlyph,Solid,10,20,30,200",
    "$mmNormal=sGlyph,Image,mm.png,StretchBoth,0,0,0,0,255",
    "$mmHot=sGlyph,Image,mm-h.png,StretchBoth,0,0,0,0,255",
    "$mmDown=sGlyph,Image,mm-d.png,StretchBoth,0,0,0,0,255",
    "@0=s$bar:Main,ID=StatusBar",
    "@1=s$list:CL,ID=Background",
    "@2=s$mmDown:MButton,ID=mainmenu,Down=1",
    "@3=s$mmHot:MButton,ID=mainmenu,Hovered=1",
    "@4=s$mmNormal:MButton,ID=mainmenu",
    "#mainmenu=sPush,CList/ShowMainMenu,0,3,26,17,L-L--,0,0,Main Menu",
};

// Stands as the default end of a test file. A row that passes its own `rest` replaces these
// margins altogether, so it has to add them itself if it wants them, as "other-sections" does.
const QStringList kMargins = {"[CLUI]", "TopClientMargin=b30", "LeftClientMargin=b6", "RightClientMargin=b7",
                              "BottomClientMargin=b8"};

// A whole file: the description, [ModernSkin] with the taken objects and then
// `modern`, and `rest` after it.
QStringList skinFile(const QStringList &modern, const QStringList &rest = kMargins)
{
    // The taken objects use the selector numbers 0 to 4 and come first, so the rows number their
    // own selectors from 5 up. A row that used "@3" again would write the key of a taken selector
    // a second time and upset the checks on kTaken.
    return kDescription + QStringList{"[ModernSkin]"} + kTaken + modern + rest;
}

using R = ql::DropReason;
// "reason line", as the command line prints them.
using Dropped = QStringList;
// Reason and text go into one string so that a whole report can be compared as a list, order
// included, in a single QCOMPARE.
QString droppedAs(const QString &text, ql::DropReason reason)
{
    return ql::dropReasonWord(reason) + u' ' + text;
}

// A line as the reader holds it: trimmed, no blanks around "=".
QString blankFree(const QString &line)
{
    // The pattern also matches a bare "=" and puts it back unchanged, and it works on each "=" of
    // the line, not just the first. "@5 = s$bar:Main,ID = Unknown" becomes
    // "@5=s$bar:Main,ID=Unknown".
    static const QRegularExpression blanks(QStringLiteral("[ \\t]*=[ \\t]*"));
    return line.trimmed().replace(blanks, QStringLiteral("="));
}

// Expects a line already trimmed: an indented "$" would not be seen. Text and font lines ("tName",
// "fName") do not count here.
bool isSkinLine(const QString &trimmed)
{
    return trimmed.startsWith(u'$') || trimmed.startsWith(u'@') || trimmed.startsWith(u'#');
}

// A selector as the host reads it, without its number: blanks around every
// "=" mean nothing to it.
QString selectorBody(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]*=[ \\t]*"));
    QString body = line.trimmed();
    // Cuts at the first "=", the one after the number; the later ones belong to conditions. "@23 =
    // s$own:CL,ID=Row,Type=Contact, Hot = True" ends as "s$own:CL,ID=Row,Type=Contact, Hot=True":
    // the blank after the comma stays. Without any "=" the index is -1 and the whole line is kept.
    body = body.mid(body.indexOf(u'=') + 1);
    return body.replace(blanks, QStringLiteral("=")).trimmed();
}

// Selectors are compared without their numbers because a save may number them anew:
// "@5=s$odd:Main,ID=Unknown" and "@12=s$odd:Main,ID=Unknown" are the same line here. That the
// order survives the new numbers is checked apart, through walkOrder.
bool sameLine(const QString &fileLine, const QString &savedLine)
{
    if (fileLine.trimmed().startsWith(u'@'))
        return savedLine.trimmed().startsWith(u'@') && selectorBody(fileLine) == selectorBody(savedLine);
    // Lines that are not selectors must agree in each character, indent and blanks around "="
    // included, so "  Align = b1" does not match "Align=b1".
    return fileLine == savedLine;
}

// Takes what stands between "@" and the first "=": in "@10=s$fzDown" the "=" is at place 3, so two
// characters are read and give 10. The trim removes the tab of "@22\t=". Text that is not a whole
// number gives 0, so the test files keep to plain numbers.
int selectorNumber(const QString &line)
{
    const QString t = line.trimmed();
    return t.mid(1, t.indexOf(u'=') - 1).trimmed().toInt();
}

// The line must be trimmed already. Text behind the "]" is ignored, and "[]" gives the same empty
// answer as a line that is no header, so otherSections takes it for an ordinary line.
QString sectionName(const QString &trimmed)
{
    return trimmed.startsWith(u'[') && trimmed.contains(u']') ? trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed()
                                                              : QString();
}

// The sections other than the description, [ModernSkin] and [CLUI], each as
// it stands in the file (header included).
QList<QStringList> otherSections(const QStringList &lines)
{
    QList<QStringList> blocks;
    // Starts as false, so lines before the first header belong to no block; the carry test looks
    // for those through its list of carried lines.
    bool inOther = false;
    for (const QString &line : lines) {
        const QString name = sectionName(line.trimmed());
        if (!name.isEmpty()) {
            // Decided afresh at each header. Going back to [ModernSkin] therefore closes an open
            // block, and a section that appears twice in the file gives two blocks.
            inOther = name.compare(u"Skin_Description_Section", Qt::CaseInsensitive) != 0 &&
                      name.compare(u"ModernSkin", Qt::CaseInsensitive) != 0 &&
                      name.compare(u"CLUI", Qt::CaseInsensitive) != 0;
            if (inOther)
                blocks.append(QStringList());
        }
        // The list cannot be empty here: inOther turns true only at a header, and that same header
        // has just appended a block, into which it now goes as the first line.
        if (inOther)
            blocks.last() << line;
    }
    // Blank lines at the very end are not asked of the saved file. Only the last block is
    // shortened; an earlier one keeps its blanks, as they stand between two sections. The header
    // is never blank, so it stops the loop.
    if (!blocks.isEmpty())
        while (!blocks.last().isEmpty() && blocks.last().last().trimmed().isEmpty())
            blocks.last().removeLast();
    return blocks;
}

bool holdsBlock(const QStringList &lines, const QStringList &block)
{
    // Looks for the block as one unbroken run of exactly equal lines. The bound also covers a
    // block longer than the file: the loop is then not entered and the answer is false. An empty
    // block is found at once.
    for (qsizetype at = 0; at + block.size() <= lines.size(); ++at)
        if (lines.mid(at, block.size()) == block)
            return true;
    return false;
}

// Every picture a glyph line names, as an empty-ish file in `folder`.
bool makePictures(const QStringList &lines, const QString &folder)
{
    // Captures the third field of a picture glyph: "$bar=sGlyph,Image,bar.png,StretchBoth" gives
    // "bar.png", without blanks around it. Solid and Skip glyphs do not match and so make no file.
    static const QRegularExpression image(QStringLiteral("sGlyph\\s*,\\s*(?:Image|Fragment)\\s*,\\s*([^,]+?)\\s*,"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = image.match(line);
        // The name is joined to the folder without a separator, so `folder` has to end in "/".
        // Names that isBareName turns down are skipped and do not count as a failure, while a
        // picture that cannot be written ends the work with false.
        if (m.hasMatch() && ql::isBareName(m.captured(1)) && !writeBytes(folder + m.captured(1), "\x89PNG"))
            return false;
    }
    return true;
}

bool writeSkin(const QString &path, const QStringList &lines)
{
    // The target lies in a subfolder such as "source" that a fresh temporary folder does not have
    // yet, so it is made before the lines are written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    ql::writeLines(path, lines);
    return true;
}

// Saves the loaded skin, as modified or as new, into `target`; the saved file's path.
QString save(const ql::LoadedSkin &skin, const QString &target, bool newSkin = false)
{
    // newSkin is set after writerInputFor has filled the input, so the argument decides. The file
    // name comes from the loaded path ("Keep.msf" gives "Keep"); saves of one skin thus share a
    // name, differ only in the target folder and can be compared byte for byte.
    ql::SkinWriterInput input = ql::writerInputFor(skin, kClock);
    input.newSkin = newSkin;
    const QString name = QFileInfo(skin.path).completeBaseName();
    return ql::WriteSkinFile(target, name, skin.sourceFolder, input).paths.skinFile;
}

// The writer's own lines of a saved file: up to its stamp.
QStringList ownLines(const QStringList &saved)
{
    const auto stamp = std::find_if(saved.cbegin(), saved.cend(),
                                    [](const QString &line) { return line.startsWith(u";Mod by Quiverleaf "); });
    // The stamp line itself counts as the writer's, hence the +1: with the stamp at place 40, 41
    // lines are returned. Without a stamp the whole file is, which leaves the caller an empty tail
    // in which no carried line can be found.
    return stamp == saved.cend() ? saved : saved.mid(0, stamp - saved.cbegin() + 1);
}

// The bodies of a file's selectors in the order the host walks them: by
// number, lines of one number in file order.
QStringList walkOrder(const QStringList &lines)
{
    QList<std::pair<int, QString>> selectors;
    for (const QString &line : lines)
        if (line.trimmed().startsWith(u'@'))
            selectors.append({selectorNumber(line), selectorBody(line)});
    // The sort has to be stable, because lines with equal numbers are walked in file order.
    // "@9=a", "@3=b", "@3=c" come out as b, c, a.
    std::stable_sort(selectors.begin(), selectors.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList bodies;
    for (const auto &[number, body] : selectors)
        bodies << body;
    return bodies;
}

} // namespace

// QtTest pairs each test with the slot of the same name ending in "_data" and runs it once per
// row. The tests share nothing but m_dir, which init replaces, so rows do not depend on each
// other's files.
class TestCarriedLines : public QObject {
    Q_OBJECT

private slots:
    void init();

    void savedLoadedSkinCarriesWhatIsNotModelled_data();
    void savedLoadedSkinCarriesWhatIsNotModelled();
    void realSkinsKeepTheirOtherLines_data();
    void realSkinsKeepTheirOtherLines();
    void droppedLinesAndWhy_data();
    void droppedLinesAndWhy();
    void switchWithMissingStatesIsNoted();

private:
    // Valid only once init has run, since it goes through m_dir. The path is merely put together;
    // nothing is created.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test and, with data, before each row. The new folder takes the old
// one's place in the pointer, which deletes the old one with its files, so names such as "saved"
// and "again" can be used in each row.
void TestCarriedLines::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCarriedLines::savedLoadedSkinCarriesWhatIsNotModelled_data()
{
    // The file, and the file lines a save must carry over, in their order.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("carried");
    // Lines no save may carry (the writer writes their name now).
    QTest::addColumn<QStringList>("notCarried");

    // The Cyrillic comment, the blank lines and the indented "  Gamma = b1" are there because
    // carried sections are compared character by character: a save that changed the encoding,
    // dropped blanks or tidied a line would show here.
    const QStringList clc = {"[CLC]", ";настройки списка", "RowHeight=d18", "", "  Gamma = b1", "; end of list", ""};
    const QStringList fonts = {"[Fonts]", "Font0=sTahoma,8", "", ";bold", "Font1 = sTahoma,8,B"};
    // [CLUI] stands between the two foreign sections in the file, but the expected lines join them
    // directly: the margins are not among the lines a save has to carry.
    QTest::newRow("other-sections") << skinFile({}, clc + kMargins + fonts) << clc + fonts << QStringList{};
    // The section is left and entered again. The comment after the second header belongs to
    // [ModernSkin], not to [CList], and is expected behind the [CList] lines, as in the file.
    QTest::newRow("other-section-between-modernskin-lines")
        << skinFile({"[CList]", "Width=d230", "[ModernSkin]", ";back in ModernSkin"})
        << QStringList{"[CList]", "Width=d230", ";back in ModernSkin"} << QStringList{};

    // Margin keys are not carried even when spelled with blanks, while a key such as DragToScroll
    // and the comment are kept. Lines that are not selectors are compared exactly, so each margin
    // is listed in the spelling the file gives it.
    QTest::newRow("clui-keys") << skinFile({}, {"[CLUI]", ";margins", "TopClientMargin = b30", "DragToScroll=b1",
                                                "LeftClientMargin=b6", "", "  Align = b1"})
                               << QStringList{";margins", "DragToScroll=b1", "  Align = b1"}
                               << QStringList{"TopClientMargin = b30", "LeftClientMargin=b6"};

    // Different ways of not being taken stand side by side: a fragment that starts at -10, before
    // its picture; an ID that fits no object; a selector whose glyph is not defined; and a Skip
    // glyph no selector uses. All of them must come back in file order.
    QTest::newRow("foreign-glyphs-and-selectors")
        << skinFile({"$contactRow=sGlyph,Image,contact.png,StretchBoth,1,1,1,1,255",
                     "@5=s$contactRow:CL,ID=Row,Type=Contact", "@6=s$contactRow:CL,ID=Row,Type=*Contact,Hot=True",
                     "$atlas=sGlyph,Fragment,back.tga,-10,0,10,10,StretchBoth,0,0,0,0,255",
                     "@7=s$atlas:Main,ID=FrameCaption", "$odd=sGlyph,Image,odd.png,StretchBoth,0,0,0,0,255",
                     "@8=s$odd:Main,ID=Unknown", "@9=s$nowhere:Main,ID=EventArea", "$skip=sGlyph,Skip"})
        << QStringList{"$contactRow=sGlyph,Image,contact.png,StretchBoth,1,1,1,1,255",
                       "@5=s$contactRow:CL,ID=Row,Type=Contact",
                       "@6=s$contactRow:CL,ID=Row,Type=*Contact,Hot=True",
                       "$atlas=sGlyph,Fragment,back.tga,-10,0,10,10,StretchBoth,0,0,0,0,255",
                       "@7=s$atlas:Main,ID=FrameCaption",
                       "$odd=sGlyph,Image,odd.png,StretchBoth,0,0,0,0,255",
                       "@8=s$odd:Main,ID=Unknown",
                       "@9=s$nowhere:Main,ID=EventArea",
                       "$skip=sGlyph,Skip"}
        << QStringList{};

    // A button with its glyphs, selectors and "#" line all present, so that nothing but its
    // absence from the catalogue keeps it from being taken. The pressed and hovered selectors come
    // before the plain one, because the first match wins.
    const QStringList foreignButton = {"$fzNormal=sGlyph,Image,fz.png,StretchBoth,0,0,0,0,255",
                                       "$fzHot=sGlyph,Image,fz-h.png,StretchBoth,0,0,0,0,255",
                                       "$fzDown=sGlyph,Image,fz-d.png,StretchBoth,0,0,0,0,255",
                                       "@10=s$fzDown:MButton,ID=fz,Down=1",
                                       "@11=s$fzHot:MButton,ID=fz,Hovered=1",
                                       "@12=s$fzNormal:MButton,ID=fz",
                                       "#fz=sPush,Foo/NoSuchCommand,0,3,26,17,L-L--,0,0,Foreign"};
    QTest::newRow("foreign-buttons")
        << skinFile(foreignButton + QStringList{"#lonely=sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,No selectors"})
        << foreignButton + QStringList{"#lonely=sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,No selectors"}
        << QStringList{};

    // These lines come before any section header, so they belong to no section at all and must
    // still survive the save.
    QStringList before = {";written by hand", "$early=sGlyph,Fragment,x.tga,0,0,1,1,StretchBoth,0,0,0,0,255"};
    QTest::newRow("comments-and-lines-before-the-first-section")
        << before + skinFile({"", ";ModernSkin comment", "fProfFont = sVerdana,12,---", "\t; tabbed comment"})
        << before + QStringList{";ModernSkin comment", "fProfFont = sVerdana,12,---", "\t; tabbed comment"}
        << QStringList{};

    // The writer writes $bar and the button mainmenu again: a glyph or
    // button line of theirs would replace its own. A selector naming $bar
    // names the author's glyph, whose name the writer keeps.
    QTest::newRow("names-the-writer-writes")
        << skinFile({"@20=s$bar:Main,ID=Foreign", "@21 = s$bar:Main,ID=Foreign2", "@22\t=\ts$bar:Main,ID=Foreign3",
                     "$bar = sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
                     "$own=sGlyph,Image,own.png,StretchBoth,0,0,0,0,255",
                     "@23 = s$own:CL,ID=Row,Type=Contact, Hot = True",
                     "#MAINMENU=sSwitch,Foo/Bar,b1,0,3,26,17,L-L--,0,0,Foreign",
                     "#mainmenu = sSwitch,Foo/Bar,b1,0,3,26,17,L-L--,0,0,Foreign"})
        << QStringList{"@20=s$bar:Main,ID=Foreign", "@21 = s$bar:Main,ID=Foreign2", "@22\t=\ts$bar:Main,ID=Foreign3",
                       "$own=sGlyph,Image,own.png,StretchBoth,0,0,0,0,255",
                       "@23 = s$own:CL,ID=Row,Type=Contact, Hot = True"}
        << QStringList{"$bar = sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
                       "#MAINMENU=sSwitch,Foo/Bar,b1,0,3,26,17,L-L--,0,0,Foreign",
                       "#mainmenu = sSwitch,Foo/Bar,b1,0,3,26,17,L-L--,0,0,Foreign"};

    // The writer names the open group's normal state $GroupOpenNormal.
    QTest::newRow("foreign-glyph-holding-a-written-name")
        << skinFile({"$grp=sGlyph,Image,grp.png,StretchBoth,0,0,0,0,255", "@40=s$grp:CL,ID=Row,Type=Group,Open=True",
                     "$GroupOpenNormalShadow=sGlyph,Image,shadow.png,StretchBoth,0,0,0,0,255",
                     "@41=s$GroupOpenNormalShadow:CL,ID=Row,Type=Contact"})
        << QStringList{"$GroupOpenNormalShadow=sGlyph,Image,shadow.png,StretchBoth,0,0,0,0,255",
                       "@41=s$GroupOpenNormalShadow:CL,ID=Row,Type=Contact"}
        << QStringList{};

    // Four of the six states: the missing ones are written with the default element.
    QTest::newRow("switch-with-missing-states")
        << skinFile({"$snOnN=sGlyph,Image,on-n.png,StretchBoth,0,0,0,0,255",
                     "$snOnF=sGlyph,Image,on-f.png,StretchBoth,0,0,0,0,255",
                     "$snOffN=sGlyph,Image,off-n.png,StretchBoth,0,0,0,0,255",
                     "$snOffF=sGlyph,Image,off-f.png,StretchBoth,0,0,0,0,255",
                     "@30=s$snOnF:MButton,ID=soundonoff,Hovered=1,Value=1", "@31=s$snOnN:MButton,ID=soundonoff,Value=1",
                     "@32=s$snOffF:MButton,ID=soundonoff,Hovered=1,Value=0",
                     "@33=s$snOffN:MButton,ID=soundonoff,Value=0",
                     "#soundonoff=sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,0,Sounds"})
        << QStringList{} << QStringList{};
}

void TestCarriedLines::savedLoadedSkinCarriesWhatIsNotModelled()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, carried);
    QFETCH(QStringList, notCarried);

    const QString source = path(QStringLiteral("source/Keep.msf"));
    QVERIFY(writeSkin(source, file));
    QVERIFY(makePictures(file, path(QStringLiteral("source/Keep/"))));
    const ql::LoadedSkin first = ql::loadSkinFile(source);
    // Without an object the writer would have no lines of its own to put in front, and the
    // comparisons below would prove little.
    QVERIFY(!first.objectLines.isEmpty());

    const QString savedPath = save(first, path(QStringLiteral("saved")));
    const QStringList saved = ql::readLines(savedPath);

    // The writer's own lines come first.
    const QStringList own = ownLines(saved);
    const QStringList tail = saved.mid(own.size());

    // Every carried line once, in the file's order, after the writer's.
    qsizetype next = 0;
    // `next` moves only forward through the tail, which is what proves the order: a line that
    // comes too early is missed and runs the cursor to the end. Lines in between are allowed.
    // Blank lines are left out of the count, as they may stand in many places.
    for (const QString &line : carried) {
        if (!line.trimmed().isEmpty()) {
            QCOMPARE(std::count_if(saved.begin(), saved.end(), [&](const QString &s) { return sameLine(line, s); }), 1);
        }
        while (next < tail.size() && !sameLine(line, tail[next]))
            ++next;
        QVERIFY2(next < tail.size(), qPrintable(QStringLiteral("not carried in order: ") + line));
        ++next;
    }
    // The loop above accepts other lines between two carried ones; here a foreign section has to
    // stand in the tail as one unbroken piece.
    for (const QStringList &section : otherSections(file))
        QVERIFY2(holdsBlock(tail, section), qPrintable(section.first()));
    // Only the tail is searched: the writer may well have written the same text among its own
    // lines, and that is allowed.
    for (const QString &line : notCarried)
        QVERIFY2(std::none_of(tail.begin(), tail.end(), [&](const QString &s) { return sameLine(line, s); }),
                 qPrintable(line));
    // What the reader took is the writer's to write, never carried.
    for (qsizetype at = 0; at < file.size(); ++at) {
        // `taken` is looked up by the line's place in the file, and value() gives false for a
        // place it does not hold. A taken line found again in the tail would mean it was written
        // and carried both.
        if (first.report.taken.value(at))
            QVERIFY2(std::none_of(tail.begin(), tail.end(), [&](const QString &s) { return sameLine(file[at], s); }),
                     qPrintable(file[at]));
    }

    // Written and carried selectors alike keep the order the host walked
    // them in, each under a number of its own.
    const QStringList fileWalk = walkOrder(file);
    const QStringList savedWalk = walkOrder(saved);
    QSet<int> numbers;
    for (const QString &line : saved)
        if (line.trimmed().startsWith(u'@'))
            numbers.insert(selectorNumber(line));
    // The set drops repeated numbers, so the sizes agree only if no two selectors share one:
    // numbers 0, 1, 1 would give 2 against 3.
    QCOMPARE(numbers.size(), savedWalk.size());
    qsizetype lastPlace = -1;
    for (const QString &body : savedWalk) {
        // A selector whose body the writer words differently, for instance with a glyph name of
        // its own, is not found in the file and is passed over. The others must stand at strictly
        // rising places, so a body written twice fails as well.
        const qsizetype place = fileWalk.indexOf(body);
        if (place < 0)
            continue;
        QVERIFY2(place > lastPlace, qPrintable(QStringLiteral("out of the file's order: ") + body));
        lastPlace = place;
    }

    // Read back, the saved file gives the same objects, and saves to the same bytes.
    const ql::LoadedSkin second = ql::loadSkinFile(savedPath);
    QCOMPARE(second.objectLines, first.objectLines);
    QCOMPARE(second.included, first.included);
    const QString again = save(second, path(QStringLiteral("again")));
    // Saving must settle after one round: if carried lines were added, moved or numbered anew each
    // time, the second save would differ from the first.
    QCOMPARE(readBytes(again), readBytes(savedPath));

    // A new skin is the writer's rules alone.
    ql::SkinWriterInput asNew = ql::writerInputFor(first, kClock);
    asNew.newSkin = true;
    ql::SkinWriterInput bare = asNew;
    // The two inputs differ only in what was kept of the loaded file. Equal output shows that,
    // with newSkin set, the writer takes nothing from it.
    bare.loaded = {};
    QCOMPARE(ql::buildSkinFile(asNew).lines, ql::buildSkinFile(bare).lines);
    const QString newPath = save(first, path(QStringLiteral("new")), true);
    const QString barePath =
        ql::WriteSkinFile(path(QStringLiteral("bare")), QStringLiteral("Keep"), first.sourceFolder, bare)
            .paths.skinFile;
    // The same claim for the files on disk; both use the name "Keep" and the same clock, so any
    // difference comes from the loaded lines.
    QCOMPARE(readBytes(newPath), readBytes(barePath));
}

void TestCarriedLines::realSkinsKeepTheirOtherLines_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("yieldsObjects");
    QTest::newRow("Freize") << QStringLiteral("Freize.msf") << true;
    QTest::newRow("default-spaced") << QStringLiteral("default-spaced.msf") << true;
}

// Works on a copy, since the load looks for pictures beside the file and the test has to create
// them there. The target folder is made first because QFile::copy does not create it.
void TestCarriedLines::realSkinsKeepTheirOtherLines()
{
    QFETCH(QString, fixture);
    QFETCH(bool, yieldsObjects);
    const QString source = path(QStringLiteral("source/") + fixture);
    QVERIFY(QDir().mkpath(path(QStringLiteral("source"))));
    QVERIFY(QFile::copy(QStringLiteral(QL_TEST_FIXTURES "/") + fixture, source));
    const QStringList file = ql::readLines(source);

    // Loaded before the pictures exist, because the load itself tells which folder they belong in.
    // They have to be there for the saves that follow.
    const ql::LoadedSkin first = ql::loadSkinFile(source);
    QCOMPARE(!first.objectLines.isEmpty(), yieldsObjects);
    QVERIFY(makePictures(file, first.sourceFolder));
    const QString savedPath = save(first, path(QStringLiteral("saved")));
    const QStringList saved = ql::readLines(savedPath);
    const QStringList tail = saved.mid(ownLines(saved).size());

    const QList<QStringList> sections = otherSections(file);
    for (const QStringList &section : sections)
        QVERIFY2(holdsBlock(tail, section), qPrintable(section.first()));

    // A skin that yields no object writes nothing of its own: every glyph and
    // selector stays.
    for (qsizetype at = 0; at < file.size(); ++at) {
        const QString trimmed = file[at].trimmed();
        if (yieldsObjects || !isSkinLine(trimmed))
            continue;
        QVERIFY2(std::count_if(tail.begin(), tail.end(), [&](const QString &s) { return sameLine(file[at], s); }) == 1,
                 qPrintable(file[at]));
    }

    const ql::LoadedSkin second = ql::loadSkinFile(savedPath);
    QCOMPARE(second.objectLines, first.objectLines);
    QCOMPARE(readBytes(save(second, path(QStringLiteral("again")))), readBytes(savedPath));
}

void TestCarriedLines::droppedLinesAndWhy_data()
{
    // Lines after the taken objects, and the ones among them the report names
    // (line text as read, reason).
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Dropped>("dropped");

    // A selector that is commented out must not be reported at all. The other line is expected
    // without the blanks around "=", the form in which the reader holds it.
    QTest::newRow("no-rule") << QStringList{"; @9=s$bar:Main,ID=Commented", "@5 = s$bar:Main,ID = Unknown"}
                             << Dropped{droppedAs("@5=s$bar:Main,ID=Unknown", R::NoRule)};
    QTest::newRow("missing-glyph") << QStringList{"@5=s$nothere:Main,ID=FrameCaption"}
                                   << Dropped{droppedAs("@5=s$nothere:Main,ID=FrameCaption", R::MissingGlyph)};
    QTest::newRow("incomplete-button")
        << QStringList{"#lonely=sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,No selectors"}
        << Dropped{droppedAs("#lonely=sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,No selectors", R::IncompleteButton)};
    const QStringList foreignButton = {"$fzNormal=sGlyph,Image,fz.png,StretchBoth,0,0,0,0,255",
                                       "$fzHot=sGlyph,Image,fz-h.png,StretchBoth,0,0,0,0,255",
                                       "$fzDown=sGlyph,Image,fz-d.png,StretchBoth,0,0,0,0,255",
                                       "@10=s$fzDown:MButton,ID=fz,Down=1",
                                       "@11=s$fzHot:MButton,ID=fz,Hovered=1",
                                       "@12=s$fzNormal:MButton,ID=fz",
                                       "#fz=sPush,Foo/NoSuchCommand,0,3,26,17,L-L--,0,0,Foreign"};
    // All seven lines of the foreign button share one reason, glyphs and selectors included, so
    // the expected report is built from the lines themselves and keeps their order.
    Dropped notInCatalogue;
    for (const QString &line : foreignButton)
        notInCatalogue.append(droppedAs(line, R::NotInCatalogue));
    QTest::newRow("not-in-catalogue") << foreignButton << notInCatalogue;
    QTest::newRow("unsafe-name-up") << QStringList{"$evil=sGlyph,Image,../x.png,StretchBoth,0,0,0,0,255"}
                                    << Dropped{droppedAs("$evil=sGlyph,Image,../x.png,StretchBoth,0,0,0,0,255",
                                                         R::UnsafeName)};
    // The selector is reported for the same reason as the glyph it names: the glyph is defined but
    // refused, which is not the same as MissingGlyph.
    QTest::newRow("unsafe-name-subfolder")
        << QStringList{"$evil=sGlyph,Image,a/b.png,StretchBoth,0,0,0,0,255", "@5=s$evil:Main,ID=FrameCaption"}
        << Dropped{droppedAs("$evil=sGlyph,Image,a/b.png,StretchBoth,0,0,0,0,255", R::UnsafeName),
                   droppedAs("@5=s$evil:Main,ID=FrameCaption", R::UnsafeName)};
    // Both lines carry the key "@5", and the later one counts. The earlier is reported as Repeated
    // although its glyph is missing too; only the later one is judged by its content.
    QTest::newRow("selector-key-written-again")
        << QStringList{"@5=s$nothere:Main,ID=FrameCaption", "@5=s$gone:Main,ID=EventArea"}
        << Dropped{droppedAs("@5=s$nothere:Main,ID=FrameCaption", R::Repeated),
                   droppedAs("@5=s$gone:Main,ID=EventArea", R::MissingGlyph)};
    // A fragment is taken like a picture; one starting before its picture is not.
    QTest::newRow("fragment-unused")
        << QStringList{"$atlas=sGlyph,Fragment,back.tga,0,0,10,10,StretchBoth,0,0,0,0,255"}
        << Dropped{droppedAs("$atlas=sGlyph,Fragment,back.tga,0,0,10,10,StretchBoth,0,0,0,0,255", R::NoRule)};
    // Together with the next row this marks the border: a fragment at 0,0 with a selector is taken
    // and nothing is reported, while one at 0,-1 is refused along with its selector.
    QTest::newRow("fragment-taken")
        << QStringList{"$atlas = sGlyph,Fragment,back.tga,0,0,10,10,StretchBoth,0,0,0,0,255",
                       "@5=s$atlas:Main,ID=EventArea"}
        << Dropped{};
    QTest::newRow("fragment-before-its-picture")
        << QStringList{"$atlas = sGlyph,Fragment,back.tga,0,-1,10,10,StretchBoth,0,0,0,0,255",
                       "@5=s$atlas:Main,ID=EventArea"}
        << Dropped{droppedAs("$atlas=sGlyph,Fragment,back.tga,0,-1,10,10,StretchBoth,0,0,0,0,255", R::Fragment),
                   droppedAs("@5=s$atlas:Main,ID=EventArea", R::Fragment)};
}

void TestCarriedLines::droppedLinesAndWhy()
{
    QFETCH(QStringList, lines);
    QFETCH(Dropped, dropped);

    const QStringList file = skinFile(lines);
    const QString source = path(QStringLiteral("Keep.msf"));
    // No pictures are written for this test, so the expected reasons must come out without them.
    QVERIFY(writeSkin(source, file));
    const ql::LoadedSkin skin = ql::loadSkinFile(source);

    Dropped reported;
    for (const ql::DroppedLine &line : skin.report.dropped) {
        reported.append(droppedAs(line.text, line.reason));
        QVERIFY(!skin.report.taken.value(line.fileLine));
        // Ties each report entry to its place in the file. An index outside the file gives an
        // empty string here, so it fails the comparison instead of reading past the end.
        QCOMPARE(blankFree(file.value(line.fileLine)), line.text);
    }
    QCOMPARE(reported, dropped);
    // Every line of the taken objects was taken, and none of them reported.
    for (const QString &line : kTaken)
        QVERIFY2(skin.report.taken.value(file.indexOf(line)), qPrintable(line));
    QVERIFY(skin.report.notes.isEmpty());
}

// "On" has its three states, "Off" only its normal one. The states are counted Normal, Focused,
// Pressed for "On" at places 0 to 2 and for "Off" at 3 to 5, so the missing ones are 4 and 5. The
// switch must still load as object 21, with nothing dropped.
void TestCarriedLines::switchWithMissingStatesIsNoted()
{
    const QStringList file = skinFile({
        "$snOnN=sGlyph,Image,on-n.png,StretchBoth,0,0,0,0,255",
        "$snOnF=sGlyph,Image,on-f.png,StretchBoth,0,0,0,0,255",
        "$snOnP=sGlyph,Image,on-p.png,StretchBoth,0,0,0,0,255",
        "$snOffN=sGlyph,Image,off-n.png,StretchBoth,0,0,0,0,255",
        "@30=s$snOnP:MButton,ID=soundonoff,Down=1,Value=1",
        "@31=s$snOnF:MButton,ID=soundonoff,Hovered=1,Value=1",
        "@32=s$snOnN:MButton,ID=soundonoff,Value=1",
        "@33=s$snOffN:MButton,ID=soundonoff,Value=0",
        "#soundonoff=sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,0,Sounds",
    });
    const QString source = path(QStringLiteral("Keep.msf"));
    QVERIFY(writeSkin(source, file));
    const ql::LoadedSkin skin = ql::loadSkinFile(source);

    QVERIFY(skin.objectLines.contains(21));
    QVERIFY(skin.report.dropped.isEmpty());
    // The two "off" states the file gives no picture for: places 4 and 5.
    const ql::LoadNote expected{ql::LoadNote::Kind::SwitchStatesEmpty, QStringLiteral("soundonoff"), {4, 5}};
    QCOMPARE(skin.report.notes.size(), 1);
    QVERIFY(skin.report.notes.first() == expected);
}

// Supplies main without a GUI application. The .moc file has to be included because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCarriedLines)
#include "test_carriedlines.moc"
