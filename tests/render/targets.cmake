# The tunnel frames fly with the program's tunnel neighbours (its rims and uploads, the sky's far plane).
target_link_libraries(test_render PRIVATE scenes)
