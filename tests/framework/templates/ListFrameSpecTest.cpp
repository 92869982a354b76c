// A frame described once: what the template makes of its description at construction and at InitFrame, and
// the registration under the class's own name.
#include "framework/templates/ListFrameSpec.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/FrameRegistry.h"
#include "framework/templates/ReviewGridColumns.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyEdit.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/framework/templates/TestCurrencyQuery.h"

namespace {

// Serves both as the select handed to the frames and as the text expected back, so the comparisons
// hold whatever it says.
const QString kListSQL = QStringLiteral("select * from tcurrencyinfo a where 1 = 1");

/// A frame of nothing but its description, reviewed under system parameter 30120.
class TDescribedFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    // The base takes the description before any part of this class exists, which is why spec() is
    // static and touches no member.
    explicit TDescribedFrame(QWidget* owner = nullptr) : TfmBaseMgntTemplateFrame(owner, spec()) {}

    // Starts from the shared currency description and replaces what these tests look at. Clearing
    // checkColumns leaves the review grid without columns of its own, so the template has to
    // derive them. Returned by value, so a test can alter its copy without touching the next
    // frame.
    static TListFrameSpec spec() {
        TListFrameSpec spec = TTestCurrencyFrame::Spec(kListSQL);
        spec.name = QStringLiteral("fmDescribed");
        spec.checkColumns.clear();
        spec.reviewParameter = 30120;
        spec.titleLayoutMenu = true;
        return spec;
    }
};

} // namespace

// The text a caller looks the frame up by is the class name, so renaming the class also means
// changing the name in the last test.
MAVU_REGISTER_FRAME(TDescribedFrame)

namespace {

QStringList fieldsOf(const TDBGridEh& grid) {
    QStringList fields;
    for (const TColumnEh& column : grid.Columns())
        fields.append(column.FieldName);
    return fields;
}

class ListFrameSpecTest : public TemplateFixture {};

TEST_F(ListFrameSpecTest, TheListsGridsAndTableAreTheDescriptionsFromConstruction) {
    TDescribedFrame frame;
    const TListFrameSpec spec = TDescribedFrame::spec();
    EXPECT_EQ(frame.objectName(), QStringLiteral("fmDescribed"));
    EXPECT_EQ(frame.queryInfo->SqlText().trimmed(), kListSQL);
    EXPECT_EQ(frame.queryChkInfo->SqlText().trimmed(), spec.checkSQL);
    EXPECT_EQ(frame.SQLParser.TableName, spec.table.TableName);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhInfo),
              (QStringList{"vc_currency_no", "vc_currency_name", "vc_input_flag", "vc_check_flag"}));
    // A review list of its own select and no columns of its own: the main grid's, then who entered and reviewed.
    QStringList review = fieldsOf(*frame.dbgridEhInfo);
    for (const TColumnEh& column : ReviewEntryColumns())
        review.append(column.FieldName);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhChkInfo), review);
}

// The counterpart of the test above: with checkSQL empty the review grid gets the main grid's four
// columns and none of ReviewEntryColumns().
TEST_F(ListFrameSpecTest, WithoutAReviewSelectTheReviewListIsTheMainList) {
    TListFrameSpec spec = TDescribedFrame::spec();
    spec.checkSQL.clear();
    TfmBaseMgntTemplateFrame frame(nullptr, spec);
    EXPECT_EQ(frame.queryChkInfo->SqlText().trimmed(), kListSQL);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhChkInfo), fieldsOf(*frame.dbgridEhInfo));
}

TEST_F(ListFrameSpecTest, InitFrameTakesTheSettingsAndTheReviewFromItsParameter) {
    // Each pass sets the parameter first and then builds a new frame, so the second pass cannot
    // see a setting left by the first.
    for (const bool reviewed : {false, true}) {
        SCOPED_TRACE(reviewed);
        setParameter(30120, reviewed ? QStringLiteral("1") : QStringLiteral("0"));
        TDescribedFrame frame;
        frame.InitFrame(QStringLiteral("2010;x;21;"));
        EXPECT_EQ(frame.EntityCaption, QStringLiteral("币种信息"));
        EXPECT_EQ(frame.ListOrderBy, QStringLiteral(" order by vc_currency_no "));
        EXPECT_EQ(frame.Logs.LogKind, 5);
        EXPECT_TRUE(frame.TitleLayoutMenu);
        EXPECT_TRUE(frame.QueryDialogFunc && frame.EditDialogFunc);
        EXPECT_EQ(frame.ReviewOn, reviewed);
    }
}

// DoInit of the test frame runs the template's part first and then copies its own fields over the
// result, so the two false values set here win. The caption is not among those fields and stays as
// described.
TEST_F(ListFrameSpecTest, TheFramesOwnDoInitHasTheLastWord) {
    setParameter(30120, QStringLiteral("1"));
    TTestCurrencyFrame frame(kListSQL);
    frame.titleLayoutMenu = false;
    frame.reviewOn = false;
    frame.InitFrame(QStringLiteral("2010;x;21;"));
    EXPECT_FALSE(frame.ReviewOn);
    EXPECT_FALSE(frame.TitleLayoutMenu);
    EXPECT_EQ(frame.EntityCaption, QStringLiteral("币种信息"));
}

TEST_F(ListFrameSpecTest, AFrameIsRegisteredUnderItsClassName) {
    // Created without an owner, so the unique_ptr has to delete it.
    const std::unique_ptr<QWidget> page(CreateFrameClass(QStringLiteral("TDescribedFrame"), nullptr));
    // An assertion that ends the test, because the next line dereferences page.
    ASSERT_NE(qobject_cast<TDescribedFrame*>(page.get()), nullptr);
    // The object name comes from the description and differs from the class name used for the
    // lookup.
    EXPECT_EQ(page->objectName(), QStringLiteral("fmDescribed"));
}

} // namespace

#include "ListFrameSpecTest.moc"
