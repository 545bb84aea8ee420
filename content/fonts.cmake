# The two font faces and their licences come from Debian's packages and ship with the game.
set(font_sources
  /usr/share/fonts/truetype/lato/Lato-Black.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(font_outputs "")
foreach(font ${font_sources})
  get_filename_component(name "${font}" NAME)
  set(out "${VELLMOOR_CONTENT_DIR}/fonts/${name}")
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different "${font}" "${out}"
    DEPENDS "${font}" COMMENT "Font ${name}")
  list(APPEND font_outputs "${out}")
endforeach()
foreach(package fonts-lato fonts-wqy-microhei)
  set(out "${VELLMOOR_CONTENT_DIR}/fonts/${package}.copyright")
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "/usr/share/doc/${package}/copyright" "${out}" DEPENDS "/usr/share/doc/${package}/copyright")
  list(APPEND font_outputs "${out}")
endforeach()
add_custom_target(content_fonts DEPENDS ${font_outputs})
add_dependencies(vellmoor_content content_fonts)
