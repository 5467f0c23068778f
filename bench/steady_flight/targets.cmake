# The steady-flight benchmark runs the game itself, flown by the demo's scripted pilot.
target_link_libraries(bench_steady_flight PRIVATE helixor_demo_driver)
add_dependencies(bench_steady_flight helixor_generated_assets)
