# Holds SQL text in its places: a string literal of a source file of src/ that reads as SQL
# is allowed only in the folders and files the table of SQL places names (the stores, the
# database layer, the grid engine). Written for `cmake -P`:
#     cmake -DSRC=<the src folder> -DTABLE=<sql-places.txt> -P CheckSql.cmake
# A literal reads as SQL when it holds, as a whole upper-case word, a keyword that starts
# or shapes a statement, or the bound-value placeholder "= ?". Comments are not code: they
# are taken out first. Prints one line per such literal outside its places (file:line: the
# literal) and fails when there is any.

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

# ---- the table -----------------------------------------------------------------------------
# A line is a folder ("stores/", all that it holds) or one file ("catalog/NewCatalog.cpp");
# the reason why it may hold SQL follows after a #. A file followed by words
# ("report/Report.cpp: SELECT") may hold those words only: a literal there that reads as
# SQL once they are taken out is still caught.
set(place_folders "")
set(place_files "")
set(word_files "")
read_table("${TABLE}" table_lines)
foreach(line IN LISTS table_lines)
    if(line MATCHES "^([^: \t]+):[ \t]*([A-Z][A-Z \t]*)$")
        set(file "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "[ \t]+" ";" words "${CMAKE_MATCH_2}")
        list(APPEND word_files "${file}")
        set("words_of_${file}" "${words}")
        set("sql_in_${file}" FALSE)
        continue()
    endif()
    if(line MATCHES "[ \t:]")
        message(FATAL_ERROR "${TABLE}: cannot read \"${line}\" (expected a folder/, a file, or a file: WORDS)")
    endif()
    if(line MATCHES "/$")
        list(APPEND place_folders "${line}")
    else()
        list(APPEND place_files "${line}")
        # Whether the file still holds SQL: a place that holds none is a stale hole.
        set("sql_in_${line}" FALSE)
    endif()
endforeach()

function(is_place source out)
    set(ok FALSE)
    foreach(folder IN LISTS place_folders)
        string(FIND "${source}" "${folder}" at)
        if(at EQUAL 0)
            set(ok TRUE)
        endif()
    endforeach()
    list(FIND place_files "${source}" found)
    if(NOT found EQUAL -1)
        set(ok TRUE)
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

# ---- what reads as SQL ---------------------------------------------------------------------
# Whole words only: "Select a file" and "dropped" are the program's own words, not SQL.
set(edge "(^|[^A-Za-z0-9_])")
set(end "([^A-Za-z0-9_]|$)")
set(keywords "SELECT|INSERT[ \t]+INTO|DELETE[ \t]+FROM|UPDATE[ \t]+[A-Za-z0-9_%]+[ \t]+SET|CREATE|ALTER[ \t]+TABLE")
string(APPEND keywords "|DROP|PRAGMA|FROM|WHERE|ORDER[ \t]+BY|GROUP[ \t]+BY|JOIN|LIMIT|COLLATE")
set(sql_pattern "${edge}(${keywords})${end}|=[ \t]*[?]")

# ---- the sources ---------------------------------------------------------------------------
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT sources)
set(literal_count 0)
foreach(source IN LISTS sources)
    is_place("${source}" allowed)
    read_lines("${SRC}/${source}" lines)
    set(line_no 0)
    set(in_comment FALSE)
    foreach(line IN LISTS lines)
        math(EXPR line_no "${line_no} + 1")
        split_code("${line}" in_comment code literals)
        foreach(literal IN LISTS literals)
            string(SUBSTRING "${literal}" 1 -1 literal)
            math(EXPR literal_count "${literal_count} + 1")
            if(literal MATCHES "${sql_pattern}" AND DEFINED "words_of_${source}")
                set(left "${literal}")
                foreach(word IN LISTS "words_of_${source}")
                    string(REGEX REPLACE "${edge}${word}${end}" "\\1\\2" left "${left}")
                endforeach()
                if(NOT left MATCHES "${sql_pattern}")
                    set("sql_in_${source}" TRUE)
                    continue()
                endif()
            endif()
            if(literal MATCHES "${sql_pattern}")
                if(allowed)
                    set("sql_in_${source}" TRUE)
                else()
                    problem("src/${source}:${line_no}: \"${literal}\"")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(file IN LISTS place_files word_files)
    if(NOT EXISTS "${SRC}/${file}")
        problem("${TABLE}: ${file} is no file of src/, so its line has to go")
    elseif(NOT sql_in_${file})
        problem("${TABLE}: ${file} holds no SQL, so its line has to go")
    endif()
endforeach()

list(LENGTH sources file_count)
finish_check("literals hold SQL outside its places (table: ${TABLE})"
             "${literal_count} string literals of ${file_count} files keep SQL to its places")
