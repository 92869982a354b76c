/*
 * Builds the SQL text for searching, adding and reviewing rival group members, without running any
 * of it. An added member goes either straight into ttraderivalgroupdetail or, with an input
 * number, into tchecktraderivalgroupdetail plus a pending tcheck entry. A review later marks that
 * entry and, on approval, builds the direct insert or the delete. The flags written when an entry
 * is queued are the same ones the search uses to leave waiting rivals out, so both must change
 * together.
 */
#include "counterparties/groups/TradeRivalDetailSQL.h"

#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/ConditionText.h"
#include "framework/templates/core/SqlLiteral.h"

namespace {

/// " and instr(',list,', ','||column||',')>0 " for a ','-list of codes; nothing for an empty list.
QString inList(const QString& list, const char* column) {
    // A list of blanks counts as empty too; otherwise the condition would be added and match no
    // ordinary code.
    if (list.trimmed().isEmpty()) {
        return {};
    }
    // The column's code is searched in the list, not the list in the column. For the list "1,12"
    // the text is ",1,12,", so code 12 matches and code 2 does not, although "2" occurs in "12".
    return QStringLiteral(" and  instr(") + QuotedStr(u',' + list + u',') + QStringLiteral(", ','||") +
           QLatin1String(column) + QStringLiteral("||',')>0 ");
}

} // namespace

QString RivalSearchSQL(const TRivalSearch& search) {
    const QString group = ColumnLiteral(false, search.group);
    // The group filter sits inside the subselect so that the outer join keeps rivals outside the
    // group, with d.l_rival_id null and ischeck '0'. The not in part drops only pending additions
    // to this same group; a pending deletion does not hide a rival.
    QString sql = QStringLiteral(" select /*+ALL_ROWS*/  decode(d.l_rival_id,null,'0','2') ischeck,a.l_rival_id,"
                                 "a.l_bank_id,a.vc_name,a.c_rival_type, a.vc_market_types, a.c_outer_appraise,"
                                 "a.c_inside_appraise,a.c_appraise,a.c_trade_class  from   ttraderival a , "
                                 "(select * from ttraderivalgroupdetail where l_group_id = ") +
                  group +
                  QStringLiteral(") d where a.l_rival_id = d.l_rival_id(+) and a.c_status = '1' "
                                 "and a.l_rival_id not in (select c.l_rival_id from "
                                 "tchecktraderivalgroupdetail c, tcheck k where c.l_input_no = k.l_input_no "
                                 "and k.c_input_flag = '1' and k.c_check_flag = '1' and c.l_group_id = ") +
                  group + QStringLiteral(") ");
    if (!search.marketType.isEmpty()) {
        // The position -1 makes Oracle search backwards from the end, which changes nothing here,
        // since only "found at all" is tested.
        sql += QStringLiteral(" and  instr(a.vc_market_types,") + QuotedStr(search.marketType) +
               QStringLiteral(",-1,1)>0 ");
    }
    sql += inList(search.rivalTypes, "a.c_rival_type") + inList(search.insideAppraises, "a.c_inside_appraise") +
           inList(search.outerAppraises, "a.c_outer_appraise") + inList(search.appraises, "a.c_appraise");
    const QString name = search.name.trimmed();
    if (!name.isEmpty()) {
        sql += QStringLiteral(" and ") + LikeContains(QStringLiteral("a.vc_name"), name) + u' ';
    }
    // One field carries either kind of number, and byBankId picks the column it is compared with.
    if (!search.rival.isEmpty()) {
        sql += (search.byBankId ? QStringLiteral(" and a.l_bank_id = ") : QStringLiteral(" and a.l_rival_id = ")) +
               QuotedStr(search.rival);
    }
    if (!search.tradeClass.isEmpty()) {
        sql += QStringLiteral(" and a.c_trade_class = ") + QuotedStr(search.tradeClass);
    }
    // A null d.l_rival_id means the outer join found no membership, so with this condition only
    // rows marked '0' remain.
    if (!search.showAdded) {
        sql += QStringLiteral(" and d.l_rival_id is null ");
    }
    return sql + QStringLiteral(" order by a.l_rival_id ");
}

