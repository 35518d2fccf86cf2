#pragma once

class QWidget;

namespace ql {

// Gives every named control under `root` an accessible name: its visible
// text, else its hint, else its object name. Labels keep their own text.
void nameForAccessibility(QWidget *root);

} // namespace ql
