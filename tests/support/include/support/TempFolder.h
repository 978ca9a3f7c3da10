#pragma once
// A fresh temporary folder for one test, removed with it.

#include <filesystem>

namespace testing_support {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

  private:
    std::filesystem::path _path;
};

}  // namespace testing_support
