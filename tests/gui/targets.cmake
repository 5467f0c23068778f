# The sound store's tests load the sounds the build renders.
add_dependencies(test_gui helixor_generated_assets)
