// The fund dialog offscreen: adding a fund with its rows, the refusals, modifying, the review and the
// display units.
#include "basedata/funds/fund/FundInfoEdit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/SchemaDatabase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Works as a plain function so that a test can also hand it over as the whole action of a dialog.
// Callers read the boxes and the current page right after it returns, so they rely on the click
// having been handled by then.
void ok(TFundInfoEditForm& form) {
    form.btnOk->click();
}

class FundInfoEditTest : public FundFixture {
public:
    // What the tables of cases prepare.
    void store(int fund, const char* code, const char* markets = "125") { storeFund(fund, code, 0, markets); }
    // The lambdas in the case tables are no members of the fixture and get it by reference, so
    // these forwarders must stay public. The value passes through fromLatin1, so only Latin-1 text
    // can be given here.
    void parameter(int number, const char* value) { setParameter(number, QString::fromLatin1(value)); }
    void run(const QString& sql) { execute(sql); }

protected:
    // Opens the dialog in mode 1, lets the action fill it and then presses OK, so the action must
    // not press OK itself unless a second press is wanted. The returned value is the dialog's
    // result, which tests compare with QDialog::Accepted. The action is captured by reference,
    // which holds because the dialog has run to its end when show returns.
    int add(const Operator& act, bool reviewOn = false) {
        return show(
            1,
            [&act](TFundInfoEditForm& form) {
                act(form);
                ok(form);
            },
            reviewOn);
    }
    int addAbc() {
        return add([](TFundInfoEditForm& form) { enterFund(form, "1001", "ABC"); });
    }
    // Reading nextval draws a number. If this returns n, the next number anyone else draws is n +
    // 1, and the review test counts on that. Without a row the result is 0.
    int sequence(const char* name) {
        return rows(QStringLiteral("select %1.nextval from dual").arg(QString::fromLatin1(name))).value(0).toInt();
    }
};

TEST_F(FundInfoEditTest, AddCreatesTheFundWithItsUnitCombiRightsAndFlows) {
    setParameter(60233, QStringLiteral("7"));
    ASSERT_EQ(addAbc(), QDialog::Accepted);
    EXPECT_EQ(key, QStringLiteral("L_FUND_ID|1001"));
    const QStringList fund = rows(QStringLiteral(
        "select vc_fund_code, c_market_type, c_liquidate_alone, l_default_asset, l_default_combi, c_fund_status, "
        "vc_fund_id, l_bank_id, l_business_date, l_branch_date from tfundinfo where l_fund_id = 1001"));
    // Must stay an ASSERT, because the next statement indexes the first row and would be out of
    // range on an empty list.
    ASSERT_EQ(fund.size(), 1);
    const QStringList f = fund[0].split(u'|');
    // The ids of the default unit and combi are drawn while saving, so the test can't know them
    // beforehand. It takes them from the fund row and then demands the same ids in tasset,
    // tassetday and tcombi, which proves that the links between the rows hold.
    const QString asset = f[3];
    const QString combi = f[4];
    EXPECT_EQ(f[0] + f[1] + f[2] + f[5] + f[6] + f[7] + f[9], QStringLiteral("ABC312ABC100119000101"));
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, vc_currency_no, en_fund_share from tfundasset")),
              QStringList({"1001|CNY|0"}));
    // The unit number is the fund code with a two-digit counter, so ABC gives ABC00. The combi
    // number below is built from the fund id instead: 1001 gives 1001_000.
    EXPECT_EQ(
        rows(QStringLiteral("select l_asset_id, vc_asset_no, vc_asset_name, c_invest_area, c_overdraft from tasset")),
        QStringList({asset + QStringLiteral("|ABC00|缺省单元|1|2")}));
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, l_fund_id, en_ratio from tassetday")),
              QStringList({asset + QStringLiteral("|1001|100")}));
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, vc_combi_no, vc_combi_name, l_asset_id from tcombi")),
              QStringList({combi + QStringLiteral("|1001_000|缺省组合|") + asset}));
    // Operator and layer are joined with a colon in SQL, so each row comes back as one text such
    // as 1001:1. Only the six listed rights are demanded; further rows do not fail the test.
    const QStringList rights =
        rows(QStringLiteral("select l_operator_no || ':' || c_layer from topfundright where l_fund_id = 1001"));
    for (const char* right : {"1001:1", "1001:2", "1001:3", "1003:1", "1003:2", "1003:3"}) {
        EXPECT_TRUE(rights.contains(QString::fromLatin1(right))) << right;
    }
    // Saving gives the new fund its own flows 1 to 5, and only flow 5 carries deal flag 1. Other
    // tests count flows with l_fund_id > 0 to leave out rows that don't belong to an entered fund.
    EXPECT_EQ(rows(QStringLiteral("select l_flow_id, c_deal_flag from tfundflow where l_fund_id = 1001 order by 1")),
              QStringList({"1|0", "2|0", "3|0", "4|0", "5|1"}));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(FundInfoEditTest, ATakenUnitNumberGivesTheNextOne) {
    // The row belongs to fund 9, not to the fund being added. ABC00 still counts as taken, so the
    // counter moves on to ABC01: unit numbers are compared across funds.
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no) values (9, 9, 'ABC00')"));
    ASSERT_EQ(addAbc(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("tasset"), QStringLiteral("l_fund_id = 1001 and vc_asset_no = 'ABC01'")), 1);
}

