#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ql {

// Gives every named control under `root` an accessible name a person can
// read: a window its caption, a field the text of the label that stands for
// it, a button its text or hint, a help button without a hint `helpName` of
// the group it explains (when given). Names set beforehand and labels' own
// texts are kept.
void nameForAccessibility(QWidget *root, const std::function<QString(const QString &subject)> &helpName = {});

// A caption as a name: without mnemonic ampersands and the colon or dots
// that end it ("Name:" gives "Name").
QString captionAsName(const QString &caption);

} // namespace ql
