// The account-based fund dialog offscreen: a new fund with its main account and account group, the
// fund id of four digits, and the product number generated from the company's code and checked.
#include "basedata/funds/fund/PBFundInfoEdit.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include "platform/controls/QmButtons.h"
#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Runs the shared fund fixture with the account-based dialog in place of the fixture's own, so the
// inherited helpers such as show and modify open this form.
class PBFundInfoEditTest : public FundFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: the lines below replace the dialog choice it may have
        // made and change a row in the database it prepares. An update that finds no row raises no
        // error, so a wrong order would only show up later as wrong product numbers.
        FundFixture::SetUp();
        editDialog = TemplateEditDialog<TPBFundInfoEditForm>();
        // Company 12's code is "12": its product numbers begin "0012".
        execute(QStringLiteral("update torganizationinfo set vc_org_code = '12' where l_org_id = 12"));
    }
    // Opens the dialog for a new fund, lets act fill it in and presses OK. The result is that of
    // the dialog, so a refused entry comes back as something other than Accepted.
    int add(const std::function<void(TFundInfoEditForm&)>& act) {
        return show(1, [&act](TFundInfoEditForm& form) {
            act(form);
            form.btnOk->click();
        });
    }
    /// The fund's product number as the dialog shows it when it opens in `mode` on `list`.
    QString shownProductNumber(int mode, const QString& list = QString()) {
        QString number;
        // Only reads the field and presses no button, so nothing is saved. The value is copied out
        // inside the callback, while the form still exists.
        show(
            mode, [&number](TFundInfoEditForm& form) { number = form.Value(QStringLiteral("VC_FUND_ID")); }, false,
            list);
        return number;
    }
};

TEST_F(PBFundInfoEditTest, NewFundGetsItsMainAccountGroupUnitCombiAndTheOperatorsRight) {
    ASSERT_EQ(add([](TFundInfoEditForm& form) { enterFund(form, "1234", "ABC", "1", "0"); }), QDialog::Accepted);
    const QStringList fund = rows(
        QStringLiteral("select l_default_asset, l_default_combi, vc_fund_id from tfundinfo where l_fund_id = 1234"));
    // The next line takes the first element, which needs a row to be there; an assertion stops the
    // test here instead of letting it read past the end of an empty list.
    ASSERT_EQ(fund.size(), 1);
    // The save chooses the ids of the unit and the combi itself, so they are read back here and
    // built into the expected rows below. That checks the links between the tables without fixing
    // the numbers.
    const QStringList f = fund[0].split(u'|');
    const QString& asset = f[0];
    const QString& combi = f[1];
    // Unit and combi have separate ids by default; UnderParameter61054TheCombiTakesTheUnitsId
    // covers the setting that makes them equal.
    EXPECT_NE(asset, combi);
    EXPECT_EQ(f[2], QStringLiteral("ABC"));
    // value(0) gives an empty string when there is no row, so a missing group or account fails the
    // comparisons below and does not crash the test.
    const QString group = rows(QStringLiteral("select l_group_id from taccountgroup")).value(0);
    const QString account = rows(QStringLiteral("select l_account_id from taccount")).value(0);
    // The account must point to its group and to the same default unit and combi as the fund's own
    // row. One arg call with three texts fills all the places in a single pass, so an inserted
    // text is never searched for place marks.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, vc_account_name, c_account_status, l_group_id, l_default_asset, "
                                  "l_default_combi from taccount")),
              QStringList({QStringLiteral("1234|缺省主账户|1|%1|%2|%3").arg(group, asset, combi)}));
    // The group carries the operator who made the save and the business date, 20261224, and has no
    // parent, which is written as -1.
    EXPECT_EQ(rows(QStringLiteral("select vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id from "
                                  "taccountgroup")),
              QStringList({"缺省主账户|f|1001|20261224|-1"}));
    // The group is tied to the fund and its unit; -1 in the combi column means the link stops at
    // the level of the unit.
    EXPECT_EQ(rows(QStringLiteral("select l_group_id, l_fund_id, l_asset_id, l_basecombi_id from tgroupfundcombi")),
              QStringList({group + QStringLiteral("|1234|") + asset + QStringLiteral("|-1")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_asset_no, vc_asset_name, l_account_id from tasset")),
              QStringList({QStringLiteral("1|缺省单元|") + account}));
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, vc_combi_no, vc_combi_name, l_asset_id from tcombi")),
              QStringList({combi + QStringLiteral("|1|缺省组合|") + asset}));
    EXPECT_EQ(rows(QStringLiteral("select vc_rights from topfundright where l_operator_no = 1001 and c_layer = '1' "
                                  "and l_fund_id = 1234")),
              QStringList({"123"}));
    // This dialog writes no quota row for the new fund.
    EXPECT_EQ(count(QStringLiteral("tmavufundinfo")), 0);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
}

