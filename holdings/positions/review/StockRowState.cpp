/*
 * Reads, counts and marks deleted the stored tstockbusiness rows behind the review actions.
 * Nothing is cached: each call builds its own query, lets prepare choose the database and add the
 * text, then binds the named values and runs it, so an answer holds only for the moment of the
 * call.
 */
#include "holdings/positions/review/StockRowState.h"

#include "common/comm/qmComm.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A statement on the module's database with its integer parameters bound.
void prepare(TQMQuery& query, const QString& sql) {
    query.setDatabaseName(GetMainDatabaseName());
    // Add appends a line, so the query has to be fresh; callers bind the parameters after this.
    query.SQL().Add(sql);
}

} // namespace

TStockRowFlags ReadStockRowFlags(qint64 businNo) {
    TQMQuery query;
    prepare(query, QStringLiteral("select c_deal_flag, c_del_status, c_check_flag from tstockbusiness where "
                                  "l_busin_no = :l_busin_no"));
    query.ParamByName(QStringLiteral("l_busin_no"))->setAsInteger(businNo);
    query.Open();
    if (query.IsEmpty())
        return {};
    // Fields are read by position and must follow the select's order and that of TStockRowFlags.
    return {query.Fields(0)->AsString().trimmed(), query.Fields(1)->AsString().trimmed(),
            query.Fields(2)->AsString().trimmed()};
}

qint64 CountStockBatch(qint64 batchNo) {
    TQMQuery query;
    prepare(query, QStringLiteral("select count(*) from tstockbusiness where l_batch_no = :l_batch_no"));
    query.ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(batchNo);
    query.Open();
    // A count(*) gives one row even for an unknown batch, then 0.
    return query.Fields(0)->AsInteger();
}

void MarkStockOperationsDeleted(qint64 key, bool wholeBatch) {
    TQMQuery query;
    // A null flag counts as '0'. In a batch of three with one row processed, two are marked.
    prepare(query, QStringLiteral("update tstockbusiness set c_del_status = '1', l_del_operator = :op, "
                                  "l_del_date = :del_date, l_del_time = :del_time where ") +
                       (wholeBatch ? QStringLiteral("l_batch_no") : QStringLiteral("l_busin_no")) +
                       QStringLiteral(" = :key and nvl(c_del_status,'0') = '0' and nvl(c_deal_flag,'0') = '0'"));
    query.ParamByName(QStringLiteral("op"))->setAsInteger(GetLoginOperNo().toLongLong());
    query.ParamByName(QStringLiteral("del_date"))->setAsInteger(GetInitDateStr().toLongLong());
    query.ParamByName(QStringLiteral("del_time"))->setAsInteger(GetServerTimeInt());
    query.ParamByName(QStringLiteral("key"))->setAsInteger(key);
    query.ExecSQL();
}
