# Music, ambiences and effects: one render per clip, so editing one source re-renders only its clip.
# Every clip becomes ${VELLMOOR_CONTENT_DIR}/audio/<Name>.ogg.
set(audio_out "${VELLMOOR_CONTENT_DIR}/audio")
file(MAKE_DIRECTORY "${audio_out}")
set(audio_font "/usr/share/sounds/sf2/FluidR3_GM.sf2")

# The volume the game plays each track at. Every track is rendered so that, at its volume, it reaches
# the same loudness as the others; change a volume here together with the game's track table.
set(music_loudness -27)
set(music_volumes
  M_Menu 0.39
  M_Game 0.39
  M_FinalWave 0.43
  M_Victory 0.37
  M_Defeat 0.37
  M_Credits 0.48)

set(audio_clips)
list(LENGTH music_volumes music_count)
math(EXPR last "${music_count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET music_volumes ${i} name)
  list(GET music_volumes ${j} volume)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/music/${name}.abc")
  set(clip "${audio_out}/${name}.ogg")
  add_custom_command(OUTPUT "${clip}"
    COMMAND vellmoor_audio music "${source}" "${clip}" --volume ${volume} --loudness ${music_loudness}
            --soundfont "${audio_font}"
    DEPENDS vellmoor_audio "${source}"
    COMMENT "Rendering music ${name}")
  list(APPEND audio_clips "${clip}")
endforeach()

file(GLOB sound_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.sound")
foreach(source ${sound_sources})
  get_filename_component(name "${source}" NAME_WE)
  set(clip "${audio_out}/${name}.ogg")
  add_custom_command(OUTPUT "${clip}"
    COMMAND vellmoor_audio sound "${source}" "${clip}" --soundfont "${audio_font}"
    DEPENDS vellmoor_audio "${source}"
    COMMENT "Rendering sound ${name}")
  list(APPEND audio_clips "${clip}")
endforeach()

add_custom_target(content_audio DEPENDS ${audio_clips})
add_dependencies(vellmoor_content content_audio)
