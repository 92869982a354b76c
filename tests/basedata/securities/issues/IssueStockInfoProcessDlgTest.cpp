// The new-issue process dialog through the list frame: the market and type rules, the unit conversions, the
// field checks, the security and bond rows written with the issue and the notices after the save.
#include "basedata/securities/issues/IssueStockInfoProcessDlg.h"

#include <functional>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "basedata/securities/issues/fmIssueStockInfo.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/NewIssueFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

using Fill = std::function<void(TfrmIssueStockInfoProcessDlg&)>;

// Drives the add and modify dialogs through the list frame and then compares database rows,
// message boxes and notices with the expected ones. A test hands add() or modify() a function that
// works on the open dialog; the frame's button opens the dialog, the function runs in it, and the
// checks on stored data follow after the button call returns. Inside that function choose() comes
// before enter(), because market and type decide the presets and read-only fields that enter()
// respects.
class IssueStockInfoProcessDlgTest : public NewIssueFixture {
protected:
    void SetUp() override {
        NewIssueFixture::SetUp();
        // The menu right goes in before the in-memory tables are cleared and the frame is
        // initialised, so the frame starts from tables that cannot predate the row.
        // WithoutTheEditRightOkIsRefused leaves this right in place and takes it away through the
        // dialog parameter alone.
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3324', '1')"));
        mavu::memtable::clearAll();
        m_frame.InitFrame(QStringLiteral("3324;0;"));
        m_frame.RefreshQuery();
    }
    /// Chooses market and type as the operator does.
    static void choose(TfrmIssueStockInfoProcessDlg& form, const char* market, const char* type) {
        // The market comes first because its change handler may pick the type itself: market 6
        // ends up with type 3 without any type being set. The tests call change() themselves after
        // SetValue, so the handlers have run by the time this returns.
        form.fmMarket->SetValue(QLatin1String(market));
        form.fmMarket->change();
        // A null type leaves whatever the market's handler has chosen.
        if (type) {
            form.fmStockType->SetValue(QLatin1String(type));
            form.fmStockType->change();
        }
    }
    /// Enters a code and the required fields, then `fill`; OK is pressed when `ok`.
    static void enter(TfrmIssueStockInfoProcessDlg& form, const char* code, const char* issuer) {
        // Validation runs before the name is set, so anything it fills in for a known code is
        // overwritten by the name below. Pressing OK is left to the caller, who can still replace
        // single fields first.
        form.edtStockCode->SetAsString(QLatin1String(code));
        form.edtStockCode->validate();
        form.edtStockName->SetAsString(QStringLiteral("新证券"));
        form.fmIssuer->SetValue(QLatin1String(issuer));
        if (!form.fmDicApplyType->ReadOnly()) {
            form.fmDicApplyType->SetValue(QStringLiteral("1"));
        }
        form.edtIssueAmount->SetAsString(QStringLiteral("100"));
        // Prices are filled only when the lower one is empty, so a preset such as 90 to 110 for
        // type k survives. The lower price stands for both: if it is set, the upper one is not
        // touched either.
        if (form.edtLowerPrice->GetAsString().isEmpty()) {
            form.edtLowerPrice->SetAsString(QStringLiteral("1"));
            form.edtUpperPrice->SetAsString(QStringLiteral("2"));
        }
        // An interbank bond already shows a fixed 0 here and keeps it. For type a in market 1 the
        // field gets 2, meaning 2 percent, which the saved row holds as .02.
        if (form.edtEarnestRatio->GetAsString().isEmpty()) {
            form.edtEarnestRatio->SetAsString(QStringLiteral("2"));
        }
    }
    /// Opens the add dialog; `fill` runs inside it. `stays` tells whether the dialog was still open after it.
    void add(const Fill& fill, bool* stays = nullptr) {
        // The handler is queued before the click because the click is what opens the dialog. It
        // copies `fill` and the pointer `stays`, so the caller's flag has to live until
        // btnAddClick returns.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TfrmIssueStockInfoProcessDlg&>(dialog);
            fill(form);
            // Read right after `fill`, when an accepted OK has already set the result. True
            // therefore means that the save was refused or failed and the operator still has the
            // input in front of him.
            if (stays) {
                *stays = dialog.result() != QDialog::Accepted && dialog.isVisible();
            }
        });
        m_frame.btnAddClick();
    }
    // Opens the modify dialog on the row with this inter code. The query is repeated first because
    // tests insert their rows after SetUp has loaded the list. The code must be in the list: the
    // loop leaves the cursor on the match, and btnModifyClick works from that cursor.
    void modify(const char* interCode, const Fill& fill) {
        m_frame.RefreshQuery();
        TQmDataSet* list = m_frame.queryInfo;
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString() == QLatin1String(interCode)) {
                break;
            }
        }
        m_ui.pushDialog([=](QDialog& dialog) { fill(static_cast<TfrmIssueStockInfoProcessDlg&>(dialog)); });
        m_frame.btnModifyClick();
    }
    // Joined message boxes, printed when a check on stored rows fails, since a refused save
    // usually explains itself there.
    QString boxes() const { return m_ui.boxTexts().join(u'\n'); }

    TfmIssueStockInfoFrame m_frame;
};

