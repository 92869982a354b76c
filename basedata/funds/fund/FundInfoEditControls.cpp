// The fund dialog's three pages: one row per bound column, in layout order, and their layout.

#include "basedata/funds/fund/FundInfoEdit.h"

#include <iterator>
#include <span>

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

#include "basedata/funds/fund/FundInfoEditLists.h"

namespace {

/// What a row's control is: a text, integer or number edit, a list of fixed items or of 否 and 是, a picker
/// over a dictionary or a select, a multiple choice, a choice of one-character codes, a date, a date with a
/// tick box, a time, the fund's asset units or combis.
enum TKind {
    kText,
    kInteger,
    kNumber,
    kFixed,
    kYesNo,
    kPicker,
    kMulti,
    kCodes,
    kDate,
    kDateTick,
    kTime,
    kAsset,
    kCombi
};

// Rows are written by position, so the order of these members is part of the tables' format.
// {"C_FUND_TYPE", "@JJ@类型:", kPicker} leaves items blank, maxLength 0 and shown true; to set a
// later member the earlier ones have to be filled in, as {..., kPicker, "", 0, false} does.
struct TFieldRow {
    // Upper case, because m_controls is keyed by this exact text while Control() looks up the
    // upper-cased name; a lower-case entry would never be found. It also has to be unique across
    // the three tables, since a second row of the same name would replace the first one's control
    // in that map.
    const char* column;
    const char* caption;
    TKind kind;
    /// Fixed items ("code|text" joined by ','), or the text shown after the control.
    const char* items = "";
    // Read for text, integer and number edits alone. Those rows need a length of their own,
    // because the default 0 would be handed to SetMaxLength as it is.
    int maxLength = 0;
    /// Shown at all (a control that is never shown still carries its value).
    bool shown = true;
};

// A row's position decides its tag: addPage counts from 1 on each page, so L_FUND_ID gets 1 and
// VC_FUND_CODE 2. Moving or inserting a row renumbers the ones after it, labels included, and with
// that changes the order on the page.
const TFieldRow kBase[] = {
    {"L_FUND_ID", "@JJ@序号", kText, "", 8},
    {"VC_FUND_CODE", "@JJ@代码", kText, "", 16},
    {"VC_FUND_NAME", "@JJ@简称", kText, "", 32},
    {"VC_FUND_CAPTION", "@JJ@全称", kText, "", 128},
    {"EN_FUND_SHARE", "@JJ@份额", kNumber, "", 16},
    {"C_FUND_TYPE", "@JJ@类型:", kPicker},
    {"C_FUND_STATUS", "@JJ@状态:", kPicker},
    {"L_DEFAULT_ASSET", "资产单元:", kAsset},
    {"L_DEFAULT_COMBI", "组合编号:", kCombi},
    {"L_OPEN_DATE", "成立日期:", kDate},
    {"L_END_DATE", "结束日期:", kDateTick},
    {"VC_SEQUARE_CODE", "结算参与人编号:", kText, "", 128, false},
    {"C_NEED_FA", "财务对账:", kFixed, "0|不需要,1|需要,2|可有可无"},
    {"C_NEED_BROKERFA", "券商对账:", kFixed, "0|不需要,1|需要"},
    {"C_INVEST_DIRECTION", "投资方向:", kPicker},
    {"EN_FUND_FACEVALUE", "@JJ@面额", kNumber, "", 7},
    {"VC_PERMIT_ETFS", "允许投资的ETF:", kMulti},
    {"VC_TA_CODE", "TA编号:", kPicker},
    {"L_TADEAL_SERIALNO", "TA数据处理模式:", kPicker},
    {"L_BEENTRUST_NO", "受托人:", kPicker, "", 0, false},
    {"C_TASETTLE_TYPE", "TA金额交收方式:", kFixed, "0|按TA申赎金额分别交收,1|按TA申赎轧差金额交收,2|按交收记录交收"},
    {"L_ORG_ID", "所属公司:", kPicker},
    {"L_DEPT_ID", "所属部门:", kPicker},
    {"C_INVEST_TYPE", "投资类型:", kPicker},
    {"C_FUTURES_INVEST_TYPE", "期货投资类型:", kPicker},
    {"C_BONDACCOUNT_TYPE", "债券账户类型:", kPicker, "", 0, false},
    {"C_MULTI_CURRENCY", "多币种标志:", kFixed, "0|单币种,1|多币种"},
    {"VC_CURRENCY_NO", "本币币种:", kPicker},
    {"VC_COLLECT_CURRENCY_NO", "募集币种:", kPicker},
    {"C_TAX_TYPE", "税率类型:", kPicker},
    {"C_TRADE_TYPE", "交易类别:", kPicker, "", 0, false},
    {"VC_REMARKS", "备注", kText, "", 2000},
    {"C_COMMISION_MODE", "佣金模式:", kFixed, "1|普通模式,2|佣金差模式"},
    {"VC_FUND_ID", "产品编号", kText, "", 32, false},
    {"C_HGZCFKJS_MODE", "回购资产风控计算模式:", kFixed, "0|不含息,1|含息", 0, false},
    {"VC_FUND_VALUE_UPSEAT", "基金净值上传席位", kText, "", 6, false},
    {"C_FALOAD_STATE", "财务导入状态", kText, "", 1, false},
};

// The length of this table counts too: buildPages gives the quota controls the tags after its last
// row. VC_PERMIT_MARKET and VC_FAIMP_SOURCE have no items here, since areaChanged and the
// C_NEED_FA handler fill them at run time.
const TFieldRow kOther[] = {
    {"C_MARKET_TYPE", "投资区域:", kFixed, "1|境内,2|境外,3|境内和境外"},
    {"VC_PERMIT_MARKET", "允许投资的市场:", kCodes, "", 128},
    {"C_ZZD_TYPE", "中债登托管模式:", kFixed, "1|自营模式,2|托管模式", 0, false},
    {"VC_BANK_ACCOUNT", "中债登托管账号", kText, "", 30, false},
    {"VC_BANK_ACCOUNT_NAME", "中债登托管账号名称", kText, "", 200, false},
    {"L_BANK_ID", "银行间ID", kInteger, "", 8, false},
    {"C_GX_CASH_LINKED", "资金联动:", kFixed, "0|不联动,1|联动", 0, false},
    {"L_FOREIGN_CUSTODIAN", "境外托管行:", kPicker},
    {"VC_FOREIGN_TRUST_ACCOUNT", "境外托管账号", kText, "", 30},
    {"L_LOCAL_CUSTODIAN", "境内托管行:", kPicker},
    {"VC_PROVINCECODE", "托管账户省份:", kPicker, "", 0, false},
    {"VC_CITY", "托管账户城市:", kPicker, "", 0, false},
    {"VC_BANK_NAME", "托管银行名称", kText, "", 200},
    {"VC_TRUST_ACCOUNT", "境内银行账号", kText, "", 30},
    {"VC_ACCOUNT_NAME", "托管账户名", kText, "", 200},
    {"VC_BANK_LINKMAN", "银行联系人:", kText, "", 16, false},
    {"VC_BANK_PHONE", "银行联系电话:", kText, "", 32, false},
    {"VC_BANK_FAX", "银行传真:", kText, "", 32, false},
    {"VC_INTRABANK_NO", "联行号", kText, "", 30, false},
    {"VC_PAY_NO", "支付系统号", kText, "", 30, false},
    {"VC_SHCLEARING_ACCOUNT", "上清所托管账号", kText, "", 30, false},
    {"VC_SHCLEARING_ACCOUNT_NAME", "上清所托管账号名称", kText, "", 200, false},
    {"C_RZ_TYPE", "融资限额类型:", kPicker, "", 0, false},
    {"EN_RZ_LIMIT", "限额", kNumber, "", 18, false},
    {"VC_RZ_ITEMS", "可融资项:", kMulti, "", 0, false},
    {"EN_FUTURE_STOPLOSS_RATIO", "股指期货止损比例", kNumber, "", 9, false},
    {"L_FROZEN_START_DAYS", "备付金冻结起始日", kInteger, "", 3, false},
    {"C_FROZEN_BYASSET", "分资产单元冻结备付金:", kYesNo, "", 0, false},
    {"C_FROZEN_DAY_TYPE", "备付金冻结方式:", kFixed, "1|按天数冻结,2|要冻结到几号", 0, false},
    {"L_FROZEN_DAYS", "冻结天数", kInteger, "", 10, false},
    {"VC_FAIMP_SOURCE", "估值系统同义词名:", kFixed, "", 32, false},
    {"L_ASSET_REF_TIME", "@JJ@净值刷新时间", kInteger, "秒", 4},
    {"L_APPROVAL_OPERATOR_NO", "强平审批人:", kPicker},
    {"L_THIRDPARTY_FUNDID", "第三方系统基金序号", kInteger, "", 10},
};

// C_LIQUIDATE_ALONE has no items here and C_FUTURE_LIQUIDATE_ALONE just one, because fillLists
// sets both by the clearing parameter. The items "0|" and "1|" of C_TN_LIQUIDATE have a code but a
// blank text; they are not empty parts, so SplitItems keeps them.
const TFieldRow kClear[] = {
    {"C_ACCOUNTANT_TYPE", "会计类型:", kFixed, "1|旧会计准则,2|新会计准则"},
    {"C_INTEREST_CLASS", "计息类型:", kPicker},
    {"C_VALUE_CLASS", "市值计算:", kPicker},
    {"C_CHECK_TYPE", "科目调整方式:", kPicker},
    {"L_NET_PRICE_DIGITS", "单位净值小数位数", kInteger, "", 1},
    {"C_FA_PRECISION_MODE", "单位净值校验精度处理方式:", kPicker},
    {"C_OUT_BOND_TYPE", "银行间债券估值:", kFixed, "2|公允价估值,3|净价成本估值,4|用公允价2估值", 0, false},
    {"C_LONG_STOP_TYPE", "长期停牌证券估值类型:", kFixed, "0|按照停牌前最新价估值,1|按照公允价2估值"},
    {"C_BOND_STOP_TYPE", "停牌债券估值类型:", kFixed, "0|按@JJ@属性的其他设置,1|按公允价2估值", 0, false},
    {"C_CLASS_BOND_TYPE", "固收大宗债券估值类型:", kFixed, "0|按@JJ@属性的其他属性设置,1|按净价成本估值", 0, false},
    {"C_EXCHANGE_ABS_TYPE", "交易所资产支持证券估值类型:", kFixed, "0|按@JJ@属性的其他属性设置,1|按净价成本估值", 0,
     false},
    {"C_BANK_ABS_TYPE", "银行间资产支持证券估值类型:", kFixed, "0|按@JJ@属性的其他属性设置,1|按净价成本估值", 0, false},
    {"C_EXCHANGE_NET_TYPE", "交易所债券估值类型", kFixed, "0|净价,1|净价+利息税,2|净价成本", 0, false},
    {"C_CALCULATE_TYPE", "资产计算类型:", kFixed, "1|按照@JJ@属性计算,2|按照投资类型计算"},
    {"C_ACCOUNT_TYPE", "账套类型:", kPicker},
    {"C_TAX_FLAG", "红利交税标志:", kFixed, "0|不交税,1|交税", 0, false},
    {"VC_OBJECT_CODE", "配售对象编码", kText, "", 16, false},
    {"C_BOND_RISK_VALUE", "债券风控市值计算模式:", kFixed, "0|按设置计算,1|净价,2|全价,3|公允价2+利息"},
    {"C_BOND_RISK_COST", "债券风控成本计算方式:", kFixed, "1|按净价成本,2|按全价成本"},
    {"C_ETF_VALUE_TYPE", "所投资ETF估值方式:", kFixed, "1|最新价,2|公允价", 0, false},
    {"C_FUTURE_LIQUIDATE_ALONE", "期货清算模式:", kFixed, "0|统一清算", 0, false},
    {"C_GROUPFA", "是否分组估值:", kYesNo, ""},
    {"C_LIQUIDATE_ALONE", "清算模式:", kFixed},
    {"C_TN_LIQUIDATE", "T+n清算:", kFixed, "0|,1|"},
    {"L_LIQUIDATE_TIME", "清算时点:", kTime},
    {"C_CASH_ADDUP", "资金合用标志:", kFixed, "0|不合用,1|合用"},
    {"C_CHANGE_METHOD", "财务代码转换方法:", kPicker},
    {"L_SET_NO", "汇率套号:", kPicker},
    {"VC_CASH_CONTROL_POINT", "头寸控制点:", kCodes, "1|预置指令,2|指令,3|交易"},
    {"VC_STOCK_CONTROL_POINT", "证券控制点:", kCodes, "1|预置指令,2|指令,3|交易"},
    {"L_PAPER_NO", "划款指令单编号", kInteger, "", 8, false},
    {"C_USE_LOOSE_BALANCE", "使用松头寸:", kYesNo, "", 0, false},
    {"VC_FA_NET_NAME", "财务净值名称", kText, "", 64},
    {"EN_NAVTOSUB_RATIO", "日初净值转应收比例", kNumber, " ‰", 6},
    {"L_YYSH_CASH_FROZEN", "预赎资金提前冻结天数:", kInteger, "", 5, false},
    {"L_YYSH_STOCK_FROZEN", "预赎证券提前冻结天数", kInteger, "", 5, false},
    {"C_INACTIVE_TYPE", "交易不活跃证券估值类型:", kFixed, "0|按@JJ@属性的其他设置,1|按公允价2估值,2|按净价成本估值", 0,
     false},
    {"C_ZQ_GZMS", "债券估值模式:", kFixed, "1|旧版准则,2|新版准则", 0, false},
    {"C_YHJZQ_PRICE_SOURCE", "银行间债券公允价来源:", kFixed, "1|中债登行情,2|中证行情", 0, false},
    {"C_JYSZQ_PRICE_SOURCE", "交易所债券估值净价来源:", kFixed, "1|交易所行情,2|中债登行情,3|中证行情", 0, false},
    {"L_SJSGZJ_WS", "深交所债券估值价小数位数:", kFixed, "2|2位小数,3|3位小数", 0, false},
    {"L_SJSKZZGZJ_WZ", "深交所可转债估值价小数位数:", kFixed, "2|2位小数,3|3位小数", 0, false},
    {"C_GGTGZJGXS_MODE", "港股通估值价格小数处理模式:", kFixed, "1|不截位,2|截位保留2位小数,3|四舍五入保留2位小数", 0,
     false},
};

/// "L_FUND_ID" gives "FundId".
QString camelName(const QString& column) {
    QString name;
    const QStringList parts = column.toLower().split(u'_', Qt::SkipEmptyParts);
    // Starts at 1 to leave out the type prefix: VC_FOREIGN_TRUST_ACCOUNT gives
    // ForeignTrustAccount. A column without '_' would give an empty name.
    for (int i = 1; i < parts.size(); ++i) {
        name += parts[i].left(1).toUpper() + parts[i].mid(1);
    }
    return name;
}

// The tables keep the placeholder and the word is asked for at each call, so the texts follow what
// GetFundCaption returns at that moment.
QString withFundWord(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("@JJ@"), GetFundCaption());
}

