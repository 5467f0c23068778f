# The start-up chain's tests run the program's own scene builders, and tap its buttons as the demo does.
target_link_libraries(test_app PRIVATE scenes helixor_demo_driver)
# The logo's tests draw with the game's font and load its typing click from the generated assets.
add_dependencies(test_app helixor_generated_assets)

# The program itself, run twice with no display over a scratch data folder from the source folder (where
# it finds its assets), and once with an assets folder that is not there. Under the sanitizers the
# program runs without the leak check: the Mesa EGL driver its offscreen video loads keeps once-only
# blocks that only the slow unwinder could attribute, and that unwinder deadlocks while the software
# GPU compiles shaders (the test binaries pin the driver instead, see tests/support/test_main.cpp).
# Address and undefined-behaviour checks stay on.
add_test(NAME ProgramStartup.RunsItsChainWithoutADisplayAndKeepsItsSaves
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/program_startup_check.sh" $<TARGET_FILE:helixor>
                 "${CMAKE_CURRENT_BINARY_DIR}/program-startup-check")
set_tests_properties(ProgramStartup.RunsItsChainWithoutADisplayAndKeepsItsSaves PROPERTIES
  LABELS app
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")

# The shipped-resource test opens the sounds and fonts the build generates.
add_dependencies(test_app helixor_generated_assets)

# The scripted demo of the game, shortened, twice over fresh saves: the same figures both times.
add_test(NAME Demo.TwoShortRunsFlyTheSameRush
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/demo_repeat_check.sh" $<TARGET_FILE:helixor_demo>
                 "${CMAKE_CURRENT_BINARY_DIR}/demo-repeat-check" 8)
set_tests_properties(Demo.TwoShortRunsFlyTheSameRush PROPERTIES
  LABELS app
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")

# The program under a virtual display (Xvfb): its window opens portrait unless the command line gives
# a size.
add_test(NAME ProgramWindow.OpensPortraitUnlessTheCommandLineGivesASize
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/program_window_check.sh" $<TARGET_FILE:helixor>
                 "${CMAKE_CURRENT_BINARY_DIR}/program-window-check")
set_tests_properties(ProgramWindow.OpensPortraitUnlessTheCommandLineGivesASize PROPERTIES
  LABELS app
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  ENVIRONMENT "ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")

# The seam check of a product run: the demo, flown to its end (time or a death), reaches no seam default
# outside the list of those whose part is still to be built (app/open_seams.txt).
add_test(NAME Demo.ReachesOnlySeamDefaultsListedAsOpen
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/seam_check.sh" "${CMAKE_CURRENT_SOURCE_DIR}/app/open_seams.txt"
                 --run $<TARGET_FILE:helixor_demo> --screenshots "${CMAKE_CURRENT_BINARY_DIR}/demo-seam-check")
set_tests_properties(Demo.ReachesOnlySeamDefaultsListedAsOpen PROPERTIES
  LABELS app
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")

# The program, the demo and the benchmarks that run the game or its parts refuse at once without their
# assets (run from a folder that has none), and on a window or a seed that makes no sense.
add_test(NAME Refusals.NoRunWithoutAssetsOrWithASizeOrSeedThatCannotBe
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/refusals_check.sh" $<TARGET_FILE:helixor>
                 $<TARGET_FILE:helixor_demo> "${CMAKE_CURRENT_BINARY_DIR}/refusals-check"
                 $<TARGET_FILE:bench_steady_flight> $<TARGET_FILE:bench_startup> $<TARGET_FILE:bench_triangulate>
                 $<TARGET_FILE:bench_engine_math>)
set_tests_properties(Refusals.NoRunWithoutAssetsOrWithASizeOrSeedThatCannotBe PROPERTIES
  LABELS app
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
