# The fixture shapes and curves stand in for the authored stores when the assets hold none.
target_sources(bench_tunnel_render PRIVATE "${PROJECT_SOURCE_DIR}/tests/render/fixture_data.cpp"
                                           "${PROJECT_SOURCE_DIR}/tests/render/fixture_shapes.cpp")
# The tunnel flies with the program's tunnel neighbours (its rims and uploads, the sky's far plane).
target_link_libraries(bench_tunnel_render PRIVATE scenes)
