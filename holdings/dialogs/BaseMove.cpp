// The batch-transfer base form: its controls, the capital-account and target steps, the log and the name look-ups.
#include "holdings/dialogs/BaseMove.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The minimum width FormatLogNo pads to: it is a minimum, not a limit, so 7 becomes 00007 while
// 123456 keeps its six digits.
constexpr int kLogDigits = 5;

// Serves both as the first entry of the account combo and as the message box text.
// BankAccountChanged recognises the entry by comparing the shown text with this constant, so both
// places must go on using the same one.
const QString kChooseAccount = QStringLiteral("请选择资金账号");

/// The statement of the empty distribution list: its constant texts type the text columns.
QString tmpStatement() {
    // The condition 1=2 lets no row through, so opening the statement yields just the column
    // layout that the distribution rows are written into. The length of each text constant
    // matters: '00' for c_check_flag leaves room for the two-character state "-1", which a
    // one-character constant would not.
    return QStringLiteral(
               "select t.l_fund_id l_out_fund_id, t.l_asset_id l_out_asset_id, 0 l_out_combi_id, "
               "'0000000000' vc_out_asset_no, '0000000000' vc_in_asset_no, '000' vc_currency_no, "
               "t.l_fund_id l_in_fund_id, t.l_asset_id l_in_asset_id, 0 l_in_combi_id, '00000000' vc_inter_code, "
               "0.0 en_ratio, 0.0 en_balance, 0.0 en_total_balance, 0 l_amount, 0 l_total_amount, "
               "'0' c_invest_type, '0' c_position_flag, '000000' vc_bind_seat, '000000000000' vc_stockholder_id, "
               "0 l_unit_id, 0.0 en_cost, 0.0 en_untransfered_invest, 0.0 en_profit, 0.0 en_accumulate_profit, "
               "'00' c_check_flag, '00000000000000000000' vc_remarks, 0 l_current_amount, '0' c_market_no, "
               "'00000000000000000000' vc_report_code from tasset t where 1=2 and ") +
           qmFundRightLimitSQL(QStringLiteral("t.l_fund_id"), QStringLiteral("1")) +
           QStringLiteral(" order by t.l_asset_id");
}

/// The name of a cached row, or the id when it has none or cannot be read.
template <class Lookup> QString nameOr(const QString& id, Lookup lookup) {
    // The grids call these look-ups while they display cells, so a failed look-up has to end in a
    // readable text and not in an exception. An empty name is treated the same way, which keeps a
    // cell from looking blank when it does hold an id.
    try {
        const QString name = lookup();
        return name.isEmpty() ? id : name;
    } catch (const std::exception&) {
        return id;
    }
}

// The row layout makes the new box the parent of the control, whatever parent it was created with.
// From then on the control is shown, hidden and destroyed together with its caption.
QWidget* labelled(const QString& caption, QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(caption, box));
    row->addWidget(control, 1);
    return box;
}

} // namespace

