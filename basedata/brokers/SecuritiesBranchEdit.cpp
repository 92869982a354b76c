/*
 * Runs the dialog that adds or modifies a branch of a broker. Change handlers let the broker type,
 * the distribution flag and the counter interfaces decide which fields are open, required, preset
 * or emptied. The authentication code is plain in the dialog and enciphered in the record, so
 * loading deciphers it and DoBeforeSave enciphers it. On OK the field rules run first, then a new
 * branch gets its serial number, the template saves, and a changed system code is announced for
 * the branch's capital accounts.
 */
#include "basedata/brokers/SecuritiesBranchEdit.h"

#include <QLabel>

#include "basedata/brokers/BrokerControls.h"
#include "basedata/brokers/BrokerWording.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/Cipher.h"

namespace {

// Kind and mode are used for both enciphering and deciphering. Changing either makes codes already
// stored unreadable.
constexpr int kCipherKind = 4;
constexpr int kCipherMode = 2;
constexpr int kAuthCodeLength = 16;
/// The enciphered code: the cipher's text of a code of up to 16 characters.
constexpr int kEncipheredLength = 96;

// The directions preset for a new branch whose broker type is neither "1" nor "2". The stock list
// below is the same without V, W, X and Y.
const char* const kAllDirections = "1,2,3,4,5,6,9,A,B,C,D,E,F,R,S,T,U,V,W,X,Y";
const char* const kStockDirections = "1,2,3,4,5,6,9,A,B,C,D,E,F,R,S,T,U";
// instr finds the market number within '3479', so markets 3, 4, 7 and 9 count as futures markets;
// a direction valid in several of them comes once through distinct.
const char* const kFuturesDirectionsSQL =
    "select distinct a.c_entrust_direction from tentrustdirection a where instr('3479',a.c_market_no)>0";
// The counterpart for stock brokers, with the same four markets excluded. A change to the set of
// futures markets has to be made in all three statements.
const char* const kDomesticStockDirectionsSQL =
    " select distinct a.c_entrust_direction from tentrustdirection a where a.c_market_no not in ('3','4','7','9') ";
const char* const kDomesticFuturesDirectionsSQL =
    " select distinct a.c_entrust_direction from tentrustdirection a where instr('3479',a.c_market_no)>0 ";

// Joins the first column of the result with commas, the form in which the direction picker takes
// several values.
QString directionsOf(const char* sql) {
    return QryFieldToString(QString::fromLatin1(sql), 0, QStringLiteral(","));
}

} // namespace

// Wants exactly four parts between dots, each a decimal number from 0 to 255. A part of 256 fails
// the range, and two dots in a row leave an empty part that toInt rejects. Leading zeros pass:
// "010" is read as 10.
bool IsDottedIPv4(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4) {
        return false;
    }
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || part.isEmpty() || value < 0 || value > 255) {
            return false;
        }
    }
    return true;
}

