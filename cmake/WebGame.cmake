# The whole game for a browser, configured with emcmake into build-web/ (scripts/web.sh): the
# same project, without what a browser cannot have (system fonts, the desktop's window and its
# run, the asset tools, the desktop files, the tests of the native backends and of the game,
# which run natively), the libraries of scripts/web-deps.sh, and the program linked as a page
# with the native build's data.

# The prefix where scripts/web-deps.sh installed SDL2, libpng, zlib, libsndfile, libvorbis and
# libogg built for WebAssembly.
set(TARNWING_WEB_DEPS "" CACHE PATH "Prefix of the WebAssembly libraries (scripts/web-deps.sh)")
# They come before emscripten's own folder, whose SDL2 would be its "port", downloaded.
if(TARNWING_WEB_DEPS)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${TARNWING_WEB_DEPS})
    set(SDL2_DIR ${TARNWING_WEB_DEPS}/lib/cmake/SDL2 CACHE PATH "SDL2 built for WebAssembly" FORCE)
    set(ENV{PKG_CONFIG_LIBDIR} ${TARNWING_WEB_DEPS}/lib/pkgconfig)
endif()

# Sound goes through emscripten's own OpenAL: headers in its system folder, the library a link
# option.
if(NOT TARGET OpenAL::OpenAL)
    add_library(OpenAL::OpenAL INTERFACE IMPORTED)
    set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS -lopenal)
endif()

# The game reports the errors it catches (ApplicationErrors): WebAssembly's own exceptions,
# which cost nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
foreach(tw_gtest_target gtest gtest_main gmock gmock_main)
    if(TARGET ${tw_gtest_target})
        target_compile_options(${tw_gtest_target} PRIVATE -fwasm-exceptions)
    endif()
endforeach()

set(TW_LEFT_OUT_FOLDERS
    platform/fonts platform/sdl/window program/desktop
    tools/assetgen tools/qdbtool tools/coredemo
    desktop
    tests/engine tests/tools tests/desktop tests/e2e
    tests/game/support tests/game/shell tests/game/player tests/game/enemies tests/game/effects
    tests/game/scenery tests/game/headless tests/game/replay
    tests/platform/sdl tests/platform/openal tests/platform/fonts tests/platform/null)

# tw_web_page(target): links the game as a page's program and lays the page out beside it: the
# page, its script, the game's data from the native build (the folder of
# TARNWING_GAME_DATA_FILE) and the list of data files the page downloads.
function(tw_web_page target)
    target_link_options(${target} PRIVATE
        -lidbfs.js -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
        "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','UTF8ToString']" -sINITIAL_MEMORY=134217728
        $<$<CONFIG:Release>:-O3>)

    get_filename_component(data_dir ${TARNWING_GAME_DATA_FILE} DIRECTORY)
    file(GLOB songs CONFIGURE_DEPENDS ${data_dir}/FX/*.qdb)
    if(NOT EXISTS ${TARNWING_GAME_DATA_FILE} OR NOT songs)
        message(FATAL_ERROR "The browser build takes the game's data from a native build: build "
                            "it first (scripts/web.sh does), then set TARNWING_GAME_DATA_FILE to its GameData.qdb")
    endif()
    set(page_dir ${PROJECT_SOURCE_DIR}/platform/web/page)
    file(GLOB page_files CONFIGURE_DEPENDS ${page_dir}/*)
    # The page's icon is the desktop's, drawn by the native build when it drew those.
    set(icon ${data_dir}/desktop/icons/hicolor/64x64/apps/io.github.tarnwing.Tarnwing.png)
    set(icon_copy)
    if(EXISTS ${icon})
        set(icon_copy COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon} ${PROJECT_BINARY_DIR}/icon.png)
    endif()

    set(out ${PROJECT_BINARY_DIR})
    set(outputs ${out}/data-files.json ${out}/GameData.qdb)
    foreach(file ${page_files})
        get_filename_component(name ${file} NAME)
        list(APPEND outputs ${out}/${name})
    endforeach()
    set(data_names GameData.qdb)
    foreach(song ${songs})
        get_filename_component(name ${song} NAME)
        list(APPEND outputs ${out}/FX/${name})
        list(APPEND data_names FX/${name})
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/FX
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TARNWING_GAME_DATA_FILE} ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${songs} ${out}/FX
        ${icon_copy}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${out} "-DFILES=${data_names}" -DLIST=${out}/data-files.json
                -P ${PROJECT_SOURCE_DIR}/cmake/WebDataList.cmake
        DEPENDS ${page_files} ${TARNWING_GAME_DATA_FILE} ${songs} ${PROJECT_SOURCE_DIR}/cmake/WebDataList.cmake
        COMMENT "Laying out the page and the game's data"
        VERBATIM)
    add_custom_target(tw_web_page ALL DEPENDS ${outputs})
    add_dependencies(${target} tw_web_page)
endfunction()
