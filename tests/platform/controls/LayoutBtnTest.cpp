/*
 * Checks how a layout button turns the settings of a grid into text, puts such text back on a grid
 * and loads default layouts from a store. The fixture registers two grids with one button; the
 * tests change a grid, take its layout text, restore or alter the grid and apply the text, so
 * whatever differs afterwards came from the layout. Three option flags decide which settings
 * travel, while column order and width go along in every option case. Fields listed as hidden or
 * special are matched without regard to letter case.
 */
#include "platform/controls/LayoutBtn.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

// The case is mixed on purpose: with lower and upper case entries, the cases below can ask in the
// opposite case in both directions.
const QString kHidden = QStringLiteral("vc_currency_no|en_local_asset|VC_RIC_CODE");

struct HiddenCase : LabelledCase {
    const char* field;
    bool hidden;
};

class HiddenField : public testing::TestWithParam<HiddenCase> {};

// The lookup needs only the list of names, so the button here has no grid and no store.
TEST_P(HiddenField, NamesTheListedFieldsInEitherCase) {
    TLayoutBtn button;
    button.HiddenFields = kHidden;
    EXPECT_EQ(button.IsHiddenField(QString::fromLatin1(GetParam().field)), GetParam().hidden);
}

// Whole names are compared between the bars. vc_currency is the start of vc_currency_no and
// vc_currency_name shares that start, yet neither is hidden, and an empty name matches nothing.
INSTANTIATE_TEST_SUITE_P(Fields, HiddenField,
                         testing::Values(HiddenCase{{"listed_lower_case"}, "vc_currency_no", true},
                                         HiddenCase{{"listed_upper_case_asked_lower"}, "vc_ric_code", true},
                                         HiddenCase{{"listed_lower_asked_upper"}, "EN_LOCAL_ASSET", true},
                                         HiddenCase{{"prefix_of_a_listed_field"}, "vc_currency", false},
                                         HiddenCase{{"unlisted"}, "vc_currency_name", false},
                                         HiddenCase{{"empty_field_name"}, "", false}),
                         testsupport::byLabel);

TColumnEh column(const char* field) {
    return GridColumn(field, field);
}

// Keeps the order of the grid's columns, so one comparison checks both which columns show and
// where they stand.
QStringList visible(const TDBGridEh& grid) {
    QStringList fields;
    for (const TColumnEh& c : grid.Columns()) {
        if (c.Visible) {
            fields.append(c.FieldName);
        }
    }
    return fields;
}

/// Default layouts kept by pairs of layout keys.
class Store : public TLayoutStore {
public:
    // Each request is noted before the lookup, so asked also lists grids that have no layout. For
    // those, value() gives an empty string.
    QString LoadDefaultLayout(const QString& ownerName, const QString& gridName) override {
        asked.append(ownerName + QLatin1Char('/') + gridName);
        return layouts.value(ownerName + QLatin1Char('/') + gridName);
    }
    QHash<QString, QString> layouts;
    QStringList asked;
};

// A button over two grids, each with a hidden field's column among its own; the first prints
// through a print component.
class LayoutBtnGrids : public testing::Test {
protected:
    // Both grids get the same three columns and the same owner name, so only the grid name tells
    // their store keys apart: owner/first and owner/second.
    void SetUp() override {
        for (TDBGridEh* grid : {&first, &second}) {
            grid->setColumns({column("vc_code"), column("vc_currency_no"), column("en_amount")});
        }
        button.HiddenFields = kHidden;
        button.AddDBGridEh(&first, QStringLiteral("first"), QStringLiteral("owner"), &print);
        button.AddDBGridEh(&second, QStringLiteral("second"), QStringLiteral("owner"));
        button.SetLayoutStore(&store);
    }
    /// The first grid's layout with its columns reversed and its first column narrowed, sorted by
    /// en_amount then vc_code, not printing vc_code, in landscape; the grid and its print
    /// component are put back as they were.
    QString changedLayout() {
        // This has to be a copy, since the setColumns call below replaces the grid's own list and
        // the design is needed again at the end.
        const QList<TColumnEh> designed = first.Columns();
        QList<TColumnEh> changed(designed.rbegin(), designed.rend());
        changed[0].Width = 30;
        changed[2].Printed = false;
        // The markers go on after the reversed columns are in place because they are set by
        // position: 0 is now en_amount and 2 is vc_code. The true in the second call keeps the
        // marker on column 0 while adding one to column 2.
        first.setColumns(changed);
        first.SetSortMarker(0, 2);
        first.SetSortMarker(2, 1, true);
        print.Landscape = true;
        // The text must be taken before the grid and the print component are put back, or it would
        // describe the design.
        const QString text = button.GetLayoutText(button.DBGridEhList().first());
        first.setColumns(designed);
        print.Landscape = false;
        return text;
    }
    // The order of these members matters: print is built on first, and the button, which was given
    // the addresses of the grids, print and store, comes last and is therefore destroyed first.
    TDBGridEh first;
    TDBGridEh second;
    TPrintDBGridEh print{&first};
    Store store;
    TLayoutBtn button;
};

