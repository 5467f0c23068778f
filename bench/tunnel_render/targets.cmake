# The fixture shapes and curves stand in for the authored stores when the assets hold none.
target_sources(bench_tunnel_render PRIVATE "${PROJECT_SOURCE_DIR}/tests/render/fixture_data.cpp"
                                           "${PROJECT_SOURCE_DIR}/tests/render/fixture_shapes.cpp")

# The benchmark installs the program's rendering and tunnel neighbours and runs its warm-up (scenes/).
target_link_libraries(bench_tunnel_render PRIVATE scenes)
