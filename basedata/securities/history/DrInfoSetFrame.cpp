/*
 * Describes the receipts list to the generic maintenance frame: its query, columns, code texts and
 * dialogs. The frame reads rows through the joined query but writes them through the table
 * description shared with the edit dialog. Only the right to edit is decided at run time, when the
 * frame is initialised.
 */
#include "basedata/securities/history/DrInfoSetFrame.h"

#include "basedata/securities/history/DrInfoEdit.h"
#include "basedata/securities/history/DrInfoQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/memtable/Tabmem.h"

namespace {

TListFrameDescription description() {
    // One market text serves two columns, the receipt's market and that of its related security.
    const TFieldText market = MarketNameText();
    return {
        .name = QStringLiteral("fmDrInfoSet"),
        .listSQL = QStringLiteral(
            "select A.VC_INTER_CODE,A.VC_DR_TYPE,A.VC_RELATIVE_INTER_CODE,A.EN_DEPOSIT_RATIO,A.VC_DEPOSIT_BANK,"
            "A.C_PARTICIPATE_TYPE,A.C_DR_RATE,A.C_VALID,B.C_MARKET_NO,B.VC_REPORT_CODE,C.C_MARKET_NO MARKET_NO2,"
            "C.VC_REPORT_CODE REPORT_CODE2,D.VC_ISSUER_NAME,'正常' vc_input_flag,'正常' vc_check_flag "
            "from TDRINFO A, TSTOCKINFO B, TSTOCKINFO C, TISSUER D where A.VC_INTER_CODE = B.VC_INTER_CODE and "
            "A.VC_RELATIVE_INTER_CODE = C.VC_INTER_CODE and A.VC_DEPOSIT_BANK = D.L_ISSUER_ID(+) "),
        .table = DrInfoTable(),
        .columns = {GridColumn(u"交易市场", "C_MARKET_NO", 90), GridColumn(u"证券代码", "VC_REPORT_CODE", 90),
                    GridColumn(u"DR类型", "VC_DR_TYPE", 80), GridColumn(u"对应证券市场", "MARKET_NO2", 90),
                    GridColumn(u"对应证券代码", "REPORT_CODE2", 90), GridColumn(u"存托比例", "EN_DEPOSIT_RATIO", 90),
                    GridColumn(u"存托银行", "VC_ISSUER_NAME", 140), GridColumn(u"参与类型", "C_PARTICIPATE_TYPE", 180),
                    GridColumn(u"DR等级", "C_DR_RATE", 70), GridColumn(u"有效标志", "C_VALID", 70)},
        .fieldTexts = {{QStringLiteral("c_market_no"), market},
                       {QStringLiteral("market_no2"), market},
                       {QStringLiteral("vc_dr_type"), DictionaryText(60002)},
                       {QStringLiteral("c_participate_type"), ItemText(DrParticipationItems())},
                       {QStringLiteral("c_dr_rate"), ItemText(DrRateItems())},
                       {QStringLiteral("c_valid"), ItemText(DrValidItems())}},
        .dialogs = TemplateDialogs<TDrInfoEditForm, TDrInfoQueryForm>(),
        .caption = QStringLiteral("存托凭证信息维护"),
        .orderBy = QStringLiteral(" order by c_market_no, vc_inter_code "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TDrInfoSetFrameForm)

TDrInfoSetFrameForm::TDrInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}

void TDrInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // This comes after the base initialisation so that its result stands. Editing needs the
    // character "1" among the menu's extra rights.
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'1');
}
