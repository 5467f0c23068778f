# The benchmark installs the program's rendering neighbours (scenes/).
target_link_libraries(bench_hud_markers PRIVATE scenes)
