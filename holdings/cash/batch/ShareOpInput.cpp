/*
 * Shows share adjustments in a grid and, on the deal button, sends them one by one. createParser
 * gives the base frame its import, and btnDealClick later walks qryInput and hands each row to
 * AdjustFundShare. That method checks the right, works out the signed change, sends it and returns
 * an outcome code with a text. The text goes back into the row, and the codes feed the counts of
 * the closing message.
 */
#include "holdings/cash/batch/ShareOpInput.h"

#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/batch/ObjShareBatchOpImport.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/cash/operation/CashShareRules.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The condition 1 = 2 selects no row, so this query only defines the columns. Their names must
// stay in step with the grid columns, the fields importRow writes and the names btnDealClick
// reads.
const QString kEmptySql =
    QStringLiteral("select 0 L_FUND_ID, ' ' VC_FUND_CODE, ' ' CHANGETYPE, 0 EN_FUND_SHARE, ' ' VC_MEMO, "
                   "' ' VC_DEAL_RESULT from dual where 1 = 2");

QList<TColumnEh> ShareOpColumns() {
    return {GridColumn(u"@JJ@代码", "VC_FUND_CODE", 70), GridColumn(u"@JJ@", "L_FUND_ID", 120),
            GridColumn(u"调整方式", "CHANGETYPE", 90),   GridColumn(u"调整份额", "EN_FUND_SHARE", 110).aligned(1),
            GridColumn(u"备注", "VC_MEMO", 160),         GridColumn(u"处理结果", "VC_DEAL_RESULT", 240)};
}

} // namespace

TfrmShareOpInput::TfrmShareOpInput(QWidget* parent)
    : TfrmBatchOpFrame(parent, kEmptySql, ShareOpColumns(), QStringLiteral("ShareOpInput"),
                       QStringLiteral("份额调整批量处理"), QStringLiteral("份额调整批量操作业务导入出错:")) {
    setObjectName(QStringLiteral("frmShareOpInput"));
    // These are texts for display. The row itself must keep the raw fund id and the code 1 or 2,
    // since AdjustFundShare needs both as numbers. Another code is shown as it stands.
    dbgrdInput->model().setFieldTexts(
        {{QStringLiteral("l_fund_id"),
          [](const QString& text, const TRowField&) { return FundInfoA(text.toInt()).vc_fund_name; }},
         {QStringLiteral("changetype"),
          [](const QString& text, const TRowField&) {
              return text == u"1" ? QStringLiteral("按实际值调整") : text == u"2" ? QStringLiteral("按差值调整") : text;
          }},
         {QStringLiteral("en_fund_share"), cashtexts::AmountText()}});
}

std::unique_ptr<TBatchOpImportBase> TfrmShareOpInput::createParser() {
    return std::make_unique<TshareBatchOpImport>(this);
}

