// The rival group member import over workbooks written as the member export writes them (.xlsx content under an
// ".xls" name), one sheet per group: the four match modes, append and overwrite modes with their refusals and
// counts, a group whose block fails in overwrite mode, and the frame's import button, on the rows of
// data/groups.sql.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "counterparties/groups/TradeRivalDetailConfig.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "counterparties/groups/objTradeRivalDetailImport.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/office/SheetsExport.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

/// A sheet of a member workbook: its name and its rows (the rival cell, the operation cell).
struct MemberSheet {
    QString name;
    std::vector<std::pair<QVariant, QString>> rows;
};

// The import finds its workbook through the interface path row, so a test first writes a book or
// sets a path and then calls run. Parameter 60830 selects the column by which a rival cell is
// matched.
class RivalMemberImportTest : public GroupsFixture {
protected:
    /// Writes the workbook and points the member import's interface row at it.
    void writeBook(const std::vector<MemberSheet>& sheets) {
        std::vector<mavu::office::NamedSheet> named;
        for (const MemberSheet& sheet : sheets) {
            // The headings take row 1 of the sheet, so the first entry of `rows` is row 2 in the
            // import's messages.
            mavu::office::GridTable table{{QStringLiteral("交易对手"), QStringLiteral("操作")}, {}};
            for (const auto& [rival, operation] : sheet.rows) {
                table.rows.push_back({rival, operation});
            }
            named.push_back({sheet.name, table});
        }
        const QString path = m_dir.filePath(QStringLiteral("TRADERIVALDETAIL_20261228.xls"));
        mavu::office::ExportSheetsToExcel(named, path);
        setPath(path);
    }
    void setPath(const QString& path) {
        // The old path is deleted first, since a test may write several books in turn and the
        // import must find just the latest one.
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = 'A'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'A', '%1')")
                    .arg(path));
    }
    /// Runs one import in append or overwrite mode; the progress log's lines.
    QString run(bool overwrite, bool expected = true) {
        // Drives the import without showing its settings dialog: index 0 of the type box is
        // append, 1 is overwrite. `expected` is the result of Execute, which stays true when
        // single rows or a whole group fail and is false when the source cannot be used.
        TTradeRivalDetailImport import;
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        import.ConfigForm().cbbImportType->setCurrentIndex(overwrite ? 1 : 0);
        const bool ran = import.Execute();
        const QString log = import.ProgressForm().LogLines().join(u'\n');
        EXPECT_EQ(ran, expected) << log.toStdString();
        return log;
    }
    QStringList members() {
        return rows(QStringLiteral("select l_group_id||':'||l_rival_id from ttraderivalgroupdetail order by 1"));
    }
    // Looks for each text anywhere in the log, so neither the order of the lines nor additional
    // lines matter. The whole log is printed on a failure.
    static void expectLines(const QString& log, const QStringList& lines) {
        for (const QString& line : lines) {
            EXPECT_TRUE(log.contains(line)) << line.toStdString() << '\n' << log.toStdString();
        }
    }
    QTemporaryDir m_dir;
};

TEST_F(RivalMemberImportTest, EachMatchModeFindsTheRivalByItsOwnColumn) {
    // The value is a variant because a cell may hold a number or text, as in mode 3 with 3 and
    // "12a".
    struct Case {
        const char* mode;
        QVariant value;
        const char* member; ///< the member added to group 3, or nothing
        const char* refusal;
    };
    // Mode 1 takes the full name and refuses a part of it. Mode 2 finds a name containing '_' and
    // '%'. Mode 3 takes the rival's serial number, and mode 4 the interbank id: there 11 finds
    // rival 1, while 1 finds nothing although a rival with that serial number exists. That pair
    // shows that the columns are not mixed up.
    const Case cases[] = {
        {"1", QStringLiteral("乙证券股份有限公司"), "3:2", nullptr},
        {"1", QStringLiteral("乙证券"), nullptr, "第1页第2行数据，没有找到对手全称为[乙证券]的交易对手！"},
        {"2", QStringLiteral("丙_信托%"), "3:3", nullptr},
        {"3", 3, "3:3", nullptr},
        {"3", QStringLiteral("12a"), nullptr, "第1页第2行数据，没有找到交易对手序号为[12a]的交易对手！"},
        {"4", 11, "3:1", nullptr},
        {"4", 1, nullptr, "第1页第2行数据，没有找到银行间ID为[1]的交易对手！"},
    };
    for (const Case& c : cases) {
        // Group 3 is emptied for each case. Rival 3 is added under mode 2 and again under mode 3,
        // and the second time it would otherwise be refused as an existing member.
        execute(QStringLiteral("delete from ttraderivalgroupdetail where l_group_id = 3"));
        setParameter(60830, QString::fromLatin1(c.mode));
        writeBook({{QStringLiteral("券商"), {{c.value, QString()}}}});
        const QString log = run(false);
        const QStringList added =
            rows(QStringLiteral("select l_group_id||':'||l_rival_id from ttraderivalgroupdetail where l_group_id = 3"));
        EXPECT_EQ(added, c.member ? QStringList{QString::fromLatin1(c.member)} : QStringList()) << c.mode;
        if (c.refusal) {
            expectLines(log, {QString::fromUtf8(c.refusal)});
        }
    }
}

