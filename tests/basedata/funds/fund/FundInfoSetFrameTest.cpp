// The fund list in its frame host: the organisation restriction and the type-9 exclusion of its
// queries, delete and terminate with their usage checks, clean-up and notices, copy by company.
#include "basedata/funds/fund/FundInfoSetFrame.h"

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QToolButton>

#include "common/z9/Z9Public.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/PackEx.h"
#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using testsupport::LabelledCase;

// Opens the fund list in a frame host and drives it through its buttons, then judges the result by
// the database rows, the message boxes and the recorded service calls. The usual order is to seed
// rows and parameters, call open(), queue the answers or dialog steps, and only then press a
// button. open() replaces the host, so a frame pointer from an earlier call must not be used
// afterwards.
class FundInfoSetFrameTest : public FundFixture {
protected:
    void SetUp() override {
        FundFixture::SetUp();
        // Replaces the clean-up procedure with a recorder of its first argument, so tests can tell
        // both which fund was cleared and how often.
        database().registerProcedure("sp_fundlogoutclear", [this](mavu::sql::ProcedureCall& call) {
            m_cleared.append(QString::fromStdString(call.argument(0).toText()));
        });
        // The ids are chosen so that 1 and 2 are also digits of 12. A check that searched for text
        // instead of whole ids would confuse these funds.
        storeFund(1, "F1");
        storeFund(2, "F2");
        storeFund(12, "F12", 12);
    }
    void TearDown() override {
        // The host goes first, so its frame is no longer alive when the base fixture tears down.
        m_host.reset();
        FundFixture::TearDown();
    }

    TFundInfoSetFrameForm* open() {
        // The new host is built before reset() deletes the old one. The frame is a child of the
        // host and is not owned by the caller.
        m_host.reset(OpenFrameHost(nullptr, "3101;0;", 2));
        auto* frame = m_host->findChild<TFundInfoSetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }
    // Walks the dataset to its end and so moves the current record. Locate a fund again before
    // pressing a button that works on the current one.
    static QStringList listed(TQmDataSet* list) {
        QStringList funds;
        for (list->First(); !list->Eof(); list->Next()) {
            funds.append(list->FieldByName(QStringLiteral("L_FUND_ID"))->AsString());
        }
        return funds;
    }
    /// Puts the list on `fund` and presses the button, answering the template's question with Yes.
    void press(TFundInfoSetFrameForm* frame, QToolButton* button, int fund, bool answer = true) {
        frame->LocateKey(QStringLiteral("L_FUND_ID|%1").arg(fund));
        if (answer) {
            // The answer has to be waiting before the click, because click() runs the button's
            // handler at once. With `answer` false nothing is queued: the caller has queued its
            // own answer or expects no question.
            m_ui.pushAnswer(6);
        }
        button->click();
    }
    /// Refresh notices "table|keys:type"; batch notices "table:type:rows" with the rows' values joined by ','.
    QStringList notices() const {
        QStringList sent;
        // Keeps the order of sending and skips other services. A refresh of fund 1 with type 2
        // reads "TFundInfo|1:2"; a batch row of five fields reads
        // "topfundright:2:1001,1,11,21,-1". Values of several rows run together without a row
        // mark.
        for (const RecordedCall& call : m_calls) {
            if (call.service == u"svc_ref_tabmem" || call.service == u"svc_ref_memex") {
                sent.append(call.field("vc_table_name") + u'|' + call.field("vc_key_word") + u':' +
                            call.field("c_refresh_type"));
            } else if (call.service == u"svc_batchmsg") {
                const TUnPackEx keys(call.field("vc_key_word"));
                QStringList values;
                for (int row = 0; row < keys.RowCount(); ++row) {
                    for (int field = 0; field < keys.FieldCount(); ++field) {
                        values.append(keys.Value(row, field));
                    }
                }
                sent.append(call.field("vc_table_name") + u':' + call.field("c_refresh_type") + u':' +
                            values.join(u','));
            }
        }
        return sent;
    }

    std::unique_ptr<QWidget> m_host;
    QStringList m_cleared;
};

