/*
 * Runs one set of contract lookups against the picker of each futures dialog and query window
 * listed in a table, so that all of them apply the same filter by business class. Each entry pairs
 * a function that builds the window with one that returns its picker; the loop types three codes
 * into that picker and compares the contract found.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QWidget>

#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/futures/FutrueAdd.h"
#include "holdings/positions/futures/FutrueCost.h"
#include "holdings/positions/futures/FutrueMove.h"
#include "holdings/positions/futures/FutrueSearch.h"
#include "holdings/positions/futures/FutrueStock.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

/// The futures pickers keep to business class 4: a live contract of asset class 9 and stock type R that trades in
/// another class is not offered.
class FutrueContractPickerTest : public FutruesFixture {
protected:
    void SetUp() override {
        FutruesFixture::SetUp();
        // The added contract resembles a valid one in asset class, stock type and status, so its
        // business class is what keeps it out. The in-memory tables are cleared afterwards because
        // the rows were inserted directly into the database.
        execute(QStringLiteral(
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class, vc_currency_no, vc_busin_classes) values ('00ESH7CM', '8', 'ESH7', '标普2703', 'R', '9', "
            "'USD', '1')"));
        execute(QStringLiteral("insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) "
                               "values ('00ESH7CM', 20261224, 50, 5900, '1')"));
        mavu::memtable::clearAll();
    }
};

/// What the picker finds for the typed code: the inter code, empty when it offers nothing.
QString found(TfmWzStockCode& picker, const char* code) {
    picker.setValueAsString(QString::fromLatin1(code));
    return picker.GetInterCode();
}

TEST_F(FutrueContractPickerTest, OnlyContractsOfBusinessClassFourAreOffered) {
    const struct {
        const char* label;
        std::function<std::unique_ptr<QWidget>()> open;
        // The casts are unchecked, so each entry must cast to the very type its own open function
        // creates.
        std::function<TfmWzStockCode*(QWidget&)> picker;
    } cases[] = {
        {"open", [] { return std::make_unique<TfrFutrueAdd>(nullptr, TStockDialogSetup{}); },
         [](QWidget& w) { return static_cast<TfrFutrueAdd&>(w).fmWzSC; }},
        {"adjust", [] { return std::make_unique<TfrFutrueStock>(nullptr, TStockDialogSetup{}); },
         [](QWidget& w) { return static_cast<TfrFutrueStock&>(w).fmWzSC; }},
        {"cost", [] { return std::make_unique<TfrFutrueCost>(nullptr, TStockDialogSetup{}); },
         [](QWidget& w) { return static_cast<TfrFutrueCost&>(w).fmWzSC; }},
        {"transfer", [] { return std::make_unique<TfrFutrueMove>(nullptr, TStockDialogSetup{}); },
         [](QWidget& w) { return static_cast<TfrFutrueMove&>(w).fmWzSC; }},
        {"futures query", [] { return std::make_unique<TfmFutrueSearch>(nullptr); },
         [](QWidget& w) { return static_cast<TfmFutrueSearch&>(w).fmSC1; }},
        {"review query", [] { return std::make_unique<TfrStockSearch>(nullptr, TFinderMode::Review); },
         [](QWidget& w) { return static_cast<TfrStockSearch&>(w).fmSC3; }},
        {"operation query", [] { return std::make_unique<TfrStockSearch>(nullptr, TFinderMode::Operations); },
         [](QWidget& w) { return static_cast<TfrStockSearch&>(w).fmSC4; }},
    };
    for (const auto& c : cases) {
        // The window owns the picker and has to outlive the reference to it. It is not shown, so
        // the filter must already be in place after construction.
        const std::unique_ptr<QWidget> window = c.open();
        TfmWzStockCode& picker = *c.picker(*window);
        EXPECT_EQ(found(picker, "GCH7"), QStringLiteral("00GCH7CM")) << c.label;
        // A contract may belong to several classes, so the filter has to find 4 among them and not
        // compare the whole value.
        EXPECT_EQ(found(picker, "SIZ6"), QStringLiteral("00SIZ6CM")) << c.label << ": one of its classes is 4";
        // The picker still holds 00SIZ6CM from the lookup before, so an empty result also shows
        // that a code without a match clears the earlier choice.
        EXPECT_EQ(found(picker, "ESH7"), QString()) << c.label << ": a contract of class 1 only";
    }
}

} // namespace
