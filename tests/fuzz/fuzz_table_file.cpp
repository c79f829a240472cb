// The table-file loader on any bytes: it must end with rows or an error, never crash.
#include "tables/table_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (auto table : {reelcut::makeNumberLengthTable("QStock"), reelcut::makeResultTable()}) {
        reelcut::LoadFailure failure;
        const reelcut::Status loaded =
            reelcut::loadTableLines(table, reelcut::decodeTextLines(bytes).lines, &failure);
        if (loaded.ok() && table.isOpen()) {
            // What loads saves back and loads again to the same rows.
            const std::string text = reelcut::formatTableText(table);
            auto again = table;
            again.close();
            if (!reelcut::loadTableLines(again, reelcut::decodeTextLines(text).lines).ok() ||
                again.recordCount() != table.recordCount()) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
