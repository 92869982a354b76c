// The bond-information import over each source kind: reading, de-duplication, markets and the run's end.
#include "basedata/bonds/ObjBondPropertyImport.h"

#include <gtest/gtest.h>

#include "basedata/bonds/BondSplitButton.h"
#include "platform/middleware/ClsBase.h"
#include "tests/basedata/bonds/BondImportFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class ObjBondPropertyImportTest : public BondImportFixture {};

TEST_F(ObjBondPropertyImportTest, TheClassIsRegisteredByName) {
    const std::unique_ptr<TClsBase> parser(TClsBase::CreateByName(QStringLiteral("TBondPropertyImport")));
    EXPECT_NE(dynamic_cast<TBondPropertyImport*>(parser.get()), nullptr);
}

TEST_F(ObjBondPropertyImportTest, ALaterRowOfTheSameBondReplacesTheEarlierOne) {
    Row first = newBond();
    first[ZNLL] = QStringLiteral("0.01");
    Row later = newBond();
    later[ZNLL] = QStringLiteral("0.02");
    Row other = newBond();
    other[ZQDM] = QStringLiteral("019701");
    setSource(workbook("ZQXX.xlsx", {first, other, other, later}), true);

    const QString log = run();
    EXPECT_TRUE(log.contains(QStringLiteral("第2行数据与第5 行数据相同。"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("第3行数据与第4 行数据相同。")));
    EXPECT_EQ(bondValue(QStringLiteral("019700SH"), QStringLiteral("en_year_rate")), QStringLiteral("0.02"));
    EXPECT_EQ(statistics(), QStringLiteral("导入记录统计，总计：4条，有效记录：2条，成功：2条，失败：0条，异常：0条."));
}

TEST_F(ObjBondPropertyImportTest, AFileMarketIsFoundByAPieceOfItsName) {
    Row byName = newBond();
    // The text is a fragment of a market name and is stored as market number 1. A fragment that
    // matches no market drops its row and leaves the other row alone.
    byName[JYSC] = QStringLiteral("上交");
    Row unknown = newBond();
    unknown[ZQDM] = QStringLiteral("019701");
    unknown[JYSC] = QStringLiteral("深交");
    setSource(workbook("ZQXX.xlsx", {byName, unknown}), true);

    const QString log = run();
    EXPECT_EQ(bondValue(QStringLiteral("019700SH"), QStringLiteral("c_market_no")), QStringLiteral("1"));
    EXPECT_TRUE(log.contains(QStringLiteral("第3行为无效数据：交易市场【深交】没有找到!"))) << log.toStdString();
}

TEST_F(ObjBondPropertyImportTest, AnExcelFileWithoutTheRequiredColumnsIsRefused) {
    const QString path = m_dir.filePath(QStringLiteral("short.xlsx"));
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "ZQXX");
    // The loop stops before LLLX, so the sheet ends one column short of it. The data row is
    // filled, which leaves the missing column as the ground for the refusal.
    for (int column = ZQDM; column < LLLX; ++column) {
        worksheet_write_string(sheet, 0, lxw_col_t(column), "x", nullptr);
        worksheet_write_string(sheet, 1, lxw_col_t(column), "1", nullptr);
    }
    // libxlsxwriter puts the file on disk only in workbook_close, so the import can open the path
    // only after this call. A failed close ends the test here, as there would be no file to judge.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    setSource(path, true);

    const QString log = run();
    EXPECT_TRUE(log.contains(QStringLiteral("接口文件格式不正确，请检查！"))) << log.toStdString();
    EXPECT_EQ(m_parser->LastError, QStringLiteral("接口文件格式不正确，请检查！"));
}

TEST_F(ObjBondPropertyImportTest, ADbfFileIsReadByFieldNameAndItsNameGroupEndsAtTheFirstMissingField) {
    std::vector<TBondColumn> columns;
    for (int column = ZQDM; column <= LLLX; ++column) {
        columns.push_back(TBondColumn(column));
    }
    // ZQJC without ZQQC: the names and the type of the group are not read.
    columns.push_back(ZQJC);
    columns.push_back(OQXR);
    Row row = newBond();
    row[ZQJC] = QStringLiteral("简称");
    setSource(dbf("ZQXX.dbf", columns, {row}), true);

    const QString log = run();
    // Without its type the new security cannot be made.
    EXPECT_TRUE(log.contains(QStringLiteral("数据错误:第1行:证券不存在时债券类型为空，不能新增证券，导入失败。")))
        << log.toStdString();
}

TEST_F(ObjBondPropertyImportTest, ADbfFileAddsItsBond) {
    std::vector<TBondColumn> columns;
    for (int column = ZQDM; column < kBondColumnCount; ++column) {
        // NoColumn37 takes a number in the column enumeration but gets no field in the file. Every
        // other column is written.
        if (column != NoColumn37) {
            columns.push_back(TBondColumn(column));
        }
    }
    Row row = newBond();
    row[ZQQC] = QStringLiteral("二〇二六年记账式国债");
    setSource(dbf("ZQXX.dbf", columns, {row}), true);

    run();
    EXPECT_EQ(statistics(), QStringLiteral("导入记录统计，总计：1条，有效记录：1条，成功：1条，失败：0条，异常：0条."));
    // The name was set under ZQQC, so finding it in vc_stock_fullname shows that the field reached
    // its own column.
    EXPECT_EQ(scalar(QStringLiteral("select vc_stock_fullname from tstockinfo where vc_inter_code = '019700SH'")),
              QStringLiteral("二〇二六年记账式国债"));
}

TEST_F(ObjBondPropertyImportTest, AWrittenRunAsksForTheInstructionAdjustmentOnce) {
    tableRow(newBond());
    Row other = newBond();
    other[ZQDM] = QStringLiteral("019701");
    tableRow(other);
    run();
    // Two bonds are written and one request follows, with an empty bond code: it is made for the
    // run and not for each row. The assertion must hold before firstCall is dereferenced.
    ASSERT_EQ(services().count(QStringLiteral("svc_instradjust")), 1);
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust"))->field("vc_inter_code"), QString());
}

TEST_F(ObjBondPropertyImportTest, ARunWithoutWrittenRowsAsksForNoAdjustment) {
    Row row = newBond();
    // The rate is a fraction, 0.02 standing for 2 percent, so 10 would be 1000 percent. The only
    // row is therefore not written.
    row[ZNLL] = QStringLiteral("10");
    tableRow(row);
    run();
    EXPECT_FALSE(services().contains(QStringLiteral("svc_instradjust")));
}

TEST_F(ObjBondPropertyImportTest, TheBondListRunsItFromItsImportButtonAndAnnouncesTheSecurities) {
    tableRow(newBond());
    TBondPropertySetFrameForm* frame = open();
    // The answer is queued first because the dialog opens and closes inside trigger().
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    frame->btnImport->Item(1)->trigger();

    EXPECT_TRUE(frame->btnImport->isEnabled());
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|0")));
    // The button has already done the import with its own object. This parser is connected but not
    // run, so the rate read back below comes from the button's run.
    m_parser = std::make_unique<TBondPropertyImport>(nullptr);
    ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    EXPECT_EQ(bondValue(QStringLiteral("019700SH"), QStringLiteral("en_year_rate")), QStringLiteral("0.025"));
}

} // namespace
