/*
 * Opens the holdings dialogs one after another with sample texts, so that each can be seen in its
 * variants. Every dialog is modal, so the next one appears only when the current one closes, and
 * the results of the dialogs are ignored. Dialogs with several variants get a distinct object name
 * for each showing.
 */
#include "holdings/dialogs/DialogsTour.h"

#include <QLabel>
#include <QTextEdit>

#include "holdings/dialogs/CancelFrozen.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/middleware/QmPackage.h"

namespace {

constexpr int kReasonLength = 64;

/// Shows the dialog under its own name followed by the variant, so that every variant leaves its own picture.
void ShowVariant(TQMForm& dialog, const QString& name, const QString& variant) {
    // For example "frCancelFrozen" with variant "1" is shown as "frCancelFrozen_1".
    dialog.setObjectName(name + u'_' + variant);
    dialog.ShowModal();
}

void ShowReason() {
    TfrmReasonDlg dialog(nullptr, kReasonLength);
    dialog.setWindowTitle(QStringLiteral("确定复核通过吗?"));
    dialog.lblReason->setText(QStringLiteral("复核原因:"));
    dialog.ReasonSection = QStringLiteral("FinanceFrozen_Check");
    dialog.ReasonKeyPrefix = QStringLiteral("CheckReason");
    dialog.ReasonCountKey = QStringLiteral("CheckReasonCount");
    dialog.ShowModal();
}

void ShowParamConfigs() {
    const TqmPackage empty;
    for (const char* mode : {"1", "2", "3", "4", "5"}) {
        // A new dialog is built for each mode, so its object name is still the plain one when the
        // suffix is added.
        TfmParamConfig dialog(QString::fromLatin1(mode));
        dialog.LoadControls(empty);
        ShowVariant(dialog, dialog.objectName(), dialog.Mode());
    }
}

void ShowCancelFrozen() {
    // Takes the text before the first '|' of the fund list as the id; an empty list gives 0.
    const int fundId = qmGetFundList(QStringLiteral("1")).section(u'|', 0, 0).toInt();
    // Kind 1 takes its dates from the fund and kind 5 the business date, so the pair covers both
    // ways of filling the date combo.
    TfrCancelFrozen single(1, fundId, QStringLiteral("确定取消该笔资金冻结吗?"));
    ShowVariant(single, single.objectName(), QStringLiteral("1"));
    TfrCancelFrozen batch(5, fundId, QStringLiteral("确定进行批量取消冻结解冻操作吗?"));
    ShowVariant(batch, batch.objectName(), QStringLiteral("5"));
}

void ShowWarn() {
    TFrmWarn dialog;
    // The plain name is kept because the dialog is renamed twice below; both showings use the same
    // two messages.
    const QString name = dialog.objectName();
    dialog.reMessage->append(QStringLiteral("00001,【警告】：划出资产单元的可用资金不足"));
    dialog.reMessage->append(QStringLiteral("00002,【错误】：划入资产单元不能与划出资产单元相同"));
    dialog.setObjectName(name + QStringLiteral("_warning"));
    dialog.ShowWarning();
    dialog.setObjectName(name + QStringLiteral("_error"));
    dialog.ShowError();
}

template <typename Finder> void ShowFinder(std::initializer_list<int> modes) {
    Finder finder(nullptr, *modes.begin());
    // One finder serves all modes and ShowVariant renames it, so the base name is saved first;
    // otherwise the suffixes would pile up as "_1_3". The mode list must not be empty, since its
    // first element builds the finder.
    const QString name = finder.objectName();
    for (int mode : modes) {
        finder.SetSearchMode(mode);
        ShowVariant(finder, name, QString::number(mode));
    }
}

} // namespace

int ShowHoldingsDialogs() {
    ShowReason();
    ShowParamConfigs();
    ShowCancelFrozen();
    ShowWarn();
    ShowFinder<TfrSearchFundAsset>({1, 2, 3, 4});
    ShowFinder<TfrExchangeSearch>({1, 3, 4});
    return 1;
}
