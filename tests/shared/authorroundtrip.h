#pragma once

// Skins whose round trip must keep what their author wrote: loaded and saved
// again, by the command line and by the program alike.

#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace qltest {

struct AuthorRoundTrip {
    const char *name;
    QStringList description; // more lines of the description section, after its keys
    QStringList modern;      // the [ModernSkin] lines
    QStringList client;      // the [CLUI] lines
    QStringList kept;        // lines the saved file holds (compared without blanks around them)
    QStringList lost;        // lines it must not hold
    QString reported;        // a reason word loading gives one of its lines, or empty
};

inline QList<AuthorRoundTrip> authorRoundTrips()
{
    const QStringList margins = {"TopClientMargin=b24", "LeftClientMargin=b7", "RightClientMargin=b5",
                                 "BottomClientMargin=b9"};
    const QStringList bar = {"$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
                             "@0=s$StatusBarPanel:Main,ID=StatusBar"};
    return {
        {"zero-margins-stay-zero",
         {},
         bar,
         {"TopClientMargin=b0", "LeftClientMargin=b7", "RightClientMargin=b0", "BottomClientMargin=b0"},
         {"TopClientMargin=b0", "RightClientMargin=b0", "BottomClientMargin=b0"},
         {},
         {}},
        {"push-button-states-by-their-conditions",
         {},
         {"$cN=sGlyph,Image,n.png,StretchBoth,0,0,0,0,255", "$cF=sGlyph,Image,f.png,TileHorz,0,0,0,0,255",
          "$cP=sGlyph,Image,p.png,TileVert,0,0,0,0,255", "@0=s$cN:MButton,ID=close",
          "@1=s$cF:MButton,ID=close,Hovered=1", "@2=s$cP:MButton,ID=close,Down=1",
          "#close=sPush,CList/HK/CloseMiranda,-26,3,-1,19,R-R--,0,0,Close Miranda"},
         margins,
         {"$cN=sGlyph,Image,n.png,StretchBoth,0,0,0,0,255", "$cF=sGlyph,Image,f.png,TileHorz,0,0,0,0,255",
          "$cP=sGlyph,Image,p.png,TileVert,0,0,0,0,255", "@0=s$cN:MButton,ID=close",
          "@1=s$cF:MButton,ID=close,Hovered=1", "@2=s$cP:MButton,ID=close,Down=1"},
         {},
         {}},
        {"short-name-inside-a-longer-one",
         {},
         {"$B=sGlyph,Image,b.png,StretchBoth,1,1,1,1,255",
          "$BTNsoundonoffOffPressed=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255", "@0=s$B:Main,ID=StatusBar"},
         margins,
         {"$B=sGlyph,Image,b.png,StretchBoth,1,1,1,1,255",
          "$BTNsoundonoffOffPressed=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255"},
         {"$B=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255"},
         {}},
        {"glyph-another-one-replaced-is-carried",
         {},
         {"$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
          "$StatusBarPanelOld=sGlyph,Image,old.png,TileBoth,3,3,3,3,99", "@0=s$StatusBarPanel:Main,ID=StatusBar",
          "@1=s$StatusBarPanelOld:CL,ID=Row,Type=*Contact,Hot=True"},
         margins,
         {"$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
          "$StatusBarPanelOld=sGlyph,Image,old.png,TileBoth,3,3,3,3,99",
          "@1=s$StatusBarPanelOld:CL,ID=Row,Type=*Contact,Hot=True"},
         {},
         {}},
        {"description-comments-and-other-keys",
         {"; Personal use only, ask the author first.", "Version=2.1", ";----------"},
         bar,
         margins,
         {"; Personal use only, ask the author first.", "Version=2.1", ";----------"},
         {},
         {}},
        {"skip-glyph-draws-nothing",
         {},
         bar + QStringList{"$frame=sGlyph,Skip", "@1=s$frame:Main,ID=FrameCaption"},
         margins,
         {"$frame=sGlyph,Skip", "@1=s$frame:Main,ID=FrameCaption"},
         {},
         QStringLiteral("draws-nothing")},
        // The host reads them like C's atoi; a plain number comes back as written.
        {"fragment-numbers-as-written",
         {},
         {"$StatusBarPanel=sGlyph,Fragment,atlas.png,1000000000,0,8,8,StretchBoth,2,2,2,2,255",
          "@0=s$StatusBarPanel:Main,ID=StatusBar",
          "$FrameImg=sGlyph,Fragment,atlas.png,+2,007,99999999999,4,TileHorz,1,1,1,1,255",
          "@1=s$FrameImg:Main,ID=FrameCaption"},
         margins,
         {"$StatusBarPanel=sGlyph,Fragment,atlas.png,1000000000,0,8,8,StretchBoth,2,2,2,2,255",
          "$FrameImg=sGlyph,Fragment,atlas.png,+2,007,99999999999,4,TileHorz,1,1,1,1,255"},
         {},
         {}},
    };
}

// One data row per skin, named after it; the column "row" is its index.
inline void addAuthorRoundTripRows()
{
    QTest::addColumn<int>("row");
    const QList<AuthorRoundTrip> rows = authorRoundTrips();
    for (qsizetype k = 0; k < rows.size(); ++k)
        QTest::newRow(rows[k].name) << int(k);
}

// The description's own lines: an older reader ended it at the second, and
// took the last for a glyph.
inline const QStringList &authorDescription()
{
    static const QStringList lines = {"Description=Light and small", "Home: http://example.org/skin?id=5", ";-)",
                                      "$StatusBarPanel=sGlyph,Image,text.png,StretchBoth,0,0,0,0,255"};
    return lines;
}

// The whole file of "My Skin.msf" with its picture folder "MySkin".
inline QStringList authorSkinFile(const AuthorRoundTrip &row)
{
    return QStringList{"[Skin_Description_Section]", "Name=My Skin",          "SubStyle=Flat", "Author=Anna",
                       "Contact=anna@example.org",   "URL=http://example.org"} +
           authorDescription() + QStringList{"SkinFolder=MySkin"} + row.description + QStringList{"", "[ModernSkin]"} +
           row.modern + QStringList{"", "[CLUI]"} + row.client;
}

// A small picture for every file a glyph line names, in `folder`.
inline bool makeAuthorPictures(const QStringList &lines, const QString &folder)
{
    static const QRegularExpression named(QStringLiteral(R"(,(?:Image|Fragment),([^,]+),)"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = named.match(line);
        if (!m.hasMatch())
            continue;
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(QColor::fromHsv(static_cast<int>(qHash(m.captured(1)) % 360), 150, 210));
        if (!picture.save(folder + u'/' + m.captured(1), "PNG"))
            return false;
    }
    return true;
}

// Where `saved` differs from what the row asks for, one line each.
inline QStringList authorRoundTripFaults(const AuthorRoundTrip &row, const QStringList &saved)
{
    QStringList trimmed;
    for (const QString &line : saved)
        trimmed << line.trimmed();
    QStringList faults;
    for (const QString &line : row.kept)
        if (!trimmed.contains(line))
            faults << QStringLiteral("lost: ") + line;
    for (const QString &line : row.lost)
        if (trimmed.contains(line))
            faults << QStringLiteral("written: ") + line;
    // The description comes back line for line, right after its key.
    const qsizetype at = trimmed.indexOf(authorDescription().first());
    if (at < 0 || trimmed.mid(at, authorDescription().size()) != authorDescription())
        faults << QStringLiteral("description changed");
    return faults;
}

} // namespace qltest
