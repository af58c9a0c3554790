# TARNWING_RASTER_ONLY: the rasterizer, the game code that finds recorded frames' textures in
# the data file, the raster tests, the recorded-frames test and the frame timing; no platform
# backends, asset tools or other tests. The WebAssembly raster tests build this way; the game
# data they read comes from a native build (TARNWING_GAME_DATA_FILE).
tw_add_folders(
    datastore
    platform
    platform/raster
    engine/core
    engine/graphics
    engine/input
    engine/audio
)
# The game code that finds recorded frames' textures in the data file, and whatever it pulls
# in; not the settings file's reader, whose library (libinih) this build does not have.
find_package(ZLIB REQUIRED)
file(GLOB_RECURSE tw_game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp)
list(FILTER tw_game_sources EXCLUDE REGEX "/game/shell/GameSettings\\.cpp$")
add_library(tw_game STATIC ${tw_game_sources})
target_include_directories(tw_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tw_game PUBLIC tw_engine_core tw_engine_graphics tw_engine_input tw_engine_audio
    tw_datastore ZLIB::ZLIB)
tw_warnings(tw_game)
if(TARNWING_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests/platform/raster)
    add_subdirectory(tests/game/frames)
endif()
if(TARNWING_BUILD_BENCH)
    add_subdirectory(bench)
endif()
