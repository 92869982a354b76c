// The new-issue window: the rights of its menu, the display of the issue columns and the delete with its two
// questions, the clean-up service, the notices and the operation log.
#include "basedata/securities/issues/fmIssueStockInfo.h"

#include <memory>

#include <QToolButton>

#include "basedata/securities/issues/IssueStockInfo.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/NewIssueFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

// The replies a message box gives back, with the numbers Windows uses for its Yes and No buttons.
// Tests queue them with pushAnswer before the click, in the order the questions come up.
constexpr int kYes = 6;
constexpr int kNo = 7;

// Seeds two issues, grants menu rights and builds the window through open(), then clicks its
// buttons and reads the outcome back from the database, the recorded service calls and the
// notices. The two issues differ where the display differs: 688999SH in market 1 has no bond row,
// 260012YH in market 5 has one.
class IssueStockInfoFrameTest : public NewIssueFixture {
protected:
    void SetUp() override {
        NewIssueFixture::SetUp();
        database().executeScript(
            "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "l_company_id) values (20261224, '688999SH', '1', '688999', '国芯科技', 'a', 5);"
            "insert into tstockissueinfo (vc_inter_code, l_begin_bid_date, l_begin_bid_time, l_end_bid_date) values "
            "('688999SH', 20261228, 93000, 20261229);"
            "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "l_company_id) values (20261224, '260012YH', '5', '260012', '26国债12', '3', 1);"
            "insert into tstockissueinfo (vc_inter_code, l_begin_bid_date, l_begin_bid_time, l_end_bid_date) values "
            "('260012YH', 20261225, 93000, 20261226);"
            "insert into tbondproperty (l_date, vc_inter_code, c_market_no, c_pay_interest_type) values "
            "(20261224, '260012YH', '5', '2');");
    }
    // The window goes first, so that its frame and datasets are gone before the base fixture takes
    // down what they worked on.
    void TearDown() override {
        m_window.reset();
        NewIssueFixture::TearDown();
    }
    // Gives operator 1001 the rights string for menu 3324 and importRights for menu 3316, then
    // builds the window and loads the list. The rows must be written before the window exists,
    // because the frame sets its buttons from them. The returned frame belongs to m_window and is
    // valid until TearDown or another open().
    TfmIssueStockInfoFrame* open(const char* params, const char* rights, const char* importRights = "") {
        database().executeScript(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, "
                                                "vc_menu_rights) values (-1, 1001, '3324', '%1');"
                                                "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, "
                                                "vc_menu_rights) values (-1, 1001, '3316', '%2');")
                                     .arg(QString::fromLatin1(rights), QString::fromLatin1(importRights))
                                     .toStdString());
        // Cached tables are dropped after the inserts, so that the window works with the rights
        // just written and not with rows read earlier.
        mavu::memtable::clearAll();
        m_window = std::make_unique<TfrmIssueStockInfo>(nullptr, QString::fromLatin1(params));
        m_window->fmIssueStockInfo->RefreshQuery();
        return m_window->fmIssueStockInfo;
    }
    // Leaves the cursor of the list on the first row with this code, which is the row the delete
    // button then works on. Without a match the cursor ends behind the last row and nothing is
    // reported, so callers pass a code that SetUp inserted.
    static void select(TfmIssueStockInfoFrame* frame, const char* interCode) {
        TQmDataSet* list = frame->queryInfo;
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString() == QLatin1String(interCode)) {
                return;
            }
        }
    }
    int count(const char* sql) { return int(database().query(sql).integer(0, 0)); }

    std::unique_ptr<TfrmIssueStockInfo> m_window;
};

struct RightsCase : testsupport::LabelledCase {
    const char* params;
    const char* rights;
    const char* importRights;
    // Expected for the add and the delete button alike.
    bool edits;
    bool imports;
    const char* dialogText;
};

class IssueStockInfoRightsTest : public IssueStockInfoFrameTest, public testing::WithParamInterface<RightsCase> {};

// DialogText is the parameter string with the edit right added: "3324;0;" becomes "3324;0;;1;"
// with the right and "3324;0;;0;" without. The import button follows menu 3316. In the InsMgnt
// case the rights of 3324 are empty and "12" on 3316 opens both editing and import.
TEST_P(IssueStockInfoRightsTest, MenuRightsDecideTheButtonsAndTheDialogsRight) {
    const RightsCase& c = GetParam();
    TfmIssueStockInfoFrame* frame = open(c.params, c.rights, c.importRights);
    // isHidden() reads the state of the button itself, whereas isVisible() would also depend on
    // the window being on screen.
    EXPECT_EQ(!frame->btnAdd->isHidden(), c.edits);
    EXPECT_EQ(!frame->btnDelete->isHidden(), c.edits);
    EXPECT_EQ(frame->btnStockIssueImport->isEnabled(), c.imports);
    EXPECT_EQ(frame->DialogText, QString::fromLatin1(c.dialogText));
}

INSTANTIATE_TEST_SUITE_P(Rights, IssueStockInfoRightsTest,
                         testing::Values(RightsCase{{"Entering"}, "3324;0;", "1", "", true, false, "3324;0;;1;"},
                                         RightsCase{{"ReadOnly"}, "3324;0;", "", "1", false, true, "3324;0;;0;"},
                                         RightsCase{{"InstanceManagementTakesMenu3316"},
                                                    "3324;-1-600000-a;InsMgnt;",
                                                    "",
                                                    "12",
                                                    true,
                                                    true,
                                                    "3324;-1-600000-a;InsMgnt;;1;"}),
                         testsupport::byLabel);

