# The reference pages written from one source each by tools/reference_data are generated into the
# build tree, a second resource folder the bundle also looks in, rather than kept in git beside
# their source.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ZELVOR_GENERATED_BUNDLE_DIR "${CMAKE_BINARY_DIR}/generated_resources")

set(generators "${CMAKE_SOURCE_DIR}/tools/reference_data")
set(generated_html "${ZELVOR_GENERATED_BUNDLE_DIR}/html")
set(generated_pages 78xx.html iPad_78xx.html cubieboard.html cubietruck.html wire_current.html)
list(TRANSFORM generated_pages PREPEND "${generated_html}/")
# -B: no bytecode beside the generators, so the build leaves the source tree as it is.
add_custom_command(OUTPUT ${generated_pages}
  COMMAND ${Python3_EXECUTABLE} -B ${generators}/regulators_78xx.py ${generated_html}
  COMMAND ${Python3_EXECUTABLE} -B ${generators}/board_placeholders.py ${generated_html}
  COMMAND ${Python3_EXECUTABLE} -B ${generators}/wire_current.py ${generated_html}
  DEPENDS ${generators}/html_page.py ${generators}/regulators_78xx.py ${generators}/board_placeholders.py
          ${generators}/wire_current.py ${CMAKE_SOURCE_DIR}/data/reference/wire_current.csv
  COMMENT "Generating the reference pages kept out of git"
  VERBATIM)
add_custom_target(zelvor_generated_pages DEPENDS ${generated_pages})
