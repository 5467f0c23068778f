# The booleans benchmark compares against the reference clipper: only it and its comparison
# test link that library.
target_link_libraries(bench_booleans PRIVATE PkgConfig::POLYCLIPPING)
