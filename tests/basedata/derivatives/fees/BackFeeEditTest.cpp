// The fee edit dialog: per-mille and percent conversions both ways, the sentinel in the hidden columns, the band
// check, and the fields the market decides.
#include "basedata/derivatives/fees/BackFeeEdit.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "basedata/derivatives/fees/BackFeeSetFrame.h"
#include "framework/templates/ControlValidation.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/FeesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Enters fee settings through the add dialog and reads the tfee rows back. SetUp only initialises
// the list; the query is run by add() itself, or by a test before it modifies a row.
class BackFeeEditTest : public FeesFixture {
protected:
    void SetUp() override {
        FeesFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3318;0;121;"));
    }
    /// Adds a setting of market `market` in the dialog; `fill` sets the rest before OK.
    void add(const char* market, const std::function<void(TBackFeeEditForm&)>& fill) {
        // SetUp does not query the list, so this must happen before the add button is used.
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TBackFeeEditForm&>(dialog);
            // Market and stock type go first, each with its change handler, so what `fill` enters
            // afterwards is not overwritten by them.
            form.fmMarket->SetValue(QLatin1String(market));
            form.fmMarketChange();
            form.fmStockType->SetValue(QStringLiteral("0"));
            form.fmStockTypeChange();
            // `fill` is called without a check for an empty function, so callers with nothing to
            // add still pass an empty lambda.
            fill(form);
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // The column names go straight into the SQL and there is no condition, so a check against a
    // single text also proves that the table holds one row.
    QStringList stored(const char* columns) {
        return rows(QStringLiteral("select ") + QLatin1String(columns) + QStringLiteral(" from tfee"));
    }

    TBackFeeSetFrameForm m_frame;
};

TEST_F(BackFeeEditTest, RatesAreStoredAsFractionsAndShownAgainInPerMille) {
    add("9", [](TBackFeeEditForm& form) {
        // 0.3 per mille is 0.3 / 1000 = .0003, and 5 percent is 5 / 100 = .05. The stored text has
        // no zero before the point.
        form.QmEdtbalance->SetAsString(QStringLiteral("0.3"));
        form.edtPREFERENCE_AMOUNT_RATIO->SetAsString(QStringLiteral("5"));
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(stored("en_balance_ratio, en_preference_amount_ratio"), QStringList{QStringLiteral(".0003|.05")});

    // The list is queried again so that the new row is there to modify; as it is the only one, it
    // need not be located.
    m_frame.RefreshQuery();
    QString shown;
    m_ui.pushDialog([&shown](QDialog& dialog) {
        auto& form = static_cast<TBackFeeEditForm&>(dialog);
        shown = form.QmEdtbalance->GetAsString() + u'|' + form.edtPREFERENCE_AMOUNT_RATIO->GetAsString();
        // The precision type is locked when an existing setting is modified.
        EXPECT_FALSE(form.cmbPrecisionType->isEnabled());
        // Rejecting closes the dialog without saving, so this pass only reads what is shown.
        dialog.reject();
    });
    m_frame.btnModifyClick();
    // The stored fractions must return as exactly the texts that were entered, so the two
    // conversions cancel out.
    EXPECT_EQ(shown, QStringLiteral("0.3|5"));
}

/// The text of the label laid out right behind `edit` in its row; empty when there is none.
QString unitBehind(QWidget& form, QWidget* edit) {
    // Searches each horizontal layout in the form, because the edit does not know which one holds
    // it.
    for (QHBoxLayout* row : form.findChildren<QHBoxLayout*>()) {
        const int at = row->indexOf(edit);
        // indexOf gives -1 when the edit is not in this row, and the count check covers an edit
        // that is last. A neighbour that is a spacer, a nested layout or another kind of widget
        // ends as null, and the search goes on.
        auto* label = at >= 0 && at + 1 < row->count() ? qobject_cast<QLabel*>(row->itemAt(at + 1)->widget()) : nullptr;
        if (label) {
            return label->text();
        }
    }
    return QString();
}

// The rate captions name the rate alone; its unit is a label of its own behind the edit.
TEST_F(BackFeeEditTest, TheRateUnitsAreLabelsBehindTheirEdits) {
    QStringList captions;
    QStringList units;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TBackFeeEditForm&>(dialog);
        // The casts give the braced list one element type, which it needs to be deduced when the
        // controls are of different classes.
        for (QWidget* edit :
             {static_cast<QWidget*>(form.edtPREFERENCE_AMOUNT_RATIO), static_cast<QWidget*>(form.QmEdtbalance),
              static_cast<QWidget*>(form.edtPREFERENCE_BALANCE_RATIO), static_cast<QWidget*>(form.QmEdtface)}) {
            captions.append(ControlCaption(edit));
            units.append(unitBehind(form, edit));
        }
        dialog.reject();
    });
    m_frame.btnAddClick();
    EXPECT_EQ(captions, QStringList({"优惠后成交数量比例", "成交金额比例", "优惠后成交金额比例", "成交面值比例"}));
    // Only the first rate is in percent and the other three are in per mille. The percent label
    // ends with a space, which the exact comparison includes.
    EXPECT_EQ(units, QStringList({"% ", "‰", "‰", "‰"}));
}

TEST_F(BackFeeEditTest, SeatStockholderAndAnEmptySecurityAreStoredAsTheSentinel) {
    // The security is left empty and its validation handler is called by hand, so the empty case
    // goes through validation before OK.
    add("9", [](TBackFeeEditForm& form) { form.fmStockCodeValidate(); });
    EXPECT_EQ(stored("vc_seat_id, vc_stockholder_id, vc_inter_code, c_close_direction"),
              QStringList{QStringLiteral("tolva|tolva|tolva|0")});
}

// Minimum and maximum are both 100, the edge of the rule: the maximum must be strictly greater, so
// equal values are refused.
TEST_F(BackFeeEditTest, ABandWhoseMinimumReachesItsMaximumIsRefused) {
    add("9", [](TBackFeeEditForm& form) {
        form.QmEdtEnMax->SetAsString(QStringLiteral("100"));
        form.QmEdtEnMin->SetAsString(QStringLiteral("100"));
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("[金额区间最大] 取值不能小于或等于[金额区间最小] 取值!")});
    EXPECT_EQ(count(QStringLiteral("tfee")), 0);
}

// Each case changes one field of an otherwise valid setting. Market 9 is used because the
// preferential rates are enabled for it.
class BackFeeFieldRefusalTest : public BackFeeEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(BackFeeFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    add("9", [](TBackFeeEditForm& form) { EnterFieldValue(form, GetParam().control, GetParam().value); });
    // An empty box text marks an accepted value, for which one row is expected; otherwise the one
    // message must appear and the table must stay empty.
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(count(QStringLiteral("tfee")), box.isEmpty() ? 1 : 0);
}

// The edges differ by field: a rate of 1000 per mille is still accepted and 1000.5 is refused,
// while the preferential quantity rate accepts 99999999 and refuses 100000000. The preferential
// rates report a general message in place of the one that names a maximum.
INSTANTIATE_TEST_SUITE_P(
    Fields, BackFeeFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"EmptyBandMinimum"}, "QmEdtEnMin", "", "金额区间最小(元)不能为空！"},
        FieldRefusalCase{{"EmptyBalanceRate"}, "QmEdtbalance", "", "成交金额比例不能为空！"},
        FieldRefusalCase{{"BalanceRateAboveAThousand"}, "QmEdtbalance", "1000.5", "成交金额比例不能大于1000！"},
        FieldRefusalCase{{"FaceRateOfAThousand"}, "QmEdtface", "1000", ""},
        FieldRefusalCase{{"EmptyFaceRate"}, "QmEdtface", "", "成交面值比例不能为空！"},
        FieldRefusalCase{{"PreferentialBalanceRateOfAThousand"}, "edtPREFERENCE_BALANCE_RATIO", "1000", ""},
        FieldRefusalCase{{"PreferentialBalanceRateAboveAThousand"},
                         "edtPREFERENCE_BALANCE_RATIO",
                         "1000.5",
                         "优惠后成交金额比例输入值不是合理数据！"},
        FieldRefusalCase{{"PreferentialQuantityRateBelowItsLimit"}, "edtPREFERENCE_AMOUNT_RATIO", "99999999", ""},
        FieldRefusalCase{{"PreferentialQuantityRateAtItsLimit"},
                         "edtPREFERENCE_AMOUNT_RATIO",
                         "100000000",
                         "优惠后成交数量比例输入值不是合理数据！"},
        FieldRefusalCase{{"QuantityRateAboveItsMaximum"},
                         "edtAmountRatio",
                         "100000000",
                         "成交数量比例/金额不能大于99999999.99999999！"},
        FieldRefusalCase{
            {"HighestFeeAboveItsMaximum"}, "QmEdtMax", "10000000000", "最高费用(元)不能大于9999999999.99！"},
        FieldRefusalCase{
            {"LowestFeeAboveItsMaximum"}, "QmEdtMin", "10000000000", "最低费用(元)不能大于9999999999.99！"}),
    testsupport::byLabel);

