#pragma once

#include <memory>

#include <QFile>

#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportFrame.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/office/GridExport.h"
#include "tests/basedata/bonds/BondsFixture.h"

/// The bonds' fixture with the rows of data/bondimports.sql, and a parser's query on the main database.
class BondImportsFixture : public BondsFixture {
protected:
    void SetUp() override {
        BondsFixture::SetUp();
        QFile data(QStringLiteral(MAVU_BONDS_DATA_DIR "/bondimports.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
        m_query = std::make_unique<TQMADOQuery>(nullptr, QStringLiteral("TQMQuery"));
        m_query->SetDatabaseName(GetMainDatabaseName());
    }
    void TearDown() override {
        m_query.reset();
        BondsFixture::TearDown();
    }

    /// Runs statements of an import as the import's block does.
    void runBlock(const QString& statements) {
        execute(QStringLiteral(" begin ") + statements +
                QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    }

    /// The parser registered as `className`, reading the source `path` of interface "9", `subtype` (a file, or
    /// "ORACLE@" + a table), initialised on the main database.
    std::unique_ptr<TBlockImportFrame> parser(const char* className, const char* subtype, const QString& path) {
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', '%1', '%2')")
                    .arg(QLatin1String(subtype), path));
        std::unique_ptr<TBlockImportFrame> made(
            dynamic_cast<TBlockImportFrame*>(TClsBase::CreateByName(QString::fromLatin1(className))));
        EXPECT_TRUE(made && made->InitConnection(GetMainDatabaseName()));
        return made;
    }
    /// An Excel file of the test's folder: a title row, then the rows.
    QString excelFile(const char* name, const QStringList& titles, const std::vector<QVariantList>& rows) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        mavu::office::ExportGridToExcel(mavu::office::GridTable{titles, rows}, path);
        return path;
    }
    static QString log(const TBlockImportFrame& run) { return run.ProgressForm().LogLines().join(u'\n'); }

    std::unique_ptr<TQMADOQuery> m_query;
};
