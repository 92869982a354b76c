# SysMgrPublic (security models, lookups, stock log, rights and new-unit statements), the hash list and
# the schema's database routines.
list(APPEND COMMON_TEST_SOURCES
    HashListTest.cpp
    SchemaRoutinesTest.cpp
    SysMgrPublicFixture.h
    SysMgrPublicModelTest.cpp
    SysMgrPublicRightsTest.cpp
    SysMgrPublicTextTest.cpp
)
