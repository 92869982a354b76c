// The bulk loader on both sending paths: every row once, the cell check, DBF fields, quoting of awkward values,
// the column cache and the failures of the server-load services.
#include "basedata/securities/imports/qmInDbf_bdo.h"

#include <QDir>

#include "platform/base/MavuError.h"
#include "platform/middleware/DbfLoadServices.h"
#include "platform/middleware/Dbftuxedo.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

struct PathCase : testsupport::LabelledCase {
    const char* setting; ///< DBFSQLImport: "1" statements, anything else the server-load services
};

class LoaderTest : public CommonFixture, public testing::WithParamInterface<PathCase> {
protected:
    // The loader is a member and is therefore constructed before SetUp runs. The setting written
    // here has to be in place by the time a test loads, as it decides the sending path.
    void SetUp() override {
        CommonFixture::SetUp();
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Custom"), QStringLiteral("DBFSQLImport"),
                              QString::fromLatin1(GetParam().setting));
        // Sheet cells go to the columns by position: the first to vc_name, then by1, l_amount and
        // d_day. Adding or reordering columns here shifts what the tests load.
        testsupport::createTables(database(),
                                  "create table tloadcheck (vc_name varchar2(40), by1 varchar2(10), l_amount "
                                  "number(10), d_day date);");
        // The upload service accepts only tables it was told about, so the test table is added to
        // the list. Without this the server-load cases would be refused.
        registerDbfLoadServices(BulkLoadTables() << QStringLiteral("tloadcheck"));
    }
    void TearDown() override {
        // The service registry is shared by the whole process. Registering the plain list again
        // keeps tloadcheck out of the tests that follow.
        registerDbfLoadServices(BulkLoadTables());
        CommonFixture::TearDown();
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    /// Loads a sheet of `rows` (a header first) into the table; the result, with the message in m_msg.
    int loadSheet(const std::vector<QStringList>& rows, const QString& table = QStringLiteral("tloadcheck")) {
        const QString file = path("load.xlsx");
        EXPECT_TRUE(WriteSheet(file, rows));
        m_loader.DbfName = file;
        m_loader.DataTableName = table;
        m_loader.DataBaseName = GetMainDatabaseName();
        m_loader.ImpFileMode = TImpFileMode::ifmXls;
        m_loader.ShowProcessBar = false;
        // The result is left unchecked on purpose of the helper's callers: a missing table must
        // also show up as -1 with a message from ExecuteInsert.
        m_loader.LoadDbfFields();
        return m_loader.ExecuteInsert(m_msg);
    }

    TQMInSertDbf1 m_loader;
    QString m_msg;
};

