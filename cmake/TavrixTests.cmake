# Helpers to register tests and benchmarks beside the code they check. Every one links the
# shared part of the test support (testsupport/); the parts for data files of a test's own
# (tavrix_testsupport_data) and for the scripted user interface (tavrix_testsupport_document)
# are named in LIBS where a test uses them. Each test runs with a home directory of its own, so the
# settings one test writes (in Qt's test location under the home) never reach another test
# running at the same time, nor the user's own; and the programs a test starts speak English
# (LANGUAGE=en) whatever the language of the desk it runs on.
#   tavrix_gtest(NAME sources... LIBS libs...)     a GoogleTest executable, run by ctest
#   tavrix_qtest(NAME sources... LIBS libs...)     a QtTest executable, run offscreen by ctest
#   tavrix_benchmark(NAME sources... LIBS libs...) a Google Benchmark executable, built, not run
function(tavrix_own_home name)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
endfunction()

function(tavrix_gtest name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tavrix_flags ${T_LIBS} tavrix_testsupport GTest::gtest
                                        GTest::gtest_main)
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/testsupport/qt_printers.h)
  add_test(NAME ${name} COMMAND ${name})
  tavrix_own_home(${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen;LANGUAGE=en;HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.home")
endfunction()

function(tavrix_qtest name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tavrix_flags ${T_LIBS} tavrix_testsupport Qt6::Test)
  # On a screen of a desk's size (1600 x 1000), where the main window opens at its full size.
  add_test(NAME ${name} COMMAND ${name} -platform
           offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/offscreen-screen.json)
  tavrix_own_home(${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                       "LANGUAGE=en;HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.home")
endfunction()

function(tavrix_benchmark name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tavrix_flags ${T_LIBS} tavrix_testsupport
                                        benchmark::benchmark)
endfunction()
