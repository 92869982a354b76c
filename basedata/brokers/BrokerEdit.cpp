/*
 * Runs the dialog that adds or modifies a broker, with the broker type steering the rest:
 * applyType decides from it which boxes are open and which are emptied. The constructor wires the
 * change and validate handlers, DoFormInit fills the lists and sets defaults, and FormShow words
 * the captions and arranges the rows. On OK, btnOkClick leaves the save to the base class and, for
 * an added broker of type "2", refreshes the deposit ratios. The extra SQL methods supply the
 * statements that keep TMAVUBROKER, and for type "2" the ratio template, in step with the broker.
 */
#include "basedata/brokers/BrokerEdit.h"

#include <QLabel>

#include "basedata/brokers/BrokerControls.h"
#include "basedata/brokers/BrokerWording.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/DepositRatio.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

const QStringList kSupportItems = {QStringLiteral("0|不支持"), QStringLiteral("1|支持")};
// The items '!' and 'CN' are filtered out, so the country picker offers neither.
const char* const kCountriesSQL = "select a.c_lemma_item,a.vc_item_name from Tdictionary a where "
                                  "a.l_dictionary_no=110002 and a.c_lemma_item<>'!' and a.c_lemma_item<>'CN'";
// The key joins market and price type, so the same price type in two markets gives two entries.
// The inner distinct folds repeated detail rows into one. Market '0' gets a fixed caption, while
// the others take their name from tmarketinfo.
const char* const kPriceTypesSQL =
    "select market_price_type,market_name||vc_price_name from (select distinct a.c_market_no || a.c_price_type "
    "market_price_type,   case a.c_market_no      when '0' then '任意市场'      else  (select b.vc_market_name from "
    "tmarketinfo b where b.c_market_no = a.c_market_no)    end market_name,a.vc_price_name from "
    "tentrustdirectiondetail a ) order by market_price_type";

/// The Tags of the member rows that system parameters 60560 and 60942 show.
constexpr int kTagMemberSQ = 7;
// Both constants must equal the last argument of their rows in the constructor. sortRows also
// counts on from kTagMemberSQ to reach 8 and 9, so those three rows must keep consecutive Tags.
constexpr int kTagMemberNY = 10;

/// A ratio as a plain decimal number, without an exponent or trailing zeros.
QString plainDecimal(double value) {
    // Eight fixed decimals guarantee a decimal point, so the loop can't eat zeros of the whole
    // part: 0.12 goes from "0.12000000" to "0.12", and 100 goes from "100.00000000" to "100." and
    // then "100".
    QString text = QString::number(value, 'f', 8);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

} // namespace

