# The maker configuration of the test builds: test keys whose private halves
# live only in test sources, every host on 127.0.0.1.
include(${CMAKE_CURRENT_LIST_DIR}/maker.cmake)

# Public half of the blob-signing test key (private key in shared/tools/tests/TestKeys.h).
set(TS_SERVER_BLOBS_PUBKEY "03a8e878baff2e9b37e0d3d046cf5d0a5d7b760651c9157f455091afcd964383cb")
