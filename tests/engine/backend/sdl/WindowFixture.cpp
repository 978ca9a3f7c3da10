#include "WindowFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace backend_test {

void WindowTest::Settle() {
    for (int i = 0; i < 3; ++i) {
        SDL_Delay(20);
        window->RunFrame();
    }
}

::testing::AssertionResult PixelIs(const engine::Bitmap& image, int x, int yFromBottom, int r, int g, int b,
                                   int tolerance) {
    const int y = image.height - 1 - yFromBottom;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return ::testing::AssertionFailure() << "(" << x << ", " << yFromBottom << ") is outside the image";
    }
    const uint8_t* p = image.At(x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << yFromBottom << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", expected " << r << "," << g << "," << b;
}

}  // namespace backend_test
