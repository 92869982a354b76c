/*
 * Answers whether a message may be seen by handing its key text to a shared right check. Each
 * filter turns an exception into false, so a right that cannot be established counts as missing.
 */
#include "holdings/cash/review/MsgRightFilters.h"

#include <optional>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/OperationMessageRight.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"

namespace {

// The values are positional and must keep the order of the rule's fields. The count statement ends
// in an open AND, so a condition must follow it; the column given next uses the statement's alias
// a.
const TOperationMessageRule kCashRule = {
    QStringLiteral("3801"),
    {QStringLiteral("107"), QStringLiteral("112")},
    2,
    QStringLiteral(" SELECT COUNT(*) FROM TCASHBUSINESS a WHERE a.l_batch_no = :l_batch_no AND "),
    QStringLiteral("a.l_asset_id"),
    qmAssetRightLimitSQL,
    QStringLiteral("资金划转消息发送失败!\r\n"),
    QStringLiteral("[ERROR](工程/文件/函数)xxx失败!"),
    true};

} // namespace

bool MsgRight_CashMg(const TqmMsg& msg) {
    try {
        return JudgeOperationMessage(msg.MsgText, kCashRule);
    } catch (...) {
        return false;
    }
}

bool MsgRight_FundCashMg(const TqmMsg& msg) {
    try {
        return IsOperatorFund(msg.MsgText);
    } catch (...) {
        return false;
    }
}

bool msgright_202_1(const TqmMsg& msg) {
    try {
        return CheckObjectRight(msg.MsgText, 1, QStringLiteral("2"));
    } catch (...) {
        return false;
    }
}
