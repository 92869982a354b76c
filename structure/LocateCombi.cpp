/*
 * Searches combis by parts of the fund, asset-unit and combi names and turns the chosen row into a
 * tree position. Every change of a name field reruns the query, whose rows the grid shows
 * directly. Confirming by button or double click combines the chosen level with the row's id into
 * "level|id" and closes the dialog. The function LocateCombi wraps this: it passes the filter in
 * and hands the position back through the same string.
 */
#include "structure/LocateCombi.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "structure/CombiMgntSQL.h"

namespace {

// Taken off the dialog's width when the two account columns are hidden.
constexpr int kAccountColumnsWidth = 100;

} // namespace

TfmLocateCombi::TfmLocateCombi(const QString& filter, QWidget* owner)
    : TQMForm(owner), edtFundName(new TQmEdit(this)), edtasset(new TQmEdit(this)), edtcombi(new TQmEdit(this)),
      rgshow(new QGroupBox(QStringLiteral("定位层次"), this)),
      rbAsset(new QRadioButton(QStringLiteral("定位到资产单元层"), rgshow)),
      rbCombi(new QRadioButton(QStringLiteral("定位到组合层"), rgshow)), dbgrdshow(new TDBGridEh(this)),
      btnok(new QPushButton(QStringLiteral("定位(&O)"), this)),
      btncancle(new QPushButton(QStringLiteral("退出(&C)"), this)), m_filter(filter), m_query(new TQMQuery(this)) {
    setObjectName(QStringLiteral("fmLocateCombi"));
    edtFundName->setObjectName(QStringLiteral("edtFundName"));
    edtasset->setObjectName(QStringLiteral("edtasset"));
    edtcombi->setObjectName(QStringLiteral("edtcombi"));
    rgshow->setObjectName(QStringLiteral("rgshow"));
    dbgrdshow->setObjectName(QStringLiteral("dbgrdshow"));
    btnok->setObjectName(QStringLiteral("btnok"));
    btncancle->setObjectName(QStringLiteral("btncancle"));
    auto* levels = new QHBoxLayout(rgshow);
    levels->addWidget(rbAsset);
    levels->addWidget(rbCombi);
    auto* names = new QFormLayout;
    names->addRow(FundWord() + QStringLiteral("名称: "), edtFundName);
    names->addRow(QStringLiteral("资产单元名称: "), edtasset);
    names->addRow(QStringLiteral("组合名称: "), edtcombi);
    auto* top = new QHBoxLayout;
    top->addLayout(names, 1);
    top->addWidget(rgshow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnok);
    buttons->addWidget(btncancle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dbgrdshow, 1);
    layout->addLayout(buttons);
    m_query->setDatabaseName(GetMainDatabaseName());
    dbgrdshow->setDataSet(m_query);
    dbgrdshow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No query is run until one of the names changes, so the grid starts out empty.
    for (TQmEdit* edit : {edtFundName, edtasset, edtcombi}) {
        connect(edit, &TQmEdit::textChanged, this, [this] { Search(); });
    }
    connect(btnok, &QPushButton::clicked, this, reported([this] { btnokClick(); }));
    connect(dbgrdshow, &QAbstractItemView::doubleClicked, this, reported([this] { btnokClick(); }));
    connect(btncancle, &QPushButton::clicked, this, [this] { btncancleClick(); });
    resize(760, 420);
    // Called last because it sets columns and size on controls that must already exist, and may
    // narrow the width set just above.
    FormCreate();
}

void TfmLocateCombi::FormCreate() {
    Found = false;
    // Both flags are read once per dialog and are used again in btnokClick; the account flag also
    // decides the query and the visible columns.
    m_accountLevel = GetSysParameter(50901, false);
    // The level is counted as the fund structure window's tree counts it: its group level is on unless the group
    // type (60098) is "0".
    m_groupLevel = GetSysParameter(60098, "0") != u"0";
    rbCombi->setChecked(true);
    setWindowTitle(QStringLiteral("组合查找"));
    dbgrdshow->setColumns({GridColumn(FundWord() + QStringLiteral("序号"), "L_FUND_ID", 60),
                           GridColumn(FundWord() + QStringLiteral("名称"), "VC_FUND_NAME", 120),
                           GridColumn(u"账户序号", "L_ACCOUNT_ID", 60).shown(m_accountLevel),
                           GridColumn(u"账户名称", "VC_ACCOUNT_NAME", 100).shown(m_accountLevel),
                           GridColumn(u"资产单元序号", "L_ASSET_ID", 80),
                           GridColumn(u"资产单元名称", "VC_ASSET_NAME", 120), GridColumn(u"组合序号", "L_COMBI_ID", 60),
                           GridColumn(u"组合名称", "VC_COMBI_NAME", 120)});
    if (!m_accountLevel) {
        resize(width() - kAccountColumnsWidth, height());
    }
}

// Closes the query before its text is rebuilt from the three fields. Errors are caught here
// because this slot is not wrapped in reported like the button handlers, and an exception must not
// leave a Qt slot. After a failure the next keystroke simply tries again.
void TfmLocateCombi::Search() {
    try {
        m_query->Close();
        m_query->SQL().Clear();
        m_query->SQL().Add(
            LocateCombiSQL(m_filter, m_accountLevel, edtFundName->text(), edtasset->text(), edtcombi->text()));
        m_query->Open();
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("取数据库数据失败"));
    }
}

void TfmLocateCombi::btnokClick() {
    if (!rbAsset->isChecked() && !rbCombi->isChecked()) {
        ShowInfoBox(QStringLiteral("请选择定位到结点的层次！"));
        return;
    }
    const bool asset = rbAsset->isChecked();
    // Counts the levels above the target. An asset unit is 1 and a combi 2, plus one each for the
    // group and account levels when they are on: a combi with both is 2 + 1 + 1 = 4, an asset unit
    // with neither is 1.
    const int level = (asset ? 1 : 2) + (m_groupLevel ? 1 : 0) + (m_accountLevel ? 1 : 0);
    QString id;
    // Without a result row the id stays empty, so Result ends at the bar, as in "2|".
    if (m_query->Active() && !m_query->IsEmpty()) {
        id = m_query->FieldByName(asset ? QStringLiteral("L_ASSET_ID") : QStringLiteral("L_COMBI_ID"))->AsString();
    }
    Result = QString::number(level) + u'|' + id;
    Found = true;
    accept();
}

void TfmLocateCombi::btncancleClick() {
    Found = false;
    reject();
}

// On entry `text` is the status filter, on success it is replaced by the position. When the dialog
// is cancelled it is left unchanged, so the caller must look at the return value before reading it
// as a position.
bool LocateCombi(QString& text) {
    TfmLocateCombi dialog(text);
    if (mavu::host::UiDriver::instance().execDialog(dialog) == QDialog::Accepted && dialog.Found) {
        text = dialog.Result;
        return true;
    }
    return false;
}
