# The effects tests share the rendering tests' fixtures: the reset of the renderer's stores, the fixture
# curve stores and shape families, and the recording-backend test base.
target_sources(test_effects PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/render/fixture_data.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/render/fixture_shapes.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/render/render_test_support.cpp")

# The render tests install the program's rendering neighbours and run its warm-up, both in scenes/.
target_link_libraries(test_effects PRIVATE scenes)
