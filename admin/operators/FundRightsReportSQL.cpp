/*
 * Builds SQL text and CSV text, runs nothing itself. The rights report is assembled from one
 * select per layer, and an outer query over alias g then filters, orders and picks the printed
 * columns. By fund only the deepest layer is read, while by operator the layers down to the chosen
 * level are stacked. The fund setting list is a separate union of funds, asset units and combis
 * that shares only the combi status suffix with the report. Text from the filter's conditions is
 * pasted in as it stands, so it has to be valid SQL already.
 */
#include "admin/operators/FundRightsReportSQL.h"

#include "platform/base/QuotedStr.h"

namespace {

// The outer query's column list. Each name here must be an alias produced by layerRows; the inner
// rows also carry c_operator_status and l_org_id, which are filtered on but not printed.
const QString kReportColumns =
    QStringLiteral("g.l_operator_no,g.vc_operator_name,g.vc_operator_name1,g.l_fund_id,g.vc_fund_name,g.l_asset_id,"
                   "g.vc_asset_name,g.l_combi_id,g.vc_combi_name,g.vc_rights");

/// The rows of one layer with the names the view prints: by operator the asset-unit rows carry no fund name and
/// the combi rows no fund or asset-unit name; by fund every row carries all three.
QString layerRows(const TFundRightsFilter& f, int layer, bool byFund) {
    // A name that is not wanted becomes '' under the same alias instead of being left out, because
    // the layers joined by union all need the same columns in the same order.
    const bool fundName = byFund || layer == 1;
    const bool assetName = layer >= 2 && (byFund || layer == 2);
    QString sql = QStringLiteral(" select a.l_operator_no,a.vc_operator_name,a.vc_operator_name vc_operator_name1,"
                                 "b.l_fund_id,") +
                  (fundName ? QStringLiteral("f.vc_fund_name") : QStringLiteral("''")) +
                  QStringLiteral(" vc_fund_name,b.l_asset_id,") +
                  (assetName ? QStringLiteral("c.vc_asset_name") : QStringLiteral("''")) +
                  QStringLiteral(" vc_asset_name,b.l_basecombi_id l_combi_id,") +
                  (layer == 3 ? CombiNameWithStatus(QStringLiteral("d")) : QStringLiteral("''")) +
                  QStringLiteral(" vc_combi_name,") + RightWordsColumn(QStringLiteral("b.vc_rights")) +
                  QStringLiteral(" vc_rights,a.c_operator_status,a.l_org_id from topfundright b,toperator a,") +
                  f.FundSource + QStringLiteral(" f") + (layer >= 2 ? QStringLiteral(",tasset c") : QString()) +
                  (layer == 3 ? QStringLiteral(",tcombi d") : QString()) +
                  QStringLiteral(" where b.l_operator_no = a.l_operator_no and b.l_fund_id = f.l_fund_id and "
                                 "b.c_layer = ") +
                  QuotedStr(QString::number(layer)) + QStringLiteral(" and b.l_role_id = -1 and b.l_fund_id <> -1");
    // Layer 3 joins tasset as well as tcombi, so both tests apply to it. Without them each rights
    // row would be paired with every asset unit or combi.
    if (layer >= 2)
        sql += QStringLiteral(" and b.l_asset_id = c.l_asset_id");
    if (layer == 3)
        sql += QStringLiteral(" and b.l_basecombi_id = d.l_combi_id");
    if (!f.FundStatusCond.isEmpty())
        sql += QStringLiteral(" and f.") + f.FundStatusCond;
    if (layer >= 2 && !f.AssetStatusCond.isEmpty())
        sql += QStringLiteral(" and c.") + f.AssetStatusCond;
    if (layer == 3 && !f.CombiStatusCond.isEmpty())
        sql += QStringLiteral(" and d.") + f.CombiStatusCond;
    // Statuses of joined tables were tested directly above; this covers the deeper ones. Layer 1
    // passes true, true, layer 2 false, true and layer 3 false, false.
    sql += StatusNarrowing(f, QStringLiteral("b.l_fund_id"), layer < 2, layer < 3) + OrgCondOn(f, QStringLiteral("a"));
    // Chosen units restrict the rows only by fund. Layer 3 offers the combi column, layer 2 falls
    // back to asset units and layer 1 to funds.
    if (byFund)
        sql +=
            ChosenUnits(f, QStringLiteral("b"), layer == 3 ? QStringLiteral("l_basecombi_id") : QString(), layer >= 2);
    return sql;
}

} // namespace