TBrokerEditForm::TBrokerEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtBrokerNo(NewTaggedRow<TQmEdit>(pnlCtl, "券商编号", "edtBrokerNo", "vc_broker_no", 1)),
      edtParentBrokerNo(NewTaggedRow<TQmEdit>(pnlCtl, "上层券商编号", "edtParentBrokerNo", "vc_parent_broker_no", 2)),
      edtBrokerName(NewTaggedRow<TQmEdit>(pnlCtl, "券商名称", "edtBrokerName", "vc_broker_name", 3)),
      fmdicType(NewTaggedRow<TfmDictionary>(pnlCtl, "券商类型:", "fmdicType", "c_type", 4)),
      fmdicProfit(NewTaggedRow<TfmDictionary>(pnlCtl, "盈亏计入可用方式:", "fmdicProfit", "c_profit_available", 5)),
      edttrade_member(NewTaggedRow<TQmEdit>(pnlCtl, "交易会员号(中金)", "edttrade_member", "vc_trade_member", 6)),
      edtTradeMemberSQ(NewTaggedRow<TQmEdit>(pnlCtl, "交易会员号(上期)", "edtTradeMemberSQ", "VC_TRADE_MEMBER_SQ", 7)),
      edtTradeMemberZZ(NewTaggedRow<TQmEdit>(pnlCtl, "交易会员号(郑商)", "edtTradeMemberZZ", "VC_TRADE_MEMBER_ZZ", 8)),
      edtTradeMemberDL(NewTaggedRow<TQmEdit>(pnlCtl, "交易会员号(大商)", "edtTradeMemberDL", "VC_TRADE_MEMBER_DL", 9)),
      edtTradeMemberNY(NewTaggedRow<TQmEdit>(pnlCtl, "交易会员号(能源)", "edtTradeMemberNY", "VC_TRADE_MEMBER_NY", 10)),
      fmDicCountryNo(NewTaggedRow<TfmListFrame>(pnlCtl, "国家/地区:", "fmDicCountryNo", "vc_country_no", 11)),
      edtexternalbroker(
          NewTaggedRow<TQmEdit>(pnlCtl, "券商外部编号", "edtexternalbroker", "vc_external_broker_no", 12)),
      edtBicCode(NewTaggedRow<TQmEdit>(pnlCtl, "银行识别码", "edtBicCode", "vc_bic_code", 13)),
      fmDicAccountCheck(NewTaggedRow<TfmListFrame>(pnlCtl, "同一证券多业务分类汇总方式:", "fmDicAccountCheck",
                                                   "c_accountcheck_type", 14)),
      cbbOMGEOType(NewTaggedRow<TQmComboBox>(pnlCtl, "OMGEO编码类型:", "cbbOMGEOType", "VC_OMGEO_BROKER_TYPE", 15)),
      edtOMGEOcode(NewTaggedRow<TQmEdit>(pnlCtl, "OMGEO编号", "edtOMGEOcode", "VC_OMGEO_BROKER_CODE", 16)),
      edtBRMG(NewTaggedRow<TQmEdit>(pnlCtl, "OMGEO券商组编号", "edtBRMG", "VC_OMGEO_BRMG", 17)),
      fmdicFix(NewTaggedRow<TfmListFrame>(pnlCtl, "是否支持成交分配通过FIX发送:", "fmdicFix", "c_fix_allocation", 18)),
      fmdicRightConfirm(
          NewTaggedRow<TfmListFrame>(pnlCtl, "能否返回正确确认号:", "fmdicRightConfirm", "c_right_confirm", 19)),
      fmfnd(NewTaggedRow<TfmListFrame>(pnlCtl, "签约@JJ@:", "fmfnd", "vc_sign_funds", 20)),
      fmDicReportcodeType(
          NewTaggedRow<TfmDictionary>(pnlCtl, "申报代码类型:", "fmDicReportcodeType", "vc_reportcode_type", 21)),
      fmDicEntrustsCombi(
          NewTaggedRow<TfmListFrame>(pnlCtl, "是否支持合笔委托:", "fmDicEntrustsCombi", "C_ENTRUSTS_COMBI", 22)),
      fmDicChangeOrderFlag(
          NewTaggedRow<TfmListFrame>(pnlCtl, "是否支持改单:", "fmDicChangeOrderFlag", "C_MODIFYORDER_FLAG", 23)),
      edtClientID(NewTaggedRow<TQmEdit>(pnlCtl, "客户编号", "edtClientID", "VC_CLIENT_ID", 24)),
      fmDicPrice_type(NewTaggedRow<TfmListFrame>(pnlCtl, "价格模式:", "fmDicPrice_type", "vc_price_type", 25)),
      fmdctnryDMA(NewTaggedRow<TfmDictionary>(pnlCtl, "DMA委托时间控制方式:", "fmdctnryDMA", "C_DMA_TIME_CONTROL", 26)),
      edt1(NewTaggedRow<TQmEdit>(pnlCtl, "券商别名:", "edt1", "vc_broker_alias", 27)) {
    setObjectName(QStringLiteral("BrokerEditForm"));
    // The limit of 11 for edtOMGEOcode is the longer of the two BIC lengths; the tighter limit of
    // 8 for OG depends on the chosen type and is left to CheckOMGEOCode.
    const std::pair<TQmEdit*, int> lengths[] = {{edtBrokerNo, 16},       {edtParentBrokerNo, 16},
                                                {edtBrokerName, 64},     {edttrade_member, 12},
                                                {edtTradeMemberSQ, 12},  {edtTradeMemberZZ, 12},
                                                {edtTradeMemberDL, 12},  {edtTradeMemberNY, 12},
                                                {edtexternalbroker, 64}, {edtBicCode, 20},
                                                {edtOMGEOcode, 11},      {edtBRMG, 34},
                                                {edtClientID, 18},       {edt1, 1024}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    // fmDicAccountCheck and fmdicRightConfirm are missing here because they are needed only for
    // some types; btnOkClick and DoCheckInput ask for them.
    RequireValues({edtBrokerNo, edtBrokerName, fmdicType, fmDicCountryNo, fmdicFix, fmfnd, fmDicEntrustsCombi,
                   fmDicChangeOrderFlag, fmdctnryDMA});
    fmdicType->SetDictionaryNo(60632);
    fmdicProfit->SetDictionaryNo(60026);
    fmDicReportcodeType->SetDictionaryNo(60063);
    fmdctnryDMA->SetDictionaryNo(60365);
    fmDicCountryNo->SetDataSource([] { return SelectPairs(QString::fromUtf8(kCountriesSQL)); });
    fmDicAccountCheck->SetItems({QStringLiteral("1|汇总核对"), QStringLiteral("2|按业务分类核对")});
    fmdicFix->SetItems(kSupportItems);
    fmdicRightConfirm->SetItems({QStringLiteral("0|不能"), QStringLiteral("1|能")});
    fmDicEntrustsCombi->SetItems(kSupportItems);
    fmDicChangeOrderFlag->SetItems(kSupportItems);
    fmfnd->SetMultiSelect(true);
    fmDicPrice_type->SetMultiSelect(true);
    fmDicPrice_type->SetDataSource([] { return SelectPairs(QString::fromUtf8(kPriceTypesSQL)); });
    edt1->setToolTip(QStringLiteral("多个券商别名用英文逗号(,)分隔"));
    edtOMGEOcode->setToolTip(QStringLiteral("当OMGEO编码类型为‘BIC’时，OMGEO编号长度只能为8位或11位，") + u'\n' +
                             QStringLiteral("当OMGEO编码类型为‘OG’时，OMGEO编号的最大长度为8位"));
    fmdicType->setOnChange([this] { fmdicTypeChange(); });
    // Each handler captures its own box by value, so memberValidate knows which of the five it is
    // checking after the loop has ended.
    for (TQmEdit* member : {edttrade_member, edtTradeMemberSQ, edtTradeMemberZZ, edtTradeMemberDL, edtTradeMemberNY}) {
        member->setOnValidate([this, member] { return memberValidate(member); });
    }
    edtOMGEOcode->setOnValidate([this] { return edtOMGEOcodeValidate(); });
    // A number that suited the old type may not suit the new one, so a change of type checks it
    // again: 11 characters pass under BIC but are refused under OG.
    cbbOMGEOType->setOnChange([this] { edtOMGEOcode->validate(); });
    fmfnd->setOnValidate([this] { return fmfndValidate(); });
}

void TBrokerEditForm::DoFormInit() {
    const QString fundWord = GetFundCaption();
    fmfnd->SetDataSource([fundWord] {
        QList<QPair<QString, QString>> funds = FundPairs();
        funds.prepend({QStringLiteral("-1"), QStringLiteral("所有") + fundWord});
        return funds;
    });
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{
             fmdicType, fmdicProfit, fmDicCountryNo, fmdicFix, fmdicRightConfirm, fmDicAccountCheck,
             fmDicReportcodeType, fmDicEntrustsCombi, fmDicChangeOrderFlag, fmdctnryDMA, fmfnd, fmDicPrice_type}) {
        picker->Refresh();
    }
    cbbOMGEOType->SetItems({QStringLiteral("BIC"), QStringLiteral("OG")});
    // Starting values for a new entry: no allocation by FIX, all funds, and DMA control "0". All
    // three fields are among the required ones, so the user needn't touch them to get past that
    // check.
    fmdicFix->SetValue(QStringLiteral("0"));
    fmfnd->SetValue(QStringLiteral("-1"));
    fmdctnryDMA->SetValue(QStringLiteral("0"));
    TaggedCaption(fmfnd)->setText(QStringLiteral("签约") + fundWord + u':');
    // Brings the boxes that depend on the type into line with the starting type, before the user
    // has changed anything.
    applyType(true);
}