TEST_F(FundInfoEditTest, AFailingLastStatementLeavesNoRowOfTheFund) {
    // Without quota rights the copy of flow 5 is the last statement; a row of that key makes it fail.
    login(1002);
    // The row occupies the key fund 1001, flow 5. Everything before that copy succeeds, so the
    // save breaks at its very end, when the fund, its unit, combi and rights have already been
    // written and have to be rolled back together.
    execute(QStringLiteral("insert into tfundflow (l_fund_id, l_flow_id) values (1001, 5)"));
    EXPECT_NE(addAbc(), QDialog::Accepted);
    for (const char* table : {"tfundinfo", "tfundasset", "tasset", "tassetday", "tcombi", "topfundright"}) {
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    }
    // The one row left is the one inserted above. A higher count would mean that copies of flows 1
    // to 4 survived the rollback.
    EXPECT_EQ(count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id = 1001")), 1);
}

/// Runs what a case prepares (rows, parameters) before the dialog opens.
template <typename Case> void prepare(const Case& c, FundInfoEditTest& test) {
    // Cases with nothing to prepare hold nullptr here, and calling an empty std::function throws
    // std::bad_function_call. The function is a template because several unrelated case structs
    // have such a member.
    if (c.before) {
        c.before(test);
    }
}

// One refused OK. Mode 1 adds a fund, and mode 2 opens the stored fund 1002, which the case must
// then prepare itself. The box is the complete text of the single message expected, with an empty
// text standing for no message, and the page is the object name of the tab in front after the
// refusal.
struct RefusalCase : LabelledCase {
    int mode;
    std::function<void(FundInfoEditTest&)> before;
    std::function<void(TFundInfoEditForm&)> act;
    const char* box;
    const char* page;
};

// Adds only the parameter interface, because the fixture already derives from testing::Test.
// TestWithParam would bring in that base a second time.
class RefusalTest : public FundInfoEditTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithItsTextOnItsPageAndWritesNothing) {
    const RefusalCase& c = GetParam();
    prepare(c, *this);
    // Taken after the preparation, so that funds stored by the case belong to the expected state.
    // Comparing complete rows also catches a changed column, not just an added fund.
    const QStringList funds = rows(QStringLiteral("select * from tfundinfo order by l_fund_id"));
    QString page;
    const auto act = [&](TFundInfoEditForm& form) {
        c.act(form);
        ok(form);
        // Read inside the action, while the dialog is still open, and after OK, because a refusal
        // can bring another page to the front.
        page = form.pgFund->currentWidget()->objectName();
    };
    const int result =
        c.mode == 2 ? show(2, act, 0, QStringLiteral("select * from tfundinfo where l_fund_id = 1002")) : show(1, act);
    EXPECT_NE(result, QDialog::Accepted);
    // The whole list is compared, so a second message after the first fails the case as well. Each
    // case therefore has to violate one rule only, or the rule that is checked first.
    EXPECT_EQ(m_ui.boxTexts(), *c.box ? QStringList({QString::fromUtf8(c.box)}) : QStringList());
    EXPECT_EQ(page, QString::fromLatin1(c.page));
    EXPECT_EQ(rows(QStringLiteral("select * from tfundinfo order by l_fund_id")), funds);
    // The three counts must all be 0 for the sum to be 0: no unit, no review entry and no flow of
    // a real fund. Combis are left out because one case inserts some itself.
    EXPECT_EQ(count(QStringLiteral("tasset")) + count(QStringLiteral("tcheck")) +
                  count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id > 0")),
              0);
}

// A named function, so that it can serve as the complete action of a case and also as the first
// step of a longer one.
void newAbc(TFundInfoEditForm& form) {
    enterFund(form, "1001", "ABC");
}

