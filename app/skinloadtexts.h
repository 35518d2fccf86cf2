#pragma once

#include "skinfile/savequestion.h"
#include "skinfile/skinreader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ql {

// The open dialog's one filter for skin files.
extern const QStringList SkinFileFilters;

// What the user is told when a chosen skin's picture folder is missing.
QString missingSkinFolderMessage(const QString &skinFileName, const QString &sourceFolder);

// The phrase the load message groups dropped lines by.
QString dropReasonText(DropReason reason);

// One paragraph: how many lines gave nothing, grouped by why; empty for none.
QString droppedLinesSummary(const QList<DroppedLine> &dropped);

// A load note as a sentence. A button is named by `caption`, the name the
// author knows it by; its ID when empty.
QString loadNoteText(const LoadNote &note, const QString &caption = QString());

// The question asked after a successful save, with its two button captions.
struct ClosingQuestion {
    QString text;
    QString firstButton;  // "Добавить" or "Изменить": opens the preview dialog
    QString secondButton; // "Выход"
};
ClosingQuestion closingQuestion(ClosingOffer offer);

} // namespace ql
