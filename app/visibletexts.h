#pragma once

namespace ql {

// For the end-to-end script: when QL_VISIBLE_TEXTS names a file, the shown
// top-level windows are written there a few times a second, each as a
// "window<TAB>title" line followed by its shown controls:
// "button<TAB>text<TAB>x<TAB>y<TAB>w<TAB>h" for a button with a text
// (mnemonic marks dropped), "widget<TAB>objectName<TAB>x<TAB>y<TAB>w<TAB>h"
// for a named control and
// "row<TAB>text<TAB>x<TAB>y<TAB>w<TAB>h" for a row of a list, with the
// unclipped part of it in screen coordinates, so the script can click
// controls wherever the look puts them. Off otherwise.
void startVisibleTextsDumpIfAsked();

} // namespace ql
