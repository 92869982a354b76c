/*
 * Checks the host's two menu-right queries against the fixture's database, each driven by a table
 * of labelled cases. permittedMenus() returns the entries to display for an operator, while
 * holdsMenuRight() answers for one menu number, and the two can differ. Operator 2 is shown menu 1
 * as the parent of 11 without holding it, and operator 3 holds 999 but is shown nothing.
 */
#include "apps/mavuhost/MenuRights.h"

#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

struct MenuCase : testsupport::LabelledCase {
    int operatorNo;
    QStringList menus; ///< in display order
};

class MenuRightsTest : public HostFixture, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuRightsTest, ShowsGrantedMenusWithTheirParents) {
    QStringList menus;
    for (const mavuhost::MenuEntry& entry : mavuhost::permittedMenus(db(), GetParam().operatorNo))
        menus << entry.menuNo;
    // The lists are compared element by element, so a wrong order or a parent listed twice fails
    // just as a missing menu does.
    EXPECT_EQ(menus, GetParam().menus);
}

// 1 the administrator sees all but the separator; 2 holds 11 himself and 22 through role 7, not 12 of role 8;
// 3 holds only a menu missing from the catalogue; 6 holds nothing.
INSTANTIATE_TEST_SUITE_P(Operators, MenuRightsTest,
                         testing::Values(MenuCase{{"Administrator"}, 1, {"1", "11", "12", "2", "21", "22", "23"}},
                                         MenuCase{{"OwnAndRoleRights"}, 2, {"1", "11", "2", "21", "22"}},
                                         MenuCase{{"RightOnAMissingMenu"}, 3, {}}, MenuCase{{"NoRights"}, 6, {}}),
                         testsupport::byLabel);

struct RightCase : testsupport::LabelledCase {
    int operatorNo;
    const char* menuNo;
    bool held;
};

class MenuRightHeldTest : public HostFixture, public testing::WithParamInterface<RightCase> {};

TEST_P(MenuRightHeldTest, IsGrantedWhetherOrNotTheCatalogueListsTheMenu) {
    EXPECT_EQ(mavuhost::holdsMenuRight(db(), GetParam().operatorNo, QString::fromUtf8(GetParam().menuNo)),
              GetParam().held);
}

// A right belongs to one operator and one exact number: 11 is held by 2 but not by 3, and holding
// 11 does not imply its parent 1.
INSTANTIATE_TEST_SUITE_P(
    Rights, MenuRightHeldTest,
    testing::Values(RightCase{{"AdministratorAnyMenu"}, 1, "998", true}, RightCase{{"OwnRight"}, 2, "11", true},
                    RightCase{{"RoleRight"}, 2, "22", true}, RightCase{{"RightOfARoleNotHeld"}, 2, "12", false},
                    RightCase{{"ParentOfAGrantedMenu"}, 2, "1", false},
                    RightCase{{"MenuMissingFromTheCatalogue"}, 3, "999", true},
                    RightCase{{"AnotherOperatorsRight"}, 3, "11", false}, RightCase{{"NoRights"}, 6, "11", false}),
    testsupport::byLabel);

} // namespace
