# Particle effect tables are read by the game as they are; the build copies them beside the atlases.
file(GLOB effect_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/effects/*.toml")
set(effect_outputs "")
foreach(effect ${effect_sources})
  get_filename_component(name "${effect}" NAME)
  set(out "${VELLMOOR_CONTENT_DIR}/effects/${name}")
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different "${effect}" "${out}"
    DEPENDS "${effect}")
  list(APPEND effect_outputs "${out}")
endforeach()
file(MAKE_DIRECTORY "${VELLMOOR_CONTENT_DIR}/effects")
add_custom_target(content_effects DEPENDS ${effect_outputs})
add_dependencies(vellmoor_content content_effects)
