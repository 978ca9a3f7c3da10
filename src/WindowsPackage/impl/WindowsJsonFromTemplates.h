#pragma once
// The window registry file's text, made from the window templates registered
// under "Windows": one record per template, in path order, with the
// template's name, its class's full name and its LoadOnStart flag. This is
// what `galleon tool windows-json` prints and what the shipped file holds.

#include <string>

#include "core/Resources.h"

namespace WindowsPackage {

// A JSON array indented by two spaces, ending in a line break ("[]\n" when
// there are no window templates).
std::string WindowsJsonFromTemplates(const engine::Resources& resources);

}  // namespace WindowsPackage
