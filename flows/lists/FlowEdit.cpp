/*
 * Edits one flow: its deal flag, how it waits and which flow follows it. The work on the deal flag
 * lies in m_flag, to which the form passes its init, load, modify and check steps in turn. The
 * remembered and the chosen flag code then meet in GetModifyExtraSQL, which turns the change into
 * SQL. The wait type governs whether the seconds can be typed.
 */
#include "flows/lists/FlowEdit.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFormLayout>
#include <QPalette>
#include <QRegularExpressionValidator>

#include "flows/lists/FlowRowRules.h"
#include "flows/lists/FlowSetFrame.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

// Offers only flows that are in use and enabled for automatic execution.
const char* const kNextFlows =
    "select l_flow_id,vc_flow_name from tflow where c_enable_autoexe='1' and c_use_flag = '1' order by l_flow_id";

} // namespace

// The controls are created in the body, so m_flag starts without any and gets the real ones once
// they exist.
TFlowEditForm::TFlowEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), edtFlowId(nullptr), edtFlowName(nullptr), cboDealFlag(nullptr),
      edtLoginId(nullptr), cbowaittype(nullptr), edtwaitseconds(nullptr), fmNextFlow(nullptr),
      m_flag(nullptr, nullptr, nullptr) {
    setObjectName(QStringLiteral("frmFlowEdit"));
    setWindowTitle(QStringLiteral("修改流程控制处理标志"));
    auto* form = new QFormLayout(pnlCtl);
    edtFlowId = NewBoundRow<TQmEdit>(form, u"流程序号:", "edtFlowId", "l_flow_id");
    edtFlowName = NewBoundRow<TQmEdit>(form, u"流程名称:", "edtFlowName", "vc_flow_name");
    cboDealFlag = NewBoundRow<TQmComboBox>(form, u"处理标志:", "cboDealFlag", "c_deal_flag");
    cbowaittype = NewBoundRow<TQmComboBox>(form, u"等待模式:", "cbowaittype", "c_wait_type");
    edtwaitseconds = NewBoundRow<TQmEdit>(form, u"等待秒数:", "edtwaitseconds", "l_wait_seconds");
    fmNextFlow = NewBoundRow<TfmListFrame>(form, u"下一个自动完成的步骤:", "fmNextFlow", "l_next_flowid");
    // Bound to its field but given no row in the form; m_flag uses it together with the flag and
    // the name.
    edtLoginId = NewBoundControl<TQmEdit>(pnlCtl, "edtLoginId", "l_login_id");
    edtLoginId->hide();
    GreyControl(edtFlowId);
    edtwaitseconds->SetKind(heInteger);
    edtwaitseconds->SetMaxLength(3);
    edtwaitseconds->SetMax(999);
    // Only digits are typed; backspace and enter keep their work.
    edtwaitseconds->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edtwaitseconds));
    m_flag = TFlowFlagState(cboDealFlag, edtLoginId, edtFlowName);
    connect(cbowaittype, &QComboBox::currentIndexChanged, this, [this] { cbowaittypeChange(); });
}

void TFlowEditForm::DoFormInit() {
    m_flag.FormInit();
    cbowaittype->SetItems(WaitTypeItems(), 0);
    // Has to follow SetItems, because it measures the entries that are in the box.
    cbowaittypeDropDown();
    fmNextFlow->SetItems(SelectItems(QString::fromLatin1(kNextFlows)));
}

void TFlowEditForm::DoAfterLoadRecord() {
    m_flag.AfterLoadRecord();
}

// Removes the flow itself from the choice of its successor: when flow 5 is edited, the item
// starting with "5|" is left out.
void TFlowEditForm::DoModifyInit() {
    m_flag.ModifyInit();
    // Read before the list is replaced and set again afterwards, so the loaded successor is not
    // lost with the old items.
    const QString chosen = fmNextFlow->GetValue();
    QStringList others;
    for (const QString& item : SelectItems(QString::fromLatin1(kNextFlows))) {
        if (item.section(u'|', 0, 0) != edtFlowId->GetAsString()) {
            others.append(item);
        }
    }
    fmNextFlow->SetItems(others);
    fmNextFlow->SetValue(chosen);
    // Called directly because the change signal stays silent when the loaded type has the same
    // index as before.
    cbowaittypeChange();
}

void TFlowEditForm::cbowaittypeChange() {
    const QString type = cbowaittype->GetAsString();
    // Only wait types "1" and "2" use the seconds. For the others the field is greyed, but this
    // method does not clear the number in it.
    if (type == u"1" || type == u"2") {
        edtwaitseconds->setEnabled(true);
        // An empty palette takes back the colours set on the field, so it looks editable again.
        edtwaitseconds->setPalette(QPalette());
    } else {
        GreyControl(edtwaitseconds);
    }
}

// Widens the popup list to its longest entry and leaves the box itself as it is: a widest text of
// 140 pixels gives a minimum of 150.
void TFlowEditForm::cbowaittypeDropDown() {
    const QFontMetrics metrics(cbowaittype->font());
    int widest = 0;
    for (int i = 0; i < cbowaittype->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(cbowaittype->itemText(i)));
    }
    cbowaittype->view()->setMinimumWidth(widest + 10);
}

int TFlowEditForm::DoCheckInput() {
    m_flag.CheckInput();
    return 1;
}

// Hands over both the old and the new flag code, so the SQL can depend on the change and not just
// on the new value. The name of the initialisation step and its reset statement go along as a
// pair; the reset sets the system's initialisation flag to '0'.
QString TFlowEditForm::GetModifyExtraSQL() {
    return FlowFlagChangeSQL({.table = QStringLiteral("tflow"),
                              .flowId = edtFlowId->GetAsString(),
                              .fundId = QStringLiteral("0"),
                              .flowName = edtFlowName->GetAsString(),
                              .oldCode = m_flag.RememberedCode(),
                              .newCode = m_flag.ChosenCode(),
                              .running = m_flag.Running(),
                              .initStep = QStringLiteral("日初始化"),
                              .initReset = QStringLiteral(" update tsysteminfo a set a.c_initializtion_flag = '0';")});
}
