# The developer tools' tests open the game's font from the generated assets.
add_dependencies(test_devtools helixor_generated_assets)

# The program in every developer scene it lists (see dev_scenes_check.sh). Under the sanitizers the
# program runs without the leak check, as the start-up test does (tests/app/targets.cmake).
add_test(NAME DevScenes.EveryListedSceneRunsAndPassesItsOwnCheck
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/devtools/dev_scenes_check.sh" $<TARGET_FILE:helixor>
                 "${PROJECT_SOURCE_DIR}/assets" "${CMAKE_CURRENT_BINARY_DIR}/dev-scenes-check")
set_tests_properties(DevScenes.EveryListedSceneRunsAndPassesItsOwnCheck PROPERTIES
  LABELS devtools
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")

# The screens check (screens_check.sh) at a portrait phone's size, a small one and a landscape one: every
# screen's labels and other drawn elements in their places, and the steering hint over the flight.
foreach(size "540;960" "365;648" "1280;720")
  list(GET size 0 width)
  list(GET size 1 height)
  add_test(NAME ScreensCheck.EveryScreenReadsAt${width}x${height}
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/devtools/screens_check.sh" $<TARGET_FILE:helixor>
                   "${PROJECT_SOURCE_DIR}/assets" "${CMAKE_CURRENT_BINARY_DIR}/screens-check-${width}" ${width} ${height})
  set_tests_properties(ScreensCheck.EveryScreenReadsAt${width}x${height} PROPERTIES
    LABELS devtools
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
endforeach()

# The screen changes played through frame by frame (screen_changes_check.sh).
add_test(NAME ScreenChanges.EveryChangeHandsOverWithoutOverlap
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/devtools/screen_changes_check.sh" $<TARGET_FILE:helixor>
                 "${PROJECT_SOURCE_DIR}/assets" "${CMAKE_CURRENT_BINARY_DIR}/screen-changes-check")
set_tests_properties(ScreenChanges.EveryChangeHandsOverWithoutOverlap PROPERTIES
  LABELS devtools
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
