#pragma once

#include <QString>

#include "tests/common/CommonFixture.h"
#include "tests/support/TestFiles.h"

#include "common/syspublic/SysPublic.h"
#include "platform/host/FlowProgress.h"
#include "platform/host/SecondChannel.h"
#include "platform/middleware/FlowServices.h"
#include "platform/sql/engine/FlowRoutines.h"

/// The common fixture with the flow-step rows of data/flows.sql, business day 20241105 (the day before
/// 20241104), the flow services on the bus with an empty journal, and a recording progress sink.
class FlowsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_FLOWS_DATA_DIR "/flows.sql")).toStdString());
        execute(QStringLiteral("update tsysteminfo set l_init_date = 20241105, l_lastinit_date = 20241104"));
        mavu::memtable::clearAll();
        registerFlowServices();
        FlowServiceJournal::clear();
        mavu::sql::resetFlowProcedures();
        mavu::host::FlowProgress::setSink(&m_sink);
    }

    void TearDown() override {
        mavu::host::FlowProgress::setSink(nullptr);
        mavu::host::SecondChannel::setMissing(false);
        mavu::host::SecondChannel::setChannel(nullptr);
        mavu::sql::resetFlowProcedures();
        FlowServiceJournal::clear();
        unregisterFlowServices();
        CommonFixture::TearDown();
    }

    /// The first column of the first row of a select, as text ("" for none).
    QString scalar(const QString& sql) {
        const mavu::sql::ResultSet rows = database().query(sql.toStdString());
        return rows.rowCount() == 0 || rows.isNull(0, 0) ? QString()
                                                         : QString::fromStdString(rows.value(0, 0).toText());
    }

    mavu::host::RecordingFlowProgressSink m_sink;
};
