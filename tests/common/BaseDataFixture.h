#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/memtable/Tabmem.h"
#include "tests/common/CommonFixture.h"

/// The base seed plus the markets, calendars and parameters a test adds; the cached tables are dropped
/// after every change so that the next read sees it.
class BaseDataFixture : public CommonFixture {
protected:
    /// The business date of the base seed (a Thursday).
    static constexpr int kBusinessDate = 20261224;

    void run(const QString& sql) {
        execute(sql);
        mavu::memtable::clearAll();
    }

    void addMarket(const QString& market, const QString& suffix, const QString& tradeDayType = QStringLiteral("00"),
                   double timeZone = 8, const QString& country = QStringLiteral("CN")) {
        run(QStringLiteral("insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_tradeday_type, "
                           "en_time_zone, vc_country_no, vc_currency_no, l_morning_open_time, l_morning_close_time, "
                           "l_afternoon_open_time, l_afternoon_close_time, l_night_open_time, l_night_close_time) "
                           "values ('%1', '%2', 'M%1', '%3', %4, '%5', 'CNY', 93000, 113000, 130000, 150000, 0, 0)")
                .arg(market, suffix, tradeDayType)
                .arg(timeZone)
                .arg(country));
    }

    /// Weekdays trading days, weekends not, from `from` to `to`; `holidays` are weekdays without trading.
    void addCalendar(const QString& type, int from, int to, const QList<int>& holidays = {}) {
        const QDate last = dateOf(to);
        for (QDate day = dateOf(from); day <= last; day = day.addDays(1)) {
            const int date = day.year() * 10000 + day.month() * 100 + day.day();
            const bool trading = day.dayOfWeek() <= 5 && !holidays.contains(date);
            execute(QStringLiteral("insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) "
                                   "values ('%1', %2, '%3', %4)")
                        .arg(type)
                        .arg(date)
                        .arg(trading ? QStringLiteral("1") : QStringLiteral("2"))
                        .arg(day.dayOfWeek()));
        }
        mavu::memtable::clearAll();
    }

    void setBusinessDate(int date) { run(QStringLiteral("update tsysteminfo set l_init_date = %1").arg(date)); }

    void addStockType(const QString& market, const QString& type, const QString& assetClass, double faceValue = 0) {
        run(QStringLiteral("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, "
                           "en_face_values, l_amount_per_hand) values ('%1', '%2', 'T%2', '%3', %4, 100)")
                .arg(market, type, assetClass)
                .arg(faceValue));
    }

    void addStock(const QString& interCode, const QString& market, const QString& reportCode,
                  const QString& type = QStringLiteral("A")) {
        run(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, c_stock_type) "
                           "values ('%1', '%2', '%3', '%4')")
                .arg(interCode, market, reportCode, type));
    }

    /// The first value of a select as text; an invalid QVariant for no row or a null value.
    QVariant valueAt(const QString& sql) {
        const mavu::sql::ResultSet rows = database().query(sql.toStdString());
        if (rows.rowCount() == 0 || rows.value(0, 0).isNull()) {
            return QVariant();
        }
        return QString::fromStdString(rows.value(0, 0).toText());
    }
    int countOf(const QString& sql) { return valueAt(sql).toInt(); }

private:
    static QDate dateOf(int date) { return QDate(date / 10000, date / 100 % 100, date % 100); }
};
