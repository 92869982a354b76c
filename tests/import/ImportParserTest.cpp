// A parser registered by class name, running a CSV through the whole import run.
#include "import/ImportParser.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QPushButton>

#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/ImportStatement.h"
#include "import/ParserDialogs.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/host/HostInterface.h"
#include "platform/sql/Database.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

/// Imports code,value rows into ttestimport; a value that is no number is a row error. Its source and run log
/// are shown in the base dialogs, or have no windows.
class TTestValueImport : public TImportParser {
public:
    // The default windows = true hands over a TParserDialogs, and that is what the registered
    // factory gets because it passes just the owner. With false the base receives a null pointer,
    // so GetProgressForm() is null and the log is kept without a form.
    explicit TTestValueImport(QObject* owner, bool windows = true)
        : TImportParser(owner, QStringLiteral("T"), QStringLiteral("测试导入"),
                        windows ? std::make_unique<TParserDialogs>(QStringLiteral("T"), TConfigFactory(), nullptr)
                                : nullptr) {}

    // The cast is on a reference, so it throws std::bad_cast when RunLog() is not a progress form.
    // Call it on a parser made with windows, or check GetProgressForm() first.
    TQmImportDataProgressFrm& ProgressForm() const { return dynamic_cast<TQmImportDataProgressFrm&>(RunLog()); }

    // Called before the row's value is read or inserted, so whatever it does happens while that
    // row is still pending.
    std::function<void(int row)> onRow;
    // Gets one entry per row handled while the form exists, rows that fail included, so its size
    // also tells how many rows the run reached.
    QStringList stopCaptions;
    int refusedCloses = 0;

protected:
    // The row is the line number in the file with the header as 1. True counts the row as a
    // success; on false the error has already been logged and nothing was inserted.
    bool ImportRow(TDataFileParser& file, int row) override {
        // Without windows there is no form to read, and ProgressForm() would throw.
        if (GetProgressForm()) {
            stopCaptions.append(ProgressForm().btnStop->text());
            // QWidget::close() returns false when the form ignores the close event, so this counts
            // the attempts that failed to close it during the run.
            refusedCloses += ProgressForm().close() ? 0 : 1;
        }
        if (onRow) {
            onRow(row);
        }
        const QString value = file.FieldByName(QStringLiteral("value")).GetValue();
        const QVariant number = ImportNumber(value);
        // A text such as "x" gives an invalid QVariant. Returning here, before the insert, keeps
        // the bad row out of the table while the run goes on to the next one.
        if (!number.isValid()) {
            RunLog().AddRowError(row, QStringLiteral("数值"), value, QStringLiteral("不是数字"));
            return false;
        }
        insert({file.FieldByName(QStringLiteral("code")).GetValue(), number});
        return true;
    }
    // The counterpart of ImportRow for a database source. It reads the form without a check, so it
    // needs a parser with windows.
    bool ImportTableRow(TQMADOQuery& table, int row) override {
        stopCaptions.append(ProgressForm().btnStop->text());
        if (onRow) {
            onRow(row);
        }
        // The parser's query holds the table; the rows go through the run's statement.
        insert({table.GetFieldValue(QStringLiteral("vc_code")), table.GetFieldValue(QStringLiteral("en_value"))});
        return true;
    }
    QString RefreshText() const override { return QStringLiteral("ttestimport"); }

private:
    // Prepares the statement at the first good row and reuses it for the later ones. Database() is
    // therefore not touched before a row arrives, by which time InitConnection must have run.
    // Values bind by position: code to :1, number to :2.
    void insert(const QVariantList& values) {
        if (!m_insert) {
            m_insert = std::make_unique<TImportStatement>(
                Database(), QStringLiteral("insert into ttestimport (vc_code, en_value) values (:1, :2)"));
        }
        m_insert->Execute(values);
    }

    // Stays null until the first insert. As a member of the derived class it is destroyed before
    // the base part of the parser.
    std::unique_ptr<TImportStatement> m_insert;
};

