# The demo's scripted pilot is tested here, over the level objects' fakes.
target_link_libraries(test_objects PRIVATE helixor_demo_driver)

# The set pieces make their objects through the program's flow (scenes/).
target_link_libraries(test_objects PRIVATE scenes)