// The dataset is fetched from the grid inside the handlers rather than captured here. That lets
// the form prepare dbgCheck, which has no dataset yet when this runs, and lets a grid change its
// dataset later. A missing or closed dataset, or one without c_check_flag, gives an empty state
// and so black text.
void PaintRowStates(TDBGridEh* grid) {
    grid->OnGetCellParams = [grid](int, int row, QFont&, QColor&, QColor& text) {
        const TQmDataSet* dataSet = grid->DataSet();
        const TField* flag =
            dataSet && dataSet->Active() ? dataSet->FindField(QStringLiteral("c_check_flag")) : nullptr;
        // The grid counts rows from 0 and the dataset counts records from 1, so grid row 0 reads
        // record 1. Trimming is needed because a one-character state in a two-character column can
        // come back padded, and "2 " would not equal "2".
        const QString value = flag ? dataSet->RecordText(row + 1, flag->Index()).trimmed() : QString();
        text = value == u"-1" ? QColor(Qt::red) : value == u"2" ? QColor(Qt::blue) : QColor(Qt::black);
    };
    // A failed row's selected cells are white on red.
    grid->OnGetHighlight = [grid](int row, QColor& highlight) {
        // Highlighting is handled apart from the text colour: with the text colour alone, a
        // selected failed row would not stand out from other selected rows. For other states the
        // colour passed in is left untouched.
        const TQmDataSet* dataSet = grid->DataSet();
        const TField* flag =
            dataSet && dataSet->Active() ? dataSet->FindField(QStringLiteral("c_check_flag")) : nullptr;
        if (flag && dataSet->RecordText(row + 1, flag->Index()).trimmed() == u"-1") {
            highlight = Qt::red;
        }
    };
    TFieldTexts texts;
    texts.insert(QStringLiteral("c_check_flag"),
                 [](const QString& text, const TRowField&) { return MoveCheckFlagText(text.trimmed()); });
    // Outgoing and incoming columns share one look-up per kind of id. The dataset keeps the raw
    // ids and just the displayed text changes, so code that reads the fields still gets ids.
    for (const char* field : {"l_out_fund_id", "l_in_fund_id"}) {
        texts.insert(QString::fromLatin1(field),
                     [](const QString& text, const TRowField&) { return TfrmBaseMove::GetFundName(text); });
    }
    for (const char* field : {"l_out_asset_id", "l_in_asset_id"}) {
        texts.insert(QString::fromLatin1(field),
                     [](const QString& text, const TRowField&) { return TfrmBaseMove::GetAssetName(text); });
    }
    for (const char* field : {"l_out_combi_id", "l_in_combi_id"}) {
        texts.insert(QString::fromLatin1(field),
                     [](const QString& text, const TRowField&) { return TfrmBaseMove::GetCombiName(text); });
    }
    // Shows the report code instead of the internal code, and falls back to the internal code when
    // the security cannot be read or has no report code.
    texts.insert(QStringLiteral("vc_inter_code"), [](const QString& text, const TRowField&) {
        return nameOr(text, [&] { return StockInfoA(text).vc_report_code; });
    });
    texts.insert(QStringLiteral("c_invest_type"),
                 [](const QString& text, const TRowField&) { return TfrmBaseMove::GetDictionaryName(40351, text); });
    texts.insert(QStringLiteral("c_position_flag"),
                 [](const QString& text, const TRowField&) { return TfrmBaseMove::GetDictionaryName(40350, text); });
    grid->model().setFieldTexts(texts);
}

QString MoveCheckFlagText(const QString& flag) {
    if (flag == u"-1") {
        return QStringLiteral("失败");
    }
    if (flag == u"0") {
        return QStringLiteral("未检查");
    }
    if (flag == u"1") {
        return QStringLiteral("通过");
    }
    if (flag == u"2") {
        return QStringLiteral("警告");
    }
    // A state without a text of its own is shown as its raw value, so a flag introduced by a
    // subclass stays visible in the grid instead of turning blank.
    return flag;
}