/// The dialog's row of a column (any case); nullptr when the dialog has no control for it.
const TFieldRow* fieldRow(const QString& column) {
    for (const std::span<const TFieldRow> rows :
         {std::span<const TFieldRow>(kBase), std::span<const TFieldRow>(kOther), std::span<const TFieldRow>(kClear)}) {
        for (const TFieldRow& row : rows) {
            if (column.compare(QLatin1String(row.column), Qt::CaseInsensitive) == 0) {
                // Points into a static table: valid for the whole run and not the caller's to
                // delete.
                return &row;
            }
        }
    }
    return nullptr;
}

// Makes the control of one row, names it by its kind and camelName, and returns it still unplaced
// and untagged; addPage does both. The page is its Qt parent and deletes it. Dictionary and select
// lists stay empty until fillLists.
QWidget* newControl(QWidget* page, const TFieldRow& row) {
    const QString name = camelName(QString::fromLatin1(row.column));
    QWidget* control = nullptr;
    switch (row.kind) {
    case kText:
    case kInteger:
    case kNumber: {
        auto* edit = new TQmEdit(page);
        edit->SetKind(row.kind == kText ? heString : row.kind == kInteger ? heInteger : heNumeric);
        edit->SetMaxLength(row.maxLength);
        edit->setObjectName(QStringLiteral("edt") + name);
        control = edit;
        break;
    }
    case kFixed:
    case kYesNo: {
        auto* combo = new TQmComboBox(page);
        combo->SetItems(row.kind == kYesNo ? YesNoItems() : SplitItems(withFundWord(row.items)));
        combo->setObjectName(QStringLiteral("cbo") + name);
        control = combo;
        break;
    }
    case kPicker:
    case kMulti: {
        auto* picker = new TfmListFrame(page);
        picker->SetMultiSelect(row.kind == kMulti);
        picker->setObjectName(QStringLiteral("fm") + name);
        control = picker;
        break;
    }
    case kCodes: {
        auto* codes = new TCodeCharsCombo(page);
        codes->SetItems(SplitItems(withFundWord(row.items)));
        codes->setObjectName(QStringLiteral("cmb") + name);
        control = codes;
        break;
    }
    case kDate:
    case kDateTick:
    case kTime: {
        auto* picker = new TQmDateTimePicker(page);
        picker->SetKind(row.kind == kTime ? dtkTime : dtkDate);
        picker->SetShowCheckbox(row.kind == kDateTick);
        picker->setObjectName(QStringLiteral("dtp") + name);
        control = picker;
        break;
    }
    case kAsset:
        control = new TfmAsset(page);
        control->setObjectName(QStringLiteral("fmDefaultAsset"));
        break;
    case kCombi:
        control = new TfmCombi(page);
        control->setObjectName(QStringLiteral("fmDefaultCombi"));
        break;
    }
    // The combi picker gives the combi id of its items' third column.
    const QString keyword = row.kind == kCombi ? QStringLiteral("L_DEFAULT_COMBI||2") : QString::fromLatin1(row.column);
    // The keyword ties the control to its column. The quota controls made in buildPages get none,
    // as they are no columns of the fund table.
    qmControl(control)->setHelpKeyword(keyword);
    return control;
}