// Under review the entry writes only its queued row; the approval creates the account and its group.
TEST_F(PBFundInfoEditTest, ApprovalCreatesTheMainAccountAndItsGroup) {
    // The third argument of show puts the entry under review. Without it, as in add, OK writes the
    // fund straight away.
    ASSERT_EQ(show(
                  1,
                  [](TFundInfoEditForm& form) {
                      enterFund(form, "1234", "ABC", "1", "0");
                      form.btnOk->click();
                  },
                  1),
              QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("tcheckfundinfo")), 1);
    // The list names each table the direct save fills for the account, its group and its unit, so
    // an entry that wrote too early is caught, and the message names the table.
    for (const char* table : {"tfundinfo", "taccount", "taccountgroup", "tgroupfundcombi", "tasset"}) {
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    }
    // Another operator approves. The group is created at that moment, so the row below names 1002
    // as its operator and not 1001, who is named when the fund is saved directly.
    login(1002);
    // The approval opens on the queue, not on the fund table. The join over l_input_no adds the
    // input flag, which is kept in tcheck and not in the queued row.
    ASSERT_EQ(show(
                  5, [](TFundInfoEditForm& form) { form.btnCheck->click(); }, true,
                  QStringLiteral(
                      "select a.*, b.c_input_flag from tcheckfundinfo a, tcheck b where a.l_input_no = b.l_input_no")),
              QDialog::Accepted)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select a.l_fund_id, a.vc_account_name, g.vc_group_name, g.l_operator_no from "
                                  "taccount a, taccountgroup g where a.l_group_id = g.l_group_id")),
              QStringList({"1234|缺省主账户|缺省主账户|1002"}));
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id from tgroupfundcombi")), QStringList({"1234"}));
}

TEST_F(PBFundInfoEditTest, UnderParameter61054TheCombiTakesTheUnitsId) {
    setParameter(61054, QStringLiteral("1"));
    ASSERT_EQ(add([](TFundInfoEditForm& form) { enterFund(form, "1234", "ABC", "1", "0"); }), QDialog::Accepted);
    const QStringList fund = rows(QStringLiteral("select l_default_asset, l_default_combi from tfundinfo"));
    ASSERT_EQ(fund.size(), 1);
    const QString asset = fund[0].section(u'|', 0, 0);
    // With this parameter set, one id serves both levels: if the unit gets id 7, the fund's row
    // reads "7|7" and the only combi is number 7.
    EXPECT_EQ(fund[0], asset + u'|' + asset);
    // The query joins the two ids with the same bar that rows puts between columns, so the
    // account's line can be compared directly with the fund's.
    EXPECT_EQ(rows(QStringLiteral("select l_default_asset || '|' || l_default_combi from taccount")), fund);
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id from tcombi")), QStringList({asset}));
}

// One entry that must be refused, with the single message it should cause. An empty productNumber
// leaves the field as the dialog filled it.
struct RefusalCase : LabelledCase {
    const char* productMode;
    const char* fundId;
    const char* productNumber;
    const char* box;
};

class PBFundInfoRefusalTest : public PBFundInfoEditTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PBFundInfoRefusalTest, RefusesAndWritesNothing) {
    const RefusalCase& c = GetParam();
    setParameter(61022, QString::fromLatin1(c.productMode));
    storeFund(12, "F12", 12);
    // Fund 12 already holds number 00120001. It is what the TakenProductNumber case collides with,
    // and it is the one fund that must still be alone in the table at the end.
    execute(QStringLiteral("update tfundinfo set vc_fund_id = '00120001' where l_fund_id = 12"));
    login(1003);
    EXPECT_NE(add([&c](TFundInfoEditForm& form) {
                  enterFund(form, c.fundId, "ABC", "1", "0");
                  // Looks at the first character only, so "" skips the entry while " " does not.
                  // That is why the case for a missing product number passes a blank: it has to
                  // overwrite the number the dialog generated.
                  if (*c.productNumber) {
                      form.SetValue(QStringLiteral("VC_FUND_ID"), QString::fromLatin1(c.productNumber));
                  }
              }),
              QDialog::Accepted);
    // The fund id's own check may tell it once more when OK takes the focus from it.
    QStringList texts = m_ui.boxTexts();
    texts.removeDuplicates();
    EXPECT_EQ(texts, QStringList({QString::fromUtf8(c.box)}));
    // The one row is fund 12 from the preparation; a second would mean the refused fund was
    // written after all.
    EXPECT_EQ(count(QStringLiteral("tfundinfo")), 1);
    EXPECT_EQ(count(QStringLiteral("taccount")), 0);
}

