# One interface target carries the flags every target of the project shares.
add_library(zelvor_common INTERFACE)
add_library(Zelvor::Common ALIAS zelvor_common)
target_compile_options(zelvor_common INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-missing-field-initializers)
target_include_directories(zelvor_common INTERFACE ${CMAKE_SOURCE_DIR})

if(ZELVOR_SANITIZE)
  target_compile_options(zelvor_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zelvor_common INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of a folder tree; new files join the build without editing any list.
function(zelvor_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
