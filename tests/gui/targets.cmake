# The sound store's tests load the sounds the build renders.
add_dependencies(test_gui helixor_generated_assets)
# The screen tests that draw pooled meshes reset the renderer's stores as the render tests do.
target_sources(test_gui PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/render/fixture_data.cpp")
# The screens run with the program's own parts around the game manager, its rendering and tunnel
# neighbours and UI materials (scenes/).
target_link_libraries(test_gui PRIVATE scenes)
