# The tree dataset: row buffers, tree nodes, the data-bound root, the dataset and its grid decorator.
target_sources(mavu_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/snInterCore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snInterCore.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDataset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDataset.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetCalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetGrid.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetModel.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreeDatasetNodes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeGlyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeObjEx.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreeObjEx.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreePub.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snTreePub.h
    ${CMAKE_CURRENT_LIST_DIR}/snTreePubSearch.cpp
)
