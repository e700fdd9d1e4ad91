# qx_add_fuzz_test(<test> OPTION <switch> FUZZER <executable>
#                  SOURCE_DIR <project folder> TARGET <build target>
#                  SECONDS <s> TIMEOUT <s> [MAX_LEN <bytes>] WATCH <folders...>)
# A fuzz target is a clang project of its own (libFuzzer and the sanitizers)
# while the program builds with g++. The build configures and builds it into
# <binary folder>/fuzz, as part of `all` and as target <build target>; the
# test <test> only runs it for <s> seconds (cmake/RunFuzz.cmake).
#
# The sub-build is started again only when a file it may use has changed:
# one in the project folder or a source or header directly in one of the
# WATCH folders (the folders of the program's sources it compiles).
find_program(QX_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)

function(qx_add_fuzz_test name)
  cmake_parse_arguments(F "" "OPTION;FUZZER;SOURCE_DIR;TARGET;SECONDS;TIMEOUT;MAX_LEN" "WATCH" ${ARGN})
  if(NOT QX_CLANGXX)
    message(FATAL_ERROR
      "clang++ was not found; it builds the fuzz target of test ${name}. Install the packages of "
      "scripts/packages.txt, or configure with -D${F_OPTION}=OFF to leave the fuzz tests out.")
  endif()
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 1024)
  endif()
  set(build_dir "${CMAKE_CURRENT_BINARY_DIR}/fuzz")
  set(stamp "${build_dir}/built.stamp")

  file(GLOB_RECURSE watched "${F_SOURCE_DIR}/*")
  foreach(folder IN LISTS F_WATCH)
    file(GLOB in_folder "${folder}/*.cpp" "${folder}/*.h")
    list(APPEND watched ${in_folder})
  endforeach()

  set(launcher "")
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher "-DLAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS "${build_dir}/${F_FUZZER}"
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${F_SOURCE_DIR} -DBUILD_DIR=${build_dir}
            -DCXX=${QX_CLANGXX} -DFUZZER=${F_FUZZER} -DQT5_DIR=${Qt5_DIR} ${launcher}
            -P "${PROJECT_SOURCE_DIR}/cmake/BuildFuzz.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${watched} "${PROJECT_SOURCE_DIR}/cmake/BuildFuzz.cmake"
    COMMENT "Building the fuzz target ${F_FUZZER} with clang"
    VERBATIM)
  add_custom_target(${F_TARGET} ALL DEPENDS "${stamp}")

  qx_add_paced_test(${name} TIMEOUT ${F_TIMEOUT}
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${F_SOURCE_DIR} -DBUILD_DIR=${build_dir}
            -DFUZZER=${F_FUZZER} -DSECONDS=${F_SECONDS} -DMAX_LEN=${F_MAX_LEN}
            "-DASAN_OPTIONS=${QX_ASAN_OPTIONS}" "-DLSAN_OPTIONS=${QX_LSAN_OPTIONS}"
            -P "${PROJECT_SOURCE_DIR}/cmake/RunFuzz.cmake")
endfunction()
