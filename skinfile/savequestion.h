#pragma once

#include <QString>

namespace ql {

// The question asked after a successful save, with its two button captions.
struct ClosingQuestion {
    QString text;
    QString firstButton;  // "Добавить" or "Изменить": opens the preview dialog
    QString secondButton; // "Выход"
};

// A modified skin whose preview name is set and whose preview path names an
// existing file is offered to change its preview; every other skin to add one.
ClosingQuestion chooseClosingQuestion(bool newSkin, const QString &previewName, const QString &previewPath);

} // namespace ql
