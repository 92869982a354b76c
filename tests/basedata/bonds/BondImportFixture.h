#pragma once

#include <map>
#include <memory>
#include <vector>

#include <shapefil.h>
#include <xlsxwriter.h>

#include "basedata/bonds/ObjBondPropertyImport.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "tests/basedata/bonds/BondsFixture.h"

/// The bonds' rows with the bond-information import's interface row (type "9", subtype "5"), the dictionary
/// items its checks read and the helpers that write its sources: ZQXX rows given as column code and text.
class BondImportFixture : public BondsFixture {
protected:
    using Row = std::map<TBondColumn, QString>;

    void SetUp() override {
        BondsFixture::SetUp();
        for (const auto& [dictionary, item] :
             std::vector<std::pair<int, const char*>>{{10073, "A"}, {40361, "1"}, {60123, "1"}, {60124, "1"}}) {
            const QString key = QStringLiteral("%1, '%2'").arg(dictionary).arg(QString::fromLatin1(item));
            execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) "
                                   "select %1, 'x' from dual where not exists (select 1 from tdictionary where "
                                   "l_dictionary_no = %2 and c_lemma_item = '%3')")
                        .arg(key)
                        .arg(dictionary)
                        .arg(QString::fromLatin1(item)));
        }
        setSource(QStringLiteral("ORACLE@tIFbondinfo"), true);
    }

    /// The interface row's path and sync flag.
    void setSource(const QString& path, bool addMissing) {
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '5'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, "
                               "c_sync_type) values ('9', '5', %1, '%2')")
                    .arg(QuotedStr(path), addMissing ? QStringLiteral("1") : QStringLiteral("0")));
    }

    /// A row of the interface table.
    void tableRow(const Row& row) {
        QStringList columns;
        QStringList values;
        for (const auto& [column, value] : row) {
            columns.append(BondColumnCode(column));
            values.append(QuotedStr(value));
        }
        execute(QStringLiteral("insert into tifbondinfo (%1) values (%2)").arg(columns.join(u','), values.join(u',')));
    }

    /// An .xlsx file of the rows below a header row, each column at its position.
    QString workbook(const char* name, const std::vector<Row>& rows) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "ZQXX");
        for (int column = ZQDM; column < kBondColumnCount; ++column) {
            worksheet_write_string(sheet, 0, lxw_col_t(column),
                                   BondColumnCode(TBondColumn(column)).toUtf8().constData(), nullptr);
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            for (const auto& [column, value] : rows[r]) {
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(column), value.toUtf8().constData(), nullptr);
            }
        }
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    /// A DBF file with the fields of `columns`, texts in GBK.
    QString dbf(const char* name, const std::vector<TBondColumn>& columns, const std::vector<Row>& rows) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        DBFHandle file = DBFCreate(path.toUtf8().constData());
        for (const TBondColumn column : columns) {
            DBFAddField(file, BondColumnCode(column).toLatin1().constData(), FTString, 64, 0);
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < columns.size(); ++c) {
                const auto value = rows[r].find(columns[c]);
                const QByteArray text = value == rows[r].end() ? QByteArray() : toGbk(value->second);
                DBFWriteStringAttribute(file, int(r), int(c), text.constData());
            }
        }
        DBFClose(file);
        return path;
    }

    /// One run of a new parser; the progress log's lines.
    QString run() {
        m_parser = std::make_unique<TBondPropertyImport>(nullptr);
        EXPECT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
        m_parser->Execute();
        return m_parser->ProgressForm().LogLines().join(u'\n');
    }
    /// The statistics line the run's operation-log row ends with.
    QString statistics() {
        const QString remarks = scalar(QStringLiteral(
            "select vc_remarks from tsystemlog where vc_opcontent = '债券属性信息导入' order by l_serial_no desc"));
        return remarks.mid(remarks.indexOf(u';') + 1);
    }
    QString scalar(const QString& sql) { return FetchSQL(m_parser->Query(), sql, 0).toString(); }
    QString bondValue(const QString& interCode, const QString& column) {
        return scalar(QStringLiteral("select %1 from tbondproperty where vc_inter_code = '%2'").arg(column, interCode));
    }

    /// A valid row of a bond not yet known: ZQDM 019700 in market 1, a Shanghai treasury.
    static Row newBond() {
        return {{ZQDM, "019700"}, {JYSC, "1"}, {ZQLX, "7"}, {FXRQ, "20260101"}, {JSRQ, "20360101"}, {QXRQ, "20260101"},
                {ZNLL, "0.025"},  {FXLX, "2"}, {LLLX, "1"}, {FXCS, "1"},        {OQXR, "20260101"}};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TBondPropertyImport> m_parser;
};
