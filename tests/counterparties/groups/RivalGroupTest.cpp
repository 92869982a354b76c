// The rival groups and the counterparty window: the pages by the digits of menu 1604, the member list following
// the group list, the name check, the guarded delete, the notices and the organisation isolation, on the rows of
// data/groups.sql.
#include <memory>

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "counterparties/TradeRivalAllMgnt.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "counterparties/groups/TraderivalGroupEdit.h"
#include "counterparties/groups/TraderivalGroupQuery.h"
#include "counterparties/groups/TraderivalGroupSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

class RivalGroupTest : public GroupsFixture {
protected:
    // Reads the list at once, so a test has to log in and set its parameters before calling this.
    std::unique_ptr<TTraderivalGroupSet> openGroups() {
        auto frame = std::make_unique<TTraderivalGroupSet>();
        frame->InitFrame(QString());
        frame->RefreshQuery();
        return frame;
    }
    // The window opens without loading the group list; a test that needs rows calls RefreshQuery
    // on fmGroup itself.
    std::unique_ptr<TTraderivalInfoFrm> openWindow() {
        return std::make_unique<TTraderivalInfoFrm>(nullptr, QStringLiteral("1604"));
    }
    // Walks the whole list and leaves its cursor behind the last row. A caller that depends on the
    // current row has to locate it again afterwards.
    static QStringList column(TQMQuery* list, const char* field) {
        QStringList values;
        for (list->First(); !list->Eof(); list->Next()) {
            values.append(list->FieldByName(QString::fromLatin1(field))->AsString());
        }
        return values;
    }
    /// Enters a group through the edit dialog: on the list's current row when `modify`, else a new one.
    void enter(TTraderivalGroupSet& frame, bool modify, const QString& code, const QString& name) {
        // The handler is queued before the button is clicked, because the click opens the dialog
        // and does not return until it is closed. The texts are captured by value so that the
        // handler does not depend on the caller's strings.
        m_ui.pushDialog([code, name](QDialog& dialog) {
            auto& form = static_cast<TEditTraderivalGroup&>(dialog);
            form.edtGroupNo->setText(code);
            form.edtGroupName->setText(name);
            form.btnOk->click();
        });
        // Modify works on the row under the cursor, so the caller positions the list with
        // LocateKey first.
        modify ? frame.btnModifyClick() : frame.btnAddClick();
    }
    QStringList groupNames() { return rows(QStringLiteral("select vc_group_name from ttraderivalgroup order by 1")); }
};

TEST_F(RivalGroupTest, TheDigitsOfMenu1604ChooseThePages) {
    // Operator 1001 gets all four pages, while 1007 and 1003 get the first two.
    for (const auto& [operatorNo, visible] : {std::pair{1001, std::vector<bool>{true, true, true, true}},
                                              std::pair{1007, std::vector<bool>{true, true, false, false}},
                                              std::pair{1003, std::vector<bool>{true, true, false, false}}}) {
        login(operatorNo);
        auto window = openWindow();
        // The order here is the one the expected flags follow, and ts3 comes before ts2: the third
        // flag belongs to ts3 and the fourth to ts2.
        const QWidget* pages[] = {window->tbsBase, window->ts1, window->ts3, window->ts2};
        for (std::size_t page = 0; page < visible.size(); ++page) {
            EXPECT_EQ(window->pgBase->isTabVisible(window->pgBase->indexOf(pages[page])), visible[page])
                << operatorNo << " page " << page;
        }
        EXPECT_EQ(window->pgBase->tabText(window->pgBase->indexOf(window->ts1)), QStringLiteral("交易对手分类"));
    }
}

