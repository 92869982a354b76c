/*
 * Checks what deleting a node in the combi window does for asset units, combis and fund accounts.
 * Units and combis go through a service, which the bus forwards to the real handler; after a
 * success the window sends notices and a batch of rights rows, a log entry is found, and the
 * selection moves to the parent node. Fund accounts are deleted by SQL statements without a
 * service call. Other tests make a service or a table refuse, to pin down what must stay
 * unchanged.
 */
#include <memory>

#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/StructureNodeServices.h"
#include "structure/CombiMgnt.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/accounts/AccountWindowFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

class CombiMgntDeleteTest : public AccountWindowFixture {
protected:
    // The handlers are registered before the bus is replaced by one that forwards the two delete
    // services to them. Without forwarding, the calls would be recorded but the rows would stay in
    // the tables.
    void SetUp() override {
        AccountWindowFixture::SetUp();
        registerStructureNodeServices();
        resetBus({QStringLiteral("svc_dele_asset"), QStringLiteral("svc_dele_combi")});
    }
    // Undone in reverse order: the handlers registered here go first, then the bus and the
    // database of the base fixture.
    void TearDown() override {
        unregisterStructureNodeServices();
        AccountWindowFixture::TearDown();
    }

    /// Selects the node, answers the question with Yes and deletes.
    void deleteNode(TfrmCombiMgnt& window, int level, const char* key) {
        window.SelectNode(level, QString::fromLatin1(key));
        window.ShowSelectedNode();
        // The delete handler asks its question before it returns, so the Yes must already be
        // waiting.
        m_ui.pushAnswer(kYes);
        window.actDeleteExecute();
    }
    /// The rights batches sent: type, then each row's operator/fund/asset/combi/role.
    QStringList rightsBatches() const {
        QStringList batches;
        for (const auto& call : m_bus->calls()) {
            // Batches for other tables use the same service, so the table name is checked as well.
            if (call.service != u"svc_batchmsg" || call.field("vc_table_name") != u"topfundright") {
                continue;
            }
            // The rows travel packed in one field. A batch of type 2 with one row reads "2
            // 1001/1/11/101/-1": operator 1001, fund 1, unit 11, combi 101 and -1 for no role.
            const TUnPackEx pack(call.field("vc_key_word"));
            QStringList rows{call.field("c_refresh_type")};
            for (int row = 0; row < pack.RowCount(); ++row) {
                QStringList cells;
                for (int field = 0; field < pack.FieldCount(); ++field) {
                    cells.append(pack.Value(row, field));
                }
                rows.append(cells.join(u'/'));
            }
            batches.append(rows.join(u' '));
        }
        return batches;
    }
    // Sorted by text and not by time, so an expected list follows the order of the strings.
    static QStringList logRows() {
        return QueryRows(QStringLiteral("select vc_opcontent || ':' || vc_remarks from tsystemlog order by 1"));
    }
};

// One margin trade row for the unit is enough to block the delete. The check comes before the
// service call, so the bus has no record of it and the unit stays.
TEST_F(CombiMgntDeleteTest, AnAssetUnitWithMarginTradesIsRefusedBeforeTheService) {
    ExecuteSQLCmd(QStringLiteral("insert into tkrelcreditdetail (l_serial_no, l_asset_id) values (1, 11)"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    deleteNode(window, 1, "11");
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该资产单元下有孖展交易不允许删除!"));
    EXPECT_EQ(m_bus->first(QStringLiteral("svc_dele_asset")), nullptr);
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tasset where l_asset_id = 11")), QStringList({"1"}));
}

TEST_F(CombiMgntDeleteTest, ADeletedAssetUnitIsAnnouncedLoggedAndLosesItsMarginRows) {
    // Unit 11 gets a row in both margin tables; the row of unit 21 shows that only the deleted
    // unit's rows go.
    for (const char* sql : {"insert into tkrelasset (l_asset_id, vc_currency_no) values (11, 'CNY')",
                            "insert into tkrelcreditasset (l_asset_id, vc_currency_no) values (11, 'CNY')",
                            "insert into tkrelasset (l_asset_id, vc_currency_no) values (21, 'CNY')"}) {
        ExecuteSQLCmd(QString::fromLatin1(sql));
    }
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    deleteNode(window, 1, "11");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"您确定要删除资产单元 一号单元 吗？"}));
    ASSERT_NE(m_bus->first(QStringLiteral("svc_dele_asset")), nullptr);
    EXPECT_EQ(m_bus->first(QStringLiteral("svc_dele_asset"))->field("l_asset_id"), QStringLiteral("11"));
    EXPECT_EQ(m_bus->first(QStringLiteral("svc_dele_asset"))->field("vc_connection_id"), QStringLiteral("0"));
    // The operators' own rows, read before the service removed them.
    EXPECT_EQ(rightsBatches(), QStringList({"2 1001/1/11/-1/-1 1001/1/11/101/-1 1001/1/11/103/-1 1001/1/11/104/-1"}));
    const QStringList notices = m_bus->notices();
    // Other notices may be sent too, as only the presence of these four is checked. The unit's own
    // notice ends in 2 here; it ends in 3 when just one of its combis is deleted.
    for (const char* notice : {"tassetfcset|1|11|1:2", "tassetfcset|1|11|2:2", "tassetfcset|1|11|3:2", "TAsset|11:2"}) {
        EXPECT_TRUE(notices.contains(QString::fromLatin1(notice))) << notice << notices.join(u' ').toStdString();
    }
    // The prefix tells the tables apart: 'a' for tkrelasset and 'c' for tkrelcreditasset. Only a21
    // is left.
    EXPECT_EQ(QueryRows(QStringLiteral("select 'a' || l_asset_id from tkrelasset union all select 'c' || l_asset_id "
                                       "from tkrelcreditasset")),
              QStringList({"a21"}));
    const QString text = QStringLiteral("删除资产单元:单元序号：11,单元名称：一号单元,基金序号：1.");
    // The same text is logged twice under two headings.
    EXPECT_EQ(logRows(), QStringList({QStringLiteral("组合维护:") + text, QStringLiteral("资产单元维护:") + text}));
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("1 成长基金"));
}