// Both issues store their start in l_begin_bid_date, but the market 1 row shows it under
// INQUERY_BEGIN_DATE and the market 5 row under L_BEGIN_BID_DATE, each leaving the other column
// empty. The stored time 93000 is shown as 09:30:00, for the subscription only.
TEST_F(IssueStockInfoFrameTest, SubscriptionRowsShowNotApplicableBondTermsAndTheirInquiryTimes) {
    TfmIssueStockInfoFrame* frame = open("3324;0;", "1");
    QList<TColumnEh> columns = frame->dbgridEhInfo->Columns();
    for (const char* field : {"C_PAY_INTEREST_TYPE", "L_BEGIN_BID_DATE", "INQUERY_BEGIN_DATE", "L_BEGIN_BID_TIME"}) {
        columns.append(GridColumn(u"", field));
    }
    frame->dbgridEhInfo->setColumns(columns);
    // The four columns were appended last, so they are addressed from the end and the test does
    // not depend on how many columns the grid brings along.
    const int first = int(columns.size()) - 4;
    // Ordered by market: the IPO of market 1, then the interbank tender.
    const auto& model = frame->dbgridEhInfo->model();
    EXPECT_EQ(model.displayText(0, first), QStringLiteral("N/A"));
    EXPECT_EQ(model.displayText(0, first + 1), QString());
    EXPECT_EQ(model.displayText(0, first + 2), QStringLiteral("2026-12-28"));
    EXPECT_EQ(model.displayText(0, first + 3), QStringLiteral("09:30:00"));
    EXPECT_EQ(model.displayText(1, first), QStringLiteral("周期性付息"));
    EXPECT_EQ(model.displayText(1, first + 1), QStringLiteral("2026-12-25"));
    EXPECT_EQ(model.displayText(1, first + 2), QString());
    EXPECT_EQ(model.displayText(1, first + 3), QString());
}

TEST_F(IssueStockInfoFrameTest, DeleteWithoutTheSecurityRemovesOnlyTheIssue) {
    TfmIssueStockInfoFrame* frame = open("3324;0;", "1");
    select(frame, "260012YH");
    // The first answer decides whether the security goes too, the second confirms the delete. No
    // followed by Yes therefore removes the issue row, keeps the tstockinfo row and makes no
    // clean-up call.
    m_ui.pushAnswer(kNo);
    m_ui.pushAnswer(kYes);
    frame->btnDelete->click();
    EXPECT_EQ(count("select count(*) from tstockissueinfo where vc_inter_code = '260012YH'"), 0);
    EXPECT_EQ(count("select count(*) from tstockinfo where vc_inter_code = '260012YH'"), 1);
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right")), nullptr);
}

TEST_F(IssueStockInfoFrameTest, SecurityHeldByAFundIsNotCleared) {
    database().executeScript(
        "insert into tfundstock (l_date, l_fund_id, vc_inter_code) values (20261224, 1, '260012YH');");
    TfmIssueStockInfoFrame* frame = open("3324;0;", "1");
    select(frame, "260012YH");
    // One answer is enough here: the Yes asks for the security to go, and the position in
    // tfundstock ends the delete with a message before a second question. The issue row has to
    // survive as well.
    m_ui.pushAnswer(kYes);
    frame->btnDelete->click();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("证券[260012]有持仓，不能删除!")))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    EXPECT_EQ(count("select count(*) from tstockissueinfo where vc_inter_code = '260012YH'"), 1);
}

TEST_F(IssueStockInfoFrameTest, DeleteWithTheSecurityCleansThroughTheServiceAndAnnouncesIt) {
    TfmIssueStockInfoFrame* frame = open("3324;0;", "1");
    select(frame, "260012YH");
    // Plays the server: the rows disappear while the call is running, and the 0 returned for each
    // service reports success. What the frame does afterwards, notices and log included, happens
    // with the security already deleted.
    m_answer = [this](const RecordedCall& call, QString&) {
        if (call.service == u"svr_dele_right") {
            // The clean-up of the server: the security with its issue and bond rows.
            for (const char* table : {"tstockinfo", "tstockissueinfo", "tbondproperty"}) {
                execute(QStringLiteral("delete from %1 where vc_inter_code = '260012YH'").arg(QLatin1String(table)));
            }
        }
        return 0;
    };
    m_ui.pushAnswer(kYes);
    m_ui.pushAnswer(kYes);
    frame->btnDelete->click();
    const RecordedCall* cleanUp = firstCall(QStringLiteral("svr_dele_right"));
    ASSERT_NE(cleanUp, nullptr);
    EXPECT_EQ(cleanUp->field("l_clear_type"), QStringLiteral("2"));
    EXPECT_EQ(count("select count(*) from tstockissueinfo where vc_inter_code = '260012YH'"), 0);
    const QStringList sent = notices();
    // A deleted row is announced with inter code, market and report code and the ending ":2",
    // while tfee, thgratio and tfuturesinfo carry an empty key and ":0". The loop checks that each
    // notice is present, in whatever order they were sent.
    for (const char* notice : {"tstockinfo|260012YH|5|260012:2", "tfee|:0", "thgratio|:0", "tfuturesinfo|:0",
                               "tbondproperty|260012YH|5|260012:2"}) {
        EXPECT_TRUE(sent.contains(QString::fromLatin1(notice))) << notice << "\n" << sent.join(u'\n').toStdString();
    }
    EXPECT_EQ(count("select count(*) from tsystemlog where vc_opcontent = '删除发行证券' and vc_remarks = "
                    "'删除发行证券:260012<26国债12>'"),
              1);
    // The list has been read again after the delete, which leaves 688999SH as its one row.
    EXPECT_EQ(frame->queryInfo->RecordCount(), 1);
}

} // namespace
