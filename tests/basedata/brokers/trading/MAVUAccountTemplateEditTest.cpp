#include "basedata/brokers/trading/MAVUAccountTemplateEdit.h"

#include <functional>

#include <gtest/gtest.h>

#include "basedata/brokers/trading/MAVUAccountTemplateSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

/// A template entered in the add dialog: code, name, account type, markets, future kinds, status.
struct TemplateInput {
    const char* code;
    const char* name;
    const char* type;
    const char* markets;
    const char* futures = "";
    const char* status = "1";
};

void enter(TMAVUAccountTemplateEditForm& form, const TemplateInput& input) {
    form.QmEdtTEMPLATE_CODE->setValueAsString(QString::fromUtf8(input.code));
    form.QmEdtTEMPLATE_NAME->setValueAsString(QString::fromUtf8(input.name));
    form.fmdctnryACCOUNT_TYPE->SetValue(QString::fromLatin1(input.type));
    form.fmdctnryACCOUNT_TYPE->change();
    form.fmrktExch->SetValue(QString::fromLatin1(input.markets));
    form.fmdctnryFUTURE->SetValue(QString::fromLatin1(input.futures));
    form.fmdctnrySTATUS->SetValue(QString::fromLatin1(input.status));
}

class TemplateEditTest : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3602;x;26;"));
        m_frame.RefreshQuery();
    }

    /// Adds through the frame's add dialog; true when it closed saved.
    bool add(const TemplateInput& input) {
        bool saved = false;
        m_ui.pushDialog([&](QDialog& dialog) {
            auto& form = static_cast<TMAVUAccountTemplateEditForm&>(dialog);
            enter(form, input);
            form.btnOk->click();
            saved = form.result() == QDialog::Accepted;
        });
        m_frame.btnAddClick();
        return saved;
    }
    QStringList templates() {
        return rows(QStringLiteral("select l_account_template_id, vc_account_template_code, c_account_type, "
                                   "vc_market_no, vc_future_type, c_account_type_status, l_account_group_id from "
                                   "mavuaccounttemplate order by l_account_template_id"));
    }

    TMAVUAccountTemplateSetFrameForm m_frame;
};

struct RefusedCase : LabelledCase {
    TemplateInput input;
    const char* box;
};

class TemplateRefusalTest : public TemplateEditTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(TemplateRefusalTest, TheTemplateIsRefusedWithItsMessage) {
    const QStringList before = templates();
    EXPECT_FALSE(add(GetParam().input));
    ASSERT_FALSE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(m_ui.boxTexts().first(), QString::fromUtf8(GetParam().box));
    EXPECT_EQ(templates(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateRefusalTest,
    testing::Values(
        RefusedCase{
            {"SecuritiesSharingAMarket"}, {"NEW", "新模板", "1", "8,b"}, "该类型的账户模板不可以有重复的交易市场!"},
        RefusedCase{
            {"FuturesSharingAKind"}, {"NEW", "新模板", "2", "8", "NQ,ES"}, "该类型的账户模板不可以有重复的期货品种!"},
        RefusedCase{{"FuturesWithoutKinds"}, {"NEW", "新模板", "2", "8"}, "期货品种不可以为空!"},
        RefusedCase{{"CodeOfAnInvalidTemplate"}, {"OLD", "新模板", "1", "8"}, "账户模板代码:[OLD]已存在,请重新录入!"},
        RefusedCase{
            {"NameOfAnotherTemplate"}, {"NEW", "股指期货", "1", "8"}, "账户模板名称:[股指期货]已存在,请重新录入!"}),
    testsupport::byLabel);

TEST_F(TemplateEditTest, AnInvalidTemplatesMarketsDoNotBlockAndTheAddTakesTheSequencesNumber) {
    ASSERT_TRUE(add({"NEW", "新模板", "1", "8"})) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(templates().first(), u"1|NEW|1|8||1|-1");
}

TEST_F(TemplateEditTest, AFuturesTemplateMayShareTheMarketsOfASecuritiesTemplate) {
    ASSERT_TRUE(add({"HKF", "港股期货", "2", "a", "HSI"})) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(templates().first(), u"1|HKF|2|a|HSI|1|-1");
}

TEST_F(TemplateEditTest, AModifyDoesNotCountItsOwnMarkets) {
    bool saved = false;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TMAVUAccountTemplateEditForm&>(dialog);
        form.QmEdtTEMPLATE_NAME->setValueAsString(QStringLiteral("港美股"));
        form.btnOk->click();
        saved = form.result() == QDialog::Accepted;
    });
    m_frame.btnModifyClick();
    EXPECT_TRUE(saved) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_account_template_name, vc_market_no from mavuaccounttemplate where "
                                  "l_account_template_id = 101")),
              QStringList{"港美股|a,b"});
}

TEST_F(TemplateEditTest, ChangingTheTypeClearsTheMarketsAndTheKindsThatBecomeDisabled) {
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TMAVUAccountTemplateEditForm&>(dialog);
        enter(form, {"NEW", "新模板", "2", "8", "ES"});
        EXPECT_TRUE(form.fmdctnryFUTURE->isEnabled());
        EXPECT_FALSE(form.fmdctnryOPTION->isEnabled());
        form.fmdctnryACCOUNT_TYPE->SetValue(QStringLiteral("1"));
        form.fmdctnryACCOUNT_TYPE->change();
        EXPECT_EQ(form.fmrktExch->GetValue(), u"");
        EXPECT_EQ(form.fmdctnryFUTURE->GetValue(), u"");
        EXPECT_FALSE(form.fmdctnryFUTURE->isEnabled());
        dialog.reject();
    });
    m_frame.btnAddClick();
}

TEST_F(TemplateEditTest, TheListNamesTheGroupTypeAndStatus) {
    const QModelIndex first = m_frame.dbgridEhInfo->model().index(0, 4);
    EXPECT_EQ(first.data().toString(), u"公用");
    EXPECT_EQ(m_frame.dbgridEhInfo->model().index(0, 5).data().toString(), u"现货");
    EXPECT_EQ(m_frame.dbgridEhInfo->model().index(1, 9).data().toString(), u"无效");
}

} // namespace