TEST_P(LoaderTest, EverySheetRowLoadsExactlyOnce) {
    std::vector<QStringList> rows{{QStringLiteral("名称")}};
    // 1201 is a prime number, so any block size between 2 and 1200 leaves a partly filled last
    // block. A loader that forgets the remainder loses rows here.
    for (int i = 1; i <= 1201; ++i) {
        rows.push_back({QStringLiteral("r%1").arg(i)});
    }
    ASSERT_EQ(loadSheet(rows), 1) << m_msg.toStdString();
    // Equal total and distinct counts rule out both lost and doubled rows. The query after it
    // checks the first and last row by name, where an error at the edges would show.
    EXPECT_EQ(this->rows(QStringLiteral("select count(*), count(distinct vc_name) from tloadcheck")),
              QStringList{QStringLiteral("1201|1201")});
    EXPECT_EQ(this->rows(QStringLiteral("select count(*) from tloadcheck where vc_name in ('r1', 'r1201')")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(m_loader.LoadedCount(), 1201);
}

// A sheet without data is a success, with result 1 and no message. The upload folder must not even
// be created.
TEST_P(LoaderTest, HeaderOnlySheetSendsNothing) {
    EXPECT_EQ(loadSheet({{QStringLiteral("名称")}}), 1);
    EXPECT_TRUE(m_msg.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tloadcheck")), QStringList{QStringLiteral("0")});
    EXPECT_FALSE(QDir(DbfUploadFolder()).exists());
}

TEST_P(LoaderTest, RejectedCellDropsItsRowAndRowsStillCountEveryRow) {
    QList<int> checkedRows;
    // The handler gets the cell by reference, so it can change what is loaded, and it rejects the
    // row by clearing the flag. The field is the upper-case name of the table column, not the
    // sheet heading: 数量 arrives as L_AMOUNT.
    m_loader.OnXlsDataCheck = [&](TQMInSertDbf1*, const QString& field, QString& value, int row, int col, bool& right) {
        if (col == 0) {
            checkedRows << row;
        }
        if (field == u"L_AMOUNT" && value == u"x") {
            right = false;
        }
        if (field == u"BY1") {
            value = value.toUpper();
        }
    };
    ASSERT_EQ(loadSheet({{QStringLiteral("名称"), QStringLiteral("BY"), QStringLiteral("数量")},
                         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1")},
                         {QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("x")},
                         {QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("3")}}),
              1)
        << m_msg.toStdString();
    // The handler notes the row at column 0, once per row. The rejected second row keeps its
    // number, so the last row is still 3 and messages built on it match the sheet.
    EXPECT_EQ(checkedRows, (QList<int>{1, 2, 3}));
    // The row of c is dropped whole, while the changed values B and F reach the table.
    EXPECT_EQ(rows(QStringLiteral("select vc_name, by1, l_amount from tloadcheck order by vc_name")),
              (QStringList{QStringLiteral("a|B|1"), QStringLiteral("e|F|3")}));
}

TEST_P(LoaderTest, AwkwardTextsLoadVerbatim) {
    // These values contain the characters that delimit texts in a statement and fields or lines in
    // an upload. The last one combines quotes, a comma and a line end, and would split into
    // several fields if it were not escaped.
    const QStringList names{QStringLiteral("O'Neil"), QStringLiteral("say \"hi\""), QStringLiteral("a,b"),
                            QStringLiteral("line1\nline2"), QStringLiteral("\"\",\n")};
    std::vector<QStringList> sheet{{QStringLiteral("名称")}};
    for (const QString& name : names) {
        sheet.push_back({name});
    }
    ASSERT_EQ(loadSheet(sheet), 1) << m_msg.toStdString();
    QStringList loaded;
    const mavu::sql::ResultSet result = database().query("select vc_name from tloadcheck");
    for (size_t r = 0; r < result.rowCount(); ++r) {
        loaded << mavu::sql::cellString(result, r, 0);
    }
    // The query has no order, so both lists are sorted before the comparison.
    loaded.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(loaded, expected);
}

TEST_P(LoaderTest, MissingTableHasNoFields) {
    EXPECT_EQ(loadSheet({{QStringLiteral("名称")}, {QStringLiteral("a")}}, QStringLiteral("tnosuchtable")), -1);
    EXPECT_EQ(m_msg, QStringLiteral("DBF文件中字段为空！"));
}

TEST_P(LoaderTest, DbfFieldByLoadsIntoColumnBy1) {
    const QString file = path("load.dbf");
    // BY is a reserved word in Oracle, so the table calls the column by1 and the loader has to map
    // the DBF field to it. OTHER has no column at all: it is reported as absent and skipped
    // without failing the load.
    ASSERT_TRUE(
        WriteDbf(file, {{"VC_NAME", 'C', 20}, {"BY", 'C', 10}, {"D_DAY", 'D', 8}, {"OTHER", 'C', 4}},
                 {{QStringLiteral("债券甲"), QStringLiteral("x1"), QStringLiteral("20261224"), QStringLiteral("z")},
                  {QStringLiteral("乙"), QStringLiteral("x2"), QString(), QStringLiteral("z")}}));
    m_loader.DbfName = file;
    m_loader.DataTableName = QStringLiteral("tloadcheck");
    m_loader.DataBaseName = GetMainDatabaseName();
    m_loader.ShowProcessBar = false;
    ASSERT_EQ(m_loader.LoadDbfFields(), 1);
    EXPECT_EQ(m_loader.AbsentFields(), QStringLiteral("OTHER"));
    ASSERT_EQ(m_loader.ExecuteInsert(m_msg), 1) << m_msg.toStdString();
    EXPECT_EQ(m_loader.RecordCount(), 2);
    // The second record has no date. It must load as null, which leaves nothing after the last
    // bar.
    EXPECT_EQ(rows(QStringLiteral("select vc_name, by1, to_char(d_day, 'yyyymmdd') from tloadcheck order by by1")),
              (QStringList{QStringLiteral("债券甲|x1|20261224"), QStringLiteral("乙|x2|")}));
}

TEST_P(LoaderTest, SecondLoadIntoTheSameTableKeepsItsColumnList) {
    ASSERT_EQ(loadSheet({{QStringLiteral("名称")}, {QStringLiteral("a")}}), 1) << m_msg.toStdString();
    // The column list was read and kept during the first load, so this new column stays unknown to
    // the second. Its fifth cell, "extra", is therefore ignored and vc_extra is null in both rows,
    // shown as '-'.
    testsupport::addTextColumn(database(), "tloadcheck", "vc_extra");
    ASSERT_EQ(loadSheet({{QStringLiteral("名称"), QStringLiteral("BY"), QStringLiteral("数量"), QStringLiteral("日期"),
                          QStringLiteral("外")},
                         {QStringLiteral("b"), QString(), QString(), QString(), QStringLiteral("extra")}}),
              1)
        << m_msg.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_name, nvl(vc_extra, '-') from tloadcheck order by vc_name")),
              (QStringList{QStringLiteral("a|-"), QStringLiteral("b|-")}));
}

// A missing choice, the empty setting, has to behave like "0" and take the server-load path.
INSTANTIATE_TEST_SUITE_P(Paths, LoaderTest,
                         testing::Values(PathCase{{"statements"}, "1"}, PathCase{{"server_load"}, "0"},
                                         PathCase{{"server_load_by_default"}, ""}),
                         testsupport::byLabel);

// A suite of its own, so that its test runs with the statement setting alone and not with the
// three of the base class.
class StatementPathTest : public LoaderTest {};

// The text closes a value list and adds a second statement. It has to fail as a bad number instead
// of being run as part of the statement, and its row must not arrive.
TEST_P(StatementPathTest, TextInANumberColumnFailsItsBlock) {
    EXPECT_EQ(loadSheet({{QStringLiteral("名称"), QStringLiteral("BY"), QStringLiteral("数量")},
                         {QStringLiteral("a"), QString(), QStringLiteral("1) ; delete from tloadcheck --")}}),
              -1);
    EXPECT_TRUE(m_msg.startsWith(QStringLiteral("导入出错："))) << m_msg.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tloadcheck")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Paths, StatementPathTest, testing::Values(PathCase{{"statements"}, "1"}),
                         testsupport::byLabel);

struct FailureCase : testsupport::LabelledCase {
    const char* service;
};

class ServerLoadFailureTest : public CommonFixture, public testing::WithParamInterface<FailureCase> {
protected:
    // The tests replace services in the shared registry. The regular ones are put back here for
    // whatever runs next.
    void TearDown() override {
        registerDbfLoadServices(BulkLoadTables());
        CommonFixture::TearDown();
    }

    /// Loads a sheet of one code into the staging table on the server path; the result, with the message in `msg`.
    int loadCode(QString& msg) {
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Custom"), QStringLiteral("DBFSQLImport"),
                              QStringLiteral("0"));
        const QString file = m_dir.filePath(QStringLiteral("load.xlsx"));
        EXPECT_TRUE(WriteSheet(file, {{QStringLiteral("代码")}, {QStringLiteral("600000")}}));
        TQMInSertDbf1 loader;
        loader.DbfName = file;
        loader.DataTableName = QStringLiteral("tstockinfo_import");
        loader.DataBaseName = GetMainDatabaseName();
        loader.ImpFileMode = TImpFileMode::ifmXls;
        loader.ShowProcessBar = false;
        // LoadDbfFields is not called first here, unlike in the other helper, so ExecuteInsert has
        // to find the fields by itself.
        return loader.ExecuteInsert(msg);
    }
};

// A reply without a file name and without a text names the service and shows the reply.
TEST_F(ServerLoadFailureTest, AReplyWithoutAFileNameNamesItsService) {
    // The service returns 0, but that alone is not a success: without a FileName the loader cannot
    // go on. As ErrMsg is empty, the raw reply is appended to the message, beginning with its
    // field <ErrMsg>.
    ServiceRegistry::instance().registerService(QStringLiteral("svc_begin_impt"), [](ServiceContext& context) -> int {
        context.reply.Add(QStringLiteral("ErrMsg"), QString());
        return 0;
    });
    QString msg;
    EXPECT_EQ(loadCode(msg), -1);
    EXPECT_TRUE(msg.startsWith(QStringLiteral("导入出错：导入dbf文件调用[svc_begin_impt]服务出错：<ErrMsg>")))
        << msg.toStdString();
}

// The full-disk words may stand in any field of the reply, not only in ErrMsg.
TEST_F(ServerLoadFailureTest, AFullDiskReplyDropsTheFileNameAndIsShown) {
    // This reply looks complete, with a return of 0 and a file name. The words in vc_remark must
    // still stop the load.
    ServiceRegistry::instance().registerService(QStringLiteral("svc_begin_impt"), [](ServiceContext& context) -> int {
        context.reply.Add(QStringLiteral("ErrMsg"), QString());
        context.reply.Add(QStringLiteral("FileName"), QStringLiteral("upload.dat"));
        context.reply.Add(QStringLiteral("vc_remark"), QStringLiteral("后台服务器硬盘空间不足"));
        return 0;
    });
    QString msg;
    EXPECT_EQ(loadCode(msg), -1);
    // Three boxes are expected in all, and the first carries the server's text.
    ASSERT_EQ(m_ui.boxes().size(), 3u);
    EXPECT_TRUE(m_ui.boxes().front().text.contains(QStringLiteral("后台服务器硬盘空间不足")))
        << m_ui.boxes().front().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo_import")), QStringList{QStringLiteral("0")});
}

// An upload packet may name only a staging table of the loader.
TEST_F(ServerLoadFailureTest, AnUploadIntoAnotherTableIsRefused) {
    for (const char* table : {"toperator", "tstockinfo_import"}) {
        TqmPackage request;
        request.Add(QStringLiteral("vc_table_name"), QString::fromLatin1(table));
        request.Add(QStringLiteral("vc_field_list"), QStringLiteral("vc_report_code"));
        request.Add(QStringLiteral("vc_impt_direct"), QStringLiteral("FALSE"));
        QString reply;
        // CallService returns 0 on success. The two sides are both true for the staging table and
        // both false for toperator, so one line checks the acceptance and the refusal. Apart from
        // the table name the requests are the same.
        EXPECT_EQ(Dbftuxedo::CallService(QStringLiteral("svc_begin_impt"), request.GetText(), reply) == 0,
                  QLatin1String(table) == u"tstockinfo_import")
            << table << ' ' << reply.toStdString();
    }
}

// The message names the service, so that a failure without a text of its own still tells what failed.
TEST_P(ServerLoadFailureTest, AFailedCallEndsTheLoadWithItsReply) {
    const QString service = QString::fromLatin1(GetParam().service);
    for (const QString& reply : {QStringLiteral("后台出错"), QString()}) {
        // Registering all services first undoes the replacement made in the previous round, so
        // that exactly one service fails each time. The reply is captured by value because the
        // registry keeps the handler beyond this round.
        registerDbfLoadServices(BulkLoadTables());
        ServiceRegistry::instance().registerService(service,
                                                    [reply](ServiceContext&) -> int { throw MavuError(reply); });
        QString msg;
        EXPECT_EQ(loadCode(msg), -1);
        // With an empty reply the message ends right after the colon and still names the service.
        EXPECT_EQ(msg, QStringLiteral("导入出错：导入dbf文件调用[") + service + QStringLiteral("]服务出错：") + reply);
        // This also holds for svc_end_tran, which fails after the rows were sent: nothing may be
        // left in the table.
        EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo_import")), QStringList{QStringLiteral("0")});
        EXPECT_TRUE(
            QString::fromUtf8(testsupport::fileBytes(mavu::Settings::besideHost(QStringLiteral("dealdesk.log"))))
                .contains(QStringLiteral("导入dbf文件调用[") + service + QStringLiteral("]服务出错：") + reply));
    }
}

// The three services fail at different stages of a load: at its announcement, at the start of the
// transaction and at its end.
INSTANTIATE_TEST_SUITE_P(Services, ServerLoadFailureTest,
                         testing::Values(FailureCase{{"begin_impt"}, "svc_begin_impt"},
                                         FailureCase{{"begin_tran"}, "svc_begin_tran"},
                                         FailureCase{{"end_tran"}, "svc_end_tran"}),
                         testsupport::byLabel);

// Every value is written in quotes, also an empty one, and a quote inside is doubled: x"y becomes
// "x""y". Because of the quotes, the comma in 1,2 and the line end in the second row belong to the
// value and do not end a field or a line.
TEST(DbfUploadFormatTest, LinesParseBackToTheirValues) {
    const std::vector<QStringList> rows{{QStringLiteral("a"), QString(), QStringLiteral("x\"y")},
                                        {QStringLiteral("1,2"), QStringLiteral("l1\r\nl2"), QStringLiteral("\"")}};
    QString text;
    for (const QStringList& row : rows) {
        text += DbfUploadLine(row) + QStringLiteral("\r\n");
    }
    EXPECT_EQ(DbfUploadLine(rows[0]), QStringLiteral("\"a\",\"\",\"x\"\"y\""));
    EXPECT_EQ(ParseDbfUpload(text), rows);
    // The parser is strict: a field without quotes and a quote that is never closed are both
    // errors, and no partial rows are returned.
    EXPECT_THROW(ParseDbfUpload(QStringLiteral("\"a\",b\r\n")), MavuError);
    EXPECT_THROW(ParseDbfUpload(QStringLiteral("\"a")), MavuError);
}

} // namespace