// A new case needs a unique label and the right mode; its texts have to match the dialog's
// character for character, including the mix of full-width and ASCII punctuation. Cases that
// depend on a parameter set it in their preparation.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(
        RefusalCase{{"DuplicateId"},
                    1,
                    [](FundInfoEditTest& t) { t.store(1001, "XYZ"); },
                    newAbc,
                    "基金序号已存在,请重新输入！",
                    "tsBase"},
        RefusalCase{{"DuplicateCode"},
                    1,
                    [](FundInfoEditTest& t) { t.store(1005, "ABC"); },
                    newAbc,
                    "基金代码已经存在,请重新输入！",
                    "tsBase"},
        RefusalCase{
            {"DuplicateCodeOnModify"},
            2,
            [](FundInfoEditTest& t) {
                // Fund 1001 owns the code ABC and fund 1002 is the one opened. Changing its code
                // from XYZ to ABC collides with the other fund, while a modify that keeps its own
                // code is accepted.
                t.store(1001, "ABC");
                t.store(1002, "XYZ");
            },
            [](TFundInfoEditForm& form) { form.SetValue(QStringLiteral("VC_FUND_CODE"), QStringLiteral("ABC")); },
            "基金代码已经存在,请重新输入！",
            "tsBase"},
        RefusalCase{{"EndDateBeforeOpenDate"},
                    1,
                    nullptr,
                    [](TFundInfoEditForm& form) {
                        // The base fields come first, because a page can be left only when its
                        // fields pass. With an empty fund id the switch to the next page would be
                        // refused.
                        newAbc(form);
                        // At OK the end date is checked only while this page is in front. With the
                        // base page in front the same dates are saved, as a later test shows.
                        form.pgFund->setCurrentWidget(form.tsOther);
                        form.SetValue(QStringLiteral("L_OPEN_DATE"), QStringLiteral("20261224"));
                        // Control returns a general type, and the tick and the integer date need
                        // the picker itself. The static_cast has no check at run time, so it must
                        // match the class of the control behind this column.
                        auto* end = static_cast<TQmDateTimePicker*>(form.Control(QStringLiteral("L_END_DATE")));
                        end->SetChecked(true);
                        // The end date lies 23 days before the opening date 20261224, which breaks
                        // the rule that it must be later.
                        end->SetDateInt(20261201);
                    },
                    "结束日期必须大于成立日期!",
                    "tsBase"},
        RefusalCase{{"ForeignAreaWithoutCustodian"},
                    1,
                    nullptr,
                    [](TFundInfoEditForm& form) {
                        // The custodian is emptied after enterFund, so that nothing entered there
                        // for the column can satisfy the rule. The last argument sets the
                        // investment area, here 2.
                        enterFund(form, "1001", "ABC", "2");
                        form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QString());
                    },
                    "对于投资境外的基金,境外托管行不能为空！",
                    "tsOther"},
        RefusalCase{{"AreaThreeWithoutCustodian"},
                    1,
                    nullptr,
                    [](TFundInfoEditForm& form) {
                        // Area 3 is held to the same rule as area 2, with the same text and page.
                        // Without this case a check for area 2 alone would pass.
                        enterFund(form, "1001", "ABC", "3");
                        form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QString());
                    },
                    "对于投资境外的基金,境外托管行不能为空！",
                    "tsOther"},
        RefusalCase{{"FuturesClearingMustBeSplit"},
                    1,
                    [](FundInfoEditTest& t) { t.parameter(60352, "1"); },
                    newAbc,
                    "期货清算模式必须为2-分仓清算!",
                    "tsClear"},
        RefusalCase{{"InterbankMarketWithoutCustodyAccount"},
                    1,
                    [](FundInfoEditTest& t) { t.parameter(60724, "1"); },
                    [](TFundInfoEditForm& form) {
                        enterFund(form, "1001", "ABC", "1");
                        // Set after enterFund so that the case fixes its own market list. The
                        // refusal also depends on parameter 60724 being 1, and the custody account
                        // is left as enterFund leaves it.
                        form.SetValue(QStringLiteral("VC_PERMIT_MARKET"), QStringLiteral("125"));
                    },
                    "请选择中债登托管模式！",
                    "tsOther"},
        RefusalCase{
            {"MarketStillPermittedByCombis"},
            2,
            [](FundInfoEditTest& t) {
                // The fund starts with markets 1, 2 and 5, and the action leaves only 5, so 1 and
                // 2 are withdrawn.
                t.store(1002, "XYZ", "125");
                // The first two combis hold the withdrawn market 1 and are named in the text. The
                // third holds 2 and 5 and is not named, although 2 is withdrawn too. The expected
                // text fixes this result and also the order of the numbers.
                for (const char* combi : {"1, '1002_000', '12'", "2, '1002_001', '1'", "3, '1002_002', '25'"}) {
                    // Each text carries three values, the id, the combi number and the markets, so
                    // the single placeholder fills the first three columns. The order of the
                    // columns must match the order inside the texts.
                    t.run(QStringLiteral("insert into tcombi (l_combi_id, vc_combi_no, vc_permit_market, "
                                         "l_fund_id, l_asset_id) values (%1, 1002, 1)")
                              .arg(QString::fromLatin1(combi)));
                }
            },
            [](TFundInfoEditForm& form) { form.SetValue(QStringLiteral("VC_PERMIT_MARKET"), QStringLiteral("5")); },
            "请先修改该基金下的组合，组合编号:1002_000,1002_001上的市场权限！",
            "tsOther"},
        RefusalCase{{"ExternalIdOfAnotherFund"},
                    1,
                    [](FundInfoEditTest& t) {
                        t.parameter(62461, "1");
                        t.store(1005, "XYZ");
                        // Needs no condition, because fund 1005 is the only fund stored at this
                        // point.
                        t.run(QStringLiteral("update tfundinfo set l_thirdparty_fundid = 77"));
                    },
                    [](TFundInfoEditForm& form) {
                        // Id and code are free here, so the two duplicate checks pass and the
                        // external number 77 is the only thing in conflict with fund 1005.
                        newAbc(form);
                        form.SetValue(QStringLiteral("L_THIRDPARTY_FUNDID"), QStringLiteral("77"));
                    },
                    "第三方系统基金序号(77)已存在,请重新输入！",
                    "tsOther"}),
    byLabel);

