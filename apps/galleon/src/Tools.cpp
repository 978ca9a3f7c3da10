#include "Tools.h"

#include <iostream>
#include <span>

#include "publisher/consent/tool/ConsentTool.h"

namespace galleon {

namespace {
int ToolUsage() {
    std::cerr << "usage: galleon tool consent dump FILE\n"
                 "       galleon tool consent write FILE   (reads the JSON object on standard input)\n"
                 "       galleon tool windows-json         (prints the window registry file)\n";
    return 2;
}
}  // namespace

int RunTool(const std::vector<std::string>& args, const ToolHooks& hooks) {
    if (args.empty()) {
        return ToolUsage();
    }
    if (args[0] == "windows-json" && args.size() == 1 && hooks.windowsJson) {
        std::cout << hooks.windowsJson();
        return 0;
    }
    if (args[0] == "consent") {
        std::vector<std::string> rest(args.begin() + 1, args.end());
        return KeaSDK::RunConsentTool(std::span<const std::string>(rest), std::cin, std::cout, std::cerr);
    }
    std::cerr << "galleon tool: unknown tool '" << args[0] << "'\n";
    return ToolUsage();
}

}  // namespace galleon
