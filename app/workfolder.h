#pragma once

#include "app/appstate.h"

namespace ql {

// Sets up the work root E + "WorkDir/" at start-up (created if missing) and
// makes it the work folder.
void initWorkFolder(AppState &state);

// Entering the design page of a new skin: the work folder becomes the work
// root's subfolder named by the picture-folder field, or "Temp" when that is
// empty, created if missing. While another program holds that folder, the
// first free "<name> (2)", "<name> (3)", ... is used instead, and it stays
// this program's until the name changes. When the name changed since the
// pictures were imported, they follow it: the old folder is renamed, or its
// pictures copied when the new one exists already. A chosen preview picture is copied into it
// and becomes the preview path; returns true when that happened, so the
// caller can reload the preview dialog's picture.
// A name that is not a bare folder name raises ql::Error and changes nothing.
bool EnterDesignPageWorkFolder(AppState &state, const QString &pictureFolderName);

// Raises ql::Error with a Russian message when a picture-folder name is
// neither empty nor a bare folder name.
void requirePictureFolderName(const QString &pictureFolderName);

// Raises ql::Error when the work folder a loaded skin would get is no bare
// name or is a link or special file in the work root.
void requireLoadedWorkFolder(const AppState &state, const QString &pictureFolderName);

// Entering the design page of a loaded skin: the skin file is copied into
// the work root (the work copy), the work folder becomes the work root's
// subfolder named by the picture-folder field, or by the skin file's name
// when that is empty (numbered as for a new skin while another program
// holds it, and so is the work copy), and the skin's own picture folder is
// copied into it, replacing pictures of the same name. Failed copies are
// skipped. A skin file that lies in the work root already is its own work
// copy and is never recorded as one, so a save's clean-up cannot delete it.
// Returns the skin folder's entries that were not copied: links and special
// files (never followed or opened) and files that could not be read.
QStringList enterLoadedSkinWorkFolder(AppState &state, const QString &pictureFolderName);

// Back on the design page of a loaded skin already laid out: the work
// folder follows a changed picture-folder name (named and held as on entry)
// with the pictures it holds now: renamed, or copied when the new folder
// exists already or the work folder is the skin's own picture folder. The
// skin's folder is not copied again. A name that is not a bare folder name
// raises ql::Error and changes nothing.
void followLoadedWorkFolder(AppState &state, const QString &pictureFolderName);

// The end of a run: removes the work copy of a loaded skin file and, when
// the run saved into `savedSkinFolder`, deletes the files directly inside the
// work folder that the saved folder holds with the same content (and that are
// not those very files), then the work folder when it is empty. Anything else
// stays, so a picture that was not saved is never lost. Acts only on a work
// folder strictly inside the work root that is not a loaded skin's own
// picture folder. Then other programs may take the work folder and the work
// copy's name.
void ClearWorkFolderAfterSave(AppState &state, const QString &savedSkinFolder);

} // namespace ql