// Follows the units from screen to table. An amount of 2.5 in 万元 is 25000 yuan, stored as 250
// hundreds; the shown 1000 of edtTbbwljsl becomes 100000 by the same factor of 100. The limits are
// percentages here, so 1.5 and 3 are stored as .015 and .03.
TEST_F(IssueStockInfoProcessDlgTest, InterbankBondTenderShowsTenThousandsAndStoresHundreds) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "5", "3");
        EXPECT_EQ(form.edtEarnestRatio->GetAsString(), QStringLiteral("0"));
        EXPECT_TRUE(form.edtEarnestRatio->isReadOnly());
        EXPECT_FALSE(form.grpTender->isHidden());
        EXPECT_EQ(form.edtTbbwljsl->GetAsString(), QStringLiteral("1000"));
        EXPECT_EQ(form.lblIssueAmountUnit->text(), QStringLiteral("万元"));
        // Target 1 is the interest rate, which makes the two limits percentages. It is chosen
        // before the prices are entered, as its handler also decides what the price fields accept.
        form.fmDicBidTarget->SetValue(QStringLiteral("1"));
        form.fmDicBidTarget->change();
        enter(form, "260099", "1");
        // Replaces the 100 that enter() has put in; a fraction shows that the factor is applied
        // before the value becomes a whole number.
        form.edtIssueAmount->SetAsString(QStringLiteral("2.5"));
        form.edtLowerPrice->SetAsString(QStringLiteral("1.5"));
        form.edtUpperPrice->SetAsString(QStringLiteral("3"));
        form.btnOk->click();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_issue_amount, l_tbbwljsl, en_lower_price, en_upper_price, en_earnest_ratio "
                                  "from tstockissueinfo")),
              QStringList({"250|100000|.015|.03|0"}))
        << boxes().toStdString();
    const QString interCode = rows(QStringLiteral("select vc_inter_code from tstockissueinfo")).value(0);
    // A bond starts with a last price of 100, its face value, whereas the new share in
    // NewIpoIsWrittenWithItsSecurityAndAnnounced starts with 1.
    EXPECT_EQ(
        rows(QStringLiteral("select en_last_price, vc_stock_spell from tstockinfo where vc_report_code = '260099'")),
        QStringList({"100|tolv"}));
    EXPECT_EQ(rows(QStringLiteral("select l_rate_days, l_end_date, en_face_price from tbondproperty")),
              QStringList({"365|99991231|100"}));
    // A notice reads table, bar, inter code, colon and kind of change. Kind 1 is expected for rows
    // that the save inserts, kind 3 for rows that existed before.
    EXPECT_TRUE(notices().contains("tstockinfo|" + interCode + ":1")) << notices().join(u'\n').toStdString();
    EXPECT_TRUE(notices().contains("tbondproperty|" + interCode + ":1"));
}

