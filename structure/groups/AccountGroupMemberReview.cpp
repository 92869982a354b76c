// The delete and the review of selected member rows, each one statement block.
#include "structure/groups/AccountGroupMembers.h"

#include <algorithm>
#include <initializer_list>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/StatementText.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString num(int value) {
    return QString::number(value);
}

/// "账户分组(g)、<fund word>(f)、资产单元(a)、组合(c)".
QString memberWords(const TMemberKey& m) {
    return QStringLiteral("账户分组(") + num(m.Group) + QStringLiteral(")、") + GetFundCaption() + u'(' + num(m.Fund) +
           QStringLiteral(")、资产单元(") + num(m.Asset) + QStringLiteral(")、组合(") + num(m.Combi) + u')';
}

// Takes fund names rather than ids and lists them as given, so a fund with two blocked units is
// named twice.
QString blockedMessage(const QStringList& funds) {
    return QStringLiteral("由于年金账户(理财专户)[") + funds.join(u',') + QStringLiteral("]下的资产单元有持仓,") +
           QStringLiteral("不能删除数据,") + QStringLiteral("\r\n") + QStringLiteral("请清理持仓信息后再来删除！");
}

/// The reload notices (type 0) of the tables a member change touched, when 60276 is on.
void sendReloadNotices(std::initializer_list<const char*> tables) {
    if (!GetSysParameter(60276, true)) {
        return;
    }
    for (const char* table : tables) {
        SysSendMsg(QString::fromLatin1(table), 0);
    }
}

// Does nothing for an empty list, so callers can pass their collected funds without testing them
// first.
void logReset(const QStringList& funds) {
    if (!funds.isEmpty()) {
        WriteOperateLog(5, QStringLiteral("重置缺省资产单元和缺省组合"),
                        QStringLiteral("设置年金账户(理财专户)[") + funds.join(u',') +
                            QStringLiteral("]下的缺省资产单元和缺省组合"));
    }
}

/// The review queue rows of a member change entered now.
QString queueSQL(const TMemberKey& m, const QString& inputNo, const QString& inputFlag, const QString& date,
                 const QString& time, const QString& op) {
    // The two inserts belong together: the first stores which member is meant, the second the
    // request itself, both under the same input number. Check flag '1' marks the request as
    // pending, and input flag '1' stands for an addition, '2' for a deletion. Date, time and
    // operator are pasted unquoted and must be numeric.
    return QStringLiteral(
               "insert into tcheckgroupfundcombi(l_group_id,l_fund_id,l_asset_id,l_basecombi_id,l_input_no) ") +
           QStringLiteral(" values(") + num(m.Group) + u',' + num(m.Fund) + u',' + num(m.Asset) + u',' + num(m.Combi) +
           u',' + inputNo + QStringLiteral(");") + QStringLiteral(" insert into tcheck (l_input_no,l_input_date, ") +
           QStringLiteral("    l_input_time,l_input_operator,c_input_flag,c_check_flag) ") +
           QStringLiteral(" values (") + inputNo + u',' + date + u',' + time + u',' + op + QStringLiteral(",'") +
           inputFlag + QStringLiteral("','1'); ");
}

// Withdraws the pending requests of exactly this member, whether they asked to add or to delete
// it. The inner test on flag '1' keeps decided requests untouched; the '4' written here is one of
// the flags planRow refuses as already confirmed.
QString voidPendingSQL(const TMemberKey& m, const QString& date, const QString& time, const QString& op) {
    return QStringLiteral(" update tcheck set l_check_date = ") + date + u',' + QStringLiteral(" l_check_time = ") +
           time + u',' + QStringLiteral(" l_check_operator = ") + op + u',' + QStringLiteral(" c_check_flag = '4' ") +
           QStringLiteral(" where l_input_no in (") +
           QStringLiteral(" select b.l_input_no from tcheckgroupfundcombi,tcheck b where l_group_id=") + num(m.Group) +
           QStringLiteral(" and l_fund_id=") + num(m.Fund) + QStringLiteral(" and l_asset_id=") + num(m.Asset) +
           QStringLiteral(" and l_basecombi_id=") + num(m.Combi) +
           QStringLiteral(" and tcheckgroupfundcombi.l_input_no = b.l_input_no ") +
           QStringLiteral(" and b.c_check_flag = '1')") + QStringLiteral(";");
}

