/*
 * Checks a layout button that serves several grids: which field names it treats as hidden, how it
 * hands stored layouts to its grids, and what clearing its list does. The grid tests register two
 * grids and a callback that only records what would be applied. Stored text goes through
 * LoadDefaultLayouts to that callback, and the columns are then examined for visibility.
 */
#include "platform/controls/LayoutBtn.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/controls/DBGridEh.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

// Names are separated by a bar and deliberately mix lower and upper case.
const QString kHidden = QStringLiteral("vc_currency_no|en_local_asset|VC_RIC_CODE");

struct HiddenCase : LabelledCase {
    const char* field;
    bool hidden;
};

class HiddenField : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenField, NamesTheListedFieldsInEitherCase) {
    TLayoutBtn button;
    button.HiddenFields = kHidden;
    EXPECT_EQ(button.IsHiddenField(QString::fromLatin1(GetParam().field)), GetParam().hidden);
}

// A name must match a whole entry: vc_currency is only the start of a listed name and is not
// hidden.
INSTANTIATE_TEST_SUITE_P(Fields, HiddenField,
                         testing::Values(HiddenCase{{"listed_lower_case"}, "vc_currency_no", true},
                                         HiddenCase{{"listed_upper_case_asked_lower"}, "vc_ric_code", true},
                                         HiddenCase{{"listed_lower_asked_upper"}, "EN_LOCAL_ASSET", true},
                                         HiddenCase{{"prefix_of_a_listed_field"}, "vc_currency", false},
                                         HiddenCase{{"unlisted"}, "vc_currency_name", false},
                                         HiddenCase{{"empty_field_name"}, "", false}),
                         testsupport::byLabel);

TColumnEh column(const char* field) {
    TColumnEh c;
    c.Caption = QString::fromLatin1(field);
    c.FieldName = c.Caption;
    return c;
}

// Keeps the order of the columns, so comparisons cover order as well as visibility.
QStringList visible(const TDBGridEh& grid) {
    QStringList fields;
    for (const TColumnEh& c : grid.Columns()) {
        if (c.Visible) {
            fields.append(c.FieldName);
        }
    }
    return fields;
}

// A button over two grids, each with a hidden field's column among its own.
class LayoutBtnGrids : public testing::Test {
protected:
    void SetUp() override {
        first.setObjectName(QStringLiteral("first"));
        second.setObjectName(QStringLiteral("second"));
        for (TDBGridEh* grid : {&first, &second}) {
            grid->setColumns({column("vc_code"), column("vc_currency_no"), column("en_amount")});
        }
        button.HiddenFields = kHidden;
        button.AddDBGridEh(&first, QStringLiteral("first"), QStringLiteral("owner"));
        button.AddDBGridEh(&second, QStringLiteral("second"), QStringLiteral("owner"));
        // Stands in for real layout handling. The recorded text names the grid, so a layout sent
        // to the wrong one shows.
        button.SetApplyLayout([this](const QString& text, TDBGridEh* grid) {
            applied.append(text + QLatin1Char('>') + grid->objectName());
        });
    }
    // The button is handed pointers to the grids. Members are destroyed in reverse order, so
    // declaring the grids first lets them outlive it.
    TDBGridEh first;
    TDBGridEh second;
    TLayoutBtn button;
    QStringList applied;
};

TEST_F(LayoutBtnGrids, DefaultLayoutsGoToTheGridsThatStoreOneAndHideTheHiddenFields) {
    // Only the second grid gets a layout, so the first is skipped and keeps even its hidden
    // field's column visible.
    button.DBGridEhList()[1].LayoutText = QStringLiteral("stored");
    button.LoadDefaultLayouts();
    EXPECT_EQ(applied, QStringList{"stored>second"});
    EXPECT_EQ(visible(second), (QStringList{"vc_code", "en_amount"}));
    EXPECT_EQ(visible(first), (QStringList{"vc_code", "vc_currency_no", "en_amount"}));
}

TEST_F(LayoutBtnGrids, ClearedListForgetsItsGridsAndTheActiveOne) {
    button.SetActiveDBGridEh(&second);
    // An assertion and not an expectation, because the lines below index entry 1 and must not run
    // on a shorter list.
    ASSERT_EQ(button.DBGridEhList().size(), 2);
    EXPECT_EQ(button.DBGridEhList()[1].GridName, QStringLiteral("second"));
    EXPECT_EQ(button.DBGridEhList()[1].OwnerName, QStringLiteral("owner"));
    button.ClearDBGridEhList();
    EXPECT_TRUE(button.DBGridEhList().isEmpty());
    EXPECT_EQ(button.ActiveDBGridEh(), nullptr);
    button.LoadDefaultLayouts();
    EXPECT_TRUE(applied.isEmpty());
}

} // namespace
