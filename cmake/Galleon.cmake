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
# A library made of every .cpp under ./src with its public headers in ./include,
# in a folder (its include prefix) that no other library answers to.
function(galleon_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  _galleon_record_library(${ARG_NAME} ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  file(GLOB tops LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/include/*)
  foreach(top ${tops})
    if(IS_DIRECTORY ${top})
      _galleon_include_prefix(${CMAKE_CURRENT_SOURCE_DIR}/include ${top} prefix)
      _galleon_claim_prefix(${ARG_NAME} ${prefix})
    endif()
  endforeach()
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

# galleon_test(NAME <name> [TIMEOUT <seconds per test, 120>] SOURCES <files...> DEPS <targets...>)
# One GoogleTest executable, registered with ctest test by test.
function(galleon_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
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
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${ARG_TIMEOUT})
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

# Mirrors the files of a library's folder into its include root: a folder
# that holds no library of its own below it becomes one link, so new headers
# there need no reconfigure; a folder that does (src/framework holds save/ and
# format/) is mirrored entry by entry, and the library folders are left out.
function(_galleon_link_own_files folder mirror)
  file(GLOB_RECURSE nested ${folder}/CMakeLists.txt)
  list(REMOVE_ITEM nested ${folder}/CMakeLists.txt)
  if(NOT nested)
    get_filename_component(parent ${mirror} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${mirror} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${mirror})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${folder}/${entry})
      if(NOT EXISTS ${folder}/${entry}/CMakeLists.txt)
        _galleon_link_own_files(${folder}/${entry} ${mirror}/${entry})
      endif()
    elseif(NOT entry STREQUAL "CMakeLists.txt")
      file(CREATE_LINK ${folder}/${entry} ${mirror}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The include prefix of a folder below root: a folder that holds only one
# folder passes it down ("backend/sdl").
function(_galleon_include_prefix root folder out)
  file(GLOB entries LIST_DIRECTORIES true ${folder}/*)
  list(LENGTH entries count)
  if(count EQUAL 1 AND IS_DIRECTORY "${entries}")
    _galleon_include_prefix(${root} ${entries} prefix)
  else()
    file(RELATIVE_PATH prefix ${root} ${folder})
  endif()
  set(${out} ${prefix} PARENT_SCOPE)
endfunction()

# Two libraries may not answer to the same include prefix.
function(_galleon_claim_prefix library prefix)
  get_property(owner GLOBAL PROPERTY GALLEON_PREFIX_${prefix})
  if(owner AND NOT owner STREQUAL library)
    message(FATAL_ERROR "Include prefix \"${prefix}/\" names two libraries: ${owner} and ${library}")
  endif()
  set_property(GLOBAL PROPERTY GALLEON_PREFIX_${prefix} ${library})
endfunction()

# Libraries and what each links, for the cycle check at the end of the configure.
function(_galleon_record_library name)
  set_property(GLOBAL APPEND PROPERTY GALLEON_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY GALLEON_LINKS_${name} ${ARGN})
endfunction()

function(_galleon_visit name trail)
  get_property(state GLOBAL PROPERTY GALLEON_VISIT_${name})
  if(state STREQUAL "done")
    return()
  endif()
  if(state STREQUAL "open")
    list(FIND trail ${name} start)
    list(SUBLIST trail ${start} -1 cycle)
    list(APPEND cycle ${name})
    list(JOIN cycle " -> " text)
    message(FATAL_ERROR "Libraries link each other in a cycle: ${text}")
  endif()
  set_property(GLOBAL PROPERTY GALLEON_VISIT_${name} open)
  list(APPEND trail ${name})
  get_property(libraries GLOBAL PROPERTY GALLEON_LIBRARIES)
  get_property(links GLOBAL PROPERTY GALLEON_LINKS_${name})
  foreach(link ${links})
    if(link IN_LIST libraries)
      _galleon_visit(${link} "${trail}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY GALLEON_VISIT_${name} done)
endfunction()

function(_galleon_check_no_cycles)
  get_property(libraries GLOBAL PROPERTY GALLEON_LIBRARIES)
  foreach(library ${libraries})
    _galleon_visit(${library} "")
  endforeach()
endfunction()
# Static libraries may link each other in CMake; ours may not.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _galleon_check_no_cycles)

# galleon_src_library(NAME <name> DEPS <targets...>)
# A library of the system under src/: every .cpp below this folder except in
# folders that are libraries of their own, headers beside their sources,
# included by their path from src/ ("framework/Model.h"). The include root
# (in the build folder) shows only this library's files, so a file can
# include only what its library links.
function(galleon_src_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  list(REMOVE_ITEM nested ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(library_file ${nested})
    get_filename_component(library_folder ${library_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${library_folder}/")
  endforeach()
  file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${ARG_NAME})
  file(REMOVE_RECURSE ${root})
  _galleon_link_own_files(${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix})
  _galleon_claim_prefix(${ARG_NAME} ${prefix})
  _galleon_record_library(${ARG_NAME} ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${root})
    target_link_libraries(${ARG_NAME} PUBLIC galleon_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${root})
    target_link_libraries(${ARG_NAME} INTERFACE galleon_options ${ARG_DEPS})
  endif()
endfunction()