// Only widgets and queries are built here. InitMove and GetAssetOutSql are virtual, and a call
// from this constructor would not reach the subclass, so the loading waits for Initialize, which
// Create runs on the finished object. BuildControls must come before BuildPages, because the grids
// are attached to the queries it creates.
TfrmBaseMove::TfrmBaseMove(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmBaseMove"));
    setWindowTitle(QStringLiteral("批量划转基窗口"));
    WarnDialog = new TFrmWarn(this);
    BuildControls();
    BuildPages();
    m_top = new QHBoxLayout;
    m_top->addWidget(labelled(QStringLiteral("资金账号:"), cboBankAccount, this), 1);
    m_top->addWidget(labelled(QStringLiteral("划入资产单元:"), cboAssetIn, this), 2);
    m_top->addWidget(edtSearch);
    m_top->addWidget(btnGo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(QmbtnOK);
    buttons->addWidget(QmbtnCancle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    layout->addWidget(pgMove, 1);
    layout->addLayout(buttons);
    resize(900, 620);
}

void TfrmBaseMove::BuildControls() {
    cboBankAccount = new TQmComboBox(this);
    cboBankAccount->setObjectName(QStringLiteral("cboBankAccount"));
    cboAssetIn = new TQmComboBox(this);
    cboAssetIn->setObjectName(QStringLiteral("cboAssetIn"));
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    btnGo = NamedButton("btnGo", QStringLiteral("GO"), this);
    QmbtnOK = NamedButton("QmbtnOK", QStringLiteral("确定"), this);
    QmbtnCancle = NamedButton("QmbtnCancle", QStringLiteral("取消"), this);
    qryOut = new TQMQuery(this);
    qryOut->setObjectName(QStringLiteral("qryOut"));
    qryOut->setDatabaseName(GetMainDatabaseName());
    qryTmp = new TQMQuery(this);
    qryTmp->setObjectName(QStringLiteral("qryTmp"));
    qryTmp->setDatabaseName(GetMainDatabaseName());
    connect(cboBankAccount, &TQmComboBox::activated, this, reported([this] { BankAccountChanged(); }));
    connect(cboAssetIn, &TQmComboBox::activated, this, reported([this] { AssetInPicked(); }));
    connect(btnGo, &QPushButton::clicked, this, reported([this] { LocateAsset(); }));
    // Connected without the reported wrapper that the neighbouring buttons use, since QmbtnOKClick
    // catches exceptions itself and writes them to the host log.
    connect(QmbtnOK, &QPushButton::clicked, this, [this] { QmbtnOKClick(); });
    connect(QmbtnCancle, &QPushButton::clicked, this, reported([this] { QmbtnCancleClick(); }));
}

void TfrmBaseMove::BuildPages() {
    pgMove = new QTabWidget(this);
    pgMove->setObjectName(QStringLiteral("pgMove"));
    tsMove = new QWidget(pgMove);
    tsMove->setObjectName(QStringLiteral("tsMove"));
    dbgOut = new TDBGridEh(tsMove);
    dbgOut->setObjectName(QStringLiteral("dbgOut"));
    dbgOut->setDataSet(qryOut);
    dbgTmp = new TDBGridEh(tsMove);
    dbgTmp->setObjectName(QStringLiteral("dbgTmp"));
    dbgTmp->setDataSet(qryTmp);
    dbgTmp->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* moveLayout = new QVBoxLayout(tsMove);
    moveLayout->addWidget(new QLabel(QStringLiteral("划出资产单元"), tsMove));
    moveLayout->addWidget(dbgOut, 1);
    moveLayout->addWidget(new QLabel(QStringLiteral("分配划出金额"), tsMove));
    moveLayout->addWidget(dbgTmp, 1);
    tsCheck = new QWidget(pgMove);
    tsCheck->setObjectName(QStringLiteral("tsCheck"));
    dbgCheck = new TDBGridEh(tsCheck);
    dbgCheck->setObjectName(QStringLiteral("dbgCheck"));
    dbgCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(tsCheck))->addWidget(dbgCheck);
    tsLog = new QWidget(pgMove);
    tsLog->setObjectName(QStringLiteral("tsLog"));
    reLog = new QTextEdit(tsLog);
    reLog->setObjectName(QStringLiteral("reLog"));
    reLog->setReadOnly(true);
    btnClearLog = NamedButton("btnClearLog", QStringLiteral("清空日志"), tsLog);
    auto* logLayout = new QVBoxLayout(tsLog);
    logLayout->addWidget(reLog, 1);
    logLayout->addWidget(btnClearLog, 0, Qt::AlignRight);
    pgMove->addTab(tsMove, QStringLiteral("批量划转"));
    pgMove->addTab(tsCheck, QStringLiteral("待复核数据"));
    pgMove->addTab(tsLog, QStringLiteral("批量划转日志"));
    connect(btnClearLog, &QPushButton::clicked, this, [this] { ClearLog(); });
    // The call goes through a lambda to the virtual method, so a subclass changes the double click
    // by overriding ShowRowRemark and need not set the handler again.
    dbgTmp->OnDblClick = [this] { ShowRowRemark(); };
    pmOut = new QMenu(this);
    pmOut->addAction(QStringLiteral("全选"), this, reported([this] { doSelect(qryOut, QStringLiteral("SELECTALL")); }));
    pmOut->addAction(QStringLiteral("反选"), this,
                     reported([this] { doSelect(qryOut, QStringLiteral("SELECTINVERT")); }));
    pmOut->addAction(QStringLiteral("撤销选择"), this,
                     reported([this] { doSelect(qryOut, QStringLiteral("UNDOSELECT")); }));
    dbgOut->setPopupMenu(pmOut);
    pmTmp = new QMenu(this);
    pmTmp->addAction(QStringLiteral("删除"), this, reported([this] { DeleteTmpRow(); }));
    dbgTmp->setPopupMenu(pmTmp);
    PaintRowStates(dbgTmp);
    PaintRowStates(dbgCheck);
}

void TfrmBaseMove::AddTopControl(const QString& caption, QWidget* control) {
    // The position is looked up on each call, so added controls keep the order of their calls. At
    // first the search box has index 2, after account and target; the first addition takes 2 and
    // pushes it to 3, and the second addition takes 3.
    m_top->insertWidget(m_top->indexOf(edtSearch), labelled(caption, control, this), 1);
}

// An exception ends InitMove at the failing step and the later steps are skipped. If the
// distribution query cannot be opened, for example, the account combo stays unfilled, yet the
// caller still gets the form.
void TfrmBaseMove::Initialize() {
    try {
        InitMove();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("初始化出错\r\n") + errorMessage(error));
    }
}

