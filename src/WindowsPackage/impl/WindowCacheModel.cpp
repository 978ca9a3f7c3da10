#include "WindowsPackage/impl/WindowCacheModel.h"

#include <filesystem>
#include <string>

#include "WindowsPackage/impl/WindowsResources.h"
#include "WindowsPackage/impl/WindowsResourcesReader.h"
#include "core/AtomicFile.h"
#include "core/Log.h"

namespace WindowsPackage {

namespace {

// Far beyond any registry of windows; a bigger file is not read.
constexpr std::uintmax_t MaximumFileSize = std::uintmax_t{4} * 1024 * 1024;

// The records of the file; a missing file is none, silently.
std::vector<WindowsResources> ReadRegistryFile(const WindowTypeTable& types) {
    const std::filesystem::path path = std::string(WindowsJsonFolder) + std::string(WindowsJsonFile);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    engine::BoundedRead file = engine::ReadFileUpTo(path, MaximumFileSize);
    if (!file.content) {
        engine::Log::Warning("Lost windows json " + file.error);
        return {};
    }
    WindowsResourcesRead read = ReadWindowsResources(*file.content, types);
    if (!read.ok) {
        engine::Log::Warning("Lost windows json " + read.error);
        return {};
    }
    return std::move(read.records);
}

}  // namespace

void WindowCacheModel::Initialize() {
    WindowTypeTable none;
    for (const WindowsResources& record : ReadRegistryFile(Types ? *Types : none)) {
        // A record without a class can never match a template.
        if (record.LoadOnStart && record.Type) {
            WindowsCache.push_back(record.Type);
        }
    }
    _isInitialized = true;
    engine::Log::Info("WindowCacheModel initialized");
    if (_modelInitializedEvent) {
        _modelInitializedEvent();
    }
}

}  // namespace WindowsPackage
