/*
 * Cuts comma-separated lines into fields and picks names and classes out of the first one.
 * GetField runs SplitFields over the whole line, and the functions that read the head go through
 * it, so each call splits the line anew; LastField and CountSeparators scan the raw text instead.
 */
#include "model/fields.h"

namespace ql {

namespace {

// Blanks and control characters: every character up to code 32.
QString trimControls(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b).toString();
}

QString lastTwoUpper(const QString &s)
{
    return s.right(2).toUpper();
}

} // namespace

int FindFrom(int start, const QString &text, const QString &pattern)
{
    if (start < 1 || start > text.size() || pattern.isEmpty())
        return 0;
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields both the position from 1
    // and the 0 for none.
    return static_cast<int>(text.indexOf(pattern, start - 1) + 1);
}

Fields SplitFields(const QString &line)
{
    Fields fields;
    int i = 0;
    qsizetype from = 0;
    qsizetype comma = line.indexOf(u',', from);
    while (comma >= 0) {
        if (i < MaxFields)
            fields[static_cast<size_t>(i)] = trimControls(QStringView(line).mid(from, comma - from));
        ++i;
        from = comma + 1;
        comma = line.indexOf(u',', from);
    }
    // The text after the last comma is not trimmed: "a , b " gives "a" and " b ".
    if (i < MaxFields)
        fields[static_cast<size_t>(i)] = line.mid(from);
    return fields;
}

QString GetField(const QString &line, int k)
{
    if (k < 0 || k >= MaxFields)
        return QString();
    return SplitFields(line)[static_cast<size_t>(k)];
}

QString GetFieldValue(const QString &line, int k, int whole)
{
    const QString field = GetField(line, k);
    return whole == 1 ? field : field.mid(3);
}

QString ButtonLineId(const QString &line)
{
    const QString head = GetField(line, 0);
    const qsizetype n = head.size();
    const bool push = n >= 2 && (head[n - 2] == u's' || head[n - 2] == u'S');
    const qsizetype ending = push ? 6 : 8; // "=sPush" or "=sSwitch"
    // For "#close=sPush" the length is 12, so 12 - 1 - 6 = 5 characters are taken after the "#".
    // The clamp matters because mid() with length -1 would return the rest of the text.
    return head.mid(1, qMax<qsizetype>(0, n - 1 - ending));
}

QString SelectorGlyphName(const QString &line, int full)
{
    const QString head = GetField(line, 0);
    const QString ending = lastTwoUpper(head);
    QString name = head;
    qsizetype classLength = -1;
    if (ending == u"ON")
        classLength = 8; // ":MButton"
    else if (ending == u"CL")
        classLength = 3; // ":CL"
    else if (ending == u"IN")
        classLength = 5; // ":Main"
    if (classLength >= 0) {
        const QString afterEq = head.mid(head.indexOf(u'=') + 1);
        // "ID=sClose:CL" leaves "sClose:CL" after the "=", and dropping 3 characters gives
        // "sClose".
        name = afterEq.left(qMax<qsizetype>(0, afterEq.size() - classLength));
    }
    return full == 1 ? name : name.mid(1);
}

QString HeadClass(const QString &line)
{
    const QString head = GetField(line, 0);
    const QString ending = lastTwoUpper(head);
    if (ending == u"ON")
        return head.mid(head.indexOf(u':') + 1);
    if (ending == u"CL")
        return head.right(2);
    if (ending == u"IN")
        return head.right(4);
    return QString();
}

int CountSeparators(const QString &line)
{
    return static_cast<int>(line.count(u','));
}

QString LastField(const QString &line)
{
    return line.mid(line.lastIndexOf(u',') + 1);
}

} // namespace ql