TEST_F(RivalMemberImportTest, AppendModeAddsAndDeletesSingleMembersAndCountsEveryRefusal) {
    setParameter(60830, QStringLiteral("3"));
    // "2" and the word for delete remove a member; "1", the word for add and an empty cell add
    // one. Three of the eight rows succeed: 1 leaves group 1, and 1 and 2 join group 3. Two fail
    // against the existing members, and three are not even valid: the unknown operation "3", the
    // repeated rival 2 and the sheet without a group. Hence 5 valid, 3 successful and 5 failed.
    writeBook({{QStringLiteral("银行"), {{1, QStringLiteral("2")}, {3, QStringLiteral("删除")}, {2, QString()}}},
               {QStringLiteral("券商"),
                {{1, QStringLiteral("增加")}, {2, QStringLiteral("1")}, {1, QStringLiteral("3")}, {2, QString()}}},
               {QStringLiteral("无此分类"), {{1, QString()}}}});
    const QString log = run(false);
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:2"), QStringLiteral("3:1"), QStringLiteral("3:2")}));
    expectLines(log,
                {QStringLiteral("第1页第3行数据，交易对手[3]在分组[1]不存在，无需删除."),
                 QStringLiteral("第1页第4行数据，交易对手[2]在分组[1]已存在."),
                 QStringLiteral("第2页第4行数据，无法识别的操作类型[3]"),
                 QStringLiteral("第2页中第5行与第2页中第3行重复！"), QStringLiteral("无效的交易对手分类[无此分类]"),
                 QStringLiteral("导入记录统计，总计：8条，有效记录：5条，成功：3条，失败：5条，异常：0条.")});
    // The members added carry the importer and the business date.
    EXPECT_EQ(rows(QStringLiteral("select l_add_operator_no||'/'||l_add_date from ttraderivalgroupdetail "
                                  "where l_group_id = 3 and l_rival_id = 1")),
              QStringList{QStringLiteral("1001/") + GetInitDateStr()});
    // The whole run leaves one such log entry, not one for each row.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog where vc_opcontent like '交易对手分类%'")),
              QStringList{QStringLiteral("交易对手分类明细导入")});
}

