/*
 * Turns rival data into button states, tip texts and SQL text; the statements are built here and
 * left to the caller to run. PlanBatchCheck takes the entries in order, lets changeOf write the
 * change of an approved one from its input flag, and adds a claim on tcheck. The column list of
 * TradeRivalColumns drives both the insert and the update, which look values up by name through
 * valueOf. Nothing but constant lists is kept between calls.
 */
#include "counterparties/rivals/TradeRivalRules.h"

#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SqlLiteral.h"

namespace {

QString joinedPart(const QString& prefix, const QStringList& names) {
    // Names A and B give the prefix followed by "A,B;" and a carriage return; an empty list gives
    // nothing, so its heading vanishes from the tip.
    return names.isEmpty() ? QString() : prefix + names.join(u',') + QStringLiteral(";\r");
}

// The first pair whose name matches wins, whatever its letter case. A missing column yields an
// empty string, which the insert and update then write like any other value.
QString valueOf(const TBatchEntry& entry, const QString& column) {
    for (const auto& [name, value] : entry.Values) {
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return QString();
}

QString insertStatement(const TBatchEntry& entry) {
    QStringList values;
    for (const QString& column : TradeRivalColumns()) {
        // The key is taken from the entry's number, not from its queued values.
        values.append(column == u"L_RIVAL_ID" ? ColumnLiteral(false, entry.Number) : QuotedStr(valueOf(entry, column)));
    }
    return QStringLiteral(" insert into ttraderival (") + TradeRivalColumns().join(u',') +
           QStringLiteral(") values (") + values.join(u',') + QStringLiteral(");");
}

QString updateStatement(const TBatchEntry& entry) {
    QStringList sets;
    // mid(1) drops the key, so L_RIVAL_ID must stay first in the column list. All the other
    // columns are overwritten, which means a queued entry needs the full row and not just the
    // changed values.
    for (const QString& column : TradeRivalColumns().mid(1)) {
        sets.append(column + QStringLiteral(" = ") + QuotedStr(valueOf(entry, column)));
    }
    return QStringLiteral(" update ttraderival set ") + sets.join(u',') + QStringLiteral(" where l_rival_id = ") +
           ColumnLiteral(false, entry.Number) + u';';
}

/// The change an approval applies for an input flag; empty for an unknown flag.
QString changeOf(const TBatchEntry& entry) {
    // Each change below ends in a semicolon, so PlanBatchCheck can append one directly to the
    // next.
    const QString number = ColumnLiteral(false, entry.Number);
    if (entry.InputFlag == u"1") {
        return insertStatement(entry);
    }
    if (entry.InputFlag == u"2") {
        return QStringLiteral(" delete from ttraderival where l_rival_id = ") + number + u';';
    }
    if (entry.InputFlag == u"3") {
        return updateStatement(entry);
    }
    // Flag 4 keeps the row and sets its status to '2', unlike flag 2, which removes the row.
    if (entry.InputFlag == u"4") {
        return QStringLiteral("  update ttraderival    set   c_status = '2' where l_rival_id = ") + number + u';';
    }
    return QString();
}

} // namespace

const QStringList& TradeRivalColumns() {
    static const QStringList columns =
        QStringLiteral(
            "L_RIVAL_ID,VC_RIVAL_CODE,VC_NAME,VC_ALL_NAME,C_RIVAL_TYPE,C_OUTER_APPRAISE,C_INSIDE_APPRAISE,C_APPRAISE,"
            "VC_ADDRESS,VC_LINKMAN,VC_PHONE,VC_FAX,VC_SUMMARY,L_BANK_ID,VC_MARKET_TYPES,C_STATUS,EN_CAPITAL,"
            "EN_TOTAL_ASSET,EN_NET_ASSET,L_BANKHEAD_ID,VC_BANK_ACCOUNT,C_TRADE_CLASS,VC_SHCLEARING_ACCOUNT,"
            "C_CHINABOND_DVP,C_SHCLEARING_DVP,VC_PARTY_CODE,VC_BANK_NAME,VC_SHCLEARING_NAME,L_ISSUER_ID,VC_FIXED_ID,"
            "C_ORGMASTERORSLAVE,L_MASTERORG_RIVAL_ID,L_UPPER_BANK_ID,VC_UPPER_BANK_NAME")
            .split(u',');
    return columns;
}

TSelectionButtons SelectionButtons(const QList<TRivalMark>& selected, bool listEmpty, bool deleteRight,
                                   bool cancelRight) {
    TSelectionButtons buttons;
    // Without a selection the rights and a non-empty list decide alone, and the caption is left at
    // Keep.
    if (selected.isEmpty()) {
        buttons.DeleteOn = deleteRight && !listEmpty;
        buttons.CancelOn = cancelRight && !listEmpty;
        return buttons;
    }
    bool negative = listEmpty;
    int cancelled = 0;
    for (const TRivalMark& mark : selected) {
        negative = negative || mark.Number < 0;
        cancelled += mark.Cancelled ? 1 : 0;
    }
    // With three rivals selected and one of them cancelled, 1 > 0 and 1 < 3 make the selection
    // mixed: the caption stays Keep and CancelOn is false, while DeleteOn still follows the right
    // and the numbers.
    const bool mixed = cancelled > 0 && cancelled < selected.size();
    if (!mixed) {
        buttons.Caption = cancelled > 0 ? TSelectionButtons::Restore : TSelectionButtons::Cancel;
    }
    buttons.DeleteOn = deleteRight && !negative;
    buttons.CancelOn = cancelRight && !negative && !mixed;
    return buttons;
}

TReviewTip BuildReviewTip(const QList<TTipRow>& rows, bool cancel) {
    QStringList pendingAdds, same, modified, other, cancelled, normal;
    for (const TTipRow& row : rows) {
        // The order of the tests decides where a row with several marks goes. A pending add lands
        // in pendingAdds even with SameKind set and so causes no refusal; a cancelled row with a
        // pending modify is reported as modified.
        QStringList& list = row.PendingAdd      ? pendingAdds
                            : row.SameKind      ? same
                            : row.PendingModify ? modified
                            : row.OtherKind     ? other
                            : row.Cancelled     ? cancelled
                                                : normal;
        list.append(row.Name);
    }
    // One such row refuses the whole selection, and the tip then names just the rows in this list.
    if (!same.isEmpty()) {
        return {QStringLiteral("以下删除未复核记录已存在:") + same.join(u',') + u'\r', true};
    }
    const QString action = cancel ? QStringLiteral("注销") : QStringLiteral("删除");
    const QString otherPrefix = cancel ? QStringLiteral("以下删除未复核记录将被覆盖,置为注销状态:")
                                       : QStringLiteral("以下注销未复核记录将被覆盖,置为删除状态:");
    return {
        joinedPart(QStringLiteral("以下注销记录将被删除:"), cancelled) +
            joinedPart(QStringLiteral("以下正常记录将被") + action + u':', normal) +
            joinedPart(QStringLiteral("以下未复核记录将被删除:"), pendingAdds) +
            joinedPart(QStringLiteral("以下修改未复核记录将被覆盖,置为") + action + QStringLiteral("状态:"), modified) +
            joinedPart(otherPrefix, other),
        false};
}

TBatchPlan PlanBatchCheck(const QList<TBatchEntry>& entries, const QString& flag, const QString& date,
                          const QString& time, const QString& operatorNo, bool selfCheckAllowed) {
    static const QStringList kWords = {QStringLiteral("[新增:"), QStringLiteral("[删除:"), QStringLiteral("[修改:"),
                                       QStringLiteral("[注销:")};
    static const int kNoticeTypes[] = {1, 2, 3, 3};
    const bool approve = flag == u"2";
    TBatchPlan plan;
    for (const TBatchEntry& entry : entries) {
        // Flags "1" to "4" become 0 to 3, the index into kWords and kNoticeTypes; "3" gives 2, the
        // modify word and notice type 3. An empty or longer flag gives -1.
        const int kind = entry.InputFlag.size() == 1 ? entry.InputFlag.at(0).unicode() - u'1' : -1;
        const QString rival = QStringLiteral("交易对手[") + entry.Number + u']';
        if (kind >= 0 && kind < 4) {
            plan.LogText += kWords.at(kind) + rival + u' ';
        } else {
            plan.Warnings.append(
                QStringLiteral("批量复核操作失败,接收到未知参数值：交易对手 [%1],c_input_flag[%2],请核查")
                    .arg(entry.Number, entry.InputFlag));
            // An approval stops here because there is no change to apply. The returned plan still
            // holds what earlier entries added, so Error has to be tested before the rest is used.
            // A refusal goes on and still claims the entry.
            if (approve) {
                plan.Error = QStringLiteral("调用 batchCheckAction 函数 时接受到未知参数[sInputFalg=%1],请核查")
                                 .arg(entry.InputFlag);
                return plan;
            }
        }
        // kind is within 0 to 3 in this branch, because an approval with another flag has already
        // returned.
        if (approve) {
            plan.Changes += changeOf(entry);
            plan.Notices.append({QStringLiteral("TTradeRival|") + entry.Number, kNoticeTypes[kind]});
        }
        // Refusals get a claim too: they record the decision in tcheck and leave ttraderival
        // alone.
        plan.Claims.append(QStringLiteral(" update tcheck set l_check_date = ") + ColumnLiteral(false, date) +
                           QStringLiteral(", l_check_time = ") + ColumnLiteral(false, time) +
                           QStringLiteral(", l_check_operator = ") + ColumnLiteral(false, operatorNo) +
                           QStringLiteral(", c_check_flag = ") + QuotedStr(flag) +
                           QStringLiteral(" where l_input_no = ") + ColumnLiteral(false, entry.InputNo) +
                           DecisionConditionSQL(operatorNo, selfCheckAllowed));
    }
    return plan;
}

// Class '2' rivals whose code matches no active combi are deleted first, so their names cannot
// block the insert. The insert skips a combi whose code exists in class '2' or whose name exists
// on any rival. A rival already mirrored is left as it is, even if its combi has been renamed.
QString SyncInternalRivalsSQL() {
    // New bank ids go below the lowest one: with a minimum of -3, -4 minus rownum gives -5, then
    // -6. The block ends the session's transaction itself, by commit, or by rollback before the
    // error is raised again.
    return QStringLiteral(
        " begin "
        " delete from ttraderival where c_trade_class = '2' and vc_rival_code not in "
        "(select to_char(l_combi_id) from tcombi where c_combi_status <> '2'); "
        " insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, "
        "c_trade_class, vc_market_types) "
        " select seqtraderivalid.nextval, to_char(a.l_combi_id), a.vc_combi_no||a.vc_combi_name, "
        "a.vc_combi_no||a.vc_combi_name, (select min(l_bank_id) - 1 from ttraderival) - rownum, '1', '2', '12345' "
        " from tcombi a where a.c_combi_status <> '2' "
        " and not exists (select 1 from ttraderival b where b.c_trade_class = '2' and "
        "b.vc_rival_code = to_char(a.l_combi_id)) "
        " and not exists (select 1 from ttraderival c where c.vc_name = a.vc_combi_no||a.vc_combi_name or "
        "c.vc_all_name = a.vc_combi_no||a.vc_combi_name); "
        " commit; "
        " exception when others then rollback; raise; "
        " end; ");
}