// Yields an SQL expression, not the words themselves: a column holding "13" comes out as "查询复核权限"
// and one without digits 1 to 5 as "无权限".
QString RightWordsColumn(const QString& column) {
    static const char* const kWords[] = {"查询", "操作", "复核", "审核", "基准维护"};
    // In Oracle instr of null is null, which decode does not match with 0, so without nvl a null
    // right would print all five words.
    const QString text = QStringLiteral("nvl(") + column + QStringLiteral(",' ')");
    QString words;
    QString any;
    for (int digit = 1; digit <= 5; ++digit) {
        const QString found =
            QStringLiteral("instr(") + text + QStringLiteral(",'") + QString::number(digit) + u'\'' + u')';
        words += QStringLiteral("decode(") + found + QStringLiteral(",0,'','") + QString::fromUtf8(kWords[digit - 1]) +
                 QStringLiteral("')||");
        // Positions are never negative, so their sum is 0 exactly when none of the digits was
        // found.
        any += (any.isEmpty() ? QString() : QStringLiteral("+")) + found;
    }
    return u'(' + words + QStringLiteral("decode(") + any + QStringLiteral(",0,'无','')||'权限')");
}

QString FundRightsReportSelect(const TFundRightsFilter& f, bool byFund) {
    // Levels outside 1 to 3 are clamped: 0 reports funds only and 5 reports down to combis.
    const int level = qBound(1, f.Level, 3);
    if (byFund) {
        QString order = QStringLiteral(" order by g.l_fund_id,");
        if (level >= 2)
            order += QStringLiteral("g.l_asset_id,");
        if (level == 3)
            order += QStringLiteral("g.l_combi_id,");
        QString where = QStringLiteral(" where 1=1");
        // By fund only the status choice narrows the operators; the Operators list is not read in
        // this branch.
        if (!f.OperStatuses.isEmpty())
            where += QStringLiteral(" and") + InstrListTest(f.OperStatuses, QStringLiteral("g.c_operator_status"));
        return QStringLiteral("select ") + kReportColumns + QStringLiteral(" from (") + layerRows(f, level, true) +
               QStringLiteral(" ) g") + where + order + QStringLiteral("g.l_operator_no");
    }
    QString rows = layerRows(f, 1, false);
    for (int layer = 2; layer <= level; ++layer)
        rows += QStringLiteral(" union all ") + layerRows(f, layer, false);
    QString where = QStringLiteral(" where 1=1");
    // Chosen operators take precedence, and the statuses count only when none is chosen. The
    // commas around both sides keep operator 1 from matching 12.
    if (!f.Operators.isEmpty())
        where += QStringLiteral(" and") + InstrListTest(f.Operators, QStringLiteral("to_char(g.l_operator_no)"));
    else if (!f.OperStatuses.isEmpty())
        where += QStringLiteral(" and") + InstrListTest(f.OperStatuses, QStringLiteral("g.c_operator_status"));
    return QStringLiteral("select ") + kReportColumns + QStringLiteral(" from (") + rows + QStringLiteral(" ) g") +
           where + OrgCondOn(f, QStringLiteral("g")) +
           QStringLiteral(" order by g.l_operator_no,g.l_fund_id,g.l_asset_id,g.l_combi_id ");
}

QString NumberedRows(const QString& rows) {
    // The ordered select sits inside, so rownum counts the sorted rows; at the same level Oracle
    // would assign it before the order by.
    return QStringLiteral("select rownum, tblout.* from ( ") + rows + QStringLiteral(" ) tblout");
}

