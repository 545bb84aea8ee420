# `cmake --install build --prefix P` lays the game out the way it looks for itself: the program in
# P/bin and its content in P/share/vellmoor, beside the desktop entry, icons and AppStream data.
# Tools and tests stay in the build folder.
include(GNUInstallDirs)

install(TARGETS vellmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build keeps debugging symbols for us; a player needs none of them, and they are most of the
# program's size.
install(CODE "
  set(game \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vellmoor\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${game}\" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"cannot strip \${game}\")
  endif()")

set(game_data "${CMAKE_INSTALL_DATADIR}/vellmoor")
install(FILES "${VELLMOOR_CONTENT_DIR}/clips.txt" DESTINATION ${game_data})
foreach(folder atlas audio effects fonts locale)
  install(DIRECTORY "${VELLMOOR_CONTENT_DIR}/${folder}" DESTINATION ${game_data})
endforeach()

install(FILES "${CMAKE_SOURCE_DIR}/content/desktop/${VELLMOOR_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${VELLMOOR_DESKTOP_DIR}/${VELLMOOR_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY "${VELLMOOR_DESKTOP_DIR}/icons/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