// Captions are reworded here from their present text and resized to fit, before sortRows arranges
// the rows.
void TBrokerEditForm::FormShow() {
    TfrmBaseMgntOptTemplate::FormShow();
    if (IsBrokerDealerSite()) {
        for (QWidget* control : std::initializer_list<QWidget*>{edtBrokerNo, edtBrokerName, edtParentBrokerNo,
                                                                edtexternalbroker, fmdicType}) {
            QLabel* caption = TaggedCaption(control);
            caption->setText(BrokerDealerText(caption->text()));
            caption->adjustSize();
        }
    }
    sortRows();
}

// Both parameters count as off when unset. With both off the hidden Tags are 7, 8, 9 and 10, which
// leaves edttrade_member (Tag 6) as the one member box on view. With only 60942 on, Tag 10 shows
// as well.
void TBrokerEditForm::sortRows() {
    QList<int> hidden;
    if (!GetSysParameter(60560, false)) {
        hidden << kTagMemberSQ << kTagMemberSQ + 1 << kTagMemberSQ + 2;
    }
    if (!GetSysParameter(60942, false)) {
        hidden << kTagMemberNY;
    }
    SortDialogRows(*this, hidden);
}

// With `clear` set, values that don't belong to the type are reset as well as locked; without it
// only the locks change. Going from "2" to "1" empties the profit choice and all five member
// numbers and closes them. Going back to "2" sets the profit choice to "3" and reopens the boxes,
// still empty.
void TBrokerEditForm::applyType(bool clear) {
    const bool futures = fmdicType->GetValue() == u"2";
    if (clear) {
        fmdicProfit->SetValue(futures ? QStringLiteral("3") : QString());
        for (TQmEdit* member : {edtTradeMemberSQ, edtTradeMemberZZ, edtTradeMemberDL, edtTradeMemberNY}) {
            member->SetAsString(QString());
        }
        // For type "2" the number in edttrade_member is kept, unlike those in the other four
        // boxes.
        if (!futures) {
            edttrade_member->SetAsString(QString());
        }
    }
    fmdicProfit->SetReadOnly(!futures);
    for (TQmEdit* member : {edttrade_member, edtTradeMemberSQ, edtTradeMemberZZ, edtTradeMemberDL, edtTradeMemberNY}) {
        member->setEnabled(futures);
    }
    // The summary choice is closed for type "2", which is why btnOkClick demands it only for other
    // types.
    fmDicAccountCheck->SetReadOnly(futures);
}

