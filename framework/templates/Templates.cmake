# The management templates: their records and public routines, the control-binding walk, the
# edit dialog with its double-entry review and the query dialog with its saved conditions.
target_sources(mavu_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntOptTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntOptTemplate.h
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntOptTemplateReview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntOptTemplateSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntQryTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntQryTemplate.h
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntQryTemplateCondition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntQryTemplateFavorites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplate.h
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrameDelete.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrameEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrameLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrameMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseMgntTemplateFrameQuery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlBinding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlBinding.h
    ${CMAKE_CURRENT_LIST_DIR}/GridFieldTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridFieldTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/HandlerErrors.h
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePublic.h
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePublicControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePublicFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePublicSQL.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateBar.h
    ${CMAKE_CURRENT_LIST_DIR}/TemplateFrameHelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateFrameHelpers.h
    ${CMAKE_CURRENT_LIST_DIR}/TemplateLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateLayout.h
)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/core)