TEST_F(FundInfoSetFrameTest, CompanyOperatorSeesOnlyHisCompanyAndNeverTypeNine) {
    setParameter(61021, QStringLiteral("1"));
    execute(QStringLiteral("update tfundinfo set c_fund_type = '9' where l_fund_id = 2"));
    // Fund 13 shares the company of fund 12 but gets type 9, so the list of operator 1003 tests
    // the type exclusion as well as the organisation.
    storeFund(13, "F13", 12);
    execute(QStringLiteral("update tfundinfo set c_fund_type = '9' where l_fund_id = 13"));
    EXPECT_EQ(listed(open()->queryInfo), QStringList({"1", "12"}));

    login(1003);
    TFundInfoSetFrameForm* frame = open();
    EXPECT_TRUE(frame->OrgRestricted);
    // The restriction has to give the same list on repeated refreshes, not only on the first load.
    for (int query = 0; query < 3; ++query) {
        frame->RefreshQuery();
        EXPECT_EQ(listed(frame->queryInfo), QStringList({"12"})) << query;
    }
}

// The review list joins the operator table twice, which has an organisation of its own.
TEST_F(FundInfoSetFrameTest, CompanyOperatorReviewsOnlyHisCompanysEntries) {
    setParameter(61021, QStringLiteral("1"));
    setParameter(30111, QStringLiteral("1"));
    // Grants operator 1003 rights on menu 3101, the same menu number that open() passes to the
    // host.
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values "
                           "(-1, 1003, '3101', '12')"));
    // Two pending entries by the same operator differ in organisation: fund 31 belongs to 12 and
    // fund 32 to 0. Only the first may reach operator 1003.
    for (const auto& [input, fund, org] : {std::tuple{1, 31, 12}, std::tuple{2, 32, 0}}) {
        execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                               "c_input_flag, c_check_flag) values (%1, 20261224, 93000, 1001, '1', '1')")
                    .arg(input));
        // Each arg() call replaces every occurrence of the lowest remaining marker, so the fund
        // number fills the id, the code and the name: 31, F31 and F31基金.
        execute(QStringLiteral("insert into tcheckfundinfo (l_input_no, l_fund_id, vc_fund_code, vc_fund_name, "
                               "c_fund_type, l_org_id) values (%1, %2, 'F%2', 'F%2基金', '2', %3)")
                    .arg(input)
                    .arg(fund)
                    .arg(org));
    }
    login(1003);
    TFundInfoSetFrameForm* frame = open();
    // The review tab is selected before the refresh, since its list, queryChkInfo, is the one read
    // afterwards.
    frame->pgClient->setCurrentIndex(1);
    frame->RefreshQuery();
    // No message box may have appeared, so an empty or short list cannot be the result of a
    // reported query error.
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(listed(frame->queryChkInfo), QStringList({"31"}));
}

struct RedCase : LabelledCase {
    bool statusHidden;
};

class FundInfoRedRowTest : public FundInfoSetFrameTest, public testing::WithParamInterface<RedCase> {};

// The status is read from the record: the row is red also while the status column is hidden.
TEST_P(FundInfoRedRowTest, TerminatedFundIsDrawnRed) {
    execute(QStringLiteral("update tfundinfo set c_fund_status = '5' where l_fund_id = 2"));
    TFundInfoSetFrameForm* frame = open();
    if (GetParam().statusHidden) {
        // Columns() is copied, changed and set back. The status column is removed from the grid
        // altogether, so the colour cannot come from a cell.
        QList<TColumnEh> columns = frame->dbgridEhInfo->Columns();
        columns.removeIf([](const TColumnEh& column) { return column.FieldName == u"C_FUND_STATUS"; });
        frame->dbgridEhInfo->setColumns(columns);
    }
    QStringList colours;
    for (int row = 0; row < 3; ++row) {
        QFont font;
        QColor background;
        // The text colour starts as black and is passed for the handler to change; a row it leaves
        // alone therefore reports #000000. Rows 0 to 2 are funds 1, 2 and 12, so red is expected
        // in the middle.
        QColor text = Qt::black;
        frame->dbgridEhInfo->OnGetCellParams(0, row, font, background, text);
        colours.append(text.name());
    }
    EXPECT_EQ(colours, QStringList({"#000000", "#ff0000", "#000000"}));
}

