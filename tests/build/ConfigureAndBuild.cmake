# Configures and builds the fixture SOURCE in BINARY; prints what the tools
# said and whether each step failed, for the test's expression to read.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DGALLEON_ROOT=${GALLEON_ROOT}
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
