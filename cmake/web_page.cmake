# SPDX-License-Identifier: MIT
# The page of the web build: build/web/index.html with index.js and index.wasm, and the game's
# data in packages under build/web/data/ (tools/web_packages.py), fetched as the game needs them.
# The page's scripted inputs (--script tools/scripts/...) come with the first package.
set(cj_shell ${CMAKE_SOURCE_DIR}/src/platform/web/shell.html)
set_target_properties(cuckoo-junction PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(cuckoo-junction PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  # the data packages are loaded into the file system after start
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  # SDL's audio resumes the page's sound at the first touch, click or key through these (read
  # from a file: a shell would take their $ for its own)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
  # emscripten 3.1.6's HTML minifier fails; the page is ours and small
  -sMINIFY_HTML=0 "SHELL:--shell-file ${cj_shell}")
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_property(TARGET cuckoo-junction APPEND PROPERTY LINK_DEPENDS ${cj_shell})

set(cj_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB_RECURSE cj_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/data/start.data ${CMAKE_BINARY_DIR}/data/start.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          python3 ${CMAKE_SOURCE_DIR}/tools/web_packages.py ${CMAKE_SOURCE_DIR}/assets ${cj_font}
          ${CMAKE_BINARY_DIR}/data ${CMAKE_SOURCE_DIR}/tools/scripts@/tools/scripts
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_packages.py ${cj_data_files}
  COMMENT "Packing the game's data for the page"
  VERBATIM)
add_custom_target(cj_web_data ALL DEPENDS ${CMAKE_BINARY_DIR}/data/start.data)
