/*
 * Lists a combi's stockholder accounts and the seats bound to them as joined text, once the memory
 * tables show the combi exists and, for accounts, belongs to the given fund.
 */
#include "holdings/common/StockLookups.h"

#include <QStringList>

#include "holdings/common/FinPubFunc.h"
#include "platform/memtable/Tabmem.h"

QString GetEntrustStockHolderList(const QString& market, int fund, int combi, const QString& separator) {
    QStringList list;
    // Fund 0 is refused on its own, since a combi row carrying fund 0 would otherwise match it.
    if (market.isEmpty() || CombiA(combi).l_fund_id != fund || fund == 0 ||
        !GetStockHolderList(list, market, QString::number(fund), QString::number(combi))) {
        return QString();
    }
    return list.join(separator);
}

QString qmGetStockHolderSeat(const QString& stockholder, const QString& market, int combi) {
    const RCombi row = CombiA(combi);
    QStringList seats;
    if (stockholder.isEmpty() || market.isEmpty() || row.l_combi_id == 0 ||
        !GetSeatList(seats, QString::number(row.l_fund_id), QString::number(combi), stockholder, market)) {
        return QString();
    }
    QStringList ids;
    for (const QString& seat : seats) {
        // Only the text before the first bar is kept, so "A1|x" gives "A1".
        ids.append(seat.section(u'|', 0, 0));
    }
    return ids.join(u',');
}