void TBrokerEditForm::fmdicTypeChange() {
    applyType(true);
    // Only this box can still hold a number after applyType, so it is the only one to check again;
    // when it is empty, memberValidate returns at once without a query.
    edttrade_member->validate();
}

// A member number may belong to one broker only. The broker's own number is left out of the count,
// so an unchanged number passes when its record is modified, while one row of another broker is
// enough to refuse it.
bool TBrokerEditForm::memberValidate(TQmEdit* box) {
    const QString value = box->GetAsString();
    if (value.isEmpty()) {
        return true;
    }
    // The box's helpKeyword is put into the statement as the column name, so one query serves all
    // five boxes. It must therefore name a column of tbroker and nothing else.
    const QString field = box->helpKeyword();
    const int used =
        ExecuteSQL(QStringLiteral("select count(*) from tbroker where ") + field + QStringLiteral(" = ") +
                   QuotedStr(value) + QStringLiteral(" and VC_BROKER_NO <> ") + QuotedStr(edtBrokerNo->GetAsString()))
            .toInt();
    if (used == 0) {
        return true;
    }
    // The last branch stands for edttrade_member, the only other box wired to this check. A sixth
    // box would need its own branch or it would be reported under that exchange.
    const QString exchange = box == edtTradeMemberSQ   ? QStringLiteral("上期")
                             : box == edtTradeMemberZZ ? QStringLiteral("郑商")
                             : box == edtTradeMemberDL ? QStringLiteral("大商")
                             : box == edtTradeMemberNY ? QStringLiteral("能源")
                                                       : QStringLiteral("中金");
    ShowInfoBox(SiteText(QStringLiteral("该交易会员(") + exchange + QStringLiteral(")已被其他券商使用，请重新输入！")));
    return false;
}

