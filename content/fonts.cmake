# The two font faces and their licences come from Debian's packages and ship with the game. The
# Latin face is copied as it is; the Chinese one is cut down to the characters the game can show
# (tools/fonts/subset_chinese.py), which takes it from 5.2 MB to about 1.3 MB.
set(latin_font /usr/share/fonts/truetype/lato/Lato-Black.ttf)
set(chinese_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
file(GLOB font_catalogues CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/text/*.po")
set(font_outputs "${VELLMOOR_CONTENT_DIR}/fonts/Lato-Black.ttf" "${VELLMOOR_CONTENT_DIR}/fonts/wqy-microhei.ttf")
add_custom_command(OUTPUT "${VELLMOOR_CONTENT_DIR}/fonts/Lato-Black.ttf"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${latin_font}" "${VELLMOOR_CONTENT_DIR}/fonts/Lato-Black.ttf"
  DEPENDS "${latin_font}" COMMENT "Font Lato-Black.ttf")
add_custom_command(OUTPUT "${VELLMOOR_CONTENT_DIR}/fonts/wqy-microhei.ttf"
  COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/fonts/subset_chinese.py" "${chinese_font}"
    "${VELLMOOR_CONTENT_DIR}/fonts/wqy-microhei.ttf" ${font_catalogues}
  DEPENDS "${chinese_font}" "${CMAKE_SOURCE_DIR}/tools/fonts/subset_chinese.py" ${font_catalogues}
  COMMENT "Font wqy-microhei.ttf, cut to the game's characters")
foreach(package fonts-lato fonts-wqy-microhei)
  set(out "${VELLMOOR_CONTENT_DIR}/fonts/${package}.copyright")
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "/usr/share/doc/${package}/copyright" "${out}" DEPENDS "/usr/share/doc/${package}/copyright")
  list(APPEND font_outputs "${out}")
endforeach()
add_custom_target(content_fonts DEPENDS ${font_outputs})
add_dependencies(vellmoor_content content_fonts)