void TfrmBaseMove::InitMove() {
    // The source statement is only stored here. It takes a target and an account to run, and those
    // are not known until the operator has chosen them.
    GetAssetOutSql(AssetOutSql);
    TmpSql = tmpStatement();
    qryTmp->Close();
    qryTmp->SQL().Clear();
    qryTmp->SQL().Add(TmpSql);
    qryTmp->Open();
    // The review page is hidden rather than removed, so tsCheck and its grid still exist and a
    // subclass can make the tab visible after calling this method.
    pgMove->setTabVisible(pgMove->indexOf(tsCheck), false);
    // Both grids stay disabled until LoadAssetOut has opened the source list and found at least
    // one row in it.
    dbgOut->setEnabled(false);
    dbgTmp->setEnabled(false);
    ClearLog();
    LoadBankAccounts();
}

void TfrmBaseMove::LoadBankAccounts() {
    QString right;
    GetAssetRight(right);
    QStringList accounts;
    FillStringsFromSQL(QStringLiteral("select distinct t.vc_capital_account from tasset t where "
                                      "t.vc_capital_account is not null and ") +
                           qmAssetRightLimitSQL(QStringLiteral("t.l_asset_id"), right) +
                           QStringLiteral(" order by t.vc_capital_account"),
                       accounts, u'|', 1);
    // Must be decided before the prompt is prepended, because afterwards the list has at least one
    // entry. Two accounts give three entries and an enabled combo; no account gives one
    // explanatory entry and a disabled combo.
    cboBankAccount->setEnabled(!accounts.isEmpty());
    accounts.prepend(accounts.isEmpty() ? QStringLiteral("无资金账号") : kChooseAccount);
    cboBankAccount->SetItems(accounts, 0);
}

void TfrmBaseMove::BankAccountChanged() {
    // Returning here leaves BankAccount, the target picker and the source list as they were, so
    // picking the prompt again does not undo an earlier choice.
    if (cboBankAccount->currentText() == kChooseAccount) {
        ShowInfoBox(kChooseAccount);
        return;
    }
    BankAccount = cboBankAccount->currentText();
    QString right;
    GetAssetRight(right);
    // The column order is a contract with the picker: AssetInPicked reads the id from column 0,
    // and LoadAssetIn swaps name and number by position.
    LoadAssetIn(QStringLiteral("select t.l_asset_id, t.vc_asset_name, t.vc_asset_no, t.c_asset_status from tasset t "
                               "where nvl(t.vc_capital_account,' ') = ") +
                QuotedStr(BankAccount) + QStringLiteral(" and nvl(t.c_asset_status,'-1') in ('1','3') and ") +
                qmAssetRightLimitSQL(QStringLiteral("t.l_asset_id"), right) + QStringLiteral(" order by t.l_asset_id"));
    // Qt emits activated only when the user picks an entry, not when code refills the combo.
    // Without this call InAssetId, InFundId and the source list would still belong to the previous
    // account.
    AssetInPicked();
}

void TfrmBaseMove::AssetInPicked() {
    InAssetId = cboAssetIn->ColumnText(0).trimmed();
    AssetInChanged();
}