// Each row ties a caption, a control and a database column to a row number. The limits, required
// fields, data sources and handlers follow in the body, while the choices that depend on the site
// are left to DoFormInit.
TSecuritiesBranchEditForm::TSecuritiesBranchEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtSerialNo(NewTaggedRow<TQmEdit>(pnlCtl, "营业部序号", "edtSerialNo", "l_serial_no", 1)),
      edtBranchCode(NewTaggedRow<TQmEdit>(pnlCtl, "营业部代码", "edtBranchCode", "vc_branch_code", 2)),
      edtBranchName(NewTaggedRow<TQmEdit>(pnlCtl, "营业部名称", "edtBranchName", "vc_branch_name", 3)),
      edtSequareCode(NewTaggedRow<TQmEdit>(pnlCtl, "结算参与人编号", "edtSequareCode", "vc_sequare_code", 4)),
      edtSysBranchCode(NewTaggedRow<TQmEdit>(pnlCtl, "系统营业部代码", "edtSysBranchCode", "vc_sys_branch_code", 5)),
      fmdicbroker(NewTaggedRow<TfmListFrame>(pnlCtl, "所属券商:", "fmdicbroker", "vc_broker_no", 6)),
      fmdctnryOrg(NewTaggedRow<TfmListFrame>(pnlCtl, "所属公司:", "fmdctnryOrg", "l_org_id", 7)),
      fmdctnryStockInterface(
          NewTaggedRow<TfmDictionary>(pnlCtl, "现货柜台接口类型:", "fmdctnryStockInterface", "c_stock_interface", 8)),
      fmdicFuturesInterface(
          NewTaggedRow<TfmDictionary>(pnlCtl, "期货柜台接口类型:", "fmdicFuturesInterface", "c_futures_interface", 9)),
      fmdicjsInterface(
          NewTaggedRow<TfmDictionary>(pnlCtl, "结算柜台接口类型:", "fmdicjsInterface", "c_js_interface", 10)),
      edtIpAddr(NewTaggedRow<TQmEdit>(pnlCtl, "IP地址", "edtIpAddr", "vc_IPAddress", 11)),
      edtPort(NewTaggedRow<TQmEdit>(pnlCtl, "端口号", "edtPort", "l_port", 12)),
      edtIpAddrReserve(NewTaggedRow<TQmEdit>(pnlCtl, "备用IP地址", "edtIpAddrReserve", "VC_IPADDRESS_RESERVE", 13)),
      edtPortReserve(NewTaggedRow<TQmEdit>(pnlCtl, "备用端口号", "edtPortReserve", "L_PORT_RESERVE", 14)),
      QmEdit1(NewTaggedRow<TQmEdit>(pnlCtl, "结算柜台IP地址", "QmEdit1", "vc_accountcounter_ip", 15)),
      QmEdit2(NewTaggedRow<TQmEdit>(pnlCtl, "结算柜台端口号", "QmEdit2", "l_accountcounter_port", 16)),
      QmEdit3(NewTaggedRow<TQmEdit>(pnlCtl, "结算柜台备用IP地址", "QmEdit3", "vc_accountcounter_ip_reserve", 17)),
      QmEdit4(NewTaggedRow<TQmEdit>(pnlCtl, "结算柜台备用端口号", "QmEdit4", "l_accountcounter_port_reserve", 18)),
      edtOutIP(NewTaggedRow<TQmEdit>(pnlCtl, "外网IP:", "edtOutIP", "vc_outnet_ip", 19)),
      fmEntrustDirection1(
          NewTaggedRow<TfmListFrame>(pnlCtl, "支持的委托方向:", "fmEntrustDirection1", "vc_entrusts", 20)),
      cboRealDealType(NewTaggedRow<TQmComboBox>(pnlCtl, "成交查询方式:", "cboRealDealType", "c_realdeal_type", 21)),
      cbbCancelType(NewTaggedRow<TQmComboBox>(pnlCtl, "撤单查询方式:", "cbbCancelType", "c_cancel_type", 22)),
      fmdicEntrustType(NewTaggedRow<TfmDictionary>(pnlCtl, "委托方式:", "fmdicEntrustType", "C_ENTRUST_TYPE", 23)),
      fmdicEndType(NewTaggedRow<TfmListFrame>(pnlCtl, "日终数据接收方式:", "fmdicEndType", "c_end_type", 24)),
      cboEndDbfLoad(
          NewTaggedRow<TQmComboBox>(pnlCtl, "日终交易所数据导入状态:", "cboEndDbfLoad", "c_end_dbf_load", 25)),
      cboEndQueryLoad(
          NewTaggedRow<TQmComboBox>(pnlCtl, "日终查询数据导入状态:", "cboEndQueryLoad", "c_end_query_load", 26)),
      cbbIDdistribution(NewTaggedRow<TQmComboBox>(pnlCtl, "分仓标志:", "cbbIDdistribution", "c_distribution", 27)),
      cbbimportfile(NewTaggedRow<TQmComboBox>(pnlCtl, "导入清算数据:", "cbbimportfile", "c_import_liquidate_file", 28)),
      fmdicreportunit(NewTaggedRow<TfmListFrame>(pnlCtl, "申报方式:", "fmdicreportunit", "c_report_unit", 29)),
      fmdicnetvalue(NewTaggedRow<TfmListFrame>(pnlCtl, "净价回报:", "fmdicnetvalue", "c_net_value", 30)),
      edtaddress(NewTaggedRow<TQmEdit>(pnlCtl, "营业部地址", "edtaddress", "vc_address", 31)),
      edtphone(NewTaggedRow<TQmEdit>(pnlCtl, "营业部电话", "edtphone", "vc_phone_no", 32)),
      edtfax(NewTaggedRow<TQmEdit>(pnlCtl, "营业部传真", "edtfax", "vc_fax_no", 33)),
      edtAuthCode(NewTaggedRow<TQmEdit>(pnlCtl, "上期认证码:", "edtAuthCode", "vc_auth_code", 34)),
      edtReAuthCode(NewTaggedRow<TQmEdit>(pnlCtl, "确认认证码:", "edtReAuthCode", "", 35)),
      edtInvestorID(NewTaggedRow<TQmEdit>(pnlCtl, "上期经纪公司代码:", "edtInvestorID", "vc_investor_id", 36)),
      edtLicence(NewTaggedRow<TQmEdit>(pnlCtl, "期货Licence:", "edtLicence", "vc_qh_licence", 37)),
      edtdigits(NewTaggedRow<TQmEdit>(pnlCtl, "上海分仓申报编号位数:", "edtdigits", "l_sh_report_number_digits", 38)),
      fmdctnryspecial_busin(
          NewTaggedRow<TfmDictionary>(pnlCtl, "需要特殊处理的业务:", "fmdctnryspecial_busin", "vc_special_busin", 39)) {
    setObjectName(QStringLiteral("SecuritiesBranchEditForm"));
    // The unit label carries row number 38, the one of edtdigits, and so belongs to that row.
    NewTaggedLabel(pnlCtl, QStringLiteral("位"), 38)->move(400, 0);
    // The limit of 4 for the system code goes with edtSysBranchCodeValidate, which takes over a
    // branch code of fewer than five characters.
    const std::pair<TQmEdit*, int> lengths[] = {{edtBranchCode, 8},
                                                {edtBranchName, 64},
                                                {edtSequareCode, 128},
                                                {edtSysBranchCode, 4},
                                                {edtIpAddr, 256},
                                                {edtIpAddrReserve, 256},
                                                {QmEdit1, 256},
                                                {QmEdit3, 256},
                                                {edtaddress, 256},
                                                {edtphone, 32},
                                                {edtfax, 32},
                                                {edtAuthCode, kAuthCodeLength},
                                                {edtReAuthCode, kAuthCodeLength},
                                                {edtInvestorID, 8},
                                                {edtLicence, 500},
                                                {edtOutIP, 32}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    // Five digits are enough for the highest port number, 65535.
    for (TQmEdit* port : {edtPort, edtPortReserve, QmEdit2, QmEdit4}) {
        port->SetKind(heInteger);
        port->SetMaxLength(5);
    }
    edtdigits->SetKind(heInteger);
    edtdigits->SetMaxLength(2);
    for (TQmEdit* secret : {edtAuthCode, edtReAuthCode}) {
        secret->setEchoMode(QLineEdit::Password);
    }
    // This list is not final: setEntrustType lifts the demand on the entrust type when the branch
    // is not distributed, and cbbIDdistributionChange makes address and port required when it is.
    RequireValues({edtBranchCode, edtBranchName, fmdicbroker, fmdctnryOrg, fmEntrustDirection1, fmdicEntrustType,
                   fmdicEndType, fmdicreportunit, fmdicnetvalue});
    // The query sits in a function that the picker calls when it is refreshed. It offers all
    // brokers of tbroker, domestic ones included, unlike the broker list.
    fmdicbroker->SetDataSource([] {
        return SelectPairs(QStringLiteral("select vc_broker_no,vc_broker_name from tbroker order by vc_broker_no"));
    });
    fmdctnryStockInterface->SetDictionaryNo(60177);
    fmdicFuturesInterface->SetDictionaryNo(60038);
    fmdicjsInterface->SetDictionaryNo(60038);
    fmdicEntrustType->SetDictionaryNo(60061);
    fmdctnryspecial_busin->SetDictionaryNo(60651);
    fmdctnryspecial_busin->SetMultiSelect(true);
    fmEntrustDirection1->SetMultiSelect(true);
    fmEntrustDirection1->SetDataSource([] { return EntrustDirectionPairs(QString(), QString()); });
    fmdicEndType->SetItems({QStringLiteral("1|交易所接口"), QStringLiteral("2|查询方式")});
    fmdicreportunit->SetItems({QStringLiteral("1|按张申报"), QStringLiteral("2|按手申报")});
    fmdicnetvalue->SetItems({QStringLiteral("1|是"), QStringLiteral("2|否")});
    fmdicbroker->setOnChange([this] { fmdicbrokerChange(); });
    cbbIDdistribution->setOnChange([this] { cbbIDdistributionChange(); });
    // Both counter pickers share one handler, because the authentication fields depend on the two
    // values together.
    fmdicFuturesInterface->setOnChange([this] { fmdicFuturesInterfaceChange(); });
    fmdicjsInterface->setOnChange([this] { fmdicFuturesInterfaceChange(); });
    edtSysBranchCode->setOnValidate([this] { return edtSysBranchCodeValidate(); });
    edtReAuthCode->setOnValidate([this] { return edtReAuthCodeValidate(); });
    cboRealDealType->setOnValidate([this] { return cboRealDealTypeValidate(); });
    edtOutIP->setOnValidate([this] { return edtOutIPValidate(); });
}

// Fills the pickers and fixes what depends on the site, before any record or default is put in.
void TSecuritiesBranchEditForm::DoFormInit() {
    edtSerialNo->setEnabled(false);
    // This text stands in until there is a number; btnOkClick replaces it with the next serial
    // number when a branch is added.
    edtSerialNo->SetAsString(QStringLiteral("自动生成"));
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{
             fmEntrustDirection1, fmdicbroker, fmdicreportunit, fmdicnetvalue, fmdctnryStockInterface,
             fmdicFuturesInterface, fmdicjsInterface, fmdicEntrustType, fmdctnryspecial_busin, fmdicEndType}) {
        picker->Refresh();
    }
    // The two import states are shown for information and cannot be changed in the dialog.
    for (TQmComboBox* load : {cboEndDbfLoad, cboEndQueryLoad}) {
        load->SetItems({QStringLiteral("0|未导入"), QStringLiteral("1|已导入")});
        load->setEnabled(false);
    }
    cbbIDdistribution->SetItems({QStringLiteral("0|非分仓"), QStringLiteral("1|分仓")});
    cbbimportfile->SetItems({QStringLiteral("0|不导入"), QStringLiteral("1|导入")});
    cbbCancelType->SetItems({QStringLiteral("1|通过委托查撤单"), QStringLiteral("2|通过成交查撤单")});
    cbbCancelType->SetItemIndex(0);
    setRealDealChoices(true);
    // Offers organisations with status '1'. The source is replaced here, so the picker needs its
    // refresh after this point and not in the loop above.
    fmdctnryOrg->SetDataSource([] {
        return SelectPairs(QStringLiteral("select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where "
                                          "a.c_status = '1'   order by a.l_org_id"));
    });
    fmdctnryOrg->Refresh();
    // The captions change after the rows are built, and the new words are longer: "营业部代码" becomes
    // "分仓通道代码". Without adjustSize the label would keep its old width.
    if (IsBrokerDealerSite()) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{edtSerialNo, edtBranchCode, edtSysBranchCode, edtBranchName, edtaddress,
                                             edtphone, edtfax, fmdicbroker}) {
            QLabel* caption = TaggedCaption(control);
            caption->setText(BrokerDealerText(caption->text()));
            caption->adjustSize();
        }
    }
    // The row disappears as a whole, the caption included.
    if (BrokerSiteType() == u"7") {
        edtOutIP->hide();
        TaggedCaption(edtOutIP)->hide();
    }
}

