# SPDX-License-Identifier: MIT
# cj_headers(target): the headers of the calling folder of src/ become reachable as
# "<folder>/<name>.hpp" to `target` and to what links it, and to nothing else: the folder is
# linked into build/include/<target>/, which is the target's only include path. A folder can
# then include only what its link line gives it, and the compiler says so when it tries.
function(cj_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC cj_options)
endfunction()
