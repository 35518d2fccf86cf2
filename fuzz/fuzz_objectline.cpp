// One definition line, loaded as each object of the catalogue.
#include "fuzz/fuzzsupport.h"

#include "model/catalogue.h"
#include "model/element.h"
#include "model/fields.h"
#include "model/number.h"
#include "model/objectline.h"
#include "model/objecttable.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    if (size == 0)
        return 0;
    // First byte: odd decodes the rest as UTF-8, even as Latin-1.
    const QByteArray bytes = fuzz::asBytes(data + 1, size - 1);
    const QString line = (data[0] & 1) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    const Fields fields = SplitFields(line);
    (void)indexOfDefinitionLine(line);
    ObjectTable table;
    for (int index = 0; index < ObjectCount; ++index) {
        (void)objectNameFromHead(fields[0], index);
        for (int slot = 0; slot < SlotCount; ++slot) {
            try {
                const TElement element = readSlotElement(fields, index, slot);
                const Descriptor encoded = encodeElementFields(element);
                // A descriptor the program wrote must read back as it was.
                if (DecodeElement(encoded) != element)
                    __builtin_trap();
                (void)EncodeElement(element);
            } catch (const ConversionError &) {
            }
        }
        table.PutLine(index, line);
        try {
            (void)ReadFirstElement(table, objectNameFromHead(fields[0], index));
            const QStringView head = catalogueAt(index).defaultHead;
            (void)ReadFirstElement(table, head.mid(1, head.indexOf(u':') - 1).toString());
        } catch (const ConversionError &) {
        }
    }
    return 0;
}
