# The harness drives the whole game headless; every test suite and the whole-story benchmark use it.
find_package(GTest REQUIRED)
file(GLOB HARNESS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
hinata_layer(harness SOURCES ${HARNESS_SOURCES} INCLUDE ${CMAKE_SOURCE_DIR}/tests LINK app_session hinata rt GTest::gtest
             DEFINE HINATA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