// The flags are the expected states of the form after the market is chosen; launchShown covers
// both the launch row and the DMA row.
struct MarketCase : testsupport::LabelledCase {
    const char* market;
    bool preferenceRates;
    bool brokerShown;
    bool launchShown;
};

class MarketFieldsTest : public BackFeeEditTest, public testing::WithParamInterface<MarketCase> {};

TEST_P(MarketFieldsTest, TheMarketDecidesTheRatesAndBrokerFields) {
    const MarketCase& c = GetParam();
    TBackFeeEditForm form;
    // The rate is filled before the market is chosen, so that clearing it can be seen: market 9
    // keeps the 1, and a market without preferential rates empties the edit and disables it.
    form.edtPREFERENCE_BALANCE_RATIO->SetAsString(QStringLiteral("1"));
    // The form stands alone here, without the list frame, so the market picker is refreshed by
    // hand before its value is set.
    form.fmMarket->Refresh();
    form.fmMarket->SetValue(QLatin1String(c.market));
    form.fmMarketChange();
    // The cast is unchecked and holds only while the panel is laid out by a QFormLayout, whose row
    // visibility is read below.
    auto* layout = static_cast<QFormLayout*>(form.pnlCtl->layout());
    EXPECT_EQ(form.edtPREFERENCE_BALANCE_RATIO->isEnabled(), c.preferenceRates);
    EXPECT_EQ(form.edtPREFERENCE_BALANCE_RATIO->GetAsString().isEmpty(), !c.preferenceRates);
    EXPECT_EQ(layout->isRowVisible(form.dicBroker), c.brokerShown);
    EXPECT_EQ(layout->isRowVisible(form.dicLaunch), c.launchShown);
    EXPECT_EQ(layout->isRowVisible(form.cboDMA), c.launchShown);
}

