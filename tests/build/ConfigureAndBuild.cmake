# Configures and builds the fixture SOURCE in BINARY with FIXTURE_OPTIONS
# ("|" between options); prints what the tools said and whether each step
# failed, for the test's expression to read.
file(REMOVE_RECURSE ${BINARY})
string(REPLACE "|" ";" options "${FIXTURE_OPTIONS}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DGALLEON_ROOT=${GALLEON_ROOT}
                        ${options}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT configured EQUAL 0)
  message("configure failed")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT built EQUAL 0)
  message("build failed")
else()
  message("build succeeded")
endif()
