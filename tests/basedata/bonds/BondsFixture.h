#pragma once

#include <memory>

#include <QFile>
#include <QStringList>

#include "basedata/bonds/BondPropertySetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/DBGridEh.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) with the rows of data/bonds.sql: operators 1001 (logged in,
/// rights "123" on the bond menu 3301), 1002 (also "123") and 1003 ("2"), markets 1, 3 and b, bonds A (019547SH,
/// listed), B (019999SH, a bond property without a security row) and 240205YH, the security 019600SH without a bond
/// property, and calendar "00" from June to the end of 2024.
class BondsFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile data(QStringLiteral(MAVU_BONDS_DATA_DIR "/bonds.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    void TearDown() override {
        m_host.reset();
        MessagingFixture::TearDown();
    }

    /// The bond frame (kind 4) in its frame host on the parameter string, its list queried.
    TBondPropertySetFrameForm* open(const char* params = "3301;0;") {
        m_host.reset(OpenFrameHost(nullptr, params, 4));
        auto* frame = m_host->findChild<TBondPropertySetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }

    /// The refresh notices svc_sendrefmsg received: table, '|' and refresh type.
    QStringList notices() const {
        QStringList sent;
        for (const RecordedCall& call : m_calls) {
            if (call.service == u"svc_sendrefmsg") {
                sent.append(call.field("vc_table_name") + u'|' + call.field("c_refresh_type"));
            }
        }
        return sent;
    }

    /// The requests of a service, in order.
    QStringList requests(const char* service) const {
        QStringList sent;
        for (const RecordedCall& call : m_calls) {
            if (call.service == QLatin1String(service)) {
                sent.append(call.request);
            }
        }
        return sent;
    }

    /// The texts a grid shows in the column of `field` on each row.
    static QStringList shown(TDBGridEh* grid, const QString& field) {
        int column = -1;
        for (int i = 0; i < grid->Columns().size(); ++i) {
            if (grid->Columns()[i].FieldName.compare(field, Qt::CaseInsensitive) == 0) {
                column = i;
            }
        }
        QStringList texts;
        for (int row = 0; row < grid->model().rowCount(); ++row) {
            texts.append(grid->model().index(row, column).data().toString());
        }
        return texts;
    }

    std::unique_ptr<QWidget> m_host;
};
