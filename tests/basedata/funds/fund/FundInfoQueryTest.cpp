// The fund query offscreen: the account-group type and the account group limit the funds offered,
// a chosen group queries all its funds, and a group without funds matches none.
#include "basedata/funds/fund/FundInfoQuery.h"

#include <gtest/gtest.h>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Runs the real query form as a modal dialog against a small seeded database: built() queues the
// steps an operator takes, opens the form, presses OK and hands back the condition text.
// Parameters and login have to be set before built() is called, because the form is created inside
// it.
class FundInfoQueryTest : public FundFixture {
protected:
    void SetUp() override {
        FundFixture::SetUp();
        // Fund 3 is the only one stored with 12 as its last argument, and it is the only fund the
        // company operator 1003 is offered below.
        for (int fund : {1, 2, 3}) {
            storeFund(fund, QStringLiteral("F%1").arg(fund).toLatin1().constData(), fund == 3 ? 12 : 0);
        }
        execute(QStringLiteral("insert into taccountgrouptype (c_group_type, vc_type_name) values ('1', '产品组')"));
        execute(QStringLiteral("insert into taccountgrouptype (c_group_type, vc_type_name) values ('2', '专户组')"));
        execute(QStringLiteral("insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) "
                               "values (7, 'QDII', '1', 1001)"));
        execute(QStringLiteral("insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) "
                               "values (8, '专户', '2', 1003)"));
        // Group 7 holds funds 1 and 3, fund 2 belongs to no group and group 8 stays empty. The
        // expected lists below rest on these gaps.
        execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id) values (7, 1)"));
        execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id) values (7, 3)"));
    }
    /// The condition the operator's steps build; `offered` receives the funds the picker lists then.
    QString built(const std::function<void(TFundInfoQueryForm&)>& act, QStringList* offered = nullptr) {
        QString condition;
        // The handler is queued before ShowQueryDialog, since the form exists only during that
        // call. The cast is unchecked and holds because the same form type is opened below.
        m_ui.pushDialog([&](QDialog& dialog) {
            auto& form = static_cast<TFundInfoQueryForm&>(dialog);
            act(form);
            // Read after the steps and before OK, so the list reflects the choices made while the
            // form is still open.
            if (offered) {
                *offered = form.fmFund->Items();
            }
            form.btnOk->click();
        });
        ShowQueryDialog<TFundInfoQueryForm>(condition, TQueryDlgParams(), FundInfoSQLParams());
        return condition;
    }
};

// One choice of type and group; an empty string leaves that picker unset. The funds offered are
// "id|name" entries joined by commas, and the condition is compared as a whole.
struct GroupCase : LabelledCase {
    const char* type;
    const char* group;
    const char* offered;
    const char* condition;
};

class FundInfoGroupQueryTest : public FundInfoQueryTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(FundInfoGroupQueryTest, GroupsLimitTheFundsAndTheCondition) {
    const GroupCase& c = GetParam();
    QStringList offered;
    const QString condition = built(
        [&c](TFundInfoQueryForm& form) {
            // Setting a value is followed by an explicit change() or validate(), which stand for
            // the operator's input. The type goes first because it limits the groups that can be
            // chosen.
            form.fmDictionary1->SetValue(QString::fromLatin1(c.type));
            form.fmDictionary1->change();
            form.fmAccountGroup1->SetValue(QString::fromLatin1(c.group));
            form.fmAccountGroup1->validate();
        },
        &offered);
    EXPECT_EQ(offered.join(u','), QString::fromUtf8(c.offered));
    EXPECT_EQ(condition, QString::fromLatin1(c.condition));
}

// Choosing group 7 turns its members 1 and 3 into "l_fund_id|IN|1,3". Group 8 has no members and
// gives "IN|0", an id none of the seeded funds has, whereas leaving both pickers empty adds no
// condition.
INSTANTIATE_TEST_SUITE_P(
    Groups, FundInfoGroupQueryTest,
    testing::Values(GroupCase{{"LeavingTheGroupEmptyLimitsToTheListedGroups"}, "", "", "1|F1基金,3|F3基金", ""},
                    GroupCase{{"ChosenGroupQueriesAllItsFunds"}, "", "7", "1|F1基金,3|F3基金", "l_fund_id|IN|1,3"},
                    GroupCase{
                        {"TypeWithoutChosenGroupLimitsToItsGroups"}, "1", "", "1|F1基金,3|F3基金", "l_fund_id|IN|0"},
                    GroupCase{{"GroupWithoutFundsMatchesNone"}, "2", "8", "", "l_fund_id|IN|0"}),
    byLabel);

TEST_F(FundInfoQueryTest, TypeLimitsTheGroupsOffered) {
    QStringList groups;
    // The condition is ignored here; the groups are copied out inside the handler because the form
    // is not available after built() returns.
    built([&groups](TFundInfoQueryForm& form) {
        form.fmDictionary1->SetValue(QStringLiteral("2"));
        form.fmDictionary1->change();
        groups = form.fmAccountGroup1->Items();
    });
    EXPECT_EQ(groups, QStringList({"8|专户"}));
}

TEST_F(FundInfoQueryTest, CompanyOperatorIsOfferedHisCompanysFundsAndGroups) {
    setParameter(61021, QStringLiteral("1"));
    login(1003);
    QStringList funds;
    QStringList groups;
    built([&](TFundInfoQueryForm& form) {
        funds = form.fmFund->Items();
        groups = form.fmAccountGroup1->Items();
        // Checked inside the handler, as the organisation picker can be inspected only while the
        // form is open.
        EXPECT_FALSE(form.fmDicOrg->isEnabled());
    });
    EXPECT_EQ(funds, QStringList({"3|F3基金"}));
    EXPECT_EQ(groups, QStringList({"8|专户"}));
}

} // namespace
