/*
 * Keeps the fund list of a flow run in TFLOWFUNDINFO and offers small text helpers for lists and
 * SQL. NewFlowSession draws the number under which the funds are stored, and the caller hands that
 * number to DeleteFlowSession to remove them. IsInList rests on WrapWithDelimiter, which makes
 * whole-item matching possible by a plain substring search.
 */
#include "common/reference/FlowFundList.h"

#include <memory>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

std::unique_ptr<TQMQuery> newQuery(const QString& sql) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    return query;
}

} // namespace

double NewFlowSession(const QString& fundIds) {
    const auto query = newQuery(QStringLiteral("select flow_session_id.nextval from dual"));
    query->Open();
    const QString session = query->IsEmpty() ? QString() : query->Fields(0)->AsString();
    // The same query object is reused for the insert, so the select has to be closed and its text
    // cleared first.
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(QStringLiteral("insert into TFLOWFUNDINFO(L_SESSION_NO,L_FUND_ID) VALUES (:a,:b)"));
    for (const QString& fundId : fundIds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        query->ParamByName(QStringLiteral("a"))->setAsString(session);
        query->ParamByName(QStringLiteral("b"))->setAsString(fundId);
        query->ExecSQL();
    }
    bool ok = false;
    const double number = session.toDouble(&ok);
    return ok ? number : 0;
}

int DeleteFlowSession(double sessionNo) {
    // Fixed notation keeps a large number whole: 1234567 is written as such, where the default
    // format would give 1.23457e+06.
    const QString sql = QStringLiteral("delete from TFLOWFUNDINFO where l_session_no = ") +
                        QString::number(sessionNo, 'f', QLocale::FloatingPointShortest);
    try {
        newQuery(sql)->ExecSQL();
    } catch (const std::exception&) {
        ShowWarningBox(QStringLiteral("执行SQL") + sql + QStringLiteral("失败"));
        return -1;
    }
    return 0;
}

void FilterChars(const QString& text, const QString& allowed, QString& result) {
    // `result` is emptied before `text` is read, so the two must be different strings.
    result.clear();
    for (const QChar c : text) {
        if (allowed.contains(c)) {
            result.append(c);
        }
    }
}

void GetOrgOperatorSQL(const QString& orgId, QString& sql) {
    // The id enters the statement as an unquoted number, so it is checked first; blanks around it
    // are accepted and trimmed.
    if (!IsValidInt64(orgId.trimmed())) {
        throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(orgId));
    }
    sql = QStringLiteral(" select a.l_operator_no from toperator a where a.l_org_id  = ") + orgId.trimmed();
}

void WrapWithDelimiter(const QString& text, const QString& delimiter, QString& result) {
    result = text;
    if (result.isEmpty()) {
        return;
    }
    if (!result.startsWith(delimiter)) {
        result.prepend(delimiter);
    }
    if (!result.endsWith(delimiter)) {
        result.append(delimiter);
    }
}

bool IsInList(const QString& item, const QString& list, const QString& delimiter) {
    if (delimiter.isEmpty()) {
        return !item.isEmpty() && list.contains(item);
    }
    QString wrappedItem;
    QString wrappedList;
    WrapWithDelimiter(item, delimiter, wrappedItem);
    WrapWithDelimiter(list, delimiter, wrappedList);
    // "3" in "3,4,9" becomes ",3," in ",3,4,9," and is found; in "13,4" it is not. An empty item
    // stays empty after wrapping and is never found.
    return !wrappedItem.isEmpty() && wrappedList.contains(wrappedItem);
}

void GetForeignMarkets(QString& markets) {
    markets = ExecuteSQL(QStringLiteral("select sf_Z9_concat(a.c_market_no) from tmarketinfo a where "
                                        "instr(a.vc_busin_classes, '4') > 0 and a.vc_country_no <> 'CN' "))
                  .toString();
}
