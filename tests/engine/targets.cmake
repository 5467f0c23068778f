# The clip decoder is tested on Ogg Vorbis files that the tests encode themselves.
target_link_libraries(test_engine PRIVATE PkgConfig::VORBISENC)
