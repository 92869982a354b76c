// The security edit dialog's OK in the security frame: saves with and without review, approval and refusal,
// the quote question, the share-capital copy, the edit right and what is announced afterwards.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <memory>

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/securities/stockinfo/StockInfoSetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/basedata/securities/StockInfoEntry.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/SchemaDatabase.h"

namespace {

// Works the security frame and its edit dialog as an operator would and checks the database, the
// message boxes, the notices and the recorded service calls afterwards. The set-up gives the
// securities values that pass the dialog's rules; a test then opens the frame, queues a callback
// for the coming dialog and clicks a button that opens it. Without review OK writes tstockinfo
// directly. With review it leaves an entry in tcheck, which a second operator approves or refuses
// in the same dialog. Callbacks and answers must be queued before the click that needs them.
class StockInfoSaveTest : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        // There is no where clause, so all securities get these values and link to themselves. A
        // test that changes one field then meets the rule of that field and not an empty linked
        // code or currency elsewhere.
        run("update tstockinfo set vc_frozen_code = vc_inter_code, vc_relative_frozen_code = vc_inter_code, "
            "vc_assign_code = vc_inter_code, vc_asset_relative_code = vc_inter_code, vc_match_relative1_code = "
            "vc_inter_code, vc_match_relative2_code = vc_inter_code, c_long_stop_flag = '0', c_stop_flag = '2', "
            "vc_currency_no = 'CNY', vc_trade_currency_no = 'CNY', c_trade_active = '1', c_stock_fee_type = '!', "
            "l_uplimited_amount = 0, l_downlimited_amount = 0, en_uplimited_ratio = 0.1, en_downlimited_ratio = 0.1, "
            "l_total_amount = 1000, l_turnover_amount = 800, l_near_amount = 0, l_buy_unit = 100, l_sale_unit = 1, "
            "en_repay_year = 0, c_default_price = '1', c_hzjy_flag = '2';"
            "insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code) values (20261224, "
            "'600000SH', '1', '600000');"
            "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, "
            "'3106', '1234');");
    }
    // The frame goes first. As a member it would otherwise live until the test object is
    // destroyed, after the base class has torn down its part.
    void TearDown() override {
        m_host.reset();
        SecuritiesFixture::TearDown();
    }
    void run(const char* script) { database().executeScript(script); }
    QString value(const QString& sql) {
        return QString::fromStdString(std::string(database().query(sql.toStdString()).text(0, 0)));
    }
    qint64 number(const QString& sql) { return database().query(sql.toStdString()).integer(0, 0); }

    // Builds a fresh frame for the operator now logged in and loads its list. The previous frame
    // is destroyed here, so pointers taken from it are no longer valid. The memory tables are
    // cleared because tests change the database directly between two openings.
    TStockInfoSetFrameForm* open() {
        mavu::memtable::clearAll();
        m_host.reset(OpenFrameHost(nullptr, "3106;0;", 10));
        auto* frame = m_host->findChild<TStockInfoSetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }
    // Leaves the list on the row found. If the code is missing, the loop simply runs to the end
    // without reporting it, so a caller that depends on the row has to check it.
    static void locate(TQmDataSet* list, const QString& interCode) {
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString() == interCode) {
                return;
            }
        }
    }
    /// Modifies a security in the frame: `edit` changes the dialog before OK.
    void modify(const std::function<void(TStockInfoEditForm&)>& edit,
                const QString& interCode = QStringLiteral("600000SH")) {
        // The row the list stands on decides which security btnModify opens, hence locate before
        // the click.
        TStockInfoSetFrameForm* frame = open();
        locate(frame->queryInfo, interCode);
        m_ui.pushDialog([edit](QDialog& dialog) {
            auto& form = static_cast<TStockInfoEditForm&>(dialog);
            edit(form);
            form.btnOk->click();
        });
        frame->btnModify->click();
    }

    /// Enters the code and the name of a new security, then OK.
    static void enterNewSecurity(TStockInfoEditForm& form, const QString& reportCode, const QString& name) {
        // Enters the code before the name and validates both, then fills the remaining required
        // amounts. It presses OK itself, so callers must set market and stock type beforehand.
        form.edtReportCode->SetAsString(reportCode);
        form.edtReportCode->validate();
        form.edtStockName->SetAsString(name);
        form.edtStockName->validate();
        enterRequiredAmounts(form);
        form.btnOk->click();
    }

    /// 1001 adds 600001 in market 1 through the frame.
    void addSecurity() {
        // No market is chosen here; the dialog's own preset leads to the inter code 600001SH that
        // the tests look for.
        TStockInfoSetFrameForm* frame = open();
        m_ui.pushDialog([](QDialog& dialog) {
            enterNewSecurity(static_cast<TStockInfoEditForm&>(dialog), QStringLiteral("600001"),
                             QStringLiteral("测试银行"));
        });
        frame->btnAdd->click();
    }

    /// 1001 adds BP in market c (London, no review) through the frame; the new internal code. `whileOpen` runs
    /// once the dialog has taken its date.
    QString addForeignStock(const char* whileOpen = "") {
        database().setClock([] { return QDateTime(QDate(2026, 12, 24), QTime(10, 0)); });
        // Market c needs a stock type and its currency GBP before the dialog can offer them.
        run("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, c_default_price) "
            "values ('c', '1', '英股', '1', '1');"
            "insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, c_ismain_currency, "
            "vc_main_currency) values ('GBP', '英镑', '1', '1', 'GBP');");
        TStockInfoSetFrameForm* frame = open();
        m_ui.pushDialog([this, whileOpen](QDialog& dialog) {
            // Runs before the first entry, so the change takes effect between the opening of the
            // dialog and its OK.
            run(whileOpen);
            auto& form = static_cast<TStockInfoEditForm&>(dialog);
            form.fmMarket1->SetValue(QStringLiteral("c"));
            // The market comes before the stock type because the types are kept per market; the
            // change handlers are called by hand in the same order.
            form.fmMarket1->change();
            form.fmStockType1->change();
            enterNewSecurity(form, QStringLiteral("BP"), QStringLiteral("英国石油"));
        });
        frame->btnAdd->click();
        // Searched by report code, since the inter code is given by the program and not entered.
        return value(QStringLiteral("select vc_inter_code from tstockinfo where vc_report_code = 'BP'"));
    }

    std::unique_ptr<QWidget> m_host;
};

