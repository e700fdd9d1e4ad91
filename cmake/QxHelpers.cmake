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
    "LSAN_OPTIONS=${QX_LSAN_OPTIONS}")
endif()
set(QX_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen" "QT_FONT_DPI=96" "QX_RUN_DIR=${QX_RUN_DIR}" ${QX_SANITIZER_ENVIRONMENT})

# Every test runs at the machine's pace: its time budget is what it may take
# on a calm machine, and the launcher qx_pacedrun (tests/support/pace/pacedrun.cpp)
# counts the test's time in calm seconds, from how long its threads wait for
# a processor, and stops it past its budget. It hands the test the pace it
# measured as the test started (QX_TEST_PACE), by which the test's own
# deadlines stretch (tests/support/pace/testpace.h, linked into every test), and QtTest's time-out of one
# test function at the most pace it allows. The pace is held to
# QX_TEST_PACE_CAP: CTest's own timeout of a test is its budget times the
# cap, for a launcher that itself hangs.
set(QX_TEST_PACE_CAP 10)

# qx_add_paced_test(<name> TIMEOUT <s> COMMAND <command...>): the test <name>
# running <command> within a budget of <s> seconds at a calm machine's pace.
function(qx_add_paced_test name)
  cmake_parse_arguments(P "" "TIMEOUT" "COMMAND" ${ARGN})
  if(NOT P_TIMEOUT)
    set(P_TIMEOUT 300)
  endif()
  if(QX_ASAN)
    # Instrumented, with full stacks on every allocation: several times slower.
    math(EXPR P_TIMEOUT "${P_TIMEOUT} * 4")
  endif()
  add_test(NAME ${name} COMMAND $<TARGET_FILE:qx_pacedrun> ${P_TIMEOUT} ${QX_TEST_PACE_CAP} ${P_COMMAND})
  math(EXPR outer "${P_TIMEOUT} * ${QX_TEST_PACE_CAP} + 120")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${outer})
endfunction()

# qx_add_test(<name> SOURCES <files...> LIBS <targets...> [LOCK <resource>] [TIMEOUT <s>]
#             [TARGET <executable>] [ARGS <arguments...>])
# Builds one Qt Test executable and registers it with CTest under <name>,
# running headless with a fixed font DPI, within a budget of <s> seconds (300
# unless given) at a calm machine's pace. With TARGET, nothing is built: the
# test runs that executable (already built by another qx_add_test) with
# ARGS, so one long test program can run as several CTest tests.

function(qx_add_test name)
  cmake_parse_arguments(T "" "LOCK;TIMEOUT;TARGET" "SOURCES;LIBS;ARGS" ${ARGN})
  if(T_TARGET)
    set(exe ${T_TARGET})
  else()
    set(exe ${name})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test qx_testpace ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  endif()
  qx_add_paced_test(${name} TIMEOUT ${T_TIMEOUT} COMMAND $<TARGET_FILE:${exe}> ${T_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QX_TEST_ENVIRONMENT}")
  if(T_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${T_LOCK})
  endif()
endfunction()