INSTANTIATE_TEST_SUITE_P(Columns, FundInfoRedRowTest,
                         testing::Values(RedCase{{"StatusShown"}, false}, RedCase{{"StatusHidden"}, true}),
                         testsupport::byLabel);

// `fundIds` is the comma-separated list stored in a seat or stockholder row; `refused` tells
// whether deleting fund 1 must then be blocked.
struct UseCase : LabelledCase {
    const char* table;
    const char* fundIds;
    bool refused;
};

class FundInfoDeleteUseTest : public FundInfoSetFrameTest, public testing::WithParamInterface<UseCase> {};

TEST_P(FundInfoDeleteUseTest, ListedFundIsNotDeleted) {
    const UseCase& use = GetParam();
    // The key column is named after the table: vc_seat_id for tseat and vc_stockholder_id for
    // tstockholder. The rest of the statement is shared.
    execute(QStringLiteral("insert into %1 (vc_%2_id, c_market_no, vc_fund_ids) values ('S1', '1', '%3')")
                .arg(QLatin1String(use.table),
                     QLatin1String(use.table) == u"tseat" ? QStringLiteral("seat") : QStringLiteral("stockholder"),
                     QLatin1String(use.fundIds)));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 1);
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 1")), use.refused ? 1 : 0);
    EXPECT_EQ(m_ui.boxTexts().contains(QStringLiteral("该基金已使用，不能删除！")), use.refused);
}

// Fund 1 has to be found alone, in the middle and at the end of a list. "12" and "12,21" contain
// the digit 1 but not the id 1, so the delete goes through.
INSTANTIATE_TEST_SUITE_P(Lists, FundInfoDeleteUseTest,
                         testing::Values(UseCase{{"SeatAlone"}, "tseat", "1", true},
                                         UseCase{{"SeatAmongOthers"}, "tseat", "2,1,12", true},
                                         UseCase{{"SeatOnlyTwelve"}, "tseat", "12", false},
                                         UseCase{{"StockholderLast"}, "tstockholder", "12,1", true},
                                         UseCase{{"StockholderOnlyTwelve"}, "tstockholder", "12,21", false}),
                         testsupport::byLabel);

TEST_F(FundInfoSetFrameTest, FundWithInstructionsIsNotDeleted) {
    execute(QStringLiteral("insert into tinstruction (l_instruction_no, l_fund_id) values (1, 1)"));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 1);
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 1")), 1);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该基金已使用，不能删除！"}));
}

TEST_F(FundInfoSetFrameTest, DirectDeleteRemovesTheFundItsRowsAndQuotaAndAnnouncesThem) {
    // With this value the delete also removes seats: SEAT1 on market 1 goes, while OWN5 on market
    // 5 has to survive.
    setParameter(61022, QStringLiteral("7"));
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (11, 1, 'A11')"));
    execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name) values "
                           "(21, 1, 11, 'C21')"));
    execute(QStringLiteral("insert into topfundright (l_operator_no, l_fund_id, l_asset_id, l_basecombi_id, "
                           "l_role_id, c_layer, vc_rights) values (1001, 1, 11, 21, -1, '3', '1')"));
    execute(QStringLiteral("insert into tmavufundinfo (l_fund_id) values (1)"));
    execute(QStringLiteral("insert into ttradeseat (l_fund_id, l_basecombi_id, c_market_no, vc_seat_id) values "
                           "(1, -1, '1', 'SEAT1')"));
    execute(QStringLiteral("insert into ttradeseat (l_fund_id, l_basecombi_id, c_market_no, vc_seat_id) values "
                           "(1, -1, '5', 'OWN5')"));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 1);
    for (const char* table : {"tfundinfo", "tasset", "tcombi", "topfundright", "tmavufundinfo"}) {
        EXPECT_EQ(count(QString::fromLatin1(table), QStringLiteral("l_fund_id = 1")), 0) << table;
    }
    EXPECT_EQ(rows(QStringLiteral("select vc_seat_id from ttradeseat where l_fund_id = 1")), QStringList({"OWN5"}));
    // The extension row of a deleted fund is gone: its refresh falls back to the whole table.
    EXPECT_EQ(notices(), QStringList({"tasset:2:11", "tcombi:2:21", "topfundright:2:1001,1,11,21,-1", "TFundInfo|1:2",
                                      "TFundInfoEx|1:0"}));
    // Read without another RefreshQuery, so the frame itself must have brought its list up to date
    // after the delete.
    EXPECT_EQ(listed(frame->queryInfo), QStringList({"2", "12"}));
}

