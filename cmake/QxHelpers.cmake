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
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QX_RUN_DIR=${QX_RUN_DIR}")
  if(T_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${T_LOCK})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
