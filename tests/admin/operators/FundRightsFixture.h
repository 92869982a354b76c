#pragma once

#include <QStringList>

#include "admin/operators/FundRightsBatchSQL.h"
#include "common/syspublic/SysPublic.h"
#include "platform/middleware/PackEx.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/NativeSql.h"

/// The operators fixture with the funds, asset units, combis and rights of data/fundrights.sql, the batch
/// notifications recorded.
class FundRightsFixture : public OperatorsFixture {
protected:
    void SetUp() override {
        OperatorsFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/fundrights.sql")).toStdString());
        mavu::memtable::clearAll();
    }

    /// An operator's rows, "layer/fund/asset/combi=rights", in key order; with a fund only those of it.
    QStringList rightsOf(int op, int fund = 0) {
        return rows(QStringLiteral("select c_layer||'/'||l_fund_id||'/'||l_asset_id||'/'||l_basecombi_id||'='||"
                                   "vc_rights from topfundright where l_operator_no = %1%2 order by l_fund_id, "
                                   "l_asset_id, l_basecombi_id")
                        .arg(op)
                        .arg(fund ? QStringLiteral(" and l_fund_id = %1").arg(fund) : QString()));
    }
    /// Runs statements the way the window does, as one block.
    static void run(const QString& sql) {
        if (!sql.isEmpty())
            ExecuteSQLCmd(QStringLiteral(" begin ") + sql +
                          QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    }
    /// Refuses every insert of the operator's rows from now on.
    void refuseInsertsOf(int op) {
        testsupport::refuse(
            database(),
            {.table = "topfundright", .write = testsupport::Write::Insert, .where = {{"l_operator_no", op}}});
    }
    /// The "topfundright" batches sent: the refresh type, then each row's operator/fund/asset/combi/role.
    QStringList rightsBatches() const {
        QStringList batches;
        for (const auto& call : m_bus.calls()) {
            if (call.service != u"svc_batchmsg" || call.field("vc_table_name") != u"topfundright")
                continue;
            const TUnPackEx pack(call.field("vc_key_word"));
            QStringList parts{call.field("c_refresh_type")};
            for (int row = 0; row < pack.RowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < pack.FieldCount(); ++column)
                    cells.append(pack.Value(row, column));
                parts.append(cells.join(u'/'));
            }
            batches.append(parts.join(u' '));
        }
        return batches;
    }
    QStringList logRowsOf(const QString& content) {
        return rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '%1' order by l_serial_no")
                        .arg(content));
    }

    TRecordingBus m_bus;
};
