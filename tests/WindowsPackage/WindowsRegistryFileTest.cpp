// The shipped window registry file is what the generator makes of the
// window templates the game registers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WindowsPackage/impl/WindowsJsonFromTemplates.h"
#include "WindowsPackage/impl/WindowsResources.h"
#include "content/Game.h"
#include "support/TestEngine.h"

namespace {

TEST(WindowsRegistryFile, ShippedFileMatchesTheGameTemplates) {
    testing_support::TestEngine engine;
    content::InstallGame(*engine);
    const std::filesystem::path shipped = std::filesystem::path(GALLEON_ASSETS_DIR) /
                                          std::string(WindowsPackage::WindowsJsonFolder) /
                                          std::string(WindowsPackage::WindowsJsonFile).substr(1);
    std::ifstream file(shipped, std::ios::binary);
    ASSERT_TRUE(file) << shipped << " is missing: write it with `galleon tool windows-json > " << shipped
                      << "`";
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), WindowsPackage::WindowsJsonFromTemplates(engine->GetResources()))
        << "regenerate it with `galleon tool windows-json > " << shipped << "`";
}

}  // namespace
