# SPDX-License-Identifier: MIT
# The web build's toolchain: Debian's emscripten, with the libraries that scripts/web-deps.sh
# made in its cache folder (the same folder that script computes from its own hash).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/../scripts/web-deps.sh cj_web_hash)
string(SUBSTRING ${cj_web_hash} 0 12 cj_web_key)
if(DEFINED ENV{CJ_WEB_CACHE})
  set(cj_web_cache $ENV{CJ_WEB_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(cj_web_cache $ENV{XDG_CACHE_HOME}/cuckoo-junction-web)
else()
  set(cj_web_cache $ENV{HOME}/.cache/cuckoo-junction-web)
endif()
set(CJ_WEB_PREFIX ${cj_web_cache}/${cj_web_key}/prefix)
if(NOT EXISTS ${CJ_WEB_PREFIX}/.complete)
  message(FATAL_ERROR "No web libraries in ${CJ_WEB_PREFIX}: run scripts/web-deps.sh first "
                      "(scripts/web.sh does)")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH ${CJ_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${CJ_WEB_PREFIX})
# else the sysroot's stand-in config (which would download SDL) wins
set(SDL2_DIR ${CJ_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "SDL2 of the web libraries")
# pkg-config reads the web libraries' .pc files and never the system's
set(ENV{PKG_CONFIG_LIBDIR} ${CJ_WEB_PREFIX}/lib/pkgconfig:${CJ_WEB_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# emcmake's own emulator passes node a flag that node 20 refuses
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch")