// Only the market is chosen; the type, the full earnest ratio and the year field must follow from
// it. The ratio is compared as a number, so the way the field formats 100 does not matter.
TEST_F(IssueStockInfoProcessDlgTest, OtcMarketTakesNationalDebtWithFullEarnestAndItsYear) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "6", nullptr);
        EXPECT_EQ(form.fmStockType->GetValue(), QStringLiteral("3"));
        EXPECT_EQ(form.edtEarnestRatio->GetAsString().toDouble(), 100);
        EXPECT_FALSE(form.edtYear->isHidden());
        // Three digits are refused with a message, while 0 passes although it has no four digits
        // either.
        form.edtYear->SetAsString(QStringLiteral("202"));
        EXPECT_FALSE(form.edtYear->validate());
        form.edtYear->SetAsString(QStringLiteral("0"));
        EXPECT_TRUE(form.edtYear->validate());
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("年度应该为4位"))) << boxes().toStdString();
}

// One form goes through three choices in a row, so the later presets must replace the earlier
// ones. Times are whole numbers of the form HHMMSS: market 1 gives 9:30 to 15:00 (93000 and
// 150000), market 2 gives 9:00 to 15:30 (90000 and 153000).
TEST_F(IssueStockInfoProcessDlgTest, BondSubscriptionPresetsItsPricesAndInquiriesTakeTheMarketsTimes) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "1", "k");
        EXPECT_EQ(form.edtLowerPrice->GetAsFloat(), 90);
        EXPECT_EQ(form.edtUpperPrice->GetAsFloat(), 110);
        choose(form, "1", "a");
        EXPECT_EQ(form.dtpEndBidTime->TimeInt(), 150000);
        EXPECT_EQ(form.dtpBeginBidTime->TimeInt(), 93000);
        choose(form, "2", "a");
        EXPECT_EQ(form.dtpEndBidTime->TimeInt(), 153000);
        EXPECT_EQ(form.dtpBeginBidTime->TimeInt(), 90000);
    });
}

TEST_F(IssueStockInfoProcessDlgTest, SpreadTargetAllowsNegativePrices) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "5", "3");
        form.fmDicBidTarget->SetValue(QStringLiteral("2"));
        form.fmDicBidTarget->change();
        form.edtLowerPrice->clear();
        // Typed key by key because the rule concerns which keys the field accepts; setting the
        // text from code would not go through the keyboard input. The field is cleared first so
        // that only the typed characters remain.
        QTest::keyClicks(form.edtLowerPrice, QStringLiteral("-1.5"));
        EXPECT_EQ(form.edtLowerPrice->text(), QStringLiteral("-1.5"));
        form.fmDicBidTarget->SetValue(QStringLiteral("1"));
        form.fmDicBidTarget->change();
        form.edtUpperPrice->clear();
        // With the rate as target the minus key is dropped and the digit is kept, so typing -2
        // leaves 2.
        QTest::keyClicks(form.edtUpperPrice, QStringLiteral("-2"));
        EXPECT_EQ(form.edtUpperPrice->text(), QStringLiteral("2"));
    });
}