TEST_F(FundInfoEditTest, ModifyKeepingTheCodeSkipsItsCheckAndKeepsColumnsWithoutControl) {
    storeFund(1001, "ABC");
    // The code ABC is found in the table, but in the fund's own row. If the duplicate check ran on
    // an unchanged code, it would refuse this save.
    ASSERT_EQ(modify(1001,
                     [](TFundInfoEditForm& form) {
                         form.SetValue(QStringLiteral("VC_FUND_NAME"), QStringLiteral("新名称"));
                         ok(form);
                     }),
              QDialog::Accepted);
    // The values 3 and 1 differ from the 0 and 0 an added fund gets. A modify that wrote defaults
    // into columns without a control would therefore show up here.
    EXPECT_EQ(rows(QStringLiteral("select vc_fund_name, c_fadeal_state, c_synonym_flag from tfundinfo")),
              QStringList({"新名称|3|1"}));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(FundInfoEditTest, AddWritesTheTableDefaultsOfColumnsWithoutControl) {
    ASSERT_EQ(addAbc(), QDialog::Accepted);
    // These columns have no control, so nothing the operator enters can reach them and the
    // expected values are those of a fresh row.
    EXPECT_EQ(rows(QStringLiteral("select c_fadeal_state, c_synonym_flag from tfundinfo")), QStringList({"0|0"}));
}

TEST_F(FundInfoEditTest, ModifyKeepsFlowsAndUnitAreasInStep) {
    storeFund(1001, "ABC");
    // Both units start with area 2. Two of them show that an adjustment reaches every unit of the
    // fund and not just one.
    for (int asset : {11, 12}) {
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, c_invest_area) values (%1, 1001, '2')")
                    .arg(asset));
    }
    execute(QStringLiteral("insert into tfundflow (l_fund_id, l_flow_id) values (1001, 1)"));
    // Makes one complete modify with the given area and clearing mode. The calls below build on
    // each other, since each opens the fund as the previous one saved it, so their order matters.
    // The pointers are copied by value, which is enough because the dialog ends before the call
    // returns.
    const auto change = [this](const char* area, const char* clearing, const char* groupFa) {
        return modify(1001, [=](TFundInfoEditForm& form) {
            form.SetValue(QStringLiteral("C_MARKET_TYPE"), QString::fromLatin1(area));
            form.SetValue(QStringLiteral("C_LIQUIDATE_ALONE"), QString::fromLatin1(clearing));
            form.SetValue(QStringLiteral("C_GROUPFA"), QString::fromLatin1(groupFa));
            // Area 3 without a custodian would be refused, so it is set on each pass, whatever the
            // area.
            form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QStringLiteral("3"));
            ok(form);
        });
    };
    // Clearing 0 removes the one flow present. Area 3 leaves the units at their own area 2.
    ASSERT_EQ(change("3", "0", "1"), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id = 1001")), 0);
    EXPECT_EQ(rows(QStringLiteral("select c_invest_area from tasset order by 1")), QStringList({"2", "2"}));
    // Clearing 1 brings the five flows back, and area 1 pulls both units from 2 to 1.
    ASSERT_EQ(change("1", "1", "1"), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id = 1001")), 5);
    EXPECT_EQ(rows(QStringLiteral("select c_invest_area from tasset order by 1")), QStringList({"1", "1"}));
    // Going from clearing 1 to 3 must keep the flows at five. Copying them again would fail on
    // their key or raise the count.
    ASSERT_EQ(change("1", "3", "1"), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id = 1001")), 5);
}

TEST_F(FundInfoEditTest, AFundOfAnotherCompanyOpensWithOkDisabled) {
    storeFund(1001, "ABC", 12);
    // Starts with the value the test refuses, so that an action that never ran would fail the test
    // instead of passing it.
    bool enabled = true;
    QString line;
    modify(1001, [&](TFundInfoEditForm& form) {
        enabled = form.btnOk->isEnabled();
        line = form.lblRightInfo->text();
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(line, QStringLiteral("您不是该基金所属公司的柜员，没有操作权限！"));
}

TEST_F(FundInfoEditTest, ReviewQueuesTheEntryAndApprovalCreatesItsRowsWithTheDrawnIds) {
    // The draw uses up one number itself, so the ids of the entry are the drawn value plus one.
    // Any other draw between here and the save would shift the expected ids.
    const int nextAsset = sequence("seqassetid") + 1;
    const int nextCombi = sequence("seqcombiid") + 1;
    ASSERT_EQ(add(
                  [](TFundInfoEditForm& form) {
                      enterFund(form, "1001", "ABC");
                      form.cboWzCurrency->SetValue(QStringLiteral("HKD"));
                      form.edtForeighQuotaGh->SetAsString(QStringLiteral("100"));
                      form.edtForeighQuotaHc->SetAsString(QStringLiteral("200"));
                  },
                  1),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    // The ids of unit and combi are drawn when the entry is queued and stored with it. The
    // approval has to use these and must not draw new ones, which the checks of tasset and tcombi
    // below compare.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, l_default_asset, l_default_combi from tcheckfundinfo")),
              QStringList({QStringLiteral("1001|%1|%2").arg(nextAsset).arg(nextCombi)}));
    EXPECT_EQ(rows(QStringLiteral("select c_input_flag, c_check_flag, l_input_operator from tcheck")),
              QStringList({"1|1|1001"}));
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, vc_wz_currency_no, en_foreigh_quota_gh, en_foreigh_quota_hc "
                                  "from tcheckmavufundinfo")),
              QStringList({"1001|HKD|100|200"}));
    // The last name carries its own condition. That works because the placeholder stands at the
    // end of the statement.
    for (const char* table : {"tfundinfo", "tasset", "tcombi", "tmavufundinfo", "tfundflow where l_fund_id > 0"}) {
        EXPECT_EQ(rows(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))).value(0), "0")
            << table;
    }

    // Changes to the operator who approves. The final check expects 1002 as the checking operator,
    // while the entry itself keeps 1001.
    login(1002);
    // Mode 5 opens the queued entry for approval. The query joins the entry with its tcheck row
    // through l_input_no, so that the row handed to the dialog also has the input flag.
    const int approved = show(
        5, [](TFundInfoEditForm& form) { form.btnCheck->click(); }, true,
        QStringLiteral("select a.*, b.c_input_flag from tcheckfundinfo a, tcheck b where a.l_input_no = b.l_input_no"));
    ASSERT_EQ(approved, QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, vc_asset_no from tasset")),
              QStringList({QStringLiteral("%1|ABC00").arg(nextAsset)}));
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, l_asset_id from tcombi")),
              QStringList({QStringLiteral("%1|%2").arg(nextCombi).arg(nextAsset)}));
    // Operator 1002 has no quota rights, yet the quota reaches the live table: the approval takes
    // over what 1001 entered, and the rights of the approving operator don't decide it.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, vc_wz_currency_no, en_foreigh_quota_gh, en_foreigh_quota_hc "
                                  "from tmavufundinfo")),
              QStringList({"1001|HKD|100|200"}));
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"2|1002"}));
}

