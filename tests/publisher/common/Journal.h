#pragma once
// A shared list of what test doubles were told, in order, so a test can check
// the order of calls across several of them.

#include <string>
#include <vector>

namespace publisher_testing {

using Journal = std::vector<std::string>;

}  // namespace publisher_testing
