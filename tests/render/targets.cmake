# The render tests install the program's rendering neighbours and run its warm-up, both in scenes/.
target_link_libraries(test_render PRIVATE scenes)
