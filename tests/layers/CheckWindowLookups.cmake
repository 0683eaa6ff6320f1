# Holds one way for a window to reach another: a typed request the window registry serves
# (Open, Ask, LoadFor). Outside the places the table names (the window run time, the main
# window, the program that registers every window), no source finds, gets, makes or lists
# a window by its registered name, holds the run time to do so, or names a window by a
# literal other than its own name constant. Written for `cmake -P`:
#     cmake -DSRC=<the src folder> -DTABLE=<window-lookup-places.txt> -P CheckWindowLookups.cmake
# Comments and the text of literals are not code: they are taken out first. Prints one line
# per lookup outside its places (file:line: the lookup, or the literal) and fails when there
# is any.

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

# ---- the table: one folder ("platform/") per line, the reason after a # ---------------------
read_table("${TABLE}" place_folders)
foreach(line IN LISTS place_folders)
    if(NOT line MATCHES "^[^ \t:]+/$")
        message(FATAL_ERROR "${TABLE}: cannot read \"${line}\" (expected a folder/)")
    endif()
    if(NOT IS_DIRECTORY "${SRC}/${line}")
        problem("${TABLE}: ${line} is no folder of src/, so its line has to go")
    endif()
endforeach()

# ---- what reaches a window by its name ------------------------------------------------------
set(edge "(^|[^A-Za-z0-9_])")
set(lookups
    # the registry's own questions, asked of the run time or of its registry
    "runtime[(][)][ \t]*[.][ \t]*(find|get|create|loadedForms|activeChild)[ \t]*[(<]"
    "windows[(][)][ \t]*[.][ \t]*(find|get|create|factory|registerFactory|unregisterFactory|loaded|names)[ \t]*[(]"
    # the run time held, to ask them through
    "${edge}Forms[ \t]*[&*]")
# A literal that is a window's name ("frmAlbumEntry"): only its own name constant says it.
set(window_literal "^frm[A-Z][A-Za-z0-9]*$")
set(name_constant "${edge}k(Name|Window)[ \t]*=")

# ---- the sources ----------------------------------------------------------------------------
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT sources)
set(checked 0)
foreach(source IN LISTS sources)
    set(allowed FALSE)
    foreach(folder IN LISTS place_folders)
        string(FIND "${source}" "${folder}" at)
        if(at EQUAL 0)
            set(allowed TRUE)
        endif()
    endforeach()
    if(allowed)
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    read_lines("${SRC}/${source}" lines)
    set(line_no 0)
    set(in_comment FALSE)
    foreach(line IN LISTS lines)
        math(EXPR line_no "${line_no} + 1")
        split_code("${line}" in_comment code literals)
        foreach(lookup IN LISTS lookups)
            if(code MATCHES "${lookup}")
                string(REGEX REPLACE "^[^A-Za-z]" "" found "${CMAKE_MATCH_0}")
                problem("src/${source}:${line_no}: ${found}")
                break()
            endif()
        endforeach()
        foreach(literal IN LISTS literals)
            string(SUBSTRING "${literal}" 1 -1 literal)
            if(literal MATCHES "${window_literal}" AND NOT code MATCHES "${name_constant}")
                problem("src/${source}:${line_no}: \"${literal}\"")
            endif()
        endforeach()
    endforeach()
endforeach()

finish_check("places reach a window by its name outside the run time (table: ${TABLE})"
             "${checked} files outside the run time reach windows only by typed requests")
