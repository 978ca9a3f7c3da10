# Shared build rules: warnings as errors, sanitizers, and small helpers so that
# each library, test and benchmark folder states only what it is made of.

add_library(galleon_options INTERFACE)
target_compile_options(galleon_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12's optimiser reports std::string concatenation as overlapping copies
# (GCC bug 105651) and strings inside std::optional as maybe uninitialised
# (bug 105562): false alarms in library code, kept from breaking the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(galleon_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(GALLEON_SANITIZE)
  target_compile_options(galleon_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(galleon_options INTERFACE -fsanitize=address,undefined)
endif()

# galleon_library(NAME <name> DEPS <targets...>)
# A library made of every .cpp under ./src with its public headers in ./include.
function(galleon_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                           PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC galleon_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${ARG_NAME} INTERFACE galleon_options ${ARG_DEPS})
  endif()
endfunction()

# galleon_test(NAME <name> SOURCES <files...> DEPS <targets...>)
# One GoogleTest executable, registered with ctest test by test.
function(galleon_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  # A listed file that does not exist is a mistake in the list, not a test to drop.
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  list(FILTER ARG_SOURCES INCLUDE REGEX ".")
  foreach(source ${ARG_SOURCES})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${ARG_NAME}: test source ${source} does not exist")
    endif()
  endforeach()
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "${ARG_NAME}: no test sources")
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE galleon_options galleon_test_support ${ARG_DEPS}
                                            GTest::gmock GTest::gtest_main)
  # Parameterised cases are named by index: their values need not print well.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
endfunction()

# galleon_bench(NAME <name> SOURCES <files...> DEPS <targets...>)
function(galleon_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE galleon_options galleon_bench_support ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order, so a
# new library or test folder needs no edit of its parent.
function(galleon_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# galleon_src_library(NAME <name> DEPS <targets...>)
# A library of the system under src/: every .cpp below this folder, headers
# beside their sources, included from the src/ root ("framework/Model.h").
function(galleon_src_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC galleon_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} INTERFACE galleon_options ${ARG_DEPS})
  endif()
endfunction()
