// The depositary receipts: the underlying security becomes the DR security's assigned code everywhere.
#include "basedata/securities/history/DrInfoEdit.h"

#include <QDialog>

#include "basedata/securities/history/DrInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/securities/SecuritiesFixture.h"

namespace {

// Holds the list frame of menu 3315 and drives its add and modify dialogs. Security 000001SZ,
// which comes from the base fixture, is the receipt in the tests below.
class DrInfoEditTest : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        // The right is granted for the same menu number that InitFrame receives below, so it has
        // to be in place before the frame is initialised.
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3315', '1')"));
        // Issuer 7 is the deposit bank that add() enters.
        execute(QStringLiteral("insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, c_issuer_type) "
                               "values (7, 'CITI', '花旗银行', '2')"));
        // Two dated market rows join the tstockinfo row, so assignCodes returns three values for
        // this security and a save that misses a table or a date shows up.
        for (int date : {20261223, 20261224}) {
            execute(QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_assign_code) "
                                   "values (%1, '000001SZ', '2', '000001SZ')")
                        .arg(date));
        }
        mavu::memtable::clearAll();
        m_frame.InitFrame(QStringLiteral("3315;0;"));
        m_frame.RefreshQuery();
    }

    /// Enters DR `interCode` of market `market` in the add dialog; `fill` may change the rest before OK.
    void add(const char* market, const char* interCode, const std::function<void(TDrInfoEditForm&)>& fill) {
        // The handler copies its captures and is queued before btnAddClick, which opens the
        // dialog.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TDrInfoEditForm&>(dialog);
            // Values set from code are followed by change() and validate() to run the steps that
            // user input would start. The market goes first because the security code is looked up
            // within it.
            form.fmMarket->SetValue(QLatin1String(market));
            form.fmMarket->change();
            form.fmStockCode->SetInterCode(QLatin1String(interCode));
            form.fmStockCode->validate();
            form.fmDicDrType->SetValue(QStringLiteral("1"));
            form.edtDepositRatio->SetAsString(QStringLiteral("2"));
            form.fmDepositBank->SetValue(QStringLiteral("7"));
            // The caller's changes come after the valid defaults and before OK, so they can
            // override a default or read what the form has filled in by itself.
            fill(form);
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // union all keeps equal values, so the list has one entry per row, not per distinct code. The
    // query sets no order; the tests expect three equal values and so do not depend on it.
    QStringList assignCodes(const char* interCode) {
        return rows(QStringLiteral("select vc_assign_code from tstockinfo where vc_inter_code = '%1' union all select "
                                   "vc_assign_code from tstockmarketinfo where vc_inter_code = '%1'")
                        .arg(QLatin1String(interCode)));
    }

    TDrInfoSetFrameForm m_frame;
};

// Nothing is entered as corresponding security, so the receipt's own code 000001SZ is saved in
// that role. The ratio 2 and bank 7 are the defaults of add().
TEST_F(DrInfoEditTest, WithoutACorrespondingSecurityTheReceiptCorrespondsToItself) {
    add("2", "000001SZ", [](TDrInfoEditForm&) {});
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select vc_relative_inter_code, en_deposit_ratio, vc_deposit_bank from tdrinfo")),
              QStringList({"000001SZ|2|7"}));
    EXPECT_EQ(assignCodes("000001SZ"), QStringList({"000001SZ", "000001SZ", "000001SZ"}));
    // A notice is recorded as name, bar, text, colon, type; here the text is the receipt's code
    // and the type is 0.
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|000001SZ:0"))) << notices().join(u'\n').toStdString();
}