int TfrmShareOpInput::AdjustFundShare(const QString& fundId, int changeType, QString& result, const QString& remark,
                                      double share, bool& queued) {
    // Cleared first, so each early return leaves the caller with false.
    queued = false;
    if (!CheckObjectRight(fundId, 1, QStringLiteral("2"))) {
        result = QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的操作权限");
        return 2;
    }
    const RFundInfo fund = FundInfoA(fundId.toInt());
    const QString id = QString::number(fund.l_fund_id);
    // The share is read in the fund's own currency, and nvl turns a null share into 0.
    const double current = ExecuteSQL(QStringLiteral("select nvl(en_fund_share,0) from tfundasset where l_fund_id=") +
                                      id + QStringLiteral(" and vc_currency_no=") + QuotedStr(fund.vc_currency_no))
                               .toDouble();
    double difference = 0;
    QString memo;
    if (changeType == 1) {
        // A target equal to the current share needs no entry. This is the one path that returns 1,
        // which the caller counts as neither done nor failed.
        if (FloatEqual(current, share)) {
            result = QStringLiteral("原份额和目标调整份额相同,无需调整");
            return 1;
        }
        // The target becomes a signed change: current 1000 and target 800 give -200. Type 2 below
        // takes the row's value as that change already, so -200 there asks for the same reduction.
        difference = share - current;
        memo = QStringLiteral("按实际值调整:") + mavu::dataset::floatToStr(share) + u'.' + remark;
    } else if (changeType == 2) {
        difference = share;
        memo = QStringLiteral("按差值调整:") + mavu::dataset::floatToStr(share) + u'.' + remark;
    } else {
        result = QStringLiteral("不能识别的份额调整类型");
        return 2;
    }
    TShareEntry entry;
    entry.Date = QString::number(fund.l_business_date);
    entry.FundId = id;
    entry.AssetId =
        ExecuteSQL(QStringLiteral("select f.l_default_asset from tfundinfo f where f.l_fund_id=") + id).toString();
    entry.EnableDate = entry.Date;
    // The direction travels in the code and the amount goes without its sign, so -200 is sent as
    // 200 with the code ShareCode returns for -200. The memo's wording follows the code, so code,
    // amount and memo must all come from the same difference.
    entry.Code = ShareCode(difference);
    entry.Share = mavu::dataset::floatToStr(std::abs(difference));
    entry.Memo = (entry.Code == u"131" ? QStringLiteral("份额增加(批量)") : QStringLiteral("份额减少(批量)")) + memo;
    entry.CurrencyNo = fund.vc_currency_no;
    QString reply;
    if (SendOperation(QStringLiteral("svc_change_ast"), SharePacket(entry, true), reply) < 0) {
        result = reply + QStringLiteral(",调整失败");
        return 2;
    }
    // A sent entry may still wait for review. Both cases return 0, and only queued tells the
    // caller which one it was.
    queued = ReadOperationReply(reply).Check == u"1";
    result = queued ? QStringLiteral("该操作需要复核") : QStringLiteral("调整成功");
    return 0;
}

void TfrmShareOpInput::btnDealClick() {
    if (qryInput->IsEmpty()) {
        return;
    }
    int done = 0;
    int failed = 0;
    int nothing = 0;
    int queued = 0;
    // A failed row does not end the loop, and nothing here takes back rows already sent; the
    // result text of each row shows how it ended.
    for (qryInput->First(); !qryInput->Eof(); qryInput->Next()) {
        QString result;
        bool waits = false;
        const int outcome = AdjustFundShare(rowText("L_FUND_ID"), rowText("CHANGETYPE").toInt(), result,
                                            rowText("VC_MEMO"), FormattedStrToFloat(rowText("EN_FUND_SHARE")), waits);
        setResult(result);
        if (outcome == 0 && waits) {
            ++queued;
        } else if (outcome == 0) {
            ++done;
        } else if (outcome == 2) {
            ++failed;
        } else {
            ++nothing;
        }
    }
    qryInput->First();
    // While the button is off, it cannot send the same rows again. Repeating a type 2 row of 100
    // would change the share by 200 in all.
    btnDeal->setEnabled(false);
    QString text = QStringLiteral("处理完毕!\r\n成功 ") + QString::number(done) + QStringLiteral(" 条,") +
                   QStringLiteral("\r\n") + QStringLiteral("失败 ") + QString::number(failed) + QStringLiteral(" 条") +
                   (nothing == 0 ? QStringLiteral(".")
                                 : QStringLiteral(",\r\n无需调整") + QString::number(nothing) + QStringLiteral("条."));
    text += QStringLiteral("\r\n") + QString::number(queued) + QStringLiteral(" 条记录需要复核.");
    // Queued rows are not counted in done, so a run whose rows all wait for review sends no
    // message.
    if (done > 0) {
        SysSendMsg(QStringLiteral("tfundinfo"), 0);
    }
    ShowSQL(text, QStringLiteral("处理结果"));
}

QWidget* ShareOpInput(QWidget* owner, const QString&) {
    return new TfrmShareOpInput(owner);
}
