# The start-up benchmark runs the program's own scene builders.
target_link_libraries(bench_startup PRIVATE scenes)