QString FundSettingSelect(const TFundSettingChoice& c) {
    const QString blanks = QStringLiteral(" ' ' v_right_query,' ' v_right_oper,' ' v_right_check,' ' v_right_audit,"
                                          "' ' v_right_maintain ");
    const QString fundName =
        QStringLiteral("decode( c.c_fund_status, '5' ,c.vc_fund_name ||'(已注销)' ,c.vc_fund_name) vc_fund_name");
    // All layers reuse this text, so a fund that is filtered out loses its asset units and combis
    // too. The 1=1 lets each condition start with "and".
    QString funds = QStringLiteral(" where 1=1 ");
    if (c.FundType != u"0")
        funds += QStringLiteral(" and c.c_fund_type =") + QuotedStr(c.FundType);
    if (!c.ShowCancelledFunds)
        funds += QStringLiteral(" and c.c_fund_status <> '5' ");
    const QString source = QStringLiteral(" from ") + c.FundSource + QStringLiteral(" c");
    // The zeros mark a fund row and also sort it first: with positive numbers, fund 7 gives
    // (7,0,0), then asset unit (7,12,0), then combi (7,12,30).
    QString sql = QStringLiteral("select c.l_fund_id,") + fundName +
                  QStringLiteral(", 0 l_asset_id,' ' vc_asset_name,0 l_combi_id, ' ' vc_combi_name,") + blanks +
                  source + funds;
    // A single select may order by c.l_fund_id; the unions below must use the bare output column
    // names.
    if (c.Level == 1)
        return sql + QStringLiteral(" order by c.l_fund_id ");
    const QString printedFund = c.ForPrint ? QStringLiteral("' ' vc_fund_name") : fundName;
    sql += QStringLiteral(" union all select c.l_fund_id,") + printedFund +
           QStringLiteral(", d.l_asset_id,d.vc_asset_name,0 l_combi_id,' ' vc_combi_name,") + blanks + source +
           QStringLiteral(",tasset d") + funds + QStringLiteral(" and d.l_fund_id= c.l_fund_id ");
    // Any level other than 1 and 2 goes on to the combis; nothing is clamped here.
    if (c.Level == 2)
        return sql + QStringLiteral(" order by l_fund_id,l_asset_id");
    sql += QStringLiteral(" union all select c.l_fund_id,") + printedFund + u',' + QStringLiteral("e.l_asset_id,") +
           (c.ForPrint ? QStringLiteral("' ' vc_asset_name") : QStringLiteral("d.vc_asset_name")) +
           QStringLiteral(",e.l_combi_id,") + CombiNameWithStatus(QStringLiteral("e")) +
           QStringLiteral(" vc_combi_name,") + blanks + source + QStringLiteral(",tasset d,tcombi e") + funds +
           QStringLiteral(" and e.l_fund_id= c.l_fund_id and d.l_asset_id = e.l_asset_id ") +
           (c.ShowExpiredCombis ? QString() : QStringLiteral(" and e.c_combi_status <> '2' "));
    return sql + QStringLiteral(" order by l_fund_id,l_asset_id,l_combi_id");
}

// The tests are cumulative: level 2 gives "序号,操作员名称,基金名称,资产单元名称,权限".
QString CsvHeader(int level) {
    QString header = QStringLiteral("序号,操作员名称");
    if (level >= 1)
        header += QStringLiteral(",基金名称");
    if (level >= 2)
        header += QStringLiteral(",资产单元名称");
    if (level >= 3)
        header += QStringLiteral(",组合名称");
    return header + QStringLiteral(",权限");
}

QString CsvLine(const QStringList& values) {
    QStringList cleaned;
    // Must come before the join: once values hold no plain comma, splitting the line below returns
    // exactly one field per value.
    for (const QString& value : values)
        cleaned.append(QString(value).replace(u',', QStringLiteral("，")));
    const QString line = cleaned.join(u',').replace(u' ', QStringLiteral("　"));
    // The comma text of a string list: values holding quotes or control characters in double quotes.
    QStringList fields;
    // Quotes inside a value are doubled, so a"b becomes "a""b". Commas need no test, since none
    // can be left in a field.
    for (const QString& field : line.split(u',')) {
        bool quoted = false;
        for (const QChar c : field)
            quoted = quoted || c == u'"' || c.unicode() < 32;
        fields.append(quoted ? u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"' : field);
    }
    return fields.join(u',');
}
