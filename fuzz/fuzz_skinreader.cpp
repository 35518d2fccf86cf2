// A skin file of any bytes through the stages of loading a skin.
#include "fuzz/fuzzsupport.h"

#include "model/number.h"
#include "model/objecttable.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinwriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    const QString path = fuzz::writeScratchFile(QStringLiteral("skin.msf"), fuzz::asBytes(data, size));

    // A margin that is no number reads as none read: no text may stop the description.
    try {
        (void)readSkinDescription(path);
    } catch (const ConversionError &) {
        std::abort();
    } catch (const Error &) {
    }

    // The load sequence, run anyway so that every file reaches it.
    try {
        const QStringList fileLines = readLines(path);
        const SkinLines lines = sortSkinLines(fileLines);
        ObjectTable table;
        QStringList rebuilt;
        RowFlags rows{};
        ReadRecord record;
        RebuildObjects(lines, table, rebuilt, rows, {}, &record);
        RebuildButtons(lines, rebuilt, {}, &record);
        const ReadReport report = reportReading(lines, static_cast<int>(fileLines.size()), rebuilt, record);
        SkinWriterInput input;
        for (const QString &line : rebuilt) {
            const int index = loadedLineIndex(line);
            if (index >= 0) {
                table.PutLine(index, line);
                input.included[static_cast<size_t>(index)] = true;
            }
        }
        // Saving it back carries over what was not taken.
        input.tableLines = table.lines();
        input.loaded = LoadedFile{fileLines, report.taken, {}};
        (void)buildSkinFile(input);
    } catch (const ConversionError &) {
    } catch (const Error &) {
    }
    return 0;
}
