#pragma once

#include <QStringList>

#include "tests/common/CommonFixture.h"
#include "tests/support/TestFiles.h"

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/dataset/QMQuery.h"

/// The common fixture with the rows of data/logs.sql (menu M16), business day 20261224, the trading-time check off
/// (always trading hours), operator 1001 logged in.
class LogsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_ADMIN_LOGS_DATA_DIR "/logs.sql")).toStdString());
        setParameter(40704, QStringLiteral("0"));
    }

    static void open(TfmBaseMgntTemplateFrame& frame) {
        frame.InitFrame(QStringLiteral("M16;x;16;"));
        frame.RefreshQuery();
    }
    /// The values of `field` on every row of the frame's list.
    static QStringList column(TfmBaseMgntTemplateFrame& frame, const QString& field) {
        QStringList values;
        if (!frame.queryInfo->Active()) {
            return values;
        }
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            values.append(frame.queryInfo->FieldByName(field)->AsString());
        }
        return values;
    }
};
