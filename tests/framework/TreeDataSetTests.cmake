# The tree dataset: row buffers, tree nodes, the data-bound root, the dataset and its grid decorator.
list(APPEND FRAMEWORK_TEST_SOURCES
    TreeFixture.h
    snInterCoreTest.cpp
    snTreeDatasetGridTest.cpp
    snTreeDatasetTest.cpp
    snTreeObjExTest.cpp
    snTreePubTest.cpp
)
