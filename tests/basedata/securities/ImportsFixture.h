#pragma once

#include <memory>

#include "basedata/securities/stockinfo/StockInfoSetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/NativeSql.h"

/// The securities' fixture with the rows of data/imports.sql (interbank security types 3 and 4, the interbank
/// bond 101001, issuers 7 and 8) and the security list of menu 3106 in its frame host.
class ImportsFixture : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_SECURITIES_DATA_DIR "/imports.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }
    void TearDown() override {
        m_host.reset();
        SecuritiesFixture::TearDown();
    }

    /// The list frame for an operator with these extra rights of menu 3106.
    TStockInfoSetFrameForm* openFrame(const char* rights) {
        database().executeScript(QStringLiteral("delete from topmenurights where l_operator_no = 1001 and vc_menu_no = "
                                                "'3106';"
                                                "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, "
                                                "vc_menu_rights) values (-1, 1001, '3106', '%1');")
                                     .arg(QString::fromLatin1(rights))
                                     .toStdString());
        mavu::memtable::clearAll();
        m_host.reset(OpenFrameHost(nullptr, "3106;0;", 10));
        return m_host->findChild<TStockInfoSetFrameForm*>();
    }

    /// Every insert of a security of that report code fails, refused by the database.
    void refuseStockInsert(const char* code) {
        testsupport::refuse(
            database(),
            {.table = "tstockinfo", .write = testsupport::Write::Insert, .where = {{"vc_report_code", code}}});
    }

    std::unique_ptr<QWidget> m_host;
};