// The inter code is built from the code and the market, 688001 in market 1 giving 688001SH. The
// six price columns all start at 1 and the issuer 5 becomes the company of the security. A share
// must produce neither a bond row nor a notice about one.
TEST_F(IssueStockInfoProcessDlgTest, NewIpoIsWrittenWithItsSecurityAndAnnounced) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "1", "a");
        enter(form, "688001", "5");
        form.btnOk->click();
    });
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, en_earnest_ratio, vc_issue_term from tstockissueinfo")),
              QStringList({"688001SH|.02|0"}))
        << boxes().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select en_yesterday_close_price, en_open_price, en_last_price, en_avg_price, "
                                  "en_max_price, en_min_price, vc_stock_spell, l_company_id from tstockinfo where "
                                  "vc_inter_code = '688001SH'")),
              QStringList({"1|1|1|1|1|1|tolv|5"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")), QStringList({"0"}));
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|688001SH:1"))) << notices().join(u'\n').toStdString();
    EXPECT_FALSE(notices().join(u'\n').contains(QStringLiteral("tbondproperty")));
}

// The issue row and the security belong to one block, so a database error in it must undo both.
// Notices may go out only after the block has succeeded, hence the empty list.
TEST_F(IssueStockInfoProcessDlgTest, FailingAddBlockLeavesNeitherRowAndSendsNothing) {
    bool stays = false;
    add(
        [](TfrmIssueStockInfoProcessDlg& form) {
            choose(form, "1", "a");
            enter(form, "688001", "5");
            // Larger than its column allows: the block fails in the database.
            form.edtEarnestBalance->setText(QStringLiteral("99999999999999999999"));
            form.btnOk->click();
        },
        &stays);
    EXPECT_TRUE(stays);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
    // Restricted to the new inter code because the fixture's table already holds other securities.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '688001SH'")),
              QStringList({"0"}));
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(IssueStockInfoProcessDlgTest, AFailedSaveFollowedByASecondOkStoresTheRatesOfASingleOk) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "1", "a");
        enter(form, "688001", "5");
        // isVisibleTo asks whether the field would show if the form did, so the answer does not
        // depend on the form itself being on screen. Both fields are hidden for this type, yet
        // their values are saved.
        EXPECT_FALSE(form.edtIssueRate->isVisibleTo(&form));
        EXPECT_FALSE(form.edtEarnestBalance->isVisibleTo(&form));
        form.edtIssueRate->SetAsString(QStringLiteral("0.1"));
        form.edtEarnestBalance->setText(QStringLiteral("99999999999999999999"));
        form.btnOk->click();
        EXPECT_EQ(form.edtIssueRate->GetAsString(), QStringLiteral("0.1"));
        // Emptying the oversized balance removes the cause of the failure, so the second OK can go
        // through with everything else unchanged.
        form.edtEarnestBalance->SetAsString(QString());
        form.btnOk->click();
    });
    EXPECT_EQ(rows(QStringLiteral("select en_issue_rate, en_earnest_ratio from tstockissueinfo")),
              QStringList({".001|.02"}))
        << boxes().toStdString();
}

TEST_F(IssueStockInfoProcessDlgTest, AnEmptyRequiredFieldIsNamedAndNothingIsWritten) {
    bool stays = false;
    add(
        [](TfrmIssueStockInfoProcessDlg& form) {
            choose(form, "1", "a");
            enter(form, "688001", "5");
            form.edtStockName->SetAsString(QString());
            form.btnOk->click();
            // The focus must land on the field that the message names. The exact comparison of the
            // boxes below also proves that checking stops at the first empty field.
            EXPECT_EQ(form.focusWidget(), form.edtStockName);
        },
        &stays);
    EXPECT_TRUE(stays);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"证券名称不能为空！"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '688001SH'")),
              QStringList({"0"}));
}

TEST_F(IssueStockInfoProcessDlgTest, RefusingSecurityWriterStopsTheSaveWithItsMessage) {
    bool stays = false;
    add(
        [](TfrmIssueStockInfoProcessDlg& form) {
            choose(form, "1", "a");
            enter(form, "688001", "5");
            // A code of blanks gets past the field but not the security writer.
            form.edtStockCode->SetAsString(QStringLiteral("      "));
            form.btnOk->click();
        },
        &stays);
    EXPECT_TRUE(stays);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("以下必填字段不能为空：交易市场编号、证券代码、证券类别")))
        << boxes().toStdString();
    // The issue row must be absent as well: a refusal by the security writer ends the whole save,
    // not just its own part.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
    EXPECT_EQ(notices(), QStringList());
}

// 600000 is already stored as a security, so saving updates it instead of inserting. The row must
// take type a together with that type's units, 500 to buy and 1 to sell, and the issuer from the
// dialog. The notice carries kind 3 accordingly.
TEST_F(IssueStockInfoProcessDlgTest, ExistingSecurityOfAnotherTypeTakesTheNewTypesUnits) {
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "1", "a");
        enter(form, "600000", "5");
        EXPECT_EQ(form.edtStockName->GetAsString(), QStringLiteral("新证券"));
        form.btnOk->click();
    });
    EXPECT_EQ(rows(QStringLiteral("select c_stock_type, l_buy_unit, l_sale_unit, l_company_id from tstockinfo where "
                                  "vc_inter_code = '600000SH'")),
              QStringList({"a|500|1|5"}))
        << boxes().toStdString();
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|600000SH:3"))) << notices().join(u'\n').toStdString();
}

