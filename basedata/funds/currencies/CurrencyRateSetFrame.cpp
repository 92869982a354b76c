/*
 * Shows the currency rates of one day in a list and lets the user maintain them, import a rate
 * file or recalculate mid prices. The description at the top gives the template frame its select,
 * key, columns and dialogs; the form adds two buttons and the steps after each change. Changes to
 * a single rate send a notice with the key of that rate, while an import or a recalculation sends
 * one for the whole table and reloads the list. ChangedRateDates takes the date of a deleted rate
 * and loses it again once that day has been recalculated here.
 */
#include "basedata/funds/currencies/CurrencyRateSetFrame.h"

#include <QApplication>
#include <QToolButton>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "basedata/funds/currencies/CurrencyRateEdit.h"
#include "basedata/funds/currencies/CurrencyRateMidPrices.h"
#include "basedata/funds/currencies/CurrencyRateQuery.h"
#include "basedata/funds/currencies/DatePickerDlg.h"
#include "basedata/funds/currencies/ObjCurrencyRateImport.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The select ends inside its WHERE clause, so further conditions must be appended as " and ...",
// as DoInit does. Only rates between two different currencies that are both in use and marked as
// main appear; other rows of the table stay hidden. The joins to TCURRENCYINFO supply the names,
// and the two '正常' columns are constants, not stored states.
const char* const kListSQL =
    " select  T.L_DATE,T.VC_CURRENCY_SOURCE,A.VC_CURRENCY_NAME SOURCECURRENCYNAME,T.VC_CURRENCY_TARGET,"
    "B.VC_CURRENCY_NAME TARGETCURRENCYNAME,T.EN_BID_PRICE,T.EN_ASK_PRICE,T.EN_MID_PRICE,T.L_UNIT_AMOUNT,"
    "T.L_PRIORITY_LEVEL,T.VC_ORIGIN,T.EN_DIRECT_PRICE,T.L_SET_NO,T.C_UPDATED, '正常' vc_input_flag, '正常' "
    "vc_check_flag FROM TCURRENCYRATE T, TCURRENCYINFO A, TCURRENCYINFO B WHERE T.VC_CURRENCY_SOURCE <> "
    "T.VC_CURRENCY_TARGET and (select count(*) from TCURRENCYINFO C where C.VC_CURRENCY_NO = T.VC_CURRENCY_SOURCE "
    "and C.C_USE_FLAG='1' and C.C_ISMAIN_CURRENCY='1') > 0 and (select count(*) from TCURRENCYINFO D where "
    "D.VC_CURRENCY_NO = T.VC_CURRENCY_TARGET and D.C_USE_FLAG='1' and D.C_ISMAIN_CURRENCY='1') > 0 and "
    "T.VC_CURRENCY_SOURCE = A.VC_CURRENCY_NO and T.VC_CURRENCY_TARGET = B.VC_CURRENCY_NO";
// Sent with refresh type 0 after an import or a recalculation, where many rows may have changed
// and no single key would do.
const char* const kRefreshTable = "TCurrencyRate";

// Joins the key parts in the fixed order date, rate set, source, target, for example
// "TCURRENCYRATE|20240131|1|USD|CNY". DoAfterAdd and sendRowNotice both build their notice here,
// so the order stays the same for all three kinds of change.
QString rateNotice(const QString& date, const QString& setNo, const QString& source, const QString& target) {
    return QStringLiteral("TCURRENCYRATE|") + date + u'|' + setNo + u'|' + source + u'|' + target;
}

