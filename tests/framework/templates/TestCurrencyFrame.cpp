/*
 * Makes a currency list frame from a select given by the test and a fixed description of its
 * table, grids, dialogs and caption. The description goes to the template at construction, while
 * the public fields are copied over the template's settings in DoInit, so a test has to set them
 * before InitFrame. The frame is also the layout store of its own layout button.
 */
#include "tests/framework/templates/TestCurrencyFrame.h"

#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TestCurrencyEdit.h"
#include "tests/framework/templates/TestCurrencyQuery.h"

// The select for the review list turns the check flag into a text under the name vc_check_flag,
// which the grid column shows, and also returns the raw c_check_flag: a flag of 1 reads 未复核.
TListFrameDescription TTestCurrencyFrame::Description(const QString& listSQL) {
    return {
        .name = QStringLiteral("fmCurrencyInfoSet"),
        .listSQL = listSQL,
        .checkSQL = QStringLiteral("select a.vc_currency_no, a.vc_currency_name, a.l_input_no, b.c_input_flag, "
                                   "b.l_input_operator, decode(b.c_check_flag, '1', '未复核', '3', '复核拒绝', "
                                   "'其它') vc_check_flag, b.c_check_flag from tcheckcurrencyinfo a, tcheck b "
                                   "where a.l_input_no = b.l_input_no"),
        .table = TTestCurrencyEditForm::Tables().first(),
        .columns = {GridColumn(u"币种", "vc_currency_no", 60), GridColumn(u"名称", "vc_currency_name", 80),
                    GridColumn(u"操作", "vc_input_flag", 60), GridColumn(u"状态", "vc_check_flag", 60)},
        .checkColumns = {GridColumn(u"币种", "vc_currency_no", 60), GridColumn(u"名称", "vc_currency_name", 80),
                         GridColumn(u"状态", "vc_check_flag", 60)},
        .dialogs = TemplateDialogs<TTestCurrencyEditForm, TTestCurrencyQueryForm>(),
        .caption = QStringLiteral("币种信息"),
        .orderBy = QStringLiteral(" order by vc_currency_no "),
        .logKind = 5,
    };
}

TTestCurrencyFrame::TTestCurrencyFrame(const QString& listSQL, QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, Description(listSQL)) {}

// The template's part has to run first; called last, it would put the described settings back over
// the test's.
void TTestCurrencyFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    ReviewOn = reviewOn;
    FixedCheckFilter = fixedCheckFilter;
    TitleLayoutMenu = titleLayoutMenu;
    dbgridEhInfo->setMultiSelect(multiSelect);
    btnLayout->SetLayoutStore(this);
}

// Both names have to match, so a request for the review grid or from another frame gets an empty
// text and not the main grid's layout.
QString TTestCurrencyFrame::LoadDefaultLayout(const QString& ownerName, const QString& gridName) {
    return ownerName == objectName() && gridName == dbgridEhInfo->objectName() ? defaultLayout : QString();
}
