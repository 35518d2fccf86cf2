#pragma once

#include <QString>

#include <array>

namespace ql {

// Comma fields of a definition line or a skin-file line, numbered from 0.
// Every field but the last loses blanks and control characters at both ends;
// the last is taken unchanged. Fields past the 100th are dropped.
constexpr int MaxFields = 100;
using Fields = std::array<QString, MaxFields>;

// First position (from 1) at or after `start` where `pattern` occurs in
// `text`; 0 when none, or when `start` lies outside the text.
int FindFrom(int start, const QString &text, const QString &pattern);

Fields SplitFields(const QString &line);

// Field k (0 to 99); empty when the line has fewer fields or k is out of range.
QString GetField(const QString &line, int k);

// whole == 1: field k; otherwise field k without its first three characters
// ("ID=close" gives "close").
QString GetFieldValue(const QString &line, int k, int whole);

// The ID of a skin-file button line ("#close=sPush,..." gives "close").
QString ButtonLineId(const QString &line);

// The glyph name of a skin-file selector line; full == 1 keeps the leading "s".
QString SelectorGlyphName(const QString &line, int full);

// The class of a definition line's head: "MButton", "CL", "Main" or empty.
QString HeadClass(const QString &line);

// The number of "," separators in the line, i.e. the number of fields minus 1.
int CountSeparators(const QString &line);

// The text after the last "," (the whole line when it has none), untrimmed.
QString LastField(const QString &line);

} // namespace ql