// The first column list of the table is the key of a rate (date, source, target, set), the second
// its other values. The grid shows currency names and keeps the codes in hidden columns of width
// 0. Rate set, origin and update mark are stored as codes and get their display texts from
// `fieldTexts`.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmCurrencyRateSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TCURRENCYRATE"),
                               {QStringLiteral("L_DATE"), QStringLiteral("VC_CURRENCY_SOURCE"),
                                QStringLiteral("VC_CURRENCY_TARGET"), QStringLiteral("L_SET_NO")},
                               {QStringLiteral("EN_BID_PRICE"), QStringLiteral("EN_ASK_PRICE"),
                                QStringLiteral("EN_MID_PRICE"), QStringLiteral("L_UNIT_AMOUNT"),
                                QStringLiteral("L_PRIORITY_LEVEL"), QStringLiteral("VC_ORIGIN"),
                                QStringLiteral("EN_DIRECT_PRICE"), QStringLiteral("C_UPDATED")}),
        .columns = {GridColumn(u"日期", "L_DATE", 80), GridColumn(u"汇率套号", "L_SET_NO", 70),
                    GridColumn(u"源币种", "SOURCECURRENCYNAME", 80), GridColumn(u"目标币种", "TARGETCURRENCYNAME", 80),
                    GridColumn(u"买入价", "EN_BID_PRICE", 100).aligned(2),
                    GridColumn(u"卖出价", "EN_ASK_PRICE", 100).aligned(2),
                    GridColumn(u"中间价", "EN_MID_PRICE", 100).aligned(2),
                    GridColumn(u"直接兑换价", "EN_DIRECT_PRICE", 100).aligned(2),
                    GridColumn(u"单位数量", "L_UNIT_AMOUNT", 70).aligned(2), GridColumn(u"更新标记", "C_UPDATED", 70),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70), GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
                    GridColumn(u"源币种代码", "VC_CURRENCY_SOURCE", 0).hidden(),
                    GridColumn(u"目标币种代码", "VC_CURRENCY_TARGET", 0).hidden(),
                    GridColumn(u"优先级别", "L_PRIORITY_LEVEL", 0).hidden(),
                    GridColumn(u"数据来源", "VC_ORIGIN", 70).hidden()},
        .fieldTexts = {{QStringLiteral("l_set_no"), DictionaryText(60052)},
                       {QStringLiteral("vc_origin"), DictionaryText(10087)},
                       {QStringLiteral("c_updated"),
                        ItemText({QStringLiteral("0|未更新"), QStringLiteral("1|已更新")})}},
        .dialogs = TemplateDialogs<TCurrencyRateEditForm, TCurrencyRateQueryForm>(),
        .caption = QStringLiteral("汇率信息维护"),
        .orderBy = QStringLiteral(" order by l_date, vc_currency_source,vc_currency_target "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TCurrencyRateSetFrameForm)

TCurrencyRateSetFrameForm::TCurrencyRateSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnImpRate(NewBarButton(tbrExtraBtn, QStringLiteral("btnImpRate"), QStringLiteral(" 汇率导入(&I) "))),
      btnResetMidPrice(
          NewBarButton(tbrExtraBtn, QStringLiteral("btnResetMidPrice"), QStringLiteral(" 重算中间价(&R) "))) {
    btnResetMidPrice->setToolTip(QStringLiteral("重算中间价只对当日数据进行重算！"));
    connect(btnImpRate, &QToolButton::clicked, this, &TCurrencyRateSetFrameForm::btnImpRateClick);
    connect(btnResetMidPrice, &QToolButton::clicked, this, &TCurrencyRateSetFrameForm::btnResetMidPriceClick);
}

// Defined here, where ObjCurrencyRateImport.h is included: the header only forward-declares
// TCurrencyRateImport, and the unique_ptr needs the complete type to delete it.
TCurrencyRateSetFrameForm::~TCurrencyRateSetFrameForm() = default;

void TCurrencyRateSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The start restriction to the current business date is held in two forms that must agree: for
    // 20240131 the condition reads "l_date|=|20240131", and ListWhere holds the matching SQL to
    // append to the select.
    ListCondition = QStringLiteral("l_date|=|") + GetInitDateStr();
    ListWhere = QStringLiteral(" and l_date = ") + ColumnLiteral(false, GetInitDateStr());
    btnImpRate->setEnabled(CanEdit);
    btnResetMidPrice->setEnabled(CanEdit);
    // A new list on every initialization, so dates collected earlier are dropped.
    // btnResetMidPriceClick still tests the pointer, because it is empty until this has run.
    ChangedRateDates = std::make_unique<QStringList>();
}

