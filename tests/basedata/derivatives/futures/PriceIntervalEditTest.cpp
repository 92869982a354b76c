// The price bands: the overlap check of a new band, the bounds' checks, the domestic rows that stay as they are,
// and the notices of an add.
#include "basedata/derivatives/futures/PriceIntervalEdit.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "basedata/derivatives/futures/PriceIntervalSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Stores price bands directly with store() or enters them through the dialog with add(), then
// checks the row count, the boxes, the notices and the state of the buttons. store() bypasses
// every check of the dialog, which lets a test set up the band that a new one is measured against.
// add() refreshes the frame, queues the dialog's handler and presses the add button; its validate
// calls stand for the user leaving a field and follow the order of the form: market, type, kind,
// bounds, step.
class PriceIntervalTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3314;0;101;"));
    }
    // The bounds go into the statement unquoted, so they have to be numbers, never empty. The
    // currency follows the market: USD for 8, CNY for the others. The first arg() call fills %1 to
    // %5 together, and the second fills the remaining %6 with the kind.
    void store(const char* market, const char* type, int kind, const char* min, const char* max) {
        execute(QStringLiteral("insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, "
                               "vc_currency_no, l_kind_no, vc_option_type, en_price_interval) values ('%1', '%2', %3, "
                               "%4, '%5', %6, '0', 0.25)")
                    .arg(QLatin1String(market), QLatin1String(type), QLatin1String(min), QLatin1String(max),
                         QLatin1String(market == QLatin1String("8") ? "USD" : "CNY"))
                    .arg(kind));
    }
    /// Adds a band of futures kind `kind` of market 8 in the edit dialog.
    void add(int kind, const char* min, const char* max, const char* step = "0.25") {
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TPriceIntervalEditForm&>(dialog);
            form.fmMarket->SetValue(QStringLiteral("8"));
            // SetValue() is followed by the validation because that step fills in dependent
            // fields. add() sets no currency itself, yet the saved band carries USD.
            form.fmMarketValidate();
            form.fmStockType->SetValue(QStringLiteral("R"));
            form.fmStockTypeValidate();
            form.fmKind->SetValue(QString::number(kind));
            form.edtPriceMin->SetAsString(QLatin1String(min));
            form.edtPriceMax->SetAsString(QLatin1String(max));
            form.edtPriceInterval->SetAsString(QLatin1String(step));
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    int bands() { return rows(QStringLiteral("select count(*) from tpriceinterval")).value(0).toInt(); }

    TPriceIntervalSetFrameForm m_frame;
};

struct BandCase : testsupport::LabelledCase {
    int storedKind;
    const char* storedMin;
    const char* storedMax;
    const char* min;
    const char* max;
    bool accepted;
};

class BandOverlapTest : public PriceIntervalTest, public testing::WithParamInterface<BandCase> {};

TEST_P(BandOverlapTest, ANewBandMayNotCrossAStoredOne) {
    const BandCase& c = GetParam();
    store("8", "R", c.storedKind, c.storedMin, c.storedMax);
    add(1, c.min, c.max);
    // The stored band counts as one row, so an accepted add makes two. The new band is of kind 1
    // in each case; only the stored one changes its kind.
    EXPECT_EQ(bands(), c.accepted ? 2 : 1);
    EXPECT_EQ(m_ui.boxTexts(), c.accepted
                                   ? QStringList()
                                   : QStringList{QStringLiteral(
                                         "交易市场:[芝商所]证券类别:[期货]品种编号:[1]币种:[美元]对应价格区间上下限"
                                         "\n\r与数据库中已存在数据的价格区间上下限存在交叉,请重新录入!")});
}

// Bands that merely touch are judged by side. A new 10 to 20 is accepted above a stored 0 to 10,
// since its lower bound may equal the stored upper bound, but refused below a stored 20 to 30,
// where its upper bound meets the stored lower one. Bands are compared only within a kind, so 0 to
// 100 of kind 2 does not block 10 to 20 of kind 1.
INSTANTIATE_TEST_SUITE_P(Bands, BandOverlapTest,
                         testing::Values(BandCase{"AboveABandEndingAtItsLowerBound", 1, "0", "10", "10", "20", true},
                                         BandCase{"BelowABandStartingAtItsUpperBound", 1, "20", "30", "10", "20",
                                                  false},
                                         BandCase{"AroundAStoredBand", 1, "20", "30", "0", "100", false},
                                         BandCase{"InsideAStoredBand", 1, "0", "100", "10", "20", false},
                                         BandCase{"OverTheLowerBoundOfAStoredBand", 1, "15", "30", "10", "20", false},
                                         BandCase{"OfAnotherKind", 2, "0", "100", "10", "20", true}),
                         testsupport::byLabel);

