# Every C++ source below the given folders.
function(fendrel_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ as a layer. Its include root holds only that folder, so a layer sees just the layers it links.
# Layers are object libraries because kinds register themselves at static initialisation, which an archive would drop.
function(fendrel_layer name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
  fendrel_sources(sources ${name})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${root})
endfunction()
