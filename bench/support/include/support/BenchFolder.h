/*
 * Creates a folder under the system's temporary directory, named after the process id, and deletes
 * it with its contents on destruction. Instances in one process therefore share the same path.
 */
#pragma once
// A temporary folder for one benchmark run, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench_support {

class BenchFolder {
  public:
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() / ("galleon-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace bench_support