void TSecuritiesBranchEditForm::FormShow() {
    TfrmBaseMgntOptTemplate::FormShow();
    SortDialogRows(*this);
}

// Offers the ways of querying deals, with the summary choice only on request. The chosen value is
// read before the items are replaced and put back afterwards, so switching the broker does not
// lose it.
void TSecuritiesBranchEditForm::setRealDealChoices(bool withSummary) {
    QStringList items = {QStringLiteral("2|增量分笔"), QStringLiteral("3|全部分笔")};
    if (withSummary) {
        items.prepend(QStringLiteral("1|全部汇总"));
    }
    const QString kept = cboRealDealType->GetAsString();
    cboRealDealType->SetItems(items);
    cboRealDealType->setValueAsString(kept);
}

// Shows either the stock interface or the two futures interfaces. A type other than "2", an empty
// one included, counts as stock. The side that is hidden is also emptied, so that no interface the
// operator cannot see is saved with the branch.
void TSecuritiesBranchEditForm::showInterfaces(const QString& brokerType) {
    const bool futures = brokerType == u"2";
    fmdctnryStockInterface->setVisible(!futures);
    TaggedCaption(fmdctnryStockInterface)->setVisible(!futures);
    if (futures) {
        fmdctnryStockInterface->SetValue(QString());
    }
    for (TfmDictionary* counter : {fmdicFuturesInterface, fmdicjsInterface}) {
        counter->setVisible(futures);
        TaggedCaption(counter)->setVisible(futures);
        counter->setEnabled(futures);
        if (!futures) {
            counter->SetValue(QString());
        }
    }
}

