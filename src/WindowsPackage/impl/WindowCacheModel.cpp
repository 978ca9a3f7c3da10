#include "WindowsPackage/impl/WindowCacheModel.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WindowsPackage/impl/WindowsResources.h"
#include "WindowsPackage/impl/WindowsResourcesReader.h"
#include "core/Log.h"

namespace WindowsPackage {

namespace {

// Far beyond any registry of windows; a bigger file is not read.
constexpr std::uintmax_t MaximumFileSize = 4 * 1024 * 1024;

// The records of the file; a missing file is none, silently.
std::vector<WindowsResources> ReadRegistryFile(const WindowTypeTable& types) {
    const std::filesystem::path path = std::string(WindowsJsonFolder) + std::string(WindowsJsonFile);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        engine::Log::Warning("Lost windows json " + error.message());
        return {};
    }
    if (size > MaximumFileSize) {
        engine::Log::Warning("Lost windows json the file is larger than " + std::to_string(MaximumFileSize) +
                             " bytes");
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file && !file.eof()) {
        engine::Log::Warning("Lost windows json cannot read " + path.string());
        return {};
    }
    WindowsResourcesRead read = ReadWindowsResources(text.str(), types);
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
