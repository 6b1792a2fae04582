// A file chosen to import, as the import reads it: by its content another program's export
// (KeePass XML, Bitwarden, Proton Pass, Enpass or 1Password JSON, a 1PUX zip), else CSV.
#include "platform/linux/SystemClock.h"
#include "vault/LicenseImportFormats.h"

#include <cstdint>
#include <cstdlib>

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SystemClock clock;
    if (LicenseImport::fromOtherExport(bytes, {}, clock))
        return 0;
    auto reader = CsvText::Reader::open(bytes);
    if (!reader)
        return 0;
    std::vector<LicenseImport::Column> columns;
    for (const auto &column : LicenseImport::columnsOf(reader.value().headers()))
        columns.push_back(column.value_or(LicenseImport::Column::detail));
    const auto outcome = LicenseImport::fromCsv(reader.value(), columns, {}, clock);
    // A detail is kept only for a text that holds something.
    if (outcome)
        for (const LicenseItem &item : outcome.value().items)
            for (const LicenseDetail &detail : item.details)
                if (detail.value.trimmed().isEmpty())
                    std::abort();
    return 0;
}
