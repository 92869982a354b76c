# SysMgrPublic (security models, lookups, stock log, rights and new-unit statements), the hash list and
# the schema's database routines.
list(APPEND COMMON_TEST_SOURCES
    sysmgr/HashListTest.cpp
    SchemaRoutinesTest.cpp
    SysMgrPublicFixture.h
    sysmgr/SysMgrPublicModelTest.cpp
    sysmgr/SysMgrPublicRightsTest.cpp
    sysmgr/SysMgrPublicTextTest.cpp
)
