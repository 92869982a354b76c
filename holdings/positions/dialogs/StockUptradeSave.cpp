// The internal listing dialog's OK: the entry checks, the re-entry comparison, the limit of the listed figure, the
// request of a new listing and the replacement of a pending one.
#include <QGroupBox>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/dialogs/StockUptrade.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The text stops at the equals sign. CompareReentry appends the number of the row to compare,
// turned into digits by QString::number, so the value needs no quotes.
const QString kPendingSql = QStringLiteral(
    "select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, C_INVEST_TYPE, "
    "VC_INTER_CODE, EN_OCCUR_AMOUNT, l_operate_enable_date from tstockbusiness where L_BUSIN_NO=");

} // namespace

// Runs ahead of both the re-entry comparison and the recording. The checks go in order and stop at
// the first failure, so at most one of the messages below appears per click.
bool TfrStockUptrade::checkEntry() {
    if (!checkDatedKeys(enableDate(), fmDate)) {
        return false;
    }
    if (fmWzSC->GetInterCode().isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入正确的证券代码!"));
        return false;
    }
    // The quantity has to be above zero, so "0.00" is refused. The typed text goes through
    // FormattedStrToFloat, the same reading that withinLimit, ModifyPending and CompareReentry
    // use.
    if (!FloatGreater(FormattedStrToFloat(edtAmount->text()), 0)) {
        ShowInfoBox(QStringLiteral("请输入正确的上市数量"));
        edtAmount->setFocus();
        return false;
    }
    return true;
}

// Compares the typed quantity with the figure the dialog displays for the chosen kind of listing.
// Equality passes: with 1,000 on the label, 1,000 is accepted and 1,001 is refused with the
// message paired with that label.
bool TfrStockUptrade::withinLimit() {
    // Has to stay ahead of the comparison, because the limit is read back from label text and not
    // from a stored number.
    ShowHoldingInfo();
    // Label and message travel as a pair so that they cannot drift apart. The last arm takes 221
    // and also whatever other code opCode might return.
    const std::pair<const QLabel*, const char16_t*> limit =
        opCode() == 222   ? std::pair{stxtDividendAmount, u"证券的上市数量不能大于红股数量!"}
        : opCode() == 223 ? std::pair{stxtShareOutAmount, u"证券的上市数量不能大于配股数量!"}
                          : std::pair{stxtNewStockAmount, u"证券的上市数量不能大于待上市数量!"};
    if (FloatGreater(FormattedStrToFloat(edtAmount->text()), FormattedStrToFloat(limit.first->text()))) {
        ShowInfoBox(QString::fromUtf16(limit.second));
        return false;
    }
    return true;
}

// A re-entry leaves after the comparison, so it meets neither the confirmation nor the limit. For
// the other cases the limit is tested last, after the user has confirmed, right before recording.
void TfrStockUptrade::btnOkClick() {
    if (!checkEntry()) {
        return;
    }
    if (checkMode()) {
        closeOn(CompareReentry());
        return;
    }
    const QString endings[] = {QStringLiteral("股新股内部上市吗?"), QStringLiteral("股红股内部上市吗?"),
                               QStringLiteral("股配股内部上市吗?")};
    // The question is asked only while parameter 20901 is "1"; otherwise the && skips AskYesNo.
    // The operation code picks the ending: 222 - 221 = 1 gives the bonus share text. qBound keeps
    // the index inside the three entries.
    if (GetSysParameter(20901, "0") == u"1" &&
        !AskYesNo(1, QStringLiteral("您确定要将") + combiName() + u'下' + fmWzSC->Stock().vc_stock_name + u'的' +
                         edtAmount->text() + endings[qBound(0, opCode() - 221, 2)])) {
        return;
    }
    if (!withinLimit()) {
        return;
    }
    // Number 0 means there is no pending row to replace. m_done is set before Send because Send
    // puts it back to false when the reply asks for a review; setting it afterwards would
    // overwrite that.
    if (m_setup.BusinNo == 0) {
        m_done = true;
        Send();
    } else {
        closeOn(ModifyPending());
    }
}

// A negative result shows the service's reply and returns with the inputs untouched, so the user
// can correct and retry. Only an accepted request reaches the clearing at the end.
void TfrStockUptrade::Send() {
    const TQuantityEntry entry = quantityEntry(opCode(), enableDate(), edtAmount->text(), investType(), memoText());
    QString reply;
    if (SendOperation(QStringLiteral("svc_uptrade_stk"), QuantityEntryPacket(entry), reply) < 0) {
        ShowInfoBox(opName() + QStringLiteral("失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // The listing now waits in the review queue, so the notice carries the business number from
    // the reply, and m_done is cleared before closeAfterRecording runs.
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendReviewNotice(entry.BusinOpFlag, answer.BusinNo, fundName() + u' ' + opName() + QStringLiteral("需要复核!"));
        m_done = false;
    }
    closeAfterRecording();
    edtAmount->clear();
    frmsummary->LoadRemarks();
    fmWzSC->setValueAsString(QString());
    // Only labels with an object name are emptied; unnamed ones keep their text. A new figure
    // label in grb1 therefore needs a name, or it goes on showing the previous stock's value.
    for (QLabel* label : grb1->findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty()) {
            label->clear();
        }
    }
}

bool TfrStockUptrade::ModifyPending() {
    TStockBusiness business;
    InitStockBusiness(business);
    // The row is dated by the fund's business date, not by the computer's clock; the date on which
    // it takes effect comes separately from enableDate().
    business.Date = FundInfoA(fmFund->GetValue().toInt()).l_business_date;
    business.OperateEnableDate = enableDate().toInt();
    business.FundId = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.BusinOpFlag = QString::number(opCode());
    business.InterCode = fmWzSC->GetInterCode();
    business.OccurAmount = FormattedStrToFloat(edtAmount->text());
    business.InvestType = investType();
    business.TargetInvestType = QStringLiteral("1");
    business.Memo = memoText();
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

// All nine comparisons are evaluated before anything is reported, so one wrong field does not hide
// another. Quantities are compared as numbers, which lets a typed 1,000 match a stored 1000.
bool TfrStockUptrade::CompareReentry() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        // Trimming removes the blanks with which a fixed-width column pads its value; a stored "1
        // " would otherwise differ from "1".
        const auto text = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        return reportMismatches(JoinMismatches({
            {text("VC_BUSIN_OPFLAG") != QString::number(opCode()), QStringLiteral("复核确认的操作类型不符;")},
            {text("L_FUND_ID") != fmFund->GetValue(),
             QStringLiteral("复核确认的") + GetFundCaption() + QStringLiteral("编号不符;")},
            {text("l_operate_enable_date") != enableDate(), QStringLiteral("复核确认的操作生效日期不符;")},
            {text("L_BASECOMBI_ID") != combiId(), QStringLiteral("复核确认的组合编号不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {text("C_INVEST_TYPE") != investType(), QStringLiteral("复核确认的投资类型不符;")},
            {text("VC_INTER_CODE") != fmWzSC->GetInterCode(), QStringLiteral("复核确认的证券代码不符;")},
            {!FloatEqual(row.FieldByName(QStringLiteral("EN_OCCUR_AMOUNT"))->AsFloat(),
                         FormattedStrToFloat(edtAmount->text())),
             QStringLiteral("复核确认的操作数量不符;")},
        }));
    });
}
