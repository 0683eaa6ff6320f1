# Run after each build of a test executable: asks it for the classes it registers
# (--list-classes) and writes one CTest test per class, so that the executable is the only
# list of its classes. A class registered to run each function apart is listed as
# Class:function, one test per function, and run so (--class Class:function).
#   cmake -DEXE=... -DSUITE=... -DOUT=... -DWORKDIR=... [-DWRAPPER=...] -P DiscoverClasses.cmake
execute_process(COMMAND ${EXE} --list-classes
                OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} --list-classes failed (${rc}):\n${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" classes "${listed}")
if(NOT classes)
    message(FATAL_ERROR "${EXE} registers no test class")
endif()
set(text "# Written by DiscoverClasses.cmake after the build of ${EXE}.\n")
foreach(cls IN LISTS classes)
    set(name "${SUITE}.${cls}")
    if(WRAPPER)
        set(command "bash [==[${WRAPPER}]==] [==[${EXE}]==]")
    else()
        set(command "[==[${EXE}]==]")
    endif()
    string(APPEND text
        "add_test([==[${name}]==] ${command} --class [==[${cls}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]\n"
        "    ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false]==] TIMEOUT 300)\n")
endforeach()
file(WRITE "${OUT}" "${text}")