TEST_F(CombiMgntDeleteTest, AFailingMarginBlockKeepsBothMarginRowsAndSaysSo) {
    for (const char* sql : {"insert into tkrelasset (l_asset_id, vc_currency_no) values (11, 'CNY')",
                            "insert into tkrelcreditasset (l_asset_id, vc_currency_no) values (11, 'CNY')"}) {
        ExecuteSQLCmd(QString::fromLatin1(sql));
    }
    // Set after the inserts above, which write to the same table and would otherwise be refused
    // themselves.
    testsupport::RefuseWrites("tkrelcreditasset");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    deleteNode(window, 1, "11");
    const QStringList boxes = m_ui.boxTexts();
    ASSERT_EQ(boxes.size(), 2) << boxes.join(u'\n').toStdString();
    // The first box is the delete question, so the failure is the second.
    EXPECT_TRUE(boxes[1].startsWith(u"资产单元的融资融券设置未删除：")) << boxes[1].toStdString();
    EXPECT_TRUE(boxes[1].contains(u"refused by the test")) << boxes[1].toStdString();
    // Only the write to tkrelcreditasset is refused, yet the tkrelasset row is still there too:
    // both deletes must succeed or fail as one block.
    EXPECT_EQ(QueryRows(QStringLiteral("select 'a' || l_asset_id from tkrelasset union all select 'c' || l_asset_id "
                                       "from tkrelcreditasset")),
              QStringList({"a11", "c11"}));
    for (const QString& notice : m_bus->notices()) {
        EXPECT_FALSE(notice.startsWith(u"tkrel", Qt::CaseInsensitive)) << notice.toStdString();
    }
}

TEST_F(CombiMgntDeleteTest, ABasicCombiAlsoRefreshesTheTemplatesAndAnIndividualOneDoesNot) {
    // Gives combi 105 a rights row of an operator, with -1 as the role, so that both combis have
    // exactly one row to send.
    ExecuteSQLCmd(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                                 "l_basecombi_id, vc_rights) values (-1, 1001, '3', 1, 11, 105, '12')"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    struct Case {
        const char* combi;
        bool templates;
    };
    for (const Case& c : {Case{"101", true}, Case{"105", false}}) {
        // The window is kept for both combis but the bus is new for each, so the template notice
        // sent for 101 cannot be mistaken for one sent for 105.
        resetBus({QStringLiteral("svc_dele_combi")});
        deleteNode(window, 2, c.combi);
        ASSERT_NE(m_bus->first(QStringLiteral("svc_dele_combi")), nullptr) << m_ui.boxTexts().join(u' ').toStdString();
        EXPECT_EQ(m_bus->first(QStringLiteral("svc_dele_combi"))->field("l_basecombi_id"),
                  QString::fromLatin1(c.combi));
        const QStringList notices = m_bus->notices();
        // The unit remains and is announced with 3, while the deleted combi is announced with 2.
        EXPECT_TRUE(notices.contains(QStringLiteral("TAsset|11:3"))) << notices.join(u' ').toStdString();
        EXPECT_TRUE(notices.contains(QStringLiteral("TCombi|") + QString::fromLatin1(c.combi) + QStringLiteral(":2")));
        // Compared with the flag, so the notice must be present for 101 and absent for 105.
        EXPECT_EQ(notices.contains(QStringLiteral("tcombibaseparam:0")), c.templates) << c.combi;
        EXPECT_EQ(rightsBatches(),
                  QStringList({QStringLiteral("2 1001/1/11/") + QString::fromLatin1(c.combi) + QStringLiteral("/-1")}));
        EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("一号单元"));
    }
    // The table is not cleared between the two passes, so it holds one entry for each combi. The
    // texts first differ at the combi number, which puts 101 before 105.
    const QStringList log = logRows();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("组合维护:删除投资组合:基金序号：1,资产单元：11,组合序号：101,组合代码：C101,"
                                     "组合名称：基本组合一,组合状态：1,组合类型：2,证券限制：,委托方向：,投资类型：."));
}