// Where the layout finds a row's parts: the caption left of the control, a unit right of it.
constexpr int kCaptionX = 0;
constexpr int kControlX = 170;
constexpr int kControlWidth = 200;
constexpr int kUnitX = kControlX + kControlWidth + 10;

// A label carries the tag of its control in the dynamic property "Tag", because a plain QLabel has
// no setTag; both parts of a row must agree on it. No Qt layout manages the page, so the label is
// sized to its text by hand.
void addLabel(QWidget* page, const QString& text, int tag, const QString& name, int x) {
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    label->setProperty("Tag", tag);
    label->adjustSize();
    label->move(x, 0);
}

// Every control starts at y = 0, one on top of the other; only x, width and the height from the
// size hint count here, and layOut spreads the rows afterwards.
void placeControl(QWidget* control) {
    control->setGeometry(kControlX, 0, kControlWidth, control->sizeHint().height());
}

/// The hints of the controls that have one.
const std::pair<const char*, const char*> kHints[] = {
    {"VC_SEQUARE_CODE", "多个结算参与人编号间请用‘,’分隔"},
    {"EN_FUND_FACEVALUE", "对于投资方向为“货币市场”有效,0表示未维护"},
    {"VC_PERMIT_ETFS", "投资方向为2-投资ETF基金时允许投资的ETF有\n效，为空表示不做限制，允许投资全部ETF基金"},
    {"C_TASETTLE_TYPE", "TA申购赎回款交收金额方式"},
    {"C_INVEST_TYPE", "投资类型为空表示不限制"},
    {"C_FUTURES_INVEST_TYPE", "股指期货投资类型为空表示不限制"},
    {"VC_PERMIT_MARKET", "允许投资市场的值域根据投资市场过滤，当允许投资市场为空时该@JJ@没有市场权限"},
    {"L_FOREIGN_CUSTODIAN", "对于投资境外的@JJ@,境外托管行不能为空"},
    {"L_FROZEN_START_DAYS",
     "冻结起始日为工作日,可以输入-30到1的值,如输-1表示为本季的最后一个工作日,1表示月初第1天,不允许输入0"},
};

} // namespace