bool TfrmBaseMove::LoadAssetIn(const QString& sql) {
    try {
        QStringList units;
        FillStringsFromSQL(sql, units, u'|', 0);
        // The enabled state is taken from the query result before the placeholder is added. The
        // placeholder carries the id -1, which AssetInChanged treats as no target.
        cboAssetIn->setEnabled(!units.isEmpty());
        if (units.isEmpty()) {
            units.append(QStringLiteral("-1|无合适资产单元"));
        }
        // A disabled picker means that the list holds just the placeholder. It has no number in
        // third place, so swapping would move its text out of the shown column.
        const bool numbers = AssetNoMode == 1 && cboAssetIn->isEnabled();
        if (numbers) {
            // The asset number stands second, where the name stands otherwise, and shows in place of the id.
            for (QString& unit : units) {
                const QStringList fields = unit.split(u'|');
                // With number mode on, "12|Alpha|A01|1" becomes "12|A01|Alpha|1". The id stays
                // first, so AssetInPicked works alike in both modes, and value() supplies an empty
                // text for a field that is absent.
                unit = QStringList{fields.value(0), fields.value(2), fields.value(1), fields.value(3)}.join(u'|');
            }
        }
        cboAssetIn->SetShownText(numbers ? TQmComboBox::TShownText(TQmComboBox::EntryText) : TQmComboBox::TShownText());
        cboAssetIn->SetItems(units, 0);
        return true;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBaseMove.LoadAssetIn[") + errorMessage(error) + u']');
        return false;
    }
}

bool TfrmBaseMove::AssetInChanged() {
    // In number mode an empty picker text counts as nothing to do: the method reports success
    // without touching InFundId or calling RefreshAssetIn.
    if (AssetNoMode == 1 && cboAssetIn->currentText().isEmpty()) {
        return true;
    }
    try {
        // An empty id, the id -1 and an empty picker all end in the same state, with InAssetId
        // "-1" and InFundId -1. RefreshAssetIn is called in that case too, so an override must
        // cope with "-1". InFundId is set first so that the override can rely on it.
        if (InAssetId != u"-1" && !InAssetId.isEmpty() && cboAssetIn->count() > 0) {
            InFundId = AssetA(InAssetId.toInt()).l_fund_id;
        } else {
            InAssetId = QStringLiteral("-1");
            InFundId = -1;
        }
        RefreshAssetIn(InAssetId, BankAccount);
        return true;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBaseMove.AssetInChanged[") + errorMessage(error) + u']');
        return false;
    }
}

void TfrmBaseMove::GetAssetRight(QString& right) {
    // The right applies to both the account list and the target list, so an override changes the
    // two together.
    right = QStringLiteral("2");
}

void TfrmBaseMove::LoadAssetOut(const QString& inAssetId, const QString& bankAccount, const QString& sql) {
    // The two standard values are inserted after the copy, so they win over entries of the same
    // name in AssetOutBinds. The member itself stays unchanged for the next load.
    QMap<QString, QVariant> values = AssetOutBinds;
    values.insert(QStringLiteral("sInAssetId"), inAssetId.toLongLong());
    values.insert(QStringLiteral("sBankAccount"), bankAccount);
    QString statement = sql;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Turns a placeholder into a named parameter, so #sInAssetId# becomes :sInAssetId. The
        // values are bound further down and do not become part of the statement text.
        statement.replace(u'#' + it.key() + u'#', u':' + it.key());
    }
    // Logged before the query is opened, so the text is on record even when opening fails. It
    // shows parameter names, not their values.
    WriteHostLog(5, QStringLiteral("取划出资产单元 Sql：\r\n") + statement);
    qryOut->Close();
    qryOut->SQL().Clear();
    qryOut->SQL().Add(statement);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A source statement need not use every value, and a parameter is looked up only when its
        // name occurs in the text.
        if (statement.contains(u':' + it.key())) {
            qryOut->ParamByName(it.key())->setValue(it.value());
        }
    }
    qryOut->Open();
    // Reopening brings back the empty result of TmpSql. The old distribution rows were made for
    // the previous source list and target, so they must not outlive it.
    qryTmp->Close();
    qryTmp->Open();
    dbgOut->setEnabled(!qryOut->IsEmpty());
    dbgTmp->setEnabled(!qryOut->IsEmpty());
}

void TfrmBaseMove::LocateAsset() {
    const QString text = edtSearch->text().trimmed();
    if (!qryOut->Active()) {
        return;
    }
    const int nameField = qryOut->FieldByName(QStringLiteral("VC_ASSET_NAME"))->Index();
    // The comparison is case-sensitive and goes by the name column alone, in the order of the
    // list. When no name matches, the current row stays where it is.
    for (int recNo = 1; recNo <= qryOut->RecordCount(); ++recNo) {
        if (qryOut->RecordText(recNo, nameField).startsWith(text)) {
            qryOut->setRecNo(recNo);
            return;
        }
    }
}

