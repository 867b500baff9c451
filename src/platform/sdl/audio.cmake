# The SDL_mixer audio backend, included by this folder's CMakeLists.txt.
add_library(cj_platform_sdl_audio ${CMAKE_CURRENT_LIST_DIR}/mixer_audio.cpp)
target_link_libraries(cj_platform_sdl_audio PUBLIC cj_runtime_audio PRIVATE SDL2::SDL2 PkgConfig::SDL2_MIXER)
