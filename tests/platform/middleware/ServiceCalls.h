#pragma once
// Packets of the stand-in services as the windows send them, on the rows of data/services.sql.

#include <stdexcept>
#include <utility>
#include <vector>

#include <QFile>
#include <QString>

#include "platform/middleware/QmPackage.h"
#include "platform/sql/Database.h"

using Fields = std::vector<std::pair<const char*, QString>>;

/// The fields of `base` with those of `more` in their place, or added.
inline Fields with(Fields base, const Fields& more) {
    for (const auto& [name, value] : more) {
        bool replaced = false;
        for (auto& field : base) {
            if (qstrcmp(field.first, name) == 0) {
                field.second = value;
                replaced = true;
            }
        }
        if (!replaced) {
            base.emplace_back(name, value);
        }
    }
    return base;
}

/// The packet of the fields, as a window sends it.
inline QString packetOf(const Fields& fields) {
    TqmPackage packet;
    for (const auto& [name, value] : fields) {
        packet.Add(QString::fromLatin1(name), value);
    }
    return packet.GetText();
}

/// The rows of data/services.sql, after the schema and the base seed.
inline void loadServiceRows(mavu::sql::Database& db) {
    QFile script(QStringLiteral(MAVU_MIDDLEWARE_DATA_DIR "/services.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read services.sql");
    db.executeScript(script.readAll().toStdString());
}

/// A cash entry of fund 1 in CNY on 20261224.
inline Fields cash(const char* code, int asset, const QString& amount) {
    return {{"l_busin_no", "0"},
            {"l_batch_no", "0"},
            {"c_check_flag", "2"},
            {"vc_busin_opflag", QString::fromLatin1(code)},
            {"l_date", "20261224"},
            {"l_fund_id", "1"},
            {"l_asset_id", QString::number(asset)},
            {"l_operate_enable_date", "20261224"},
            {"l_operate_disable_date", "99991231"},
            {"en_occur_balance", amount},
            {"vc_currency_no", "CNY"},
            {"vc_memo", "录入"}};
}

/// A transfer of one leg (107), or of l_Count as given.
inline Fields transfer(int from, int to, const QString& amount, const QString& enable = QStringLiteral("20261224")) {
    return {{"c_check_flag", "2"},
            {"vc_busin_opflag", "107"},
            {"l_date", "20261224"},
            {"l_operate_enable_date", enable},
            {"vc_currency_no", "CNY"},
            {"l_Count", "1"},
            {"vc_exchange_string", QStringLiteral("0|%1|%2|%3|").arg(from).arg(to).arg(amount)},
            {"vc_memo", "划转"}};
}

/// A review of the stored cash row (or batch) by flag.
inline Fields cashReview(const QString& businNo, const char* flag) {
    return {{"l_busin_no", businNo},
            {"c_check_flag", QString::fromLatin1(flag)},
            {"vc_memo", "录入.同意"},
            {"vc_check_memo", "同意"}};
}
