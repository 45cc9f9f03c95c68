# The program's two header-only libraries come from the build machine's
# packages (nlohmann-json3-dev, libcli11-dev). Only their own folders are
# linked into the build tree: the machine's whole include folder would put
# its C library's headers ahead of MinGW's.
set(QUORBITAL_HOST_INCLUDE /usr/include CACHE PATH "Where the header-only libraries' folders are")
set(QUORBITAL_HEADER_ONLY_DIR ${CMAKE_BINARY_DIR}/header-only)
foreach(entry nlohmann/json.hpp CLI/CLI.hpp)
  get_filename_component(folder ${entry} DIRECTORY)
  if(NOT EXISTS ${QUORBITAL_HOST_INCLUDE}/${entry})
    message(FATAL_ERROR "${QUORBITAL_HOST_INCLUDE}/${entry} is missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(MAKE_DIRECTORY ${QUORBITAL_HEADER_ONLY_DIR})
  if(NOT EXISTS ${QUORBITAL_HEADER_ONLY_DIR}/${folder})
    file(CREATE_LINK ${QUORBITAL_HOST_INCLUDE}/${folder} ${QUORBITAL_HEADER_ONLY_DIR}/${folder} SYMBOLIC COPY_ON_ERROR)
  endif()
endforeach()
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${QUORBITAL_HEADER_ONLY_DIR})
endforeach()
