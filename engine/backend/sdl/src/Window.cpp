/*
 * Opens an SDL window with an OpenGL context and runs the engine in it. Open starts SDL's video,
 * builds the Platform that owns the SDL objects, and passes it to the constructor, which hooks
 * into Input's poll and the engine's Draw phase. Each RunFrame then steps the engine once: the
 * poll feeds SDL events through EventTranslator, the Draw phase renders and swaps, and the rest of
 * the frame's time is slept away. Size changes come back through UpdateScreen, which keeps the
 * pixel size, the pointer scale and the Screen in agreement. GL objects must go before the
 * context, and the context before the window.
 */
#include "backend/sdl/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "EventTranslator.h"
#include "core/Engine.h"
#include "core/LeakCheckExceptions.h"
#include "core/Log.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"


namespace engine::sdl {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// SDL and Mesa unload the libraries they opened when the window goes, and
// memory those still point to would then read as leaked with no name to
// suppress it by: keep every loaded library until the process ends.
int KeepLoaded(struct dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
    // The main program is usually listed with an empty name and needs no keeping. RTLD_NOLOAD
    // opens nothing new; it only lets RTLD_NODELETE be added to a library already loaded.
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    // Any other value would end the walk at this library.
    return 0;
}
void KeepLibrariesLoaded() {
    dl_iterate_phdr(KeepLoaded, nullptr);
}
#else
void KeepLibrariesLoaded() {}
#endif

// SDL_Quit closes every SDL subsystem whatever its count, so this ends SDL for the whole process,
// not just for one caller.
void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// On true, video is left running and the caller must end it with StopVideo; on false, SDL is shut
// down again and reason says why.
bool StartVideoOnce(std::string& reason) {
    // Without either variable SDL would only find drivers that show nothing
    // (after the Wayland library complains on standard error).
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // The first hint lets the click that focuses the window also count as a click in it. The
    // second is read while video starts, so it must come before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, which can change SDL's error text.
        reason = SDL_GetError();
        SDL_Quit();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; those
    // count only when asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows =
        driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (!shows && !Set("SDL_VIDEODRIVER")) {
        reason = std::string("no X11 or Wayland display, only SDL's ") +
                 (driver != nullptr ? driver : "unknown") + " driver";
        StopVideo();
        return false;
    }
    return true;
}

// A display server that is busy (a loaded machine, a server just started)
// may refuse the first connection: try a few times before running without.
bool StartVideo(std::string& reason) {
    // Sleeps at most 4 times 200 ms, as none follows the last attempt; reason keeps the last
    // failure.
    constexpr int Attempts = 5;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        if (StartVideoOnce(reason)) {
            return true;
        }
        if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
            return false;  // nothing to wait for
        }
        if (attempt < Attempts) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    return false;
}

}  // namespace

// Starts and fully stops video just to find out, so it can take as long as StartVideo's retries,
// and Open has to start video again.
bool DisplayAvailable() {
    std::string reason;
    if (!StartVideo(reason)) {
        return false;
    }
    StopVideo();
    return true;
}

// Made as soon as video runs, so each later failure in Open cleans up just by returning.
struct Window::Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<EventTranslator> events;
    // Starts at the clock's epoch, so the first RunFrame normally finds itself behind and does not
    // sleep.
    std::chrono::steady_clock::time_point nextFrame{};

    ~Platform() {
        // Has to come first, while the driver's libraries are still loaded.
        KeepLibrariesLoaded();
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        StopVideo();
    }
};

