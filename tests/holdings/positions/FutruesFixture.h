#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "tests/holdings/positions/StockDialogsFixture.h"

/// StockDialogsFixture with data/futures.sql (the gold and silver contracts, account F001, the holding details
/// 501 to 505 and their history) and the foreign futures business on (60543).
class FutruesFixture : public StockDialogsFixture {
protected:
    void SetUp() override {
        StockDialogsFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/futures.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        setParameter(60543, QStringLiteral("1"));
    }

    /// "open|un-closed" of a holding detail, "" when it is missing.
    QString detail(int id) {
        return rows(QStringLiteral(
                        "select l_open_amount, l_holding_amount from tmavuholdingdetail where l_detail_id = %1")
                        .arg(id))
            .value(0);
    }
    /// Gives operator 1001 `rights` on menu 6426.
    void grantStockMenu(const QString& rights) {
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '6426', '%1')")
                    .arg(rights));
        mavu::memtable::clearAll();
    }
};
