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

Settings ReadSettings(const QString &path, const Settings &start)
{
    const IniFile ini(path);
    Settings s = start;
    const QString editor = ini.ReadString(kSection, kEditor, kEditorSentinel);
    if (editor != kEditorSentinel)
        s.editorPath = QDir::fromNativeSeparators(editor);
    s.appearance = ini.ReadString(kSection, kSkinName, start.appearance);
    s.showPropertiesDialog = ini.ReadBool(kSection, kShowPD, true);
    s.renderGroupIcons = ini.ReadBool(kSection, kGroupIcons, false);
    s.renderSelectedObjectIcons = ini.ReadBool(kSection, kSelectedIcons, false);
    return s;
}

void WriteSettings(const QString &path, const Settings &s, const QString &workFolder)
{
    IniFile ini(path);
    ini.WriteString(kSection, kEditor, QDir::toNativeSeparators(s.editorPath));
    ini.WriteString(kSection, kWorkDir, QDir::toNativeSeparators(workFolder));
    ini.WriteString(kSection, kSkinName, s.appearance);
    ini.WriteBool(kSection, kShowPD, s.showPropertiesDialog);
    ini.WriteBool(kSection, kGroupIcons, s.renderGroupIcons);
    ini.WriteBool(kSection, kSelectedIcons, s.renderSelectedObjectIcons);
    ini.Flush();
}

} // namespace ql