// `touched` tells whether the seat mode makes the delete reach the seat table at all, and thus
// whether the refused statement can show up.
struct SeatCase : LabelledCase {
    const char* seatMode;
    bool touched;
};

class FundInfoSeatFailureTest : public FundInfoSetFrameTest, public testing::WithParamInterface<SeatCase> {};

// A seat statement refused inside the database is reported and logged; the delete before it stands.
TEST_P(FundInfoSeatFailureTest, FailingSeatBlockIsReportedAndTheDeleteStands) {
    setParameter(61022, QString::fromLatin1(GetParam().seatMode));
    execute(QStringLiteral("insert into ttradeseat (l_fund_id, l_basecombi_id, c_market_no, vc_seat_id) values "
                           "(2, -1, '2', 'SEAT2')"));
    // Only deletes on the seat table are refused. In mode "1" the refusal is armed too, but no
    // message or log entry may result because the seats are left alone.
    testsupport::refuse(database(), {.table = "ttradeseat", .write = testsupport::Write::Delete});
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 2);
    // Holds for both modes: the fund is gone whether or not the seat statement failed.
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 2")), 0);
    EXPECT_EQ(m_ui.boxTexts().contains(QStringLiteral("操作出错，详细信息请查看操作日志")), GetParam().touched);
    EXPECT_EQ(count(QStringLiteral("tsystemlog"), QStringLiteral("vc_opcontent = '导入出错'")),
              GetParam().touched ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SeatModes, FundInfoSeatFailureTest,
                         testing::Values(SeatCase{{"DefaultSeats"}, "7", true}, SeatCase{{"NoSeats"}, "1", false}),
                         testsupport::byLabel);

TEST_F(FundInfoSetFrameTest, OtherCompanysFundIsNeitherDeletedTerminatedNorCopied) {
    TFundInfoSetFrameForm* frame = open();
    for (QToolButton* button : {frame->btnDelete, frame->btnLogout, frame->btnBaseCopy}) {
        // Each button works on the current record, so fund 12 is located anew for every press. No
        // answer is queued, as the refusal has to come without a question to confirm.
        frame->LocateKey(QStringLiteral("L_FUND_ID|12"));
        button->click();
    }
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({"您不是基金'12'的所属公司的柜员，不能删除！", "您不是基金'12'的所属公司的柜员，不能注销！",
                           "您不是基金'12'的所属公司的柜员，不能复制！"}));
    // One row with status 2 proves two things: the fund was not deleted and it was not terminated.
    EXPECT_EQ(rows(QStringLiteral("select c_fund_status from tfundinfo where l_fund_id = 12")), QStringList({"2"}));
}

// Cash and an instruction are both seeded for fund 1, and the one box has to name both reasons. A
// refused termination leaves the status at 2 and must not reach the clean-up procedure.
TEST_F(FundInfoSetFrameTest, CashAndInstructionsBlockTheTerminationInOneMessage) {
    execute(QStringLiteral("insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash) values "
                           "(20261224, 1, 'CNY', 100)"));
    execute(QStringLiteral("insert into tinstruction (l_instruction_no, l_fund_id) values (1, 1)"));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnLogout, 1);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该基金有资金,当日交易指令记录,不允许注销！"}));
    EXPECT_EQ(rows(QStringLiteral("select c_fund_status from tfundinfo where l_fund_id = 1")), QStringList({"2"}));
    EXPECT_TRUE(m_cleared.isEmpty());
}

