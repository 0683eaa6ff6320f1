# Copies FILES into DEST only when DEST lacks them: a collector's catalogue, quiz scores
# and settings in the program folder are never overwritten by a rebuild.
foreach(file IN LISTS FILES)
    get_filename_component(name "${file}" NAME)
    if(NOT EXISTS "${DEST}/${name}")
        file(COPY "${file}" DESTINATION "${DEST}")
    endif()
endforeach()
