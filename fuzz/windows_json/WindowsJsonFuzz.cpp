// The window registry file reader never crashes, and answers either a list
// of records whose classes all resolve or no records with a reason.
//
//   cmake --preset fuzz -B build/fuzz && cmake --build build/fuzz --target fuzz_windows_json
//   build/fuzz/fuzz/windows_json/fuzz_windows_json fuzz/windows_json/corpus -max_total_time=300

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "WindowsPackage/impl/WindowTypeTable.h"
#include "WindowsPackage/impl/WindowsResourcesReader.h"

namespace Game::UI {
struct MoneyCounterUIView {};
struct UpgradeUIView {};
struct FlagPopupUIView {};
}  // namespace Game::UI

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const WindowsPackage::WindowTypeTable types = [] {
        WindowsPackage::WindowTypeTable table;
        table.Register<Game::UI::MoneyCounterUIView>();
        table.Register<Game::UI::UpgradeUIView>();
        table.Register<Game::UI::FlagPopupUIView>();
        return table;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WindowsPackage::WindowsResourcesRead read = WindowsPackage::ReadWindowsResources(text, types);
    if (read.ok) {
        if (!read.error.empty()) {
            __builtin_trap();
        }
        for (const auto& record : read.records) {
            if (record.Type && !types.Find(record.Type.FullName())) {
                __builtin_trap();
            }
        }
    } else if (!read.records.empty() || read.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
