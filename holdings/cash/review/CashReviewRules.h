#pragma once

#include <QString>

#include "holdings/cash/operation/CashOperation.h"

// The rules of the review page that read or write tcashbusiness directly: the states that refuse an action, the
// own-operation limit, the delete update and the replacement of a pending row.

/// The refusal of an action on a row in its stored state; "" when the action may go on. Kind 1 pass, refuse or
/// modify on the review page (all three flags), kinds 2 and 3 delete on the operations and review pages (the check
/// flag is not read).
QString RecordStateRefusal(int kind, const QString& dealFlag, const QString& delStatus, const QString& checkFlag);
/// The refusal of the modify dialog for a row whose review flag is no longer pending; "" while it may be changed.
QString ModifyStateRefusal(const QString& checkFlag);

/// Whether the login operator may pass or refuse his own operation of `amount` on the fund's asset unit
/// (parameters 30301, 30221 and 60138); the refusal text otherwise.
bool OwnOperationAllowed(int fundId, int assetId, const QString& fundName, double amount, QString& refusal);

/// The update that marks a pending, unprocessed row deleted by the operator at the date and time.
QString CashDeleteSQL(const QString& operatorNo, const QString& businessDate, const QString& serverTime,
                      qint64 businNo);

/// The block that replaces the pending row `oldBusinNo` by a copy under a new business number (its own batch)
/// with the new amount and share 0, and marks the old row deleted. The copy is made and the old row marked only
/// while the old row is pending, undeleted and unprocessed, so a row reviewed or deleted in the meantime is
/// neither duplicated nor revived: the block then changes nothing.
QString CashModifyBlock(qint64 oldBusinNo, double amount, int serverTime, const QString& operatorNo,
                        const QString& businessDate, const QString& serverTimeText);

/// The stored operation of a review row, read field by field (the review listing's columns).
template <typename Read> TCashOperation StoredCashOperation(const Read& read) {
    TCashOperation op;
    op.BusinNo = read("l_busin_no");
    op.BatchNo = read("l_batch_no");
    op.Date = read("l_date");
    op.FundId = read("l_fund_id");
    op.AssetId = read("l_asset_id");
    op.TargetFund = read("l_target_fund");
    op.TargetAsset = read("l_target_asset");
    op.OperateEnableDate = read("l_operate_enable_date");
    op.EnablePoint = read("c_enable_point");
    op.OperateDisableDate = read("l_operate_disable_date");
    op.EnableFlag = read("c_enable_flag");
    op.OperatorNo = read("l_operator_no");
    op.FrozenNo = read("l_frozen_no");
    op.OccurBalance = read("en_occur_balance");
    op.BusinOpFlag = read("vc_busin_opflag");
    op.Memo = read("vc_memo");
    op.CurrencyNo = read("vc_currency_no");
    return op;
}