TEST_F(FundInfoEditTest, RatiosAreStoredAsFractionsAndShownAsEnteredAgain) {
    setParameter(60404, QStringLiteral("1"));
    const auto enterRatios = [](TFundInfoEditForm& form) {
        form.SetValue(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO"), QStringLiteral("5"));
        form.SetValue(QStringLiteral("EN_NAVTOSUB_RATIO"), QStringLiteral("1.5"));
        form.SetValue(QStringLiteral("C_RZ_TYPE"), QStringLiteral("1"));
        form.SetValue(QStringLiteral("EN_RZ_LIMIT"), QStringLiteral("20"));
    };
    // The first OK is refused (no custodian), the second one saves.
    ASSERT_EQ(show(1,
                   [&](TFundInfoEditForm& form) {
                       enterFund(form, "1001", "ABC");
                       form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QString());
                       enterRatios(form);
                       // The refused OK must leave the entered ratios as they were. If it left
                       // them already converted, the second OK would convert them again and 5
                       // would be stored as 0.0005 instead of 0.05.
                       ok(form);
                       form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QStringLiteral("3"));
                       ok(form);
                   }),
              QDialog::Accepted);
    // If no row was saved, value(0) gives an empty text and the split gives a single part, so the
    // size check below stops the test before any index is used.
    const QStringList stored =
        rows(QStringLiteral("select en_future_stoploss_ratio, en_navtosub_ratio, en_rz_limit from tfundinfo"))
            .value(0)
            .split(u'|');
    ASSERT_EQ(stored.size(), 3);
    EXPECT_DOUBLE_EQ(stored[0].toDouble(), 0.05);
    // This ratio is entered per thousand: 1.5 / 1000 = 0.0015. The other two are percentages, with
    // 5 / 100 = 0.05 and 20 / 100 = 0.2. Mixing up the two units would give 0.015 here.
    EXPECT_DOUBLE_EQ(stored[1].toDouble(), 0.0015);
    EXPECT_DOUBLE_EQ(stored[2].toDouble(), 0.2);
    QStringList shown;
    modify(1001, [&](TFundInfoEditForm& form) {
        for (const char* column : {"EN_FUTURE_STOPLOSS_RATIO", "EN_NAVTOSUB_RATIO", "EN_RZ_LIMIT"}) {
            // Going through double drops trailing zeros, so 5.00 and 5 compare equal. The check is
            // about the amount, not about its format.
            shown.append(QString::number(form.Value(QString::fromLatin1(column)).toDouble()));
        }
    });
    EXPECT_EQ(shown, QStringList({"5", "1.5", "20"}));
}

TEST_F(FundInfoEditTest, AnOperatorWithoutQuotaRightsNeverWritesTheQuota) {
    login(1002);
    ASSERT_EQ(addAbc(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("tmavufundinfo")), 0);
    login(1001);
    // Only the fund row goes; the unit, combi and flows of the first fund stay. The second fund
    // therefore takes another id and another code, so that these rows can't get in its way.
    execute(QStringLiteral("delete from tfundinfo"));
    ASSERT_EQ(add([](TFundInfoEditForm& form) { enterFund(form, "1002", "XYZ"); }), QDialog::Accepted);
    // With quota rights a row is written even though the test enters no quota, with USD as its
    // currency. This shows that the count of 0 above comes from the missing rights and not from
    // the missing input.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, vc_wz_currency_no from tmavufundinfo")),
              QStringList({"1002|USD"}));
}

// An empty text in existing means that no fund is stored beforehand, and an empty id means that
// the dialog proposes none.
struct GeneratedIdCase : LabelledCase {
    int operatorNo;
    const char* existing;
    const char* id;
    bool editable;
};

class GeneratedIdTest : public FundInfoEditTest, public testing::WithParamInterface<GeneratedIdCase> {};

TEST_P(GeneratedIdTest, CompanyAndFourDigits) {
    const GeneratedIdCase& c = GetParam();
    setParameter(61971, QStringLiteral("1"));
    // The fund must be stored before the dialog opens, because the proposed id is worked out from
    // the ids in use. With 120007 stored for company 12, the next id is 120008; with none,
    // counting starts at 120001.
    if (*c.existing) {
        storeFund(QString::fromLatin1(c.existing).toInt(), "OLD", 12);
    }
    login(c.operatorNo);
    QString id;
    bool editable = false;
    show(1, [&](TFundInfoEditForm& form) {
        id = form.Value(QStringLiteral("L_FUND_ID"));
        // A generated id is locked. Operator 1001 gets no proposal, so there the field has to stay
        // open for typing.
        editable = form.Control(QStringLiteral("L_FUND_ID"))->isEnabled();
    });
    EXPECT_EQ(id, QString::fromLatin1(c.id));
    EXPECT_EQ(editable, c.editable);
}

INSTANTIATE_TEST_SUITE_P(Ids, GeneratedIdTest,
                         testing::Values(GeneratedIdCase{{"FirstFundOfCompany12"}, 1003, "", "120001", false},
                                         GeneratedIdCase{{"AfterFund120007"}, 1003, "120007", "120008", false},
                                         GeneratedIdCase{{"HeadOfficeTypesItsOwn"}, 1001, "", "", true}),
                         byLabel);

TEST_F(FundInfoEditTest, ACopyIsCheckedLikeANewFund) {
    storeFund(1001, "ABC");
    // Mode 7 starts from the row of fund 1001 and OK is pressed with nothing changed. Id and code
    // are both taken, but only the id is reported, so the checks stop at the first refusal.
    show(7, ok, 0, QStringLiteral("select * from tfundinfo where l_fund_id = 1001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"基金序号已存在,请重新输入！"}));
    EXPECT_EQ(count(QStringLiteral("tfundinfo")), 1);
}

TEST_F(FundInfoEditTest, APageIsLeftOnlyWhenItsFieldsPass) {
    QString page;
    show(1, [&page](TFundInfoEditForm& form) {
        form.SetValue(QStringLiteral("L_FUND_ID"), QStringLiteral("0"));
        // Id 0 breaks the rule of a field on the base page, so the switch is undone and the
        // message appears without OK being pressed. The current page is read right afterwards to
        // see where the dialog ended up.
        form.pgFund->setCurrentWidget(form.tsOther);
        page = form.pgFund->currentWidget()->objectName();
    });
    EXPECT_EQ(page, QStringLiteral("tsBase"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"基金序号不合法(小于9位的正整数),请重新输入！"}));
}

struct ClearingCase : LabelledCase {
    const char* parameter;
    QStringList modes;
};

class ClearingModesTest : public FundInfoEditTest, public testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingModesTest, SplitPositionClearingFollows40302) {
    // The parameter must be set before the dialog opens and the list is read. The value 0 leaves
    // out clearing mode 2, while 15 offers it; the label of that case points to the digit 5 in it.
    setParameter(40302, QString::fromLatin1(GetParam().parameter));
    QStringList modes;
    show(1, [&modes](TFundInfoEditForm& form) {
        for (const QString& item :
             static_cast<TQmComboBox*>(form.Control(QStringLiteral("C_LIQUIDATE_ALONE")))->Items()) {
            // List items have the form key|text, and only the key before the bar is compared, so a
            // reworded text doesn't break the test.
            modes.append(item.section(u'|', 0, 0));
        }
    });
    EXPECT_EQ(modes, GetParam().modes);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClearingModesTest,
                         testing::Values(ClearingCase{{"Off"}, "0", {"0", "1", "3"}},
                                         ClearingCase{{"WithFive"}, "15", {"0", "1", "2", "3"}}),
                         byLabel);

