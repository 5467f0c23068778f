# The game manager's tests run with the program's own parts around it (its frame steps, its flow and the
# level objects' services).
target_link_libraries(test_game PRIVATE scenes)
