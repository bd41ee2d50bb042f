# Shared build rules: warnings, sanitizers and the helpers every folder uses.

set(TT_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
# Warnings as errors is a CI setting: a packager's compiler may know warnings ours does not.
if(TT_WERROR)
  list(APPEND TT_WARNINGS -Werror)
endif()

# The sanitizer presets build at -O1, where GCC 12 sees its own instrumentation as reads of
# uninitialised members inside libstdc++'s headers (std::regex's states, std::function).
# The plain and Release builds keep the warning.
if(TT_SANITIZE OR TT_TSAN)
  list(APPEND TT_WARNINGS -Wno-maybe-uninitialized)
endif()
if(TT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(TT_SANITIZED=1)
endif()
if(TT_FUZZ)
  # Every library is instrumented for libFuzzer's coverage; only the fuzz targets link its
  # main (tests/fuzz/). Clang 14 cannot emit the function-type check's prologue beside the
  # coverage tables in coroutines ("cannot represent a difference across sections"), so
  # that one check of UndefinedBehaviorSanitizer is left out here.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(TT_SANITIZED=1)
endif()
if(TT_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The packaged assets. The programs find them at ../share/${TT_SHARE_NAME} from their own
# folder: installed, that is <prefix>/share/${TT_SHARE_NAME}; in the build tree, a link to
# the checkout's assets. Tests and benchmarks read the checkout's folder directly.
set(TT_ASSET_DIR ${CMAKE_SOURCE_DIR}/assets)
set(TT_SHARE_NAME tiletray)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${TT_ASSET_DIR} ${CMAKE_BINARY_DIR}/share/${TT_SHARE_NAME} SYMBOLIC)

# tt_test_program(<target>): a test or benchmark program, which reads the checkout's
# assets unless TT_ASSET_DIR says otherwise and runs in the neutral locale.
function(tt_test_program name)
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestProgramSettings.cpp)
  target_compile_definitions(${name} PRIVATE TT_ASSET_DIR="${TT_ASSET_DIR}")
endfunction()

# tt_library(<name> [DEPS <targets...>])
# Builds every .cpp below the calling folder into one static library named <name>.
function(tt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set_property(GLOBAL APPEND PROPERTY TT_LIBS ${name})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${TT_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tt_test(<name> [DEPS <targets...>] [TIMEOUT <seconds per test, 300 unless given>]
#         [COST <weight>])
# Builds every .cpp below the calling folder into one GoogleTest executable
# and registers each test with CTest. CTest starts tests of a higher COST first, so a
# program of long tests gives them one and they do not finish last, alone.
function(tt_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             TT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  tt_test_program(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST})
endfunction()