// Presets a new branch. DialogText holds "broker|type" from the broker list: with "0012|2" broker
// 0012 is set and locked, the futures interfaces appear and the futures directions are ticked.
void TSecuritiesBranchEditForm::DoAddInit() {
    cboRealDealType->SetItemIndex(0);
    cboEndDbfLoad->setValueAsString(QStringLiteral("0"));
    cboEndQueryLoad->setValueAsString(QStringLiteral("0"));
    cbbIDdistribution->setValueAsString(QStringLiteral("0"));
    // This value does not last: the distribution flag is "0", so cbbIDdistributionChange below
    // turns the import flag to "0" as well.
    cbbimportfile->setValueAsString(QStringLiteral("1"));
    fmdicreportunit->SetValue(QStringLiteral("1"));
    fmdicnetvalue->SetValue(QStringLiteral("1"));
    const QString brokerNo = SplitField(DialogText, 0, u'|');
    // A branch added from the broker list must stay with that broker, so the picker is locked;
    // without a broker in the text it starts at "0" and stays open.
    if (!brokerNo.isEmpty()) {
        fmdicbroker->SetValue(brokerNo);
        GreyControl(fmdicbroker);
    } else {
        fmdicbroker->SetValue(QStringLiteral("0"));
    }
    // Must run before the directions are set, because it determines m_foreignBroker and rebuilds
    // the direction picker.
    fmdicbrokerChange();
    const QString brokerType = SplitField(DialogText, 1, u'|');
    showInterfaces(brokerType);
    QString directions = QString::fromLatin1(kAllDirections);
    if (brokerType == u"1") {
        directions = QString::fromLatin1(kStockDirections);
    } else if (brokerType == u"2") {
        directions = directionsOf(kFuturesDirectionsSQL);
    }
    // For a foreign broker nothing is ticked in advance, and since the directions are a required
    // field the operator has to choose.
    fmEntrustDirection1->SetValue(m_foreignBroker ? QString() : directions);
    cbbIDdistributionChange();
    // From here on a switch to distributed is taken as the operator's own and presets the import
    // flag.
    m_initializing = false;
    edtAuthCode->SetMaxLength(kAuthCodeLength);
    fmdicFuturesInterfaceChange();
}

