# dockrunner_add_test(NAME SOURCES file... LIBS target...)
# One executable per test group, registered with CTest under its own name.
# GoogleTest executables get gtest_main unless QT is given (Qt Test brings
# its own main). Qt tests run on the offscreen platform.
function(dockrunner_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} dockrunner_warnings)
  if(NOT ARG_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
