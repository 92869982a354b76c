/*
 * Shows how much of one position can still be used in a chosen entrust direction, first for
 * instructions and then for orders. ShowStockEnableDialog copies the caller's request into the
 * dialog, fills the direction list and calculates once before the dialog opens. RefreshFigures
 * combines the selected direction with Request and FundId, asks the two availability services and
 * adds up their replies. The refresh button repeats that calculation, so another direction takes
 * effect only when it is pressed.
 */
#include "holdings/positions/dialogs/StockShowEnable.h"

#include <cmath>
#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/AvailableAmount.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/memtable/ObjectLists.h"

namespace {

/// The select of the entrust directions with its two places: the security type and the market condition, each
/// a fixed text with its parameter.
const QString kDirectionsTemplate = QStringLiteral(
    "select distinct a.c_entrust_direction, a.vc_entrustdir_name from tentrustdirection a, tstocktype b where "
    "a.c_stock_direction = '2' and b.c_market_no = a.c_market_no and b.c_stock_type = %1 and "
    "instr(nvl(b.vc_entrust_right, ' '), a.c_entrust_direction) > 0 %2 order by a.c_entrust_direction");

// Rounds to four decimals before formatting, which removes the residue of adding doubles: 0.1 +
// 0.2 is formatted from 0.3.
QString figureText(double value) {
    return FormatAmount(false, std::round(value * 10000) / 10000);
}

} // namespace

TfrmShowStockEnable::TfrmShowStockEnable(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmShowStockEnable"));
    setWindowTitle(QStringLiteral("可用显示"));
    buildControls();
}

