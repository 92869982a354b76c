/*
 * Judges security operation messages by handing their text, with a fixed rule, to the shared
 * message check.
 */
#include "holdings/positions/review/StockMsgRight.h"

#include "holdings/common/OperationMessageRight.h"
#include "platform/memtable/RightLimits.h"

namespace {

// Filled by position, so the values must keep the order of the rule's members.
const TOperationMessageRule kStockRule = {
    QStringLiteral("6426"),
    {QStringLiteral("207"), QStringLiteral("224")},
    3,
    QStringLiteral(" SELECT COUNT(*) FROM TSTOCKBUSINESS a WHERE a.l_batch_no = :l_batch_no AND "),
    QStringLiteral("a.L_BASECOMBI_ID"),
    qmCombiRightLimitSQL,
    QStringLiteral("证券划转消息发送失败!\r\n"),
    QStringLiteral("[ERROR](mavuSysMgr/StockMg/MsgRight_StockMg)发送消息失败!"),
    false};

} // namespace

bool MsgRight_StockMg(const TqmMsg& msg) {
    try {
        return JudgeOperationMessage(msg.MsgText, kStockRule);
    } catch (...) {
        // Any exception counts as no right instead of reaching the caller.
        return false;
    }
}
