# Writes OUT, a source that gives the build's version: the commit the tree
# is at, "-dirty" when it has uncommitted changes, "unknown" outside git.
# Run at every build; OUT is rewritten only when the version changed, so an
# unchanged tree rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE}" describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0 OR version STREQUAL "")
  set(version "unknown")
endif()
set(text "// Made by cmake/BuildVersion.cmake at build time.\n#include \"BuildVersion.h\"\n\nnamespace galleon {\n\nconst char* BuildVersion() {\n    return \"${version}\";\n}\n\n}  // namespace galleon\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