TEST_F(FundInfoSetFrameTest, TerminationSetsStatusFiveClearsAndAnnouncesOnce) {
    // A holding of a thousandth does not count.
    execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
                           "en_current_impawn_amount) values (20261224, 1, 21, '600000', '1', 0.001)"));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnLogout, 1);
    EXPECT_EQ(rows(QStringLiteral("select c_fund_status from tfundinfo where l_fund_id = 1")), QStringList({"5"}));
    EXPECT_EQ(m_cleared, QStringList({"1"}));
    EXPECT_EQ(notices(), QStringList({"TFundInfo|1:3"}));

    // The recorded calls are emptied so that the last check sees only the second press. m_cleared
    // is kept: it must still hold the single entry from the first.
    m_calls.clear();
    // The fund already has status 5, so no confirmation is queued. The second press adds a message
    // but no clean-up and no notice.
    press(frame, frame->btnLogout, 1, false);
    EXPECT_EQ(m_cleared, QStringList({"1"}));
    EXPECT_EQ(m_ui.boxTexts().size(), 2);
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(FundInfoSetFrameTest, ApprovedDeleteRemovesTheFundItsRowsAndQuotaInOneBlock) {
    // With review switched on, pressing delete only files an entry. The fund and its extension row
    // are still there until someone approves it.
    setParameter(30111, QStringLiteral("1"));
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (11, 1, 'A11')"));
    execute(QStringLiteral("insert into tmavufundinfo (l_fund_id) values (1)"));
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 1);
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("tmavufundinfo")), 1);

    // A second operator approves the entry. The frame is opened again after the login, which also
    // destroys the one the first operator used.
    login(1002);
    frame = open();
    frame->pgClient->setCurrentIndex(1);
    // Drops whatever was sent while the entry was filed, so the notices compared below belong to
    // the approval alone.
    m_calls.clear();
    // The approval dialog's step is queued first, because btnCheckClick() opens that dialog and
    // works through it before returning.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TFundInfoEditForm&>(dialog).btnCheck->click(); });
    frame->btnCheckClick();
    for (const char* table : {"tfundinfo", "tasset", "tmavufundinfo"}) {
        EXPECT_EQ(count(QString::fromLatin1(table), QStringLiteral("l_fund_id = 1")), 0) << table;
    }
    // Only an asset unit was seeded, so there is one batch notice, for asset 11, followed by the
    // two fund notices.
    EXPECT_EQ(notices(), QStringList({"tasset:2:11", "TFundInfo|1:2", "TFundInfoEx|1:0"}));
}

TEST_F(FundInfoSetFrameTest, DeclinedDeleteLeavesTheFundAndItsQuota) {
    execute(QStringLiteral("insert into tmavufundinfo (l_fund_id) values (2)"));
    TFundInfoSetFrameForm* frame = open();
    // 7 is the answer No. It is queued here and press() is told not to add its usual Yes.
    m_ui.pushAnswer(7);
    press(frame, frame->btnDelete, 2, false);
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("tmavufundinfo"), QStringLiteral("l_fund_id = 2")), 1);
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(FundInfoSetFrameTest, DeleteOfAFundWithoutUnitsSendsOnlyTheFundNotices) {
    TFundInfoSetFrameForm* frame = open();
    press(frame, frame->btnDelete, 2);
    // Without units there is no batch notice at all. The extension notice is still sent, although
    // this test adds no extension row.
    EXPECT_EQ(notices(), QStringList({"TFundInfo|2:2", "TFundInfoEx|2:0"}));
}

// `seats` is the expected seat table as "market:seat:combination" entries in market order, joined
// by commas; it is empty when no seat may have been written.
struct AddSeatCase : LabelledCase {
    const char* seatMode;
    bool failing;
    const char* seats;
};

class FundInfoAddSeatTest : public FundInfoSetFrameTest, public testing::WithParamInterface<AddSeatCase> {};

