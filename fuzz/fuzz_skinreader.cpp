// A skin file of any bytes through the stages of loading a skin.
#include "fuzz/fuzzsupport.h"

#include "model/number.h"
#include "model/objecttable.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "skinfile/skinreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    const QString path = fuzz::writeScratchFile(QStringLiteral("skin.msf"), fuzz::asBytes(data, size));

    // A bad margin stops the description silently; the program loads nothing more.
    try {
        (void)readSkinDescription(path);
    } catch (const ConversionError &) {
    } catch (const Error &) {
    }

    // The load sequence, run anyway so that every file reaches it.
    try {
        const SkinLines lines = sortSkinLines(readLines(path));
        ObjectTable table;
        QStringList rebuilt;
        RowFlags rows{};
        RebuildObjects(lines, table, rebuilt, rows);
        RebuildButtons(lines, rebuilt);
        for (const QString &line : rebuilt) {
            const int index = loadedLineIndex(line);
            if (index >= 0)
                table.PutLine(index, line);
        }
    } catch (const ConversionError &) {
    } catch (const Error &) {
    }
    return 0;
}