TEST_F(RivalGroupTest, TheMemberListFollowsTheGroupsButNotWhileThePreviewRuns) {
    auto window = openWindow();
    TQMQuery* groups = window->fmGroup->queryInfo;
    TQMQuery* members = window->fmGroupDetail->queryInfo;
    window->fmGroup->RefreshQuery();
    groups->First();
    // The first group is group 1 with rivals 1 and 2. Moving on to group 3 must empty the member
    // list and pass the new group id to the member frame.
    EXPECT_EQ(column(members, "L_RIVAL_ID"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(window->fmGroupDetail->btnAdd->isEnabled());
    groups->Next();
    EXPECT_EQ(column(members, "L_RIVAL_ID"), QStringList());
    EXPECT_EQ(window->fmGroupDetail->DialogText, QStringLiteral("3"));
    // With the preview flag set, going back to group 1 must not reach the member frame. Its text
    // would change to "1" if the scroll were still followed.
    window->fmGroup->FPreviewing = true;
    groups->First();
    EXPECT_EQ(window->fmGroupDetail->DialogText, QStringLiteral("3"));
}

TEST_F(RivalGroupTest, AnEmptyGroupListLeavesTheMembersEmptyWithAddDisabled) {
    // All groups go before the window is opened, so there is no current group to add a member to.
    database().executeScript("delete from ttraderivalgroup;");
    auto window = openWindow();
    window->fmGroup->RefreshQuery();
    EXPECT_TRUE(window->fmGroupDetail->queryInfo->IsEmpty());
    EXPECT_FALSE(window->fmGroupDetail->btnAdd->isEnabled());
}

TEST_F(RivalGroupTest, NamesAreUniqueCodesAreNotAndAGroupKeepsItsOwnName) {
    auto frame = openGroups();
    // Group 1 already has this name, so the first add is refused. The second uses a new name with
    // code A, which two groups carry already, and is accepted, giving three.
    enter(*frame, false, QStringLiteral("A"), QStringLiteral("银行"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("已存在分类名称为[银行]的分类！")));
    enter(*frame, false, QStringLiteral("A"), QStringLiteral("基金"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderivalgroup where vc_group_no = 'A'")),
              QStringList({QStringLiteral("3")}));
    // The group is saved under its own unchanged name with a new code. The name check has to leave
    // out the row being edited, otherwise no group could be modified without being renamed.
    frame->LocateKey(QStringLiteral("L_GROUP_ID|1"));
    enter(*frame, true, QStringLiteral("Z"), QStringLiteral("银行"));
    EXPECT_EQ(rows(QStringLiteral("select vc_group_no from ttraderivalgroup where l_group_id = 1")),
              QStringList({QStringLiteral("Z")}));
    // One notice comes from the accepted add and one from the modification. The refused add sends
    // none.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("ttraderivalgroup:0"), QStringLiteral("ttraderivalgroup:0")}));
}

TEST_F(RivalGroupTest, AGroupATemplateListsIsKeptAndOnlyWholeIdsCount) {
    // The flag tells whether group 3 may be deleted. In "1,3" and "3,14" the id 3 stands as a
    // whole element and protects the group; "13,31" and "33" merely contain the digit, so a plain
    // substring search would wrongly keep it.
    const std::pair<const char*, bool> cases[] = {{"3", false},    {"1,3", false}, {"3,14", false},
                                                  {"13,31", true}, {"33", true},   {"-1", true}};
    for (const auto& [list, deleted] : cases) {
        database().executeScript(std::string("update trivalgrouptemplate set vc_group_ids = '") + list +
                                 "' where l_serial_id = 1;");
        const QString refusal = QStringLiteral("该交易对手分类有模板在使用，不能删除！");
        // The recorded box texts add up over the cases, so each case compares with the count taken
        // before it. In the second case the count goes from 1 to 2, a difference of 1.
        const qsizetype refusals = m_ui.boxTexts().count(refusal);
        auto frame = openGroups();
        frame->LocateKey(QStringLiteral("L_GROUP_ID|3"));
        m_ui.pushAnswer(mavu::host::MbResult::Yes);
        frame->btnDeleteClick();
        EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderivalgroup where l_group_id = 3")).value(0),
                  deleted ? QStringLiteral("0") : QStringLiteral("1"))
            << list;
        EXPECT_EQ(m_ui.boxTexts().count(refusal) - refusals, deleted ? 0 : 1) << list;
        // Puts group 3 back for the next case. The delete comes first because the group still
        // exists when its deletion was refused, and the insert would then add it twice.
        database().executeScript("delete from ttraderivalgroup where l_group_id = 3; insert into ttraderivalgroup "
                                 "(l_group_id, vc_group_no, vc_group_name, "
                                 "l_org_id, l_dept_id) values (3, 'A', '券商', 0, 0);");
    }
}

TEST_F(RivalGroupTest, DeletingAGroupWithMembersTakesTheMembersWhenAnsweredYes) {
    auto frame = openGroups();
    frame->LocateKey(QStringLiteral("L_GROUP_ID|1"));
    // Answering No must leave both the two members and all four groups in place.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    frame->btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderivalgroupdetail")), QStringList({QStringLiteral("2")}));
    EXPECT_EQ(groupNames().size(), 4);
    // Two answers are queued for a group with members, against one for the empty group 3 in the
    // test above.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderivalgroupdetail")), QStringList({QStringLiteral("0")}));
    EXPECT_EQ(groupNames().size(), 3);
    // The single notice belongs to the completed deletion; the one answered No sent nothing.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("ttraderivalgroup:0")}));
}

TEST_F(RivalGroupTest, UnderIsolationAnOperatorSeesHisOwnGroupsAlsoAfterAQueryCondition) {
    // Parameter 61021 alone narrows operator 1003 to groups 13 and 14. Adding 61068 leaves only
    // 13. A new frame is opened after each change.
    setParameter(61021, QStringLiteral("1"));
    login(1003);
    EXPECT_EQ(column(openGroups()->queryInfo, "L_GROUP_ID"), QStringList({QStringLiteral("13"), QStringLiteral("14")}));
    setParameter(61068, QStringLiteral("1"));
    auto frame = openGroups();
    EXPECT_EQ(column(frame->queryInfo, "L_GROUP_ID"), QStringList({QStringLiteral("13")}));
    // A condition that names no owner, as a restored favourite may, keeps the restriction.
    frame->ListWhere = QStringLiteral(" and vc_group_no in ('A','B','C') ");
    // Two groups carry code A, so this condition alone would match more than group 13. The single
    // row shows that the restriction is applied beside ListWhere and not as a part of it that a
    // new condition could replace.
    frame->RefreshQuery();
    EXPECT_EQ(column(frame->queryInfo, "L_GROUP_ID"), QStringList({QStringLiteral("13")}));
    // With the same parameters still set, operator 1001 sees all four groups, so the restriction
    // depends on the operator too.
    login(1001);
    EXPECT_EQ(column(openGroups()->queryInfo, "L_GROUP_ID").size(), 4);
}

} // namespace
