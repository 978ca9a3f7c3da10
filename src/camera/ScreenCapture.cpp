/*
 * Offers a capture request to the connected writers through an event, with a shared optional
 * result that the first one to answer settles.
 */
#include "camera/ScreenCapture.h"

#include "core/Log.h"

namespace Core::Camera {

engine::Connection ScreenCapture::Provide(Writer writer) {
    return _writers.Connect(
        [writer = std::move(writer)](const std::filesystem::path& png, std::optional<bool>& done) {
            // A writer that returned false has also answered, so no later one is tried after a
            // failure.
            if (!done) {
                done = writer(png);
            }
        });
}

bool ScreenCapture::Capture(const std::filesystem::path& png) {
    std::optional<bool> done;
    _writers.Dispatch(png, done);
    if (!done) {
        engine::Log::Warning("No screen capture on this platform: no picture taken for " + png.string());
        return false;
    }
    return *done;
}

}  // namespace Core::Camera
