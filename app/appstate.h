#pragma once

#include "document/skindocument.h"
#include "model/margins.h"
#include "model/objecttable.h"
#include "platform/workfolderlock.h"
#include "skinfile/carriedlines.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinsave.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace ql {

// Where the program lives on this machine; tests give their own.
struct Environment {
    QString programFolder; // E, ends with "/"
    QString systemFolder;  // S, no trailing "/"
};

// The settings kept in "Settings.ops".
struct Settings {
    QString editorPath;
    QString appearance = QStringLiteral("Standart QVL");
    bool showPropertiesDialog = true;
    bool renderGroupIcons = false;
    bool renderSelectedObjectIcons = false;
    // "ru" or "en"; empty follows the system's locale.
    QString language;
    // The skins last loaded or saved, newest first; at most RecentSkinCount.
    QStringList recentSkins;
    // Where the file pickers start; empty: wherever the platform starts them.
    QString lastFolder;
};

inline constexpr int RecentSkinCount = 5;

// What the main window owns for the whole run.
struct AppState {
    Environment env;
    Settings settings;
    QString appearanceFolder; // E + "QVL Skins/"
    QString workRoot;         // E + "WorkDir/"
    QString workFolder;       // always ends with "/"
    // The skin being edited; the pages are views of it.
    std::unique_ptr<SkinDocument> document = std::make_unique<SkinDocument>();

    bool newSkin = false;
    QString loadedSkinPath;         // the skin file "Загрузить!" chose
    bool loadedDesignBuilt = false; // its design page was built from it; a new load clears it
    QString sourceSkinFolder;       // its picture folder, ends with "/"
    // Margins read from a loaded skin, one per margin box.
    PendingMargins pendingMargins;
    // Margins of the loaded skin that were no number: told after loading.
    QList<BadMargin> badMargins;
    // Group rows a loaded skin put into the table: open group, closed group,
    // open subgroup, closed subgroup. Never cleared during the run.
    std::array<bool, 4> loadedRows{};
    QString previewName;        // file name recorded under "Preview"; empty when none
    QString previewPath;        // chosen preview picture; empty when none
    QString loadedSkinWorkCopy; // work copy of a loaded skin file in the work root
    QString newSkinWorkFolder;  // the work folder a new skin's pictures went into; empty when none
    QString savedSkinFolder;    // the picture folder of the last save that was checked; empty when none
    // The pictures of a skin folder as the program last read or wrote them
    // there, so that a save can tell what another program changed since.
    PicturesOnDisk picturesOnDisk;
    // The work folder and the work copy, held while in use so that a second
    // program on a skin of the same names gets its own.
    WorkFolderLock workFolderLock;
    WorkFolderLock workCopyLock;
};

} // namespace ql
