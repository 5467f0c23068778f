# The play tests install the program's rendering neighbours (scenes/).
target_link_libraries(test_game PRIVATE scenes)
