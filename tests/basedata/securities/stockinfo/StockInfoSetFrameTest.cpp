// The security list in its frame host: the rights digits, the deletion with its checks, the clean-up
// service and the notices, and the review page.
#include "basedata/securities/stockinfo/StockInfoSetFrame.h"

#include <memory>

#include <QTabWidget>
#include <QToolButton>

#include "framework/host/LoadFrameForm.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class StockInfoSetFrameTest : public SecuritiesFixture {
protected:
    void TearDown() override {
        m_host.reset();
        SecuritiesFixture::TearDown();
    }

    TStockInfoSetFrameForm* open(const char* rights) {
        run(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 1001, '3106', '%1')")
                .arg(QString::fromLatin1(rights)) +
            u';');
        mavu::memtable::clearAll();
        m_host.reset(OpenFrameHost(nullptr, "3106;0;", 10));
        auto* frame = m_host->findChild<TStockInfoSetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }
    /// Puts the list on the security and presses delete.
    static void deleteStock(TStockInfoSetFrameForm* frame, const QString& interCode) {
        TQmDataSet* list = frame->queryInfo;
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString() == interCode) {
                break;
            }
        }
        frame->btnDelete->click();
    }
    int count(const QString& sql) { return int(database().query(sql.toStdString()).integer(0, 0)); }
    void run(const QString& script) { database().executeScript(script.toStdString()); }

    std::unique_ptr<QWidget> m_host;
};

struct RightsCase : testsupport::LabelledCase {
    const char* rights;
    bool add;
    bool remove;
    bool import;
    const char* dialogText;
};

class StockInfoSetRightsTest : public StockInfoSetFrameTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(StockInfoSetRightsTest, DigitsGiveTheButtons) {
    const RightsCase& c = GetParam();
    TStockInfoSetFrameForm* frame = open(c.rights);
    EXPECT_EQ(!frame->btnAdd->isHidden(), c.add);
    EXPECT_EQ(!frame->btnJW->isHidden(), c.add);
    EXPECT_EQ(!frame->btnDelete->isHidden(), c.remove);
    EXPECT_EQ(!frame->btnimport->isHidden(), c.import);
    EXPECT_EQ(frame->DialogText, QString::fromLatin1(c.dialogText));
    EXPECT_TRUE(frame->btnModify->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoSetRightsTest,
                         testing::Values(RightsCase{{"all_digits"}, "1234", true, true, true, "1"},
                                         RightsCase{{"no_import"}, "124", true, true, false, "1"},
                                         RightsCase{{"enter_without_delete"}, "123", true, false, true, "1"},
                                         RightsCase{{"delete_without_enter"}, "4", false, true, false, "0"}),
                         testsupport::byLabel);

TEST_F(StockInfoSetFrameTest, ListLeavesOutThePlaceholderAndArbitrageCodes) {
    run(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                       "vc_stock_name) values (20261224, 'QMNULLCW', '1', 'QMNULL', '占位');"
                       "insert into tfuturearbitrageinfo (l_date, c_type, vc_fir_intercode, vc_sec_intercode, "
                       "vc_arbitrageinfo_code) values (20261224, '2', '600000SH', '000001SZ', '000002SZ');"));
    TStockInfoSetFrameForm* frame = open("1234");
    QStringList listed;
    for (frame->queryInfo->First(); !frame->queryInfo->Eof(); frame->queryInfo->Next()) {
        listed.append(frame->queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
    }
    EXPECT_FALSE(listed.contains(QStringLiteral("QMNULLCW")));
    EXPECT_FALSE(listed.contains(QStringLiteral("000002SZ")));
    EXPECT_TRUE(listed.contains(QStringLiteral("600000SH")));
}

struct RefusedDeleteCase : testsupport::LabelledCase {
    const char* rows;
    const char* message;
};

class StockInfoRefusedDeleteTest : public StockInfoSetFrameTest,
                                   public testing::WithParamInterface<RefusedDeleteCase> {};

TEST_P(StockInfoRefusedDeleteTest, DeleteIsRefusedBeforeAnyQuestion) {
    const RefusedDeleteCase& c = GetParam();
    run(QString::fromLatin1(c.rows));
    TStockInfoSetFrameForm* frame = open("1234");
    deleteStock(frame, QStringLiteral("600000SH"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '600000SH'")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockInfoRefusedDeleteTest,
    testing::Values(RefusedDeleteCase{{"held_by_a_fund"},
                                      "insert into tfundstock (l_date, l_fund_id, vc_inter_code, l_current_amount) "
                                      "values (20261224, 1, '600000SH', 100);",
                                      "证券[600000]有持仓，不能删除!"},
                    RefusedDeleteCase{{"frozen_code_of_another"},
                                      "update tstockinfo set vc_frozen_code = '600000SH' where vc_inter_code = "
                                      "'000001SZ';",
                                      "证券[600000]是另一支证券代码的委托冻结代码,不允许删除!"}),
    testsupport::byLabel);

TEST_F(StockInfoSetFrameTest, FailingCleanUpSendsNothingAndLogsNothing) {
    run(QStringLiteral("insert into tfee (l_fund_id, c_fee_type, vc_inter_code) values (1, '1', '600000SH');"));
    TStockInfoSetFrameForm* frame = open("1234");
    m_answer = [](const RecordedCall& call, QString& reply) {
        if (call.service == u"svr_dele_right") {
            reply = QStringLiteral("权限清除失败");
            return -1;
        }
        return 0;
    };
    m_ui.pushAnswer(6);
    deleteStock(frame, QStringLiteral("600000SH"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("删除证券[600000]失败！原因：权限清除失败")))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_TRUE(notices().isEmpty()) << notices().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '删除证券资料'")), 0);
}

TEST_F(StockInfoSetFrameTest, DeleteAnnouncesTheDependentRowsAndTheSecurityAfterTheCleanUp) {
    run(QStringLiteral("insert into tfee (l_fund_id, c_fee_type, vc_inter_code) values (1, '1', '600000SH');"
                       "insert into thgratio (vc_inter_code, c_parameter_type) values ('600000SH', '4')"));
    TStockInfoSetFrameForm* frame = open("1234");
    QStringList sentBeforeCleanUp;
    m_onCall = [&](const RecordedCall& call) {
        if (call.service == u"svr_dele_right") {
            sentBeforeCleanUp = notices();
        }
    };
    m_ui.pushAnswer(6);
    deleteStock(frame, QStringLiteral("600000SH"));
    const RecordedCall* cleanUp = firstCall(QStringLiteral("svr_dele_right"));
    ASSERT_NE(cleanUp, nullptr);
    EXPECT_EQ(cleanUp->field("vc_inter_code"), QStringLiteral("600000SH"));
    EXPECT_EQ(cleanUp->field("l_clear_type"), QStringLiteral("2"));
    EXPECT_TRUE(sentBeforeCleanUp.isEmpty()) << sentBeforeCleanUp.join(u'\n').toStdString();
    const QString sent = notices().join(u'\n');
    for (const char* table : {"tfee|", "thgratio|600000SH|4|1|600000", "tfuturesinfo|", "tbondproperty|"}) {
        EXPECT_TRUE(sent.contains(QString::fromLatin1(table))) << table << "\n" << sent.toStdString();
    }
    EXPECT_TRUE(notices().last().endsWith(QStringLiteral(":2")));
    EXPECT_TRUE(notices().last().startsWith(QStringLiteral("tstockinfo|"))) << notices().last().toStdString();
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from tsystemlog where vc_remarks = '删除证券资料:600000<浦发银行>'")), 1);
}

} // namespace
