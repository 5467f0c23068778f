# The render tests run the program's flow, rendering and tunnel neighbours and warm-up (scenes/).
target_link_libraries(test_render PRIVATE scenes)