// A direct modify has three visible results: the new name in tstockinfo, a call of svc_instradjust
// for the security, and a last notice ending in ":3". An add ends in ":1" and a delete in ":2".
TEST_F(StockInfoSaveTest, DirectModifyAnnouncesTheSecurityAndAdjustsInstructions) {
    modify([](TStockInfoEditForm& form) { form.edtStockName->SetAsString(QStringLiteral("浦发")); });
    EXPECT_EQ(value(QStringLiteral("select vc_stock_name from tstockinfo where vc_inter_code = '600000SH'")),
              QStringLiteral("浦发"))
        << m_ui.boxTexts().join(u'\n').toStdString();
    const RecordedCall* adjust = firstCall(QStringLiteral("svc_instradjust"));
    // Stops here if the service was not called, as the next line dereferences the pointer.
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->field("vc_inter_code"), QStringLiteral("600000SH"));
    EXPECT_TRUE(notices().join(u'\n').contains(QStringLiteral("tstockinfo|"))) << notices().join(u'\n').toStdString();
    EXPECT_TRUE(notices().last().endsWith(QStringLiteral(":3")));
}

TEST_F(StockInfoSaveTest, ModifiedForeignStockGoesToTheValuationInterface) {
    setParameter(60208, QStringLiteral("1"));
    // The security gets its own report code as accountant code; the interface row is then expected
    // under A_1.
    run("update tstockinfo set vc_accountant_stock_code = '0000A1' where vc_inter_code = '0000A1SH';");
    modify([](TStockInfoEditForm& form) { form.edtStockName->SetAsString(QStringLiteral("成长指数")); },
           QStringLiteral("0000A1SH"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from tifstock where vc_report_code = 'A_1' and "
                                    "c_operate_flag = '2'")),
              1)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '新增估值证券接口'")), 1);
    const RecordedCall* push = firstCall(QStringLiteral("svc_data_import"));
    ASSERT_NE(push, nullptr);
    // The pushed request must carry the serial number of the row in tifstock, which ties the
    // service call to that very row and not just to the security.
    const QString serial = QString::number(number(QStringLiteral("select l_serial_no from tifstock")));
    EXPECT_TRUE(push->request.contains(serial)) << push->request.toStdString();
}