// Applies the field rules to a loaded branch and locks what may not change. The distribution rule
// runs while m_initializing is still raised, so a distributed branch stored with import flag "0"
// keeps it.
void TSecuritiesBranchEditForm::DoModifyInit() {
    cbbIDdistributionChange();
    m_initializing = false;
    // The branch with code "0" keeps its code, name, address, directions and deal query as they
    // are; the other fields stay open.
    if (edtBranchCode->GetAsString() == u"0") {
        for (QWidget* fixed : std::initializer_list<QWidget*>{edtBranchCode, edtBranchName, edtSequareCode, edtIpAddr,
                                                              edtPort, fmEntrustDirection1, cboRealDealType}) {
            GreyControl(fixed);
        }
    }
    GreyControl(fmdicbroker);
    // Must precede the interface handler, which writes m_loadedAuthCode back into both code boxes.
    m_loadedAuthCode = edtAuthCode->GetAsString();
    m_loadedSysBranchCode = edtSysBranchCode->GetAsString().trimmed();
    fmdicFuturesInterfaceChange();
}

// Turns the stored record into what the operator sees, and notes the values that later show
// whether something changed.
void TSecuritiesBranchEditForm::DoAfterLoadRecord() {
    const QString stored = edtAuthCode->GetAsString();
    if (!stored.isEmpty()) {
        bool ok = false;
        const QString plain = qmDecryptEx(kCipherKind, GetCounterCipherKey(), stored, kCipherMode, ok);
        if (ok) {
            edtAuthCode->SetAsString(plain);
        } else {
            ShowInfoBox(QStringLiteral("上期认证码解密失败！"));
        }
    }
    edtAuthCode->SetMaxLength(kAuthCodeLength);
    // The confirmation is filled with the same text, so a branch saved without touching the code
    // passes edtReAuthCodeValidate.
    edtReAuthCode->SetAsString(edtAuthCode->GetAsString());
    edtAuthCode->validate();
    m_loadedDistribution = cbbIDdistribution->GetAsString();
    m_loadedAuthCode = edtAuthCode->GetAsString();
    // Compared again in GetModifyExtraSQL and btnOkClick to tell whether the accounts need the new
    // code. It is trimmed here because it is trimmed there; otherwise blanks alone would count as
    // a change.
    m_loadedSysBranchCode = edtSysBranchCode->GetAsString().trimmed();
    fmdicbrokerChange();
    // fmdicbrokerChange shows the interfaces for types "1" and "2" alone. This call covers the
    // rest, such as type "0", and depends on the m_brokerType it has just set.
    showInterfaces(m_brokerType);
}

