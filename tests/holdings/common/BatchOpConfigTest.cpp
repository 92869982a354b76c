// The market-code combo of the batch import configuration dialogs and the market column it decides.
#include <gtest/gtest.h>

#include <QComboBox>

#include "holdings/common/FutureOpImportDataConfigform.h"
#include "holdings/common/StockOpImportDataConfigform.h"
#include "holdings/common/StockOpInput.h"
#include "tests/holdings/common/BatchOpFixture.h"

namespace {

class BatchOpConfigTest : public BatchOpFixture {
protected:
    // Plants a saved choice without opening a dialog: the type is packed under MarketType and
    // inserted as operator 1001's row. It is a plain insert, so a second call in one test would
    // add another row under the same keys.
    void saveMarketType(const QString& type) {
        TqmPackage packet;
        packet.Add(QStringLiteral("MarketType"), type);
        execute(QStringLiteral("insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, "
                               "vc_key_value, c_key_status) values (-1, 1001, 'StcokMg', 'mavuSysMgr.dll', %1, '1')")
                    .arg(QuotedStr(packet.GetText())));
        // The insert goes around the memory tables, so they are emptied for the next reader to see
        // the new row.
        mavu::memtable::clearAll();
    }
    static QStringList items(const QComboBox& combo) {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i) {
            texts.append(combo.itemText(i));
        }
        return texts;
    }
};

TEST_F(BatchOpConfigTest, TheSecondItemFollowsParameter60520) {
    struct Case {
        const char* value;
        QStringList items;
    };
    // The digit before the bar is the type that gets saved. Type 2 stands for the internal number,
    // the market code or the ISO code depending on the parameter, and value 3 leaves no second
    // item.
    for (const Case& c : {Case{"0", {"1|市场简称", "2|市场内部编号"}}, Case{"1", {"1|市场简称", "2|市场代码"}},
                          Case{"2", {"1|市场简称", "2|市场ISO代码"}}, Case{"3", {"1|市场简称"}}}) {
        setParameter(60520, QString::fromLatin1(c.value));
        const TfmStockOpImportDataConfigform stock(nullptr, 1);
        const TfmFutureOpImportDataConfigform futures(nullptr, 1);
        EXPECT_EQ(items(*stock.cbbMarket), c.items) << c.value;
        EXPECT_EQ(items(*futures.cbbMarket), c.items) << c.value;
    }
}

TEST_F(BatchOpConfigTest, TheChoiceIsKeptPerOperatorAndASavedTypeWithoutItsItemSelectsShortNames) {
    execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                           "('9', 'Y3', '/tmp/STOCK_YYYYMMDD_1.xls')"));
    {
        TfmStockOpImportDataConfigform dialog(nullptr, 1);
        dialog.cbbMarket->setCurrentIndex(1);
        dialog.btnOKClick();
    }
    mavu::memtable::clearAll();
    // Index 1 holds the item that starts with 2, so 2 is what OK saved. The futures dialog below
    // opens on it too, since both dialogs share the setting.
    EXPECT_EQ(SavedBatchMarketType(), QStringLiteral("2"));
    EXPECT_EQ(TfmFutureOpImportDataConfigform(nullptr, 1).cbbMarket->currentIndex(), 1);
    // With parameter value 7 there is no item for the saved type 2, so the dialog falls back to
    // the first item and MarketType() answers 1 instead of the saved value.
    setParameter(60520, QStringLiteral("7"));
    const TfmStockOpImportDataConfigform other(nullptr, 1);
    EXPECT_EQ(other.cbbMarket->currentText(), QStringLiteral("1|市场简称"));
    EXPECT_EQ(other.MarketType(), QStringLiteral("1"));
}

TEST_F(BatchOpConfigTest, TypeTwoTranslatesTheFilesMarketCode) {
    setParameter(60520, QStringLiteral("1"));
    saveMarketType(QStringLiteral("2"));
    TfrmStockOpInput frame;
    // The workbook gets this row and a copy that differs only in the market, XSHG here and the
    // short name 上交所A there. Under type 2 only the code is translated, hence the single 600000SH
    // expected.
    QStringList row = {"成长基金", "主动组合", "XSHG",     "600000", "",   "",        "",
                       "",         "",         "证券增加", "100",    "10", "20261224"};
    chooseFile(QStringLiteral("Y3"),
               writeBook(QStringLiteral("STOCK_20261224_9.xlsx"),
                         {"@JJ@名称", "投资组合名称", "市场", "证券代码", "股东代码", "托管席位", "投资类型",
                          "目标组合名称", "目标投资类型", "业务类型", "发生数量", "成本价格", "操作生效日期"},
                         {row, QStringList(row).replaceInStrings(QStringLiteral("XSHG"), QStringLiteral("上交所A"))}));
    frame.btnImportClick();
    EXPECT_EQ(gridRows(*frame.qryStockIn, {"VC_INTER_CODE"}), (std::vector<QStringList>{{"600000SH"}}));
}

} // namespace