TEST_F(StockInfoSaveTest, ModifiedShareCapitalReachesTheAssignCodeWithoutADayRow) {
    // The link to 000001SZ makes that security the target of the copy. With tstockmarketinfo
    // emptied, the copy cannot depend on a day row being there.
    run("update tstockinfo set vc_assign_code = '000001SZ' where vc_inter_code = '600000SH';"
        "delete from tstockmarketinfo;");
    modify([](TStockInfoEditForm& form) { form.edtTotalAmount->SetAsString(QStringLiteral("5000")); });
    // The set-up gave 000001SZ an amount of 1000 and the dialog edits 600000SH, so 5000 can arrive
    // here through the copy alone.
    EXPECT_EQ(number(QStringLiteral("select l_total_amount from tstockinfo where vc_inter_code = '000001SZ'")), 5000)
        << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(StockInfoSaveTest, ForeignAddFillsTheHistoryOfEachMissingTradingDay) {
    // The system's business date moves back to the 22nd while the dialog keeps the 24th: the back-fill starts at the
    // trading day before the 22nd and runs over several days.
    run("insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code) values (20261222, 'OLD00001', "
        "'c', 'BP');");
    // The update runs while the dialog is open, which is how the two dates come apart.
    const QString interCode = addForeignStock("update tsysteminfo set l_init_date = 20261222;");
    ASSERT_FALSE(interCode.isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select l_date from tstockinfo where vc_report_code = 'BP'")), 20261224);
    // 21 and 23 December; the 22nd already has a history row of the report code.
    EXPECT_EQ(number(QStringLiteral("select count(*) from thisstockinfo where vc_inter_code = '%1'").arg(interCode)),
              2);
    // The count above limits the history to two rows and this one fixes their days, so together
    // they rule out a row for the 22nd.
    EXPECT_EQ(number(QStringLiteral("select count(*) from thisstockinfo where vc_inter_code = '%1' and l_date in "
                                    "(20261221, 20261223)")
                         .arg(interCode)),
              2);
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockmarketinfo where vc_inter_code = '%1'").arg(interCode)),
              3);
}

TEST_F(StockInfoSaveTest, ForeignAddFillsTheTradingDayBeforeTheBusinessDateOnTheMarketsCalendar) {
    // London keeps its own calendar, closed on the 22nd and the 23rd.
    run("update tmarketinfo set vc_tradeday_type = '05' where c_market_no = 'c';"
        "insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261221, '1', 1);"
        "insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261222, '0', 2);"
        "insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261223, '2', 3);"
        "insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261224, '1', "
        "4);");
    const QString interCode = addForeignStock();
    ASSERT_FALSE(interCode.isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from thisstockinfo where vc_inter_code = '%1'").arg(interCode)),
              1);
    // With a single row counted above, the maximum is the date of that row.
    EXPECT_EQ(number(QStringLiteral("select max(l_date) from thisstockinfo where vc_inter_code = '%1'").arg(interCode)),
              20261221);
}

TEST_F(StockInfoSaveTest, WithoutEditRightOkRefusesToSave) {
    // Takes the rights from '1234' down to '4', which still lets the dialog open but not save.
    run("update topmenurights set vc_menu_rights = '4' where vc_menu_no = '3106';");
    modify([](TStockInfoEditForm& form) {
        form.edtStockName->SetAsString(QStringLiteral("浦发"));
        // Pressed here so that the dialog can be seen to stay open. modify() presses OK again
        // afterwards, so the box is looked up by its text and not counted.
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("没有修改权限，不能修改！")));
    EXPECT_EQ(value(QStringLiteral("select vc_stock_name from tstockinfo where vc_inter_code = '600000SH'")),
              QStringLiteral("浦发银行"));
}

TEST_F(StockInfoSaveTest, AddWithoutReviewAnnouncesTheNewSecurity) {
    addSecurity();
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '600001SH'")), 1)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockmarketinfo where vc_inter_code = '600001SH'")), 1);
    // The ratio is stored as 0.1; times 100 it becomes 10, which number() can read as an integer.
    EXPECT_EQ(number(QStringLiteral("select en_uplimited_ratio * 100 from tstockinfo where vc_inter_code = "
                                    "'600001SH'")),
              10);
    EXPECT_TRUE(notices().last().endsWith(QStringLiteral(":1"))) << notices().join(u'\n').toStdString();
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust")), nullptr);
}

