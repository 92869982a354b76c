/*
 * Checks that the maker registered for each dialog kind opens its dialog with the right mode,
 * set-up, detail number and enabled pickers for a pending row. SetUp registers the makers; shown()
 * looks one up, queues a handler that reads the dialog while it is open and rejects it, and only
 * then calls ShowModal. What was read is flattened into the strings of TShown and compared with
 * strings that described() makes from set-ups written out by hand. The figures in distinctRow()
 * and kModified are the two sides of that comparison and have to be changed together.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "holdings/positions/batch/BatchMove.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/futures/FutrueOpDialog.h"
#include "holdings/positions/window/StockDialogMakers.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

/// Every member of a set-up, by name, so that a mismatch tells which.
QString described(const TStockDialogSetup& s) {
    // Each arg call fills the lowest-numbered markers still left, so the calls must stay in the
    // order of the labels. The seven strings passed together take %3 to %9, and the next call then
    // fills %10.
    return QStringLiteral("check %1 busin %2 op %3 fund %4 combi %5 holder %6 seat %7 invest %8 code %9 position %10 "
                          "amount %11 price %12 cost %13 profit %14 std %15 until %16 target %17/%18 deal %19 at %20")
        .arg(s.CheckBusinNo)
        .arg(s.BusinNo)
        .arg(s.OpFlag, s.FundId, s.CombiId, s.StockholderId, s.Seat, s.InvestType, s.InterCode)
        .arg(s.PositionFlag)
        .arg(s.Amount)
        .arg(s.Price)
        .arg(s.Cost)
        .arg(s.Profit)
        .arg(s.InfluenceStd)
        .arg(s.DisableDate)
        .arg(s.TargetCombi)
        .arg(s.TargetInvestType, s.DealNo)
        .arg(s.OpenTime);
}

/// What a made dialog showed: its mode, what it opened with, its holding detail and its enabled pickers.
struct TShown {
    // Also carries the text "no maker" when a kind has none registered, and stays empty for the
    // batch dialog, which is described by its set-up text alone.
    QString mode{};
    QString setup{};
    // Only the futures dialog supplies a detail number; the other dialogs leave 0 here.
    int detailId = 0;
    QString enabled{};
};

/// The names of the enabled ones among the position pickers.
template <typename Dialog> QString enabledPickers(const Dialog& d) {
    QStringList names;
    // The order of this table is the order of the names in the result, so the expected
    // "fund,combi,holder,seat,code" depends on it.
    const std::pair<const char*, QWidget*> pickers[] = {
        {"fund", d.fmFund}, {"combi", d.fmCombi}, {"holder", d.fmStockHolder}, {"seat", d.fmSeat}, {"code", d.fmWzSC}};
    for (const auto& [name, picker] : pickers) {
        // The fund picker can be locked through ReadOnly while the widget itself stays enabled, so
        // it counts as free only if it is not read-only either.
        if (picker->isEnabled() && !(picker == d.fmFund && d.fmFund->ReadOnly()))
            names << QString::fromLatin1(name);
    }
    return names.join(QLatin1Char(','));
}

template <typename Dialog> TShown shownBy(const Dialog& d, int detailId) {
    // Check mode is asked first, so a dialog that reported both modes would be recorded as
    // "check".
    return {d.checkMode()    ? QStringLiteral("check")
            : d.modifyMode() ? QStringLiteral("modify")
                             : QStringLiteral("new"),
            described(d.Setup()), detailId, enabledPickers(d)};
}

class StockDialogMakersTest : public FutruesFixture {
protected:
    void SetUp() override {
        FutruesFixture::SetUp();
        // Fixes the database clock at 10:20:30, which the futures open re-entry has to hand on as
        // OpenTime 102030.
        database().setClock([] { return QDateTime(QDate(2026, 12, 24), QTime(10, 20, 30)); });
        RegisterStockOperationDialogs();
    }
    /// Makes the dialog of `kind` for `row` and records what it showed.
    TShown shown(TPendingDialogKind kind, const TPendingRow& row, TPendingMode mode) {
        TShown result;
        // Queued before ShowModal, which returns only when the dialog has closed. The handler
        // writes to the local result by reference, which works because it runs inside that call. A
        // dialog of none of the three types leaves the result empty, and no case expects that.
        m_ui.pushDialog([&result](QDialog& dialog) {
            if (const auto* d = dynamic_cast<const TfrStockOpDialog*>(&dialog))
                result = shownBy(*d, 0);
            else if (const auto* f = dynamic_cast<const TfrFutrueOpDialog*>(&dialog))
                result = shownBy(*f, f->DetailId);
            else if (const auto* b = dynamic_cast<const TfmBatchMove*>(&dialog))
                result.setup =
                    QStringLiteral("batch %1 fund %2 asset %3")
                        .arg(QString::number(b->BatchNo()), b->fmFund->GetValue(), b->fmSrcAsset->GetValue());
            // Closes the dialog without confirming it, so that ShowModal returns and the test can
            // go on.
            dialog.reject();
        });
        const TPendingDialogMaker maker = PendingDialogMaker(kind);
        // A kind without a maker is reported through the mode text, so the case fails with a
        // readable message and the empty maker is never called.
        if (!maker)
            return {QStringLiteral("no maker")};
        maker(row, mode)->ShowModal();
        return result;
    }
};

/// A pending row whose every figure differs from the others, so that one put in another's place shows; fund 1 and
/// combi 14 (asset unit 3) are listed.
TPendingRow distinctRow() {
    TPendingRow row;
    // The operation number and the batch number differ, so that the transfer re-entry, which must
    // check 8002, can be told from the others, which check 9001.
    row.BusinNo = 9001;
    row.BatchNo = 8002;
    TStockBusiness& b = row.Business;
    b.BusinOpFlag = QStringLiteral("208");
    // The ids are numbers here and text in the set-up, so fund 1 is expected as "1" and combi 14
    // as "14".
    b.FundId = 1;
    b.CombiId = 14;
    b.StockholderId = QStringLiteral("H9");
    b.BindSeat = QStringLiteral("T9");
    b.InvestType = QStringLiteral("5");
    b.InterCode = QStringLiteral("CODE9");
    b.PositionFlag = QStringLiteral("2");
    b.OccurAmount = 101;
    b.Price = 7.25;
    b.OccurCost = 733;
    b.OccurProfit = 44;
    b.InfluenceStdAvailable = QStringLiteral("0");
    b.OperateDisableDate = 20270131;
    b.TargetCombi = 12;
    b.TargetInvestType = QStringLiteral("4");
    b.DealNo = QStringLiteral("D-77");
    // OpenDate, like AdjustInvest below, is not printed by described(), so a difference in it
    // would not show in the set-up comparison.
    b.OpenDate = 20261220;
    b.OpenTime = 101500;
    // Comes back as the detail number of the futures dialogs and not as part of the set-up text.
    b.DetailId = 501;
    b.AdjustInvest = QStringLiteral("2");
    return row;
}

/// What a modify of the distinct row hands every dialog.
const TStockDialogSetup kModified{.BusinNo = 9001,
                                  .OpFlag = "208",
                                  .FundId = "1",
                                  .CombiId = "14",
                                  .StockholderId = "H9",
                                  .Seat = "T9",
                                  .InvestType = "5",
                                  .InterCode = "CODE9",
                                  .PositionFlag = "2",
                                  .Amount = 101,
                                  .Price = 7.25,
                                  .Cost = 733,
                                  .Profit = 44,
                                  .InfluenceStd = "0",
                                  .DisableDate = 20270131,
                                  .TargetCombi = 12,
                                  .TargetInvestType = "4",
                                  .DealNo = "D-77",
                                  .OpenTime = 101500};

TEST_F(StockDialogMakersTest, EachMakerHandsItsDialogTheRowsNumbersPositionAndFigures) {
    using K = TPendingDialogKind;
    using M = TPendingMode;
    // A re-entry hands over only the number to check. All other members keep their defaults, so a
    // maker that filled in one of the row's printed figures for the operator would fail.
    const QString reentry = described(TStockDialogSetup{.CheckBusinNo = 9001});
    // CheckBusinNo keeps its default here: a modify passes the row's number as BusinNo, a re-entry
    // as CheckBusinNo.
    const QString modified = described(kModified);
    const QString stockPickers = QStringLiteral("fund,combi,holder,seat,code");
    // The cases that leave the pattern are the ones to watch. The transfer checks the batch, and
    // the futures open re-entry adds the time. The futures adjust and transfer lock all the
    // pickers on modify but free them on re-entry. The futures open and cost dialogs carry detail
    // 501 on modify and 0 on re-entry.
    const struct {
        const char* label;
        K kind;
        M mode;
        TShown expected;
    } cases[] = {
        {"adjust re-entry", K::Change, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"adjust modify", K::Change, M::Modify, {"modify", modified, 0, stockPickers}},
        {"freeze re-entry", K::Frozen, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"freeze modify", K::Frozen, M::Modify, {"modify", modified, 0, stockPickers}},
        {"transfer re-entry checks the batch",
         K::Move,
         M::Reentry,
         {"check", described(TStockDialogSetup{.CheckBusinNo = 8002}), 0, stockPickers}},
        {"transfer modify", K::Move, M::Modify, {"modify", modified, 0, stockPickers}},
        {"cost re-entry", K::CostModify, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"cost modify", K::CostModify, M::Modify, {"modify", modified, 0, stockPickers}},
        {"profit re-entry", K::Profit, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"profit modify", K::Profit, M::Modify, {"modify", modified, 0, stockPickers}},
        {"listing re-entry", K::Uptrade, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"listing modify", K::Uptrade, M::Modify, {"modify", modified, 0, stockPickers}},
        {"code merge re-entry", K::CodesMove, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"batch transfer re-entry", K::BatchMove, M::Reentry, {"", "batch 8002 fund 1 asset 3", 0, ""}},
        {"futures open re-entry at the server time",
         K::FutureAdd,
         M::Reentry,
         {"check", described(TStockDialogSetup{.CheckBusinNo = 9001, .OpenTime = 102030}), 0, stockPickers}},
        {"futures open modify", K::FutureAdd, M::Modify, {"modify", modified, 501, stockPickers}},
        {"futures adjust re-entry with every picker free",
         K::FutureStock,
         M::Reentry,
         {"check", reentry, 501, stockPickers}},
        {"futures adjust modify keeps the detail's keys locked",
         K::FutureStock,
         M::Modify,
         {"modify", modified, 501, ""}},
        {"futures transfer re-entry", K::FutureMove, M::Reentry, {"check", reentry, 501, stockPickers}},
        {"futures transfer modify keeps the detail's keys locked",
         K::FutureMove,
         M::Modify,
         {"modify", modified, 501, ""}},
        {"futures cost re-entry", K::FutureCost, M::Reentry, {"check", reentry, 0, stockPickers}},
        {"futures cost modify", K::FutureCost, M::Modify, {"modify", modified, 501, stockPickers}},
    };
    const TPendingRow row = distinctRow();
    for (const auto& c : cases) {
        // The same row, with operation code "208", serves all the kinds, so the kind passed here
        // and not the code decides which dialog opens.
        const TShown got = shown(c.kind, row, c.mode);
        EXPECT_EQ(got.mode.toStdString(), c.expected.mode.toStdString()) << c.label;
        EXPECT_EQ(got.setup.toStdString(), c.expected.setup.toStdString()) << c.label;
        EXPECT_EQ(got.detailId, c.expected.detailId) << c.label;
        EXPECT_EQ(got.enabled.toStdString(), c.expected.enabled.toStdString()) << c.label;
    }
}

TEST_F(StockDialogMakersTest, AModifyShowsThePendingPositionAndQuantity) {
    // The test above compares the set-up handed to a dialog; this one reads the pickers and the
    // amount field, to show that the set-up also reached the controls.
    const struct {
        const char* code;
        TPendingDialogKind kind;
    } cases[] = {{"201", TPendingDialogKind::Change},
                 {"203", TPendingDialogKind::Frozen},
                 {"207", TPendingDialogKind::Move},
                 {"223", TPendingDialogKind::Uptrade}};
    for (const auto& c : cases) {
        TPendingRow row;
        row.BusinNo = 9001;
        row.BatchNo = 9001;
        TStockBusiness& b = row.Business;
        b.BusinOpFlag = QString::fromLatin1(c.code);
        b.FundId = 1;
        b.CombiId = 11;
        b.StockholderId = QStringLiteral("A001");
        b.BindSeat = QStringLiteral("S01");
        b.InvestType = QStringLiteral("1");
        b.InterCode = QStringLiteral("600000SH");
        b.PositionFlag = QStringLiteral("1");
        b.OccurAmount = 30;
        b.TargetCombi = 12;
        b.TargetInvestType = QStringLiteral("1");
        // Filled only by the handler, so if no dialog opened the list would stay empty and the
        // comparison would fail.
        QStringList shown;
        m_ui.pushDialog([&shown](QDialog& dialog) {
            // A cast to a reference throws when the dialog has another type, so a wrong dialog
            // cannot pass unnoticed.
            const auto& d = dynamic_cast<const TfrStockOpDialog&>(dialog);
            shown << d.fmWzSC->GetInterCode() << d.fmStockHolder->GetValue() << d.fmSeat->GetValue()
                  << QString::number(dialog.findChild<TQmEdit*>(QStringLiteral("edtAmount"))->GetAsFloat());
            dialog.reject();
        });
        PendingDialogMaker(c.kind)(row, TPendingMode::Modify)->ShowModal();
        // QString::number writes the amount 30 without decimals, hence the plain "30".
        EXPECT_EQ(shown, (QStringList{"600000SH", "A001", "S01", "30"})) << c.code;
    }
}

} // namespace