// Splits a key such as "L_DATE|20240131^L_SET_NO|1" into column and value. Names are put in upper
// case, so neither their case nor their order matters; only the first bar separates, so a value
// may contain further bars. A column absent from the key gives an empty part in the notice.
// Refresh type 1 stands for an added rate, 2 for a deleted and 3 for a modified one.
void TCurrencyRateSetFrameForm::DoAfterAdd(const QString& key) {
    QHash<QString, QString> values;
    for (const QString& pair : key.split(u'^')) {
        values.insert(pair.section(u'|', 0, 0).toUpper(), pair.section(u'|', 1));
    }
    SysSendMsg(rateNotice(values.value(QStringLiteral("L_DATE")), values.value(QStringLiteral("L_SET_NO")),
                          values.value(QStringLiteral("VC_CURRENCY_SOURCE")),
                          values.value(QStringLiteral("VC_CURRENCY_TARGET"))),
               1);
}

void TCurrencyRateSetFrameForm::DoAfterModify(const QString&) {
    sendRowNotice(3);
}

void TCurrencyRateSetFrameForm::DoAfterDelete() {
    // Reads the date from the list's current row, so the row of the deleted rate must still be
    // current in queryInfo here; the same holds for the notice that follows.
    AddChangedRateDate(ChangedRateDates, queryInfo->FieldByName(QStringLiteral("L_DATE"))->AsString());
    sendRowNotice(2);
}

void TCurrencyRateSetFrameForm::sendRowNotice(int refreshType) {
    const auto field = [this](const char* name) {
        return queryInfo->FieldByName(QString::fromLatin1(name))->AsString();
    };
    SysSendMsg(rateNotice(field("L_DATE"), field("L_SET_NO"), field("VC_CURRENCY_SOURCE"), field("VC_CURRENCY_TARGET")),
               refreshType);
}

void TCurrencyRateSetFrameForm::btnImpRateClick() {
    // The import keeps events flowing, so a second click could start another run inside this one.
    // The button stays disabled until the end, and the catch lets a failed run reach the line that
    // enables it again.
    btnImpRate->setEnabled(false);
    bool imported = false;
    bool waiting = false;
    try {
        // The import object is created at the first click and kept for later ones; its connection
        // is set up anew each time, before the configuration shows.
        if (!m_import) {
            m_import = std::make_unique<TCurrencyRateImport>();
        }
        m_import->UseADO = false;
        if (!m_import->InitConnection(GetMainDatabaseName())) {
            ShowInfoBox(QStringLiteral("数据导入初始化失败"));
        } else if (m_import->ShowConfig(1)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Records that the override cursor was set. Qt stacks these cursors, so it must be
            // restored exactly once, and only if this point was reached.
            waiting = true;
            m_import->GetProgressForm()->show();
            // Lets the progress form paint before Execute takes over the thread.
            QApplication::processEvents();
            imported = m_import->Execute();
            // Sent whatever Execute returned, because batches committed before a run stopped have
            // already changed the table. The own list reloads only after a successful run.
            SysSendMsg(QString::fromLatin1(kRefreshTable), 0);
        }
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("波动率导入出错:") + errorMessage(error));
    }
    if (imported && queryInfo->Active()) {
        RefreshQuery();
    }
    if (waiting) {
        QApplication::restoreOverrideCursor();
    }
    btnImpRate->setEnabled(true);
}

void TCurrencyRateSetFrameForm::btnResetMidPriceClick() {
    QString date;
    if (!PickDate(date, GetInitDate(), QStringLiteral("请选择重算日期"))) {
        return;
    }
    // The recalculation, the notice and the reload share one try: if one of them throws, the
    // message appears and the date stays in ChangedRateDates.
    try {
        ExecuteSQLCmd(GetCurrencyMidPriceSQL(date), 20);
        SysSendMsg(QString::fromLatin1(kRefreshTable), 0);
        RefreshQuery();
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("重算中间价出错，请检查数据是否正确后，再执行此操作"));
        return;
    }
    if (ChangedRateDates) {
        // The day is up to date now and needs no further recalculation. The match is by text, so
        // the collected dates must have the same yyyymmdd form that PickDate returns.
        ChangedRateDates->removeAll(date);
    }
}
