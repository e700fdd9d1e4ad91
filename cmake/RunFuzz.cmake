# Configures and builds a fuzz target project with clang, then runs its
# target for a bounded time. Run by the tests link_fuzz and inputs_fuzz:
#   cmake -DSOURCE_DIR=<project folder> -DBUILD_DIR=<build folder> -DCXX=<clang++>
#         -DFUZZER=<fuzz executable> [-DQT5_DIR=<Qt5 config folder>] [-DSECONDS=20]
#         [-DMAX_LEN=1024] -P RunFuzz.cmake
# SECONDS 0 only builds. Fails on a build error or on any crash the fuzzer
# finds (the input that made it is left in <build folder>/artifacts). The
# seeds are the files in <project folder>/seeds.
if(NOT CXX)
  message(FATAL_ERROR "clang++ was not found; install the packages of scripts/packages.txt")
endif()
if(NOT FUZZER)
  message(FATAL_ERROR "FUZZER names the fuzz executable to build and run")
endif()
if(NOT DEFINED SECONDS)
  set(SECONDS 20)
endif()
if(NOT DEFINED MAX_LEN)
  set(MAX_LEN 1024)
endif()

set(qt_arg "")
if(QT5_DIR)
  set(qt_arg "-DQt5_DIR=${QT5_DIR}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}"
          "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${qt_arg}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz target failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" -j 2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the fuzz target failed")
endif()
if(SECONDS EQUAL 0)
  return()
endif()

# A fresh corpus each run; the seeds in the source tree are only read.
set(corpus "${BUILD_DIR}/corpus")
file(REMOVE_RECURSE "${corpus}" "${BUILD_DIR}/artifacts")
file(MAKE_DIRECTORY "${corpus}" "${BUILD_DIR}/artifacts")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env UBSAN_OPTIONS=print_stacktrace=1
          "${BUILD_DIR}/${FUZZER}" -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10
          -rss_limit_mb=2048 "-artifact_prefix=${BUILD_DIR}/artifacts/" -print_final_stats=1
          "${corpus}" "${SOURCE_DIR}/seeds"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (exit ${rc}); see ${BUILD_DIR}/artifacts")
endif()
