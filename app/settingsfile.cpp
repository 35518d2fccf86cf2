#include "app/settingsfile.h"

#include "platform/inifile.h"

#include <QDir>

namespace ql {

namespace {

const QString kSection = QStringLiteral("Main");
const QString kEditor = QStringLiteral("Graphic Editor");
const QString kWorkDir = QStringLiteral("Work Dir");
const QString kSkinName = QStringLiteral("Skin name");
const QString kShowPD = QStringLiteral("Show P.D.");
const QString kGroupIcons = QStringLiteral("Render Groups Icons");
const QString kSelectedIcons = QStringLiteral("Render Selected Object Icons");

// Stands for "the default editor"; only this exact spelling does.
const QString kEditorSentinel = QStringLiteral("MSPAINT");

} // namespace

Settings readSettings(const QString &path, const Settings &start)
{
    const IniFile ini(path);
    Settings s = start;
    const QString editor = ini.readString(kSection, kEditor, kEditorSentinel);
    if (editor != kEditorSentinel)
        s.editorPath = QDir::fromNativeSeparators(editor);
    s.appearance = ini.readString(kSection, kSkinName, start.appearance);
    s.showPropertiesDialog = ini.readBool(kSection, kShowPD, true);
    s.renderGroupIcons = ini.readBool(kSection, kGroupIcons, false);
    s.renderSelectedObjectIcons = ini.readBool(kSection, kSelectedIcons, false);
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
    ini.flush();
}

} // namespace ql