// Under 61022 = "7" an added fund gets the four default seats; a seat refused inside the database is
// reported and logged, and the fund stays added.
TEST_P(FundInfoAddSeatTest, AddedFundGetsItsDefaultSeats) {
    const AddSeatCase& c = GetParam();
    setParameter(61022, QString::fromLatin1(c.seatMode));
    // Armed before the frame is opened and limited to inserts on the seat table, so the insert of
    // the fund itself is not affected.
    if (c.failing) {
        testsupport::refuse(database(), {.table = "ttradeseat", .write = testsupport::Write::Insert});
    }
    TFundInfoSetFrameForm* frame = open();
    // Enters the fund and confirms it. The steps wait in the queue until btnAddClick() opens the
    // edit dialog.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFundInfoEditForm&>(dialog);
        enterFund(form, "1001", "ABC");
        form.btnOk->click();
    });
    frame->btnAddClick();
    // Expected in all three cases, including the one where the seats are refused: a failing seat
    // must not take the fund back.
    EXPECT_EQ(count(QStringLiteral("tfundinfo"), QStringLiteral("l_fund_id = 1001")), 1);
    EXPECT_EQ(rows(QStringLiteral("select c_market_no || ':' || vc_seat_id || ':' || l_basecombi_id from ttradeseat "
                                  "order by c_market_no"))
                  .join(u','),
              QString::fromLatin1(c.seats));
    EXPECT_EQ(m_ui.boxTexts().contains(QStringLiteral("操作出错，详细信息请查看操作日志")), c.failing);
    EXPECT_EQ(count(QStringLiteral("tsystemlog"), QStringLiteral("vc_opcontent = '导入出错'")), c.failing ? 1 : 0);
}

// In default mode the markets 1, 2, j and n each get a seat named SEAT plus the market, with -1 as
// the combination. The refused case ends with an empty table, so no part of the seats remains.
INSTANTIATE_TEST_SUITE_P(
    SeatModes, FundInfoAddSeatTest,
    testing::Values(AddSeatCase{{"DefaultSeats"}, "7", false, "1:SEAT1:-1,2:SEAT2:-1,j:SEATj:-1,n:SEATn:-1"},
                    AddSeatCase{{"RefusedSeats"}, "7", true, ""}, AddSeatCase{{"NoSeats"}, "1", false, ""}),
    testsupport::byLabel);

TEST_F(FundInfoSetFrameTest, ModifiedGroupValuedFundWhoseShareDiffersFromItsUnitsIsReported) {
    // Both funds claim a share of 100. The unit of fund 1 holds 60 and that of fund 2 holds 100,
    // so only fund 1 differs and only it may be reported.
    execute(QStringLiteral("update tfundinfo set c_groupfa = '1', en_fund_share = 100 where l_fund_id in (1, 2)"));
    execute(QStringLiteral("insert into tassetday (l_date, l_asset_id, vc_currency_no, l_fund_id, en_asset_share) "
                           "values (20261224, 11, 'CNY', 1, 60)"));
    execute(QStringLiteral("insert into tassetday (l_date, l_asset_id, vc_currency_no, l_fund_id, en_asset_share) "
                           "values (20261224, 21, 'CNY', 2, 100)"));
    TFundInfoSetFrameForm* frame = open();
    for (int fund : {1, 2}) {
        frame->LocateKey(QStringLiteral("L_FUND_ID|%1").arg(fund));
        m_ui.pushDialog([](QDialog& dialog) {
            auto& form = static_cast<TFundInfoEditForm&>(dialog);
            form.SetValue(QStringLiteral("VC_FUND_CAPTION"), QStringLiteral("改过"));
            form.btnOk->click();
        });
        frame->btnModifyClick();
    }
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"“F1基金”的产品份额≠下属资产单元产品份额之和"}));
    // The message does not stop the change: both captions are saved, including that of the
    // reported fund.
    EXPECT_EQ(rows(QStringLiteral("select vc_fund_caption from tfundinfo where l_fund_id in (1, 2)")),
              QStringList({"改过", "改过"}));
}

TEST_F(FundInfoSetFrameTest, UnderParameter61055TheAccountBasedDialogOpens) {
    QStringList opened;
    for (const char* mode : {"0", "1"}) {
        // Set before open() in each round, so that the frame is created under the mode being
        // tested.
        setParameter(61055, QString::fromLatin1(mode));
        TFundInfoSetFrameForm* frame = open();
        // The dialogs are told apart by object name. The step only notes the name and presses no
        // button.
        m_ui.pushDialog([&opened](QDialog& dialog) { opened.append(dialog.objectName()); });
        frame->btnAddClick();
    }
    EXPECT_EQ(opened, QStringList({"FundInfoEditForm", "PBFundInfoEditForm"}));
}