// Returns one log fragment that starts with a comma, so fragments can be joined without a
// separator. Product types name fund and unit, other types fund and combi.
QString memberDescription(const QString& groupType, const TMemberKey& m) {
    const QString fund = FundInfoA(m.Fund).vc_fund_name;
    if (IsProductType(groupType)) {
        const QString word = groupType == u"5" ? QStringLiteral("理财专户") : QStringLiteral("年金账户");
        return u',' + word + QStringLiteral("序号:") + num(m.Fund) + u',' + word + QStringLiteral("名称:") + fund +
               QStringLiteral(",资产单元序号:") + num(m.Asset) + QStringLiteral(",资产单元名称:") +
               AssetA(m.Asset).vc_asset_name;
    }
    // A member without a combi gives only ",<fund id>". logDelete recognises this bare form by its
    // missing colon and puts the label in front once for the whole list.
    if (m.Combi == -1) {
        return u',' + num(m.Fund);
    }
    const QString word = GetFundCaption();
    return u',' + word + QStringLiteral("序号:") + num(m.Fund) + u',' + word + QStringLiteral("名称:") + fund +
           QStringLiteral(",组合序号:") + num(m.Combi) + QStringLiteral(",组合名称:") + CombiA(m.Combi).vc_combi_name;
}

/// The member-delete log and notices of a block that ran.
void logDelete(const QString& groupType, int group, const QStringList& descriptions, bool reviewed,
               const QStringList& resetFunds, const QList<TMemberKey>& removed) {
    const QString word = GetFundCaption();
    const QString suffix = reviewed ? QStringLiteral(",[未复核]") : QString();
    if (IsProductType(groupType)) {
        WriteOperateLog(5, QStringLiteral("删除账户组的资产单元") + suffix,
                        QStringLiteral("删除账户组对应资产单元:[TGROUPFUNDCOMBI:(产品序号:") + num(group) +
                            descriptions.join(QString()) + QStringLiteral(")]"));
        // With review on, the rows are merely queued at this point, so no defaults have been reset
        // and no reload is announced; that follows when the request is approved.
        if (reviewed) {
            return;
        }
        logReset(resetFunds);
        sendReloadNotices({"TEntruststockholder", "TTradeseat", "TCombi"});
    } else {
        const bool namesCombi =
            std::any_of(descriptions.begin(), descriptions.end(), [](const QString& d) { return d.contains(u':'); });
        // Labelled fragments are used as they are. Bare ones are merged under one label: funds 12
        // and 15 arrive as ",12,15", lose the first comma and become "序号:12,15" after the fund
        // word.
        const QString content = namesCombi
                                    ? descriptions.join(QString())
                                    : u',' + word + QStringLiteral("序号:") + descriptions.join(QString()).mid(1);
        WriteOperateLog(5, QStringLiteral("删除账户组的组合信息") + suffix,
                        QStringLiteral("删除账户组对应") + word + QStringLiteral("组合:[TGROUPFUNDCOMBI:(账户组序号:") +
                            num(group) + content + QStringLiteral(")]"));
        if (reviewed) {
            return;
        }
    }
    if (!GetSysParameter(60276, true)) {
        return;
    }
    // Sends one notice per removed member with its full key, for example
    // "TGroupfundcombi|3|12|45|-1" for group 3, fund 12, unit 45 and no combi.
    for (const TMemberKey& m : removed) {
        SysSendMsg(QStringLiteral("TGroupfundcombi|") + num(m.Group) + u'|' + num(m.Fund) + u'|' + num(m.Asset) + u'|' +
                       num(m.Combi),
                   2);
    }
}

/// What a review collects before its block runs; Stop holds the message that abandons it.
struct TReviewPlan {
    /// The changes of the approved rows, run once every claim is taken.
    QString Statements;
    /// The decisions on tcheck, one per planned row; Claimed holds the rows' indexes.
    QStringList Claims;
    // Runs parallel to Claims and maps a claim back to its row, because blocked rows get no claim.
    // If row 1 of three is blocked, this holds 0 and 2, and a refusal of claim 1 concerns row 2.
    QList<int> Claimed;
    QString Detail;
    QStringList Blocked;
    QStringList Reset;
    QString Stop;
    bool Stopped = false;
};

// Supplies the rows decided in the same run, since the checks' database counts can't show changes
// that have not been executed yet.
QList<TTickedMember> othersOf(const QList<TMemberReviewRow>& rows, int index) {
    QList<TTickedMember> others;
    for (int i = 0; i < rows.size(); ++i) {
        if (i != index) {
            others.append({rows[i].Key, rows[i].GroupType});
        }
    }
    return others;
}

// The flag is kept apart from the text because a refusal may have an empty message, which must
// still end the review.
void stop(TReviewPlan& plan, const QString& message) {
    plan.Stopped = true;
    plan.Stop = message;
}

