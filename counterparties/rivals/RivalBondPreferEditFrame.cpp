/*
 * The dialog edits one rival's bond allocation preference and has two ways to save. Opened from
 * the list, OK checks the input and then hands over to the base template's save. Opened through
 * ShowRivalBondPreferByOther, SetByOther fixes the rival first, DoFormInit then locks the rival
 * picker, and OK ends in saveByOther, which inserts the row itself. Both ways share checkInput,
 * and m_byOther is the switch that DoFormInit and btnOkClick read.
 */
#include "counterparties/rivals/RivalBondPreferEditFrame.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/rivals/RivalBondPreferSetFrame.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

namespace {

/// The caption a refusal names the field by: the text of its label in the form.
QString captionOf(QFormLayout* form, QWidget* control) {
    // labelForField gives null for a control without a label, and qobject_cast passes that null
    // on, so the caption is then empty instead of a crash.
    auto* label = qobject_cast<QLabel*>(form->labelForField(control));
    return label ? label->text() : QString();
}

} // namespace

// Takes text that the caller has already trimmed. Empty text is accepted because the remaining
// days are optional.
QString RestDaysRefusal(const QString& caption, const QString& days) {
    if (days.isEmpty()) {
        return {};
    }
    bool number = false;
    const double value = days.toDouble(&number);
    if (!number) {
        return caption + QStringLiteral("不能大于200000000");
    }
    // The comparison is strict, so 1000000000 itself may be stored.
    return value > 1000000000.0 ? caption + QStringLiteral("不能大于1000000000") : QString();
}

// Each row is bound to a column of the preference table by its last argument. The five pickers
// switched to multi-select below are the same five whose value length checkInput limits; a picker
// added to one loop belongs in the other too.
TRivalBondPreferEdit::TRivalBondPreferEdit(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    auto* form = new QFormLayout(pnlCtl);
    trdrvlcmbx = NewBoundRow<TfmTradeRival>(form, u"交易对手:", "trdrvlcmbx", "l_rival_id");
    fmDicBondAppraise = NewBoundRow<TfmDictionary>(form, u"债券评级:", "fmDicBondAppraise", "vc_bond_appraise");
    fmDicOuterAppraise =
        NewBoundRow<TfmDictionary>(form, u"发行人外部评级:", "fmDicOuterAppraise", "vc_outer_appraise");
    fmStockType1 = NewBoundRow<TfmStockType>(form, u"债券类别:", "fmStockType1", "vc_stock_type");
    fmDicTrustee = NewBoundRow<TfmDictionary>(form, u"托管机构:", "fmDicTrustee", "vc_trustee");
    fmDicCompareDirection =
        NewBoundRow<TfmDictionary>(form, u"剩余天数比较方向:", "fmDicCompareDirection", "c_compare_direction");
    EdtRestDays = NewBoundRow<TQmEdit>(form, u"剩余天数:", "EdtRestDays", "vc_rest_days");
    fmDicFxfl = NewBoundRow<TfmDictionary>(form, u"发行人分类:", "fmDicFxfl", "vc_fxfl");
    for (TfmListFrame* picker :
         {static_cast<TfmListFrame*>(fmDicBondAppraise), static_cast<TfmListFrame*>(fmDicOuterAppraise),
          static_cast<TfmListFrame*>(fmStockType1), static_cast<TfmListFrame*>(fmDicTrustee),
          static_cast<TfmListFrame*>(fmDicFxfl)}) {
        picker->SetMultiSelect(true);
    }
    // Ten characters still admit 9999999999, which is above the permitted maximum, so this limit
    // does not replace the range check in RestDaysRefusal.
    EdtRestDays->SetMaxLength(10);
    // Typed keys other than digits and "." are dropped; pasted text is checked on OK.
    EdtRestDays->installEventFilter(this);
}

// Returning true swallows the key press before the edit sees it. Keys without text, such as the
// arrows, count as editing keys and go on to the base class, as do all events of other objects.
bool TRivalBondPreferEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtRestDays && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
                             key->key() == Qt::Key_Enter || key->text().isEmpty();
        const bool allowed = key->text().size() == 1 && (key->text().front().isDigit() || key->text() == u".");
        if (!editing && !allowed) {
            return true;
        }
    }
    return TfrmBaseMgntOptTemplate::eventFilter(watched, event);
}

// Must run before DoFormInit, which reads both fields to preselect and lock the rival.
void TRivalBondPreferEdit::SetByOther(const QString& rivalId) {
    m_byOther = true;
    m_rivalId = rivalId;
}

void TRivalBondPreferEdit::DoFormInit() {
    trdrvlcmbx->SetItems(SelectItems(
        QStringLiteral("select l_rival_id, vc_name from ttraderival where c_status = '1' order by l_rival_id")));
    fmDicBondAppraise->SetDictionaryNo(110000);
    fmDicOuterAppraise->SetDictionaryNo(110000);
    // The bond types of the interbank market.
    fmStockType1->SetMarketNo(QStringLiteral("5"));
    fmStockType1->SetAssetClass(QStringLiteral("3"));
    // The codes DictionaryPairs returns here are collected and taken out of the trustee picker.
    // The exclusion is set before the dictionary number, so it is already in place when the
    // dictionary is chosen.
    QStringList others;
    for (const auto& [code, name] : DictionaryPairs(10075, QString(), QStringLiteral("1,2"))) {
        others.append(code);
    }
    fmDicTrustee->SetExcludeItems(others.join(u','));
    fmDicTrustee->SetDictionaryNo(10075);
    fmDicCompareDirection->SetDictionaryNo(60701);
    fmDicFxfl->SetDictionaryNo(10090);
    // Comes after SetItems, so that the picker has its rows when the value is chosen. Disabling it
    // keeps the displayed rival equal to m_rivalId, which is what saveByOther writes.
    if (m_byOther) {
        trdrvlcmbx->SetValue(m_rivalId);
        trdrvlcmbx->setEnabled(false);
    }
}

