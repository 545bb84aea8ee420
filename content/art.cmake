# Art: every SVG sheet and clip table under art/ becomes the atlas pages and clips.txt.
# The tool owns ${VELLMOOR_CONTENT_DIR}/atlas; clips.txt is written last and marks a finished run.
file(GLOB art_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art/*.svg" "${CMAKE_CURRENT_SOURCE_DIR}/art/*.clips")
add_custom_command(
  OUTPUT "${VELLMOOR_CONTENT_DIR}/clips.txt"
  COMMAND vellmoor_atlas "${CMAKE_CURRENT_SOURCE_DIR}/art" "${VELLMOOR_CONTENT_DIR}"
  DEPENDS vellmoor_atlas ${art_sources}
  COMMENT "Packing the art atlases"
  VERBATIM)
add_custom_target(content_art DEPENDS "${VELLMOOR_CONTENT_DIR}/clips.txt")
add_dependencies(vellmoor_content content_art)