// Puts the enciphered code into the box for the save. The plain code is kept so that btnOkClick
// can put it back if the save fails, and m_authEnciphered tells it that this step was reached.
void TSecuritiesBranchEditForm::DoBeforeSave() {
    m_plainAuthCode = edtAuthCode->GetAsString();
    m_authEnciphered = true;
    // The limit has to grow first, from 16 to 96, or the box could not hold the enciphered text.
    // An empty code is not enciphered and stays empty, which DoAfterLoadRecord reads as no code.
    edtAuthCode->SetMaxLength(kEncipheredLength);
    if (!m_plainAuthCode.isEmpty()) {
        edtAuthCode->SetAsString(qmEncryptEx(kCipherKind, GetCounterCipherKey(), m_plainAuthCode, kCipherMode));
    }
}

// Reads type and country of the chosen broker and adapts the interfaces, the directions and the
// deal queries to them. Both members are reset first, so an empty picker leaves no type and counts
// as not foreign.
void TSecuritiesBranchEditForm::fmdicbrokerChange() {
    m_brokerType.clear();
    m_foreignBroker = false;
    const QString brokerNo = fmdicbroker->GetValue();
    if (brokerNo.isEmpty()) {
        return;
    }
    QStringList row;
    FillStringsFromSQL(QStringLiteral(" select t.c_type,t.vc_country_no from tbroker t where t.vc_broker_no=") +
                           QuotedStr(brokerNo),
                       row, u'|', 0);
    // A row "2|US" gives a foreign futures broker. If the query brings no row, the type is empty,
    // and the broker counts as foreign because its country is not "CN".
    m_brokerType = SplitField(row.value(0), 0, u'|');
    m_foreignBroker = SplitField(row.value(0), 1, u'|') != u"CN";
    if (m_brokerType == u"1" || m_brokerType == u"2") {
        const bool futures = m_brokerType == u"2";
        showInterfaces(m_brokerType);
        const QString domestic = directionsOf(futures ? kDomesticFuturesDirectionsSQL : kDomesticStockDirectionsSQL);
        // The function outlives this call and runs on each refresh, so it holds copies of the flag
        // and the list instead of reading the form.
        fmEntrustDirection1->SetDataSource([foreign = m_foreignBroker, domestic] {
            QList<QPair<QString, QString>> pairs = EntrustDirectionPairs(QString(), QString());
            if (!foreign) {
                // The text is split so that whole codes are compared. A foreign broker is offered
                // the unfiltered directions, a domestic one those of its own markets.
                const QStringList offered = domestic.split(u',');
                pairs.removeIf(
                    [&offered](const QPair<QString, QString>& pair) { return !offered.contains(pair.first); });
            }
            return pairs;
        });
        // The refresh reloads the choices, so the ticked directions are saved before it and set
        // again after it.
        const QString kept = fmEntrustDirection1->GetValue();
        fmEntrustDirection1->Refresh();
        fmEntrustDirection1->SetValue(kept);
        // A futures broker loses the choice "1|全部汇总"; type "0" below gets all three, and further
        // types leave the list as it was.
        setRealDealChoices(!futures);
    } else if (m_brokerType == u"0") {
        setRealDealChoices(true);
    }
}

// Opens the entrust type as a required field, or closes and empties it. Allowing empty goes with
// closing: the field is on the required list, and a closed empty one would otherwise block OK. On
// opening, a value already there is kept and an empty one becomes "4".
void TSecuritiesBranchEditForm::setEntrustType(bool on) {
    fmdicEntrustType->setEnabled(on);
    fmdicEntrustType->setAllowEmpty(!on);
    if (on) {
        const QString kept = fmdicEntrustType->GetValue();
        fmdicEntrustType->Refresh();
        fmdicEntrustType->SetValue(kept.isEmpty() ? QStringLiteral("4") : kept);
    } else {
        fmdicEntrustType->SetValue(QString());
    }
}