// Stops at the first refusal, shows it and puts the focus on the control concerned, so the user
// corrects one field at a time.
bool TRivalBondPreferEdit::checkInput() {
    // The cast relies on the constructor having given pnlCtl a QFormLayout.
    auto* form = static_cast<QFormLayout*>(pnlCtl->layout());
    const QString days = EdtRestDays->text().trimmed();
    // A number of days means nothing without a direction to compare in. The reverse, a direction
    // without days, is accepted.
    if (!days.isEmpty() && fmDicCompareDirection->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("您已经维护了剩余天数，请维护比较方向！"));
        fmDicCompareDirection->setFocus();
        return false;
    }
    for (TfmListFrame* picker :
         {static_cast<TfmListFrame*>(fmDicBondAppraise), static_cast<TfmListFrame*>(fmDicOuterAppraise),
          static_cast<TfmListFrame*>(fmStockType1), static_cast<TfmListFrame*>(fmDicTrustee),
          static_cast<TfmListFrame*>(fmDicFxfl)}) {
        // The value holds the chosen codes joined by commas, and length() counts UTF-16 units.
        // With codes of four characters, 205 of them would just fit: 205 * 5 - 1 = 1024.
        if (picker->GetValue().length() > 1024) {
            ShowInfoBox(QStringLiteral("您选择的") + captionOf(form, picker) + QStringLiteral("长度限制超出！"));
            picker->setFocus();
            return false;
        }
    }
    const QString refusal = RestDaysRefusal(captionOf(form, EdtRestDays), days);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        EdtRestDays->setFocus();
        return false;
    }
    return true;
}

void TRivalBondPreferEdit::btnOkClick(QObject* sender) {
    if (!checkInput()) {
        return;
    }
    if (!m_byOther) {
        TfrmBaseMgntOptTemplate::btnOkClick(sender);
        return;
    }
    saveByOther();
}

// Does without the base class's save, so it has to test for an existing row, commit and close the
// dialog itself.
void TRivalBondPreferEdit::saveByOther() {
    const QString rival = ColumnLiteral(false, m_rivalId);
    // A rival has at most one preference row. An existing one is reported and left unchanged, and
    // the dialog stays open.
    if (ExecuteSQL(QStringLiteral("select count(*) from trivalbondprefer where l_rival_id = ") + rival).toLongLong() >
        0) {
        ShowWarningBox(QStringLiteral("此交易对手已经设置债券排券偏好，请重新选择！"));
        trdrvlcmbx->setFocus();
        return;
    }
    // The anonymous block makes insert and commit one step. On an error it rolls back and raises
    // again, which is how the failure reaches the catch below.
    const QString sql =
        QStringLiteral(" begin insert into trivalbondprefer (L_RIVAL_ID, VC_BOND_APPRAISE, VC_OUTER_APPRAISE, "
                       "VC_STOCK_TYPE, VC_TRUSTEE,  C_COMPARE_DIRECTION, VC_REST_DAYS, VC_FXFL) values (") +
        rival + u',' + QuotedStr(fmDicBondAppraise->GetValue()) + u',' + QuotedStr(fmDicOuterAppraise->GetValue()) +
        u',' + QuotedStr(fmStockType1->GetValue()) + u',' + QuotedStr(fmDicTrustee->GetValue()) + u',' +
        QuotedStr(fmDicCompareDirection->GetValue()) + u',' + QuotedStr(EdtRestDays->text().trimmed()) + u',' +
        QuotedStr(fmDicFxfl->GetValue()) +
        QStringLiteral("); commit; exception when others then rollback; raise; end;");
    try {
        // On failure the message goes to the user, and the message and the statement to the log.
        // Returning without accept() keeps the dialog open with the input intact.
        ExecuteSQLCmd(sql);
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("债券排券偏好设置出错!") + error.message());
        WriteHostLog(0, QStringLiteral("债券排券偏好设置出错!"));
        WriteHostLog(0, QStringLiteral("出错原因:") + error.message());
        WriteHostLog(0, QStringLiteral("出错SQL:") + sql);
        return;
    }
    // accept() is what makes ShowRivalBondPreferByOther return 1.
    accept();
    ShowInfoBox(QStringLiteral("债券排券偏好设置成功"));
}

int ShowRivalBondPreferByOther(const QString& rivalNo) {
    bool integer = false;
    const qint64 number = rivalNo.trimmed().toLongLong(&integer);
    // The number must parse before the query runs. The SQL is built from the parsed number and not
    // from the text, so " 12 " looks up rival 12 and "12a" returns 0 without a query.
    if (!integer ||
        ExecuteSQL(QStringLiteral("select count(*) from ttraderival where l_rival_id = ") + QString::number(number))
                .toLongLong() == 0) {
        return 0;
    }
    TRivalBondPreferEdit form;
    TEditDlgParams params;
    params.Mode = TEditMode::Add;
    params.EntityCaption = QStringLiteral("债券排券偏好设置");
    form.SetInputs(QString(), params, {RivalBondPreferTable()}, false, false, false, TMgntLogs());
    // Passes the normalised number, so the rival picker and the insert both work with "12" and not
    // with the caller's spelling.
    form.SetByOther(QString::number(number));
    return form.ShowModal() == QDialog::Accepted ? 1 : 0;
}