/// With the review switch on: 1001 enters, 1002 reviews.
class StockInfoReviewTest : public StockInfoSaveTest {
protected:
    // Parameter 30119 makes saves go through the queue. Operator 1002 gets a right of their own on
    // the menu, since the base set-up covers 1001 alone.
    void SetUp() override {
        StockInfoSaveTest::SetUp();
        setParameter(30119, QStringLiteral("1"));
        run("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, "
            "'3106', '2');");
    }
    /// 1002 opens the review page on the newest entry and answers the review dialog with `script`.
    void review(const std::function<void(TStockInfoEditForm&)>& script) {
        // The login stays with 1002 after the review. The frame is opened anew under that
        // operator, on the page with the queue.
        login(1002);
        TStockInfoSetFrameForm* frame = open();
        frame->pgClient->setCurrentIndex(1);
        frame->queryChkInfo->Last();
        // Drops the calls recorded while 1001 made the entry, so firstCall afterwards finds what
        // the review itself caused.
        m_calls.clear();
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TStockInfoEditForm&>(dialog)); });
        frame->btnCheck->click();
    }
    qint64 businessDate() { return number(QStringLiteral("select l_init_date from tsysteminfo")); }
};

TEST_F(StockInfoReviewTest, AddIsQueuedAndItsApprovalDatesTheSecurity) {
    addSecurity();
    // Checked before the review: the new security must wait in tcheckstockinfo, joined to its
    // tcheck entry by l_input_no, and not be in tstockinfo yet.
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '600001SH'")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from tcheckstockinfo a, tcheck b where a.l_input_no = "
                                    "b.l_input_no and a.vc_inter_code = '600001SH' and b.c_input_flag = '1'")),
              1)
        << m_ui.boxTexts().join(u'\n').toStdString();
    // In a review btnCheck approves. Both l_add_date and l_date must then hold the business date.
    review([](TStockInfoEditForm& form) { form.btnCheck->click(); });
    EXPECT_EQ(number(QStringLiteral("select l_add_date from tstockinfo where vc_inter_code = '600001SH'")),
              businessDate())
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select l_date from tstockinfo where vc_inter_code = '600001SH'")), businessDate());
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockmarketinfo where vc_inter_code = '600001SH'")), 1);
    EXPECT_TRUE(notices().join(u'\n').contains(QStringLiteral(":1"))) << notices().join(u'\n').toStdString();
}