// A distributed branch needs an address and a port, and opens the import flag, the report unit and
// the net value. For others these are closed and the import flag is set to "0".
void TSecuritiesBranchEditForm::cbbIDdistributionChange() {
    const bool distributed = cbbIDdistribution->GetAsString() == u"1";
    const bool noChannels = BrokerSiteType() == u"7";
    for (TQmEdit* address : {edtIpAddr, edtPort}) {
        address->setAllowEmpty(!distributed);
    }
    cbbimportfile->setEnabled(distributed);
    // The preset is for the operator's switch, not for a record being opened. If a distributed
    // branch loaded with "0" is switched off and on again, it ends with "1".
    if (distributed && !m_initializing) {
        cbbimportfile->setValueAsString(QStringLiteral("1"));
    } else if (!distributed) {
        cbbimportfile->setValueAsString(QStringLiteral("0"));
    }
    fmdicreportunit->setEnabled(distributed);
    fmdicnetvalue->setEnabled(distributed);
    // A site of type "7" needs the entrust type even when the branch is not distributed, so a new
    // branch there starts with "4".
    setEntrustType(distributed || noChannels);
}

// Opens the authentication code, its confirmation and the investor number when either counter has
// interface "4", and the licence when the futures counter has "1" or "7". Closed boxes are
// emptied. With futures "7" and settlement "4" both groups are open.
void TSecuritiesBranchEditForm::fmdicFuturesInterfaceChange() {
    const bool codes = fmdicFuturesInterface->GetValue() == u"4" || fmdicjsInterface->GetValue() == u"4";
    for (TQmEdit* code : {edtAuthCode, edtReAuthCode, edtInvestorID}) {
        code->setEnabled(codes);
        if (!codes) {
            code->SetAsString(QString());
        }
    }
    // An earlier choice may have emptied the boxes, so the loaded code is put back, into both
    // boxes to keep them equal.
    if (codes) {
        edtAuthCode->SetAsString(m_loadedAuthCode);
        edtReAuthCode->SetAsString(m_loadedAuthCode);
    }
    const QString futures = fmdicFuturesInterface->GetValue();
    const bool licence = futures == u"1" || futures == u"7";
    edtLicence->setEnabled(licence);
    if (!licence) {
        edtLicence->SetAsString(QString());
    }
}

// An empty system code is taken from the branch code when that is a number of at most four
// characters: "0123" is copied as it stands, "12345" is not. The result must then be a number in
// any case.
bool TSecuritiesBranchEditForm::edtSysBranchCodeValidate() {
    const QString branchCode = edtBranchCode->GetAsString();
    if (edtSysBranchCode->GetAsString().isEmpty() && branchCode.size() < 5 && IsValidInt64(branchCode)) {
        edtSysBranchCode->SetAsString(branchCode);
    }
    if (!IsValidInt64(edtSysBranchCode->GetAsString())) {
        ShowInfoBox(SiteText(QStringLiteral("请录入最长四位的数字作为系统营业部代码！")));
        return false;
    }
    return true;
}

// Checked when the confirmation is left and again on OK; the second check catches a change made to
// the first box afterwards.
bool TSecuritiesBranchEditForm::edtReAuthCodeValidate() {
    if (edtReAuthCode->GetAsString() != edtAuthCode->GetAsString()) {
        ShowInfoBox(QStringLiteral("确认认证码和上期认证码不一致！"));
        return false;
    }
    return true;
}

// The combo box is not on the required list, so this rule is what demands a choice.
bool TSecuritiesBranchEditForm::cboRealDealTypeValidate() {
    if (cboRealDealType->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("成交查询方式不能为空！"));
        return false;
    }
    return true;
}

// The address is optional. Blanks around it are ignored for the check, but the box keeps them.
bool TSecuritiesBranchEditForm::edtOutIPValidate() {
    const QString address = edtOutIP->GetAsString().trimmed();
    if (!address.isEmpty() && !IsDottedIPv4(address)) {
        ShowInfoBox(QStringLiteral("输入的IP地址格式有误，请重试！"));
        return false;
    }
    return true;
}

// The capital accounts carry a copy of the system code, and this statement brings it in line when
// the branch is modified. If the code is unchanged there is no statement. The serial number goes
// through toLongLong, so the condition holds a plain number.
QString TSecuritiesBranchEditForm::GetModifyExtraSQL() {
    const QString code = edtSysBranchCode->GetAsString().trimmed();
    if (code == m_loadedSysBranchCode) {
        return QString();
    }
    return QStringLiteral("Update TYYBZJZHXX a set a.VC_SYS_BRANCH_CODE =") + QuotedStr(code) +
           QStringLiteral(" where a.L_BRANCH_NO =") + QString::number(edtSerialNo->GetAsString().toLongLong());
}

