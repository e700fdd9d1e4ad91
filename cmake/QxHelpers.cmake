# Known leaks of Qt and of the drivers, suppressed by name for every run
# under LeakSanitizer: the fuzz tests and the suite built with QX_ASAN.
set(QX_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/lsan.supp")
# The sanitizer options of every such run (the Makefile's test-asan sets the
# same). The suppressions name Qt functions, and Qt's libraries carry no
# frame pointers: only the slow unwinder takes an allocation's stack past the
# first Qt frame, so without it a suppressed leak is reported after all.
set(QX_ASAN_OPTIONS "detect_leaks=1:fast_unwind_on_malloc=0")
set(QX_LSAN_OPTIONS "suppressions=${QX_LSAN_SUPPRESSIONS}:print_suppressions=0")

# The environment of every test: headless, a fixed font DPI, the run folder;
# in a build with QX_ASAN, leak detection with the known leaks suppressed.
set(QX_SANITIZER_ENVIRONMENT)
if(QX_ASAN)
  set(QX_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=${QX_ASAN_OPTIONS}"
    "LSAN_OPTIONS=${QX_LSAN_OPTIONS}"
    # Qt Test gives up on one test function after 5 minutes; instrumented,
    # with a full stack taken at every allocation, a window test on a busy
    # machine takes longer. As long as the test's own deadline (x4 below).
    "QTEST_FUNCTION_TIMEOUT=1200000")
endif()
set(QX_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen" "QT_FONT_DPI=96" "QX_RUN_DIR=${QX_RUN_DIR}" ${QX_SANITIZER_ENVIRONMENT})

# qx_add_test(<name> SOURCES <files...> LIBS <targets...> [LOCK <resource>] [TIMEOUT <s>]
#             [TARGET <executable>] [ARGS <arguments...>])
# Builds one Qt Test executable and registers it with CTest under <name>,
# running headless with a fixed font DPI. With TARGET, nothing is built: the
# test runs that executable (already built by another qx_add_test) with
# ARGS, so one long test program can run as several CTest tests.

function(qx_add_test name)
  cmake_parse_arguments(T "" "LOCK;TIMEOUT;TARGET" "SOURCES;LIBS;ARGS" ${ARGN})
  if(T_TARGET)
    set(exe ${T_TARGET})
  else()
    set(exe ${name})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  endif()
  add_test(NAME ${name} COMMAND ${exe} ${T_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QX_TEST_ENVIRONMENT}")
  if(T_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${T_LOCK})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(QX_ASAN)
    # Instrumented, with full stacks on every allocation: several times slower.
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 4")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