TEST_F(StockInfoReviewTest, RefusalAnnouncesNothingAndAdjustsNothing) {
    addSecurity();
    // The same btnOk that saves in an edit refuses the entry in a review and sets its check flag
    // to '3'.
    review([](TStockInfoEditForm& form) { form.btnOk->click(); });
    EXPECT_EQ(number(QStringLiteral("select count(*) from tcheck where c_check_flag = '3'")), 1)
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '600001SH'")), 0);
    for (const QString& notice : notices()) {
        // Notices about other tables or of another kind may occur; what must not appear is an add
        // notice for tstockinfo.
        EXPECT_FALSE(notice.startsWith(QStringLiteral("tstockinfo|")) && notice.endsWith(QStringLiteral(":1")))
            << notice.toStdString();
    }
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust")), nullptr);
}

/// 1001 queues the delete of 600000, then 1002 reviews it.
class StockInfoDeleteReviewTest : public StockInfoReviewTest {
protected:
    void SetUp() override {
        StockInfoReviewTest::SetUp();
        TStockInfoSetFrameForm* frame = open();
        locate(frame->queryInfo, QStringLiteral("600000SH"));
        // Answers the question that btnDelete asks; it has to be queued before the click.
        m_ui.pushAnswer(mavu::host::MbResult::Yes);
        frame->btnDelete->click();
        // The state reads as delete ("2"), pending ("1") and no check operator yet. A fatal
        // failure in SetUp makes GoogleTest skip the test body, so no test reviews an entry that
        // was not queued.
        ASSERT_EQ(entryState(), QStringLiteral("2|1|")) << m_ui.boxTexts().join(u'\n').toStdString();
    }
    /// Input flag, check flag and check operator of the queued delete.
    QString entryState() {
        // Reads the first row without a filter, which is enough because the set-up queues a single
        // entry.
        return value(QStringLiteral("select c_input_flag || '|' || c_check_flag || '|' || l_check_operator from "
                                    "tcheck"));
    }
    qint64 securities() {
        return number(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = "
                                     "'600000SH'"));
    }
    QStringList deletedNotices() const {
        QStringList deleted;
        for (const QString& notice : notices()) {
            if (notice.endsWith(u":2")) {
                deleted.append(notice);
            }
        }
        return deleted;
    }
};

TEST_F(StockInfoDeleteReviewTest, ApprovalRunsTheCleanUpOnceAndDeletesTheSecurity) {
    review([](TStockInfoEditForm& form) { form.btnCheck->click(); });
    EXPECT_EQ(entryState(), QStringLiteral("2|2|1002")) << m_ui.boxTexts().join(u'\n').toStdString();
    // Exactly one call: a second run of the clean-up would fail here even though the security is
    // gone either way.
    EXPECT_EQ(services().count(QStringLiteral("svr_dele_right")), 1);
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right"))->field("vc_inter_code"), QStringLiteral("600000SH"));
    EXPECT_EQ(securities(), 0);
    EXPECT_TRUE(deletedNotices().join(u'\n').contains(QStringLiteral("tfuturesinfo|600000SH")))
        << notices().join(u'\n').toStdString();
}

TEST_F(StockInfoDeleteReviewTest, AnEntryRefusedOnAnotherHostMeanwhileNeverReachesTheCleanUp) {
    review([this](TStockInfoEditForm& form) {
        // A second connection to the same database file plays the other host. It decides the entry
        // after the dialog has opened and before the approval, so the dialog is working on an
        // outdated state.
        mavu::sql::Database other(m_file);
        other.execute("update tcheck set c_check_flag = '3', l_check_operator = 1003 where c_check_flag = '1'");
        form.btnCheck->click();
    });
    // The entry's state must be checked again before svr_dele_right is called, because a clean-up
    // already done would not be undone by refusing the approval afterwards.
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该证券资料记录已经确认,不能复核"));
    // The decision of operator 1003 must stand and not be overwritten by 1002.
    EXPECT_EQ(entryState(), QStringLiteral("2|3|1003"));
    EXPECT_EQ(securities(), 1);
    EXPECT_TRUE(deletedNotices().isEmpty()) << deletedNotices().join(u'\n').toStdString();
}

