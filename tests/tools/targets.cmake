# The sound generator's library is tested here, and the shipped-sound tests read what the build
# rendered, so the generated assets must exist before these tests run.
target_link_libraries(test_tools PRIVATE helixor_synth)
add_dependencies(test_tools helixor_generated_assets)
