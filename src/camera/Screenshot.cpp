/*
 * Picks an unused numbered file name in the screenshot folder and hands it to the engine's
 * ScreenCapture extension, whose result becomes the caller's.
 */
#include "camera/Screenshot.h"

#include <string>
#include <system_error>

#include "camera/ScreenCapture.h"
#include "core/Engine.h"
#include "core/Log.h"

namespace Core::Camera {

std::filesystem::path Screenshot::LocalPath() const {
    return GetEngine().PersistentFolder() / std::filesystem::path(defaultPath);
}

int Screenshot::CountScreenShots() const {
    std::error_code error;
    int files = 0;
    // The error_code overloads let a missing folder end the loop at once instead of throwing,
    // which gives 1.
    for (std::filesystem::directory_iterator it(LocalPath(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            ++files;
        }
    }
    return files + 1;
}

bool Screenshot::MakeScreen() {
    const std::filesystem::path folder = LocalPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("Cannot make the screenshot folder " + folder.string() + ": " + error.message());
        return false;
    }
    // The next number after the pictures there, skipping names still taken
    // (an earlier picture deleted), so a capture never replaces another.
    int number = CountScreenShots();
    std::filesystem::path file;
    // With "screen 1.png" and "screen 3.png" in the folder the count gives 3, which is taken, so
    // the picture becomes "screen 4.png".
    do {
        file = folder / (std::string(nameScreen) + " " + std::to_string(number++) + ".png");
    } while (std::filesystem::exists(file, error));
    return GetEngine().Extension<ScreenCapture>().Capture(file);
}

}  // namespace Core::Camera
