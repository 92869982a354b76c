// The broker kind map: one broker code per kind, market and broker type, whatever the file type.
#include "basedata/derivatives/futures/KindMapEdit.h"

#include <functional>

#include <gtest/gtest.h>

#include "basedata/derivatives/futures/KindMap.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"

namespace {

// Edits the broker kind map through its frame, starting from one stored row: broker GS, code ESM,
// market 8, kind 1. SetUp() inserts that row before RefreshQuery(), so the frame has a current
// record that the modify tests can open. add() queues a handler that fills the dialog and then
// presses the add button, and mapped() reads the whole table back in a fixed order, the seeded row
// included.
class KindMapEditTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        execute(QStringLiteral("insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, "
                               "c_market_no, l_kind_no, vc_remark) values ('1', 'GS', 'ESM', '8', 1, '')"));
        m_frame.InitFrame(QStringLiteral("3304;0;20;"));
        m_frame.RefreshQuery();
    }
    /// Adds a map row in the edit dialog.
    void add(const char* fileType, const char* broker, int kind, const char* code) {
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TFrmKindMapEdit&>(dialog);
            form.fmBroker->SetValue(QLatin1String(broker));
            form.fmMarket->SetValue(QStringLiteral("8"));
            // The market's change is raised by hand after its value is set, and before the kind is
            // chosen, so the kind is set on a form that already knows its market.
            form.fmMarket->change();
            form.fmKind->SetValue(QString::number(kind));
            form.edtBrokerKindCode->SetAsString(QLatin1String(code));
            form.fmFileType->SetValue(QLatin1String(fileType));
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    QStringList mapped() {
        return rows(QStringLiteral("select c_file_type, vc_broker, vc_broker_kindcode, l_kind_no, vc_remark from "
                                   "tmavubrokerfuturekind order by c_file_type, vc_broker, vc_broker_kindcode"));
    }

    TFrameKindMap m_frame;
};

TEST_F(KindMapEditTest, ListsTheRowsWhoseKindBelongsToTheirMarket) {
    // Kind 1 belongs to market 8, so this row under market a is stored but not listed: the table
    // holds two rows and the frame shows one.
    execute(QStringLiteral("insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, "
                           "c_market_no, l_kind_no) values ('1', 'GS', 'HSI', 'a', 1)"));
    m_frame.RefreshQuery();
    EXPECT_EQ(m_frame.queryInfo->RecordCount(), 1);
}

TEST_F(KindMapEditTest, ASecondBrokerCodeForTheKindIsRefusedUnderAnyFileType) {
    add("1", "GS", 1, "ES1");
    // ES1 and ES2 are both new codes, yet GS already has ESM for kind 1 in market 8, so file type
    // 1 and file type 0 are refused alike. Changing the broker (MS) or the kind (2) makes the
    // entry acceptable.
    add("0", "GS", 1, "ES2");
    EXPECT_EQ(m_ui.boxTexts(), QStringList(2, QStringLiteral("该品种已经维护，请检查!")));
    add("1", "MS", 1, "ES1");
    add("1", "GS", 2, "NQM");
    EXPECT_EQ(mapped(), QStringList({"1|GS|ESM|1|", "1|GS|NQM|2|", "1|MS|ES1|1|"}));
}

TEST_F(KindMapEditTest, TheRowsOwnCodeMayKeepItsKindWithANewRemark) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFrmKindMapEdit&>(dialog);
        form.edtRemark->SetAsString(QStringLiteral("主力"));
        form.btnOk->click();
    });
    // The edited row itself already maps kind 1 for GS, so the duplicate check must leave it out;
    // otherwise no row could be saved with its kind unchanged.
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(mapped(), QStringList{QStringLiteral("1|GS|ESM|1|主力")});
}

TEST_F(KindMapEditTest, AnEmptyBrokerCodeIsRefused) {
    // MS has no code for kind 2 yet, so the duplicate check cannot be what refuses this entry.
    add("1", "MS", 2, "");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("券商品种代码不能为空!")});
    EXPECT_EQ(mapped().size(), 1);
}

class KindMapRefusalTest : public KindMapEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

// One byte more than the 128 the remark may have. A case receives only the c_str() pointer, so the
// string has static lifetime to keep that pointer valid.
const std::string kLongRemarkText(129, 'x');

// One body serves both outcomes: an empty box in the case means the row is saved with the new
// remark, while a text means one box with that text and a table equal to the copy taken before.
TEST_P(KindMapRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const QStringList before = mapped();
    const bool saved = ModifyCurrentRow(m_frame, m_ui, GetParam());
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(saved, box.isEmpty());
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(mapped(), saved ? QStringList({QStringLiteral("1|GS|ESM|1|新备注")}) : before);
}

INSTANTIATE_TEST_SUITE_P(Fields, KindMapRefusalTest,
                         testing::Values(FieldRefusalCase{{"NoKind"}, "fmKind", "", "系统对应品种不能为空！"},
                                         FieldRefusalCase{{"RemarkLongerThanItsColumn"},
                                                          "edtRemark",
                                                          kLongRemarkText.c_str(),
                                                          "备注长度不能超过128个字节！"},
                                         FieldRefusalCase{{"ARemarkIsSaved"}, "edtRemark", "新备注", ""}),
                         testsupport::byLabel);

} // namespace
