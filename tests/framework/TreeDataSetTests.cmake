# The tree dataset: row buffers, tree nodes, the data-bound root, the dataset and its grid decorator.
list(APPEND FRAMEWORK_TEST_SOURCES
    TreeFixture.h
    snInterCoreTest.cpp
    snTreeDatasetCalcTest.cpp
    snTreeDatasetGridTest.cpp
    snTreeDatasetLinkTest.cpp
    snTreeDatasetTest.cpp
    snTreeObjExTest.cpp
    snTreePubTest.cpp
)
