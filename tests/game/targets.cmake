# The game manager's tests run with the program's own parts around it (its frame steps, its flow, the
# level objects' services and the rendering neighbours, all in scenes/).
target_link_libraries(test_game PRIVATE scenes)
