/*
 * Builds the bond property list and its review list on the management template: description()
 * supplies the SQL, table, columns and dialogs, and the frame adds its own buttons, rights and
 * notifications. DoInit reads the menu code and the extra-right digits, on which the button
 * handlers, the page change and the split buttons' defaults depend. After a change the DoAfter
 * hooks announce the bond's code through SysSendMsg. A delete can also hand over a valuation row:
 * m_rowDeleted carries the outcome from DoAfterDelete back to btnDeleteClick. Imports and the
 * interest recalculation end by repeating a list query that is already open.
 */
#include "basedata/bonds/BondPropertySetFrame.h"

#include <memory>

#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/bonds/BondPropertyColumns.h"
#include "basedata/bonds/BondPropertyEdit.h"
#include "basedata/bonds/BondPropertyQuery.h"
#include "basedata/bonds/BondPropertyTable.h"
#include "basedata/bonds/BondSchedules.h"
#include "basedata/bonds/BondSplitButton.h"
#include "basedata/bonds/BondTreasuryInterest.h"
#include "basedata/bonds/BondValuation.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/z9/Z9Public.h"
#include "framework/form/QMForm.h"
#include "framework/templates/BaseMgntTemplate.h"
#include "framework/templates/FrameRegistry.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// BondPropertyColumns is asked twice, with false for the list and true for the review list, and
// each set of columns has to fit the fields of its own select.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmBondPropertySet"),
        .listSQL = BondPropertyListSQL(),
        .checkSQL = BondPropertyCheckSQL(),
        .table = BondPropertyTable(),
        .columns = BondPropertyColumns(false),
        .checkColumns = BondPropertyColumns(true),
        .fieldTexts = BondPropertyTexts(),
        .dialogs = TemplateDialogs<TBondPropertyEditForm, TBondPropertyQueryForm>(),
        .caption = QStringLiteral("债券属性"),
        .orderBy = QStringLiteral(" order by vc_inter_code "),
        .reviewParameter = 30116,
        .logKind = 5,
        .titleLayoutMenu = true,
    };
}

/// Shows the window of that class modally, when its unit registered it; it is freed when it closes.
void showWindow(const char* className) {
    // The unique_ptr keeps the window alive until ShowModal returns. If the result is null or is
    // no TQMForm, the cast gives null and nothing opens, without a message.
    const std::unique_ptr<QWidget> window(CreateFrameClass(QString::fromLatin1(className), nullptr));
    if (auto* form = qobject_cast<TQMForm*>(window.get())) {
        form->ShowModal();
    }
}

// Works on a copy of the column list, so clearing Visible has no effect until setColumns hands the
// list back. Names match regardless of case, and a name the grid does not have is simply passed
// over.
void hideColumns(TDBGridEh* grid, const QStringList& fields) {
    QList<TColumnEh> shown = grid->Columns();
    for (TColumnEh& column : shown) {
        if (fields.contains(column.FieldName, Qt::CaseInsensitive)) {
            column.Visible = false;
        }
    }
    grid->setColumns(shown);
}

} // namespace

MAVU_REGISTER_FRAME(TBondPropertySetFrameForm)