TEST_F(DrInfoEditTest, AnAssignedCodeOfAnotherSecurityIsPresetAsTheCorrespondingOne) {
    // Only tstockinfo is changed; the two market rows still hold 000001SZ from SetUp. Three times
    // 600000SH at the end therefore shows that the save rewrote the market rows as well.
    execute(QStringLiteral("update tstockinfo set vc_assign_code = '600000SH' where vc_inter_code = '000001SZ'"));
    mavu::memtable::clearAll();
    QString preset;
    // The preset is read inside the dialog, after the receipt's code was validated and before OK.
    // Capturing by reference works because the dialog is answered before add() returns.
    add("2", "000001SZ", [&preset](TDrInfoEditForm& form) { preset = form.edtRelInterCode->GetAsString(); });
    EXPECT_EQ(preset, QStringLiteral("600000SH"));
    EXPECT_EQ(assignCodes("000001SZ"), QStringList({"600000SH", "600000SH", "600000SH"}));
}

TEST_F(DrInfoEditTest, ModifyingTheCorrespondingSecurityRewritesTheAssignedCodeEverywhere) {
    // The receipt starts out corresponding to itself, so the later change to 600000SH is a real
    // change.
    execute(QStringLiteral("insert into tdrinfo (vc_inter_code, vc_dr_type, vc_relative_inter_code, "
                           "en_deposit_ratio, vc_deposit_bank, c_participate_type, c_dr_rate, c_valid) values "
                           "('000001SZ', '1', '000001SZ', 1, '7', '', '0', '1')"));
    m_frame.RefreshQuery();
    // Modify works on the current row of the list, so the test stops here if the inserted receipt
    // is not listed.
    ASSERT_EQ(m_frame.queryInfo->RecordCount(), 1);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TDrInfoEditForm&>(dialog);
        // Market 1 is chosen before the code because 600000SH belongs to that market, whereas the
        // receipt itself is of market 2.
        form.fmRelMarket->SetValue(QStringLiteral("1"));
        form.fmRelMarket->change();
        form.fmRelStockCode->SetInterCode(QStringLiteral("600000SH"));
        form.fmRelStockCode->validate();
        form.btnOk->click();
    });
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(assignCodes("000001SZ"), QStringList({"600000SH", "600000SH", "600000SH"}));
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|000001SZ:0"))) << notices().join(u'\n').toStdString();
}

// The rule depends on the market number alone, so this test needs neither the fixture nor a
// database.
TEST(DrMarketTest, InterbankMarketsHoldNoReceipts) {
    EXPECT_FALSE(DrMarketAllowed(QStringLiteral("5")));
    EXPECT_FALSE(DrMarketAllowed(QStringLiteral("6")));
    EXPECT_TRUE(DrMarketAllowed(QStringLiteral("1")));
}

// Each case runs the whole SetUp of DrInfoEditTest again and so starts with an empty tdrinfo.
class DrFieldRefusalTest : public DrInfoEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(DrFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    // The one field under test is overwritten after add() has filled in valid values, so a refusal
    // can only come from that field. GetParam is static, which is why the lambda can use it
    // without a capture.
    add("2", "000001SZ", [](TDrInfoEditForm& form) { EnterFieldValue(form, GetParam().control, GetParam().value); });
    const QString box = QString::fromUtf8(GetParam().box);
    // An empty box text marks a case that must be accepted: no message and one saved row. For
    // EmptyRatio, by contrast, one message and a count of 0 are expected.
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tdrinfo")), QStringList({box.isEmpty() ? "1" : "0"}));
}

// The last case is the upper bound of the ratio, eight digits before and eight after the decimal
// point; it must pass the check and be stored.
INSTANTIATE_TEST_SUITE_P(Fields, DrFieldRefusalTest,
                         testing::Values(FieldRefusalCase{{"NoDrType"}, "fmDicDrType", "", "DR类型不能为空！"},
                                         FieldRefusalCase{{"EmptyRatio"}, "edtDepositRatio", "", "存托比例不能为空！"},
                                         FieldRefusalCase{{"NoBank"}, "fmDepositBank", "", "存托银行不能为空！"},
                                         FieldRefusalCase{
                                             {"TheLargestRatioIsSaved"}, "edtDepositRatio", "99999999.99999999", ""}),
                         testsupport::byLabel);

} // namespace
