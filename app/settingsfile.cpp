/*
 * Moves the program's settings between a Settings value and an INI file, and keeps the list of
 * recent skins in order. Paths are written with native separators and turned back to forward
 * slashes on reading, so the rest of the program meets one form. Reading starts from the caller's
 * values and replaces them with what the file holds.
 */
#include "app/settingsfile.h"

#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace ql {

namespace {

// These strings are the file format: respelling one would make the value in existing files go
// unread.
const QString kSection = QStringLiteral("Main");
const QString kEditor = QStringLiteral("Graphic Editor");
const QString kWorkDir = QStringLiteral("Work Dir");
const QString kSkinName = QStringLiteral("Skin name");
const QString kShowPD = QStringLiteral("Show P.D.");
const QString kGroupIcons = QStringLiteral("Render Groups Icons");
const QString kSelectedIcons = QStringLiteral("Render Selected Object Icons");

const QString kRecentSection = QStringLiteral("Recent");

// The program's own keys, kept out of "Main" so the six keys stay as they are.
const QString kProgramSection = QStringLiteral("Quiverleaf");
const QString kLanguage = QStringLiteral("Language");
const QString kLastFolder = QStringLiteral("Last Folder");

QString recentKey(int k)
{
    // Indexes start at 0 and keys at 1, so index 0 is "Skin1".
    return QStringLiteral("Skin%1").arg(k + 1);
}

// Stands for "the default editor"; only this exact spelling does.
const QString kEditorSentinel = QStringLiteral("MSPAINT");

} // namespace

Settings readSettings(const QString &path, const Settings &start)
{
    const IniFile ini(path);
    Settings s = start;
    // A missing key reads as the sentinel, so it keeps the starting editor just as a written
    // "MSPAINT" does. "mspaint" would be taken as a path.
    const QString editor = ini.readString(kSection, kEditor, kEditorSentinel);
    if (editor != kEditorSentinel)
        s.editorPath = QDir::fromNativeSeparators(editor);
    s.appearance = ini.readString(kSection, kSkinName, start.appearance);
    // These three fall back to the constants given here, not to the values in start.
    s.showPropertiesDialog = ini.readBool(kSection, kShowPD, true);
    s.renderGroupIcons = ini.readBool(kSection, kGroupIcons, false);
    s.renderSelectedObjectIcons = ini.readBool(kSection, kSelectedIcons, false);
    s.language = ini.readString(kProgramSection, kLanguage, start.language);
    s.lastFolder = QDir::fromNativeSeparators(ini.readString(kProgramSection, kLastFolder, start.lastFolder));
    // The list comes from the file alone. Gaps and repeats are dropped: "a", empty, "a" gives just
    // "a".
    s.recentSkins.clear();
    for (int k = 0; k < RecentSkinCount; ++k) {
        const QString skin = QDir::fromNativeSeparators(ini.readString(kRecentSection, recentKey(k), QString()));
        if (!skin.isEmpty() && !s.recentSkins.contains(skin))
            s.recentSkins << skin;
    }
    return s;
}

void writeSettings(const QString &path, const Settings &s, const QString &workFolder)
{
    IniFile ini(path);
    ini.writeString(kSection, kEditor, QDir::toNativeSeparators(s.editorPath));
    ini.writeString(kSection, kWorkDir, QDir::toNativeSeparators(workFolder));
    ini.writeString(kSection, kSkinName, s.appearance);
    ini.writeBool(kSection, kShowPD, s.showPropertiesDialog);
    ini.writeBool(kSection, kGroupIcons, s.renderGroupIcons);
    ini.writeBool(kSection, kSelectedIcons, s.renderSelectedObjectIcons);
    // The hasKey half lets an emptied value overwrite an older one.
    if (!s.language.isEmpty() || ini.hasKey(kProgramSection, kLanguage))
        ini.writeString(kProgramSection, kLanguage, s.language);
    // A key past the list's end is emptied, not left naming a skin the list dropped.
    for (int k = 0; k < RecentSkinCount; ++k)
        if (k < s.recentSkins.size() || ini.hasKey(kRecentSection, recentKey(k)))
            ini.writeString(kRecentSection, recentKey(k), QDir::toNativeSeparators(s.recentSkins.value(k)));
    if (!s.lastFolder.isEmpty() || ini.hasKey(kProgramSection, kLastFolder))
        ini.writeString(kProgramSection, kLastFolder, QDir::toNativeSeparators(s.lastFolder));
    ini.flush();
}

QStringList withRecentSkin(QStringList recent, const QString &path)
{
    // Made absolute and clean so that two spellings of one path match. Adding b to a, b, c then
    // gives b, a, c.
    const QString skin = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    recent.removeAll(skin);
    recent.prepend(skin);
    while (recent.size() > RecentSkinCount)
        recent.removeLast();
    return recent;
}

} // namespace ql