bool TBrokerEditForm::edtOMGEOcodeValidate() {
    return CheckOMGEOCode(cbbOMGEOType->GetAsString(), edtOMGEOcode->GetAsString());
}

// "-1" already covers all funds, so it must stand alone: "-1" passes, "-1,5" splits into two
// entries and is refused. An empty choice passes here, as RequireValues already lists fmfnd.
bool TBrokerEditForm::fmfndValidate() {
    const QStringList funds = fmfnd->GetValue().split(u',', Qt::SkipEmptyParts);
    if (funds.contains(QStringLiteral("-1")) && funds.size() > 1) {
        ShowInfoBox(QStringLiteral("-1与其他") + GetFundCaption() + QStringLiteral("不能同时进行选择"));
        return false;
    }
    return true;
}

void TBrokerEditForm::btnOkClick(QObject* sender) {
    const QString type = fmdicType->GetValue();
    if (type != u"2" && fmDicAccountCheck->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择同一证券多业务分类汇总方式！"));
        SafeSetFocus(fmDicAccountCheck);
        return;
    }
    // Type and mode are read before the base handler runs, so the tests after it go by the state
    // at the moment of the click, whatever the save does to the form.
    const bool adding = Mode == TEditMode::Add;
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (!adding || !SaveSucceeded() || type != u"2") {
        return;
    }
    // The broker is already saved at this point. A failure here doesn't take the save back; it
    // shows the error and skips the message below, which is sent only once the ratios have been
    // refreshed.
    QString error;
    if (SetBrokerDepositratio(error, QStringLiteral("1"), edtBrokerNo->GetAsString(), QString(), QStringLiteral("-1"),
                              fmDicCountryNo->GetValue(), 0) != 0) {
        ShowInfoBox(QStringLiteral("刷新保证金比例出错:") + error);
        return;
    }
    SysSendMsg(QStringLiteral("TFuturedepositratio"), 0);
}

// Returns 0 to refuse the input after a box, 1 to accept it. The first rule concerns type "1" with
// a country other than CN, where fmdicRightConfirm must be filled.
int TBrokerEditForm::DoCheckInput() {
    if (fmdicType->GetValue() == u"1" && fmDicCountryNo->GetValue() != u"CN" &&
        fmdicRightConfirm->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("对于境外的证券公司需要维护能否返回正确的确认号字段！"));
        SafeSetFocus(fmdicRightConfirm);
        return 0;
    }
    // Adding always inserts a row into TMAVUBROKER, so one left under the same number must be
    // caught first. The mode is tested before the query, which therefore isn't run when modifying;
    // GetModifyExtraSQL handles an existing row itself.
    if (Mode == TEditMode::Add && ExecuteSQL(QStringLiteral("select count(1) from TMAVUBROKER where VC_BROKER_NO = ") +
                                             QuotedStr(edtBrokerNo->GetAsString()))
                                          .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条境外券商扩展信息已存在,请重新录入!"));
        return 0;
    }
    return 1;
}

