/*
 * Shows the overseas futures kinds in a template list where a record can be modified but not added
 * or deleted. The list joins three tables, while the template is told of TFUTUREKIND only; the
 * edit form supplies the updates of the other two. After a modify, a message with the kind number
 * is sent. An extra button opens the kind-class dialog and rereads the list afterwards, and both
 * the button and its handler depend on the edit right.
 */
#include "basedata/derivatives/futures/FutureKindFrame.h"

#include <QToolButton>

#include "basedata/derivatives/futures/FutureKindEdit.h"
#include "basedata/derivatives/futures/FutureKindQuery.h"
#include "basedata/derivatives/futures/KindClassForm.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The inner joins list a kind only if it has an extension row and a trading-hours row for its own
// market. A kind that lacks either one does not appear, even though it is in tfuturekind.
const char* const kListSQL =
    "select t.l_kind_no,t.c_market_no,t.vc_kind_code,t.vc_kind_name,t.l_buy_max,t.l_sale_max,t.l_market_buy_max,"
    "t.l_market_sale_max,t.l_multiplicator,t.vc_trade_month,t.vc_kind_class,t.c_isopentoday,t.c_kind_status,"
    "a.vc_currency_no,c.vc_dst_trade_time,c.vc_utc_trade_time,c.vc_dst_close_time,c.vc_utc_close_time,"
    "a.vc_remark,a.vc_foreign_future_type,a.L_CONTRACT_VALUE, '正常' vc_input_flag, '正常' vc_check_flag "
    "from tfuturekind t,tmavufuturekind a,tmavumarketkindinfo c "
    "where t.l_kind_no = a.l_kind_no and t.l_kind_no = c.l_kind_no and t.c_market_no = c.c_market_no";

// Turns a currency number into its name through CurrencyInfoA. An empty field gives an empty text
// without a lookup.
TFieldText currencyNameText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : CurrencyInfoA(text).vc_currency_name;
    };
}

TListFrameDescription description() {
    // Keys come first in the table description, then the changeable columns of TFUTUREKIND.
    // Currency, overseas type, remark and the four time columns are shown in the grid but left out
    // there, because they belong to other tables and are written by
    // TFutureKindEditForm::GetModifyExtraSQL. A new extension column therefore needs a change in
    // the list query, the grid, the form and that method.
    return {
        .name = QStringLiteral("fmFutureKind"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(
            QStringLiteral("TFUTUREKIND"),
            {QStringLiteral("L_KIND_NO"), QStringLiteral("C_MARKET_NO"), QStringLiteral("VC_KIND_CODE")},
            {QStringLiteral("VC_KIND_NAME"), QStringLiteral("L_MARKET_BUY_MAX"), QStringLiteral("L_MARKET_SALE_MAX"),
             QStringLiteral("L_BUY_MAX"), QStringLiteral("L_SALE_MAX"), QStringLiteral("VC_KIND_CLASS"),
             QStringLiteral("C_ISOPENTODAY"), QStringLiteral("C_KIND_STATUS")}),
        .columns = {GridColumn(u"交易市场", "c_market_no", 80),
                    GridColumn(u"品种编号", "l_kind_no", 60),
                    GridColumn(u"品种代码", "vc_kind_code", 60),
                    GridColumn(u"品种名称", "vc_kind_name", 120),
                    GridColumn(u"最大买入数量(手)", "l_buy_max", 110),
                    GridColumn(u"最大卖出数量(手)", "l_sale_max", 110),
                    GridColumn(u"市价最大买入数量(手)", "l_market_buy_max", 130),
                    GridColumn(u"市价最大卖出数量(手)", "l_market_sale_max", 130),
                    GridColumn(u"合约乘数", "l_multiplicator", 80),
                    GridColumn(u"合约单位", "L_CONTRACT_VALUE", 80),
                    GridColumn(u"操作类型", "vc_input_flag", 60),
                    GridColumn(u"复核状态", "vc_check_flag", 60),
                    GridColumn(u"品类", "vc_kind_class", 80),
                    GridColumn(u"是否支持开今优惠", "c_isopentoday", 110),
                    GridColumn(u"状态", "c_kind_status", 50),
                    GridColumn(u"合约币种", "vc_currency_no", 80),
                    GridColumn(u"交易时间(夏令时)", "vc_dst_trade_time", 140),
                    GridColumn(u"交易时间(冬令时)", "vc_utc_trade_time", 140),
                    GridColumn(u"休市时间(夏令时)", "vc_dst_close_time", 140),
                    GridColumn(u"休市时间(冬令时)", "vc_utc_close_time", 140),
                    GridColumn(u"境外期货类别", "vc_foreign_future_type", 120),
                    GridColumn(u"备注", "vc_remark", 160)},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("vc_kind_class"), DictionaryText(60650)},
                       {QStringLiteral("c_isopentoday"),
                        ItemText({QStringLiteral("0|不优惠"), QStringLiteral("1|优惠")})},
                       {QStringLiteral("c_kind_status"),
                        ItemText({QStringLiteral("0|无效"), QStringLiteral("1|有效")})},
                       {QStringLiteral("vc_currency_no"), currencyNameText()}},
        .dialogs = TemplateDialogs<TFutureKindEditForm, TFutureKindQueryForm>(),
        .caption = QStringLiteral("境外品种"),
        .orderBy = QStringLiteral(" order by c_market_no,l_kind_no"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TfmFutureKind)

TfmFutureKind::TfmFutureKind(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnKindClass(NewBarButton(tbrExtraBtn, QStringLiteral("btnKindClass"), QStringLiteral("批量调整期货品类(&I)"))) {
    // Hiding the buttons suits the edit form, whose extra SQL consists of updates only and inserts
    // no extension or trading-hours row.
    btnAdd->hide();
    btnDelete->hide();
    connect(btnKindClass, &QToolButton::clicked, this, &TfmFutureKind::btnKindClassClick);
}

void TfmFutureKind::DoInit(const QString& params) {
    // The template's init runs first, so that CanEdit is read after it and not before.
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The class dialog writes the dictionary and the kinds: it needs the edit right too.
    btnKindClass->setEnabled(CanEdit);
}

void TfmFutureKind::DoAfterModify(const QString& keyText) {
    // The message is the table name, a bar and the kind number taken from the key text: for kind
    // 12 it reads "tfuturekind|12".
    SysSendMsg(QStringLiteral("tfuturekind|") + KeyTextValue(keyText, QStringLiteral("L_KIND_NO")), 3);
}

void TfmFutureKind::btnKindClassClick() {
    // The handler is public and can be called without the button, so being disabled in DoInit is
    // not enough and the right is tested again.
    if (!CanEdit) {
        return;
    }
    // The dialog lives on the stack and is gone when the handler returns. The result of ShowModal
    // is not looked at, so the list is reread however the dialog was closed.
    TKindClassFrm form(this);
    form.ShowModal();
    RefreshQuery();
}
