#pragma once

#include <QString>

class QWidget;

namespace ql {

// Gives every named control under `root` an accessible name a person can
// read: a window its caption, a field the text of the label that stands for
// it, a button its text or hint, a help button "Справка: " and the group it
// explains. Names set beforehand and labels' own texts are kept.
void nameForAccessibility(QWidget *root);

// A caption as a name: without mnemonic ampersands and the colon or dots
// that end it ("Имя объекта:" gives "Имя объекта").
QString captionAsName(const QString &caption);

// "Справка: <subject>" for a help button about `subject`, a caption.
QString helpButtonName(const QString &subject);

} // namespace ql
