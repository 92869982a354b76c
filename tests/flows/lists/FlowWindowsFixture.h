#pragma once

#include <functional>

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>

#include "tests/common/CommonFixture.h"
#include "tests/support/TestFiles.h"

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/dataset/QMQuery.h"

/// The common fixture with the rows of data/flowwindows.sql (menu M23 of frame kind 23, funds 7 to 11), business
/// day 20261224, operator 1001 logged in.
class FlowWindowsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_FLOWS_DATA_DIR "/flowwindows.sql")).toStdString());
        mavu::memtable::clearAll();
    }

    /// The frame set up on menu M23, listed.
    static void open(TfmBaseMgntTemplateFrame& frame) {
        frame.InitFrame(QStringLiteral("M23;x;23;"));
        frame.RefreshQuery();
    }
    /// Opens the dialog of the row of `key` ("FIELD|value" pairs joined by '^'), lets `edit` change it and presses
    /// OK; true when the dialog saved.
    bool modify(TfmBaseMgntTemplateFrame& frame, const QString& key, const std::function<void(QDialog&)>& edit) {
        frame.LocateKey(key);
        bool saved = false;
        m_ui.pushDialog([&](QDialog& dialog) {
            edit(dialog);
            dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
            saved = dialog.result() == QDialog::Accepted;
        });
        frame.btnModifyClick();
        return saved;
    }
    /// The flow lines: date, information, type, fund.
    QStringList flowLines() {
        return rows(QStringLiteral("select l_date, vc_information, c_info_type, l_fund_id from tflowinfo order by "
                                   "l_serial_no"));
    }
    /// The rows of the grid's dataset, field `field` each.
    static QStringList column(TfmBaseMgntTemplateFrame& frame, const QString& field) {
        QStringList values;
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            values.append(frame.queryInfo->FieldByName(field)->AsString());
        }
        return values;
    }
};
