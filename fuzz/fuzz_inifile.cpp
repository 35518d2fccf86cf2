// An INI file of any bytes: reads, then a write that keeps the other lines
// and must read back.
//
// Input: key NUL value NUL section NUL file; without the NULs the whole input
// is the file and the write targets the file's own first key.
#include "fuzz/fuzzsupport.h"

#include "platform/inifile.h"
#include "platform/textfile.h"

#include <QStringList>

namespace {

// Only plain printable ASCII survives every encoding the file may have.
bool plainText(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() != u'\t' && (c.unicode() < 0x20 || c.unicode() > 0x7E))
            return false;
    return true;
}

// Names the service finds again: stored as passed (it trims only the
// file's side), a key that no "=" cuts and no comment or section hides,
// a section no "]" ends early.
bool findableKey(const QString &key)
{
    return plainText(key) && key == key.trimmed() && !key.contains(u'=') && !key.startsWith(u';') &&
           !key.startsWith(u'[');
}

bool findableSection(const QString &section)
{
    return plainText(section) && section == section.trimmed() && !section.contains(u']');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    const QByteArray input = fuzz::asBytes(data, size);
    QString key;
    QString value = QStringLiteral("v");
    QString section;
    QByteArray fileBytes = input;
    if (const qsizetype a = input.indexOf('\0'), b = input.indexOf('\0', a + 1), c = input.indexOf('\0', b + 1);
        a >= 0 && b > a && c > b) {
        key = QString::fromLatin1(input.left(a));
        value = QString::fromLatin1(input.mid(a + 1, b - a - 1));
        section = QString::fromLatin1(input.mid(b + 1, c - b - 1));
        fileBytes = input.mid(c + 1);
    }

    const QString path = fuzz::writeScratchFile(QStringLiteral("profile.ini"), fileBytes);
    IniFile ini(path);

    // The file's own names, as the host's readers would ask for them.
    const QStringList lines = decodeText(fileBytes).lines;
    QString fileSection = QStringLiteral("Main");
    QString fileKey = QStringLiteral("Name");
    for (const QString &line : lines.mid(0, 64)) {
        const QString t = line.trimmed();
        if (t.startsWith(u'[') && t.contains(u']'))
            fileSection = t.mid(1, t.indexOf(u']') - 1).trimmed();
        else if (t.contains(u'=') && !t.startsWith(u';')) {
            fileKey = line.left(line.indexOf(u'=')).trimmed();
            break;
        }
    }
    if (section.isNull())
        section = fileSection;
    if (key.isNull())
        key = fileKey;

    (void)ini.readString(QStringLiteral("Skin_Description_Section"), QStringLiteral("Name"), QString());
    (void)ini.readContinuedString(QStringLiteral("Skin_Description_Section"), QStringLiteral("Description"), {});
    (void)ini.readInteger(QStringLiteral("Main"), QStringLiteral("Count"), 7);
    (void)ini.readBool(fileSection, fileKey, true);
    (void)ini.readContinuedString(fileSection, fileKey, QString());

    ini.writeString(section, key, value);
    if (findableKey(key) && findableSection(section) && plainText(value)) {
        const QString expected = value.trimmed().left(IniFile::MaxValueLength);
        if (ini.readString(section, key, QStringLiteral("\x01missing")) != expected ||
            ini.readString(section.toLower(), key.toUpper(), QStringLiteral("\x01missing")) != expected)
            __builtin_trap();
    }
    return 0;
}