/// A host whose main window the module's dialogs go over.
class TestHost : public mavu::host::HostApplication {
public:
    std::optional<QWidget*> mainWindow() override { return &window; }
    void closeHostForm(QWidget*) override {}
    QWidget window;
};

/// Records the host messages its window receives.
class MessageRecorder : public QObject {
public:
    QList<std::pair<int, qint64>> messages;

protected:
    // Records host messages and passes every event on; the base implementation returns false, so
    // the window still receives them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* message = dynamic_cast<mavu::host::HostMessageEvent*>(event)) {
            messages.append({message->message(), message->value()});
        }
        return QObject::eventFilter(watched, event);
    }
};

// Gives each test a fresh ttestimport table, a three-row CSV whose middle row is bad, and a
// connected parser whose configured path leads to that CSV. Tests that change the configured path
// make their own parser afterwards, because the path is resolved at creation.
class ImportParserTest : public MessagingFixture {
protected:
    static void SetUpTestSuite() {
        // Once per process: the suites of this file share the class.
        static const bool registered = [] {
            TClsBase::RegisterClass(QStringLiteral("TTestValueImport"),
                                    [](QObject* owner) { return new TTestValueImport(owner); });
            return true;
        }();
        Q_UNUSED(registered)
    }
    void SetUp() override {
        MessagingFixture::SetUp();
        testsupport::createTables(database(), "create table ttestimport (vc_code varchar2(8), en_value number(10,2))");
        const QString file = m_dir.filePath(QStringLiteral("values.csv"));
        // The header is row 1, so A is row 2, B with its bad value is row 3 and C is row 4: two
        // rows can be imported and one fails.
        ASSERT_TRUE(testsupport::writeFile(file, "code,value\nA,1.5\nB,x\nC,3\n"));
        // The base seed holds the path of subtype "T" (the index-provider valuations): the test's replaces it.
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = 'T'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) "
                               "values ('9', 'T', '%1')")
                    .arg(file));
        // The name is in lower case although the class was registered in mixed case, so the lookup
        // has to ignore case. The path row must be in place by now. The static_cast holds because
        // the registered factory makes exactly this type.
        m_parser.reset(static_cast<TTestValueImport*>(TClsBase::CreateByName(QStringLiteral("ttestvalueimport"))));
        ASSERT_TRUE(m_parser);
        ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    }
    void TearDown() override {
        // The parser goes first, while what the base fixture set up still exists.
        m_parser.reset();
        MessagingFixture::TearDown();
    }
    // Reads through m_parser's query even when a test runs another parser, so such a test sees the
    // rows from outside the parser that wrote them.
    QString scalar(const QString& sql) { return FetchSQL(m_parser->Query(), sql, 0).toString(); }

    std::unique_ptr<TTestValueImport> m_parser;
};

