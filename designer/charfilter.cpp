/*
 * Removes refused characters from the input in place, so the result is always acceptable.
 */
#include "designer/charfilter.h"

namespace ql {

CharFilter::CharFilter(QString refused, QObject *parent) : QValidator(parent), m_refused(std::move(refused)) {}

QValidator::State CharFilter::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        // A character dropped before the cursor pulls it back: refusing ";", "a;b" at 3 becomes
        // "ab" at 2.
        if (m_refused.contains(input[i])) {
            if (i < pos)
                --newPos;
            continue;
        }
        kept += input[i];
    }
    input = kept;
    pos = newPos;
    return Acceptable;
}

} // namespace ql
