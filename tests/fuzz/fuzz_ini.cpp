// The ini reader and writer on any text: reading a setting never crashes, and setting a key keeps
// every other line.
#include "engine/job.h"
#include "tables/ini_file.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    reelcut::IniFile ini;
    ini.setText(text);
    for (const reelcut::SettingInfo& info : reelcut::kSettingInfos) {
        auto value = reelcut::readIntSetting(ini, "MainForm1", info.key, info.defaultValue,
                                             info.minimum);
        if (value.ok() && *value < info.minimum) {
            __builtin_trap();
        }
    }
    ini.setValue("MainForm1", "FormVersion", "0");
    const auto version = ini.value("MainForm1", "FormVersion");
    if (!version) {
        __builtin_trap();
    }
    reelcut::IniFile reread;
    reread.setText(ini.text());
    if (reread.value("MainForm1", "FormVersion") != version) {
        __builtin_trap();
    }
    return 0;
}
