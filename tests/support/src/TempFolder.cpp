/*
 * Makes an empty directory under the system's temporary folder when constructed and deletes it
 * with its contents when destroyed.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterised tests have '/' in their names, which would otherwise nest directories.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    _path = std::filesystem::temp_directory_path() /
            ("galleon-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed deletion from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace testing_support
