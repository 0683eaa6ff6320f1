# The SQL check itself must catch what it is for: run on a small tree with stray statements
# and fragments among comments, user messages and allowed places, it fails and names exactly
# the stray literals and the stale lines of its table, and nothing that is allowed.
#     cmake -DCHECK=<CheckSql.cmake> -DFIXTURE=<fixture folder> -P CheckSqlSelfTest.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/SelfTestReport.cmake)

set(expected
    "src/quiz/Quiz.cpp:15: \"UPDATE Quiz SET Used = 0\""
    "src/quiz/Quiz.cpp:16: \"DELETE FROM Scores\""
    "src/quiz/Quiz.cpp:17: \"Winner = ?\""
    "src/quiz/Quiz.cpp:18: \"SELECT Question \""
    "src/quiz/Quiz.cpp:19: \"FROM Quiz ORDER BY ID\""
    "src/report/Report.cpp:3: \"SELECT * FROM Albums\""
    "TABLE: catalog/Plain.cpp holds no SQL, so its line has to go"
    "TABLE: catalog/Gone.cpp is no file of src/, so its line has to go")

expect_report("${CHECK}" "${FIXTURE}/src" "${FIXTURE}/sql-places.txt" "holds SQL out of its places" ${expected})
message(STATUS "the check names each stray literal and stale line and nothing else")
