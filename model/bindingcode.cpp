/*
 * Translates between binding list rows, four-letter codes and stored edges. The first two letters
 * say where left and top are measured from, the last two how width and height are read back.
 * loadEdges turns edges into boxes and storeEdgeFields does the reverse, so a change to one needs
 * its counterpart in the other.
 */
#include "model/bindingcode.h"

#include "model/mockupsize.h"

#include <cstdlib>

namespace ql {

namespace {

struct BindingRow {
    UserText item;
    // The first code is the one bindingCodeOf writes; the others are only recognised when read.
    std::array<QStringView, 3> codes; // empty entries unused
};

const std::array<BindingRow, 6> kRows = {{
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К левому и верхнему краю")}, {u"----", u"L-L-", u"LTLT"}},
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К правому и верхнему краю")}, {u"R-R-", u"RTRT", u""}},
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К левому и нижнему краю")}, {u"-B-B", u"LBLB", u""}},
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К правому и нижнему краю")}, {u"RBRB", u"", u""}},
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К центру и верхнему краю")}, {u"C-C-", u"CTCT", u""}},
    {{QT_TRANSLATE_NOOP("ql::ModelTexts", "К центру и нижнему краю")}, {u"CBCB", u"", u""}},
}};

QChar letterAt(QStringView code, int i)
{
    // A missing letter becomes the null character, which matches no case in the switches, so short
    // codes need no length checks there.
    return i < code.size() ? code[i] : QChar();
}

// "-" and the distance back from the far edge while the edge lies inside the
// window; beyond it the signed offset, which reads back to the same place.
QString fromFarEdge(int pos, int extent)
{
    // With extent 250, 224 gives "-26", 250 gives "-0" and 260 gives "10". The sign is put on as
    // text because a number cannot carry a minus zero.
    if (pos <= extent)
        return u'-' + QString::number(extent - pos);
    return QString::number(pos - extent);
}

} // namespace

const std::array<UserText, 6> &bindingItems()
{
    static const std::array<UserText, 6> items = [] {
        std::array<UserText, 6> a;
        for (size_t i = 0; i < kRows.size(); ++i)
            a[i] = kRows[i].item;
        return a;
    }();
    return items;
}

int bindingRowOf(QStringView code)
{
    // Without this an empty code would still find nothing, as the unused entries are skipped
    // below.
    if (code.isEmpty())
        return -1;
    for (size_t row = 0; row < kRows.size(); ++row)
        for (QStringView known : kRows[row].codes)
            if (!known.isEmpty() && known == code)
                return static_cast<int>(row);
    return -1;
}

QString bindingCodeOf(int row)
{
    // Any row outside the table, including the -1 of bindingRowOf, gives "----".
    if (row < 0 || row >= static_cast<int>(kRows.size()))
        row = 0;
    return kRows[static_cast<size_t>(row)].codes[0].toString();
}

void loadEdges(QStringView code, int left, int top, int right, int bottom, BoxPosition &boxes)
{
    // Left and top are settled before width and height, which subtract them in the "-", "L" and
    // "T" cases.
    switch (letterAt(code, 0).unicode()) {
    case '-':
    case 'L':
        boxes.left = left;
        break;
    case 'R':
        boxes.left = left + MockupWidth;
        break;
    case 'C':
        boxes.left = left + MockupWidth / 2;
        break;
    default:
        break;
    }
    switch (letterAt(code, 1).unicode()) {
    case '-':
    case 'T':
        boxes.top = top;
        break;
    case 'B':
        boxes.top = top + MockupHeight;
        break;
    default:
        break;
    }
    // The right-anchored width is |Left| + Right, which is Right - Left for
    // every edge stored inside the window.
    switch (letterAt(code, 2).unicode()) {
    case '-':
    case 'L':
        boxes.width = right - boxes.left;
        break;
    case 'R':
        // Left -26 and right -1 give 26 - 1 = 25.
        boxes.width = std::abs(left) + right;
        break;
    case 'C':
        boxes.width = right - left;
        break;
    default:
        break;
    }
    switch (letterAt(code, 3).unicode()) {
    case '-':
    case 'T':
        boxes.height = bottom - boxes.top;
        break;
    case 'B':
        boxes.height = std::abs(top) + bottom;
        break;
    default:
        break;
    }
}

std::array<QString, 4> storeEdgeFields(QStringView code, const BoxPosition &boxes)
{
    std::array<QString, 4> out;
    int left = boxes.left;
    switch (letterAt(code, 0).unicode()) {
    case 'R':
        // The plain number is kept beside the text for the far edge below: box left 224 and width
        // 25 write "-26" and "-1".
        left = boxes.left - MockupWidth;
        out[0] = fromFarEdge(boxes.left, MockupWidth);
        break;
    case 'C':
        left = boxes.left - MockupWidth / 2;
        out[0] = QString::number(left);
        break;
    default:
        out[0] = QString::number(left);
        break;
    }
    int top = boxes.top;
    if (letterAt(code, 1) == u'B') {
        top = boxes.top - MockupHeight;
        out[1] = fromFarEdge(boxes.top, MockupHeight);
    } else {
        out[1] = QString::number(top);
    }
    // Anchored or not, the far edge is the near edge's number plus the size.
    out[2] = QString::number(left + boxes.width);
    out[3] = QString::number(top + boxes.height);
    return out;
}

} // namespace ql