TEST_F(FundInfoEditTest, ModifyListsTheOperatorsWithFundRightsForApproval) {
    storeFund(1001, "ABC");
    execute(QStringLiteral("insert into topfundright (l_operator_no, c_layer, l_fund_id, vc_rights) values (1002, '1', "
                           "1001, '1')"));
    QStringList operators;
    modify(1001, [&operators](TFundInfoEditForm& form) {
        operators = static_cast<TfmListFrame*>(form.Control(QStringLiteral("L_APPROVAL_OPERATOR_NO")))->Items();
    });
    // The right was inserted for 1002 alone, and the exact list also shows that operators without
    // a right on this fund are left out.
    EXPECT_EQ(operators, QStringList({"1002|复核员"}));
}

// An empty box means the value is accepted. That way the limit itself and the first value beyond
// it can stand side by side in one table.
struct FundFieldCase : LabelledCase {
    const char* column;
    const char* value;
    const char* box;
};

class FundFieldRefusalTest : public FundInfoEditTest, public testing::WithParamInterface<FundFieldCase> {};

TEST_P(FundFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const FundFieldCase& c = GetParam();
    store(1001, "ABC");
    // Taken before the dialog opens. It is compared for refused values only, since an accepted one
    // is meant to change the row.
    const QStringList before = rows(QStringLiteral("select * from tfundinfo"));
    const int result = modify(1001, [&c](TFundInfoEditForm& form) {
        form.SetValue(QString::fromLatin1(c.column), QString::fromUtf8(c.value));
        ok(form);
    });
    const QString box = QString::fromUtf8(c.box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(result, box.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    if (!box.isEmpty()) {
        EXPECT_EQ(rows(QStringLiteral("select * from tfundinfo")), before);
    }
}

// Lengths are counted with two bytes for a Chinese character: the name of 16 characters is 32
// bytes and passes, and one more letter makes 33. Counted in UTF-8, the 16 characters would be 48
// bytes and be refused. The refresh time is tried on both sides of its range, with 0 and 10000
// refused and 9999 accepted.
INSTANTIATE_TEST_SUITE_P(
    Fields, FundFieldRefusalTest,
    testing::Values(
        FundFieldCase{{"EmptyCode"}, "VC_FUND_CODE", "", "基金代码不能为空！"},
        FundFieldCase{{"LongCode"}, "VC_FUND_CODE", "ABCDEFGHIJKLMNOPQ", "基金代码长度不能超过16个字节！"},
        FundFieldCase{{"EmptyName"}, "VC_FUND_NAME", "", "基金简称不能为空！"},
        FundFieldCase{
            {"LongName"}, "VC_FUND_NAME", "华海稳健增长一号集合资产管理计划A", "基金简称长度不能超过32个字节！"},
        FundFieldCase{{"NameOfThirtyTwoBytes"}, "VC_FUND_NAME", "华海稳健增长一号集合资产管理计划", ""},
        FundFieldCase{{"RefreshTimeZero"}, "L_ASSET_REF_TIME", "0", "基金净值刷新时间不能小于1！"},
        FundFieldCase{{"RefreshTimeAboveItsMaximum"}, "L_ASSET_REF_TIME", "10000", "基金净值刷新时间不能大于9999！"},
        FundFieldCase{{"LongestRefreshTime"}, "L_ASSET_REF_TIME", "9999", ""},
        FundFieldCase{{"EmptyRefreshTime"}, "L_ASSET_REF_TIME", "", "基金净值刷新时间不能为空！"}),
    byLabel);

/// The demo installation: its fund manager 1001 enters, its reviewer 1003 approves.
class DemoFundTest : public FundFixture {
protected:
    void loadRows() override {
        // The qualified call runs exactly this base version without virtual dispatch. It has to
        // come first, because the script below needs the database to be there.
        MessagingFixture::SetUp();
        QFile rows(testsupport::schemaFile(QStringLiteral("seed/demo.sql")));
        // A script that can't be opened would otherwise read as empty and leave the tests without
        // rows. The ASSERT leaves only this function, but it marks the test as failed.
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
    }
};

TEST_F(DemoFundTest, AFundIsAddedModifiedAndApproved) {
    // The condition on check flag 1 picks the entry still waiting. After the first approval its
    // tcheck row stays with flag 2, so without the condition the second approval would find two
    // entries.
    const QString entry = QStringLiteral("select a.*, b.c_input_flag from tcheckfundinfo a, tcheck b where "
                                         "a.l_input_no = b.l_input_no and b.c_check_flag = '1'");
    ASSERT_EQ(show(
                  1,
                  [](TFundInfoEditForm& form) {
                      enterFund(form, "5001", "DEMO5", "1");
                      ok(form);
                  },
                  1),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    login(1003);
    ASSERT_EQ(show(
                  5, [](TFundInfoEditForm& form) { form.btnCheck->click(); }, true, entry),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    // The number is the code DEMO5 followed by 00, not DEMO with 500. The row appears only with
    // the approval, which creates the unit of the fund.
    EXPECT_EQ(count(QStringLiteral("tasset"), QStringLiteral("l_fund_id = 5001 and vc_asset_no = 'DEMO500'")), 1);
    EXPECT_EQ(count(QStringLiteral("tmavufundinfo"), QStringLiteral("l_fund_id = 5001")), 1);

    login(1001);
    key = QStringLiteral("select * from tfundinfo");
    // With the review on, this modify is queued like the add, so the new name is looked for only
    // after the second approval.
    ASSERT_EQ(show(
                  2,
                  [](TFundInfoEditForm& form) {
                      form.SetValue(QStringLiteral("VC_FUND_NAME"), QStringLiteral("演示五号"));
                      ok(form);
                  },
                  1, QStringLiteral("select * from tfundinfo where l_fund_id = 5001")),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    login(1003);
    ASSERT_EQ(show(
                  5, [](TFundInfoEditForm& form) { form.btnCheck->click(); }, true, entry),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_fund_name, vc_fund_code from tfundinfo where l_fund_id = 5001")),
              QStringList({"演示五号|DEMO5"}));
    // Both entries, the add and the modify, remain in the queue table as approved.
    EXPECT_EQ(count(QStringLiteral("tcheck"), QStringLiteral("c_check_flag = '2'")), 2);
}

/// Each demo fund of the administrator's company, opened by him and saved unchanged, closes saved without a box.
class DemoFundUnchangedTest : public DemoFundTest, public testing::WithParamInterface<int> {};

TEST_P(DemoFundUnchangedTest, SavesWithoutABox) {
    login(1);
    const int result = modify(GetParam(), [](TFundInfoEditForm& form) { ok(form); });
    EXPECT_EQ(result, QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

// Fund 5 is missing on purpose: its OK button is disabled for this operator, so a save could not
// end as accepted. It has its own test below.
INSTANTIATE_TEST_SUITE_P(Funds, DemoFundUnchangedTest, testing::Values(1, 2, 3, 4, 6));

// Fund 5 belongs to the Hong Kong company 1, the administrator to company 0: the dialog says so in its line and
// offers no OK, so that pressing it neither closes the dialog nor asks anything.
TEST_F(DemoFundTest, AFundOfAnotherCompanyIsShownWithoutOk) {
    login(1);
    const QString fund = QStringLiteral("select * from tfundinfo where l_fund_id = 5");
    const QStringList before = rows(fund);
    bool okEnabled = true;
    QString line;
    const int result = modify(5, [&](TFundInfoEditForm& form) {
        okEnabled = form.btnOk->isEnabled();
        // Visibility is read while the dialog is on screen. A label that holds the text but stays
        // hidden gives an empty line and fails the check below.
        line = form.lblRightInfo->isVisible() ? form.lblRightInfo->text() : QString();
        ok(form);
    });
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(line, QStringLiteral("您不是该基金所属公司的柜员，没有操作权限！"));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(fund), before);
}

// The last member has a default, so cases that need nothing entered beforehand can leave it out.
// It must stay last for that to work.
struct FieldCheckCase : LabelledCase {
    std::function<void(FundInfoEditTest&)> before;
    const char* column;
    const char* value;
    const char* box;
    /// What the operator entered before.
    std::function<void(TFundInfoEditForm&)> enter = nullptr;
};

class FieldCheckTest : public FundInfoEditTest, public testing::WithParamInterface<FieldCheckCase> {};

TEST_P(FieldCheckTest, RefusesTheFieldWithItsText) {
    const FieldCheckCase& c = GetParam();
    prepare(c, *this);
    bool valid = true;
    show(1, [&](TFundInfoEditForm& form) {
        // Earlier input comes first, because the rule of the field under test may compare it with
        // other fields, as the company does with the investment type.
        if (c.enter) {
            c.enter(form);
        }
        form.SetValue(QString::fromLatin1(c.column), QString::fromUtf8(c.value));
        // Calls the control's own check directly, without OK, so that no rule of another field can
        // add a message to the exact list compared below.
        valid = qmControl(form.Control(QString::fromLatin1(c.column)))->validate();
    });
    EXPECT_FALSE(valid);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(c.box)}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldCheckTest,
    testing::Values(
        FieldCheckCase{{"FundIdThatIsNoPositiveNumber"},
                       nullptr,
                       "L_FUND_ID",
                       "0",
                       "基金序号不合法(小于9位的正整数),请重新输入！"},
        FieldCheckCase{{"ShareOverTheMaximum"}, nullptr, "EN_FUND_SHARE", "99999999999999", "基金份额格式不对！"},
        FieldCheckCase{{"FrozenStartDayZero"}, nullptr, "L_FROZEN_START_DAYS", "0", "备付金冻结起始日不能为0"},
        FieldCheckCase{{"CollectCurrencyOfASingleCurrencyFund"},
                       nullptr,
                       "VC_COLLECT_CURRENCY_NO",
                       "USD",
                       "本币币种与募集币种必须相同!"},
        FieldCheckCase{{"InvestmentTypeTheCompanyDoesNotSupport"},
                       [](FundInfoEditTest& t) {
                           t.parameter(40301, "1");
                           // Company 0 is limited to types 1 and 2, and the case then chooses 3.
                           // The message lists the supported types by name, so changing this list
                           // changes the expected text as well.
                           t.run(QStringLiteral(
                               "update torganizationinfo set vc_invest_types = '1,2' where l_org_id = 0"));
                       },
                       "C_INVEST_TYPE",
                       "3",
                       "'投资类型'[持有到期类]与所属公司所支持投资类型[交易类,可供出售类]不匹配."},
        FieldCheckCase{
            {"CompanyThatDoesNotSupportTheInvestmentType"},
            [](FundInfoEditTest& t) {
                // The same mismatch as in the case before, now found from the company field. The
                // two messages differ by a single character (所支持的投资类型 here, 所支持投资类型 there), so
                // they must not be merged into one constant.
                t.parameter(40301, "1");
                t.run(QStringLiteral("update torganizationinfo set vc_invest_types = '1,2' where l_org_id = 0"));
            },
            "L_ORG_ID",
            "0",
            "'投资类型'[持有到期类]与所属公司所支持的投资类型[交易类,可供出售类]不匹配.",
            [](TFundInfoEditForm& form) { form.SetValue(QStringLiteral("C_INVEST_TYPE"), QStringLiteral("3")); }}),
    byLabel);

TEST_F(FundInfoEditTest, CompanySupportingTheInvestmentTypePasses) {
    parameter(40301, "1");
    // Type 3 is in the list this time, so the same check that refuses it in the table above has to
    // pass without a message.
    run(QStringLiteral("update torganizationinfo set vc_invest_types = '1,3' where l_org_id = 0"));
    bool valid = false;
    show(1, [&](TFundInfoEditForm& form) {
        form.SetValue(QStringLiteral("C_INVEST_TYPE"), QStringLiteral("3"));
        valid = qmControl(form.Control(QStringLiteral("L_ORG_ID")))->validate();
    });
    EXPECT_TRUE(valid);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

TEST_F(FundInfoEditTest, RefusedEndDateIsResetToUnticked) {
    bool valid = true;
    bool ticked = true;
    show(1, [&](TFundInfoEditForm& form) {
        form.SetValue(QStringLiteral("L_OPEN_DATE"), QStringLiteral("20261224"));
        auto* end = static_cast<TQmDateTimePicker*>(form.Control(QStringLiteral("L_END_DATE")));
        end->SetChecked(true);
        end->SetDateInt(20261201);
        // Besides returning false, the refusal takes the tick off the date. That is why the tick
        // is read only after this call.
        valid = qmControl(end)->validate();
        ticked = end->Checked();
    });
    EXPECT_FALSE(valid);
    EXPECT_FALSE(ticked);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"结束日期必须大于成立日期!"}));
}

// The OK check of the end date belongs to the page "其他信息"; on another page it is not run.
TEST_F(FundInfoEditTest, EndDateIsCheckedAtOkOnlyOnTheOtherInformationPage) {
    ASSERT_EQ(add([](TFundInfoEditForm& form) {
                  enterFund(form, "1001", "ABC");
                  // Brings the base page to the front whatever page enterFund left there; with the
                  // other page in front the same dates are refused.
                  form.pgFund->setCurrentWidget(form.tsBase);
                  form.SetValue(QStringLiteral("L_OPEN_DATE"), QStringLiteral("20261224"));
                  auto* end = static_cast<TQmDateTimePicker*>(form.Control(QStringLiteral("L_END_DATE")));
                  end->SetChecked(true);
                  end->SetDateInt(20261201);
              }),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_open_date, l_end_date from tfundinfo")),
              QStringList({"20261224|20261201"}));
}

TEST_F(FundInfoEditTest, ACodeWithAQuoteIsALiteralOfTheDuplicateCheck) {
    ASSERT_EQ(add([](TFundInfoEditForm& form) { enterFund(form, "1001", "A'B"); }), QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    // The second fund has a free id, so the refusal can come only from the code. It shows that the
    // quote is compared as part of the value and neither breaks the statement nor misses the
    // stored row.
    EXPECT_EQ(add([](TFundInfoEditForm& form) { enterFund(form, "1002", "A'B"); }), QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"基金代码已经存在,请重新输入！"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_asset_no from tasset")), QStringList({"A'B00"}));
}

// The markets are one text with one character for each market, so 1a means the markets 1 and a.
// The list holds the keys expected in the combo, in their order.
struct CompanyMarketsCase : LabelledCase {
    const char* markets;
    const char* area;
    QStringList listed;
};

class CompanyMarketsTest : public FundInfoEditTest, public testing::WithParamInterface<CompanyMarketsCase> {};

TEST_P(CompanyMarketsTest, TheCompanyLimitsThePermittedMarkets) {
    const CompanyMarketsCase& c = GetParam();
    setParameter(61021, QStringLiteral("1"));
    // The quote in one of the cases has to be doubled to get into the SQL literal. The update must
    // hit company 12, because the operator logged in next sees that company's limits.
    execute(QStringLiteral("update torganizationinfo set vc_permit_market = '%1' where l_org_id = 12")
                .arg(QString::fromLatin1(c.markets).replace(u'\'', QStringLiteral("''"))));
    login(1003);
    QStringList listed;
    show(1, [&](TFundInfoEditForm& form) {
        form.SetValue(QStringLiteral("C_MARKET_TYPE"), QString::fromLatin1(c.area));
        // Runs the control's change step after the area is set, so that the market list is read in
        // the state that follows a choice of area.
        qmControl(form.Control(QStringLiteral("C_MARKET_TYPE")))->change();
        for (const QString& item :
             static_cast<Tqmcheckcombo*>(form.Control(QStringLiteral("VC_PERMIT_MARKET")))->Items()) {
            listed.append(item.section(u'|', 0, 0));
        }
    });
    EXPECT_EQ(listed, c.listed);
}

// With 1a, area 1 leaves only market 1, while area 3 shows both 1 and a. A quote between them is
// no market and drops out of the list. A company without markets gets the single key 0 instead of
// an empty list.
INSTANTIATE_TEST_SUITE_P(Markets, CompanyMarketsTest,
                         testing::Values(CompanyMarketsCase{{"DomesticOfTheCompanys"}, "1a", "1", {"1"}},
                                         CompanyMarketsCase{{"AllOfTheCompanys"}, "1a", "3", {"1", "a"}},
                                         CompanyMarketsCase{{"AQuoteIsPartOfTheList"}, "1'a", "3", {"1", "a"}},
                                         CompanyMarketsCase{{"NoneForACompanyWithout"}, "", "3", {"0"}}),
                         byLabel);

} // namespace