/// Plans one row; false when it stops the review.
bool planRow(const QList<TMemberReviewRow>& rows, int index, const QString& state, TReviewPlan& plan) {
    // Tests come before texts: a request already decided or entered by the same operator stops the
    // whole review, before this row adds anything to the plan. An approved row then adds its
    // member change and its decision together.
    const TMemberReviewRow& row = rows[index];
    const QString op = GetLoginOperNo();
    if (ExecuteSQL(QStringLiteral("select count(1) from tcheck where l_input_no=") + row.InputNo +
                   QStringLiteral(" and c_check_flag in('2','3','4')"))
            .toInt() > 0) {
        stop(plan, memberWords(row.Key) + QStringLiteral("已经确认！"));
        return false;
    }
    // System parameter 30301 lifts the ban on reviewing one's own entries. The same setting is
    // passed into the decision's condition, so the test here and the update agree.
    const bool selfAllowed = GetSysParameter(30301, false);
    if (!selfAllowed && row.InputOperator == op) {
        stop(plan, QStringLiteral("不能复核自己录入的记录"));
        return false;
    }
    plan.Detail +=
        (row.InputFlag == u"1" ? QStringLiteral("[新增:") : QStringLiteral("[删除:")) + memberWords(row.Key) + u']';
    // Only state "2" changes members. With any other state the row contributes nothing but its
    // decision on tcheck.
    if (state == u"2") {
        // The type is read afresh from the group, so the statements follow the group's present
        // settings rather than the type text in the row.
        const TGroupTypeAttrs type = ReadGroupTypeOfGroup(row.Key.Group);
        if (row.InputFlag == u"1") {
            const TMemberCheck check = CheckMemberAdd(type, row.Key, othersOf(rows, index));
            if (!check.Allowed) {
                stop(plan, check.Message);
                return false;
            }
            plan.Statements += MemberAddSQL(type, row.Key);
        } else {
            if (IsProductType(type.Type)) {
                const QString fund = FundInfoA(row.Key.Fund).vc_fund_name;
                // A unit that still holds positions is skipped, not refused: returning true
                // without a claim leaves its request pending while the other rows go on.
                if (AssetHoldsPositions(row.Key.Asset)) {
                    plan.Blocked.append(fund);
                    return true;
                }
                plan.Reset.append(fund);
            }
            plan.Statements += MemberDeleteSQL(type.Type, row.Key);
        }
    }
    // Claims and Claimed must grow together, otherwise a refused decision would be reported
    // against the wrong row.
    plan.Claims.append(MemberDecisionSQL(row.InputNo, state, GetInitDateStr(), GetServerTimeStr(), op, selfAllowed));
    plan.Claimed.append(index);
    return true;
}

} // namespace

// The where clause is more than the input number: DecisionConditionSQL appends its own condition,
// which lets the update miss a row. ReviewMembers depends on that to report a request that could
// not be claimed.
QString MemberDecisionSQL(const QString& inputNo, const QString& state, const QString& date, const QString& time,
                          const QString& operatorNo, bool selfAllowed) {
    return QStringLiteral(" update tcheck set l_check_date = ") + ColumnLiteral(false, date) + u',' +
           QStringLiteral(" l_check_time = ") + ColumnLiteral(false, time) + u',' +
           QStringLiteral(" l_check_operator = ") + ColumnLiteral(false, operatorNo) + u',' +
           QStringLiteral(" c_check_flag = ") + QuotedStr(state) + QStringLiteral(" where l_input_no = ") +
           ColumnLiteral(false, inputNo) + DecisionConditionSQL(operatorNo, selfAllowed);
}

// Runs one block per fund, so a failure is logged and the remaining funds are still handled.
// Returns the names of the failed funds; an empty list means none failed. Funds with no reset text
// are passed over, since an empty block is not valid PL/SQL.
QStringList ResetFundDefaults(const QList<int>& funds) {
    QStringList failed;
    for (const int fund : funds) {
        const QString sql = GetDefaultAssetCombiSQL(fund, 0);
        if (sql.trimmed().isEmpty()) {
            continue;
        }
        try {
            ExecuteSQLCmd(QStringLiteral(" begin ") + sql + kBlockEnd);
        } catch (const MavuError& error) {
            WriteLogLine(error.message());
            failed.append(FundInfoA(fund).vc_fund_name);
        }
    }
    return failed;
}