TEST_F(ImportParserTest, RunsTheFileThroughTheWholeRun) {
    EXPECT_TRUE(m_parser->Execute());

    // Three captions for three data rows: B is recorded too, since the caption is taken before its
    // value is checked.
    EXPECT_EQ(m_parser->stopCaptions, QStringList({"中止(&I)", "中止(&I)", "中止(&I)"}));
    EXPECT_EQ(m_parser->refusedCloses, 3);
    // Once the run is over the same button changes from stopping to confirming.
    EXPECT_EQ(m_parser->ProgressForm().btnStop->text(), QStringLiteral("确定(&O)"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
    const QStringList log = m_parser->ProgressForm().LogLines();
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("第 3 行数据有误：数值 [ x ] --- 不是数字!")));
    EXPECT_TRUE(
        log.join(u'\n').contains(QStringLiteral("导入记录统计，总计：3条，有效记录：2条，成功：2条，失败：1条")));
    const QString daily =
        m_dir.filePath(QStringLiteral("logs/DataImport_Log_") +
                       QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt"));
    // The daily log is written in GBK, so its bytes are decoded before the search.
    EXPECT_TRUE(fromGbk(testsupport::fileBytes(daily)).contains(QStringLiteral("第 3 行数据有误")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '测试导入'")),
              QStringLiteral("1"));
    EXPECT_TRUE(services().contains(QStringLiteral("svc_ref_tabmem")));
}

TEST_F(ImportParserTest, WithoutWindowsTheRunReadsItsSourceAndKeepsItsLog) {
    // Made directly rather than by name, because the registered factory offers no way to leave out
    // the windows.
    TTestValueImport parser(nullptr, false);
    ASSERT_TRUE(parser.InitConnection(GetMainDatabaseName()));
    EXPECT_EQ(parser.GetConfigForm(), nullptr);
    EXPECT_EQ(parser.GetProgressForm(), nullptr);
    // Mode 1 returns true after an accepted dialog; with no dialog to show it returns false.
    EXPECT_FALSE(parser.ShowConfig(1));
    QString path;
    parser.GetFilePath(path);
    EXPECT_EQ(path, m_dir.filePath(QStringLiteral("values.csv")));

    EXPECT_TRUE(parser.Execute());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
    EXPECT_FALSE(parser.RunLog().Running());
    const QString log = parser.RunLog().LogLines().join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("导入信息开始运行!")));
    EXPECT_TRUE(log.contains(QStringLiteral("第 3 行数据有误：数值 [ x ] --- 不是数字!")));
    EXPECT_TRUE(log.contains(QStringLiteral("导入记录统计，总计：3条，有效记录：2条，成功：2条，失败：1条")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '测试导入'")),
              QStringLiteral("1"));
}

TEST_F(ImportParserTest, ARowOfBytesNeitherUtf8NorGbkIsRefusedAndNamed) {
    // GBK text whose row C holds a lead byte followed by a line end where its second byte would be.
    QByteArray bytes = toGbk(QStringLiteral("code,value\nA,1.5\n证券,2\n"));
    // The byte 0x81 opens a two-byte GBK character, but the comma after it (0x2C) lies below 0x40,
    // the lowest second byte. The comma still separates the columns, which is why the error names
    // column 1 and not the whole line.
    bytes += "C\x81,3\n";
    ASSERT_TRUE(testsupport::writeFile(m_dir.filePath(QStringLiteral("values.csv")), bytes));
    // One undecodable row does not fail the run: A and the Chinese code are still imported.
    EXPECT_TRUE(m_parser->Execute());
    EXPECT_EQ(rows(QStringLiteral("select vc_code from ttestimport order by vc_code")),
              (QStringList{QStringLiteral("A"), QStringLiteral("证券")}));
    const QString log = m_parser->ProgressForm().LogLines().join(u'\n');
    // The unreadable byte is shown as U+FFFD. Row 4 counts the header as 1, A as 2 and the Chinese
    // code as 3.
    EXPECT_TRUE(log.contains(
        QStringLiteral("第 4 行数据有误：第1列 [ C\uFFFD ] --- 第4行第1列的文字既不是UTF-8也不是GBK编码!")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("导入记录统计，总计：3条，有效记录：2条，成功：2条，失败：1条")));
}

TEST_F(ImportParserTest, StopButtonEndsTheRunAtTheRow) {
    // The hook runs before the insert of its row, so clicking stop at row 2 still lets A in; the
    // run ends before row 3.
    m_parser->onRow = [this](int row) {
        // The file's row 2, below the header, is the first row of data.
        if (row == 2) {
            m_parser->ProgressForm().btnStop->click();
        }
    };
    // A stopped run still returns true, so the result alone does not tell it from a complete one.
    EXPECT_TRUE(m_parser->Execute());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("1"));
    EXPECT_EQ(m_parser->stopCaptions.size(), 1);
}

