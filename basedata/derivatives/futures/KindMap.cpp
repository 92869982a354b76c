/*
 * Lists the broker kind map in a frame that has no behaviour of its own: the constructor passes
 * one description to the template, holding the query, the table's columns, the grid columns, the
 * texts shown for codes and the edit and query dialogs.
 */
#include "basedata/derivatives/futures/KindMap.h"

#include "basedata/derivatives/futures/KindMapEdit.h"
#include "basedata/derivatives/futures/KindMapQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"

namespace {

// The join needs both kind number and market to match, so a mapping whose pair is not in
// tfuturekind does not appear in the list. The two flags are constants, the same for each row.
const char* const kListSQL =
    "select tf.c_file_type,tf.vc_broker,tf.c_market_no,tf.vc_broker_kindcode,tf.l_kind_no,t.vc_kind_code,"
    "t.vc_kind_name,tf.vc_remark, '正常' vc_input_flag, '正常' vc_check_flag "
    "from tmavubrokerfuturekind tf,tfuturekind t where tf.l_kind_no = t.l_kind_no and tf.c_market_no = t.c_market_no";

TListFrameDescription description() {
    return {
        .name = QStringLiteral("FrameKindMap"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TMAVUBROKERFUTUREKIND"),
                               {QStringLiteral("C_FILE_TYPE"), QStringLiteral("VC_BROKER"),
                                QStringLiteral("VC_BROKER_KINDCODE"), QStringLiteral("C_MARKET_NO")},
                               {QStringLiteral("L_KIND_NO"), QStringLiteral("VC_REMARK")}),
        .columns = {GridColumn(u"文件类型", "c_file_type", 110).hidden(), GridColumn(u"券商类型", "vc_broker", 90),
                    GridColumn(u"交易市场", "c_market_no", 90), GridColumn(u"券商品种代码", "vc_broker_kindcode", 90),
                    GridColumn(u"系统品种序号", "l_kind_no", 90), GridColumn(u"系统品种代码", "vc_kind_code", 90),
                    GridColumn(u"品种名称", "vc_kind_name", 120), GridColumn(u"备注", "vc_remark", 160)},
        .fieldTexts = {{QStringLiteral("c_file_type"),
                        [](const QString& text, const TRowField&) {
                            // Only the stored value 1 has a text here; other values are shown as
                            // they are.
                            return text == u"1" ? QStringLiteral("客户保证金文件") : text;
                        }},
                       {QStringLiteral("vc_broker"), DictionaryText(61060)},
                       {QStringLiteral("c_market_no"), MarketNameText()}},
        .dialogs = TemplateDialogs<TFrmKindMapEdit, TFrmKindMapQuery>(),
        .caption = QStringLiteral("境外券商品种映射关系维护"),
        .orderBy = QStringLiteral(" order by VC_BROKER,C_MARKET_NO"),
        .logKind = 0,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFrameKindMap)

TFrameKindMap::TFrameKindMap(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}
