#pragma once

#include <QFile>
#include <QStringList>

#include "platform/controls/DBGridEh.h"
#include "platform/sql/ResultSet.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) with the rows of data/currencies.sql: operators 1001
/// (logged in, rights "12" on the currency menu 3102 and "13" on the rate menu 3103), 1002 (reviewer of 3102)
/// and 1005 (right "1" on 3103), and the main currencies CNY, HKD, JPY and USD.
class CurrencyFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_FUNDS_DATA_DIR "/currencies.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        login(1001);
    }

    /// The table-refresh notices sent to the other hosts: table, refresh type and key packet.
    QStringList notices() const {
        QStringList sent;
        for (const RecordedCall& call : m_calls) {
            if (call.service == u"svc_ref_tabmem") {
                sent.append(call.field("vc_table_name") + u'|' + call.field("c_refresh_type"));
            }
        }
        return sent;
    }

    /// The texts a grid shows on each row in the given columns, "|"-joined.
    static QStringList shown(TDBGridEh* grid, const QList<int>& columns) {
        QStringList list;
        for (int row = 0; row < grid->model().rowCount(); ++row) {
            QStringList texts;
            for (int column : columns) {
                texts.append(grid->model().index(row, column).data().toString());
            }
            list.append(texts.join(u'|'));
        }
        return list;
    }

    /// The rates of a date, "source|target|bid|ask|mid|direct|unit|priority|origin", by source and target.
    QStringList rates(int date) {
        return rows(QStringLiteral("select vc_currency_source, vc_currency_target, en_bid_price, en_ask_price, "
                                   "en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin "
                                   "from tcurrencyrate where l_date = %1 order by vc_currency_source, "
                                   "vc_currency_target")
                        .arg(date));
    }
};
