#pragma once

class QComboBox;
class QWidget;

namespace ql {

// For a combo box narrower than its longest entry: the box may shrink to a
// few letters, the open list is wide enough for every entry, and each entry
// and the box itself carry their full text as a hint. Call again whenever
// entries are added.
void widenComboPopup(QComboBox *box);

// For a label or a group box whose caption must be shown whole in a room
// that a larger desktop font can outgrow: whenever it is resized, its
// letters get smaller until the caption fits (down to 70 %). A group's
// contents keep their font.
void keepCaptionWhole(QWidget *captioned);

} // namespace ql
