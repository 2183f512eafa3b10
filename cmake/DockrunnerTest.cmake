# dockrunner_add_test(NAME SOURCES file... LIBS target... [CASES case...])
# One executable per test group, registered with CTest under its own name;
# with CASES, once per case (NAME.case, the case given as its argument), for
# tests that must each have a process of their own.
# GoogleTest executables get gtest_main unless QT is given (Qt Test brings
# its own main). Qt tests run on the offscreen platform.
function(dockrunner_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;CASES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} dockrunner_warnings)
  if(NOT ARG_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  set(tests ${name})
  if(ARG_CASES)
    set(tests)
    foreach(case IN LISTS ARG_CASES)
      string(REPLACE ":" "." test ${name}.${case})
      add_test(NAME ${test} COMMAND ${name} ${case})
      list(APPEND tests ${test})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