TBondPropertySetFrameForm::TBondPropertySetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnCalcInterest(NewBarButton(tbrExtraBtn, QStringLiteral("btnCalcInterest"), QStringLiteral(" 重算利息 "))),
      btnProperty(new TBondSplitButton(tbrExtraBtn, QStringLiteral("btnProperty"), QStringLiteral("属性-"),
                                       QStringLiteral("P"),
                                       {{QStringLiteral("利息税率"), [] { showWindow("TfrmBondDetail"); }},
                                        {QStringLiteral("债券利率"), [] { showWindow("TFrmRateSet"); }},
                                        {QStringLiteral("付息周期"), [] { showWindow("TBondInterestDayForm"); }},
                                        {QStringLiteral("债券兑付"), [] { showWindow("TTfrmFaceValueRate"); }}})),
      btnImport(new TBondSplitButton(
          tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral("导入-"), QStringLiteral("I"),
          {{QStringLiteral("沪国债利息"), [this] { ImportTreasuryInterest(this, [this] { requeryOpenList(); }); }},
           {QStringLiteral("债券基础信息"),
            [this] {
                RunImport(QStringLiteral("TBondPropertyImport"), QStringLiteral("债券基础信息导入出错:"), true);
            }},
           {QStringLiteral("债券评级"), [this] {
                RunImport(QStringLiteral("TBondLevelInfoImport"), QStringLiteral("债券评级信息导入出错:"), false);
            }}})) {
    for (QToolButton* button : {static_cast<QToolButton*>(btnProperty), static_cast<QToolButton*>(btnImport)}) {
        tbrExtraBtn->layout()->addWidget(button);
    }
    // Drops the clicked connections that already have this frame as receiver, before the
    // rights-checking handlers of this class are connected. Without it a click would also run the
    // earlier handlers, past the checks below.
    for (QToolButton* button : {btnAdd, btnDelete}) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
    }
    connect(btnAdd, &QToolButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(pgClient, &QTabWidget::currentChanged, this, &TBondPropertySetFrameForm::pgClientChange);
    connect(btnCalcInterest, &QToolButton::clicked, this,
            reported([this] { RecalculateBondInterest([this] { requeryOpenList(); }); }));
}

// A list that has not been queried yet stays closed: an import or a recalculation repeats a query
// but does not start the first one.
void TBondPropertySetFrameForm::requeryOpenList() {
    if (queryInfo->Active()) {
        RefreshQuery();
    }
}

void TBondPropertySetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Modify opens for everyone; the edit dialog refuses the save without the edit right.
    CanEdit = true;
    FixedCheckFilter = true;
    RefreshOnShow = false;
    // The order matters: the code is field 0 of the ';'-separated parameters, the rights are
    // looked up by that code, and hasRight searches the resulting digits. With the digits "13"
    // both add and delete show; with "3" add is hidden and the interest, property and import
    // buttons are disabled.
    MenuCode = SplitField(params, 0, u';');
    ExtraRights = MenuRight().GetExtraRight(MenuCode);
    btnAdd->setVisible(hasRight('1'));
    DialogText = hasRight('1') ? QStringLiteral("1") : QStringLiteral("0");
    btnDelete->setVisible(hasRight('3'));
    btnCalcInterest->setEnabled(hasRight('1'));
    // Needs MenuCode, which is part of the key under which each split button keeps its default.
    btnImport->RestoreDefault(MenuCode);
    btnProperty->RestoreDefault(MenuCode);
    btnProperty->setEnabled(hasRight('1'));
    btnImport->setEnabled(hasRight('1'));
    // Without bond valuation these two fields are hidden in both grids; the selects still read
    // them.
    if (!BondValuationOn()) {
        for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
            hideColumns(grid, {QStringLiteral("c_paymentofinterest_type"), QStringLiteral("c_interest_calc_type")});
        }
    }
    setColumnTitles();
    UsePaging = true;
}

// Takes the captions of two rating columns from system parameters 60539 and 60540, in both grids.
// An empty parameter leaves the caption from the column description. The columns are read afresh
// from the grid, so those hidden just before stay hidden.
void TBondPropertySetFrameForm::setColumnTitles() {
    const std::pair<int, const char*> titles[] = {{60539, "C_OTHER_APPRAISE_ONE"}, {60540, "C_OTHER_APPRAISE_TWO"}};
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
        QList<TColumnEh> columns = grid->Columns();
        for (const auto& [number, field] : titles) {
            const QString title = GetSysParameter(number, QString());
            for (TColumnEh& column : columns) {
                if (!title.isEmpty() && column.FieldName == QLatin1String(field)) {
                    column.Caption = title;
                }
            }
        }
        grid->setColumns(columns);
    }
}

