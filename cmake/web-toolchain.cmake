# SPDX-License-Identifier: MIT
# The web build's toolchain: Debian's emscripten, with the libraries that scripts/web-deps.sh
# made in its cache folder, as that script names it (its key is computed there alone).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/web-deps.sh --print-prefix
                OUTPUT_VARIABLE CJ_WEB_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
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
