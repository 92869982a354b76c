#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>

#include "basedata/securities/imports/GBxxColumns.h"
#include "basedata/securities/imports/GBxxConfigfrm.h"
#include "basedata/securities/imports/GBxxImpProgressFrm.h"
#include "basedata/securities/imports/ObjGBxxImport.h"
#include "platform/base/QuotedStr.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/basedata/securities/ImportsFixture.h"

/// The imports' fixture with a share-capital parser connected to the database; loads go the statement path.
class GBxxFixture : public ImportsFixture {
public:
    /// A file row: staging column (upper case, as the file layout names it) and cell text.
    using Row = std::map<std::string, const char*>;

protected:
    void SetUp() override {
        ImportsFixture::SetUp();
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Custom"), QStringLiteral("DBFSQLImport"),
                              QStringLiteral("1"));
        newParser();
    }
    void TearDown() override {
        m_parser.reset();
        ImportsFixture::TearDown();
    }

    /// Points the share-capital interface at a path; a parser made afterwards reads it.
    void setInterfacePath(const QString& path) {
        execute(QStringLiteral("update tinterfacepath set vc_path = %1 where c_interface_type = '9' and "
                               "c_interface_subtype = '3'")
                    .arg(QuotedStr(path)));
    }
    void newParser() {
        m_parser = std::make_unique<TGBxxImport>();
        ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    }
    /// Writes the rows under the layout's header into a workbook, chooses it in the configuration and runs the import.
    bool runFile(const std::vector<Row>& rows) {
        std::vector<QStringList> sheet(1);
        for (const TGBxxColumn& column : kGBxxColumns) {
            sheet.front() << QString::fromUtf8(column.caption);
        }
        for (const Row& row : rows) {
            QStringList& cells = sheet.emplace_back();
            for (const TGBxxColumn& column : kGBxxColumns) {
                const auto found = row.find(column.column);
                cells << (found == row.end() ? QString() : QString::fromUtf8(found->second));
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("GBXX_20261224.xlsx"));
        EXPECT_TRUE(WriteSheet(path, sheet));
        m_parser->ConfigForm().edtFilePath->setText(path);
        return m_parser->Execute();
    }
    /// The checking procedure leaves the staged rows as they are.
    void keepStagedRows() {
        database().registerProcedure("sp_stock_checkdata", [](mavu::sql::ProcedureCall&) {});
    }
    /// True when a progress line ends with the text (after its time stamp).
    bool progressHas(const QString& text) const {
        for (const QString& line : m_parser->ProgressForm().LogLines()) {
            if (line.endsWith(u']' + text) || line == text) {
                return true;
            }
        }
        return false;
    }
    bool progressContains(const QString& text) const {
        return m_parser->ProgressForm().LogLines().join(u'\n').contains(text);
    }

    std::unique_ptr<TGBxxImport> m_parser;
};
