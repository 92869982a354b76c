/*
 * Lists the sub-accounts of one asset unit in a grid and lets the operator add or change one at a
 * time, holding the changes in the in-memory query. LoadRows opens the query for AssetId, and each
 * scroll copies the current row into the fields below. The add and edit buttons lock the grid and
 * open the fields; EditState then keeps scrolling from overwriting what is typed. Confirming
 * checks the input, posts the row with its FLAG, returns to browsing and notes the SQL statement
 * for the branch capital account. Those statements pile up until the next LoadRows.
 */
#include "structure/FCSetFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Param.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/Cipher.h"

namespace {

// Used for the type picker and for the grid's type names, so both show the same wording for a
// code.
constexpr int kTypeDictionary = 60099;
const QString kAllBranchesSQL = QStringLiteral(
    "select s.l_serial_no, s.vc_branch_name from tsecuritiesbranch s where s.c_distribution='1' order by l_serial_no");

// An empty password stays empty instead of being enciphered, and showRow in turn skips deciphering
// an empty field. The mode arguments and the key must match those showRow hands to qmDecryptEx, or
// stored passwords can no longer be shown.
QString enciphered(const QString& password) {
    return password.isEmpty() ? QString() : qmEncryptEx(4, GetCounterCipherKey(), password, 2);
}

// Reads from the current record, so the result depends on where the query's cursor stands at the
// call.
QString fieldText(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

TfmFCSet::TfmFCSet(QWidget* owner)
    : QFrame(owner), fmDicFCType(new TfmDictionary(this)), fmDicBranch(new TfmListFrame(this)),
      edtCaptialAccount(new TQmEdit(this)), edtPass(new TQmEdit(this)), edtRePass(new TQmEdit(this)),
      btnAdd(new QPushButton(QStringLiteral("新增"), this)), btnEdit(new QPushButton(QStringLiteral("修改"), this)),
      btnOk(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)),
      grdFCSet(new TDBGridEh(this)), queryFCSet(new TQMQuery(this)) {
    setObjectName(QStringLiteral("fmFCSet"));
    fmDicFCType->setObjectName(QStringLiteral("fmDicFCType"));
    fmDicBranch->setObjectName(QStringLiteral("fmDicBranch"));
    edtCaptialAccount->setObjectName(QStringLiteral("edtCaptialAccount"));
    edtPass->setObjectName(QStringLiteral("edtPass"));
    edtRePass->setObjectName(QStringLiteral("edtRePass"));
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grdFCSet->setObjectName(QStringLiteral("grdFCSet"));
    fmDicFCType->SetCaption(QStringLiteral("分仓类型:"));
    fmDicBranch->SetCaption(QStringLiteral("分仓营业部:"));
    edtCaptialAccount->SetMaxLength(20);
    for (TQmEdit* edit : {edtPass, edtRePass}) {
        edit->SetMaxLength(16);
        edit->setEchoMode(QLineEdit::Password);
    }
    auto* fields = new QGridLayout;
    fields->addWidget(fmDicFCType, 0, 0, 1, 2);
    fields->addWidget(fmDicBranch, 0, 2, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("资金账号:"), this), 1, 0);
    fields->addWidget(edtCaptialAccount, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("资金密码:"), this), 2, 0);
    fields->addWidget(edtPass, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("确认密码:"), this), 2, 2);
    fields->addWidget(edtRePass, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {btnAdd, btnEdit, btnOk, btnCancel}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdFCSet, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // The query is only prepared here; it needs the asset unit's id and is opened by LoadRows.
    queryFCSet->setDatabaseName(GetMainDatabaseName());
    // The column order matters: btnOkClick reads the type by position 1, directly after flag at
    // position 0. Every loaded row starts with flag 0, and confirming an edit or an addition
    // changes that to 2 or 1.
    queryFCSet->SQL().Add(QStringLiteral(
        "select 0 flag, f.c_fc_type, f.l_branch_no, s.vc_branch_name, f.vc_capital_account, f.vc_capital_password "
        "from tassetfcset f, tsecuritiesbranch s where f.l_branch_no = s.l_serial_no and f.l_asset_id = :assetid"));
    // The excluded types must stay the same as those given to SetExcludeItems for the type picker;
    // otherwise the operator could add a row that the list leaves out after the next load.
    queryFCSet->SQL().Add(QStringLiteral(" and c_fc_type not in (") + QStringLiteral("'1','2'") + u')');
    grdFCSet->setDataSet(queryFCSet);
    grdFCSet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFCSet->setColumns({GridColumn(u"分仓类型", "C_FC_TYPE", 100), GridColumn(u"分仓营业部", "VC_BRANCH_NAME", 160),
                          GridColumn(u"资金账号", "VC_CAPITAL_ACCOUNT", 120)});
    // Only the grid's display is translated to the dictionary name. The dataset keeps the code,
    // which the duplicate check and the statements rely on.
    grdFCSet->model().setFieldTexts({{QStringLiteral("c_fc_type"), [](const QString& text, const TRowField&) {
                                          return DictionaryA(kTypeDictionary, text).vc_item_name;
                                      }}});
    fmDicFCType->SetDictionaryNo(kTypeDictionary);
    fmDicFCType->SetExcludeItems(QStringLiteral("1,2"));
    fmDicFCType->Refresh();
    // This list covers every type and holds until fmDicFCTypeChange puts one filtered by broker
    // type in its place.
    fmDicBranch->SetDataSource([] { return SelectPairs(kAllBranchesSQL); });
    m_orgId = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);

    // The handlers are attached after the pickers are filled, so the set-up above does not run
    // them.
    fmDicFCType->setOnChange(reported([this] { fmDicFCTypeChange(); }));
    fmDicBranch->setOnChange(reported([this] { fmDicBranchChange(); }));
    edtRePass->setOnValidate([this] { return edtRePassValidate(); });
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, reported([this] { btnEditClick(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, reported([this] { btnCancelClick(); }));
    connect(queryFCSet, &TQmDataSet::scrolled, this, reported([this] { queryFCSetAfterScroll(); }));
    // The frame starts in browsing: adding and editing are offered, while the pickers, the confirm
    // and cancel buttons and the account fields are locked.
    SetEditState(1, true);
    SetEditState(2, false);
    setAccountEnabled(false);
}

// AssetId must be set before the call. The noted statements are dropped with the old rows, so the
// caller has to run them before loading again. The closing call to queryFCSetAfterScroll fills the
// fields from the current row, or clears them when the unit has none.
void TfmFCSet::LoadRows() {
    queryFCSet->Close();
    queryFCSetAfterClose();
    queryFCSet->ParamByName(QStringLiteral("assetid"))->setAsInteger(AssetId);
    queryFCSet->Open();
    m_statements.clear();
    m_statementNames.clear();
    queryFCSetAfterScroll();
}

void TfmFCSet::ClearFields() {
    fmDicFCType->SetValue(QString());
    fmDicBranch->SetValue(QString());
    edtCaptialAccount->clear();
    edtPass->clear();
    edtRePass->clear();
}

// Part 1 is the add and edit buttons; any other number is treated as the input part. The two are
// switched in opposite directions: entering an edit turns part 1 off and part 2 on, and
// btnCancelClick reverses that.
void TfmFCSet::SetEditState(int part, bool on) {
    if (part == 1) {
        btnAdd->setEnabled(on);
        btnEdit->setEnabled(on);
        return;
    }
    for (TfmListFrame* picker : {static_cast<TfmListFrame*>(fmDicFCType), fmDicBranch}) {
        picker->SetReadOnly(!on);
        // While the pickers are editable an empty choice is not allowed, which is what the
        // validate calls in btnOkClick test. When browsing, empty is allowed so that ClearFields
        // can leave them blank.
        picker->setAllowEmpty(!on);
    }
    btnOk->setEnabled(on);
    btnCancel->setEnabled(on);
    fmDicFCType->Refresh();
}

void TfmFCSet::btnAddClick() {
    ClearFields();
    SetEditState(1, false);
    SetEditState(2, true);
    // The grid stays locked until btnCancelClick, so the operator cannot move to another row
    // halfway through an entry.
    grdFCSet->setEnabled(false);
    EditState = 1;
}

// Does nothing without a current row. The order counts: SetEditState opens both pickers, then the
// type is locked again because it identifies the row, and showRow fills the fields but disables
// the account ones. The final fmDicBranchChange enables those again if the row's branch calls for
// an account; it would return at once if the branch picker were still read-only.
void TfmFCSet::btnEditClick() {
    if (!queryFCSet->Active() || queryFCSet->IsEmpty()) {
        return;
    }
    SetEditState(1, false);
    SetEditState(2, true);
    grdFCSet->setEnabled(false);
    fmDicFCType->SetReadOnly(true);
    showRow();
    EditState = 2;
    fmDicBranchChange();
}

void TfmFCSet::fmDicFCTypeChange() {
    // Type "2" asks for brokers of type 2 and every other type for brokers of type 1; type "3",
    // for example, gives '1'.
    const QString brokerType = fmDicFCType->GetValue() == u"2" ? QStringLiteral("2") : QStringLiteral("1");
    const QString sql =
        QStringLiteral("select s.l_serial_no, s.vc_branch_name\r\n  from tsecuritiesbranch s,tbroker b\r\n"
                       " where s.c_distribution = '1' \r\n and s.vc_broker_no = b.vc_broker_no(+)\r\n"
                       " and b.c_type = ") +
        QuotedStr(brokerType) + QStringLiteral("\r\n") + QStringLiteral(" order by l_serial_no");
    // The SQL text is captured by value because the picker keeps the function and calls it after
    // this method has returned. The entry "0" is put in front of the branches from the database;
    // fmDicBranchChange treats it as a choice without a capital account.
    fmDicBranch->SetDataSource([sql] {
        QList<QPair<QString, QString>> pairs = SelectPairs(sql);
        pairs.prepend({QStringLiteral("0"), QStringLiteral("交易所")});
        return pairs;
    });
    fmDicBranch->Refresh();
}

void TfmFCSet::fmDicBranchChange() {
    // A read-only picker means browsing, where showRow sets the branch; the account fields then
    // stay as showRow left them.
    if (fmDicBranch->ReadOnly()) {
        return;
    }
    const QString branch = fmDicBranch->GetValue();
    // An empty branch or "0" has no capital account: the three fields are disabled and emptied, so
    // no leftover account or password gets into the row. Branch "12" enables them and makes the
    // account number mandatory.
    const bool account = !branch.isEmpty() && branch != u"0";
    setAccountEnabled(account);
    edtCaptialAccount->setAllowEmpty(!account);
    if (!account) {
        edtCaptialAccount->clear();
        edtPass->clear();
        edtRePass->clear();
    }
}

void TfmFCSet::setAccountEnabled(bool enabled) {
    for (TQmEdit* edit : {edtCaptialAccount, edtPass, edtRePass}) {
        edit->setEnabled(enabled);
    }
}

// Runs both as the validator of the repeat field and from btnOkClick, since the first password can
// still be changed after the repeat field was checked. Two empty passwords count as equal.
bool TfmFCSet::edtRePassValidate() {
    if (edtPass->text() != edtRePass->text()) {
        ShowInfoBox(QStringLiteral("资金密码与确认密码不一致!"));
        return false;
    }
    return true;
}

void TfmFCSet::queryFCSetAfterScroll() {
    // During an addition or a change the cursor may move, as with the Append in btnOkClick;
    // refilling the fields then would replace the input before it is stored.
    if (EditState != 0) {
        return;
    }
    showRow();
}

// Fills the fields from the current record whatever EditState is, which btnEditClick relies on. It
// always leaves the account fields disabled, except that with no record it only clears the inputs.
void TfmFCSet::showRow() {
    if (!queryFCSet->Active() || queryFCSet->IsEmpty()) {
        ClearFields();
        return;
    }
    fmDicFCType->SetValue(fieldText(queryFCSet, "C_FC_TYPE"));
    fmDicBranch->SetValue(fieldText(queryFCSet, "L_BRANCH_NO"));
    edtCaptialAccount->setText(fieldText(queryFCSet, "VC_CAPITAL_ACCOUNT"));
    // Cleared first, so that an empty or undecipherable stored password does not leave the
    // previous row's password on display. A failed decipherment is reported and the remaining
    // fields are still filled.
    edtPass->clear();
    const QString stored = fieldText(queryFCSet, "VC_CAPITAL_PASSWORD");
    if (!stored.isEmpty()) {
        try {
            edtPass->setText(qmDecryptEx(4, GetCounterCipherKey(), stored, 2));
        } catch (const MavuError& e) {
            ShowInfoBox(e.message());
        }
    }
    edtRePass->setText(edtPass->text());
    setAccountEnabled(false);
}

void TfmFCSet::queryFCSetAfterClose() {
    ClearFields();
}

void TfmFCSet::btnOkClick() {
    const QString type = fmDicFCType->GetValue();
    const QString branch = fmDicBranch->GetValue();
    if (!fmDicFCType->validate() || !fmDicBranch->validate() || !edtRePassValidate()) {
        return;
    }
    const QString password = enciphered(edtPass->text());
    // The selected item is text parted by '|', and its part 1 is kept as the branch name. The grid
    // shows that column from memory, as the join that supplied it is not run again.
    const QString branchName = SplitField(fmDicBranch->SelectedItems().value(0), 1, u'|');
    if (EditState == 1) {
        // A unit may have one row per type. With rows of types 3 and 4, adding 4 again ends here:
        // nothing has been appended yet, and the fields stay open so the operator can choose
        // another type.
        for (int row = 1; row <= queryFCSet->RecordCount(); ++row) {
            if (queryFCSet->RecordText(row, 1) == type) {
                ShowInfoBox(QStringLiteral("已存在分仓类型为") + type + QStringLiteral("的设置！"));
                return;
            }
        }
        queryFCSet->Append();
        queryFCSet->FieldByName(QStringLiteral("FLAG"))->setAsFloat(1);
        queryFCSet->FieldByName(QStringLiteral("C_FC_TYPE"))->setAsString(type);
    } else {
        queryFCSet->Edit();
        // Only a loaded row turns into a modified one. A row added since loading keeps flag 1 when
        // it is edited again, because the database does not know it yet.
        if (queryFCSet->FieldByName(QStringLiteral("FLAG"))->AsFloat() == 0) {
            queryFCSet->FieldByName(QStringLiteral("FLAG"))->setAsFloat(2);
        }
    }
    queryFCSet->FieldByName(QStringLiteral("L_BRANCH_NO"))->setAsString(branch);
    queryFCSet->FieldByName(QStringLiteral("VC_BRANCH_NAME"))->setAsString(branchName);
    queryFCSet->FieldByName(QStringLiteral("VC_CAPITAL_ACCOUNT"))->setAsString(edtCaptialAccount->text());
    queryFCSet->FieldByName(QStringLiteral("VC_CAPITAL_PASSWORD"))->setAsString(password);
    queryFCSet->Post();
    // Back to browsing, which also reloads the fields from the posted row. The statement below
    // therefore uses the values saved in locals and the row's own fields, not the edits.
    btnCancelClick();
    noteCapitalAccount(fieldText(queryFCSet, "C_FC_TYPE"), branch, fieldText(queryFCSet, "VC_CAPITAL_ACCOUNT"),
                       password);
}

void TfmFCSet::noteCapitalAccount(const QString& type, const QString& branch, const QString& account,
                                  const QString& password) {
    // Whether the branch already has this account is decided now, at confirmation, and fixes the
    // form of the statement. The branch number goes in unquoted, as a number, while the account is
    // quoted text.
    const bool exists = ExecuteSQL(QStringLiteral("select count(*) from TYYBZJZHXX t where t.l_branch_no = ") + branch +
                                   QStringLiteral(" and vc_capital_account = ") + QuotedStr(account))
                            .toInt() > 0;
    // An existing account gets only its password and type replaced. A new one is inserted by a
    // select on the branch's own row, which supplies vc_sys_branch_code, so it inserts nothing if
    // tsecuritiesbranch lacks that number; AssetId becomes its default asset unit.
    const QString statement =
        exists ? QStringLiteral(" update TYYBZJZHXX set vc_capital_password = ") + QuotedStr(password) +
                     QStringLiteral(", ") + QStringLiteral("\r\n") + QStringLiteral(" c_fc_type = ") + QuotedStr(type) +
                     QStringLiteral("\r\n") + QStringLiteral(" where l_branch_no = ") + branch +
                     QStringLiteral("\r\n") + QStringLiteral(" and vc_capital_account = ") + QuotedStr(account) + u';'
               : QStringLiteral(" insert into TYYBZJZHXX (l_branch_no, vc_sys_branch_code, vc_capital_account, "
                                "vc_capital_password, c_fc_type, c_branch_adjust_flag, l_default_asset, l_org_id)") +
                     QStringLiteral(" select ") + branch + QStringLiteral(", t.vc_sys_branch_code, ") +
                     QuotedStr(account) + QStringLiteral(", ") + QuotedStr(password) + QStringLiteral(", ") +
                     QuotedStr(type) + QStringLiteral(", ") + QStringLiteral("'0'") + QStringLiteral(", ") +
                     QString::number(AssetId) + QStringLiteral(", ") + m_orgId +
                     QStringLiteral(" from tsecuritiesbranch t where t.l_serial_no = ") + branch + u';';
    // Both lists grow together, so an index names the same account in each, for example
    // "12/880001" beside its statement.
    m_statements.append(statement);
    m_statementNames.append(branch + u'/' + account);
}

// Also serves as the last step of a confirmation. There is no pending record to undo, because the
// query is put into edit or append state only within btnOkClick, which posts it there.
void TfmFCSet::btnCancelClick() {
    SetEditState(1, true);
    SetEditState(2, false);
    grdFCSet->setEnabled(true);
    EditState = 0;
    if (queryFCSet->Active() && !queryFCSet->IsEmpty()) {
        showRow();
    } else {
        ClearFields();
    }
}
