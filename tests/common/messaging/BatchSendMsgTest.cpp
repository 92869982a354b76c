// The batch table-refresh notification.
#include "common/messaging/BatchSendMsg.h"

#include <gtest/gtest.h>

#include "platform/middleware/PackEx.h"
#include "tests/common/MessagingFixture.h"

namespace {

class BatchSendMsgTest : public MessagingFixture {};

TEST_F(BatchSendMsgTest, AcceptedTableIsSentAsSpelled) {
    TPackEx keys(true);
    // One field and two rows. The range comes first, then the field name, then the values row by
    // row.
    keys.SetRange(1, 2);
    keys.AddField(QStringLiteral("l_asset_id"));
    keys.AddValue(QStringLiteral("15"));
    keys.AddValue(QStringLiteral("16"));
    SysSendMsgBatch(QStringLiteral("TAsset"), 2, keys);

    ASSERT_EQ(services(), QStringList({"svc_batchmsg"}));
    // The table name is accepted with capitals and sent unchanged, not in lower case.
    EXPECT_EQ(m_calls[0].field("vc_table_name"), QStringLiteral("TAsset"));
    EXPECT_EQ(m_calls[0].field("c_refresh_type"), QStringLiteral("2"));
    const TUnPackEx sent(m_calls[0].field("vc_key_word"));
    ASSERT_EQ(sent.RowCount(), 2);
    // Rows and columns count from 0, so this is the second key.
    EXPECT_EQ(sent.Value(1, 0), QStringLiteral("16"));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[SysSendMsgBatch]1：刷新表名:TAsset,刷新类型:2")));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[SysSendMsgBatch]3:发送至消息中心完成：TAsset")));
}

TEST_F(BatchSendMsgTest, EmptyPacketIsStillSent) {
    TPackEx keys(true);
    // Zero rows: the packet carries a field name but no keys, and the notification goes out all
    // the same.
    keys.SetRange(1, 0);
    keys.AddField(QStringLiteral("l_combi_id"));
    SysSendMsgBatch(QStringLiteral("tcombi"), 1, keys);
    EXPECT_EQ(services(), QStringList({"svc_batchmsg"}));
}

TEST_F(BatchSendMsgTest, OtherTableIsOnlyLogged) {
    SysSendMsgBatch(QStringLiteral("tdictionary"), 3, TPackEx(true));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("[SysSendMsgBatch]:批量刷新目前不支持表:tdictionary")));
    // An unsupported table neither raises an error nor shows a box, so the log line is the only
    // sign that nothing was sent.
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(BatchSendMsgTest, FailureIsShownLoggedAndTheClosingLinesWritten) {
    m_answer = [](const RecordedCall&, QString& reply) {
        reply = QStringLiteral("忙");
        return -1;
    };
    // The failure doesn't reach the caller as an exception; it is reported in a box and in the
    // log.
    SysSendMsgBatch(QStringLiteral("topfundright"), 1, TPackEx(true));
    const QString text = QStringLiteral("调服务出错\r\n错误原因：忙");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({text}));
    // The host log writes a line break inside a line as "\n".
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("调服务出错\\n错误原因：忙")));
    // The completion line is written after a failure too, so it does not prove delivery.
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[SysSendMsgBatch]3:发送至消息中心完成：topfundright")));
}

} // namespace
