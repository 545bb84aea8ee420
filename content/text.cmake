# Compiles each language's PO catalogue into the .mo file the game reads with dgettext.
# `msgfmt --check` refuses a broken header, a duplicate key or a bad format string, so a faulty
# catalogue fails the build with its file and line.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

set(VELLMOOR_LANGUAGES en-us fr-fr de-de es-es pt-br it-it tr-tr ru-ru zh-cn zh-tw)
set(text_outputs "")
foreach(code ${VELLMOOR_LANGUAGES})
  set(po "${CMAKE_CURRENT_SOURCE_DIR}/text/${code}.po")
  set(mo "${VELLMOOR_CONTENT_DIR}/locale/${code}.mo")
  add_custom_command(
    OUTPUT "${mo}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VELLMOOR_CONTENT_DIR}/locale"
    COMMAND "${MSGFMT_EXECUTABLE}" --check --output-file "${mo}" "${po}"
    DEPENDS "${po}"
    COMMENT "Compiling text/${code}.po"
    VERBATIM)
  list(APPEND text_outputs "${mo}")
endforeach()

add_custom_target(content_text DEPENDS ${text_outputs})
add_dependencies(vellmoor_content content_text)