// Page 0 is the list. On another page the add, delete, interest, property and import buttons are
// hidden whatever the rights; back on page 0 each one shows again only with its right. The shared
// bar is synchronised last, so that it sees the final state of the buttons.
void TBondPropertySetFrameForm::pgClientChange() {
    const bool list = pgClient->currentIndex() == 0;
    btnAdd->setVisible(list && hasRight('1'));
    btnDelete->setVisible(list && hasRight('3'));
    for (QToolButton* button :
         {btnCalcInterest, static_cast<QToolButton*>(btnProperty), static_cast<QToolButton*>(btnImport)}) {
        button->setVisible(list && hasRight('1'));
        button->setEnabled(list && hasRight('1'));
    }
    syncBar();
}

// Climbs the parent chain to the nearest management container and stops there. A frame placed
// outside such a container has no shared bar to follow, and nothing happens.
void TBondPropertySetFrameForm::syncBar() {
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* container = qobject_cast<TfrmBaseMgntTemplate*>(parent)) {
            container->SyncToolbars(this);
            return;
        }
    }
}

void TBondPropertySetFrameForm::btnAddClick() {
    if (hasRight('1')) {
        TfmBaseMgntTemplateFrame::btnAddClick();
    }
}

// Runs the template's delete between two valuation steps. A delete that does not get as far as
// DoAfterDelete leaves m_rowDeleted false, and no row is pushed.
void TBondPropertySetFrameForm::btnDeleteClick() {
    if (!hasRight('3')) {
        return;
    }
    // The row of a delete is built from the bond's current rows, so before they go.
    TBondValuationRow row;
    // The row is built just for a direct delete with valuation on, list mode "1" and a current row
    // to read the code from. Otherwise it keeps its default-constructed state.
    if (!ReviewOn && BondValuationOn() && ListMode == u"1" && queryInfo->Active() && !queryInfo->IsEmpty()) {
        row = BuildBondValuationRow(queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString(),
                                    QStringLiteral("3"));
    }
    // Cleared before the call, so that the flag tested afterwards can only come from this delete.
    m_rowDeleted = false;
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
    if (m_rowDeleted) {
        m_rowDeleted = false;
        PushBondValuationRow(row);
    }
}

// With review on, the code comes from the current row of the review query, otherwise from that of
// the list query. That query must be open and stand on the bond concerned.
QString TBondPropertySetFrameForm::currentInterCode() const {
    return (ReviewOn ? queryChkInfo : queryInfo)->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString();
}

// Without review the code is taken from the key text of the new record, since the list's current
// row may be another bond. The message is the table name, '|' and the code, sent with 1 for an
// add, 3 for a modification and 2 for a delete.
void TBondPropertySetFrameForm::DoAfterAdd(const QString& key) {
    const QString code = ReviewOn ? currentInterCode() : KeyTextValue(key, QStringLiteral("VC_INTER_CODE"));
    SysSendMsg(QStringLiteral("TBONDPROPERTY|") + code, 1);
}

void TBondPropertySetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TBONDPROPERTY|") + currentInterCode(), 3);
}

// The flag tells btnDeleteClick that the delete went through. The code is read from the current
// row, so this relies on that row still being the deleted bond's.
void TBondPropertySetFrameForm::DoAfterDelete() {
    m_rowDeleted = true;
    SysSendMsg(QStringLiteral("TBONDPROPERTY|") + currentInterCode(), 2);
}

// Indexing m_parsers inserts a null pointer for a class name seen for the first time;
// RunBondImport receives it by reference and fills it, so the next run finds the same parser. A
// run that did not finish sends no message and refreshes nothing.
void TBondPropertySetFrameForm::RunImport(const QString& className, const QString& errorPrefix, bool stocksChanged) {
    if (!RunBondImport(m_parsers[className], className, this, errorPrefix, btnImport)) {
        return;
    }
    if (stocksChanged) {
        SysSendMsg(QStringLiteral("tstockinfo"), 0);
    }
    requeryOpenList();
    if (stocksChanged) {
        RefreshQuery();
    }
}
