/*
 * Drives the bond interest tax form through its buttons and checks what each action leaves behind.
 * Every test starts from three seeded rates and one fund, with a form that has already read them.
 * A test picks a row or enters a pair, presses a button, and then compares the message boxes, the
 * stored rows, the change notices, the log or the form's state. Answers to questions have to be
 * queued before the click that asks them, because the click runs the whole action.
 */
#include "basedata/bonds/BondDetail.h"

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "framework/templates/FrameRegistry.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/bonds/BondsFixture.h"

namespace {

/// Tax types 0 and 1 of dictionary 60069 with rates for stock type 8; type 1 has a second rate (stock type 9)
/// and fund 1 uses type 0.
class BondDetailTest : public BondsFixture {
protected:
    void SetUp() override {
        BondsFixture::SetUp();
        execute(QStringLiteral("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) "
                               "values ('3', '9', '企业债', '3')"));
        execute(QStringLiteral("insert into tbonddetailproperty (l_date, c_tax_type, c_plan_type, c_stock_type, "
                               "en_interest_tax, l_modify_date) values (20261201, '0', '*', '8', 0.1, 20261201)"));
        execute(QStringLiteral("insert into tbonddetailproperty (l_date, c_tax_type, c_plan_type, c_stock_type, "
                               "en_interest_tax, l_modify_date) values (20261201, '1', '*', '8', 0.2, 20261201)"));
        execute(QStringLiteral("insert into tbonddetailproperty (l_date, c_tax_type, c_plan_type, c_stock_type, "
                               "en_interest_tax, l_modify_date) values (20261201, '1', '*', '9', 0.2, 20261201)"));
        // Makes tax type 0 a type in use; it has only the rate for stock type 8, which the refused
        // delete below relies on.
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_name, c_tax_type) values (1, 'F', '0')"));
        // Made after the inserts, since the form reads its lists while it is constructed; rows
        // added later need a new form.
        m_form = std::make_unique<TfrmBondDetail>();
        m_form->show();
    }
    void TearDown() override {
        // Left to the fixture's destructor, the form would outlive what the base class takes down.
        m_form.reset();
        BondsFixture::TearDown();
    }

    // For use after btnAdd. The rate is typed in percent: "20" is stored as 0.2.
    void enterPair(const char* taxType, const char* stockType, const char* rate) {
        m_form->fmTaxType->SetValue(QString::fromLatin1(taxType));
        m_form->fmStockType->SetValue(QString::fromLatin1(stockType));
        m_form->edtInterestTax->SetAsString(QString::fromLatin1(rate));
    }

    // Modify and delete work on the current row of qryDetail, so this comes before either button.
    void select(const char* taxType, const char* stockType) {
        LocateRecord(*m_form->qryDetail, QStringLiteral("c_tax_type;c_stock_type"),
                     {QString::fromLatin1(taxType), QString::fromLatin1(stockType)});
    }

    // Each row reads as its columns joined by "|", with a fraction written without its leading
    // zero: "1|8|.2". The order is fixed so that whole lists can be compared.
    QStringList stored() {
        return rows(QStringLiteral("select c_tax_type, c_stock_type, en_interest_tax from tbonddetailproperty "
                                   "order by c_tax_type, c_stock_type"));
    }

    std::unique_ptr<TfrmBondDetail> m_form;
};

TEST_F(BondDetailTest, IsRegisteredForThePropertyButton) {
    // Without a parent the window belongs to the caller, hence the unique_ptr. The class is found
    // by its name as text, so renaming it breaks the lookup and not the build.
    const std::unique_ptr<QWidget> window(CreateFrameClass(QStringLiteral("TfrmBondDetail"), nullptr));
    EXPECT_NE(qobject_cast<TfrmBondDetail*>(window.get()), nullptr);
}

