// The security edit dialog: the inter code, the linked codes and the type-driven values of a new security.
#include "basedata/securities/StockInfoEdit.h"

#include <QDialog>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

class StockInfoEditTest : public SecuritiesFixture {
protected:
    /// Opens the dialog in add mode and runs `script` on it.
    void add(const std::function<void(TStockInfoEditForm&)>& script) {
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TStockInfoEditForm&>(dialog)); });
        QString key;
        TEditDlgParams params;
        params.Mode = 1;
        params.EntityCaption = QStringLiteral("证券信息");
        TMgntLogs logs;
        ShowStockInfoEditDlg(key, params, {}, 0, logs);
    }
};

TEST_F(StockInfoEditTest, NewSecurityTakesInterCodeAndLinkedCodesFromItsModel) {
    add([](TStockInfoEditForm& form) {
        EXPECT_EQ(form.fmMarket1->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(form.fmStockType1->GetValue(), QStringLiteral("1"));
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
        form.edtReportCode->SetAsString(QStringLiteral("600001"));
        form.edtStockName->SetAsString(QStringLiteral("测试银行"));
        EXPECT_TRUE(form.edtReportCode->validate());
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtAccountantCode->GetAsString(), QStringLiteral("600001"));
        EXPECT_EQ(form.edtFrozenCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtRelativeFrozenCode->GetAsString(), QStringLiteral("700001SH"));
        EXPECT_EQ(form.edtReferenceFaCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtUpRatio->GetAsFloat(), 10);
        EXPECT_EQ(form.edtDownRatio->GetAsFloat(), 5);
        EXPECT_EQ(form.fmDicMixedType->GetValue(), QStringLiteral("2"));
        EXPECT_EQ(form.fmDicBusinClasses->GetValue(), QStringLiteral("a"));
    });
}

TEST_F(StockInfoEditTest, BondTypeWithoutFaceValueSetsThePricesToHundred) {
    add([](TStockInfoEditForm& form) {
        form.fmStockType1->SetValue(QStringLiteral("C"));
        form.fmStockType1->change();
        EXPECT_EQ(form.fmDicAssetClass->GetValue(), QStringLiteral("3"));
        for (TQmEdit* price : {form.edtLastPrice, form.edtAvgPrice, form.edtYesterdayClosePrice, form.edtFairprice2}) {
            EXPECT_EQ(price->GetAsFloat(), 100) << price->objectName().toStdString();
        }
    });
}

TEST_F(StockInfoEditTest, InterCodeIsEditableInMarketFiveOnly) {
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("5"));
        form.fmMarket1->change();
        EXPECT_FALSE(form.edtInterCode->isReadOnly());
        form.fmMarket1->SetValue(QStringLiteral("2"));
        form.fmMarket1->change();
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
    });
}

TEST_F(StockInfoEditTest, DuplicateReportCodeInTheMarketIsRefused) {
    add([](TStockInfoEditForm& form) {
        form.edtReportCode->SetAsString(QStringLiteral("600000"));
        form.edtInterCode->SetAsString(QStringLiteral("600000XX"));
        form.edtStockName->SetAsString(QStringLiteral("重复"));
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("与交易市场 1 对应的证券代码 600000 已经存在，请重新输入！")))
        << boxTexts().join(u'\n').toStdString();
}