// A round trip without edits: what is loaded, converted for display and converted back must equal
// the stored row. The step 0.0005 is 5 basis points (times 10000), the amount 2800 hundreds is 28
// ten-thousands, and the rate 0.001 must come back unchanged.
TEST_F(IssueStockInfoProcessDlgTest, StoredSpreadStepIsShownInBasisPointsAndSavedBack) {
    execute(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, "
                           "c_stock_type, l_company_id, vc_currency_no, vc_trade_currency_no) values (20261224, "
                           "'260012YH', '5', '260012', '26国债12', '3', 1, 'CNY', 'CNY')"));
    execute(
        QStringLiteral("insert into tstockissueinfo (vc_inter_code, c_bid_target, en_price_unit_lj, en_lower_price, "
                       "en_upper_price, en_earnest_ratio, l_issue_amount, en_issue_rate, l_repay_day, "
                       "c_amountcontrol_mode, l_end_bid_date, l_begin_bid_date) values ('260012YH', '2', 0.0005, "
                       "-0.01, 0.02, 0, 2800, 0.001, 3, '1', 20261226, 20261225)"));
    execute(QStringLiteral("insert into tbondproperty (l_date, vc_inter_code, c_market_no) values (20261224, "
                           "'260012YH', '5')"));
    // Filled through references inside the dialog and checked after modify() has returned, when
    // the form may no longer be used.
    QString shownStep;
    QString shownAmount;
    modify("260012YH", [&](TfrmIssueStockInfoProcessDlg& form) {
        shownStep = form.edtPriceUnit->GetAsString();
        // The captions of the loaded interbank tender, each its own.
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lbledtLowerPrice"))->text(), QStringLiteral("标的下限:"));
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lbledtStockName"))->text(), QStringLiteral("证券名称:"));
        shownAmount = form.edtIssueAmount->GetAsString();
        form.btnOk->click();
    });
    EXPECT_EQ(shownStep.toDouble(), 5);
    EXPECT_EQ(shownAmount.toDouble(), 28);
    EXPECT_EQ(rows(QStringLiteral("select en_price_unit_lj, en_lower_price, l_issue_amount, en_issue_rate from "
                                  "tstockissueinfo")),
              QStringList({".0005|-.01|2800|.001"}))
        << boxes().toStdString();
    // Saving announces the existing bond row as changed, while the security, whose data stayed the
    // same, must not be announced.
    EXPECT_TRUE(notices().contains(QStringLiteral("tbondproperty|260012YH:3"))) << notices().join(u'\n').toStdString();
    EXPECT_FALSE(notices().join(u'\n').contains(QStringLiteral("tstockinfo"))) << notices().join(u'\n').toStdString();
}

TEST_F(IssueStockInfoProcessDlgTest, WithoutTheEditRightOkIsRefused) {
    // The fourth field of the parameter is the right flag, here 0. It is set before add() because
    // the dialog is opened with this text.
    m_frame.DialogText = QStringLiteral("3324;0;;0;");
    add([](TfrmIssueStockInfoProcessDlg& form) {
        choose(form, "1", "a");
        enter(form, "688001", "5");
        form.btnOk->click();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("没有修改权限，不能修改！"))) << boxes().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
}

// Plain functions, so no fixture or database is needed. The flag is the fourth field of the longer
// form, and a parameter of the InsMgnt form yields 0. CalcPayInterval turns an interval in years
// into payments per year: 0.5 gives 2, 3 gives 0.33 after rounding to two decimals, and 0 gives 0
// instead of a division by zero.
TEST(IssueRightFlagTest, ReadsTheRightOfEitherParameterForm) {
    EXPECT_EQ(IssueRightFlag(QStringLiteral("3324;0;;1;"), QStringLiteral("3324;0;")), QStringLiteral("1"));
    EXPECT_EQ(IssueRightFlag(QStringLiteral("3324;0;;0;"), QStringLiteral("3324;0;")), QStringLiteral("0"));
    EXPECT_EQ(IssueRightFlag(QStringLiteral("InsMgnt-1-600000;0;-a"), QStringLiteral("3324;0;")), QStringLiteral("0"));
    EXPECT_EQ(CalcPayInterval(0, 9999999.99), QStringLiteral("0"));
    EXPECT_EQ(CalcPayInterval(0.5, 9999999.99), QStringLiteral("2"));
    EXPECT_EQ(CalcPayInterval(3, 9999999.99), QStringLiteral("0.33"));
}

} // namespace
