// A parser registered by class name, running a CSV through the whole import run.
#include "import/ImportParser.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>

#include "common/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/TestFiles.h"

namespace {

/// Imports code,value rows into ttestimport; a value that is no number is a row error.
class TTestValueImport : public TImportParser {
public:
    explicit TTestValueImport(QObject* owner) : TImportParser(owner, QStringLiteral("T"), QStringLiteral("测试导入")) {}

    std::function<void(int row)> onRow;
    QStringList stopCaptions;
    int refusedCloses = 0;

protected:
    bool ImportRow(TDataFileParser& file, int row) override {
        stopCaptions.append(ProgressForm().btnStop->text());
        refusedCloses += ProgressForm().close() ? 0 : 1;
        if (onRow) {
            onRow(row);
        }
        const QString value = file.FieldByName(QStringLiteral("value")).GetValue();
        if (!IsValidFloat(value)) {
            ProgressForm().AddRowError(row, QStringLiteral("数值"), value, QStringLiteral("不是数字"));
            return false;
        }
        ExecuteADOSQL(Query(), QStringLiteral("insert into ttestimport (vc_code, en_value) values (") +
                                   QuotedStr(file.FieldByName(QStringLiteral("code")).GetValue()) + u',' + value +
                                   u')');
        return true;
    }
    QString RefreshText() const override { return QStringLiteral("ttestimport"); }
};

class ImportParserTest : public MessagingFixture {
protected:
    static void SetUpTestSuite() {
        TClsBase::RegisterClass(QStringLiteral("TTestValueImport"),
                                [](QObject* owner) { return new TTestValueImport(owner); });
    }
    void SetUp() override {
        MessagingFixture::SetUp();
        execute(QStringLiteral("create table ttestimport (vc_code varchar2(8), en_value number(10,2))"));
        const QString file = m_dir.filePath(QStringLiteral("values.csv"));
        ASSERT_TRUE(testsupport::writeFile(file, "code,value\nA,1.5\nB,x\nC,3\n"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) "
                               "values ('9', 'T', '%1')")
                    .arg(file));
        m_parser.reset(static_cast<TTestValueImport*>(TClsBase::CreateByName(QStringLiteral("ttestvalueimport"))));
        ASSERT_TRUE(m_parser);
        ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    }
    void TearDown() override {
        m_parser.reset();
        MessagingFixture::TearDown();
    }
    QString scalar(const QString& sql) { return FetchSQL(m_parser->Query(), sql, 0).toString(); }

    std::unique_ptr<TTestValueImport> m_parser;
};

TEST_F(ImportParserTest, RunsTheFileThroughTheWholeRun) {
    EXPECT_TRUE(m_parser->Execute());

    EXPECT_EQ(m_parser->stopCaptions, QStringList({"中止(&I)", "中止(&I)", "中止(&I)"}));
    EXPECT_EQ(m_parser->refusedCloses, 3);
    EXPECT_EQ(m_parser->ProgressForm().btnStop->text(), QStringLiteral("确定(&O)"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
    const QStringList log = m_parser->ProgressForm().LogLines();
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("第 2 行数据有误：数值 [ x ] --- 不是数字!")));
    EXPECT_TRUE(
        log.join(u'\n').contains(QStringLiteral("导入记录统计，总计：3条，有效记录：2条，成功：2条，失败：1条")));
    const QString daily =
        m_dir.filePath(QStringLiteral("logs/DataImport_Log_") +
                       QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt"));
    EXPECT_TRUE(fromGbk(testsupport::fileBytes(daily)).contains(QStringLiteral("第 2 行数据有误")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '测试导入'")),
              QStringLiteral("1"));
    EXPECT_TRUE(services().contains(QStringLiteral("svc_ref_tabmem")));
}

TEST_F(ImportParserTest, StopButtonEndsTheRunAtTheRow) {
    m_parser->onRow = [this](int row) {
        if (row == 1) {
            m_parser->ProgressForm().btnStop->click();
        }
    };
    EXPECT_TRUE(m_parser->Execute());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("1"));
    EXPECT_EQ(m_parser->stopCaptions.size(), 1);
}

TEST_F(ImportParserTest, MissingFileIsLoggedAndNothingIsImported) {
    execute(QStringLiteral("update tinterfacepath set vc_path = '/nowhere/v.csv' where c_interface_subtype = 'T'"));
    const auto parser = std::unique_ptr<TClsBase>(TClsBase::CreateByName(QStringLiteral("TTestValueImport")));
    ASSERT_TRUE(parser->InitConnection(GetMainDatabaseName()));
    EXPECT_FALSE(parser->Execute());
    EXPECT_EQ(parser->LastError, QStringLiteral("文件[/nowhere/v.csv]不存在或无法访问."));
}

} // namespace
