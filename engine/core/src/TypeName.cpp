/*
 * Turns C++ type names into dotted ones, from either a compiler's text describing a template
 * parameter or a runtime type_info that is demangled first. Both routes end in the same
 * replacement of "::" with ".", and finding the bare last segment relies on that dotted form.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
std::string Dotted(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}
}  // namespace

namespace detail {
std::string DottedFromPretty(std::string_view pretty) {
    size_t at = pretty.find("T = ");
    if (at == std::string_view::npos) {
        return std::string(pretty);
    }
    std::string_view name = pretty.substr(at + 4);
    // The type ends at the first ';' or the closing ']' outside template brackets.
    int angle = 0;
    size_t end = 0;
    for (; end < name.size(); ++end) {
        char c = name[end];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            --angle;
        } else if ((c == ';' || c == ']') && angle == 0) {
            // In "[T = a::Box<int[3]>]" the inner ']' is at depth 1 and is kept, giving
            // "a.Box<int[3]>".
            break;
        }
    }
    return Dotted(name.substr(0, end));
}
}  // namespace detail

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter; Dotted copies the text
    // before the buffer goes.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return Dotted(status == 0 && demangled ? std::string_view(demangled.get())
                                           : std::string_view(type.name()));
}

// "a.Box<b.C>" gives "Box<b.C>"; a name with no outer dot comes back whole.
std::string BareName(std::string_view dottedName) {
    // The last dot outside template arguments.
    int angle = 0;
    size_t start = 0;
    for (size_t i = 0; i < dottedName.size(); ++i) {
        char c = dottedName[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            --angle;
        } else if (c == '.' && angle == 0) {
            start = i + 1;
        }
    }
    return std::string(dottedName.substr(start));
}

}  // namespace engine
