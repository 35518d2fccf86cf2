#pragma once

namespace ql {

// For the end-to-end script: when QL_VISIBLE_TEXTS names a file, the titles
// of the shown top-level windows and the texts of their shown buttons are
// written there a few times a second, one "window<TAB>title" or
// "button<TAB>text" line each (mnemonic marks dropped). Off otherwise.
void startVisibleTextsDumpIfAsked();

} // namespace ql
