#pragma once

#include <QFile>
#include <QStringList>

#include "platform/middleware/PackEx.h"

#include "tests/framework/templates/TemplateFixture.h"

/// The templates' fixture with the rows of data/securities.sql: markets 1, 2, 5 (China), b (XNYS) and c (XLON),
/// their security types and models, a few securities, the vendors' securities MSFT (XNYS), VOD (XLON) and ZZZ
/// (an exchange of no market), calendar "00" of late December and operator 1001 showing SEDOL codes.
class SecuritiesFixture : public TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_SECURITIES_DATA_DIR "/securities.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }

    /// The refresh notices sent: "table|keys:type", the keys of a key packet joined by '|'.
    QStringList notices() const {
        QStringList sent;
        for (const RecordedCall& call : m_calls) {
            QString keys = call.field("vc_key_word");
            if (call.service == u"svc_sendrefmsg") {
                const TUnPackEx packet(keys);
                QStringList values;
                for (int row = 0; row < packet.RowCount(); ++row) {
                    for (int field = 0; field < packet.FieldCount(); ++field) {
                        values.append(packet.Value(row, field));
                    }
                }
                keys = values.join(u'|');
            } else if (call.service != u"svc_ref_tabmem" && call.service != u"svc_ref_memex") {
                continue;
            }
            sent.append(call.field("vc_table_name").toLower() + u'|' + keys + u':' + call.field("c_refresh_type"));
        }
        return sent;
    }
};
