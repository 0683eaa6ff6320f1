# What the checks of src/ share, each run as `cmake -DSRC=<src folder> -DTABLE=<table> -P <check>`:
# the arguments, the list of problems found, the files read as lists of lines, and the
# report that fails the check when there is any problem.
#     include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

if(NOT SRC OR NOT TABLE)
    get_filename_component(check_name "${CMAKE_SCRIPT_MODE_FILE}" NAME)
    message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -DTABLE=<table file> -P ${check_name}")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

# A problem is one element of a list: its text holds no bare semicolon.
set(problems "")
macro(problem text)
    list(APPEND problems "${text}")
endmacro()

# A file's lines as a list. What would split or join list elements (semicolons, brackets,
# backslashes) is stood in for, and so are the escapes inside literals, so that a literal
# reads as a plain "..." with nothing escaped in it.
function(read_lines path out)
    file(READ "${path}" text)
    string(REPLACE "\\\\" "<bb>" text "${text}")
    string(REPLACE "\\\"" "<dq>" text "${text}")
    string(REPLACE "\\'" "<sq>" text "${text}")
    string(REPLACE "\\" "<bs>" text "${text}")
    string(REPLACE ";" "<sc>" text "${text}")
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    # Digit separators (1'000) are no character literals.
    string(REGEX REPLACE "([0-9])'([0-9])" "\\1\\2" text "${text}")
    string(REGEX REPLACE "([0-9])'([0-9])" "\\1\\2" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails with every problem, one line each as the source read it, under `failed` (told
# with their number); with none, says `held`.
function(finish_check failed held)
    list(LENGTH problems problem_count)
    if(problem_count EQUAL 0)
        message(STATUS "${held}")
        return()
    endif()
    string(REPLACE ";" "\n" report "${problems}")
    string(REPLACE "<bb>" "\\\\" report "${report}")
    string(REPLACE "<dq>" "\\\"" report "${report}")
    string(REPLACE "<sq>" "\\'" report "${report}")
    string(REPLACE "<bs>" "\\" report "${report}")
    string(REPLACE "<sc>" "\;" report "${report}")
    string(REPLACE "<lb>" "[" report "${report}")
    string(REPLACE "<rb>" "]" report "${report}")
    message("${report}")
    message(FATAL_ERROR "${problem_count} ${failed}")
endfunction()
