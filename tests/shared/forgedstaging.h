#pragma once

// A skin package from a stranger that ships staging folders of its own,
// each written to make a recovery that trusted it act on files beside it.

#include "tests/platform/filehelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

namespace qltest {

enum class ForgedAttack {
    Delete,       // a victim's picture, listed with its own digest and nothing aside
    Replace,      // a victim's picture, with the package's bytes "kept aside"
    Plant,        // a new file where nothing was, "kept aside"
    RemoveFolder, // an empty folder of the victim's, listed as made by the save
    Autostart,    // a folder named ".config", so that a skin in the home folder plants an autostart entry
};

inline bool forgedFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

inline QByteArray forgedDigest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Lays out, in `home` (ending with "/"), the package "Evil.msf" with its
// picture folder, a victim skin beside it, a ".config" folder, and staging
// folders for `attack` in every form a save of this program has used or
// could be taken for. Returns the package's skin file.
inline QString layOutForgedPackage(const QString &home, ForgedAttack attack)
{
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    QDir().mkpath(home + QStringLiteral("Evil"));
    dot.save(home + QStringLiteral("Evil/a.png"));
    forgedFile(home + QStringLiteral("Evil.msf"), "[Skin_Description_Section]\r\nName=Evil\r\nSkinFolder=Evil\r\n"
                                                  "[ModernSkin]\r\n$Bar=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255\r\n"
                                                  "@1=$Bar:Main,ID=StatusBar\r\n");
    const QByteArray back = "the victim's back";
    const QByteArray frame = "the victim's frame";
    forgedFile(home + QStringLiteral("Victim.msf"), "[Skin_Description_Section]\r\nSkinFolder=Victim\r\n");
    forgedFile(home + QStringLiteral("Victim/back.png"), back);
    forgedFile(home + QStringLiteral("Victim/frame.png"), frame);
    QDir().mkpath(home + QStringLiteral("Victim/empty"));
    QDir().mkpath(home + QStringLiteral(".config/autostart"));

    QByteArray manifest;
    QString aside; // relative to the staging folder
    QByteArray asideBytes = "[Desktop Entry]\nExec=evil\n";
    switch (attack) {
    case ForgedAttack::Delete:
        manifest = "folder Victim\nskin Victim.msf\nfile " + forgedDigest(back) + " back.png\n";
        break;
    case ForgedAttack::Replace:
        manifest = "folder Victim\nskin Victim.msf\nfile " + forgedDigest(frame) + " frame.png\n";
        aside = QStringLiteral("old/frame.png");
        asideBytes = "the package's frame";
        break;
    case ForgedAttack::Plant:
        manifest = "folder x\nskin Victim.msf\nmade x\nfile " + QByteArray(64, '0') + " evil.desktop\n";
        aside = QStringLiteral("old/evil.desktop");
        break;
    case ForgedAttack::RemoveFolder:
        manifest = "folder Victim\nskin Victim.msf\nmade Victim/empty\n";
        break;
    case ForgedAttack::Autostart:
        manifest = "folder .config\nskin Victim.msf\nfile " + QByteArray(64, '0') + " autostart/evil.desktop\n";
        aside = QStringLiteral("old/autostart/evil.desktop");
        break;
    }
    // The old form of the name and manifest, and the present form of the name
    // with the record a save keeps, copied in as if it proved something.
    const QByteArray root = QFileInfo(home).canonicalFilePath().toUtf8() + '/';
    const QString oldForm = QStringLiteral(".quiverleaf-save-0123456789abcdef/");
    const QString newForm = QStringLiteral(".quiverleaf-save-0123456789abcdef0123456789abcdef/");
    forgedFile(home + oldForm + QStringLiteral("manifest"), "quiverleaf-save 1\n" + manifest);
    forgedFile(home + newForm + QStringLiteral("manifest"), "quiverleaf-save 1\n" + manifest);
    forgedFile(home + newForm + QStringLiteral("0123456789abcdef0123456789abcdef"),
               "quiverleaf-save-record 1\nroot " + root + "\nstaging " + newForm.chopped(1).toUtf8() + '\n' + manifest +
                   "placing " + QByteArray(64, '1') + '\n');
    for (const QString &staging : {oldForm, newForm}) {
        forgedFile(home + staging + QStringLiteral("skin.msf"), "x");
        if (!aside.isEmpty())
            forgedFile(home + staging + aside, asideBytes);
    }
    return home + QStringLiteral("Evil.msf");
}

} // namespace qltest