std::unique_ptr<Window> Window::Open(Engine& engine, WindowOptions options) {
    std::string reason;
    if (!StartVideo(reason)) {
        Log::Error("Cannot open a window: no display (" + reason + ")");
        return nullptr;
    }
    auto platform = std::make_unique<Platform>();
    const bool es = options.api == GraphicsApi::OpenGlEs;
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A size of zero or less becomes 1.
    const int width = std::max(1, options.width);
    const int height = std::max(1, options.height);
    const std::string& title = options.title.empty() ? engine.ProductName() : options.title;
    platform->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (platform->window == nullptr) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Also makes the context current on this thread, which the swap interval below and the
    // Renderer rely on.
    platform->context = SDL_GL_CreateContext(platform->window);
    if (platform->context == nullptr) {
        Log::Error(std::string("Cannot open a window: no ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                   " context (" + SDL_GetError() + ")");
        return nullptr;
    }
    // Not every driver can wait for the display (Xvfb cannot): frames are then
    // held to the rate by sleeping.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<Window>(new Window(engine, std::move(options), std::move(platform)));
}

Window::Window(Engine& engine, WindowOptions options, std::unique_ptr<Platform> platform)
    : Backend(engine), _options(std::move(options)), _platform(std::move(platform)) {
    // The order matters: the translator must exist before UpdateScreen hands it a Surface, and the
    // listeners come last so that no callback meets a window without its size.
    _renderer = std::make_unique<Renderer>(engine, _options.renderer);
    Input& input = engine.Extension<Input>();
    _platform->events = std::make_unique<EventTranslator>(engine, input, [this] { UpdateScreen(); });
    _platform->events->SetReadsInput(_options.readsInput);
    UpdateScreen();
    _poll = input.OnPoll([this](Input&) { PumpEvents(); });
    _draw = engine.OnPhase(FramePhase::Draw, [this] { Draw(); });
}

Window::~Window() {
    // Both listeners capture this, so they go first. The context is deleted only after this body,
    // when the _platform member is destroyed.
    _poll.Disconnect();
    _draw.Disconnect();
    _renderer.reset();  // its GL objects go while the context is current
}

void Window::SetReadsInput(bool reads) {
    _options.readsInput = reads;
    _platform->events->SetReadsInput(reads);
}

void Window::UpdateScreen() {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_platform->window, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(_platform->window, &_width, &_height);
    EventTranslator::Surface surface;
    surface.width = _width;
    surface.height = _height;
    // A 540 point wide window with 1080 drawable pixels gives 2; a window reported as zero wide
    // keeps 1 instead of dividing by zero.
    surface.pixelsPerPointX =
        pointsWide > 0 ? static_cast<float>(_width) / static_cast<float>(pointsWide) : 1.0f;
    surface.pixelsPerPointY =
        pointsHigh > 0 ? static_cast<float>(_height) / static_cast<float>(pointsHigh) : 1.0f;
    _platform->events->SetSurface(surface);

    Screen& screen = GetEngine().Extension<Screen>();
    screen.SetSize(_width, _height);
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    if (_options.safeArea) {
        const Rect& f = *_options.safeArea;
        // Fractions become pixels: (0, 0.05, 1, 0.9) on 1080 by 1920 gives (0, 96, 1080, 1728).
        screen.SetSafeArea({f.x * w, f.y * h, f.width * w, f.height * h});
    } else {
        screen.SetSafeArea({0, 0, w, h});
    }
    screen.SetDeviceModel(_options.deviceModel.empty() ? "Desktop" : _options.deviceModel);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _platform->events->Handle(event);
    }
}

void Window::Draw() {
    if (_platform->events->Minimised()) {
        return;  // nothing to show; the engine goes on
    }
    _renderer->Draw(_width, _height);
    SDL_GL_SwapWindow(_platform->window);
}

void Window::RunFrame() {
    Engine& engine = GetEngine();
    if (engine.QuitRequested()) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    engine.Step();
    const Clock::time_point end = Clock::now();
    // Covers the whole step, with any wait for the display in the swap, but not the sleep below.
    _lastFrameSeconds = std::chrono::duration<double>(end - start).count();

    const bool idle = _platform->events->Minimised();
    // A minimised window never swaps, so vsync cannot slow it; 10 frames a second applies even
    // when the option is 0.
    const int rate = idle ? 10 : _options.maxFramesPerSecond;
    if (rate <= 0) {
        return;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // Behind (a slow frame, a dragged window): go on at once, without catching up.
    Clock::time_point& next = _platform->nextFrame;
    // With a period of 16.7 ms and next at 100, a step ending at 105 sleeps until 116.7. One
    // ending at 150 sets next to 150 and returns at once, and the following frame is due at 166.7.
    next = std::max(next + period, end);
    std::this_thread::sleep_until(next);
}

Bitmap Window::ReadScreen() {
    // Draws afresh, because the back buffer's content is undefined after a swap. This skips the
    // minimised check in Window::Draw and presents nothing.
    _renderer->Draw(_width, _height);
    return _renderer->ReadPixels(_width, _height);
}

bool Window::Capture(const std::filesystem::path& png) {
    return WritePng(png, ReadScreen());
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_platform->window, title.c_str());
}

}  // namespace engine::sdl
