# Shared compile settings and the helper that turns one source folder into one library.

add_library(tf_options INTERFACE)
target_compile_options(tf_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# GCC 12 at -O3 reports overlapping copies inside std::string's own inlined code (a known
# false positive of -Wrestrict), so that one warning stays off.
target_compile_options(tf_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(TF_WARNINGS_AS_ERRORS)
  target_compile_options(tf_options INTERFACE -Werror)
endif()
# GCC leaves float-to-integer overflow out of -fsanitize=undefined; the game turns many
# computed figures into whole numbers, so that check is asked for by name, and every finding
# stops the test that made it.
if(TF_SANITIZE)
  target_compile_options(tf_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                              -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(tf_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(TF_FUZZ_ENGINE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TF_FUZZ_ENGINE needs Clang (libFuzzer)")
  endif()
  # The fuzzer's coverage in every library; each fuzz program links the fuzzer itself.
  target_compile_options(tf_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(tf_options INTERFACE -fsanitize=address,undefined)
endif()

# tf_layer(<name> [DEPS <targets>...])
# Every .cpp below src/<name>/ belongs to the library tf_<name>; headers are included as
# "<name>/File.h" from src/.
function(tf_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(tf_${name} STATIC ${sources})
    target_include_directories(tf_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tf_${name} PUBLIC tf_options ${ARG_DEPS})
  else()
    # A layer with headers only (or none yet) still takes its place in the graph.
    add_library(tf_${name} INTERFACE)
    target_include_directories(tf_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tf_${name} INTERFACE tf_options ${ARG_DEPS})
  endif()
endfunction()