// Shared by the add path and by the modify path when no row exists. The closing semicolon lets it
// follow another statement in the same text, as GetAddExtraSQL needs.
QString TBrokerEditForm::insertEditionSQL() const {
    return QStringLiteral("insert into TMAVUBROKER(VC_BROKER_NO, C_DMA_TIME_CONTROL,VC_BROKER_ALIAS)values(") +
           QuotedStr(edtBrokerNo->GetAsString()) + u',' + QuotedStr(fmdctnryDMA->GetValue()) + u',' +
           QuotedStr(edt1->GetAsString()) + QStringLiteral(");");
}

QString TBrokerEditForm::GetAddExtraSQL() {
    QString sql;
    if (fmdicType->GetValue() == u"2") {
        QString foreign;
        GetForeignMarkets(foreign);
        // The parameter is a percentage and the table takes a fraction: 12 becomes "0.12", and the
        // repeat below writes ",0.12" five times, once for each ratio column. An unset parameter
        // gives "0".
        const QString ratio = plainDecimal(GetSysParameter(60213, 0.0) / 100);
        // Adds one template row for each kind in tfuturekind whose market doesn't occur in
        // `foreign`; instr returns 0 when the market isn't found. The five columns start out
        // equal.
        sql = QStringLiteral("insert into Tfutureratiotemplet(vc_broker_no,VC_STOCKHOLDER_ID,L_KIND_NO,EN_JY_RATIO,"
                             "EN_XY_RATIO,EN_JJ_RATIO,EN_XJ_RATIO,EN_YJ_RATIO)  SELECT ") +
              QuotedStr(edtBrokerNo->GetAsString()) + u',' + QStringLiteral("'-1'") + QStringLiteral(",L_KIND_NO") +
              QString(u',' + ratio).repeated(5) + QStringLiteral(" FROM tfuturekind ") +
              QStringLiteral(" where instr(") + QuotedStr(foreign) + QStringLiteral(", c_market_no) <= 0;");
    }
    return sql + insertEditionSQL();
}

QString TBrokerEditForm::GetModifyExtraSQL() {
    const QString quoted = QuotedStr(edtBrokerNo->GetAsString());
    // A broker may have no row in TMAVUBROKER yet, and an update would then change nothing without
    // an error, so the row is inserted instead.
    if (ExecuteSQL(QStringLiteral("select count(1) from TMAVUBROKER where VC_BROKER_NO = ") + quoted).toInt() == 0) {
        return insertEditionSQL();
    }
    return QStringLiteral("update TMAVUBROKER set C_DMA_TIME_CONTROL = ") + QuotedStr(fmdctnryDMA->GetValue()) + u',' +
           QStringLiteral(" VC_BROKER_ALIAS = ") + QuotedStr(edt1->GetAsString()) +
           QStringLiteral(" where VC_BROKER_NO = ") + quoted + u';';
}

void TBrokerEditForm::DoAfterLoadRecord() {
    // Passing true here would wipe the member numbers just loaded and overwrite the stored profit
    // choice.
    applyType(false);
}

// One branch row is enough to lock the type, and the tooltip tells the user why. edtBrokerNo must
// already hold the number of the record being modified, since the count is taken by it.
void TBrokerEditForm::DoModifyInit() {
    const int branches = ExecuteSQL(QStringLiteral("select count(*) cnt from tsecuritiesbranch where vc_broker_no=") +
                                    QuotedStr(edtBrokerNo->GetAsString()))
                             .toInt();
    if (branches > 0) {
        fmdicType->SetReadOnly(true);
        fmdicType->setToolTip(IsBrokerDealerSite()
                                  ? QStringLiteral("该经纪商已经维护了分仓通道信息，不能修改经纪商类型!")
                                  : QStringLiteral("该券商已经维护了营业部信息，不能修改券商类型!"));
    }
}