TEST_F(ImportParserTest, ABadLineEndsTheRunAndKeepsTheRowsBeforeIt) {
    const QString file = m_dir.filePath(QStringLiteral("values.csv"));
    // The quote before B is never closed, so reading breaks off at row 3. A is already in, and C
    // is not reached although its own line is well formed.
    ASSERT_TRUE(testsupport::writeFile(file, "code,value\nA,1.5\n\"B,2\nC,3\n"));
    // Execute returns true here as well; the failure shows in LastError.
    EXPECT_TRUE(m_parser->Execute());
    EXPECT_EQ(m_parser->LastError, QStringLiteral("数据有误！引号未成对出现！"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("1"));
    // Nothing of the run is left open: another connection writes at once.
    mavu::sql::Database other(m_file);
    other.execute("insert into ttestimport (vc_code, en_value) values ('Z', 1)");
}

TEST_F(ImportParserTest, AnAdoParserRunsInOneTransactionOfItsConnection) {
    const auto parser = std::unique_ptr<TTestValueImport>(
        static_cast<TTestValueImport*>(TClsBase::CreateByName(QStringLiteral("TTestValueImport"))));
    parser->UseADO = true;
    ASSERT_TRUE(parser->InitConnection(m_file));
    bool inTransaction = false;
    // Sampled inside a row, because the transaction is expected to be open during the run and
    // closed once Execute returns.
    parser->onRow = [&](int) { inTransaction = parser->Database().inTransaction(); };

    EXPECT_TRUE(parser->Execute());
    EXPECT_TRUE(inTransaction);
    EXPECT_FALSE(parser->Database().inTransaction());
    // The count goes through m_parser's query, not this parser's. It also shows that the failed
    // row B does not undo A and C.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
}

TEST_F(ImportParserTest, MissingFileIsLoggedAndNothingIsImported) {
    execute(QStringLiteral("update tinterfacepath set vc_path = '/nowhere/v.csv' where c_interface_subtype = 'T'"));
    // A new parser is needed, since m_parser resolved the old path in SetUp. Unlike an unknown
    // table, a missing file does not stop creation; it is reported by Execute.
    const auto parser = std::unique_ptr<TClsBase>(TClsBase::CreateByName(QStringLiteral("TTestValueImport")));
    ASSERT_TRUE(parser->InitConnection(GetMainDatabaseName()));
    EXPECT_FALSE(parser->Execute());
    EXPECT_EQ(parser->LastError, QStringLiteral("文件[/nowhere/v.csv]不存在或无法访问."));
}

TEST_F(ImportParserTest, ADatabaseSourceImportsTheRowsOfItsTable) {
    testsupport::createTables(database(), "create table tifbondval (vc_code varchar2(8), en_value number(10,2))");
    execute(QStringLiteral("insert into tifbondval values ('X', 2.5)"));
    execute(QStringLiteral("insert into tifbondval values ('Y', 4)"));
    // The prefix before @ turns the path into a table source. It is lower case here and upper case
    // in the refused cases below, and the table name differs in case from its create statement, so
    // neither depends on case.
    execute(QStringLiteral("update tinterfacepath set vc_path = 'oracle@TIFBONDVAL' where c_interface_subtype = 'T'"));
    const auto parser = std::unique_ptr<TTestValueImport>(
        static_cast<TTestValueImport*>(TClsBase::CreateByName(QStringLiteral("TTestValueImport"))));
    ASSERT_TRUE(parser->InitConnection(GetMainDatabaseName()));

    EXPECT_TRUE(parser->Execute());
    // Two captions for the two table rows show that they went through ImportTableRow.
    EXPECT_EQ(parser->stopCaptions, QStringList({"中止(&I)", "中止(&I)"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport where vc_code in ('X', 'Y')")),
              QStringLiteral("2"));
    EXPECT_TRUE(parser->ProgressForm().LogLines().join(u'\n').contains(QStringLiteral("总计：2条")));
}

// The inner braces of each case fill the label of the base, the second value the configured path.
struct TableSourceCase : testsupport::LabelledCase {
    QString path;
};

// Reuses the whole fixture, so m_parser is made with the valid CSV path before the test body
// replaces it.
class ImportTableSourceTest : public ImportParserTest, public testing::WithParamInterface<TableSourceCase> {};

TEST_P(ImportTableSourceTest, OnlyATableOfTheDatabaseIsRead) {
    // QuotedStr turns the path into an SQL literal, so the semicolon or double quotes in a case
    // reach the table as plain text.
    execute(QStringLiteral("update tinterfacepath set vc_path = :p where c_interface_subtype = 'T'")
                .replace(QStringLiteral(":p"), QuotedStr(GetParam().path)));
    const QString paths = scalar(QStringLiteral("select count(*) from tinterfacepath"));
    // The configuration is resolved as the parser is made.
    try {
        // Creation is expected to throw, so the delete matters just when it does not: it frees the
        // parser before FAIL reports the case.
        delete TClsBase::CreateByName(QStringLiteral("TTestValueImport"));
        FAIL() << "made";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("取接口信息表的路径信息出错!"));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from toperator")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tinterfacepath")), paths);
}