// Has to run before connectRules, connectFieldRules and fillLists: they fetch controls through
// Control() and use the pointers without a null check. Each page comes from its table by addPage;
// the three quota controls are then added to tsOther by hand, and the hints come last because they
// look the controls up.
void TFundInfoEditForm::buildPages() {
    pgFund = new QTabWidget(pnlCtl);
    pgFund->setObjectName(QStringLiteral("pgFund"));
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgFund);
    lblRightInfo = new QLabel(pnlCtl);
    lblRightInfo->setObjectName(QStringLiteral("lblRightInfo"));
    lblRightInfo->setStyleSheet(QStringLiteral("color: red"));
    lblRightInfo->hide();
    layout->addWidget(lblRightInfo);
    const auto addPage = [this](const char* name, const char* caption, const auto& rows) {
        // Made without a parent; addTab below takes it over.
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        pgFund->addTab(page, QString::fromUtf8(caption));
        // Restarts for each page, so a tag tells rows apart only within one page.
        int tag = 0;
        for (const TFieldRow& row : rows) {
            ++tag;
            QWidget* control = newControl(page, row);
            qmControl(control)->setTag(tag);
            placeControl(control);
            addLabel(page, withFundWord(row.caption), tag, QStringLiteral("lbl") + control->objectName().mid(3),
                     kCaptionX);
            // For fixed and code lists items holds the choices; for the other kinds it is a unit,
            // such as "秒" after L_ASSET_REF_TIME.
            if (*row.items && row.kind != kFixed && row.kind != kCodes) {
                addLabel(page, QString::fromUtf8(row.items), tag, QStringLiteral("lblUnit") + control->objectName(),
                         kUnitX);
            }
            // A mark only: the control is made and registered like the others, so its value can
            // still be read and set.
            control->setProperty("NotShown", !row.shown);
            m_controls.insert(QString::fromLatin1(row.column), control);
        }
        return page;
    };
    tsBase = addPage("tsBase", "基本信息", kBase);
    tsOther = addPage("tsOther", "其他信息", kOther);
    tsClear = addPage("tsClear", "清算信息", kClear);

    // The quota of tmavufundinfo: not columns of the fund table, so not bound.
    const int quotaTag = std::size(kOther) + 1;
    // Kept in a member and not in m_controls, so Control() and the loops over m_controls do not
    // reach it.
    cboWzCurrency = new TfmListFrame(tsOther);
    cboWzCurrency->setObjectName(QStringLiteral("cboWzCurrency"));
    cboWzCurrency->setTag(quotaTag);
    placeControl(cboWzCurrency);
    addLabel(tsOther, QStringLiteral("Wz额度币种:"), quotaTag, QStringLiteral("lblWzCurrency"), kCaptionX);
    const auto amountEdit = [this](const char* name, int tag, const char* caption, const char* hint) {
        auto* edit = new TQmEdit(tsOther);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetKind(heCurrency);
        edit->setTag(tag);
        edit->setToolTip(QString::fromUtf8(hint));
        placeControl(edit);
        addLabel(tsOther, QString::fromUtf8(caption), tag, QStringLiteral("lbl") + edit->objectName().mid(3),
                 kCaptionX);
        // Blank until quotaCurrencyChanged finds the label by this name, such as
        // lblCurrencyForeighQuotaGh, and writes the currency into it; the names in both places
        // have to match.
        addLabel(tsOther, QString(), tag, QStringLiteral("lblCurrency") + edit->objectName().mid(3), kUnitX);
        return edit;
    };
    edtForeighQuotaGh = amountEdit("edtForeighQuotaGh", quotaTag + 1, "净购汇额度", "该基金可以净购汇的最大额度 ");
    edtForeighQuotaHc = amountEdit("edtForeighQuotaHc", quotaTag + 2, "净汇出额度", "该基金可以净汇出的最大额度");
    // Each column named in kHints must have a row in one of the tables, as the pointer is used
    // unchecked.
    for (const auto& [column, hint] : kHints) {
        Control(QString::fromLatin1(column))->setToolTip(withFundWord(hint));
    }
}