// Refuses a system code that another branch uses. The branch itself is left out by its serial
// number, so saving it unchanged passes; for a new branch btnOkClick has already put in a number.
int TSecuritiesBranchEditForm::DoCheckInput() {
    const QString code = edtSysBranchCode->GetAsString();
    const int used =
        ExecuteSQL(QStringLiteral("select count(*) from tsecuritiesbranch where vc_sys_branch_code = ") +
                   QuotedStr(code) + QStringLiteral(" and l_serial_no <> ") + QuotedStr(edtSerialNo->GetAsString()))
            .toInt();
    if (used > 0) {
        ShowInfoBox(SiteText(QStringLiteral("系统营业部代码[")) + code + QStringLiteral("]已经存在，请重新录入！"));
        SafeSetFocus(edtSysBranchCode);
        return 0;
    }
    return 1;
}

bool TSecuritiesBranchEditForm::fieldsAccepted() {
    // The field rules run on OK also for fields the operator never left, so that an empty system code is filled.
    const std::pair<QWidget*, bool (TSecuritiesBranchEditForm::*)()> rules[] = {
        {edtSysBranchCode, &TSecuritiesBranchEditForm::edtSysBranchCodeValidate},
        {edtReAuthCode, &TSecuritiesBranchEditForm::edtReAuthCodeValidate},
        {cboRealDealType, &TSecuritiesBranchEditForm::cboRealDealTypeValidate},
        {edtOutIP, &TSecuritiesBranchEditForm::edtOutIPValidate}};
    for (const auto& [control, rule] : rules) {
        // Closed fields are skipped, so the confirmation is not compared when no interface needs
        // it. The first rule that fails gets the focus and ends the check, with its message
        // already shown.
        if (control->isEnabled() && !(this->*rule)()) {
            SafeSetFocus(control);
            return false;
        }
    }
    return true;
}

// Wraps the template's OK. The rules and the serial number come before it, because its checks and
// statements read the boxes; restoring the code and the messages come after it, because they
// depend on whether the save succeeded.
void TSecuritiesBranchEditForm::btnOkClick(QObject* sender) {
    if (!fieldsAccepted()) {
        return;
    }
    if (Mode == TEditMode::Add || Mode == TEditMode::Copy) {
        // With 41 as the highest number the new branch gets 42. A repeated OK asks again, so the
        // number is not left over from a failed attempt.
        const qint64 last = ExecuteSQL(QStringLiteral(" select max(l_serial_no) from TSecuritiesBranch ")).toLongLong();
        edtSerialNo->SetAsString(QString::number(last + 1));
    }
    // Lowered before the template runs, so that afterwards a raised flag means DoBeforeSave was
    // reached in this attempt. If the template stopped earlier, the box still holds the typed code
    // and must be left alone.
    m_authEnciphered = false;
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (m_authEnciphered && !SaveSucceeded()) {
        // A second OK must encipher the code the operator typed, not its enciphered text.
        edtAuthCode->SetAsString(m_plainAuthCode);
    }
    m_authEnciphered = false;
    const QString serial = edtSerialNo->GetAsString();
    // The counterpart of GetModifyExtraSQL: after a successful change of the system code, each
    // capital account of the branch is announced as modified. For serial 42 and account A1 the
    // text is "tyybzjzhxx|42|A1".
    if (SaveSucceeded() && edtSysBranchCode->GetAsString().trimmed() != m_loadedSysBranchCode &&
        Mode == TEditMode::Modify) {
        QStringList accounts;
        FillStringsFromSQL(
            QStringLiteral("select L_BRANCH_NO,VC_CAPITAL_ACCOUNT from TYYBZJZHXX where  L_BRANCH_NO =") +
                QString::number(serial.toLongLong()),
            accounts, u'|', 0);
        for (const QString& account : std::as_const(accounts)) {
            SysSendMsg(QStringLiteral("tyybzjzhxx|") + account, 3);
        }
    }
    // DoBeforeSave widened the limit to 96; typing is limited to 16 characters again. This comes
    // after the typed code is back in the box.
    edtAuthCode->SetMaxLength(kAuthCodeLength);
}