// Only the second grid has a stored layout, so only there does vc_currency_no vanish, although it
// was visible when the text was taken. The first grid is asked for too but gets no layout and
// keeps showing the field. Hiding belongs to the loading of defaults: ApplyLayoutText in the tests
// below leaves the same field visible.
TEST_F(LayoutBtnGrids, DefaultLayoutsComeByTheOwnersAndGridsNamesWithTheHiddenFieldsHidden) {
    store.layouts[QStringLiteral("owner/second")] = button.GetLayoutText(button.DBGridEhList()[1]);
    button.LoadDefaultLayouts();
    EXPECT_EQ(store.asked, (QStringList{"owner/first", "owner/second"}));
    EXPECT_EQ(visible(second), (QStringList{"vc_code", "en_amount"}));
    EXPECT_EQ(visible(first), (QStringList{"vc_code", "vc_currency_no", "en_amount"}));
}

struct OptionCase : LabelledCase {
    bool printSetting;
    bool printColumns;
    bool sort;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LayoutBtnOptions : public LayoutBtnGrids, public testing::WithParamInterface<OptionCase> {};

TEST_P(LayoutBtnOptions, ALayoutTakesAlongWhatTheOptionsSay) {
    button.SavePrintSetting = GetParam().printSetting;
    button.SavePrintColumns = GetParam().printColumns;
    button.SaveSort = GetParam().sort;
    // The options are set before the layout is written as well as before it is applied, so a case
    // covers both directions at once.
    button.ApplyLayoutText(changedLayout(), button.DBGridEhList().first());
    const QList<TColumnEh>& columns = first.Columns();
    EXPECT_EQ(visible(first), (QStringList{"en_amount", "vc_currency_no", "vc_code"})) << "the order always goes";
    EXPECT_EQ(columns[0].Width, 30);
    // vc_code is marked as not printing in the layout, so it loses its flag only when print
    // columns travel. Otherwise the grid's own true stays.
    EXPECT_EQ(columns[2].Printed, !GetParam().printColumns);
    if (GetParam().sort) {
        EXPECT_EQ(first.SortMarkedColumns(), (QList<int>{0, 2}));
    } else {
        EXPECT_TRUE(first.SortMarkedColumns().isEmpty());
    }
    EXPECT_EQ(columns[2].SortMarker, GetParam().sort ? 1 : 0);
    EXPECT_EQ(print.Landscape, GetParam().printSetting);
}

INSTANTIATE_TEST_SUITE_P(Options, LayoutBtnOptions,
                         testing::Values(OptionCase{{"None"}, false, false, false},
                                         OptionCase{{"PrintSettings"}, true, false, false},
                                         OptionCase{{"PrintColumns"}, false, true, false},
                                         OptionCase{{"Sorting"}, false, false, true},
                                         OptionCase{{"All"}, true, true, true}),
                         testsupport::byLabel);

// For a special field the print flag follows visibility. Hidden vc_code ends at 0 although its
// flag was set, and shown en_amount ends at 1 although its flag was cleared; vc_currency_no is not
// special and keeps its 1.
TEST_F(LayoutBtnGrids, ASpecialColumnPrintsOnlyWhileALayoutShowsIt) {
    button.SpecialFields = QStringLiteral("VC_CODE|en_amount");
    button.SavePrintColumns = true;
    QList<TColumnEh> columns = first.Columns();
    columns[0].Visible = false; // vc_code hidden, its print flag still set
    columns[2].Printed = false; // en_amount shown, its print flag cleared
    first.setColumns(columns);
    const QString text = button.GetLayoutText(button.DBGridEhList().first());
    button.ApplyLayoutText(text, button.DBGridEhList().first());
    QStringList printed;
    for (const TColumnEh& c : first.Columns()) {
        printed.append(c.FieldName + u'=' + (c.Printed ? u'1' : u'0'));
    }
    EXPECT_EQ(printed, (QStringList{"vc_code=0", "vc_currency_no=1", "en_amount=1"}));
}

// The layout names en_amount and vc_name. The first goes to the front, the second has no column in
// this grid and adds none, and vc_code and vc_currency_no follow in the order they had.
TEST_F(LayoutBtnGrids, AColumnTheLayoutDoesNotNameKeepsItsSettingsAfterTheNamedOnes) {
    TDBGridEh other;
    other.setColumns({column("en_amount"), column("vc_name")});
    // The entry is built in place, so a layout can be taken from a grid that was not added to the
    // button.
    const QString text = button.GetLayoutText({&other, QStringLiteral("other"), QStringLiteral("owner")});
    button.ApplyLayoutText(text, button.DBGridEhList().first());
    EXPECT_EQ(visible(first), (QStringList{"en_amount", "vc_code", "vc_currency_no"}));
}

TEST_F(LayoutBtnGrids, ClearedListForgetsItsGridsAndTheActiveOne) {
    button.SetActiveDBGridEh(&second);
    ASSERT_EQ(button.DBGridEhList().size(), 2);
    EXPECT_EQ(button.DBGridEhList()[1].GridName, QStringLiteral("second"));
    EXPECT_EQ(button.DBGridEhList()[1].OwnerName, QStringLiteral("owner"));
    button.ClearDBGridEhList();
    EXPECT_TRUE(button.DBGridEhList().isEmpty());
    EXPECT_EQ(button.ActiveDBGridEh(), nullptr);
    // The store is still set, so an empty asked list shows that no grid is left to load for.
    button.LoadDefaultLayouts();
    EXPECT_TRUE(store.asked.isEmpty());
}

} // namespace
