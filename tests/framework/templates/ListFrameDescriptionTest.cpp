// A frame described once: what the template makes of its description at construction and at InitFrame, and
// the registration under the class's own name.
#include "framework/templates/ListFrameDescription.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/templates/CheckGridColumns.h"
#include "framework/templates/FrameRegistry.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyEdit.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/framework/templates/TestCurrencyQuery.h"

namespace {

const QString kListSQL = QStringLiteral("select * from tcurrencyinfo a where 1 = 1");

/// A frame of nothing but its description, reviewed under system parameter 30120.
class TDescribedFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    // description() has to be static because it is evaluated as a constructor argument, before the
    // base or this object exists.
    explicit TDescribedFrame(QWidget* owner = nullptr) : TfmBaseMgntTemplateFrame(owner, description()) {}

    static TListFrameDescription description() {
        TListFrameDescription described = TTestCurrencyFrame::Description(kListSQL);
        described.name = QStringLiteral("fmDescribed");
        // With no review columns of its own while the review select stays set, the template has to
        // derive the review grid from the main columns, which the first test below relies on.
        described.checkColumns.clear();
        described.reviewParameter = 30120;
        described.titleLayoutMenu = true;
        return described;
    }
};

} // namespace

MAVU_REGISTER_FRAME(TDescribedFrame)

namespace {

// The fields keep the column order, so comparing two of these lists checks order as well as
// content.
QStringList fieldsOf(const TDBGridEh& grid) {
    QStringList fields;
    for (const TColumnEh& column : grid.Columns())
        fields.append(column.FieldName);
    return fields;
}

class ListFrameDescriptionTest : public TemplateFixture {};

// InitFrame is deliberately not called: name, selects, table and grid columns must be in place
// once the constructor returns.
TEST_F(ListFrameDescriptionTest, TheListsGridsAndTableAreTheDescriptionsFromConstruction) {
    TDescribedFrame frame;
    const TListFrameDescription described = TDescribedFrame::description();
    EXPECT_EQ(frame.objectName(), QStringLiteral("fmDescribed"));
    EXPECT_EQ(frame.queryInfo->SqlText().trimmed(), kListSQL);
    EXPECT_EQ(frame.queryChkInfo->SqlText().trimmed(), described.checkSQL);
    EXPECT_EQ(frame.SQLParser.TableName, described.table.TableName);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhInfo),
              (QStringList{"vc_currency_no", "vc_currency_name", "vc_input_flag", "vc_check_flag"}));
    // A review list of its own select and no columns of its own: the main grid's, then who entered and reviewed.
    QStringList review = fieldsOf(*frame.dbgridEhInfo);
    for (const TColumnEh& column : CheckEntryColumns())
        review.append(column.FieldName);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhChkInfo), review);
}

TEST_F(ListFrameDescriptionTest, WithoutAReviewSelectTheReviewListIsTheMainList) {
    TListFrameDescription described = TDescribedFrame::description();
    // With the review select gone too, the review grid repeats the main columns exactly, without
    // the entry and review columns that the previous test finds appended.
    described.checkSQL.clear();
    TfmBaseMgntTemplateFrame frame(nullptr, described);
    EXPECT_EQ(frame.queryChkInfo->SqlText().trimmed(), kListSQL);
    EXPECT_EQ(fieldsOf(*frame.dbgridEhChkInfo), fieldsOf(*frame.dbgridEhInfo));
}

