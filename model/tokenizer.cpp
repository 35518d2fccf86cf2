#include "model/tokenizer.h"

namespace ql {

void Tokenizer::Create()
{
    Delimiter = u' ';
    Text.clear();
    Count = 0;
    Starts.fill(0);
    Lengths.fill(0);
}

void Tokenizer::Parse(const QString &text)
{
    Text = text;
    Count = 0;
    Starts.fill(0);
    Lengths.fill(0);

    qsizetype from = 0; // start of what is left of the copy
    qsizetype p = Text.indexOf(Delimiter, from);
    while (p >= 0 && Count < MaxTokens) {
        const QStringView token = QStringView(Text).mid(from, p - from);
        std::int32_t start = 0;
        if (Count == 0)
            start = 1;
        else if (!token.isEmpty())
            // The first occurrence of the token's text: Item gives back the
            // same characters even when that is an earlier token.
            start = static_cast<std::int32_t>(Text.indexOf(token) + 1);
        Starts[Count] = start;
        Lengths[Count] = static_cast<std::uint32_t>(token.size());
        ++Count;
        from = p + 1;
        p = Text.indexOf(Delimiter, from);
    }
}

QString Tokenizer::Item(std::uint8_t n) const
{
    if (n == 0)
        return Text;
    if (n > Count)
        return QString();
    const std::int32_t start = Starts[n - 1];
    if (start <= 0)
        return QString();
    return Text.mid(start - 1, static_cast<qsizetype>(Lengths[n - 1]));
}

} // namespace ql
