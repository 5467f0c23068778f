# The comparisons with the reference clipper link that library, which test_shapes (and the
# game) must not; their sources end in .cc so that the folder's *.cpp glob leaves them out.
add_executable(test_shapes_reference "${CMAKE_CURRENT_LIST_DIR}/clipper_reference_test.cc"
                                     "${CMAKE_CURRENT_LIST_DIR}/boolean_reference_sets_test.cc")
target_link_libraries(test_shapes_reference PRIVATE game PkgConfig::POLYCLIPPING helixor_test_support helixor_test_main)
gtest_discover_tests(test_shapes_reference
  DISCOVERY_MODE PRE_TEST
  WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
  PROPERTIES LABELS shapes)