void TfrmShowStockEnable::buildControls() {
    auto* form = new QFormLayout;
    // Creates a read-only field and appends its row at once, so the order of the calls below is
    // the order of the rows on screen.
    const auto text = [this, form](const char* name, const QString& caption) {
        auto* edit = Named(new QLineEdit(this), name);
        edit->setReadOnly(true);
        form->addRow(caption, edit);
        return edit;
    };
    edtFund = text("edtFund", ReplaceFundWord(QStringLiteral("@JJ@名称:")));
    edtCombi = text("edtCombi", QStringLiteral("组合名称:"));
    edtReportCode = text("edtReportCode", QStringLiteral("证券名称:"));
    edtStockHolderId = text("edtStockHolderId", QStringLiteral("股东代码:"));
    edtBindSeat = text("edtBindSeat", QStringLiteral("持仓席位:"));
    edtInvestType = text("edtInvestType", QStringLiteral("投资类型:"));
    edtPosFlag = text("edtPosFlag", QStringLiteral("持仓多空标志:"));
    fmEntrustDirection = Named(new TfmListFrame(this), "fmEntrustDirection");
    fmEntrustDirection->SetCaption(QStringLiteral("委托方向:"));
    form->addRow(fmEntrustDirection);
    edtT0InsEanble = text("edtT0InsEanble", QStringLiteral("T+0指令可用:"));
    edtT1InsEanble = text("edtT1InsEanble", QStringLiteral("T+1指令可用:"));
    edtT0EntEanble = text("edtT0EntEanble", QStringLiteral("T+0委托可用:"));
    edtT1EntEanble = text("edtT1EntEanble", QStringLiteral("T+1委托可用:"));
    btnReFresh = Named(new QPushButton(QStringLiteral("刷新"), this), "btnReFresh");
    btnClose = Named(new QPushButton(QStringLiteral("关闭"), this), "btnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnReFresh);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(btnReFresh, &QPushButton::clicked, this, reported([this] { btnReFreshClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmShowStockEnable::FillEntrustDirections(const QString& stockType, const QString& market) {
    // Only placeholders and fixed text go into the template; the two values are bound as
    // parameters below. In the template, instr keeps a direction whose code occurs in the type's
    // vc_entrust_right: a right of '12' admits directions '1' and '2', and a null right is read as
    // a single blank.
    const QString sql =
        kDirectionsTemplate.arg(QStringLiteral(":stocktype"), QStringLiteral("and a.c_market_no = :market"));
    fmEntrustDirection->SetItems(
        BoundRows(sql, {{QStringLiteral("stocktype"), stockType}, {QStringLiteral("market"), market}}));
    ComboSelectFirst(fmEntrustDirection);
}

void TfrmShowStockEnable::RefreshFigures() {
    // An empty picker leaves the direction already in Request. A chosen one must be stored before
    // Request is copied below, since the copies carry it to the services.
    if (const QString direction = fmEntrustDirection->GetValue(); !direction.isEmpty()) {
        Request.c_entrust_direction = direction;
    }
    // figures and sums share one index: 0 and 1 are T+0 and T+1 for instructions, 2 and 3 the same
    // for orders.
    QLineEdit* const figures[] = {edtT0InsEanble, edtT1InsEanble, edtT0EntEanble, edtT1EntEanble};
    double sums[4] = {0, 0, 0, 0};
    for (QLineEdit* figure : figures) {
        figure->setText(figureText(0));
    }
    std::vector<QIN_AMOUNT_NEW> requests;
    // A combi id of -1 means the whole fund: Request is copied once per combi of FundId, and the
    // copies differ only in l_basecombi_id. Any other id gives a single request.
    if (Request.l_basecombi_id == -1) {
        for (const QString& combi : qmGetFundCombiList(FundId).split(u',', Qt::SkipEmptyParts)) {
            requests.push_back(Request);
            // The combi id is the third field between bars, so "7|A|15" gives 15. A missing or
            // non-numeric field gives 0.
            requests.back().l_basecombi_id = combi.section(u'|', 2, 2).toInt();
        }
    } else {
        requests.push_back(Request);
    }
    TInAmountArray pointers;
    // The addresses are taken only when requests is complete, because a later push_back could move
    // its elements and leave the pointers dangling. The vector must also outlive both service
    // calls.
    for (QIN_AMOUNT_NEW& request : requests) {
        pointers.push_back(&request);
    }
    TOutAmountArray replies;
    GetInstrEnableAmounts(pointers, replies, QStringLiteral("0"), 0, -1, -1);
    // These sums have to be taken before the order call reuses replies. Two combis with 100 and
    // 250 usable at T+0 show 350.
    for (const auto& reply : replies) {
        sums[0] += reply->l_t0_amount;
        sums[1] += reply->l_tn_amount;
    }
    GetEntrustEnableAmounts(pointers, replies, QStringLiteral("0"), -1, -1);
    for (const auto& reply : replies) {
        sums[2] += reply->l_t0_amount;
        sums[3] += reply->l_tn_amount;
    }
    for (int i = 0; i < 4; ++i) {
        figures[i]->setText(figureText(sums[i]));
    }
    // Direction Q shows no T+1 figures. The fields are cleared after the loop above, which would
    // otherwise write them again.
    if (Request.c_entrust_direction == u"Q") {
        edtT1InsEanble->clear();
        edtT1EntEanble->clear();
    }
}

void TfrmShowStockEnable::btnReFreshClick() {
    try {
        RefreshFigures();
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
    }
}

void ShowStockEnableDialog(const TStockEnableRequest& request) {
    // The dialog has no owner widget; the unique_ptr destroys it on each way out, including the
    // early return after a failed first calculation.
    const auto dialog = std::make_unique<TfrmShowStockEnable>();
    dialog->Request = request.Request;
    // The number serves the combi lookup of a fund-level request, while the caption keeps the text
    // as it came. A text that is not a number gives 0.
    dialog->FundId = request.FundId.toInt();
    dialog->edtFund->setText(request.FundId + u'-' + request.FundName);
    dialog->edtCombi->setText(request.Combi);
    dialog->edtReportCode->setText(request.Security);
    dialog->edtStockHolderId->setText(request.StockholderId);
    dialog->edtBindSeat->setText(request.BindSeat);
    dialog->edtInvestType->setText(request.InvestType);
    dialog->edtPosFlag->setText(request.PositionFlag);
    // Must precede the first RefreshFigures, which reads the direction selected here.
    dialog->FillEntrustDirections(request.StockType, request.MarketNo);
    try {
        dialog->RefreshFigures();
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        return;
    }
    dialog->ShowModal();
}
