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
    game
)
if(TARNWING_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests/platform/raster)
    add_subdirectory(tests/game/frames)
endif()
if(TARNWING_BUILD_BENCH)
    add_subdirectory(bench)
endif()
