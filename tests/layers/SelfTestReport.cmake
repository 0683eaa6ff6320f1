# What both self-tests share: run a check on its small tree, and compare the lines it
# reports (those that begin with "src/" or "TABLE: ") with exactly the lines expected. The
# whole output, the table named TABLE, is left in report_output.
#     include(SelfTestReport.cmake)
#     expect_report(<check script> <src folder> <table file> <what the tree breaks> <expected lines...>)

function(expect_report check src table breaks)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DSRC=${src} -DTABLE=${table} -P "${check}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)

    if(result EQUAL 0)
        message(FATAL_ERROR "the check passed a tree that ${breaks}:\n${output}")
    endif()

    string(REPLACE "${table}" "TABLE" output "${output}")
    set(report_output "${output}" PARENT_SCOPE)
    string(REPLACE ";" "<sc>" output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    set(reported "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(src/|TABLE: )")
            list(APPEND reported "${line}")
        endif()
    endforeach()

    if(NOT reported STREQUAL ARGN)
        string(REPLACE ";" "\n  " want "${ARGN}")
        string(REPLACE ";" "\n  " got "${reported}")
        message(FATAL_ERROR "the check reported\n  ${got}\nwhere it should report\n  ${want}\n(full output:\n${output})")
    endif()
endfunction()
