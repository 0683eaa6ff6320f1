# The check itself must catch what it is for: run on a small tree with one fault of each
# kind (a low layer including a higher one, a subsystem including another, a folder the
# table does not name, an include of no known folder, a stale exception, a sideways
# library link), it fails and names exactly those, and nothing that is allowed.
#     cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture folder> -P CheckLayersSelfTest.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/SelfTestReport.cmake)

set(expected
    "src/extra/Stray.h: its folder extra has no line in the table of allowed includes"
    "src/platform/db/Bad.h:3: #include \"platform/forms/Form.h\": platform/db may not include platform/forms"
    "src/quiz/Quiz.cpp:5: #include \"catalog/Picker.h\": quiz may not include catalog"
    "src/quiz/Quiz.cpp:6: #include \"nowhere/Thing.h\": nowhere is no folder of the table"
    "TABLE: platform/forms/Form.cpp no longer includes platform/grid, so its line has to lose it"
    "src/quiz/CMakeLists.txt:5: fx_quiz links fx_catalog: quiz may not link catalog")

expect_report("${CHECK}" "${FIXTURE}/src" "${FIXTURE}/allowed-includes.txt" "breaks the layers" ${expected})
message(STATUS "the check names each planted fault and nothing else")