TEST_F(ListFrameDescriptionTest, InitFrameTakesTheSettingsAndTheReviewFromItsParameter) {
    for (const bool reviewed : {false, true}) {
        SCOPED_TRACE(reviewed);
        // The parameter is set before the frame is built and initialised, and each pass uses a new
        // frame, so ReviewOn cannot carry over from the previous pass.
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

TEST_F(ListFrameDescriptionTest, TheFramesOwnDoInitHasTheLastWord) {
    setParameter(30120, QStringLiteral("1"));
    TTestCurrencyFrame frame(kListSQL);
    // These are set between construction and InitFrame, whose final ReviewOn and TitleLayoutMenu
    // must follow them. The caption still comes from the description.
    frame.titleLayoutMenu = false;
    frame.reviewOn = false;
    frame.InitFrame(QStringLiteral("2010;x;21;"));
    EXPECT_FALSE(frame.ReviewOn);
    EXPECT_FALSE(frame.TitleLayoutMenu);
    EXPECT_EQ(frame.EntityCaption, QStringLiteral("币种信息"));
}

TEST_F(ListFrameDescriptionTest, AFrameWithoutAQueryDialogHasItsEditDialogAlone) {
    TListFrameDescription described = TDescribedFrame::description();
    // Assigning the whole struct leaves the query member empty, which is how a frame says it has
    // no query dialog.
    described.dialogs = {.edit = TemplateEditDialog<TTestCurrencyEditForm>()};
    TfmBaseMgntTemplateFrame frame(nullptr, described);
    frame.InitFrame(QStringLiteral("2010;x;21;"));
    EXPECT_FALSE(frame.QueryDialogFunc);
    ASSERT_TRUE(frame.EditDialogFunc);
    bool shown = false;
    // The script only notes the dialog's type and does not accept it, so the call below returns 0,
    // the value of QDialog::Rejected.
    m_ui.pushDialog([&shown](QDialog& dialog) { shown = qobject_cast<TTestCurrencyEditForm*>(&dialog) != nullptr; });
    QString key;
    TMgntLogs logs;
    EXPECT_EQ(frame.EditDialogFunc(key, TEditDlgParams{}, TTestCurrencyEditForm::Tables(), TEditDlgFlags{}, logs), 0);
    EXPECT_TRUE(shown);
}

TEST_F(ListFrameDescriptionTest, TheEditDialogFunctionShowsItsDialogWithTheFramesFlags) {
    const TEditDialogFunc edit = TemplateEditDialog<TTestCurrencyEditForm>();
    // Each flag is true in one set and false in the other, so a flag that is dropped or fixed to a
    // constant fails in one of the passes.
    for (const TEditDlgFlags& flags :
         {TEditDlgFlags{.ReviewOn = true, .SelfCheckAllowed = false, .Param30101 = true},
          TEditDlgFlags{.ReviewOn = false, .SelfCheckAllowed = true, .Param30101 = false}}) {
        SCOPED_TRACE(flags.ReviewOn);
        TEditDlgFlags shown;
        bool ownDialog = false;
        // The flags are copied out while the dialog is open, since the edit function returns only
        // its result and not the form. The null test keeps a dialog of another type from being
        // dereferenced; ownDialog then reports it.
        m_ui.pushDialog([&](QDialog& dialog) {
            auto* form = dynamic_cast<TTestCurrencyEditForm*>(&dialog);
            ownDialog = form != nullptr;
            if (form)
                shown = {form->ReviewOn, form->SelfCheckAllowed, form->Param30101};
            dialog.reject();
        });
        QString key = QStringLiteral("unchanged");
        TEditDlgParams params;
        params.Mode = TEditMode::Add;
        TMgntLogs logs;
        EXPECT_EQ(edit(key, params, TTestCurrencyEditForm::Tables(), flags, logs), 0);
        EXPECT_TRUE(ownDialog);
        // A rejected dialog must leave the caller's key alone; the frame's list depends on it only
        // after an accept.
        EXPECT_EQ(key, QStringLiteral("unchanged"));
        EXPECT_EQ(shown.ReviewOn, flags.ReviewOn);
        EXPECT_EQ(shown.SelfCheckAllowed, flags.SelfCheckAllowed);
        EXPECT_EQ(shown.Param30101, flags.Param30101);
    }
}

TEST_F(ListFrameDescriptionTest, OmittedButtonsStayHiddenOnEveryPageTheOthersComeBack) {
    setParameter(30120, QStringLiteral("1"));
    TListFrameDescription described = TDescribedFrame::description();
    // Buttons are named by pointers to members, so one description can serve every instance of the
    // frame.
    described.omittedButtons = {&TfmBaseMgntTemplateFrame::btnAdd, &TfmBaseMgntTemplateFrame::btnDelete};
    TfmBaseMgntTemplateFrame frame(nullptr, described);
    frame.InitFrame(QStringLiteral("2010;x;21;"));
    // isHidden() reads each button's own hidden state. isVisible() would be false for all three,
    // as the frame itself is never shown.
    const auto hidden = [&frame] {
        return QList<bool>{frame.btnAdd->isHidden(), frame.btnDelete->isHidden(), frame.btnModify->isHidden()};
    };
    EXPECT_EQ(hidden(), (QList<bool>{true, true, false}));
    frame.pgClient->setCurrentIndex(1);
    // The review page hides Modify as well. Returning to the first page must bring back Modify
    // alone; showing every button again there would undo the omission.
    EXPECT_EQ(hidden(), (QList<bool>{true, true, true}));
    frame.pgClient->setCurrentIndex(0);
    EXPECT_EQ(hidden(), (QList<bool>{true, true, false}));
}

TEST_F(ListFrameDescriptionTest, AFrameIsRegisteredUnderItsClassName) {
    // Created without a parent, the page belongs to the caller, hence the unique_ptr. The lookup
    // uses the class name, while the object name still comes from the description.
    const std::unique_ptr<QWidget> page(CreateFrameClass(QStringLiteral("TDescribedFrame"), nullptr));
    ASSERT_NE(qobject_cast<TDescribedFrame*>(page.get()), nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("fmDescribed"));
}

} // namespace

#include "ListFrameDescriptionTest.moc"