// Together the cases separate the three flags: only market 9 has preferential rates, markets H and
// n differ in the launch row, and market 1 hides the broker too.
INSTANTIATE_TEST_SUITE_P(Markets, MarketFieldsTest,
                         testing::Values(MarketCase{"PreferentialMarket", "9", true, true, true},
                                         MarketCase{"ForeignStockMarket", "H", false, true, true},
                                         MarketCase{"DomesticFuturesMarket", "n", false, true, false},
                                         MarketCase{"DomesticStockMarket", "1", false, false, false}),
                         testsupport::byLabel);

TEST_F(BackFeeEditTest, TheKindsFeeCurrencyIsTheUnitOfBandsAndFees) {
    TBackFeeEditForm form;
    form.fmFeeCurrency->Refresh();
    form.fmMarket->Refresh();
    form.fmMarket->SetValue(QStringLiteral("8"));
    // The kind picker gets its single item by hand, as code and name joined by a bar, so that
    // value 0 can be selected.
    form.fmDicKindNo->SetItems({QStringLiteral("0|无")});
    form.fmDicKindNo->SetValue(QStringLiteral("0"));
    form.fmDicKindNoChange();
    auto* layout = static_cast<QFormLayout*>(form.pnlCtl->layout());
    // The currency is part of the caption in the form layout, so it is read from the label and not
    // from the edit.
    EXPECT_EQ(static_cast<QLabel*>(layout->labelForField(form.QmEdtEnMax))->text(),
              QStringLiteral("金额区间最大(USD):"));
    // Only the end of the tooltip is compared, so the text before the unit may change freely.
    EXPECT_TRUE(form.edtAmountRatio->toolTip().endsWith(QStringLiteral("，单位：USD/张")));
}

TEST_F(BackFeeEditTest, ADomesticStockMarketSavesTheDefaultBrokerAndMethods) {
    // Nothing more is entered, and the broker, launch and DMA rows are hidden for market 1, so the
    // three stored zeros are defaults.
    add("1", [](TBackFeeEditForm&) {});
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(stored("vc_broker_no, c_launch_flag, c_dma"), QStringList{QStringLiteral("0|0|0")});
}

} // namespace