// A coded column shows the text of its code: from the dialog's own list, with the fund word in it, or from the
// list's.
TEST_F(FundInfoSetFrameTest, TheCodedColumnsShowTheTextsOfTheirCodes) {
    execute(QStringLiteral("update tfundinfo set c_accountant_type = '2', c_calculate_type = '1', "
                           "c_class_bond_type = '0', c_tasettle_type = '1', c_exchange_net_type = '1', "
                           "c_need_fa = '2' where l_fund_id = 1"));
    TFundInfoSetFrameForm* frame = open();
    frame->LocateKey(QStringLiteral("L_FUND_ID|1"));
    // Fetched at run time, so the expected texts follow the fund word in use instead of fixing
    // one.
    const QString fund = GetFundCaption();
    const std::pair<const char*, QString> shown[] = {
        {"C_ACCOUNTANT_TYPE", QStringLiteral("新会计准则")},
        {"C_CALCULATE_TYPE", QStringLiteral("按照") + fund + QStringLiteral("属性计算")},
        {"C_CLASS_BOND_TYPE", QStringLiteral("按") + fund + QStringLiteral("属性的其他属性设置")},
        {"C_TASETTLE_TYPE", QStringLiteral("按TA申赎轧差金额交收")},
        {"C_EXCHANGE_NET_TYPE", QStringLiteral("净价+利息税")},
        {"C_NEED_FA", QStringLiteral("可有可无")},
        {"C_MULTI_CURRENCY", QStringLiteral("单币种")}};
    TGridRecords& grid = frame->dbgridEhInfo->model();
    // The row comes from the preceding LocateKey, so moving the current record in between would
    // test another fund.
    const int row = grid.currentRow();
    for (const auto& [field, text] : shown) {
        SCOPED_TRACE(field);
        int column = 0;
        // Finds the column by field name without regard to case. If it is missing, the loop ends
        // at columnCount() and the ASSERT stops the test before displayText() gets an index out of
        // range; the trace names the field.
        while (column < grid.columnCount() &&
               grid.columns()[column].FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) != 0) {
            ++column;
        }
        ASSERT_LT(column, grid.columnCount());
        EXPECT_EQ(grid.displayText(row, column), text);
    }
}

// Hidden columns are not offered at all; the external-system fund id is offered but not shown.
TEST_F(FundInfoSetFrameTest, TheGridsOfferEveryColumnButTheHiddenOnes) {
    TFundInfoSetFrameForm* frame = open();
    // Collects the field names of those columns whose Visible flag equals the argument, so one
    // helper gives both the shown and the merely offered columns.
    const auto fields = [](TDBGridEh* grid, bool visible) {
        QStringList names;
        for (const TColumnEh& column : grid->Columns()) {
            if (column.Visible == visible) {
                names.append(column.FieldName);
            }
        }
        return names;
    };
    const QStringList listed = fields(frame->dbgridEhInfo, true);
    for (const char* hidden : {"C_FALOAD_STATE", "C_SYNONYM_FLAG", "VC_CURRENCY_NO", "VC_COLLECT_CURRENCY_NO",
                               "C_CHANGE_METHOD", "BEENTRUSTNAME", "L_ORG_ID", "VC_FUND_ID"}) {
        EXPECT_FALSE(listed.contains(QString::fromLatin1(hidden))) << hidden;
    }
    for (const char* shown : {"L_FUND_ID", "C_FADEAL_STATE", "CURRENCYNAME", "METHODNAME", "C_GGTGZJGXS_MODE"}) {
        EXPECT_TRUE(listed.contains(QString::fromLatin1(shown))) << shown;
    }
    // The exact match completes the loop above: a hidden field that was only switched invisible
    // would turn up here, so those fields have to be missing from the grid's columns altogether.
    EXPECT_EQ(fields(frame->dbgridEhInfo, false), QStringList({"L_THIRDPARTY_FUNDID"}));
    // The review grid has its own columns: C_FADEAL_STATE is shown in the main list but must not
    // be shown here.
    EXPECT_FALSE(fields(frame->dbgridEhChkInfo, true).contains(QStringLiteral("C_FADEAL_STATE")));
}

} // namespace
