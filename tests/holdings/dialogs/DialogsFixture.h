#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/memtable/Tabmem.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/dialogs.sql on the module's database component with the scripted UI
/// driver; operator 1001 logged in.
class DialogsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_DIALOGS_DATA_DIR "/dialogs.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
    }

    /// The login operator's configuration rows of `key1` as "key2|value", in key order.
    QStringList configRows(const QString& key1) {
        return rows(QStringLiteral("select vc_key_no2, vc_key_value from topconfigure where l_role_id = -1 and "
                                   "l_operator_no = 1001 and vc_key_no1 = '%1' order by vc_key_no2")
                        .arg(key1));
    }

    /// Stores a configuration row of the login operator directly.
    void storeConfig(const QString& key1, const QString& key2, const QString& value) {
        execute(QStringLiteral("insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, "
                               "vc_key_value, c_key_status) values (-1, 1001, '%1', '%2', '%3', '1')")
                    .arg(key1, key2, QString(value).replace(u'\'', QStringLiteral("''"))));
        mavu::memtable::clearAll();
    }
};
