# Building for WebAssembly with Debian's emscripten (emcmake cmake ...): SIMD instructions,
# GoogleTest compiled from Debian's sources, and test programs that run under node with the
# host's files.

# A module built with SIMD instructions does not load where they are missing; every browser
# and node of the last years has them.
option(TARNWING_WASM_SIMD "Build with WebAssembly SIMD (-msimd128); OFF for comparison" ON)
if(TARNWING_WASM_SIMD)
    add_compile_options(-msimd128)
endif()
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# emcc runs its JavaScript tools (acorn) through node, which needs Debian's modules in its path
# when it is not Debian's own node.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Test programs run under node. emcc 3.1.6 programs need node's own fetch switched off to load
# their .wasm from a file (node 18 and later); emcmake's default emulator switch is not known to
# current node.
find_program(TW_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TW_NODE} --no-experimental-fetch)

# tw_node_program(target): a program that runs under node and reads and writes the host's files.
function(tw_node_program target)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()

# GoogleTest from Debian's libgtest-dev sources, without threads (it names its targets GTest::*).
if(TARNWING_BUILD_TESTS AND NOT TARGET GTest::gtest)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
