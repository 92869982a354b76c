// The trade rival import over the same rows as .xlsx, .xls and .dbf files and as the interface table: updates by
// code and by name, added rivals numbered once, the refused rows and the table source's name check, on the rows
// of data/rivals.sql.
#include "counterparties/rivals/ObjTradeRivalImport.h"

#include <map>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/comm/qmComm.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/base/MavuError.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/XlsWriter.h"

namespace {

/// A file row by column (1 to 27).
using FileRow = std::map<int, const char*>;

// Row numbers as the file counts them, the title row being row 1.
const std::vector<FileRow> kRows = {
    {{1, "甲银行"}, {19, "R1"}, {14, "010-9"}},                               // 2: rival 1 by code
    {{1, "乙证券"}, {19, "R2X"}, {16, "按名"}},                               // 3: rival 2 by name, its code changed
    {{1, "O'Neil基金"}, {19, "N1"}, {4, "1"}, {23, "工商银行"}, {3, "3311"}}, // 4: added, its quote kept
    {{1, "己基金"}},                                                          // 5: added, code and ID defaulted
    {{1, "庚基金"}, {19, "N6"}, {17, "12.5"}},                                // 6: an interbank ID with a point
    {{1, "辛基金"}, {19, "N7"}, {24, "0,1"}},                                 // 7: a DVP of both digits
    {{1, "壬基金"}, {19, "N8"}},                                              // 8: replaced by row 9
    {{1, "癸基金"}, {19, "N8"}, {5, "9"}},                                    // 9: an external rating not in 110000
    {{1, "癸二基金"}, {19, "N9"}},                                            // 10: added
    {{1, "丙信托"}, {19, "R2"}},                                              // 11: rival 3's name on rival 2's code
    {{1, "子基金"}, {19, "N10"}, {26, "无名发行人"}},                         // 12: an issuer that does not exist
};

const std::vector<DbfField> kDbfFields = {
    {"DSMC", 'C', 100}, {"DSQC", 'C', 100},   {"SCLX", 'C', 10},  {"DSLX", 'C', 1},  {"WBPJ", 'C', 1},
    {"NBPJ", 'C', 1},   {"ZHPJ", 'C', 1},     {"DZ", 'C', 60},    {"LXR", 'C', 16},  {"DH", 'C', 32},
    {"CZ", 'C', 32},    {"BZ", 'C', 60},      {"YHJID", 'C', 10}, {"DSBH", 'C', 32}, {"ZBJ", 'C', 20},
    {"ZZC", 'C', 20},   {"JZC", 'C', 20},     {"YHZH", 'C', 64},  {"CBDVP", 'C', 3}, {"SCDVP", 'C', 3},
    {"GLFX", 'C', 60},  {"GDSYJYSDM", 'C', 3}};
/// The file columns of the DBF fields.
constexpr int kDbfColumns[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27};

QStringList cells(const FileRow& row, int columns) {
    QStringList values;
    for (int c = 1; c <= columns; ++c) {
        const auto found = row.find(c);
        values.append(found == row.end() ? QString() : QString::fromUtf8(found->second));
    }
    return values;
}

/// The title row of a workbook: the 27 column names.
QStringList header() {
    QStringList names;
    for (int column = 1; column <= 27; ++column) {
        names.append(QStringLiteral("F%1").arg(column));
    }
    return names;
}

enum class Source { Xlsx, Xls, Dbf, Table };

class TradeRivalImportTest : public CommonFixture, public ::testing::WithParamInterface<Source> {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile file(QStringLiteral(MAVU_RIVALS_DATA_DIR "/rivals.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        execute(QStringLiteral("insert into tbankinfo (l_bank_no, vc_bank_name) values (77, '工商银行')"));
        execute(QStringLiteral("delete from tdictionary where l_dictionary_no = 40388"));
        for (const char* item : {"!", "1", "2"}) {
            execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, "
                                   "c_allow_edit) values (40388, '%1', '类型', '2')")
                        .arg(QLatin1String(item)));
        }
        login(1001);
        setPath(writeSource(GetParam()));
    }
    QString writeSource(Source source) {
        const QString base = m_dir.filePath(QStringLiteral("JYDSXX_20261224"));
        switch (source) {
        case Source::Xlsx: {
            std::vector<QStringList> rows = {header()};
            for (const FileRow& row : kRows) {
                rows.push_back(cells(row, 27));
            }
            EXPECT_TRUE(WriteSheet(base + QStringLiteral(".xlsx"), rows));
            return base + QStringLiteral(".xlsx");
        }
        case Source::Xls: {
            std::vector<QByteArray> texts;
            std::vector<std::vector<const char*>> rows(kRows.size() + 1);
            texts.reserve(27 * rows.size());
            for (size_t r = 0; r < rows.size(); ++r) {
                QStringList values = r == 0 ? header() : cells(kRows[r - 1], 27);
                // The reader gives a row the columns up to its last cell: a blank last cell keeps the row whole.
                if (values.last().isEmpty()) {
                    values.last() = QStringLiteral(" ");
                }
                for (const QString& value : values) {
                    texts.push_back(value.toUtf8());
                    rows[r].push_back(texts.back().constData());
                }
            }
            EXPECT_TRUE(WriteXlsStrings(base + QStringLiteral(".xls"), rows));
            return base + QStringLiteral(".xls");
        }
        case Source::Dbf: {
            std::vector<QStringList> records;
            for (const FileRow& row : kRows) {
                const QStringList all = cells(row, 27);
                QStringList values;
                for (int column : kDbfColumns) {
                    values.append(all.at(column - 1));
                }
                records.push_back(values);
            }
            EXPECT_TRUE(WriteDbf(base + QStringLiteral(".dbf"), kDbfFields, records));
            return base + QStringLiteral(".dbf");
        }
        case Source::Table:
            for (const FileRow& row : kRows) {
                const QStringList all = cells(row, 27);
                QStringList names;
                QStringList values;
                for (size_t i = 0; i < kDbfFields.size(); ++i) {
                    names.append(QString::fromLatin1(kDbfFields[i].name));
                    // The table's DVP columns hold one character: a second digit stands for the two.
                    const QString cell = all.at(kDbfColumns[i] - 1);
                    const QString value = cell == u"0,1" ? QStringLiteral("2") : cell;
                    values.append(value.isEmpty()
                                      ? QStringLiteral("null")
                                      : u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'');
                }
                execute(QStringLiteral("insert into tifcounterpartyinfo (") + names.join(u',') +
                        QStringLiteral(") values (") + values.join(u',') + u')');
            }
            return QStringLiteral("ORACLE@tifcounterpartyinfo");
        }
        return {};
    }
    void setPath(const QString& path) {
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = 'f'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'f', '%1')")
                    .arg(path));
    }
    /// Runs one import; the progress log's lines.
    QString run(bool expected = true) {
        TTradeRivalImport import(nullptr);
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        const bool ran = import.Execute();
        const QString log = import.ProgressForm().LogLines().join(u'\n');
        EXPECT_EQ(ran, expected) << log.toStdString();
        return log;
    }
    /// The number the source gives the row of kRows[index]: a workbook counts its title row.
    int rowNo(int index) const { return index + (GetParam() == Source::Xlsx || GetParam() == Source::Xls ? 2 : 1); }
    /// The rivals by name: code ("#" for the number), interbank ID ("neg" for the negative number), class,
    /// status, phone, remark, bank head and business types.
    QStringList rivals() {
        return rows(QStringLiteral(
            "select vc_name, case when vc_rival_code = to_char(l_rival_id) then '#' else vc_rival_code end, "
            "case when l_bank_id = -l_rival_id then 'neg' else to_char(l_bank_id) end, c_trade_class, c_status, "
            "coalesce(vc_phone, '-'), coalesce(vc_summary, '-'), coalesce(to_char(l_bankhead_id), '-'), "
            "vc_market_types from ttraderival order by vc_name"));
    }
    QTemporaryDir m_dir;
};