TEST_F(StockInfoDeleteReviewTest, AFailingCleanUpLeavesTheEntryPendingAndTheSecurityInPlace) {
    // Set after the delete has been queued, so it affects the review alone. The reply text comes
    // back as the reason in the message box, and other services still succeed with 0.
    m_answer = [](const RecordedCall& call, QString& reply) {
        if (call.service == u"svr_dele_right") {
            reply = QStringLiteral("权限清除失败");
            return -1;
        }
        return 0;
    };
    review([](TStockInfoEditForm& form) { form.btnCheck->click(); });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("删除证券[600000]失败！原因：权限清除失败")))
        << m_ui.boxTexts().join(u'\n').toStdString();
    // Still pending and without a check operator, so the entry can be reviewed again once the
    // clean-up works.
    EXPECT_EQ(entryState(), QStringLiteral("2|1|"));
    EXPECT_EQ(securities(), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '删除证券资料'")), 0);
    EXPECT_TRUE(deletedNotices().isEmpty()) << deletedNotices().join(u'\n').toStdString();
}

struct QuoteAnswerCase : testsupport::LabelledCase {
    // Result of the message box: 6 is yes, 7 is no and 2 is cancel.
    int answer;
    const char* name;      ///< the name afterwards
    const char* lastPrice; ///< the last price afterwards
    // Whether the review dialog is still showing right after btnCheck.
    bool dialogOpen;
};

class StockInfoQuoteTest : public StockInfoReviewTest, public testing::WithParamInterface<QuoteAnswerCase> {};

TEST_P(StockInfoQuoteTest, ApprovingAModifyWhoseQuotesChangedAsksOnce) {
    const QuoteAnswerCase& c = GetParam();
    modify([](TStockInfoEditForm& form) { form.edtStockName->SetAsString(QStringLiteral("浦发")); });
    // An import changes the quote meanwhile.
    run("update tstockinfo set en_last_price = 9.99 where vc_inter_code = '600000SH';");
    bool open = false;
    m_ui.pushAnswer(c.answer);
    review([&open](TStockInfoEditForm& form) {
        form.btnCheck->click();
        // Read inside the callback, while the dialog object still exists.
        open = form.isVisible();
    });
    EXPECT_EQ(open, c.dialogOpen);
    int questions = 0;
    for (const auto& box : m_ui.boxes()) {
        // Adds 1 for a box with this caption and 0 otherwise, so further boxes do not disturb the
        // count.
        questions += box.caption == u"证券行情修改复核提示";
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(value(QStringLiteral("select vc_stock_name from tstockinfo where vc_inter_code = '600000SH'")),
              QString::fromUtf8(c.name))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("select to_char(en_last_price) from tstockinfo where vc_inter_code = '600000SH'")),
              QString::fromLatin1(c.lastPrice));
}

// No takes the new name but leaves 9.99, yes also puts the queued 8.12 back over the import, and
// cancel keeps the old name with 9.99 and leaves the dialog open.
INSTANTIATE_TEST_SUITE_P(Cases, StockInfoQuoteTest,
                         testing::Values(QuoteAnswerCase{{"no_keeps_the_database_quotes"}, 7, "浦发", "9.99", false},
                                         QuoteAnswerCase{{"cancel_saves_nothing"}, 2, "浦发银行", "9.99", true},
                                         QuoteAnswerCase{{"yes_takes_the_queued_quotes"}, 6, "浦发", "8.12", false}),
                         testsupport::byLabel);

class StockFieldRefusalTest : public StockInfoSaveTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(StockFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const FieldRefusalCase& c = GetParam();
    const QString securities = QStringLiteral("select * from tstockinfo order by vc_inter_code");
    // A snapshot of the whole table, so a write to a linked security would be noticed as well as
    // one to the edited row.
    const QStringList before = rows(securities);
    modify([&c](TStockInfoEditForm& form) { EnterFieldValue(form, c.control, c.value); });
    // A linked code the dialog cannot find is announced by its own check before.
    ASSERT_FALSE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(m_ui.boxTexts().last(), QString::fromUtf8(c.box));
    EXPECT_EQ(rows(securities), before);
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust")), nullptr);
}

