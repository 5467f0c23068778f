# The start-up chain's tests run the program's own scene builders.
target_link_libraries(test_app PRIVATE scenes)

# The program itself, run twice with no display over a scratch data folder. Its offscreen video loads
# the Mesa EGL driver, whose once-only allocations are not ours (see platform_leak_suppressions.cpp).
add_test(NAME ProgramStartup.RunsItsChainWithoutADisplayAndKeepsItsSaves
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/app/program_startup_check.sh" $<TARGET_FILE:helixor>
                 "${CMAKE_CURRENT_BINARY_DIR}/program-startup-check")
set_tests_properties(ProgramStartup.RunsItsChainWithoutADisplayAndKeepsItsSaves PROPERTIES
  LABELS app
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/app/program_leak_suppressions.txt:fast_unwind_on_malloc=0")
