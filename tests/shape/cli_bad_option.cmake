# Runs dockrunner-shape with a bad value and checks that it fails with exit
# status 2, a one-line message naming the option, and no output file.
set(out "${WORK_DIR}/bad-option.trace")
file(REMOVE "${out}")
execute_process(COMMAND "${TOOL}" --width wide --trace "${out}"
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE stdout)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "exit status ${rc}, expected 2")
endif()
if(NOT err STREQUAL "dockrunner-shape: bad value for --width: 'wide'\n")
  message(FATAL_ERROR "unexpected error text: '${err}'")
endif()
if(EXISTS "${out}")
  message(FATAL_ERROR "an output file was written")
endif()
execute_process(COMMAND "${TOOL}" --shape jstWaggle --trace "${out}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${out}")
  message(FATAL_ERROR "a good command line did not write its trace (status ${rc})")
endif()
