# The tree dataset: row buffers, tree nodes, the data-bound root, the dataset and its grid decorator.
list(APPEND FRAMEWORK_TEST_SOURCES
    TreeFixture.h
    tree/snInterCoreTest.cpp
    tree/snTreeDatasetCalcTest.cpp
    tree/snTreeDatasetGridTest.cpp
    tree/snTreeDatasetLinkTest.cpp
    tree/snTreeDatasetTest.cpp
    tree/snTreeObjExTest.cpp
    tree/snTreePubTest.cpp
)