// Operator 1003 works for the company whose numbers begin 0012, so 99990002 fails on its first
// four digits, while 00120001 passes that check and fails because it is taken. The fund id case
// uses mode "0" and never touches the product number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PBFundInfoRefusalTest,
    testing::Values(
        RefusalCase{{"FundIdThatIsNoPositiveNumber"}, "0", "0000", "", "基金序号不合法(小于5位的正整数),请重新输入！"},
        RefusalCase{{"NotTheCompanysCode"}, "7", "1234", "99990002", "产品编号前4位必须为公司代码！"},
        RefusalCase{{"EmptyProductNumber"}, "7", "1234", " ", "产品编号不能为空!"},
        RefusalCase{{"TakenProductNumber"}, "7", "1234", "00120001", "产品编号已存在,请重新输入！"}),
    byLabel);

// One value for one column. An empty box means the value must be accepted, and the test then turns
// its expectations round: no message, and one fund and one account written.
struct PBFieldCase : LabelledCase {
    const char* column;
    const char* value;
    const char* box;
};

class PBFundFieldRefusalTest : public PBFundInfoEditTest, public testing::WithParamInterface<PBFieldCase> {};

TEST_P(PBFundFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const PBFieldCase& c = GetParam();
    const int result = add([&c](TFundInfoEditForm& form) {
        enterFund(form, "1234", "ABC", "1", "0");
        // Set after enterFund, so it replaces one value of an otherwise complete entry and the
        // message can only come from this column. The code cases sit on both sides of the limit:
        // ABCDEFGH has eight letters and passes, ABCDEFGHI has nine and is refused.
        form.SetValue(QString::fromLatin1(c.column), QString::fromUtf8(c.value));
    });
    const QString box = QString::fromUtf8(c.box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(result, box.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(count(QStringLiteral("tfundinfo")), box.isEmpty() ? 1 : 0);
    EXPECT_EQ(count(QStringLiteral("taccount")), box.isEmpty() ? 1 : 0);
}

// The account-based dialog's own lengths: code 8, remarks 128, permitted markets 32.
INSTANTIATE_TEST_SUITE_P(
    Fields, PBFundFieldRefusalTest,
    testing::Values(PBFieldCase{{"LongCode"}, "VC_FUND_CODE", "ABCDEFGHI", "基金代码长度不能超过8个字节！"},
                    PBFieldCase{{"CodeOfEightCharacters"}, "VC_FUND_CODE", "ABCDEFGH", ""},
                    PBFieldCase{{"EmptyName"}, "VC_FUND_NAME", "", "基金简称不能为空！"},
                    PBFieldCase{{"LongRemarks"},
                                "VC_REMARKS",
                                "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注"
                                "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注x",
                                "备注长度不能超过128个字节！"}),
    byLabel);

// The numbers already stored, separated by commas, and the number the dialog should then offer for
// the next fund.
struct SerialCase : LabelledCase {
    const char* stored;
    const char* generated;
};

class PBProductNumberTest : public PBFundInfoEditTest, public testing::WithParamInterface<SerialCase> {};

// The serial follows the highest of the company's all-digit numbers of at least eight characters.
TEST_P(PBProductNumberTest, AddShowsTheCompanyCodeAndTheNextSerial) {
    setParameter(61022, QStringLiteral("7"));
    login(1003);
    int fund = 20;
    // Skipping empty parts matters for the NoneYet case: splitting "" would otherwise give one
    // empty text and store a fund with an empty number.
    for (const QString& number : QString::fromLatin1(GetParam().stored).split(u',', Qt::SkipEmptyParts)) {
        storeFund(++fund, "S", 12);
        // Gives each fund its own code as well as its number. The first arg fills both places
        // marked %1, so fund 21 becomes code S21 in the row with id 21.
        execute(QStringLiteral("update tfundinfo set vc_fund_code = 'S%1', vc_fund_id = '%2' where l_fund_id = %1")
                    .arg(fund)
                    .arg(number));
    }
    EXPECT_EQ(shownProductNumber(1), QString::fromLatin1(GetParam().generated));
    // Only the last case expects a message: after 00129999 there is no further serial of four
    // digits, so the dialog reports it once and shows the same number.
    EXPECT_EQ(m_ui.boxTexts().size(), QLatin1String(GetParam().generated) == u"00129999" ? 1 : 0);
}

// With 00120007 and 00120003 stored, the highest serial is 7 and the next is 8, whatever the order
// of entry. 0012A009 has a letter and 0012009 has only seven digits, so neither counts and the
// serial starts at 0001.
INSTANTIATE_TEST_SUITE_P(Serials, PBProductNumberTest,
                         testing::Values(SerialCase{{"NoneYet"}, "", "00120001"},
                                         SerialCase{{"AfterTheHighest"}, "00120007,00120003", "00120008"},
                                         SerialCase{{"LettersAndShortOnesDoNotCount"}, "0012A009,0012009", "00120001"},
                                         SerialCase{{"AtTheLimit"}, "00129999", "00129999"}),
                         byLabel);

TEST_F(PBFundInfoEditTest, CompanyChangeInModifyRegeneratesTheNumberAndTheSaveDropsOtherCompaniesRights) {
    setParameter(61022, QStringLiteral("7"));
    // Two settings act together here: 61022 makes the dialog generate product numbers, and 61021
    // makes the save take rights away when the company changes.
    setParameter(61021, QStringLiteral("1"));
    storeFund(12, "F12", 12);
    execute(QStringLiteral("update tfundinfo set vc_fund_id = '00120001' where l_fund_id = 12"));
    for (const char* op : {"1001", "1003"}) {
        execute(QStringLiteral("insert into topfundright (l_operator_no, l_fund_id, c_layer, vc_rights) values (%1, "
                               "12, '1', '1')")
                    .arg(QLatin1String(op)));
    }
    QString regenerated;
    ASSERT_EQ(modify(12,
                     [&regenerated](TFundInfoEditForm& form) {
                         form.SetValue(QStringLiteral("L_ORG_ID"), QStringLiteral("0"));
                         // Setting a value from code is followed by an explicit change call, so
                         // that the form reacts as it does to a user's choice. The new number is
                         // read before OK, which shows that it comes from the change and not from
                         // the save.
                         qmControl(form.Control(QStringLiteral("L_ORG_ID")))->change();
                         regenerated = form.Value(QStringLiteral("VC_FUND_ID"));
                         form.btnOk->click();
                     }),
              QDialog::Accepted);
    // Company 0 has the prefix 0001. The stored 00120001 belongs to the other prefix and does not
    // count, so the serial starts again at 0001.
    EXPECT_EQ(regenerated, QStringLiteral("00010001"));
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_fund_id from tfundinfo where l_fund_id = 12")),
              QStringList({"0|00010001"}));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no from topfundright where l_fund_id = 12")),
              QStringList({"1001"}));
}

