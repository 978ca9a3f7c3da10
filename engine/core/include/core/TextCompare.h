#pragma once
// Comparisons of texts from data and input.

#include <string_view>

namespace engine {

// Same text, ASCII letters compared without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
