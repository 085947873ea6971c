# Writes the README's screenshots: the replay of docs/screens.replay at two screen sizes.
foreach(size 640x480 1024x768)
  set(out ${BINARY_DIR}/docs-${size})
  execute_process(
    COMMAND ${REPLAY} --screen ${size} --twips-per-pixel 15 ${SOURCE_DIR}/docs/screens.replay ${out}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "replay at ${size} failed: ${status}")
  endif()
  foreach(shot logo title menu)
    file(COPY_FILE ${out}/${shot}.png ${SOURCE_DIR}/docs/${shot}-${size}.png)
  endforeach()
endforeach()
