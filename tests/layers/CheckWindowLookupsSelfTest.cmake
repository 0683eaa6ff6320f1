# The window lookup check itself must catch what it is for: run on a small tree with lookups
# by name among comments, the program's own words, the one way and the allowed places, it
# fails and names exactly the stray lookups and the stale line of its table, and nothing
# that is allowed.
#     cmake -DCHECK=<CheckWindowLookups.cmake> -DFIXTURE=<fixture folder> -P CheckWindowLookupsSelfTest.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/SelfTestReport.cmake)

set(expected
    "TABLE: gone/ is no folder of src/, so its line has to go"
    "src/albums/frmAlbumEntry.cpp:13: runtime().find("
    "src/albums/frmAlbumEntry.cpp:13: \"frmTracksEntry\""
    "src/albums/frmAlbumEntry.cpp:15: runtime() .get ("
    "src/quiz/frmQuiz.cpp:3: Forms&"
    "src/quiz/frmQuiz.cpp:4: windows().factory("
    "src/quiz/frmQuiz.cpp:5: \"frmScoreboard\""
    "src/quiz/frmQuiz.cpp:7: runtime().get<")

expect_report("${CHECK}" "${FIXTURE}/src" "${FIXTURE}/window-lookup-places.txt" "finds windows by their names"
              ${expected})
message(STATUS "the check names each lookup by name and stale line and nothing else")