TEST_F(PriceIntervalTest, AnAddIsAnnouncedWithTheSevenKeyValues) {
    add(1, "10", "20");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    ASSERT_EQ(notices().size(), 1);
    // Only the start and the end of the notice are compared, so the text between them, where the
    // upper bound stands, is not pinned down. The ASSERT above keeps first() from being called on
    // an empty list.
    EXPECT_TRUE(notices().first().startsWith(QStringLiteral("TPRICEINTERVAL|8|R|10")))
        << notices().first().toStdString();
    EXPECT_TRUE(notices().first().endsWith(QStringLiteral("|USD|1|0:1"))) << notices().first().toStdString();
}

TEST_F(PriceIntervalTest, TheBoundsAndTheStepAreCheckedOnLeaving) {
    TPriceIntervalEditForm form;
    form.edtPriceMin->SetAsString(QStringLiteral("10"));
    form.edtPriceMax->SetAsString(QStringLiteral("10"));
    EXPECT_FALSE(form.edtPriceMaxValidate());
    form.edtPriceMax->SetAsString(QStringLiteral("20"));
    EXPECT_TRUE(form.edtPriceMaxValidate());
    // The step is measured against the upper bound, not the width of the band: 20 is refused
    // because it equals the upper bound 20. The bounds must therefore be set before the step is
    // validated.
    form.edtPriceInterval->SetAsString(QStringLiteral("20"));
    EXPECT_FALSE(form.edtPriceIntervalValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("区间上限不能小于或等于区间下限!"),
                                            QStringLiteral("最小价差不能大于或等于区间上限!")}));
}

TEST_F(PriceIntervalTest, DomesticRowsOtherThanTheFuturesMarketsStayAsTheyAre) {
    store("1", "0", 0, "0", "10");
    store("n", "0", 0, "0", "10");
    m_frame.RefreshQuery();
    // The rest relies on this order: the buttons are first checked on market 1, and Next() then
    // moves to market n. They follow the current record, so no further refresh is needed.
    ASSERT_EQ(m_frame.queryInfo->FieldByName(QStringLiteral("c_market_no"))->AsString(), QStringLiteral("1"));
    EXPECT_FALSE(m_frame.btnModify->isEnabled());
    EXPECT_FALSE(m_frame.btnDelete->isEnabled());
    m_frame.queryInfo->Next();
    EXPECT_TRUE(m_frame.btnModify->isEnabled());
    EXPECT_TRUE(m_frame.btnDelete->isEnabled());
}

TEST_F(PriceIntervalTest, AddingOffersNoDomesticMarketButTheFuturesMarketsAndAMarketWithoutKindsTakesKindZero) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TPriceIntervalEditForm&>(dialog);
        QStringList markets;
        for (const QString& item : form.fmMarket->Items()) {
            // An item reads as key, bar, name, so the part before the first bar is the market
            // number.
            markets.append(item.section(u'|', 0, 0));
        }
        EXPECT_EQ(markets, QStringList({"8", "a", "n"}));
        form.fmMarket->SetValue(QStringLiteral("n"));
        // Leaving the market sets both kind 0 and currency CNY without further input. The handler
        // does not press OK, so it saves no band.
        form.fmMarketValidate();
        EXPECT_EQ(form.fmKind->GetValue(), QStringLiteral("0"));
        EXPECT_EQ(form.fmCurrency->GetValue(), QStringLiteral("CNY"));
    });
    m_frame.btnAddClick();
}

struct BandFieldCase : testsupport::LabelledCase {
    const char* min;
    const char* max;
    const char* step;
    const char* box;
};

class BandFieldTest : public PriceIntervalTest, public testing::WithParamInterface<BandFieldCase> {};

TEST_P(BandFieldTest, AnEmptyBoundOrStepIsNamedAndNothingIsWritten) {
    add(1, GetParam().min, GetParam().max, GetParam().step);
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    // Nothing is stored beforehand, so the count is 1 after a save and 0 after a refusal.
    EXPECT_EQ(bands(), box.isEmpty() ? 1 : 0);
}

// Each refused case leaves a single field empty, so the box can name only that one. The last case
// shows that a lower bound of 0 counts as filled in.
INSTANTIATE_TEST_SUITE_P(
    Fields, BandFieldTest,
    testing::Values(BandFieldCase{{"EmptyLowerBound"}, "", "100", "0.25", "价格区间下限不能为空！"},
                    BandFieldCase{{"EmptyUpperBound"}, "0", "", "0.25", "价格区间上限不能为空！"},
                    BandFieldCase{{"EmptyStep"}, "0", "100", "", "最小价差不能为空！"},
                    BandFieldCase{{"AFullBandIsSaved"}, "0", "100", "0.25", ""}),
    testsupport::byLabel);

} // namespace
