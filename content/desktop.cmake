# What the desktop needs to list and launch the game: the icon at the usual sizes, rendered from
# the sprite AppIcon, and the AppStream data with the game's version. Both land in
# ${VELLMOOR_DESKTOP_DIR}: the game itself never reads them.
file(GLOB icon_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art/*.svg")
set(icon_mark "${VELLMOOR_DESKTOP_DIR}/icons/256x256/apps/${VELLMOOR_APP_ID}.png")
add_custom_command(
  OUTPUT "${icon_mark}"
  COMMAND vellmoor_atlas "${CMAKE_CURRENT_SOURCE_DIR}/art" --icon "${VELLMOOR_DESKTOP_DIR}/icons"
          --icon-name ${VELLMOOR_APP_ID}
  DEPENDS vellmoor_atlas ${icon_sources}
  COMMENT "Rendering the application icon"
  VERBATIM)
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/desktop/${VELLMOOR_APP_ID}.metainfo.xml"
               "${VELLMOOR_DESKTOP_DIR}/${VELLMOOR_APP_ID}.metainfo.xml" @ONLY)
add_custom_target(content_desktop DEPENDS "${icon_mark}")
add_dependencies(vellmoor_content content_desktop)