// Stock type 7 is named in two markets ("国债", "美国国债"): its rate is one row, the type one item.
TEST_F(BondDetailTest, AStockTypeOfSeveralMarketsIsListedOnce) {
    execute(QStringLiteral("insert into tbonddetailproperty (l_date, c_tax_type, c_plan_type, c_stock_type, "
                           "en_interest_tax, l_modify_date) values (20261201, '0', '*', '7', 0.1, 20261201)"));
    // The form from SetUp was filled before the row for type 7 existed.
    m_form = std::make_unique<TfrmBondDetail>();
    QStringList listed;
    for (m_form->qryDetail->First(); !m_form->qryDetail->Eof(); m_form->qryDetail->Next()) {
        listed.append(m_form->qryDetail->FieldByName(QStringLiteral("c_tax_type"))->AsString() + u'|' +
                      m_form->qryDetail->FieldByName(QStringLiteral("c_stock_type"))->AsString());
    }
    // Matching names by stock type alone would give "0|7" twice, once for each market.
    EXPECT_EQ(listed, QStringList({"0|7", "0|8", "1|8", "1|9"}));
    QStringList types;
    for (const QString& item : m_form->fmStockType->Items()) {
        // Keeps the code in front of the first "|". Sorting does not drop repeats, so a type
        // listed twice would still show.
        types.append(item.section(u'|', 0, 0));
    }
    types.sort();
    EXPECT_EQ(types, QStringList({"7", "8", "9"}));
}

TEST_F(BondDetailTest, AddStoresTheFractionAndListsThePercent) {
    m_form->btnAdd->click();
    enterPair("0", "9", "20");
    m_form->btnOk->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select en_interest_tax, l_date, l_modify_date from tbonddetailproperty where "
                                  "c_tax_type = '0' and c_stock_type = '9'")),
              QStringList({".2|20261224|20261224"}));
    // Read without locating first: after OK the new row is the current one.
    EXPECT_EQ(m_form->qryDetail->FieldByName(QStringLiteral("vc_interest_tax"))->AsString().trimmed(),
              QStringLiteral("20.00%"));
    // The number after the table tells the kind of change: 1 here for an add, 3 for a modify and 2
    // for a delete in the tests below.
    EXPECT_EQ(notices(), QStringList({"tbonddetailproperty|1"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"增加利息税率"}));
    EXPECT_EQ(m_form->State(), TfrmBondDetail::stView);
}

TEST_F(BondDetailTest, DuplicatePairIsRefusedBeforeAnySQL) {
    m_form->btnAdd->click();
    // The pair 1 and 8 is already there from SetUp; the rate plays no part in the match.
    enterPair("1", "8", "20");
    m_form->btnOk->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"存在重复的记录,请重新录入!"}));
    EXPECT_EQ(notices(), QStringList());
    // The form stays in entry, so the user can correct the pair and press OK again.
    EXPECT_EQ(m_form->State(), TfrmBondDetail::stAdding);
}

TEST_F(BondDetailTest, ChangeBeyondTheFourthDecimalIsNoChange) {
    select("1", "8");
    m_form->btnModify->click();
    // As a fraction this is 0.200001, which differs from the stored 0.2 only in the sixth decimal
    // and so counts as unchanged.
    m_form->edtInterestTax->SetAsString(QStringLiteral("20.0001"));
    m_form->btnOk->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"没有做任何修改!"}));
    EXPECT_EQ(m_form->State(), TfrmBondDetail::stModifying);
}

TEST_F(BondDetailTest, ModifyWritesTheNewRate) {
    select("1", "8");
    m_form->btnModify->click();
    // The tax type is part of what identifies the row, so it is locked while the rate is edited.
    EXPECT_FALSE(m_form->fmTaxType->isEnabled());
    m_form->edtInterestTax->SetAsString(QStringLiteral("25"));
    m_form->btnOk->click();
    // The rate 1|9 has the same tax type and the same old value, and must keep it.
    EXPECT_EQ(stored(), QStringList({"0|8|.1", "1|8|.25", "1|9|.2"}));
    EXPECT_EQ(notices(), QStringList({"tbonddetailproperty|3"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"修改利息税率"}));
}

TEST_F(BondDetailTest, LastRateOfAUsedTaxTypeCannotBeDeleted) {
    select("0", "8");
    // Says yes to the question, so that the refusal comes from the check on funds and not from the
    // user.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form->btnDelete->click();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({QStringLiteral("确实要删除该条利息税率吗?"),
                           QStringLiteral("有") + m_form->FundWord() + QStringLiteral("在使用该税率类型不能删除！")}));
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(BondDetailTest, OneOfTwoRatesOfATaxTypeCanBeDeleted) {
    // Moves the fund to type 1, so the type is in use here as well. The delete still goes through
    // because 1|8 remains.
    execute(QStringLiteral("update tfundinfo set c_tax_type = '1'"));
    select("1", "9");
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form->btnDelete->click();
    EXPECT_EQ(stored(), QStringList({"0|8|.1", "1|8|.2"}));
    EXPECT_EQ(notices(), QStringList({"tbonddetailproperty|2"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"删除利息税率"}));
}

} // namespace
