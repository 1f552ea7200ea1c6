find_sources(sources tests)
add_executable(tovrenna-tests ${sources})
target_precompile_headers(tovrenna-tests PRIVATE <engine/precompiled.h> <gtest/gtest.h> <gmock/gmock.h>)
# A few tests of the window reach into Qt Quick itself, and one stands in for a window manager on the display.
find_package(X11 REQUIRED)
target_link_libraries(tovrenna-tests PRIVATE game engine GTest::gmock Qt6::Quick X11::xcb)

# Optimising the tests' own code would cost more time than it saves.
target_compile_options(tovrenna-tests PRIVATE -O0)

include(GoogleTest)
gtest_discover_tests(tovrenna-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

# The tests of what only a display shows (named *OnDisplay), under Xvfb; without a display they skip.
add_test(NAME Display.Tests
         COMMAND bash -c "xvfb-run -n $((100 + $$ % 20000)) -a -s '-screen 0 1280x1280x24' env QT_QPA_PLATFORM=xcb $<TARGET_FILE:tovrenna-tests> --gtest_filter=*OnDisplay.*")
set_tests_properties(Display.Tests PROPERTIES TIMEOUT 600)
# A window that the display shows late, which must open in the test: a process of its own.
add_test(NAME Display.WindowShownLate
         COMMAND bash -c "xvfb-run -n $((100 + $$ % 20000)) -a -s '-screen 0 1280x1280x24' env QT_QPA_PLATFORM=xcb $<TARGET_FILE:tovrenna-tests> --gtest_filter=WindowShownLate.*")
set_tests_properties(Display.WindowShownLate PROPERTIES TIMEOUT 120)
# Fingers on a window opened as the pilot opens it, which must open in the test: a process of its own.
add_test(NAME Display.MovesAtOnce
         COMMAND bash -c "xvfb-run -n $((100 + $$ % 20000)) -a -s '-screen 0 1280x1280x24' env QT_QPA_PLATFORM=xcb $<TARGET_FILE:tovrenna-tests> --gtest_filter=WindowMovesAtOnce.*")
set_tests_properties(Display.MovesAtOnce PROPERTIES TIMEOUT 120)

# A sound server of its own, which the test stops and lets go on again: a process of its own.
add_test(NAME Sound.ServerStopped
         COMMAND ${PROJECT_SOURCE_DIR}/tests/engine/audio/with_sound_server $<TARGET_FILE:tovrenna-tests> --gtest_filter=SoundServer.*)
set_tests_properties(Sound.ServerStopped PROPERTIES TIMEOUT 120)
# The same, left stopped as the process ends, which must end all the same.
add_test(NAME Sound.ClosesWhileTheServerIsStopped
         COMMAND ${PROJECT_SOURCE_DIR}/tests/engine/audio/with_sound_server env TOVRENNA_END_STOPPED=1
                 timeout 15 $<TARGET_FILE:tovrenna-tests> --gtest_filter=SoundServerAtClose.*)
set_tests_properties(Sound.ClosesWhileTheServerIsStopped PROPERTIES TIMEOUT 60)

# Each script in tests/play is a test. Its screenshots land in the build folder's shots/.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.pilot)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME Play.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/play/run ${PROJECT_BINARY_DIR} ${script})
    set_tests_properties(Play.${name} PROPERTIES TIMEOUT 600)
endforeach()

# The pilot refuses an option that it cannot read by naming the word and why, before it touches the data folder.
add_test(NAME Pilot.RefusesAnUnknownPlan
         COMMAND tovrenna-pilot --data-dir ${PROJECT_BINARY_DIR}/refused --seed 1 --until-age 79 --wants "career of acting")
set_tests_properties(Pilot.RefusesAnUnknownPlan PROPERTIES PASS_REGULAR_EXPRESSION
                     "--wants knows no plan \"career of acting\"; it takes one of \"drive\", .*\"acting\"")
add_test(NAME Pilot.RefusesAWordForANumber COMMAND tovrenna-pilot --data-dir ${PROJECT_BINARY_DIR}/refused --seed 1 --lives two)
set_tests_properties(Pilot.RefusesAWordForANumber PROPERTIES PASS_REGULAR_EXPRESSION
                     "--lives takes a whole number, not \"two\"")

# Asked for help, the pilot prints its usage alone and ends well.
add_test(NAME Pilot.PrintsItsUsageWhenAskedForHelp
         COMMAND bash -c "$<TARGET_FILE:tovrenna-pilot> --help 2>&1 | head -c 30 | grep -qx 'usage: tovrenna-pilot --data-d' && $<TARGET_FILE:tovrenna-pilot> -h >/dev/null")

# The game killed at random moments, a third of them inside a 3D scene, comes back each time; run it by hand with 300
# kills for the long proof.
add_test(NAME Reliability.KillAndRestart COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/kill_and_restart ${PROJECT_BINARY_DIR} 21)
set_tests_properties(Reliability.KillAndRestart PROPERTIES TIMEOUT 600)

# A second copy of the game or the pilot on a folder that another holds is told, writes nothing and ends; the first
# keeps its years, and a killed one keeps no one out.
add_test(NAME Reliability.TwoCopies COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/two_copies ${PROJECT_BINARY_DIR})
set_tests_properties(Reliability.TwoCopies PROPERTIES TIMEOUT 300)

# The data folder keeps no files of people whom nothing names; run it by hand with 100 lives and 10 for the long proof.
add_test(NAME Reliability.FolderOverLives COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/folder_over_lives ${PROJECT_BINARY_DIR} 20 10)
set_tests_properties(Reliability.FolderOverLives PROPERTIES TIMEOUT 1500)

# Arranged lives drawn under Xvfb, one after another in one process, leave the memory of the tenth within a fifth of
# that after the fortieth; run it by hand without "drawn" for a hundred random lives, or with "display" for them drawn.
add_test(NAME Reliability.MemoryOverLivesDrawn
         COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/memory_over_lives ${PROJECT_BINARY_DIR} 3 drawn 40)
set_tests_properties(Reliability.MemoryOverLivesDrawn PROPERTIES TIMEOUT 900)

# The developers' tool lays out the tile map's prototypes and solves a 20 by 20 map of them.
add_test(NAME DevTools.Prototypes COMMAND tovrenna-devtools generate-prototypes)
set_tests_properties(DevTools.Prototypes PROPERTIES PASS_REGULAR_EXPRESSION "108 prototypes from 27 sources")
add_test(NAME DevTools.SolveMap COMMAND tovrenna-devtools solve 20 20)
set_tests_properties(DevTools.SolveMap PROPERTIES PASS_REGULAR_EXPRESSION "400 tiles placed in")
add_test(NAME DevTools.ReserveTables COMMAND tovrenna-devtools reserve-tables)
set_tests_properties(DevTools.ReserveTables PROPERTIES PASS_REGULAR_EXPRESSION "[0-9]+ reserve lists, [0-9]+ rows")
# The stored prototypes solve as the generated ones do; a missing file stops the map with the contradiction.
add_test(NAME DevTools.SolveStoredPrototypes
         COMMAND bash -c "folder=$(mktemp -d) && trap 'rm -rf $folder' EXIT && $<TARGET_FILE:tovrenna-devtools> generate-prototypes $folder >/dev/null && $<TARGET_FILE:tovrenna-devtools> solve 20 20 --prototypes $folder/Assets/MapPrototypes/Data/Prototypes/prototypes.json")
set_tests_properties(DevTools.SolveStoredPrototypes PROPERTIES PASS_REGULAR_EXPRESSION "400 tiles placed in")
add_test(NAME DevTools.SolveMissingPrototypes COMMAND tovrenna-devtools solve 5 5 --stepped --prototypes missing.json)
set_tests_properties(DevTools.SolveMissingPrototypes PROPERTIES PASS_REGULAR_EXPRESSION
                     "No prototypes are stored at missing.json.*5 x 5 cells, 0 tiles placed")
