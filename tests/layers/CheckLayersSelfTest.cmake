# The check itself must catch what it is for: run on a small tree with one fault of each
# kind (a low layer including a higher one, a subsystem including another, a folder the
# table does not name, an include of no known folder, a stale exception, a sideways
# library link), it fails and names exactly those, and nothing that is allowed.
#     cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture folder> -P CheckLayersSelfTest.cmake

cmake_minimum_required(VERSION 3.20)

execute_process(
    COMMAND "${CMAKE_COMMAND}" -DSRC=${FIXTURE}/src -DTABLE=${FIXTURE}/allowed-includes.txt -P "${CHECK}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree that breaks the layers:\n${output}")
endif()

set(expected
    "src/extra/Stray.h: its folder extra has no line in the table of allowed includes"
    "src/platform/db/Bad.h:3: #include \"platform/forms/Form.h\": platform/db may not include platform/forms"
    "src/quiz/Quiz.cpp:5: #include \"catalog/Picker.h\": quiz may not include catalog"
    "src/quiz/Quiz.cpp:6: #include \"nowhere/Thing.h\": nowhere is no folder of the table"
    "TABLE: platform/forms/Form.cpp no longer includes platform/grid, so its line has to lose it"
    "src/quiz/CMakeLists.txt:5: fx_quiz links fx_catalog: quiz may not link catalog")

string(REPLACE "${FIXTURE}/allowed-includes.txt" "TABLE" output "${output}")
string(REPLACE ";" "<sc>" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(reported "")
foreach(line IN LISTS lines)
    if(line MATCHES "^(src/|TABLE: )")
        list(APPEND reported "${line}")
    endif()
endforeach()

if(NOT reported STREQUAL expected)
    string(REPLACE ";" "\n  " want "${expected}")
    string(REPLACE ";" "\n  " got "${reported}")
    message(FATAL_ERROR "the check reported\n  ${got}\nwhere it should report\n  ${want}\n(full output:\n${output})")
endif()
message(STATUS "the check names each planted fault and nothing else")