QString MemberInsertSQL(const QString& group, const QString& rival, const QString& date, const QString& time,
                        const QString& operatorNo, const QString& inputNo) {
    // These four values follow the column order shared by both detail inserts; the queued form
    // only puts the input number in front.
    const QString values = QuotedStr(group) + u',' + QuotedStr(rival) + u',' + ColumnLiteral(false, operatorNo) + u',' +
                           ColumnLiteral(false, date);
    if (inputNo.isEmpty()) {
        return QStringLiteral(" insert into ttraderivalgroupdetail ( l_group_id, l_rival_id, l_add_operator_no, "
                              "l_add_date ) values (") +
               values + QStringLiteral(") ;");
    }
    // Both inserts carry the same input number, which is how the review list joins them. The
    // closing '1','1' marks an addition that is still pending, and date serves as both the add
    // date and the input date.
    return QStringLiteral(" insert into tchecktraderivalgroupdetail ( l_input_no,l_group_id, l_rival_id, "
                          "l_add_operator_no, l_add_date ) values (") +
           QuotedStr(inputNo) + u',' + values +
           QStringLiteral(") ; insert into tcheck ( l_input_no, l_input_date, l_input_time, l_input_operator, "
                          "c_input_flag, c_check_flag ) values (") +
           ColumnLiteral(false, inputNo) + u',' + ColumnLiteral(false, date) + u',' + ColumnLiteral(false, time) +
           u',' + ColumnLiteral(false, operatorNo) + QStringLiteral(",'1','1') ;");
}

QString MemberAddBlock(const QString& statements) {
    // The statements must each end in a semicolon, as those of MemberInsertSQL do. The raise after
    // the rollback hands the error on to the caller instead of hiding it.
    return QStringLiteral(" begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

TMemberReview MemberReviewSQL(const QList<TMemberReviewRow>& rows, const QString& flag, const QString& date,
                              const QString& time, const QString& operatorNo, bool selfCheckAllowed) {
    TMemberReview review;
    for (const TMemberReviewRow& row : rows) {
        // The description is written for approval and refusal alike, and any input flag other than
        // "1" is worded as a deletion.
        review.description += (row.inputFlag == u"1" ? QStringLiteral("[新增:") : QStringLiteral("[删除:")) +
                              QStringLiteral("分类序号,交易对手(") + row.group + QStringLiteral(" , ") + row.rival +
                              u',' + row.addOperator + u',' + row.addDate + QStringLiteral(") ] ");
        // The empty input number selects the direct insert, which has no use for a time. Date and
        // operator come from the row, so the member keeps the person who entered it, not the one
        // who approved it. With flag "3" neither branch runs and changes stays empty.
        if (flag == u"2" && row.inputFlag == u"1") {
            review.changes += MemberInsertSQL(row.group, row.rival, row.addDate, QString(), row.addOperator, QString());
        } else if (flag == u"2" && row.inputFlag == u"2") {
            review.changes += QStringLiteral(" delete from ttraderivalgroupdetail where l_rival_id = ") +
                              ColumnLiteral(false, row.rival) + QStringLiteral("  and  l_group_id = ") +
                              ColumnLiteral(false, row.group) + u';';
        }
        // A claim has no closing semicolon, unlike the text in changes, because each one is a
        // statement of its own. The added condition limits who may decide the entry.
        review.claims.append(QStringLiteral(" update tcheck set l_check_date = ") + ColumnLiteral(false, date) +
                             QStringLiteral(", l_check_time = ") + ColumnLiteral(false, time) +
                             QStringLiteral(", l_check_operator = ") + ColumnLiteral(false, operatorNo) +
                             QStringLiteral(", c_check_flag = ") + QuotedStr(flag) +
                             QStringLiteral(" where l_input_no = ") + ColumnLiteral(false, row.inputNo) +
                             DecisionConditionSQL(operatorNo, selfCheckAllowed));
    }
    return review;
}

QString MemberReviewBlock(const QString& statements) {
    return QStringLiteral(" begin ") + statements +
           QStringLiteral(" exception when others then rollback; raise; commit; end;");
}