TEST_F(PBFundInfoEditTest, ModifyKeepsTheColumnsItHasNoControlFor) {
    storeFund(5, "F5");
    // The three columns get values straight in the table, and the dialog then changes only the
    // name. A save that wrote defaults for what the user did not enter would lose them.
    execute(QStringLiteral("update tfundinfo set c_zq_gzms = '2', l_thirdparty_fundid = 77, c_need_brokerfa = '1' "
                           "where l_fund_id = 5"));
    ASSERT_EQ(modify(5,
                     [](TFundInfoEditForm& form) {
                         form.SetValue(QStringLiteral("VC_FUND_NAME"), QStringLiteral("改名"));
                         form.btnOk->click();
                     }),
              QDialog::Accepted);
    EXPECT_EQ(rows(QStringLiteral("select vc_fund_name, c_zq_gzms, l_thirdparty_fundid, c_need_brokerfa from "
                                  "tfundinfo where l_fund_id = 5")),
              QStringList({"改名|2|77|1"}));
}

TEST_F(PBFundInfoEditTest, OnlyTheFirstPageIsOffered) {
    show(1, [](TFundInfoEditForm& form) {
        // The callback receives the base form type. The cast is valid because SetUp made the
        // fixture open a TPBFundInfoEditForm.
        auto& dialog = static_cast<TPBFundInfoEditForm&>(form);
        EXPECT_EQ(dialog.pgFund->count(), 4);
        for (int page = 1; page < 4; ++page) {
            EXPECT_FALSE(dialog.pgFund->isTabVisible(page)) << page;
        }
        // Parents are compared because a control's page decides whether the user can reach it: the
        // permitted markets sit on the base page, the tax type on one of the others.
        EXPECT_EQ(dialog.Control(QStringLiteral("C_TAX_TYPE"))->parentWidget(), dialog.tsOther2);
        EXPECT_EQ(dialog.Control(QStringLiteral("VC_PERMIT_MARKET"))->parentWidget(), dialog.tsBase);
        // isHidden looks at the control's own state. isVisible would also be false when only a
        // parent is not shown, and so could not tell the two controls apart.
        EXPECT_TRUE(dialog.Control(QStringLiteral("L_THIRDPARTY_FUNDID"))->isHidden());
        EXPECT_FALSE(dialog.Control(QStringLiteral("VC_SEQUARE_CODE"))->isHidden());
    });
}

} // namespace
