// How reading a skin grows with its size: a skin of 10,000 selector lines
// against one of 1,000, for skins whose objects repeat and for skins of many
// distinct glyphs, rows and buttons. Linear reading gives about 10.
//
// Both sizes are read in every round, in turns, and the line is the median
// of the per-round ratios, so a burst of load on the machine hits both.

#include "model/objecttable.h"
#include "skinfile/skinreader.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Blocks as the writer makes them, one after another: every kind of object
// the reader takes, each block with glyph names and a button of its own.
QStringList repeatedSkin(int selectors)
{
    QStringList glyphLines;
    QStringList selectorLines;
    QStringList buttonLines;
    for (int k = 0; selectorLines.size() < selectors; ++k) {
        const QString n = QString::number(k);
        const auto glyph = [&](const char *name, const char *rest) {
            glyphLines << QStringLiteral("$%1_%2_=sGlyph,").arg(QString::fromLatin1(name), n) + QString::fromLatin1(rest);
        };
        glyph("window", "Image,back.png,StretchBoth,20,30,20,20,250");
        glyph("statusbar", "Image,status.png,TileHorz,2,2,2,2,255");
        glyph("select", "Solid,10,20,30,255");
        glyph("thumb", "Image,thumb.png,StretchBoth,0,6,0,6,150");
        glyph("grp", "Image,group.png,StretchBoth,2,2,2,2,150");
        glyph("BTNmenuN", "Image,menu.png,StretchBoth,0,0,0,0,255");
        glyph("BTNmenuF", "Image,menu-h.png,StretchBoth,0,0,0,0,255");
        glyph("BTNmenuP", "Image,menu-p.png,StretchBoth,0,0,0,0,255");
        for (const char *selector :
             {"s$window_%1_:Main,ID=Background", "s$statusbar_%1_:Main,ID=StatusBar", "s$select_%1_:CL,ID=Selection",
              "s$thumb_%1_:Main,ID=ScrollBar,Part=Thumb", "s$grp_%1_:CL,ID=Row,Type=Group,Open=True",
              "s$BTNmenuP_%1_:MButton,ID=mainmenu%1,Down=1", "s$BTNmenuF_%1_:MButton,ID=mainmenu%1,Hovered=1",
              "s$BTNmenuN_%1_:MButton,ID=mainmenu%1"})
            selectorLines << QStringLiteral("@%1=").arg(selectorLines.size()) + QString::fromLatin1(selector).arg(n);
        buttonLines << QStringLiteral("#mainmenu%1=sPush,CList/ShowMainMenu,0,3,26,17,L-L--,0,0,Main Menu").arg(n);
    }
    return QStringList{QStringLiteral("[ModernSkin]")} + glyphLines + selectorLines + buttonLines;
}

// Many distinct names: contact rows and fonts of their own, buttons of
// their own, each with its glyph lines, as large real skins have.
QStringList realisticSkin(int selectors)
{
    QStringList lines = {QStringLiteral("[ModernSkin]")};
    int n = 0;
    for (int k = 0; n < selectors; ++k) {
        const QString name = QStringLiteral("$Contact%1Row").arg(k);
        lines << name + QStringLiteral("=sGlyph,Image,contact%1.png,StretchBoth,2,2,2,2,255").arg(k);
        lines << QStringLiteral("@%1=s%2:CL,ID=Row,Type=Contact,Status=%3").arg(n++).arg(name).arg(k);
        if (k % 4 == 0) {
            const QString button = QStringLiteral("$BTNExtra%1").arg(k);
            for (const char *state : {"Pressed", "Focused", "Normal"}) {
                lines << button + QString::fromLatin1(state) + QStringLiteral("=sGlyph,Image,b%1.png,StretchBoth,0,0,0,0,255").arg(k);
                lines << QStringLiteral("@%1=s%2%3:MButton,ID=extra%4").arg(n++).arg(button, QString::fromLatin1(state)).arg(k);
            }
            lines << QStringLiteral("#extra%1=sPush,Some/Command%1,0,3,26,17,L-L--,0,0,Extra").arg(k);
        }
        if (k % 16 == 0) {
            lines << QStringLiteral("$Frag%1=sGlyph,Fragment,atlas.tga,%1,0,16,16").arg(k);
            lines << QStringLiteral("@%1=s$Frag%2:Main,ID=Background").arg(n++).arg(k);
        }
    }
    return lines;
}

void readSkin(const QStringList &fileLines)
{
    const ql::SkinLines lines = ql::sortSkinLines(fileLines);
    ql::ObjectTable table;
    QStringList rebuilt;
    ql::RowFlags rows{};
    ql::ReadRecord record;
    ql::RebuildObjects(lines, table, rebuilt, rows, {}, &record);
    ql::RebuildButtons(lines, rebuilt, {}, &record);
    const ql::ReadReport report = ql::reportReading(lines, static_cast<int>(fileLines.size()), rebuilt, record);
    if (report.taken.size() != fileLines.size())
        std::fprintf(stderr, "unexpected report\n");
}

double ratio(const QStringList &large, const QStringList &small)
{
    std::vector<double> ratios;
    for (int round = 0; round < 15; ++round) {
        double t[2] = {0, 0};
        // Which side goes first changes every round.
        for (int side = 0; side < 2; ++side) {
            const bool largeSide = (side + round) % 2 == 0;
            const double start = cpuNow();
            readSkin(largeSide ? large : small);
            t[largeSide ? 0 : 1] = cpuNow() - start;
        }
        ratios.push_back(t[0] / t[1]);
    }
    return median(ratios);
}

} // namespace

int main()
{
    std::printf("ratio reader 10000/1000 repeated: %.2f\n", ratio(repeatedSkin(10000), repeatedSkin(1000)));
    std::printf("ratio reader 10000/1000 realistic: %.2f\n", ratio(realisticSkin(10000), realisticSkin(1000)));
    return 0;
}