// The numbers sit right at their limits: 10000000000 is one above the highest amount allowed,
// while 1000, 1000000 and 10000 are refused because the value must be below them. The code 600000S
// has seven bytes, one short of eight.
INSTANTIATE_TEST_SUITE_P(
    Fields, StockFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"NoLongStopChoice"}, "fmLongStopFlag", "", "长期停牌标志不能为空！"},
        FieldRefusalCase{{"EmptyFrozenCode"}, "edtFrozenCode", "", "委托冻结代码不能为空！"},
        FieldRefusalCase{{"ShortMatchCode"}, "edtMatchRelative2Code", "600000S", "配对代码[2]长度不能少于8个字节！"},
        FieldRefusalCase{{"ShortReferenceCode"}, "edtReferenceFaCode", "600000S", "参考估值代码长度不能少于8个字节！"},
        FieldRefusalCase{{"NoPriceMode"}, "fmDicDefaultPrice", "", "价格模式不能为空！"},
        FieldRefusalCase{
            {"UpperLimitAboveItsMaximum"}, "edtUpLimitedAmount", "10000000000", "最高数量限额不能大于9999999999！"},
        FieldRefusalCase{{"NoCurrency"}, "fmCurrency", "", "币种不能为空！"},
        FieldRefusalCase{{"NoTradingActivity"}, "fmTradeActive", "", "交易活跃不能为空！"},
        FieldRefusalCase{{"NoStopFlag"}, "fmDicStopFlag", "", "停牌标志不能为空！"},
        FieldRefusalCase{{"UpRatioOfAThousand"}, "edtUpRatio", "1000", "涨停板比例必须小于1000！"},
        FieldRefusalCase{{"DownRatioOfAThousand"}, "edtDownRatio", "1000", "跌停板比例必须小于1000！"},
        FieldRefusalCase{{"PriceEarningsOfTheMaximum"}, "edtRepayYear", "1000000", "市盈率必须小于1000000！"},
        FieldRefusalCase{{"YieldOfTheMaximum"}, "edtYieldRatio", "10000", "收益率必须小于10000！"}),
    testsupport::byLabel);

/// The demo installation: a listed security, opened by the administrator and saved unchanged, is saved without a
/// box; the futures contracts of the demo carry inter codes of eight bytes, as their linked codes must be.
class DemoSecurityTest : public StockInfoSaveTest, public testing::WithParamInterface<const char*> {
protected:
    // Calls MessagingFixture directly and so skips the set-up of the classes in between, with
    // their adjusted securities. The rows come from the demo script, and operator 1 is logged in.
    // TearDown is still the inherited one.
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile rows(testsupport::schemaFile(QStringLiteral("seed/demo.sql")));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        login(1);
    }
};

TEST_P(DemoSecurityTest, SavesUnchangedWithoutABox) {
    const QString interCode = QLatin1String(GetParam());
    TStockInfoSetFrameForm* frame = open();
    locate(frame->queryInfo, interCode);
    // locate() does not report a missing code, so the row is checked before the dialog is opened
    // on it.
    ASSERT_EQ(frame->queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString(), interCode);
    // Starts as Rejected, so the test also fails if the dialog does not open at all.
    int result = QDialog::Rejected;
    m_ui.pushDialog([&result](QDialog& dialog) {
        static_cast<TStockInfoEditForm&>(dialog).btnOk->click();
        result = dialog.result();
    });
    frame->btnModify->click();
    // Comparing with an empty list prints the box texts when one did appear.
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(result, QDialog::Accepted);
}

// Futures contracts of the demo data, with inter codes of exactly eight bytes, the shortest length
// the rules for linked codes accept.
INSTANTIATE_TEST_SUITE_P(Futures, DemoSecurityTest, testing::Values("00ESH7CM", "00ESM7CM", "00NQH7CM"));

} // namespace