// Gives the caption as the table has it, with @JJ@ still in place, and an empty string for an
// unknown column. C_FUND_TYPE gives "@JJ@类型".
QString FundFieldCaption(const QString& column) {
    const TFieldRow* row = fieldRow(column);
    if (!row) {
        return QString();
    }
    QString caption = QString::fromUtf8(row->caption);
    if (caption.endsWith(u':')) {
        caption.chop(1);
    }
    return caption;
}

// Answers from the table and not from the control on screen. C_LIQUIDATE_ALONE therefore gives an
// empty list, and items that fillLists adds at run time are not among the answers. Kinds other
// than kFixed, kYesNo among them, give an empty list too.
QStringList FundFieldItems(const QString& column) {
    const TFieldRow* row = fieldRow(column);
    return row && row->kind == kFixed ? SplitItems(withFundWord(row->items)) : QStringList();
}

// Accepts a column in any case and gives nullptr for one without a row.
QWidget* TFundInfoEditForm::Control(const QString& column) const {
    return m_controls.value(column.toUpper());
}

void TFundInfoEditForm::layOutPages() {
    layOut({{tsBase, 30, 4}, {tsOther, 30, 4}, {tsClear, 10, 4}}, 3);
}

// Arranges each page and then lowers the dialog by the height that no counted page needs. The
// first shrinkPages pages count, and the one with the least free space decides: with 120, 60 and
// 85 free, 60 wins and the height drops by 60 - 10 = 50. The dialog is only made smaller here, and
// just when more than 10 is free.
void TFundInfoEditForm::layOut(const QList<TPageLayout>& pages, int shrinkPages) {
    int freeHeight = -1;
    for (int i = 0; i < pages.size(); ++i) {
        QWidget* page = pages[i].page;
        QList<int> hidden;
        // Direct children only; the inner widgets of a picker are not rows of their own.
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // isVisibleTo(page) asks whether the control would show if its page did. isVisible()
            // would be false for all controls on the tabs behind the current one and would report
            // their rows as hidden. Plain labels are no TQmControl and are passed over.
            if (TQmControl* control = qmControl(child); control && !child->isVisibleTo(page)) {
                hidden.append(control->tag());
            }
        }
        const int free =
            SortControlsEx(page, 2, hidden, pages[i].rightMargin, 10, pages[i].rowGap, 2, QStringLiteral("TLabel"));
        if (i < shrinkPages) {
            freeHeight = freeHeight < 0 ? free : std::min(freeHeight, free);
        }
    }
    if (freeHeight > 10) {
        resize(width(), height() - (freeHeight - 10));
    }
}
