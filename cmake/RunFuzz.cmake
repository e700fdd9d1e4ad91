# Runs a fuzz target, built by the build (BuildFuzz.cmake), for a bounded
# time. Run by the tests link_fuzz and inputs_fuzz:
#   cmake -DSOURCE_DIR=<project folder> -DBUILD_DIR=<build folder>
#         -DFUZZER=<fuzz executable> [-DSECONDS=20] [-DMAX_LEN=1024]
#         [-DASAN_OPTIONS=<options>] [-DLSAN_OPTIONS=<options>] -P RunFuzz.cmake
# Fails on any crash or leak the fuzzer finds (the input that made it is left
# in <build folder>/artifacts). The seeds are the files in
# <project folder>/seeds. The sanitizer options are those of every test run
# under the sanitizers (QxHelpers.cmake): the known leaks of Qt are suppressed
# by name, which needs the slow unwinder (fast_unwind_on_malloc=0).
if(NOT FUZZER)
  message(FATAL_ERROR "FUZZER names the fuzz executable to run")
endif()
if(NOT EXISTS "${BUILD_DIR}/${FUZZER}")
  message(FATAL_ERROR "${BUILD_DIR}/${FUZZER} is not built: build the project first (cmake --build .)")
endif()
if(NOT DEFINED SECONDS)
  set(SECONDS 20)
endif()
if(NOT DEFINED MAX_LEN)
  set(MAX_LEN 1024)
endif()
set(sanitizers "")
if(ASAN_OPTIONS)
  list(APPEND sanitizers "ASAN_OPTIONS=${ASAN_OPTIONS}")
endif()
if(LSAN_OPTIONS)
  list(APPEND sanitizers "LSAN_OPTIONS=${LSAN_OPTIONS}")
endif()

# A fresh corpus each run; the seeds in the source tree are only read.
set(corpus "${BUILD_DIR}/corpus")
file(REMOVE_RECURSE "${corpus}" "${BUILD_DIR}/artifacts")
file(MAKE_DIRECTORY "${corpus}" "${BUILD_DIR}/artifacts")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env UBSAN_OPTIONS=print_stacktrace=1 ${sanitizers}
          "${BUILD_DIR}/${FUZZER}" -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10
          -rss_limit_mb=2048 "-artifact_prefix=${BUILD_DIR}/artifacts/" -print_final_stats=1
          "${corpus}" "${SOURCE_DIR}/seeds"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (exit ${rc}); see ${BUILD_DIR}/artifacts")
endif()
