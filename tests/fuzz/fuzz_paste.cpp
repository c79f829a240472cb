// The clipboard paste on any text: the lines are cut and read with the table-file rules; a paste
// that loads gives exactly one row per kept line.
#include "tables/clipboard_text.h"
#include "tables/table_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    reelcut::PasteLines paste = reelcut::pasteLines(text, "Number\tLength");
    if (reelcut::mostValues(paste) >= 3) {
        paste.lines.front() = "Number\tLength\tReference";
    }
    if (paste.lines.size() != paste.clipboardLine.size()) {
        __builtin_trap();
    }
    reelcut::RecordTable table = reelcut::makeNumberLengthTable("QStock");
    reelcut::LoadFailure failure;
    if (reelcut::loadTableLines(table, paste.lines, &failure).ok() &&
        static_cast<std::size_t>(table.recordCount()) + 1 != paste.lines.size()) {
        __builtin_trap();
    }
    return 0;
}
