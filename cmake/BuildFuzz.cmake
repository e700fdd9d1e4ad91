# Configures and builds a fuzz target project with clang (run by the build,
# see QxFuzz.cmake):
#   cmake -DSOURCE_DIR=<project folder> -DBUILD_DIR=<build folder> -DCXX=<clang++>
#         -DFUZZER=<fuzz executable> [-DQT5_DIR=<Qt5 config folder>]
#         [-DLAUNCHER=<compiler launcher>] [-DJOBS=2] -P BuildFuzz.cmake
if(NOT CXX)
  message(FATAL_ERROR "clang++ was not found; install the packages of scripts/packages.txt")
endif()
if(NOT DEFINED JOBS)
  set(JOBS 2)
endif()

set(args "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if(QT5_DIR)
  list(APPEND args "-DQt5_DIR=${QT5_DIR}")
endif()
if(LAUNCHER)
  list(APPEND args "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" ${args}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz target failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" -j ${JOBS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the fuzz target failed")
endif()
if(NOT EXISTS "${BUILD_DIR}/${FUZZER}")
  message(FATAL_ERROR "the fuzz build made no ${BUILD_DIR}/${FUZZER}")
endif()
