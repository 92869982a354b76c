/*
 * Shows the weekly templates in a list frame that is almost wholly configured by data:
 * description() gives the base frame its SQL, keys, columns, display texts and dialogs. Rows can
 * be modified one at a time through the edit dialog or many at once through the extra batch
 * button, while adding and deleting are switched off. The batch dialog writes to the database
 * itself, so this frame has to refresh the list after it.
 */
#include "basedata/funds/markets/MavuWeekTimeInfoSetFrame.h"

#include <QLayout>
#include <QToolButton>

#include "basedata/funds/markets/MavuWeekInfoEdit.h"
#include "basedata/funds/markets/MavuWeekInfoManyMod.h"
#include "basedata/funds/markets/MavuWeekTimeInfoQuery.h"
#include "basedata/funds/markets/MavuWeekTradeTime.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/dataset/QMQuery.h"

namespace {

TListFrameDescription description() {
    // Kind, market and weekday together identify a row. The second column list of the table names
    // the columns that an edit changes; the two time offsets are shown in the grid but are not in
    // it. The ordering is kept apart from listSQL, whose "WHERE 1=1" lets further conditions
    // follow as plain "and" terms.
    return {
        .name = QStringLiteral("fmMavuWeekTimeInfoSet"),
        .listSQL = QStringLiteral(
            "select  distinct  T.L_KIND_NO,T.L_WEEKDAY_NO,T.C_MARKET_NO,T.L_BEGIN_OPEN_TIME,T.L_BEGIN_OPEN_TIMEOFFSET,"
            "T.L_END_OPEN_TIME,T.L_END_OPEN_TIMEOFFSET,T.L_BEGIN_CLOSE_TIME,T.L_END_CLOSE_TIME,T.C_MARKETINIT_KIND,"
            "T.VC_REMARK, '正常' vc_input_flag, '正常' vc_check_flag FROM TMAVUWEEKTIMETEMPLATE T WHERE 1=1"),
        .table =
            DescribeTable(QStringLiteral("tmavuweektimetemplate"),
                          {QStringLiteral("l_kind_no"), QStringLiteral("c_market_no"), QStringLiteral("l_weekday_no")},
                          {QStringLiteral("l_begin_open_time"), QStringLiteral("l_end_open_time"),
                           QStringLiteral("l_begin_close_time"), QStringLiteral("l_end_close_time"),
                           QStringLiteral("vc_remark"), QStringLiteral("c_marketinit_kind")}),
        .columns = {GridColumn(u"交易市场", "c_market_no", 60), GridColumn(u"交易品种", "l_kind_no", 120),
                    GridColumn(u"星期", "l_weekday_no", 50), GridColumn(u"开市时间", "l_begin_open_time", 80),
                    GridColumn(u"开市时间偏移", "l_begin_open_timeoffset", 80),
                    GridColumn(u"闭市时间", "l_end_open_time", 80),
                    GridColumn(u"闭市时间偏移", "l_end_open_timeoffset", 80),
                    GridColumn(u"是否为市场业务日期初始化参考品种", "c_marketinit_kind", 200),
                    GridColumn(u"备注", "vc_remark", 120)},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("l_kind_no"),
                        [](const QString& text, const TRowField& row) {
                            // Empty text converts to 0, which is a real kind, so a row without a
                            // market is shown blank and not under the name of kind 0.
                            return row(QStringLiteral("c_market_no")).isEmpty() ? QString()
                                                                                : WeekKindName(text.toInt());
                        }},
                       {QStringLiteral("l_weekday_no"),
                        [](const QString& text, const TRowField&) {
                            // Text that is not a number is shown as it stands; converting it
                            // regardless would turn it into weekday 0.
                            bool number = false;
                            const int weekday = text.toInt(&number);
                            return number ? WeekdayName(weekday) : text;
                        }},
                       {QStringLiteral("c_marketinit_kind"),
                        [](const QString& text, const TRowField&) {
                            // Everything but "1" reads as No, including the empty value that the
                            // edit dialog writes when it clears a mark.
                            return text == u"1" ? QStringLiteral("是") : QStringLiteral("否");
                        }}},
        .dialogs = TemplateDialogs<TMavuWeekTimeInfoEditForm, TMavuWeekTimeInfoQueryForm>(),
        .caption = QStringLiteral("市场品种交易时间维护"),
        .orderBy = QStringLiteral(" order by l_kind_no "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMavuWeekTimeInfoSetFrameForm)

TMavuWeekTimeInfoSetFrameForm::TMavuWeekTimeInfoSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), btnManyMod(new QToolButton(pnlQAMD)) {
    btnManyMod->setObjectName(QStringLiteral("btnManyMod"));
    btnManyMod->setText(QStringLiteral("批量修改(&I) "));
    // The button is a child of pnlQAMD in either case; it is added to the layout only if the panel
    // has one.
    if (pnlQAMD->layout()) {
        pnlQAMD->layout()->addWidget(btnManyMod);
    }
    connect(btnManyMod, &QToolButton::clicked, this, &TMavuWeekTimeInfoSetFrameForm::btnManyModClick);
}

// The base runs first, so the edit right and button states set here are the ones that stand
// afterwards. Editing depends on extra right "1" of the menu code taken from params.
void TMavuWeekTimeInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = HaveExtraRight(MenuCodeOf(params), QStringLiteral("1"));
    btnAdd->hide();
    btnAdd->setEnabled(false);
    btnDelete->hide();
    btnDelete->setEnabled(false);
}

// The list is refreshed however the dialog ends, so its result is not looked at. This matters most
// on an exception: the batch commits before it generates the daily times, so a failure in that
// later step still leaves changed templates to show. The exception is then passed on. A list that
// has not been queried yet is left alone.
void TMavuWeekTimeInfoSetFrameForm::btnManyModClick() {
    try {
        TMavuWeekInfoManyModForm form;
        form.ShowModal();
    } catch (...) {
        if (queryInfo->Active()) {
            RefreshQuery();
        }
        throw;
    }
    if (queryInfo->Active()) {
        RefreshQuery();
    }
}
