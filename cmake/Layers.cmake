# Shared compile settings and the helper that turns one source folder into one library.

add_library(tf_options INTERFACE)
target_compile_options(tf_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# GCC 12 at -O3 reports overlapping copies inside std::string's own inlined code (a known
# false positive of -Wrestrict), so that one warning stays off.
target_compile_options(tf_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(TF_WARNINGS_AS_ERRORS)
  target_compile_options(tf_options INTERFACE -Werror)
endif()
# Clang before 19 leaves C++14's sized deallocation off unless asked, and model/World.cpp
# returns its block through the sized operator delete.
target_compile_options(tf_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:-fsized-deallocation>)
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

# ---- the sanitizer build's cold code ------------------------------------------------------
# Nine tenths of a library batch's compile time in the sanitizer build went to optimising and
# generating the code of the sanitizers' checks (-O1 took three times as long as -O0), while
# its tests spend their time in a few layers' code: the records and files, the game engine.
# In a build with cold code (the sanitizer build by default), only the layers named HOT in
# tf_layer keep the build's optimisation; every other library, the program, the fixtures and
# the fuzz harness compile at TF_COLD_OPTIMISATION, as the test programs do (tests/, -O0).
# Empty: every library at the build's optimisation.
if(TF_SANITIZE)
  set(tf_cold_default -O0)
else()
  set(tf_cold_default "")
endif()
set(TF_COLD_OPTIMISATION "${tf_cold_default}" CACHE STRING
    "Optimisation of the libraries outside the hot layers (empty: the build's own)")

# tf_cold(<target>): the target compiles at TF_COLD_OPTIMISATION (once; the compilers take the
# last -O they are given, and a target's own options come after the build type's).
function(tf_cold target)
  if(NOT TF_COLD_OPTIMISATION)
    return()
  endif()
  get_target_property(done ${target} TF_COLD)
  if(NOT done)
    target_compile_options(${target} PRIVATE ${TF_COLD_OPTIMISATION})
    set_target_properties(${target} PROPERTIES TF_COLD ON)
  endif()
endfunction()

# tf_hot_first(<program>): the program links the hot layers' objects ahead of its own. An inline
# function (a header's, the standard library's, fmt's) that a compiler leaves out of line is
# compiled into every object that calls it, and the linker keeps the first copy it reads, the
# rest thrown away: a program's own objects come first, then its libraries from the top layer
# down, so every program ran the copies of its coldest code (the test programs' -O0, and in a
# build with cold code the cold layers') also where the hot layers call them. In the sanitizer
# build the bundled league's seeded season spent half its time in such copies (the generator's
# draw, the records' texts, std::string's members) and took 108 s instead of 40 s. With the hot
# layers' objects read first their copies are kept; those objects were linked into every such
# program already, through the fixtures or the program's layers.
function(tf_hot_first target)
  get_property(hot GLOBAL PROPERTY TF_HOT_LAYERS)
  if(NOT hot)
    return()
  endif()
  set(files)
  foreach(layer IN LISTS hot)
    list(APPEND files $<TARGET_FILE:${layer}>)
  endforeach()
  list(JOIN files "," joined)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive,${joined},--no-whole-archive")
  target_link_libraries(${target} PRIVATE ${hot})
endfunction()

# ---- build speed: unity batches and precompiled headers -----------------------------------
# Most of a translation unit's time goes to parsing the same headers (the standard library,
# fmt, GoogleTest, model/World.h and its records), so the build compiles each folder's sources
# together in batches (a unity build) and precompiles those headers once. Both can be turned
# off, e.g. -DTF_UNITY_BUILD=OFF to compile one file at a time while working on it.
option(TF_UNITY_BUILD "Compile the sources of each folder together in batches (unity build)" ON)
# One batch a folder by default: the run, season and test commands all build so
# (scripts/build-config.sh), and a bare configure builds as they do.
set(TF_UNITY_BATCH_SIZE 0 CACHE STRING
    "Most sources of one folder in one unity batch; 0 puts each folder in one batch")
# A second way of batching, for a build that checks the first: with N above 0 each folder's
# files are taken in reverse name order and dealt into N batches in turn, so that a file seldom
# has the same files before it in its batch as in one batch a folder, and a file that names what
# only an earlier file of its folder includes fails to compile there (the test command's
# sanitizer build; docs/ARCHITECTURE.md, "Build").
set(TF_UNITY_DEAL 0 CACHE STRING
    "Deal each folder's files, in reverse name order, into this many unity batches (0: batches by TF_UNITY_BATCH_SIZE)")
option(TF_PRECOMPILE_HEADERS "Precompile the headers nearly every file includes" ON)
# CMake marks a precompiled header set as a system header, which would hide every warning of
# the project's own headers in it (model/World.h and its records) from the whole build. Without
# the mark each header of a set is checked once, when the set is compiled.
set(CMAKE_PCH_PROLOGUE "")
# GCC 12 loses the system-header status of the standard library's code read from a precompiled
# header, so its known false alarms on std::string's inlined copies (-Wstringop-overflow,
# -Wstringop-overread and -Warray-bounds, the family of -Wrestrict above) reach files that
# assign a literal to a string. Builds without precompiled headers keep those warnings (bounds
# faults in the tests are the sanitizer build's to find).
if(TF_PRECOMPILE_HEADERS)
  target_compile_options(tf_options INTERFACE
                         "$<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds>")
endif()

# tf_unity(<target>)
# Batches the target's .cpp files folder by folder: files of one folder share a batch, files of
# two folders never do, so a batch only ever holds files that live together (a folder's
# `using namespace` of its own namespace reaches only its own files). Within a folder the files
# are taken in name order, TF_UNITY_BATCH_SIZE at a time. Every file must still compile on its
# own and beside any other file of its folder (docs/ARCHITECTURE.md, "Build"); a file that
# cannot is set apart (tf_unity_apart), or given a UNITY_GROUP of its own, before this is called.
function(tf_unity target)
  if(NOT TF_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  list(SORT sources)
  if(TF_UNITY_DEAL GREATER 0)
    list(REVERSE sources)
  endif()
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(own_group ${source} UNITY_GROUP)
    if(skip OR own_group)
      continue()
    endif()
    get_filename_component(folder ${source} ABSOLUTE BASE_DIR ${target_dir})
    get_filename_component(folder ${folder} DIRECTORY)
    file(RELATIVE_PATH folder ${target_dir} ${folder})
    string(MAKE_C_IDENTIFIER "f_${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    if(TF_UNITY_DEAL GREATER 0)
      math(EXPR batch "${count_${key}} % ${TF_UNITY_DEAL}")
    elseif(TF_UNITY_BATCH_SIZE GREATER 0)
      math(EXPR batch "${count_${key}} / ${TF_UNITY_BATCH_SIZE}")
    else()
      set(batch 0)
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
  if(TF_UNITY_DEAL GREATER 0)
    # A batch lists its files in the target's order of sources: the reverse name order.
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# tf_unity_apart(<sources>...)
# Sources that define a file-local name (in an anonymous namespace, static, a file's constant,
# alias or macro) that another source of their folder defines too: each compiles on its own,
# outside the batches. Named in the folder's CMakeLists.txt before its target is made.
function(tf_unity_apart)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# tf_pch(<name> HEADERS <headers>... [DEPS <targets>...])
# One set of precompiled headers, compiled once into the holder target tf_pch_<name> and
# reused by every target given it with tf_use_pch. DEPS are the libraries whose headers the set
# includes; a target reusing the set must be compiled with the same options and macros (it links
# tf_options and fmt as every target does, and the same DEPS where they add options or macros,
# as Qt does with -fPIC), else the compiler refuses the header and warnings as errors stop the
# build.
function(tf_pch name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPS" ${ARGN})
  if(NOT TF_PRECOMPILE_HEADERS)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Holder of the precompiled headers '${name}'.\n")
  endif()
  add_library(tf_pch_${name} OBJECT ${stub})
  # A set is made at the level of the code that uses it: the cold level, but for a hot set.
  if(NOT name MATCHES "_hot$")
    tf_cold(tf_pch_${name})
  endif()
  target_include_directories(tf_pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tf_pch_${name} PRIVATE tf_options ${ARG_DEPS})
  target_precompile_headers(tf_pch_${name} PRIVATE ${ARG_HEADERS})
  if(TF_PCH_COMPILER_LAUNCHER)
    set_target_properties(tf_pch_${name} PROPERTIES CXX_COMPILER_LAUNCHER "${TF_PCH_COMPILER_LAUNCHER}")
  endif()
endfunction()

# tf_links_qt(<var> <libraries>...): whether any of the libraries is one of Qt's or links one.
function(tf_links_qt var)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^Qt6::")
      set(${var} ON PARENT_SCOPE)
      return()
    endif()
    if(lib MATCHES "^tf_" AND TARGET ${lib})
      get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
      if(links)
        tf_links_qt(inner ${links})
        if(inner)
          set(${var} ON PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${var} OFF PARENT_SCOPE)
endfunction()

# tf_use_pch(<target> <name>): the target's sources start from the precompiled set <name>
# (none: from no set). Qt compiles everything that links it with -fPIC and its macros, so a
# target that links Qt, itself or through a library, takes the set's Qt twin <name>_qt (the
# same headers made with Qt's options), or none where the set has no twin. Called after the
# target's libraries are named.
#
# A set named <set>_hot is the hot code's (tf_layer's HOT): made at the build's own optimisation
# in a build with cold code, and the usual <set> in any other build. A target given any other
# set compiles at the cold level (tf_cold), the level the set was made at.
function(tf_use_pch target name)
  if(name MATCHES "^(.*)_hot$")
    if(NOT TARGET tf_pch_${name})
      set(name ${CMAKE_MATCH_1})
    endif()
  elseif(NOT name STREQUAL "none")
    tf_cold(${target})
  endif()
  if(NOT TF_PRECOMPILE_HEADERS OR name STREQUAL "none")
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    tf_links_qt(qt ${links})
    if(qt AND NOT name MATCHES "_qt$")
      set(name ${name}_qt)
    endif()
  endif()
  if(TARGET tf_pch_${name})
    target_precompile_headers(${target} REUSE_FROM tf_pch_${name})
  endif()
endfunction()

# The standard library headers most files include, and fmt.
set(TF_PCH_STD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <functional>
    <initializer_list> <memory> <optional> <string> <string_view> <utility> <vector>
    <fmt/format.h>)

# tf_layer(<name> [HOT] [DEPS <targets>...] [PCH <set>])
# Every .cpp below src/<name>/ belongs to the library tf_<name>; headers are included as
# "<name>/File.h" from src/. The library is a unity build (tf_unity) and starts from the
# precompiled set <set> (default: world, the standard library, fmt and model/World.h; none for
# the support layer, below the World); a layer whose files include other heavy headers (Qt's)
# makes a set of its own with tf_pch and names it. A folder that holds two libraries, one above
# the other, names them apart: FOLDER <sub> takes only the sources below the subfolder <sub>,
# EXCLUDE <subs>... leaves out the sources below those subfolders (the other library's).
# HOT marks a layer whose code the tests spend their time in: in a build with cold code it keeps
# the build's optimisation (and the hot twin of its set), where the other layers are cold, and
# the programs that call tf_hot_first read its objects first.
function(tf_layer name)
  cmake_parse_arguments(ARG "HOT" "PCH;FOLDER" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH world)
  endif()
  if(ARG_HOT AND NOT ARG_PCH STREQUAL "none")
    set(ARG_PCH ${ARG_PCH}_hot)
  endif()
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_FOLDER)
    set(root ${root}/${ARG_FOLDER})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(tf_${name} STATIC ${sources})
    target_include_directories(tf_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tf_${name} PUBLIC tf_options ${ARG_DEPS})
    tf_unity(tf_${name})
    if(ARG_HOT)
      set_property(GLOBAL APPEND PROPERTY TF_HOT_LAYERS tf_${name})
    else()
      tf_cold(tf_${name})
    endif()
    tf_use_pch(tf_${name} ${ARG_PCH})
  else()
    # A layer with headers only (or none yet) still takes its place in the graph.
    add_library(tf_${name} INTERFACE)
    target_include_directories(tf_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tf_${name} INTERFACE tf_options ${ARG_DEPS})
  endif()
endfunction()
