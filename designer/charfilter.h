#pragma once

#include <QValidator>

namespace ql {

// Drops the given characters from whatever is typed or pasted: the
// definition line has no escape for its own separators.
class CharFilter : public QValidator {
    Q_OBJECT
public:
    CharFilter(QString refused, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    QString m_refused;
};

} // namespace ql
