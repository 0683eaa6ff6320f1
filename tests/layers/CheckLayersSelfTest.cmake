# The check itself must catch what it is for: run on a small tree with one fault of each
# kind (a low layer including a higher one, a subsystem including another, a folder the
# table does not name, an include of no known folder, a stale exception, a sideways
# library link), it fails and names exactly those, and nothing that is allowed; the cycle
# that the tree's exception closes is named, not refused. Run on a table that goes round
# (two folders, then three) and on one that allows what no include uses (a folder, a
# wildcard, "*"), it fails and names each cycle and each unused permission.
#     cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture folder> -DCYCLE_FIXTURE=<folder>
#           -DUNUSED_FIXTURE=<folder> -P CheckLayersSelfTest.cmake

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
set(reaching_up "a file's line reaches up, closing a cycle: platform/forms may include platform/grid (for platform/forms/Binder.cpp, platform/forms/Form.cpp), which may include platform/forms")
string(FIND "${report_output}" "${reaching_up}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name the cycle that a file's line closes:\n${report_output}")
endif()
message(STATUS "the check names each planted fault and nothing else")

set(expected
    "TABLE: a cycle of permissions: left may include right, which may include left"
    "TABLE: a cycle of permissions: one may include two, which may include three, which may include one")
expect_report("${CHECK}" "${CYCLE_FIXTURE}/src" "${CYCLE_FIXTURE}/allowed-includes.txt" "goes round in its table" ${expected})
message(STATUS "the check names each cycle of its table")

set(expected
    "TABLE: no include of top uses its permission low, so its line has to lose it"
    "TABLE: no include of top uses its permission side/*, so its line has to lose it"
    "TABLE: no include of wide uses its permission *, so its line has to lose it")
expect_report("${CHECK}" "${UNUSED_FIXTURE}/src" "${UNUSED_FIXTURE}/allowed-includes.txt" "allows what it does not use"
              ${expected})
message(STATUS "the check names each permission that no include uses")
