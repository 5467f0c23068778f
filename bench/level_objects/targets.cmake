# The benchmark flies with the program's own neighbours (scenes/), as the game does.
target_link_libraries(bench_level_objects PRIVATE scenes)
