/*
 * Runs a select and collects its first two columns as text pairs in row order; no rows give an
 * empty list.
 */
#include "basedata/funds/FundsLists.h"

#include "common/SysPublic.h"
#include "platform/dataset/QMQuery.h"

QList<QPair<QString, QString>> SelectPairs(const QString& sql) {
    QList<QPair<QString, QString>> pairs;
    for (std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql); !rows->Eof(); rows->Next()) {
        pairs.append({rows->Fields(0)->AsString(), rows->Fields(1)->AsString()});
    }
    return pairs;
}
