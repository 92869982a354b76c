#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "tests/holdings/positions/PositionsFixture.h"

/// PositionsFixture with data/stockmg.sql: markets, invest types, custodian banks, futures, option, sold-out and
/// history positions, and menu 6426.
class StockMgFixture : public PositionsFixture {
protected:
    void SetUp() override {
        PositionsFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/stockmg.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
    }

    /// Gives the login operator `rights` as the extra rights of menu 6426.
    void grantStockMenu(const QString& rights) {
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '6426', '%1')")
                    .arg(rights));
        mavu::memtable::clearAll();
    }

    /// Stores the window's personal settings as the operator configuration keeps them.
    void storeSettings(const QString& name, const QString& value) {
        TqmPackage packet;
        packet.Add(name, value);
        execute(QStringLiteral("insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, "
                               "vc_key_value, c_key_status) values (-1, 1001, 'StcokMg', 'mavuSysMgr.dll', '%1', '1')")
                    .arg(packet.GetText()));
        mavu::memtable::clearAll();
    }
    /// The stored setting `name`; "<none>" without a stored packet.
    QString storedSetting(const QString& name) {
        const QStringList stored = rows(QStringLiteral(
            "select vc_key_value from topconfigure where vc_key_no1 = 'StcokMg' and vc_key_no2 = 'mavuSysMgr.dll' "
            "and l_operator_no = 1001"));
        if (stored.size() != 1)
            return QStringLiteral("<none>");
        QString value;
        TqmPackage(stored.at(0)).GetItem(name, value);
        return value;
    }
};
