# Shared build helpers. Every library is the .cpp files of one folder, so adding a unit
# needs no CMake edit; a folder lists only what it links against.

set(TW_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/tw_empty.cpp)
if(NOT EXISTS ${TW_EMPTY_SOURCE})
    file(WRITE ${TW_EMPTY_SOURCE} "// Keeps a library without sources of its own buildable.\n")
endif()

function(tw_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()
endfunction()

# tw_add_folders(dir...): add_subdirectory for each folder that has a CMakeLists.txt, but for
# those a build leaves out (TW_LEFT_OUT_FOLDERS: paths from the project's root).
macro(tw_add_folders)
    foreach(_tw_dir ${ARGN})
        file(RELATIVE_PATH _tw_from_root ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${_tw_dir})
        if(_tw_from_root IN_LIST TW_LEFT_OUT_FOLDERS)
            continue()
        endif()
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_tw_dir}/CMakeLists.txt)
            add_subdirectory(${_tw_dir})
        endif()
    endforeach()
endmacro()

# tw_library(name [GLOB_RECURSE] DEPS lib...): a static library of this folder's .cpp files.
function(tw_library name)
    cmake_parse_arguments(ARG "GLOB_RECURSE" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    if(ARG_GLOB_RECURSE)
        file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    else()
        file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_library(${name} STATIC ${srcs} ${TW_EMPTY_SOURCE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    tw_warnings(${name})
endfunction()

# The game's data file that tests and benchmarks read: this build's own, or a native build's
# where this one has no asset tools to make it (WebAssembly).
set(TARNWING_GAME_DATA_FILE "${PROJECT_BINARY_DIR}/GameData.qdb" CACHE FILEPATH
    "The GameData.qdb the tests and benchmarks read")

# tw_test(name DEPS lib...): one GoogleTest program of this folder's .cpp files.
function(tw_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    if(NOT TARGET GTest::gtest)
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT srcs)
        return() # the folder has no tests yet
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    tw_warnings(${name})
    if(EMSCRIPTEN)
        tw_node_program(${name})
    endif()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
