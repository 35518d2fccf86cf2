#pragma once

#include <QString>

namespace ql {

// What a successful save offers the author about the skin's preview.
enum class ClosingOffer {
    AddToNewSkin,      // a new skin: add a preview
    AddToModifiedSkin, // a modified skin without a preview picture: add one
    ChangePreview,     // a modified skin with its preview picture: look at it or replace it
};

// A modified skin whose preview name is set and whose preview path names an
// existing file is offered to change its preview; every other skin to add one.
ClosingOffer chooseClosingOffer(bool newSkin, const QString &previewName, const QString &previewPath);

} // namespace ql
