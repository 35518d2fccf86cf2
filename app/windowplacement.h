#pragma once

class QWidget;

namespace ql {

// Moves a window so that its frame is centred over its parent window's
// frame; a window without a parent stays where it is.
void centreOverOwner(QWidget *window);

} // namespace ql
