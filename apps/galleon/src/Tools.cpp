/*
 * Picks a tool by the first word after "tool" and returns its exit code. The consent tool is
 * called directly, while the other two run through hooks the program supplies. A missing or
 * unknown name prints the usage to standard error and returns 2, which leaves standard output to
 * the tools' results.
 */
#include "Tools.h"

#include <iostream>
#include <span>

#include "publisher/consent/tool/ConsentTool.h"

namespace galleon {

std::string ToolUsageText() {
    return "  galleon tool consent dump FILE    prints a consent file as JSON\n"
           "  galleon tool consent write FILE   writes one from the JSON object on standard input\n"
           "  galleon tool windows-json         prints the window registry file\n"
           "  galleon tool simulate [OPTIONS]   a bot plays the game headless and reports its pace\n"
           "                                    (galleon tool simulate --help)\n";
}

namespace {
int ToolUsage() {
    std::cerr << "usage:\n" << ToolUsageText();
    return 2;
}
}  // namespace

int RunTool(const std::vector<std::string>& args, const ToolHooks& hooks) {
    if (args.empty()) {
        return ToolUsage();
    }
    // With an empty hook the name falls through to the unknown-tool message, so an unset function
    // is never called.
    if (args[0] == "windows-json" && hooks.windowsJson) {
        if (args.size() > 1) {
            std::cerr << "galleon tool windows-json: unexpected argument '" << args[1] << "'\n";
            return ToolUsage();
        }
        std::cout << hooks.windowsJson();
        return 0;
    }
    if (args[0] == "simulate" && hooks.simulate) {
        return hooks.simulate(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (args[0] == "consent") {
        // The span does not own its strings, so rest has to live until the consent tool returns.
        std::vector<std::string> rest(args.begin() + 1, args.end());
        return KeaSDK::RunConsentTool(std::span<const std::string>(rest), std::cin, std::cout, std::cerr);
    }
    std::cerr << "galleon tool: unknown tool '" << args[0] << "'\n";
    return ToolUsage();
}

}  // namespace galleon