void TfrmBaseMove::keyPressEvent(QKeyEvent* event) {
    // Qt passes on to the form those keys that the focused control ignores. Checking the focus
    // keeps such an "f" from pulling the cursor into the search box; the key acts as a shortcut
    // only while no child control has the focus.
    if (event->text() == u"f" && (!focusWidget() || focusWidget() == this)) {
        edtSearch->setFocus();
        return;
    }
    TQMForm::keyPressEvent(event);
}

void TfrmBaseMove::QmbtnOKClick() {
    try {
        // isWindow() is false when the form is embedded in another widget. A successful move then
        // leaves it open, as there is no dialog to close.
        if (DoMove(qryTmp) == 0 && isWindow()) {
            accept();
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBaseMove.QmbtnOKClick[exception=") + errorMessage(error) + u']');
    }
}

void TfrmBaseMove::QmbtnCancleClick() {
    // For an embedded form this is the whole effect of Cancel: the target is read again and
    // RefreshAssetIn runs through AssetInChanged.
    AssetInPicked();
    if (isWindow()) {
        reject();
    }
}

QString TfrmBaseMove::FormatLogNo(int count) {
    return QStringLiteral("%1").arg(count, kLogDigits, 10, QLatin1Char('0'));
}

void TfrmBaseMove::AddLine(const QString& marker, const QString& colour, const QString& text, bool toDialog) {
    const auto line = [&](int number) {
        // The text edit interprets the appended line as rich text, so number, marker and message
        // are escaped first. A message containing "a<b" would otherwise lose part of its text as a
        // supposed tag.
        return QStringLiteral("<font color=\"%1\">").arg(colour) +
               (FormatLogNo(number) + marker + text).toHtmlEscaped() + QStringLiteral("</font>");
    };
    // Log and dialog count separately, so one message can carry two numbers. After 12 log lines
    // and 1 dialog line, the next message is 00013 in the log and 00002 in the dialog.
    reLog->append(line(++LogLineCount));
    // Each message brings the log page to the front, including those that also go to the dialog.
    pgMove->setCurrentWidget(tsLog);
    if (toDialog) {
        WarnDialog->reMessage->append(line(++DialogLineCount));
    }
}

void TfrmBaseMove::AddHint(const QString& text, bool toDialog) {
    AddLine(QStringLiteral(",【提示】："), QStringLiteral("black"), text, toDialog);
}

void TfrmBaseMove::AddWarning(const QString& text, bool toDialog) {
    AddLine(QStringLiteral(",【警告】："), QStringLiteral("blue"), text, toDialog);
}

void TfrmBaseMove::AddError(const QString& text, bool toDialog) {
    AddLine(QStringLiteral(",【错误】："), QStringLiteral("red"), text, toDialog);
}

void TfrmBaseMove::AddException(const QString& text, bool toDialog) {
    AddLine(QStringLiteral(",【异常】："), QStringLiteral("red"), text, toDialog);
}

void TfrmBaseMove::ClearLog() {
    reLog->clear();
    LogLineCount = 0;
}

void TfrmBaseMove::ClearWarnDialog() {
    WarnDialog->reMessage->clear();
    // Only the dialog starts again at 00001; the numbering of the log page runs on until ClearLog.
    DialogLineCount = 0;
}

QString TfrmBaseMove::GetFundName(const QString& fundId) {
    return nameOr(fundId, [&] { return FundInfoA(fundId.toInt()).vc_fund_name; });
}

QString TfrmBaseMove::GetAssetName(const QString& assetId) {
    return nameOr(assetId, [&] { return AssetA(assetId.toInt()).vc_asset_name; });
}

QString TfrmBaseMove::GetCombiName(const QString& combiId) {
    return nameOr(combiId, [&] { return CombiA(combiId.toInt()).vc_combi_name; });
}

QString TfrmBaseMove::GetDictionaryName(int dictionary, const QString& item) {
    return nameOr(item, [&] { return DictionaryA(dictionary, item).vc_item_name; });
}

QString TfrmBaseMove::GetMarketName(const QString& marketNo) {
    return nameOr(marketNo, [&] { return MarketInfoA(marketNo).vc_market_name; });
}
