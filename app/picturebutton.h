#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace ql {

// A picture button without caption: the hint is its tooltip and its
// accessible name.
QToolButton *makePictureButton(QWidget *parent, const char *name, const QString &hint, const QIcon &icon);

} // namespace ql
