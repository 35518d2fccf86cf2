#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace ql {

// Counts delimiter-terminated tokens of a text. Text after the last delimiter
// is not a token: a caller that wants it appends one delimiter first.
// Positions count from 1. At most MaxTokens tokens are kept; later ones are
// ignored.
class Tokenizer {
public:
    static constexpr int MaxTokens = 255;

    Tokenizer() { Create(); }

    void Create();
    void Parse(const QString &text);
    QString Item(std::uint8_t n) const;

    QChar Delimiter = u' ';
    QString Text;
    std::uint8_t Count = 0;
    std::array<std::int32_t, 256> Starts{};
    std::array<std::uint32_t, 256> Lengths{};
};

} // namespace ql