TEST_F(RivalMemberImportTest, OverwriteReplacesEachGroupInItsOwnTransaction) {
    setParameter(60830, QStringLiteral("3"));
    // Groups 3 and 13 start with a member, so that it shows whether a group was kept, replaced or
    // emptied.
    execute(QStringLiteral("insert into ttraderivalgroupdetail (l_group_id, l_rival_id) values (3, 3)"));
    execute(QStringLiteral("insert into ttraderivalgroupdetail (l_group_id, l_rival_id) values (13, 3)"));
    // The block of group 3 fails at its second rival, after its old member was to be removed and
    // rival 1 added. Both must be undone, which leaves 3:3 and no 3:1.
    testsupport::refuse(database(), {.table = "ttraderivalgroupdetail",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"l_group_id", 3}, {"l_rival_id", 2}}});
    // The third sheet names group 13 and has no rows. In overwrite mode that means a group without
    // members, not a sheet to skip.
    writeBook({{QStringLiteral("银行"), {{3, QString()}}},
               {QStringLiteral("券商"), {{1, QString()}, {2, QString()}, {3, QStringLiteral("删除")}}},
               {QStringLiteral("分部一"), {}}});
    const QString log = run(true);
    // Group 1 replaced, group 3 kept whole as its block failed, group 13 named without rows emptied.
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:3"), QStringLiteral("3:3")}));
    // Of the four rows, the delete in row 4 of the second sheet is ignored and counts as the
    // failure, leaving 3 valid. The row of group 1 succeeds, and both rows of group 3 count as
    // exceptions because their block failed as a whole.
    expectLines(log, {QStringLiteral("第2页第4行数据删除操作在覆盖模式下被忽略！"),
                      QStringLiteral("导入出错,详细信息请查看操作日志！"),
                      QStringLiteral("导入记录统计，总计：4条，有效记录：3条，成功：1条，失败：1条，异常：2条.")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '导入交易对手分类出错'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(RivalMemberImportTest, AStopInOverwriteModeKeepsTheGroupInProgress) {
    setParameter(60830, QStringLiteral("3"));
    writeBook({{QStringLiteral("银行"), {{3, QString()}, {2, QString()}}}});
    // Built here instead of through run, because the stop has to reach the progress form while
    // Execute is still working.
    TTradeRivalDetailImport import;
    ASSERT_TRUE(import.InitConnection(GetMainDatabaseName()));
    import.ConfigForm().cbbImportType->setCurrentIndex(1);
    // The stop button is pressed while the first row is written.
    QTimer::singleShot(0, &import, [&import] { import.ProgressForm().OnStop(); });
    // A zero-delay timer fires only once events are processed, so the stop arrives only if Execute
    // lets them through during its work.
    EXPECT_FALSE(import.Execute());
    // The sheet would have replaced rivals 1 and 2 by 3 and 2. Nothing of that may remain, not
    // even the part already written.
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("1:2")}));
    EXPECT_TRUE(
        import.ProgressForm().LogLines().join(u'\n').contains(QStringLiteral("交易对手分类明细导入被用户中止！")));
}

TEST_F(RivalMemberImportTest, AWorkbookThatCannotBeOpenedOrATableSourceEndsTheRun) {
    // The file is never created in the temporary directory, so opening it fails and the run ends
    // with false.
    setPath(m_dir.filePath(QStringLiteral("missing.xls")));
    expectLines(run(false, false),
                {QStringLiteral("打开文件失败，文件[") + m_dir.filePath(QStringLiteral("missing.xls")) +
                 QStringLiteral("]不存在或无法访问.")});
    // This path names a table instead of a workbook, and the import turns it down before any
    // member is touched.
    setPath(QStringLiteral("ORACLE@ttraderival"));
    expectLines(run(false, false), {QStringLiteral("只支持EXCEL导入!")});
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("1:2")}));
}

TEST_F(RivalMemberImportTest, TheFrameRunsTheImportThenTellsTheClientsAndListsTheMembers) {
    // In mode 4 the cell value 13 is an interbank id and leads to rival 3.
    setParameter(60830, QStringLiteral("4"));
    writeBook({{QStringLiteral("券商"), {{13, QString()}}}});
    TTradeRivalDetailSet frame;
    frame.InitFrame(QString());
    // The frame shows group 3, so its list can be checked after the import: it has to be read
    // again to hold the one new member.
    frame.SetGroup(QStringLiteral("3"));
    m_calls.clear();
    QString memo;
    // The handler copies the memo before pressing OK, as the dialog is no longer available once
    // the import has run.
    m_ui.pushDialog([&memo](QDialog& dialog) {
        auto& config = static_cast<TTradeRivalDetailConfigFrm&>(dialog);
        memo = config.mmMain->toPlainText();
        config.btnOK->click();
    });
    frame.btnImportClick();
    EXPECT_TRUE(memo.contains(QStringLiteral("交易对手明细导入匹配方式为【按银行间ID匹配】"))) << memo.toStdString();
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("3:3")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("ttraderival:0"))) << notices().join(u',').toStdString();
    EXPECT_EQ(frame.queryInfo->RecordCount(), 1);
    // The button must be usable again after the run, or a second import would need a new frame.
    EXPECT_TRUE(frame.btnImport->isEnabled());
}

} // namespace