TEST_F(CombiMgntDeleteTest, AFailedCombiDeleteLeavesTreeAndMemoryTablesAlone) {
    // The scripted answer takes the place of the forwarded service, so nothing is deleted and the
    // window sees only the code -1 and the text.
    m_bus->answer(QStringLiteral("svc_dele_combi"), [](const TRecordingBus::Call&, QString& reply) {
        reply = QStringLiteral("组合有持仓");
        return -1;
    });
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.trvCombi->topLevelItem(0)->setExpanded(true);
    window.trvCombi->topLevelItem(0)->child(0)->setExpanded(true);
    const int nodes = window.trvCombi->topLevelItem(0)->child(0)->childCount();
    deleteNode(window, 2, "101");
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("删除出错：组合有持仓"));
    // Notices, rights batch and log all depend on the service succeeding. The rights rows are read
    // before the call, but they must not be sent after a failure.
    EXPECT_EQ(m_bus->notices(), QStringList());
    EXPECT_EQ(rightsBatches(), QStringList());
    EXPECT_EQ(logRows(), QStringList());
    EXPECT_EQ(window.trvCombi->topLevelItem(0)->child(0)->childCount(), nodes);
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("(基本)基本组合一"));
}

TEST_F(CombiMgntDeleteTest, AFundAccountGoesByStatementsKeepingItsUnitsAndSendsNoNotice) {
    // With parameter 50901 set to '1', level 1 holds fund accounts that can be deleted, so key 5
    // is an account here and not an asset unit.
    ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (50901, '1')"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    deleteNode(window, 1, "5");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"您确定要删除基金账户主账户吗?"}));
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from taccount")), QStringList({"0"}));
    // The units stay as rows and only lose their link, which nvl shows as 0.
    EXPECT_EQ(QueryRows(QStringLiteral("select l_asset_id || ':' || nvl(l_account_id, 0) from tasset order by 1")),
              QStringList({"11:0", "21:0", "51:0"}));
    EXPECT_EQ(m_bus->calls().size(), 0U);
    EXPECT_EQ(logRows(), QStringList({"基金账户维护:删除基金账户:账户序号:5,账户名称:主账户,基金序号:1,账户状态:正常."
                                      "只删除账户信息和资产单元与账户的关联信息"}));
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("1 成长基金"));
}

// The exception leaves the delete handler, and both the account and its links must be as before.
// This holds only if the account delete, the unlinking and the log entry share one transaction.
TEST_F(CombiMgntDeleteTest, AFundAccountWhoseLogCannotBeWrittenStaysWithItsUnits) {
    ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (50901, '1')"));
    const QString units = QStringLiteral("select l_asset_id || ':' || nvl(l_account_id, 0) from tasset order by 1");
    const QStringList before = QueryRows(units);
    testsupport::RefuseWrites("tsystemlog");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    EXPECT_THROW(deleteNode(window, 1, "5"), std::exception);
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_account_name from taccount where l_account_id = 5")),
              QStringList({"主账户"}));
    EXPECT_EQ(QueryRows(units), before);
    // Proves that unit 11 was linked to account 5 at the start; otherwise equal lists could just
    // mean that there was no link to lose.
    EXPECT_TRUE(before.contains(QStringLiteral("11:5"))) << before.join(u' ').toStdString();
}

TEST_F(CombiMgntDeleteTest, DeleteOnAFundNodeOrInTheAccountModeDoesNothing) {
    // The pass without the account mode has to come first, because the parameter row inserted for
    // the second pass stays in the database.
    for (const bool accountMode : {false, true}) {
        if (accountMode) {
            ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (61055, '1')"));
        }
        TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
        window.SelectNode(accountMode ? 1 : 0, accountMode ? QStringLiteral("5") : QStringLiteral("1"));
        window.ShowSelectedNode();
        // No answer is queued, since no question may be asked: neither a box nor a service call is
        // expected in either pass.
        window.actDeleteExecute();
        EXPECT_EQ(m_ui.boxes().size(), 0U) << accountMode;
        EXPECT_EQ(m_bus->calls().size(), 0U) << accountMode;
    }
}

} // namespace