TEST_P(TradeRivalImportTest, RowsUpdateByCodeThenByNameAndAddTheOthers) {
    const QString log = run();
    EXPECT_EQ(
        rivals(),
        QStringList({QStringLiteral("O'Neil基金|N1|neg|1|1|-|-|77|31"), QStringLiteral("丙信托|R3|13|1|2|-|-|-|2"),
                     QStringLiteral("乙证券|R2X|12|1|1|-|按名|-|2"), QStringLiteral("全部|#|-999|1|1|-|-|-|2"),
                     QStringLiteral("己基金|#|neg|1|1|-|-|-|2"), QStringLiteral("甲银行|R1|11|1|1|010-9|-|-|2"),
                     QStringLiteral("癸二基金|N9|neg|1|1|-|-|-|2")}))
        << log.toStdString();
    for (const QString& expected :
         {QStringLiteral("第%1行数据与第%2 行数据相同。").arg(rowNo(6)).arg(rowNo(7)),
          QStringLiteral("超出长度限制10(字节)或者不是整数"), QStringLiteral("只能取值0或是1"),
          QStringLiteral("不在数据字典110000项次中"),
          QStringLiteral("第 %1 行：交易对手名称[丙信托]有不同的交易对手编号!").arg(rowNo(9)),
          QStringLiteral("第 %1 行数据有误：关联发行人 [ 无名发行人 ] --- 关联发行人错误!").arg(rowNo(10))}) {
        EXPECT_TRUE(log.contains(expected)) << expected.toStdString() << '\n' << log.toStdString();
    }
}

TEST_P(TradeRivalImportTest, WithoutTheRightToAddOnlyTheKnownRivalsAreUpdated) {
    setParameter(60340, QStringLiteral("0"));
    const QString log = run();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderival")).value(0), u"4");
    EXPECT_EQ(rows(QStringLiteral("select vc_phone from ttraderival where l_rival_id = 1")).value(0), u"010-9");
    EXPECT_TRUE(log.contains(QStringLiteral("第 %1 行：交易对手名称[己基金]不新增对手资料!").arg(rowNo(3))))
        << log.toStdString();
}

std::string sourceName(const ::testing::TestParamInfo<Source>& info) {
    static const char* const names[] = {"xlsx", "xls", "dbf", "table"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Sources, TradeRivalImportTest,
                         ::testing::Values(Source::Xlsx, Source::Xls, Source::Dbf, Source::Table), sourceName);

class TradeRivalTableSourceTest : public TradeRivalImportTest {};

TEST_P(TradeRivalTableSourceTest, ATableThatIsNotInTheSchemaIsNotRead) {
    for (const QString& table : {QStringLiteral("tifcounterpartyinfo where 1=1 union select * from ttraderival"),
                                 QStringLiteral("tnosuchtable")}) {
        bool ran = false;
        try {
            setPath(QStringLiteral("ORACLE@") + table);
            TTradeRivalImport import(nullptr);
            ASSERT_TRUE(import.InitConnection(GetMainDatabaseName()));
            ran = import.Execute();
        } catch (const std::exception&) {
            // A path that names no table is refused before the run.
        }
        EXPECT_FALSE(ran) << table.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttraderival")).value(0), u"4");
}

INSTANTIATE_TEST_SUITE_P(Sources, TradeRivalTableSourceTest, ::testing::Values(Source::Table), sourceName);

} // namespace
