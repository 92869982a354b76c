// The bond property query: the picked security by its inter code, the coupon bounds in percent, the bond types of
// the chosen markets.
#include "basedata/bonds/BondPropertyQuery.h"

#include <gtest/gtest.h>

#include "basedata/bonds/BondPropertyTable.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/bonds/BondsFixture.h"

namespace {

class BondPropertyQueryTest : public BondsFixture {
protected:
    /// Shows the dialog on `condition`, runs `script` and returns the condition it gave back (empty when none).
    QString query(const QString& condition, const std::function<void(TBondPropertyQueryForm&)>& script) {
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TBondPropertyQueryForm&>(dialog)); });
        TQueryDlgParams params;
        params.EntityCaption = QStringLiteral("债券属性");
        params.ConfigKey = QStringLiteral("fmBondPropertySet");
        QString text = condition;
        return ShowQueryDialog<TBondPropertyQueryForm>(text, params, {BondPropertyTable()}) == 1 ? text : QString();
    }
};

TEST_F(BondPropertyQueryTest, APickedSecurityIsSoughtByItsInterCodeAndTheCouponBoundInFractions) {
    const QString condition = query(QString(), [](TBondPropertyQueryForm& form) {
        form.fmWzStockCode->setValueAsString(QStringLiteral("019547"));
        form.fmWzStockCode->reset();
        EXPECT_TRUE(form.fmWzStockCode->validate());
        form.edtYearRateMin->SetAsString(QStringLiteral("3.25"));
        form.btnOk->click();
        // The shown bound stays in percent.
        EXPECT_EQ(form.edtYearRateMin->GetAsFloat(), 3.25);
    });
    EXPECT_TRUE(condition.contains(QStringLiteral("vc_inter_code"))) << condition.toStdString();
    EXPECT_TRUE(condition.contains(QStringLiteral("019547SH"))) << condition.toStdString();
    EXPECT_FALSE(condition.contains(QStringLiteral("vc_report_code"))) << condition.toStdString();
    EXPECT_TRUE(condition.contains(QStringLiteral("0.0325"))) << condition.toStdString();

    // Put back, the bound shows in percent again and the code picker the security.
    double shownBound = 0;
    QString shownCode;
    query(condition, [&](TBondPropertyQueryForm& form) {
        shownBound = form.edtYearRateMin->GetAsFloat();
        shownCode = form.fmWzStockCode->GetInterCode();
    });
    EXPECT_EQ(shownBound, 3.25);
    EXPECT_EQ(shownCode, QStringLiteral("019547SH"));
}

TEST_F(BondPropertyQueryTest, TheBondTypesOfTheChosenMarketsEndWithTheSubscriptionItem) {
    QStringList all;
    QStringList interbank;
    query(QString(), [&](TBondPropertyQueryForm& form) {
        all = form.fmStockType->Items();
        form.fmMarket->SetValue(QStringLiteral("3"));
        form.fmMarket->change();
        interbank = form.fmStockType->Items();
    });
    EXPECT_EQ(all, QStringList({"7|国债", "8|金融债", "k|债券申购"}));
    EXPECT_EQ(interbank, QStringList({"8|金融债", "k|债券申购"}));
}

} // namespace
