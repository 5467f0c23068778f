# The logic tubes fly with the flow recorder, which stands on the program's own flow (scenes/).
target_link_libraries(test_render PRIVATE scenes)