// Works in two phases: planRow collects texts for every row, then everything runs in one go. One
// stopped row therefore abandons the whole selection. Returns true only if decisions were carried
// out, so a selection made up of blocked rows gives false.
bool ReviewMembers(const QList<TMemberReviewRow>& rows, const QString& state) {
    TReviewPlan plan;
    int notTaken = -1;
    try {
        for (int i = 0; i < rows.size(); ++i) {
            if (!planRow(rows, i, state, plan)) {
                break;
            }
        }
        if (!plan.Stopped && !plan.Claims.isEmpty()) {
            // The decisions are claimed first and the callback then runs the member changes. A
            // result of 0 or more is the position of a claim that was not taken. The callback
            // tests for empty text because a rejection has no changes to run.
            notTaken = ExecAllClaimed(plan.Claims, [&plan] {
                if (!plan.Statements.isEmpty()) {
                    ExecuteSQLCmd(QStringLiteral(" begin ") + plan.Statements + kBlockEnd);
                }
            });
        }
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("复核出错！") + error.message());
        return false;
    }
    if (plan.Stopped) {
        ShowInfoBox(plan.Stop);
        return false;
    }
    if (notTaken >= 0) {
        const TMemberReviewRow& row = rows.at(plan.Claimed.at(notTaken));
        ShowInfoBox(ClaimRefusal(row.InputNo, memberWords(row.Key) + QStringLiteral("已经确认！")));
        return false;
    }
    const bool ran = !plan.Claims.isEmpty();
    if (ran && state == u"2") {
        WriteOperateLog(5, QStringLiteral("账户分组明细,[复核通过]"), plan.Detail);
        logReset(plan.Reset);
        sendReloadNotices({"TEntruststockholder", "TTradeseat", "TCombi", "TGroupfundcombi", "tfundinfo"});
    } else if (ran) {
        WriteOperateLog(5, QStringLiteral("账户分组明细,[复核拒绝]"), plan.Detail);
    }
    // Shown after a successful run too, as blocked rows may sit beside reviewed ones in the same
    // selection.
    if (!plan.Blocked.isEmpty()) {
        ShowInfoBox(blockedMessage(plan.Blocked));
    }
    return ran;
}

// Collects one block for all rows. A row already awaiting review is withdrawn on confirmation, a
// new deletion is queued when review is on, and without review the member is deleted directly.
// Returns whether the block ran, which is also true when it held nothing but withdrawals.
bool DeleteMembers(const QList<TMemberListRow>& rows, const QString& groupType, bool reviewed) {
    const QString date = GetInitDateStr();
    const QString time = GetServerTimeStr();
    const QString op = GetLoginOperNo();
    QString sql;
    QStringList descriptions, blocked, reset;
    QList<TMemberKey> removed;
    bool queued = false;
    for (const TMemberListRow& row : rows) {
        if (reviewed && row.CheckFlagText.trimmed() == u"未复核") {
            // Asked separately for each pending row; answering no leaves that request as it is and
            // moves on to the next row.
            if (AskYesNo(1, QStringLiteral("确实要删除[未复核]的记录吗？"))) {
                sql += voidPendingSQL(row.Key, date, time, op);
            }
            continue;
        }
        QString inputNo;
        if (reviewed) {
            // Drawn before the position check, so a blocked row uses up a number and the sequence
            // shows gaps.
            inputNo = ExecuteSQL(QStringLiteral("select seqCheckInputNo.Nextval from dual")).toString();
        }
        if (IsProductType(groupType)) {
            const QString fund = FundInfoA(row.Key.Fund).vc_fund_name;
            if (AssetHoldsPositions(row.Key.Asset)) {
                blocked.append(fund);
                continue;
            }
            reset.append(fund);
        }
        descriptions.append(memberDescription(groupType, row.Key));
        if (reviewed) {
            sql += queueSQL(row.Key, inputNo, QStringLiteral("2"), date, time, op);
            queued = true;
        } else {
            sql += MemberDeleteSQL(groupType, row.Key);
            removed.append(row.Key);
        }
    }
    bool ran = false;
    if (!sql.isEmpty()) {
        // The text can only be filled from a row, so the first one exists here. Its group is the
        // one written to the log for all rows, so the selection should come from a single group.
        const int group = rows.first().Key.Group;
        try {
            ExecuteSQLCmd(QStringLiteral(" begin ") + sql + kBlockEnd);
            ran = true;
        } catch (const MavuError& error) {
            const QString failure =
                IsProductType(groupType)
                    ? QStringLiteral("删除年金(专户)产品对应的资产单元信息出错！")
                    : QStringLiteral("删除账户组对应") + GetFundCaption() + QStringLiteral("组合信息出错！");
            if (!IsProductType(groupType)) {
                WriteLogLine(failure + error.message());
            }
            ShowWarningBox(failure);
        }
        // Withdrawals add no description, so a block with nothing else writes no deletion log.
        if (ran && !descriptions.isEmpty()) {
            logDelete(groupType, group, descriptions, reviewed, reset, removed);
        }
    }
    // The blocked message takes precedence: when some rows were queued and others blocked, the
    // hint about the pending review is not shown.
    if (!blocked.isEmpty()) {
        ShowInfoBox(blockedMessage(blocked));
    } else if (ran && queued) {
        ShowInfoBox(QStringLiteral("该操作需要复核！"));
    }
    return ran;
}