// The last case names a table that exists, yet its quoted form is refused like the missing table,
// the appended statement and the subquery.
INSTANTIATE_TEST_SUITE_P(
    Names, ImportTableSourceTest,
    testing::Values(TableSourceCase{{"NoSuchTable"}, QStringLiteral("ORACLE@TNOSUCHTABLE")},
                    TableSourceCase{{"Statement"}, QStringLiteral("ORACLE@tinterfacepath; delete from toperator")},
                    TableSourceCase{{"Subquery"}, QStringLiteral("ORACLE@(select * from toperator)")},
                    TableSourceCase{{"QuotedName"}, QStringLiteral("ORACLE@\"tinterfacepath\"")}),
    testsupport::byLabel);

TEST_F(ImportParserTest, ConfigurationModesShowTheDialogOrAskTheHost) {
    TestHost host;
    // The host is a local object registered by pointer, so it has to be unregistered before the
    // test returns.
    mavu::host::HostInterface::setHost(&host);
    MessageRecorder recorder;
    host.window.installEventFilter(&recorder);

    // Mode 1: a new dialog, OK gives true.
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    EXPECT_TRUE(m_parser->ShowConfig(1));

    // Mode 0 on its own asks the host to show the configuration.
    EXPECT_FALSE(m_parser->ShowConfig(0));
    // The request is posted rather than sent, so it reaches the recorder when the queue is flushed
    // here.
    QCoreApplication::sendPostedEvents(&host.window);
    EXPECT_EQ(recorder.messages, (QList<std::pair<int, qint64>>{{1231, 1001}}));

    // Answering the host's command 1001 the dialog goes over the disabled host window.
    m_parser->HostCommand = 1001;
    // The starting values are the opposite of what is expected, so the checks fail if the dialog
    // never opens.
    bool hostEnabled = true;
    bool dialogEnabled = false;
    QWidget* parent = nullptr;
    m_ui.pushDialog([&](QDialog& dialog) {
        hostEnabled = host.window.isEnabled();
        dialogEnabled = dialog.isEnabled();
        parent = dialog.parentWidget();
        dialog.accept();
    });
    // Mode 0 returns false even though the dialog was accepted, unlike mode 1.
    EXPECT_FALSE(m_parser->ShowConfig(0));
    EXPECT_FALSE(hostEnabled);
    EXPECT_TRUE(dialogEnabled);
    EXPECT_EQ(parent, &host.window);
    EXPECT_TRUE(host.window.isEnabled());
    // The form is detached from the host window again, so destroying that window does not delete
    // it as a child.
    EXPECT_EQ(m_parser->GetConfigForm()->parentWidget(), nullptr);
    // Still the one message from before: with HostCommand set the dialog is shown directly and the
    // host is not asked again.
    EXPECT_EQ(recorder.messages.size(), 1);
    mavu::host::HostInterface::setHost(nullptr);
}

} // namespace
