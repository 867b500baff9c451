# SPDX-License-Identifier: MIT
# The web build's libraries (scripts/web-deps.sh) come with CMake packages of their own; they
# are given the names that pkg-config gives the desktop's, so that the folders link the same.
# SDL2_image's package asks for libpng even when it decodes PNG with its own stb_image, as here;
# it links nothing of it
add_library(PNG::PNG INTERFACE IMPORTED)
foreach(package SDL2_mixer SDL2_image SDL2_ttf Vorbis)
  find_package(${package} REQUIRED CONFIG)
endforeach()
function(cj_web_alias name target)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${target})
endfunction()
cj_web_alias(SDL2_MIXER SDL2_mixer::SDL2_mixer-static)
cj_web_alias(SDL2_IMAGE SDL2_image::SDL2_image-static)
cj_web_alias(SDL2_TTF SDL2_ttf::SDL2_ttf-static)
cj_web_alias(VORBISFILE Vorbis::vorbisfile)
