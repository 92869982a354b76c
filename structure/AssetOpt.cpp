// The asset unit dialog: its controls, its set-up when it opens, the page layout and the loading of a unit.
#include "structure/AssetOpt.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/FCSetFrame.h"
#include "structure/common/ArrangeControls.h"
#include "structure/common/AssetOptControls.h"
#include "structure/common/AssetOptSQL.h"

namespace {

constexpr int kPickerWidth = 250;
constexpr int kEditWidth = 150;
// Both heights are used twice: buildLayout fixes the title and button strips with them, and
// LayoutAssetPage adds them to the extra height of its arrangement. Changing the strips anywhere
// but here would put the two out of step.
constexpr int kTopHeight = 50;
constexpr int kBottomHeight = 40;
// Fills both password edits of a branch when the unit has a stored password, so the edits show
// that one exists without holding the stored text.
const QString kPlaceholder = QStringLiteral("qingshuru!");

QString text(const TQMQuery* query, const char* field) {
    return query->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

// The pages are created without a parent and get one when buildLayout adds them as tabs. The order
// of the calls matters: both pages must exist before the rules are connected, and FormCreate comes
// last because it fills the pickers and hides a tab, which needs the tabs in place. Mode and Key
// still have their defaults here, as EditAssetUnit sets them after construction, so whatever
// depends on them belongs in FormShow.
TfrmAssetOpt::TfrmAssetOpt(QWidget* owner)
    : TQMForm(owner), lblTitle(new QLabel(this)), lblDetail(new QLabel(this)), pgcBase(new QTabWidget(this)),
      tsAsset(new QWidget), pnlAsset(new QWidget(tsAsset)), tsAssetfcset(new QWidget), tsMarginAsset(new QWidget),
      fmFCSet(new TfmFCSet(tsAssetfcset)), btnOk(new QPushButton(QStringLiteral("确定"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("frmAssetOpt"));
    setWindowTitle(QStringLiteral("资产单元维护"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pgcBase->setObjectName(QStringLiteral("pgcBase"));
    tsAsset->setObjectName(QStringLiteral("tsAsset"));
    pnlAsset->setObjectName(QStringLiteral("pnlAsset"));
    tsAssetfcset->setObjectName(QStringLiteral("tsAssetfcset"));
    tsMarginAsset->setObjectName(QStringLiteral("tsMarginAsset"));
    buildAssetPage();
    buildMarginPage();
    buildLayout();
    connectRules();
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

// The number given with each field is its tag, by which LayoutAssetPage hides and arranges the
// controls. A picker or button advances the count by one, a plain edit by two (edtassetno is 2,
// the next field 4) and the edit with a unit text by three (edtFuturesPrepare is 9, the next field
// 12). A new field has to keep to this spacing and must not reuse a tag.
void TfrmAssetOpt::buildAssetPage() {
    TAssetPageBuilder page(pnlAsset, kPickerWidth, kEditWidth);
    fmFund = page.picker<TfmFund>("fmFund", QStringLiteral("@JJ@编号:"), 0);
    fmFundCode = page.picker<TfmListFrame>("fmFundCode", QStringLiteral("@JJ@代码:"), 1);
    edtassetno = page.edit("edtassetno", QStringLiteral("资产单元编号:"), 2, 24);
    edtAssetName = page.edit("edtAssetName", QStringLiteral("名    称:"), 4, 64);
    fmDctAssetStatus = page.picker<TfmDictionary>("fmDctAssetStatus", QStringLiteral("资产单元状态:"), 6);
    fmDicOverDraft = page.picker<TfmListFrame>("fmDicOverDraft", QStringLiteral("资金管理类允许透支:"), 7);
    fmInvestOverDraft = page.picker<TfmDictionary>("fmInvestOverDraft", QStringLiteral("允许透支业务:"), 8);
    edtFuturesPrepare = page.edit("edtFuturesPrepare", QStringLiteral("股指最低准备金:"), 9, 20, QStringLiteral("元"));
    edtRatio = page.edit("edtRatio", QStringLiteral("TA申赎拆分比例:"), 12, 10);
    fmdicassettype = page.picker<TfmListFrame>("fmdicassettype", QStringLiteral("资产类型:"), 14);
    fmDicSecuritiesBranch = page.picker<TfmListFrame>("fmDicSecuritiesBranch", QStringLiteral("交易所分仓:"), 15);
    cbbCapitalAccount = page.accountList("cbbCapitalAccount", QStringLiteral("资金账号:"), 16);
    edtCapitalPassword1 = page.password("edtCapitalPassword1", QStringLiteral("资金密码:"), 18);
    edtCapitalPassword2 = page.password("edtCapitalPassword2", QStringLiteral("确认密码:"), 20);
    fmInAjust = page.picker<TfmListFrame>("fmInAjust", QStringLiteral("交易所分仓调整标志:"), 22);
    fmdctFuture = page.picker<TfmListFrame>("fmdctFuture", QStringLiteral("衍生品分仓:"), 23);
    cbbFutureCapital = page.accountList("cbbFutureCapital", QStringLiteral("资金账号:"), 24);
    edtFuturePassword1 = page.password("edtFuturePassword1", QStringLiteral("资金密码:"), 26);
    edtFuturePassword2 = page.password("edtFuturePassword2", QStringLiteral("确认密码:"), 28);
    fmFutrueAjust = page.picker<TfmListFrame>("fmFutrueAjust", QStringLiteral("衍生品分仓调整标志:"), 30);
    fmCustodain = page.picker<TfmListFrame>("fmCustodain", QStringLiteral("托管行:"), 31);
    edtBankName = page.edit("edtBankName", QStringLiteral("开户行名称:"), 32, 200);
    edtAccount = page.edit("edtAccount", QStringLiteral("开户名:"), 34, 200);
    edtBankAccount = page.edit("edtBankAccount", QStringLiteral("银行账号:"), 36, 30);
    edtBankUnion = page.edit("edtBankUnion", QStringLiteral("联行号:"), 38, 30);
    edtPayNo = page.edit("edtPayNo", QStringLiteral("支付系统号:"), 40, 30);
    edtBankLinkMan = page.edit("edtBankLinkMan", QStringLiteral("银行联系人:"), 42, 16);
    edtBankPhone = page.edit("edtBankPhone", QStringLiteral("银行联系电话:"), 44, 32);
    edtBankFax = page.edit("edtBankFax", QStringLiteral("银行传真:"), 46, 32);
    fmDctProvinceCode = page.picker<TfmDictionary>("fmDctProvinceCode", QStringLiteral("托管账户省份:"), 48);
    fmDctCity = page.picker<TfmListFrame>("fmDctCity", QStringLiteral("托管账户城市:"), 49);
    fmdictrust = page.picker<TfmListFrame>("fmdictrust", QStringLiteral("账户是否托管:"), 50);
    edtFaAccount = page.edit("edtFaAccount", QStringLiteral("估值账套编号:"), 51, 10);
    fmCashPool = page.picker<TfmListFrame>("fmCashPool", QStringLiteral("是否资金池:"), 53);
    edtBranOrg = page.edit("edtBranOrg", QStringLiteral("指令分仓机构:"), 54, 32);
    fmdctFutureLiquidation = page.picker<TfmListFrame>("fmdctFutureLiquidation", QStringLiteral("期货自动平仓:"), 56);
    fmDictInvArea = page.picker<TfmListFrame>("fmDictInvArea", QStringLiteral("投资区域:"), 57);
    fdPartycustody = page.picker<TfmListFrame>("fdPartycustody", QStringLiteral("是否三方存管:"), 58);
    fmdicCredit = page.picker<TfmDictionary>("fmdicCredit", QStringLiteral("资产单元属性:"), 59);
    fmc_rqn_trade = page.picker<TfmListFrame>("fmc_rqn_trade", QStringLiteral("极速交易:"), 60);
    // These four get no caption here; FormCreate composes it from the market and the dictionary's
    // own name.
    fmdct_instr_auto = page.picker<TfmDictionary>("fmdct_instr_auto", QString(), 61);
    fmc_entrust_auto = page.picker<TfmDictionary>("fmc_entrust_auto", QString(), 62);
    fmc_future_instr_auto = page.picker<TfmDictionary>("fmc_future_instr_auto", QString(), 63);
    fmc_future_entrust_auto = page.picker<TfmDictionary>("fmc_future_entrust_auto", QString(), 64);
    edtMemo = page.edit("edtMemo", QStringLiteral("备    注:"), 65, 128);
    fmdctnryDicCurrencyNo = page.picker<TfmListFrame>("fmdctnryDicCurrencyNo", QStringLiteral("外汇账号币种:"), 67);
    btnCheck1 = page.button("btnCheck1", QStringLiteral("检验"), 68);
    btnCheck2 = page.button("btnCheck2", QStringLiteral("检验"), 69);
    edtAssetName->setAllowEmpty(false);
    edtFuturesPrepare->SetKind(heNumeric);
    edtFuturesPrepare->SetNumericPrec(2);
    edtFuturesPrepare->SetThousandSep(true);
    edtFuturesPrepare->setAllowEmpty(false);
    edtRatio->SetKind(heNumeric);
    edtRatio->SetNumericPrec(2);
    edtRatio->SetMax(1000000000);
}

// pnlAsset is deliberately absent from the layouts: it is a plain child of tsAsset and gets its
// fixed size in LayoutAssetPage, once the number of visible rows is known. The stretch factor
// gives the tab widget all the height the two fixed strips leave.
void TfrmAssetOpt::buildLayout() {
    auto* top = new QWidget(this);
    top->setFixedHeight(kTopHeight);
    auto* titles = new QVBoxLayout(top);
    titles->addWidget(lblTitle);
    titles->addWidget(lblDetail);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblDetail->setObjectName(QStringLiteral("lblDetail"));
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(kBottomHeight);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* fcLayout = new QVBoxLayout(tsAssetfcset);
    fcLayout->addWidget(fmFCSet);
    pgcBase->addTab(tsAsset, QStringLiteral("资产单元"));
    pgcBase->addTab(tsAssetfcset, QStringLiteral("资产单元分仓"));
    pgcBase->addTab(tsMarginAsset, QStringLiteral("孖展资产单元"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(pgcBase, 1);
    layout->addWidget(bottom);
    // A page is left only when its checks pass.
    new TTabClickGuard(pgcBase->tabBar(), [this] { return pgcBaseChanging(); });
}

void TfrmAssetOpt::FormCreate() {
    // Three separate rights. Without the first, FormShow locks the main page; the other two then
    // decide whether the capital accounts and the passwords stay editable on the locked page.
    m_rightEdit = HaveExtraRight(QStringLiteral("1502"), QStringLiteral("1"));
    m_rightAccounts = HaveExtraRight(QStringLiteral("1502"), QStringLiteral("D"));
    m_rightPasswords = HaveExtraRight(QStringLiteral("1502"), QStringLiteral("E"));
    fmFund->Refresh();
    fmFundCode->Refresh();
    // The fund is never chosen in this dialog: it comes from Key when adding and from the unit's
    // row when modifying.
    fmFund->setEnabled(false);
    fmFundCode->setEnabled(false);
    fmDctAssetStatus->SetDictionaryNo(40302);
    DefaultSelect(fmDctAssetStatus);
    // Each item is written as key, bar, text, and SetValue takes the key: "2" selects the entry
    // "2|不允许".
    fmDicOverDraft->SetItems({QStringLiteral("1|允许"), QStringLiteral("2|不允许")});
    fmDicOverDraft->SetValue(QStringLiteral("2"));
    fmInvestOverDraft->SetMultiSelect(true);
    fmInvestOverDraft->SetSeparatorMode(1);
    // Trimmed, so a parameter of blanks counts as empty, just as in the flag LayoutAssetPage
    // derives from it. An empty parameter is handed on as "-1" instead of an empty filter. The
    // lambda holds its own copy of the text because the picker keeps the source beyond this
    // method.
    const QString allowed = GetSysParameter(61011, "").trimmed();
    fmInvestOverDraft->SetDataSource(
        [allowed] { return DictionaryPairs(40396, allowed.isEmpty() ? QStringLiteral("-1") : allowed); });
    fmInvestOverDraft->Refresh();
    edtFuturesPrepare->SetAsString(QStringLiteral("0.00"));
    fmdicassettype->SetItems({QStringLiteral("1|收益资产"), QStringLiteral("2|保本资产")});
    fmCashPool->SetItems({QStringLiteral("0|不是"), QStringLiteral("1|是")});
    fmdctFutureLiquidation->SetItems({QStringLiteral("0|不参与"), QStringLiteral("1|参与")});
    fmDictInvArea->SetItems({QStringLiteral("1|境内"), QStringLiteral("2|境外")});
    fdPartycustody->SetItems(YesNoItems());
    fmInAjust->SetItems({QStringLiteral("0|不需要"), QStringLiteral("1|需要")});
    fmFutrueAjust->SetItems({QStringLiteral("0|不需要"), QStringLiteral("1|需要")});
    fmc_rqn_trade->SetItems({QStringLiteral("0|非极速交易账户"), QStringLiteral("1|极速交易账户")});
    fmdictrust->SetItems({QStringLiteral("0|未托管"), QStringLiteral("1|托管")});
    // Defaults for a new unit. When a unit is modified, loadAsset later overwrites them with the
    // values of its row.
    fmCashPool->SetValue(QStringLiteral("0"));
    fmdctFutureLiquidation->SetValue(QStringLiteral("1"));
    fdPartycustody->SetValue(QStringLiteral("0"));
    fmInAjust->SetValue(QStringLiteral("0"));
    fmFutrueAjust->SetValue(QStringLiteral("0"));
    fmc_rqn_trade->SetValue(QStringLiteral("0"));
    fmdictrust->SetValue(QStringLiteral("1"));
    fmdicCredit->SetDictionaryNo(60630);
    DefaultSelect(fmdicCredit);
    fmDctProvinceCode->SetDictionaryNo(60050);
    DefaultSelect(fmDctProvinceCode);
    fmDctProvinceCodeChange();
    // One row for each automatic-mode picker. The caption is the market, the name found under "!"
    // in the dictionary and a colon, so the two pickers sharing dictionary 60204 differ only by
    // their market prefix. The market text is Chinese and must be read as UTF-8, while the default
    // values are plain digits. Those defaults are "3" for dictionary 60204 and "0" for 60203.
    const struct {
        TfmDictionary* picker;
        const char* market;
        int dictionary;
        const char* value;
    } modes[] = {{fmdct_instr_auto, "现货", 60204, "3"},
                 {fmc_entrust_auto, "现货", 60203, "0"},
                 {fmc_future_instr_auto, "期货", 60204, "3"},
                 {fmc_future_entrust_auto, "期货", 60203, "0"}};
    for (const auto& mode : modes) {
        mode.picker->SetCaption(QString::fromUtf8(mode.market) +
                                DictionaryA(mode.dictionary, QStringLiteral("!")).vc_item_name.trimmed() +
                                QStringLiteral(":"));
        mode.picker->SetDictionaryNo(mode.dictionary);
        mode.picker->SetValue(QString::fromLatin1(mode.value));
    }
    fmdctnryDicCurrencyNo->SetDataSource([] {
        return SelectPairs(QStringLiteral(
            "select t.vc_currency_no,t.vc_currency_name,t.* from tcurrencyinfo t order by t.vc_currency_no"));
    });
    fmdctnryDicCurrencyNo->Refresh();
    // The margin tab starts hidden; FormShow brings it up only for a loaded unit whose credit
    // attribute is "C".
    showMarginTabs(false);
    initMarginPage();
}

// Runs in a fixed order: first the fund and its attributes, then the page layout that depends on
// them, then the values, and only after these the lock, the investment area and the tabs, which
// all read what was loaded. Moving a step up makes it work on defaults.
void TfrmAssetOpt::FormShow() {
    TQMForm::FormShow();
    m_orgId = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Key means different things in the two modes: when adding it already is the fund id, when
    // modifying it is the unit's id and the fund has to be looked up. The queries below all filter
    // by the result.
    m_fundId = Mode == TEditMode::Modify
                   ? ExecuteSQL(QStringLiteral("select l_fund_id from tasset where l_asset_id = ") + Key).toString()
                   : Key;
    // An operator with organisation 0 works with the organisation of the fund instead.
    if (m_orgId == u"0") {
        m_orgId =
            ExecuteSQL(QStringLiteral("select l_org_id from tfundinfo t where t.l_fund_id = ") + m_fundId).toString();
    }
    m_groupFA = ExecuteSQL(QStringLiteral("select c_groupFA from tfundinfo where l_fund_id = ") + m_fundId).toString();
    m_marketType =
        ExecuteSQL(QStringLiteral("select c_market_type from tfundinfo where l_fund_id = ") + m_fundId).toString();
    const bool foreign = m_marketType == u"2" || m_marketType == u"3";
    // The statement is built now and moved into the lambda, so a later Refresh runs the same list
    // again without needing this method's locals.
    fmCustodain->SetDataSource([sql = CustodianListSQL(m_marketType)] { return SelectPairs(sql); });
    fmCustodain->Refresh();
    m_cashPoolOn = GetSysParameter(60404, false) || GetSysParameter(61521, false);
    // On when the parameter is not set, since the default is 1. The custodian may then stay empty,
    // except for a foreign fund (market type "2" or "3"): there the block after the layout makes
    // it mandatory again and narrows the list to the fund's own custodians.
    m_custodianMode = GetSysParameter(40711, 1) == 1;
    fmCustodain->setAllowEmpty(m_custodianMode);
    // Must follow the reads above: the hidden tags depend on the fund's group flag, its market
    // type, the cash pool switch and the custodian mode.
    LayoutAssetPage();
    // Hidden after the arrangement, so this has the last word on the two buttons whatever the
    // arrangement did with them.
    btnCheck1->hide();
    btnCheck2->hide();
    if (foreign && m_custodianMode) {
        fmCustodain->setAllowEmpty(false);
        fmCustodain->SetDataSource([sql = FundCustodianListSQL(m_fundId)] { return SelectPairs(sql); });
        fmCustodain->Refresh();
    }
    if (Mode == TEditMode::Modify) {
        setWindowTitle(QStringLiteral("修改"));
        lblTitle->setText(QStringLiteral("修改资产单元"));
        lblDetail->setText(QStringLiteral("修改资产单元信息"));
        if (!loadAsset()) {
            // Queued, so the rejection runs from the event loop after this method has returned
            // instead of while the dialog is still being shown. The caller then sees an ordinary
            // cancel, and EditAssetUnit gives 0 after the message loadAsset has shown.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
    } else {
        setWindowTitle(QStringLiteral("新增"));
        lblTitle->setText(QStringLiteral("新增资产单元"));
        lblDetail->setText(QStringLiteral("新增资产单元信息"));
        fmFund->SetValue(Key);
        loadBranchLists();
        const QString code = FundInfoA(Key.toInt()).vc_fund_code;
        // The fund code serves as both key and text of a list with a single entry, so the picker
        // can show it without a query. The same code is then proposed as the number of the new
        // unit.
        fmFundCode->SetItems({code + u'|' + code});
        fmFundCode->SetValue(code);
        edtassetno->setText(code);
        copyBankFields();
    }
    // Comes after the values are in place because LockForViewOnly reads the two branch pickers to
    // decide which account fields stay open.
    if (!m_rightEdit) {
        LockForViewOnly();
    }
    // The area may change here, for instance from empty to "2" for a fund of market type "2". The
    // currency picker depends on the area, so it is evaluated again afterwards, even though
    // loadAsset has already done it once.
    setInvestAreaItems();
    showCurrencyPicker();
    // With all three switches off there is nothing to choose between, so the tab bar goes as well
    // as the sub-account page. Otherwise the sub-accounts are loaded; a unit still to be added has
    // no id yet and is passed as 0.
    if (!GetSysParameter(60549, false) && !GetSysParameter(60959, false) && !GetSysParameter(61167, false)) {
        pgcBase->tabBar()->hide();
        pgcBase->setTabVisible(pgcBase->indexOf(tsAssetfcset), false);
    } else {
        fmFCSet->AssetId = Mode == TEditMode::Modify ? Key.toInt() : 0;
        fmFCSet->LoadRows();
    }
    // Has to follow the block above, which may have hidden the tab bar: showMarginTabs shows it
    // again, since a margin unit needs two pages even when the sub-account page is off.
    if (Mode == TEditMode::Modify && m_loadedCredit == u"C") {
        showMarginTabs(true);
        loadMarginAsset();
    }
    // Hiding and showing tabs can move the current page, so the main page is selected last.
    pgcBase->setCurrentWidget(tsAsset);
}

void TfrmAssetOpt::LayoutAssetPage() {
    const bool foreign = m_marketType == u"2" || m_marketType == u"3";
    const bool fastTradeMenu =
        ExecuteSQL(QStringLiteral("select count(*) from tmenuitem a where a.vc_menu_no='55'")).toInt() > 0;
    // The flags are passed by position, so their order must match the one AssetPageHiddenTags
    // declares. The comparison with "2" also holds when parameter 60962 is not set, because "2" is
    // its default. The result is kept in the member so that HiddenTags() reports exactly what this
    // layout used.
    m_hiddenTags =
        AssetPageHiddenTags({Mode == TEditMode::Add, m_groupFA != u"1", m_cashPoolOn, GetSysParameter(61010, false),
                             !GetSysParameter(61011, "").trimmed().isEmpty(), m_custodianMode, foreign,
                             GetSysParameter(60386, false), GetSysParameter(60432, false),
                             GetSysParameter(60962, "2") == u"2", fastTradeMenu || GetSysParameter(60238, false)});
    TArrangeSpec arrangement;
    InitArrangeSpec(arrangement);
    arrangement.LeftColumnEdge = 266;
    arrangement.RightColumnEdge = 540;
    arrangement.RowHeight = 24;
    arrangement.EditWidth = edtAssetName->width();
    // With the present constants 40 + 50 + 25 = 115 pixels for everything around the panel.
    arrangement.ExtraHeight = kBottomHeight + kTopHeight + 25;
    ArrangeControlsByTag(m_hiddenTags, arrangement, pnlAsset);
    // HeightRows is read only after the arrangement has run. Twenty rows, for example, give 20 *
    // 24 = 480 pixels, plus the top offset of the first row and 8 pixels below the last.
    const int panelHeight = arrangement.HeightRows * arrangement.RowHeight + arrangement.FirstTop + 8;
    pnlAsset->setFixedSize(600, panelHeight);
    resize(630, tsAsset->height() + 40);
}

// Disables the controls one by one and leaves the panel itself enabled, because a Qt widget cannot
// be enabled inside a disabled parent and some fields are opened again below. Only direct children
// are visited; the inner widgets of a picker follow their frame. Labels are skipped so the
// captions keep their normal look.
void TfrmAssetOpt::LockForViewOnly() {
    for (QWidget* control : pnlAsset->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != fmdctnryDicCurrencyNo && qobject_cast<QLabel*>(control) == nullptr) {
            control->setEnabled(false);
        }
    }
    // Branch "0" stands for no real branch, and its account fields stay closed whatever the
    // rights. An operator with the account right but not the password right, on a unit with
    // exchange branch "5", can edit the account and neither password field.
    const bool exchange = fmDicSecuritiesBranch->GetValue() != u"0";
    const bool derivative = fmdctFuture->GetValue() != u"0";
    cbbCapitalAccount->setEnabled(m_rightAccounts && exchange);
    edtCapitalPassword1->setEnabled(m_rightPasswords && exchange);
    edtCapitalPassword2->setEnabled(m_rightPasswords && exchange);
    cbbFutureCapital->setEnabled(m_rightAccounts && derivative);
    edtFuturePassword1->setEnabled(m_rightPasswords && derivative);
    edtFuturePassword2->setEnabled(m_rightPasswords && derivative);
}

// Needs m_fundId. When adding, both pickers are set to "0" and their change rules run as if by the
// program, not the operator. When modifying, only the lists are filled, and loadAsset must select
// the stored branches afterwards.
void TfrmAssetOpt::loadBranchLists() {
    WriteHostLog(5, QStringLiteral("分仓:") + GetBranchListSQL(m_fundId, QStringLiteral("1")));
    fmDicSecuritiesBranch->SetDataSource(BranchSource(GetBranchListSQL(m_fundId, QStringLiteral("1"))));
    fmDicSecuritiesBranch->Refresh();
    fmdctFuture->SetDataSource(BranchSource(GetBranchListSQL(m_fundId, QStringLiteral("2"))));
    fmdctFuture->Refresh();
    if (Mode == TEditMode::Add) {
        fmDicSecuritiesBranch->SetValue(QStringLiteral("0"));
        fmdctFuture->SetValue(QStringLiteral("0"));
        fmDicSecuritiesBranchChange(false);
        fmdctFutureChange(false);
    }
}

// Saves typing when a further unit is added to a fund: bank name, account name and custodian are
// taken from the first returned unit of the fund that has all three. If there is none, the fields
// stay as they are.
void TfrmAssetOpt::copyBankFields() {
    const auto query = ExecuteSQLQuery(
        QStringLiteral(" select vc_bank_name,vc_account_name,l_local_custodian from tasset  where l_fund_id = ") +
        m_fundId + QStringLiteral(" and not vc_bank_name is null and not vc_account_name is null") +
        QStringLiteral(" and not l_local_custodian  is null "));
    if (!query->Eof()) {
        edtBankName->setText(text(query.get(), "vc_bank_name"));
        edtAccount->setText(text(query.get(), "vc_account_name"));
        fmCustodain->SetValue(text(query.get(), "l_local_custodian"));
    }
}

// Fills the main page from the unit's row and remembers the values that later checks compare with.
// The order of the assignments is part of the logic: a list is filled before its value is
// selected, and a change rule runs before the fields it may alter are set.
bool TfrmAssetOpt::loadAsset() {
    const auto query = ExecuteSQLQuery(AssetRowSQL(Key));
    // Both the row and its fund must be found; a fund record with id 0 counts as unknown. Nothing
    // on the page has been touched at this point, so FormShow can simply close the dialog.
    if (query->Eof() || FundInfoA(text(query.get(), "l_fund_id").toInt()).l_fund_id == 0) {
        ShowInfoBox(QStringLiteral("获取信息出错:请检查tassetday中对应的资产单元是否有记录") +
                    QStringLiteral("资产单元[") + Key + QStringLiteral("]不存在"));
        return false;
    }
    m_loading = true;
    const TQMQuery* row = query.get();
    fmFund->SetValue(text(row, "l_fund_id"));
    const QString code = FundInfoA(text(row, "l_fund_id").toInt()).vc_fund_code;
    fmFundCode->SetItems({code + u'|' + code});
    fmFundCode->SetValue(code);
    fmDctAssetStatus->SetValue(text(row, "c_asset_status"));
    fmDictInvArea->SetValue(text(row, "c_invest_area"));
    fmDicOverDraft->SetValue(text(row, "c_overdraft"));
    fmInvestOverDraft->SetValue(text(row, "vc_invest_overdraft"));
    edtAssetName->setText(text(row, "vc_asset_name"));
    edtMemo->setText(text(row, "vc_remarks"));
    edtRatio->SetAsString(text(row, "en_ratio"));
    edtFuturesPrepare->SetAsString(text(row, "en_futures_prepare"));
    // The lists come first, as the stored branches are selected from them. The rules then run with
    // byOperator false, and the accounts and passwords are set only further down, because a branch
    // rule can empty them.
    loadBranchLists();
    fmDicSecuritiesBranch->SetValue(text(row, "l_securities_branch"));
    fmDicSecuritiesBranchChange(false);
    fmdctFuture->SetValue(text(row, "branch_qh"));
    fmdctFutureChange(false);
    // What the pickers hold after the selection, kept apart from the raw column values saved below
    // in m_loadedBranch and m_loadedFutureBranch.
    m_loadedBranchItem = fmDicSecuritiesBranch->GetValue();
    m_loadedFutureBranchItem = fmdctFuture->GetValue();
    edtBankName->setText(text(row, "vc_bank_name"));
    edtAccount->setText(text(row, "vc_account_name"));
    fmCustodain->SetValue(text(row, "l_local_custodian"));
    cbbCapitalAccount->setEditText(text(row, "vc_capital_account"));
    cbbFutureCapital->setEditText(text(row, "vc_capital_account_qh"));
    edtBankAccount->setText(text(row, "vc_bank_account"));
    edtBankUnion->setText(text(row, "vc_intrabank_no"));
    edtPayNo->setText(text(row, "vc_pay_no"));
    edtBankLinkMan->setText(text(row, "vc_bank_linkman"));
    edtBankPhone->setText(text(row, "vc_bank_phone"));
    edtBankFax->setText(text(row, "vc_bank_fax"));
    fmDctProvinceCode->SetValue(text(row, "vc_provincecode"));
    // The province rule runs between the two assignments, so nothing it does to the city picker
    // can override the stored city.
    fmDctProvinceCodeChange();
    fmDctCity->SetValue(text(row, "vc_city"));
    fmdicassettype->SetValue(text(row, "c_asset_type"));
    fmdictrust->SetValue(text(row, "c_trust"));
    edtassetno->setText(text(row, "vc_asset_no"));
    edtFaAccount->setText(text(row, "vc_fa_account_no"));
    fmCashPool->SetValue(text(row, "c_cash_pool"));
    m_loadedCashPool = fmCashPool->GetValue();
    m_loadedBranch = text(row, "l_securities_branch");
    m_loadedFutureBranch = text(row, "branch_qh");
    m_loadedAccount = text(row, "vc_capital_account");
    m_loadedFutureAccount = text(row, "vc_capital_account_qh");
    m_loadedBankAccount = text(row, "vc_bank_account");
    // A stored password is taken over only for a real branch. Both edits get the same placeholder,
    // so entry and confirmation agree while the operator leaves them alone; a blank stored
    // password leaves them empty.
    if (m_loadedBranchItem != u"0") {
        m_storedPassword = text(row, "vc_capital_password");
        if (!m_storedPassword.trimmed().isEmpty()) {
            edtCapitalPassword1->setText(kPlaceholder);
            edtCapitalPassword2->setText(kPlaceholder);
        }
    }
    if (m_loadedFutureBranchItem != u"0") {
        m_storedFuturePassword = text(row, "vc_capital_password_qh");
        if (!m_storedFuturePassword.trimmed().isEmpty()) {
            edtFuturePassword1->setText(kPlaceholder);
            edtFuturePassword2->setText(kPlaceholder);
        }
    }
    edtBranOrg->setText(text(row, "vc_instr_branch_organ"));
    fmdctFutureLiquidation->SetValue(text(row, "c_futuer_liquidation"));
    fdPartycustody->SetValue(text(row, "c_third_party_custody"));
    fmdicCredit->SetValue(text(row, "c_credit_asset"));
    fmInAjust->SetValue(text(row, "c_branch_adjust_flag"));
    fmFutrueAjust->SetValue(text(row, "c_branch_adjust_flag_qh"));
    fmdct_instr_auto->SetValue(text(row, "c_instr_auto"));
    fmc_entrust_auto->SetValue(text(row, "c_entrust_auto"));
    fmc_future_instr_auto->SetValue(text(row, "c_future_instr_auto"));
    fmc_future_entrust_auto->SetValue(text(row, "c_future_entrust_auto"));
    fmc_rqn_trade->SetValue(text(row, "c_rqn_trade"));
    fmdctnryDicCurrencyNo->SetValue(text(row, "counter_currency_no"));
    // The credit attribute, the derivative branch and the investment area that decide the
    // visibility are all set by now.
    showCurrencyPicker();
    // isHidden rather than isVisible: a Qt widget counts as visible only when its parents are
    // visible too, while isHidden tells just what showCurrencyPicker decided. The flag set below
    // keeps a remembered empty currency distinct from none remembered.
    if (!fmdctnryDicCurrencyNo->isHidden()) {
        m_loadedCurrency = fmdctnryDicCurrencyNo->GetValue();
        m_currencyRemembered = true;
    }
    m_loadedCredit = fmdicCredit->GetValue();
    m_loading = false;
    return true;
}

// Replacing the items may lose the selection, so the value is saved first and set again
// afterwards. If the picker then reads empty, a default is chosen: "2" for market type "2",
// otherwise "1". A fund of type "3" is offered both areas and starts with "1".
void TfrmAssetOpt::setInvestAreaItems() {
    const QString market =
        ExecuteSQL(QStringLiteral("select a.c_market_type from tfundinfo a where a.l_fund_id= ") + m_fundId).toString();
    const QString chosen = fmDictInvArea->GetValue();
    if (market == u"1") {
        fmDictInvArea->SetItems({QStringLiteral("1|境内")});
    } else if (market == u"2") {
        fmDictInvArea->SetItems({QStringLiteral("2|境外")});
    } else {
        fmDictInvArea->SetItems({QStringLiteral("1|境内"), QStringLiteral("2|境外")});
    }
    fmDictInvArea->SetValue(chosen);
    if (fmDictInvArea->GetValue().isEmpty()) {
        fmDictInvArea->SetValue(market == u"2" ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

// The visibility is computed from three other pickers and not updated by itself, so this has to be
// called again after any of them changes. For example, a "B" unit with derivative branch "12"
// shows the picker for area "2" and hides it for area "1".
void TfrmAssetOpt::showCurrencyPicker() {
    fmdctnryDicCurrencyNo->setVisible(fmdicCredit->GetValue() == u"B" && fmdctFuture->GetValue() != u"0" &&
                                      fmDictInvArea->GetValue() == u"2");
}

// Not symmetrical: showing also restores the tab bar and the main tab, while hiding removes just
// the margin tab and leaves the bar as FormShow decides.
void TfrmAssetOpt::showMarginTabs(bool shown) {
    pgcBase->setTabVisible(pgcBase->indexOf(tsMarginAsset), shown);
    if (shown) {
        pgcBase->tabBar()->show();
        pgcBase->setTabVisible(pgcBase->indexOf(tsAsset), true);
    }
}

// Mode and Key must be set before ShowModal, because FormShow reads them. `id` is written only on
// acceptance, so a cancel, a failed load or an error leaves the caller's value unchanged. The try
// block also covers the constructor, whose parameter and dictionary reads may raise.
int EditAssetUnit(TEditMode mode, QString& id) {
    try {
        TfrmAssetOpt dialog;
        dialog.Mode = mode;
        dialog.Key = id;
        if (dialog.ShowModal() == QDialog::Accepted) {
            id = dialog.Key;
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        ShowInfoBox(QStringLiteral("资产单元维护错误:") + QString::fromUtf8(e.what()));
        return -1;
    }
}
